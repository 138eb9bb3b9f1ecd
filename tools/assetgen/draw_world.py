"""Pictures that belong to things in the level: the empty shop, the TV's
picture stripes, the finish line, the statue and ticket collectables, the
water surface, the pieces of an opened lock, brick debris and the neon
lights round a sign."""

import math

import draw_util as u
from draw_hud import ticket_icon
from draw_registry import picture
from draw_util import Canvas, P, rgba
from style import darker, lighter

WHITE = P("white")


@picture("zony2.png")
def zony2():
    """An empty shop stall: the awning flaps, the lamp swings, nothing on sale."""
    def cell(i):
        cv = Canvas(76, 80)
        ph = 2 * math.pi * i / 7
        # posts and counter
        for x in (10, 62):
            cv.rect(x, 24, x + 5, 72, fill=rgba(P("wood")), width=1.5)
        cv.rect(4, 50, 72, 76, fill=rgba(P("wood")), radius=3, width=2)
        cv.rect(8, 54, 68, 60, fill=rgba(lighter(P("wood"), 0.3)), radius=2, outline=False)
        for x in (22, 38, 54):
            cv.line([(x, 62), (x, 74)], fill=rgba(darker(P("wood"), 0.3)), width=1.5)
        # an empty plate on the counter
        cv.ellipse(26, 44, 50, 52, fill=rgba(P("white")), width=1.5)
        # awning with a scalloped edge that flaps
        cv.polygon([(2, 12), (38, 4), (74, 12), (74, 24), (2, 24)], fill=rgba(P("white")), width=2)
        for k in range(6):
            x0 = 2 + k * 12
            if k % 2 == 0:
                cv.polygon([(x0, 24), (x0 + 12, 24), (x0 + 12, 11 - (k - 2.5) * 1.2), (x0, 12 - (k - 2.5) * 1.2)],
                           fill=rgba(P("danger")), outline=False)
        for k in range(6):
            x0 = 2 + k * 12
            dy = 2.0 * math.sin(ph + k * 0.9)
            col = P("danger") if k % 2 == 0 else P("white")
            cv.ellipse(x0, 20 + dy, x0 + 12, 31 + dy, fill=rgba(col), width=1.5)
        # swinging lamp
        a = math.radians(14 * math.sin(ph))
        lx, ly = 38 + 10 * math.sin(a), 30 + 10 * math.cos(a)
        cv.line([(38, 26), (lx, ly)], fill=rgba(P("outline")), width=1.2)
        u.disc(cv, lx, ly + 3, 3.5, P("gold"), width=1.2)
        return cv
    return u.sheet(7, 76, 80, 7, cell)


@picture("TV_Polosa.png")
def tv_polosa():
    """Rolling stripes over the TV's screen (cell by channel step)."""
    def cell(i):
        cv = Canvas(64, 64)
        y0 = 14 + i * 3.5
        for k in range(3):
            y = 14 + ((i * 4 + k * 11) % 30)
            cv.rect(14, y, 50, y + 1.6, fill=rgba(lighter(P("sky_light"), 0.5)), outline=False)
        cv.rect(14, min(44, y0), 50, min(46, y0 + 3), fill=rgba(WHITE), outline=False)
        return cv
    return u.sheet(9, 64, 64, 9, cell)


@picture("finish.png")
def finish():
    """One 48-pixel piece of the finish line; 22 are laid side by side."""
    cv = Canvas(48, 32)
    cv.rect(0, 0, 48, 32, fill=rgba(P("outline")), outline=False)
    for r in range(3):
        for k in range(6):
            col = WHITE if (r + k) % 2 == 0 else P("ink")
            cv.rect(k * 8, 4 + r * 8, k * 8 + 8, 12 + r * 8, fill=rgba(col), outline=False)
    cv.rect(0, 1, 48, 3, fill=rgba(P("gold")), outline=False)
    cv.rect(0, 29, 48, 31, fill=rgba(P("gold")), outline=False)
    return cv


@picture("statue.png")
def statue():
    """A little golden statue with a glint running over it."""
    def cell(i):
        cv = Canvas(38, 38)
        g = P("gold")
        cv.rect(9, 29, 29, 36, fill=rgba(P("stone")), radius=2, width=1.6)
        cv.rect(15, 17, 23, 30, fill=rgba(g), radius=3, width=1.6)
        for side in (-1, 1):
            u.disc(cv, 19 + side * 5, 6, 3.2, g, width=1.4)
        u.shaded_disc(cv, 19, 12, 7, g, width=1.6)
        cv.ellipse(16, 10, 18, 13, fill=rgba(P("gold_dark")), outline=False)
        cv.ellipse(21, 10, 23, 13, fill=rgba(P("gold_dark")), outline=False)
        gx = 8 + i * 6
        u.sparkle(cv, gx, 8 + i * 4, 5, rgba(WHITE), outline=False)
        return cv
    return u.sheet(5, 38, 38, 5, cell)


