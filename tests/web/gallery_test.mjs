// The gallery beside the screen: its 24 buttons in key order with their keys,
// labels and text alternatives, pictures that are the program's own screens
// scaled down, a click that recalls its pair, a store that draws its
// portrait again and no other, and a file with bad values (how long the 24
// pictures take is ./build.sh bench-web's).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ended, expectScreen, kStarterGallery, openBrowserAndSite, openPage, readPng, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

const kKeys = [...Array(12).keys()].map((i) => `F${i + 1}`).concat([...Array(12).keys()].map((i) => `Shift-F${i + 1}`));

// Large primes (the slowest figures), a composite and a base equal to its
// number among them; portrait k has kPairs[k].
const kPairs = [
  [5479, 170], [5477, 7], [5471, 5], [5449, 3], [5443, 12], [5441, 2], [5437, 10], [5431, 11],
  [5419, 13], [5417, 14], [5413, 15], [5407, 16], [5399, 17], [5393, 18], [5387, 19], [5381, 20],
  [5347, 21], [5351, 22], [5333, 23], [5323, 24], [5309, 25], [1155, 8], [7, 7], [1153, 7],
];

function galleryFile(pairs) {
  const lines = [];
  for (let k = 0; k < 12; ++k) lines.push(`touche F${k + 1}`, ...pairs[k].map(String), ...pairs[k + 12].map(String));
  lines.push('', '1 - Nombre pour la touche', '2 - Base pour la touche',
             '3 - Nombre pour <Shift> la touche', '4 - Base pour <Shift> la touche');
  return Buffer.from(lines.join('\r\n') + '\r\n', 'latin1');
}

// Thresholds of its own, so that the pictures must take INIT.TXT's.
const kInit = Buffer.from(['Nombre:', '1013', 'Base:', '170', 'Debut:', '150', 'Longueur:', '2350',
                           'Palier1:', '3000', 'Palier2:', '5400', 'Palier3:', '5440', ''].join('\r\n'), 'latin1');
const kFiles = { 'INIT.TXT': kInit, 'PORTRAIT.GAL': galleryFile(kPairs) };

const drawn = (page) => page.evaluate(() => document.querySelectorAll('#gallery button[data-pair]').length);
async function allDrawn(page) {
  await page.waitForFunction(() => document.querySelectorAll('#gallery button[data-pair]').length === 24, null,
                             { polling: 5 });
}

// A page whose browser holds `files`, opened again from the start. The
// program is ended first (Ctrl-C writes nothing), so that it cannot write
// its own files over them when the page goes.
async function pageWith(files) {
  const opened = await openPage(browser, site.url);
  const { page } = opened;
  await page.waitForFunction(() => window.Rosace && Rosace.program && Rosace.program.running);
  await page.keyboard.press('Control+c');
  await ended(page);
  await page.evaluate((files) => {
    for (const [name, bytes] of Object.entries(files)) {
      Module.rosaceWeb.writeFile(name, new Uint8Array(bytes));
      Rosace.files.written(name);
    }
    return Rosace.files.stored();
  }, Object.fromEntries(Object.entries(files).map(([n, b]) => [n, Array.from(b)])));
  await page.reload();
  return opened;
}

function buttons(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('#gallery button')).map((b) => ({
    key: b.dataset.key,
    label: b.querySelector('.label').textContent,
    alt: b.querySelector('canvas').getAttribute('aria-label'),
    role: b.querySelector('canvas').getAttribute('role'),
    title: b.querySelector('.label').getAttribute('title'),
    pair: b.dataset.pair ?? null,
    refused: b.dataset.refused ?? null,
  })));
}

// The RGB of each pixel of portrait k's picture.
async function picture(page, k) {
  const got = await page.evaluate((k) => {
    const canvas = document.querySelectorAll('#gallery canvas')[k];
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let s = '';
    for (const b of rgba) s += String.fromCharCode(b);
    return { width: canvas.width, height: canvas.height, rgba: btoa(s) };
  }, k);
  return { width: got.width, height: got.height, rgba: Buffer.from(got.rgba, 'base64') };
}

