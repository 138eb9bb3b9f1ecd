"""Props of the levels: the map sign, the cab stand, the shop, the TV, the
challenge tent and its sign, the ticket-gate guards, the teleport gate, the
exit arrow, the board sign, the air pipes, and the cab with its headlight."""

import math

from use_common import (c, darker, lighter, mix, rgba, sheet, whole, sparkle, arc, star_points,
                        outline_only, PALETTE)

WOOD = PALETTE["wood"]
WHITE = PALETTE["white"]
CAB = (250, 196, 44)
GUARD = (64, 96, 190)


# --- map sign: a post with a board pointing right (64 x 80) --------------
# Kept light so the red tint the game puts on it while touched reads well.

def _mapsign(cv):
    cv.shaded_rect(27, 30, 35, 79, WOOD, radius=2)
    board = [(4, 10), (48, 10), (61, 25), (48, 40), (4, 40)]
    cv.polygon(board, fill=rgba(lighter(WOOD, 0.35)))
    cv.polygon([(7, 13), (47, 13), (52, 19), (7, 19)], fill=rgba(lighter(WOOD, 0.55)), outline=False)
    outline_only(cv, board)
    # A folded map on the board.
    cv.polygon([(10, 16), (20, 14), (30, 17), (40, 14), (40, 34), (30, 37), (20, 34), (10, 36)],
               fill=c("cream"), width=1.5)
    cv.line([(20, 14), (20, 34)], fill=rgba(darker(PALETTE["cream"], 0.25)), width=1.2)
    cv.line([(30, 17), (30, 37)], fill=rgba(darker(PALETTE["cream"], 0.25)), width=1.2)
    cv.line([(12, 30), (18, 24), (26, 28), (34, 20)], fill=c("danger"), width=1.5)
    cv.ellipse(33, 18, 37, 22, fill=c("danger"), outline=False)
    cv.ellipse(20, 70, 42, 80, fill=c("grass_dark"), outline=False)


def mapsign():
    return whole(64, 80, _mapsign)


# --- cab stand: a pole with a round cab sign (60 x 120) -------------------

def _cab_icon(cv, cx, cy, s):
    cv.polygon([(cx - 12 * s, cy + 3 * s), (cx - 10 * s, cy - 2 * s), (cx - 5 * s, cy - 7 * s),
                (cx + 5 * s, cy - 7 * s), (cx + 9 * s, cy - 2 * s), (cx + 12 * s, cy - 1 * s),
                (cx + 12 * s, cy + 3 * s)], fill=rgba(CAB), width=1.5)
    cv.rect(cx - 4 * s, cy - 5 * s, cx + 4 * s, cy - 2 * s, fill=c("sky_light"), outline=False)
    for x in (-7, 7):
        cv.ellipse(cx + (x - 3) * s, cy + 1 * s, cx + (x + 3) * s, cy + 7 * s, fill=c("ink"), width=1.2)


def _wumo(cv, square=False):
    cv.shaded_rect(26, 40, 34, 114, PALETTE["stone"], radius=2)
    cv.shaded_rect(16, 110, 44, 119, PALETTE["stone_dark"], radius=3)
    if square:
        cv.shaded_rect(5, 4, 55, 48, PALETTE["sky"], radius=6)
    else:
        cv.shaded_ellipse(5, 3, 55, 53, PALETTE["sky"])
    cv.ellipse(11, 9, 49, 47, fill=c("white"), width=1.5)
    _cab_icon(cv, 30, 28, 1.25)
    # Checker band under the sign.
    for k in range(6):
        cv.rect(15 + k * 5, 55, 20 + k * 5, 60, fill=c("outline") if k % 2 else rgba(CAB), outline=False)
    cv.rect(15, 55, 45, 60, fill=None, width=1.2)


def wumo():
    return whole(60, 120, _wumo)


def wumo2():
    return whole(60, 120, lambda cv: _wumo(cv, True))


# --- shop: a stall with a striped awning and its keeper (10 cells) -------
# The goods for sale are drawn by the game over the counter's middle.

