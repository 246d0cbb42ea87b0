// What the page's measurements share: the browser at the size they measure
// in, the renderer's processor time, loads of a page to its title, and how
// a set of times is told.
'use strict';
const path = require('node:path');
const {launch} = require(path.join(__dirname, '../../tests/web/support/browser'));

const viewport = {viewport: {width: 1280, height: 800}, hasTouch: true};

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// "median M ms (LOW-HIGH)" of times in ms.
const spread = (xs, digits = 0) => `median ${median(xs).toFixed(digits)} ms ` +
    `(${Math.min(...xs).toFixed(digits)}-${Math.max(...xs).toFixed(digits)})`;

// The processor time (s) of the browser's renderers, and of all its processes.
async function processorSeconds(cdp) {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  const sum = (list) => list.reduce((total, p) => total + p.cpuTime, 0);
  return {renderer: sum(processInfo.filter((p) => p.type === 'renderer')), all: sum(processInfo)};
}

// Opens url in the tab and waits for the title's first picture.
async function openToTitle(tab, url) {
  await tab.goto(url);
  await tab.waitForFunction(() => Gloam.firstPictureAt !== null);
  return tab.evaluate(() => Gloam.firstPictureAt);
}

// The page's time from the load to the title shown, each in a fresh context.
async function loadsToTitle(browser, url, count = 10) {
  return (await loadsInTurn(browser, [url], count))[0];
}

// The same for several pages, one load of each in turn, so that a machine
// that slows down or speeds up meanwhile weighs on all of them alike.
async function loadsInTurn(browser, urls, count = 10) {
  const loads = urls.map(() => []);
  for (let i = 0; i < count; ++i) {
    for (const [at, url] of urls.entries()) {
      const context = await browser.newContext(viewport);
      loads[at].push(await openToTitle(await context.newPage(), url));
      await context.close();
    }
  }
  return loads;
}

// Runs measure(browser) in the browser, closes it, and ends the process
// with a failure's message.
function measureIn(measure) {
  (async () => {
    const browser = await launch();
    try {
      await measure(browser);
    } finally {
      await browser.close();
    }
  })().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}

module.exports = {viewport, median, spread, processorSeconds, openToTitle, loadsToTitle, loadsInTurn,
                  measureIn};
