// The page in either language: with ?lang=en no text of the page (outside
// the screen's canvas) and no aria-label or title holds a word that only the
// French of the page's table has, and with ?lang=fr none that only its
// English has; on the first paint, before the program has loaded, and after
// a walk, a tap on a picture, during a slow drawing, after a store, a second
// tab and a refused file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { initFor, kSite, openBrowserAndSite, openPage, press, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => { browser = b; site = s; });

// The tables as the build wrote them for the page.
const tables = (() => {
  const window = {};
  new Function('window', readFileSync(join(kSite, 'page_words.js'), 'utf8'))(window);
  return window.RosacePageWords;
})();

// The words of a language's texts and pad, in lower case: markup, fields
// and key names of the program's own (F5, Ctrl) are no words of a language.
function wordsOf(code) {
  const language = tables.languages[code];
  const texts = Object.values(language.texts).concat(
    language.pad.flatMap((group) => [group.label, ...group.keys.flatMap((k) => [k[1], k[2]])]));
  const words = new Set();
  for (const text of texts) {
    const plain = text.replace(/<\/?[a-z][^>]*>/gi, ' ').replace(/\{\w+\}/g, ' ');
    for (const word of plain.toLowerCase().match(/\p{L}{3,}/gu) ?? []) words.add(word);
  }
  return words;
}
const kOnly = {
  fr: [...wordsOf('fr')].filter((w) => !wordsOf('en').has(w)),
  en: [...wordsOf('en')].filter((w) => !wordsOf('fr').has(w)),
};

// The page's words, with every aria-label and title, but for the canvas,
// the elements that name their own language (the language buttons) and
// the explanation's sentences, glossary and residue asked about (which
// quote the screen's own French labels).
function shownWords(page) {
  return page.evaluate(() => {
    const texts = [];
    const walk = (node) => {
      if (node.nodeType === Node.TEXT_NODE) { texts.push(node.textContent); return; }
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      if (['SCRIPT', 'NOSCRIPT', 'STYLE', 'CANVAS'].includes(node.tagName) || node.hasAttribute('lang')) return;
      if (['explain-text', 'explain-glossary', 'explain-point'].includes(node.id)) return;
      for (const name of ['aria-label', 'title']) if (node.hasAttribute(name)) texts.push(node.getAttribute(name));
      node.childNodes.forEach(walk);
    };
    walk(document.body);
    for (const canvas of document.querySelectorAll('canvas[aria-label]')) texts.push(canvas.getAttribute('aria-label'));
    return texts.join(' ').toLowerCase().match(/\p{L}{3,}/gu) ?? [];
  });
}

// Words of no language that a page may show: the program's name and the
// names of the files the tests hand it.
const kNames = new Set(['rosace', 'notes', 'gal']);

// Neither a word that only the other language's table has, nor one that the
// page's own table lacks: a text written into the page or its scripts,
// rather than taken from the tables, shows as the one or the other.
async function expectOnly(page, code, when) {
  const other = code === 'en' ? 'fr' : 'en';
  const shown = new Set(await shownWords(page));
  const wrong = kOnly[other].filter((w) => shown.has(w));
  assert.deepEqual(wrong, [], `?lang=${code}, ${when}: words of the other language`);
  const own = wordsOf(code);
  const stray = [...shown].filter((w) => !own.has(w) && !kNames.has(w));
  assert.deepEqual(stray, [], `?lang=${code}, ${when}: words of no table`);
}

test('the tables give each language words of its own to look for', () => {
  for (const [code, word] of [['fr', 'télécharger'], ['fr', 'entrée'], ['en', 'download'], ['en', 'enter']]) {
    assert.ok(kOnly[code].includes(word), `${code}: ${word}`);
  }
});

