// The native program, headless: the reference every browser run must equal.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {spawnSync} = require('node:child_process');
const {readPngRgb} = require('./png');

// Plays a replay headless and answers its exit code, its stdout and each
// screenshot's RGB bytes, in order. args: more of its command line.
function playNative({program, data}, replay, args = []) {
  const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-native-'));
  try {
    const run = spawnSync(program, ['--headless', '--data', data, '--replay', replay,
                                    '--screenshots', shots, ...args],
                          {encoding: args.length ? 'utf8' : 'latin1'});
    if (run.error) throw run.error;
    const screenshots = fs.readdirSync(shots).sort()
        .map((name) => readPngRgb(path.join(shots, name)).rgb);
    return {exitCode: run.status, stdout: run.stdout, screenshots};
  } finally {
    fs.rmSync(shots, {recursive: true, force: true});
  }
}

// A replay made from a readable command list by the game's own tool.
function makeReplay(root, list, out) {
  const run = spawnSync('python3', [path.join(root, 'tools/make_replay.py'), list, out],
                        {encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`make_replay ${list}: ${run.stderr}`);
  return out;
}

// The speech log of a replay played headless with reading aloud: each text
// with its game time. args: more of its command line.
function nativeSpeechLog({program, data}, replay, args = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-speech-'));
  try {
    const log = path.join(folder, 'speech.log');
    const run = spawnSync(program, ['--headless', '--data', data, '--replay', replay,
                                    '--read-aloud', '--speech-log', log, ...args],
                          {encoding: 'utf8'});
    if (run.error) throw run.error;
    if (run.status !== 0) throw new Error(`speech log of ${replay}: ${run.stderr}`);
    return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map((line) => {
      const space = line.indexOf(' ');
      return {ms: Number(line.slice(0, space)), text: line.slice(space + 1)};
    });
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

module.exports = {playNative, makeReplay, nativeSpeechLog};
