// Reading aloud in the page: the words handed to the browser's speech, in
// order and with the desktop's cuts, are what the native program's speech
// log says for the same replay; the speaker button and R turn it on and
// off; and the game's pictures are the same with it on.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {spawnSync} = require('node:child_process');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, playInPage} = require('./support/browser');
const {playNative} = require('./support/native');
const {serveReplaySite} = require('./support/server');

// Headless Chromium has no voices: what the page hands to speechSynthesis is
// kept in window.speechHeard, each cut as 'cancel'.
function listenToSpeech() {
  window.speechHeard = [];
  if (!window.speechSynthesis) return;
  const synth = window.speechSynthesis;
  const speak = synth.speak.bind(synth), cancel = synth.cancel.bind(synth);
  synth.speak = (u) => { window.speechHeard.push({text: u.text, rate: u.rate}); speak(u); };
  synth.cancel = () => { window.speechHeard.push('cancel'); cancel(); };
}

// The same words whatever the form: the screen's capitals and marks, or the
// voice's lower case and sentences.
function letters(text) { return text.toLowerCase().replace(/[^a-z]/g, ''); }

const REPLAY = 'replays/give_up.replay';
// What the child clicks in it: the names the next words follow uncut.
const PICKS = new Set(['OPERATE', 'GO TO BED', 'BLUE DOOR']);

let site, server, browser;

before(async () => {
  server = await serveReplaySite();
  site = server.site;
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

function nativeSpeechLog(replay) {
  const log = path.join(site, 'speech.log');
  const run = spawnSync(config.native.program, ['--headless', '--data', config.native.data,
                                                '--replay', replay, '--read-aloud',
                                                '--speech-log', log], {encoding: 'latin1'});
  assert.equal(run.status, 0, run.stderr);
  return fs.readFileSync(log, 'latin1').split('\n').filter(Boolean)
      .map((line) => line.slice(line.indexOf(' ') + 1));
}

test('?read-aloud speaks what the native speech log says, cut as on the desktop', async () => {
  const shown = nativeSpeechLog(path.join(site, REPLAY));
  const web = await playInPage(browser, server.page, REPLAY,
                               {query: '&read-aloud', initScript: listenToSpeech});
  assert.equal(web.exitCode, 0);
  const spoken = web.speech.filter((s) => s !== 'cancel');
  assert.deepEqual(spoken.map((s) => letters(s.text)), shown.map(letters));
  // The voice's form, not the screen's, and slower than the default.
  assert.equal(spoken[0].text, 'gloam beast.');
  assert.ok(spoken.some((s) => s.text === 'the door seems to be locked.'));
  for (const s of spoken) {
    assert.equal(s.text, s.text.toLowerCase());
    assert.ok(s.rate < 1 && s.rate >= 0.8, `rate ${s.rate}`);
  }
  // Each new thing cuts the last, except the words after a pick.
  let i = 0;
  web.speech.forEach((s, at) => {
    if (s === 'cancel') return;
    const cut = web.speech[at - 1] === 'cancel';
    assert.equal(cut, i === 0 || !PICKS.has(shown[i - 1]), `${shown[i]}: cut ${cut}`);
    ++i;
  });
});

test('reading aloud leaves every screenshot as it is', async () => {
  const native = playNative(config.native, path.join(site, REPLAY));
  const web = await playInPage(browser, server.page, REPLAY,
                               {query: '&read-aloud', initScript: listenToSpeech});
  assert.ok(web.speech.length > 0, 'nothing was spoken');
  assert.equal(web.exitCode, native.exitCode);
  assert.equal(web.stdout, native.stdout);
  assert.equal(web.screenshots.length, native.screenshots.length);
  web.screenshots.forEach((shot, i) => {
    assert.ok(shot.equals(native.screenshots[i]), `screenshot ${i + 1} differs`);
  });
});

async function openPage(initScript, query = '') {
  const page = await browser.newPage();
  await page.addInitScript(initScript);
  await page.goto(`file://${config.page}${query}`);
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  return page;
}

async function heard(page, count) {
  await page.waitForFunction((n) => window.speechHeard.filter((s) => s !== 'cancel').length >= n,
                             count);
  return page.evaluate(() => window.speechHeard.filter((s) => s !== 'cancel').map((s) => s.text));
}

test('the speaker button and R turn reading aloud on and off, saying so', async () => {
  const page = await openPage(listenToSpeech);
  try {
    const button = page.locator('#speaker');
    assert.equal(await button.isVisible(), true);
    assert.equal(await button.getAttribute('aria-pressed'), 'false');
    assert.equal(await button.getAttribute('aria-label'), 'Reading aloud: off');
    await page.waitForTimeout(500);
    assert.deepEqual(await page.evaluate(() => window.speechHeard), [], 'off by default');

    await button.click();
    assert.deepEqual(await heard(page, 1), ['reading aloud']);
    await page.waitForFunction(() => Gloam.readingAloud);
    assert.equal(await button.getAttribute('aria-pressed'), 'true');
    assert.equal(await button.getAttribute('aria-label'), 'Reading aloud: on');

    await page.keyboard.press('r');
    assert.deepEqual((await heard(page, 2)).slice(0, 2), ['reading aloud', 'quiet']);
    await page.waitForFunction(() => !Gloam.readingAloud);
    assert.equal(await button.getAttribute('aria-pressed'), 'false');
  } finally {
    await page.close();
  }
});

test('without speechSynthesis the speaker button is hidden and the game still runs', async () => {
  const page = await openPage(() => { delete window.speechSynthesis; }, '?read-aloud');
  try {
    assert.equal(await page.isHidden('#speaker'), true);
    await page.keyboard.press('r');
    await page.waitForTimeout(300);
    assert.equal(await page.isHidden('#message'), true);
  } finally {
    await page.close();
  }
});
