#!/bin/sh
# Checks, by tracing the system calls of a storage test, that every rename of
# a write is followed by a flush of the directory that holds the file.
set -eu
tests=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# LeakSanitizer cannot run under a tracer.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=openat,rename,fsync -o "$log" "$tests" --gtest_filter=StorageTest.WritesReadsAndTestsWholeFiles >/dev/null
awk '
    /openat\(/ && / = [0-9]+$/ { directory[$1 " " $NF] = /O_DIRECTORY/ }
    /rename\(/ && / = 0$/ { ++renames; pending[$1] = 1 }
    /fsync\(/ && / = 0$/ {
        fd = $2; sub(/^fsync\(/, "", fd); sub(/\).*/, "", fd)
        if (pending[$1] && directory[$1 " " fd]) { ++synced; pending[$1] = 0 }
    }
    END {
        printf "%d renames, %d followed by a directory flush\n", renames, synced
        exit !(renames > 0 && synced == renames)
    }' "$log"
