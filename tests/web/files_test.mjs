// The files kept in the browser: INIT.TXT and the gallery survive a reload,
// the address opens a pair (its values checked, a bad one said in the status
// line), the files download as the headless program writes them, and a
// portrait file loaded from the disk is confirmed first, or refused when it
// is none.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { downloaded, ended, expectScreen, initFor, openBrowserAndSite, openPage, press, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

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

// [address, what the status line says (null: nothing), the pair started on]
const kLinks = [
  ['?n=1019&b=2', null, [1019, 2]],
  ['?n=1019&b=1021', null, [1019, 2]],  // the base modulo the number, as the figure takes it
  ['?n=0001019&b=0002', null, [1019, 2]],
  ['?n=1013&b=-4', null, [1013, 1009]],
  ['?n=1013&b=%2B' + '7'.repeat(100), null, [1013, Number(BigInt('7'.repeat(100)) % 1013n)]],
  ['?n=abc&b=170', /n=abc.*entier de 2 \u00e0 5500.*le nombre 1013/, [1013, 170]],
  ['?n=99999&b=3', /n=99999.*entier de 2 \u00e0 5500/, [1013, 3]],
  ['?n=1&b=3', /n=1,/, [1013, 3]],
  ['?n=5%0D%0A9%00&b=4', /n=5\?\?9\?,/, [1013, 4]],  // a value can neither add lines to INIT.TXT nor shift them
  ['?n=7&b=', /b=, mais la base doit \u00eatre un entier.*la base 170/, [7, 170]],
  ['?n=7&b=2.5', /b=2\.5/, [7, 170]],
];

test('a link\'s values are checked: a bad one is said in words in the status line, the rest applies', async () => {
  for (const [query, says, [n, b]] of kLinks) {
    const expected = runHeadless('Up', { 'INIT.TXT': initFor(n, b) });
    const { ctx, page, problems } = await openPage(browser, `${site.url}${query}&lang=fr`);
    await settle(page);
    await expectScreen(assert, page, expected.snaps[0], query);
    const status = await page.textContent('#status');
    if (says) assert.match(status, says, query);
    else assert.equal(status, '', query);
    const lines = await page.evaluate(() => String.fromCharCode(...Rosace.files.read('INIT.TXT')).split('\r\n'));
    assert.deepEqual([lines[1], lines[3], lines.length], [String(n), String(b), 19], `${query}: INIT.TXT`);
    assert.deepEqual(problems, []);
    await ctx.close();
  }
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

async function choose(page, name, buffer) {
  await page.setInputFiles('#put-gallery', { name, mimeType: 'application/octet-stream', buffer });
}

test('a bad gallery loaded from the disk is confirmed, then gets its page as at any start; the old one stays as PORTRAIT.BAK', async () => {
  const made = runHeadless('Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
  // A base out of range for the number 2: its only replacement is 2, so the
  // page holds no random value.
  const bad = Buffer.from(made.toString('latin1').replace(/touche F2\r\n\d+\r\n\d+\r\n/, 'touche F2\r\n2\r\n99\r\n'), 'latin1');
  assert.notDeepEqual(bad, made);
  const expected = runHeadless('Enter', { 'INIT.TXT': initFor(1013, 170), 'PORTRAIT.GAL': bad });
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`);
  await settle(page);
  // Asked first: "no" changes nothing.
  await choose(page, 'MAGALERIE.GAL', bad);
  await page.waitForSelector('#confirm-load:not([hidden])');
  assert.match(await page.textContent('#confirm-text'), /MAGALERIE\.GAL.*PORTRAIT\.BAK/);
  await page.click('#load-no');
  assert.ok((await downloaded(page, 'get-gallery')).bytes.equals(made), 'the gallery after no');
  assert.ok(await page.isHidden('#get-backup'));
  await choose(page, 'MAGALERIE.GAL', bad);
  await Promise.all([page.waitForEvent('load'), page.click('#load-yes')]);
  await settle(page);
  await expectScreen(assert, page, expected.snaps[0], 'the page of the bad line');
  assert.match(await page.textContent('#status'), /MAGALERIE\.GAL charg\u00e9.*PORTRAIT\.BAK/);
  const backup = await downloaded(page, 'get-backup');
  assert.equal(backup.name, 'PORTRAIT.BAK');
  assert.ok(backup.bytes.equals(made), 'PORTRAIT.BAK is the gallery from before');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a file that is not a portrait file at all is refused with one message, and nothing changes', async () => {
  const made = runHeadless('Esc', { 'INIT.TXT': initFor(1013, 170) });
  let seed = 12345;
  const random = Buffer.alloc(3000, 0).map(() => (seed = (seed * 1103515245 + 12345) % 2147483648) >> 16 & 0xFF);
  const lines = (count) => Buffer.from(Array.from({ length: count }, (_, i) => `ligne ${i}\r\n`).join(''), 'latin1');
  const cases = [
    ['empty', Buffer.alloc(0)],
    ['random bytes', random],
    ['a short text', lines(10)],
    ['64 lines', lines(64)],
    ['a long text', lines(300)],
    ['a picture', Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13])],
  ];
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`);
  await settle(page);
  for (const [what, bytes] of cases) {
    await choose(page, `${what}.GAL`, bytes);
    await page.waitForFunction((name) => document.getElementById('status').textContent.includes(name), `${what}.GAL`);
    assert.match(await page.textContent('#status'), /n\u2019est pas un fichier portrait.*65 lignes.*reste comme elle \u00e9tait/, what);
    assert.ok(await page.isHidden('#confirm-load'), `${what}: not asked`);
    assert.ok((await downloaded(page, 'get-gallery')).bytes.equals(made.files['PORTRAIT.GAL']), `${what}: the gallery`);
  }
  await settle(page);
  await expectScreen(assert, page, made.end, 'the program runs on');
  assert.deepEqual(problems, []);
  await ctx.close();
});
