"""The frames behind the lobby's game tiles, and the two keys of a machine's row."""

from _shapes import sprite

CARD = 'x="-146" y="-176" width="292" height="352" rx="28"'


def frame(colour, glow):
    return sprite(318, 378, '<filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>',
                  f'<rect {CARD} fill="{glow}" opacity=".5" filter="url(#soft)"/><rect {CARD} fill="{colour}"/>')


def key(top, bottom):
    return sprite(104, 48, f'<linearGradient id="key" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>',
                  f'<stop offset="1" stop-color="{bottom}"/></linearGradient>',
                  '<rect x="-51.5" y="-22.5" width="103" height="45" rx="12" fill="url(#key)" stroke="#ffffff33"/>')


def sprites():
    yield "Lobby/TileFrame", frame("#5a5a4c", "#000")
    yield "Lobby/TileFrameChosen", frame("#f2c45a", "#f2c45a")
    yield "Lobby/KeyRed", key("#d9505a", "#9d2633")
    yield "Lobby/KeyGrey", key("#566678", "#364354")
