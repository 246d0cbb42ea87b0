// Play without a pointer in the page: a winning game and giving up by keys
// alone, sent through the DevTools protocol, each step waiting for the
// highlight to stand where the player looks for it on the canvas. The game's
// recording (?record) replays in the native headless program to the
// page's own screenshots, which are also those of the same game by mouse.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch} = require('./support/browser');
const {playNative} = require('./support/native');

// The targets' areas as the game lays them out (src/game/targets.cpp, which
// the window's tests take them from): the verbs, the rows, the pockets.
const VERBS = {Operate: [271, 91, 299, 119], Take: [271, 120, 299, 149], Use: [271, 150, 299, 179]};
const ROWS = [[121, 0, 209, 19], [121, 20, 209, 39], [121, 40, 209, 59], [121, 60, 209, 79]];
const POCKETS = {ClockItem: [210, 0, 299, 19], KeyItem: [210, 21, 299, 39],
                 RopeItem: [210, 41, 299, 59], CoinItem: [210, 61, 299, 79]};
const ANYWHERE = [0, 0, 319, 199];
const GO_ON = [8, 113, 197, 126];  // the quit question's "continue"

let browser, work;

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-pointerless-'));
  browser = await launch();
});

after(async () => {
  await browser?.close();
  fs.rmSync(work, {recursive: true, force: true});
});

// The verb commands of a replay list and those it includes.
function commandsOf(list) {
  const commands = [];
  for (const raw of fs.readFileSync(list, 'utf8').split('\n')) {
    const words = raw.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (words[0] === 'include') {
      commands.push(...commandsOf(path.join(path.dirname(list), words[1])));
    } else if (words[0] in VERBS) {
      commands.push(words);
    }
  }
  return commands;
}
const lists = path.join(config.root, 'tests/game/replays');

// Whether the canvas shows the highlight round the area: lamp yellow on its
// left and right edges and black just inside them, at the middle row.
async function framed(page, [x1, y1, x2, y2]) {
  return page.evaluate(([x1, y1, x2, y2]) => {
    // The canvas holds the picture alone, at a whole multiple.
    const c = document.getElementById('screen');
    const at = (gx, gy) => c.getContext('2d').getImageData(
        Math.floor((gx + 0.5) * c.width / 320), Math.floor((gy + 0.5) * c.height / 200), 1, 1).data;
    const y = Math.floor((y1 + y2) / 2);
    const yellow = (p) => p[0] > 200 && p[1] > 160 && p[2] < 140;
    const black = (p) => p[0] < 40 && p[1] < 40 && p[2] < 40;
    return yellow(at(x1, y)) && yellow(at(x2, y)) && black(at(x1 + 2, y)) && black(at(x2 - 2, y));
  }, [x1, y1, x2, y2]);
}

async function waitFor(page, area, shown = true, ms = 20000) {
  for (const end = Date.now() + ms; Date.now() < end;) {
    if (await framed(page, area) === shown) return;
    await page.waitForTimeout(5);
  }
  throw new Error(`the highlight did not ${shown ? 'come to' : 'leave'} ${area}`);
}

// The presses the game has answered, from its recording so far.
async function presses(page) {
  return page.evaluate(() => {
    let text = '';
    try { text = FS.readFile('/recording.replay', {encoding: 'utf8'}); } catch (e) { return 0; }
    let n = 0, down = false;
    for (const line of text.split('\n')) {
      const f = line.trim().split(/\s+/);
      if (f.length < 4 || f[0].startsWith('#')) continue;
      const pressed = Number(f[3]) !== 0;
      if (pressed && !down) ++n;
      down = pressed;
    }
    return n;
  });
}

async function chooseAt(page, area, key = 'Enter') {
  await waitFor(page, area);
  await page.keyboard.press(key);
  await waitFor(page, area, false);
}

async function chooseAnywhere(page, key = 'Enter') {
  const before = await presses(page);
  await waitFor(page, ANYWHERE);
  await page.keyboard.press(key);
  for (const end = Date.now() + 20000; await presses(page) === before;) {
    if (Date.now() > end) throw new Error('the press anywhere was not taken');
    await page.waitForTimeout(5);
  }
}

// Down to the verb or the row, Right from a pocket's row to the pocket, Enter.
async function playByKeys(page, commands) {
  const verbs = Object.keys(VERBS);
  for (const [verb, ...objects] of commands) {
    await waitFor(page, VERBS.Operate);
    for (let i = 1; i <= verbs.indexOf(verb); ++i) {
      await page.keyboard.press('ArrowDown');
      await waitFor(page, VERBS[verbs[i]]);
    }
    await chooseAt(page, VERBS[verb]);
    for (const object of objects) {
      const pocket = POCKETS[object];
      const row = pocket ? Object.keys(POCKETS).indexOf(object) : Number(object.slice(-1)) - 1;
      await waitFor(page, ROWS[0]);
      for (let i = 1; i <= row; ++i) {
        await page.keyboard.press('ArrowDown');
        await waitFor(page, ROWS[i]);
      }
      if (pocket) await page.keyboard.press('ArrowRight');
      await chooseAt(page, pocket || ROWS[row]);
    }
  }
}

