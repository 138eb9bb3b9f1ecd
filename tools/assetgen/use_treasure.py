"""Coins, fruit, the great treasure, gold and the prize chest."""

import math

from use_common import (OUTLINE, outline_only, c, darker, lighter, mix, rgba, sheet, sparkle, star_points,
                        arc, PALETTE)

GOLD = PALETTE["gold"]
GOLD_DARK = PALETTE["gold_dark"]


# --- coins ---------------------------------------------------------------
# Coins animate ping-pong over their 7 cells, so cell 0 is the coin face-on
# and cell 6 the coin almost edge-on: played forth and back it turns over,
# and the glint runs across its face as it does.

def _coin_cell(cv, i, cells, size, emblem):
    t = i / (cells - 1)
    w = 0.22 + 0.78 * math.cos(t * math.pi / 2)
    cx = cy = size / 2
    r = size * 0.41
    ow = 2 if size >= 40 else 1.5
    # The rim shows on the trailing side as the coin turns.
    rim = r * 0.22 * (1 - w) + 0.6
    fx = cx - rim * 0.3
    cv.ellipse(cx - r * w + rim, cy - r, cx + r * w + rim, cy + r, fill=rgba(GOLD_DARK), width=ow)
    if rim > 1:
        cv.rect(fx, cy - r, cx + rim, cy + r, fill=rgba(GOLD_DARK), outline=False)
        cv.line([(fx, cy - r + ow / 2), (cx + rim, cy - r + ow / 2)], fill=OUTLINE, width=ow)
        cv.line([(fx, cy + r - ow / 2), (cx + rim, cy + r - ow / 2)], fill=OUTLINE, width=ow)
    cv.ellipse(cx - r * w - rim * 0.3, cy - r, cx + r * w - rim * 0.3, cy + r,
               fill=rgba(darker(GOLD, 0.05)), width=ow)
    ex = cx - rim * 0.3
    # Inner ring and a light upper-left half.
    ri = r * 0.72
    cv.ellipse(ex - ri * w, cy - ri, ex + ri * w, cy + ri, fill=rgba(lighter(GOLD, 0.18)),
               outline=rgba(GOLD_DARK), width=max(1, ow - 0.5))
    emblem(cv, ex, cy, ri, w)
    # Glint: a diagonal light band sliding across the face, plus a twinkle.
    gx = ex + (t * 1.6 - 0.8) * r * w
    if w > 0.3:
        cv.line([(gx - r * 0.18 * w, cy - r * 0.55), (gx + r * 0.05 * w, cy + r * 0.1)],
                fill=c("white", 255), width=max(1.2, size * 0.06 * w))
    if i in (0, 3, 6):
        sparkle(cv, ex - r * 0.45 * w + t * r * 0.9 * w, cy - r * 0.6, size * 0.14)


def _emb_star(cv, x, y, r, w):
    pts = [(x + (px - x) * w, py) for px, py in star_points(x, y + r * 0.05, r * 0.62, r * 0.27)]
    cv.polygon(pts, fill=rgba(GOLD_DARK), outline=False)
    pts = [(x + (px - x) * w, py) for px, py in star_points(x - 0.6, y - 0.6, r * 0.5, r * 0.21)]
    cv.polygon(pts, fill=rgba(lighter(GOLD, 0.45)), outline=False)


def _emb_dot(cv, x, y, r, w):
    cv.ellipse(x - r * 0.36 * w, y - r * 0.36, x + r * 0.36 * w, y + r * 0.36,
               fill=rgba(GOLD_DARK), outline=False)


def _emb_heart(cv, x, y, r, w):
    pts = []
    for k in range(40):
        a = k / 40 * 2 * math.pi
        hx = 16 * math.sin(a) ** 3
        hy = -(13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a))
        pts.append((x + hx / 17 * r * 0.62 * w, y + hy / 17 * r * 0.62 + r * 0.05))
    cv.polygon(pts, fill=rgba(GOLD_DARK), outline=False)


def _emb_square(cv, x, y, r, w):
    h = r * 0.34
    cv.rect(x - h * w, y - h, x + h * w, y + h, fill=c("outline"), outline=rgba(GOLD_DARK), width=1)
    for k in range(4):
        a = math.radians(45 + k * 90)
        dx, dy = math.cos(a) * r * 0.68, math.sin(a) * r * 0.68
        cv.ellipse(x + dx * w - 1.2, y + dy - 1.2, x + dx * w + 1.2, y + dy + 1.2,
                   fill=rgba(GOLD_DARK), outline=False)


