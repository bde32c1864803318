#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Lunor and starts it on the current
# display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/deps.sh"
lunor_install_packages "${LUNOR_TEST_PACKAGES[@]}" "${LUNOR_RUN_PACKAGES[@]}"

build="${LUNOR_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)" --target Lunor

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: run this from a desktop session, or start it under xvfb-run -a." >&2
    exit 1
fi
exec "$build/src/Lunor"