// Plays in the page, then replays its recording natively; both must show
// the pictures of the same game by mouse.
async function playAndCompare(name, play) {
  const page = await browser.newPage({viewport: {width: 1024, height: 768}});
  let result;
  try {
    await page.goto(`file://${config.page}?record`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await page.keyboard.press('ArrowDown');  // shows the highlight
    for (let i = 0; i < 3; ++i) await chooseAnywhere(page);
    await play(page);
    await page.waitForFunction(() => window.gloambeastResult !== undefined, null,
                               {timeout: 60000});
    result = await page.evaluate(() => window.gloambeastResult);
  } finally {
    await page.close();
  }
  assert.equal(result.exitCode, 0);
  const shown = result.screenshots.map((b64) => Buffer.from(b64, 'base64'));
  assert.ok(shown.length > 3, 'screenshots of the game in the page');
  const recording = path.join(work, `${name}.replay`);
  fs.writeFileSync(recording, result.recording);
  const replayed = playNative(config.native, recording);
  assert.equal(replayed.exitCode, 0);
  assert.equal(replayed.screenshots.length, shown.length);
  replayed.screenshots.forEach((rgb, i) => assert.ok(rgb.equals(shown[i]), `screenshot ${i + 1}`));
  const byMouse = playNative(config.native, path.join(config.gameReplays, `${name}.replay`));
  assert.equal(byMouse.screenshots.length, shown.length);
  byMouse.screenshots.forEach((rgb, i) => assert.ok(rgb.equals(shown[i]), `by mouse ${i + 1}`));
}

test('a winning game by keys alone replays to the same screenshots', {timeout: 300000}, async () => {
  await playAndCompare('playthrough', async (page) => {
    await playByKeys(page, commandsOf(path.join(lists, 'playthrough.list')));
    // The ending waits for a press once the child has walked off.
    for (const end = Date.now() + 90000; !(await page.evaluate(() => 'gloambeastResult' in window));) {
      if (Date.now() > end) throw new Error('the ending never took the press');
      if (await framed(page, ANYWHERE)) {
        await page.screenshot({path: path.join(work, 'ending.png')});
        await page.keyboard.press('Enter');
      }
      await page.waitForTimeout(500);
    }
  });
});

test('giving up by keys alone replays to the same screenshots', {timeout: 120000}, async () => {
  await playAndCompare('give_up', async (page) => {
    await playByKeys(page, [['Operate', 'Hotspot4']]);
    await chooseAt(page, GO_ON);  // Enter: the left button, go on playing
    await playByKeys(page, [['Operate', 'Hotspot3'], ['Operate', 'Hotspot4']]);
    await waitFor(page, GO_ON);
    await page.keyboard.press('Backspace');  // the right button: end
    await waitFor(page, ANYWHERE);
    await page.keyboard.press('Enter');
  });
});

test('with ?switch-scan the highlight steps on by itself and a tap anywhere chooses',
     {timeout: 120000}, async () => {
  const page = await browser.newPage({viewport: {width: 1024, height: 768}});
  try {
    await page.goto(`file://${config.page}?record&switch-scan=0.4`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    for (let i = 0; i < 3; ++i) await chooseAnywhere(page, ' ');
    // Round the verbs and on to Take, where a tap far from it chooses it.
    for (const verb of ['Operate', 'Take', 'Use', 'Operate']) await waitFor(page, VERBS[verb]);
    await waitFor(page, VERBS.Take);
    const before = await presses(page);
    await page.mouse.click(40, 700);
    await waitFor(page, ROWS[0]);  // the objects' scan starts from the first row
    assert.equal(await presses(page), before + 1);
    const lines = (await page.evaluate(() => FS.readFile('/recording.replay', {encoding: 'utf8'})))
        .trim().split('\n').map((line) => line.split(/\s+/).slice(1, 4).join(' '));
    const pressed = lines.lastIndexOf('285 134 1');
    assert.ok(pressed > 0, 'Take pressed at its centre');
    assert.equal(lines[pressed + 1], '285 134 0', 'and let go there; the tap itself presses nothing');
    assert.ok(lines.slice(pressed + 2).every((l) => l.endsWith(' 0')));
  } finally {
    await page.close();
  }
});

// A game controller as the Gamepad API gives it, held by the test: the
// D-pad moves the highlight and A chooses.
test('a game controller moves the highlight with its D-pad and chooses with A',
     {timeout: 120000}, async () => {
  const page = await browser.newPage({viewport: {width: 1024, height: 768}});
  try {
    await page.addInitScript(() => {
      const buttons = Array.from({length: 17}, () => ({pressed: false, value: 0}));
      window.testPad = {index: 0, connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0]};
      navigator.getGamepads = () => [window.testPad];
    });
    await page.goto(`file://${config.page}?record`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
    const push = async (button) => {
      await page.evaluate((b) => { window.testPad.buttons[b].pressed = true; }, button);
      await page.waitForTimeout(100);
      await page.evaluate((b) => { window.testPad.buttons[b].pressed = false; }, button);
      await page.waitForTimeout(100);
    };
    const kA = 0, kDown = 13;
    await push(kDown);  // shows the highlight
    for (let i = 0; i < 3; ++i) {
      const before = await presses(page);
      await waitFor(page, ANYWHERE);
      await push(kA);
      for (const end = Date.now() + 20000; await presses(page) === before;) {
        if (Date.now() > end) throw new Error('A was not taken');
        await page.waitForTimeout(5);
      }
    }
    await waitFor(page, VERBS.Operate);
    await push(kDown);
    await waitFor(page, VERBS.Take);
    await push(kA);
    await waitFor(page, ROWS[0]);  // Take chosen: the objects are offered
  } finally {
    await page.close();
  }
});
