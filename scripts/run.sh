#!/usr/bin/env bash
# Builds Quorvel (installing what is missing) and starts it on the default data
# folder. Extra arguments go to the program, e.g. --data-dir /some/folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/bin/quorvel "$@"
