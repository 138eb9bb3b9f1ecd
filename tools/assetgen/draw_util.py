"""Small helpers shared by the draw_*.py generators: sheets of cells, outlined
text, stars and rays, all on top of style.py's Canvas and palette."""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import style
from style import c, darker, lighter, PALETTE, SUPERSAMPLE

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
FONT_COND_BOLD = os.path.join(FONT_DIR, "DejaVuSansCondensed-Bold.ttf")

OUTLINE = PALETTE["outline"]


class Canvas(style.Canvas):
    """style.Canvas that also takes fractional outline widths (the hero and
    the small glyphs need outlines thinner than 2 pixels)."""

    def _w(self, width):
        return max(1, int(round(width * SUPERSAMPLE)))

    def _ol(self, outline):
        return c("outline") if outline is True else outline

    def rect(self, x0, y0, x1, y1, fill, radius=0, outline=True, width=2):
        box = self._box(x0, y0, x1, y1)
        ol = self._ol(outline) if outline else None
        if radius:
            self.draw.rounded_rectangle(box, radius * SUPERSAMPLE, fill=fill, outline=ol,
                                        width=self._w(width))
        else:
            self.draw.rectangle(box, fill=fill, outline=ol, width=self._w(width))

    def ellipse(self, x0, y0, x1, y1, fill, outline=True, width=2):
        ol = self._ol(outline) if outline else None
        self.draw.ellipse(self._box(x0, y0, x1, y1), fill=fill, outline=ol, width=self._w(width))

    def polygon(self, points, fill, outline=True, width=2):
        S = SUPERSAMPLE
        pts = [(x * S, y * S) for x, y in points]
        if fill is not None:
            self.draw.polygon(pts, fill=fill)
        if outline:
            w = self._w(width)
            self.draw.line(pts + [pts[0]], fill=self._ol(outline), width=w, joint="curve")
            for x, y in pts:
                self.draw.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=self._ol(outline))

    def line(self, points, fill, width=2):
        S = SUPERSAMPLE
        self.draw.line([(x * S, y * S) for x, y in points], fill=fill, width=self._w(width),
                       joint="curve")


def rgba(rgb, a=255):
    return (rgb[0], rgb[1], rgb[2], a)


def P(name):
    return PALETTE[name]


def font(size, condensed=True):
    """A bold TTF at `size` final pixels (already multiplied for the 4x canvas
    by the callers that draw on Canvas.img)."""
    path = FONT_COND_BOLD if condensed else FONT_BOLD
    if not os.path.exists(path):
        path = FONT_BOLD
    return ImageFont.truetype(path, int(round(size)))


