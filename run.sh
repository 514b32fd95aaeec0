#!/usr/bin/env bash
# Builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
velmorin_install_deps
velmorin_build build Release velmorin -G Ninja
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/velmorin "$@"
fi
exec build/bin/velmorin "$@"
