#!/usr/bin/env bash
# Runs each dump switch on its own in a folder whose disk is full to the last byte, and checks that the run fails with
# the dump's name on standard error. Needs root, for the mount: full_disk_dumps.sh [SHELL], by default the release one.
set -euo pipefail
examples=$PWD/examples
shell=$(realpath "${1:-build/release/bin/vantrel_sh}")
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"' EXIT
mount -t tmpfs -o size=1m vantrel_full_disk "$disk"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true  # stops at the first write that does not fit
dd if=/dev/zero of="$disk/filler" bs=1 oflag=append conv=notrunc 2>/dev/null || true
echo "$(df --output=avail -B1 "$disk" | tail -n 1 | tr -d ' ') bytes free of $(stat -c %s "$disk/filler") filled"

cases=(
    # example  switches                                                    dump
    "jw_dqs    vrl_dump_ioregdqs_files                                     vrl_ioregdqs16.dump"
    "yr_dqs    vrl_dump_ioregdqs_files,vrl_dump_ioregdqs_g04_g05_g06_g07   vrl_ioregdqs16_attributes.v"
    "jw_memory vrl_dump_hmc_port_mapping                                   vrl_hmc_port_mapping.dump"
    "jw_memory vrl_dump_mem_phy_port_mapping                               vrl_port_mapping.dump"
    "jw_memory vrl_dump_HMC_b0                                             HMC_b0_attributes.v"
    "yr_memory vrl_dump_hmcphy                                             hmcphy_attributes.v"
    "jw_lab    vrl2_use_auto_translator_flow                               DBCM_CHIP.debug.txt"
    "jw_lab    fkz_vrl_bcm_netlist_debug                                   fkz_vrl_bcm_netlist.dump"
    "jw_lab    bcm_netlist_debug                                           vrl_bcm_netlist_0.atm"
)
failed=0
for row in "${cases[@]}"; do
    read -r example switches dump <<<"$row"
    script="package require ::vandor::vrl
open_design {$examples/$example.json}
::vandor::vrl::initialize
foreach name [split $switches ,] { set_switch \$name on }
::vandor::vrl::postfit"
    status=0
    errors=$(cd "$disk" && "$shell" 2>&1 >/dev/null <<<"$script") || status=$?
    if [[ $status == 1 && $errors == *"$dump"* ]]; then
        echo "ok     exit $status: $errors"
    else
        echo "FAILED exit $status for $dump: $errors"
        failed=1
    fi
    find "$disk" -mindepth 1 ! -name filler -delete
done
exit $failed
