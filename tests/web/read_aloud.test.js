// Reading aloud in the page: the words handed to the browser's speech, in
// order and uncut, are what the native program's speech log says for the
// same replay, and the desktop's queue drops what would lag too far; the
// speaker button and R turn it on and off, on by default; and the game's
// pictures are the same with it on.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, playInPage} = require('./support/browser');
const {nativeSpeechLog: speechLogOf, playNative} = require('./support/native');
const {serveReplaySite} = require('./support/server');
const {listenToSpeech} = require('./support/stand_in_voice');

// The same words whatever the form: the screen's capitals and marks, or the
// voice's lower case and sentences.
function letters(text) { return text.toLowerCase().replace(/[^a-z]/g, ''); }

const REPLAY = 'replays/give_up.replay';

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
  return speechLogOf(config.native, replay).map((said) => said.text);
}

test('?read-aloud speaks what the native speech log says, in order and uncut', async () => {
  const shown = nativeSpeechLog(path.join(site, REPLAY));
  // On the wall clock, as played: the page gives the voice its turns.
  const web = await playInPage(browser, server.page, REPLAY,
                               {query: '&read-aloud&realtime', initScript: listenToSpeech});
  assert.equal(web.exitCode, 0);
  const spoken = web.speech.filter((s) => s !== 'cancel');
  assert.deepEqual(spoken.map((s) => letters(s.text)), shown.map(letters));
  // The voice's form, not the screen's, and at a child's pace.
  assert.equal(spoken[0].text, 'gloam beast.');
  assert.ok(spoken.some((s) => s.text === 'the door seems to be locked.'));
  for (const s of spoken) {
    assert.equal(s.text, s.text.toLowerCase());
    assert.ok(s.rate < 0.8 && s.rate >= 0.7, `rate ${s.rate}`);
  }
  // Only the game's end cuts anything.
  assert.ok(web.speech.slice(0, -1).every((s) => s !== 'cancel'), 'cut before the end');
});

test('a voice slower than the game drops what would lag, never cutting, in order', async () => {
  const shown = nativeSpeechLog(path.join(site, REPLAY)).map(letters);
  // The replay runs as fast as the page goes, far ahead of any voice.
  const web = await playInPage(browser, server.page, REPLAY, {
    query: '&read-aloud',
    initScript: `window.fakeSpeechMsPerLetter = 60; (${listenToSpeech})();`,
  });
  assert.equal(web.exitCode, 0);
  const cancel = web.speech.indexOf('cancel');
  assert.ok(cancel === -1 || cancel === web.speech.length - 1, 'cut before the end');
  const spoken = web.speech.filter((s) => s !== 'cancel').map((s) => letters(s.text));
  assert.equal(spoken[0], letters('GLOAMBEAST'));
  assert.ok(spoken.length < shown.length, 'nothing was dropped');
  let at = 0;
  for (const words of spoken) {
    at = shown.indexOf(words, at);
    assert.notEqual(at, -1, `${words}: not in the log's order`);
    ++at;
  }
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

// Waits until the last words handed over are these.
async function lastHeard(page, words) {
  await page.waitForFunction((w) => {
    const said = window.speechHeard.filter((s) => s !== 'cancel');
    return said.length > 0 && said[said.length - 1].text === w;
  }, words);
}

async function heard(page, count) {
  await page.waitForFunction((n) => window.speechHeard.filter((s) => s !== 'cancel').length >= n,
                             count);
  return page.evaluate(() => window.speechHeard.filter((s) => s !== 'cancel').map((s) => s.text));
}

test('reading aloud is on at first; the speaker button and R turn it off and on', async () => {
  const page = await openPage(listenToSpeech);
  try {
    const button = page.locator('#speaker');
    assert.equal(await button.isVisible(), true);
    await page.waitForFunction(() => Gloam.readingAloud === true);
    assert.equal(await button.getAttribute('aria-pressed'), 'true');
    assert.equal(await button.getAttribute('aria-label'), 'Reading aloud: on');
    assert.equal((await heard(page, 1))[0], 'gloam beast.', 'the title is read at first');

    await button.click();
    await page.waitForFunction(() => !Gloam.readingAloud);
    assert.equal(await button.getAttribute('aria-pressed'), 'false');
    assert.equal(await button.getAttribute('aria-label'), 'Reading aloud: off');
    await lastHeard(page, 'quiet');

    await page.keyboard.press('r');
    await page.waitForFunction(() => Gloam.readingAloud);
    assert.equal(await button.getAttribute('aria-pressed'), 'true');
    await lastHeard(page, 'reading aloud');
  } finally {
    await page.close();
  }
});

test('?quiet starts without reading aloud', async () => {
  const page = await openPage(listenToSpeech, '?quiet');
  try {
    await page.waitForFunction(() => Gloam.readingAloud === false);
    await page.waitForTimeout(500);
    assert.deepEqual(await page.evaluate(() => window.speechHeard), []);
    assert.equal(await page.locator('#speaker').getAttribute('aria-pressed'), 'false');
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
