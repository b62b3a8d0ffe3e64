#!/usr/bin/env python3
"""Checks our SVG pictures and makes contact sheets to look at.

For every picture of art/manifest.json that is one of ours:
- the file exists and uses only what SDL2_image's rasteriser draws (no text,
  filters, masks, clip paths, style sheets or external references);
- its view box has the aspect ratio of the manifest size (within 2 %);
- it renders through the svg_render tool (the game's rasteriser) to a picture
  that is not empty.
Contact sheets of the renders go to the output folder (default /tmp/art_check).

Use: python3 tools/check_art.py [--render /tmp/svg_render] [--out DIR]
Build svg_render first (see its source file for the command).
"""

import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(os.path.dirname(HERE), "art")
# Every item's picture key is its item type name; these must all be drawn.
ITEM_TYPES = """Coin Gem Lighting EXP Wood Soil Wool Metal Board Stick Paper Brick Glass Sand Cushion Fabric
Room_Chair Room_Desk Room_Drawer Room_Floor Room_Bed Room_Wall Room_FlowerPot Room_Light Room_Window Room_Dresser
Room_Rug LivingRoom_Floor LivingRoom_FirePlace LivingRoom_FlowerPot LivingRoom_Sofa_S LivingRoom_Sofa_L
LivingRoom_Table LivingRoom_Wall LivingRoom_Carpet LivingRoom_Clock LivingRoom_Shelf LivingRoom_Light Apple Recipe
WorkBench Key Cat Girl Coin_2 Coin_3 Coin_4 Wood_WorkBench Soil_WorkBench Wool_WorkBench""".split()
FORBIDDEN = re.compile(r"<(text|tspan|filter|mask|clipPath|style|image|use|foreignObject)\b|href=|@import|url\(['\"]?http")


def check_file(key, entry, problems):
    path = os.path.join(ART, entry["svg"])
    if not os.path.isfile(path):
        problems.append("%s: missing file %s" % (key, entry["svg"]))
        return None
    text = open(path, encoding="utf-8").read()
    bad = FORBIDDEN.search(text)
    if bad:
        problems.append("%s: uses %s" % (key, bad.group(0)))
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    if not m:
        problems.append("%s: no view box" % key)
        return path
    w, h = float(m.group(1)), float(m.group(2))
    sw, sh = entry["size"]
    if abs((w / h) / (sw / sh) - 1) > 0.02:
        problems.append("%s: view box %gx%g does not match size %s" % (key, w, h, entry["size"]))
    return path


def render(tool, path, out_png, longest=256):
    text = open(path, encoding="utf-8").read()
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    w, h = float(m.group(1)), float(m.group(2))
    scale = longest / max(w, h)
    subprocess.run([tool, str(max(1, round(w * scale))), str(max(1, round(h * scale))), path, out_png], check=True)


def opaque_fraction(png):
    out = subprocess.run(["convert", png, "-alpha", "extract", "-format", "%[fx:mean]", "info:"],
                         capture_output=True, text=True, check=True)
    return float(out.stdout.strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--render", default="/tmp/svg_render")
    parser.add_argument("--out", default="/tmp/art_check")
    args = parser.parse_args()
    manifest = json.load(open(os.path.join(ART, "manifest.json"), encoding="utf-8"))
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.endswith(".png"):
            os.remove(os.path.join(args.out, old))
    problems = ["%s: no picture for this item type" % key for key in ITEM_TYPES if key not in manifest]
    groups = {}
    for key, entry in manifest.items():
        if "svg" not in entry:
            if "twemoji" not in entry:
                problems.append("%s: neither svg nor twemoji" % key)
            continue
        if entry.get("space") not in ("world", "ui"):
            problems.append("%s: space must be world or ui" % key)
        border = entry.get("border")
        if border and (border[0] + border[2] >= entry["size"][0] or border[1] + border[3] >= entry["size"][1]):
            problems.append("%s: nine-slice border %s leaves no middle" % (key, border))
        path = check_file(key, entry, problems)
        if not path:
            continue
        png = os.path.join(args.out, key + ".png")
        try:
            render(args.render, path, png)
        except subprocess.CalledProcessError:
            problems.append("%s: does not render" % key)
            continue
        if opaque_fraction(png) < 0.01:
            problems.append("%s: renders (nearly) empty" % key)
        folder = entry["svg"].split("/")[1]
        groups.setdefault(folder, []).append(png)
    for folder, pngs in groups.items():
        sheet = os.path.join(args.out, "sheet_%s.png" % folder)
        subprocess.run(["montage"] + sorted(pngs) + ["-geometry", "200x200+6+6", "-tile", "8x", "-label", "%t",
                        "-background", "#8a8a8a", sheet], check=True)
        print("sheet", sheet)
    for line in problems:
        print("PROBLEM", line)
    print("%d pictures checked, %d problems" % (sum(len(v) for v in groups.values()), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
