"""The dealer, in parts for a tree of bones.

Each part's joint is the centre of its picture, and the limbs hang straight down. With y up, the body's joint is
the waist, on the table's far edge; the neck is at (0, 60) and the shoulders at (±26, 45) from it, and an elbow is at
(0, -38) from its shoulder. Left and right are the player's.
"""

from _shapes import INK, sprite

HAIR = "#2e1a14"
SHADE = "#d99e73"
SHIRT = ('<linearGradient id="shirt"><stop stop-color="#d5d6dc"/><stop offset=".45" stop-color="#fff"/>'
         '<stop offset="1" stop-color="#e2e1e0"/></linearGradient>')

BODY = f"""{SHIRT}
<linearGradient id="vest" x2="0" y2="1"><stop stop-color="#a82a3e"/><stop offset="1" stop-color="#5e1422"/></linearGradient>
<path d="M-5.5-68H5.5V-52H-5.5Z" fill="#ebb48a"/><path d="M-5.5-68H5.5V-60Q0-55-5.5-60Z" fill="{SHADE}"/>
<path d="M-19 0C-19-14-27-26-28-44Q-27-52-18-53L-7-57 0-53 7-57 18-53Q27-52 28-44C27-26 19-14 19 0Z" fill="url(#shirt)"/>
<path d="M-20 0C-19-12-25-22-24-33Q-20-42-22-52L-12-55Q-11-34 0-21Q11-34 12-55L22-52Q20-42 24-33C25-22 19-12 20 0Z"
      fill="url(#vest)"/>
<path d="M-12-55Q-11-34 0-21Q-13-28-17-40L-14-43-17-46-16-54ZM12-55Q11-34 0-21Q13-28 17-40L14-43 17-46 16-54Z" fill="#4d0f1b"/>
<path d="M-12-55Q-11-34 0-21Q11-34 12-55" fill="none" stroke="#f2c45a" stroke-width=".8"/>
<path d="M0-21V0M-16-11-8-10M16-11 8-10" stroke="#420c17" stroke-width=".9"/>
<g fill="url(#gold)"><circle cy="-16" r="1.6"/><circle cy="-10" r="1.6"/><circle cy="-4" r="1.6"/>
  <rect x="12" y="-29" width="9" height="3.4" rx="1"/></g>
<g fill="#8b93a0"><circle cy="-41" r=".9"/><circle cy="-34" r=".9"/></g>
<path d="M-6.5-59 0-53-6-47-10-54ZM6.5-59 0-53 6-47 10-54Z" fill="#fff" stroke="#c5c7cf" stroke-width=".5"/>
<path d="M0-51-8-55Q-9.5-51-8-46.5ZM0-51 8-55Q9.5-51 8-46.5Z" fill="{INK}"/>
<rect x="-2" y="-53" width="4" height="4.2" rx="1.3" fill="#323f50"/>"""

HEAD = f"""
<linearGradient id="hair" x2="0" y2="1"><stop stop-color="#5a3524"/><stop offset="1" stop-color="{HAIR}"/></linearGradient>
<ellipse cy="-47" rx="11" ry="8.5" fill="url(#hair)"/>
<path d="M-6-51Q0-55 6-51" fill="none" stroke="#8a5a3c" stroke-opacity=".7" stroke-linecap="round"/>
<path d="M-9-44Q0-49.5 9-44" fill="none" stroke="#f2c45a" stroke-width="2.2" stroke-linecap="round"/>
<path d="M-15-7C-27-20-22-45 0-45C22-45 27-20 15-7Z" fill="url(#hair)"/>
<g fill="#e6ac80"><ellipse cx="-16.5" cy="-17" rx="2.8" ry="4"/><ellipse cx="16.5" cy="-17" rx="2.8" ry="4"/></g>
<g fill="url(#gold)"><circle cx="-17" cy="-11" r="1.9"/><circle cx="17" cy="-11" r="1.9"/></g>
<path d="M-16-24C-16-42 16-42 16-24C16.5-11 9-1 0-.3C-9-1-16.5-11-16-24Z" fill="url(#skin)"/>
<g fill="#ee8577" opacity=".35"><ellipse cx="-10" cy="-12.5" rx="3.8" ry="2.4"/><ellipse cx="10" cy="-12.5" rx="3.8" ry="2.4"/></g>
<path d="M-11.5-25Q-8-27.4-4-25.8M11.5-25Q8-27.4 4-25.8" fill="none" stroke="#4a2a1c" stroke-width="1.1" stroke-linecap="round"/>
<path d="M-1.6-12.6Q0-11.4 1.6-12.6" fill="none" stroke="#c9875c" stroke-linecap="round"/>
<path d="M-5.4-8.6Q-2-9 0-8.3Q2-9 5.4-8.6Q3.6-3.8 0-3.8Q-3.6-3.8-5.4-8.6Z" fill="#c8384a"/>
<path d="M-4-7.9Q0-7.2 4-7.9Q2.4-5.9 0-5.9Q-2.4-5.9-4-7.9Z" fill="#fff"/>
<path d="M-17.5-17C-22-36-10-44 3-43C16-42 21-32 17.5-17C16-26 11-29 6-35.5C1-29-13-31-17.5-17Z" fill="url(#hair)"/>
<path d="M-15-30Q-11-39 1-40M10-38Q15-35 16.5-29" fill="none" stroke="#94613f" stroke-opacity=".7" stroke-width="1.1"
      stroke-linecap="round"/>"""

