"""The hero: his sheet of 64 poses ("mice.png"), the eyes that show while he
hides, the ice that covers him when frozen, the stars that circle a stunned
hero, and the flyer of the cup screen.

The hero is a small round-headed fellow with round ears, a sky-blue shirt and
a bright red scarf whose tail shows where he is going. He always faces right
(the game mirrors him). In his 78 x 78 cells he stands with his feet on
y = 67 and is centred on x = 39, matching his 26 x 56 touch box."""

import math

import draw_util as u
from draw_registry import picture
from draw_util import P, rgba
from draw_util import Canvas
from style import darker, lighter

CELL = 78
GROUND = 66.5

SKIN = P("cream")
EAR_IN = P("pink")
SHIRT = P("sky")
PANTS = P("water_dark")
SHOE = P("earth_dark")
SCARF = P("danger")
SCARF_STRIPE = P("gold")
INK = P("ink")
OL = u.OUTLINE

THIGH, SHIN = 6.0, 6.0
UPPER, FORE = 5.2, 5.0
TORSO = 10.0
HEAD_R = 10.0


def _pt(o, ang, length):
    """A point `length` away from o at an angle measured from straight down,
    positive towards the front (right)."""
    a = math.radians(ang)
    return (o[0] + length * math.sin(a), o[1] + length * math.cos(a))


def _ik(s, t, l1, l2, bend=1):
    """Elbow/knee for a two-part limb from s reaching for t."""
    dx, dy = t[0] - s[0], t[1] - s[1]
    d = max(1e-3, math.hypot(dx, dy))
    d2 = min(d, l1 + l2 - 1e-3)
    a = math.atan2(dy, dx)
    cos_b = (l1 * l1 + d2 * d2 - l2 * l2) / (2 * l1 * d2)
    b = math.acos(max(-1.0, min(1.0, cos_b)))
    e = (s[0] + l1 * math.cos(a + bend * b), s[1] + l1 * math.sin(a + bend * b))
    end = (s[0] + dx / d * d2, s[1] + dy / d * d2)
    return e, end


DEFAULT = dict(
    hip=(39.0, 53.0), lean=4.0, view="side",
    legs=((-4.0, -4.0), (4.0, 4.0)),          # (thigh, shin) back, front
    arms=((-10.0, 5.0), (12.0, 25.0)),        # (upper, fore) back, front
    hands=None,                               # (back target, front target) for IK
    toes=(0.0, 0.0),                          # shoe tilt back, front
    eyes="open", look=(0.0, 0.0), head_turn=1, mouth="smile",
    head_dx=0.0, head_dy=0.0,
    scarf=(200.0, 1.5, 0.0),                  # direction, wave amplitude, phase
    ground=False,                             # shift so the lowest foot stands on GROUND
    arms_behind=False,                        # front arm behind the head (reaching up)
    no_arms=False,                            # the caller draws the arms (swimming)
    reach=(0.0, 0.0),                         # extra length of upper and fore arm for IK
)


def pose(**kw):
    p = dict(DEFAULT)
    p.update(kw)
    return p


def _leg_points(hip, legs):
    out = []
    for side, (a1, a2) in zip((-1.5, 1.5), legs):
        h = (hip[0] + side, hip[1])
        k = _pt(h, a1, THIGH)
        f = _pt(k, a2, SHIN)
        out.append((h, k, f))
    return out


def _shoe(cv, f, tilt, toward=1):
    """A rounded shoe at foot f, toe forward, tilted by `tilt` degrees (toe up)."""
    pts = []
    a = math.radians(-tilt * toward)
    for k in range(20):
        t = 2 * math.pi * k / 20
        x, y = 4.2 * math.cos(t) + 1.6 * toward, 2.4 * math.sin(t)
        pts.append((f[0] + x * math.cos(a) - y * math.sin(a),
                    f[1] + 0.8 + x * math.sin(a) + y * math.cos(a)))
    cv.polygon(pts, fill=rgba(SHOE), width=1.4)


