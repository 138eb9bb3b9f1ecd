#!/usr/bin/python3
"""Draws the built-in item and character pictures into assets/use/ and
assets/subj/, checks them, and writes a contact sheet to
tools/assetgen/out/contact_use.png.

    /usr/bin/python3 tools/assetgen/gen_use.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import style  # noqa: E402
import use_doors_ladders as dl  # noqa: E402
import use_keys_locks as kl  # noqa: E402
import use_props as pr  # noqa: E402
import use_springs as sp  # noqa: E402
import use_treasure as tr  # noqa: E402
from use_common import save_picture  # noqa: E402

# name, drawing, cells, cell width, cell height, mask.
# cells 0: the game loads the picture whole; the size is our choice (the
# game uses it as the touch box of some items), given as width and height.
# The order is the registration order of the game's built-in files.
PICTURES = [
    ("use/ball.png", sp.ball, 8, 60, 60, "red"),
    ("use/ball2.png", sp.ball2, 8, 60, 60, "red"),
    ("use/rezinka.png", sp.rezinka, 0, 80, 40, "red"),
    ("use/portal.png", sp.portal, 0, 96, 96, "both"),
    ("use/mapsign.png", pr.mapsign, 0, 64, 80, "black"),
    ("use/p_door.png", dl.p_door, 8, 96, 96, "black"),
    ("use/w_door.png", dl.w_door, 8, 80, 94, "black"),
    ("use/m_door.png", dl.m_door, 8, 80, 94, "black"),
    ("use/j_door.png", dl.j_door, 8, 90, 90, "black"),
    ("use/s_door.png", dl.s_door, 8, 82, 90, "black"),
    ("use/p_ladder.png", dl.p_ladder, 0, 40, 120, "black"),
    ("use/sunduk.png", tr.sunduk, 10, 64, 64, "black"),
    ("use/m_ladder.png", dl.m_ladder, 0, 40, 120, "black"),
    ("use/j_ladder.png", dl.j_ladder, 0, 40, 120, "black"),
    ("use/s_ladder.png", dl.s_ladder, 0, 40, 120, "black"),
    ("use/p_nisha.png", dl.p_nisha, 0, 72, 92, "black"),
    ("use/w_nisha.png", dl.w_nisha, 0, 72, 92, "black"),
    ("use/m_nisha.png", dl.m_nisha, 0, 72, 92, "black"),
    ("use/j_nisha.png", dl.j_nisha, 0, 72, 92, "black"),
    ("use/s_nisha.png", dl.s_nisha, 0, 72, 92, "black"),
    ("use/cloud.png", sp.cloud, 10, 76, 76, "black"),
    ("use/stream.png", sp.stream, 10, 70, 70, "black"),
    ("use/mage_up.png", sp.mage_up, 15, 70, 130, "black"),
    ("use/gaser.png", sp.gaser, 10, 75, 95, "black"),
    ("use/jumper.png", sp.jumper, 8, 64, 64, "black"),
    ("use/organ.png", pr.organ, 0, 64, 84, "black"),
    ("use/orb.png", sp.orb, 8, 74, 74, "black"),
    ("use/blob.png", sp.blob, 0, 56, 56, "black"),
    ("use/blob2.png", sp.blob2, 10, 12, 12, "red"),
    ("use/gold_1.png", tr.gold_1, 7, 44, 44, "black"),
    ("use/gold_2.png", tr.gold_2, 7, 30, 30, "black"),
    ("use/gold_3.png", tr.gold_3, 7, 44, 44, "black"),
    ("use/gold_4.png", tr.gold_4, 7, 44, 44, "black"),
    ("use/gold_5.png", tr.gold_5, 7, 44, 44, "black"),
    ("use/fruit_1.png", tr.fruit_1, 5, 44, 44, "black"),
    ("use/fruit_2.png", tr.fruit_2, 5, 44, 44, "black"),
    ("use/fruit_3.png", tr.fruit_3, 5, 44, 44, "black"),
    ("use/fruit_4.png", tr.fruit_4, 5, 44, 44, "black"),
    ("use/fruit_5.png", tr.fruit_5, 5, 44, 44, "black"),
    ("use/gold_11.png", tr.gold_11, 7, 64, 64, "black"),
    ("use/gold_12.png", tr.gold_12, 12, 50, 50, "black"),
    ("use/key1.png", kl.key1, 8, 50, 50, "black"),
    ("use/key2.png", kl.key2, 8, 50, 50, "black"),
    ("use/key3.png", kl.key3, 8, 50, 50, "black"),
    ("use/lock1.png", kl.lock1, 6, 74, 64, "black"),
    ("use/lock2.png", kl.lock2, 6, 74, 64, "black"),
    ("use/lock3.png", kl.lock3, 6, 74, 64, "black"),
    ("use/wumo.png", pr.wumo, 0, 60, 120, "black"),
    ("use/wumo2.png", pr.wumo2, 0, 60, 120, "black"),
    ("use/zony.png", pr.zony, 10, 76, 80, "black"),
    ("use/tv.png", pr.tv, 5, 64, 64, "black"),
    ("use/circus.png", pr.circus, 0, 200, 124, "black"),
    ("use/sign.png", pr.sign, 3, 160, 100, "black"),
    ("use/guards.png", pr.guards, 10, 144, 80, "black"),
    ("use/gate.png", pr.gate, 10, 90, 90, "black"),
    ("use/strelka.png", pr.strelka, 13, 64, 64, "black"),
    ("use/table.png", pr.table, 0, 128, 80, "black"),
    ("subj/car_wumo.png", pr.car_wumo, 0, 200, 100, "red"),
    ("subj/fara.png", pr.fara, 0, 128, 64, "red"),
]

MAX_WIDTH = 4096
SIZE_BUDGET = 1_500_000


class CheckFailed(Exception):
    pass


def generate():
    for rel, draw, cells, cw, ch, mask in PICTURES:
        img = draw()
        expect = (cw, ch) if cells == 0 else None
        if cells:
            cols, rows = style.grid(cells, cw, ch, MAX_WIDTH)
            expect = (cols * cw, rows * ch)
        if img.size != expect:
            raise CheckFailed(f"{rel}: drawn {img.size}, expected {expect}")
        save_picture(img, rel, mask)


def check():
    """Reopens every output and checks cells, grid width and mask rules."""
    problems = []
    names = set()
    total = 0
    for rel, _draw, cells, cw, ch, mask in PICTURES:
        names.add(rel)
        full = os.path.join(style.ASSETS, rel)
        total += os.path.getsize(full)
        im = Image.open(full)
        if im.format != "PNG":
            problems.append(f"{rel}: not a PNG")
        a = np.array(im.convert("RGBA"))
        h, w = a.shape[:2]
        if w > MAX_WIDTH:
            problems.append(f"{rel}: {w} px wide")
        if cells:
            cols = w // cw
            if w % cw or cols < 1:
                problems.append(f"{rel}: width {w} is not a whole number of {cw} px cells")
            elif cols * ((h // ch)) < cells:
                problems.append(f"{rel}: {w}x{h} holds fewer than {cells} cells of {cw}x{ch}")
            elif cols > cells:
                problems.append(f"{rel}: {cols} columns for {cells} cells")
        elif (w, h) != (cw, ch):
            problems.append(f"{rel}: {w}x{h}, listed as {cw}x{ch}")
        alpha = a[:, :, 3]
        if not np.isin(alpha, (0, 255)).all():
            problems.append(f"{rel}: alpha other than 0 and 255")
        opaque = alpha == 255
        if not opaque.any():
            problems.append(f"{rel}: empty picture")
        rgb = a[:, :, :3]
        is_red = (rgb[:, :, 0] == 255) & (rgb[:, :, 1] == 0) & (rgb[:, :, 2] == 0)
        is_black = (rgb == 0).all(axis=2)
        if mask in ("red", "both") and (is_red & opaque).any():
            problems.append(f"{rel}: pure red in an opaque pixel")
        if mask in ("black", "both") and (is_black & opaque).any():
            problems.append(f"{rel}: pure black in an opaque pixel")
        if mask == "red" and not (is_red | opaque).all():
            problems.append(f"{rel}: a transparent pixel that is not (255, 0, 0, 0)")
        if mask == "black" and not (is_black | opaque).all():
            problems.append(f"{rel}: a transparent pixel that is not (0, 0, 0, 0)")
    # Nothing else in the two folders, and exactly the game's 57 + 2 names.
    for folder in ("use", "subj"):
        for f in os.listdir(os.path.join(style.ASSETS, folder)):
            if f"{folder}/{f}" not in names:
                problems.append(f"{folder}/{f}: not a built-in name")
    if sum(1 for n in names if n.startswith("use/")) != 57 or sum(1 for n in names if n.startswith("subj/")) != 2:
        problems.append("the list does not hold 57 use and 2 subj names")
    if total > SIZE_BUDGET:
        problems.append(f"outputs take {total} bytes, more than {SIZE_BUDGET}")
    if problems:
        raise CheckFailed("\n".join(problems))
    return total


def contact_sheet(path):
    font = ImageFont.load_default()
    tiles = []
    for rel, _draw, cells, cw, ch, mask in PICTURES:
        im = Image.open(os.path.join(style.ASSETS, rel)).convert("RGBA")
        scale = min(1.0, 1200 / im.width)
        if scale < 1:
            im = im.resize((int(im.width * scale), int(im.height * scale)), Image.LANCZOS)
        label = f"{rel}  {im.width}x{im.height}" if cells == 0 else f"{rel}  {cells} x {cw}x{ch}"
        tile = Image.new("RGBA", (max(im.width, 220) + 8, im.height + 22), (64, 68, 80, 255))
        bg = Image.new("RGBA", im.size, (150, 186, 214, 255))
        # Checker, so transparent areas show.
        d = ImageDraw.Draw(bg)
        for y in range(0, im.height, 8):
            for x in range(0, im.width, 8):
                if (x // 8 + y // 8) % 2:
                    d.rectangle([x, y, x + 7, y + 7], fill=(170, 200, 226, 255))
        bg.alpha_composite(im)
        tile.alpha_composite(bg, (4, 18))
        ImageDraw.Draw(tile).text((4, 4), label, fill=(255, 255, 255, 255), font=font)
        tiles.append(tile)
    width = 2480
    rows, row, x = [], [], 0
    for t in tiles:
        if row and x + t.width > width:
            rows.append(row)
            row, x = [], 0
        row.append(t)
        x += t.width + 4
    rows.append(row)
    height = sum(max(t.height for t in r) + 4 for r in rows)
    sheet = Image.new("RGB", (width, height), (40, 42, 50))
    y = 0
    for r in rows:
        x = 0
        for t in r:
            sheet.paste(t, (x, y), t)
            x += t.width + 4
        y += max(t.height for t in r) + 4
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.save(path)


def main():
    generate()
    try:
        total = check()
    except CheckFailed as e:
        print("gen_use: check failed:\n" + str(e), file=sys.stderr)
        return 1
    contact_sheet(os.path.join(HERE, "out", "contact_use.png"))
    print(f"gen_use: {len(PICTURES)} pictures, {total} bytes, all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
