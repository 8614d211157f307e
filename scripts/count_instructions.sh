#!/usr/bin/env bash
# Prints the instructions that the driver spends on one block of a benchmark, e.g. "count_instructions.sh jw_pcie".
# Needs callgrind and the release build of the benchmarks (make bench).
set -euo pipefail
name=${1:?usage: count_instructions.sh BENCHMARK}
profile=build/callgrind.out.${name//\//_}

blocks=$(valgrind --quiet --tool=callgrind --toggle-collect='VRL_POSTFIT::make_vrl_bcm_netlist(bool)' \
    --callgrind-out-file="$profile" build/release/bin/vantrel_bench --benchmark_filter="^$name/" \
    --benchmark_format=json | awk -F'[:,]' '/"blocks"/ { print $2 + 0 }')
[[ $blocks =~ ^[0-9]+$ ]] || { echo "\"$name\" is not the name of one benchmark" >&2; exit 1; }

total=$(awk '/^(summary|totals):/ { print $2; exit }' "$profile")
((total > 0)) || { echo "callgrind never saw the driver run" >&2; exit 1; }
echo "$name: $((total / blocks)) instructions per block ($blocks blocks; profile in $profile)"
