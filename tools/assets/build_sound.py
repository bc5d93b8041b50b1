"""Renders the recipes of assets/sound into mono WAV clips. See assets/sound/README.md."""

import array
import wave

import pipeline
import synth

REVERB_TAIL = 1.5
INAUDIBLE = 0.004  # Of the clip's peak.
FADE = 0.02
RAW = ["-t", "f32", "-r", synth.RATE, "-c", 1, "-"]


def scaled(track, peak):
    gain = peak / (max(map(abs, track)) or 1)
    return [gain * sample for sample in track]


def through_room(track, room):
    padded = array.array("f", scaled(track, 0.25) + [0.0] * int(REVERB_TAIL * synth.RATE))
    effects = ["highpass", 40, "lowpass", 7500] + (["reverb", room, 60, 70, 0, 10, -4] if room else [])
    return array.array("f", pipeline.run_tool("sox", "-R", *RAW, *RAW, *effects, data=padded.tobytes())).tolist()


def looped(track, seconds):
    count = round(seconds * synth.RATE)
    loop = [0.0] * count
    for start in range(0, len(track), count):
        synth.add(loop, 0, track[start:start + count])
    return loop


def trimmed(track):
    """Without the silent tail, which would keep one of the two effect channels busy."""
    floor = INAUDIBLE * max(map(abs, track))
    fade = int(FADE * synth.RATE)
    end = fade + next((n for n in reversed(range(len(track))) if abs(track[n]) > floor), 0)
    return [sample * min(1, (end - n) / fade) for n, sample in enumerate(track[:end])]


def write(clip, path):
    track = through_room(synth.mix(clip.events), clip.room)
    track = looped(track, clip.loop) if clip.loop else trimmed(track)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", map(round, scaled(track, 32767 * 10 ** (clip.peak / 20)))))


def render(clip, cache):
    tools = [(pipeline.TOOLS / name).read_text("utf-8") for name in ("synth.py", "build_sound.py")]
    return cache.get(pipeline.digest(repr(clip), *tools), ".wav", lambda path: write(clip, path))


if __name__ == "__main__":
    pipeline.main(".wav", lambda source: pipeline.run_scripts(source, "clips"), render)
