// A static web server on 127.0.0.1 for one folder, on a free port.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const config = require('./config');

const types = {'.html': 'text/html; charset=utf-8', '.replay': 'text/plain',
               '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
               '.png': 'image/png', '.svg': 'image/svg+xml'};

// special: answers of its own for some paths, as {'/path': (request, response) => ...}.
async function serveFolder(root, special = {}) {
  const server = http.createServer((request, response) => {
    const pathname = new URL(request.url, 'http://x').pathname;
    if (special[pathname]) {
      special[pathname](request, response);
      return;
    }
    const name = decodeURIComponent(pathname);
    let file = path.join(root, path.normalize(name));
    if (name.endsWith('/')) file = path.join(file, 'index.html');
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404).end('not found');
      return;
    }
    response.writeHead(200, {'content-type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// A folder with the page and the game's replays under replays/, served;
// close() also removes the folder.
async function serveReplaySite(special = {}) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-site-'));
  fs.copyFileSync(config.page, path.join(site, 'gloambeast.html'));
  fs.cpSync(config.gameReplays, path.join(site, 'replays'), {recursive: true});
  const server = await serveFolder(site, special);
  return {
    site,
    page: `${server.url}gloambeast.html`,
    close: () => {
      server.close();
      fs.rmSync(site, {recursive: true, force: true});
    },
  };
}

module.exports = {serveFolder, serveReplaySite};
