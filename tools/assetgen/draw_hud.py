"""HUD pictures: the counter plates and bars, the quest icons, the tick and
box of the options, the cursor and arrow, the need hints, the talk bubble
pieces and the TV-view frame. Sizes follow where the HUD draws them on its
1024 x 768 layout (see README)."""

import math

import draw_util as u
from draw_registry import picture
from draw_util import Canvas, P, rgba
from style import darker, lighter

PLATE = (38, 46, 100)
PLATE_EDGE = P("sky_light")
GOLD = P("gold")


def plate(cv, x0, y0, x1, y1, radius, fill=PLATE, edge=PLATE_EDGE):
    """A rounded HUD panel: dark outline, light border, soft top shine."""
    cv.rect(x0, y0, x1, y1, fill=rgba(P("outline")), radius=radius, outline=False)
    cv.rect(x0 + 1.5, y0 + 1.5, x1 - 1.5, y1 - 1.5, fill=rgba(edge), radius=radius - 1.5, outline=False)
    cv.rect(x0 + 3.5, y0 + 3.5, x1 - 3.5, y1 - 3.5, fill=rgba(fill), radius=max(1, radius - 3.5),
            outline=False)
    h = (y1 - y0) * 0.38
    cv.rect(x0 + 6, y0 + 5, x1 - 6, y0 + 5 + h, fill=rgba(lighter(fill, 0.14)),
            radius=max(1, min(radius - 5, h / 2)), outline=False)


def coin(cv, cx, cy, r):
    u.shaded_disc(cv, cx, cy, r, GOLD, width=1.6)
    cv.ellipse(cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55, fill=None,
               outline=rgba(P("gold_dark")), width=1.2)
    u.sparkle(cv, cx - r * 0.35, cy - r * 0.4, r * 0.45, rgba(P("white")), outline=False)


def heart(cv, cx, cy, r, col=P("danger")):
    pts = []
    for k in range(40):
        t = 2 * math.pi * k / 40
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * r / 16, cy + y * r / 16))
    cv.polygon(pts, fill=rgba(col), width=1.6)
    cv.ellipse(cx - r * 0.6, cy - r * 0.55, cx - r * 0.15, cy - r * 0.15, fill=rgba(lighter(col, 0.5)),
               outline=False)


def key_icon(cv, cx, cy, col, s=1.0):
    u.limb(cv, [(cx - 2 * s, cy), (cx + 11 * s, cy)], 3.2 * s, col, ol=1.3)
    for dx in (6, 9.5):
        u.limb(cv, [(cx + dx * s, cy), (cx + dx * s, cy + 4 * s)], 2.2 * s, col, ol=1.1)
    u.disc(cv, cx - 5 * s, cy, 6 * s, col, width=1.5)
    u.disc(cv, cx - 5 * s, cy, 2.3 * s, P("white"), width=1.2)


def ticket_icon(cv, cx, cy, s=1.0, col=P("pink")):
    w, h = 13 * s, 8 * s
    cv.polygon([(cx - w, cy - h), (cx + w, cy - h), (cx + w, cy - 2 * s), (cx + w - 2.5 * s, cy),
                (cx + w, cy + 2 * s), (cx + w, cy + h), (cx - w, cy + h), (cx - w, cy + 2 * s),
                (cx - w + 2.5 * s, cy), (cx - w, cy - 2 * s)], fill=rgba(col), width=1.5)
    for k in range(4):
        y = cy - h + 2.5 * s + k * 3.6 * s
        cv.line([(cx + w * 0.45, y), (cx + w * 0.45, y + 1.6 * s)], fill=rgba(darker(col, 0.35)), width=1)
    u.star(cv, cx - 3 * s, cy, 4.5 * s, rgba(P("white")), width=1.1)


# ------------------------------------------------------------ counter plates

@picture("bar.png")
def bar():
    """Lives, treasure and health, drawn at (100, 40): life number at (52, 35),
    treasure number at (140, 44), health bar from x 52, y 52..64."""
    cv = Canvas(200, 70)
    plate(cv, 1, 2, 199, 68, 16)
    # the hero's head stands for the lives
    for ex, ey in ((13, 17), (29, 17)):
        u.disc(cv, ex, ey, 4.5, P("cream"), width=1.4)
        u.disc(cv, ex, ey, 2.2, P("pink"), outline=False)
    u.shaded_disc(cv, 21, 28, 10, P("cream"), width=1.6)
    for ex in (18, 25):
        cv.ellipse(ex - 1.4, 25, ex + 1.4, 30, fill=rgba(P("ink")), outline=False)
    u.disc(cv, 21.5, 32, 1.5, P("pink"), width=0.8)
    u.limb(cv, [(13, 39), (29, 39)], 3.6, P("danger"), ol=1.2)
    coin(cv, 104, 36, 9)
    # the health trough
    cv.rect(48, 45, 126, 62, fill=rgba(P("outline")), radius=5, outline=False)
    cv.rect(50, 46.5, 124, 60.5, fill=rgba((18, 20, 44)), radius=4, outline=False)
    heart(cv, 37, 54, 7)
    return cv


