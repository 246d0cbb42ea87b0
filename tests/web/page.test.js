// The page around the game: no file system in it, the end of a game
// played by hand and the button that starts the next, fullscreen, the
// canvas filling the page, and the one line shown where the browser cannot
// run the game.
'use strict';
const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, canvasPixels, pictureBox, settle, pressAt} = require('./support/browser');

const START = [160, 100];
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function openPage(options = {}, initScript = null) {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}, hasTouch: true,
                                            ...options});
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  await page.goto(`file://${config.page}`);
  return {context, page};
}

async function intoStartRoom(page) {
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  for (let i = 0; i < 2; ++i) {
    await page.waitForTimeout(500);
    await pressAt(page, START);
  }
}

// Its pictures, replays and recordings are in memory: the page carries no
// file system (emscripten's would be these globals).
test('the page plays with no file system in it', async () => {
  const {context, page} = await openPage();
  try {
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    assert.deepEqual(await page.evaluate(() => ['FS', 'MEMFS', 'PATH_FS'].filter(
        (name) => typeof window[name] !== 'undefined')), []);
  } finally {
    await context.close();
  }
});

test('giving up by hand shows the credit line and Play again starts a new game', async () => {
  const {context, page} = await openPage();
  try {
    await intoStartRoom(page);
    // The sound rests while nothing happens, and still clicks at the next pick.
    await page.waitForTimeout(3500);
    const clicks = await page.evaluate(() => Gloam.clicksSounded);
    await pressAt(page, [285, 105], 'left');  // Operate
    assert.ok(await page.evaluate(() => Gloam.clicksSounded) > clicks, 'no click after a rest');
    await pressAt(page, [165, 70], 'left');   // the last row: the question
    await pressAt(page, [200, 150], 'right');  // the right button ends
    await pressAt(page, START);  // past the last word
    await page.waitForSelector('#ending:not([hidden])', {timeout: 30000});
    assert.equal(await page.textContent('#credit'), 'THANKS FOR PLAYING GLOAMBEAST');
    const result = await page.evaluate(() => window.gloambeastResult);
    assert.equal(result.exitCode, 0);
    assert.equal(result.stdout, 'THANKS FOR PLAYING GLOAMBEAST\n');
    const ending = await canvasPixels(page);

    const shown = await page.evaluate(() => Gloam.framesShown);
    await page.click('#again');
    await page.waitForFunction((n) => Gloam.framesShown > n + 5, shown);
    assert.equal(await page.isHidden('#ending'), true);
    assert.equal(await page.evaluate(() => window.gloambeastResult), undefined);
    assert.ok(!(await canvasPixels(page)).equals(ending), 'the canvas still shows the ending');
    // The new game plays: into its start room, and the question again.
    await settle(page);
    await intoStartRoom(page);
    await pressAt(page, [285, 105], 'left');
    await pressAt(page, [165, 70], 'left');
    await pressAt(page, [200, 150], 'right');
    await pressAt(page, START);
    await page.waitForSelector('#ending:not([hidden])', {timeout: 30000});
  } finally {
    await context.close();
  }
});

test('the picture fills the page\'s letterbox in both orientations, at the screen\'s own density, ' +
     'drawn at a whole multiple', async () => {
  for (const viewport of [{width: 390, height: 844}, {width: 844, height: 390}]) {
    const {context, page} = await openPage({viewport, deviceScaleFactor: 2});
    try {
      await page.waitForFunction(() => Gloam.firstPictureAt !== null);
      const size = await page.evaluate(() => Gloam.canvasPixels());
      assert.deepEqual(size, {width: viewport.width * 2, height: viewport.height * 2});
      // The compositor scales the canvas the rest of the way: it stands in
      // the letterbox, and holds the picture sharp at a whole multiple.
      const canvas = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const r = c.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height]};
      });
      const box = await pictureBox(page);
      for (const side of ['x', 'y', 'width', 'height']) {
        assert.ok(Math.abs(canvas[side] - box[side]) <= 1, `the canvas's ${side} is ${canvas[side]}, ` +
                  `the letterbox's ${box[side]}`);
      }
      const factor = canvas.pixels[0] / 320;
      assert.ok(Number.isInteger(factor) && factor >= 1, `canvas ${canvas.pixels}`);
      assert.equal(canvas.pixels[1], 200 * factor);
      assert.ok(320 * factor <= box.width * 2, 'the multiple is larger than the letterbox');
    } finally {
      await context.close();
    }
  }
});

// Keeps the last two frames the game hands the page, as RGB words.
function keepFrames() {
  window.framesGiven = [];
  const show = Gloam.show;
  Gloam.show = function (rgba, ...changed) {
    const words = new Uint32Array(64000);
    for (let i = 0; i < 64000; ++i) {
      words[i] = (HEAPU8[rgba + 4 * i] << 16) | (HEAPU8[rgba + 4 * i + 1] << 8) | HEAPU8[rgba + 4 * i + 2];
    }
    window.framesGiven.push(Array.from(words));
    if (window.framesGiven.length > 2) window.framesGiven.shift();
    return show(rgba, ...changed);
  };
}

// The canvas pixels that are not the last frame's game pixel, and the frames kept.
async function wrongPixels(page) {
  const [canvas, frames] = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
    return [{width: c.width, height: c.height, data}, window.framesGiven];
  });
  const last = frames[frames.length - 1];
  const f = canvas.width / 320;
  let wrong = 0;
  for (let y = 0; y < canvas.height; ++y) {
    for (let x = 0; x < canvas.width; ++x) {
      const at = (y * canvas.width + x) * 4;
      const rgb = (canvas.data[at] << 16) | (canvas.data[at + 1] << 8) | canvas.data[at + 2];
      if (rgb !== last[Math.floor(y / f) * 320 + Math.floor(x / f)]) ++wrong;
    }
  }
  return {wrong, frames};
}

test('a frame redraws only what changed, and the canvas still holds every pixel of the last ' +
     'frame, across a change of size', async () => {
  const {context, page} = await openPage({viewport: {width: 1000, height: 700}});
  try {
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await page.evaluate(keepFrames);
    // The title walks: each frame changes a small part of the picture.
    await page.waitForFunction(() => window.framesGiven.length === 2);
    const walking = await wrongPixels(page);
    assert.equal(walking.wrong, 0, 'during the walk');
    const [before, now] = walking.frames;
    const changed = now.filter((rgb, i) => rgb !== before[i]).length;
    assert.ok(changed > 0 && changed < 6400, `${changed} pixels changed between two frames`);
    await page.setViewportSize({width: 1280, height: 800});
    await page.waitForTimeout(300);
    assert.equal((await wrongPixels(page)).wrong, 0, 'after a change of size');
  } finally {
    await context.close();
  }
});

test('the fullscreen button, F11 and Alt+Enter switch fullscreen', async () => {
  const {context, page} = await openPage();
  try {
    const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await fullscreen(), true);
  } finally {
    await context.close();
  }
});

for (const [what, script, line] of [
  ['WebAssembly', () => { delete window.WebAssembly; }, /needs WebAssembly/],
  ['a canvas', () => { HTMLCanvasElement.prototype.getContext = () => null; }, /draw on a canvas/],
]) {
  test(`a browser without ${what} shows one line saying so`, async () => {
    const {context, page} = await openPage({}, script);
    try {
      await page.waitForSelector('#message:not([hidden])');
      const text = await page.textContent('#message');
      assert.match(text, line);
      assert.doesNotMatch(text, /\n/);
    } finally {
      await context.close();
    }
  });
}
