"""The Town's characters (subj/<n>.png, a strip of cells each): the
picture is also the character's touch and wall-test box. Their descriptors
(cell size and count) are in world.txt; the number of each is its picture
kind in the levels' "art" blocks.
"""

import math

from PIL import Image

from style import PALETTE, Canvas, c


def eyes(cv, x, y, r=3.0, gap=8):
    for ex in (x - gap / 2, x + gap / 2):
        cv.ellipse(ex - r, y - r, ex + r, y + r, fill=c("white"), width=1)
        cv.ellipse(ex - r * 0.45 + 1, y - r * 0.45, ex + r * 0.45 + 1, y + r * 0.45,
                   fill=c("outline"), outline=False)


def person(coat, hat):
    """A round-headed townsperson, 40 x 56, who sways and waves."""

    def draw(cv, i, cells):
        sway = math.sin(i / cells * 2 * math.pi) * 1.5
        for lx in (14, 22):
            cv.rect(lx, 42, lx + 5, 54, fill=c("ink"), radius=2)
        cv.shaded_rect(8 + sway, 24, 32 + sway, 46, PALETTE[coat], radius=6)
        arm = 20 - 6 * math.sin(i / cells * 2 * math.pi)
        cv.line([(31 + sway, 28), (38, arm)], fill=c("outline"), width=3)
        cv.shaded_ellipse(9 + sway, 4, 31 + sway, 26, PALETTE["cream"])
        eyes(cv, 21 + sway, 15)
        cv.shaded_rect(7 + sway, 2, 33 + sway, 9, PALETTE[hat], radius=3)

    return draw


def dog(cv, i, cells):
    """48 x 36: trots with its tail up."""
    step = 3 if i % 2 else -3
    for lx in (12, 34):
        cv.line([(lx, 26), (lx + step, 34)], fill=c("outline"), width=3)
        cv.line([(lx + 4, 26), (lx + 4 - step, 34)], fill=c("outline"), width=3)
    cv.line([(6, 18), (1, 6 + step)], fill=c("earth_dark"), width=4)
    cv.shaded_ellipse(4, 12, 40, 30, PALETTE["wood"])
    cv.shaded_ellipse(28, 2, 46, 20, PALETTE["wood"])
    cv.ellipse(30, 2, 36, 12, fill=c("earth_dark"))
    eyes(cv, 40, 10, r=2.5, gap=5)


def cat(cv, i, cells):
    """40 x 32: a quick grey cat."""
    step = 3 if i % 2 else -3
    for lx in (10, 28):
        cv.line([(lx, 22), (lx + step, 30)], fill=c("outline"), width=3)
    cv.line([(5, 16), (2, 4 - step)], fill=c("stone_dark"), width=3)
    cv.shaded_ellipse(4, 10, 32, 26, PALETTE["stone"])
    cv.polygon([(24, 6), (26, 0), (29, 5)], fill=c("stone"))
    cv.polygon([(31, 5), (34, 0), (36, 6)], fill=c("stone"))
    cv.shaded_ellipse(22, 3, 38, 19, PALETTE["stone"])
    eyes(cv, 31, 11, r=2.2, gap=5)


def carpet(cv, i, cells):
    """96 x 24: a flying carpet, its fringe rippling; the hero stands on it."""
    wave = math.sin(i / cells * 2 * math.pi) * 2
    cv.shaded_rect(6, 6 + wave, 90, 16 - wave, PALETTE["danger"], radius=4)
    cv.rect(14, 9 + wave, 82, 13 - wave, fill=c("gold"), outline=False)
    for fx in range(8, 90, 8):
        cv.line([(fx, 17), (fx + wave, 22)], fill=c("gold_dark"), width=2)


SUBJECTS = [
    # number, w, h, cells, draw
    (1, 40, 56, 4, person("teal", "magic")),     # the mayor
    (2, 40, 56, 4, person("orange", "white")),   # the baker
    (3, 48, 36, 4, dog),
    (4, 40, 32, 4, cat),
    (5, 96, 24, 4, carpet),
]


def make_subjects(save_masked):
    for number, w, h, cells, draw in SUBJECTS:
        sheet = Image.new("RGBA", (w * cells, h), (0, 0, 0, 0))
        for i in range(cells):
            cv = Canvas(w, h)
            draw(cv, i, cells)
            sheet.alpha_composite(cv.final(), (w * i, 0))
        save_masked(sheet, f"world/meadow/subj/{number}.png", (w * cells, h))