@picture("bar2.png")
def bar2():
    """The all-purpose plate: side-panel rows, the key bar, buttons."""
    cv = Canvas(140, 48)
    plate(cv, 1, 1, 139, 47, 14, fill=(66, 78, 146))
    return cv


@picture("bar3.png")
def bar3():
    """The countdown box at (940, 733): minutes at 910, seconds at 962."""
    cv = Canvas(130, 50)
    plate(cv, 1, 1, 129, 49, 14)
    u.shaded_disc(cv, 15, 25, 9, P("white"), width=1.5)
    cv.line([(15, 25), (15, 19)], fill=rgba(P("ink")), width=1.6)
    cv.line([(15, 25), (19, 27)], fill=rgba(P("ink")), width=1.6)
    for y in (19, 31):
        u.disc(cv, 60, y, 2.6, GOLD, width=1.2)
    return cv


@picture("bar4.png")
def bar4():
    """The score plate at (505, 35); the score is written at (512, 42)."""
    cv = Canvas(230, 56)
    plate(cv, 1, 1, 229, 55, 18, edge=P("gold"))
    for x in (16, 214):
        u.star(cv, x, 28, 9, rgba(GOLD), width=1.5)
    return cv


@picture("health.png")
def health():
    """Stretched to the hero's health x 12: a bar shaded top to bottom only."""
    cv = Canvas(16, 12)
    rows = [P("outline"), lighter(P("pink"), 0.4), P("pink"), lighter(P("danger"), 0.2), P("danger"),
            P("danger"), P("danger"), darker(P("danger"), 0.15), P("danger_dark"), P("danger_dark"),
            darker(P("danger_dark"), 0.2), P("outline")]
    for y, col in enumerate(rows):
        cv.rect(0, y, 16, y + 1, fill=rgba(col), outline=False)
    return cv


@picture("boss.png")
def boss():
    """The boss's health, stretched to percent x 33 at (955, 39)."""
    cv = Canvas(100, 33)
    top, mid, bot = lighter(P("magic"), 0.5), P("magic"), P("magic_dark")
    for y in range(33):
        if y < 2 or y > 30:
            col = P("outline")
        elif y < 10:
            col = tuple(int(top[k] + (mid[k] - top[k]) * (y - 2) / 8) for k in range(3))
        else:
            col = tuple(int(mid[k] + (bot[k] - mid[k]) * (y - 10) / 20) for k in range(3))
        cv.rect(0, y, 100, y + 1, fill=rgba(col), outline=False)
    cv.rect(0, 6, 100, 8, fill=rgba(lighter(top, 0.4)), outline=False)
    return cv


@picture("oxid.png")
def oxid():
    """Oxygen meter frame at (slide, 340); the bar fills y 305..375 over it."""
    cv = Canvas(30, 96)
    cv.rect(1, 1, 29, 95, fill=rgba(P("sky_light")), radius=12, width=2)
    cv.rect(5, 5, 25, 91, fill=rgba(P("water_dark")), radius=9, outline=False)
    cv.rect(8.5, 11, 21.5, 85, fill=rgba((16, 24, 60)), radius=5, outline=False)
    for y in (22, 40, 58, 76):
        cv.line([(22.5, y), (25, y)], fill=rgba(P("sky_light")), width=1)
    u.disc(cv, 15, 90, 3.0, P("white"), width=1.0)
    return cv


@picture("oxid2.png")
def oxid2():
    """Oxygen bar: shaded across, plain along, so any stretched height looks right."""
    cv = Canvas(12, 70)
    cols = [P("outline"), P("water"), lighter(P("water"), 0.3), P("sky_light"), lighter(P("sky_light"), 0.6),
            P("sky_light"), P("sky"), P("sky"), P("water"), P("water"), P("water_dark"), P("outline")]
    for x, col in enumerate(cols):
        cv.rect(x, 0, x + 1, 70, fill=rgba(col), outline=False)
    return cv


# --------------------------------------------------------------- quest icons

@picture("treas.png")
def treas():
    """Coin quest icon at (915, 38): a little heap of coins."""
    cv = Canvas(44, 40)
    for (x, y, r) in ((12, 28, 9), (32, 28, 9), (22, 24, 10), (22, 13, 9)):
        coin(cv, x, y, r)
    return cv


