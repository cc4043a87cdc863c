// The page in the hand: every key by a button, modifiers latched for the
// next key, a held button repeating, swipes, taps and the wheel on the
// screen, a first visit starting from the starter gallery, the page
// installable and working offline once visited, and its loading said.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { expectScreen, initFor, kStarterGallery, kWait, openBrowserAndSite, openPage, readPng, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

const kPhone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

async function phone(url) {
  const context = await browser.newContext({ ...kPhone, acceptDownloads: true });
  return openPage(browser, url, { context });
}

const pairOf = (page) => ['n', 'b'].map((k) => Number(new URL(page.url()).searchParams.get(k)));

// Shows the pad, the gallery or the explanation under an upright screen.
async function view(page, name) {
  await page.tap(`#views button[data-view="${name}"]`);
}

// Taps each button in turn, each once the program waits for a key.
async function tapAll(page, words) {
  for (const word of words) {
    await settle(page);
    await page.tap(`#pad button[data-key="${word}"]`);
  }
  await settle(page);
}

test('a phone stores a portrait and recalls it by its buttons alone: Ctrl, F5, O, then F5', async () => {
  const expected = runHeadless('Enter Esc Up Ctrl-F5 o Up Up F5');
  const { ctx, page, problems } = await phone(site.url);
  await settle(page);
  await view(page, 'pad');
  await tapAll(page, ['Enter', 'Esc', 'Up', 'Ctrl']);
  assert.deepEqual(await page.evaluate(() => Rosace.touch.latched()), ['Ctrl']);
  assert.equal(await page.getAttribute('#pad button[data-key="Ctrl"]', 'aria-pressed'), 'true', 'Ctrl is lit');
  await tapAll(page, ['F5']);
  assert.deepEqual(await page.evaluate(() => Rosace.touch.latched()), [], 'Ctrl let go after F5');
  assert.equal(await page.getAttribute('#pad button[data-key="Ctrl"]', 'aria-pressed'), 'false');
  await tapAll(page, ['o', 'Up', 'Up', 'F5']);
  await expectScreen(assert, page, expected.end, 'F5 after storing 1014 in base 170');
  assert.deepEqual(pairOf(page), [1014, 170]);
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the latched modifiers hold for the gallery\'s buttons too: Ctrl, a portrait, O stores into it', async () => {
  const { ctx, page, problems } = await phone(`${site.url}?n=1013&b=170`);
  await settle(page);
  await view(page, 'pad');
  await tapAll(page, ['Up', 'Ctrl']);
  await view(page, 'gallery');
  await page.tap('#gallery button[data-key="F3"]');
  await view(page, 'pad');
  await tapAll(page, ['o', 'Down']);
  await view(page, 'gallery');
  await page.tap('#gallery button[data-key="F3"]');
  await settle(page);
  assert.deepEqual(pairOf(page), [1014, 170]);
  assert.deepEqual(problems, []);
  await ctx.close();
});

// Each word of the program's keys with a button of its own, a label in
// words, and room for a finger.
test('every key of the program has a button big enough for a finger, with a label in words', async () => {
  const { ctx, page } = await phone(`${site.url}?n=1013&b=170`);
  await settle(page);
  await view(page, 'pad');
  const words = ['Up', 'Down', 'Left', 'Right', 'PgUp', 'PgDn', 'Home', 'End', 'Ins', 'Del', 'Enter', 'Esc',
                 'Space', 'Backspace', 'Tab', 'Shift', 'Ctrl', 'Alt', 'Alt-Up', 'Alt-Down', 'Alt-Left', 'Alt-Right',
                 ...Array.from({ length: 12 }, (_, i) => `F${i + 1}`),
                 'a', 'c', 'e', 'h', 'i', 'o', 'n', 'p', 'v', 'x', '.', '+', '-',
                 ...Array.from({ length: 10 }, (_, i) => String(i))];
  const buttons = await page.evaluate(() => Array.from(document.querySelectorAll('#pad button')).map((b) => {
    const r = b.getBoundingClientRect();
    return { key: b.dataset.key ?? `action:${b.dataset.action}`, label: b.getAttribute('aria-label'), w: r.width, h: r.height };
  }));
  for (const word of [...words, 'action:screenshot', 'action:fullscreen']) {
    assert.equal(buttons.filter((b) => b.key === word).length, 1, `one button for ${word}`);
  }
  for (const b of buttons) {
    assert.ok(b.label && b.label.length >= 3 && /[a-z]/.test(b.label), `${b.key}: label "${b.label}"`);
    assert.ok(b.w >= 44 && b.h >= 44, `${b.key}: ${b.w} x ${b.h}`);
  }
  // The walk first, then the gallery, then the edit mode.
  const rows = await page.evaluate(() => Array.from(document.querySelectorAll('#pad > [role=group]')).map((g) => g.className));
  assert.deepEqual(rows.slice(0, 3), ['keys-walk', 'keys-gallery', 'keys-edit']);
  await ctx.close();
});

test('a phone on its side has the walk beside the screen, in sight, and the views with the pad among them', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  const { ctx, page } = await openPage(browser, `${site.url}?n=1013&b=170`, { context });
  await settle(page);
  const screen = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
  const walk = await page.evaluate(() => document.getElementById('walk-row').getBoundingClientRect().toJSON());
  assert.ok(walk.left >= screen.right - 1, `the buttons at ${walk.left}, the screen to ${screen.right}`);
  assert.ok(walk.bottom <= 390, `the walk's buttons end at ${walk.bottom}`);
  assert.ok(screen.height >= 300, `the screen is ${screen.width} x ${screen.height}`);
  assert.equal(await page.isVisible('#gallery'), true, 'the gallery first');
  await view(page, 'pad');
  assert.equal(await page.isVisible('#pad'), true, 'the pad chosen');
  assert.equal(await page.isVisible('#gallery'), false, 'the gallery put away');
  await ctx.close();
});

