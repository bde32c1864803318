#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs them on copies of the test
# fixtures, the model loader and the model runner sharing about a minute. Fails on any crash,
# hang, leak, undefined behaviour, or a run that outlasts the script time bound.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUNOR_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${LUNOR_FUZZ_SECONDS:-60}"
share=$(( (seconds + 1) / 2 ))

cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DLUNOR_BUILD_TESTS=OFF -DLUNOR_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_modelloader fuzz_modelrunner --parallel "$(nproc)"

export QT_HASH_SEED=0
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

for target in fuzz_modelloader fuzz_modelrunner; do
    corpus="$build/corpus-$target"
    findings="$build/findings-$target"
    rm -rf "$corpus" "$findings"
    mkdir -p "$corpus" "$findings"
    cp "$here"/tests/data/*.xml "$corpus"/
    "$build/$target" "$corpus" \
        -dict="$here/fuzz/model.dict" \
        -max_total_time="$share" -timeout=30 -rss_limit_mb=2048 -max_len=16384 \
        -artifact_prefix="$findings/" -print_final_stats=1
done
