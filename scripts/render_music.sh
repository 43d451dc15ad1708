#!/usr/bin/env bash
# Renders the music tracks whose scores changed (or the named ones) into art/music/rendered/.
# Needs the General MIDI sound font (about 120 MB): installed here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(fluidsynth fluid-soundfont-gm lame)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
exec /usr/bin/python3 art/music/render.py "$@"