def _head(cv, hc, p, view):
    x, y = hc
    turn = p["head_turn"]
    # ears behind the head
    if view == "side":
        ears = [(x - 6.5 * turn, y - 7.5), (x + 0.5 * turn, y - 9.8)]
    else:
        ears = [(x - 7.2, y - 7.8), (x + 7.2, y - 7.8)]
    for ex, ey in ears:
        u.disc(cv, ex, ey, 4.6, SKIN, width=1.5)
        u.disc(cv, ex + 0.3, ey + 0.3, 2.4, EAR_IN, outline=False)
    u.shaded_disc(cv, x, y, HEAD_R, SKIN, width=1.6)
    if view == "back":
        # a tuft of hair on the back of the head
        cv.line([(x - 2, y - 8.5), (x, y - 10.5), (x + 2, y - 8.5)], fill=rgba(darker(SKIN, 0.25)),
                width=1.2)
        return
    lx, ly = p["look"]
    if view == "front" or turn == 0:
        eyes = [(x - 3.8, y - 0.5, 2.3), (x + 3.8, y - 0.5, 2.3)]
        nose = (x, y + 3.2)
    else:
        eyes = [(x + 3.6 * turn, y - 1.0, 2.4), (x + 8.2 * turn, y - 1.2, 1.6)]
        nose = (x + 9.6 * turn, y + 2.6)
    for ex, ey, w in eyes:
        ex += lx
        ey += ly
        if p["eyes"] == "closed":
            cv.line([(ex - w, ey + 0.5), (ex, ey + 1.4), (ex + w, ey + 0.5)], fill=rgba(INK), width=1.2)
        elif p["eyes"] == "half":
            cv.ellipse(ex - w * 0.9, ey - 0.5, ex + w * 0.9, ey + 2.6, fill=rgba(INK), outline=False)
            cv.line([(ex - w - 0.3, ey - 0.4), (ex + w + 0.3, ey - 0.4)], fill=rgba(darker(SKIN, 0.35)),
                    width=1.0)
        else:
            cv.ellipse(ex - w * 0.9, ey - 3.2, ex + w * 0.9, ey + 2.6, fill=rgba(INK), outline=False)
            cv.ellipse(ex - w * 0.55, ey - 2.4, ex + w * 0.05, ey - 0.9, fill=rgba(P("white")),
                       outline=False)
    u.disc(cv, nose[0], nose[1], 1.7, P("pink"), width=1.0)
    mx = nose[0] - (2.2 * turn if view == "side" else 0)
    my = nose[1] + 2.8
    if p["mouth"] == "yawn":
        cv.ellipse(mx - 1.6, my - 1.2, mx + 1.6, my + 2.2, fill=rgba(P("danger_dark")), width=1.0)
    elif p["mouth"] == "o":
        cv.ellipse(mx - 1.0, my - 0.6, mx + 1.0, my + 1.4, fill=rgba(P("danger_dark")), outline=False)
    else:
        cv.line([(mx - 1.6, my - 0.2), (mx, my + 0.9), (mx + 1.6, my - 0.2)], fill=rgba(INK), width=1.0)


def _scarf_tail(cv, n, p):
    ang, amp, ph = p["scarf"]
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    pts = [(n[0] - 2.5, n[1] + 1.5)]
    for k in range(1, 5):
        w = amp * math.sin(ph + k * 1.2) * k / 4
        pts.append((pts[0][0] + dx * 3.6 * k + nx * w, pts[0][1] + dy * 3.6 * k + ny * w))
    u.limb(cv, pts, 3.6, SCARF, ol=1.3)
    # stripe near the end and a frayed tip
    e, f = pts[-2], pts[-1]
    mx, my = (e[0] + f[0]) / 2, (e[1] + f[1]) / 2
    cv.line([(mx + nx * 1.6, my + ny * 1.6), (mx - nx * 1.6, my - ny * 1.6)], fill=rgba(SCARF_STRIPE),
            width=1.2)