// The page as written, before any script: every text of its own comes from
// the tables through data-text, data-html, data-label and data-title, so no
// element holds words or an aria-label, title, alt or placeholder of its
// own; only the elements that name their language (the language buttons,
// the text without JavaScript) and the program's name are written there.
test('index.html holds no words of a language outside the tables', async () => {
  const { ctx, page } = await openPage(browser, `${site.url}?lang=en`);
  const written = await page.evaluate(async () => {
    const html = await (await fetch('index.html')).text();
    const doc = new DOMParser().parseFromString(html, 'text/html');
    const found = [];
    const walk = (node) => {
      if (node.nodeType === Node.TEXT_NODE) {
        if (/\p{L}{2,}/u.test(node.textContent)) found.push(`text "${node.textContent.trim()}"`);
        return;
      }
      if (node.nodeType !== Node.ELEMENT_NODE) return;
      if (['SCRIPT', 'STYLE'].includes(node.tagName) || node.hasAttribute('lang')) return;
      for (const name of ['aria-label', 'title', 'alt', 'placeholder']) {
        if (node.hasAttribute(name)) found.push(`${node.tagName.toLowerCase()} ${name}="${node.getAttribute(name)}"`);
      }
      node.childNodes.forEach(walk);
    };
    walk(doc.body);
    return found.filter((f) => f !== 'text "rosace"');
  });
  assert.deepEqual(written, []);
  await ctx.close();
});

