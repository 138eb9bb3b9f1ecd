"""Things that throw, bounce and glow: the match ball, the moving bouncer, the
portal, the bumper blob and its debris, the spring cloud, the air stream
launcher, the jump pad beam, the geyser pad, the coil bouncer and the chi
orb."""

import math

from use_common import (c, darker, lighter, mix, rgba, sheet, whole, sparkle, pieslice, arc,
                        outline_only, PALETTE)

WHITE = PALETTE["white"]
MAGIC = PALETTE["magic"]
TEAL = PALETTE["teal"]
PINKJELLY = (236, 110, 180)


# --- match ball (8 cells; ball2 is the same ball in fast flight) ---------

BALL_COLOURS = [WHITE, (226, 64, 70), WHITE, PALETTE["sky"], WHITE, PALETTE["gold"], WHITE,
                PALETTE["grass"]]


def _ball_cell(cv, i, fast):
    cx = cy = 30
    r = 26
    rot = i * 90 / 8  # the colour pattern repeats every 90 degrees
    cv.ellipse(cx - r, cy - r, cx + r, cy + r, fill=c("white"), width=2)
    for k, col in enumerate(BALL_COLOURS):
        a0 = rot + k * 45
        if fast:
            col = mix(col, (200, 200, 200), 0.35)
        pieslice(cv, cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2, a0, a0 + 45, rgba(col))
        if fast:
            pieslice(cv, cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2, a0 + 30, a0 + 45,
                     rgba(mix(col, BALL_COLOURS[(k + 1) % 8], 0.5)))
    cv.ellipse(cx - 5, cy - 5, cx + 5, cy + 5, fill=c("cream"), width=1.5)
    # Shading: a darker lower-right rim and a highlight.
    arc(cv, cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3, -20, 110, rgba(darker(WHITE, 0.35)), width=3)
    cv.ellipse(cx - 17, cy - 19, cx - 5, cy - 10, fill=c("white"), outline=False)
    cv.ellipse(cx - r, cy - r, cx + r, cy + r, fill=None, width=2)
    if fast:
        # Whirl marks around the spinning ball.
        for k in range(2):
            a0 = rot * 2 + k * 180
            arc(cv, cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2, a0, a0 + 70, c("white"), width=2.5)


def ball():
    return sheet(8, 60, 60, lambda cv, i: _ball_cell(cv, i, False))


def ball2():
    return sheet(8, 60, 60, lambda cv, i: _ball_cell(cv, i, True))


# --- moving bouncer: a rubber cushion on little wheels (80 x 40) ----------

def _rezinka(cv):
    for x in (18, 62):
        cv.shaded_ellipse(x - 6, 26, x + 6, 38, PALETTE["stone_dark"])
        cv.ellipse(x - 2, 30, x + 2, 34, fill=c("stone"), outline=False)
    cv.shaded_rect(8, 20, 72, 30, PALETTE["earth"], radius=3)
    cv.shaded_rect(3, 4, 77, 24, PINKJELLY, radius=10)
    cv.line([(12, 14), (68, 14)], fill=c("white"), width=2.5)
    for x in (20, 40, 60):
        cv.line([(x, 8), (x, 20)], fill=rgba(darker(PINKJELLY, 0.25)), width=1.5)


def rezinka():
    return whole(80, 40, _rezinka)


# --- portal: a violet swirl (96 x 96) -------------------------------------

def _portal(cv):
    cx = cy = 48
    for k, (r, col) in enumerate(((44, darker(MAGIC, 0.3)), (38, MAGIC), (30, lighter(MAGIC, 0.2)),
                                  (22, TEAL), (14, lighter(TEAL, 0.4)), (7, WHITE))):
        cv.ellipse(cx - r, cy - r, cx + r, cy + r, fill=rgba(col), outline=(k == 0))
    # Spiral arms.
    for arm in range(4):
        pts = []
        for s in range(22):
            rr = 6 + s * 1.75
            a = math.radians(arm * 90 + s * 14)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        cv.line(pts, fill=rgba(lighter(MAGIC, 0.55)), width=2.5)
    for a in range(0, 360, 60):
        x, y = cx + 41 * math.cos(math.radians(a + 20)), cy + 41 * math.sin(math.radians(a + 20))
        sparkle(cv, x, y, 5)


