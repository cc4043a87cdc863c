// The page across a new build: its service worker keeps a build only whole,
// every file checked against the build's list (which names every file of
// the page with its SHA-256), so that a server half way through copying a
// new build leaves the old one running with its files;
// a whole new build waits until the page, which says so, hands over to it,
// at a second word where a reload would lose files the browser did not keep.
// A kept build that does not start is dropped and loaded again once; a
// program that still cannot start says its files are safe and offers their
// downloads beside the words.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serve } from '../../tools/web/serve.mjs';
import { downloaded, expectScreen, initFor, kSite, kWait, openBrowserAndSite, openPage, press, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

const sha256 = async (bytes) => Buffer.from(await crypto.subtle.digest('SHA-256', bytes)).toString('hex');

// A copy of the page, served, to change as a deployment would.
async function servedCopy() {
  const dir = mkdtempSync(join(tmpdir(), 'rosace-site-'));
  cpSync(kSite, dir, { recursive: true });
  const copy = await serve(dir, { prefix: '/jeux/rosace/' });
  return { dir, url: copy.url, close: () => { copy.server.close(); rmSync(dir, { recursive: true, force: true }); } };
}

// The next build: its index.html and rosace.js changed, its worker listing
// them with their digests under a new version.
async function nextBuild(dir) {
  const files = {
    'index.html': Buffer.from(readFileSync(join(dir, 'index.html'), 'latin1').replace('<h1>rosace</h1>', '<h1>rosace 2</h1>'), 'latin1'),
    'rosace.js': Buffer.concat([readFileSync(join(dir, 'rosace.js')), Buffer.from('\n// the next build\n')]),
  };
  let worker = readFileSync(join(dir, 'sw.js'), 'latin1');
  for (const [name, bytes] of Object.entries(files)) {
    worker = worker.replace(new RegExp(`'${name.replace('.', '\\.')}': '[0-9a-f]{64}'`), `'${name}': '${await sha256(bytes)}'`);
  }
  files['sw.js'] = Buffer.from(worker.replace(/var kVersion = '[0-9a-f]+'/, "var kVersion = 'fedcba9876543210'"), 'latin1');
  return files;
}

// Asks the browser to look for a new worker now: 'installed' once it kept
// its build, 'redundant' when it refused it, null when there was none.
async function update(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing || registration.waiting;
    if (!worker) return null;
    return new Promise((resolve) => {
      const check = () => { if (worker.state === 'installed' || worker.state === 'redundant') resolve(worker.state); };
      worker.addEventListener('statechange', check);
      check();
    });
  });
}

const kept = (page) => page.evaluate(() => caches.keys());

