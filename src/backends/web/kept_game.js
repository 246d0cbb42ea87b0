// The child's game kept in the browser's storage as it is played: its mouse
// events since the game began, in the replay format, and whether it reads
// aloud. On the next load the game plays the kept events through and goes
// on from there (kept_game.cpp); both endings and the New game button
// forget it. A replay (?replay=NAME) neither reads nor writes any of it.
(function (page) {
  'use strict';

  const kGameKey = 'gloambeast.game';
  const kReadAloudKey = 'gloambeast.read-aloud';
  // Whether the game was last played by finger, so that a resumed game hides
  // the arrow as the child left it.
  const kTouchKey = 'gloambeast.touch';
  // Hours of play are a few hundred thousand characters; past this the
  // record is not a game of ours, and storing it could crowd out the rest.
  const kMostCharacters = 2000000;
  // The record is written out this long after a line, and at once when the
  // page is hidden or left (a tablet may end a hidden tab without a word).
  const kStoreAfterMs = 500;

  const replaying = new URLSearchParams(location.search).has('replay');
  let storage = null;
  try {
    if (!replaying) storage = window.localStorage;
  } catch (error) {
    // Storage turned off: the game plays, it is just not kept.
  }

  function read(key) {
    try {
      return storage ? storage.getItem(key) : null;
    } catch (error) {
      return null;
    }
  }
  function write(key, value) {
    try {
      storage.setItem(key, value);
      return true;
    } catch (error) {
      return false;
    }
  }

  let kept = read(kGameKey) || '';  // as stored at load, until the game takes it
  let record = '';                  // the running game's, as it grows
  let resuming = kept !== '';       // the kept record stays until the game has caught up
  let keeping = storage !== null;
  let storeTimer = 0;
  const keptByTouch = read(kTouchKey) === 'yes';
  let byTouch = false;
  window.addEventListener('pointerdown', function (event) {
    byTouch = event.pointerType === 'touch';
  }, true);

  function forget() {
    record = '';
    clearTimeout(storeTimer);
    storeTimer = 0;
    try {
      if (storage) storage.removeItem(kGameKey);
    } catch (error) {
      // Nothing more can be done.
    }
  }
  function drop(why) {
    console.warn('gloambeast: the kept game is dropped and a new one starts: ' + why);
    kept = '';
    resuming = false;
    forget();
  }
  function store() {
    clearTimeout(storeTimer);
    storeTimer = 0;
    if (!keeping || resuming || record === '') return;
    if (record.length > kMostCharacters || !write(kGameKey, record) ||
        !write(kTouchKey, byTouch ? 'yes' : 'no')) {
      console.warn('gloambeast: the game is too long to keep; it plays on without being kept');
      keeping = false;
      forget();
    }
  }

  if (kept.length > kMostCharacters) {
    drop('it is ' + kept.length + ' characters long, more than ' + kMostCharacters);
  }

  page.takeKeptGame = function () {
    const text = kept;
    kept = '';
    return text;
  };
  page.dropKeptGame = drop;
  page.keptGameByTouch = function () { return keptByTouch; };
  page.keptGameResumed = function () {
    resuming = false;
    page.resumedAt = performance.now();  // for measuring
    store();
  };
  page.forgetKeptGame = function () {
    resuming = false;
    forget();
  };
  page.keepLine = function (line) {
    if (!keeping) return;
    record += line;
    if (!storeTimer && !resuming) storeTimer = setTimeout(store, kStoreAfterMs);
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') store();
  });
  window.addEventListener('pagehide', store);

  // Reading aloud as the child left it; ?read-aloud and ?quiet say otherwise.
  const args = Module['arguments'];
  if (args.indexOf('--read-aloud') < 0 && args.indexOf('--quiet') < 0) {
    const readAloud = read(kReadAloudKey);
    if (readAloud === 'off') args.push('--quiet');
    if (readAloud === 'on' && window.speechSynthesis) args.push('--read-aloud');
  }
  const showReadAloud = page.showReadAloud;
  page.showReadAloud = function (on) {
    showReadAloud(on);
    if (storage) write(kReadAloudKey, on ? 'on' : 'off');
  };

  // ---- New game: a first tap asks, by showing the button ready to go; a
  // second one within a few seconds forgets the game and starts afresh.
  const kReadyForMs = 4000;
  const newGame = document.getElementById('new-game');
  let readyTimer = 0;
  function calmDown() {
    clearTimeout(readyTimer);
    newGame.setAttribute('aria-pressed', 'false');
  }
  if (newGame) {
    newGame.hidden = replaying;
    newGame.addEventListener('click', function () {
      if (newGame.getAttribute('aria-pressed') !== 'true') {
        newGame.setAttribute('aria-pressed', 'true');
        readyTimer = setTimeout(calmDown, kReadyForMs);
        return;
      }
      calmDown();
      keeping = false;
      forget();
      location.reload();
    });
  }
})(Gloam);
