#!/usr/bin/env bash
# Prints how many build jobs this machine can take: one a core, but no more than
# its free memory holds at 1.5 GiB a job (a sanitizer build needs about that).
# QUARNEL_JOBS overrides it.
set -euo pipefail
if [[ -n ${QUARNEL_JOBS:-} ]]; then echo "$QUARNEL_JOBS"; exit; fi
cores=$(nproc)
free_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$((free_kib / (3 * 512 * 1024)))
jobs=$((by_memory < cores ? by_memory : cores))
echo $((jobs < 1 ? 1 : jobs))
