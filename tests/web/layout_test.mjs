// The page laid out by what a visitor comes for, all in the first view:
// upright, the whole screen, the status line, one row of the walk's keys,
// then the gallery first of three views; a phone on its side the same
// beside the screen; a tablet on its side, a laptop or a desktop, beside
// the screen the status line, the explanation's heading and a row of
// gallery pictures, the pad folded where a keyboard is likely and open on
// touch. The screen's canvas fills its box sharply (the whole
// factor at or just above the box's device pixels, then the browser's
// smooth scaling), or by a whole factor that fits with ?integer-scale; its
// pixels stay an exact enlargement of the screen at every size.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { expectScreen, initFor, openBrowserAndSite, openPage, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

// [viewport, device scale, touch, address]
const kLayouts = [
  [{ width: 390, height: 844 }, 3, true, ''],
  [{ width: 844, height: 390 }, 3, true, ''],
  [{ width: 820, height: 1180 }, 2, true, ''],
  [{ width: 1366, height: 657 }, 1, false, ''],
  [{ width: 1920, height: 969 }, 1, false, ''],
  [{ width: 1366, height: 657 }, 1.25, false, ''],
  [{ width: 1920, height: 969 }, 1.5, false, ''],
  [{ width: 1366, height: 657 }, 1.25, false, '&integer-scale'],
  [{ width: 1920, height: 969 }, 1, false, '&integer-scale'],
];

// Where the page's parts stand, in CSS pixels of the viewport (null for a
// part not shown).
function places() {
  const rect = (selector) => {
    const element = document.querySelector(selector);
    if (!element || element.getClientRects().length === 0) return null;
    return element.getBoundingClientRect().toJSON();
  };
  const canvas = document.getElementById('canvas');
  const screen = document.getElementById('screen');
  const style = getComputedStyle(screen);
  const px = (name) => parseFloat(style[name]);
  return {
    box: rect('#screen'), canvas: rect('#canvas'),
    // Inside the box's rim, which holds the focus ring.
    inner: { width: screen.getBoundingClientRect().width - px('paddingLeft') - px('paddingRight'),
             height: screen.getBoundingClientRect().height - px('paddingTop') - px('paddingBottom') }, status: rect('#status'), tools: rect('#screen-tools'),
    way: rect('#keyboard-way'), walk: rect('#walk-row'), views: rect('#views'), explain: rect('#explain-title'),
    picture: rect('#gallery button'), pad: rect('#pad'), toggle: rect('#pad-toggle'),
    walkButtons: Array.from(document.querySelectorAll('#walk-row button')).map((b) => b.dataset.key),
    pixels: [canvas.width, canvas.height], view: [document.documentElement.clientWidth, window.innerHeight],
  };
}

