// The page around the program: it fetches nothing from elsewhere and logs no
// error, a key script in the address comes before the keyboard (a bad one
// is said and left out), the touch buttons and PrintScreen work, the key
// table gives the window's values with the page's aliases, the keys leave
// the page's controls and a selection to the browser, the bell sounds,
// waiting costs nothing, and the end says so and starts again.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { coloursOf, ended, expectScreen, initFor, kWait, openBrowserAndSite, openPage, readPng, runHeadless, settle, watchCanvas } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

test('the page loads only its own files, with its icon, and logs no error', async () => {
  const ctx = await browser.newContext();
  ctx.setDefaultTimeout(kWait);
  const page = await ctx.newPage();
  await watchCanvas(page);
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${site.url}?n=1013&b=170`);
  await settle(page);
  // The desktop's own icon, small for the tab and large for a home screen.
  for (const [rel, size] of [['icon', 32], ['apple-touch-icon', 256]]) {
    const href = await page.evaluate((rel) => document.querySelector(`link[rel=${rel}]`).href, rel);
    const reply = await page.request.get(href);
    assert.equal(reply.headers()['content-type'], 'image/png', rel);
    const desktop = readFileSync(new URL(`../../data/icons/hicolor/${size}x${size}/apps/rosace.png`, import.meta.url));
    assert.ok((await reply.body()).equals(desktop), `${rel} is the desktop's icon`);
  }
  for (const url of requests) assert.ok(url.startsWith(site.url), `fetched ${url}`);
  for (const name of ['index.html', 'rosace.js', 'rosace.wasm']) {
    assert.ok(requests.some((u) => new URL(u).pathname.endsWith(name === 'index.html' ? '/' : name)), name);
  }
  assert.deepEqual(errors, []);
  await ctx.close();
});

