// The page when the browser does not keep its files: a store refused (a
// quota too small) is said at once in the status line, the downloads stay
// offered under it, and the files are stored again once the browser takes
// them, while a gallery loaded is not taken and leaving the page is asked
// first; a database deleted or cleared while the program runs is opened
// again (at the next store when it would not open at once) and every file
// stored again; the end says "kept" only when the last store kept every
// file; and the next visit finds the files stored.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ended, expectScreen, initFor, openBrowserAndSite, openPage, press, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

// The files stored in the page's database, read apart from the page's own
// connection: {name: bytes as an array}.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const r = indexedDB.open('/rosace');
    r.onerror = () => reject(r.error);
    r.onsuccess = () => {
      const db = r.result;
      const files = {};
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        resolve(files);
        return;
      }
      const cursor = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) {
          db.close();
          resolve(files);
          return;
        }
        files[String(c.key).split('/').pop()] = Array.from(new Uint8Array(c.value.contents));
        c.continue();
      };
    };
  }));
}

// The program's files as the page holds them now.
async function filesInPage(page) {
  return page.evaluate(() => Object.fromEntries(Rosace.files.list().map((n) => [n, Array.from(Rosace.files.read(n))])));
}

// The bytes of the download that the click on `selector` gives.
async function downloadedBy(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  return { name: download.suggestedFilename(), bytes: Buffer.concat(chunks) };
}

// The note under the status line while the files are not kept, with the
// downloads it offers: null while it is not shown.
const unkeptNote = (page) => page.evaluate(() => {
  const note = document.getElementById('unkept');
  if (!note || note.hidden) return null;
  return { text: note.textContent, buttons: Array.from(note.querySelectorAll('button'), (b) => b.textContent) };
});

async function statusSays(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('status').textContent),
                             pattern.source);
  return page.textContent('#status');
}

