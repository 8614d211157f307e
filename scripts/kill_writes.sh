#!/usr/bin/env bash
# Kills the shell at random moments while it writes the result and the chip file of a design of 100,000 atoms, and
# checks after each kill that the earlier file is whole and that nothing else is left: kill_writes.sh [KILLS [FOLDER]].
# KILLS (40) alternate between write_result and save_chip. The files go to a fresh folder inside FOLDER (by default the
# temporary folder), which may be on any file system. Needs the release build of the shell (make run).
set -euo pipefail
kills=${1:-40}
shell=$PWD/build/release/bin/vantrel_sh
work=$(mktemp -d)
folder=$(realpath "$(mktemp -d -p "${2:-$work}")")
result=$(printf 'r%.0s' {1..255}) # the longest name that a file may have
chip=chip
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work" "$folder"' EXIT

# A LUT and the register that it feeds and reads, ten to a LAB, as the design-file benchmark makes them.
"$shell" /dev/stdin "$work/design.json" <<'TCL'
set atoms [list {{"id": 0, "type": "virtual_pins"}}]
set labs {}
for {set lut 1} {$lut < 100000} {} {
    set ids {}
    set ales {}
    for {set ale 0} {$ale < 10} {incr ale; incr lut 2} {
        set ff [expr {$lut + 1}]
        set mask [format %064llb [expr {(0x9e3779b97f4a7c15 * $lut) & 0xffffffffffffffff}]]
        lappend atoms "{\"id\": $lut, \"name\": \"next\[$lut\]\", \"type\": \"lcell_comb\",\
            \"bits\": {\"lut_mask\": \"$mask\"}, \"inputs\": \[{\"port\": \"dataa\", \"from\": {\"atom\": $ff,\
            \"port\": \"q\"}}\]}" "{\"id\": $ff, \"name\": \"state\[$lut\]\", \"type\": \"ff\", \"inputs\": \[\
            {\"port\": \"d\", \"from\": {\"atom\": $lut, \"port\": \"combout\"}}, {\"port\": \"clk\", \"from\":\
            {\"atom\": 0, \"port\": \"out\"}}, {\"port\": \"ena\", \"tie\": \"vcc\"}\]}"
        lappend ales "{\"index\": $ale, \"fragments\": \[$lut, $ff\], \"items\": {\"lut_mode\": \[\"lut6\"\],\
            \"register_use\": \[\"used\"\], \"sync_load\": \[\"no_sload\"\], \"clock\": \[\"clock0\"\],\
            \"output\": \[\"register\"\]}, \"inputs\": {\"leima\": {\"atom\": $lut, \"port\": \"dataa\"}},\
            \"outputs\": {\"ble0_leout0\": {\"atom\": $ff, \"port\": \"q\"}}}"
        lappend ids $lut $ff
    }
    set lab [llength $labs]
    lappend labs "{\"name\": \"lab$lab\", \"kind\": \"lab\", \"x\": [expr {$lab % 256}],\
        \"y\": [expr {$lab / 256}], \"atoms\": \[[join $ids {, }]\], \"lcb\": {\"used_inputs\": \[\"labclka\"\],\
        \"items\": {\"clock_a_source\": \[\"labclka\"\], \"clock_source\": \[\"clock_a\"\],\
        \"clock_polarity\": \[\"plain\"\]}}, \"ales\": \[[join $ales {, }]\]}"
}
set file [open [lindex $argv 0] w]
puts $file "{\"family\": \"jowellv\", \"atoms\": \[[join $atoms {, }]\], \"blocks\": \[[join $labs {, }]\]}"
close $file
TCL

write_script() { # TCL: a script that runs TCL on the translated design
    printf 'package require ::vandor::vrl\nopen_design {%s}\n::vandor::vrl::initialize\n::vandor::vrl::postfit\n%s\n' \
        "$work/design.json" "$1" >"$work/script.tcl"
}
write_script "write_result {$folder/$result}; save_chip {$folder/$chip}"
"$shell" "$work/script.tcl" >/dev/null
cp "$folder/$result" "$work/result"
cp "$folder/$chip" "$work/chip"
echo "design $(stat -c %s "$work/design.json") bytes, result $(stat -c %s "$work/result"), chip $(stat -c %s "$work/chip")"

declare -A tries=() during=()
for ((kill = 0; kill < kills; ++kill)); do
    command=$( ((kill % 2)) && echo "save_chip {$folder/$chip}" || echo "write_result {$folder/$result}")
    write_script "puts ready; flush stdout; while 1 { $command }"
    "$shell" "$work/script.tcl" >"$work/log" &
    pid=$!
    until grep -q ready "$work/log"; do
        kill -0 "$pid" 2>/dev/null || { echo "the shell stopped before it was ready" >&2; exit 1; }
        sleep 0.05
    done
    sleep "$(printf '%d.%03d' $((RANDOM % 3)) $((RANDOM % 1000)))"
    # Stopped first, so that a file that it has open in the folder is one that the kill interrupts.
    kill -STOP "$pid"
    open=$(find "/proc/$pid/fd" -lname "$folder/*" | wc -l)
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    name=${command%% *}
    tries[$name]=$((${tries[$name]:-0} + 1))
    during[$name]=$((${during[$name]:-0} + (open > 0)))
    cmp -s "$folder/$result" "$work/result" || { echo "kill $kill ($name): the result is not whole" >&2; exit 1; }
    cmp -s "$folder/$chip" "$work/chip" || { echo "kill $kill ($name): the chip file is not whole" >&2; exit 1; }
    left=$(find "$folder" -mindepth 1 ! -name "$result" ! -name "$chip" -printf "%f ")
    [[ -z $left ]] || { echo "kill $kill ($name) left: $left" >&2; exit 1; }
done
for name in write_result save_chip; do
    echo "$name: ${tries[$name]:-0} kills, ${during[$name]:-0} while its file was open; the earlier files whole, nothing left"
done
