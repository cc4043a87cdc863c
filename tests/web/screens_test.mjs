// Real key presses in Chromium: after each of them the page's canvas shows
// exactly the headless program's screen for the same keys, from the first
// start (welcome, help) through the figure's walks, the
// gallery, the edit mode, the plan view and the help, to the end.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ended, expectScreen, initFor, kWait, openBrowserAndSite, openPage, runHeadless, settle } from './support.mjs';

// Each key as Playwright presses it and as a key script names it.
const kKeys = [
  ['Enter', 'Enter'],             // the welcome page
  ['Escape', 'Esc'],              // the help page
  ['ArrowUp', 'Up'],
  ['Alt+ArrowUp', 'Alt-Up'],
  ['Control+PageUp', 'Ctrl-PgUp'],
  ['Shift+F3', 'Shift-F3'],
  ['Control+F5', 'Ctrl-F5'],
  ['o', 'o'],
  ['NumpadDecimal', '.'],
  ['1', '1'], ['0', '0'], ['1', '1'], ['9', '9'], ['Enter', 'Enter'],
  ['2', '2'], ['Enter', 'Enter'],
  ['End', 'End'],
  ['ArrowRight', 'Right'],
  ['Enter', 'Enter'],
  ['h', 'h'],
  ['Escape', 'Esc'],
  ['Escape', 'Esc'],
];

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

test('every screen of a walk through the program equals the headless one', async () => {
  const expected = runHeadless(kKeys.map(([, word]) => word).join(' '));
  assert.equal(expected.snaps.length, kKeys.length);
  const { page, problems } = await openPage(browser, site.url);
  for (let i = 0; i < kKeys.length; ++i) {
    await settle(page);
    await expectScreen(assert, page, expected.snaps[i], `before ${kKeys[i][1]} (key ${i + 1})`);
    await page.keyboard.press(kKeys[i][0]);
  }
  assert.equal(await ended(page), '0');
  assert.deepEqual(problems, []);
});

test('a key pressed during a drawing cuts it short, as in the window', async () => {
  // Three keys in a row without waiting: the page must end on the screen of
  // the last one, whatever the drawings between were cut to.
  const expected = runHeadless('Up Up Up', { 'INIT.TXT': initFor(1013, 170) });
  const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowUp');
  await settle(page);
  await expectScreen(assert, page, expected.end, 'after Up Up Up');
  assert.deepEqual(problems, []);
});

test('the random pairs, the character table, the inverse and the screen saver run in the page', async () => {
  const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  for (const key of ['x', 'c', 'v', 'a', 'Enter', 'i', 'i']) {
    await page.keyboard.press(key);
    await settle(page);
  }
  // The saver draws pair after pair with its timed pauses; Esc there ends
  // the program.
  const pairOf = (url) => ['n', 'b'].map((k) => new URL(url).searchParams.get(k));
  const pair = pairOf(page.url());
  const before = await page.evaluate(() => window.canvasPresents);
  await page.keyboard.press('e');
  await page.waitForFunction((before) => window.canvasPresents > before, before, { timeout: kWait });
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  // Started again, the program shows the pair from before the saver, as
  // INIT.TXT keeps it, whatever the address showed last.
  await Promise.all([page.waitForEvent('load'), page.click('#restart')]);
  await settle(page);
  assert.deepEqual(pairOf(page.url()), pair);
  assert.deepEqual(problems, []);
});
