"""The signal icon: four bars, of which none to four are lit."""

from _shapes import sprite

LIT = ["", "#ff7b84", "#f2c45a", "#5fe08f", "#5fe08f"]


def sprites():
    for strength, colour in enumerate(LIT):
        bars = (f'<rect x="{8 * bar - 15}" y="{5 - 6 * bar}" width="6" height="{7 + 6 * bar}" rx="1.5" '
                + (f'fill="{colour}"/>' if bar < strength else 'fill="#fff" fill-opacity=".25"/>') for bar in range(4))
        yield f"UI/Signal{strength}", sprite(32, 28, *bars)
