// Where the tests find the builds: the native one (the reference) and the page.
'use strict';
const path = require('node:path');

const root = path.resolve(__dirname, '../../..');
const build = path.resolve(process.env.GLOAM_BUILD || path.join(root, 'build'));

module.exports = {
  root,
  native: {program: path.join(build, 'gloambeast'), data: path.join(build, 'data')},
  gameReplays: path.join(build, 'tests/game/replays'),
  targets: path.join(build, 'tests/game/targets.json'),
  page: path.resolve(process.env.GLOAM_PAGE || path.join(root, 'build-web/gloambeast.html')),
  site: path.resolve(process.env.GLOAM_SITE || path.join(root, 'build-web/site')),
};