// How far a picture is from a screen (a snapshot) scaled down by boxes:
// the mean difference of a channel, 0 to 255.
function distance(shot, image) {
  const colours = shot.pixels.map((i) => shot.palette[i]);
  const fx = shot.width / image.width, fy = shot.height / image.height;
  let sum = 0;
  for (let y = 0; y < image.height; ++y) {
    for (let x = 0; x < image.width; ++x) {
      for (let c = 0; c < 3; ++c) {
        let box = 0;
        for (let dy = 0; dy < fy; ++dy)
          for (let dx = 0; dx < fx; ++dx) box += (colours[(y * fy + dy) * shot.width + x * fx + dx] >> (16 - 8 * c)) & 255;
        sum += Math.abs(box / (fx * fy) - image.rgba[4 * (y * image.width + x) + c]);
      }
    }
  }
  return sum / (image.width * image.height * 3);
}

test('24 buttons in key order, each with its key, a label and a text alternative naming its pair', async () => {
  // A first visit: no gallery yet, the keys only; the program's first start
  // puts the starter gallery in place, and its pictures follow.
  const { ctx, page, problems } = await openPage(browser, site.url);
  await page.waitForFunction(() => document.querySelectorAll('#gallery button').length === 24);
  let shown = await buttons(page);
  assert.deepEqual(shown.map((b) => b.key), kKeys);
  assert.deepEqual(shown.map((b) => b.label), kKeys);
  assert.equal(await drawn(page), 0);
  for (const key of ['Enter', 'Escape']) {
    await settle(page);
    await page.keyboard.press(key);
  }
  await allDrawn(page);
  shown = await buttons(page);
  // The starter gallery's pairs: each group a heading and four values.
  const values = kStarterGallery.toString('latin1').split('\r\n').slice(0, 60).filter((_, i) => i % 5 !== 0);
  const starter = kKeys.map((_, k) => (k < 12 ? values.slice(4 * k, 4 * k + 2) : values.slice(4 * (k - 12) + 2, 4 * (k - 12) + 4)));
  assert.deepEqual(shown.map((b) => b.label), kKeys.map((k, i) => `${k} \u00b7 ${starter[i][0]} / ${starter[i][1]}`));
  await ctx.close();

  const again = await pageWith(kFiles);
  await allDrawn(again.page);
  shown = await buttons(again.page);
  assert.deepEqual(shown.map((b) => b.key), kKeys);
  assert.deepEqual(shown.map((b) => b.label), kKeys.map((k, i) => `${k} \u00b7 ${kPairs[i][0]} / ${kPairs[i][1]}`));
  assert.deepEqual(shown.map((b) => b.alt), kPairs.map(([n, b]) => `Figure of ${n} in base ${b}`));
  assert.ok(shown.every((b) => b.role === 'img'));
  assert.deepEqual(problems.concat(again.problems), []);
  await again.ctx.close();
});

