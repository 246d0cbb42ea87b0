// The game in another language in the page: ?lang=de plays, shows and hands
// to the browser's speech the native program's German, with the language
// set; the browser's languages choose when the page is not told; a replay
// stays English unless told; the page's choice is kept for the next game.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, playInPage, pressAt, settle} = require('./support/browser');
const {nativeSpeechLog, playNative} = require('./support/native');
const {serveReplaySite} = require('./support/server');
const {listenToSpeech} = require('./support/stand_in_voice');

// A device whose only voice is English.
function onlyAnEnglishVoice() { window.fakeVoices = [{lang: 'en-US', name: 'English'}]; }

function letters(text) { return text.toLowerCase().replace(/[^a-zäöüß]/g, ''); }

const REPLAY = 'replays/give_up.replay';
const START = [160, 100];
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

test('?lang=de plays as the native program does with --language de', async () => {
  const native = playNative(config.native, path.join(site, REPLAY), ['--language', 'de']);
  const english = playNative(config.native, path.join(site, REPLAY));
  const web = await playInPage(browser, server.page, REPLAY, {query: '&lang=de'});
  assert.equal(web.exitCode, native.exitCode);
  assert.equal(web.stdout, 'DANKE FÜRS SPIELEN VON GLOAMBEAST\n');
  assert.equal(web.stdout, native.stdout);
  assert.equal(web.screenshots.length, native.screenshots.length);
  web.screenshots.forEach((shot, i) => assert.ok(shot.equals(native.screenshots[i]), `shot ${i + 1}`));
  // German words, not English ones, in the panel.
  assert.ok(web.screenshots.some((shot, i) => !shot.equals(english.screenshots[i])));
});

test('?lang=de hands the German words to speak, with lang set', async () => {
  const shown = nativeSpeechLog(config.native, path.join(site, REPLAY), ['--language', 'de'])
                    .map((said) => said.text);
  assert.ok(shown.includes('WILLST DU WIRKLICH AUFHÖREN? LINKE TASTE  - WEITER RECHTE TASTE - ENDE'));
  const web = await playInPage(browser, server.page, REPLAY,
                               {query: '&lang=de&read-aloud&realtime', initScript: listenToSpeech});
  assert.equal(web.exitCode, 0);
  const said = web.speech.filter((s) => s !== 'cancel');
  assert.deepEqual(said.map((s) => letters(s.text)), shown.map(letters));
  for (const s of said) assert.equal(s.lang, 'de');
});

test('with no voice for the language the speaker button says so and nothing is spoken', async () => {
  const web = await playInPage(browser, server.page, REPLAY, {
    query: '&lang=de&read-aloud',
    initScript: `(${listenToSpeech})(); (${onlyAnEnglishVoice})();`,
  });
  assert.equal(web.exitCode, 0);
  assert.deepEqual(web.speech, []);
});

test('a replay is English unless told, whatever the browser\'s languages', async () => {
  const context = await browser.newContext({locale: 'fr-FR'});
  try {
    const page = await context.newPage();
    await page.goto(`${server.page}?replay=${encodeURIComponent(REPLAY)}`);
    await page.waitForFunction(() => window.gloambeastResult !== undefined, null, {timeout: 60000});
    const result = await page.evaluate(() => window.gloambeastResult);
    assert.equal(result.stdout, 'THANKS FOR PLAYING GLOAMBEAST\n');
  } finally {
    await context.close();
  }
});

// Into the start room and out again by the quit question, by hand.
async function giveUpByHand(page) {
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  for (let i = 0; i < 2; ++i) {
    await page.waitForTimeout(500);
    await pressAt(page, START);
  }
  await pressAt(page, [285, 105], 'left');   // Operate
  await pressAt(page, [165, 70], 'left');    // the last row: the question
  await pressAt(page, [200, 150], 'right');  // the right button ends
  await pressAt(page, START);                // past the last word
  await page.waitForSelector('#ending:not([hidden])', {timeout: 30000});
}

