#!/usr/bin/env python3
"""How many numbers a second holding Up walks, in a real window.

Starts a virtual display (Xvfb) with a chosen key repeat rate, runs rosace in
a window on a pair near the top of its range, holds Up with xdotool for a few
seconds and counts, from the run's trace, the Up keys the program read while
the key was held. Also tells how long the program still took after the key
was released (keys it had not caught up with).

    tools/walk_rate.py ROSACE [--start 5300] [--base 2] [--seconds 3] [--rate 30]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

INIT_LINES = [
    "Au d\xe9marrage on affiche le nombre:", "{n}", "En base:", "{b}",
    "D\xe9but al\xe9atoire:", "150", "Longueur al\xe9atoire:", "2350",
    "Couleurs :Palier1:", "2500", "Couleurs :Palier2:", "3200", "Couleurs :Palier3:", "5000",
    "", "Si vous trafiquez ces lignes, gardez leurs leur place.",
    "Le nombre doit \xeatre en ligne 2, la base en ligne 4 etc..", "Les lignes impaires sont ignor\xe9es.",
]
UP = "key -72"


def start_display(rate):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                             "-screen", "0", "1280x1024x24", "-ardelay", "250", "-arinterval",
                             str(max(1, round(1000 / rate)))],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def up_keys(trace_path):
    try:
        with open(trace_path, encoding="latin-1") as f:
            return sum(1 for line in f if line.rstrip("\n") == UP)
    except FileNotFoundError:
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rosace")
    parser.add_argument("--start", type=int, default=5300)
    parser.add_argument("--base", type=int, default=2)
    parser.add_argument("--seconds", type=float, default=3.0)
    parser.add_argument("--rate", type=float, default=30.0, help="key repeats a second")
    args = parser.parse_args()

    xvfb, display = start_display(args.rate)
    env = dict(os.environ, DISPLAY=display, WAYLAND_DISPLAY="", SDL_AUDIODRIVER="dummy")
    folder = tempfile.mkdtemp(prefix="walk-")
    try:
        with open(os.path.join(folder, "INIT.TXT"), "w", encoding="latin-1", newline="\r\n") as f:
            f.write("\n".join(INIT_LINES).format(n=args.start, b=args.base) + "\n")
        trace = os.path.join(folder, "trace.txt")
        rosace = subprocess.Popen([os.path.abspath(args.rosace), "--scale", "1", "--trace", trace],
                                  cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^rosace$"],
                                env=env, capture_output=True, text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        time.sleep(1.0)  # the first figure
        before = up_keys(trace)
        subprocess.run(["xdotool", "keydown", "Up"], env=env, check=True)
        t0 = time.monotonic()
        time.sleep(args.seconds)
        held = up_keys(trace) - before
        subprocess.run(["xdotool", "keyup", "Up"], env=env, check=True)
        t1 = time.monotonic()
        # Keys still waiting are read after the release: wait until none come.
        last, settled = up_keys(trace), time.monotonic()
        while time.monotonic() - settled < 0.5:
            time.sleep(0.05)
            now = up_keys(trace)
            if now != last:
                last, settled = now, time.monotonic()
        behind = settled - t1
        subprocess.run(["xdotool", "key", "Escape"], env=env)
        rosace.wait(timeout=20)
        print(f"{held / (t1 - t0):.1f} numbers a second while Up was held ({held} in {t1 - t0:.2f} s, "
              f"repeat rate {args.rate:g}/s); {last - before - held} more after the release, "
              f"the last {behind:.2f} s later")
    finally:
        if 'rosace' in locals() and rosace.poll() is None:
            rosace.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
