"""Renders assets/art into PNG sprites at twice the design size. See assets/art/README.md."""

import base64
import html
import re

import pipeline

SCALE = "2"
EMOJI_FONT = "Noto Color Emoji 109px"  # The size of the font's own bitmaps.
EMOJI = re.compile(r"<emoji\b([^>]*)>([^<]+)</emoji>")
ATTRIBUTE = re.compile(r'([\w-]+)="([^"]*)"')
REFERENCE = re.compile(r'(?:url\(#|href="#)([\w-]+)')
DEFINITION = re.compile(r'<(\w+) id="([\w-]+)"(?:[^>]*/>|.*?</\1>)', re.DOTALL)


def with_definitions(name, svg, shared):
    """Adds the shared definitions that `svg` uses, and no others, so that a new one renders nothing again."""
    known = set(re.findall(r'\bid="([\w-]+)"', svg))
    pending = REFERENCE.findall(svg)
    added = ""
    while pending:
        reference = pending.pop()
        if reference in known:
            continue
        if reference not in shared:
            raise pipeline.AssetError(f"{name}: #{reference} is defined neither there nor in _defs.svg")
        known.add(reference)
        added += shared[reference]
        pending += REFERENCE.findall(shared[reference])
    return re.sub(r"<svg\b[^>]*>", lambda root: f"{root[0]}<defs>{added}</defs>", svg, count=1)


def recipes(source):
    shared = {found[2]: found[0] for found in DEFINITION.finditer((source / "_defs.svg").read_text("utf-8"))}
    drawn = [(path.relative_to(source).with_suffix("").as_posix(), path.read_text("utf-8"))
             for path in pipeline.sources(source, ".svg")]
    for name, svg in [*drawn, *pipeline.run_scripts(source, "sprites")]:
        yield name, with_definitions(name, svg, shared)


def emoji_image(element, cache):
    """An <emoji> as an <image>: rsvg-convert would draw the glyph black."""
    attributes = dict(ATTRIBUTE.findall(element[1]))
    x, y, size = (float(attributes.pop(key, default)) for key, default in (("x", 0), ("y", 0), ("size", 64)))
    text = html.unescape(element[2]).strip()
    glyph = cache.get(pipeline.digest(EMOJI_FONT, text), ".png", lambda path: pipeline.run_tool(
        "pango-view", "--no-display", "--background=transparent", "--margin=0", f"--font={EMOJI_FONT}",
        f"--output={path}", "/dev/stdin", data=text.encode()))
    rest = " ".join(f'{key}="{value}"' for key, value in attributes.items())
    return (f'<image x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}" {rest} '
            f'href="data:image/png;base64,{base64.b64encode(glyph.read_bytes()).decode()}"/>')


def render(svg, cache):
    def convert(path):
        plain = EMOJI.sub(lambda element: emoji_image(element, cache), svg)
        pipeline.run_tool("rsvg-convert", "--zoom", SCALE, "--output", path, data=plain.encode())

    return cache.get(pipeline.digest(SCALE, EMOJI_FONT, svg), ".png", convert)


if __name__ == "__main__":
    pipeline.main(".png", recipes, render)