def hero(cv, p, head=True):
    """Draws the hero in pose p on a 78 x 78 canvas; returns the head centre."""
    hip = p["hip"]
    view = p["view"]
    legs = p["legs"]
    if p["ground"]:
        lp = _leg_points(hip, legs)
        low = max(f[1] for _, _, f in lp)
        hip = (hip[0], hip[1] + (GROUND - 3.2) - low)
    lean = p["lean"] if view == "side" else 0.0
    neck = _pt(hip, 180 + lean, TORSO)
    sh = _pt(hip, 180 + lean, TORSO * 0.78)
    hc = _pt(neck, 180 + lean * 0.5, HEAD_R * 0.92)
    hc = (hc[0] + p["head_dx"], hc[1] + p["head_dy"])

    if view == "side":
        lp = _leg_points(hip, legs)
        arm_pts = []
        for k, (a1, a2) in enumerate(p["arms"]):
            s = (sh[0] + (-1.0 if k == 0 else 1.0), sh[1])
            if p["hands"] and p["hands"][k] is not None:
                e, h = _ik(s, p["hands"][k], UPPER + p["reach"][0], FORE + p["reach"][1], bend=1)
            else:
                e = _pt(s, a1, UPPER)
                h = _pt(e, a2, FORE)
            arm_pts.append((s, e, h))
        back_sleeve = darker(SHIRT, 0.18)
        # back arm and leg
        s, e, h = arm_pts[0]
        if not p["no_arms"]:
            u.limb(cv, [s, e, h], 3.6, back_sleeve, ol=1.3)
            u.disc(cv, h[0], h[1], 2.3, darker(SKIN, 0.12), width=1.2)
        hh, k, f = lp[0]
        u.limb(cv, [hh, k, f], 4.4, darker(PANTS, 0.2), ol=1.3)
        _shoe(cv, f, p["toes"][0])
        _scarf_tail(cv, neck, p)
        # torso
        u.limb(cv, [hip, neck], 11.0, SHIRT, ol=1.5)
        hl = _pt(hip, 180 + lean, TORSO * 0.55)
        cv.line([(hl[0] - 2.5, hl[1] - 1.5), (hl[0] - 2.0, hl[1] + 2.5)], fill=rgba(lighter(SHIRT, 0.35)),
                width=2.2)
        # belt line where the trousers begin
        cv.line([(hip[0] - 5, hip[1] + 1.5), (hip[0] + 5, hip[1] + 1.5)], fill=rgba(PANTS), width=3)
        hh, k, f = lp[1]
        u.limb(cv, [hh, k, f], 4.4, PANTS, ol=1.3)
        _shoe(cv, f, p["toes"][1])
        if p["arms_behind"] and not p["no_arms"]:
            s, e, h = arm_pts[1]
            u.limb(cv, [s, e, h], 3.6, SHIRT, ol=1.3)
            u.disc(cv, h[0], h[1], 2.4, SKIN, width=1.2)
        if head:
            _head(cv, hc, p, "side")
        # scarf wrap
        u.limb(cv, [(neck[0] - 5.0, neck[1] + 0.8), (neck[0] + 5.0, neck[1] + 0.3)], 3.8, SCARF, ol=1.3)
        cv.line([(neck[0] + 1.5, neck[1] - 1.0), (neck[0] + 1.5, neck[1] + 2.0)], fill=rgba(SCARF_STRIPE),
                width=1.1)
        if not p["arms_behind"] and not p["no_arms"]:
            s, e, h = arm_pts[1]
            u.limb(cv, [s, e, h], 3.6, SHIRT, ol=1.3)
            u.disc(cv, h[0], h[1], 2.4, SKIN, width=1.2)
        return hc

    # front and back views: symmetric figure
    spread = p.get("spread", 3.2)
    step = p.get("step", 0.0)
    feet = []
    for side in (-1, 1):
        h = (hip[0] + side * 2.6, hip[1])
        lift = max(0.0, step * side)
        f = (hip[0] + side * spread, hip[1] + THIGH + SHIN - lift * 2.5)
        feet.append((h, f))
    arm_sw = p.get("arm_swing", 0.0)
    hands = []
    for side in (-1, 1):
        s = (sh[0] + side * 5.0, sh[1] + 1.0)
        e = (s[0] + side * 2.2, s[1] + 4.5)
        hnd = (s[0] + side * 2.8, s[1] + 9.5 - arm_sw * side * 2)
        if p.get("wave") and side == 1:
            e = (s[0] + 4.0, s[1] - 3.0)
            hnd = (s[0] + 6.0 + p["wave"], s[1] - 8.0)
        hands.append((s, e, hnd))
    if view == "back":
        # scarf ends hang down the back
        ph = p["scarf"][2]
        u.limb(cv, [(neck[0] + 1, neck[1] + 1), (neck[0] + 2.5 + math.sin(ph), neck[1] + 7),
                    (neck[0] + 2 + math.sin(ph + 1) * 1.5, neck[1] + 11)], 3.4, SCARF, ol=1.3)
    for (h, f) in feet:
        u.limb(cv, [h, f], 4.4, PANTS, ol=1.3)
    for (h, f), side in zip(feet, (-1, 1)):
        cv.ellipse(f[0] - 3.2 + side * 0.8, f[1] - 1.2, f[0] + 3.2 + side * 0.8, f[1] + 2.8,
                   fill=rgba(SHOE), width=1.4)
    for s, e, hnd in hands:
        u.limb(cv, [s, e, hnd], 3.6, SHIRT if view == "front" else darker(SHIRT, 0.1), ol=1.3)
    u.limb(cv, [hip, neck], 12.0, SHIRT, ol=1.5)
    cv.line([(hip[0] - 5.5, hip[1] + 1.5), (hip[0] + 5.5, hip[1] + 1.5)], fill=rgba(PANTS), width=3)
    for s, e, hnd in hands:
        u.disc(cv, hnd[0], hnd[1], 2.4, SKIN, width=1.2)
    if head:
        _head(cv, hc, p, view)
    u.limb(cv, [(neck[0] - 5.5, neck[1] + 0.6), (neck[0] + 5.5, neck[1] + 0.6)], 3.8, SCARF, ol=1.3)
    if view == "front":
        u.limb(cv, [(neck[0] + 3, neck[1] + 1.5), (neck[0] + 4.5, neck[1] + 7.5)], 3.2, SCARF, ol=1.2)
    return hc


