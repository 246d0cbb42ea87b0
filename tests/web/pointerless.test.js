// Play without a pointer in the page: a winning game and giving up by keys
// alone, a win by one switch turned on with the page's own list, and giving
// up by a game controller, sent through the DevTools protocol, each step
// waiting for the highlight to stand where the player looks for it on the
// canvas. The game's recording (?record) replays in the native headless
// program to the page's own screenshots, which are also those of the same
// game by mouse.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const config = require('./support/config');
const {playNative} = require('./support/native');
const {browserAndFolder, pressesIn, targets} = require('./support/whole_games');

// The targets' areas from the game's own table: the verbs, the rows and
// pockets, the press anywhere and the quit question's "continue".
const {verbs: VERBS, objects: OBJECTS, anywhere: ANYWHERE, goOn: GO_ON} = targets();
const ROWS = ['Hotspot1', 'Hotspot2', 'Hotspot3', 'Hotspot4'].map((name) => OBJECTS[name]);
const POCKETS = ['ClockItem', 'KeyItem', 'RopeItem', 'CoinItem'];

const shared = browserAndFolder('pointerless');

// Where a choice presses: the middle of the area, as "x y".
const centre = ([x1, y1, x2, y2]) => `${Math.floor((x1 + x2) / 2)} ${Math.floor((y1 + y2) / 2)}`;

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
  return pressesIn(await page.evaluate(() => Gloam.recording)).length;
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
      const pocket = POCKETS.includes(object);
      const row = pocket ? POCKETS.indexOf(object) : Number(object.slice(-1)) - 1;
      await waitFor(page, ROWS[0]);
      for (let i = 1; i <= row; ++i) {
        await page.keyboard.press('ArrowDown');
        await waitFor(page, ROWS[i]);
      }
      if (pocket) await page.keyboard.press('ArrowRight');
      await chooseAt(page, OBJECTS[object]);
    }
  }
}

// One switch: Space as the scan comes onto each target wanted (one it is on
// already may be about to step on, so it is waited for afresh).
async function playBySwitch(page, commands) {
  const choose = async (area) => {
    if (await framed(page, area)) await waitFor(page, area, false);
    await chooseAt(page, area, ' ');
  };
  for (const [verb, ...objects] of commands) {
    await choose(VERBS[verb]);
    for (const object of objects) await choose(OBJECTS[object]);
  }
}

// The ending waits for a press once the child has walked off.
async function endingPress(page, key) {
  for (const end = Date.now() + 90000; !(await page.evaluate(() => 'gloambeastResult' in window));) {
    if (Date.now() > end) throw new Error('the ending never took the press');
    if (await framed(page, ANYWHERE)) {
      await page.screenshot({path: path.join(shared.work, 'ending.png')});
      await page.keyboard.press(key);
    }
    await page.waitForTimeout(500);
  }
}

// The title's walk right, its walk up and the play screen take a press
// each, after a first key shows the highlight.
async function beginByKeys(page) {
  await page.keyboard.press('ArrowDown');
  for (let i = 0; i < 3; ++i) await chooseAnywhere(page);
}

// Plays in the page, then replays its recording natively; both must show
// the pictures of the same game by mouse.
async function playAndCompare(name, play, {begin = beginByKeys, init = null} = {}) {
  const page = await shared.browser.newPage({viewport: {width: 1024, height: 768}});
  let result;
  try {
    if (init) await page.addInitScript(init);
    await page.goto(`file://${config.page}?record`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await begin(page);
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
  const recording = path.join(shared.work, `${name}.replay`);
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
    await endingPress(page, 'Enter');
  });
});

// Operate on the way out, "continue" by the left button, then out again and
// "end" by the right one: the moves of the give-up replay.
async function giveUp(page) {
  await playByKeys(page, [['Operate', 'Hotspot4']]);
  await chooseAt(page, GO_ON);
  await playByKeys(page, [['Operate', 'Hotspot3'], ['Operate', 'Hotspot4']]);
  await waitFor(page, GO_ON);
  await page.keyboard.press('Backspace');
  await waitFor(page, ANYWHERE);
  await page.keyboard.press('Enter');
}

test('giving up by keys alone replays to the same screenshots', {timeout: 120000}, async () => {
  await playAndCompare('give_up', giveUp);
});

test('with ?switch-scan the highlight steps on by itself and a tap anywhere chooses',
     {timeout: 120000}, async () => {
  const page = await shared.browser.newPage({viewport: {width: 1024, height: 768}});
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
    const lines = (await page.evaluate(() => Gloam.recording))
        .trim().split('\n').map((line) => line.split(/\s+/).slice(1, 4).join(' '));
    const take = centre(VERBS.Take);
    const pressed = lines.lastIndexOf(`${take} 1`);
    assert.ok(pressed > 0, 'Take pressed at its centre');
    assert.equal(lines[pressed + 1], `${take} 0`, 'and let go there; the tap itself presses nothing');
    assert.ok(lines.slice(pressed + 2).every((l) => l.endsWith(' 0')));
  } finally {
    await page.close();
  }
});

