"""The Lake's own art in world 0 ("meadow"): the diving bell (vehicle 1, its
body, its collision picture), the two bags, the water enemies (crab, fish,
pike) and the two lake backgrounds (the shore's, the deep lake's).

Called by gen_world.py, which owns the saving helpers; the pictures follow
the same black-mask rules.
"""

import math
import random

from PIL import Image

from style import PALETTE, Canvas, c, darker, layer, lighter, rgba

BELL_W, BELL_H, BELL_CELLS = 80, 56, 4
BELL_COLL_W, BELL_COLL_H = 64, 44


def draw_bell(cv, i):
    """A round diving bell with a glass window (left open so the rider shows
    through) and a propeller that turns over the cells."""
    # Hull.
    cv.shaded_ellipse(6, 6, 74, 52, PALETTE["gold"], width=2)
    cv.rect(20, 44, 60, 54, fill=c("gold_dark"), radius=3)
    # Rivets round the window.
    for k in range(8):
        a = k / 8 * 2 * math.pi
        x, y = 40 + math.cos(a) * 20, 27 + math.sin(a) * 17
        cv.ellipse(x - 1.6, y - 1.6, x + 1.6, y + 1.6, fill=c("gold_dark"), outline=False)
    # The window: a ring of glass edge round a transparent middle.
    cv.ellipse(24, 12, 56, 42, fill=c("sky_light", 255), width=2)
    cv.ellipse(27, 15, 53, 39, fill=(0, 0, 0, 0), outline=False)
    # Lamp on top.
    cv.ellipse(35, 0, 45, 9, fill=c("white"), width=1)
    # Propeller at the back: its blades turn.
    turn = math.cos(i / BELL_CELLS * math.pi)
    cv.rect(0, 25, 8, 31, fill=c("stone_dark"), radius=1, width=1)
    cv.ellipse(0, 28 - 11 * abs(turn), 6, 28 + 11 * abs(turn) + 0.5, fill=c("stone"), width=1)


def bell_body():
    sheet = Image.new("RGBA", (BELL_W * BELL_CELLS, BELL_H), (0, 0, 0, 0))
    for i in range(BELL_CELLS):
        cv = Canvas(BELL_W, BELL_H)
        draw_bell(cv, i)
        sheet.alpha_composite(cv.final(), (BELL_W * i, 0))
    return sheet


def bell_collision():
    # Only its size counts: the box the walls meet.
    cv = Canvas(BELL_COLL_W, BELL_COLL_H)
    cv.rect(0, 0, BELL_COLL_W, BELL_COLL_H, fill=c("gold_dark"), outline=False)
    return cv


def draw_bag(cv, body, tie):
    cv.shaded_ellipse(4, 10, 36, 38, PALETTE[body], width=2)
    cv.polygon([(14, 12), (20, 2), (26, 12)], fill=c(body), width=2)
    cv.rect(13, 9, 27, 14, fill=c(tie), radius=2, width=1)
    rnd = random.Random(len(body))
    for _ in range(3):
        x, y = rnd.uniform(10, 28), rnd.uniform(18, 32)
        cv.line([(x, y), (x + 4, y + 2)], fill=c("outline", 160), width=1)


def bag(body, tie):
    cv = Canvas(40, 40)
    draw_bag(cv, body, tie)
    return cv


def draw_crab(cv, i, cells):
    step = 2 if i % 2 else -2
    for side in (-1, 1):
        for k in range(3):
            x0 = 24 + side * (8 + k * 4)
            cv.line([(x0, 22), (x0 + side * 5, 32 + (step if k % 2 else -step))],
                    fill=c("outline"), width=2)
        cx = 24 + side * 17
        cv.ellipse(cx - 6, 4 + step * side * 0.5, cx + 6, 14 + step * side * 0.5,
                   fill=c("danger"), width=2)
    cv.shaded_ellipse(8, 10, 40, 30, PALETTE["orange"], width=2)
    for ex in (19, 29):
        cv.ellipse(ex - 3, 8, ex + 3, 14, fill=c("white"), width=1)
        cv.ellipse(ex - 1, 10, ex + 1.5, 13, fill=c("outline"), outline=False)


def draw_fish(cv, i, cells):
    wag = math.sin(i / cells * 2 * math.pi) * 5
    cv.polygon([(8, 18), (0, 8 + wag), (0, 28 + wag)], fill=c("teal"), width=2)
    cv.shaded_ellipse(6, 6, 44, 30, PALETTE["teal"], width=2)
    cv.polygon([(20, 8), (28, 0), (32, 8)], fill=c("teal"), width=1)
    cv.ellipse(32, 12, 39, 19, fill=c("white"), width=1)
    cv.ellipse(35, 14, 38, 18, fill=c("outline"), outline=False)


def draw_pike(cv, i, cells):
    # Leaps head first, straight up.
    wag = math.sin(i / cells * 2 * math.pi) * 4
    cv.polygon([(20, 52), (10 + wag, 62), (30 + wag, 62)], fill=c("water_dark"), width=2)
    cv.shaded_ellipse(8, 6, 32, 56, PALETTE["water"], width=2)
    cv.polygon([(14, 18), (20, 2), (26, 18)], fill=c("danger"), width=1)
    for ex in (15, 25):
        cv.ellipse(ex - 3, 16, ex + 3, 22, fill=c("white"), width=1)
        cv.ellipse(ex - 1, 18, ex + 1.5, 21, fill=c("outline"), outline=False)