def _emb_gem(cv, x, y, r, w):
    h = r * 0.5
    pts = [(x, y - h), (x + h * 0.8 * w, y), (x, y + h), (x - h * 0.8 * w, y)]
    cv.polygon(pts, fill=c("teal"), outline=True, width=1)
    cv.polygon([(x, y - h), (x + h * 0.8 * w, y), (x, y)], fill=rgba(lighter(PALETTE["teal"], 0.4)),
               outline=False)


def coin(size, emblem):
    return sheet(7, size, size, lambda cv, i: _coin_cell(cv, i, 7, size, emblem))


def gold_1():
    return coin(44, _emb_star)


def gold_2():
    return coin(30, _emb_dot)


def gold_3():
    return coin(44, _emb_heart)


def gold_4():
    return coin(44, _emb_square)


def gold_5():
    return coin(44, _emb_gem)


# --- fruit ---------------------------------------------------------------
# Five cells played ping-pong: a small squash and a twinkle, so the fruit
# seems to breathe where it lies.

def _squash(i):
    p = i / 4
    return 1 + 0.05 * p, 1 - 0.07 * p, p  # sx, sy, phase


def _leaf(cv, x, y, length, angle, col=None):
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    tip = (x + dx * length, y + dy * length)
    mid = (x + dx * length * 0.5, y + dy * length * 0.5)
    pts = [(x, y), (mid[0] + nx * length * 0.3, mid[1] + ny * length * 0.3), tip,
           (mid[0] - nx * length * 0.3, mid[1] - ny * length * 0.3)]
    cv.polygon(pts, fill=rgba(col or PALETTE["grass"]), width=1.5)


def _fruit_cherry(cv, i):
    sx, sy, p = _squash(i)
    base = (214, 40, 58)
    cv.line([(16, 30), (24, 10), (29, 30)], fill=rgba(PALETTE["grass_dark"]), width=2.2)
    _leaf(cv, 24, 10, 11, -20 + p * 10)
    for (x, y) in ((15, 31), (29, 31)):
        rx, ry = 8 * sx, 8 * sy
        cy = y + 8 * (1 - sy)
        cv.shaded_ellipse(x - rx, cy - ry, x + rx, cy + ry, base)
    sparkle(cv, 12 + p * 2, 27, 2.5 + 1.5 * (1 - abs(p - 0.5) * 2))


def _fruit_apple(cv, i):
    sx, sy, p = _squash(i)
    base = (120, 200, 70)
    rx, ry = 15 * sx, 14 * sy
    cx, cy = 22, 26 + 14 * (1 - sy)
    cv.shaded_ellipse(cx - rx, cy - ry, cx + rx, cy + ry, base)
    cv.line([(22, cy - ry + 3), (23, cy - ry - 5)], fill=rgba(PALETTE["earth_dark"]), width=2.5)
    _leaf(cv, 23, cy - ry - 3, 10, -30 + p * 15, PALETTE["grass_dark"])
    sparkle(cv, 15, cy - 6, 2 + 2 * p)


def _fruit_banana(cv, i):
    sx, sy, p = _squash(i)
    base = (248, 214, 70)
    cx, cy, r = 22, 13 + 2 * p, 17
    outer, inner = [], []
    for k in range(27):
        a = math.radians(12 + k * 6)
        th = (9 * math.sin((k / 26) * math.pi) + 1.5) * sy
        ox, oy = cx + r * sx * math.cos(a), cy + r * math.sin(a) * sy
        outer.append((ox, oy))
        inner.append((ox, oy - th))
    pts = outer + inner[::-1]
    cv.polygon(pts, fill=rgba(base))
    cv.polygon(outer[5:22] + [((outer[k][0] * 2 + inner[k][0]) / 3, (outer[k][1] * 2 + inner[k][1]) / 3)
                              for k in range(21, 4, -1)], fill=rgba(darker(base, 0.15)), outline=False)
    cv.line([((outer[k][0] + inner[k][0] * 2) / 3, (outer[k][1] + inner[k][1] * 2) / 3) for k in range(6, 18)],
            fill=rgba(lighter(base, 0.5)), width=1.5)
    outline_only(cv, pts)
    cv.line([outer[-1], (outer[-1][0] - 1, outer[-1][1] - 5)], fill=rgba(PALETTE["earth_dark"]),
            width=3)
    cv.ellipse(outer[0][0] - 2, outer[0][1] - 2, outer[0][0] + 2, outer[0][1] + 2,
               fill=rgba(PALETTE["earth_dark"]), outline=False)
    sparkle(cv, 16, 24 + 3 * p, 2 + 2 * (1 - p))


