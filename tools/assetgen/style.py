"""The shared look of every generated picture: one palette, one outline, one
way of shading, and savers that keep the mask colours out of opaque pixels.

Pictures are drawn at 4x and reduced, which gives smooth edges without any
anti-aliasing code; the reduction happens in save(), which also applies the
mask rules:
  - under the red mask, transparent pixels become (255, 0, 0, 0) and no
    opaque pixel is pure red;
  - under the black mask, transparent pixels become (0, 0, 0, 0) and no
    opaque pixel is pure black;
  - JPEGs are opaque designs: they are flattened on their background.
"""

import math
import os

from PIL import Image, ImageDraw, ImageFont  # noqa: F401  (ImageFont used by callers)

# About two dozen colours, saturated but never pure; (r, g, b).
PALETTE = {
    "outline": (22, 26, 58),      # the very dark blue of every outline
    "ink": (40, 44, 84),
    "white": (246, 246, 240),
    "cream": (250, 236, 200),
    "grass": (92, 184, 72),
    "grass_dark": (52, 128, 52),
    "leaf": (150, 212, 90),
    "sky": (120, 190, 240),
    "sky_light": (186, 226, 250),
    "water": (52, 124, 214),
    "water_dark": (30, 76, 160),
    "earth": (150, 98, 56),
    "earth_dark": (98, 62, 36),
    "wood": (190, 132, 74),
    "stone": (150, 152, 166),
    "stone_dark": (96, 98, 116),
    "gold": (250, 204, 50),
    "gold_dark": (206, 146, 30),
    "orange": (244, 140, 40),
    "danger": (222, 52, 60),
    "danger_dark": (150, 28, 44),
    "pink": (244, 120, 170),
    "magic": (150, 90, 220),
    "magic_dark": (96, 52, 160),
    "teal": (60, 190, 170),
    "night": (36, 40, 90),
}

RED = (255, 0, 0)
BLACK = (0, 0, 0)
SUPERSAMPLE = 4


def c(name, alpha=255):
    """A palette colour with alpha."""
    r, g, b = PALETTE[name]
    return (r, g, b, alpha)


def rgba(rgb, a=255):
    """An (r, g, b) colour, made whole numbers, with alpha."""
    return (int(rgb[0]), int(rgb[1]), int(rgb[2]), a)


def lighter(rgb, amount=0.3):
    r, g, b = rgb[:3]
    return (int(r + (255 - r) * amount), int(g + (255 - g) * amount), int(b + (255 - b) * amount))


def darker(rgb, amount=0.3):
    r, g, b = rgb[:3]
    return (int(r * (1 - amount)), int(g * (1 - amount)), int(b * (1 - amount)))