test('at each size the screen, the status line, the gallery and the explanation are in the first view', async () => {
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1013, 170) });
  for (const [viewport, deviceScaleFactor, touch, extra] of kLayouts) {
    const what = `${viewport.width} x ${viewport.height} at ${deviceScaleFactor}${extra}`;
    const ctx = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: touch, isMobile: touch });
    const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170${extra}`, { context: ctx });
    await settle(page);
    await page.waitForFunction(() => document.querySelector('#gallery button') !== null);
    const got = await page.evaluate(places);
    const [viewWidth, viewHeight] = got.view;
    const { box, canvas } = got;
    const inView = (r, name) => assert.ok(r && r.top >= -0.5 && r.bottom <= viewHeight + 0.5 && r.right <= viewWidth + 0.5,
                                          `${what}: ${name} in the first view (${JSON.stringify(r)})`);
    // The box: 4:3, inside the viewport, as large as the room allows.
    assert.ok(Math.abs(box.width * 3 - box.height * 4) <= 4, `${what}: ${box.width} x ${box.height} is 4:3`);
    inView(box, 'the screen');
    inView(got.status, 'the status line');
    inView(got.tools, 'the share and picture buttons');
    if (viewWidth < viewHeight) {
      // Upright: the whole width, then the walk's row, the views, the
      // gallery's first picture beginning in the first view.
      assert.ok(box.width >= viewWidth - 1, `${what}: the whole width`);
      assert.ok(got.status.top >= box.bottom - 0.5 && got.status.top <= box.bottom + 20, `${what}: the status line under the screen`);
      inView(got.walk, 'the walk\'s row');
      assert.deepEqual(got.walkButtons, ['Left', 'Right', 'Up', 'Down', 'End', 'Enter', 'Esc'], `${what}: the walk's keys`);
      inView(got.views, 'the choice of views');
      assert.ok(got.picture && got.picture.top < viewHeight, `${what}: the first picture begins at ${got.picture?.top}`);
      // The keyboard's way on a tablet, not on a phone.
      if (viewWidth <= 500) assert.equal(got.way, null, `${what}: no keyboard's way on a phone`);
      else inView(got.way, 'the keyboard\'s way');
      assert.equal(got.explain, null, `${what}: the explanation is a view of its own`);
      assert.equal(got.pad, null, `${what}: the pad is a view of its own`);
    } else {
      // On its side: the screen at the left, the rest beside it.
      assert.ok(box.left <= 0.5, `${what}: the screen at the left`);
      assert.ok(got.status.left >= box.right - 0.5, `${what}: the status line beside the screen`);
      assert.ok(box.width >= Math.min(viewWidth - 18 * 15, viewHeight * 4 / 3) - 1, `${what}: ${box.width} wide`);
      if (touch && viewHeight <= 500) {
        // A phone on its side: the walk's row and the views, as upright,
        // the gallery's first picture whole in the first view.
        inView(got.walk, 'the walk\'s row');
        inView(got.views, 'the choice of views');
        assert.ok(got.views.left >= box.right - 0.5, `${what}: the views beside the screen`);
        inView(got.picture, 'the first gallery picture');
        assert.equal(got.explain, null, `${what}: the explanation is a view of its own`);
        assert.equal(got.pad, null, `${what}: the pad is a view of its own`);
      } else {
        inView(got.explain, 'the explanation\'s heading');
        assert.ok(got.explain.left >= box.right - 0.5, `${what}: the explanation beside the screen`);
      }
      if (touch && viewHeight <= 500) {
        // Checked above.
      } else if (touch) {
        inView(got.walk, 'the walk\'s row');
        assert.ok(got.pad, `${what}: the pad open on touch`);
        assert.ok(got.picture.top < viewHeight, `${what}: the first picture begins at ${got.picture.top}`);
      } else {
        inView(got.picture, 'a row of gallery pictures');
        assert.equal(got.walk, null, `${what}: no walk row beside a keyboard`);
        assert.equal(got.pad, null, `${what}: the pad folded`);
        inView(got.toggle, 'the pad\'s button');
        inView(got.way, 'the keyboard\'s way');
      }
    }
    // The canvas: a whole factor of the screen; sharp filling takes the one
    // at or just above the device pixels of the largest 4:3 inside the box's
    // rim, integer scaling the one that fits, shown at its device size; the
    // focus ring stands in the rim, clear of the screen's pixels.
    const deviceWidth = Math.round(got.inner.width * deviceScaleFactor);
    const deviceHeight = Math.round(got.inner.height * deviceScaleFactor);
    const fitted = Math.min(deviceWidth, deviceHeight * 4 / 3);
    const factor = extra ? Math.max(1, Math.min(Math.floor(deviceWidth / 640), Math.floor(deviceHeight / 480)))
                         : Math.ceil(fitted / 640);
    assert.deepEqual(got.pixels, [640 * factor, 480 * factor], `${what}: the canvas's pixels`);
    const shownWidth = (extra ? 640 * factor : fitted) / deviceScaleFactor;
    assert.ok(Math.abs(canvas.width - shownWidth) <= 1, `${what}: shown ${canvas.width} wide, not ${shownWidth}`);
    assert.ok(canvas.left >= box.left + 3 - 0.5 && canvas.right <= box.right - 3 + 0.5 &&
              canvas.top >= box.top + 3 - 0.5 && canvas.bottom <= box.bottom - 3 + 0.5, `${what}: the rim for the ring`);
    await expectScreen(assert, page, expected.snaps[0], what);
    assert.deepEqual(problems, []);
    await ctx.close();
  }
});
