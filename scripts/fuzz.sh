#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs them, the model loader and the
# model runner on copies of the test fixtures and the relation bodies on the seeds it writes
# itself, the three sharing about a minute. Fails on any crash, hang, leak, undefined behaviour,
# or a run whose work outlasts the script time bound, on a relation body whose outcome differs
# from a bare engine's, and on one that costs a later run of a healthy rule its value, its time or
# the global object's prototype. The targets measure a run's work on the processor; an input that
# never ends is a hang after five minutes on the wall, which a loaded machine does not bring one
# that ends near.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUNOR_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${LUNOR_FUZZ_SECONDS:-60}"
targets=(fuzz_modelloader fuzz_modelrunner fuzz_relationbodies)
share=$(( (seconds + ${#targets[@]} - 1) / ${#targets[@]} ))

cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DLUNOR_BUILD_TESTS=OFF -DLUNOR_BUILD_BENCH=OFF
cmake --build "$build" --target "${targets[@]}" --parallel "$(nproc)"

export QT_HASH_SEED=0
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

for target in "${targets[@]}"; do
    corpus="$build/corpus-$target"
    findings="$build/findings-$target"
    rm -rf "$corpus" "$findings"
    mkdir -p "$corpus" "$findings"
    if [[ "$target" == fuzz_relationbodies ]]; then
        # Its bytes are choices of a grammar: the seeds write the hostile bodies of the test
        # tables, and writing them fails when the grammar no longer writes those bodies. A body
        # takes a choice a byte, so inputs are let grow to their full length at once.
        "$build/$target" --write-seeds="$corpus"
        options=(-max_len=512 -len_control=0)
    else
        cp "$here"/tests/data/*.xml "$corpus"/
        options=(-dict="$here/fuzz/model.dict" -max_len=16384)
    fi
    "$build/$target" "$corpus" "${options[@]}" \
        -max_total_time="$share" -timeout=300 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1
done
