// The site as an installable app, served over http: the browser finds
// nothing missing for installing it, once loaded it starts and plays with
// the network gone, and a new version replaces the old one's cache.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const config = require('./support/config');
const {launch, launchProfile, canvasPixels, pressAt} = require('./support/browser');
const {serveFolder} = require('./support/server');

const START = [160, 100];
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// A copy of the site, served; close() stops the server, remove() deletes the copy.
async function serveSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-app-'));
  fs.cpSync(config.site, folder, {recursive: true});
  const server = await serveFolder(folder);
  return {folder, url: server.url, close: server.close,
          remove: () => fs.rmSync(folder, {recursive: true, force: true})};
}

// Opened, and the service worker in charge of the page with the cache filled.
async function openApp(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => Gloam.firstPictureAt !== null);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('served over http the browser finds nothing missing to install the app', async () => {
  const site = await serveSite();
  // A profile of its own: the browser offers no installing in a private window.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-profile-'));
  const context = await launchProfile(profile);
  try {
    const page = await openApp(context, site.url);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'manifest errors');
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.display, 'fullscreen');
    assert.equal(parsed.orientation, 'landscape');
    assert.ok(parsed.icons.some((i) => i.purpose === 'maskable' && i.sizes === '512x512'));
    // Every icon the manifest and the head name is there.
    const head = await page.evaluate(() => [...document.querySelectorAll('link[rel~="icon"], ' +
        'link[rel="apple-touch-icon"]')].map((l) => l.getAttribute('href')));
    for (const icon of [...parsed.icons.map((i) => i.src), ...head]) {
      assert.ok(fs.existsSync(path.join(site.folder, icon)), icon);
    }
  } finally {
    await context.close();
    site.close();
    site.remove();
    fs.rmSync(profile, {recursive: true, force: true});
  }
});

test('once loaded, the app starts and plays with the server gone', async () => {
  const site = await serveSite();
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, hasTouch: true});
  try {
    const page = await openApp(context, `${site.url}?read-aloud`);
    site.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => Gloam.firstPictureAt !== null);
    const title = await canvasPixels(page);
    await pressAt(page, START);
    await pressAt(page, START);
    assert.ok(!(await canvasPixels(page)).equals(title), 'the game did not go past its title');
  } finally {
    await context.close();
    site.close();
    site.remove();
  }
});

test('a new version takes over and the old version\'s cache is deleted', async () => {
  const site = await serveSite();
  const context = await browser.newContext();
  try {
    const page = await openApp(context, site.url);
    const [oldCache] = await cacheNames(page);
    assert.match(oldCache, /^gloambeast-[0-9a-f]{16}$/);
    assert.deepEqual(await cacheNames(page), [oldCache]);

    // Deploying a new version: another page, so another cache name.
    const worker = path.join(site.folder, 'service-worker.js');
    const version = oldCache.slice('gloambeast-'.length);
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(version, '0123456789abcdef'));
    const index = path.join(site.folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>Gloambeast</title>',
                                                                   '<title>Gloambeast 2</title>'));
    await page.reload();
    for (let i = 0; ; ++i) {
      const names = await cacheNames(page);
      if (names.length === 1 && names[0] === 'gloambeast-0123456789abcdef') break;
      assert.ok(i < 100, `the caches are still ${names.join(', ')}`);
      await page.waitForTimeout(200);
    }
    await page.reload();
    assert.equal(await page.title(), 'Gloambeast 2');
  } finally {
    await context.close();
    site.close();
    site.remove();
  }
});