def _fruit_strawberry(cv, i):
    sx, sy, p = _squash(i)
    base = (232, 70, 90)
    cx, top = 22, 14 + 6 * (1 - sy)
    bot = 40
    pts = []
    for k in range(25):
        a = math.radians(180 + k * 7.5)
        pts.append((cx + 14 * sx * math.cos(a), top + 4 + 5 * math.sin(a)))
    pts += [(cx + 11 * sx, top + 16), (cx + 3, bot - 1), (cx - 3, bot - 1), (cx - 11 * sx, top + 16)]
    cv.polygon(pts, fill=rgba(base))
    cv.polygon([(cx - 10 * sx, top + 6), (cx - 3, top + 5), (cx - 5, top + 17)],
               fill=rgba(lighter(base, 0.25)), outline=False)
    for (x, y) in ((16, 22), (22, 20), (28, 22), (19, 28), (25, 28), (22, 34), (14, 17), (30, 17)):
        cv.ellipse(cx + (x - 22) * sx - 1, y + (top - 14) - 1.3, cx + (x - 22) * sx + 1,
                   y + (top - 14) + 1.3, fill=c("cream"), outline=False)
    for ang in (-150, -110, -70, -30):
        _leaf(cv, cx, top + 2, 9, ang + p * 8, PALETTE["grass"])
    sparkle(cv, 15, top + 9, 2 + 2 * p)


def _fruit_grapes(cv, i):
    sx, sy, p = _squash(i)
    base = PALETTE["magic"]
    cv.line([(22, 12), (24, 5)], fill=rgba(PALETTE["earth_dark"]), width=2.5)
    _leaf(cv, 23, 9, 11, -10 - p * 12, PALETTE["grass"])
    rows = [(3, 15), (3, 22), (2, 29), (1, 36)]
    for rw, y in rows:
        for k in range(rw):
            x = 22 + (k - (rw - 1) / 2) * 8.5 * sx
            yy = y + (1 - sy) * 20 * (y - 10) / 26
            cv.shaded_ellipse(x - 5.2, yy - 5.2 * sy, x + 5.2, yy + 5.2 * sy, base, width=1.5)
    sparkle(cv, 16, 13 + 2 * p, 2 + 2 * (1 - p))


def _fruit(draw):
    return lambda: sheet(5, 44, 44, draw)


fruit_1 = _fruit(_fruit_cherry)
fruit_2 = _fruit(_fruit_apple)
fruit_3 = _fruit(_fruit_banana)
fruit_4 = _fruit(_fruit_strawberry)
fruit_5 = _fruit(_fruit_grapes)


# --- great treasure: a jewelled crown (7 cells, ping-pong) ----------------

def _crown_cell(cv, i):
    t = i / 6
    bob = -2 * math.sin(t * math.pi)
    y0 = 18 + bob
    pts = [(10, y0 + 30), (8, y0 + 4), (20, y0 + 16), (32, y0 - 4), (44, y0 + 16), (56, y0 + 4),
           (54, y0 + 30)]
    cv.polygon(pts, fill=rgba(darker(GOLD, 0.08)))
    cv.polygon([(12, y0 + 26), (10, y0 + 9), (20, y0 + 19), (32, y0 + 2), (32, y0 + 26)],
               fill=rgba(lighter(GOLD, 0.25)), outline=False)
    outline_only(cv, pts)
    cv.rect(8, y0 + 28, 56, y0 + 38, fill=rgba(GOLD_DARK), radius=3)
    cv.rect(11, y0 + 30, 40, y0 + 33, fill=rgba(lighter(GOLD, 0.2)), radius=1, outline=False)
    for (x, y) in ((8, y0 + 3), (32, y0 - 5), (56, y0 + 3)):
        cv.shaded_ellipse(x - 3.5, y - 3.5, x + 3.5, y + 3.5, PALETTE["white"], width=1.5)
    gems = [((20, y0 + 33), (222, 52, 60)), ((32, y0 + 33), PALETTE["teal"]),
            ((44, y0 + 33), PALETTE["magic"])]
    for (x, y), col in gems:
        cv.shaded_ellipse(x - 4, y - 4, x + 4, y + 4, col, width=1.5)
    cv.shaded_ellipse(28, y0 + 13, 36, y0 + 21, (222, 52, 60), width=1.5)
    # The light runs along the band and twinkles on a point.
    gx = 10 + 44 * t
    cv.line([(gx - 2, y0 + 37), (gx + 3, y0 + 29)], fill=c("white"), width=2)
    sparkle(cv, [8, 20, 32, 44, 56, 44, 32][i], [y0 + 3, y0 + 16, y0 - 5, y0 + 16, y0 + 3,
                                                 y0 + 16, y0 - 5][i], 6 if i % 2 == 0 else 4)


