// The drawings' times in the browser beside the desktop's, the time from a
// key to its figure on the page's screen, and from the page's start to the
// last of the gallery's pictures:
//   node bench_web.mjs NATIVE_BENCH BENCH_SITE PAGE_SITE
// NATIVE_BENCH is the desktop's drawing_bench (release build), BENCH_SITE the
// folder of drawing_bench_web, PAGE_SITE the built page. Chromium, its
// launch and the page's helpers are those of the page's tests (tests/web).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [nativeBench, benchSite, pageSite] = process.argv.slice(2).map((p) => p && resolve(p));
if (!pageSite) {
  console.error('usage: node bench_web.mjs NATIVE_BENCH BENCH_SITE PAGE_SITE');
  process.exit(2);
}
process.env.ROSACE_WEB_SITE = pageSite;
const { ended, launch, openPage, settle, startServer, kWait } = await import('../../../tests/web/support.mjs');
const { serve } = await import('../serve.mjs');

// The most that a drawing in the page may take, in times its desktop time.
const kMostRatio = 2;

// Repetitions of each key in the page; the median is kept.
const kKeyRepetitions = 5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The desktop's medians (wall-clock ms) of the program's own drawings, by
// the name Google Benchmark gives them ("bm_figure/5501/1/0").
function nativeTimes() {
  const dir = mkdtempSync(join(tmpdir(), 'rosace-bench-'));
  try {
    const out = join(dir, 'bench.json');
    execFileSync(nativeBench, ['--benchmark_filter=/0$', `--benchmark_out=${out}`, '--benchmark_out_format=json'],
                 { stdio: ['ignore', 'ignore', 'inherit'] });
    const times = new Map();
    // Counters of aggregates come out as NaN, which JSON does not know.
    const text = readFileSync(out, 'utf8').replace(/-?\b(nan|NaN|inf|Infinity)\b/g, 'null');
    for (const b of JSON.parse(text).benchmarks) {
      if (b.aggregate_name !== 'median') continue;
      const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[b.time_unit];
      times.set(b.run_name, b.real_time * scale);
    }
    return times;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The rows of drawing_bench_web: {key, title, n, b, plan, ms}.
async function webTimes(browser) {
  const { server, url } = await serve(benchSite);
  try {
    const ctx = await browser.newContext();
    const page = await ctx.newPage();
    const line = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('rosace-bench '), timeout: kWait * 5 });
    await page.goto(url);
    const rows = JSON.parse((await line).text().slice('rosace-bench '.length));
    await ctx.close();
    return rows;
  } finally {
    server.close();
  }
}

