"""Doors, ladders and hiding niches in the five materials of the families:
p_ plank (pale pine boards), w_ wood (dark carved oak), m_ metal (riveted
steel), j_ jungle (bamboo and leaves) and s_ stone (grey blocks).

Doors have 8 cells: 0 shut, 7 wide open (the game plays them forward to open
and backward to close). Swing doors turn on their left hinge; the metal door
slides into the wall and the stone slab slides up."""

import math

from use_common import (c, darker, lighter, rgba, sheet, whole, layer_like, composite_masked,
                        outline_only, PALETTE)

PINE = (222, 180, 116)
OAK = (150, 88, 52)
STEEL = (152, 164, 186)
BAMBOO = (176, 198, 86)
STONE = PALETTE["stone"]
INSIDE = PALETTE["night"]


def arch_points(x0, y0, x1, y1, steps=16):
    """A doorway with a round top: y0 is the top of the arch."""
    r = (x1 - x0) / 2
    cx = x0 + r
    pts = [(x0, y1), (x0, y0 + r)]
    for k in range(1, steps):
        a = math.pi + k * math.pi / steps
        pts.append((cx + r * math.cos(a), y0 + r + r * math.sin(a)))
    pts += [(x1, y0 + r), (x1, y1)]
    return pts


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def _swing(pts, hinge_x, width, t, top, bottom):
    """Turns a leaf outline on its left hinge: opening t 0..1."""
    ang = t * math.radians(78)
    w = math.cos(ang)
    grow = math.sin(ang) * 4  # the free edge comes towards us
    ymid = (top + bottom) / 2
    out = []
    for x, y in pts:
        f = (x - hinge_x) / width
        out.append((hinge_x + (x - hinge_x) * w, y + (y - ymid) / (bottom - ymid) * grow * f))
    return out, w


def _draw_inside(cv, pts):
    cv.polygon(pts, fill=rgba(INSIDE))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    # A faint glow at the far end of the passage.
    cx = (min(xs) + max(xs)) / 2
    cv.ellipse(cx - 8, max(ys) - 30, cx + 8, max(ys) - 4, fill=rgba(lighter(INSIDE, 0.15)), outline=False)


def _door(cw, ch, frame, opening, leaf, hole, kind):
    """frame(cv): the surround; hole: doorway outline points; leaf(layer, t):
    draws the leaf for opening t on a layer (shut position); kind: "swing",
    "slide" or "lift"."""
    xs = [p[0] for p in hole]
    ys = [p[1] for p in hole]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)

    def cell(cv, i):
        t = i / 7
        frame(cv)
        _draw_inside(cv, hole)
        lay = layer_like(cv)
        if kind == "swing":
            leaf(lay, t, lambda pts: _swing(pts, x0, x1 - x0, t, y0, y1))
            cv.img.alpha_composite(lay.img)
        else:
            mask = layer_like(cv)
            mask.polygon(hole, fill=(255, 255, 255, 255), outline=False)
            if kind == "slide":
                dx = t * (x1 - x0) * 0.92
                leaf(lay, t, lambda pts: ([(x + dx, y) for x, y in pts], 1.0))
            else:
                dy = t * (y1 - y0) * 0.9
                leaf(lay, t, lambda pts: ([(x, y - dy) for x, y in pts], 1.0))
            composite_masked(cv, lay, mask)
        outline_only(cv, hole)
        if opening:
            opening(cv, t)
    return sheet(8, cw, ch, cell)


def _planks(lay, pts, base, w, vertical=True):
    """A leaf of boards: fill, board lines, darker as it turns away."""
    shade = darker(base, 0.35 * (1 - w))
    lay.polygon(pts, fill=rgba(shade))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    n = 4
    for k in range(1, n):
        x = x0 + (x1 - x0) * k / n
        lay.line([(x, y0 + 3), (x, y1 - 2)], fill=rgba(darker(shade, 0.3)), width=1.2)
    lay.line([(x0 + 3, y0 + 5), (x0 + (x1 - x0) * 0.45, y0 + 5)], fill=rgba(lighter(shade, 0.3)),
             width=1.5)
    outline_only(lay, pts)
    return x0, x1, y0, y1


