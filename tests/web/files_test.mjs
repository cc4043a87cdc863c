// The files kept in the browser: INIT.TXT and the gallery survive a reload,
// the address opens a pair (a bad value gets INIT.TXT's own message), the
// files download as the headless program writes them, and a bad gallery
// loaded from the disk gets its page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { ended, expectScreen, initFor, launch, openPage, runHeadless, settle, startServer } from './support.mjs';

let browser, site;
before(async () => {
  browser = await launch();
  site = await startServer();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

async function press(page, keys) {
  for (const key of keys) {
    await settle(page);
    await page.keyboard.press(key);
  }
  await settle(page);
}

async function downloaded(page, buttonId) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`#${buttonId}`)]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  return { name: download.suggestedFilename(), bytes: Buffer.concat(chunks) };
}

test('a reload keeps the gallery and INIT.TXT: F5 recalls the pair stored before', async () => {
  const expected = runHeadless('Enter Esc Up Ctrl-F5 o Up Up F5');
  const { ctx, page, problems } = await openPage(browser, site.url);
  await press(page, ['Enter', 'Escape', 'ArrowUp', 'Control+F5', 'o', 'ArrowUp', 'ArrowUp']);
  await page.evaluate(() => Rosace.files.stored());
  await page.reload();
  await press(page, ['F5']);
  await expectScreen(assert, page, expected.end, 'F5 after the reload');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the address opens its pair and follows the pair shown', async () => {
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1019, 2) });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1019&b=2`);
  await settle(page);
  await expectScreen(assert, page, expected.snaps[0], 'the figure of the address');
  await press(page, ['ArrowUp']);
  await expectScreen(assert, page, expected.end, 'the next number');
  const shown = new URL(page.url()).searchParams;
  assert.deepEqual([shown.get('n'), shown.get('b')], ['1020', '2']);
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a bad value in the address gets the message of its INIT.TXT line', async () => {
  for (const [query, n, b] of [['?n=abc&b=170', 'abc', 170], ['?n=1013&b=-4', 1013, -4], ['?n=99999&b=3', 99999, 3]]) {
    const expected = runHeadless('Enter', { 'INIT.TXT': initFor(n, b) });
    const { ctx, page, problems } = await openPage(browser, site.url + query);
    await settle(page);
    await expectScreen(assert, page, expected.snaps[0], query);
    assert.deepEqual(problems, []);
    await ctx.close();
  }
});

test('the address\'s values reach INIT.TXT as numbers: they can neither add lines nor shift them', async () => {
  const { ctx, page } = await openPage(browser, `${site.url}?n=5%0D%0A9%00&b=${'7'.repeat(100)}`);
  await settle(page);
  const lines = await page.evaluate(() => String.fromCharCode(...Rosace.files.read('INIT.TXT')).split('\r\n'));
  assert.equal(lines[1], '5');
  assert.equal(lines[3], '2147483647');  // the file's reading saturates
  assert.equal(lines.length, 19);  // the 18 lines the program writes
  await ctx.close();
});

test('the downloaded files equal those the headless program writes', async () => {
  const expected = runHeadless('Enter Esc Right Ctrl-F5 o Alt-F2 o Esc');
  const { ctx, page, problems } = await openPage(browser, site.url);
  await press(page, ['Enter', 'Escape', 'ArrowRight', 'Control+F5', 'o', 'Alt+F2', 'o']);
  const gallery = await downloaded(page, 'get-gallery');
  assert.equal(gallery.name, 'PORTRAIT.GAL');
  assert.ok(gallery.bytes.equals(expected.files['PORTRAIT.GAL']), 'PORTRAIT.GAL');
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  const init = await downloaded(page, 'get-init');
  assert.equal(init.name, 'INIT.TXT');
  assert.ok(init.bytes.equals(expected.files['INIT.TXT']), 'INIT.TXT');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a bad gallery loaded from the disk gets its page, as at any start', async () => {
  const made = runHeadless('Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
  // A base out of range for the number 2: its only replacement is 2, so the
  // page holds no random value.
  const bad = Buffer.from(made.toString('latin1').replace(/touche F2\r\n\d+\r\n\d+\r\n/, 'touche F2\r\n2\r\n99\r\n'), 'latin1');
  assert.notDeepEqual(bad, made);
  const expected = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170), 'PORTRAIT.GAL': bad });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170`);
  await settle(page);
  await Promise.all([
    page.waitForEvent('load'),
    page.setInputFiles('#put-gallery', { name: 'MAGALERIE.GAL', mimeType: 'application/octet-stream', buffer: bad }),
  ]);
  await settle(page);
  await expectScreen(assert, page, expected.snaps[0], 'the page of the bad line');
  assert.deepEqual(problems, []);
  await ctx.close();
});
