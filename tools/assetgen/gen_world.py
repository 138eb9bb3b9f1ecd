"""Pictures of the demo installation: the art of world 0 ("meadow": wall and
background tiles, the background pictures, an item override, the two quest
pictures, the enemies and the Town's characters), the 25 cup pictures and
the two logos.

Run with the Debian interpreter: /usr/bin/python3 tools/assetgen/gen_world.py
Outputs land under data/ and are committed. Every world and cup picture is
loaded by the game with black as its transparent colour, so they are saved
under the black mask (style's rules: transparent pixels pure black, no opaque
pixel pure black). Each logo is drawn on its own exact background colour,
which logo.dat names as the logo's transparent and fill colour.
"""

import math
import os
import random

from PIL import Image

import style
import world_lake
import world_pitch
import world_subjects
from style import BLACK, PALETTE, Canvas, c, darker, layer, lighter, rgba

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")
WORLD = os.path.join(DATA, "world", "meadow")


def out_path(rel):
    full = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return full


def save_masked(picture, rel, size=None):
    """PNG under the black mask."""
    img = picture.final() if isinstance(picture, Canvas) else picture
    if size is not None and img.size != size:
        raise ValueError(f"{rel}: size {img.size} is not {size}")
    style._apply_mask(img, BLACK).save(out_path(rel), "PNG", optimize=True)


def save_jpeg(img, rel):
    flat = img.convert("RGB")
    flat = style._avoid_colour(flat, BLACK)
    flat.save(out_path(rel), "JPEG", quality=88, optimize=True)


# ---------------------------------------------------------------------------
# Wall tiles (tile/<n>.png): the picture is also the wall's collision box, so
# each fills its whole rectangle.
# ---------------------------------------------------------------------------