# --- p_door: a pine-board shed door under a little roof (96 x 96) --------

def p_door():
    hole = rect_points(31, 32, 65, 93)

    def frame(cv):
        cv.shaded_rect(12, 18, 84, 94, PINE, radius=2)
        for k in range(1, 6):
            y = 18 + k * 13
            cv.line([(14, y), (82, y)], fill=rgba(darker(PINE, 0.22)), width=1.2)
        cv.polygon([(4, 22), (48, 2), (92, 22), (88, 27), (48, 9), (8, 27)],
                   fill=rgba(PALETTE["danger_dark"]))
        cv.rect(27, 28, 69, 94, fill=rgba(darker(PINE, 0.35)), radius=2)

    def leaf(lay, t, tf):
        pts, w = tf(rect_points(31, 32, 65, 93))
        x0, x1, y0, y1 = _planks(lay, pts, PINE, w)
        # Z brace and a latch.
        lay.line([(x0 + 2, y0 + 12), (x1 - 2, y0 + 12)], fill=rgba(darker(PINE, 0.45)), width=2.5)
        lay.line([(x0 + 2, y1 - 12), (x1 - 2, y1 - 12)], fill=rgba(darker(PINE, 0.45)), width=2.5)
        lay.line([(x0 + 3, y1 - 13), (x1 - 3, y0 + 13)], fill=rgba(darker(PINE, 0.45)), width=2.5)
        if w > 0.3:
            lay.ellipse(x1 - 8 * w - 2, 60, x1 - 8 * w + 3, 65, fill=c("stone_dark"), width=1.2)

    return _door(96, 96, frame, None, leaf, hole, "swing")


# --- w_door: a dark carved oak door in an arched frame (80 x 94) ----------

def w_door():
    hole = arch_points(19, 16, 61, 93)

    def frame(cv):
        cv.polygon(arch_points(7, 4, 73, 93), fill=rgba(darker(OAK, 0.25)))
        cv.polygon(arch_points(11, 8, 69, 93), fill=rgba(OAK), outline=False)
        for k in range(7):
            a = math.pi + (k + 0.5) * math.pi / 7
            cx, cy, r0, r1 = 40, 37, 21, 29
            cv.line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                     (cx + r1 * math.cos(a), cy + r1 * math.sin(a))],
                    fill=rgba(darker(OAK, 0.4)), width=1.5)

    def leaf(lay, t, tf):
        pts, w = tf(arch_points(19, 16, 61, 93))
        shade = darker(OAK, 0.1 + 0.35 * (1 - w))
        lay.polygon(pts, fill=rgba(lighter(shade, 0.12)))
        for (a, b, cc, d) in ((23, 40, 37, 62), (43, 40, 57, 62), (23, 68, 37, 88), (43, 68, 57, 88)):
            p2, _ = tf(rect_points(a, b, cc, d))
            lay.polygon(p2, fill=rgba(darker(shade, 0.15)), width=1.5)
        knob, _ = tf([(55, 64)])
        lay.ellipse(knob[0][0] - 2.5, 61.5, knob[0][0] + 2.5, 66.5, fill=c("gold"), width=1.2)
        outline_only(lay, pts)

    return _door(80, 94, frame, None, leaf, hole, "swing")


# --- m_door: a riveted steel door that slides into the wall (80 x 94) -----

