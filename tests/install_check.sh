#!/bin/sh
# Installs the game into a fresh prefix and runs the installed copy headless
# from another folder: it must find its texts, fonts and pictures in the prefix.
# A first launch shows the language page, a second start the main menu; neither
# may draw a placeholder for a picture the manifest says is drawn.
#   install_check.sh BUILD_DIR SCRIPT
set -eu
build=$1
script=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
cd "$work"
game="$work/prefix/bin/quarnel"
"$game" --headless --verbose --documents "$work/documents" --seed 1 --script "$script" 2> log.txt
printf 'frames 30\nshot %s\n' "$work/language.png" > first.txt
"$game" --headless --verbose --documents "$work/first" --seed 1 --script first.txt 2>> log.txt
mkdir "$work/returning"
printf '"en"' > "$work/returning/vlst_quarnel_lan.txt"  # a returning player's language
printf 'frames 45\nshot %s\n' "$work/menu.png" > menu.txt
"$game" --headless --verbose --documents "$work/returning" --seed 1 --script menu.txt 2>> log.txt
if grep -q "cannot open\|no sound\|no music" log.txt; then
  cat log.txt
  echo "the installed game misses some of its files"
  exit 1
fi
# Pictures drawn as placeholders that the manifest says are made.
awk -F'\t' '!/^#/ && $6 != "-" && $1 != "name" { print $1 }' "$source_dir/art/manifest.tsv" | sort > drawn.txt
sed -n 's/.*no picture "\([^"]*\)".*/\1/p' log.txt | sed 's,^\(en\|fr\|cn\|cnt\)/,,' | sort -u > placeholders.txt
if [ -n "$(comm -12 drawn.txt placeholders.txt)" ]; then
  echo "the installed game draws placeholders for pictures it should have:"
  comm -12 drawn.txt placeholders.txt
  exit 1
fi
