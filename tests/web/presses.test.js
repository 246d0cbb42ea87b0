// Presses in the page by real touch: whole games played by taps, long
// presses and two-finger taps sent through the DevTools protocol, against
// the native program's speech log of the same commands. Each press goes
// once the page has spoken all that the native game had said before it, so
// the page keeps the game's pace without a clock of its own.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const config = require('./support/config');
const {screenPoint} = require('./support/browser');
const {nativeSpeechLog} = require('./support/native');
const {listenToSpeech} = require('./support/stand_in_voice');
const {browserAndFolder, pressesIn} = require('./support/whole_games');

const TABLET = {viewport: {width: 1180, height: 820}, deviceScaleFactor: 2, hasTouch: true};
const LONG_PRESS_MS = 800;  // past the game's 600 ms
const SAY_TIMEOUT_MS = 20000;

const shared = browserAndFolder('presses');

function pressesOf(replay) { return pressesIn(fs.readFileSync(replay, 'latin1')); }

// The native game's speech log for a replay: each text with its game time.
function nativeSaid(replay) { return nativeSpeechLog(config.native, replay); }

function saidBefore(said, ms) { return said.filter((s) => s.ms < ms).length; }

async function openGame() {
  const context = await shared.browser.newContext(TABLET);
  const page = await context.newPage();
  await page.addInitScript(listenToSpeech);
  await page.goto(`file://${config.page}?read-aloud`);
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  const cdp = await context.newCDPSession(page);
  return {context, page, cdp};
}

// What the page has spoken so far, in order.
async function spoken(page) {
  return page.evaluate(() => window.speechHeard.filter((s) => s !== 'cancel').map((s) => s.text));
}

// Until the page has spoken this many texts, and a moment more for the game
// to go from saying it to asking for the next press.
async function untilSaid(page, count, timeout = SAY_TIMEOUT_MS) {
  await page.waitForFunction(
      (n) => window.speechHeard.filter((s) => s !== 'cancel').length >= n, count, {timeout});
  await page.waitForTimeout(100);
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent',
                 {type, touchPoints: points.map((p, i) => ({x: p.x, y: p.y, id: i + 1}))});
}

// A finger's press at game pixel (gx, gy): 'tap', 'long' or 'two fingers'.
async function press(game, gx, gy, how = 'tap') {
  const p = await screenPoint(game.page, gx, gy);
  const points = how === 'two fingers' ? [p, {x: p.x + 40, y: p.y}] : [p];
  if (how === 'two fingers') await touch(game.cdp, 'touchStart', points.slice(0, 1));
  await touch(game.cdp, 'touchStart', points);
  if (how === 'long') await game.page.waitForTimeout(LONG_PRESS_MS);
  await touch(game.cdp, 'touchEnd', []);
}

// Plays presses [0, end) of the replay by touch: the left button as a tap,
// the right as `right`; the middle one has no finger and is left out.
async function playPresses(game, presses, said, end, right = 'long') {
  for (let i = 0; i < end; ++i) {
    const p = presses[i];
    if (p.buttons === 4) continue;
    await untilSaid(game.page, saidBefore(said, p.ms));
    await press(game, p.x, p.y, p.buttons & 2 ? right : 'tap');
  }
}

const ending = (page) => page.evaluate(() => !document.getElementById('ending').hidden);

test('a whole game by taps: the winning ending waits for a new tap, then offers Play again',
     async () => {
  const replay = path.join(config.gameReplays, 'playthrough.replay');
  const said = nativeSaid(replay), presses = pressesOf(replay);
  const game = await openGame();
  try {
    await playPresses(game, presses, said, presses.length - 1);
    await untilSaid(game.page, said.length, 60000);  // the winning sequence lasts some 28 s
    const heard = await spoken(game.page);
    assert.equal(heard.length, said.length, 'the page said what the native game said');
    assert.equal(said.at(-1).text, 'PRESS MOUSE BOTTON TO END');
    await game.page.waitForTimeout(1500);
    assert.equal(await ending(game.page), false, 'the ending closed without a new tap');
    // The voice speaks to a finger; the screen's words stay the game's.
    assert.equal(heard.at(-1), 'tap to end.');
    await press(game, 160, 100);
    await game.page.waitForFunction(() => window.gloambeastResult !== undefined);
    assert.equal(await game.page.evaluate(() => window.gloambeastResult.exitCode), 0);
    assert.equal(await ending(game.page), true, 'Play again is offered');
  } finally {
    await game.context.close();
  }
});

test('a tap during a slide is dropped and the answer shows', async () => {
  const replay = path.join(config.gameReplays, 'playthrough.replay');
  const said = nativeSaid(replay), presses = pressesOf(replay);
  const line = said.findIndex((s) => s.text === 'NOW YOU HAVE THE KEY');
  assert.ok(line > 0);
  // The press that takes the key: the last one before its answer.
  const take = presses.filter((p) => p.ms < said[line].ms).length - 1;
  const game = await openGame();
  try {
    await playPresses(game, presses, said, take + 1);
    // The key slides for 1.8 s; meanwhile Operate and then the way back.
    await game.page.waitForTimeout(400);
    await press(game, 285, 105);
    await game.page.waitForTimeout(150);
    await press(game, 165, 70);
    await untilSaid(game.page, line + 1);
    await game.page.waitForTimeout(1000);
    const heard = await spoken(game.page);
    assert.equal(heard.at(-1), 'now you have the key.');
    assert.equal(heard.length, line + 1, `said after the answer: ${heard.slice(line + 1)}`);
  } finally {
    await game.context.close();
  }
});

for (const right of ['long', 'two fingers']) {
  test(`a ${right === 'long' ? 'long press' : 'two-finger tap'} at the quit question ends the game`,
       async () => {
    const replay = path.join(config.gameReplays, 'give_up.replay');
    const said = nativeSaid(replay), presses = pressesOf(replay);
    const game = await openGame();
    try {
      await playPresses(game, presses, said, presses.length, right);
      await game.page.waitForFunction(() => window.gloambeastResult !== undefined);
      assert.equal(await game.page.evaluate(() => window.gloambeastResult.exitCode), 0);
      // What the game said; the page may go on to read its ending aloud.
      const heard = (await spoken(game.page)).slice(0, said.length);
      assert.equal(said.at(-1).text,
                   'YOU DECIDE TO SOLVE THE MYSTERY ANOTHER DAY PRESS MOUSE BUTTON TO END');
      assert.equal(heard.at(-1), 'you decide to solve the mystery another day. tap to end.');
      assert.ok(heard.includes('do you really want to end. tap, continue. long press, end.'),
                heard.join(' | '));
    } finally {
      await game.context.close();
    }
  });
}
