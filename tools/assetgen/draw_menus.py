"""Menu pictures: the main panel with the game's name, the yes/no panel, the
free profile slot, the game-over words, the spare button strip, the help
hint, the cup-screen frame and empty cup, and the loading bar."""

import math

import draw_util as u
from draw_hud import coin, plate
from draw_registry import picture
from draw_util import Canvas, P, rgba
from style import darker, lighter

PANEL = (44, 40, 104)


def panel(cv, x0, y0, x1, y1, radius=26):
    """A big rounded menu panel with a light border."""
    cv.rect(x0, y0, x1, y1, fill=rgba(P("outline")), radius=radius, outline=False)
    cv.rect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, fill=rgba(P("sky_light")), radius=radius - 2, outline=False)
    cv.rect(x0 + 6, y0 + 6, x1 - 6, y1 - 6, fill=rgba(P("outline")), radius=radius - 5, outline=False)
    cv.rect(x0 + 7.5, y0 + 7.5, x1 - 7.5, y1 - 7.5, fill=rgba(PANEL), radius=radius - 6, outline=False)
    cv.rect(x0 + 12, y0 + 11, x1 - 12, y0 + (y1 - y0) * 0.3, fill=rgba(lighter(PANEL, 0.1)),
            radius=radius - 10, outline=False)


@picture("logo.png")
def logo():
    """Menu panel (title, pause menu, name entry), 400 x 320, drawn at about
    (506, 395); its rows of text fall on the lower two thirds."""
    cv = Canvas(400, 320)
    panel(cv, 2, 2, 398, 318, 30)
    # the game's name on a ribbon of stars
    for k, x in enumerate((60, 340)):
        u.star(cv, x, 58, 14, rgba(P("gold")), rot=-90 + 12 * k, width=2)
    u.text(cv, 200, 62, "ZALVORA", 50, P("gold"), stroke=3.5, condensed=False,
           gradient=(lighter(P("gold"), 0.55), P("orange")))
    for x, y, r in ((92, 28, 5), (312, 30, 4), (120, 96, 3.5), (282, 94, 4.5)):
        u.sparkle(cv, x, y, r, rgba(P("white")), outline=False)
    cv.rect(60, 108, 340, 111, fill=rgba(P("sky_light")), radius=1.5, outline=False)
    return cv


@picture("slot.png")
def slot():
    """Yes/no panel at (512, 384): question at y 425, answers at y 460."""
    cv = Canvas(340, 220)
    panel(cv, 2, 2, 338, 218, 24)
    u.shaded_disc(cv, 170, 62, 34, P("magic"), width=2.5)
    u.text(cv, 170, 64, "?", 48, P("white"), stroke=3, condensed=False)
    # between the sign and the question: the question's wave reaches from
    # about y 136 to 166, the answers from 172 down
    cv.rect(40, 115, 300, 117, fill=rgba(P("sky_light")), radius=1, outline=False)
    return cv


@picture("new.png")
def new_slot():
    """A free profile slot in the list (tinted by the menu)."""
    cv = Canvas(200, 28)
    cv.rect(2, 2, 198, 26, fill=rgba(P("white")), radius=12, width=2)
    for x in range(18, 186, 12):
        cv.line([(x, 20), (x + 6, 20)], fill=rgba(P("stone")), width=1.5)
    u.disc(cv, 100, 13, 8.5, P("sky_light"), width=1.6)
    cv.line([(100, 8.5), (100, 17.5)], fill=rgba(P("outline")), width=2.2)
    cv.line([(95.5, 13), (104.5, 13)], fill=rgba(P("outline")), width=2.2)
    return cv


def _word(s):
    cv = Canvas(400, 124)
    u.text(cv, 203, 67, s, 104, P("outline"), outline=P("outline"), stroke=6, condensed=False)
    u.text(cv, 200, 62, s, 104, P("gold"), stroke=5.5, condensed=False,
           gradient=(lighter(P("gold"), 0.5), P("orange")))
    return cv


@picture("game.png")
def game_word():
    return _word("GAME")


@picture("over.png")
def over_word():
    return _word("OVER")


