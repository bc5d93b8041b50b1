"""The players' portraits: an animal on a coloured disc."""

from _shapes import sprite

PORTRAITS = [("🦁", "gold"), ("🦊", "blue"), ("🐼", "plum"), ("🐸", "red"), ("🐯", "green"), ("🦉", "teal"),
             ("🐨", "rose"), ("🐵", "green"), ("🐰", "orange"), ("🐻", "blue"), ("🐱", "plum"), ("🐶", "teal"),
             ("🐷", "slate"), ("🐺", "red"), ("🦄", "blue"), ("🐲", "orange")]


def sprites():
    for number, (animal, colour) in enumerate(PORTRAITS):
        yield f"Avatar/{number}", sprite(
            96, 96, f'<circle r="47.5" fill="url(#{colour})"/><circle r="40" fill="url(#glow)" opacity=".35"/>',
            '<circle r="46.5" fill="none" stroke="#fff" stroke-opacity=".2" stroke-width="2"/>',
            f'<emoji size="70" filter="url(#shadow)">{animal}</emoji>')
