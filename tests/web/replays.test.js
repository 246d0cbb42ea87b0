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

before(async () => {
  server = await serveReplaySite();
  site = server.site;
  fs.mkdirSync(path.join(site, 'bad'));
  fs.writeFileSync(path.join(site, 'bad/buttons.replay'), '0 10 10 0\n100 5 5 9\n');
  fs.writeFileSync(path.join(site, 'bad/binary.replay'), Buffer.from([0, 0xff, 0x80, 10, 7]));
  fs.writeFileSync(path.join(site, 'bad/runs-out.replay'), '0 160 100 0\n');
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