def portal():
    return whole(96, 96, _portal)


# --- bumper blob and its debris ------------------------------------------

def _blob_outline(cx=28, cy=30):
    pts = []
    for k in range(48):
        a = k / 48 * 2 * math.pi
        r = 24 + 1.8 * math.sin(3 * a + 0.5)
        ry = r * (0.92 if math.sin(a) > 0 else 1.0)
        pts.append((cx + r * math.cos(a), cy + ry * math.sin(a)))
    return pts


def _blob(cv):
    pts = _blob_outline()
    cv.polygon(pts, fill=rgba(darker(PINKJELLY, 0.12)))
    cv.ellipse(9, 9, 36, 32, fill=rgba(lighter(PINKJELLY, 0.25)), outline=False)
    outline_only(cv, pts)
    cv.ellipse(14, 12, 22, 18, fill=c("white"), outline=False)
    for x in (21, 36):
        cv.ellipse(x - 4.5, 24, x + 4.5, 34, fill=c("white"), width=1.5)
        cv.ellipse(x - 1.5, 28, x + 2.5, 33, fill=c("outline"), outline=False)
    arc(cv, 22, 30, 36, 42, 20, 160, c("outline"), width=2)


def blob():
    return whole(56, 56, _blob)


def _blob2_cell(cv, i):
    # Debris cells: the drop shrinks as the particle plays through them.
    r = 5.5 - i * 0.38
    cx, cy = 6 + math.sin(i * 1.7) * 0.6, 6 + math.cos(i * 1.3) * 0.6
    cv.ellipse(cx - r, cy - r * 0.9, cx + r, cy + r * 1.1, fill=rgba(PINKJELLY), width=1.2)
    if r > 2.5:
        cv.ellipse(cx - r * 0.6, cy - r * 0.6, cx - r * 0.05, cy - r * 0.1,
                   fill=rgba(lighter(PINKJELLY, 0.5)), outline=False)


def blob2():
    return sheet(10, 12, 12, _blob2_cell)


# --- spring box: a puffy cloud that squashes (10 cells, ping-pong) -------

def _cloud_cell(cv, i):
    p = i / 9
    sx, sy = 1 + 0.14 * p, 1 - 0.2 * p
    cx, cy = 38, 40 + 6 * p

    def E(x, y, r, col, outline=True):
        cv.ellipse(cx + (x - 38) * sx - r * sx, cy + (y - 40) * sy - r * sy,
                   cx + (x - 38) * sx + r * sx, cy + (y - 40) * sy + r * sy, fill=rgba(col),
                   outline=outline)

    puffs = [(20, 46, 13), (56, 46, 13), (31, 33, 15), (48, 32, 14), (38, 48, 15)]
    for x, y, r in puffs:
        E(x, y, r + 1, PALETTE["outline"])
    for x, y, r in puffs:
        E(x, y, r - 1, darker(WHITE, 0.12), outline=False)
    for x, y, r in puffs:
        E(x - 2, y - 3, r - 4, WHITE, outline=False)
    # A sleepy smile.
    for x in (31, 45):
        E(x, 42, 2, PALETTE["outline"], outline=False)
    arc(cv, cx - 5 * sx, cy + 3 * sy, cx + 5 * sx, cy + 9 * sy, 20, 160, c("outline"), width=1.5)
    E(26, 47, 3, PALETTE["pink"], outline=False)
    E(50, 47, 3, PALETTE["pink"], outline=False)


def cloud():
    return sheet(10, 76, 76, _cloud_cell)


# --- launcher: a whirling air stream (10 cells, looping) ------------------

def _stream_cell(cv, i):
    cx, cy = 35, 35
    rot = i * 12  # three-fold pattern: 120 degrees over the 10 cells
    cv.ellipse(cx - 28, cy - 28, cx + 28, cy + 28, fill=rgba(lighter(PALETTE["sky"], 0.45)),
               outline=rgba(PALETTE["water"]), width=2)
    for arm in range(3):
        for layer, (rad, col, wd) in enumerate(((24, PALETTE["water"], 4), (18, TEAL, 3.5),
                                                (11, WHITE, 3))):
            a0 = rot + arm * 120 + layer * 25
            arc(cv, cx - rad, cy - rad, cx + rad, cy + rad, a0, a0 + 80, rgba(col), width=wd)
    cv.ellipse(cx - 5, cy - 5, cx + 5, cy + 5, fill=c("white"), width=1.5)
    for arm in range(3):
        a = math.radians(rot + arm * 120 + 95)
        sparkle(cv, cx + 26 * math.cos(a), cy + 26 * math.sin(a), 4)