test('the worker of a build lists every file of the page, each with the SHA-256 of its bytes', async () => {
  const worker = readFileSync(join(kSite, 'sw.js'), 'latin1');
  const listed = Object.fromEntries([...worker.matchAll(/'([^'\/]+)': '([0-9a-f]{64})'/g)].map((m) => [m[1], m[2]]));
  const files = readdirSync(kSite).filter((name) => name !== 'sw.js').sort();
  assert.deepEqual(Object.keys(listed).sort(), files, 'every file of the page, and only those');
  for (const name of files) assert.equal(listed[name], await sha256(readFileSync(join(kSite, name))), name);
});

test('a new build copied in part keeps the old one running with its files; once whole, it takes over at the page\'s word', async () => {
  const copy = await servedCopy();
  try {
    const made = runHeadless('Ctrl-F5 o Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
    const recalled = runHeadless('F5', { 'INIT.TXT': initFor(1013, 170), 'PORTRAIT.GAL': made }).end;
    const { ctx, page, problems } = await openPage(browser, `${copy.url}?n=1013&b=170&lang=fr`, { serviceWorker: true });
    await settle(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const [first] = await kept(page);
    await press(page, ['Control+F5', 'o']);
    await page.evaluate(() => Rosace.files.stored());

    // Half copied: the new worker and page, the old program.
    const next = await nextBuild(copy.dir);
    writeFileSync(join(copy.dir, 'sw.js'), next['sw.js']);
    writeFileSync(join(copy.dir, 'index.html'), next['index.html']);
    assert.equal(await update(page), 'redundant', 'a mixed build is refused');
    assert.deepEqual(await kept(page), [first], 'the old build stays kept, alone');
    await page.reload();
    await press(page, ['F5']);
    assert.equal(await page.textContent('h1'), 'rosace', 'the old page');
    await expectScreen(assert, page, recalled, 'the old build runs, its files intact');

    // Whole: kept beside the old one, said, and taken at the button.
    writeFileSync(join(copy.dir, 'rosace.js'), next['rosace.js']);
    assert.equal(await update(page), 'installed');
    assert.equal(await page.textContent('h1'), 'rosace', 'the old page runs on until asked');
    await page.waitForSelector('#new-version:not([hidden])');
    assert.match(await page.textContent('#status'), /nouvelle version est pr\u00eate\s:\srechargez/);
    await Promise.all([page.waitForEvent('load'), page.click('#new-version')]);
    await press(page, ['F5']);
    assert.equal(await page.textContent('h1'), 'rosace 2', 'the new page');
    await expectScreen(assert, page, recalled, 'the new build on the same files');
    assert.deepEqual(await kept(page), ['rosace-fedcba9876543210'], 'the old build dropped');
    assert.deepEqual(problems, []);
    await ctx.close();
  } finally {
    copy.close();
  }
});

test('a new version waits for a second word while the browser does not keep the files, and then reads what it kept', async () => {
  const copy = await servedCopy();
  try {
    const made = runHeadless('Ctrl-F5 o Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
    const recalled = runHeadless('F5', { 'INIT.TXT': initFor(1013, 170), 'PORTRAIT.GAL': made }).end;
    const ctx = await browser.newContext();
    await ctx.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(...args) {
        if (window.refuseStores) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    const { page, problems } = await openPage(browser, `${copy.url}?n=1013&b=170&lang=en`, { context: ctx });
    await settle(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await press(page, ['Control+F5', 'o']);
    await page.evaluate(() => Rosace.files.stored());
    const next = await nextBuild(copy.dir);
    for (const [name, bytes] of Object.entries(next)) writeFileSync(join(copy.dir, name), bytes);
    assert.equal(await update(page), 'installed');
    await page.waitForSelector('#new-version:not([hidden])');
    // Refused from now: the button's store too.
    await page.evaluate(() => { window.refuseStores = true; });
    await press(page, ['ArrowUp']);
    await page.click('#new-version');
    await page.waitForFunction(() => /reloading the page could lose/.test(document.getElementById('status').textContent));
    assert.equal(await page.textContent('#new-version'), 'Reload all the same');
    assert.equal(await page.textContent('h1'), 'rosace', 'no reload at the first word');
    // The second word: the new version, on the files the browser kept.
    await Promise.all([page.waitForEvent('load'), page.click('#new-version')]);
    await settle(page);
    assert.equal(await page.textContent('h1'), 'rosace 2');
    await press(page, ['F5']);
    await expectScreen(assert, page, recalled, 'the portrait kept before the refusal, on the pair kept');
    assert.deepEqual(problems, []);
    await ctx.close();
  } finally {
    copy.close();
  }
});

// What a mixed build keeps in place of rosace.wasm: bytes that are no
// program, and a program of another build (whose imports are not those of
// this rosace.js).
const kDamaged = [
  ['not a program', () => Buffer.from('not a program')],
  ['another build\'s program', () => readFileSync(join(kSite, 'rosace_gallery.wasm'))],
];

for (const [what, damaged] of kDamaged) {
  test(`a kept build that does not start (${what}) is dropped, loaded again once from the server, and kept whole again`, async () => {
    const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`, { serviceWorker: true });
    await settle(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await press(page, ['ArrowUp']);
    await page.evaluate(() => { Rosace.files.storeNow(); return Rosace.files.stored(); });
    await page.evaluate(async (bytes) => {
      const [name] = await caches.keys();
      await (await caches.open(name)).put('rosace.wasm', new Response(new Uint8Array(bytes), { headers: { 'Content-Type': 'application/wasm' } }));
    }, Array.from(damaged()));
    await page.goto(`${site.url}?lang=fr`);
    await settle(page);
    const expected = runHeadless('Up', { 'INIT.TXT': initFor(1014, 170) });
    await expectScreen(assert, page, expected.snaps[0], `${what}: the program runs, on the pair it stored`);
    // The worker keeps the build again, its program whole.
    const program = await sha256(readFileSync(join(kSite, 'rosace.wasm')));
    await page.waitForFunction(async (digest) => {
      const names = await caches.keys();
      if (names.length !== 1) return false;
      const kept = await (await caches.open(names[0])).match('rosace.wasm');
      if (!kept) return false;
      const bytes = await kept.arrayBuffer();
      const hex = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)), (b) => b.toString(16).padStart(2, '0')).join('');
      return hex === digest;
    }, program, { polling: 200 });
    assert.deepEqual(problems, []);
    await ctx.close();
  });
}

test('a program that cannot start even loaded again says its files are safe, and the downloads give them', async () => {
  const ctx = await browser.newContext({ acceptDownloads: true, serviceWorkers: 'block' });
  ctx.setDefaultTimeout(kWait);
  const { page } = await openPage(browser, `${site.url}?n=1013&b=170&lang=fr`, { context: ctx });
  await press(page, ['Control+F5', 'o']);
  await page.evaluate(() => Rosace.files.stored());
  const gallery = (await downloaded(page, 'get-gallery')).bytes;
  await page.route('**/rosace.wasm', (route) => route.fulfill({ status: 200, body: 'not a program' }));
  let loads = 0;
  page.on('load', () => ++loads);
  await page.reload();
  await page.waitForFunction(() => document.getElementById('loading')?.dataset.failed === 'true');
  assert.equal(loads, 2, 'loaded once more before speaking of damage');
  const says = await page.textContent('#loading-text');
  assert.match(says, /rosace\.wasm est ab\u00eem\u00e9.*ne risquent rien.*T\u00e9l\u00e9charger.*n.effacez pas/);
  assert.ok((await downloaded(page, 'get-gallery')).bytes.equals(gallery), 'the stored gallery, downloaded');
  // The same downloads, beside the words that speak of them.
  const offered = await page.$$eval('#loading .downloads button', (buttons) => buttons.map((b) => b.textContent));
  assert.deepEqual(offered, ['T\u00e9l\u00e9charger PORTRAIT.GAL', 'T\u00e9l\u00e9charger INIT.TXT']);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#loading .downloads button >> nth=0')]);
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  assert.equal(download.suggestedFilename(), 'PORTRAIT.GAL');
  assert.ok(Buffer.concat(chunks).equals(gallery), 'the stored gallery, downloaded from the words');
  await ctx.close();
});