def lake_back(vertical_gradient, hills):
    """The lake: a grey rainy sky over a far shore, the water below."""
    sky = vertical_gradient(1024, 768, darker(PALETTE["sky"], 0.25), lighter(PALETTE["stone"], 0.3))
    cv = Canvas(1024, 768, background=(0, 0, 0, 0))
    rnd = random.Random(7)
    for _ in range(14):
        x, y, r = rnd.uniform(0, 1024), rnd.uniform(20, 260), rnd.uniform(50, 120)
        cv.ellipse(x - r, y - r * 0.4, x + r, y + r * 0.4,
                   fill=c("stone", 120), outline=False)
    hills(cv, 430, 30, 110, 1.3, darker(PALETTE["grass_dark"], 0.1))
    cv.rect(0, 470, 1024, 768, fill=c("water_dark"), outline=False)
    for _ in range(60):
        x, y = rnd.uniform(0, 1024), rnd.uniform(480, 760)
        w = rnd.uniform(20, 60)
        cv.line([(x, y), (x + w, y)], fill=c("water", 150), width=2)
    img = sky.convert("RGBA")
    img.alpha_composite(cv.final())
    return img


# The Deep Lake's view stands still: its area's top edge is at level y 232
# and the water begins at y 500, so the surface crosses the screen here.
DEEP_SURFACE_Y = 268


def deep_lake_back(vertical_gradient):
    """The deep lake from below: rain clouds and the far shore above the
    surface, under it water growing darker with depth, light falling in
    from above, weed and stones on the bed, a few rising bubbles."""
    top = DEEP_SURFACE_Y
    img = vertical_gradient(1024, 768, darker(PALETTE["sky"], 0.25),
                            lighter(PALETTE["stone"], 0.3)).convert("RGBA")
    water = vertical_gradient(1024, 768 - top, lighter(PALETTE["water"], 0.25),
                              darker(PALETTE["water_dark"], 0.35)).convert("RGBA")
    img.paste(water, (0, top))
    rnd = random.Random(19)

    def clouds(cv):
        for _ in range(10):
            x, y, r = rnd.uniform(0, 1024), rnd.uniform(20, 180), rnd.uniform(50, 120)
            cv.ellipse(x - r, y - r * 0.4, x + r, y + r * 0.4, fill=c("stone", 120),
                       outline=False)

    def far_shore(cv):
        pts = [(0, top)]
        for x in range(0, 1025, 16):
            pts.append((x, top - 22 - 12 * math.sin(x / 90 + 0.7)))
        pts.append((1024, top))
        cv.polygon(pts, fill=rgba(darker(PALETTE["grass_dark"], 0.1)), outline=False)

    def rays(cv):
        for k in range(6):
            x = 60 + k * 180 + rnd.uniform(-30, 30)
            w = rnd.uniform(40, 80)
            cv.polygon([(x, top), (x + w, top), (x + w + 170, 768), (x + 110, 768)],
                       fill=c("sky_light", 34), outline=False)

    def bed(cv):
        # Far ridges of the bed, then weed swaying up from it and stones.
        pts = [(0, 768)]
        for x in range(0, 1025, 16):
            pts.append((x, 640 - 26 * math.sin(x / 120 + 1.9) - 10 * math.sin(x / 37)))
        pts.append((1024, 768))
        cv.polygon(pts, fill=rgba(darker(PALETTE["water_dark"], 0.2)), outline=False)
        for _ in range(16):
            x, h = rnd.uniform(0, 1024), rnd.uniform(70, 170)
            base, lean = 700 + rnd.uniform(0, 40), rnd.uniform(-24, 24)
            phase = rnd.uniform(0, 2 * math.pi)
            col = darker(PALETTE["teal"], rnd.uniform(0.3, 0.45))
            pts = []
            for k in range(21):
                t = k / 20
                pts.append((x + lean * t * t + 7 * t * math.sin(t * 2 * math.pi + phase),
                            base - h * t))
            cv.line(pts, fill=rgba(col), width=rnd.uniform(4, 6))
        stone = [(a + b) // 2 for a, b in zip(PALETTE["stone_dark"], PALETTE["water_dark"])]
        for _ in range(9):
            x, r = rnd.uniform(0, 1024), rnd.uniform(22, 48)
            cv.ellipse(x - r, 744 - r * 0.5, x + r, 744 + r * 0.5,
                       fill=rgba(darker(stone, 0.25)), outline=False)

    def bubbles(cv):
        for _ in range(26):
            x, y, r = rnd.uniform(0, 1024), rnd.uniform(top + 30, 700), rnd.uniform(2, 6)
            cv.ellipse(x - r, y - r, x + r, y + r, fill=None, outline=c("sky_light", 110),
                       width=1)

    for draw in (clouds, far_shore, rays, bed, bubbles):
        layer(img, draw)
    return img


def make_lake(save_masked, save_jpeg, enemy_sheet, vertical_gradient, hills):
    save_masked(bell_body(), "world/meadow/veh/1.png", (BELL_W * BELL_CELLS, BELL_H))
    save_masked(bell_collision(), "world/meadow/veh/1_coll.png", (BELL_COLL_W, BELL_COLL_H))
    save_masked(bag("earth", "gold"), "world/meadow/bag/1.png", (40, 40))
    save_masked(bag("cream", "danger"), "world/meadow/bag/2.png", (40, 40))
    enemy_sheet("crab", 48, 36, 2, draw_crab)
    enemy_sheet("fish", 48, 36, 4, draw_fish)
    enemy_sheet("pike", 40, 64, 2, draw_pike)
    save_jpeg(lake_back(vertical_gradient, hills), "world/meadow/back/back3.jpg")
    save_jpeg(deep_lake_back(vertical_gradient), "world/meadow/back/back4.jpg")