test('a held button walks as a held key does, and stops when let go', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  await page.click('#pad-toggle');
  const box = await page.locator('#pad button[data-key="Up"]').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(2000);
  await page.mouse.up();
  await settle(page);
  const [n] = pairOf(page);
  assert.ok(n - 1013 >= 10, `walked from 1013 to ${n}`);
  await page.waitForTimeout(300);
  await settle(page);
  assert.deepEqual(pairOf(page), [n, 170], 'no key after the release');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// A swipe by a real touch (the browser's own touch events) or a mouse drag.
async function touchSwipe(page, cdp, from, to) {
  const point = (p) => [{ x: p[0], y: p[1] }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= 5; ++i) {
    const p = [from[0] + (to[0] - from[0]) * i / 5, from[1] + (to[1] - from[1]) * i / 5];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function mouseDrag(page, from, to) {
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  await page.mouse.move(to[0], to[1], { steps: 5 });
  await page.mouse.up();
}

test('swipes, taps and the wheel on the screen move the pair as their keys do', async () => {
  const { ctx, page, problems } = await phone(`${site.url}?n=1013&b=170`);
  const cdp = await ctx.newCDPSession(page);
  await settle(page);
  const r = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
  const c = [r.left + r.width / 2, r.top + r.height / 2];
  const by = (dx, dy) => [c[0] + dx, c[1] + dy];
  // [what, the gesture, the key it stands for, the pair after it]
  const cases = [
    ['a swipe right', () => touchSwipe(page, cdp, by(-60, 0), by(60, 5)), 'Right', [1013, 171]],
    ['a swipe left', () => touchSwipe(page, cdp, by(60, 0), by(-60, -5)), 'Left', [1013, 169]],
    ['a swipe up', () => touchSwipe(page, cdp, by(0, 60), by(5, -60)), 'Up', [1014, 170]],
    ['a swipe down', () => touchSwipe(page, cdp, by(0, -60), by(0, 60)), 'Down', [1012, 170]],
    ['a mouse drag right', () => mouseDrag(page, by(-50, 0), by(50, 0)), 'Right', [1013, 171]],
    ['the wheel away', () => page.mouse.wheel(0, -100), 'Right', [1013, 171]],
    ['the wheel towards', () => page.mouse.wheel(0, 100), 'Left', [1013, 169]],
    ['Shift and the wheel away', async () => {
      await page.keyboard.down('Shift');
      await page.mouse.wheel(0, -100);
      await page.keyboard.up('Shift');
    }, 'Up', [1014, 170]],
    ['Shift and the wheel towards', async () => {
      await page.keyboard.down('Shift');
      await page.mouse.wheel(0, 100);
      await page.keyboard.up('Shift');
    }, 'Down', [1012, 170]],
    ['a tap', () => page.touchscreen.tap(c[0], c[1]), 'Enter', [1013, 170]],
    ['a diagonal drag', () => touchSwipe(page, cdp, by(-50, -50), by(50, 50)), null, [1013, 170]],
    ['a short drag', () => touchSwipe(page, cdp, by(0, 0), by(30, 0)), null, [1013, 170]],
  ];
  for (const [what, gesture, key, pair] of cases) {
    await page.goto(`${site.url}?n=1013&b=170`);
    await settle(page);
    await page.mouse.move(c[0], c[1]);
    // The keys the page gives the program, counted by the test.
    await page.evaluate(() => {
      const give = Rosace.program.keyGiven;
      window.keysGiven = 0;
      Rosace.program.keyGiven = () => {
        ++window.keysGiven;
        give();
      };
    });
    await gesture();
    assert.equal((await page.evaluate(() => window.keysGiven)) > 0, key !== null, `${what}: a key given`);
    await settle(page);
    if (key) await expectScreen(assert, page, runHeadless(key, { 'INIT.TXT': initFor(1013, 170) }).end, what);
    assert.deepEqual(pairOf(page), pair, what);
  }
  assert.deepEqual(problems, []);
  await ctx.close();
});

// What the page gave the program and did, counted by the test: keys,
// downloads, full screen, modifiers latched; and what the program holds.
async function watchGiven(page) {
  await page.evaluate(() => {
    const give = Rosace.program.keyGiven;
    window.keysGiven = 0;
    Rosace.program.keyGiven = () => {
      ++window.keysGiven;
      give();
    };
  });
}
const heldNow = (page) => page.evaluate(() => {
  const hash = (bytes) => { let h = 0; for (const b of bytes || []) h = (h * 31 + b) >>> 0; return h; };
  return {
    keys: window.keysGiven, latched: Rosace.touch.latched(), fullscreen: document.fullscreenElement !== null,
    address: location.search, screen: hash(Rosace.screen.shown().pixels),
    files: [hash(Rosace.files.read('PORTRAIT.GAL')), hash(Rosace.files.read('INIT.TXT'))],
  };
});

// A finger on the touch screen, through the browser's own touch events:
// down at the first point of each track, along them, up.
// The events go in order on the one session; only the last is waited for.
async function touches(cdp, tracks, steps = 4, holdMs = 0) {
  const at = (i) => tracks.map((t, id) => ({ id, x: t[0][0] + (t[1][0] - t[0][0]) * i / steps, y: t[0][1] + (t[1][1] - t[0][1]) * i / steps }));
  const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  const sent = [send('touchStart', at(0))];
  if (holdMs) {
    await Promise.all(sent);
    await new Promise((resolve) => setTimeout(resolve, holdMs));
  }
  for (let i = 1; i <= steps; ++i) sent.push(send('touchMove', at(i)));
  sent.push(send('touchEnd', []));
  await Promise.all(sent);
}

// The middle of a button brought to the middle of the view (clear of an
// upright page's screen, which stays at the top).
const centre = (locator) => locator.evaluate((element) => {
  element.scrollIntoView({ block: 'center' });
  const box = element.getBoundingClientRect();
  return [box.x + box.width / 2, box.y + box.height / 2];
});

// A scroll begun on a button presses nothing; a tap presses once; a held
// button repeats; a pinch zooms and moves nothing; after a tap on a
// picture far down, the screen is in view.
for (const viewport of [{ width: 390, height: 844 }, { width: 820, height: 1180 }]) {
  test(`at ${viewport.width} x ${viewport.height} a finger presses on release, never on a scroll or a pinch`, async () => {
    const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, acceptDownloads: true });
    const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`, { context });
    const cdp = await ctx.newCDPSession(page);
    let downloads = 0;
    page.on('download', () => ++downloads);
    await settle(page);
    await page.waitForFunction(() => document.querySelectorAll('#gallery button[data-pair]').length === 24);
    await watchGiven(page);
    const before = await heldNow(page);
    const scrollFrom = async (selector, all) => {
      for (let i = 0; i < all; ++i) {
        const [x, y] = await centre(page.locator(selector).nth(i));
        await touches(cdp, [[[x, y], [x + 4, y - 90]]]);
      }
    };
    await view(page, 'pad');
    await scrollFrom('#pad button, #walk-row button', await page.locator('#pad button, #walk-row button').count());
    await view(page, 'gallery');
    await scrollFrom('#gallery button', 24);
    await page.waitForTimeout(700);  // past a hold's time
    assert.deepEqual(await heldNow(page), before, 'nothing pressed by a scroll');
    assert.equal(downloads, 0, 'no picture saved');
    // A tap presses once.
    await page.tap('#walk-row button[data-key="Up"]');
    await settle(page);
    assert.equal(await page.evaluate(() => window.keysGiven), 1, 'a tap, one key');
    assert.deepEqual(pairOf(page), [1014, 170]);
    // Held still, a button repeats until let go.
    const [ux, uy] = await centre(page.locator('#walk-row button[data-key="Up"]'));
    await touches(cdp, [[[ux, uy], [ux + 1, uy]]], 1, 1500);
    await settle(page);
    const [n] = pairOf(page);
    assert.ok(n - 1014 >= 3, `held: walked from 1014 to ${n}`);
    // Far down the gallery, a tap on a picture leaves the screen in view.
    const picture = page.locator('#gallery button[data-key="Shift-F6"]');
    const [px, py] = await centre(picture);
    await touches(cdp, [[[px, py], [px, py]]], 1);
    await settle(page);
    assert.deepEqual(pairOf(page), (await picture.getAttribute('data-pair')).split('/').map(Number));
    const screen = await page.locator('#canvas').boundingBox();
    assert.ok(screen.y >= -1 && screen.y + screen.height <= viewport.height + 1, `the screen at ${screen.y}`);
    // A picture held still recalls its portrait once, on its release.
    const keysBefore = await page.evaluate(() => window.keysGiven);
    const first = page.locator('#gallery button[data-key="F2"]');
    const [fx, fy] = await centre(first);
    await touches(cdp, [[[fx, fy], [fx + 1, fy]]], 1, 1500);
    await settle(page);
    assert.equal(await page.evaluate(() => window.keysGiven), keysBefore + 1, 'a held picture, one key');
    assert.deepEqual(pairOf(page), (await first.getAttribute('data-pair')).split('/').map(Number));
    // Two fingers apart on the screen and on a button: a pinch (the page
    // zooms), no key.
    const unpinched = await heldNow(page);
    await page.evaluate(() => window.scrollTo(0, 0));
    const [bx, by] = await centre(page.locator('#walk-row button[data-key="Left"]'));
    await touches(cdp, [[[bx, by], [bx - 5, by + 80]], [[bx + 30, by], [bx + 35, by - 80]]]);
    const r = await page.locator('#canvas').boundingBox();
    const [cx, cy] = [r.x + r.width / 2, r.y + r.height / 2];
    await touches(cdp, [[[cx - 20, cy], [cx - 120, cy]], [[cx + 20, cy], [cx + 120, cy]]]);
    await page.waitForTimeout(700);
    assert.ok(await page.evaluate(() => window.visualViewport.scale) > 1, 'the page zoomed');
    assert.deepEqual(await heldNow(page), unpinched, 'nothing pressed by a pinch');
    assert.deepEqual(problems, []);
    await ctx.close();
  });
}

test('a first visit starts from the starter gallery: no page about a missing file, F1 recalls its first pair', async () => {
  const expected = runHeadless('Enter Esc F1');
  const { ctx, page, problems } = await openPage(browser, site.url);
  await settle(page);
  await page.keyboard.press('Enter');   // the welcome page
  await settle(page);
  await page.keyboard.press('Escape');  // the help page
  await settle(page);
  await expectScreen(assert, page, expected.snaps[2], 'the first figure, with no page before it');
  await page.keyboard.press('F1');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'F1');
  await page.evaluate(() => Rosace.files.stored());
  const kept = Buffer.from(await page.evaluate(() => Array.from(Rosace.files.read('PORTRAIT.GAL'))));
  assert.ok(kept.equals(kStarterGallery), 'the stored gallery is the starter gallery');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the manifest makes the page an app to install, with the program\'s icons', async () => {
  const { ctx, page } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  const href = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
  const reply = await page.request.get(href);
  assert.equal(reply.status(), 200);
  const manifest = JSON.parse(await reply.text());
  assert.equal(manifest.name, 'rosace');
  assert.equal(manifest.short_name, 'rosace');
  assert.equal(manifest.display, 'standalone');
  assert.equal(new URL(manifest.start_url, href).href, site.url, 'it starts on the page');
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/i);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
    assert.ok(icon, `an icon of ${size} pixels`);
    assert.equal(icon.type, 'image/png');
    const bytes = await (await page.request.get(new URL(icon.src, href).href)).body();
    const png = readPng(bytes);
    assert.deepEqual([png.width, png.height], [size, size]);
    const desktop = readFileSync(new URL(`../../data/icons/hicolor/${size}x${size}/apps/rosace.png`, import.meta.url));
    assert.ok(bytes.equals(desktop), `the ${size}-pixel icon is the program's`);
  }
  await ctx.close();
});

// Waits until the page is in the hands of its service worker, its files
// kept.
async function keptOffline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kWait });
}