// Refuses every store while `window.refuseStores` holds, as a full quota
// does. (Chromium's own quota override lets small writes into a database
// already open through.)
async function refusingContext() {
  const ctx = await browser.newContext({ acceptDownloads: true });
  await ctx.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function(...args) {
      if (window.refuseStores) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  return ctx;
}

const refuse = (page, refused) => page.evaluate((refused) => { window.refuseStores = refused; }, refused);

test('a store the browser refuses is said at once; the files are stored once it takes them again; the end says kept only then', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`,
                                                 { context: await refusingContext() });
  await settle(page);
  await page.evaluate(() => Rosace.files.stored());
  await refuse(page, true);
  await press(page, ['Control+F5', 'o']);
  const said = await statusSays(page, /pas gard\u00e9 PORTRAIT\.GAL/);
  assert.match(said, /QuotaExceededError.*T\u00e9l\u00e9charger/, 'the reason and the downloads');
  assert.equal(await page.evaluate(() => Rosace.files.kept), false);
  // The downloads stay offered once the status line has moved on, and
  // give the files as the page holds them.
  await press(page, ['ArrowUp']);
  const note = await unkeptNote(page);
  assert.match(note.text, /^Les fichiers de rosace ne sont pas gard\u00e9s dans ce navigateur/);
  assert.deepEqual(note.buttons, ['T\u00e9l\u00e9charger PORTRAIT.GAL', 'T\u00e9l\u00e9charger INIT.TXT']);
  const given = await downloadedBy(page, '#unkept button >> nth=0');
  assert.equal(given.name, 'PORTRAIT.GAL');
  assert.deepEqual(Array.from(given.bytes), (await filesInPage(page))['PORTRAIT.GAL'], 'the gallery with the refused portrait');
  // Room again: the page shown again keeps what the refused store did not.
  await refuse(page, false);
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await statusSays(page, /garde de nouveau/);
  assert.equal(await unkeptNote(page), null, 'the note goes once the files are kept');
  assert.deepEqual(await storedFiles(page), await filesInPage(page), 'every file stored as the page holds it');
  // Refused again, then room: the next store keeps them too.
  await refuse(page, true);
  await press(page, ['Control+F6', 'o']);
  await statusSays(page, /pas gard\u00e9 PORTRAIT\.GAL/);
  await refuse(page, false);
  await press(page, ['ArrowDown', 'Control+F6', 'o']);
  await statusSays(page, /garde de nouveau/);
  assert.deepEqual(await storedFiles(page), await filesInPage(page), 'every file stored as the page holds it');
  // Refused at the end: not said to be kept.
  await refuse(page, true);
  await press(page, ['ArrowUp']);
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  const end = await page.textContent('#ended-text');
  assert.match(end, /a pas gard\u00e9 les fichiers/);
  assert.doesNotMatch(end, /sont gard\u00e9s/);
  // The files of the end are only in the page: leaving it is asked first.
  const asked = new Promise((resolve) => page.once('dialog', (d) => { resolve(d.type()); d.accept(); }));
  // The next visit is no first visit: the pair of the last store that
  // kept the files (the download wrote them as they were then), and both
  // portraits, the one first refused too, byte for byte as the program
  // writes them.
  const made = runHeadless('Ctrl-F5 o Up Ctrl-F6 o Down Ctrl-F6 o Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
  await page.goto(`${site.url}?lang=fr`);
  assert.equal(await asked, 'beforeunload');
  await settle(page);
  assert.ok(Buffer.from((await storedFiles(page))['PORTRAIT.GAL']).equals(made), 'the stored gallery');
  const expected = runHeadless('F5', { 'INIT.TXT': initFor(1014, 170), 'PORTRAIT.GAL': made });
  await expectScreen(assert, page, expected.snaps[0], 'the figure of the stored pair, no welcome page');
  await press(page, ['F5']);
  await expectScreen(assert, page, expected.end, 'F5 recalls the portrait');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('while the browser does not keep the files, a gallery loaded is not taken, and leaving the page is asked first', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`,
                                                 { context: await refusingContext() });
  await settle(page);
  await page.evaluate(() => Rosace.files.stored());
  const before = (await filesInPage(page))['PORTRAIT.GAL'];
  await refuse(page, true);
  const other = runHeadless('Ctrl-F9 o Esc', { 'INIT.TXT': initFor(2003, 5) }).files['PORTRAIT.GAL'];
  await page.setInputFiles('#put-gallery', { name: 'OTHER.GAL', mimeType: 'text/plain', buffer: other });
  await page.waitForSelector('#confirm-load:not([hidden])');
  await page.click('#load-yes');
  await statusSays(page, /did not keep OTHER\.GAL: the gallery stays as it was/);
  assert.deepEqual((await filesInPage(page))['PORTRAIT.GAL'], before, 'the gallery in the page as it was');
  // The program goes on with it.
  const recalled = runHeadless('F9', { 'INIT.TXT': initFor(1013, 170), 'PORTRAIT.GAL': Buffer.from(before) }).end;
  await press(page, ['F9']);
  await expectScreen(assert, page, recalled, 'F9 recalls the portrait of the gallery as it was');
  // A reload would lose what the browser did not keep: it asks, and a no
  // leaves the program running.
  const asked = new Promise((resolve) => page.once('dialog', (d) => { resolve(d.type()); d.dismiss(); }));
  await page.evaluate(() => { setTimeout(() => window.location.reload(), 0); });
  assert.equal(await asked, 'beforeunload');
  await press(page, ['ArrowUp', 'F9']);
  await expectScreen(assert, page, recalled, 'still running');
  // Kept again, it leaves without a word; the gallery loaded was never kept.
  await refuse(page, false);
  await press(page, ['Control+F6', 'o']);
  await statusSays(page, /keeps the files of rosace again/);
  await page.reload();
  await settle(page);
  assert.ok(!Buffer.from((await storedFiles(page))['PORTRAIT.GAL']).equals(other));
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a database deleted or cleared while the program runs is opened again and every file stored again', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`);
  const cdp = await ctx.newCDPSession(page);
  await press(page, ['Control+F5', 'o']);
  await page.evaluate(() => Rosace.files.stored());
  const cases = [
    ['deleted by another page', () => page.evaluate(() => new Promise((resolve, reject) => {
      const r = indexedDB.deleteDatabase('/rosace');
      r.onsuccess = resolve;
      r.onerror = () => reject(r.error);
    }))],
    ['cleared with the site\'s data', () => cdp.send('Storage.clearDataForOrigin',
                                                     { origin: new URL(site.url).origin, storageTypes: 'indexeddb' })],
  ];
  for (const [what, lose] of cases) {
    await page.evaluate(() => { document.getElementById('status').textContent = ''; });
    await lose();
    await statusSays(page, /effac\u00e9s pendant que rosace tournait/);
    await page.evaluate(() => Rosace.files.stored());
    assert.deepEqual(await storedFiles(page), await filesInPage(page), `${what}: every file stored again`);
    assert.equal(await page.evaluate(() => Rosace.files.kept), true, what);
  }
  // Stored again, the files serve the next visit: F5 recalls the portrait.
  const made = runHeadless('Ctrl-F5 o Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
  const expected = runHeadless('F5', { 'INIT.TXT': initFor(1013, 170), 'PORTRAIT.GAL': made });
  await page.goto(`${site.url}?lang=fr`);
  await press(page, ['F5']);
  await expectScreen(assert, page, expected.end, 'F5 on the next visit');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the page asks to be kept; a database deleted that will not open again is said at once, and every file stored again at the next store once it opens', async () => {
  const ctx = await browser.newContext();
  await ctx.addInitScript(() => {
    const persist = StorageManager.prototype.persist;
    StorageManager.prototype.persist = function() {
      window.persistAsked = (window.persistAsked ?? 0) + 1;
      return persist.call(this);
    };
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function(...args) {
      if (window.refuseOpen) throw new DOMException('storage refused', 'UnknownError');
      return open.apply(this, args);
    };
  });
  const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`, { context: ctx });
  await settle(page);
  assert.equal(await page.evaluate(() => window.persistAsked), 1, 'the page asks to be kept for good');
  await press(page, ['Control+F5', 'o']);
  await page.evaluate(() => Rosace.files.stored());
  await page.evaluate(() => { window.refuseOpen = true; });
  await page.evaluate(() => new Promise((resolve, reject) => {
    const r = indexedDB.deleteDatabase('/rosace');
    r.onsuccess = resolve;
    r.onerror = () => reject(r.error);
  }));
  const said = await statusSays(page, /did not keep/);
  assert.match(said, /INIT\.TXT, PORTRAIT\.GAL \(UnknownError : storage refused\).*Download/);
  assert.equal(await page.evaluate(() => Rosace.files.kept), false);
  assert.notEqual(await unkeptNote(page), null, 'the downloads offered');
  // Still refused: the next store is said too.
  await press(page, ['ArrowUp', 'Control+F6', 'o']);
  await statusSays(page, /did not keep/);
  // It opens again: the next store stores every file.
  await page.evaluate(() => { window.refuseOpen = false; });
  await press(page, ['ArrowUp', 'Control+F7', 'o']);
  await statusSays(page, /keeps the files of rosace again/);
  await page.evaluate(() => Rosace.files.stored());
  assert.deepEqual(await storedFiles(page), await filesInPage(page), 'every file stored again');
  assert.equal(await unkeptNote(page), null);
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  assert.match(await page.textContent('#ended-text'), /are kept in this browser/);
  // The next visit: the three portraits, no first visit.
  const script = 'Ctrl-F5 o Up Ctrl-F6 o Up Ctrl-F7 o Esc';
  const made = runHeadless(script, { 'INIT.TXT': initFor(1013, 170) }).files;
  assert.ok(Buffer.from((await storedFiles(page))['PORTRAIT.GAL']).equals(made['PORTRAIT.GAL']), 'the stored gallery');
  assert.ok(Buffer.from((await storedFiles(page))['INIT.TXT']).equals(made['INIT.TXT']), 'the stored INIT.TXT');
  const expected = runHeadless('F7', { 'INIT.TXT': made['INIT.TXT'], 'PORTRAIT.GAL': made['PORTRAIT.GAL'] });
  await page.goto(`${site.url}?lang=en`);
  await settle(page);
  await expectScreen(assert, page, expected.snaps[0], 'the figure of the stored pair, no welcome page');
  await press(page, ['F7']);
  await expectScreen(assert, page, expected.end, 'F7 recalls the portrait stored after the database came back');
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a browser that keeps nothing says so at once, and the end does not say kept', async () => {
  const ctx = await browser.newContext();
  await ctx.addInitScript(() => {
    IDBFactory.prototype.open = function() { throw new DOMException('storage refused', 'SecurityError'); };
  });
  const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`, { context: ctx });
  await settle(page);
  assert.match(await page.textContent('#status'), /ne garde pas les fichiers.*SecurityError.*T\u00e9l\u00e9charger/);
  assert.notEqual(await unkeptNote(page), null, 'the downloads offered');
  // A store is said too, and the note stays.
  await press(page, ['Control+F5', 'o']);
  assert.match(await statusSays(page, /ne garde pas/), /SecurityError/);
  assert.notEqual(await unkeptNote(page), null);
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  const end = await page.textContent('#ended-text');
  assert.match(end, /a pas gard\u00e9 les fichiers/);
  assert.doesNotMatch(end, /sont gard\u00e9s/);
  assert.deepEqual(problems, []);
  await ctx.close();
});