// The page's scripts put no text of their own where the visitor reads or
// hears it: what they show comes from Rosace.words.
test('the page\'s scripts hold no words of a language', () => {
  const web = fileURLToPath(new URL('../../web/', import.meta.url));
  const kShown = [
    /(?:textContent|innerText|innerHTML|outerHTML|title|placeholder|alt|label|value)\s*[+]?=\s*(['"`])(?=(?:(?!\1).)*\p{L}{2})/u,
    /setAttribute\(\s*['"](?:aria-(?:label|description|roledescription|valuetext|placeholder)|title|alt|placeholder)['"]\s*,\s*['"`]/,
    /(?:alert|confirm|prompt)\(\s*['"`]/,
    /new Option\(\s*['"`]/,
  ];
  const found = [];
  for (const file of readdirSync(web).filter((f) => f.endsWith('.js'))) {
    readFileSync(join(web, file), 'utf8').split('\n').forEach((line, i) => {
      const code = line.replace(/^\s*\/\/.*$/, '');
      if (kShown.some((pattern) => pattern.test(code))) found.push(`${file}:${i + 1}: ${line.trim()}`);
    });
  }
  assert.deepEqual(found, []);
});

for (const code of ['en', 'fr']) {
  test(`?lang=${code}: every text of the page in that language, from the first paint on`, async () => {
    const ctx = await browser.newContext({ viewport: { width: 1300, height: 1000 } });
    // The first paint: the program held back, the loading's bar shown.
    const first = await ctx.newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await first.route('**/rosace.wasm', async (route) => { await held; await route.continue(); });
    await first.goto(`${site.url}?n=1013&b=170&lang=${code}`, { waitUntil: 'domcontentloaded' });
    await first.waitForSelector('#loading-text');
    assert.equal(await first.evaluate(() => document.documentElement.lang), code);
    await expectOnly(first, code, 'before the program');
    release();
    await first.close();

    const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=${code}`, { context: ctx });
    await settle(page);
    await expectOnly(page, code, 'the first figure');
    await press(page, ['ArrowUp', 'ArrowRight', 'End', 'Escape']);
    await expectOnly(page, code, 'after a walk');
    await page.waitForSelector('#gallery button[data-pair]');
    await page.click('#gallery button[data-key="F3"]');
    await settle(page);
    await expectOnly(page, code, 'after a tap on a picture');
    await page.click('#draw-slowly');
    await page.waitForFunction(() => document.getElementById('draw-cycle').textContent !== '');
    await expectOnly(page, code, 'during a slow drawing');
    await page.keyboard.press('Enter');  // any key ends it, the figure whole
    await settle(page);
    await press(page, ['Control+F5', 'o']);
    await expectOnly(page, code, 'after a store');
    await page.setInputFiles('#put-gallery', { name: 'NOTES.GAL', mimeType: 'text/plain', buffer: Buffer.from('hello') });
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('NOTES.GAL'));
    await expectOnly(page, code, 'after a refused file');
    // Every text follows a change of language, the status line's included.
    const other = code === 'en' ? 'fr' : 'en';
    await page.evaluate((c) => Rosace.words.choose(c), other);
    await expectOnly(page, other, `after choosing ${other}`);
    await page.evaluate((c) => Rosace.words.choose(c), code);
    const second = await ctx.newPage();
    await second.goto(`${site.url}?lang=${code}`);
    await second.waitForSelector('#other-tab:not([hidden])');
    await expectOnly(second, code, 'in a second tab');
    assert.deepEqual(problems, []);
    await ctx.close();
  });
}

test('a first visit without ?lang takes the browser\'s language from the first paint, shown as chosen', async () => {
  for (const [locale, code] of [['fr-FR', 'fr'], ['en-GB', 'en'], ['de-DE', 'en']]) {
    // No service worker: it would fetch the program past the page's route
    // that holds it.
    const ctx = await browser.newContext({ locale, serviceWorkers: 'block' });
    const page = await ctx.newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/rosace.wasm', async (route) => { await held; await route.continue(); });
    await page.goto(site.url, { waitUntil: 'domcontentloaded' });
    await page.waitForSelector('#loading-text');
    assert.equal(await page.evaluate(() => document.documentElement.lang), code, locale);
    assert.deepEqual(await page.$$eval('[data-lang]', (b) => b.map((e) => [e.dataset.lang, e.getAttribute('aria-pressed')])),
                     [['fr', String(code === 'fr')], ['en', String(code === 'en')]], locale);
    await expectOnly(page, code, `a first visit in ${locale}`);
    release();
    await ctx.close();
  }
});

// [keys from the figure, the screen the panel then explains, the keys that
// leave it]
const kScreens = [
  [['h'], 'help', ['Escape']],
  [['a'], 'characters', ['Enter']],
  [['Control+F5'], 'save', ['n']],
  [['e'], 'saver', ['x']],
  [['.'], 'edit', ['Enter', 'Enter', 'Enter']],  // an empty base asks for one more Enter
];

test('the panel follows every screen, and screen readers hear only a new screen or pair, by its heading', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`);
  await settle(page);
  const panel = () => page.evaluate(() => ({
    screen: document.getElementById('explain').dataset.screen,
    heading: document.getElementById('explain-heading').textContent,
    said: document.getElementById('explain-said').textContent,
    live: Array.from(document.querySelectorAll('[aria-live]')).map((e) => e.id),
  }));
  const figure = await panel();
  assert.equal(figure.screen, 'figure');
  assert.ok(figure.said.startsWith(`${figure.heading}. `), figure.said);
  assert.ok(!figure.live.includes('explain'), 'the whole panel is not read out again');
  const shows = (screen) => page.waitForFunction((s) => document.getElementById('explain').dataset.screen === s, screen);
  for (const [keys, screen, leave] of kScreens) {
    await settle(page);
    for (const key of keys) await page.keyboard.press(key);
    await shows(screen);
    const shown = await panel();
    assert.equal(shown.screen, screen);
    assert.equal(shown.heading, tables.languages.en.texts[`panel-${screen}`]);
    assert.ok(shown.said.startsWith(`${shown.heading}. `), `${screen}: ${shown.said}`);
    // The saver waits with its clock running, never settled.
    for (const key of leave) {
      if (screen !== 'saver') await settle(page);
      await page.keyboard.press(key);
    }
    await shows('figure');
  }
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('the panel follows the opening pages of a first visit and the page of a bad value in the portrait file', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?lang=en`);
  const shows = (screen) => page.waitForFunction((s) => document.getElementById('explain').dataset.screen === s, screen);
  for (const [screen, key] of [['welcome', 'Enter'], ['help', 'Escape']]) {
    await shows(screen);
    await settle(page);
    await page.keyboard.press(key);
  }
  await shows('figure');
  // A gallery whose F2 number is out of range: the next start shows its page.
  const made = runHeadless('Esc', { 'INIT.TXT': initFor(1013, 170) }).files['PORTRAIT.GAL'];
  const bad = Buffer.from(made.toString('latin1').replace(/touche F2\r\n\d+\r\n/, 'touche F2\r\n99999\r\n'), 'latin1');
  assert.notDeepEqual(bad, made);
  await page.setInputFiles('#put-gallery', { name: 'BAD.GAL', mimeType: 'text/plain', buffer: bad });
  await page.waitForSelector('#confirm-load:not([hidden])');
  await Promise.all([page.waitForEvent('load'), page.click('#load-yes')]);
  await shows('error');
  assert.equal(await page.textContent('#explain-heading'), tables.languages.en.texts['panel-error']);
  await settle(page);
  await page.keyboard.press('Enter');
  await shows('figure');
  assert.deepEqual(problems, []);
  await ctx.close();
});
