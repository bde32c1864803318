#!/usr/bin/env bash
# Builds the model loader fuzz target with clang and the sanitizers and runs it for about a
# minute on a copy of the test fixtures. Fails on any crash, hang, leak or undefined behaviour.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUNOR_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${LUNOR_FUZZ_SECONDS:-60}"

cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DLUNOR_BUILD_TESTS=OFF -DLUNOR_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_modelloader --parallel "$(nproc)"

corpus="$build/corpus"
findings="$build/findings"
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
cp "$here"/tests/data/*.xml "$corpus"/

export QT_HASH_SEED=0
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$build/fuzz_modelloader" "$corpus" \
    -dict="$here/fuzz/model.dict" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -artifact_prefix="$findings/" -print_final_stats=1
