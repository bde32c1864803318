#!/usr/bin/env bash
# The environment the fuzz targets run in: a fixed hash seed, leaks reported but not the script
# engine's own allocations that live until the program ends, a stop at the first undefined
# behaviour. The relation bodies target gives the process it runs its compared engines in options
# of its own (fuzz/ComparedEngineProcess.cpp). scripts/fuzz.sh sources it; run a target in it by
# hand, to look at a finding or to fuzz longer, as
#   bash scripts/fuzz-env.sh build-fuzz/fuzz_relationbodies [libFuzzer options] [files or folders]
lunor_fuzz_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_HASH_SEED=0
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$lunor_fuzz_root/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    if [[ $# -eq 0 ]]; then
        echo "usage: bash scripts/fuzz-env.sh PROGRAM [ARGUMENTS...]" >&2
        exit 2
    fi
    exec "$@"
fi