class Canvas:
    """A picture drawn at SUPERSAMPLE times its size; coordinates are given in
    final pixels (floats allowed)."""

    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        s = SUPERSAMPLE
        self.img = Image.new("RGBA", (w * s, h * s), background)
        self.draw = ImageDraw.Draw(self.img)

    def _box(self, x0, y0, x1, y1):
        s = SUPERSAMPLE
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    def rect(self, x0, y0, x1, y1, fill, radius=0, outline=True, width=2):
        s = SUPERSAMPLE
        box = self._box(x0, y0, x1, y1)
        ol = c("outline") if outline is True else outline
        if radius:
            self.draw.rounded_rectangle(box, radius * s, fill=fill,
                                        outline=ol if outline else None, width=width * s)
        else:
            self.draw.rectangle(box, fill=fill, outline=ol if outline else None, width=width * s)

    def ellipse(self, x0, y0, x1, y1, fill, outline=True, width=2):
        s = SUPERSAMPLE
        ol = c("outline") if outline is True else outline
        self.draw.ellipse(self._box(x0, y0, x1, y1), fill=fill,
                          outline=ol if outline else None, width=width * s)

    def polygon(self, points, fill, outline=True, width=2):
        s = SUPERSAMPLE
        pts = [(x * s, y * s) for x, y in points]
        self.draw.polygon(pts, fill=fill)
        if outline:
            ol = c("outline") if outline is True else outline
            self.draw.line(pts + [pts[0]], fill=ol, width=width * s, joint="curve")

    def line(self, points, fill, width=2):
        s = SUPERSAMPLE
        self.draw.line([(x * s, y * s) for x, y in points], fill=fill, width=max(1, int(width * s)),
                       joint="curve")

    def shaded_ellipse(self, x0, y0, x1, y1, base, outline=True, width=2):
        """Two-tone shading: darker body, lighter top-left highlight."""
        self.ellipse(x0, y0, x1, y1, fill=darker(base, 0.15) + (255,), outline=outline, width=width)
        w, h = x1 - x0, y1 - y0
        self.ellipse(x0 + w * 0.14, y0 + h * 0.12, x0 + w * 0.62, y0 + h * 0.55,
                     fill=lighter(base, 0.25) + (255,), outline=False)

    def shaded_rect(self, x0, y0, x1, y1, base, radius=0, outline=True, width=2):
        self.rect(x0, y0, x1, y1, fill=darker(base, 0.15) + (255,), radius=radius,
                  outline=outline, width=width)
        inset = width + 1
        self.rect(x0 + inset, y0 + inset, x1 - (x1 - x0) * 0.35, y1 - (y1 - y0) * 0.45,
                  fill=lighter(base, 0.22) + (255,), radius=max(0, radius - inset), outline=False)

    def paste(self, other, x, y):
        """Pastes another Canvas (same supersampling) at final-pixel (x, y)."""
        s = SUPERSAMPLE
        self.img.alpha_composite(other.img, (int(x * s), int(y * s)))

    def final(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def layer(img, draw):
    """Composites onto the RGBA image `img` one layer that `draw` paints on a
    Canvas of its own: the canvas's shapes replace what they cover, so
    translucent ones blend with what lies under them only this way."""
    cv = Canvas(img.width, img.height)
    draw(cv)
    img.alpha_composite(cv.final())


def _apply_mask(img, mask):
    """Hard alpha (0 or 255), exact mask colour for transparent pixels, and no
    opaque pixel equal to the mask colour."""
    img = img.convert("RGBA")
    px = img.load()
    w, h = img.size
    for y in range(h):
        for x in range(w):
            r, g, b, a = px[x, y]
            if a < 128:
                px[x, y] = (mask[0], mask[1], mask[2], 0)
            else:
                if (r, g, b) == mask:
                    r, g, b = (230, 20, 20) if mask == RED else (20, 22, 40)
                # Half-covered edge pixels were mixed with transparency: undo
                # the darkening so edges stay clean.
                px[x, y] = (r, g, b, 255)
    return img


def save(picture, path, mask, size=None):
    """Saves a Canvas or PIL image under assets/ with the mask rules.
    path: e.g. "draw/coin.png"; the extension decides the format."""
    img = picture.final() if isinstance(picture, Canvas) else picture
    if size is not None and img.size != size:
        raise ValueError(f"{path}: size {img.size} is not {size}")
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    ext = os.path.splitext(path)[1].lower()
    if ext == ".jpg":
        flat = Image.new("RGB", img.size, PALETTE["night"])
        flat.paste(img, (0, 0), img if img.mode == "RGBA" else None)
        flat = _avoid_colour(flat, mask)
        flat.save(full, "JPEG", quality=90, optimize=True)
    elif ext == ".bmp":
        out = _apply_mask(img, mask)
        out.convert("RGB").save(full, "BMP")
    else:
        out = _apply_mask(img, mask)
        out.save(full, "PNG", optimize=True)
    return full


def _avoid_colour(rgb_img, mask):
    px = rgb_img.load()
    w, h = rgb_img.size
    for y in range(h):
        for x in range(w):
            if px[x, y] == mask:
                px[x, y] = (20, 22, 40) if mask == BLACK else (230, 20, 20)
    return rgb_img


def grid(cells, cw, ch, max_width=4096):
    """Lays `cells` cells of cw x ch out as a grid no wider than max_width;
    cells are cut row by row from the top left. Returns (columns, rows)."""
    cols = max(1, min(cells, max_width // cw))
    rows = (cells + cols - 1) // cols
    return cols, rows


ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    """Corners of an n-pointed star, alternating outer and inner radius."""
    pts = []
    for k in range(n * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
