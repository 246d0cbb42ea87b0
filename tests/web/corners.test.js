// The corners of the page around the picture: the ending over the game with
// its words read aloud and the buttons still reachable, the fullscreen
// button showing its state, the picture asking to turn a phone held upright,
// a hidden tab at rest, and what a screen reader and the Tab key find.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, settle} = require('./support/browser');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function openPage({viewport = {width: 1024, height: 768}, query = '', init = null} = {}) {
  const context = await browser.newContext({viewport, hasTouch: true});
  if (init) await context.addInitScript(init.script, init.arg);
  const page = await context.newPage();
  await page.goto(`file://${config.page}${query}`);
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  return {context, page};
}

// What is on top at the middle of an element.
const topmost = (page, selector) => page.evaluate((s) => {
  const box = document.querySelector(s).getBoundingClientRect();
  const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
  return hit.closest('[id]').id;
}, selector);

test('the ending covers the game, reads its words aloud and leaves the buttons usable', async () => {
  // A kept game that gives up, with reading aloud: the page opens at its end.
  const kept = fs.readFileSync(path.join(config.gameReplays, 'give_up.replay'), 'latin1');
  const {context, page} = await openPage({query: '?read-aloud', init: {arg: kept, script: (text) => {
    window.speechHeard = [];
    const speak = speechSynthesis.speak.bind(speechSynthesis);
    speechSynthesis.speak = (u) => { window.speechHeard.push(u.text); speak(u); };
    if (!sessionStorage.getItem('seeded')) localStorage.setItem('gloambeast.game', text);
    sessionStorage.setItem('seeded', '1');
  }}});
  try {
    await page.waitForSelector('#ending:not([hidden])', {timeout: 60000});
    const heard = await page.evaluate(() => window.speechHeard);
    assert.match(heard[heard.length - 1], /thanks for playing gloam beast.*Play again/i);
    assert.equal(await page.evaluate(() =>
      getComputedStyle(document.getElementById('ending')).backgroundColor), 'rgb(0, 0, 0)');
    for (const button of ['#speaker', '#switch-scan', '#fullscreen', '#new-game', '#again']) {
      assert.equal(await topmost(page, button), button.slice(1), `${button} is covered`);
    }
    await page.click('#speaker');
    await page.waitForFunction(() => !Gloam.readingAloud);
  } finally {
    await context.close();
  }
});

test('the fullscreen button shows whether the page fills the screen', async () => {
  const {context, page} = await openPage();
  try {
    const state = () => page.evaluate(() => {
      const b = document.getElementById('fullscreen');
      return [b.getAttribute('aria-pressed'), b.getAttribute('aria-label')];
    });
    // The button follows the change the browser announces.
    const settled = (on) => page.waitForFunction((want) =>
      (document.fullscreenElement !== null) === want &&
      document.getElementById('fullscreen').getAttribute('aria-pressed') === String(want), on);
    assert.deepEqual(await state(), ['false', 'Fullscreen']);
    await page.click('#fullscreen');
    await settled(true);
    assert.deepEqual(await state(), ['true', 'Leave fullscreen']);
    await page.keyboard.press('F11');
    await settled(false);
    assert.deepEqual(await state(), ['false', 'Fullscreen']);
  } finally {
    await context.close();
  }
});

test('a phone held upright shows the turning picture below the game, sideways none', async () => {
  for (const [viewport, shown] of [[{width: 390, height: 844}, true],
                                   [{width: 844, height: 390}, false],
                                   [{width: 1024, height: 768}, false]]) {
    const {context, page} = await openPage({viewport});
    try {
      const hint = await page.evaluate(() => {
        const turn = document.getElementById('turn');
        const box = turn.querySelector('svg').getBoundingClientRect();
        return {visible: getComputedStyle(turn).display !== 'none', top: box.top,
                bottom: box.bottom, hidden: turn.getAttribute('aria-hidden')};
      });
      assert.equal(hint.visible, shown, `${viewport.width} x ${viewport.height}`);
      assert.equal(hint.hidden, 'true');
      if (shown) {
        // The picture is 3/4 of the width tall, in the middle of the height.
        const pictureBottom = viewport.height / 2 + viewport.width * 3 / 8;
        assert.ok(hint.top >= pictureBottom && hint.bottom <= viewport.height,
                  `the hint at ${hint.top}-${hint.bottom} overlaps the picture`);
      }
    } finally {
      await context.close();
    }
  }
});

// The tab's visibility as the test sets it, with the browser's own event.
function controllableVisibility() {
  let hidden = false;
  Object.defineProperty(document, 'hidden', {get: () => hidden});
  Object.defineProperty(document, 'visibilityState', {get: () => (hidden ? 'hidden' : 'visible')});
  window.setTabHidden = (value) => {
    hidden = value;
    document.dispatchEvent(new Event('visibilitychange'));
  };
  window.timersSet = 0;
  const setTimeoutOf = window.setTimeout, frameOf = window.requestAnimationFrame;
  window.setTimeout = (...args) => { ++window.timersSet; return setTimeoutOf(...args); };
  window.requestAnimationFrame = (f) => { ++window.timersSet; return frameOf(f); };
}

test('a hidden tab does no work, and the game goes on when it shows again', async () => {
  const {context, page} = await openPage({init: {script: controllableVisibility}});
  try {
    // Hidden during the title's walk, and then while the game waits.
    await page.waitForTimeout(300);
    await page.evaluate(() => window.setTabHidden(true));
    await page.waitForTimeout(200);
    const [frames, timers] = await page.evaluate(() => [Gloam.framesShown, window.timersSet]);
    await page.waitForTimeout(2500);
    assert.deepEqual(await page.evaluate(() => [Gloam.framesShown, window.timersSet]),
                     [frames, timers], 'the hidden page drew or set timers');
    await page.evaluate(() => window.setTabHidden(false));
    await page.waitForFunction((n) => Gloam.framesShown > n + 10, frames);
    await settle(page);
  } finally {
    await context.close();
  }
});

test('the canvas names the game, icons are hidden from screen readers, Tab goes left to right',
     async () => {
  const {context, page} = await openPage();
  try {
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('screen');
      return [c.getAttribute('role'), c.getAttribute('aria-label')];
    });
    assert.equal(canvas[0], 'application');
    assert.match(canvas[1], /Gloambeast/);
    assert.equal(await page.evaluate(() =>
      [...document.querySelectorAll('button svg')].every((s) => s.getAttribute('aria-hidden') === 'true')),
    true);
    const order = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['speaker', 'switch-scan', 'new-game', 'fullscreen']);
    const lefts = await page.evaluate((ids) => ids.map((id) =>
      document.getElementById(id).getBoundingClientRect().left), order);
    assert.ok(lefts.every((left, i) => i === 0 || lefts[i - 1] < left), `${lefts}`);
  } finally {
    await context.close();
  }
});
