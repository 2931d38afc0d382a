#!/usr/bin/env bash
# Installs what is missing, then configures and builds Quorvel in ./build.
# Warnings are errors when CI is set.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR="$werror"
cmake --build build -j "$(nproc)"