def stream():
    return sheet(10, 70, 70, _stream_cell)


# --- jump pad: a rune pad that fires a beam of light (15 cells) ----------
# The pad throws the hero while it shows cells 2 to 4; the beam is at full
# height exactly there, so the player can time the jump by eye.

def _mage_cell(cv, i):
    cx = 35
    base_y = 118
    # Beam strength per cell of the 70-frame cycle.
    beam = [0, 0.15, 0.7, 1, 1, 0.55, 0.25, 0.1, 0, 0, 0, 0, 0, 0, 0][i]
    glow = [0.5, 0.8, 1, 1, 1, 0.8, 0.6, 0.4, 0.3, 0.2, 0.2, 0.25, 0.3, 0.35, 0.4][i]
    if beam > 0:
        top = base_y - 110 * beam
        half = 12 + 6 * beam
        cv.polygon([(cx - half, base_y), (cx - half * 0.7, top), (cx + half * 0.7, top), (cx + half, base_y)],
                   fill=rgba(mix(MAGIC, WHITE, 0.35)), outline=False)
        cv.polygon([(cx - half * 0.5, base_y), (cx - half * 0.3, top + 6), (cx + half * 0.3, top + 6),
                    (cx + half * 0.5, base_y)], fill=rgba(mix(MAGIC, WHITE, 0.8)), outline=False)
        cv.ellipse(cx - half * 0.7, top - 5, cx + half * 0.7, top + 5, fill=rgba(mix(MAGIC, WHITE, 0.6)),
                   outline=False)
    # Sparkles drifting up between bursts.
    for k in range(3):
        y = base_y - 10 - ((i * 7 + k * 33) % 90)
        x = cx + (-14, 2, 14)[k] + math.sin(i + k) * 3
        if beam < 0.5:
            sparkle(cv, x, y, 3 + (k + i) % 3)
    # The pad.
    cv.ellipse(cx - 30, base_y - 8, cx + 30, base_y + 10, fill=c("stone_dark"))
    cv.ellipse(cx - 26, base_y - 8, cx + 26, base_y + 5, fill=rgba(mix(PALETTE["stone"], MAGIC, 0.3)),
               outline=False)
    cv.ellipse(cx - 18, base_y - 5, cx + 18, base_y + 3, fill=rgba(mix(MAGIC, WHITE, glow * 0.6)),
               outline=rgba(lighter(MAGIC, 0.3)), width=1.5)
    for k in range(4):
        a = math.radians(k * 90 + 45)
        x, y = cx + 22 * math.cos(a), base_y - 1.5 + 6.5 * math.sin(a)
        cv.ellipse(x - 2, y - 1.5, x + 2, y + 1.5, fill=rgba(mix(TEAL, WHITE, glow)), outline=False)


def mage_up():
    return sheet(15, 70, 130, _mage_cell)


# --- trick pad: a geyser that bubbles, then shoots up (10 cells) ---------