def m_door():
    hole = rect_points(17, 18, 63, 93)

    def frame(cv):
        cv.shaded_rect(5, 5, 75, 94, darker(STEEL, 0.2), radius=4)
        for x, y in ((9, 9), (71, 9), (9, 88), (71, 88), (40, 9)):
            cv.ellipse(x - 2, y - 2, x + 2, y + 2, fill=rgba(lighter(STEEL, 0.3)), width=1)
        # Hazard stripes over the opening.
        for k in range(6):
            x = 18 + k * 8
            cv.polygon([(x, 10), (x + 4, 10), (x + 1, 15), (x - 3, 15)], fill=c("gold"), outline=False)

    def leaf(lay, t, tf):
        pts, _ = tf(rect_points(17, 18, 63, 93))
        x0 = pts[0][0]
        lay.polygon(pts, fill=rgba(STEEL))
        lay.rect(x0 + 3, 21, x0 + 20, 90, fill=rgba(lighter(STEEL, 0.15)), outline=False)
        for y in (36, 56, 76):
            lay.line([(x0 + 2, y), (x0 + 44, y)], fill=rgba(darker(STEEL, 0.3)), width=1.5)
        lay.ellipse(x0 + 13, 22, x0 + 33, 34, fill=rgba(PALETTE["sky"]), width=2)
        lay.ellipse(x0 + 16, 24, x0 + 23, 29, fill=rgba(PALETTE["sky_light"]), outline=False)
        for y in (24, 44, 64, 86):
            for x in (x0 + 4, x0 + 42):
                lay.ellipse(x - 1.5, y - 1.5, x + 1.5, y + 1.5, fill=rgba(darker(STEEL, 0.35)),
                            outline=False)
        lay.rect(x0 + 36, 52, x0 + 41, 66, fill=rgba(PALETTE["stone_dark"]), width=1.2)
        outline_only(lay, pts)

    return _door(80, 94, frame, None, leaf, hole, "slide")


# --- j_door: a bamboo door in a hut of poles under a leaf roof (90 x 90) --

def j_door():
    hole = rect_points(30, 33, 60, 89)

    def frame(cv):
        for x in (14, 22, 62, 70):
            cv.shaded_rect(x, 22, x + 7, 89, BAMBOO, radius=2, width=1.5)
            for y in (38, 58, 76):
                cv.line([(x + 1, y), (x + 6, y)], fill=rgba(darker(BAMBOO, 0.35)), width=1.5)
        cv.shaded_rect(20, 25, 70, 33, darker(BAMBOO, 0.1), radius=3, width=1.5)
        cv.rect(26, 29, 64, 89, fill=rgba(darker(BAMBOO, 0.45)), outline=True)
        # Leaf roof: fronds fanned over the top.
        for k in range(9):
            a = math.radians(200 + k * 17.5)
            x, y = 45 + 40 * math.cos(a), 30 + 22 * math.sin(a)
            col = PALETTE["grass"] if k % 2 else PALETTE["grass_dark"]
            cv.polygon([(45, 24), (x - 6, y + 4), (x, y), (x + 6, y + 5)], fill=rgba(col), width=1.5)
        cv.polygon([(4, 32), (45, 8), (86, 32), (45, 24)], fill=c("grass"), width=1.5)

    def leaf(lay, t, tf):
        pts, w = tf(rect_points(30, 33, 60, 89))
        shade = darker(BAMBOO, 0.35 * (1 - w))
        lay.polygon(pts, fill=rgba(shade))
        for k in range(5):
            q, _ = tf(rect_points(30 + k * 6, 33, 36 + k * 6, 89))
            lay.polygon(q, fill=rgba(lighter(shade, 0.1 if k % 2 else 0.0)), width=1.2)
        for y in (45, 75):
            q, _ = tf([(30, y), (60, y)])
            lay.line(q, fill=rgba(PALETTE["earth"]), width=3)
        outline_only(lay, pts)

    return _door(90, 90, frame, None, leaf, hole, "swing")


# --- s_door: a stone slab that slides up inside a block arch (82 x 90) ----

