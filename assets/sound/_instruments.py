"""What the recipes are written with. Everything returns a list of events that starts at time 0."""

import random

from synth import Event, Noise, Tone

HIGHEST = 9000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """Of a note written like C4, F#5 or Bb3."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def at(start, events, gain=1):
    return [Event(event.start + start, event.gain * gain, event.source) for event in events]


def noise(*shape, **named):
    return [Event(0, 1, Noise(*shape, **named))]


def tone(*shape, **named):
    return [Event(0, 1, Tone(*shape, **named))]


def instrument(partials, attack=.003):
    """`partials` are (multiple of the pitch, gain, share of the length)."""
    def play(pitch, length):
        return [Event(0, gain, Tone(pitch * multiple, length * share, attack))
                for multiple, gain, share in partials if pitch * multiple < HIGHEST]
    return play


bell = instrument([(1, 1, 1), (2, .3, .6), (3, .1, .35), (4.2, .06, .2)])
marimba = instrument([(1, 1, 1), (4, .22, .25), (9.2, .05, .1)])
pulse = instrument([(1, 1, 1), (3, .26, .9), (5, .11, .7), (7, .04, .5)])
piano = instrument([(1, 1, 1), (2, .28, .6), (3, .07, .35)], attack=.008)
bass = instrument([(1, 1, 1), (2, .45, .7), (3, .15, .4)], attack=.012)
horn = instrument([(1, 1, 1), (2, .55, .9), (3, .3, .8), (4, .12, .6)], attack=.035)
pad = instrument([(1, 1, 1), (1.003, .6, 1)], attack=.7)
_clay = instrument([(1, 1, 1), (1.47, .7, .8), (2.09, .4, .6)], attack=.0004)
_metal = instrument([(1, 1, 1), (1.51, .5, .7), (2.4, .3, .5)], attack=.0006)


def tune(voice, notes, step, length):
    """A note every `step` seconds; `.` is a rest, and `C4+E4` a chord."""
    return [event for index, word in enumerate(notes.split()) if word != "."
            for note in word.split("+") for event in at(index * step, voice(hertz(note), length))]


def chord(voice, notes, length, gain=.6):
    return at(0, tune(voice, notes, .012, length), gain)


def scatter(sound, count, seconds, pitch):
    """`count` of `sound(pitch)`, spread unevenly over `seconds`, each a little different."""
    chance = random.Random(count + pitch)
    return [event for index in range(count)
            for event in at((index + .6 * chance.random() * (index > 0)) * seconds / count,
                            sound(round(pitch * (.86 + .28 * chance.random()))), .55 + .45 * chance.random())]


def chip(pitch):
    return _clay(pitch, .04) + at(0, noise(pitch * 1.3, .015), .9)


def coin(pitch):
    return _metal(pitch, .2)


def tile(pitch):
    return _clay(pitch, .05) + at(0, tone(pitch / 3, .06), .7) + at(0, noise(pitch * 2, .02), 1.2)


def flick(pitch):
    return noise(pitch, .03)


def knock(pitch):
    return tone(pitch, .1, glide=.75) + at(0, tone(pitch * 2.6, .05), .5) + at(0, noise(pitch * 5, .03), .9)


def slide(pitch, seconds, glide=1.5):
    """A card or a tile over the felt."""
    return noise(pitch, seconds, attack=seconds * .4, glide=glide)


def flip(pitch):
    return at(0, slide(pitch * .6, .08), .5) + at(.06, flick(pitch) + at(0, tone(pitch / 12, .05), .25))


def fanfare(voice, run, step, last, length=1.1):
    """A run of notes into a held chord."""
    return tune(voice, run, step, .4) + at(len(run.split()) * step, chord(voice, last, length))
