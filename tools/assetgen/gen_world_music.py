"""The music of the demo world (world "meadow", folder music/): two small
loops that the level's music zones and scripts switch between.

  music 2.ogg: the meadow's tune, a bright 8-bar loop in C major at 120
               beats a minute (16 s)
  music 3.ogg: the Clover Garden's tune, a calm 8-bar loop in A minor and
               F at 96 beats a minute (20 s)

Made with the synthesis and the encoder settings of gen_sound.py. Run with
the Debian interpreter: /usr/bin/python3 tools/assetgen/gen_world_music.py
"""

import os
import sys
import tempfile

import gen_sound as gs

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "world",
                                    "meadow", "music"))


def meadow_drums(bar):
    return ["kh", "h", "sh", "h", "kh", "h", "sh", "sh" if bar == 7 else "h"]


def garden_drums(bar):
    return ["k", "", "h", "", "", "k", "h", ""]


SONGS = {
    "music 2": {
        "beat_samples": 22050,
        "bars": 8,
        "soft": False,
        "melody": " ".join([
            "E5:2 G5:2 C6:2 G5:2",
            "A5:2 G5:2 E5:4",
            "F5:2 A5:2 C6:2 A5:2",
            "G5:3 F5:1 E5:2 D5:2",
            "E5:2 G5:2 C6:2 E6:2",
            "D6:2 C6:2 A5:4",
            "F5:2 E5:2 D5:2 B4:2",
            "C5:4 R:4",
        ]),
        "chords": ["C", "Am", "F", "G", "C", "Am", "Dm", "G7"],
        "bass_pattern": [("R", 2), ("5", 2), ("8", 2), ("5", 2)],
        "arp": [0, 1, 2, 1, 0, 1, 2, 1],
        "drums": meadow_drums,
        "lead_gain": 0.45, "bass_gain": 0.45, "arp_gain": 0.16,
        "kick_gain": 0.45, "snare_gain": 0.22, "hat_gain": 0.1,
    },
    "music 3": {
        "beat_samples": 27562,
        "bars": 8,
        "soft": True,
        "melody": " ".join([
            "A4:3 C5:1 E5:4",
            "F5:2 E5:2 C5:4",
            "D5:3 E5:1 F5:2 A5:2",
            "G5:4 E5:4",
            "A5:3 G5:1 E5:4",
            "F5:2 D5:2 A4:4",
            "B4:2 C5:2 D5:2 E5:2",
            "A4:6 R:2",
        ]),
        "chords": ["Am", "F", "Dm", "G", "Am", "F", "Em", "Am"],
        "bass_pattern": [("R", 4), ("5", 4)],
        "arp": [0, 1, 2, 1, 0, 2, 1, 2],
        "drums": garden_drums,
        "lead_gain": 0.45, "bass_gain": 0.4, "arp_gain": 0.2,
        "kick_gain": 0.3, "snare_gain": 0.0, "hat_gain": 0.08,
    },
}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, song in SONGS.items():
            sig = gs.render_song(song)
            out = os.path.join(OUT, name + ".ogg")
            p = gs.encode(sig, out, gs.QUALITY_MUSIC, tmp)
            print(f"{out}  {len(sig) / gs.SR:.2f} s  peak {p / 32768:.2f}  "
                  f"{os.path.getsize(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