// In the page: the time of each key down, the last picture put on the
// program's screen, and a watch that resolves, at the first display frame
// after a picture equal to `reference` (base64 of its pixels) was put on the
// canvas following the next key, with the milliseconds from that key down to
// the frame. The pictures are compared as they are put, not read back from
// the canvas, which would hold the page back.
const kWatchScript = () => {
  window.rosaceBenchKeys = [];
  window.rosaceBenchImage = null;
  window.rosaceBenchWant = null;
  window.rosaceBenchPutAt = 0;
  window.addEventListener('keydown', (e) => window.rosaceBenchKeys.push(e.timeStamp), true);
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(image, ...rest) {
    const result = put.call(this, image, ...rest);
    // The page puts the screen on a canvas of its own, one pixel a pixel,
    // and enlarges it onto the one shown in the same call.
    if (this.canvas.id === 'screen-pixels') {
      window.rosaceBenchImage = image;
      const want = window.rosaceBenchWant;
      if (want && !window.rosaceBenchPutAt) {
        const now = new Uint32Array(image.data.buffer, image.data.byteOffset, image.data.length / 4);
        let same = now.length === want.length;
        for (let i = 0; same && i < now.length; ++i) same = now[i] === want[i];
        if (same) window.rosaceBenchPutAt = performance.now();
      }
    }
    return result;
  };
  window.rosaceBenchWatch = (reference) => {
    const bytes = Uint8Array.from(atob(reference), (c) => c.charCodeAt(0));
    window.rosaceBenchWant = new Uint32Array(bytes.buffer);
    window.rosaceBenchPutAt = 0;
    const keys = window.rosaceBenchKeys.length;
    window.rosaceBenchSeen = new Promise((done) => {
      const frame = () => {
        if (window.rosaceBenchPutAt && window.rosaceBenchKeys.length > keys) {
          window.rosaceBenchWant = null;
          return done(performance.now() - window.rosaceBenchKeys[keys]);
        }
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
  };
};

// The last picture put on the canvas: base64 of its pixels.
const canvasPixels = (page) => page.evaluate(() => {
  let s = '';
  for (const b of window.rosaceBenchImage.data) s += String.fromCharCode(b);
  return btoa(s);
});

async function timeKey(page, key, reference) {
  await page.evaluate((r) => window.rosaceBenchWatch(r), reference);
  await page.keyboard.press(key);
  return page.evaluate(() => window.rosaceBenchSeen);
}

// A page of its own browser context (a first visit: the link's pair is
// the one shown), with the watch above, on the figure of the link's pair:
// Enter takes away the first visit's message that the portrait file is
// new, or draws the figure again.
async function freshPage(browser, url) {
  const ctx = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  await ctx.addInitScript(kWatchScript);
  const { page } = await openPage(browser, url, { context: ctx });
  await settle(page);
  await page.keyboard.press('Enter');
  await settle(page);
  return { ctx, page };
}

// Times `key` from the screen as it is to `reference`, which must differ.
async function timeKeyFrom(page, key, reference) {
  if ((await canvasPixels(page)) === reference) throw new Error(`${key} would not change the screen`);
  const ms = await timeKey(page, key, reference);
  await settle(page);
  return ms;
}

// Milliseconds from a key to its figure on the screen, in a page in use:
// the browser compiles the WebAssembly in two tiers and a page freshly
// opened runs its first drawings in the slower one, so each key and the
// key back are pressed a few times untimed first. A figure is reached with
// '+' from the base before it and left with '-' (base 1 the other way
// round, as '-' from base 1 moves the number); a plan is reached with End
// from the figure of base 2 and left with Esc.
const kWarmUps = 3;

async function keyTimes(browser, rows) {
  const site = await startServer();
  try {
    for (const row of rows) {
      const [to, back, from] = row.plan ? ['End', 'Escape', 2] : row.b >= 2 ? ['+', '-', row.b - 1] : ['-', '+', row.b + 1];
      const target = await freshPage(browser, `${site.url}?n=${row.n}&b=${row.plan ? 2 : row.b}`);
      if (row.plan) {
        await target.page.keyboard.press('End');
        await settle(target.page);
      }
      const reference = await canvasPixels(target.page);
      await target.ctx.close();
      const { ctx, page } = await freshPage(browser, `${site.url}?n=${row.n}&b=${from}`);
      const times = [];
      for (let i = 0; i < kWarmUps + kKeyRepetitions; ++i) {
        const ms = await timeKeyFrom(page, to, reference);
        if (i >= kWarmUps) times.push(ms);
        await page.keyboard.press(back);
        await settle(page);
      }
      await ctx.close();
      row.keyMs = median(times);
      console.error(`rosace: ${row.title}: from key to screen ${times.map((t) => t.toFixed(0)).join(', ')} ms`);
    }
  } finally {
    site.server.close();
  }
}

// The gallery of 24 large primes (the slowest figures), each picture drawn
// by the page's workers: the milliseconds from the page's start to the last
// of them, in a page opened again with the files in the browser.
const kGalleryPairs = [
  [5479, 170], [5477, 7], [5471, 5], [5449, 3], [5443, 12], [5441, 2], [5437, 10], [5431, 11],
  [5419, 13], [5417, 14], [5413, 15], [5407, 16], [5399, 17], [5393, 18], [5387, 19], [5381, 20],
  [5347, 21], [5351, 22], [5333, 23], [5323, 24], [5309, 25], [1155, 8], [7, 7], [1153, 7],
];

function galleryFile(pairs) {
  const lines = [];
  for (let k = 0; k < 12; ++k) lines.push(`touche F${k + 1}`, ...pairs[k].map(String), ...pairs[k + 12].map(String));
  lines.push('', '1 - Nombre pour la touche', '2 - Base pour la touche',
             '3 - Nombre pour <Shift> la touche', '4 - Base pour <Shift> la touche');
  return Array.from(Buffer.from(lines.join('\r\n') + '\r\n', 'latin1'));
}

async function galleryTimes(browser) {
  const site = await startServer();
  try {
    const { ctx, page } = await openPage(browser, site.url);
    // The program ended first (Ctrl-C writes nothing), so that it cannot
    // write its own gallery over this one when the page goes.
    await page.waitForFunction(() => window.Rosace && Rosace.program && Rosace.program.running);
    await page.keyboard.press('Control+c');
    await ended(page);
    await page.evaluate((bytes) => {
      Module.rosaceWeb.writeFile('PORTRAIT.GAL', new Uint8Array(bytes));
      Rosace.files.written('PORTRAIT.GAL');
      return Rosace.files.stored();
    }, galleryFile(kGalleryPairs));
    const times = [];
    for (let i = 0; i < kWarmUps + kKeyRepetitions; ++i) {
      await page.reload();
      await page.waitForFunction(() => document.querySelectorAll('#gallery button[data-pair]').length === 24,
                                 null, { polling: 5 });
      const ms = await page.evaluate(() => performance.now());
      if (i >= kWarmUps) times.push(ms);
      // Ended again, so that the next start finds the same gallery.
      await settle(page);
      await page.keyboard.press('Control+c');
      await ended(page);
    }
    await ctx.close();
    console.error(`rosace: the gallery's 24 pictures: ${times.map((t) => t.toFixed(0)).join(', ')} ms from the start`);
    return median(times);
  } finally {
    site.server.close();
  }
}

// The desktop is timed before and after the page, and each drawing keeps
// its quicker median: a machine that other work slows down for a while
// makes the ratio larger, never smaller.
const native = nativeTimes();
const browser = await launch();
try {
  const rows = await webTimes(browser);
  await keyTimes(browser, rows);
  const galleryMs = await galleryTimes(browser);
  for (const [name, ms] of nativeTimes()) native.set(name, Math.min(ms, native.get(name) ?? ms));
  const fmt = (v, digits = 2) => (v === undefined ? '-' : v.toFixed(digits));
  console.log('| drawing | desktop (ms) | page\'s WebAssembly (ms) | ratio | key to screen in the page (ms) |');
  console.log('|---|---|---|---|---|');
  const over = [];
  for (const row of rows) {
    const nativeMs = native.get(`bm_${row.key}/0`);
    console.log(`| ${row.title} | ${fmt(nativeMs)} | ${fmt(row.ms)} | ${nativeMs ? fmt(row.ms / nativeMs, 1) : '-'} | ${fmt(row.keyMs, 0)} |`);
    if (!nativeMs || row.ms > kMostRatio * nativeMs) over.push(row.title);
  }
  console.log(`\nThe gallery's 24 pictures of large primes: ${fmt(galleryMs, 0)} ms from the page's start.`);
  // What the page aims at, said rather than failed: the times of a busy
  // machine vary.
  console.log(over.length === 0 ? `\nEvery drawing within ${kMostRatio} times its desktop time.`
                                : `\nAbove ${kMostRatio} times the desktop time (or not timed there): ${over.join(', ')}.`);
} finally {
  await browser.close();
}