@picture("button1.png")
def button1():
    """Six 200 x 40 buttons: blue normal, lit, pressed; gold normal, lit, pressed."""
    def cell(i):
        cv = Canvas(200, 40)
        base = [P("water"), P("gold_dark")][i // 3]
        state = i % 3
        col = lighter(base, 0.25) if state == 1 else (darker(base, 0.2) if state == 2 else base)
        dy = 2 if state == 2 else 0
        if state != 2:
            cv.rect(3, 5, 197, 39, fill=rgba(darker(base, 0.45)), radius=14, outline=False)
        cv.rect(3, 2 + dy, 197, 35 + dy, fill=rgba(P("outline")), radius=14, outline=False)
        cv.rect(5, 4 + dy, 195, 33 + dy, fill=rgba(col), radius=12, outline=False)
        if state != 2:
            cv.rect(12, 7 + dy, 188, 16 + dy, fill=rgba(lighter(col, 0.3)), radius=5, outline=False)
        if state == 1:
            cv.rect(5, 4, 195, 33, fill=None, radius=12, outline=rgba(P("white")), width=1.5)
        return cv
    return u.sheet(6, 200, 40, 3, cell)


def _mouse_icon(cv, cx, cy):
    cv.ellipse(cx - 11, cy - 15, cx + 11, cy + 15, fill=rgba(P("white")), width=2)
    cv.line([(cx, cy - 15), (cx, cy - 3)], fill=rgba(P("outline")), width=1.6)
    cv.line([(cx - 11, cy - 3), (cx + 11, cy - 3)], fill=rgba(P("outline")), width=1.6)
    cv.polygon([(cx - 9.5, cy - 4), (cx - 9, cy - 10), (cx - 4, cy - 14), (cx - 1, cy - 14), (cx - 1, cy - 4)],
               fill=rgba(P("orange")), outline=False)
    cv.line([(cx, cy + 15), (cx + 4, cy + 22), (cx + 14, cy + 24)], fill=rgba(P("outline")), width=1.6)


def _keys_icon(cv, cx, cy):
    cv.rect(cx - 26, cy - 13, cx + 26, cy + 13, fill=rgba(P("stone")), radius=5, width=2)
    for r in range(3):
        for k in range(6):
            x = cx - 22 + k * 7.4
            y = cy - 9 + r * 7
            cv.rect(x, y, x + 5.6, y + 5, fill=rgba(P("white")), radius=1.2, outline=False)
    cv.rect(cx - 22, cy + 9, cx + 22, cy + 10.5, fill=rgba(P("white")), outline=False)


@picture("help.png")
def help_hint():
    """Help hint over the hero (cell 0 mouse, cell 1 keyboard); the game puts
    the key cap of the use binding at (64, 77) of the cell."""
    def cell(i):
        cv = Canvas(150, 90)
        cv.rect(2, 2, 148, 88, fill=rgba(P("white")), radius=16, width=2.5)
        cv.rect(8, 7, 142, 30, fill=rgba(lighter(P("sky_light"), 0.5)), radius=10, outline=False)
        if i == 0:
            _mouse_icon(cv, 40, 38)
        else:
            _keys_icon(cv, 40, 38)
        # "use it": an arrow towards a door
        cv.polygon([(72, 34), (88, 34), (88, 28), (100, 38), (88, 48), (88, 42), (72, 42)],
                   fill=rgba(P("grass")), width=1.6)
        cv.rect(108, 18, 134, 56, fill=rgba(P("wood")), radius=6, width=2)
        u.disc(cv, 128, 38, 2.2, P("gold"), width=1)
        # the place of the key cap
        cv.rect(38, 67, 90, 87, fill=rgba(P("sky_light")), radius=5, width=1.5)
        return cv
    return u.sheet(2, 150, 90, 2, cell)


def _cup(cv, cx, cy, col, s=1.0):
    cv.rect(cx - 12 * s, cy + 14 * s, cx + 12 * s, cy + 20 * s, fill=rgba(darker(col, 0.2)), radius=2, width=2)
    cv.rect(cx - 3 * s, cy + 4 * s, cx + 3 * s, cy + 15 * s, fill=rgba(col), width=2)
    for side in (-1, 1):
        cv.ellipse(cx + side * 14 * s - 6 * s, cy - 14 * s, cx + side * 14 * s + 6 * s, cy - 1 * s,
                   fill=None, outline=rgba(P("outline")), width=4)
        cv.ellipse(cx + side * 14 * s - 5 * s, cy - 13 * s, cx + side * 14 * s + 5 * s, cy - 2 * s,
                   fill=None, outline=rgba(col), width=2)
    cv.polygon([(cx - 14 * s, cy - 18 * s), (cx + 14 * s, cy - 18 * s), (cx + 11 * s, cy - 2 * s),
                (cx + 4 * s, cy + 5 * s), (cx - 4 * s, cy + 5 * s), (cx - 11 * s, cy - 2 * s)],
               fill=rgba(col), width=2)


@picture("colon.png")
def colon():
    """A cup not won yet (64 x 64): a grey cup with a question mark."""
    cv = Canvas(64, 64)
    cv.ellipse(8, 50, 56, 62, fill=rgba(P("stone_dark")), outline=False)
    _cup(cv, 32, 34, P("stone"))
    u.text(cv, 32, 22, "?", 20, P("white"), stroke=2, condensed=False)
    return cv


@picture("photo.png")
def photo():
    """The frame round the selected cup (80 x 80)."""
    cv = Canvas(80, 80)
    cv.rect(2, 2, 78, 78, fill=None, radius=14, outline=rgba(P("outline")), width=8)
    cv.rect(4, 4, 76, 76, fill=None, radius=12, outline=rgba(P("gold")), width=4)
    cv.rect(4.5, 4.5, 75.5, 75.5, fill=None, radius=12, outline=rgba(lighter(P("gold"), 0.5)), width=1.2)
    for x, y in ((6, 6), (74, 6), (6, 74), (74, 74)):
        u.sparkle(cv, x, y, 6, rgba(P("white")), width=1.2)
    return cv


@picture("load.png")
def load():
    """Ten segments of the loading bar, laid side by side from x 412."""
    def cell(i):
        cv = Canvas(20, 80)
        a, b = P("grass"), P("gold")
        t = i / 9
        col = tuple(int(a[k] + (b[k] - a[k]) * t) for k in range(3))
        cv.rect(2, 10, 18, 70, fill=rgba(col), radius=6, width=2)
        cv.rect(5, 14, 10, 45, fill=rgba(lighter(col, 0.45)), radius=2.5, outline=False)
        return cv
    return u.sheet(10, 20, 80, 10, cell)
