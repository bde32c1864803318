#!/usr/bin/env bash
# Times how long Lunor's main window takes to show after the command that starts it, by default a
# second `bash scripts/run.sh` (which builds nothing when nothing changed): from the command's
# start until a window of Lunor's class is viewable on the display, looked at every 20 ms. Starts
# it so many times (5 unless given), closes the program each time, and prints each time and the
# range. Needs a display, and xwininfo (package x11-utils, which no script installs); on a machine
# without a display, run it under Xvfb:
#   xvfb-run -a bash bench/window-shows.sh [times] [command...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
if ! command -v xwininfo >/dev/null; then
    echo "bench/window-shows.sh needs xwininfo:" \
        "apt-get update && apt-get install -y --no-install-recommends x11-utils" >&2
    exit 1
fi
if [[ -z "${DISPLAY:-}" ]]; then
    echo "bench/window-shows.sh needs a display: run it under xvfb-run -a (package xvfb)" >&2
    exit 1
fi
# How long a start may take before the script gives up on it: far past any start seen, which
# takes under a second once run.sh has nothing to build, but short of waiting for ever on a window
# that never shows.
give_up_s=300
times=5
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
    times=$1
    shift
fi
if [[ $# -eq 0 ]]; then
    set -- bash scripts/run.sh
fi

# Whether a window of Lunor's class is viewable.
shown() {
    local window
    for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("Lunor" "Lunor").*/\1/p'); do
        if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            return 0
        fi
    done
    return 1
}

all=()
for ((i = 0; i < times; i++)); do
    started=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    program=$!
    until shown; do
        if ! kill -0 "$program" 2>/dev/null; then
            echo "$* ended before its window showed" >&2
            exit 1
        fi
        if (( $(date +%s%N) - started > give_up_s * 1000000000 )); then
            kill "$program"
            echo "$*: no window of Lunor's class showed within $give_up_s s (a command that" \
                "builds, as a first run.sh does, is to run once before)" >&2
            exit 1
        fi
        sleep 0.02
    done
    ms=$((($(date +%s%N) - started) / 1000000))
    kill "$program"
    wait "$program" 2>/dev/null || true
    all+=("$ms")
    echo "start $((i + 1)): $ms ms"
done
sorted=($(printf '%s\n' "${all[@]}" | sort -n))
echo "$*: the window showed after ${sorted[0]} to ${sorted[-1]} ms ($times starts, load $(cut -d' ' -f1 /proc/loadavg))"