test('a key script in the address comes before the keyboard, as --keys does', async () => {
  const expected = runHeadless('Alt-Up Up', { 'INIT.TXT': initFor(1013, 170) });
  const script = encodeURIComponent('Alt-Up');
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&keys=${script}`);
  await settle(page);
  await expectScreen(assert, page, expected.snaps[1], 'after the script');
  assert.ok(!new URL(page.url()).searchParams.has('keys'), 'the address shares the figure, not the script');
  await page.keyboard.press('ArrowUp');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'after a real key');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// A first visitor and a returning one, the same link: its keys act on the
// figure for both (the first visit's welcome and help pages do not take
// them), each on the pair the visitor's files hold.
test('a link\'s keys act on the figure for a first visitor as for a returning one', async () => {
  const link = `${site.url}?keys=${encodeURIComponent('Up Right')}`;
  const { ctx, page, problems } = await openPage(browser, link);
  await settle(page);
  await expectScreen(assert, page, runHeadless('Enter Esc Up Right').end, 'a first visit');
  await page.goto(link);
  await settle(page);
  await expectScreen(assert, page, runHeadless('Enter Esc Up Right Up Right').end, 'the same link again');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a bad key script in the address is said in the status line, and the program runs without it', async () => {
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1013, 170) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&keys=Up%20Hyper-Q&lang=fr`);
  await settle(page);
  assert.match(await page.textContent('#status'), /script de touches.*Hyper-Q.*sans lui/);
  // The script's Up never came.
  await expectScreen(assert, page, expected.snaps[0], 'the figure without the script');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the touch buttons send the keys they name', async () => {
  // The last word only makes the snapshot of the edit mode's prompt.
  const expected = runHeadless('Alt-Up PgDn . Enter', { 'INIT.TXT': initFor(1013, 170) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  // Where a keyboard is likely, the pad stands folded behind its button.
  assert.equal(await page.isVisible('#pad'), false, 'the pad folded');
  await page.click('#pad-toggle');
  const buttons = ['Alt-Up', 'PgDn', '.'];
  for (let i = 0; i < buttons.length; ++i) {
    await settle(page);
    await expectScreen(assert, page, expected.snaps[i], `before button ${buttons[i]}`);
    await page.click(`#pad button[data-key="${buttons[i]}"]`);
  }
  await settle(page);
  await expectScreen(assert, page, expected.snaps[3], 'after the buttons');
  assert.notEqual(await page.evaluate(() => document.activeElement.tagName), 'BUTTON', 'a button took the focus');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// The page's pictures of the screen: by the keys as the window takes them,
// and by the picture buttons at 640 x 480 and enlarged 2 and 4 times, each
// screen pixel a block of the picture's, the file named after the pair.
test('PrintScreen, Ctrl-Shift-S and the picture buttons download the screen, named after the pair', async () => {
  const expected = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170) });
  const colours = coloursOf(expected.snaps[0]);
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  // [what, how, enlargement]
  const cases = [
    ['PrintScreen', () => page.keyboard.press('PrintScreen'), 1],
    ['Ctrl-Shift-S', () => page.keyboard.press('Control+Shift+S'), 1],
    ['the 640 x 480 button', () => page.click('#picture button[data-factor="1"]'), 1],
    ['the x2 button', () => page.click('#picture button[data-factor="2"]'), 2],
    ['the x4 button', () => page.click('#picture button[data-factor="4"]'), 4],
  ];
  for (const [what, how, times] of cases) {
    const [download] = await Promise.all([page.waitForEvent('download'), how()]);
    const suffix = times > 1 ? `-${times}x` : '';
    assert.match(download.suggestedFilename(), new RegExp(`^rosace-1013-170-\\d{8}-\\d{6}${suffix}\\.png$`), what);
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    const png = readPng(Buffer.concat(chunks));
    assert.deepEqual([png.width, png.height], [640 * times, 480 * times], `${what}: size`);
    let wrong = 0;
    for (let y = 0; y < png.height; ++y) {
      for (let x = 0; x < png.width; ++x) {
        if (png.colours[y * png.width + x] !== colours[Math.floor(y / times) * 640 + Math.floor(x / times)]) ++wrong;
      }
    }
    assert.equal(wrong, 0, `${what}: pixels`);
  }
  assert.notEqual(await page.evaluate(() => document.activeElement.tagName), 'BUTTON', 'a button took the focus');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// The share button: the system's sharing where the browser has it (the
// address and the picture, named after the pair), else the address copied
// and said; a share given up says nothing, one refused copies the address.
test('Share hands the address and the picture to the system, else copies the address and says so', async () => {
  const expected = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170) });
  const colours = coloursOf(expected.snaps[0]);
  // [what, the browser's sharing (null: none), the clipboard works, what the
  // status line says, whether the system was handed a picture]
  const cases = [
    ['no Web Share', null, true, /^Link copied: (\S+)$/, false],
    ['no Web Share, the clipboard refused', null, false, /^The link could not be copied; here it is: (\S+)$/, false],
    ['Web Share', 'ok', true, /^$/, true],
    ['Web Share given up', 'AbortError', true, /^$/, true],
    ['Web Share refused', 'NotAllowedError', true, /^Link copied: (\S+)$/, true],
  ];
  for (const [what, sharing, clipboard, says, handed] of cases) {
    const ctx = await browser.newContext();
    const { page, problems } = await openPage(browser, 'about:blank', { context: ctx });
    await page.addInitScript(([sharing, clipboard]) => {
      window.shared = [];
      window.copied = [];
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
      if (sharing) {
        Navigator.prototype.canShare = (data) => Array.isArray(data.files);
        Navigator.prototype.share = async (data) => {
          const files = [];
          for (const file of data.files || []) {
            const bytes = new Uint8Array(await file.arrayBuffer());
            files.push({ name: file.name, type: file.type, bytes: Array.from(bytes) });
          }
          window.shared.push({ url: data.url, title: data.title, files });
          if (sharing !== 'ok') throw new DOMException('no', sharing);
        };
      }
      Object.defineProperty(Navigator.prototype, 'clipboard', { configurable: true, get: () => ({
        writeText: async (text) => {
          if (!clipboard) throw new DOMException('refused', 'NotAllowedError');
          window.copied.push(text);
        },
      }) });
    }, [sharing, clipboard]);
    await page.goto(`${site.url}?n=1013&b=170&lang=en`);
    await settle(page);
    await page.click('#share');
    await page.waitForFunction((handed) => !handed || window.shared.length > 0, handed);
    // What is said comes once the clipboard has answered; a share that says
    // nothing is given the same time to say something wrong.
    if (says.test('')) await page.waitForTimeout(300);
    else await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    const got = await page.evaluate(() => ({ status: document.getElementById('status').textContent, shared: window.shared,
                                             copied: window.copied, url: location.href }));
    const said = got.status.match(says);
    assert.ok(said, `${what}: the status line says "${got.status}"`);
    if (said[1] !== undefined) assert.equal(said[1], got.url, `${what}: the address said`);
    assert.ok(new URL(got.url).search.includes('n=1013') && new URL(got.url).search.includes('b=170'), `${what}: ${got.url}`);
    assert.deepEqual(got.copied, clipboard && said[1] !== undefined ? [got.url] : [], `${what}: copied`);
    assert.equal(got.shared.length, handed ? 1 : 0, `${what}: handed to the system`);
    if (handed) {
      const [{ url, files }] = got.shared;
      assert.equal(url, got.url, `${what}: the address shared`);
      assert.equal(files.length, 1, `${what}: the picture shared`);
      assert.match(files[0].name, /^rosace-1013-170-\d{8}-\d{6}\.png$/, what);
      assert.equal(files[0].type, 'image/png', what);
      const png = readPng(Buffer.from(files[0].bytes));
      assert.deepEqual([png.width, png.height], [640, 480], what);
      assert.equal(png.colours.filter((c, i) => c !== colours[i]).length, 0, `${what}: the picture's pixels`);
    }
    assert.deepEqual(problems, []);
    await ctx.close();
  }
});

