#!/bin/sh
# Installs the game into a fresh prefix and runs the installed copy headless
# from another folder: it must find its texts and pictures in the prefix.
#   install_check.sh BUILD_DIR SCRIPT
set -eu
build=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
cd "$work"
"$work/prefix/bin/quarnel" --headless --verbose --documents "$work/documents" --seed 1 --script "$script" 2> log.txt
if grep -q "cannot open\|no sound" log.txt; then
  cat log.txt
  echo "the installed game misses some of its files"
  exit 1
fi
