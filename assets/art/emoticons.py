"""Chat emoticons: an icon, and four frames that loop."""

from _shapes import place, sprite

# The x, y, turn and scale of each frame.
BOUNCE = [(0, 2, 0, 1), (0, -2, 0, 1.02), (0, -5, 0, 1.04), (0, -2, 0, 1.02)]
ROCK = [(0, 0, 0, 1), (2, -1, 11, 1), (0, 0, 0, 1), (-2, -1, -11, 1)]
PULSE = [(0, 0, 0, .96), (0, 0, 0, 1.05), (0, 0, 0, 1.13), (0, 0, 0, 1.05)]
SHAKE = [(-3, 0, -3, 1), (3, -1, 3, 1.04), (-2, 1, -2, 1.07), (2, 0, 2, 1.03)]

# One emoji for all frames, or one for each.
EMOTICONS = {
    "smile": ("😊😄😄😊", BOUNCE), "laugh": ("😂", ROCK), "wink": ("🙂😉😉😉", ROCK), "cool": ("😎", ROCK),
    "love": ("😍", PULSE), "kiss": ("😗😘😘😘", PULSE), "think": ("🤔", ROCK), "shock": ("😱", SHAKE),
    "cry": ("😭", BOUNCE), "angry": ("😠😡😡😡", SHAKE), "sweat": ("😅", BOUNCE), "sleep": ("😴", PULSE),
    "money": ("🤑", PULSE), "party": ("🥳", ROCK), "thumbs": ("👍", BOUNCE), "clap": ("👏", SHAKE),
}


def picture(face, *pose):
    return sprite(80, 80, place(f'<emoji size="70">{face}</emoji>', *pose))


def sprites():
    for name, (faces, motion) in EMOTICONS.items():
        yield f"Emoticon/{name}", picture(faces[-1])
        for frame, pose in enumerate(motion):
            yield f"Emoticon/{name}_{frame + 1:02}", picture(faces[frame % len(faces)], *pose)
