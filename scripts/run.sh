#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Lunor and starts it on the current
# display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Told before anything is installed or built: the window needs a display.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MESSAGE'
No display: run this from a desktop session, or on a machine without one under Xvfb:
    apt-get update && apt-get install -y --no-install-recommends xvfb xauth
    xvfb-run -a bash scripts/run.sh
MESSAGE
    exit 1
fi

source "$here/scripts/deps.sh"
lunor_install_packages "${LUNOR_BUILD_PACKAGES[@]}" "${LUNOR_RUN_PACKAGES[@]}"

build="${LUNOR_BUILD_DIR:-$here/build}"
lunor_configure "$here" "$build"
cmake --build "$build" --parallel "$(lunor_build_jobs)" --target Lunor
exec "$build/src/Lunor"