def _cell(p, post=None):
    cv = Canvas(CELL, CELL)
    hero(cv, p)
    if post:
        post(cv)
    return cv


# ---------------------------------------------------------------- the acts

def walk(i):
    ph = 2 * math.pi * i / 16
    legs = []
    for off in (math.pi, 0.0):               # back leg, front leg
        q = ph + off
        thigh = 26 * math.cos(q)
        bend = 34 * max(0.0, -math.sin(q))
        legs.append((thigh, thigh - bend - 4))
    arms = []
    for off in (0.0, math.pi):
        q = ph + off
        up = 30 * math.cos(q)
        arms.append((up, up + 28))
    bob = 1.0 * abs(math.sin(ph))
    return pose(legs=tuple(legs), arms=tuple(arms), lean=7, ground=True,
                scarf=(186 - 6 * math.sin(2 * ph), 2.4, 2 * ph), head_dy=-bob * 0.4,
                toes=(0, 0))


def hang(i):
    # hands grip the ledge top in front of him; he dangles and pulls
    grip = ((46.5, 25.0), (50.0, 24.0))
    hip = [(35.0, 47.0), (35.5, 45.5), (37.0, 43.0)][i]
    legs = [((8, 4), (12, 8)), ((20, 6), (26, 14)), ((-6, -14), (58, -6))][i]
    return pose(hip=hip, lean=[-4, 0, 6][i], legs=legs, hands=grip, head_dx=-0.5, arms_behind=True,
                reach=(3.5, 3.5),
                scarf=(120 + 10 * i, 1.5, i * 1.3), eyes="open", look=(0.6, -0.8), mouth="o")


def idle(i):
    """Cells 19..29: standing, looking around, a stretch and a foot tap."""
    base = dict(ground=True, lean=2, scarf=(118, 1.2, i * 0.9))
    if i == 19:
        return pose(**base)
    if i == 20:
        return pose(look=(0.3, -1.0), head_dy=-0.4, **base)
    if i == 21:
        return pose(head_turn=0, **base)
    if i == 22:
        return pose(head_turn=-1, look=(-0.3, 0), **base)
    if i == 23:
        return pose(head_turn=0, eyes="half", **base)
    if i == 24:
        return pose(arms=((-60, -80), (60, 80)), eyes="closed", mouth="yawn", **base)
    if i == 25:
        b = dict(base)
        b["scarf"] = (112, 1.0, 1.0)
        return pose(arms=((-112, -125), (112, 125)), eyes="closed", mouth="yawn",
                    legs=((-3, -3), (3, 3)), head_dy=-1.2, toes=(-25, -25), **b)
    if i == 26:
        return pose(arms=((-40, -20), (40, 20)), eyes="half", **base)
    # 27..29 tapping the front foot
    k = i - 27
    return pose(legs=((-4, -4), (10 - 2 * k, 10 - 2 * k)), toes=(0, [28, 14, 0][k]),
                arms=((-25, 40), (-20, 45)), look=(0.4, 0.0), head_dy=[-0.6, -0.3, 0][k],
                mouth="o" if k == 0 else "smile", **base)


