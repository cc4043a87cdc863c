// The panel that explains the screen: its text after a walk and in the plan
// view, in French and in English, from the same words as the command line;
// the language from the address, the visit before or the browser, with its
// visible choice; <html lang>, the page's own texts and the tab's title; a
// point of the circle asked about with a mouse and with a finger, as --at
// tells of it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ended, execFileSync, kBinary, kWait, openBrowserAndSite, openPage, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

// Settles on the first figure: a visit without a gallery shows the page
// that says so first, which Esc passes.
async function firstFigure(page) {
  await settle(page);
  if (await page.evaluate(() => document.getElementById('explain').dataset.screen === undefined)) {
    await page.keyboard.press('Escape');
    await settle(page);
  }
}

// The facts of the pair as the desktop program gives them.
function facts(n, b) {
  return JSON.parse(execFileSync(kBinary, ['--explain', String(n), String(b), '--json'], { encoding: 'utf8' }));
}

async function panel(page) {
  return page.evaluate(() => ({
    heading: document.getElementById('explain-heading').textContent,
    text: document.getElementById('explain-text').textContent,
    glossary: document.querySelectorAll('#explain-glossary dt').length,
    glossaryOpen: document.getElementById('explain-glossary').open,
    live: document.getElementById('explain-said').getAttribute('aria-live'),
    screen: document.getElementById('explain').dataset.screen,
    lang: document.documentElement.lang,
    title: document.title,
  }));
}

// The page's language chosen, and the panel the program hands again in it.
async function choose(page, lang) {
  await page.click(`#explain-languages button[data-lang="${lang}"]`);
  await page.waitForFunction((l) => document.getElementById('explain').dataset.language === l, lang);
}

async function press(page, key) {
  await page.keyboard.press(key);
  await settle(page);
}

