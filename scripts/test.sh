#!/usr/bin/env bash
# Builds Quorvel (installing what is missing) and runs every test through ctest.
# The screen tests run without a display (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
