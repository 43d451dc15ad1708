#!/bin/sh
# Runs the tests that make scratch folders in two processes at once, as two
# test runs side by side do: neither may disturb the other's folders.
set -eu
platform_tests=$1
game_tests=$2
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
run() {
    "$platform_tests" --gtest_filter='DrawingTest.*:ApplicationTest.*:PictureCache*:ScriptTest.*' --gtest_repeat=3 &&
        "$game_tests" --gtest_filter='TextsLoad.*:RosterAtStartUp.*' --gtest_repeat=30
}
run >"$logs/first" 2>&1 & first=$!
run >"$logs/second" 2>&1 & second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
grep -h '^\[  FAILED  \]' "$logs/first" "$logs/second" | sort -u || true
exit "$status"
