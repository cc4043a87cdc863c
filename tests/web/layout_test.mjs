// The screen fills the page: the largest 4:3 box beside the controls in a
// landscape page and above them in an upright one, filled sharply (a whole
// factor at or just above the box's device pixels, then the browser's
// smooth scaling), or by a whole factor that fits with ?integer-scale; the
// canvas's pixels stay an exact enlargement of the screen at every size.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { expectScreen, initFor, openBrowserAndSite, openPage, runHeadless, settle } from './support.mjs';

let browser, site;
openBrowserAndSite((b, s) => {
  browser = b;
  site = s;
});

// [viewport, device scale, the least height of the screen, address]
const kLayouts = [
  [{ width: 1366, height: 657 }, 1, 560, ''],
  [{ width: 1920, height: 969 }, 1, 850, ''],
  [{ width: 1366, height: 657 }, 1.25, 560, ''],
  [{ width: 1920, height: 969 }, 1.5, 850, ''],
  [{ width: 390, height: 844 }, 3, 290, ''],
  [{ width: 844, height: 390 }, 3, 385, ''],
  [{ width: 1366, height: 657 }, 1.25, 480 / 1.25, '&integer-scale'],
  [{ width: 1920, height: 969 }, 1, 480, '&integer-scale'],
];

test('the screen takes the largest 4:3 box beside or under the controls, sharply filled, its pixels exact', async () => {
  const expected = runHeadless('Up', { 'INIT.TXT': initFor(1013, 170) });
  for (const [viewport, deviceScaleFactor, least, extra] of kLayouts) {
    const what = `${viewport.width} x ${viewport.height} at ${deviceScaleFactor}${extra}`;
    const ctx = await browser.newContext({ viewport, deviceScaleFactor });
    const { page, problems } = await openPage(browser, `${site.url}?n=1013&b=170${extra}`, { context: ctx });
    await settle(page);
    const got = await page.evaluate(() => {
      const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      const canvas = document.getElementById('canvas');
      return {
        box: rect('screen'), canvas: rect('canvas'), controls: rect('controls'),
        pixels: [canvas.width, canvas.height], least: parseFloat(getComputedStyle(document.getElementById('controls')).minWidth),
        view: [document.documentElement.clientWidth, window.innerHeight],
      };
    });
    const [viewWidth, viewHeight] = got.view;
    const landscape = viewWidth > viewHeight;
    const { box, canvas, controls } = got;
    // The box: 4:3, inside the viewport, as large as the room beside or
    // above the controls allows.
    assert.ok(Math.abs(box.width * 3 - box.height * 4) <= 4, `${what}: ${box.width} x ${box.height} is 4:3`);
    assert.ok(box.right <= viewWidth + 0.5 && box.bottom <= viewHeight + 0.5, `${what}: inside the viewport`);
    if (landscape) {
      assert.ok(box.right <= controls.left + 0.5, `${what}: the controls beside`);
      const room = Math.min(viewWidth - got.least, viewHeight * 4 / 3);
      assert.ok(box.width >= room - 1, `${what}: ${box.width} wide of ${room}`);
    } else {
      assert.ok(box.bottom <= controls.top + 0.5, `${what}: the controls under`);
      assert.ok(box.width >= viewWidth - 1, `${what}: the whole width`);
    }
    // The canvas: a whole factor of the screen; sharp filling takes the one
    // at or just above the box's device pixels, integer scaling the one that
    // fits, shown at its device size.
    const device = Math.round(box.width * deviceScaleFactor);
    const factor = extra ? Math.max(1, Math.floor(device / 640)) : Math.ceil(device / 640);
    assert.deepEqual(got.pixels, [640 * factor, 480 * factor], `${what}: the canvas's pixels`);
    const shownWidth = extra ? 640 * factor / deviceScaleFactor : box.width;
    assert.ok(Math.abs(canvas.width - shownWidth) <= 1, `${what}: shown ${canvas.width} wide, not ${shownWidth}`);
    assert.ok(canvas.height >= least - 1, `${what}: ${canvas.height} tall, at least ${least}`);
    await expectScreen(assert, page, expected.snaps[0], what);
    assert.deepEqual(problems, []);
    await ctx.close();
  }
});
