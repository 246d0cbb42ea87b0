// The page's side of scripts/measure/energy.sh, for each page named: load
// to title from file://, and the renderer's processor time during the
// title's walk and while the play screen waits for a click.
//   node scripts/measure/web_energy.js SECONDS PAGE...
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {launch} = require(path.join(__dirname, '../../tests/web/support/browser'));

const seconds = Number(process.argv[2]);
const pages = process.argv.slice(3).map((p) => path.resolve(p));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function rendererSeconds(cdp) {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.filter((p) => p.type === 'renderer').reduce((t, p) => t + p.cpuTime, 0);
}

// The renderer's share of one core over ms, starting now.
async function rendererOver(cdp, tab, ms) {
  const before = await rendererSeconds(cdp);
  await tab.waitForTimeout(ms);
  return (100 * (await rendererSeconds(cdp) - before)) / (ms / 1000);
}

(async () => {
  const browser = await launch();
  const cdp = await browser.newBrowserCDPSession();
  const viewport = {viewport: {width: 1280, height: 800}, hasTouch: true};
  for (const page of pages) {
    const bytes = fs.statSync(page).size;
    const loads = [];
    for (let i = 0; i < 10; ++i) {
      const context = await browser.newContext(viewport);
      const tab = await context.newPage();
      await tab.goto(`file://${page}`);
      await tab.waitForFunction(() => Gloam.firstPictureAt !== null);
      loads.push(await tab.evaluate(() => Gloam.firstPictureAt));
      await context.close();
    }
    // One page at a time in its own browser context: the walk, then the
    // play screen (a press in the middle hurries the walk).
    const context = await browser.newContext(viewport);
    const tab = await context.newPage();
    await tab.goto(`file://${page}`);
    await tab.waitForFunction(() => Gloam.firstPictureAt !== null);
    await tab.waitForTimeout(500);
    const walk = await rendererOver(cdp, tab, 5000);
    await tab.mouse.click(viewport.viewport.width / 2, viewport.viewport.height / 2);
    await tab.waitForTimeout(1500);
    const idle = await rendererOver(cdp, tab, seconds * 1000);
    await context.close();
    console.log(`${page}: ${bytes} bytes; load to ` +
                `title median ${median(loads).toFixed(0)} ms (${Math.min(...loads).toFixed(0)}-` +
                `${Math.max(...loads).toFixed(0)}) over 10 loads; renderer during the title walk ` +
                `${walk.toFixed(1)}% of one core (5 s), waiting on the play screen ` +
                `${idle.toFixed(2)}% (${seconds} s)`);
  }
  await browser.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
