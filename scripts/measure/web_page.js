// The page's own figures (see web.sh): load to title, idle processor time
// of the renderer, a slide's wall time, press (and a tap's lift) to frame.
//   node scripts/measure/web_page.js PAGE MOMENTS_REPLAY
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pressAt, screenPoint, settle} =
    require(path.join(__dirname, '../../tests/web/support/browser'));
const {serveFolder} = require(path.join(__dirname, '../../tests/web/support/server'));
const {viewport, median, spread, processorSeconds, loadsToTitle, measureIn} =
    require('./web_measure');

const page = path.resolve(process.argv[2]);
const moments = path.resolve(process.argv[3]);

// The replay time of the last press of each command, by its comment (as
// timing.py reads it).
function commandPresses(replay) {
  const presses = new Map();
  let comment = null, lastPress = null;
  for (const line of fs.readFileSync(replay, 'utf8').split('\n')) {
    const hash = line.indexOf('#');
    const words = (hash < 0 ? line : line.slice(0, hash)).trim().split(/\s+/);
    const note = hash < 0 ? '' : line.slice(hash + 1).trim();
    if (words.length !== 4) continue;
    if (note) {
      if (comment !== null) presses.set(comment, lastPress);
      comment = note;
    }
    if (Number(words[3]) !== 0) lastPress = Number(words[0]);
  }
  presses.set(comment, lastPress);
  return (text) => [...presses].find(([note]) => note.includes(text))[1];
}

async function intoStartRoom(tab) {
  await tab.waitForFunction(() => Gloam.firstPictureAt !== null);
  for (let i = 0; i < 2; ++i) {
    await tab.waitForTimeout(500);
    await pressAt(tab, [160, 100]);
  }
}

measureIn(async (browser) => {
  const loads = await loadsToTitle(browser, `file://${page}`);
  console.log(`load to title from file://: ${spread(loads)} over 10 loads`);

  const context = await browser.newContext(viewport);
  const cdp = await browser.newBrowserCDPSession();
  const idle = async (tab, what) => {
    await tab.waitForTimeout(1000);
    const before = await processorSeconds(cdp);
    await tab.waitForTimeout(10000);
    const after = await processorSeconds(cdp);
    console.log(`${what}, over 10 s: the renderer ` +
                `${(10 * (after.renderer - before.renderer)).toFixed(2)}% of one core, ` +
                `the whole browser ${(10 * (after.all - before.all)).toFixed(2)}%`);
  };
  const blank = await context.newPage();
  await blank.setContent('<canvas width="1280" height="800"></canvas>');
  await idle(blank, 'for comparison, a page with an empty canvas');
  await blank.close();
  const tab = await context.newPage();
  await tab.goto(`file://${page}`);
  await intoStartRoom(tab);
  await idle(tab, 'while the game waits for a click');

  // Press to frame: a press on Operate until the canvas holds its frame, and
  // until the next animation frame after that.
  await tab.evaluate(() => {
    const shown = Gloam.show;
    window.gloamTimes = {};
    const screen = document.getElementById('screen');
    screen.addEventListener('pointerdown', (e) => { window.gloamTimes = {press: e.timeStamp}; }, true);
    // A tap becomes a press as the finger lifts.
    screen.addEventListener('pointerup', (e) => {
      if (e.pointerType === 'touch') window.gloamTimes = {press: e.timeStamp};
    }, true);
    Gloam.show = function (frame) {
      shown(frame);
      const t = window.gloamTimes;
      if (t.press !== undefined && t.shown === undefined) {
        t.shown = performance.now();
        requestAnimationFrame(() => { t.painted = performance.now(); });
      }
    };
  });
  const toCanvas = [], toPaint = [];
  const operate = await screenPoint(tab, 285, 105);
  for (let i = 0; i < 20; ++i) {
    await tab.mouse.move(operate.x, operate.y);
    await tab.mouse.down();
    await tab.waitForFunction(() => window.gloamTimes.painted !== undefined);
    const t = await tab.evaluate(() => window.gloamTimes);
    toCanvas.push(t.shown - t.press);
    toPaint.push(t.painted - t.press);
    await tab.mouse.up();
    await settle(tab);
    await pressAt(tab, [165, 10], 'left');  // door 1: an answer, and the frame cleared
  }
  console.log(`press to frame: to the canvas ${spread(toCanvas, 1)}, to the next animation ` +
              `frame median ${median(toPaint).toFixed(1)} ms, over 20 presses`);
  const tapToCanvas = [], tapToPaint = [];
  for (let i = 0; i < 20; ++i) {
    await tab.touchscreen.tap(operate.x, operate.y);
    await tab.waitForFunction(() => window.gloamTimes.painted !== undefined);
    const t = await tab.evaluate(() => window.gloamTimes);
    tapToCanvas.push(t.shown - t.press);
    tapToPaint.push(t.painted - t.press);
    await settle(tab);
    await pressAt(tab, [165, 10]);
  }
  console.log(`tap (from the finger's lift) to frame: to the canvas ${spread(tapToCanvas, 1)}, ` +
              `to the next animation frame median ${median(tapToPaint).toFixed(1)} ms, over 20 taps`);

  await context.close();

  // A slide, timed as in a window: the moments replay in real time, from the
  // times its screenshots are taken (see timing.py).
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-measure-'));
  fs.copyFileSync(page, path.join(site, 'gloambeast.html'));
  fs.copyFileSync(moments, path.join(site, 'moments.replay'));
  const server = await serveFolder(site);
  const replayTab = await browser.newPage();
  await replayTab.goto(`${server.url}gloambeast.html?replay=moments.replay&realtime`);
  await replayTab.waitForFunction(() => window.gloambeastResult !== undefined, null,
                                  {timeout: 180000});
  const times = await replayTab.evaluate(() => Gloam.screenshotTimes);
  const pressOf = commandPresses(moments);
  const slide = (times[4] - times[3]) -
                (pressOf('the rope slides into the inventory') - pressOf('into the rope room'));
  console.log(`slide: 91 ticks took ${slide.toFixed(1)} ms of wall time ` +
              `(described 1820 ms, ${(100 * (slide - 1820) / 1820).toFixed(2)}%)`);
  server.close();
  fs.rmSync(site, {recursive: true, force: true});
});
