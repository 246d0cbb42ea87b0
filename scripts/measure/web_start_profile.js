// Where the page's start goes: Chromium's processor profile of LOADS loads of
// each page from file:// to the title's first picture, each in a fresh
// context (so the program runs in the browser's first, unoptimised tier), as
// milliseconds of self time a load for the functions that take the most.
// The program's functions have their names only in a page linked with
// --profiling-funcs, e.g. `./web.sh` after an `emcmake cmake -B build-web
// -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs` with the rest of web.sh's
// options; run the pages in turn to compare them on a shared machine.
//   node scripts/measure/web_start_profile.js LOADS PAGE...
'use strict';
const os = require('node:os');
const path = require('node:path');
const {viewport, openToTitle, measureIn} = require('./web_measure');

const loads = Number(process.argv[2]);
const pages = process.argv.slice(3).map((p) => path.resolve(p));
const kShown = 20;

// Self time (ms) by function name over one load of url, added to totals.
async function profileLoad(browser, url, totals) {
  const context = await browser.newContext(viewport);
  const tab = await context.newPage();
  const cdp = await context.newCDPSession(tab);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', {interval: 100});
  await cdp.send('Profiler.start');
  await openToTitle(tab, url);
  const {profile} = await cdp.send('Profiler.stop');
  await context.close();
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  // Each sample's time is the gap to the next one.
  profile.samples.forEach((id, i) => {
    const name = nodes.get(id).callFrame.functionName || '(anonymous)';
    totals.set(name, (totals.get(name) || 0) + (profile.timeDeltas[i + 1] || 0) / 1000);
  });
}

measureIn(async (browser) => {
  console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  for (const page of pages) {
    const totals = new Map();
    for (let i = 0; i < loads; ++i) await profileLoad(browser, `file://${page}`, totals);
    console.log(`${page}, ms of self time a load over ${loads} loads:`);
    const named = [...totals].filter(([name]) => !name.startsWith('('));
    named.sort((a, b) => b[1] - a[1]);
    for (const [name, ms] of named.slice(0, kShown)) {
      console.log(`${(ms / loads).toFixed(2).padStart(8)}  ${name.slice(0, 110)}`);
    }
  }
});
