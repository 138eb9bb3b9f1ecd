"""Helpers shared by the item and character pictures (the "use" and "subj"
folders): cell sheets, a few extra shapes, and the savers for the masks.

Every cell is drawn on its own supersampled Canvas and reduced on its own,
so nothing of one cell can bleed into its neighbour."""

import math

import numpy as np
from PIL import Image

import style
from style import SUPERSAMPLE as S, Canvas, c, darker, lighter, PALETTE  # noqa: F401

OUTLINE = c("outline")


def rgba(rgb, alpha=255):
    return (int(rgb[0]), int(rgb[1]), int(rgb[2]), alpha)


def mix(a, b, t):
    """Blend two colours; t = 0 gives a, 1 gives b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class UCanvas(Canvas):
    """style.Canvas that also takes fractional outline widths (small items
    look better with a 1.5 pixel line)."""

    def rect(self, x0, y0, x1, y1, fill, radius=0, outline=True, width=2):
        box = self._box(x0, y0, x1, y1)
        ol = OUTLINE if outline is True else outline
        w = max(1, int(round(width * S)))
        if radius:
            self.draw.rounded_rectangle(box, int(radius * S), fill=fill, outline=ol if outline else None,
                                        width=w)
        else:
            self.draw.rectangle(box, fill=fill, outline=ol if outline else None, width=w)

    def ellipse(self, x0, y0, x1, y1, fill, outline=True, width=2):
        ol = OUTLINE if outline is True else outline
        self.draw.ellipse(self._box(x0, y0, x1, y1), fill=fill, outline=ol if outline else None,
                          width=max(1, int(round(width * S))))

    def polygon(self, points, fill, outline=True, width=2):
        pts = [(x * S, y * S) for x, y in points]
        if fill is not None:
            self.draw.polygon(pts, fill=fill)
        if outline:
            ol = OUTLINE if outline is True else outline
            self.draw.line(pts + [pts[0], pts[1]], fill=ol, width=max(1, int(round(width * S))),
                           joint="curve")


def sheet(cells, cw, ch, draw_cell):
    """A picture of `cells` cells of cw x ch laid out by style.grid; draw_cell
    (canvas, index) draws one cell on a fresh Canvas of the cell's size."""
    cols, rows = style.grid(cells, cw, ch)
    img = Image.new("RGBA", (cols * cw, rows * ch), (0, 0, 0, 0))
    for i in range(cells):
        cv = UCanvas(cw, ch)
        draw_cell(cv, i)
        img.alpha_composite(cv.final(), ((i % cols) * cw, (i // cols) * ch))
    return img


def whole(w, h, draw):
    cv = UCanvas(w, h)
    draw(cv)
    return cv.final()


star_points = style.star_points


def arc(cv, x0, y0, x1, y1, start, end, fill, width=2):
    cv.draw.arc([x0 * S, y0 * S, x1 * S - 1, y1 * S - 1], start, end, fill=fill, width=int(width * S))


def pieslice(cv, x0, y0, x1, y1, start, end, fill):
    cv.draw.pieslice([x0 * S, y0 * S, x1 * S - 1, y1 * S - 1], start, end, fill=fill)


def chord(cv, x0, y0, x1, y1, start, end, fill, outline=None, width=2):
    cv.draw.chord([x0 * S, y0 * S, x1 * S - 1, y1 * S - 1], start, end, fill=fill,
                  outline=outline, width=int(width * S))


def sparkle(cv, cx, cy, r, colour=None):
    """A four-pointed glint."""
    col = colour or c("white")
    pts = []
    for k in range(8):
        rr = r if k % 2 == 0 else r * 0.28
        a = math.radians(-90 + k * 45)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    cv.polygon(pts, fill=col, outline=False)


def polyline_outline(cv, pts, fill, width=2):
    """A closed shape with the dark outline."""
    cv.polygon(pts, fill=fill, outline=True, width=width)


def rounded_bar(cv, x0, y0, x1, y1, base, radius=3, outline=True):
    cv.shaded_rect(x0, y0, x1, y1, base, radius=radius, outline=outline)


# --- saving --------------------------------------------------------------

def save_picture(img, rel, masks):
    """Writes assets/<rel>. masks: "red", "black" or "both" (a picture that the
    game loads once under each mask: alpha-0 transparency, and neither mask
    colour in an opaque pixel)."""
    if masks == "red":
        return style.save(img, rel, style.RED)
    if masks == "black":
        return style.save(img, rel, style.BLACK)
    assert masks == "both"
    full = style.save(img, rel, style.RED)
    out = Image.open(full).convert("RGBA")
    a = np.array(out)
    opaque = a[:, :, 3] > 0
    black = opaque & (a[:, :, 0] == 0) & (a[:, :, 1] == 0) & (a[:, :, 2] == 0)
    a[black, 0:3] = (20, 22, 40)
    Image.fromarray(a, "RGBA").save(full, "PNG", optimize=True)
    return full


def outline_only(cv, pts, width=2, colour=None):
    """The dark outline of a closed shape, without touching its inside
    (a fill of alpha 0 would erase what is under it)."""
    col = colour or OUTLINE
    cv.line(list(pts) + [pts[0], pts[1]], fill=col, width=width)


def layer_like(cv):
    return UCanvas(cv.w, cv.h)


def composite_masked(cv, layer, mask_layer):
    """Composites `layer` onto cv, keeping only where `mask_layer` is drawn
    (both are canvases of cv's size)."""
    from PIL import ImageChops
    img = layer.img.copy()
    a = ImageChops.multiply(img.getchannel("A"), mask_layer.img.getchannel("A"))
    img.putalpha(a)
    cv.img.alpha_composite(img)
