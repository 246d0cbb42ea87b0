// The same game in the page: the game's own end-to-end replays, and bad
// ones, played through ?replay=NAME give the native headless program's exit
// codes, stdout and screenshots, pixel for pixel.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, playInPage} = require('./support/browser');
const {playNative} = require('./support/native');
const {serveReplaySite} = require('./support/server');

let site, server, browser;

// A download that sends `text` a few bytes at a time, `gapMs` apart, and
// then, unless it stalls, ends.
function trickle(text, gapMs, {stall = false} = {}) {
  return (request, response) => {
    response.writeHead(200, {'content-type': 'text/plain', 'cache-control': 'no-store'});
    let at = 0;
    const timer = setInterval(() => {
      if (at >= text.length) {
        clearInterval(timer);
        if (!stall) response.end();
        return;
      }
      response.write(text.slice(at, at + 4));
      at += 4;
    }, gapMs);
    request.on('close', () => clearInterval(timer));
  };
}
const kSlowReplay = '0 160 100 0\n';  // runs out: 124

before(async () => {
  server = await serveReplaySite({
    // 12 s in all, never 10 s without a byte.
    '/slow/keeps-coming.replay': trickle(kSlowReplay, 4000),
    // A byte, then nothing.
    '/slow/stalls.replay': trickle(kSlowReplay.slice(0, 4), 100, {stall: true}),
  });
  site = server.site;
  fs.mkdirSync(path.join(site, 'bad'));
  fs.writeFileSync(path.join(site, 'bad/buttons.replay'), '0 10 10 0\n100 5 5 9\n');
  fs.writeFileSync(path.join(site, 'bad/binary.replay'), Buffer.from([0, 0xff, 0x80, 10, 7]));
  fs.writeFileSync(path.join(site, 'bad/runs-out.replay'), '0 160 100 0\n');
  fs.mkdirSync(path.join(site, 'odd names'));
  fs.writeFileSync(path.join(site, 'odd names/100% #1?.replay'), '0 160 100 0\n');
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

const cases = [
  {name: 'replays/playthrough.replay', exitCode: 0},  // the win
  {name: 'replays/give_up.replay', exitCode: 0},
  {name: 'replays/title_interrupted.replay', exitCode: 124},  // ends in the start room
  {name: 'replays/door_from_mouse_hole.replay', exitCode: 0},
  {name: 'replays/door_from_start_room.replay', exitCode: 0},
  {name: 'bad/runs-out.replay', exitCode: 124},
  {name: 'odd names/100% #1?.replay', exitCode: 124},  // each part of the name encoded
  {name: 'bad/buttons.replay', exitCode: 65},
  {name: 'bad/binary.replay', exitCode: 65},
  {name: 'bad/missing.replay', exitCode: 66},
];

for (const c of cases) {
  test(`${c.name} plays in the page as it does natively`, async () => {
    const native = playNative(config.native, path.join(site, c.name));
    assert.equal(native.exitCode, c.exitCode, 'the native program');
    const web = await playInPage(browser, server.page, c.name);
    assert.equal(web.exitCode, native.exitCode);
    assert.equal(web.stdout, native.stdout);
    assert.equal(web.screenshots.length, native.screenshots.length, 'screenshots taken');
    web.screenshots.forEach((shot, i) => {
      assert.equal(shot.length, 320 * 200 * 3, `screenshot ${i + 1} size`);
      assert.ok(shot.equals(native.screenshots[i]), `screenshot ${i + 1} differs`);
    });
    if (c.exitCode === 0) {
      assert.ok(native.screenshots.length > 0);
    } else {
      // One readable line on the page says what went wrong.
      assert.match(web.message, /^gloambeast: [^\n]+$/);
    }
  });
}

test('a replay the page cannot fetch names it on the page and ends with 66', async () => {
  const web = await playInPage(browser, server.page, 'nowhere/missing.replay');
  assert.equal(web.exitCode, 66);
  assert.match(web.message, /nowhere\/missing\.replay.*HTTP 404/);
});

// A slow download is waited for while its bytes keep coming; one that
// stops for 10 s is given up as unreadable (66), saying so.
test('a replay that keeps coming is waited for; one that stalls for 10 s ends with 66', async () => {
  fs.writeFileSync(path.join(site, 'slow-native.replay'), kSlowReplay);
  const native = playNative(config.native, path.join(site, 'slow-native.replay'));
  const [slow, stalled] = await Promise.all([
    playInPage(browser, server.page, 'slow/keeps-coming.replay'),
    playInPage(browser, server.page, 'slow/stalls.replay'),
  ]);
  assert.equal(slow.exitCode, native.exitCode);
  assert.equal(slow.stdout, native.stdout);
  assert.equal(slow.screenshots.length, native.screenshots.length);
  assert.equal(stalled.exitCode, 66);
  assert.match(stalled.message, /^gloambeast: cannot load the replay slow\/stalls\.replay: nothing came for 10 s$/);
});

test('a replay name with a newline gives one line on the page', async () => {
  const web = await playInPage(browser, server.page, 'bad/two\nlines.replay');
  assert.equal(web.exitCode, 66);
  assert.match(web.message, /^gloambeast: cannot load the replay bad\/two\\x0alines\.replay: HTTP 404$/);
});
