"""A small synthesiser. A recipe is a Clip: a list of tones and noises, each with its own start."""

import functools
import math
import operator
import random
from typing import NamedTuple

RATE = 22050
RELEASE = 0.01


class Tone(NamedTuple):
    """A sine that dies away over `length` seconds, while its pitch slides to `glide` times `hertz`."""

    hertz: float
    length: float
    attack: float = 0.002
    glide: float = 1

    def wave(self, count):
        step = math.tau * self.hertz / RATE
        slide = (self.glide - 1) / (2 * count)
        return [math.sin(step * n * (1 + slide * n)) for n in range(count)]


class Noise(NamedTuple):
    """A band of noise round `hertz`, shaped like a Tone."""

    hertz: float
    length: float
    attack: float = 0.001
    glide: float = 1

    def wave(self, count):
        chance = random.Random(int(self.hertz))
        samples, low, band = [], 0.0, 0.0
        for n in range(count):
            # A state-variable filter, run twice a sample so that it stays stable at high pitches.
            tuning = 2 * math.sin(math.pi * self.hertz * (1 + (self.glide - 1) * n / count) / (2 * RATE))
            white = chance.random() * 2 - 1
            for _ in range(2):
                low += tuning * band
                band += tuning * (white - low - 0.8 * band)
            samples.append(band)
        return samples


class Event(NamedTuple):
    start: float
    gain: float
    source: Tone | Noise


class Clip(NamedTuple):
    """`peak` is in dB below full scale and `room` is sox's reverberance. A clip with `loop` lasts exactly that long,
    and what rings on past its end is heard at its start."""

    events: list
    peak: float = -10
    room: int = 0
    loop: float = 0


@functools.cache
def _samples(source, _kind):
    count = int(source.length * RATE)
    attack, release = source.attack * RATE, min(RELEASE * RATE, count / 2)
    decay = -5 / (count - attack)
    return [sample * (n / attack if n < attack else math.exp(decay * (n - attack))) * min(1, (count - n) / release)
            for n, sample in enumerate(source.wave(count))]


def add(track, offset, samples):
    track[offset:offset + len(samples)] = map(operator.add, track[offset:offset + len(samples)], samples)


def mix(events):
    track = [0.0] * (int(max(event.start + event.source.length for event in events) * RATE) + 1)
    for start, gain, source in events:
        # The type is part of the cache's key: as tuples, a Tone and a Noise can be equal.
        add(track, int(start * RATE), [gain * sample for sample in _samples(source, type(source))])
    return track