def _zony_cell(cv, i):
    p = i / 9
    bob = 2 * math.sin(p * math.pi)
    # Back wall and posts.
    cv.shaded_rect(8, 20, 68, 60, lighter(WOOD, 0.2), radius=2)
    # The keeper: a round friendly head behind the counter, waving.
    hx, hy = 38, 38 - bob
    cv.shaded_ellipse(hx - 12, hy - 12, hx + 12, hy + 12, PALETTE["teal"])
    for x in (-4, 4):
        cv.ellipse(hx + x - 2, hy - 3, hx + x + 2, hy + 2, fill=c("outline"), outline=False)
    arc(cv, hx - 5, hy, hx + 5, hy + 7, 20, 160, c("outline"), width=1.5)
    ang = math.radians(-60 + 70 * p)
    ax, ay = hx + 14, hy + 8
    cv.line([(ax, ay), (ax + 10 * math.cos(ang), ay + 10 * math.sin(ang))], fill=c("outline"), width=5)
    cv.line([(ax, ay), (ax + 10 * math.cos(ang), ay + 10 * math.sin(ang))], fill=c("teal"), width=3)
    # Counter.
    cv.shaded_rect(4, 52, 72, 79, WOOD, radius=3)
    cv.rect(4, 50, 72, 56, fill=rgba(darker(WOOD, 0.25)), radius=2)
    cv.ellipse(10, 62, 20, 72, fill=c("gold"), width=1.5)
    cv.line([(15, 64), (15, 70)], fill=c("gold_dark"), width=1.5)
    # Awning with a scalloped edge that flutters.
    for k in range(6):
        x0 = 2 + k * 12
        col = PALETTE["orange"] if k % 2 == 0 else WHITE
        cv.polygon([(x0 + 2, 4), (x0 + 14, 4), (x0 + 12, 18), (x0, 18)], fill=rgba(col), width=1.5)
        dy = 1.5 * math.sin(p * math.pi * 2 + k)
        cv.ellipse(x0, 14 + dy, x0 + 12, 22 + dy, fill=rgba(col), width=1.5)
    cv.rect(2, 2, 74, 7, fill=rgba(darker(PALETTE["orange"], 0.3)), radius=2)


def zony():
    return sheet(10, 76, 80, _zony_cell)


# --- TV teleport: an old set with rabbit ears (5 cells, ping-pong) -------

def _tv_cell(cv, i):
    p = i / 4
    # Antennas, tips blinking.
    cv.line([(32, 16), (20, 3)], fill=c("stone_dark"), width=2)
    cv.line([(32, 16), (46, 4)], fill=c("stone_dark"), width=2)
    cv.ellipse(17, 0.5, 23, 6.5, fill=rgba(mix(PALETTE["danger"], WHITE, p * 0.6)), width=1.2)
    cv.ellipse(43, 1, 49, 7, fill=rgba(mix(PALETTE["teal"], WHITE, (1 - p) * 0.6)), width=1.2)
    cv.shaded_rect(6, 14, 58, 56, PALETTE["earth"], radius=7)
    # Screen: its glow swells over the cells.
    scr = mix(PALETTE["water_dark"], PALETTE["sky"], 0.3 + 0.5 * p)
    cv.rect(11, 19, 45, 51, fill=rgba(scr), radius=6)
    cv.rect(14, 22, 26, 30, fill=rgba(lighter(scr, 0.5)), radius=3, outline=False)
    for k in range(3):
        y = 30 + k * 6 + p * 3
        cv.line([(15, y), (41, y)], fill=rgba(lighter(scr, 0.25)), width=1.2)
    for k, y in enumerate((25, 35)):
        cv.shaded_ellipse(48, y, 54, y + 6, PALETTE["gold"], width=1.2)
    for k in range(3):
        cv.line([(48, 45 + k * 3), (54, 45 + k * 3)], fill=c("outline"), width=1)
    for x in (14, 50):
        cv.rect(x - 3, 56, x + 3, 62, fill=c("stone_dark"), radius=1.5, width=1.5)


def tv():
    return sheet(5, 64, 64, _tv_cell)


# --- challenge tent (200 x 124) -------------------------------------------
# The game draws the marquee sign (160 x 100) 35 pixels above the tent's
# middle, so it covers the top of the tent; the striped sides and the
# curtained entrance below it stay in view.

