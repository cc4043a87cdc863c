// The drawings' times in the browser beside the desktop's, and the time from
// a key to its figure on the page's screen:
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
const { launch, openPage, settle, startServer, kWait } = await import('../../../tests/web/support.mjs');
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

const native = nativeTimes();
const browser = await launch();
try {
  const rows = await webTimes(browser);
  await keyTimes(browser, rows);
  const fmt = (v, digits = 2) => (v === undefined ? '-' : v.toFixed(digits));
  console.log('| drawing | desktop (ms) | page\'s WebAssembly (ms) | ratio | key to screen in the page (ms) |');
  console.log('|---|---|---|---|---|');
  const over = [];
  for (const row of rows) {
    const nativeMs = native.get(`bm_${row.key}/0`);
    console.log(`| ${row.title} | ${fmt(nativeMs)} | ${fmt(row.ms)} | ${nativeMs ? fmt(row.ms / nativeMs, 1) : '-'} | ${fmt(row.keyMs, 0)} |`);
    if (!nativeMs || row.ms > kMostRatio * nativeMs) over.push(row.title);
  }
  // What the page aims at, said rather than failed: the times of a busy
  // machine vary.
  console.log(over.length === 0 ? `\nEvery drawing within ${kMostRatio} times its desktop time.`
                                : `\nAbove ${kMostRatio} times the desktop time (or not timed there): ${over.join(', ')}.`);
} finally {
  await browser.close();
}
