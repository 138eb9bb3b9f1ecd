"""Effect pictures: rings, sparks and stars, puffs of dust, explosions, the
shots and bombs of the enemies, water splashes, bubbles, rain and snow.
Light, solid shapes: the game fades and scales them itself."""

import math

import draw_util as u
from draw_hud import heart
from draw_registry import picture
from draw_util import Canvas, P, rgba
from style import darker, lighter

WHITE = P("white")
GOLD = P("gold")
PALE = lighter(P("gold"), 0.6)


@picture("symb.png")
def symb():
    """The shrinking ring round the hero (drawn up to 5 times its size)."""
    cv = Canvas(64, 64)
    cv.ellipse(6, 6, 58, 58, fill=None, outline=rgba(P("outline")), width=5)
    cv.ellipse(7, 7, 57, 57, fill=None, outline=rgba(lighter(P("sky_light"), 0.4)), width=3)
    for k in range(4):
        a = math.radians(45 + 90 * k)
        u.sparkle(cv, 32 + 26 * math.cos(a), 32 + 26 * math.sin(a), 6, rgba(WHITE), width=1.2)
    return cv


@picture("star.png")
def star_pic():
    """Glitter and sparks; the game tints it yellow to red."""
    cv = Canvas(16, 16)
    u.star(cv, 8, 8.5, 7.5, rgba(WHITE), inner=0.48, width=1.2)
    return cv


@picture("flash2.png")
def flash2():
    """The shield flash when a shot is turned back."""
    cv = Canvas(96, 96)
    u.rays(cv, 48, 48, 22, 46, 12, rgba(lighter(P("sky_light"), 0.5)), rot=15, spread=0.6)
    cv.ellipse(14, 14, 82, 82, fill=None, outline=rgba(P("outline")), width=7)
    cv.ellipse(15, 15, 81, 81, fill=None, outline=rgba(P("teal")), width=5)
    cv.ellipse(17, 17, 79, 79, fill=None, outline=rgba(lighter(P("teal"), 0.6)), width=1.5)
    return cv


def _blobs(cv, rnd, cx, cy, n, spread, rmin, rmax, col, outline=True):
    for _ in range(n):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0, spread)
        r = rnd.uniform(rmin, rmax)
        u.disc(cv, cx + d * math.cos(a), cy + d * math.sin(a), r, col, outline=outline, width=2)


@picture("explode.png")
def explode():
    """20 frames: a white flash, a fireball, then smoke that breaks up."""
    def cell(i):
        cv = Canvas(120, 120)
        rnd = u.seeded("explode")
        t = i / 19
        if i < 3:
            r = 18 + i * 12
            u.rays(cv, 60, 60, r * 0.6, r * 1.5, 10, rgba(PALE), rot=i * 9, spread=0.7)
            u.disc(cv, 60, 60, r, WHITE, width=2)
            return cv
        grow = 24 + 30 * min(1.0, (i - 3) / 7)
        if i < 11:
            cols = [P("danger"), P("orange"), GOLD, PALE]
            for k, col in enumerate(cols):
                _blobs(cv, rnd, 60, 60 - k * 2, 9 - k, grow * (0.75 - k * 0.15), grow * (0.45 - k * 0.07),
                       grow * (0.6 - k * 0.08), col, outline=(k == 0))
            if i < 6:
                u.disc(cv, 60, 58, grow * 0.3, WHITE, outline=False)
            return cv
        # smoke: puffs drift up, shrink and thin out
        k = i - 11
        n = max(3, 12 - k)
        for j in range(n):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(18, 40) + k * 2.5
            r = max(3.0, rnd.uniform(9, 15) - k * 1.2)
            x = 60 + d * math.cos(a)
            y = 60 + d * math.sin(a) * 0.8 - k * 3
            col = lighter(P("stone"), 0.15 + 0.05 * k) if j % 3 else P("stone")
            if k < 2 and j % 4 == 0:
                col = P("orange")
            u.disc(cv, x, y, r, col, width=2)
        return cv
    return u.sheet(20, 120, 120, 5, cell)