// The page's one-switch control, by keys: Tab to it, one step down from
// off to the shortest scan, Enter to hand the keys back to the game.
async function turnOnScanByKeys(page) {
  const focused = () => page.evaluate(() => document.activeElement.id);
  for (let i = 0; i < 6 && await focused() !== 'switch-scan'; ++i) await page.keyboard.press('Tab');
  assert.equal(await focused(), 'switch-scan');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await focused(), '', 'the keys are the game\'s again');
  assert.equal(await page.evaluate(() => localStorage.getItem('gloambeast.switchScan')), '0.5');
}

test('one switch turned on by keys in the page wins a game by the switch alone',
     {timeout: 360000}, async () => {
  await playAndCompare('playthrough', async (page) => {
    await playBySwitch(page, commandsOf(path.join(lists, 'playthrough.list')));
    await endingPress(page, ' ');
  }, {begin: async (page) => {
    assert.equal(await framed(page, ANYWHERE), false, 'no highlight before a key or a scan');
    await turnOnScanByKeys(page);
    for (let i = 0; i < 3; ++i) await chooseAnywhere(page, ' ');
  }});
});

test('the one-switch setting is kept: the next page scans from the start, at its step',
     {timeout: 60000}, async () => {
  const page = await shared.browser.newPage({viewport: {width: 1024, height: 768}});
  try {
    await page.addInitScript(() => localStorage.setItem('gloambeast.switchScan', '0.5'));
    await page.goto(`file://${config.page}?record`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    assert.equal(await page.evaluate(() => document.getElementById('switch-scan').value), '0.5');
    for (let i = 0; i < 3; ++i) await chooseAnywhere(page, ' ');
    for (const verb of ['Operate', 'Take', 'Use']) await waitFor(page, VERBS[verb]);
    // Off again by keys: the highlight stays where it was and the keys move it.
    await page.focus('#switch-scan');
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => localStorage.getItem('gloambeast.switchScan')), '');
    const shown = async () => {
      for (const verb of Object.keys(VERBS)) if (await framed(page, VERBS[verb])) return verb;
      return null;
    };
    await page.waitForTimeout(300);
    const stopped = await shown();
    assert.notEqual(stopped, null);
    await page.waitForTimeout(1500);  // three steps of the scan that was
    assert.equal(await shown(), stopped, 'the scan stopped');
    const [key, next] = stopped === 'Use' ? ['ArrowUp', 'Take'] : ['ArrowDown',
        stopped === 'Operate' ? 'Take' : 'Use'];
    await page.keyboard.press(key);
    await waitFor(page, VERBS[next]);
  } finally {
    await page.close();
  }
});

test('one switch turned on during a game holds for the next game, after Play again',
     {timeout: 120000}, async () => {
  // A kept game that gave up, all but its last press: the page opens at the
  // ending's wait for it.
  const text = fs.readFileSync(path.join(config.gameReplays, 'give_up.replay'), 'latin1');
  const last = pressesIn(text).at(-1).ms;
  const kept = text.split('\n').filter((line) => !(Number(line.split(/\s+/)[0]) >= last)).join('\n');
  const page = await shared.browser.newPage({viewport: {width: 1024, height: 768}});
  try {
    await page.addInitScript((game) => {
      if (!sessionStorage.getItem('seeded')) localStorage.setItem('gloambeast.game', game);
      sessionStorage.setItem('seeded', '1');
    }, kept);
    await page.goto(`file://${config.page}`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await page.waitForTimeout(1000);
    assert.equal(await framed(page, ANYWHERE), false, 'no highlight before a key or a scan');
    await turnOnScanByKeys(page);
    await waitFor(page, ANYWHERE);
    await page.keyboard.press(' ');  // the ending's press, by the switch
    await page.waitForSelector('#ending:not([hidden])');
    await page.click('#again');
    await page.waitForFunction(() => document.getElementById('ending').hidden);
    await waitFor(page, ANYWHERE);  // scanning from the start, no key pressed
    assert.equal(await page.evaluate(() => document.getElementById('switch-scan').value), '0.5');
  } finally {
    await page.close();
  }
});

// A game controller as the Gamepad API gives it, held by the test: the
// player's keys become its buttons, the D-pad for the arrows, A for Enter and
// B for Backspace, each pressed for a few of the page's polls.
function padPlayer(page) {
  const kButtons = {ArrowUp: 12, ArrowDown: 13, ArrowLeft: 14, ArrowRight: 15, Enter: 0,
                    Backspace: 1};
  const hold = async (button, pressed) => {
    await page.evaluate(([b, p]) => { window.testPad.buttons[b].pressed = p; }, [button, pressed]);
    await page.waitForTimeout(100);
  };
  return {
    evaluate: (...args) => page.evaluate(...args),
    waitForTimeout: (ms) => page.waitForTimeout(ms),
    screenshot: (options) => page.screenshot(options),
    keyboard: {press: async (key) => {
      assert.ok(key in kButtons, key);
      await hold(kButtons[key], true);
      await hold(kButtons[key], false);
    }},
  };
}

test('giving up by a game controller: its D-pad moves, A chooses and B ends',
     {timeout: 120000}, async () => {
  await playAndCompare('give_up', (page) => giveUp(padPlayer(page)), {
    init: () => {
      const buttons = Array.from({length: 17}, () => ({pressed: false, value: 0}));
      window.testPad = {index: 0, connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0]};
      navigator.getGamepads = () => [window.testPad];
    },
    begin: async (page) => {
      await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
      await beginByKeys(padPlayer(page));
    },
  });
});
