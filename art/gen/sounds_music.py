"""The music tracks: rendered by art/music/render.py (which needs the General MIDI sound font) and kept
in the repository; the build only copies them."""
from pathlib import Path

RENDERED = Path(__file__).resolve().parent.parent / "music" / "rendered"


def generate(ctx):
    for track in sorted(RENDERED.glob("*.mp3")):
        ctx.file("sounds/" + track.name, track.read_bytes())