@picture("enem.png")
def enem():
    """Enemy quest icon at (910, 34): a grumpy horned blob."""
    cv = Canvas(44, 40)
    for side in (-1, 1):
        cv.polygon([(22 + side * 8, 12), (22 + side * 15, 2), (22 + side * 14, 15)], fill=rgba(P("cream")),
                   width=1.6)
    cv.shaded_ellipse(5, 8, 39, 38, P("magic"), width=2)
    for side in (-1, 1):
        cv.ellipse(22 + side * 7 - 4, 17, 22 + side * 7 + 4, 26, fill=rgba(P("white")), width=1.4)
        cv.ellipse(22 + side * 6 - 1.8, 20, 22 + side * 6 + 1.8, 25, fill=rgba(P("ink")), outline=False)
        cv.line([(22 + side * 3, 16), (22 + side * 11, 13)], fill=rgba(P("outline")), width=2)
    cv.polygon([(15, 30), (29, 30), (26, 33), (22, 31), (18, 33)], fill=rgba(P("white")), width=1.2)
    return cv


@picture("v.png")
def tick():
    """The tick (42 x 42) over an options box and on a finished quest."""
    cv = Canvas(42, 42)
    pts = [(5, 22), (16, 33), (37, 7)]
    u.limb(cv, pts, 7.0, P("grass"), ol=2.0)
    cv.line([(7, 21.5), (16, 30)], fill=rgba(P("leaf")), width=1.6)
    return cv


@picture("butt.png")
def butt():
    """An options on/off box (32 x 32)."""
    cv = Canvas(32, 32)
    cv.rect(2, 2, 30, 30, fill=rgba(P("white")), radius=7, width=2)
    cv.rect(6, 6, 26, 26, fill=rgba(lighter(P("sky_light"), 0.3)), radius=4, outline=False)
    cv.rect(6, 19, 26, 26, fill=rgba(P("sky_light")), radius=3, outline=False)
    return cv


@picture("mouse.png")
def mouse():
    """The game's own pointer; its tip is pixel (1, 1)."""
    cv = Canvas(24, 30)
    pts = [(1, 1), (1.2, 22), (6.5, 17), (10.5, 26.5), (14.5, 24.8), (10.6, 16), (17.5, 15.5)]
    cv.polygon(pts, fill=rgba(P("white")), width=1.6)
    cv.polygon([(3, 5), (3.2, 17), (8, 13.5)], fill=rgba(P("sky_light")), outline=False)
    return cv


@picture("direct.png")
def direct():
    """The fairy arrow; it points up in the picture (the game turns it)."""
    cv = Canvas(40, 48)
    pts = [(20, 2), (38, 24), (27, 24), (27, 46), (13, 46), (13, 24), (2, 24)]
    cv.polygon(pts, fill=rgba(P("white")), width=2)
    cv.polygon([(20, 7), (31, 21), (20, 21)], fill=rgba(lighter(P("sky_light"), 0.4)), outline=False)
    cv.rect(16, 27, 24, 43, fill=rgba(lighter(P("sky_light"), 0.4)), outline=False)
    return cv


@picture("dot.png")
def dot():
    """The hide indicator over a hidden hero (tinted by the game)."""
    cv = Canvas(18, 18)
    u.disc(cv, 9, 9, 7.5, P("white"), width=1.6)
    cv.ellipse(5, 5, 9, 8.5, fill=rgba(lighter(P("sky_light"), 0.7)), outline=False)
    return cv


# ---------------------------------------------------------------- need hints

def _need(draw_icon):
    cv = Canvas(64, 48)
    cv.rect(6, 3, 62, 41, fill=rgba(P("white")), radius=15, width=2)
    u.disc(cv, 7, 42, 3.4, P("white"), width=1.5)
    u.disc(cv, 3.5, 45.5, 1.8, P("white"), width=1.1)
    draw_icon(cv)
    return cv


@picture("need_coin.png")
def need_coin():
    # the number of coins still needed is written to the left of the coin
    return _need(lambda cv: coin(cv, 46, 22, 11))


def _need_key(col):
    return _need(lambda cv: key_icon(cv, 31, 22, col, 1.4))


@picture("need_gray.png")
def need_gray():
    return _need_key(P("stone"))


@picture("need_yellow.png")
def need_yellow():
    return _need_key(P("gold"))


@picture("need_blue.png")
def need_blue():
    return _need_key(P("water"))


@picture("need_ticket.png")
def need_ticket():
    return _need(lambda cv: ticket_icon(cv, 34, 22, 1.3))


# ----------------------------------------------------------------- talk bubbles