def _door_post(scale, anchor_y, dark):
    def post(cv):
        if scale != 1.0:
            u.scale_canvas(cv, scale, (39, anchor_y))
        if dark > 0:
            u.tint_canvas(cv, P("night"), dark)
    return post


def door_in(i):
    """Cells 30..37: turns to the door and walks into it, away from us."""
    k = i - 30
    if k == 0:
        return _cell(pose(ground=True, look=(0.6, -1.1), scarf=(125, 1.2, 0)))
    step = math.sin(k * math.pi / 2)
    p = pose(view="back", ground=False, hip=(39.0, 53.0), step=step, arm_swing=step,
             scarf=(0, 0, k))
    if k == 1:
        p["view"] = "back"
        return _cell(p, _door_post(1.0, 66, 0.0))
    scale = 1.0 - 0.085 * (k - 1)
    return _cell(p, _door_post(scale, 60 - 0.0 * k, 0.1 * (k - 1)))


def door_out(i):
    """Cells 38..45: comes out of a door towards us and turns to walk on."""
    k = i - 38
    if k == 7:
        return _cell(pose(ground=True, scarf=(130, 1.2, 0.5)))
    step = math.sin(k * math.pi / 2)
    p = pose(view="front", hip=(39.0, 53.0), step=step, arm_swing=-step, scarf=(0, 0, k))
    if k == 6:
        p["wave"] = 1.5
        p["step"] = 0
        p["arm_swing"] = 0
        return _cell(p)
    if k == 5:
        return _cell(p)
    scale = 0.58 + 0.084 * k
    return _cell(p, _door_post(scale, 60, 0.5 - 0.1 * k))


JUMP = [
    dict(legs=((55, -10), (62, -4)), arms=((-40, 10), (-30, 20)), scarf=(150, 1.0, 0.0), hip=(39, 50)),
    dict(legs=((-12, -30), (8, -8)), arms=((-70, -50), (60, 85)), scarf=(125, 1.6, 0.8), hip=(39, 47)),
    dict(legs=((-4, -26), (30, -10)), arms=((-90, -70), (75, 100)), scarf=(135, 1.8, 1.6), hip=(39, 47)),
    dict(legs=((20, -30), (45, 0)), arms=((-105, -95), (90, 105)), scarf=(170, 2.0, 2.4), hip=(39, 48)),
    dict(legs=((30, -20), (50, 10)), arms=((-115, -100), (100, 115)), scarf=(185, 2.2, 3.2), hip=(39, 48)),
    dict(legs=((-20, -30), (28, 12)), arms=((-120, -140), (105, 125)), scarf=(210, 2.4, 4.0), hip=(39, 49)),
    dict(legs=((-8, -40), (34, 20)), arms=((-110, -130), (115, 135)), scarf=(220, 2.6, 4.8), hip=(39, 49)),
    dict(legs=((-24, -20), (20, 5)), arms=((-100, -115), (100, 120)), scarf=(225, 2.6, 5.6), hip=(39, 49)),
    dict(legs=((10, -12), (30, 15)), arms=((-75, -60), (80, 95)), scarf=(200, 2.0, 6.4), hip=(39, 50)),
]


def jump(i):
    d = dict(JUMP[i - 46])
    return pose(lean=6, eyes="open", mouth="o" if i >= 51 else "smile", **d)


