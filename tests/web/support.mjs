// What the page's tests share: Debian's Chromium driven by playwright-core,
// the page served from a folder of a local server, the headless program run
// for the same script, and indexed PNGs read back.
import { execFileSync, spawnSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

import { serve } from '../../tools/web/serve.mjs';

export const kSite = process.env.ROSACE_WEB_SITE;
export const kBinary = process.env.ROSACE_BINARY && resolve(process.env.ROSACE_BINARY);
// How long a page may take to load, draw or end: generous, as a small busy
// machine is slow, and it costs nothing when all goes well.
export const kWait = 120000;
if (!kSite) throw new Error('ROSACE_WEB_SITE must name the folder of the built page');

function findOnPath(names) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  throw new Error(`none of ${names.join(', ')} on PATH`);
}

// The page lives in a folder of the server, not at its root: its paths are
// relative.
export async function startServer() {
  return serve(kSite, { prefix: '/jeux/rosace/' });
}

export async function launch() {
  return chromium.launch({ executablePath: findOnPath(['chromium', 'chromium-browser']) });
}

// Opens the page in a fresh browser context (its own IndexedDB unless
// `context` is given); the messages of its console and its errors are kept.
export async function openPage(browser, url, { context = null, viewport = { width: 1300, height: 1000 } } = {}) {
  const ctx = context ?? (await browser.newContext({ viewport, acceptDownloads: true }));
  ctx.setDefaultTimeout(kWait);
  const page = await ctx.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(url);
  return { ctx, page, problems };
}

// Waits until the program waits for a key with nothing left to do: two
// idle waits in a row ran out with no key and no new picture.
export async function settle(page, timeout = kWait) {
  await page.waitForFunction(
    () => {
      const R = window.Module && window.Module.rosaceWeb;
      return R && R.running && R.keys.length === 0 && R.idleStreak >= 2;
    }, null, { timeout, polling: 20 });
}

export async function ended(page, timeout = kWait) {
  await page.waitForFunction(() => document.body.dataset.ended !== undefined, null, { timeout });
  return page.evaluate(() => document.body.dataset.ended);
}

// The screen the page shows: the front end's own copy (indices and EGA
// palette) and the canvas's pixels mapped to palette indices through
// `plte` (the first entry of each colour; -1 for a colour it lacks).
export async function pageScreen(page, plte) {
  const got = await page.evaluate((plte) => {
    const R = window.Module.rosaceWeb;
    const shown = R.shown();
    const rgba = R.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    const canvas = new Uint8Array(640 * 480);
    for (let i = 0; i < canvas.length; ++i) {
      const rgb = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
      const index = plte.indexOf(rgb);
      canvas[i] = index < 0 ? 255 : index;
    }
    const text = (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); };
    return { shown: text(shown.pixels), palette: Array.from(shown.palette).map((v) => R.egaRgb(v)), canvas: text(canvas) };
  }, plte);
  return {
    shown: Buffer.from(got.shown, 'base64'),
    palette: got.palette.map(([r, g, b]) => (r << 16) | (g << 8) | b),
    canvas: Buffer.from(got.canvas, 'base64'),
  };
}

// The indices of a snapshot with each colour given as its first entry in
// the PLTE, as the canvas can only tell colours apart.
export function canonical(image) {
  const first = image.palette.map((rgb) => image.palette.indexOf(rgb));
  return Buffer.from(image.pixels.map((i) => first[i]));
}

// Checks that the page shows `image` (a headless snapshot) exactly.
export async function expectScreen(assert, page, image, what) {
  const got = await pageScreen(page, image.palette);
  assert.deepEqual(got.palette, image.palette, `${what}: palette`);
  assert.ok(got.shown.equals(Buffer.from(image.pixels)), `${what}: ${differences(got.shown, image.pixels)}`);
  assert.ok(got.canvas.equals(canonical(image)), `${what}: canvas ${differences(got.canvas, canonical(image))}`);
}

function differences(a, b) {
  let count = 0, first = -1;
  for (let i = 0; i < b.length; ++i) if (a[i] !== b[i]) { if (first < 0) first = i; ++count; }
  return count ? `${count} pixels differ, the first at (${first % 640}, ${Math.floor(first / 640)})` : 'same';
}

// ---------------------------------------------------------------- PNG

// Reads an indexed PNG (8 bits a pixel) into {width, height, pixels, palette}.
export function readPng(bytes) {
  let pos = 8;
  let width = 0, height = 0, palette = [];
  const data = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos);
    const type = bytes.toString('latin1', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3) throw new Error('not an 8-bit indexed PNG');
    } else if (type === 'PLTE') {
      for (let i = 0; i + 2 < body.length; i += 3) palette.push((body[i] << 16) | (body[i + 1] << 8) | body[i + 2]);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const pixels = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (width + 1)];
    for (let x = 0; x < width; ++x) {
      const v = raw[y * (width + 1) + 1 + x];
      const left = x > 0 ? pixels[y * width + x - 1] : 0;
      const up = y > 0 ? pixels[(y - 1) * width + x] : 0;
      const upLeft = x > 0 && y > 0 ? pixels[(y - 1) * width + x - 1] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * width + x] = (v + predicted) & 0xFF;
    }
  }
  return { width, height, pixels: Array.from(pixels), palette };
}

// ---------------------------------------------------------------- headless

// INIT.TXT as the page makes it from an address on a first visit.
export function initFor(n, b) {
  return Buffer.from(`Au d\xE9marrage on affiche le nombre:\r\n${n}\r\nEn base:\r\n${b}\r\n`, 'latin1');
}

// Runs the headless program on `script` in a fresh folder holding `files`;
// gives the snapshots at each scripted key, the last screen and the files.
export function runHeadless(script, files = {}) {
  if (!kBinary) throw new Error('ROSACE_BINARY must name the desktop program');
  const dir = mkdtempSync(join(tmpdir(), 'rosace-web-'));
  try {
    for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
    writeFileSync(join(dir, 'keys.txt'), script);
    const run = spawnSync(kBinary, ['--headless', '--keys-file', 'keys.txt', '--snapshots', 'snaps', '--snapshot', 'end.png'],
                          { cwd: dir, encoding: 'latin1' });
    if (run.status !== 0) throw new Error(`headless run: status ${run.status}: ${run.stderr}`);
    const snaps = readdirSync(join(dir, 'snaps')).sort().map((n) => readPng(readFileSync(join(dir, 'snaps', n))));
    const read = (name) => { try { return readFileSync(join(dir, name)); } catch { return null; } };
    return { snaps, end: readPng(readFileSync(join(dir, 'end.png'))), files: { 'INIT.TXT': read('INIT.TXT'), 'PORTRAIT.GAL': read('PORTRAIT.GAL') } };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export { execFileSync };