@picture("preball.png")
def preball():
    """A match ball forming: shown from cell 9 down to cell 0."""
    def cell(i):
        cv = Canvas(120, 120)
        r = 12 + i * 5
        n = 8
        for k in range(n):
            a = math.radians(k * 360 / n + i * 20)
            x, y = 60 + r * math.cos(a), 60 + r * math.sin(a)
            u.sparkle(cv, x, y, 6 + i * 0.5, rgba(WHITE if k % 2 else PALE), rot=i * 10, width=1.2)
        core = max(4.0, 20 - i * 1.8)
        u.disc(cv, 60, 60, core, lighter(P("sky_light"), 0.3), width=2)
        u.disc(cv, 57, 57, core * 0.45, WHITE, outline=False)
        if i < 4:
            cv.ellipse(60 - core - 6, 60 - core - 6, 60 + core + 6, 60 + core + 6, fill=None,
                       outline=rgba(PALE), width=2)
        return cv
    return u.sheet(10, 120, 120, 5, cell)


@picture("laser.png")
def laser():
    """Energy shot: cells 0..13 grow to the full orb of cell 14's size; cell 14 is
    also stretched into the upward beam."""
    def cell(i):
        cv = Canvas(75, 75)
        if i == 14:
            cv.rect(27, 0, 48, 75, fill=rgba(P("outline")), radius=0, outline=False)
            cv.rect(29, 0, 46, 75, fill=rgba(P("pink")), outline=False)
            cv.rect(33, 0, 42, 75, fill=rgba(lighter(P("pink"), 0.6)), outline=False)
            cv.rect(36, 0, 39, 75, fill=rgba(WHITE), outline=False)
            return cv
        r = 4 + i * 1.2
        u.rays(cv, 37.5, 37.5, r * 0.8, r * 1.9, 8, rgba(lighter(P("pink"), 0.5)), rot=i * 17, spread=0.5)
        u.disc(cv, 37.5, 37.5, r, P("pink"), width=2)
        u.disc(cv, 37.5, 37.5, r * 0.6, lighter(P("pink"), 0.6), outline=False)
        u.disc(cv, 36, 36, r * 0.3, WHITE, outline=False)
        return cv
    return u.sheet(15, 75, 75, 5, cell)


@picture("shine.png")
def shine():
    """Rays behind cups and great treasures (turned by the game) and the chi aura."""
    cv = Canvas(128, 128)
    u.rays(cv, 64, 64, 10, 62, 8, rgba(PALE), rot=0, spread=0.55)
    u.rays(cv, 64, 64, 10, 44, 8, rgba(lighter(PALE, 0.5)), rot=22.5, spread=0.45)
    u.disc(cv, 64, 64, 16, lighter(PALE, 0.5), outline=False)
    return cv


def _puff(cv, pts, col=None):
    col = col or lighter(P("cream"), 0.3)
    for x, y, r in pts:
        u.disc(cv, x, y, r, darker(col, 0.12), width=1.5)
    for x, y, r in pts:
        u.disc(cv, x - r * 0.15, y - r * 0.2, r * 0.7, col, outline=False)


@picture("tap.png")
def tap():
    """Footstep dust."""
    cv = Canvas(28, 16)
    _puff(cv, [(7, 10, 4.5), (14, 8, 5.5), (21, 10, 4.5)])
    return cv


@picture("cmx1.png")
def cmx1():
    """Landing dust on both sides of the feet."""
    cv = Canvas(56, 24)
    _puff(cv, [(7, 16, 5), (14, 13, 6), (42, 13, 6), (49, 16, 5)])
    return cv