def spin():
    """Cell 55: curled into a ball; the game turns it."""
    cv = Canvas(CELL, CELL)
    cx, cy, r = 39.0, 39.0, 15.0
    # feet and hands peeking out of the ball
    for ang, col in ((200, SHOE), (250, SHOE), (20, SKIN), (60, SKIN)):
        a = math.radians(ang)
        u.disc(cv, cx + (r + 0.5) * math.cos(a), cy + (r + 0.5) * math.sin(a), 3.0, col, width=1.3)
    u.shaded_disc(cv, cx, cy, r, SHIRT, width=1.8)
    # the head tucked in, one ear out
    u.disc(cv, cx + 9.0, cy - 12.0, 4.0, SKIN, width=1.4)
    u.disc(cv, cx + 6.0, cy - 5.0, 8.0, SKIN, width=1.5)
    cv.ellipse(cx + 7.0, cy - 8.5, cx + 9.4, cy - 4.5, fill=rgba(INK), outline=False)
    # the scarf wound round him: a band across and a tail swirling behind
    u.limb(cv, [(cx - 13, cy + 5), (cx - 4, cy + 6), (cx + 6, cy + 3), (cx + 13, cy - 3)], 3.8, SCARF,
           ol=1.3)
    u.limb(cv, [(cx - 13, cy + 5), (cx - 18, cy + 1), (cx - 20, cy - 6), (cx - 17, cy - 12)], 3.4, SCARF,
           ol=1.2)
    for k in range(3):
        a = math.radians(130 + k * 25)
        cv.line([(cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a)),
                 (cx + (r + 5) * math.cos(a + 0.3), cy + (r + 5) * math.sin(a + 0.3))],
                fill=rgba(P("white")), width=1.5)
    return cv


def swim(i):
    """Cells 56..63: breaststroke, body along the water, head up and forward."""
    k = i - 56
    legs = [((0, 0), (0, 0)), ((5, 0), (-5, 0)), ((20, -10), (25, -15)), ((40, -40), (45, -50)),
            ((55, -60), (60, -70)), ((30, -10), (35, -20)), ((5, 0), (-5, 5)), ((-3, -3), (3, 3))][k]
    p = pose(hip=(39.0, 50.0), lean=0, legs=legs, no_arms=True,
             scarf=(85 + 8 * math.sin(k * math.pi / 4), 2.0, k * 0.8))
    cv = Canvas(CELL, CELL)
    hero(cv, p, head=False)
    centre = (39.0, 42.0)
    u.rotate_canvas(cv, -72, centre)
    th = math.radians(72)

    def rot(pt):
        dx, dy = pt[0] - centre[0], pt[1] - centre[1]
        return (centre[0] + dx * math.cos(th) - dy * math.sin(th),
                centre[1] + dx * math.sin(th) + dy * math.cos(th))

    sh = rot((39.0, 50.0 - TORSO * 0.78))
    hc = rot((39.0, 50.0 - TORSO - HEAD_R * 0.92))
    bob = math.sin(k * math.pi / 4) * 0.8
    # the stroke: hands reach forward, sweep out and down, come back to the chest
    reach = [(17, 3), (15, 7), (11, 10), (6, 9), (3, 5), (8, 3), (13, 2), (16, 2)][k]
    back = (sh[0] + reach[0] - 2, sh[1] + reach[1] - 3)
    front = (sh[0] + reach[0], sh[1] + reach[1] + 1)
    e, h = _ik(sh, back, 8.0, 8.0, bend=-1)
    u.limb(cv, [sh, e, h], 3.6, darker(SHIRT, 0.18), ol=1.3)
    u.disc(cv, h[0], h[1], 2.3, darker(SKIN, 0.12), width=1.2)
    hp = pose(look=(0.8, -0.3), mouth="o" if k in (3, 4) else "smile")
    _head(cv, (hc[0] - 3.0, hc[1] - 4.0 + bob), hp, "side")
    e, h = _ik(sh, front, 8.0, 8.0, bend=-1)
    u.limb(cv, [sh, e, h], 3.6, SHIRT, ol=1.3)
    u.disc(cv, h[0], h[1], 2.4, SKIN, width=1.2)
    return cv


def hero_cell(i):
    if i <= 15:
        return _cell(walk(i))
    if i <= 18:
        return _cell(hang(i - 16))
    if i <= 29:
        return _cell(idle(i))
    if i <= 37:
        return door_in(i)
    if i <= 45:
        return door_out(i)
    if i <= 54:
        return _cell(jump(i))
    if i == 55:
        return spin()
    return swim(i)


@picture("mice.png")
def mice():
    return u.sheet(64, CELL, CELL, 8, hero_cell)