def _blocks(cv, x0, y0, x1, y1, base, rows=6):
    h = (y1 - y0) / rows
    for r in range(rows):
        off = 0 if r % 2 == 0 else 9
        x = x0 - off
        while x < x1:
            bx0, bx1 = max(x, x0), min(x + 18, x1)
            if bx1 - bx0 > 3:
                col = lighter(base, 0.08) if (int(x) // 18 + r) % 2 else base
                cv.rect(bx0, y0 + r * h, bx1, y0 + (r + 1) * h, fill=rgba(col), radius=1.5, width=1.5)
            x += 18


def s_door():
    hole = arch_points(24, 22, 58, 89)

    def frame(cv):
        _blocks(cv, 4, 6, 78, 90, STONE, rows=6)
        cv.polygon(arch_points(18, 16, 64, 90), fill=rgba(darker(STONE, 0.25)))
        # Keystone.
        cv.polygon([(35, 12), (47, 12), (45, 22), (37, 22)], fill=rgba(lighter(STONE, 0.2)))

    def leaf(lay, t, tf):
        pts, _ = tf(rect_points(24, 22, 58, 89))
        x0, y0 = pts[0]
        lay.polygon(pts, fill=rgba(darker(STONE, 0.08)))
        lay.rect(x0 + 3, y0 + 3, x0 + 16, y0 + 40, fill=rgba(lighter(STONE, 0.12)), outline=False)
        lay.line([(x0 + 4, y0 + 34), (x0 + 30, y0 + 34)], fill=rgba(darker(STONE, 0.3)), width=1.5)
        lay.line([(x0 + 17, y0 + 34), (x0 + 17, y0 + 67)], fill=rgba(darker(STONE, 0.3)), width=1.5)
        # A carved rune.
        lay.ellipse(x0 + 11, y0 + 12, x0 + 23, y0 + 24, fill=None, outline=c("teal"), width=1.5)
        outline_only(lay, pts)

    return _door(82, 90, frame, None, leaf, hole, "lift")


# --- ladders (still pictures, 40 x 120) -----------------------------------

def _ladder(rail, rung, rail_w=6, rung_h=4, style=""):
    def draw(cv):
        if style == "rope":
            for x in (7, 33):
                cv.line([(x, 2), (x + 0.5, 118)], fill=c("outline"), width=4.5)
                cv.line([(x, 2), (x + 0.5, 118)], fill=rgba(rail), width=2.5)
        for k in range(7):
            y = 10 + k * 16.5
            if style == "rope":
                cv.shaded_rect(3, y, 37, y + rung_h + 1, rung, radius=2, width=1.5)
                cv.line([(7, y - 1), (7, y + rung_h + 2)], fill=rgba(darker(rail, 0.3)), width=2)
                cv.line([(33, y - 1), (33, y + rung_h + 2)], fill=rgba(darker(rail, 0.3)), width=2)
            else:
                cv.rect(5, y, 35, y + rung_h, fill=rgba(rung), radius=1.5, width=1.5)
        if style != "rope":
            for x in (3, 37 - rail_w):
                cv.shaded_rect(x, 1, x + rail_w, 119, rail, radius=2, width=1.5)
                if style == "metal":
                    for k in range(7):
                        y = 12 + k * 16.5
                        cv.ellipse(x + 1.5, y - 1.5, x + rail_w - 1.5, y + 1.5,
                                   fill=rgba(lighter(rail, 0.4)), outline=False)
                if style == "stone":
                    for k in range(1, 6):
                        cv.line([(x + 1, k * 20), (x + rail_w - 1, k * 20)],
                                fill=rgba(darker(rail, 0.3)), width=1.2)
    return lambda: whole(40, 120, draw)


p_ladder = _ladder(PINE, darker(PINE, 0.1))
m_ladder = _ladder(STEEL, darker(STEEL, 0.12), style="metal")
j_ladder = _ladder((214, 190, 140), BAMBOO, rung_h=5, style="rope")
s_ladder = _ladder(STONE, darker(STONE, 0.05), rail_w=8, rung_h=6, style="stone")


# --- hiding niches (still pictures, 72 x 92) ------------------------------
# The hero steps in and hides: each is an opening with a deep shadow,
# in its family's material.

def _recess(cv, pts):
    cv.polygon(pts, fill=rgba(INSIDE))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    cv.rect(min(xs) + 3, min(ys) + 3, max(xs) - 3, min(ys) + 10, fill=rgba(darker(INSIDE, 0.3)),
            outline=False)
    outline_only(cv, pts)


def _p_nisha(cv):
    cv.shaded_rect(6, 10, 66, 91, PINE, radius=3)
    for k in range(1, 5):
        cv.line([(6 + k * 12, 12), (6 + k * 12, 89)], fill=rgba(darker(PINE, 0.22)), width=1.2)
    cv.polygon([(2, 14), (36, 2), (70, 14), (66, 18), (36, 8), (6, 18)], fill=c("danger_dark"))
    _recess(cv, rect_points(18, 26, 54, 91))


def _w_nisha(cv):
    # A hollow oak trunk.
    cv.polygon([(8, 91), (12, 40), (10, 8), (62, 8), (60, 40), (64, 91)], fill=rgba(OAK))
    cv.polygon([(14, 88), (17, 40), (15, 12), (30, 12), (28, 88)], fill=rgba(lighter(OAK, 0.15)),
               outline=False)
    for x in (22, 36, 50):
        cv.line([(x, 12), (x + 2, 50), (x - 1, 88)], fill=rgba(darker(OAK, 0.3)), width=1.5)
    cv.ellipse(8, 2, 64, 16, fill=rgba(lighter(OAK, 0.3)))
    cv.ellipse(16, 5, 56, 13, fill=rgba(darker(OAK, 0.2)), width=1.2)
    _recess(cv, [(20, 91), (20, 46)] + arch_points(20, 30, 52, 46)[2:-2] + [(52, 46), (52, 91)])
    cv.polygon([(4, 91), (12, 80), (20, 91)], fill=rgba(OAK), width=1.5)
    cv.polygon([(52, 91), (60, 80), (68, 91)], fill=rgba(OAK), width=1.5)


def _m_nisha(cv):
    cv.shaded_rect(6, 4, 66, 91, darker(STEEL, 0.1), radius=5)
    for x, y in ((11, 9), (61, 9), (11, 86), (61, 86)):
        cv.ellipse(x - 2, y - 2, x + 2, y + 2, fill=rgba(lighter(STEEL, 0.3)), width=1)
    for k in range(3):
        cv.rect(22 + k * 10, 10, 28 + k * 10, 13, fill=rgba(darker(STEEL, 0.4)), outline=False)
    _recess(cv, rect_points(16, 20, 56, 91))
    cv.rect(14, 18, 58, 22, fill=c("gold"), width=1.5)


def _j_nisha(cv):
    # A leafy bush with a dark gap in the middle.
    for (x, y, r, col) in ((16, 60, 16, "grass_dark"), (56, 60, 16, "grass_dark"), (36, 26, 22, "grass"),
                           (14, 40, 14, "grass"), (58, 40, 14, "grass"), (36, 72, 20, "grass_dark")):
        cv.shaded_ellipse(x - r, y - r, x + r, y + r, PALETTE[col])
    _recess(cv, [(24, 91), (24, 52)] + arch_points(24, 38, 48, 52)[2:-2] + [(48, 52), (48, 91)])
    for (x, y) in ((10, 84), (62, 84), (28, 14), (48, 16)):
        cv.polygon([(x, y - 7), (x + 6, y), (x, y + 5), (x - 6, y)], fill=c("leaf"), width=1.5)


def _s_nisha(cv):
    _blocks(cv, 4, 4, 68, 91, STONE, rows=5)
    cv.polygon(arch_points(14, 16, 58, 91), fill=rgba(darker(STONE, 0.25)))
    _recess(cv, arch_points(19, 22, 53, 91))
    cv.polygon([(30, 10), (42, 10), (40, 19), (32, 19)], fill=rgba(lighter(STONE, 0.2)))


def p_nisha():
    return whole(72, 92, _p_nisha)


def w_nisha():
    return whole(72, 92, _w_nisha)


def m_nisha():
    return whole(72, 92, _m_nisha)


def j_nisha():
    return whole(72, 92, _j_nisha)


def s_nisha():
    return whole(72, 92, _s_nisha)
