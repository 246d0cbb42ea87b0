// The page's side of scripts/measure/energy.sh, for each page named: load
// to title from file://, and the renderer's processor time during the
// title's walk and while the play screen waits for a click.
//   node scripts/measure/web_energy.js SECONDS PAGE...
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {viewport, spread, processorSeconds, openToTitle, loadsToTitle, measureIn} =
    require('./web_measure');

const seconds = Number(process.argv[2]);
const pages = process.argv.slice(3).map((p) => path.resolve(p));

// The renderer's share of one core over ms, starting now.
async function rendererOver(cdp, tab, ms) {
  const before = (await processorSeconds(cdp)).renderer;
  await tab.waitForTimeout(ms);
  return (100 * ((await processorSeconds(cdp)).renderer - before)) / (ms / 1000);
}

measureIn(async (browser) => {
  const cdp = await browser.newBrowserCDPSession();
  for (const page of pages) {
    const bytes = fs.statSync(page).size;
    const loads = await loadsToTitle(browser, `file://${page}`);
    // One page at a time in its own browser context: the walk, then the
    // play screen (a press in the middle hurries the walk).
    const context = await browser.newContext(viewport);
    const tab = await context.newPage();
    await openToTitle(tab, `file://${page}`);
    await tab.waitForTimeout(500);
    const walk = await rendererOver(cdp, tab, 5000);
    await tab.mouse.click(viewport.viewport.width / 2, viewport.viewport.height / 2);
    await tab.waitForTimeout(1500);
    const idle = await rendererOver(cdp, tab, seconds * 1000);
    await context.close();
    console.log(`${page}: ${bytes} bytes; load to title ${spread(loads)} over 10 loads; ` +
                `renderer during the title walk ${walk.toFixed(1)}% of one core (5 s), ` +
                `waiting on the play screen ${idle.toFixed(2)}% (${seconds} s)`);
  }
});
