// The files across tabs and closings: one tab at a time holds them, a
// second one takes them over from the first, or by itself once the first is
// gone, and no interleaving of two tabs loses a stored portrait or
// INIT.TXT; a page closed without Esc, or left for another address, keeps
// the pair it showed, and the downloads give the files as they are now.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { downloaded, ended, expectScreen, initFor, kWait, openBrowserAndSite, openPage, press, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

async function newContext() {
  const ctx = await browser.newContext({ viewport: { width: 1300, height: 1000 }, acceptDownloads: true });
  ctx.setDefaultTimeout(kWait);
  return ctx;
}

// The second tab offers to take the files over; taking them makes the
// first store them and end, saying so.
async function takeOver(from, to) {
  await to.waitForSelector('#other-tab:not([hidden])');
  await to.click('#take-over');
  assert.equal(await ended(from), '0');
  assert.match(await from.textContent('#ended-text'), /autre onglet|another tab/);
  await settle(to);
}

test('two tabs: the second takes the files over, and every portrait stored in either stays stored', async () => {
  const keysA = ['Enter', 'Escape', 'ArrowUp', 'Control+F2', 'o'];
  const keysB = ['ArrowUp', 'Control+F3', 'o'];
  const expected = runHeadless('Enter Esc Up Ctrl-F2 o Up Ctrl-F3 o Esc');
  const ctx = await newContext();
  const { page: a, problems } = await openPage(browser, site.url, { context: ctx });
  await press(a, keysA);
  const { page: b } = await openPage(browser, site.url, { context: ctx });
  assert.equal(await b.evaluate(() => Rosace.program.running), false, 'the second tab waits');
  await takeOver(a, b);
  await press(b, keysB);
  await b.keyboard.press('Escape');
  assert.equal(await ended(b), '0');
  assert.ok((await downloaded(b, 'get-gallery')).bytes.equals(expected.files['PORTRAIT.GAL']), 'PORTRAIT.GAL holds both');
  assert.ok((await downloaded(b, 'get-init')).bytes.equals(expected.files['INIT.TXT']), 'INIT.TXT');
  // A third tab, once the others are gone, recalls both portraits.
  await a.close();
  await b.close();
  const { page: c } = await openPage(browser, site.url, { context: ctx });
  const files = { 'INIT.TXT': expected.files['INIT.TXT'], 'PORTRAIT.GAL': expected.files['PORTRAIT.GAL'] };
  await settle(c);
  for (const key of ['F2', 'F3']) {
    const recalled = runHeadless(`${key}`, files);
    await press(c, [key]);
    await expectScreen(assert, c, recalled.end, `${key} in a third tab`);
  }
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('two tabs: a tab that stores a portrait after another ended with Esc keeps INIT.TXT', async () => {
  const ctx = await newContext();
  const { page: a, problems } = await openPage(browser, site.url, { context: ctx });
  const { page: b } = await openPage(browser, site.url, { context: ctx });
  await b.waitForSelector('#other-tab:not([hidden])');
  await press(a, ['Enter', 'Escape', 'ArrowUp']);
  await a.keyboard.press('Escape');
  assert.equal(await ended(a), '0');
  // The first tab has ended and let go of the files: the second takes them
  // by itself.
  await b.waitForSelector('#other-tab', { state: 'hidden' });
  await settle(b);
  await press(b, ['Control+F2', 'o']);
  await b.close();
  const { page: c } = await openPage(browser, site.url, { context: ctx });
  await settle(c);
  const stored = await c.evaluate(() => Rosace.files.list().sort());
  assert.deepEqual(stored, ['INIT.TXT', 'PORTRAIT.GAL']);
  // No welcome page: the pair of the first tab's end.
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1014, 170) });
  await expectScreen(assert, c, expected.snaps[0], 'the third tab starts on the stored pair');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a page closed without Esc keeps the pair it showed; the downloads give the files as they are now', async () => {
  const ctx = await newContext();
  const { page: a, problems } = await openPage(browser, `${site.url}?n=1013&b=170`, { context: ctx });
  await press(a, ['ArrowUp', 'ArrowUp']);
  const now = String.fromCharCode(...(await downloaded(a, 'get-init')).bytes).split('\r\n');
  assert.deepEqual([now[1], now[3]], ['1015', '170'], 'INIT.TXT downloaded before any end');
  await press(a, ['ArrowRight']);
  await a.close({ runBeforeUnload: true });
  const { page: b } = await openPage(browser, site.url, { context: ctx });
  await settle(b);
  const shown = new URL(b.url()).searchParams;
  assert.deepEqual([shown.get('n'), shown.get('b')], ['1015', '171']);
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1015, 171) });
  await expectScreen(assert, b, expected.snaps[0], 'the figure of the closed page');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a waiting tab takes the files by itself once the tab that held them is gone, on its pair', async () => {
  const ctx = await newContext();
  const { page: a, problems } = await openPage(browser, `${site.url}?n=1013&b=170`, { context: ctx });
  await press(a, ['ArrowUp']);
  const { page: b } = await openPage(browser, site.url, { context: ctx });
  await b.waitForSelector('#other-tab:not([hidden])');
  assert.match(await b.textContent('#other-tab'), /starts by itself|démarre de lui-même/, 'the waiting tab says it will start');
  await press(a, ['ArrowRight']);
  await a.close({ runBeforeUnload: true });
  await b.waitForSelector('#other-tab', { state: 'hidden' });
  await settle(b);
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1014, 171) });
  await expectScreen(assert, b, expected.snaps[0], 'the waiting tab, on the pair of the closed one');
  assert.equal(await b.evaluate(() => document.activeElement.id), 'canvas', 'the keyboard on the screen');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// Another address typed in the tab: the page goes as a closed one does.
test('a page left for another address keeps the pair it showed', async () => {
  for (const elsewhere of ['about:blank', `${new URL(site.url).origin}/elsewhere.html`]) {
    const ctx = await newContext();
    const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`, { context: ctx });
    await press(page, ['ArrowUp', 'ArrowRight']);
    await page.goto(elsewhere);
    await page.goto(site.url);
    await settle(page);
    const shown = new URL(page.url()).searchParams;
    assert.deepEqual([shown.get('n'), shown.get('b')], ['1014', '171'], elsewhere);
    const expected = runHeadless('Up', { 'INIT.TXT': initFor(1014, 171) });
    await expectScreen(assert, page, expected.snaps[0], `back from ${elsewhere}`);
    assert.deepEqual(problems.filter((p) => !/404|Not Found/i.test(p)), []);
    await ctx.close();
  }
});
