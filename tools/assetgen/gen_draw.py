#!/usr/bin/python3
"""Makes the 96 built-in pictures of the "draw\\" folder into assets/draw/,
checks them, and writes a contact sheet to tools/assetgen/out/contact_draw.png.

    /usr/bin/python3 tools/assetgen/gen_draw.py [name ...]

With names (e.g. "mice.png") only those pictures are made (and checked)."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw  # noqa: E402

import style  # noqa: E402
import draw_util  # noqa: E402
import draw_registry as reg  # noqa: E402

import draw_boxes  # noqa: E402,F401
import draw_hero  # noqa: E402,F401
import draw_fonts  # noqa: E402,F401
import draw_hud  # noqa: E402,F401
import draw_menus  # noqa: E402,F401
import draw_effects  # noqa: E402,F401
import draw_world  # noqa: E402,F401
import draw_backgrounds  # noqa: E402,F401

R, B = "red", "black"

# name: (mask, cells, cell width, cell height, exact size or None).
# cells 1 means one whole picture (its size is ours to choose).
CATALOGUE = {
    "load.png": (R, 10, 20, 80, None),
    "big.jpg": (R, 1, 0, 0, (100, 100)),
    "rect.bmp": (R, 1, 0, 0, (40, 40)),
    "jump.bmp": (R, 1, 0, 0, (40, 18)),
    "zony2.png": (R, 7, 76, 80, None),
    "stars.png": (R, 8, 80, 40, None),
    "enem.png": (R, 1, 0, 0, None),
    "finish.png": (R, 1, 0, 0, None),
    "tap.png": (R, 1, 0, 0, None),
    "cmx1.png": (R, 1, 0, 0, None),
    "cmx2.png": (R, 1, 0, 0, None),
    "cmx3.png": (R, 1, 0, 0, None),
    "cmx4.png": (R, 1, 0, 0, None),
    "cmx5.png": (R, 1, 0, 0, None),
    "cmx6.png": (R, 1, 0, 0, None),
    "cmx7.png": (R, 1, 0, 0, None),
    "cmx8.png": (R, 1, 0, 0, None),
    "sensore.bmp": (R, 1, 0, 0, (2, 2)),
    "TV_Polosa.png": (R, 9, 64, 64, None),
    "symb.png": (R, 1, 0, 0, None),
    "dot.png": (R, 1, 0, 0, None),
    "star.png": (R, 1, 0, 0, None),
    "kirpich.png": (R, 8, 40, 40, None),
    "preball.png": (R, 10, 120, 120, None),
    "lock.png": (R, 6, 64, 64, None),
    "rocket2.png": (R, 1, 0, 0, None),
    "laser.png": (R, 15, 75, 75, None),
    "fire.png": (R, 1, 0, 0, None),
    "statue.png": (R, 5, 38, 38, None),
    "thank.png": (R, 1, 0, 0, None),
    "ticket.png": (R, 5, 50, 50, None),
    "tv_logo.png": (R, 1, 0, 0, None),
    "tv_up.png": (R, 1, 0, 0, None),
    "tv_down.png": (R, 1, 0, 0, None),
    "tv_left.png": (R, 1, 0, 0, None),
    "tv_right.png": (R, 1, 0, 0, None),
    "explode.png": (R, 20, 120, 120, None),
    "shine.png": (R, 1, 0, 0, None),
    "treas.png": (R, 1, 0, 0, None),
    "colon.png": (R, 1, 0, 0, (64, 64)),
    "fly.png": (R, 1, 0, 0, None),
    "wind.jpg": (R, 1, 0, 0, (1024, 768)),
    "magic.jpg": (R, 1, 0, 0, (1024, 768)),
    "game.png": (R, 1, 0, 0, None),
    "over.png": (R, 1, 0, 0, None),
    "logo.png": (R, 1, 0, 0, None),
    "slot.png": (R, 1, 0, 0, None),
    "butt.png": (R, 1, 0, 0, (32, 32)),
    "v.png": (R, 1, 0, 0, (42, 42)),
    "button1.png": (R, 6, 200, 40, None),
    "backx.jpg": (B, 1, 0, 0, (1024, 768)),
    "font.png": (R, 50, 32, 32, None),
    "d_font.png": (R, 50, 16, 16, None),
    "time.png": (R, 10, 12, 20, None),
    "electro.png": (R, 40, 30, 30, None),
    "keyboard.jpg": (R, 110, 48, 18, None),
    "bar.png": (B, 1, 0, 0, None),
    "bar2.png": (B, 1, 0, 0, None),
    "bar3.png": (B, 1, 0, 0, None),
    "bar4.png": (B, 1, 0, 0, None),
    "health.png": (B, 1, 0, 0, None),
    "boss.png": (B, 1, 0, 0, None),
    "demo.png": (B, 1, 0, 0, None),
    "mouse.png": (B, 1, 0, 0, None),
    "direct.png": (B, 1, 0, 0, None),
    "help.png": (R, 2, 150, 90, None),
    "new.png": (R, 1, 0, 0, None),
    "mice.png": (B, 64, 78, 78, None),
    "eyes.png": (B, 1, 0, 0, None),
    "coll.bmp": (B, 1, 0, 0, (26, 56)),
    "talk.png": (B, 1, 0, 0, None),
    "need_coin.png": (B, 1, 0, 0, None),
    "need_gray.png": (B, 1, 0, 0, None),
    "need_yellow.png": (B, 1, 0, 0, None),
    "need_blue.png": (B, 1, 0, 0, None),
    "need_ticket.png": (B, 1, 0, 0, None),
    "talk_a.png": (B, 1, 0, 0, None),
    "talk_b.png": (B, 1, 0, 0, None),
    "talk_c.png": (B, 1, 0, 0, None),
    "wave.png": (B, 1, 0, 0, None),
    "flash.png": (B, 8, 64, 64, None),
    "flash2.png": (R, 1, 0, 0, None),
    "bomb.png": (R, 8, 60, 60, None),
    "bomb2.png": (R, 4, 50, 50, None),
    "bomb3.png": (R, 1, 0, 0, None),
    "snowball.png": (R, 1, 0, 0, None),
    "laserball.png": (R, 4, 20, 40, None),
    "cold.png": (R, 1, 0, 0, None),
    "bulp.png": (R, 1, 0, 0, None),
    "drop.png": (R, 1, 0, 0, None),
    "snow.png": (R, 1, 0, 0, None),
    "oxid.png": (R, 1, 0, 0, None),
    "oxid2.png": (R, 1, 0, 0, None),
    "help.jpg": (R, 1, 0, 0, (900, 460)),
    "neon.png": (B, 3, 160, 100, None),
    "photo.png": (R, 1, 0, 0, (80, 80)),
}

# Pictures whose width is fixed by how the game tiles them.
FIXED_WIDTH = {"wave.png": 256, "finish.png": 48}

MASKS = {R: style.RED, B: style.BLACK}
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "out")


def generate(names):
    written = {}
    for name in names:
        mask, *_ = CATALOGUE[name]
        img = reg.make(name)
        style.save(img, "draw/" + name, MASKS[mask])
        written[name] = os.path.join(style.ASSETS, "draw", name)
    return written


def check(names):
    """Reopens every output and verifies sizes, the grid rule and the mask rule."""
    problems = []
    for name in names:
        mask, cells, cw, ch, exact = CATALOGUE[name]
        path = os.path.join(style.ASSETS, "draw", name)
        if not os.path.exists(path):
            problems.append(f"{name}: missing")
            continue
        img = Image.open(path)
        img.load()
        w, h = img.size
        if exact and (w, h) != exact:
            problems.append(f"{name}: size {w}x{h}, must be {exact[0]}x{exact[1]}")
        if name in FIXED_WIDTH and w != FIXED_WIDTH[name]:
            problems.append(f"{name}: width {w}, must be {FIXED_WIDTH[name]}")
        if w > 4096:
            problems.append(f"{name}: wider than 4096")
        if cells > 1:
            if w % cw:
                problems.append(f"{name}: width {w} is not a whole number of {cw}-pixel cells")
            cols = max(1, w // cw)
            rows = (cells + cols - 1) // cols
            if w < cw or h < rows * ch:
                problems.append(f"{name}: {w}x{h} too small for {cells} cells of {cw}x{ch}")
        m = MASKS[mask]
        ext = os.path.splitext(name)[1].lower()
        if ext == ".png":
            rgba = img.convert("RGBA")
            px = rgba.getdata()
            bad = sum(1 for p in px if p[3] >= 128 and p[:3] == m)
            if bad:
                problems.append(f"{name}: {bad} opaque pixels in the mask colour")
            odd = sum(1 for p in px if p[3] < 128 and p[:3] != m)
            if odd:
                problems.append(f"{name}: {odd} transparent pixels not in the mask colour")
            if not any(p[3] >= 128 for p in px):
                problems.append(f"{name}: fully transparent")
        else:
            px = img.convert("RGB").getdata()
            bad = sum(1 for p in px if p == m)
            if bad:
                problems.append(f"{name}: {bad} pixels in the mask colour in an opaque design")
    return problems


def contact_sheet(names):
    """Every picture, reduced to fit a tile, with its name, on one page."""
    tile_w, tile_h, label = 300, 220, 16
    cols = 6
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * tile_w, rows * (tile_h + label)), (200, 200, 206))
    d = ImageDraw.Draw(sheet)
    f = draw_util.font(12, condensed=True)
    for i, name in enumerate(names):
        x0 = (i % cols) * tile_w
        y0 = (i // cols) * (tile_h + label)
        img = Image.open(os.path.join(style.ASSETS, "draw", name)).convert("RGBA")
        mask = MASKS[CATALOGUE[name][0]]
        if not name.lower().endswith(".png"):
            # colour-keyed BMPs: show the key as transparent
            px = img.load()
            for yy in range(img.size[1]):
                for xx in range(img.size[0]):
                    if px[xx, yy][:3] == mask and name.endswith(".bmp"):
                        px[xx, yy] = (0, 0, 0, 0)
        k = min(1.0, (tile_w - 8) / img.size[0], (tile_h - 8) / img.size[1])
        if k < 1.0:
            img = img.resize((max(1, int(img.size[0] * k)), max(1, int(img.size[1] * k))),
                             Image.LANCZOS)
        # checkerboard so transparency shows
        bg = Image.new("RGB", (tile_w - 4, tile_h - 4), (170, 170, 178))
        bd = ImageDraw.Draw(bg)
        for yy in range(0, tile_h, 8):
            for xx in range(0, tile_w, 8):
                if (xx // 8 + yy // 8) % 2:
                    bd.rectangle([xx, yy, xx + 7, yy + 7], fill=(150, 150, 160))
        sheet.paste(bg, (x0 + 2, y0 + 2))
        sheet.paste(img, (x0 + (tile_w - img.size[0]) // 2, y0 + (tile_h - img.size[1]) // 2), img)
        src = Image.open(os.path.join(style.ASSETS, "draw", name))
        d.text((x0 + 4, y0 + tile_h), f"draw\\{name}  {src.size[0]}x{src.size[1]}",
               fill=(20, 20, 40), font=f)
    os.makedirs(OUT_DIR, exist_ok=True)
    out = os.path.join(OUT_DIR, "contact_draw.png")
    sheet.save(out)
    return out


def main(argv):
    missing = [n for n in CATALOGUE if not reg.has(n)]
    if missing:
        raise SystemExit("no generator for: " + ", ".join(missing))
    extra = [n for n in reg.names() if n not in CATALOGUE]
    if extra:
        raise SystemExit("generator for unknown pictures: " + ", ".join(extra))
    names = argv[1:] or list(CATALOGUE)
    for n in names:
        if n not in CATALOGUE:
            raise SystemExit(f"unknown picture {n}")
    t0 = time.time()
    generate(names)
    problems = check(names)
    if problems:
        for p in problems:
            print("FAIL", p, file=sys.stderr)
        raise SystemExit(f"{len(problems)} problem(s) in the draw pictures")
    sheet = contact_sheet(list(CATALOGUE) if not argv[1:] else names)
    total = sum(os.path.getsize(os.path.join(style.ASSETS, "draw", n)) for n in CATALOGUE
                if os.path.exists(os.path.join(style.ASSETS, "draw", n)))
    print(f"{len(names)} pictures in {time.time() - t0:.1f} s, assets/draw {total / 1e6:.2f} MB; "
          f"contact sheet {sheet}")


if __name__ == "__main__":
    main(sys.argv)