@picture("cmx2.png")
def cmx2():
    """A hit spark."""
    cv = Canvas(40, 40)
    u.star(cv, 20, 20, 18, rgba(PALE), n=8, inner=0.4, width=1.6)
    u.star(cv, 20, 20, 9, rgba(WHITE), n=8, inner=0.5, outline=False)
    return cv


@picture("cmx3.png")
def cmx3():
    """A small puff where things bump."""
    cv = Canvas(32, 32)
    _puff(cv, [(11, 18, 6), (20, 17, 7), (16, 11, 6)])
    return cv


@picture("cmx4.png")
def cmx4():
    """Spring launch burst at the hero's feet."""
    cv = Canvas(60, 26)
    cv.ellipse(4, 6, 56, 22, fill=None, outline=rgba(P("outline")), width=5)
    cv.ellipse(5, 7, 55, 21, fill=None, outline=rgba(lighter(P("sky_light"), 0.5)), width=3)
    for x in (10, 20, 40, 50):
        cv.line([(x, 5), (x + (x - 30) * 0.15, 0.5)], fill=rgba(WHITE), width=2)
    return cv


@picture("cmx5.png")
def cmx5():
    """The flash of a bump or a crash (grows to over twice its size)."""
    cv = Canvas(48, 48)
    u.star(cv, 24, 24, 23, rgba(GOLD), n=9, inner=0.55, width=2)
    u.star(cv, 24, 24, 14, rgba(WHITE), n=9, inner=0.6, outline=False)
    return cv


@picture("cmx6.png")
def cmx6():
    """A whoosh of speed lines."""
    cv = Canvas(64, 32)
    for k, (y, x0) in enumerate(((8, 16), (16, 4), (24, 20))):
        u.limb(cv, [(x0, y), (60, y)], 3.0, WHITE, ol=1.2)
    return cv


@picture("cmx7.png")
def cmx7():
    """A star knocked out of the hero."""
    cv = Canvas(24, 24)
    u.star(cv, 12, 12.5, 11, rgba(GOLD), inner=0.46, width=1.6)
    cv.polygon(u.star_points(10.5, 11, 4, 1.8), fill=rgba(lighter(GOLD, 0.6)), outline=False)
    return cv


@picture("cmx8.png")
def cmx8():
    """A twinkle of a trail."""
    cv = Canvas(28, 28)
    u.sparkle(cv, 14, 14, 13, rgba(lighter(P("sky_light"), 0.5)), width=1.4)
    u.disc(cv, 14, 14, 3, WHITE, outline=False)
    return cv


@picture("bulp.png")
def bulp():
    """A bubble."""
    cv = Canvas(24, 24)
    cv.ellipse(2, 2, 22, 22, fill=None, outline=rgba(P("water_dark")), width=3)
    cv.ellipse(3, 3, 21, 21, fill=None, outline=rgba(P("sky_light")), width=1.6)
    cv.ellipse(6, 6, 11, 11, fill=rgba(WHITE), outline=False)
    return cv


@picture("drop.png")
def drop():
    """A rain drop."""
    cv = Canvas(12, 24)
    cv.polygon([(6, 1), (10.5, 14), (9.5, 19.5), (6, 22.5), (2.5, 19.5), (1.5, 14)],
               fill=rgba(lighter(P("sky"), 0.2)), width=1.4)
    cv.line([(4.3, 14), (4.6, 18)], fill=rgba(WHITE), width=1.4)
    return cv


@picture("snow.png")
def snow():
    """A snow flake."""
    cv = Canvas(18, 18)
    for k in range(3):
        a = math.radians(k * 60 + 90)
        dx, dy = 7.5 * math.cos(a), 7.5 * math.sin(a)
        u.limb(cv, [(9 - dx, 9 - dy), (9 + dx, 9 + dy)], 1.8, WHITE, ol=1.0,
               outline=P("water_dark"))
    u.disc(cv, 9, 9, 2.2, WHITE, outline=False)
    return cv


