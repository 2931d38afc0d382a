#!/usr/bin/env bash
# Builds the core tests (everything but the windows) with AddressSanitizer and
# UndefinedBehaviorSanitizer, float-cast-overflow included, in ./build-sanitize,
# and runs them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_SANITIZE=ON -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_WERROR=OFF
cmake --build build-sanitize -j "$(nproc)" --target quorvel_core_tests

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-sanitize
ctest --output-on-failure -j "$(nproc)" -L core
