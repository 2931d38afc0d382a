#!/usr/bin/env bash
# Builds Quorvel (installing what is missing) and starts it on the default data
# folder. Extra arguments go to the program, e.g. --data-dir /some/folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quorvel is built, but no display was found to open its windows on." >&2
  echo "Run ./build/bin/quorvel from a desktop session (or set QT_QPA_PLATFORM)." >&2
  exit 1
fi
exec ./build/bin/quorvel "$@"
