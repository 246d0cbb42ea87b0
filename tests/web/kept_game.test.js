// The child's game kept in the browser's storage: a reload goes on with it
// showing exactly what a game never interrupted shows; a kept game that is
// broken or too long is dropped with a console line; an ending and the New
// game button forget it; reading aloud stays as the child left it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, canvasPixels, settle, pressAt} = require('./support/browser');

const KEY = 'gloambeast.game';
const START = [160, 100];
const OPERATE = [285, 105], TAKE = [285, 135];
const ROW = [[165, 10], [165, 30], [165, 50], [165, 70]];
// Into the start room, then into the rope room and back out to the start room.
const BEFORE_RELOAD = [START, START, OPERATE, ROW[1], OPERATE, ROW[1]];
const AFTER_RELOAD = [TAKE, ROW[0], OPERATE, ROW[3]];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// A fresh browser profile; seed, if given, is the kept game stored before
// the page first loads.
async function openPage(seed = null) {
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, hasTouch: true});
  if (seed !== null) {
    await context.addInitScript(([key, text]) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem(key, text);
    }, [KEY, seed]);
  }
  const page = await context.newPage();
  const console = [];
  page.on('console', (line) => console.push(line.text()));
  await page.goto(`file://${config.page}`);
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  return {context, page, console};
}

async function play(page, presses) {
  for (const at of presses) {
    await page.waitForTimeout(300);
    await pressAt(page, at);
  }
}

const kept = (page) => page.evaluate((key) => localStorage.getItem(key), KEY);

test('a reloaded game goes on where it was, with the same pixels as one never interrupted',
     async () => {
  const whole = await openPage();
  let uninterrupted;
  try {
    await play(whole.page, [...BEFORE_RELOAD, ...AFTER_RELOAD]);
    uninterrupted = await canvasPixels(whole.page);
  } finally {
    await whole.context.close();
  }

  const {context, page} = await openPage();
  try {
    await play(page, BEFORE_RELOAD);
    const before = await canvasPixels(page);
    await page.reload();
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await settle(page);
    assert.ok((await canvasPixels(page)).equals(before), 'the reload did not show the game as it was');
    assert.equal(await page.evaluate(() => Gloam.clicksSounded), 0, 'the game played through clicked');
    await play(page, AFTER_RELOAD);
    assert.ok((await canvasPixels(page)).equals(uninterrupted),
              'the resumed game differs from the one never interrupted');
    assert.match(await kept(page), /^(\d+ \d+ \d+ \d+\n)+$/);
  } finally {
    await context.close();
  }
});

test('a kept game that does not parse or is too long is dropped, and a new one starts', async () => {
  const cases = [
    {name: 'a bad line', text: '0 0 0 0\n100 400 20 1\n', says: /line 2: .*x/},
    {name: 'time going back', text: '0 0 0 0\n100 10 20 1\n50 10 20 0\n', says: /line 3/},
    {name: 'not a replay at all', text: '{"game": 1}', says: /line 1/},
    {name: 'too long', text: '0 0 0 0\n' + '#'.repeat(2000001), says: /characters long/},
  ];
  for (const c of cases) {
    const {context, page, console} = await openPage(c.text);
    try {
      await page.waitForTimeout(300);
      const dropped = console.filter((line) => /kept game is dropped/.test(line));
      assert.equal(dropped.length, 1, `${c.name}: ${console.join(' | ')}`);
      assert.match(dropped[0], c.says, c.name);
      // The title plays, a press starts the game, and the new game is kept.
      await play(page, [START, START]);
      await page.waitForTimeout(800);
      const record = await kept(page);
      assert.match(record || '', /^(\d+ \d+ \d+ \d+\n)+$/, c.name);
    } finally {
      await context.close();
    }
  }
});

test('both endings forget the kept game', async () => {
  for (const name of ['give_up.replay', 'playthrough.replay']) {
    const text = fs.readFileSync(path.join(config.gameReplays, name), 'latin1');
    const {context, page} = await openPage(text);
    try {
      await page.waitForSelector('#ending:not([hidden])', {timeout: 60000});
      assert.equal(await kept(page), null, name);
    } finally {
      await context.close();
    }
  }
});

test('New game asks with a first tap and starts afresh on the second; reading aloud stays',
     async () => {
  const {context, page} = await openPage();
  try {
    await play(page, [START, START, OPERATE, ROW[1]]);
    await page.waitForFunction(() => Gloam.readingAloud !== null);
    const readAloud = await page.evaluate(() => Gloam.readingAloud);
    await page.keyboard.press('r');
    await page.waitForFunction((was) => Gloam.readingAloud === !was, readAloud);
    const played = await canvasPixels(page);
    await page.waitForTimeout(800);
    assert.ok((await kept(page)).length > 20);

    await page.tap('#new-game');
    assert.equal(await page.getAttribute('#new-game', 'aria-pressed'), 'true');
    await page.waitForTimeout(300);
    assert.ok((await kept(page)).length > 20, 'one tap forgot the game');
    await Promise.all([page.waitForEvent('load'), page.tap('#new-game')]);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    await settle(page);
    assert.ok(!(await canvasPixels(page)).equals(played), 'the game went on after New game');
    await page.waitForFunction(() => Gloam.readingAloud !== null);
    assert.equal(await page.evaluate(() => Gloam.readingAloud), !readAloud,
                 'reading aloud is not as it was left');
    assert.equal(await page.getAttribute('#speaker', 'aria-pressed'), String(!readAloud));
  } finally {
    await context.close();
  }
});
