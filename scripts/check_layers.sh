#!/usr/bin/env bash
# Fails for each include that goes against the layers of docs/architecture.md: a file uses its own layer and those above.
set -euo pipefail
cd "$(dirname "$0")/.."
grep -rn '^#include "' h platform db shell | awk -F '[:"]' '
    function layer(path) {
        if (path ~ /^(db\/vrl\/model\/|h\/vrl_bcm_|h\/db_port_id_)/) return 2
        if (path ~ /^(h|platform\/(runtime|catalog|netlist|device|storage))\//) return 1
        if (path ~ /^platform\/(config|project|tcl|xml)\//) return 3
        if (path ~ /^db\/vrl\//) return 4
        return path ~ /^shell\// ? 5 : 0
    }
    !layer($4) || layer($4) > layer($1) { print $1 ":" $2 ": error: including " $4 " goes against the layers"; failed = 1 }
    END { exit failed }'
