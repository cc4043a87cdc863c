#!/usr/bin/env python3
"""Take the README's picture of the window on a laptop's display.

    tools/window_screenshot.py ROSACE [--out FILE] [--size WxH] [--pair N B]

ROSACE is a built rosace binary. A virtual display (Xvfb, white desktop, no
window manager) of the given size (default 1366x768) shows the program on
the pair (default 257 in base 3) in a window of the size it chooses
itself; once the figure is drawn, the whole display is written as a PNG
(default docs/window-1366x768.png). Needs Xvfb and xdotool; only the Python
standard library otherwise. The result is committed; the build never runs
this script.
"""

import argparse
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import init_text, portrait_text  # noqa: E402


def start_display(size, fbdir):
    """Xvfb on a free display number; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-wr", "-fbdir", fbdir,
         "-screen", "0", size + "x24"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        part = os.read(read_end, 16)
        if not part:
            raise RuntimeError("Xvfb did not start")
        number += part
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def wait_for_window(env, program):
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^rosace$"],
                               env=env, capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return found.stdout.split()[0]
        if program.poll() is not None:
            raise RuntimeError("rosace ended before its window opened")
        time.sleep(0.1)
    raise RuntimeError("no rosace window")


def read_xwd(path):
    """The screen Xvfb keeps in its XWD file: (width, height, RGB bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    if bits_per_pixel != 32:
        raise ValueError("expected 32 bits a pixel, not %d" % bits_per_pixel)
    start = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    rgb = bytearray()
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
        for (pixel,) in struct.iter_unpack(order + "I", row):
            rgb += bytes((pixel >> s) & 0xFF for s in shifts)
    return width, height, bytes(rgb)


def write_rgb_png(path, width, height, rgb):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = 3 * width
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rosace")
    parser.add_argument("--size", default="1366x768")
    parser.add_argument("--pair", nargs=2, type=int, default=(257, 3))
    parser.add_argument("--out")
    args = parser.parse_args()
    out = args.out or os.path.join(root, "docs", "window-%s.png" % args.size)

    with tempfile.TemporaryDirectory() as folder:
        fbdir = os.path.join(folder, "fb")
        os.mkdir(fbdir)
        cwd = os.path.join(folder, "cwd")
        os.mkdir(cwd)
        with open(os.path.join(cwd, "INIT.TXT"), "wb") as f:
            f.write(init_text(*args.pair))
        with open(os.path.join(cwd, "PORTRAIT.GAL"), "wb") as f:
            f.write(portrait_text())
        xvfb, display = start_display(args.size, fbdir)
        env = dict(os.environ, DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        program = subprocess.Popen([os.path.abspath(args.rosace)], cwd=cwd, env=env,
                                   stdout=subprocess.DEVNULL)
        try:
            wait_for_window(env, program)
            time.sleep(3)  # the figure is drawn in full and shown
            width, height, rgb = read_xwd(os.path.join(fbdir, "Xvfb_screen0"))
        finally:
            program.terminate()  # the normal shutdown, in the throwaway folder
            program.wait(10)
            xvfb.terminate()
            xvfb.wait(10)
    write_rgb_png(out, width, height, rgb)
    print(out)


if __name__ == "__main__":
    main()
