// Motion in the page: #draw-slowly draws the figure again slowly enough to
// watch, naming the cycle being drawn, and a key stops it with the whole
// figure; #play repeats the move #play-move chooses at the pace of
// #play-pace until a key; #record keeps what the screen shows as a WebM
// video named after the pair, and the screen shows the same as without it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { expectScreen, initFor, openBrowserAndSite, openPage, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

// Settles on the first figure: a visit without a gallery shows the page
// that says so first, which Esc passes.
async function firstFigure(page) {
  await settle(page);
  if (await page.evaluate(() => document.getElementById('explain').dataset.screen === undefined)) {
    await page.keyboard.press('Escape');
    await settle(page);
  }
}

// A short sum of a screen's palette indices, the same in the page and here.
function sum(pixels) {
  let h = 2166136261;
  for (let i = 0; i < pixels.length; ++i) h = Math.imul(h ^ pixels[i], 16777619) >>> 0;
  return h;
}

// Clicks `button`, then watches the screen at every frame until it shows
// the screen of sum `done`: when it first showed something else than the
// screen before the click (ms after the click), when it showed `done`, the
// cycle lines seen on the way, and the screens of the way (their sums).
async function watchFrom(page, button, done, limitMs) {
  return page.evaluate(({ button, done, limitMs, sumText }) => {
    const sum = new Function(`return ${sumText}`)();
    const line = document.getElementById('draw-cycle');
    const before = sum(Rosace.screen.shown().pixels);
    const seen = { changed: null, done: null, lines: [], sums: [] };
    const start = performance.now();
    document.getElementById(button).click();
    return new Promise((resolve) => {
      const look = () => {
        const now = performance.now() - start;
        const shown = sum(Rosace.screen.shown().pixels);
        if (seen.sums[seen.sums.length - 1] !== shown) seen.sums.push(shown);
        if (seen.changed === null && shown !== before) seen.changed = now;
        if (line.textContent && seen.lines[seen.lines.length - 1] !== line.textContent) seen.lines.push(line.textContent);
        if (seen.changed !== null && shown === done) {
          seen.done = now;
          seen.lineAtEnd = line.textContent;
          resolve(seen);
        } else if (now > limitMs) {
          resolve(seen);
        } else {
          requestAnimationFrame(look);
        }
      };
      requestAnimationFrame(look);
    });
  }, { button, done, limitMs, sumText: sum.toString() });
}

test('#draw-slowly shows the figure partly drawn at once and whole within 9 s, naming each cycle', async () => {
  // 13 in base 5: three cycles of four remainders.
  const figure = runHeadless('Enter', { 'INIT.TXT': initFor(13, 5) }).end;
  for (const [lang, cycleLine] of [['fr', /^cycle [123] sur 3\u00a0: \d+( → \d+){3}$/],
                                   ['en', /^cycle [123] of 3: \d+( → \d+){3}$/]]) {
    const { ctx, page, problems } = await openPage(browser, `${site.url}?n=13&b=5&lang=${lang}`);
    await firstFigure(page);
    await expectScreen(assert, page, figure, `${lang}: the figure before`);
    const seen = await watchFrom(page, 'draw-slowly', sum(figure.pixels), 20000);
    assert.ok(seen.changed !== null && seen.changed <= 500, `${lang}: partly drawn after ${seen.changed} ms`);
    assert.ok(seen.done !== null && seen.done <= 9000, `${lang}: whole after ${seen.done} ms`);
    assert.ok(seen.sums.length >= 5, `${lang}: ${seen.sums.length} screens on the way`);
    assert.deepEqual(seen.lines.map((l) => cycleLine.test(l)), seen.lines.map(() => true), seen.lines.join(' | '));
    assert.deepEqual(seen.lines.map((l) => l.slice(0, l.indexOf(':'))).filter((l, i, all) => all.indexOf(l) === i).length, 3,
                     `${lang}: the three cycles named: ${seen.lines.join(' | ')}`);
    await settle(page);
    await expectScreen(assert, page, figure, `${lang}: the figure after`);
    assert.equal(await page.textContent('#draw-cycle'), '', `${lang}: no cycle named once drawn`);
    assert.deepEqual(problems, []);
    await ctx.close();
  }
});

