// The app's own figures (see web_app.sh): load to title from file:// and
// from the service worker's cache, going on with a kept game, idle on the
// play screen.
//   node scripts/measure/web_app.js SITE KEPT_REPLAY
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {serveFolder} = require(path.join(__dirname, '../../tests/web/support/server'));
const {viewport, spread, processorSeconds, loadsToTitle, measureIn} = require('./web_measure');

const site = path.resolve(process.argv[2]);
const kept = fs.readFileSync(process.argv[3], 'latin1');
const range = (xs) => `${spread(xs)} over ${xs.length}`;

measureIn(async (browser) => {
  const fromFile = await loadsToTitle(browser, `file://${site}/gloambeast.html`);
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
  const before = (await processorSeconds(cdp)).renderer;
  await tab.waitForTimeout(10000);
  const after = (await processorSeconds(cdp)).renderer;
  console.log(`the play screen waiting for a click, over 10 s: the renderer ` +
              `${(10 * (after - before)).toFixed(2)}% of one core`);
});
