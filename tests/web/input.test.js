// Real input in the page: mouse clicks and touch taps sent through the
// DevTools protocol at a phone held upright, a tablet and a desktop. What
// the canvas shows, read back at every game pixel, is checked against the
// native program's screenshot of the same command.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, screenPoint, canvasPixels, settle} = require('./support/browser');
const {playNative, makeReplay} = require('./support/native');

const OPERATE = [285, 105];
const DOOR_1 = [165, 10];  // the first row of the start room's list
const START = [160, 100];

let browser, answer, work;

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-input-'));
  const replay = makeReplay(config.root, path.join(__dirname, 'replays/operate_door.list'),
                            path.join(work, 'operate_door.replay'));
  const native = playNative(config.native, replay);
  // One answer, then the replay runs out.
  assert.equal(native.screenshots.length, 2, 'the native run answers once');
  answer = native.screenshots[0];
  browser = await launch();
});

after(async () => {
  await browser?.close();
  fs.rmSync(work, {recursive: true, force: true});
});

function pixel(rgb, x, y) { return [...rgb.subarray((y * 320 + x) * 3, (y * 320 + x) * 3 + 3)]; }

// The outline Operate is framed with, as the native screenshot shows it.
const FRAME = [];
for (let i = 270; i <= 300; ++i) FRAME.push([i, 90], [i, 120]);
for (let i = 91; i < 120; ++i) FRAME.push([270, i], [300, i]);

function near(a, b) { return a.every((v, i) => Math.abs(v - b[i]) <= 8); }
function framed(rgb) { return FRAME.every(([x, y]) => near(pixel(rgb, x, y), pixel(answer, x, y))); }

// The pixels under our arrow at (px, py) that differ from the native answer.
function arrowPixels(rgb, [px, py]) {
  let differing = 0;
  for (let y = py; y < py + 12; ++y) {
    for (let x = px; x < px + 8; ++x) {
      if (!near(pixel(rgb, x, y), pixel(answer, x, y))) ++differing;
    }
  }
  return differing;
}

// The canvas equals the native answer but for the verb's frame, which the
// next command has already cleared, and our arrow at the last press, if it
// is shown: after a mouse click, not after a tap.
function assertShowsAnswer(rgb, [px, py], arrowShown) {
  const outline = new Set(FRAME.map(([x, y]) => y * 320 + x));
  let differing = 0;
  for (let y = 0; y < 200; ++y) {
    for (let x = 0; x < 320; ++x) {
      const underArrow = arrowShown && x >= px && x < px + 8 && y >= py && y < py + 12;
      if (underArrow || outline.has(y * 320 + x)) continue;
      if (!near(pixel(rgb, x, y), pixel(answer, x, y))) ++differing;
    }
  }
  assert.equal(differing, 0, 'game pixels that differ from the native answer');
  assert.ok(!framed(rgb), 'the frame stayed after the answer');
}

const viewports = [
  {name: 'a phone held upright', viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
   isMobile: true, hasTouch: true},
  {name: 'a tablet', viewport: {width: 1180, height: 820}, deviceScaleFactor: 2, hasTouch: true},
  {name: 'a desktop', viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, hasTouch: true},
];

for (const v of viewports) {
  test(`on ${v.name}, a click and a tap on Operate frame it, a tap on a door answers with no ` +
       `arrow, and the mouse brings the arrow back`,
       async () => {
    const context = await browser.newContext(v);
    const page = await context.newPage();
    try {
      await page.goto(`file://${config.page}`);
      await page.waitForFunction(() => Gloam.firstPictureAt !== null);
      const at = async ([x, y]) => screenPoint(page, x, y);
      // The title, hurried by a tap, then the play screen, then the start room.
      for (let i = 0; i < 2; ++i) {
        await page.waitForTimeout(500);
        const p = await at(START);
        await page.touchscreen.tap(p.x, p.y);
        await settle(page);
      }
      assert.ok(!framed(await canvasPixels(page)), 'Operate framed before any press');

      const operate = await at(OPERATE);
      await page.mouse.click(operate.x, operate.y);
      await settle(page);
      assert.ok(framed(await canvasPixels(page)), 'a mouse click did not frame Operate');
      assert.ok(await page.evaluate(() => Gloam.clicksSounded) >= 1, 'no click sounded');

      const door = await at(DOOR_1);
      await page.touchscreen.tap(door.x, door.y);
      await settle(page);
      assertShowsAnswer(await canvasPixels(page), DOOR_1, false);  // a finger has no arrow

      // The next command clears the frame; a tap frames Operate again.
      await page.touchscreen.tap(operate.x, operate.y);
      await settle(page);
      const tapped = await canvasPixels(page);
      assert.ok(framed(tapped), 'a touch tap did not frame Operate');
      await page.touchscreen.tap(door.x, door.y);
      await settle(page);
      assertShowsAnswer(await canvasPixels(page), DOOR_1, false);

      // The mouse brings the arrow back.
      const away = await at(START);
      await page.mouse.move(away.x, away.y);
      await settle(page);
      assert.ok(arrowPixels(await canvasPixels(page), START) > 20, 'no arrow after a mouse move');
    } finally {
      await context.close();
    }
  });
}