OPEN_EYE = f"""
<path d="M3.6-18.6Q4.6-22.6 7.6-22.4Q10.4-22.2 11.4-19.4Q10-16.6 7.4-16.6Q4.8-16.6 3.6-18.6Z" fill="#fff"/>
<circle cx="7.2" cy="-19.4" r="2.7" fill="#5a331d"/><circle cx="7.2" cy="-19.4" r="1.4" fill="#160c08"/>
<circle cx="7.2" cy="-20.6" r=".7" fill="#fff"/>
<path d="M3.6-19Q4.6-22.6 7.6-22.4Q10-22.2 11.2-20L12.8-21" fill="none" stroke="{HAIR}" stroke-width="1.2" stroke-linecap="round"/>"""

# Covers the open eye, so that it can be laid over the head.
CLOSED_EYE = f"""
<ellipse cx="8" cy="-19.7" rx="5.9" ry="3.9" fill="#f1c199"/>
<path d="M3.8-19Q7.4-16 11.2-19L12.6-19.6" fill="none" stroke="{HAIR}" stroke-width="1.2" stroke-linecap="round"/>"""

UPPER_ARM = f"""{SHIRT}
<path d="M-7.5 0A7.5 7.5 0 0 1 7.5 0Q8 20 6.2 38A6.2 6.2 0 0 1-6.2 38Q-8 20-7.5 0Z" fill="url(#shirt)"/>
<path d="M-7.6 16Q0 18.5 7.6 16L7.5 19.4Q0 22-7.5 19.4Z" fill="#7d1f2d"/>"""

FOREARM = f"""{SHIRT}
<g fill="none" stroke-linecap="round">
  <path d="M-3.8 38-4.4 45M-1.3 39-1.4 47.6M1.2 39 1.5 48.4M3.6 38 4.3 47M3.6 33 8 39.6" stroke="{SHADE}" stroke-width="3.2"/>
  <path d="M-3.8 38-4.4 45M-1.3 39-1.4 47.6M1.2 39 1.5 48.4M3.6 38 4.3 47M3.6 33 8 39.6" stroke="#f3c59d" stroke-width="2.2"/>
</g>
<path d="M-3.6 27H3.6Q6 34 5 41H-5.2Q-5.8 34-3.6 27Z" fill="#f3c59d"/>
<path d="M-6.2 0A6.2 6.2 0 0 1 6.2 0Q6.6 12 4.8 25H-4.8Q-6.6 12-6.2 0Z" fill="url(#shirt)"/>
<rect x="-5.4" y="23.5" width="10.8" height="6" rx="1.4" fill="#fff" stroke="#c5c7cf" stroke-width=".5"/>
<circle cx="-2.6" cy="26.5" r="1.2" fill="#dd9f2c"/>"""


def mirrored(shape):
    return f'<g transform="scale(-1 1)">{shape}</g>'


def sprites():
    yield "Dealer/Body", sprite(64, 140, BODY)
    yield "Dealer/Head", sprite(48, 116, HEAD, OPEN_EYE, mirrored(OPEN_EYE))
    yield "Dealer/EyesClosed", sprite(48, 116, CLOSED_EYE, mirrored(CLOSED_EYE))
    for name, size, shape in (("UpperArm", (20, 92), UPPER_ARM), ("Forearm", (22, 104), FOREARM)):
        yield f"Dealer/{name}Left", sprite(*size, shape)
        yield f"Dealer/{name}Right", sprite(*size, mirrored(shape))