test('a key stops the slow drawing with the whole figure at once, and is taken', async () => {
  const figure = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170) }).end;
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`);
  await firstFigure(page);
  const seen = await watchFrom(page, 'draw-slowly', -1, 1500);
  assert.ok(seen.changed !== null, 'the drawing began');
  assert.ok(seen.lines.some((l) => /^cycle 1 of 1: 1 → 170 → (\d+ → ){9}\d+ → …$/.test(l)), seen.lines.join(' | '));
  await page.keyboard.press('ArrowUp');
  await settle(page);
  await expectScreen(assert, page, figure, 'the whole figure of the same pair');
  assert.equal(await page.evaluate(() => Rosace.address.pair().join(' ')), '1013 170', 'the key did not walk');
  assert.equal(await page.textContent('#draw-cycle'), '');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// The pairs the address shows from a click on #play on for `ms`, each once.
async function pairsWhilePlaying(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const pairs = [Rosace.address.pair().join(' ')];
    const start = performance.now();
    document.getElementById('play').click();
    const look = () => {
      const pair = Rosace.address.pair().join(' ');
      if (pairs[pairs.length - 1] !== pair) pairs.push(pair);
      if (performance.now() - start < ms) requestAnimationFrame(look); else resolve(pairs);
    };
    look();
  }), ms);
}

test('#play repeats the chosen move at the chosen pace until a key', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=13&b=2&lang=en`);
  await firstFigure(page);
  // The choice of move: the walk's keys, named as the pad names them.
  const options = await page.$$eval('#play-move option', (all) => all.map((o) => [o.value, o.textContent]));
  for (const word of ['Right', 'Left', 'Up', 'Down', 'Alt-Up', 'Alt-Down', 'PgUp', 'PgDn']) {
    assert.ok(options.some(([value]) => value === word), `${word} among ${JSON.stringify(options)}`);
  }
  assert.ok(options.some(([value, text]) => value === 'Alt-Up' && text === 'Next prime'), JSON.stringify(options));
  assert.deepEqual(await page.$eval('#play-pace', (p) => [p.min, p.max, p.value]), ['0.25', '5', '1']);

  // A pace out of bounds is refused, and said.
  await page.fill('#play-pace', '7');
  await page.click('#play');
  assert.match(await page.textContent('#status'), /0\.25.*5/);
  assert.equal(await page.evaluate(() => Rosace.address.pair().join(' ')), '13 2');

  // The next primes, one each half second.
  await page.selectOption('#play-move', 'Alt-Up');
  await page.fill('#play-pace', '0.5');
  const pairs = await pairsWhilePlaying(page, 3000);
  const primes = ['13 2', '17 2', '19 2', '23 2', '29 2', '31 2', '37 2', '41 2', '43 2'];
  assert.ok(pairs.length >= 5, `at least 4 moves in 3 s: ${pairs.join(', ')}`);
  assert.deepEqual(pairs, primes.slice(0, pairs.length), 'along the chosen move');
  await page.keyboard.press('Enter');
  await settle(page);
  const stopped = await page.evaluate(() => Rosace.address.pair().join(' '));
  await page.waitForTimeout(1500);
  assert.equal(await page.evaluate(() => Rosace.address.pair().join(' ')), stopped, 'the key stopped it');
  // The screen the same moves give by their key.
  const steps = primes.indexOf(stopped);
  assert.ok(steps >= 4, stopped);
  const expected = runHeadless(Array(steps).fill('Alt-Up').join(' '), { 'INIT.TXT': initFor(13, 2) }).end;
  await expectScreen(assert, page, expected, `the screen of ${stopped}`);
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('#record gives a WebM video named after the pair, and the screen stays as it would be', async () => {
  const figure = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170) }).end;
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`);
  await firstFigure(page);
  await page.click('#record');
  assert.equal(await page.textContent('#record'), 'Stop recording');
  await page.click('#draw-slowly');
  await page.waitForTimeout(3000);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#record')]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  const bytes = Buffer.concat(chunks);
  assert.match(download.suggestedFilename(), /^rosace-1013-170-\d{8}-\d{6}\.webm$/);
  assert.ok(bytes.length > 10000, `${bytes.length} bytes`);
  assert.deepEqual([...bytes.subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3], 'a WebM (EBML) file');
  assert.equal(await page.textContent('#record'), 'Record');
  // The recording stopped nothing: the slow drawing ends on the figure.
  await page.waitForFunction(() => document.getElementById('draw-cycle').textContent === '', null, { timeout: 9000 });
  await settle(page);
  await expectScreen(assert, page, figure, 'the figure after the recording');
  assert.deepEqual(problems, []);
  await ctx.close();
});