@picture("talk.png")
def talk():
    """The title's big bubble round the player's name (shown half-transparent)."""
    cv = Canvas(380, 112)
    cv.polygon([(56, 88), (40, 110), (92, 88)], fill=rgba(P("white")), width=3)
    cv.rect(3, 3, 377, 92, fill=rgba(P("white")), radius=30, width=3)
    cv.rect(14, 10, 366, 34, fill=rgba(lighter(P("sky_light"), 0.6)), radius=12, outline=False)
    return cv


@picture("talk_a.png")
def talk_a():
    """Bubble tail, placed 11 px below the bubble's bottom edge."""
    cv = Canvas(24, 22)
    cv.polygon([(5, -2), (19, -2), (9, 13), (3, 21), (4, 10)], fill=rgba(P("white")), width=2)
    cv.rect(6, 0, 18, 3.5, fill=rgba(P("white")), outline=False)
    return cv


@picture("talk_b.png")
def talk_b():
    """Bubble corner (top-left; the game mirrors it), centred on the corner."""
    cv = Canvas(12, 12)
    cv.rect(3, 3, 24, 24, fill=rgba(P("white")), radius=7, width=2.6)
    return cv


@picture("talk_c.png")
def talk_c():
    """Bubble edge (left; the game turns it), 10 px long, stretched along the side:
    the outline lies just outside the body, the inner half is the body colour."""
    cv = Canvas(6, 10)
    cv.rect(0, 0, 6, 10, fill=rgba(P("white")), outline=False)
    cv.rect(0.4, 0, 3, 10, fill=rgba(P("outline")), outline=False)
    return cv


# ------------------------------------------------------------------- TV view

TV_DARK = (34, 38, 70)


def _tv_band(w, h, side):
    cv = Canvas(w, h)
    t = 22
    if side == "up":
        box = (0, 0, w, t)
        line = [(0, t), (w, t)]
    elif side == "down":
        box = (0, h - t, w, h)
        line = [(0, h - t), (w, h - t)]
    elif side == "left":
        box = (0, 0, t, h)
        line = [(t, 0), (t, h)]
    else:
        box = (w - t, 0, w, h)
        line = [(w - t, 0), (w - t, h)]
    cv.rect(*box, fill=rgba(TV_DARK), outline=False)
    cv.line(line, fill=rgba(P("outline")), width=4)
    cv.line(line, fill=rgba(P("sky_light")), width=1.5)
    # a little marker in the middle of each side
    if side in ("up", "down"):
        y = t / 2 if side == "up" else h - t / 2
        for k in range(-3, 4):
            u.disc(cv, w / 2 + k * 14, y, 2.4 if k else 3.6, P("sky_light") if k else P("danger"),
                   outline=False)
    else:
        x = t / 2 if side == "left" else w - t / 2
        for k in range(-3, 4):
            u.disc(cv, x, h / 2 + k * 14, 2.4 if k else 3.6, P("sky_light") if k else P("danger"),
                   outline=False)
    return cv


@picture("tv_up.png")
def tv_up():
    return _tv_band(1024, 64, "up")


@picture("tv_down.png")
def tv_down():
    return _tv_band(1024, 64, "down")


@picture("tv_left.png")
def tv_left():
    return _tv_band(64, 768, "left")


@picture("tv_right.png")
def tv_right():
    return _tv_band(64, 768, "right")


@picture("tv_logo.png")
def tv_logo():
    """The channel badge in the top-left corner of the TV view."""
    cv = Canvas(112, 84)
    cv.line([(44, 22), (30, 4)], fill=rgba(P("outline")), width=3)
    cv.line([(66, 22), (82, 6)], fill=rgba(P("outline")), width=3)
    u.disc(cv, 30, 4.5, 3.5, P("danger"), width=1.2)
    u.disc(cv, 82, 6, 3.5, P("gold"), width=1.2)
    cv.rect(6, 20, 106, 80, fill=rgba(P("orange")), radius=16, width=2.5)
    cv.rect(16, 28, 84, 72, fill=rgba(P("sky")), radius=10, width=2)
    cv.rect(20, 32, 56, 44, fill=rgba(lighter(P("sky"), 0.5)), radius=5, outline=False)
    u.star(cv, 50, 51, 13, rgba(P("gold")), width=1.8)
    for y in (38, 52, 66):
        u.disc(cv, 95, y, 4, P("cream"), width=1.4)
    return cv


@picture("demo.png")
def demo():
    """The 'on air' badge of the TV view, bottom right at (980, 728)."""
    cv = Canvas(76, 34)
    plate(cv, 1, 1, 75, 33, 12)
    u.disc(cv, 18, 17, 7, P("danger"), width=1.5)
    cv.ellipse(14, 12, 18, 16, fill=rgba(lighter(P("danger"), 0.5)), outline=False)
    cv.polygon([(38, 9), (56, 17), (38, 25)], fill=rgba(P("white")), width=1.6)
    return cv