def _circus(cv):
    red = PALETTE["danger"]
    # Tent body: stripes in a trapezoid.
    body = [(16, 120), (30, 30), (170, 30), (184, 120)]
    cv.polygon(body, fill=rgba(WHITE))
    for k in range(8):
        if k % 2 == 0:
            x0t, x1t = 30 + k * 17.5, 30 + (k + 1) * 17.5
            x0b, x1b = 16 + k * 21, 16 + (k + 1) * 21
            cv.polygon([(x0b, 120), (x0t, 30), (x1t, 30), (x1b, 120)], fill=rgba(red), outline=False)
    outline_only(cv, body)
    # Roof: a scalloped cone.
    cv.polygon([(22, 34), (100, 2), (178, 34)], fill=rgba(red))
    for k in range(8):
        x = 22 + k * 19.5
        cv.ellipse(x, 28, x + 19.5, 40, fill=rgba(PALETTE["gold"] if k % 2 else red), width=1.5)
    for x in (22, 178):
        cv.line([(x, 34), (x, 10)], fill=c("outline"), width=2)
        cv.polygon([(x, 10), (x + 12, 14), (x, 18)], fill=c("gold"), width=1.2)
    # Entrance with the curtains drawn back.
    door = [(74, 120), (74, 88), (100, 74), (126, 88), (126, 120)]
    cv.polygon(door, fill=c("night"))
    cv.polygon([(74, 120), (74, 88), (92, 78), (82, 120)], fill=c("magic"), width=1.5)
    cv.polygon([(126, 120), (126, 88), (108, 78), (118, 120)], fill=c("magic"), width=1.5)
    outline_only(cv, door)
    cv.ellipse(92, 96, 108, 112, fill=rgba(lighter(PALETTE["night"], 0.12)), outline=False)


def circus():
    return whole(200, 124, _circus)


# --- the marquee sign (3 cells of 160 x 100) -------------------------------
# A board ringed with bulbs; the three cells light the bulbs in turn.

def _sign_cell(cv, i):
    cv.shaded_rect(4, 6, 156, 94, PALETTE["magic_dark"], radius=14)
    cv.rect(14, 16, 146, 84, fill=c("night"), radius=8, width=2)
    # Stars and a crown of rays: the challenge.
    cv.polygon(star_points(80, 50, 26, 11), fill=c("gold"), width=2)
    cv.polygon(star_points(78, 48, 17, 7), fill=rgba(lighter(PALETTE["gold"], 0.45)), outline=False)
    for x in (38, 122):
        cv.polygon(star_points(x, 52, 13, 5.5), fill=c("orange"), width=1.5)
    for k in range(5):
        a = math.radians(200 + k * 35)
        cv.line([(80 + 32 * math.cos(a), 50 + 32 * math.sin(a) * 0.9),
                 (80 + 40 * math.cos(a), 50 + 40 * math.sin(a) * 0.9)], fill=c("cream"), width=2.5)
    # Bulbs around the board.
    bulbs = []
    for k in range(11):
        bulbs.append((14 + k * 13.2, 11))
        bulbs.append((14 + k * 13.2, 89))
    for k in range(1, 6):
        bulbs.append((9, 11 + k * 13))
        bulbs.append((151, 11 + k * 13))
    for n, (x, y) in enumerate(bulbs):
        lit = (n + i) % 3 == 0
        col = (255, 246, 190) if lit else darker(PALETTE["gold_dark"], 0.2)
        cv.ellipse(x - 3, y - 3, x + 3, y + 3, fill=rgba(col), width=1.2)


def sign():
    return sheet(3, 160, 100, _sign_cell)


# --- ticket gate: two guards with crossed spears (10 cells: 0 shut .. 9 open)

def _guard(cv, x, facing, spear_ang):
    # Spear first, behind the guard.
    a = math.radians(spear_ang)
    hx, hy = x + 8 * facing, 52
    tx, ty = hx + 40 * math.cos(a) * facing, hy - 40 * math.sin(a)
    bx, by = hx - 24 * math.cos(a) * facing, hy + 24 * math.sin(a)
    cv.line([(bx, by), (tx, ty)], fill=c("outline"), width=4)
    cv.line([(bx, by), (tx, ty)], fill=rgba(WOOD), width=2)
    ux, uy = math.cos(a) * facing, -math.sin(a)
    nx, ny = -uy, ux
    cv.polygon([(tx + ux * 9, ty + uy * 9), (tx + nx * 4, ty + ny * 4), (tx - nx * 4, ty - ny * 4)],
               fill=c("stone"), width=1.5)
    # Body, head and helmet.
    cv.shaded_rect(x - 11, 44, x + 11, 72, GUARD, radius=6)
    cv.rect(x - 11, 58, x + 11, 62, fill=c("gold"), outline=True, width=1.2)
    for lx in (-6, 6):
        cv.rect(x + lx - 3.5, 70, x + lx + 3.5, 79, fill=c("ink"), radius=2, width=1.2)
    cv.shaded_ellipse(x - 11, 24, x + 11, 46, (246, 206, 170))
    cv.ellipse(x + 2 * facing - 1.5, 32, x + 2 * facing + 1.5, 36, fill=c("outline"), outline=False)
    cv.ellipse(x + 7 * facing - 1.5, 32, x + 7 * facing + 1.5, 36, fill=c("outline"), outline=False)
    arc(cv, x - 12, 20, x + 12, 40, 180, 360, c("outline"), width=2)
    cv.polygon([(x - 12, 31), (x - 12, 27), (x - 9, 21), (x, 17), (x + 9, 21), (x + 12, 27), (x + 12, 31)],
               fill=c("stone"), width=1.5)
    cv.polygon([(x - 2, 17), (x, 9), (x + 2, 17)], fill=c("danger"), width=1.2)
    # Arm holding the spear.
    cv.ellipse(hx - 4, hy - 4, hx + 4, hy + 4, fill=rgba(darker(GUARD, 0.1)), width=1.5)