@picture("flash.png")
def splash():
    """8 frames of a splash on the water: a crown of drops rises and falls."""
    def cell(i):
        cv = Canvas(64, 64)
        t = i / 7
        h = 34 * math.sin(min(1.0, t * 1.25) * math.pi * 0.9 + 0.15)
        w = 10 + t * 18
        col = lighter(P("sky"), 0.3)
        if i < 6:
            cv.polygon([(32 - w - 4, 62), (32 - w, 60 - h * 0.6), (32 - w * 0.4, 62 - h * 0.3),
                        (32, 60 - h), (32 + w * 0.4, 62 - h * 0.3), (32 + w, 60 - h * 0.6),
                        (32 + w + 4, 62)], fill=rgba(col), width=2)
            cv.polygon([(32 - w * 0.5, 62), (32, 62 - h * 0.7), (32 + w * 0.5, 62)],
                       fill=rgba(lighter(col, 0.6)), outline=False)
        for k, dx in enumerate((-1, -0.5, 0.5, 1)):
            x = 32 + dx * (w + 6)
            y = 60 - h - 4 + (t ** 2) * 40 * (1 + 0.3 * k)
            if y < 62:
                u.disc(cv, x, y, 3.2 - t, lighter(col, 0.4), width=1.4)
        cv.ellipse(32 - w - 8, 58, 32 + w + 8, 64, fill=rgba(WHITE), width=1.4)
        return cv
    return u.sheet(8, 64, 64, 8, cell)


def _bomb(cv, cx, cy, r, body, spark_k):
    u.shaded_disc(cv, cx, cy, r, body, width=2)
    cv.rect(cx + r * 0.35, cy - r * 1.05, cx + r * 0.75, cy - r * 0.7, fill=rgba(P("stone")), width=1.5)
    fuse = [(cx + r * 0.55, cy - r * 1.0), (cx + r * 0.8, cy - r * 1.35), (cx + r * 1.1, cy - r * 1.4)]
    cv.line(fuse, fill=rgba(P("earth")), width=2)
    sx, sy = fuse[-1]
    u.star(cv, sx, sy, 4 + spark_k, rgba(GOLD), n=6, inner=0.4, rot=spark_k * 30, width=1.2)
    u.disc(cv, sx, sy, 1.8, WHITE, outline=False)


@picture("bomb.png")
def bomb():
    """The timed bomb: a fizzing fuse, the body flashing faster towards the end."""
    def cell(i):
        cv = Canvas(60, 60)
        body = P("ink") if i < 4 else (P("danger_dark") if i % 2 == 0 else P("ink"))
        s = 1.0 + (0.06 if i % 2 else 0.0)
        _bomb(cv, 28, 34, 17 * s, body, i % 3)
        return cv
    return u.sheet(8, 60, 60, 8, cell)


@picture("bomb2.png")
def bomb2():
    """A spiked ball that turns as it flies."""
    def cell(i):
        cv = Canvas(50, 50)
        u.star(cv, 25, 25, 23, rgba(P("stone")), n=8, inner=0.62, rot=i * 11.25, width=2)
        u.shaded_disc(cv, 25, 25, 13, P("magic_dark"), width=2)
        u.disc(cv, 25, 25, 4, P("danger"), width=1.2)
        return cv
    return u.sheet(4, 50, 50, 4, cell)


@picture("bomb3.png")
def bomb3():
    """The small bomb an enemy throws."""
    cv = Canvas(32, 32)
    _bomb(cv, 14, 18, 10, P("ink"), 1)
    return cv


@picture("snowball.png")
def snowball():
    """The freezing shot (the game turns it)."""
    cv = Canvas(28, 28)
    u.shaded_disc(cv, 14, 14, 12, lighter(P("sky_light"), 0.3), width=2)
    for x, y in ((9, 16), (17, 9), (18, 18)):
        u.disc(cv, x, y, 1.6, P("sky"), outline=False)
    return cv


