"""The opaque JPEG designs: the menu landscape, the magic room behind the
profile, options and cup screens, the endless sky of the cup screen and the
help page. Soft and low in contrast, so texts of any colour read on them."""

import math

from PIL import Image, ImageDraw

import draw_util as u
from draw_registry import picture
from draw_util import Canvas, P, rgba
from style import SUPERSAMPLE, darker, lighter


def _soft(rgb, k=0.3):
    return lighter(rgb, k)


def _gradient_canvas(w, h, top, bottom):
    cv = Canvas(w, h)
    g = u.vgradient(w * SUPERSAMPLE, h * SUPERSAMPLE, top, bottom).convert("RGBA")
    cv.img.paste(g, (0, 0))
    return cv


def _cloud(cv, x, y, s, col):
    for dx, dy, r in ((-1.0, 0.1, 0.55), (-0.35, -0.3, 0.75), (0.4, -0.2, 0.65), (1.0, 0.15, 0.5),
                      (0.0, 0.2, 0.7)):
        u.disc(cv, x + dx * s, y + dy * s, r * s, col, outline=False)


def _hills(cv, w, base, amp, period, phase, col, h):
    pts = [(0, h)]
    for x in range(0, w + 8, 8):
        y = base - amp * (0.6 * math.sin(x / period + phase) + 0.4 * math.sin(x / (period * 0.47) + phase * 2))
        pts.append((x, y))
    pts.append((w, h))
    cv.polygon(pts, fill=rgba(col), outline=False)


@picture("backx.jpg")
def backx():
    """Title, game-over and rating background (1024 x 768)."""
    w, h = 1024, 768
    cv = _gradient_canvas(w, h, _soft(P("sky"), 0.35), lighter(P("sky_light"), 0.55))
    u.disc(cv, 820, 150, 70, lighter(P("gold"), 0.55), outline=False)
    u.disc(cv, 820, 150, 56, lighter(P("gold"), 0.35), outline=False)
    rnd = u.seeded("backx")
    for _ in range(7):
        _cloud(cv, rnd.uniform(40, 980), rnd.uniform(60, 300), rnd.uniform(40, 80), lighter(P("white"), 0.5))
    _hills(cv, w, 470, 50, 140, 0.5, _soft(P("teal"), 0.55), h)
    _hills(cv, w, 540, 45, 110, 2.0, _soft(P("leaf"), 0.45), h)
    _hills(cv, w, 620, 35, 90, 4.0, _soft(P("grass"), 0.4), h)
    # a path winding down to the front
    cv.polygon([(470, 560), (520, 560), (620, 768), (380, 768)], fill=rgba(_soft(P("cream"), 0.2)),
               outline=False)
    for _ in range(14):
        x, y = rnd.uniform(20, 1000), rnd.uniform(520, 740)
        if 360 < x < 660 and y > 560:
            continue
        s = rnd.uniform(14, 26) * (y / 640)
        cv.rect(x - 2, y, x + 2, y + s * 1.2, fill=rgba(_soft(P("earth"), 0.45)), outline=False)
        u.disc(cv, x, y - s * 0.3, s, _soft(P("grass_dark"), 0.45), outline=False)
        u.disc(cv, x - s * 0.3, y - s * 0.6, s * 0.45, _soft(P("leaf"), 0.45), outline=False)
    for _ in range(40):
        x, y = rnd.uniform(0, 1024), rnd.uniform(600, 768)
        u.disc(cv, x, y, rnd.uniform(2, 4), _soft(rnd.choice([P("pink"), P("gold"), P("white")]), 0.3),
               outline=False)
    return cv


@picture("magic.jpg")
def magic():
    """The magic room behind profiles, options, cups and the magic room screen."""
    w, h = 1024, 768
    cv = _gradient_canvas(w, h, (240, 232, 252), (210, 196, 240))
    rnd = u.seeded("magic")
    for _ in range(10):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(60, 180)
        u.disc(cv, x, y, r, (228 + rnd.randint(0, 10), 218 + rnd.randint(0, 10), 250), outline=False)
    # soft arches of the room
    for k, x in enumerate((0, 1024)):
        cv.ellipse(x - 260, -200, x + 260, 980, fill=rgba((222, 208, 246)), outline=False)
        cv.ellipse(x - 230, -170, x + 230, 950, fill=rgba((232, 222, 250)), outline=False)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        col = rnd.choice([(250, 246, 255), (246, 230, 190), (214, 190, 246)])
        u.sparkle(cv, x, y, rnd.uniform(3, 9), rgba(col), rot=rnd.uniform(0, 45), outline=False)
    # a floor line and a faint circle of runes at the bottom
    cv.rect(0, 700, w, h, fill=rgba((200, 186, 232)), outline=False)
    cv.ellipse(212, 676, 812, 748, fill=None, outline=rgba((226, 214, 248)), width=3)
    return cv


@picture("wind.jpg")
def wind():
    """The sky of the cup screen, tiled and scrolled: its left and right edges meet."""
    w, h = 1024, 768
    cv = _gradient_canvas(w, h, lighter(P("sky"), 0.1), lighter(P("sky_light"), 0.5))
    rnd = u.seeded("wind")
    clouds = [(rnd.uniform(0, w), rnd.uniform(40, 720), rnd.uniform(30, 90)) for _ in range(14)]
    for x, y, s in sorted(clouds, key=lambda c: c[2]):
        for off in (-w, 0, w):
            _cloud(cv, x + off, y + 4, s, lighter(P("sky"), 0.35))
            _cloud(cv, x + off, y, s, lighter(P("white"), 0.6))
    for _ in range(30):
        y = rnd.uniform(20, 740)
        x = rnd.uniform(0, w)
        ln = rnd.uniform(40, 140)
        for off in (-w, 0, w):
            cv.line([(x + off, y), (x + off + ln, y)], fill=rgba(lighter(P("sky_light"), 0.6)), width=2)
    return cv


@picture("help.jpg")
def help_page():
    """The help page (900 x 460); the level's script writes on it."""
    w, h = 900, 460
    cv = Canvas(w, h, background=rgba(P("night")))
    cv.rect(4, 4, w - 4, h - 4, fill=rgba(P("wood")), radius=30, width=3)
    cv.rect(18, 18, w - 18, h - 18, fill=rgba(P("cream")), radius=20, width=2.5)
    cv.rect(30, 28, w - 30, 80, fill=rgba(lighter(P("gold"), 0.55)), radius=14, outline=False)
    rnd = u.seeded("help")
    for k in range(9):
        y = 120 + k * 34
        cv.line([(50, y), (w - 50, y)], fill=rgba(darker(P("cream"), 0.06)), width=2)
    for x, y in ((40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)):
        u.star(cv, x, y, 12, rgba(P("gold")), width=2)
    for _ in range(12):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(100, h - 40)
        u.sparkle(cv, x, y, rnd.uniform(3, 6), rgba(lighter(P("gold"), 0.6)), outline=False)
    return cv