// The status line goes after 8 s on the page's clock (a fake one, run on
// by the test), or with the next key the program takes.
test('the status line clears after 8 s, or at the next key', async () => {
  // The test's clock holds the page's timers from its start: a line said
  // while the page loaded had otherwise its clearing on the real clock,
  // which the page's clearTimeout (then the test's) could not take back.
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
  await context.clock.install();
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`, { context });
  await settle(page);
  await page.evaluate(() => { delete Navigator.prototype.share; });
  const status = () => page.textContent('#status');
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  await page.clock.runFor(7900);
  assert.match(await status(), /^(Link copied|The link could not be copied)/, 'still said at 7.9 s');
  await page.clock.runFor(200);
  assert.equal(await status(), '', 'gone at 8.1 s');
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  await page.focus('#canvas');
  await page.keyboard.press('ArrowUp');
  await page.waitForFunction(() => document.getElementById('status').textContent === '');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the key table gives the window\'s DOS values', async () => {
  const { ctx, page } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  // [event, value or action, whether the browser is kept from acting]
  const cases = [
    [{ code: 'ArrowUp', key: 'ArrowUp' }, -72, true],
    [{ code: 'ArrowUp', key: 'ArrowUp', altKey: true }, -152, true],
    [{ code: 'ArrowUp', key: 'ArrowUp', ctrlKey: true, shiftKey: true }, -152, true],  // the alias of Alt
    [{ code: 'F5', key: 'F5', ctrlKey: true }, -98, true],
    [{ code: 'F5', key: 'F5', ctrlKey: true, shiftKey: true }, -108, true],  // Alt-F5
    [{ code: 'F3', key: 'F3', shiftKey: true }, -86, true],
    [{ code: 'F12', key: 'F12' }, -134, true],
    [{ code: 'NumpadDecimal', key: 'Delete' }, 46, true],  // Num Lock off
    [{ code: 'NumpadDecimal', key: '.' }, 46, true],
    [{ code: 'Numpad8', key: 'ArrowUp' }, -72, true],
    [{ code: 'Numpad8', key: '8' }, 56, true],
    [{ code: 'NumpadAdd', key: '+' }, 43, true],
    [{ code: 'KeyQ', key: 'a' }, 97, true],  // the layout's letter (AZERTY)
    [{ code: 'Digit2', key: '\u00e9' }, 0x82, true],  // é in code page 437
    [{ code: 'Digit7', key: '\u00e8' }, 0x8A, true],
    [{ code: 'Digit0', key: '\u00e0' }, 0x85, true],
    [{ code: 'Digit9', key: '\u00e7' }, 0x87, true],
    [{ code: 'KeyE', key: '\u20ac' }, undefined, false],  // € is not in code page 437
    [{ code: 'BracketLeft', key: 'Dead' }, undefined, false],
    [{ code: 'KeyE', key: 'e', ctrlKey: true }, 5, true],  // the rule-of-16 saver
    [{ code: 'KeyR', key: 'r', ctrlKey: true }, 18, false],  // the browser keeps its reload
    [{ code: 'KeyC', key: 'c', ctrlKey: true }, 'break', true],
    [{ code: 'KeyR', key: 'r', metaKey: true }, undefined, false],
    [{ code: 'KeyS', key: 'S', ctrlKey: true, shiftKey: true }, 'screenshot', true],
    [{ code: 'PrintScreen', key: 'PrintScreen' }, 'screenshot', true],
    [{ code: 'Enter', key: 'Enter', altKey: true }, 'fullscreen', true],
    [{ code: 'KeyX', key: 'x', altKey: true }, -0x2D, false],
    [{ code: 'ShiftLeft', key: 'Shift', shiftKey: true }, undefined, false],
    [{ code: 'PageUp', key: 'PageUp', ctrlKey: true }, -132, true],
    [{ code: 'PageUp', key: 'PageUp', ctrlKey: true, altKey: true }, -132, true],  // the alias of Ctrl-PgUp
    [{ code: 'PageDown', key: 'PageDown', ctrlKey: true, altKey: true }, -118, true],
  ];
  const got = await page.evaluate((cases) => cases.map(([event]) => {
    const what = Rosace.keys.decode(Object.assign({ altKey: false, ctrlKey: false, shiftKey: false, metaKey: false }, event));
    const value = what.kind === 'key' ? what.value : what.kind === 'none' ? undefined : what.kind;
    return [value, value !== undefined && what.used];
  }), cases);
  cases.forEach(([event, value, kept], i) => assert.deepEqual(got[i], [value, kept], JSON.stringify(event)));
  await ctx.close();
});

test('the bell sounds through Web Audio once a key was pressed', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=7&b=6`);
  await settle(page);
  await page.keyboard.press('+');  // the base wraps round the number: a bell
  await settle(page);
  assert.deepEqual(await page.evaluate(() => Rosace.sound.state()), { state: 'running', rung: true });
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('waiting for a key costs nothing: no timer or frame wakes the page in 5 s', async () => {
  const context = await browser.newContext({ viewport: { width: 1300, height: 1000 }, acceptDownloads: true });
  // Every timer, interval and animation frame that runs, counted from the
  // page's start: a program polling for its key would wake the page again
  // and again.
  await context.addInitScript(() => {
    window.wakeups = [];
    const counted = (name, callback) => function(...args) {
      window.wakeups.push(name);
      return callback.apply(this, args);
    };
    for (const name of ['setTimeout', 'setInterval']) {
      const real = window[name].bind(window);
      window[name] = (callback, ...rest) =>
        real(typeof callback === 'function' ? counted(name, callback) : callback, ...rest);
    }
    const frame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => frame(counted('requestAnimationFrame', callback));
  });
  const { ctx, page } = await openPage(browser, `${site.url}?n=1013&b=170`, { context });
  await settle(page);
  // The gallery's pictures come first.
  await page.waitForFunction(() => document.querySelectorAll('#gallery button[data-pair]').length === 24);
  // The status line's own clearing may still be due.
  await page.waitForTimeout(9000);
  const before = await page.evaluate(() => window.wakeups.length);
  await page.waitForTimeout(5000);
  const woken = await page.evaluate((from) => window.wakeups.slice(from), before);
  assert.deepEqual(woken, [], 'the page woke while the program waited for a key');
  assert.ok(await page.evaluate(() => Rosace.program.waiting), 'still waiting');
  await ctx.close();
});

test('the keys go to the browser while a control of the page has the focus, and Ctrl-C copies a selection', async () => {
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1013, 170) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  // A focused button takes the arrow; the program does not move.
  await page.focus('#get-init');
  await page.keyboard.press('ArrowUp');
  await page.waitForTimeout(300);
  await expectScreen(assert, page, expected.snaps[0], 'with a button focused');
  // Text selected under the screen: Ctrl-C copies it, the program runs on.
  await page.evaluate(() => {
    const range = document.createRange();
    range.selectNodeContents(document.getElementById('aliases'));
    window.getSelection().removeAllRanges();
    window.getSelection().addRange(range);
    document.activeElement.blur();
  });
  await page.keyboard.press('Control+c');
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => document.body.dataset.ended), undefined, 'Ctrl-C on a selection ended the program');
  // The screen focused, the keys are the program's again.
  await page.focus('#canvas');
  await page.keyboard.press('ArrowUp');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'the screen focused');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// The keyboard alone: the screen keeps every key (Tab included), Shift