def gold_11():
    return sheet(7, 64, 64, _crown_cell)


# --- gold: an ingot (12 cells, ping-pong) ---------------------------------

def _ingot_cell(cv, i):
    t = i / 11
    lift = -1.5 * math.sin(t * math.pi)
    top = [(15, 18 + lift), (35, 18 + lift), (42, 28 + lift), (8, 28 + lift)]
    front = [(8, 28 + lift), (42, 28 + lift), (44, 36 + lift), (6, 36 + lift)]
    cv.polygon(front, fill=rgba(GOLD_DARK))
    cv.polygon(top, fill=rgba(lighter(GOLD, 0.1)))
    # A light band sweeps over the top face.
    gx = 6 + 36 * t
    band = [(gx, 19 + lift), (gx + 5, 19 + lift), (gx + 1, 27 + lift), (gx - 4, 27 + lift)]
    band = [(min(max(x, 10), 40), y) for x, y in band]
    cv.polygon(band, fill=c("white", 255), outline=False)
    outline_only(cv, top)
    cv.line([(12, 32 + lift), (38, 32 + lift)], fill=rgba(lighter(GOLD_DARK, 0.25)), width=1.5)
    if i in (0, 5, 11):
        sparkle(cv, 14 + 22 * t, 17 + lift, 5)


def gold_12():
    return sheet(12, 50, 50, _ingot_cell)


# --- prize chest: closed at cell 0, opening up to wide open at cell 9 ------

def _chest_cell(cv, i):
    t = i / 9
    wood = PALETTE["wood"]
    band = PALETTE["gold_dark"]
    ang = t * math.radians(112)
    lift = math.sin(min(ang, math.pi / 2))
    gap = 20 * lift if ang < math.pi / 2 else 20
    # Light out of the opening.
    if gap > 4:
        for k in range(5):
            a = math.radians(-150 + k * 30)
            ln = 6 + 14 * t
            cv.line([(32 + math.cos(a) * 10, 32 + math.sin(a) * 6),
                     (32 + math.cos(a) * (12 + ln), 30 + math.sin(a) * (10 + ln))],
                    fill=rgba(lighter(GOLD, 0.45)), width=1.5 + 2 * t)
    # Body with its bands.
    cv.shaded_rect(8, 34, 56, 58, wood, radius=3)
    cv.rect(14, 34, 19, 58, fill=rgba(band), outline=True, width=1.5)
    cv.rect(45, 34, 50, 58, fill=rgba(band), outline=True, width=1.5)
    if ang >= math.pi / 2:
        # Past upright: the lid's inside shows behind the opening.
        up = 30 - 16 * math.sin(ang) - 8
        cv.rect(9, up, 55, 32, fill=rgba(darker(wood, 0.3)), radius=4)
        cv.rect(13, up + 3, 51, 30, fill=rgba(darker(wood, 0.5)), radius=3, outline=False)
    if gap > 0.5:
        # The open top: dark inside, gold heaped up as it opens.
        cv.rect(9, 30, 55, 37, fill=rgba(PALETTE["earth_dark"]), radius=2)
        for k, x in enumerate((16, 24, 32, 40, 48)):
            yy = 33 - min(1.0, t * 1.6) * (2 + (k % 2) * 2)
            cv.ellipse(x - 4.5, yy - 3, x + 4.5, yy + 3, fill=rgba(GOLD), width=1)
        cv.rect(14, 34, 19, 37, fill=rgba(band), outline=False)
        cv.rect(45, 34, 50, 37, fill=rgba(band), outline=False)
    if ang < math.pi / 2:
        bot = 36 - gap
        top = 14 - 6 * lift
        cv.shaded_rect(7, top, 57, bot, wood, radius=6)
        cv.rect(14, top, 19, bot, fill=rgba(band), outline=True, width=1.5)
        cv.rect(45, top, 50, bot, fill=rgba(band), outline=True, width=1.5)
        cv.rect(29, bot - 7, 35, bot + 2, fill=rgba(GOLD), width=1.5)
    if i >= 5:
        sparkle(cv, [0, 0, 0, 0, 0, 22, 42, 28, 38, 24][i], [0, 0, 0, 0, 0, 26, 22, 18, 24, 16][i],
                3.5 + (i % 2) * 2)


def sunduk():
    return sheet(10, 64, 64, _chest_cell)
