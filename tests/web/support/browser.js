// Debian's chromium through the DevTools protocol, and what the tests ask of
// the page: a replay's result, the canvas as 320 x 200 game pixels, and where
// a game pixel is on the screen.
'use strict';
const {chromium} = require('playwright-core');

const kChromium = {
  executablePath: process.env.GLOAM_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
};

function launch() { return chromium.launch(kChromium); }

// A browser with a lasting profile in the folder, as an installed app needs.
function launchProfile(folder) { return chromium.launchPersistentContext(folder, kChromium); }

// Opens the page with ?replay=NAME (and more of the query, if given) and
// waits for window.gloambeastResult. initScript runs before the page's own.
async function playInPage(browser, pageUrl, name, {query = '', initScript = null} = {}) {
  const page = await browser.newPage();
  try {
    if (initScript) await page.addInitScript(initScript);
    await page.goto(`${pageUrl}?replay=${encodeURIComponent(name)}${query}`);
    await page.waitForFunction(() => window.gloambeastResult !== undefined, null,
                               {timeout: 60000});
    const result = await page.evaluate(() => window.gloambeastResult);
    const message = await page.evaluate(() => document.getElementById('message').textContent);
    return {
      exitCode: result.exitCode,
      stdout: result.stdout,
      screenshots: result.screenshots.map((b64) => Buffer.from(b64, 'base64')),
      message,
      speech: await page.evaluate(() => window.speechHeard),
    };
  } finally {
    await page.close();
  }
}

// The picture's rectangle in CSS pixels: the largest 4:3 inside the page.
async function pictureBox(page) {
  const size = await page.evaluate(() => {
    const stage = document.getElementById('stage');
    return {width: stage.clientWidth, height: stage.clientHeight};
  });
  const width = Math.min(size.width, size.height * 4 / 3);
  const height = width * 3 / 4;
  return {x: (size.width - width) / 2, y: (size.height - height) / 2, width, height};
}

// Where the middle of game pixel (gx, gy) is, in CSS pixels.
async function screenPoint(page, gx, gy) {
  const box = await pictureBox(page);
  return {x: box.x + (gx + 0.5) * box.width / 320, y: box.y + (gy + 0.5) * box.height / 200};
}

// The canvas read back at the middle of every game pixel: 192,000 RGB bytes.
async function canvasPixels(page) {
  const b64 = await page.evaluate(() => {
    // The canvas holds the picture alone, at a whole multiple.
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rgb = new Uint8Array(320 * 200 * 3);
    for (let gy = 0; gy < 200; ++gy) {
      const y = Math.floor((gy + 0.5) * c.height / 200);
      for (let gx = 0; gx < 320; ++gx) {
        const x = Math.floor((gx + 0.5) * c.width / 320);
        const at = (y * c.width + x) * 4, to = (gy * 320 + gx) * 3;
        rgb[to] = data[at];
        rgb[to + 1] = data[at + 1];
        rgb[to + 2] = data[at + 2];
      }
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(b64, 'base64');
}

// Waits until the page has shown no new frame for a while: the game waits.
async function settle(page) {
  let last = -1;
  for (let i = 0; i < 100; ++i) {
    const shown = await page.evaluate(() => Gloam.framesShown);
    if (shown === last) return;
    last = shown;
    await page.waitForTimeout(400);
  }
  throw new Error('the page never settled');
}

// A tap or click at game pixel (gx, gy), and the page settled after it.
async function pressAt(page, [gx, gy], how = 'tap') {
  const p = await screenPoint(page, gx, gy);
  if (how === 'tap') {
    await page.touchscreen.tap(p.x, p.y);
  } else {
    await page.mouse.click(p.x, p.y, {button: how});
  }
  await settle(page);
}

module.exports = {launch, launchProfile, playInPage, pictureBox, screenPoint, canvasPixels, settle,
                  pressAt};
