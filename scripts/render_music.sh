#!/usr/bin/env bash
# Renders the music tracks whose scores changed (or the named ones) into art/music/rendered/.
# Needs the General MIDI sound font (about 120 MB): installed here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_missing.sh fluidsynth fluid-soundfont-gm lame
exec /usr/bin/python3 art/music/render.py "$@"