test('the browser\'s languages choose, and the page\'s choice is kept for the next game', async () => {
  const context = await browser.newContext({locale: 'pt-BR', viewport: {width: 1280, height: 800},
                                            hasTouch: true});
  try {
    const page = await context.newPage();
    await page.goto(`file://${config.page}`);
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'pt-BR');
    await giveUpByHand(page);
    assert.equal(await page.textContent('#credit'), 'OBRIGADO POR JOGAR GLOAMBEAST');
    const names = await page.$$eval('#language option', (options) => options.map((o) => o.textContent));
    assert.deepEqual(names, ['English', 'Español', 'Français', 'Deutsch', 'Italiano',
                             'Português (Brasil)']);
    assert.equal(await page.inputValue('#language'), 'pt-BR');
    // Chosen at the end, spoken from the next game on.
    await page.selectOption('#language', 'de');
    assert.equal(await page.evaluate(() => localStorage.getItem('gloambeast.language')), 'de');
    await page.click('#again');
    await settle(page);
    await giveUpByHand(page);
    assert.equal(await page.textContent('#credit'), 'DANKE FÜRS SPIELEN VON GLOAMBEAST');
    // The next page opened takes the kept choice over the browser's; ?lang wins over both.
    const next = await context.newPage();
    await next.goto(`file://${config.page}`);
    assert.equal(await next.evaluate(() => document.documentElement.lang), 'de');
    const told = await context.newPage();
    await told.goto(`file://${config.page}?lang=es`);
    assert.equal(await told.evaluate(() => document.documentElement.lang), 'es');
  } finally {
    await context.close();
  }
});

// The page's own words: the buttons' names and titles, the end's button and
// the language list, and what the speaker says and shows as it turns.
async function pageWords(page) {
  return page.evaluate(() => {
    const attributes = (id, ...names) => names.map((n) => document.getElementById(id).getAttribute(n));
    return {
      speaker: attributes('speaker', 'title', 'aria-label'),
      newGame: attributes('new-game', 'title', 'aria-label'),
      fullscreen: attributes('fullscreen', 'title', 'aria-label'),
      canvas: attributes('screen', 'aria-label'),
      again: document.getElementById('again').textContent,
      language: attributes('language', 'aria-label'),
    };
  });
}

test('?lang=de shows the page\'s own words in German, and the next game\'s language its own', async () => {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}, hasTouch: true});
  try {
    const page = await context.newPage();
    await page.addInitScript(listenToSpeech);
    await page.goto(`file://${config.page}?lang=de`);
    await page.waitForFunction(() => Gloam.readingAloud !== null);
    assert.deepEqual(await pageWords(page), {
      speaker: ['Vorlesen (R)', 'Vorlesen: an'],
      newGame: ['Neues Spiel', 'Neues Spiel'],
      fullscreen: ['Vollbild (F11)', 'Vollbild'],
      canvas: ['Gloambeast, das Spiel'],
      again: 'Noch mal spielen',
      language: ['Sprache'],
    });
    // The speaker's click and R: off with the German "quiet", shown and said.
    await page.click('#speaker');
    await page.waitForFunction(() => Gloam.readingAloud === false);
    assert.equal(await page.getAttribute('#speaker', 'aria-label'), 'Vorlesen: aus');
    await page.waitForFunction(() => {
      const said = window.speechHeard.filter((s) => s !== 'cancel');
      return said.length > 0 && said[said.length - 1].text === 'still';
    });
    await page.keyboard.press('r');
    await page.waitForFunction(() => {
      const said = window.speechHeard.filter((s) => s !== 'cancel');
      return said[said.length - 1].text === 'vorlesen';
    });
    assert.equal(await page.getAttribute('#speaker', 'aria-label'), 'Vorlesen: an');
    const said = await page.evaluate(() => window.speechHeard.filter((s) => s !== 'cancel'));
    assert.equal(said[said.length - 1].lang, 'de');

    await giveUpByHand(page);
    assert.equal(await page.isVisible('#again'), true);
    assert.equal(await page.textContent('#again'), 'Noch mal spielen');
    // The credit and the button, read in German.
    await page.waitForFunction(() => window.speechHeard.some(
        (s) => s !== 'cancel' && / noch mal spielen!$/i.test(s.text)));
    // French chosen at the end: the page speaks French from the next game on.
    await page.selectOption('#language', 'fr');
    await page.click('#again');
    await page.waitForFunction(() => document.documentElement.lang === 'fr');
    assert.deepEqual(await pageWords(page), {
      speaker: ['Lecture à voix haute (R)', 'Lecture à voix haute : oui'],
      newGame: ['Nouvelle partie', 'Nouvelle partie'],
      fullscreen: ['Plein écran (F11)', 'Plein écran'],
      canvas: ['Gloambeast, le jeu'],
      again: 'Rejouer',
      language: ['Langue'],
    });
  } finally {
    await context.close();
  }
});

test('the missing-feature line is in the page\'s language', async () => {
  const page = await browser.newPage();
  try {
    await page.addInitScript(() => { delete window.WebAssembly; });
    await page.goto(`file://${config.page}?lang=it`);
    await page.waitForSelector('#message:not([hidden])');
    assert.equal(await page.textContent('#message'),
                 'Gloambeast ha bisogno di WebAssembly, che questo browser non ha o ha disattivato.');
  } finally {
    await page.close();
  }
});
