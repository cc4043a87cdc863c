#!/usr/bin/env python3
"""Make the program's icon and screenshots from its own headless snapshots.

    tools/make_pictures.py ROSACE [--out ROOT]

ROSACE is a built rosace binary. Each picture is one headless run in a fresh
folder whose INIT.TXT holds the pair to show; its last screen (--snapshot) is
the picture. The screenshots are those snapshots as they stand; the icon is
the circle of one figure, scaled down with its lines thickened so that they
still read at 16 pixels. Writes, under ROOT (default: this tree):

    data/icons/hicolor/NxN/apps/rosace.png   N = 16, 32, 48, 64, 128, 192, 256, 512
    docs/screenshots/figure.png, plan.png, gallery.png

Only the Python standard library is needed. The results are committed; the
build never runs this script.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# 192 and 512 are the sizes a web page's manifest offers a phone's home
# screen and an installed page's splash screen.
ICON_SIZES = (16, 32, 48, 64, 128, 192, 256, 512)

# The icon's figure: 7 in base 3 is one cycle through its six residues, a
# star of six long chords that stays open and readable at 16 pixels.
ICON_PAIR = (7, 3)
# The figure's circle on the 640 x 480 screen: its centre, the radius within
# which the chords are taken (the points stand at 220, the labels beyond), and
# the radius of the disc the icon shows.
CIRCLE_X, CIRCLE_Y, CIRCLE_R = 320, 240, 222
VIEW_R = 234

# name, pair in INIT.TXT, keys that lead to the screen; the picture is the
# screen as it stands when the next key is due.
SCREENSHOTS = (
    ("figure", (1013, 170), ""),
    ("plan", (1013, 170), "End"),
    ("gallery", (1013, 170), "Ctrl-F5"),
)

# The gallery of every run: the starter gallery the program carries.
GALLERY_FILE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "PORTRAIT.GAL")

INIT_LABELS = (
    "Au d\xe9marrage on affiche le nombre:",
    None,
    "En base:",
    None,
    "D\xe9but al\xe9atoire:",
    "150",
    "Longueur al\xe9atoire:",
    "2350",
    "Couleurs :Palier1:",
    "2500",
    "Couleurs :Palier2:",
    "3200",
    "Couleurs :Palier3:",
    "5000",
)


def init_text(number, base):
    lines = list(INIT_LABELS)
    lines[1], lines[3] = str(number), str(base)
    return ("\r\n".join(lines) + "\r\n").encode("latin-1")


def portrait_text():
    """A gallery of 24 pairs, so that the start shows no notice of a new file."""
    with open(GALLERY_FILE, "rb") as f:
        return f.read()


def snapshot(rosace, pair, keys, out_path):
    """The screen after `keys`, in a folder of its own with `pair` in INIT.TXT."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "INIT.TXT"), "wb") as f:
            f.write(init_text(*pair))
        with open(os.path.join(folder, "PORTRAIT.GAL"), "wb") as f:
            f.write(portrait_text())
        # One more key, so that a picture is taken of the screen that the
        # last key of `keys` leads to, drawn in full.
        script = (keys + " Esc").strip()
        shots = os.path.join(folder, "shots")
        subprocess.run(
            [os.path.abspath(rosace), "--headless", "--keys", script, "--snapshots", shots],
            cwd=folder, check=True, stdout=subprocess.DEVNULL)
        count = len(script.split())
        shutil.copyfile(os.path.join(shots, "%04d.png" % count), out_path)


# ------------------------------------------------------------------ PNG

def png_chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows


def read_indexed_png(path):
    """The snapshot: (width, height, rows of palette indices, [(r, g, b)])."""
    with open(path, "rb") as f:
        data = f.read()
    idat, palette = b"", []
    for kind, body in png_chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 3:
                raise ValueError(path + ": not an 8-bit indexed PNG")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    return width, height, unfilter(zlib.decompress(idat), width, height, 1), palette


def write_rgba_png(path, size, pixels):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(row) for row in pixels)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ------------------------------------------------------------------ icon

def thickened(rows, palette, width, height, radius):
    """The lit pixels of the circle, each spread to a disc of `radius`."""
    lit = {}
    r2 = CIRCLE_R * CIRCLE_R
    for y in range(max(0, CIRCLE_Y - CIRCLE_R), min(height, CIRCLE_Y + CIRCLE_R)):
        for x in range(max(0, CIRCLE_X - CIRCLE_R), min(width, CIRCLE_X + CIRCLE_R)):
            if rows[y][x] and (x - CIRCLE_X) ** 2 + (y - CIRCLE_Y) ** 2 < r2:
                lit[(x, y)] = palette[rows[y][x]]
    if radius <= 0:
        return lit
    spread = {}
    disc = [(dx, dy) for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1)
            if dx * dx + dy * dy <= radius * radius]
    for (x, y), rgb in lit.items():
        for dx, dy in disc:
            spread.setdefault((x + dx, y + dy), rgb)
    return spread


def icon(rows, palette, width, height, size):
    """A black disc with the figure's chords, antialiased, on transparency."""
    scale = 2 * VIEW_R / size          # screen pixels an icon pixel
    line_width = max(0.75, size / 64)    # icon pixels
    radius = int(round((line_width * scale - 1) / 2))
    lit = thickened(rows, palette, width, height, radius)
    sub = 4                              # samples a side for the disc's edge
    out = []
    for iy in range(size):
        row = bytearray()
        for ix in range(size):
            # Coverage of the disc, by supersampling the icon pixel.
            inside = 0
            for sy in range(sub):
                for sx in range(sub):
                    px = (ix + (sx + 0.5) / sub) / size * 2 - 1
                    py = (iy + (sy + 0.5) / sub) / size * 2 - 1
                    inside += px * px + py * py <= 1
            alpha = inside / (sub * sub)
            # The chords: the share of screen pixels lit in the pixel's box.
            x0 = CIRCLE_X - VIEW_R + ix * scale
            y0 = CIRCLE_Y - VIEW_R + iy * scale
            total, count, acc = 0, 0, [0, 0, 0]
            for y in range(int(y0), int(y0 + scale + 0.999)):
                for x in range(int(x0), int(x0 + scale + 0.999)):
                    total += 1
                    rgb = lit.get((x, y))
                    if rgb:
                        count += 1
                        for k in range(3):
                            acc[k] += rgb[k]
            if count:
                # The lines are already as wide as wanted: their coverage,
                # a little raised, keeps the edges soft and the middles full.
                ink = min(1.0, 1.5 * count / total)
                rgb = [round(acc[k] / count * ink) for k in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [round(alpha * 255)])
        out.append(row)
    return out


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rosace", help="a built rosace binary")
    parser.add_argument("--out", default=here, help="the tree to write into")
    args = parser.parse_args()

    shots = os.path.join(args.out, "docs", "screenshots")
    os.makedirs(shots, exist_ok=True)
    for name, pair, keys in SCREENSHOTS:
        snapshot(args.rosace, pair, keys, os.path.join(shots, name + ".png"))

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "icon.png")
        snapshot(args.rosace, ICON_PAIR, "", path)
        width, height, rows, palette = read_indexed_png(path)
    for size in ICON_SIZES:
        target = os.path.join(args.out, "data", "icons", "hicolor", "%dx%d" % (size, size), "apps", "rosace.png")
        write_rgba_png(target, size, icon(rows, palette, width, height, size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
