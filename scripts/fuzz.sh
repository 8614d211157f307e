#!/usr/bin/env bash
# Runs every fuzzer side by side for SECONDS: fuzz.sh SECONDS. Needs the "fuzz" preset built.
# The seeds are the designs in examples and fuzz/seeds/designs (those of a family that the examples lack), the chips
# saved from them, and fuzz/seeds/xml. A harness stops at once if its family has no seed design. Corpora, logs and any
# input that fails are kept under build/fuzz/runs.
set -euo pipefail
seconds=${1:?usage: fuzz.sh SECONDS}
root=$PWD
bin=$root/build/fuzz/bin
runs=$root/build/fuzz/runs

mkdir -p "$runs/chips"
designs=("$root/examples" "$root/fuzz/seeds/designs") # the folders that fuzz/fuzz_support.cpp reads
for folder in "${designs[@]}"; do
    for design in "$folder"/*.json; do
        "$bin/vantrel_sh" >/dev/null <<TCL
package require ::vandor::vrl
open_design {$design}
::vandor::vrl::initialize
::vandor::vrl::postfit
save_chip {$runs/chips/$(basename "$design" .json)}
TCL
    done
done

declare -A pids
start() { # HARNESS FAMILY SEEDS...
    local name=$1.$2
    mkdir -p "$runs/$name/corpus"
    (cd "$runs/$name" && VANTREL_FUZZ_FAMILY=$2 exec "$bin/$1" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 corpus "${@:3}" >log 2>&1) &
    pids[$name]=$!
}
for family in jowellv diziror kazmerv kazmerv_b; do
    start fuzz_design $family "${designs[@]}"
    start fuzz_chip $family "$runs/chips"
done
start fuzz_xml jowellv "$root/fuzz/seeds/xml" # the reader is the same for every family

status=0
for name in $(printf '%s\n' "${!pids[@]}" | sort); do
    if wait "${pids[$name]}"; then
        echo "$name: $(grep '^Done' "$runs/$name/log")"
    else
        echo "$name: FAILED, see $runs/$name/log" >&2
        status=1
    fi
done
exit $status
