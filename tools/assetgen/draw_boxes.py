"""The touch boxes: pictures the game only measures (their cell sizes are the
collision shapes), drawn as plain filled boxes."""

from PIL import Image, ImageDraw

from draw_registry import picture
from style import PALETTE


def _box(w, h):
    img = Image.new("RGBA", (w, h), PALETTE["sky_light"] + (255,))
    if w > 4 and h > 4:
        d = ImageDraw.Draw(img)
        d.rectangle([0, 0, w - 1, h - 1], outline=PALETTE["water_dark"] + (255,))
    return img


@picture("coll.bmp")
def coll():
    return _box(26, 56)


@picture("rect.bmp")
def rect():
    return _box(40, 40)


@picture("big.jpg")
def big():
    return _box(100, 100)


@picture("jump.bmp")
def jump():
    return _box(40, 18)


@picture("sensore.bmp")
def sensore():
    return _box(2, 2)
