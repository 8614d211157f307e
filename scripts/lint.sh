#!/usr/bin/env bash
# Runs clang-tidy on the given sources, JOBS at a time. Needs the configured "lint" preset.
set -euo pipefail
printf '%s\n' "$@" | xargs -r -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p build/lint 2>&1 |
    { grep -Ev '^[0-9]+ warnings? generated\.$' || true; }
