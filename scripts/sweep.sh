#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the sweep and runs it with a job a core:
# every built-in function of the script engine put under every name a built-in reads, in every
# way, read by every reader (the program's own touches among them: a result taken out, an input
# written, a value thrown), each body in a process of its own on a bare engine and on the
# program's; prints its counts and exits with 1 where a body ends the bare engine in no kind or
# ends the program's engine, where the bare engine lives, in no kind that names it. Arguments go
# to lunor_sweep: --kinds runs each kind's shortest body alone, in seconds; --help lists the rest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/deps.sh"
lunor_install_packages "${LUNOR_BUILD_PACKAGES[@]}"

build="${LUNOR_BUILD_DIR:-$here/build}"
lunor_configure "$here" "$build"
cmake --build "$build" --target lunor_sweep --parallel "$(lunor_build_jobs)"
# What was swept: the commit, and whether the tree held changes beside it.
if commit="$(git -C "$here" rev-parse --short HEAD 2>/dev/null)"; then
    if [ -n "$(git -C "$here" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
        commit="$commit, with changes"
    fi
    echo "Commit: $commit"
fi
exec "$build/sweep/lunor_sweep" --jobs "$(nproc)" "$@"
