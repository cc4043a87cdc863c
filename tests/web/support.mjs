// What the page's tests share: Debian's Chromium driven by playwright-core,
// the page served from a folder of a local server, the headless program run
// for the same script, and indexed PNGs read back.
import { execFileSync, spawnSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { after, before } from 'node:test';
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
// The fresh context has no service worker unless `serviceWorker` asks for
// it: installing one fetches and hashes the whole build again, which only
// the tests of the page kept offline and of its updates look at.
export async function openPage(browser, url, { context = null, viewport = { width: 1300, height: 1000 }, serviceWorker = false } = {}) {
  const ctx = context ?? (await browser.newContext({
    viewport, acceptDownloads: true, serviceWorkers: serviceWorker ? 'allow' : 'block',
  }));
  ctx.setDefaultTimeout(kWait);
  const page = await ctx.newPage();
  await watchCanvas(page);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(url);
  return { ctx, page, problems };
}

// Counts, from the page's start, the pictures put on the program's canvas
// (window.canvasPresents) and notes when the last one came
// (window.lastPresentAt): the test's own watch, the page keeps no count.
export async function watchCanvas(page) {
  await page.addInitScript(() => {
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    window.canvasPresents = 0;
    window.lastPresentAt = 0;
    CanvasRenderingContext2D.prototype.drawImage = function(...args) {
      if (this.canvas.id === 'canvas') {
        ++window.canvasPresents;
        window.lastPresentAt = performance.now();
      }
      return draw.apply(this, args);
    };
  });
}

// Waits until the program waits for a key with nothing left to do.
export async function settle(page, timeout = kWait) {
  await page.waitForFunction(
    () => window.Rosace && Rosace.program && Rosace.program.running && Rosace.program.waiting,
    null, { timeout, polling: 20 });
}

export async function ended(page, timeout = kWait) {
  await page.waitForFunction(() => document.body.dataset.ended !== undefined, null, { timeout });
  return page.evaluate(() => document.body.dataset.ended);
}

// The screen the page shows: the front end's own copy (indices and EGA
// palette) and the canvas's pixels mapped to palette indices through
// `plte` (the first entry of each colour; -1 for a colour it lacks). The
// canvas must be an exact whole-factor enlargement of the screen: `blocks`
// counts the canvas pixels that differ from the first of their block.
export async function pageScreen(page, plte) {
  const got = await page.evaluate((plte) => {
    const shown = Rosace.screen.shown();
    const canvasElement = Rosace.screen.canvas;
    const k = canvasElement.width / 640;
    const rgba = canvasElement.getContext('2d').getImageData(0, 0, canvasElement.width, canvasElement.height).data;
    const width = canvasElement.width;
    const canvas = new Uint8Array(640 * 480);
    let blocks = Number.isInteger(k) && canvasElement.height === 480 * k ? 0 : -1;
    for (let y = 0; y < 480 && blocks >= 0; ++y) {
      for (let x = 0; x < 640; ++x) {
        const at = 4 * (y * k * width + x * k);
        const rgb = (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
        const index = plte.indexOf(rgb);
        canvas[y * 640 + x] = index < 0 ? 255 : index;
        for (let dy = 0; dy < k; ++dy) {
          for (let dx = 0; dx < k; ++dx) {
            const p = 4 * ((y * k + dy) * width + x * k + dx);
            if (rgba[p] !== rgba[at] || rgba[p + 1] !== rgba[at + 1] || rgba[p + 2] !== rgba[at + 2]) ++blocks;
          }
        }
      }
    }
    const text = (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); };
    return { shown: text(shown.pixels), palette: shown.colours, canvas: text(canvas), blocks, factor: k };
  }, plte);
  return {
    shown: Buffer.from(got.shown, 'base64'),
    palette: got.palette,
    canvas: Buffer.from(got.canvas, 'base64'),
    blocks: got.blocks,
    factor: got.factor,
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
  assert.equal(got.blocks, 0, `${what}: the canvas is a whole-factor enlargement (factor ${got.factor})`);
  assert.ok(got.canvas.equals(canonical(image)), `${what}: canvas ${differences(got.canvas, canonical(image))}`);
}

function differences(a, b) {
  let count = 0, first = -1;
  for (let i = 0; i < b.length; ++i) if (a[i] !== b[i]) { if (first < 0) first = i; ++count; }
  return count ? `${count} pixels differ, the first at (${first % 640}, ${Math.floor(first / 640)})` : 'same';
}

// ---------------------------------------------------------------- PNG

// Reads a PNG of 8 bits a sample, indexed (colour type 3), RGB (2) or RGBA
// (6), into {width, height, pixels, palette} for an indexed one and
// {width, height, colours} (0xRRGGBB a pixel) for the others.
export function readPng(bytes) {
  let pos = 8;
  let width = 0, height = 0, type = 0, palette = [];
  const data = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos);
    const chunk = bytes.toString('latin1', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (chunk === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || ![2, 3, 6].includes(type) || body[12] !== 0) throw new Error('not an 8-bit PNG');
    } else if (chunk === 'PLTE') {
      for (let i = 0; i + 2 < body.length; i += 3) palette.push((body[i] << 16) | (body[i + 1] << 8) | body[i + 2]);
    } else if (chunk === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const bpp = { 2: 3, 3: 1, 6: 4 }[type];
  const stride = width * bpp;
  const raw = inflateSync(Buffer.concat(data));
  const out = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const left = x >= bpp ? out[y * stride + x - bpp] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = x >= bpp && y > 0 ? out[(y - 1) * stride + x - bpp] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      out[y * stride + x] = (v + predicted) & 0xFF;
    }
  }
  if (type === 3) return { width, height, pixels: Array.from(out), palette };
  const colours = new Array(width * height);
  for (let i = 0; i < colours.length; ++i) colours[i] = (out[i * bpp] << 16) | (out[i * bpp + 1] << 8) | out[i * bpp + 2];
  return { width, height, colours };
}

