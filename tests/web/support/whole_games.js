// What the tests that play whole games in the page share: a browser and a
// folder of their own for the file's tests, the presses of a replay's text,
// and the targets of play without a pointer as the game lays them out
// (written by gloam_targets_json at build time).
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before} = require('node:test');
const config = require('./config');
const {launch} = require('./browser');

// A browser and a temporary folder for the tests of one file, from before
// the first to after the last.
function browserAndFolder(name) {
  const shared = {browser: null, work: null};
  before(async () => {
    shared.work = fs.mkdtempSync(path.join(os.tmpdir(), `gloam-${name}-`));
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    fs.rmSync(shared.work, {recursive: true, force: true});
  });
  return shared;
}

// The presses of a replay file's text: game time, place and buttons of each
// change from no button held to some.
function pressesIn(text) {
  const presses = [];
  let held = 0;
  for (const line of text.split('\n')) {
    const fields = line.trim().split(/\s+/);
    if (fields.length < 4 || fields[0].startsWith('#')) continue;
    const [ms, x, y, buttons] = fields.slice(0, 4).map(Number);
    if (buttons !== 0 && held === 0) presses.push({ms, x, y, buttons});
    held = buttons;
  }
  return presses;
}

// {verbs: {Operate, Take, Use}, objects: {Hotspot1 .. CoinItem}, anywhere,
// goOn, end}, each [x1, y1, x2, y2] in game pixels, inclusive.
function targets() { return JSON.parse(fs.readFileSync(config.targets, 'utf8')); }

module.exports = {browserAndFolder, pressesIn, targets};
