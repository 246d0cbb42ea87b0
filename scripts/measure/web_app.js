// The app's own figures (see web_app.sh): load to title from file:// and
// from the service worker's cache, going on with a kept game, idle on the
// play screen.
//   node scripts/measure/web_app.js SITE KEPT_REPLAY
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {launch} = require(path.join(__dirname, '../../tests/web/support/browser'));
const {serveFolder} = require(path.join(__dirname, '../../tests/web/support/server'));

const site = path.resolve(process.argv[2]);
const kept = fs.readFileSync(process.argv[3], 'latin1');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const range = (xs) => `median ${median(xs).toFixed(0)} ms (${Math.min(...xs).toFixed(0)}-` +
                      `${Math.max(...xs).toFixed(0)}) over ${xs.length}`;
const viewport = {viewport: {width: 1280, height: 800}, hasTouch: true};

async function processorSeconds(cdp) {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.filter((p) => p.type === 'renderer').reduce((t, p) => t + p.cpuTime, 0);
}

(async () => {
  const browser = await launch();

  const fromFile = [];
  for (let i = 0; i < 10; ++i) {
    const context = await browser.newContext(viewport);
    const tab = await context.newPage();
    await tab.goto(`file://${site}/gloambeast.html`);
    await tab.waitForFunction(() => Gloam.firstPictureAt !== null);
    fromFile.push(await tab.evaluate(() => Gloam.firstPictureAt));
    await context.close();
  }
  console.log(`load to title from file://: ${range(fromFile)} loads`);

  // Served once, then the server gone: every load comes from the cache.
  const server = await serveFolder(site);
  const context = await browser.newContext(viewport);
  const tab = await context.newPage();
  await tab.goto(server.url);
  await tab.evaluate(() => navigator.serviceWorker.ready);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
  server.close();
  const fromCache = [];
  for (let i = 0; i < 10; ++i) {
    await tab.evaluate(() => localStorage.clear());
    await tab.reload();
    await tab.waitForFunction(() => Gloam.firstPictureAt !== null);
    fromCache.push(await tab.evaluate(() => Gloam.firstPictureAt));
  }
  console.log(`load to title from the service worker's cache: ${range(fromCache)} loads`);

  // Going on with the kept game: from the load to the game handed over.
  const commands = (kept.match(/\n/g) || []).length;
  const resumed = [];
  // Stored before the page's own scripts read it, over what the last page kept.
  await context.addInitScript((text) => {
    if (sessionStorage.getItem('resume')) localStorage.setItem('gloambeast.game', text);
  }, kept);
  await tab.evaluate(() => sessionStorage.setItem('resume', '1'));
  for (let i = 0; i < 5; ++i) {
    await tab.reload();
    await tab.waitForFunction(() => Gloam.resumedAt !== undefined, null, {timeout: 60000});
    resumed.push(await tab.evaluate(() => Gloam.resumedAt));
  }
  console.log(`a kept game of 40 commands (${commands} lines) played through, from the start of the load ` +
              `to the child's turn: ${range(resumed)} loads`);

  const cdp = await browser.newBrowserCDPSession();
  await tab.waitForTimeout(4000);  // the sound rests
  const before = await processorSeconds(cdp);
  await tab.waitForTimeout(10000);
  const after = await processorSeconds(cdp);
  console.log(`the play screen waiting for a click, over 10 s: the renderer ` +
              `${(10 * (after - before)).toFixed(2)}% of one core`);
  await browser.close();
})();