test('a page once visited reloads without the network and draws the same screen', async () => {
  const expected = runHeadless('Up Right', { 'INIT.TXT': initFor(1013, 170) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`, { serviceWorker: true });
  await settle(page);
  await keptOffline(page);
  await page.keyboard.press('ArrowUp');
  await settle(page);
  await page.evaluate(() => Rosace.files.stored());
  await ctx.setOffline(true);
  await page.reload();
  await settle(page);
  await expectScreen(assert, page, expected.snaps[1], 'the figure after the reload');
  await page.keyboard.press('ArrowRight');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'a key offline');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('while the program comes a bar counts its bytes, and the page says so', async () => {
  const { ctx, page } = await openPage(browser, 'about:blank');
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Network.enable');
  // About 200 KB a second: rosace.wasm takes a second or two.
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 20, downloadThroughput: 200000, uploadThroughput: 200000 });
  await page.goto(`${site.url}?n=1013&b=170&lang=fr`);
  const seen = [];
  while (true) {
    const now = await page.evaluate(() => {
      const bar = document.getElementById('loading-bar');
      return { value: bar.value, max: bar.max, text: document.getElementById('loading-text').textContent,
               hidden: document.getElementById('loading').hidden };
    });
    if (now.hidden) break;
    seen.push(now);
    await page.waitForTimeout(50);
  }
  const between = seen.filter((s) => s.value > 0 && s.value < s.max);
  assert.ok(between.length > 0, `a part received: ${JSON.stringify(seen.slice(-3))}`);
  assert.match(between[0].text, /Chargement de rosace.* \d+ Kio sur \d+ Kio/);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await settle(page);
  await ctx.close();
});

test('a load that fails says what happened in words', async () => {
  const cases = [
    ['the program missing', async (page) => page.route('**/rosace.wasm', (route) => route.fulfill({ status: 404, body: 'not found' })),
     /rosace\.wasm manque sur le serveur \(erreur 404\)/],
    ['no network for it', async (page) => page.route('**/rosace.wasm', (route) => route.abort('internetdisconnected')),
     /rosace\.wasm n.a pas pu .tre charg.*r.seau/],
    ['a damaged program', async (page) => page.route('**/rosace.wasm', (route) => route.fulfill({ status: 200, body: 'not a program' })),
     /rosace\.wasm est ab.m./],
    ['no WebAssembly', async (page) => page.addInitScript(() => { delete window.WebAssembly; }), /WebAssembly/],
  ];
  for (const [what, breakIt, says] of cases) {
    // No service worker: once it holds the page, it fetches the program
    // itself, past the page's routes, and the load would not fail.
    const ctx = await browser.newContext({ serviceWorkers: 'block' });
    const page = await ctx.newPage();
    await breakIt(page);
    await page.goto(`${site.url}?n=1013&b=170&lang=fr`);
    await page.waitForFunction(() => document.getElementById('loading')?.dataset.failed === 'true', null, { timeout: kWait });
    assert.match(await page.textContent('#loading-text'), says, what);
    assert.equal(await page.getAttribute('#loading-text', 'role'), 'alert', what);
    await ctx.close();
  }
});