@picture("laserball.png")
def laserball():
    """The laser ball, pointing up (the game turns it along its way)."""
    def cell(i):
        cv = Canvas(20, 40)
        w = 7.5 + (i % 2) * 1.0
        cv.ellipse(10 - w, 3, 10 + w, 37, fill=rgba(P("pink")), width=1.8)
        cv.ellipse(10 - w * 0.55, 7 + i, 10 + w * 0.55, 31 - i, fill=rgba(lighter(P("pink"), 0.6)),
                   outline=False)
        cv.ellipse(8, 8, 12, 22, fill=rgba(WHITE), outline=False)
        return cv
    return u.sheet(4, 20, 40, 4, cell)


@picture("rocket2.png")
def rocket2():
    """The homing rocket, nose up (the game turns it to its heading)."""
    cv = Canvas(26, 50)
    cv.polygon([(13, 44), (7, 36), (19, 36)], fill=rgba(P("gold")), width=1.4)
    cv.polygon([(13, 49), (9, 40), (17, 40)], fill=rgba(P("orange")), outline=False)
    for side in (-1, 1):
        cv.polygon([(13 + side * 5, 26), (13 + side * 11, 36), (13 + side * 5, 34)], fill=rgba(P("danger")),
                   width=1.5)
    cv.rect(7, 10, 19, 36, fill=rgba(P("stone")), radius=4, width=2)
    cv.polygon([(7, 14), (13, 1), (19, 14)], fill=rgba(P("danger")), width=2)
    cv.rect(9, 16, 12, 33, fill=rgba(lighter(P("stone"), 0.5)), radius=1.5, outline=False)
    u.disc(cv, 13, 22, 2.6, P("sky_light"), width=1.2)
    return cv


@picture("fire.png")
def fire():
    """A flame."""
    cv = Canvas(40, 56)
    cv.polygon([(20, 2), (30, 18), (36, 34), (32, 48), (20, 54), (8, 48), (4, 34), (12, 22), (14, 30)],
               fill=rgba(P("orange")), width=2)
    cv.polygon([(20, 16), (27, 30), (28, 42), (20, 50), (12, 42), (14, 32), (17, 36)],
               fill=rgba(P("gold")), outline=False)
    cv.polygon([(20, 32), (24, 40), (20, 48), (16, 42)], fill=rgba(PALE), outline=False)
    return cv


@picture("electro.png")
def electro():
    """40 frames of crackling electricity."""
    def cell(i):
        cv = Canvas(30, 30)
        rnd = u.seeded("electro%d" % i)
        for _ in range(3):
            a = rnd.uniform(0, 2 * math.pi)
            pts = [(15, 15)]
            for k in range(1, 6):
                zig = (1 if k % 2 else -1) * rnd.uniform(1.5, 3.0)
                d = k * 2.6
                pts.append((15 + d * math.cos(a) - zig * math.sin(a), 15 + d * math.sin(a) + zig * math.cos(a)))
            u.limb(cv, pts, 1.4, PALE, ol=0.9, outline=P("magic_dark"))
        r = 4.5 + (i % 4) * 0.6
        u.disc(cv, 15, 15, r, lighter(P("sky_light"), 0.3), width=1.4)
        u.disc(cv, 14.3, 14.3, r * 0.45, WHITE, outline=False)
        return cv
    return u.sheet(40, 30, 30, 8, cell)


@picture("thank.png")
def thank():
    """A little heart bubble over the quest item."""
    cv = Canvas(48, 40)
    cv.rect(3, 2, 45, 32, fill=rgba(WHITE), radius=12, width=2)
    cv.polygon([(12, 30), (8, 39), (20, 30)], fill=rgba(WHITE), width=2)
    cv.rect(10, 27, 22, 31, fill=rgba(WHITE), outline=False)
    heart(cv, 24, 18, 10, P("pink"))
    return cv