def _gaser_cell(cv, i):
    cx = 37.5
    vent = 84
    water = PALETTE["water"]
    h = 0 if i < 3 else (i - 2) / 7 * 72
    if h > 0:
        top = vent - h
        cv.polygon([(cx - 9, vent), (cx - 7, top + 6), (cx + 7, top + 6), (cx + 9, vent)],
                   fill=rgba(lighter(water, 0.25)))
        cv.polygon([(cx - 3, vent), (cx - 2, top + 8), (cx + 2, top + 8), (cx + 3, vent)],
                   fill=rgba(lighter(water, 0.7)), outline=False)
        for k in range(5):
            a = math.radians(180 + k * 45)
            cv.ellipse(cx + 10 * math.cos(a) - 6, top + 4 + 5 * math.sin(a) - 6,
                       cx + 10 * math.cos(a) + 6, top + 4 + 5 * math.sin(a) + 6,
                       fill=c("white"), width=1.5)
        for k in range(3):
            y = top + 16 + k * 18
            if y < vent - 6:
                cv.ellipse(cx - 13 - k, y - 3, cx - 7 - k, y + 3, fill=rgba(lighter(water, 0.6)), width=1.2)
                cv.ellipse(cx + 7 + k, y + 5, cx + 13 + k, y + 11, fill=rgba(lighter(water, 0.6)), width=1.2)
    else:
        # Bubbling at the vent.
        for k in range(i + 1):
            x = cx - 6 + k * 6
            y = vent - 6 - (k * 5 + i * 3) % 12
            cv.ellipse(x - 3, y - 3, x + 3, y + 3, fill=rgba(lighter(water, 0.5)), width=1.2)
    # The rocky vent.
    cv.polygon([(6, 94), (14, 80), (28, 76), (47, 76), (61, 80), (69, 94)], fill=c("stone"))
    cv.polygon([(14, 90), (18, 82), (30, 79), (40, 79), (30, 86)], fill=rgba(lighter(PALETTE["stone"], 0.2)),
               outline=False)
    cv.ellipse(cx - 11, 76, cx + 11, 84, fill=rgba(PALETTE["water_dark"]), width=1.5)


def gaser():
    return sheet(10, 75, 95, _gaser_cell)


# --- bouncer: a coil spring under a pad (8 cells: 0 ready .. 7 pressed) --

def _jumper_cell(cv, i):
    p = i / 7
    # The game tests the bouncer's touch 14 px below its middle, so the pad
    # rests just above that line.
    top = 30 + 14 * p
    base = 57
    # Coil.
    n = 4
    for k in range(n):
        y0 = top + 6 + (base - top - 8) * k / n
        y1 = top + 6 + (base - top - 8) * (k + 1) / n
        cv.line([(18, y0), (46, (y0 + y1) / 2)], fill=c("outline"), width=4.5)
        cv.line([(18, y0), (46, (y0 + y1) / 2)], fill=rgba(lighter(PALETTE["stone"], 0.2)), width=2.5)
        cv.line([(46, (y0 + y1) / 2), (18, y1)], fill=c("outline"), width=4.5)
        cv.line([(46, (y0 + y1) / 2), (18, y1)], fill=rgba(PALETTE["stone"]), width=2.5)
    cv.shaded_rect(10, base - 3, 54, base + 5, PALETTE["stone_dark"], radius=2)
    # Pad: squashes wider as it presses down.
    wid = 24 + 4 * p
    cv.shaded_rect(32 - wid, top - 4, 32 + wid, top + 7 - 2 * p, PALETTE["orange"], radius=4)
    cv.line([(32 - wid + 6, top), (32 + wid - 14, top)], fill=rgba(lighter(PALETTE["orange"], 0.5)), width=1.5)


def jumper():
    return sheet(8, 64, 64, _jumper_cell)


# --- chi source: a glowing orb with three motes orbiting (8 cells) --------

def _orb_cell(cv, i):
    cx = cy = 37
    pulse = 0.5 + 0.5 * math.cos(i / 8 * 2 * math.pi)
    r = 20 + 2 * pulse
    cv.ellipse(cx - r - 8, cy - r - 8, cx + r + 8, cy + r + 8,
               fill=rgba(mix(TEAL, WHITE, 0.55)), outline=False)
    cv.ellipse(cx - r, cy - r, cx + r, cy + r, fill=rgba(darker(TEAL, 0.15)), width=2)
    cv.ellipse(cx - r * 0.7, cy - r * 0.75, cx + r * 0.35, cy + r * 0.3,
               fill=rgba(mix(TEAL, WHITE, 0.35 + 0.3 * pulse)), outline=False)
    cv.ellipse(cx - r * 0.5, cy - r * 0.6, cx - r * 0.1, cy - r * 0.25, fill=c("white"), outline=False)
    # A swirl inside.
    arc(cv, cx - 10, cy - 10, cx + 10, cy + 10, i * 45, i * 45 + 200, rgba(lighter(TEAL, 0.7)), width=2)
    for k in range(3):
        a = math.radians(i * 15 + k * 120)
        x, y = cx + 31 * math.cos(a), cy + 14 * math.sin(a)
        sparkle(cv, x, y, 5 if k == 0 else 4, c("white"))


def orb():
    return sheet(8, 74, 74, _orb_cell)