def sheet(cells, cw, ch, cols, draw_cell):
    """Builds a picture of `cells` cells of cw x ch laid out `cols` per row,
    cut row by row from the top left. draw_cell(i) returns a Canvas or a PIL
    RGBA image of exactly cw x ch."""
    rows = (cells + cols - 1) // cols
    out = Image.new("RGBA", (cols * cw, rows * ch), (0, 0, 0, 0))
    for i in range(cells):
        pic = draw_cell(i)
        img = pic.final() if isinstance(pic, Canvas) else pic
        if img.size != (cw, ch):
            raise ValueError(f"cell {i}: {img.size} is not {(cw, ch)}")
        out.alpha_composite(img.convert("RGBA"), ((i % cols) * cw, (i // cols) * ch))
    return out


def text(cv, x, y, s, size, fill, outline=OUTLINE, stroke=2.0, anchor="mm", condensed=True,
         gradient=None):
    """Outlined text on a Canvas; x, y, size and stroke in final pixels.
    gradient: optional (top_rgb, bottom_rgb) for the fill."""
    S = SUPERSAMPLE
    f = font(size * S, condensed)
    sw = max(1, int(round(stroke * S)))
    if outline is not None:
        cv.draw.text((x * S, y * S), s, font=f, fill=rgba(outline), anchor=anchor,
                     stroke_width=sw, stroke_fill=rgba(outline))
    if gradient is None:
        cv.draw.text((x * S, y * S), s, font=f, fill=rgba(fill), anchor=anchor)
        return
    mask = Image.new("L", cv.img.size, 0)
    ImageDraw.Draw(mask).text((x * S, y * S), s, font=f, fill=255, anchor=anchor)
    box = mask.getbbox()
    if not box:
        return
    top, bottom = gradient
    h = box[3] - box[1]
    grad = Image.new("RGBA", cv.img.size, (0, 0, 0, 0))
    gd = ImageDraw.Draw(grad)
    for yy in range(box[1], box[3]):
        t = (yy - box[1]) / max(1, h - 1)
        col = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
        gd.line([(box[0], yy), (box[2], yy)], fill=rgba(col))
    cv.img.paste(grad, (0, 0), mask)


star_points = style.star_points


def star(cv, cx, cy, r, fill, n=5, inner=0.45, rot=-90, outline=True, width=2):
    cv.polygon(star_points(cx, cy, r, r * inner, n, rot), fill=fill, outline=outline, width=width)


def sparkle(cv, cx, cy, r, fill, rot=0, thin=0.22, outline=True, width=1.5):
    """A four-pointed glint."""
    star(cv, cx, cy, r, fill, n=4, inner=thin, rot=rot - 90, outline=outline, width=width)


def limb(cv, pts, width, fill, ol=1.5, outline=OUTLINE):
    """A rounded thick polyline with a dark outline (arms, legs, tails)."""
    S = SUPERSAMPLE
    d = cv.draw
    sp = [(x * S, y * S) for x, y in pts]
    if ol:
        wo = (width + 2 * ol) * S
        d.line(sp, fill=rgba(outline), width=int(wo), joint="curve")
        for x, y in sp:
            d.ellipse([x - wo / 2, y - wo / 2, x + wo / 2, y + wo / 2], fill=rgba(outline))
    wi = width * S
    d.line(sp, fill=rgba(fill) if len(fill) == 3 else fill, width=int(wi), joint="curve")
    for x, y in sp:
        d.ellipse([x - wi / 2, y - wi / 2, x + wi / 2, y + wi / 2],
                  fill=rgba(fill) if len(fill) == 3 else fill)


def disc(cv, cx, cy, r, fill, outline=True, width=2):
    cv.ellipse(cx - r, cy - r, cx + r, cy + r, fill=rgba(fill) if len(fill) == 3 else fill,
               outline=outline, width=width)


def shaded_disc(cv, cx, cy, r, base, outline=True, width=2):
    cv.shaded_ellipse(cx - r, cy - r, cx + r, cy + r, base, outline=outline, width=width)


def rays(cv, cx, cy, r_in, r_out, n, fill, rot=0, spread=0.5, outline=False, width=1):
    """n triangular rays around a centre."""
    for k in range(n):
        a = math.radians(rot + k * 360.0 / n)
        h = math.pi / n * spread
        pts = [(cx + r_in * math.cos(a - h), cy + r_in * math.sin(a - h)),
               (cx + r_out * math.cos(a), cy + r_out * math.sin(a)),
               (cx + r_in * math.cos(a + h), cy + r_in * math.sin(a + h))]
        cv.polygon(pts, fill=fill, outline=outline, width=width)


def rotate_canvas(cv, angle, center=None):
    """Rotates the supersampled picture counter-clockwise by angle degrees
    (PIL convention) about center (final pixels; default the middle)."""
    S = SUPERSAMPLE
    if center is not None:
        center = (center[0] * S, center[1] * S)
    cv.img = cv.img.rotate(angle, resample=Image.BICUBIC, center=center)
    cv.draw = ImageDraw.Draw(cv.img)


def scale_canvas(cv, factor, anchor):
    """Scales the drawing about anchor (final pixels), keeping the canvas size."""
    S = SUPERSAMPLE
    w, h = cv.img.size
    nw, nh = max(1, int(w * factor)), max(1, int(h * factor))
    small = cv.img.resize((nw, nh), Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ax, ay = anchor[0] * S, anchor[1] * S
    out.alpha_composite(small, (int(ax - ax * factor), int(ay - ay * factor)))
    cv.img = out
    cv.draw = ImageDraw.Draw(cv.img)


def tint_canvas(cv, rgb, amount):
    """Mixes every opaque pixel towards rgb by amount (0..1)."""
    r, g, b, a = cv.img.split()
    solid = Image.new("RGB", cv.img.size, rgb)
    mixed = Image.blend(cv.img.convert("RGB"), solid, amount)
    cv.img = Image.merge("RGBA", (*mixed.split(), a))
    cv.draw = ImageDraw.Draw(cv.img)


def vgradient(w, h, top, bottom):
    """An RGB image with a vertical gradient (numpy-free, fast enough)."""
    img = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        img.putpixel((0, y), tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3)))
    return img.resize((w, h))


def seeded(name):
    """A random generator seeded from a picture name: same output every run."""
    seed = sum((i + 1) * ord(ch) for i, ch in enumerate(name))
    return random.Random(seed)


def blur(img, radius):
    return img.filter(ImageFilter.GaussianBlur(radius))
