#!/usr/bin/env python3
"""Render the two code page 437 bitmap fonts of the screen into C++ data.

The graphics text font (8 x 8) comes from Px437 IBM CGA rendered at 8 px, the
console font (8 x 16) from Px437 IBM VGA8 at 16 px, both by VileR (the Ultimate
Oldschool PC Font Pack, CC BY-SA 4.0), as shipped in Debian's fonts-pc. These
outline fonts are drawn on a pixel grid, so at their native size every pixel
is either fully on or fully off; the script refuses any grey pixel and any ink
outside the cell, so a shifted baseline or a scaled rendering cannot slip in.

    tools/make_fonts.py [--font-dir DIR] [--out-dir DIR]

writes font_cga8.cpp and font_vga16.cpp (default: src/graphics/platform of this tree).
Needs python3-pil. The generated files are committed; the build never runs
this script.
"""

import argparse
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

# Code page 437, byte -> Unicode code point of the glyph drawn for it. The
# control range shows its graphic glyphs (smiling face, card suits, arrows...),
# as the PC's character generator does; 0x00 is blank.
CP437 = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  # 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  # 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  # 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  # 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  # 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  # 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  # 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  # 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  # 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  # 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  # 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  # 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  # 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  # 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  # 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  # 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  # 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  # 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  # 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  # 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  # A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  # A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  # B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  # B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  # C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  # C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  # D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  # D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  # E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  # E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  # F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  # F8
]

FONTS = [
    # file, pixel size (= cell height), output, C++ name, description
    ("Px_IBM_CGA.ttf", 8, "font_cga8.cpp", "kFont8x8",
     "Px437 IBM CGA (8 x 8, the graphics text font)"),
    ("Px_IBM_VGA8.ttf", 16, "font_vga16.cpp", "kFont8x16",
     "Px437 IBM VGA8 (8 x 16, the console font)"),
]


def cmap_code_points(path):
    """The code points mapped by the font's Unicode cmap (format 4 or 12)."""
    with open(path, "rb") as f:
        data = f.read()
    num_tables = struct.unpack_from(">H", data, 4)[0]
    cmap = None
    for i in range(num_tables):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if tag == b"cmap":
            cmap = offset
    if cmap is None:
        sys.exit(f"{path}: no cmap table")
    points = set()
    count = struct.unpack_from(">H", data, cmap + 2)[0]
    for i in range(count):
        platform, encoding, sub = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        if not (platform == 0 or (platform == 3 and encoding in (1, 10))):
            continue
        base = cmap + sub
        fmt = struct.unpack_from(">H", data, base)[0]
        if fmt == 4:
            segs = struct.unpack_from(">H", data, base + 6)[0] // 2
            ends = struct.unpack_from(f">{segs}H", data, base + 14)
            starts = struct.unpack_from(f">{segs}H", data, base + 16 + 2 * segs)
            for s, e in zip(starts, ends):
                if s != 0xFFFF:
                    points.update(range(s, e + 1))
        elif fmt == 12:
            groups = struct.unpack_from(">I", data, base + 12)[0]
            for g in range(groups):
                s, e, _ = struct.unpack_from(">III", data, base + 16 + 12 * g)
                points.update(range(s, e + 1))
    return points


def render(path, size):
    """All 256 glyphs as lists of row bytes, bit 7 the leftmost pixel."""
    font = ImageFont.truetype(path, size)
    ascent, descent = font.getmetrics()
    if ascent + descent != size:
        sys.exit(f"{path}: ascent {ascent} + descent {descent} is not the cell height {size}")
    mapped = cmap_code_points(path)
    glyphs = []
    for code, point in enumerate(CP437):
        if point == 0:
            glyphs.append([0] * size)
            continue
        if point not in mapped:
            sys.exit(f"{path}: no glyph for 0x{code:02X} (U+{point:04X})")
        # Draw on a canvas three cells wide and high with the cell in the
        # middle, so that ink off the cell (a wrong baseline) shows up.
        canvas = Image.new("L", (24, 3 * size), 0)
        ImageDraw.Draw(canvas).text((8, size), chr(point), font=font, fill=255)
        px = canvas.load()
        rows = []
        for y in range(3 * size):
            bits = 0
            for x in range(24):
                v = px[x, y]
                if v not in (0, 255):
                    sys.exit(f"{path}: grey pixel {v} in 0x{code:02X} (U+{point:04X})")
                inside = 8 <= x < 16 and size <= y < 2 * size
                if v and not inside:
                    sys.exit(f"{path}: 0x{code:02X} (U+{point:04X}) has ink outside its cell")
                if v and inside:
                    bits |= 0x80 >> (x - 8)
            if size <= y < 2 * size:
                rows.append(bits)
        glyphs.append(rows)
    return glyphs


def check(glyphs, size):
    """A few glyphs whose shape is known, so a bad rendering stops here."""
    assert glyphs[0xDB] == [0xFF] * size, "full block"
    assert glyphs[0x20] == [0] * size and glyphs[0x00] == [0] * size, "blank"
    assert any(glyphs[0x01]) and glyphs[0x01] != glyphs[0x02], "smiling faces"
    line = [r for r in glyphs[0xC4] if r]
    assert line == [0xFF], "horizontal box line spans the cell"
    assert glyphs[0xB3].count(0x18) == size, "vertical box line runs full height"
    assert glyphs[0x82] != glyphs[ord("e")], "e acute"
    for arrow in range(0x18, 0x1C):
        assert any(glyphs[arrow]), f"arrow 0x{arrow:02X}"


def emit(glyphs, size, name, desc, out):
    lines = [
        f"// The {desc}: code page 437, 256 glyphs,",
        "// one byte a row, bit 7 the leftmost pixel.",
        "// Font: Px437 from the Ultimate Oldschool PC Font Pack by VileR",
        "// (int10h.org), licensed under CC BY-SA 4.0; taken from Debian's fonts-pc.",
        "// Generated by tools/make_fonts.py; do not edit by hand.",
        '#include "graphics/platform/font.h"',
        "",
        "namespace gfx {",
        "",
        f"const std::uint8_t {name}[256][{size}] = {{",
    ]
    for code, rows in enumerate(glyphs):
        hexes = ", ".join(f"0x{r:02X}" for r in rows)
        lines.append(f"    {{{hexes}}},  // 0x{code:02X}")
    lines += ["};", "", "}  // namespace gfx", ""]
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--font-dir", default="/usr/share/fonts/pc")
    ap.add_argument("--out-dir", default=os.path.join(here, "..", "src", "graphics", "platform"))
    args = ap.parse_args()
    for file, size, out, name, desc in FONTS:
        glyphs = render(os.path.join(args.font_dir, file), size)
        check(glyphs, size)
        emit(glyphs, size, name, desc, os.path.join(args.out_dir, out))


if __name__ == "__main__":
    main()
