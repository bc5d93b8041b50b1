"""Button faces for the keys whose look the code swaps. Slice them 16 from each side."""

FACES = {
    "Gold": ("#ffe08a", "#dd9f2c"),
    "Mint": ("#8af0b4", "#2fae74"),
    "Grey": ("#8d99a6", "#66727f"),
    "Blue": ("#3a7fd0", "#1b3f7d"),
    "Slate": ("#2c435c", "#1b2c40"),
}


def sprites():
    for name, (top, bottom) in FACES.items():
        yield f"UI/Key{name}", f"""<svg xmlns="http://www.w3.org/2000/svg" width="72" height="56">
<linearGradient id="face" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>
<rect width="72" height="56" rx="13" fill="url(#face)"/>
<rect x="0.5" y="0.5" width="71" height="55" rx="12.5" fill="none" stroke="#fff" stroke-opacity="0.2"/>
</svg>"""