test('each picture is the program\'s screen on its key, scaled down', async () => {
  const { ctx, page, problems } = await pageWith(kFiles);
  await allDrawn(page);
  const shots = kKeys.map((key) => runHeadless(key, kFiles).end);
  for (let k = 0; k < 24; ++k) {
    const image = await picture(page, k);
    const own = distance(shots[k], image);
    // Against the screen of another pair of the same size, which differs
    // only in its chords and texts.
    const other = distance(shots[(k + 1) % 20], image);
    assert.ok(own < 1, `${kKeys[k]}: ${own.toFixed(2)} from its screen`);
    assert.ok(other > own + 2, `${kKeys[k]}: ${own.toFixed(2)} from its screen, ${other.toFixed(2)} from another`);
  }
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a click on a portrait recalls its pair as its key does', async () => {
  const { ctx, page, problems } = await pageWith(kFiles);
  await allDrawn(page);
  for (const key of ['Shift-F12', 'F3']) {
    await settle(page);
    await page.click(`#gallery button[data-key="${key}"]`);
    await settle(page);
    await expectScreen(assert, page, runHeadless(key, kFiles).end, key);
  }
  const focused = await page.evaluate(() => document.activeElement.closest('#gallery') !== null);
  assert.equal(focused, false, 'the keyboard stays the program\'s');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a pair stored into a portrait draws that picture again, and no other', async () => {
  const { ctx, page, problems } = await pageWith(kFiles);
  await allDrawn(page);
  const before = [];
  for (let k = 0; k < 24; ++k) before.push((await picture(page, k)).rgba);
  const press = async (keys) => {
    for (const key of keys) {
      await settle(page);
      await page.keyboard.press(key);
    }
  };
  // The pair of INIT.TXT into F5, then the next number kept as F12 (Ins).
  await press(['Control+F5', 'o']);
  await page.waitForFunction(() => document.querySelector('#gallery button[data-key="F5"]')?.dataset.pair === '1013/170');
  await press(['ArrowUp', 'Insert']);
  await page.waitForFunction(() => document.querySelector('#gallery button[data-key="F12"]')?.dataset.pair === '1014/170');
  await settle(page);
  const stored = kPairs.map((p) => p.slice());
  stored[4] = [1013, 170];
  stored[11] = [1014, 170];
  const shown = await buttons(page);
  assert.equal(shown[4].label, 'F5 \u00b7 1013 / 170');
  assert.equal(shown[11].alt, 'Figure of 1014 in base 170');
  const files = { 'INIT.TXT': kInit, 'PORTRAIT.GAL': galleryFile(stored) };
  for (let k = 0; k < 24; ++k) {
    const now = await picture(page, k);
    if (k === 4 || k === 11) {
      assert.ok(!now.rgba.equals(before[k]), `${kKeys[k]} drawn again`);
      assert.ok(distance(runHeadless(kKeys[k], files).end, now) < 1, `${kKeys[k]} shows its new pair`);
    } else {
      assert.ok(now.rgba.equals(before[k]), `${kKeys[k]} unchanged`);
    }
  }
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a gallery file with bad values shows its good portraits and marks the bad ones, in either language', async () => {
  const { ctx, page, problems } = await pageWith(kFiles);
  await allDrawn(page);
  // F7's number (line 32) and Shift-F12's base (line 60) are out of range.
  const bad = galleryFile(kPairs.map((p, k) => (k === 6 ? [1, 3] : k === 23 ? [1153, 2000] : p)));
  await page.setInputFiles('#put-gallery', { name: 'MAUVAIS.GAL', mimeType: 'application/octet-stream', buffer: bad });
  await Promise.all([page.waitForNavigation(), page.click('#load-yes')]);
  await page.waitForFunction(() => document.querySelectorAll('#gallery button[data-refused]').length === 2 &&
                                   document.querySelectorAll('#gallery button[data-pair]').length === 22,
                             null, { polling: 5 });
  let shown = await buttons(page);
  assert.deepEqual(shown.map((e) => e.pair), kPairs.map(([n, b], k) => (k === 6 || k === 23 ? null : `${n}/${b}`)));
  assert.equal(shown[6].label, 'F7 \u00b7 value refused');
  assert.match(shown[6].alt, /^Portrait F7 refused: on line 32 of the file, the number 1 is not in 2\.\.5500\./);
  assert.equal(shown[6].title, shown[6].alt);
  assert.equal(shown[23].label, 'Shift-F12 \u00b7 value refused');
  assert.match(shown[23].alt, /^Portrait Shift-F12 refused: on line 60 of the file, the base 2000 is not in 2\.\.1153\./);
  // The refused picture is crossed out; a good one is its screen.
  const crossed = await picture(page, 6);
  const middle = 4 * (crossed.height / 2 * crossed.width + crossed.width / 2);
  assert.ok(crossed.rgba[middle] > 100 && crossed.rgba[middle + 1] < 50, 'F7 crossed out in red');
  assert.ok(distance(runHeadless('F8', kFiles).end, await picture(page, 7)) < 1, 'F8 shows its screen');

  await page.evaluate(() => Rosace.words.choose('fr'));
  shown = await buttons(page);
  assert.equal(shown[6].label, 'F7 \u00b7 valeur refus\u00e9e');
  assert.match(shown[6].alt, /^Portrait F7 refus\u00e9\u00a0: \u00e0 la ligne 32 du fichier, le nombre 1 n\u2019est pas dans 2\.\.5500\./);
  assert.match(shown[23].title, /^Portrait Maj-F12 refus\u00e9\u00a0: \u00e0 la ligne 60 du fichier, la base 2000/);

  // The start's pages replace both values; the program writes the gallery
  // at its end, and the two pictures follow.
  for (const key of ['Enter', 'Enter', 'Escape']) {
    await settle(page);
    await page.keyboard.press(key);
  }
  await allDrawn(page);
  shown = await buttons(page);
  assert.ok(shown.every((e) => e.refused === null));
  const [n, b] = shown[6].pair.split('/').map(Number);
  assert.ok(n >= 150 && n < 150 + 2350 && b >= 2 && b <= n, `F7 holds ${n} / ${b}`);
  assert.deepEqual(shown.filter((e, k) => k !== 6 && k !== 23).map((e) => e.pair),
                   kPairs.filter((e, k) => k !== 6 && k !== 23).map(([n, b]) => `${n}/${b}`));
  assert.equal(shown[6].title, null);
  assert.deepEqual(problems, []);
  await ctx.close();
});
