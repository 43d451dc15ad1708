#!/usr/bin/env bash
# Adds up what a test run drew as a placeholder or could not play (the census log its
# processes appended to) against the manifest, and fails when the count of manifest names
# rises above the figure kept in tests/art_bar.txt. Only what was looked for in the build's
# own assets counts (tests that start on a made-up data folder miss files on purpose).
#   placeholder_ratchet.sh CENSUS_LOG ASSETS_DIR
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
log=$1
assets=$(cd "$2" && pwd -P)
bar=$(tr -dc '0-9' < tests/art_bar.txt)
[[ -f $log ]] || : > "$log"
# Manifest names, and the census's names without their language folder.
awk -F'\t' '!/^#/ && $1 != "name" { print $1 }' art/manifest.tsv | sort -u > "$log.manifest"
declare -A own=()  # folder -> whether it lies in the build's assets
while IFS=$'\t' read -r kind folder name; do
  if [[ -z ${own[$folder]+set} ]]; then
    own[$folder]=0
    [[ -d $folder && $(cd "$folder" && pwd -P) == "$assets"* ]] && own[$folder]=1
  fi
  if ((own[$folder])); then printf "%s\n" "$name"; fi
done < "$log" | sort -u > "$log.names"
# A localised picture is named without its language folder; a sound keeps "sounds/".
awk '{ n = $0; sub(/^(en|fr|cn|cnt)\//, "", n); print n }' "$log.names" | sort -u > "$log.missing"
drawn=$(comm -12 "$log.missing" "$log.manifest" | wc -l)
total=$(wc -l < "$log.manifest")
echo "placeholders drawn: $drawn of $total (bar: $bar)"
if [[ -n ${QUARNEL_VERBOSE_RATCHET:-} ]]; then comm -12 "$log.missing" "$log.manifest"; fi
if ((drawn > bar)); then
  echo "More of the game's pictures, sounds or tracks are missing than tests/art_bar.txt allows:"
  comm -12 "$log.missing" "$log.manifest" | head -40
  exit 1
fi
if ((drawn < bar)); then
  echo "Fewer are missing than the bar: lower tests/art_bar.txt to $drawn."
fi