test('the panel follows a walk and the plan view, in English and in French', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`);
  await firstFigure(page);
  const f = facts(1013, 170);
  let p = await panel(page);
  assert.equal(p.live, 'polite');
  assert.equal(p.lang, 'en');
  assert.equal(p.title, '1013 in base 170 — rosace');
  assert.equal(p.heading, '1013 in base 170');
  assert.equal(p.screen, 'figure');
  for (const part of ['LngPer=1012=p-1', 'Seule periode', `Graine = ${f.primitive_root}`,
                      `170≡(3^${f.exponent})1013`, `Nb bases = ${f.single_period_bases}`, 'Abond.=10/23']) {
    assert.ok(p.text.includes(part), `${part} in: ${p.text}`);
  }
  assert.ok(p.glossary >= 40, 'the glossary');
  assert.equal(p.glossaryOpen, false, 'the glossary waits behind its disclosure');

  // A walk: Up to 1014, a composite number, then Right to base 171.
  await press(page, 'ArrowUp');
  await press(page, 'ArrowRight');
  const g = facts(1014, 171);
  p = await panel(page);
  assert.equal(p.title, '1014 in base 171 — rosace');
  assert.equal(p.heading, '1014 in base 171');
  assert.ok(p.text.includes('Non premier'), p.text);
  assert.ok(p.text.includes(`common factor ${g.gcd}`), p.text);
  assert.ok(p.text.includes(`Fin à :${g.total}`), p.text);

  // The visible choice: French, with the page's own texts.
  await choose(page, 'fr');
  p = await panel(page);
  assert.equal(p.lang, 'fr');
  assert.equal(p.title, '1014 en base 171 — rosace');
  assert.equal(p.heading, '1014 en base 171');
  assert.ok(p.text.includes('Non premier') && p.text.includes('facteur commun'), p.text);
  assert.equal(await page.textContent('#get-init'), 'Télécharger INIT.TXT');
  assert.equal(new URL(page.url()).searchParams.get('lang'), 'fr', 'the address asks for the language chosen');

  // End: the plan of the bases of 1014.
  await press(page, 'End');
  p = await panel(page);
  assert.equal(p.screen, 'plan');
  assert.equal(p.heading, 'Plan des bases de 1014');
  assert.ok(p.text.includes(`TotPer=${g.total}`), p.text);
  assert.equal(p.title, '1014 en base 171 — rosace');
  // Down to the prime 1013 in the plan: its spokes and its symmetry.
  await press(page, 'Alt+ArrowDown');
  p = await panel(page);
  assert.equal(p.heading, 'Plan des bases de 1013');
  assert.ok(p.text.includes('rayon') && p.text.includes('Symétrique'), p.text);
  await choose(page, 'en');
  p = await panel(page);
  assert.equal(p.heading, 'The bases of 1013 on a dial');
  assert.ok(p.text.includes('spoke') && p.text.includes(`Nb bases = ${f.single_period_bases}`), p.text);
  assert.equal(await page.textContent('#get-init'), 'Download INIT.TXT');
  assert.deepEqual(problems, []);
  await ctx.close();
});

// The heading and paragraphs of `--explain N B` in `lang`, each paragraph
// on one line as the terminal's wrapping found it, then what follows them.
function explained(n, b, lang) {
  const out = execFileSync(kBinary, ['--explain', String(n), String(b), '--lang', lang], { encoding: 'utf8' });
  const [heading, ...blocks] = out.split('\n\n');
  return { heading, blocks: blocks.map((block) => block.replace(/\n/g, ' ')) };
}

test('the panel reads as --explain, from the sentences the page holds and a message of a figure under 4 KB', async () => {
  for (const [n, b] of [[1013, 170], [14, 4], [561, 2]]) {
    const { ctx, page, problems } = await openPage(browser, `${site.url}?n=${n}&b=${b}&lang=en`);
    await firstFigure(page);
    await page.evaluate(() => {
      window.panels = [];
      const show = Rosace.explain.show;
      Rosace.explain.show = (text) => {
        window.panels.push(text);
        show(text);
      };
    });
    for (const lang of ['en', 'fr', 'en']) {
      await choose(page, lang);
      const shown = await page.evaluate(() => ({
        heading: document.getElementById('explain-heading').textContent,
        paragraphs: Array.from(document.querySelectorAll('#explain-text p'), (p) => p.textContent),
        glossary: window.RosacePageWords.glossary[document.getElementById('explain').dataset.language].heading,
      }));
      const words = explained(n, b, lang);
      assert.equal(shown.heading, words.heading, `${n} ${b} ${lang}`);
      assert.deepEqual(shown.paragraphs, words.blocks.slice(0, shown.paragraphs.length), `${n} ${b} ${lang}`);
      assert.equal(words.blocks[shown.paragraphs.length], shown.glossary, 'every paragraph of --explain shown');
    }
    const sizes = await page.evaluate(() => window.panels.map((text) => {
      const panel = JSON.parse(text);
      return [panel.screen, panel.n, panel.language, new TextEncoder().encode(text).length];
    }));
    assert.deepEqual(sizes.map((s) => s.slice(0, 3)), [['figure', n, 'fr'], ['figure', n, 'en']]);
    if (n === 1013) {
      for (const [, , lang, bytes] of sizes) assert.ok(bytes < 4096, `the panel of 1013 in base 170 in ${lang}: ${bytes} bytes`);
    }

    // The page fills a sentence as the program does: a field's text is not
    // read again, and a name without a field stays as it stands; a part
    // after no words comes without a blank before it.
    if (n === 14) {
      const filled = await page.evaluate(() => {
        const sentences = window.RosacePageWords.sentences.en;
        const title = sentences.indexOf('{n} in base {b} — rosace'), heading = sentences.indexOf('{n} in base {given}');
        Rosace.explain.show(JSON.stringify({
          n: 14, base: 4, screen: 'figure', language: 'en', title: 't', heading: 'h',
          paragraphs: [[title, 'As it stands.'], [heading], ['', 'After nothing.', ''], 'A paragraph as it stands.'],
          fields: { n: '{b}', b: '7' },
        }));
        return Array.from(document.querySelectorAll('#explain-text p'), (p) => p.textContent);
      });
      assert.deepEqual(filled, ['{b} in base 7 — rosace As it stands.', '{b} in base {given}', 'After nothing. ',
        'A paragraph as it stands.']);
    }
    assert.deepEqual(problems, []);
    await ctx.close();
  }
});

test('the language: the address first, then the choice of the visit before, then the browser', async () => {
  const ctx = await browser.newContext({ locale: 'fr-FR', viewport: { width: 1300, height: 1000 } });
  ctx.setDefaultTimeout(kWait);
  let { page } = await openPage(browser, `${site.url}?n=13&b=2`, { context: ctx });
  await firstFigure(page);
  let p = await panel(page);
  assert.equal(p.lang, 'fr', 'the browser says French');
  assert.equal(p.title, '13 en base 2 — rosace');
  await page.click('#explain-languages button[data-lang="en"]');
  assert.equal(await page.getAttribute('#explain-languages button[data-lang="en"]', 'aria-pressed'), 'true');
  await page.close();

  ({ page } = await openPage(browser, `${site.url}?n=13&b=2`, { context: ctx }));
  await firstFigure(page);
  p = await panel(page);
  assert.equal(p.lang, 'en', 'the choice is kept for the next visit');
  assert.equal(p.title, '13 in base 2 — rosace');
  await page.close();

  ({ page } = await openPage(browser, `${site.url}?n=13&b=2&lang=fr`, { context: ctx }));
  await firstFigure(page);
  p = await panel(page);
  assert.equal(p.lang, 'fr', 'the address comes first');
  assert.equal(p.heading, '13 en base 2');
  // The end, in the page's language.
  await page.keyboard.press('Escape');
  assert.equal(await ended(page), '0');
  assert.match(await page.textContent('#ended-text'), /Le programme est termin/);
  assert.equal(await page.textContent('#restart'), 'Relancer rosace');
  await ctx.close();
});

test('the panel stands beside the screen in a landscape window, under it in a portrait one', async () => {
  for (const [viewport, beside] of [[{ width: 1920, height: 1080 }, true], [{ width: 1300, height: 1000 }, true], [{ width: 420, height: 860 }, false]]) {
    const { ctx, page } = await openPage(browser, `${site.url}?n=13&b=2&lang=en`, { viewport });
    await firstFigure(page);
    // An upright page shows one of the gallery, the panel and the pad.
    if (!beside) await page.click('#views button[data-view="explain"]');
    const screen = await page.locator('#screen').boundingBox();
    const explain = await page.locator('#explain').boundingBox();
    if (beside) {
      assert.ok(explain.x >= screen.x + screen.width - 1, 'beside');
    } else {
      assert.ok(explain.y >= screen.y + screen.height - 1, 'under');
    }
    await ctx.close();
  }
});

// Where residue v of n stands on the page: its point on the screen (as the
// figure places it: radius 239 from 62 on, 220 below, 0 at the top,
// clockwise round the centre 319, 240), through the canvas's box.
async function clientPoint(page, n, v) {
  const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
  const radius = n < 62 ? 220 : 239;
  const angle = v * 2 / n * Math.PI;
  const x = Math.trunc(Math.sin(angle) * radius + 319), y = Math.trunc(240 - Math.cos(angle) * radius);
  return [box.left + (x + 0.5) * box.width / 640, box.top + (y + 0.5) * box.height / 480];
}

// A digest of the screen as the program holds it and as the canvas shows it.
async function screenDigest(page) {
  return page.evaluate(() => {
    let h = 0;
    for (const p of Rosace.screen.shown().pixels) h = (h * 31 + p) >>> 0;
    return [h, document.getElementById('canvas').toDataURL()];
  });
}

async function pointShown(page) {
  return page.evaluate(() => {
    const point = document.getElementById('explain-point');
    const overlay = document.getElementById('screen-overlay');
    const context = overlay.getContext('2d');
    const data = context.getImageData(0, 0, overlay.width, overlay.height).data;
    let drawn = 0;
    for (let i = 3; i < data.length; i += 4) drawn += data[i] !== 0 ? 1 : 0;
    const o = overlay.getBoundingClientRect(), c = document.getElementById('canvas').getBoundingClientRect();
    return {
      hidden: point.hidden, residue: point.dataset.residue,
      text: Array.from(point.children).map((e) => e.textContent).join(' '),
      overlayResidue: overlay.dataset.residue, drawn,
      overScreen: Math.abs(o.left - c.left) < 1 && Math.abs(o.top - c.top) < 1 && Math.abs(o.width - c.width) < 1 &&
        Math.abs(o.height - c.height) < 1,
    };
  });
}

// The words of --at, as one line.
function atWords(n, b, r, lang) {
  const out = execFileSync(kBinary, ['--explain', String(n), String(b), '--at', String(r), '--lang', lang],
                           { encoding: 'utf8' });
  return out.replace(/\s+/g, ' ').trim();
}
const oneLine = (text) => text.replace(/\s+/g, ' ').trim();

test('a mouse resting on the circle names the residue, its row as --at gives it and its cycle over the screen', async () => {
  const { ctx, page, problems } = await openPage(browser, `${site.url}?n=1013&b=170&lang=en`);
  await firstFigure(page);
  const before = await screenDigest(page);
  const [x, y] = await clientPoint(page, 1013, 536);
  await page.mouse.move(x, y);
  await page.waitForFunction(() => document.getElementById('explain-point').dataset.residue === '536');
  let shown = await pointShown(page);
  assert.equal(shown.hidden, false);
  assert.equal(oneLine(shown.text), atWords(1013, 170, 536, 'en'));
  assert.ok(oneLine(shown.text).includes('536 × 170 = 91 120 = 89 × 1013 + 963, digit 89, next remainder 963'), shown.text);
  assert.equal(shown.overlayResidue, '536');
  assert.ok(shown.drawn > 1000, `the cycle traced (${shown.drawn} pixels)`);
  assert.ok(shown.overScreen, 'the overlay lies over the screen');

  assert.deepEqual(await screenDigest(page), before, 'the screen itself untouched');

  // In French, the same residue, once the pointer is back on it.
  await page.click('#explain-languages button[data-lang="fr"]');
  await page.mouse.move(x, y);
  await page.waitForFunction(() => document.getElementById('explain-point').dataset.residue === '536');
  shown = await pointShown(page);
  assert.equal(oneLine(shown.text), atWords(1013, 170, 536, 'fr'));

  // Off the circle (its centre): nothing asked, nothing traced.
  const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
  await page.mouse.move(box.left + box.width / 2, box.top + box.height / 2);
  await page.waitForFunction(() => document.getElementById('explain-point').hidden);
  shown = await pointShown(page);
  assert.equal(shown.drawn, 0);
  assert.deepEqual(await screenDigest(page), before);
  assert.deepEqual(problems, []);
  await ctx.close();
});

test('a finger held still on the circle asks about its residue and gives no Enter; a tap still does', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  context.setDefaultTimeout(kWait);
  const { page, problems } = await openPage(browser, `${site.url}?n=14&b=4&lang=en`, { context });
  const cdp = await context.newCDPSession(page);
  await firstFigure(page);
  await page.evaluate(() => {
    const give = Rosace.program.keyGiven;
    window.keysGiven = 0;
    Rosace.program.keyGiven = () => {
      ++window.keysGiven;
      give();
    };
  });
  const before = await screenDigest(page);
  const [x, y] = await clientPoint(page, 14, 1);
  const touch = async (ms) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.waitForTimeout(ms);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await touch(800);
  await page.waitForFunction(() => document.getElementById('explain-point').dataset.residue === '1');
  await page.waitForTimeout(300);
  let shown = await pointShown(page);
  assert.equal(await page.evaluate(() => window.keysGiven), 0, 'a long press is no Enter');
  assert.equal(oneLine(shown.text), atWords(14, 4, 1, 'en'));
  assert.ok(shown.text.includes('It lies on no cycle'), shown.text);
  assert.ok(shown.drawn > 0, 'its way to the cycle traced');
  assert.deepEqual(await screenDigest(page), before, 'the screen itself untouched');

  // A tap: the point goes, and the tap is Enter as before.
  await touch(50);
  await page.waitForFunction(() => window.keysGiven > 0);
  shown = await pointShown(page);
  assert.equal(shown.hidden, true);
  assert.deepEqual(problems, []);
  await context.close();
});
