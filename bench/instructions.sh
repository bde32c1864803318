#!/usr/bin/env bash
# Counts with callgrind the instructions of the work that docs/benchmark.md gives in instructions,
# which hardly depend on the machine's load: three test runs of the core mode's models (chains at
# 8,000 and 32,000 rules, rich at 2,000 and 8,000) and of the three chain shapes (2,000 and 20,000
# rules), counting only MModel::calculate, and fib(22) called on a bare engine, on one carrying an
# empty agent and on the program's watched one, counting only that call. Prints each count and
# each growth; the profiles stay in the build folder. Needs valgrind, which the other scripts do
# not install, and a built lunor_bench:
#   bash bench/instructions.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/deps.sh"
build="${LUNOR_BUILD_DIR:-$here/build}"
bench="$build/bench/lunor_bench"
out="$build/callgrind"
# fib(22) makes this many calls of fib.
fib_calls=57313

if ! command -v valgrind >/dev/null; then
    echo "valgrind is missing: apt-get update && apt-get install -y --no-install-recommends valgrind" >&2
    exit 1
fi
if [[ ! -x "$bench" ]]; then
    echo "$bench is missing: build it first (bash scripts/test.sh)" >&2
    exit 1
fi
mkdir -p "$out"

# One count: "profile" and its arguments, the function counted alone; writes the count into a
# file named by the arguments.
count() {
    local function=$1 name
    shift
    name=$(IFS=-; echo "$*")
    QT_HASH_SEED=0 valgrind --tool=callgrind --toggle-collect="$function" \
        --callgrind-out-file="$out/$name.out" "$bench" profile "$@" 2>"$out/$name.log"
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$out/$name.log" >"$out/$name.count"
}

# Each count runs on one core, so they run a job a core (CMAKE_BUILD_PARALLEL_LEVEL jobs where it
# is set), the largest first; each starts only once a job has a slot.
jobs_at_once=$(lunor_build_jobs)
pids=()
start() {
    while (( $(jobs -rp | wc -l) >= jobs_at_once )); do
        wait -n
    done
    count "$@" &
    pids+=($!)
}
for run in chains:32000 constant:20000 two-outputs:20000 lagged:20000 chains:8000 rich:8000 \
    rich:2000 constant:2000 two-outputs:2000 lagged:2000; do
    start 'MModel::calculate()' "${run%%:*}" "${run##*:}"
done
for engine in bare empty watched; do
    start '*profiledCalls*' calls "$engine"
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

millions() {
    awk -v n="$(cat "$out/$1.count")" 'BEGIN { printf "%.1f", n / 1e6 }'
}
growth() {
    awk -v a="$(cat "$out/$1.count")" -v b="$(cat "$out/$2.count")" 'BEGIN { printf "%.2f", b / a }'
}

echo "instructions of three test runs (callgrind, MModel::calculate only), in millions"
printf '%-12s %5s %9s %5s %9s %8s\n' shape rules millions rules millions growth
for pair in chains:8000:32000 rich:2000:8000 constant:2000:20000 two-outputs:2000:20000 \
    lagged:2000:20000; do
    IFS=: read -r shape small large <<<"$pair"
    printf '%-12s %5s %9s %5s %9s %7sx\n' "$shape" "$small" "$(millions "$shape-$small")" \
        "$large" "$(millions "$shape-$large")" "$(growth "$shape-$small" "$shape-$large")"
done
echo
echo "fib(22), $fib_calls calls of a script function (callgrind, profiledCalls only)"
bare=$(cat "$out/calls-bare.count")
empty=$(cat "$out/calls-empty.count")
watched=$(cat "$out/calls-watched.count")
awk -v bare="$bare" -v empty="$empty" -v watched="$watched" -v calls="$fib_calls" 'BEGIN {
    printf "bare engine        %12d instructions, %6.0f a call\n", bare, bare / calls
    printf "empty agent        %12d instructions, %6.0f a call\n", empty, empty / calls
    printf "watched            %12d instructions, %6.0f a call\n", watched, watched / calls
    printf "the engine'"'"'s price of an agent, empty agent - bare: %.0f a call\n", (empty - bare) / calls
    printf "the program'"'"'s own work, watched - empty agent:      %.0f a call\n", (watched - empty) / calls
}'