@picture("ticket.png")
def ticket():
    """A ticket that rocks and glints."""
    def cell(i):
        cv = Canvas(50, 50)
        ticket_icon(cv, 25, 25, 1.45)
        u.rotate_canvas(cv, [0, 8, 0, -8, 0][i])
        if i in (1, 2):
            u.sparkle(cv, 14 + i * 10, 14, 5, rgba(WHITE), outline=False)
        return cv
    return u.sheet(5, 50, 50, 5, cell)


@picture("wave.png")
def wave():
    """The water surface, 256 wide, repeated along the water line."""
    cv = Canvas(256, 96)
    top = []
    for x in range(0, 257, 4):
        top.append((x, 8 + 3 * math.sin(x / 256 * 2 * math.pi * 4)))
    body = top + [(256, 26), (0, 26)]
    cv.polygon(body, fill=rgba(lighter(P("water"), 0.25)), outline=False)
    cv.line(top, fill=rgba(P("outline")), width=3.5)
    cv.line([(x, y + 1.5) for x, y in top], fill=rgba(lighter(P("sky_light"), 0.5)), width=2.5)
    rnd = u.seeded("wave")
    for k in range(10):
        x = rnd.uniform(0, 236)
        y = rnd.uniform(32, 80)
        cv.line([(x, y), (x + rnd.uniform(8, 20), y)], fill=rgba(lighter(P("sky"), 0.4)), width=1.5)
    return cv


def _shackle(cv, col):
    """The hoop of the lock, broken off."""
    pts = [(20, 46)]
    for k in range(0, 13):
        a = math.pi * k / 12
        pts.append((32 - 12 * math.cos(a), 30 - 14 * math.sin(a)))
    pts.append((44, 46))
    u.limb(cv, pts, 5.5, col, ol=2.0)
    cv.line(pts[3:8], fill=rgba(lighter(col, 0.45)), width=1.5)


def _half(cv, col):
    cv.polygon([(10, 24), (50, 24), (46, 54), (14, 54)], fill=rgba(col), width=2)
    cv.polygon([(14, 28), (30, 28), (26, 40), (16, 40)], fill=rgba(lighter(col, 0.35)), outline=False)
    cv.polygon([(50, 24), (40, 36), (52, 44), (46, 54)], fill=(0, 0, 0, 0), outline=False)
    cv.line([(50, 24), (40, 36), (50, 44)], fill=rgba(P("outline")), width=2)
    u.disc(cv, 24, 40, 3, P("outline"), outline=False)


@picture("lock.png")
def lock_pieces():
    """Pieces of an opened lock: shackle and body for the grey (0, 1), blue (2, 4)
    and yellow (3, 5) locks."""
    cols = {0: P("stone"), 1: P("stone"), 2: P("water"), 4: P("water"), 3: P("gold"), 5: P("gold")}

    def cell(i):
        cv = Canvas(64, 64)
        if i in (0, 2, 3):
            _shackle(cv, cols[i])
        else:
            _half(cv, cols[i])
        return cv
    return u.sheet(6, 64, 64, 6, cell)


@picture("kirpich.png")
def kirpich():
    """Eight chunks of a broken wall."""
    def cell(i):
        cv = Canvas(40, 40)
        rnd = u.seeded("kirpich%d" % i)
        n = rnd.randint(5, 7)
        r0 = rnd.uniform(9, 15)
        pts = []
        for k in range(n):
            a = 2 * math.pi * k / n + rnd.uniform(-0.3, 0.3)
            r = r0 * rnd.uniform(0.7, 1.15)
            pts.append((20 + r * math.cos(a), 20 + r * math.sin(a)))
        col = [P("earth"), P("stone"), P("wood"), P("stone_dark")][i % 4]
        cv.polygon(pts, fill=rgba(col), width=2)
        hi = [(x * 0.5 + 20 * 0.5 - 2, y * 0.5 + 20 * 0.5 - 2) for x, y in pts[: max(3, n // 2)]]
        cv.polygon(hi, fill=rgba(lighter(col, 0.3)), outline=False)
        return cv
    return u.sheet(8, 40, 40, 8, cell)


@picture("neon.png")
def neon():
    """Chasing lights round a 160 x 100 sign; every third bulb lights in turn."""
    def cell(i):
        cv = Canvas(160, 100)
        cv.rect(4, 4, 156, 96, fill=None, radius=14, outline=rgba(P("outline")), width=5)
        cv.rect(5, 5, 155, 95, fill=None, radius=13, outline=rgba(P("magic")), width=2.5)
        bulbs = []
        for k in range(13):
            bulbs.append((12 + k * 11.3, 5))
            bulbs.append((12 + k * 11.3, 95))
        for k in range(1, 8):
            bulbs.append((5, 5 + k * 11.25))
            bulbs.append((155, 5 + k * 11.25))
        for n, (x, y) in enumerate(bulbs):
            lit = (n // 2 + i) % 3 == 0
            col = [P("pink"), P("gold"), P("teal")][i] if lit else darker(P("magic"), 0.2)
            u.disc(cv, x, y, 4.2 if lit else 3.0, lighter(col, 0.3) if lit else col, width=1.3)
        return cv
    return u.sheet(3, 160, 100, 3, cell)