def grass_top(cv, w, h, grass_h=16):
    cv.rect(0, 0, w, h, fill=rgba(PALETTE["earth"]), outline=True)
    rnd = random.Random(w * 31 + h)
    for _ in range(w * h // 220):
        x, y = rnd.uniform(4, w - 8), rnd.uniform(grass_h + 4, h - 8)
        cv.ellipse(x, y, x + rnd.uniform(3, 7), y + rnd.uniform(2, 5),
                   fill=rgba(PALETTE["earth_dark"]), outline=False)
    cv.rect(0, 0, w, grass_h, fill=rgba(PALETTE["grass"]), outline=True)
    cv.rect(3, 3, w - 3, grass_h * 0.45, fill=rgba(PALETTE["leaf"]), outline=False)
    for x in range(0, w, 10):
        cv.polygon([(x + 1, grass_h - 1), (x + 5, grass_h + 6), (x + 9, grass_h - 1)],
                   fill=rgba(PALETTE["grass_dark"]), outline=False)


def earth_block(cv, w, h):
    cv.shaded_rect(0, 0, w, h, PALETTE["earth"], radius=4)
    rnd = random.Random(7)
    for _ in range(6):
        x, y = rnd.uniform(8, w - 16), rnd.uniform(8, h - 16)
        cv.ellipse(x, y, x + 8, y + 6, fill=rgba(PALETTE["earth_dark"]), outline=False)


def stone_block(cv, w, h, seed=3):
    cv.shaded_rect(0, 0, w, h, PALETTE["stone"], radius=5)
    rnd = random.Random(seed)
    # Mortar lines of a few stones.
    for y in range(int(h / 2), h - 4, 32):
        cv.line([(3, y), (w - 3, y)], fill=rgba(PALETTE["stone_dark"]), width=2)
    for _ in range(max(2, w // 40)):
        x = rnd.uniform(10, w - 10)
        cv.line([(x, 3), (x, h / 2)], fill=rgba(PALETTE["stone_dark"]), width=2)


# A hero standing on a wall has his feet 8 pixels below the top of its
# picture: his box is inset 4 pixels above his soles and the wall's 4 below
# its top. The planks are drawn that much lower in their pictures, so he
# stands on the board; the picture keeps its size, which is the wall's box.
PLANK_TOP = 8


def plank(cv, w, h, base):
    t = PLANK_TOP
    cv.rect(0, t, w, h, fill=rgba(darker(base, 0.1)), radius=5)
    cv.rect(3, t + 3, w - 3, t + (h - t) * 0.45, fill=rgba(lighter(base, 0.25)), radius=3,
            outline=False)
    for x in (w * 0.33, w * 0.66):
        cv.line([(x, t + 3), (x, h - 3)], fill=rgba(darker(base, 0.4)), width=2)
    for x in (8, w - 8):
        cy = (t + h) / 2
        cv.ellipse(x - 2.5, cy - 2.5, x + 2.5, cy + 2.5, fill=c("stone_dark"), outline=False)


def make_tiles():
    specs = [
        (1, 64, 64, lambda cv: grass_top(cv, 64, 64)),
        (2, 64, 64, lambda cv: earth_block(cv, 64, 64)),
        (3, 128, 24, lambda cv: plank(cv, 128, 24, PALETTE["wood"])),
        (4, 64, 64, lambda cv: stone_block(cv, 64, 64)),
        (5, 256, 64, lambda cv: grass_top(cv, 256, 64)),
        (6, 256, 64, lambda cv: stone_block(cv, 256, 64, seed=11)),
        (7, 128, 24, lambda cv: plank(cv, 128, 24, PALETTE["stone"])),
        (8, 64, 32, lambda cv: grass_top(cv, 64, 32, grass_h=12)),
    ]
    for n, w, h, draw in specs:
        cv = Canvas(w, h)
        draw(cv)
        save_masked(cv, f"world/meadow/tile/{n}.png", (w, h))


# ---------------------------------------------------------------------------
# Background pieces (btile/<n>.png): drawn behind everything, soft colours.
# ---------------------------------------------------------------------------

def bush(cv):
    for x0, y0, x1, y1 in ((4, 20, 50, 62), (40, 10, 92, 62), (24, 2, 70, 50)):
        cv.shaded_ellipse(x0, y0, x1, y1, PALETTE["grass"])


def tree(cv):
    cv.rect(68, 120, 92, 238, fill=rgba(PALETTE["earth"]), radius=6)
    cv.rect(72, 124, 80, 234, fill=rgba(lighter(PALETTE["earth"], 0.2)), outline=False)
    for x0, y0, x1, y1 in ((6, 60, 96, 150), (64, 54, 154, 150), (28, 4, 132, 110)):
        cv.shaded_ellipse(x0, y0, x1, y1, PALETTE["grass_dark"])
    for x, y in ((50, 40), (100, 70), (40, 100), (120, 110)):
        cv.ellipse(x, y, x + 10, y + 10, fill=c("danger"), width=2)


def flowers(cv):
    for i, (x, col) in enumerate(((10, "pink"), (24, "gold"), (38, "white"))):
        top = 8 + (i % 2) * 6
        cv.line([(x, 40), (x, top + 6)], fill=c("grass_dark"), width=2)
        cv.ellipse(x - 6, top, x + 6, top + 12, fill=c(col), width=2)
        cv.ellipse(x - 2, top + 4, x + 2, top + 8, fill=c("orange"), outline=False)


def fence(cv):
    for x in (6, 46, 86):
        cv.rect(x, 4, x + 16, 56, fill=rgba(PALETTE["wood"]), radius=3)
    cv.rect(0, 16, 128, 26, fill=rgba(lighter(PALETTE["wood"], 0.15)))
    cv.rect(0, 36, 128, 46, fill=rgba(lighter(PALETTE["wood"], 0.15)))


def cloud(cv):
    for x0, y0, x1, y1 in ((4, 34, 74, 86), (50, 8, 130, 86), (104, 30, 176, 86)):
        cv.ellipse(x0, y0, x1, y1, fill=c("white"), outline=c("sky_light"))


def rock(cv):
    cv.polygon([(6, 54), (14, 18), (36, 4), (62, 12), (76, 54)], fill=rgba(PALETTE["stone"]))
    cv.polygon([(18, 22), (36, 10), (50, 16), (30, 30)], fill=rgba(lighter(PALETTE["stone"], 0.3)),
               outline=False)


def stalagmite(cv):
    cv.polygon([(6, 126), (26, 30), (32, 4), (38, 30), (58, 126)], fill=rgba(PALETTE["stone_dark"]))
    cv.polygon([(22, 110), (30, 24), (34, 40), (30, 110)], fill=rgba(PALETTE["stone"]),
               outline=False)


def crystal(cv):
    for pts, col in ((((8, 62), (14, 20), (22, 6), (28, 62)), "magic"),
                     (((22, 62), (30, 14), (38, 2), (42, 62)), "teal")):
        cv.polygon(list(pts), fill=c(col))


def mushroom(cv):
    cv.rect(22, 28, 34, 54, fill=c("cream"), radius=4)
    cv.ellipse(4, 6, 52, 36, fill=c("danger"))
    for x, y in ((16, 14), (32, 12), (40, 22)):
        cv.ellipse(x, y, x + 6, y + 6, fill=c("white"), outline=False)


def make_btiles():
    specs = [(1, 96, 64, bush), (2, 160, 240, tree), (3, 48, 44, flowers), (4, 128, 60, fence),
             (5, 180, 90, cloud), (6, 80, 58, rock), (7, 64, 128, stalagmite), (8, 48, 64, crystal),
             (9, 56, 56, mushroom)]
    for n, w, h, draw in specs:
        cv = Canvas(w, h)
        draw(cv)
        save_masked(cv, f"world/meadow/btile/{n}.png", (w, h))


# ---------------------------------------------------------------------------
# Background pictures (back/back<n>.jpg, 1024x768, opaque).
# ---------------------------------------------------------------------------

def vertical_gradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        t = y / (h - 1)
        col = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        for x in range(w):
            px[x, y] = col
    return img


def hills(cv, base_y, amp, period, phase, col):
    pts = [(0, 768)]
    for x in range(0, 1025, 16):
        pts.append((x, base_y - amp * math.sin((x / period) + phase)))
    pts.append((1024, 768))
    cv.polygon(pts, fill=rgba(col), outline=False)


def make_backs():
    # 1: the meadow: sky, sun, soft hills.
    sky = vertical_gradient(1024, 768, lighter(PALETTE["sky"], 0.1), PALETTE["sky_light"])
    cv = Canvas(1024, 768, background=(0, 0, 0, 0))
    cv.ellipse(780, 70, 900, 190, fill=rgba(lighter(PALETTE["gold"], 0.4)), outline=False)
    hills(cv, 520, 40, 130, 0.5, lighter(PALETTE["grass"], 0.45))
    hills(cv, 600, 30, 90, 2.0, lighter(PALETTE["grass"], 0.25))
    hills(cv, 680, 20, 60, 1.0, lighter(PALETTE["grass_dark"], 0.3))
    img = sky.convert("RGBA")
    img.alpha_composite(cv.final())
    save_jpeg(img, "world/meadow/back/back1.jpg")
    # 2: the caves: dark rock with soft glints.
    cave = vertical_gradient(1024, 768, darker(PALETTE["night"], 0.1), PALETTE["stone_dark"])
    cv = Canvas(1024, 768)
    rnd = random.Random(5)
    for _ in range(40):
        x, y, r = rnd.uniform(0, 1024), rnd.uniform(0, 700), rnd.uniform(20, 70)
        cv.ellipse(x - r, y - r * 0.6, x + r, y + r * 0.6,
                   fill=rgba(lighter(PALETTE["night"], 0.12), 160), outline=False)
    for _ in range(30):
        x, y = rnd.uniform(0, 1024), rnd.uniform(0, 768)
        cv.ellipse(x, y, x + 4, y + 4, fill=rgba(PALETTE["teal"], 200), outline=False)
    hills(cv, 700, 25, 70, 0.3, darker(PALETTE["stone_dark"], 0.2))
    img = cave.convert("RGBA")
    img.alpha_composite(cv.final())
    save_jpeg(img, "world/meadow/back/back2.jpg")


# ---------------------------------------------------------------------------
# Cutscene pictures (cutscene/<n>.jpg, 1024x768, opaque).
# ---------------------------------------------------------------------------

def make_cutscenes():
    # 1: the Treasure Room found: the hero at dusk before a glowing chest.
    sky = vertical_gradient(1024, 768, PALETTE["night"], lighter(PALETTE["magic"], 0.35))
    cv = Canvas(1024, 768, background=(0, 0, 0, 0))
    rnd = random.Random(11)
    for _ in range(60):
        x, y, r = rnd.uniform(0, 1024), rnd.uniform(0, 380), rnd.uniform(1.5, 3.5)
        cv.ellipse(x - r, y - r, x + r, y + r, fill=rgba(PALETTE["cream"], 220), outline=False)
    cv.ellipse(760, 80, 880, 200, fill=rgba(PALETTE["cream"]), outline=False)
    hills(cv, 560, 30, 120, 0.8, darker(PALETTE["grass_dark"], 0.25))
    hills(cv, 640, 20, 80, 2.2, darker(PALETTE["grass_dark"], 0.45))
    # The glow and the chest.
    for k in range(6, 0, -1):
        r = 40 + 26 * k
        cv.ellipse(620 - r, 560 - r * 0.7, 620 + r, 560 + r * 0.7,
                   fill=rgba(lighter(PALETTE["gold"], 0.3), 26), outline=False)
    cv.rect(540, 520, 700, 620, fill=rgba(PALETTE["wood"]), radius=12, width=4)
    cv.rect(530, 488, 710, 536, fill=rgba(darker(PALETTE["wood"], 0.15)), radius=12, width=4)
    cv.rect(606, 512, 634, 556, fill=rgba(PALETTE["gold"]), radius=5, width=3)
    for _ in range(14):
        x, y = rnd.uniform(540, 700), rnd.uniform(380, 480)
        u_r = rnd.uniform(4, 8)
        cv.ellipse(x - u_r, y - u_r, x + u_r, y + u_r, fill=rgba(PALETTE["gold"], 200), outline=False)
    # The hero, seen from behind: body, head and two round ears.
    cv.rect(330, 520, 390, 620, fill=rgba(PALETTE["danger"]), radius=22, width=4)
    cv.ellipse(322, 450, 398, 526, fill=rgba(PALETTE["white"]), width=4)
    cv.ellipse(308, 430, 346, 468, fill=rgba(PALETTE["white"]), width=4)
    cv.ellipse(374, 430, 412, 468, fill=rgba(PALETTE["white"]), width=4)
    cv.rect(0, 620, 1024, 768, fill=rgba(darker(PALETTE["grass_dark"], 0.55)), radius=0,
            outline=False)
    img = sky.convert("RGBA")
    img.alpha_composite(cv.final())
    save_jpeg(img, "world/meadow/cutscene/1.jpg")

    # 2: the top of the Summit reached: the hero on the peak over the clouds,
    # both arms up with the last cup held high over his head, the morning
    # sun well off to the side so nothing covers him.
    img = vertical_gradient(1024, 768, PALETTE["sky"], PALETTE["sky_light"]).convert("RGBA")
    rnd = random.Random(23)

    def sun(cv):
        for k in range(4, 0, -1):
            r = 60 + 18 * k
            cv.ellipse(840 - r, 130 - r, 840 + r, 130 + r,
                       fill=rgba(lighter(PALETTE["gold"], 0.6), 60 - 10 * k), outline=False)
        cv.ellipse(780, 70, 900, 190, fill=rgba(lighter(PALETTE["gold"], 0.45)), outline=False)

    def far(cv):
        for _ in range(18):
            x, y, r = rnd.uniform(0, 1024), rnd.uniform(470, 620), rnd.uniform(40, 90)
            cv.ellipse(x - r, y - r * 0.5, x + r, y + r * 0.5, fill=rgba(PALETTE["white"], 230),
                       outline=False)
        hills(cv, 600, 40, 140, 0.6, darker(PALETTE["stone_dark"], 0.1))

    def glow(cv):
        # Rays round the raised cup, all above the hero's head.
        for k in range(12):
            a = math.radians(k * 30 + 15)
            pts = [(512, 112), (512 + 90 * math.cos(a - 0.12), 112 + 90 * math.sin(a - 0.12)),
                   (512 + 90 * math.cos(a + 0.12), 112 + 90 * math.sin(a + 0.12))]
            if min(p[1] for p in pts) < 170:
                cv.polygon(pts, fill=rgba(lighter(PALETTE["gold"], 0.3), 120), outline=False)

    def peak(cv):
        cv.polygon([(300, 768), (512, 330), (724, 768)], fill=rgba(PALETTE["stone_dark"]), width=4)
        cv.polygon([(452, 453), (512, 330), (572, 453), (540, 430), (512, 455), (484, 430)],
                   fill=rgba(PALETTE["white"]), width=3)

    def hero(cv):
        # Legs apart on the tip, body, scarf, arms up to the cup, the head
        # with its round ears clear below it.
        cv.rect(490, 300, 506, 334, fill=rgba(PALETTE["ink"]), radius=6, width=3)
        cv.rect(518, 300, 534, 334, fill=rgba(PALETTE["ink"]), radius=6, width=3)
        for side in (-1, 1):
            cv.line([(512 + side * 20, 262), (512 + side * 34, 214), (512 + side * 26, 150)],
                    fill=c("outline"), width=12)
            cv.line([(512 + side * 20, 262), (512 + side * 34, 214), (512 + side * 26, 150)],
                    fill=c("white"), width=7)
        cv.rect(486, 246, 538, 312, fill=rgba(PALETTE["danger"]), radius=18, width=4)
        cv.rect(484, 242, 540, 256, fill=rgba(PALETTE["gold"]), radius=6, width=3)
        cv.polygon([(528, 248), (560, 262), (552, 274), (524, 258)], fill=rgba(PALETTE["gold"]),
                   width=3)
        cv.ellipse(482, 186, 542, 246, fill=rgba(PALETTE["white"]), width=4)
        cv.ellipse(472, 172, 500, 200, fill=rgba(PALETTE["white"]), width=4)
        cv.ellipse(524, 172, 552, 200, fill=rgba(PALETTE["white"]), width=4)
        cv.ellipse(500, 212, 508, 220, fill=rgba(PALETTE["outline"]), outline=False)
        cv.ellipse(516, 212, 524, 220, fill=rgba(PALETTE["outline"]), outline=False)
        cv.line([(504, 230), (512, 235), (520, 230)], fill=c("outline"), width=3)
        # The cup: bowl, handles, stem and foot, held in both hands.
        cv.ellipse(476, 96, 496, 122, fill=None, outline=c("outline"), width=4)
        cv.ellipse(528, 96, 548, 122, fill=None, outline=c("outline"), width=4)
        cv.polygon([(486, 88), (538, 88), (528, 126), (496, 126)], fill=rgba(PALETTE["gold"]),
                   width=3)
        cv.rect(506, 124, 518, 140, fill=rgba(PALETTE["gold_dark"]), width=3)
        cv.rect(494, 138, 530, 148, fill=rgba(PALETTE["gold_dark"]), radius=3, width=3)
        cv.ellipse(494, 94, 502, 106, fill=rgba(lighter(PALETTE["gold"], 0.6)), outline=False)
        for side in (-1, 1):
            cv.ellipse(512 + side * 26 - 8, 142, 512 + side * 26 + 8, 158,
                       fill=rgba(PALETTE["white"]), width=3)

    def sparkles(cv):
        for x, y, r in ((450, 80, 9), (580, 70, 11), (600, 140, 7), (430, 140, 7), (512, 52, 8)):
            cv.polygon(style.star_points(x, y, r, r * 0.4, n=4, rot=0),
                       fill=rgba(PALETTE["cream"]), outline=False)

    for draw in (sun, far, glow, peak, hero, sparkles):
        layer(img, draw)
    save_jpeg(img, "world/meadow/cutscene/2.jpg")


# ---------------------------------------------------------------------------
# Item override: a clover coin for slot 26 (set 1). A world override of N cells
# animates through cells 0..N-2, so the sheet carries one extra cell.
# ---------------------------------------------------------------------------

def make_clover():
    cells = 8
    sheet = Image.new("RGBA", (44 * cells, 44), (0, 0, 0, 0))
    for i in range(cells):
        cv = Canvas(44, 44)
        turn = math.cos(i / (cells - 1) * math.pi)  # the coin turns over
        half = 18 * max(0.2, abs(turn))
        cv.ellipse(22 - half, 4, 22 + half, 40, fill=c("gold_dark"))
        cv.ellipse(22 - half * 0.8, 7, 22 + half * 0.8, 37, fill=c("gold"), outline=False)
        if abs(turn) > 0.45:
            for ang in (0, 120, 240):
                a = math.radians(ang - 90)
                x, y = 22 + math.cos(a) * 6 * abs(turn), 22 + math.sin(a) * 6
                cv.ellipse(x - 5 * abs(turn), y - 5, x + 5 * abs(turn), y + 5, fill=c("grass"),
                           width=1)
        sheet.alpha_composite(cv.final(), (44 * i, 0))
    save_masked(sheet, "world/meadow/use/clover.png", (44 * cells, 44))


# ---------------------------------------------------------------------------
# Quest pictures bin/0.png and bin/1.png, 6 cells of 40x40 each.
# ---------------------------------------------------------------------------

def make_quest():
    for j, (body, wing) in enumerate((("pink", "sky_light"), ("gold", "orange"))):
        sheet = Image.new("RGBA", (240, 40), (0, 0, 0, 0))
        for i in range(6):
            cv = Canvas(40, 40)
            flap = math.sin(i / 6 * 2 * math.pi) * 6
            cv.ellipse(4, 10 - flap, 18, 24, fill=c(wing), width=2)
            cv.ellipse(22, 10 - flap, 36, 24, fill=c(wing), width=2)
            cv.shaded_ellipse(13, 12, 27, 34, PALETTE[body], width=2)
            sheet.alpha_composite(cv.final(), (40 * i, 0))
        save_masked(sheet, f"world/meadow/bin/{j}.png", (240, 40))


# ---------------------------------------------------------------------------
# Enemy pictures (monstr/<name>.png): a strip of cells, each also the
# enemy's touch box. Their descriptors (cells, ping-pong) are in world.txt.
# ---------------------------------------------------------------------------

def enemy_sheet(name, w, h, cells, draw):
    sheet = Image.new("RGBA", (w * cells, h), (0, 0, 0, 0))
    for i in range(cells):
        cv = Canvas(w, h)
        draw(cv, i, cells)
        sheet.alpha_composite(cv.final(), (w * i, 0))
    save_masked(sheet, f"world/meadow/monstr/{name}.png", (w * cells, h))


def eyes(cv, x, y, r=3.5, gap=9):
    for ex in (x - gap / 2, x + gap / 2):
        cv.ellipse(ex - r, y - r, ex + r, y + r, fill=c("white"), width=1)
        cv.ellipse(ex - r * 0.45 + 1, y - r * 0.45, ex + r * 0.45 + 1, y + r * 0.45,
                   fill=c("outline"), outline=False)


def draw_slime(cv, i, cells):
    squash = math.sin(i / cells * 2 * math.pi) * 3
    cv.shaded_ellipse(4, 10 + squash, 44, 38, PALETTE["grass"], width=2)
    eyes(cv, 26, 22 + squash)


def draw_beetle(cv, i, cells):
    step = 2 if i % 2 else -2
    for lx in (12, 24, 36):
        cv.line([(lx, 26), (lx + step, 34)], fill=c("outline"), width=2)
    cv.shaded_ellipse(4, 6, 44, 30, PALETTE["magic"], width=2)
    cv.line([(24, 7), (24, 29)], fill=c("magic_dark"), width=2)
    eyes(cv, 36, 16, r=3, gap=6)


def draw_rockfall(cv, i, cells):
    # Whole while it waits and falls; the later cells crumble.
    broken = i
    pieces = [(6, 6, 30, 28), (30, 6, 58, 30), (6, 28, 32, 52), (32, 30, 58, 52)]
    for k, (x0, y0, x1, y1) in enumerate(pieces):
        spread = broken * (2 + k)
        dx = -spread if k % 2 == 0 else spread
        dy = broken * broken * 0.8
        if broken >= 4 and k >= 2:
            continue
        cv.shaded_rect(x0 + dx, y0 + dy, x1 + dx, y1 + dy, PALETTE["stone"], radius=4, width=2)
    if broken == 0:
        eyes(cv, 32, 26, r=4, gap=14)


def draw_bat(cv, i, cells):
    flap = math.sin(i / cells * 2 * math.pi) * 8
    cv.polygon([(24, 16), (2, 8 - flap), (8, 24), (24, 20)], fill=c("night"), width=2)
    cv.polygon([(24, 16), (46, 8 - flap), (40, 24), (24, 20)], fill=c("night"), width=2)
    cv.shaded_ellipse(16, 8, 32, 28, PALETTE["magic_dark"], width=2)
    eyes(cv, 24, 16, r=2.5, gap=6)


def draw_turret(cv, i, cells):
    # Drawn facing right (angle 0); the game turns it toward the hero.
    cv.rect(20, 15, 38, 25, fill=c("stone_dark"), radius=2)
    cv.shaded_ellipse(4, 4, 32, 36, PALETTE["danger"], width=2)
    cv.ellipse(12, 13, 26, 27, fill=c("gold"), width=2)


def make_enemies():
    enemy_sheet("slime", 48, 40, 4, draw_slime)
    enemy_sheet("beetle", 48, 36, 2, draw_beetle)
    enemy_sheet("rockfall", 64, 64, 6, draw_rockfall)
    enemy_sheet("bat", 48, 32, 4, draw_bat)
    enemy_sheet("turret", 40, 40, 1, draw_turret)


# ---------------------------------------------------------------------------
# The 25 cups: five shapes in five colours, 60x60, one per cup.
# ---------------------------------------------------------------------------

CUP_COLOURS = ["gold", "stone", "orange", "teal", "magic"]


def cup_shape(cv, shape, base):
    dark = darker(base, 0.3)
    # Foot and stem, common to all.
    cv.rect(18, 50, 42, 57, fill=rgba(dark), radius=2)
    cv.rect(26, 38, 34, 51, fill=rgba(base))
    if shape == 0:  # classic cup with two handles
        cv.ellipse(4, 10, 20, 30, fill=None, outline=c("outline"), width=3)
        cv.ellipse(40, 10, 56, 30, fill=None, outline=c("outline"), width=3)
        cv.polygon([(12, 6), (48, 6), (42, 34), (18, 34)], fill=rgba(base))
    elif shape == 1:  # goblet
        cv.ellipse(12, 4, 48, 40, fill=rgba(base))
    elif shape == 2:  # star on a post
        pts = []
        for k in range(10):
            r = 20 if k % 2 == 0 else 9
            a = math.radians(-90 + k * 36)
            pts.append((30 + r * math.cos(a), 22 + r * math.sin(a)))
        cv.polygon(pts, fill=rgba(base))
    elif shape == 3:  # shield
        cv.polygon([(12, 4), (48, 4), (48, 22), (30, 42), (12, 22)], fill=rgba(base))
    else:  # crown
        cv.polygon([(10, 36), (10, 10), (20, 22), (30, 6), (40, 22), (50, 10), (50, 36)],
                   fill=rgba(base))
    # A glint, and the cup's rank as dots on the foot.
    cv.ellipse(20, 10, 26, 18, fill=rgba(lighter(base, 0.6)), outline=False)


def make_cups():
    for n in range(1, 26):
        shape = (n - 1) % 5
        base = PALETTE[CUP_COLOURS[(n - 1) // 5]]
        cv = Canvas(60, 60)
        cup_shape(cv, shape, base)
        save_masked(cv, f"cup/{n}.png", (60, 60))


# ---------------------------------------------------------------------------
# Logos: drawn on an exact background colour (logo.dat gives it).
# ---------------------------------------------------------------------------

LOGO_GAME_BG = (120, 190, 240)
LOGO_STUDIO_BG = (246, 246, 240)


def letter_shapes():
    """Block letters of ZALVORA and ORVELLE on a 5x7 grid, 1 = filled."""
    return {
        "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
        "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
        "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
        "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
        "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
        "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
        "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    }


def draw_word(cv, word, x0, y0, cell, colours, wobble=0.0):
    """Solid rounded block letters: an outline pass, a fill pass, a highlight."""
    shapes = letter_shapes()
    cells = []
    for i, ch in enumerate(word):
        lx = x0 + i * cell * 6
        dy = math.sin(i * 1.1) * wobble
        col = colours[i % len(colours)]
        for r, row in enumerate(shapes[ch]):
            for k, v in enumerate(row):
                if v == "1":
                    cells.append((lx + k * cell, y0 + r * cell + dy, col))
    edge = max(2, cell * 0.22)
    for x, y, col in cells:
        cv.rect(x - edge, y - edge, x + cell + edge, y + cell + edge, fill=c("outline"),
                radius=cell * 0.45, outline=False)
    for x, y, col in cells:
        cv.rect(x - 0.5, y - 0.5, x + cell + 0.5, y + cell + 0.5, fill=rgba(col),
                radius=cell * 0.3, outline=False)
    for x, y, col in cells:
        cv.rect(x + cell * 0.2, y + cell * 0.15, x + cell * 0.55, y + cell * 0.45,
                fill=rgba(lighter(col, 0.35)), radius=cell * 0.15, outline=False)


def logo_hill(cx, base, half, rise, sink, wave=0.0):
    """A rounded mound about (cx, base): a dome `rise` high above the base,
    `sink` below it (negative lifts the underside, for a cap on the mound),
    its two ends round, not pointed; `wave` ripples the underside."""
    pts = []
    n = 64
    for k in range(n + 1):  # over the top, left to right
        a = math.pi - math.pi * k / n
        u = math.cos(a)
        pts.append((cx + half * u, base - rise * abs(math.sin(a)) ** 0.65))
    for k in range(1, n):  # back along the underside
        a = math.pi * k / n
        u = math.cos(a)
        v = abs(math.sin(a)) ** 0.65
        pts.append((cx + half * u, base + sink * v + wave * math.sin(u * 9) * v))
    return pts


def make_logos():
    # The game: ZALVORA in rounded block letters over a grassy hill. The
    # show fills the screen round the picture with its background colour, so
    # the hill is a whole mound inside the picture: one running off an edge
    # would end there in a straight cut.
    w, h = 800, 360
    cv = Canvas(w, h, background=rgba(LOGO_GAME_BG))
    hill = logo_hill(400, 308, 340, 84, 40)
    cv.polygon(hill, fill=c("earth"), width=3)
    grass = logo_hill(400, 308, 340, 84, 8, wave=4)
    cv.polygon(grass, fill=c("grass"), width=3)
    cv.polygon(logo_hill(400, 290, 250, 54, -6), fill=c("leaf"), outline=False)
    for x, col in ((190, "pink"), (262, "gold"), (548, "white"), (618, "pink")):
        cv.ellipse(x - 7, 290, x + 7, 304, fill=c(col), width=2)
        cv.ellipse(x - 2.5, 294.5, x + 2.5, 299.5, fill=c("orange"), outline=False)
    cols = [PALETTE["gold"], PALETTE["orange"], PALETTE["pink"], PALETTE["teal"]]
    draw_word(cv, "ZALVORA", 400 - 7 * 14 * 6 / 2 + 7, 80, 14, cols, wobble=8)
    img = cv.final().convert("RGB")
    img.save(out_path("logo/zalvora.png"), "PNG", optimize=True)
    # The studio: a round mark and ORVELLE.
    w, h = 640, 320
    cv = Canvas(w, h, background=rgba(LOGO_STUDIO_BG))
    cv.ellipse(260, 30, 380, 150, fill=c("magic"), width=3)
    cv.ellipse(290, 60, 350, 120, fill=rgba(LOGO_STUDIO_BG), width=3)
    cv.ellipse(330, 40, 352, 62, fill=c("gold"), width=2)
    draw_word(cv, "ORVELLE", 320 - 7 * 9 * 6 / 2 + 4, 190, 9, [PALETTE["ink"]])
    img = cv.final().convert("RGB")
    img.save(out_path("logo/orvelle.png"), "PNG", optimize=True)
    with open(out_path("logo/logo.dat"), "w", newline="\n") as f:
        f.write("orvelle.png %d %d %d\n" % LOGO_STUDIO_BG)
        f.write("zalvora.png %d %d %d\n" % LOGO_GAME_BG)


def check():
    """Every masked picture keeps pure black for transparency only."""
    for folder in ("world/meadow/tile", "world/meadow/btile", "world/meadow/use",
                   "world/meadow/bin", "world/meadow/monstr", "world/meadow/subj",
                   "world/meadow/veh", "world/meadow/bag", "cup"):
        for name in sorted(os.listdir(os.path.join(DATA, folder))):
            if not name.endswith(".png"):
                continue
            img = Image.open(os.path.join(DATA, folder, name)).convert("RGBA")
            for r, g, b, a in img.getdata():
                if a == 255 and (r, g, b) == BLACK:
                    raise SystemExit(f"{folder}/{name}: opaque pure black pixel")
                if a == 0 and (r, g, b) != BLACK:
                    raise SystemExit(f"{folder}/{name}: transparent pixel not black")


def main():
    make_tiles()
    make_btiles()
    make_backs()
    make_cutscenes()
    make_clover()
    make_quest()
    make_enemies()
    world_lake.make_lake(save_masked, save_jpeg, enemy_sheet, vertical_gradient, hills)
    world_subjects.make_subjects(save_masked)
    world_pitch.make_pitch(save_masked)
    make_cups()
    make_logos()
    check()
    print("world, cup and logo pictures written under", DATA)


if __name__ == "__main__":
    main()