// twice takes the focus to the page's controls, Tab reaches each of them,
// the first gallery picture recalls its portrait with Enter, Esc comes
// back to the screen; with no control focused, Tab goes to them and the
// other keys to the program. A status line goes with the next key.
test('a keyboard alone leaves the screen, reaches every control of the page and comes back', async () => {
  const expected = runHeadless('Tab F1 Up', { 'INIT.TXT': initFor(1013, 170) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&keys=Hyper-Q`);
  await settle(page);
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return e.id || (e.dataset.lang && `lang-${e.dataset.lang}`) || (e.dataset.key && `key-${e.dataset.key}`) ||
           (e.dataset.factor && `picture-${e.dataset.factor}`) || e.tagName;
  });
  assert.equal(await focused(), 'canvas', 'a fresh page gives the screen the focus');
  assert.notEqual(await page.textContent('#status'), '', 'the bad link is said');
  // Tab is the program's while the screen has the focus.
  await page.keyboard.press('Tab');
  await settle(page);
  assert.equal(await focused(), 'canvas', 'Tab stays on the screen');
  assert.equal(await page.textContent('#status'), '', 'the status line went with the key');
  await expectScreen(assert, page, expected.snaps[1], 'Tab on the screen');
  await page.keyboard.press('Shift');
  await page.keyboard.press('Shift');
  const first = await focused();
  assert.notEqual(first, 'canvas', 'Shift twice leaves the screen');
  const seen = [first];
  // Each control the keyboard reaches shows a ring.
  const ringless = [];
  const ring = () => page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
  });
  for (let i = 0; i < 80 && !seen.includes('put-gallery'); ++i) {
    await page.keyboard.press('Tab');
    seen.push(await focused());
    if (!(await ring())) ringless.push(seen[seen.length - 1]);
  }
  assert.deepEqual(ringless, [], 'a focus ring on every control');
  // Each group of buttons is named for a screen reader.
  assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('[role=group]'))
    .filter((g) => !(g.getAttribute('aria-label') || '').trim()).map((g) => g.id || g.className)), [], 'groups named');
  for (const control of ['share', 'picture-2', 'lang-fr', 'lang-en', 'explain-glossary-heading', 'key-F1', 'pad-toggle',
                         'get-gallery', 'get-init', 'put-gallery']) {
    assert.ok(seen.includes(control), `Tab reaches ${control}: ${seen.join(' ')}`);
  }
  assert.ok(seen.indexOf('key-F1') < seen.indexOf('get-gallery'), 'the gallery before the files');
  // Back to the first gallery picture, which recalls its portrait by Enter.
  while (await focused() !== 'key-F1') await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Enter');
  await settle(page);
  await expectScreen(assert, page, expected.snaps[2], 'F1 by its picture');
  await page.keyboard.press('Escape');
  assert.equal(await focused(), 'canvas', 'Esc comes back to the screen');
  assert.equal(await page.evaluate(() => document.body.dataset.ended), undefined, 'the Esc was not the program\'s');
  // Nothing focused: Tab goes into the page's controls, an arrow to the program.
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('Tab');
  assert.equal(await focused(), first, 'Tab from nowhere goes to the first control');
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('ArrowUp');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'an arrow with nothing focused');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('Ctrl-Alt-PgUp and Ctrl-Alt-PgDn stand for Ctrl-PgUp and Ctrl-PgDn, which the browser keeps', async () => {
  const expected = runHeadless('Ctrl-PgUp Ctrl-PgDn', { 'INIT.TXT': initFor(1013, 170) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  await page.keyboard.press('Control+Alt+PageUp');
  await settle(page);
  await expectScreen(assert, page, expected.snaps[1], 'Ctrl-Alt-PgUp');
  await page.keyboard.press('Control+Alt+PageDown');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'Ctrl-Alt-PgDn');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a long drawing shows its progress and still ends on the headless picture', async () => {
  const expected = runHeadless('Right', { 'INIT.TXT': initFor(5443, 2) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=5443&b=2`);
  await settle(page);
  // The drawing made long as on a slow processor: the page's clock gains a
  // millisecond at every reading, so that each poll of the drawing comes
  // a millisecond after the one before.
  const before = await page.evaluate(() => {
    const real = performance.now.bind(performance);
    let gained = 0;
    window.realNow = real;
    performance.now = () => real() + ++gained;
    return window.canvasPresents;
  });
  await page.keyboard.press('ArrowRight');
  await settle(page);
  const presents = await page.evaluate(() => {
    performance.now = window.realNow;
    return window.canvasPresents;
  }) - before;
  assert.ok(presents >= 3, `${presents} pictures for the drawing`);
  await expectScreen(assert, page, expected.end, 'the figure drawn slowly');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('Esc ends the program: the files are stored, the page says so and starts it again', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  assert.match(await page.textContent('#ended-text'), /termin|has ended/);
  assert.ok(await page.isVisible('#restart'));
  const stored = await page.evaluate(() => Rosace.files.list().sort());
  assert.deepEqual(stored, ['INIT.TXT', 'PORTRAIT.GAL']);
  await Promise.all([page.waitForEvent('load'), page.click('#restart')]);
  await settle(page);
  // Started again on its stored files: the figure at once, no page before it.
  const expected = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170) });
  await expectScreen(assert, page, expected.snaps[0], 'after the restart');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('Ctrl-C ends the program at once, without writing its files', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  await page.keyboard.press('Control+c');
  assert.equal(await ended(page), '130');
  assert.match(await page.textContent('#ended-text'), /Ctrl-C/);
  // Only the files of the start: the link's INIT.TXT and the starter gallery.
  assert.deepEqual(await page.evaluate(() => Rosace.files.list().sort()), ['INIT.TXT', 'PORTRAIT.GAL']);
  assert.deepEqual(problems, []);
  await ctx.close();
});