// The colour of each pixel of an indexed image, 0xRRGGBB.
export function coloursOf(image) {
  return image.pixels.map((i) => image.palette[i]);
}

// ---------------------------------------------------------------- headless

// An INIT.TXT that starts on n and b, its other values the built-in ones:
// what a link gives on a first visit.
export function initFor(n, b) {
  return Buffer.from(`Au d\xE9marrage on affiche le nombre:\r\n${n}\r\nEn base:\r\n${b}\r\n`, 'latin1');
}

// The starter gallery that the page puts in place on a first visit.
export const kStarterGallery = readFileSync(new URL('../../data/PORTRAIT.GAL', import.meta.url));

// Runs the headless program on `script` in a fresh folder holding `files`,
// with the starter gallery unless they hold a PORTRAIT.GAL, as a fresh
// visit of the page finds them; gives the snapshots at each scripted key,
// the last screen and the files.
export function runHeadless(script, files = {}) {
  if (!kBinary) throw new Error('ROSACE_BINARY must name the desktop program');
  const dir = mkdtempSync(join(tmpdir(), 'rosace-web-'));
  try {
    for (const [name, bytes] of Object.entries({ 'PORTRAIT.GAL': kStarterGallery, ...files })) {
      writeFileSync(join(dir, name), bytes);
    }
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

// Presses each key of `keys` once the program waits for it, then waits for
// the screen it draws.
export async function press(page, keys) {
  for (const key of keys) {
    await settle(page);
    await page.keyboard.press(key);
  }
  await settle(page);
}

// The file a download button of the page gives: its name and its bytes.
export async function downloaded(page, buttonId) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`#${buttonId}`)]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  return { name: download.suggestedFilename(), bytes: Buffer.concat(chunks) };
}

// A test file's browser and page server: opened before its tests, handed to
// `take`, and closed after them.
export function openBrowserAndSite(take) {
  let browser, site;
  before(async () => {
    browser = await launch();
    site = await startServer();
    take(browser, site);
  });
  after(async () => {
    await browser?.close();
    site?.server.close();
  });
}