@picture("eyes.png")
def eyes():
    """Two eyes peering out of a hiding place."""
    cv = Canvas(30, 14)
    for x in (8.0, 21.0):
        cv.ellipse(x - 5.5, 1.5, x + 5.5, 12.5, fill=rgba(P("white")), width=1.6)
        cv.ellipse(x - 1.0, 4.0, x + 3.4, 11.0, fill=rgba(INK), outline=False)
        cv.ellipse(x - 0.2, 4.8, x + 1.4, 6.6, fill=rgba(P("white")), outline=False)
    return cv


@picture("cold.png")
def cold():
    """The block of ice that holds a frozen hero."""
    cv = Canvas(54, 64)
    ice = (170, 226, 246)
    cv.polygon([(8, 4), (44, 2), (51, 14), (50, 54), (40, 62), (6, 61), (2, 46), (3, 12)],
               fill=rgba(ice), width=2)
    cv.polygon([(9, 8), (40, 6), (44, 14), (16, 16)], fill=rgba(lighter(ice, 0.55)), outline=False)
    cv.polygon([(44, 18), (48, 20), (47, 50), (42, 56)], fill=rgba(darker(ice, 0.12)), outline=False)
    for (x0, y0, x1, y1) in ((10, 22, 16, 40), (34, 30, 40, 52), (22, 48, 26, 56)):
        cv.line([(x0, y0), (x1, y1)], fill=rgba(P("white")), width=1.6)
    u.sparkle(cv, 42, 10, 5, rgba(P("white")), outline=False)
    u.sparkle(cv, 11, 52, 3.5, rgba(P("white")), outline=False)
    return cv


@picture("stars.png")
def stars():
    """Stars circling over a stunned head (cells 0..6 loop; 7 repeats 0)."""
    def cell(i):
        k = i % 7
        cv = Canvas(80, 40)
        cols = [P("gold"), P("white"), P("gold")]
        items = []
        for s in range(3):
            a = math.radians(k * (120 / 7) + s * 120)
            x = 40 + 26 * math.cos(a)
            y = 20 + 9 * math.sin(a)
            items.append((math.sin(a), x, y, cols[s]))
        # the orbit behind
        cv.ellipse(14, 11, 66, 29, fill=None, outline=rgba(P("sky_light")), width=1)
        for depth, x, y, col in sorted(items):
            r = 7.0 + 2.0 * depth
            u.star(cv, x, y, r, rgba(col), rot=-90 + k * 10, width=1.6)
        return cv
    return u.sheet(8, 80, 40, 4, cell)


@picture("fly.png")
def fly():
    """The hero riding a little winged cloud across the cup screen."""
    cv = Canvas(148, 110)
    # speed lines behind
    for k, y in enumerate((58, 70, 82)):
        cv.line([(4 + k * 6, y), (30 + k * 4, y)], fill=rgba(P("white")), width=2.5)
    # wings
    for flip, col in ((0, darker(P("white"), 0.08)), (1, P("white"))):
        base = (74, 66 - flip * 2)
        pts = [base, (60 - flip * 6, 34 - flip * 4), (70 - flip * 4, 40), (72 - flip * 2, 30 - flip * 4),
               (82, 42), (86, 62)]
        cv.polygon(pts, fill=rgba(col), width=2)
    # the cloud
    for (x, y, r) in ((44, 80, 15), (64, 74, 19), (88, 76, 18), (108, 82, 14), (76, 88, 16), (52, 90, 12),
                      (100, 92, 11)):
        u.disc(cv, x, y, r, P("white"), width=2)
    for (x, y, r) in ((44, 80, 13), (64, 74, 17), (88, 76, 16), (108, 82, 12), (76, 88, 14), (52, 90, 10),
                      (100, 92, 9)):
        u.disc(cv, x, y, r, P("white"), outline=False)
    cv.ellipse(54, 66, 74, 74, fill=rgba(lighter(P("sky_light"), 0.5)), outline=False)
    # the hero sitting on it, scarf streaming behind
    sub = Canvas(CELL, CELL)
    hero(sub, pose(hip=(39, 50), lean=8, legs=((70, 10), (80, 20)), arms=((60, 90), (80, 110)),
                   scarf=(178, 3.0, 1.0), mouth="o"))
    cv.paste(sub, 38, 14)
    return cv
