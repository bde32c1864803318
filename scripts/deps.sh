# Debian packages Lunor needs, and a helper that installs only the missing ones. The run, test
# and fuzz scripts source it; run on its own (bash scripts/deps.sh) it lists the packages.

# What building the program needs: the compiler and build tools, Qt and its translations.
LUNOR_BUILD_PACKAGES=(
    cmake ninja-build g++
    qtbase5-dev qtscript5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
)

# What running the program needs beyond building it: a font with Cyrillic glyphs for the
# Russian interface, and one with Arial's metrics for the forms and the solution graph
# (the Qt libraries bring the X client pieces themselves).
LUNOR_RUN_PACKAGES=(
    fonts-dejavu-core fonts-liberation
)

# What the tests need beyond building: clang and its sanitizer runtimes for the fuzz targets,
# the font the tests measure labels in, and pdfinfo to count the pages of printed graphs.
LUNOR_TEST_PACKAGES=(
    clang-14 libclang-rt-14-dev
    fonts-liberation poppler-utils
)

# What the benchmark's scripts need beyond testing, which no script installs (each stops at once
# and names its package where it is missing): xwininfo to see the window (bench/window-shows.sh)
# and valgrind (bench/instructions.sh).
LUNOR_BENCH_PACKAGES=(
    x11-utils valgrind
)

# One query for all the packages: a package unknown to dpkg is simply not listed.
lunor_install_packages() {
    local installed missing=()
    local pkg
    installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null \
        | awk '$NF == "installed" { printf "%s ", $1 }' || true)"
    for pkg in "$@"; do
        if [[ "$installed" != *" $pkg "* ]]; then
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

# Configures a build folder the first time only: afterwards the build itself runs CMake again
# when a CMakeLists.txt or a globbed folder changes.
lunor_configure() {
    local source=$1 build=$2
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
}

# How many jobs a build and a test run take: CMake's own settings where they are given
# (CMAKE_BUILD_PARALLEL_LEVEL, CTEST_PARALLEL_LEVEL; the builds' number also serves the tests
# where only it is given), else one a core.
lunor_build_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
lunor_test_jobs() {
    echo "${CTEST_PARALLEL_LEVEL:-$(lunor_build_jobs)}"
}

# Run on its own rather than sourced: the lists, each with the command that installs it.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    echo "Building Lunor (scripts/run.sh, scripts/test.sh, scripts/fuzz.sh):" \
        "${LUNOR_BUILD_PACKAGES[*]}"
    echo "Running it (scripts/run.sh): ${LUNOR_RUN_PACKAGES[*]}"
    echo "Testing it (scripts/test.sh, scripts/fuzz.sh): ${LUNOR_TEST_PACKAGES[*]}"
    echo "Benchmarking it (bench/window-shows.sh, bench/instructions.sh), installed by hand:" \
        "apt-get update && apt-get install -y --no-install-recommends ${LUNOR_BENCH_PACKAGES[*]}"
fi
