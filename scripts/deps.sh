# Debian packages Lunor needs, and a helper that installs only the missing ones.
LUNOR_TEST_PACKAGES=(
    cmake ninja-build g++
    qtbase5-dev qtscript5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
    clang-14 libclang-rt-14-dev
    fonts-liberation poppler-utils
)

lunor_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# What running the program needs beyond building it: a font with Cyrillic glyphs for the
# Russian interface, and one with Arial's metrics for the forms and the solution graph
# (the Qt libraries bring the X client pieces themselves). The tests also measure labels
# in that font and count the pages of printed graphs with pdfinfo.
LUNOR_RUN_PACKAGES=(
    fonts-dejavu-core fonts-liberation
)

# How many jobs a build and a test run take: CMake's own settings where they are given
# (CMAKE_BUILD_PARALLEL_LEVEL, CTEST_PARALLEL_LEVEL; the builds' number also serves the tests
# where only it is given), else one a core.
lunor_build_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
lunor_test_jobs() {
    echo "${CTEST_PARALLEL_LEVEL:-$(lunor_build_jobs)}"
}
