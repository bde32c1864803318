#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Lunor and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/deps.sh"
lunor_install_packages "${LUNOR_BUILD_PACKAGES[@]}" "${LUNOR_TEST_PACKAGES[@]}"

build="${LUNOR_BUILD_DIR:-$here/build}"
lunor_configure "$here" "$build"
cmake --build "$build" --parallel "$(lunor_build_jobs)"
# The fuzz runs first, so that the test summary closes the output.
bash "$here/scripts/fuzz.sh"
cd "$build"
ctest --output-on-failure --parallel "$(lunor_test_jobs)"
