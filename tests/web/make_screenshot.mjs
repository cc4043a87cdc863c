// Takes the README's picture of the page in Chromium, and measures the page:
//   ROSACE_WEB_SITE=build-web node tests/web/make_screenshot.mjs [OUT.png]
// prints the sizes of rosace.wasm and rosace.js and the time from opening
// the page to the first figure (the median of five loads on stored files).
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { kSite, launch, openPage, settle, startServer } from './support.mjs';

const out = process.argv[2] ?? 'docs/web-page.png';
const browser = await launch();
const site = await startServer();
try {
  const { ctx, page } = await openPage(browser, `${site.url}?n=1013&b=170`, { viewport: { width: 1280, height: 900 } });
  await settle(page);
  await page.screenshot({ path: out, fullPage: true });

  const times = [];
  for (let i = 0; i < 5; ++i) {
    await page.reload();
    await settle(page);
    times.push(await page.evaluate(() => window.lastPresentAt));
  }
  times.sort((a, b) => a - b);
  await ctx.close();
  const size = (name) => `${(statSync(join(kSite, name)).size / 1024).toFixed(0)} KiB`;
  console.log(`picture: ${out}`);
  console.log(`rosace.wasm ${size('rosace.wasm')}, rosace.js ${size('rosace.js')}`);
  console.log(`first figure ${times[2].toFixed(0)} ms after opening the page (median of ${times.length})`);
} finally {
  await browser.close();
  site.server.close();
}
