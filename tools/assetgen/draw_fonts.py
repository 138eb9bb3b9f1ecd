"""The two bitmap fonts (50 glyphs each), the clock digits and the 110 key caps.

Glyph order (the game looks characters up by these cells): 0 blank, 1..26
A..Z, 27..36 0..9, 37..48 - ! < / . , : % $ ' + =, 49 ?.
Glyphs are near-white with a dark outline so that the colour the game tints
them with shows, and every glyph sits on one baseline, centred in its cell."""

from PIL import Image, ImageDraw

import draw_util as u
from draw_registry import picture
from draw_util import Canvas, P, rgba
from style import SUPERSAMPLE, darker, lighter

GLYPHS = [" "] + [chr(ord("A") + i) for i in range(26)] + [str(d) for d in range(10)] + \
    list("-!</.,:%$'+=") + ["?"]
assert len(GLYPHS) == 50

# the glyphs that lose most of their width to the limit
NARROWED = "MW%"

TOP = (255, 255, 252)
BOTTOM = (206, 216, 236)


def _glyph(ch, cell, size, stroke, baseline, widest, one_left):
    """One glyph, its ink (outline included) no wider than `widest` pixels:
    the menus draw words at advances down to about 17 of the big cells (the
    name entry, the greeting), so a wide letter is narrowed rather than let
    into its neighbours. The "1" keeps its ink within `one_left` pixels left
    of the cell's centre: the options screen sets the resolution "1024 768"
    only 8 pixels after the last letter of its label."""
    S = SUPERSAMPLE
    cv = Canvas(cell, cell)
    if ch == " ":
        return cv
    wide = Canvas(cell * 3, cell)
    if ch in NARROWED:
        stroke *= 0.75  # so the narrowed strokes keep some light between them
    u.text(wide, cell * 1.5, baseline, ch, size, TOP, stroke=stroke, anchor="ms",
           gradient=(TOP, BOTTOM))
    x0, _, x1, _ = wide.img.getbbox()
    ink = wide.img.crop((x0, 0, x1, cell * S))
    # the "1" is narrowed further, to a stem with its flag and foot
    limit = (widest if ch != "1" else widest * 5 // 8) * S
    if ink.width > limit:
        ink = ink.resize((limit, cell * S), Image.LANCZOS)
    left = (cell * S - ink.width) // 2
    if ch == "1":
        left = max(left, (cell // 2 - one_left) * S)
    cv.img.alpha_composite(ink, (left, 0))
    return cv


@picture("font.png")
def font_big():
    return u.sheet(50, 32, 32, 10, lambda i: _glyph(GLYPHS[i], 32, 27, 2.0, 26, 16, 2))


@picture("d_font.png")
def font_small():
    # the scene's texts set the small glyphs 12 pixels apart
    return u.sheet(50, 16, 16, 10, lambda i: _glyph(GLYPHS[i], 16, 13.5, 1.15, 13, 10, 1))


@picture("time.png")
def clock_digits():
    def cell(i):
        S = SUPERSAMPLE
        cv = Canvas(12, 20)
        f = u.font(17 * S)
        probe = Image.new("L", (48 * S, 40 * S), 0)
        ImageDraw.Draw(probe).text((24 * S, 17 * S), str(i), font=f, fill=255, anchor="ms")
        x0, _, x1, _ = probe.getbbox()
        shift = (24 * S - (x0 + x1) / 2) / S
        u.text(cv, 6 + shift, 16.5, str(i), 17, P("gold"), stroke=1.2, anchor="ms",
               gradient=(lighter(P("gold"), 0.5), P("orange")))
        return cv
    return u.sheet(10, 12, 20, 10, cell)


# ------------------------------------------------------------------ key caps

def _key_labels():
    labels = ["@mouse0", "@mouse1", "@mouse2", "BKSP", "TAB", "CLEAR", "ENTER", "SPACE",
              "PG UP", "PG DN", "END", "HOME", "@left", "@up", "@right", "@down",
              "SELECT", "PRINT", "EXEC", "PRT SC", "INS", "DEL"]
    labels += [str(d) for d in range(10)]
    labels += [chr(ord("A") + i) for i in range(26)]
    labels += ["NUM %d" % d for d in range(10)]
    labels += ["NUM *", "NUM +", "NUM -", "NUM .", "NUM /"]
    labels += ["F%d" % k for k in range(1, 13)]
    labels += ["`", "-", "=", "[", "]", "\\", ";", "'", ",", ".", "/"]
    labels += ["L SHIFT", "R SHIFT", "L CTRL", "R CTRL", "L ALT", "R ALT", "PAUSE", "CAPS", "HELP",
               "NUM SEP", "MENU", "NUM LK", "SCR LK", ""]
    assert len(labels) == 110, len(labels)
    return labels


KEY_FACE = (238, 234, 222)
KEY_LIP = (170, 168, 184)
KEY_BG = (44, 48, 92)
KEY_INK = P("ink")


def _arrow(cv, cx, cy, d):
    pts = {"up": [(cx, cy - 5), (cx + 6, cy + 3.5), (cx - 6, cy + 3.5)],
           "down": [(cx, cy + 5), (cx + 6, cy - 3.5), (cx - 6, cy - 3.5)],
           "left": [(cx - 6, cy), (cx + 3.5, cy - 5.5), (cx + 3.5, cy + 5.5)],
           "right": [(cx + 6, cy), (cx - 3.5, cy - 5.5), (cx - 3.5, cy + 5.5)]}[d]
    cv.polygon(pts, fill=rgba(KEY_INK), outline=False)


def _mouse(cv, cx, cy, which):
    cv.ellipse(cx - 5, cy - 7, cx + 5, cy + 7, fill=rgba(P("white")), outline=rgba(KEY_INK), width=1.2)
    cv.line([(cx, cy - 7), (cx, cy - 1)], fill=rgba(KEY_INK), width=1)
    cv.line([(cx - 5, cy - 1), (cx + 5, cy - 1)], fill=rgba(KEY_INK), width=1)
    hi = rgba(P("orange"))
    if which == 0:
        cv.polygon([(cx - 4.2, cy - 1.5), (cx - 4.0, cy - 4.5), (cx - 2, cy - 6.3), (cx - 0.6, cy - 6.4),
                    (cx - 0.6, cy - 1.5)], fill=hi, outline=False)
    elif which == 1:
        cv.polygon([(cx + 4.2, cy - 1.5), (cx + 4.0, cy - 4.5), (cx + 2, cy - 6.3), (cx + 0.6, cy - 6.4),
                    (cx + 0.6, cy - 1.5)], fill=hi, outline=False)
    else:
        cv.rect(cx - 1.2, cy - 6, cx + 1.2, cy - 2, fill=hi, outline=False)


def _key(label):
    cv = Canvas(48, 18, background=rgba(KEY_BG))
    cv.rect(0.5, 0.5, 47.5, 17.5, fill=rgba(KEY_LIP), radius=3, outline=rgba(P("outline")), width=1)
    cv.rect(2, 1.5, 46, 14.5, fill=rgba(KEY_FACE), radius=2.5, outline=False)
    cv.rect(3, 2.2, 45, 5.0, fill=rgba(lighter(KEY_FACE, 0.5)), radius=1.5, outline=False)
    if label.startswith("@mouse"):
        k = int(label[-1])
        _mouse(cv, 10, 8.5, k)
        u.text(cv, 30, 8.3, ["LEFT", "RIGHT", "MIDDLE"][k], 8.2, KEY_INK, outline=None, condensed=True)
    elif label.startswith("@"):
        _arrow(cv, 24, 8, label[1:])
    elif label:
        size = 11.0 if len(label) <= 2 else 9.0
        S = SUPERSAMPLE
        while size > 6:
            f = u.font(size * S, condensed=True)
            w = ImageDraw.Draw(Image.new("L", (1, 1))).textlength(label, font=f) / S
            if w <= 40:
                break
            size -= 0.5
        u.text(cv, 24, 8.2, label, size, KEY_INK, outline=None, condensed=True)
    return cv


@picture("keyboard.jpg")
def keyboard():
    labels = _key_labels()
    return u.sheet(110, 48, 18, 10, lambda i: _key(labels[i]))
