"""Keys and locks in three matching colours: 1 silver, 2 gold, 3 blue (the
order of the grey, yellow and blue key hints)."""

import math

from PIL import Image

from use_common import (S, UCanvas, c, darker, lighter, rgba, sheet, sparkle, arc)

KEY_COLOURS = {
    1: (196, 202, 218),   # silver
    2: (250, 204, 50),    # gold
    3: (72, 146, 232),    # blue
}


def _key_cell(cv, i, base):
    # Ping-pong over 8 cells: the key turns about its long axis and back,
    # its glint sliding down the shaft.
    t = i / 7
    w = 0.3 + 0.7 * math.cos(t * math.pi / 2 * 0.92)
    cx = 25
    dark = darker(base, 0.35)

    def X(x):
        return cx + (x - cx) * w

    # Bit (teeth) at the bottom, on the right of the shaft.
    cv.polygon([(X(25), 34), (X(34), 34), (X(34), 38), (X(31), 38), (X(31), 41), (X(34), 41),
                (X(34), 45), (X(25), 45)], fill=rgba(darker(base, 0.1)))
    # Shaft.
    cv.rect(X(22), 16, X(28), 46, fill=rgba(darker(base, 0.1)), radius=1.5 * w)
    cv.rect(X(23.5), 19, X(25.5), 44, fill=rgba(lighter(base, 0.35)), outline=False)
    # Bow: a ring.
    cv.ellipse(X(14), 3, X(36), 23, fill=rgba(base))
    cv.ellipse(X(15.5), 4.5, X(27), 15, fill=rgba(lighter(base, 0.3)), outline=False)
    cv.ellipse(X(20), 8, X(30), 18, fill=c("outline"), outline=rgba(dark), width=1.5)
    if w > 0.45:
        gy = 17 + 26 * t
        cv.line([(X(22.5), gy), (X(27.5), gy - 3)], fill=c("white"), width=1.5)
    if i in (0, 4, 7):
        sparkle(cv, X(17 + 4 * t), 7 + 20 * t, 4)


def key(n):
    base = KEY_COLOURS[n]
    return sheet(8, 50, 50, lambda cv, i: _key_cell(cv, i, base))


def key1():
    return key(1)


def key2():
    return key(2)


def key3():
    return key(3)


def _padlock(base, glint_t):
    """The padlock alone on its own canvas, so that it can be swung."""
    cv = UCanvas(74, 64)
    dark = darker(base, 0.3)
    # Shackle.
    arc(cv, 25, 6, 49, 34, 180, 360, c("outline"), width=8)
    arc(cv, 25, 6, 49, 34, 180, 360, rgba(lighter(base, 0.1)), width=4.5)
    cv.rect(25, 19, 29.5, 30, fill=rgba(base), width=1.5)
    cv.rect(44.5, 19, 49, 30, fill=rgba(base), width=1.5)
    # Body.
    cv.shaded_rect(19, 26, 55, 56, base, radius=6)
    cv.rect(19, 26, 55, 31, fill=rgba(dark), radius=3)
    # Keyhole.
    cv.ellipse(33, 36, 41, 44, fill=c("outline"), outline=False)
    cv.polygon([(35, 41), (39, 41), (40.5, 50), (33.5, 50)], fill=c("outline"), outline=False)
    # Glint over the body.
    gx = 22 + 28 * glint_t
    cv.line([(gx, 52), (gx + 6, 34)], fill=c("white", 255), width=2)
    return cv


def _chain(cv, base, x0, x1, y):
    step = 9
    k = 0
    x = x0
    while x < x1 - 2:
        if k % 2 == 0:
            cv.ellipse(x, y - 4, x + 11, y + 4, fill=None, outline=c("outline"), width=3.5)
            cv.ellipse(x, y - 4, x + 11, y + 4, fill=None, outline=rgba(darker(base, 0.15)), width=1.5)
        else:
            cv.rect(x + 1, y - 1.5, x + 11, y + 1.5, fill=rgba(darker(base, 0.15)), width=1.2)
        x += step
        k += 1


def _lock_cell(cv, i, base):
    # Ping-pong over 6 cells: the padlock swings gently on its chain.
    t = i / 5
    _chain(cv, base, 1, 24, 42)
    _chain(cv, base, 50, 73, 42)
    lock = _padlock(base, t)
    angle = -6 + 12 * t
    rot = lock.img.rotate(angle, resample=Image.BICUBIC, center=(37 * S, 10 * S))
    cv.img.alpha_composite(rot)
    if i in (0, 5):
        sparkle(cv, 24 + 26 * t, 30, 5)


def lock(n):
    base = KEY_COLOURS[n]
    return sheet(6, 74, 64, lambda cv, i: _lock_cell(cv, i, base))


def lock1():
    return lock(1)


def lock2():
    return lock(2)


def lock3():
    return lock(3)
