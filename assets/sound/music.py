"""The looping music: eight bars for the lobby and hold'em, for domino and for the machine."""

from _instruments import at, bass, bell, chord, marimba, noise, pad, piano, pulse, tune
from synth import Clip

PEAK = -17
EIGHTHS = 8

# A bar is its two bass notes, its chord, and its melody in eighths.
LOUNGE = [
    ("F2 C3", "A3 C4 E4 G4", ". . A4 C5 E5 . . ."),
    ("D2 A2", "F3 A3 C4 E4", "D5 . . A4 . . . ."),
    ("G2 D3", "Bb3 D4 F4 A4", ". . Bb4 D5 F5 . D5 ."),
    ("C3 G2", "Bb3 D4 E4 A4", "E5 . . . . . . ."),
    ("A2 E2", "G3 C4 E4 A4", ". . C5 E5 G5 . E5 ."),
    ("D2 A2", "F3 A3 C4 E4", "F5 . . D5 . . A4 ."),
    ("G2 D3", "F3 Bb3 D4 A4", "Bb4 . D5 . . . A4 ."),
    ("C3 C2", "Bb3 D4 E4 G4", "G4 . . . . . . ."),
]

VERANDA = [
    ("G2 D3", "B3 D4 A4", "D5 . B4 D5 . E5 . ."),
    ("E2 B2", "G3 B3 D4", "B4 . . G4 . . . ."),
    ("C3 G2", "G3 B3 E4", "E5 . D5 E5 . G5 . ."),
    ("D3 A2", "A3 D4 E4", "D5 . . A4 . . . ."),
    ("E2 B2", "G3 B3 D4", "G5 . E5 D5 . B4 . ."),
    ("C3 G2", "G3 B3 E4", "D5 . . E5 . . . ."),
    ("A2 E2", "G3 C4 E4", "A4 . B4 D5 . E5 . ."),
    ("D2 A2", "F#3 A3 D4", "A4 . . . . . B4 ."),
]

ARCADE = [
    ("A2 E2", "A3 C#4 E4", "A4 E5 C#5 E5 B4 . C#5 ."),
    ("F#2 C#3", "A3 C#4 E4", "F#4 C#5 A4 C#5 E5 . . ."),
    ("D2 A2", "A3 C#4 F#4", "D4 A4 F#4 A4 C#5 . A4 ."),
    ("E2 B2", "G#3 B3 E4", "E4 B4 G#4 B4 F#5 . . ."),
    ("C#3 G#2", "G#3 B3 E4", "G#4 E5 B4 E5 C#5 . B4 ."),
    ("F#2 C#3", "A3 C#4 E4", "F#4 C#5 A4 C#5 F#5 . E5 ."),
    ("B2 F#2", "A3 D4 F#4", "B4 F#5 D5 F#5 C#5 . A4 ."),
    ("E2 B2", "G#3 B3 D4", "B4 . G#4 . E4 . . ."),
]


def piece(bars, eighth, lead, ring, strums):
    """The melody's notes ring for `ring` seconds; the chord is struck on each of the eighths in `strums`."""
    bar = EIGHTHS * eighth
    events = []
    for number, (roots, harmony, melody) in enumerate(bars):
        played = at(0, tune(bass, roots, bar / 2, bar * .7), .55) + at(0, tune(lead, melody, eighth, ring), .34)
        played += chord(pad, harmony, bar * 1.7, .06)
        for beat in strums:
            played += at(beat * eighth, chord(piano, harmony, bar * .8, .14 if beat else .2))
        for beat in range(EIGHTHS):
            played += at(beat * eighth, noise(5200, .09, attack=.015), .07 if beat % 4 == 2 else .025)
        events += at(number * bar, played)
    return Clip(events, PEAK, room=55, loop=len(bars) * bar)


def clips():
    yield "bgmpelk", piece(LOUNGE, .36, bell, 1.8, (0, 3))
    yield "domino_background", piece(VERANDA, .32, marimba, 1, (0, 3, 6))
    yield "sevenpoker_bg", piece(ARCADE, .28, pulse, .5, (0, 5))