def _guards_cell(cv, i):
    t = i / 9
    ease = t * t * (3 - 2 * t)
    left = 50 - 32 * ease
    right = 94 + 32 * ease
    ang = 40 + 50 * ease  # spears crossed low, then held upright
    _guard(cv, left, 1, ang)
    _guard(cv, right, -1, ang)


def guards():
    return sheet(10, 144, 80, _guards_cell)


# --- teleport pad: a rune disc with rings of light rising (10 cells, loop)

def _gate_cell(cv, i):
    cx = 45
    base = 76
    # Light column.
    cv.polygon([(cx - 26, base), (cx - 20, 14), (cx + 20, 14), (cx + 26, base)],
               fill=rgba(mix(PALETTE["magic"], WHITE, 0.7)), outline=False)
    # Three rings rising in turn; one cell of the loop moves each a tenth.
    for k in range(3):
        ph = ((i / 10) + k / 3) % 1.0
        y = base - 6 - ph * 60
        w = 26 - ph * 6
        col = mix(PALETTE["magic"], WHITE, 0.2 + 0.5 * ph)
        arc(cv, cx - w, y - 5, cx + w, y + 5, 0, 360, rgba(col), width=3)
    for k in range(4):
        ph = ((i / 10) * 2 + k / 4) % 1.0
        sparkle(cv, cx + (-14, 6, 16, -4)[k], base - 10 - ph * 58, 3 + (k % 2))
    cv.ellipse(cx - 36, base - 8, cx + 36, base + 12, fill=c("stone_dark"))
    cv.ellipse(cx - 32, base - 8, cx + 32, base + 6, fill=c("stone"), outline=False)
    cv.ellipse(cx - 24, base - 5, cx + 24, base + 3, fill=rgba(mix(PALETTE["magic"], WHITE, 0.3)),
               outline=rgba(PALETTE["magic_dark"]), width=1.5)
    for k in range(6):
        a = math.radians(k * 60 + i * 6)
        x, y = cx + 28 * math.cos(a), base - 1 + 6 * math.sin(a)
        cv.ellipse(x - 2, y - 1.5, x + 2, y + 1.5, fill=c("teal"), outline=False)


def gate():
    return sheet(10, 90, 90, _gate_cell)


# --- exit arrow (13 cells): shut grey at 0, lit by 6, pulsing 7 to 12 -----
# It points right; the game mirrors it for a gate on the left side.

def _strelka_cell(cv, i):
    lit = min(1.0, i / 6)
    pulse = 0 if i < 7 else math.sin((i - 7) / 5 * math.pi)
    col = mix(PALETTE["stone"], PALETTE["grass"], lit)
    dx = 4 * pulse
    if i >= 5:
        r = 24 + 6 * pulse
        cv.ellipse(32 - r + dx, 32 - r, 32 + r + dx, 32 + r, fill=rgba(mix(PALETTE["leaf"], WHITE, 0.55)),
                   outline=False)
    pts = [(8 + dx, 24), (32 + dx, 24), (32 + dx, 12), (56 + dx, 32), (32 + dx, 52), (32 + dx, 40), (8 + dx, 40)]
    cv.polygon(pts, fill=rgba(col))
    cv.polygon([(11 + dx, 27), (34 + dx, 27), (34 + dx, 18), (47 + dx, 29), (11 + dx, 31)],
               fill=rgba(lighter(col, 0.35)), outline=False)
    outline_only(cv, pts)
    if i >= 7:
        sparkle(cv, 52 + dx, 20 + 4 * (i % 2), 3 + 3 * pulse)


def strelka():
    return sheet(13, 64, 64, _strelka_cell)


