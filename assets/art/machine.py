"""The seven-card machine's keys and marquee bulbs."""

from _shapes import plate, sprite

KEY = (48, 48)


def sprites():
    for name, fill, edge in (("Plum", "plum", "#ffffff33"), ("Slate", "slate", "#ffffff33"), ("Chosen", "green", "#ffe08a")):
        width = 3 if name == "Chosen" else 1
        yield f"Game6/Key{name}", sprite(*KEY, plate(KEY, width / 2, 13, f'fill="url(#{fill})" stroke="{edge}" stroke-width="{width}"'))
    yield "Game6/Bulb", sprite(24, 24, '<circle r="11" fill="#f2c45a" opacity=".12"/><circle r="7.5" fill="#f2c45a" opacity=".22"/>'
                                       '<circle r="4.6" fill="url(#gold)"/><circle cx="-1" cy="-1.3" r="2" fill="#fffbe8"/>')
