#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers and runs them, the model loader and the
# model runner on copies of the test fixtures and the relation bodies on the quick seeds it writes
# itself (those fuzz/RelationBodySeeds.cpp marks so), the three sharing about a minute, five
# sixths of it the relation bodies'; before their share, each seed of the relation bodies runs
# once. Fails on any crash, hang, leak, undefined behaviour, or a run whose work outlasts the
# script time bound, on a relation body whose outcome differs from a bare engine's, and on one
# that costs a later run of a healthy rule its value, its time or the global object's prototype.
# The targets measure a run's work on the processor; an input that never ends is a hang after five
# minutes on the wall, which a loaded machine does not bring one that ends near.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/deps.sh"
lunor_install_packages "${LUNOR_BUILD_PACKAGES[@]}" "${LUNOR_TEST_PACKAGES[@]}"
build="${LUNOR_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${LUNOR_FUZZ_SECONDS:-60}"
targets=(fuzz_modelloader fuzz_modelrunner fuzz_relationbodies)
# An input of the relation bodies runs each of its bodies, a healthy rule after each and, in a
# process of its own beside them, a bare engine's run, tens of milliseconds in all, where a model
# file costs a fraction of one: the bodies get five sixths of the time and the two file targets a
# twelfth each, which still takes them a hundred times past their seeds.
bodies_share=$(( (seconds * 5 + 5) / 6 ))
files_share=$(( (seconds - bodies_share + 1) / 2 ))
# libFuzzer reads a time of 0 as no limit: a share of a short run still ends.
(( bodies_share > 0 )) || bodies_share=1
(( files_share > 0 )) || files_share=1

cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DLUNOR_BUILD_TESTS=OFF -DLUNOR_BUILD_BENCH=OFF
cmake --build "$build" --target "${targets[@]}" --parallel "$(lunor_build_jobs)"

source "$here/scripts/fuzz-env.sh"

# The seed a failed run of the seeds stopped at: the last one it started and did not finish, as
# its log tells; nothing when it failed before or between them.
failed_seed() {
    local log=$1 started finished
    started=$(sed -n 's/^Running: //p' "$log" | tail -n 1)
    finished=$(sed -n 's/^Executed \(.*\) in [0-9]* ms$/\1/p' "$log" | tail -n 1)
    if [[ -n "$started" && "$started" != "$finished" ]]; then
        echo "$started"
    fi
}

# Runs every seed of the relation bodies once, with all the checks of the fuzz run, and tells how
# the quick ones, which the target wrote into the corpus (RelationBodySeeds marks them), fared:
# the most work on the processor one of their first runs took (the fuzz target's and the compared
# engines'), and how many of those runs the program stopped. That tells nothing of which seeds
# start the share, which no machine or load decides; a run stopped on a loaded machine, whose
# bound is on the wall, shows where the marks' margin runs short. A seed that fails is left in
# the findings folder under its own name: run on given files, libFuzzer writes no input of a
# failure there itself.
run_seeds_once() {
    local target=$1 seeds=$2 corpus=$3 findings=$4 log="$2.log"
    shift 4
    local started=$SECONDS
    if ! "$build/$target" --print-work -print_final_stats=1 "$@" "$seeds"/* >"$log" 2>&1; then
        cat "$log" >&2
        local seed
        seed=$(failed_seed "$log")
        if [[ -n "$seed" ]]; then
            cp "$seed" "$findings"/
            echo "$target failed on the seed $(basename "$seed"), left in $findings/:" \
                "its output is above and in $log" >&2
        else
            echo "$target failed running its seeds: its output is above and in $log" >&2
        fi
        return 1
    fi
    local ms stopped file all=0 quick=0 most=0 stops=0 peak
    # A seed's first run: libFuzzer runs an input again at once where it looks for a leak.
    while read -r ms stopped file; do
        all=$((all + 1))
        if [[ -e "$corpus/$(basename "$file")" ]]; then
            quick=$((quick + 1))
            most=$((ms > most ? ms : most))
            stops=$((stops + (stopped > 0)))
        fi
    done < <(awk '/^Running: / { file = substr($0, 10); taken = 0 }
        /^Worked [0-9]+ ms on the processor, [0-9]+ runs stopped/ && !taken {
            print $2, $7, file; taken = 1 }' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    echo "$target: $all seeds run once in $((SECONDS - started)) s, $peak MB at the peak; the" \
        "$quick quick ones start the corpus of its share (their first runs worked up to $most ms" \
        "on the processor, $stops stopped)"
}

for target in "${targets[@]}"; do
    corpus="$build/corpus-$target"
    findings="$build/findings-$target"
    rm -rf "$corpus" "$findings"
    mkdir -p "$corpus" "$findings"
    limits=(-timeout=300 -rss_limit_mb=2048 -artifact_prefix="$findings/")
    if [[ "$target" == fuzz_relationbodies ]]; then
        # Its bytes are choices of a grammar: the seeds write the hostile bodies of the test
        # tables, and writing them fails when the grammar no longer writes those bodies; the
        # quick ones also go into the corpus. A body takes a choice a byte, so inputs are let
        # grow to their full length at once.
        seeds="$build/seeds-$target"
        rm -rf "$seeds"
        "$build/$target" --write-seeds="$seeds" --quick-seeds="$corpus"
        # Quick inputs are mutated more: a run stopped at the bound costs a tenth of a second
        # and more, and runs the fuzzer finds that way took most of the share.
        options=(-max_len=512 -len_control=0 -entropic_scale_per_exec_time=1)
        run_seeds_once "$target" "$seeds" "$corpus" "$findings" "${options[@]}" "${limits[@]}"
        share=$bodies_share
    else
        cp "$here"/tests/data/*.xml "$corpus"/
        options=(-dict="$here/fuzz/model.dict" -max_len=16384)
        share=$files_share
    fi
    "$build/$target" "$corpus" "${options[@]}" "${limits[@]}" \
        -max_total_time="$share" -print_final_stats=1
done