# --- board sign: a dark board on two legs (128 x 80) ----------------------
# The game writes a green line at 15 px above the middle and a number at
# 10 px below it, so the board keeps both areas dark and plain.

def _table(cv):
    for x in (22, 100):
        cv.shaded_rect(x, 56, x + 7, 80, WOOD, radius=2)
    cv.shaded_rect(2, 2, 126, 66, WOOD, radius=6)
    cv.rect(8, 8, 120, 60, fill=rgba(darker(PALETTE["night"], 0.25)), radius=4, width=2)
    cv.line([(12, 12), (40, 12)], fill=rgba(lighter(PALETTE["night"], 0.2)), width=1.5)
    for x, y in ((6, 6), (122, 6), (6, 62), (122, 62)):
        cv.ellipse(x - 1.8, y - 1.8, x + 1.8, y + 1.8, fill=c("gold"), outline=False)


def table():
    return whole(128, 80, _table)


# --- air source: a cluster of pipes that breathe bubbles (64 x 84) -------

def _organ(cv):
    pipe = (110, 170, 186)
    for x, top, w in ((10, 28, 12), (26, 10, 13), (42, 22, 12)):
        cv.shaded_rect(x, top, x + w, 74, pipe, radius=3)
        cv.rect(x - 2, top - 3, x + w + 2, top + 4, fill=rgba(darker(pipe, 0.25)), radius=2)
        cv.ellipse(x + 2, top - 2, x + w - 2, top + 3, fill=c("water_dark"), outline=False)
    cv.shaded_rect(4, 70, 60, 83, PALETTE["stone"], radius=4)
    for x, y, r in ((32, 4, 3), (18, 20, 2.5), (48, 13, 2.5), (38, 1, 1.8)):
        cv.ellipse(x - r, y - r, x + r, y + r, fill=c("sky_light"), width=1.2)


def organ():
    return whole(64, 84, _organ)


# --- the cab (200 x 100), facing right as it drives in -------------------

def _car(cv):
    body = [(6, 70), (8, 50), (20, 46), (46, 42), (64, 18), (126, 18), (150, 42), (188, 48), (196, 58),
            (196, 74), (6, 74)]
    cv.polygon(body, fill=rgba(CAB))
    cv.polygon([(10, 56), (20, 48), (46, 44), (64, 22), (120, 22), (124, 30), (60, 40), (14, 58)],
               fill=rgba(lighter(CAB, 0.3)), outline=False)
    outline_only(cv, body)
    # Windows.
    cv.polygon([(56, 42), (70, 24), (94, 24), (94, 42)], fill=c("sky_light"), width=2)
    cv.polygon([(102, 42), (102, 24), (122, 24), (140, 42)], fill=c("sky_light"), width=2)
    cv.line([(62, 38), (72, 27)], fill=c("white"), width=2)
    # Checker band.
    for k in range(18):
        for row in range(2):
            if (k + row) % 2 == 0:
                cv.rect(16 + k * 9, 52 + row * 5, 25 + k * 9, 57 + row * 5, fill=c("outline"), outline=False)
    cv.rect(16, 52, 178, 62, fill=None, width=1.2)
    # Roof sign.
    cv.shaded_rect(80, 6, 110, 18, PALETTE["orange"], radius=3)
    cv.rect(86, 10, 104, 14, fill=c("cream"), outline=False)
    # Lights and bumpers.
    cv.shaded_ellipse(184, 50, 196, 60, (255, 244, 170))
    cv.rect(4, 52, 12, 60, fill=c("danger"), radius=2, width=1.5)
    cv.rect(2, 70, 198, 78, fill=c("stone"), radius=3)
    # Wheels.
    for x in (46, 156):
        cv.ellipse(x - 17, 62, x + 17, 96, fill=c("ink"))
        cv.ellipse(x - 8, 71, x + 8, 87, fill=c("stone"), width=1.5)
        cv.ellipse(x - 3, 76, x + 3, 82, fill=c("stone_dark"), outline=False)


def car_wumo():
    return whole(200, 100, _car)


# --- the headlight beam (128 x 64), spreading to the right ----------------

def _fara(cv):
    outer = (255, 240, 176)
    inner = (255, 250, 222)
    cv.polygon([(2, 26), (126, 2), (126, 62), (2, 38)], fill=rgba(outer), outline=False)
    cv.polygon([(2, 29), (126, 16), (126, 48), (2, 35)], fill=rgba(inner), outline=False)
    cv.ellipse(0, 24, 14, 40, fill=c("white"), outline=False)


def fara():
    return whole(128, 64, _fara)
