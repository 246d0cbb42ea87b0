// The page's side of scripts/measure/energy.sh, for each page named: load
// to title from file:// (the pages' loads in turn), and the renderer's
// processor time during the title's walk and while the play screen waits
// for a click; with ROUNDS set, that many rounds, each with the load average.
//   [ROUNDS=N] node scripts/measure/web_energy.js SECONDS PAGE...
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {viewport, spread, processorSeconds, openToTitle, loadsInTurn, measureIn} =
    require('./web_measure');

const seconds = Number(process.argv[2]);
const pages = process.argv.slice(3).map((p) => path.resolve(p));
const rounds = Number(process.env.ROUNDS || 1);

// The renderer's share of one core over ms, starting now, and the whole
// browser's (its compositing and display process too).
async function rendererOver(cdp, tab, ms) {
  const before = await processorSeconds(cdp);
  await tab.waitForTimeout(ms);
  const after = await processorSeconds(cdp);
  const share = (what) => (100 * (after[what] - before[what])) / (ms / 1000);
  return {renderer: share('renderer'), all: share('all')};
}
const told = (share, digits) =>
  `${share.renderer.toFixed(digits)}% of one core (the whole browser ${share.all.toFixed(digits)}%)`;

measureIn(async (browser) => {
  const cdp = await browser.newBrowserCDPSession();
  for (let round = 1; round <= rounds; ++round) {
    console.log(`round ${round}, load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
    const loads = await loadsInTurn(browser, pages.map((page) => `file://${page}`));
    for (const [at, page] of pages.entries()) await measurePage(browser, cdp, page, loads[at]);
  }
});

async function measurePage(browser, cdp, page, loads) {
  const bytes = fs.statSync(page).size;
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
              `renderer during the title walk ${told(walk, 1)} (5 s), ` +
              `waiting on the play screen ${told(idle, 2)} (${seconds} s)`);
}
