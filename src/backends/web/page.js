// The page's side of gloambeast: the canvas and its layout, the pointer,
// the keys and game controllers of play without a pointer, the click's
// sound, reading aloud, fullscreen, the end of a game, and the replay hook
// (?replay=NAME, the result in window.gloambeastResult), and the page's own
// words in its language (page_words.js). The game calls in
// through Gloam (see page.cpp); new page features hang off it too.
var Gloam = (function () {
  'use strict';

  const stage = document.getElementById('stage');  // the whole page: pointer and bars
  const canvas = document.getElementById('screen');  // the picture alone
  const message = document.getElementById('message');
  const fullscreenButton = document.getElementById('fullscreen');
  const ending = document.getElementById('ending');
  const speakerButton = document.getElementById('speaker');
  const newGameButton = document.getElementById('new-game');

  // ---- Languages: the game's codes, in the order of its list, each with its
  // name in its own language and its decimal mark (the browser's number
  // formatting costs tens of milliseconds at its first use, at the load).
  const kLanguages = [['en', 'English', '.'], ['es', 'Español', ','], ['fr', 'Français', ','],
                      ['de', 'Deutsch', ','], ['it', 'Italiano', ','],
                      ['pt-BR', 'Português (Brasil)', ',']];
  const kLanguageKey = 'gloambeast.language';
  // 'de', 'de-AT', 'pt_br' -> the game's code; Portuguese is Brazil's.
  function knownLanguage(tag) {
    if (!tag) return null;
    const wanted = String(tag).toLowerCase().replace('_', '-');
    for (let i = 0; i < kLanguages.length; ++i) {
      const code = kLanguages[i][0], lower = code.toLowerCase();
      if (wanted === lower || (!lower.includes('-') && wanted.split('-')[0] === lower)) return code;
    }
    return null;
  }
  function storedLanguage() {
    try { return knownLanguage(localStorage.getItem(kLanguageKey)); } catch (e) { return null; }
  }
  function browserLanguage() {
    const tags = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language];
    for (const tag of tags) {
      const code = knownLanguage(tag);
      if (code) return code;
    }
    return null;
  }
  const runQuery = new URLSearchParams(location.search);
  const page = {
    // ?lang=CODE, else the page's own choice, else the browser's languages;
    // a replay plays in English unless ?lang says otherwise.
    language: knownLanguage(runQuery.get('lang')) ||
              (runQuery.has('replay') ? null : storedLanguage() || browserLanguage()) || 'en',
  };

  // ---- The page's own words (page_words.js) in the page's language; the
  // English where the language has no table.
  page.word = function (key) {
    const english = kPageWords[key];
    const table = (kPageTranslations[page.language] || {})[english.context] || {};
    return table[english.english] || english.english;
  };
  function showWords() {
    document.documentElement.lang = page.language;
    canvas.setAttribute('aria-label', page.word('theGame'));
    speakerButton.title = page.word('readAloud');
    speakerButton.setAttribute('aria-label', page.word(page.readingAloud ? 'readingAloudOn'
                                                                          : 'readingAloudOff'));
    newGameButton.title = page.word('newGame');
    newGameButton.setAttribute('aria-label', page.word('newGame'));
    document.getElementById('again').textContent = page.word('playAgain');
    document.getElementById('language').setAttribute('aria-label', page.word('language'));
    const scanChoice = document.getElementById('switch-scan');
    scanChoice.title = page.word('scanTitle');
    scanChoice.setAttribute('aria-label', page.word('scanLabel'));
    showScanChoice();
    showFullscreen();
  }

  function say(line) {
    message.textContent = line;
    message.hidden = false;
  }

  // Without these nothing can be shown: one line says why, and nothing runs.
  const context = typeof WebAssembly === 'object' ? canvas.getContext('2d') : null;
  if (typeof WebAssembly !== 'object') {
    say(page.word('noWebAssembly'));
    throw new Error('no WebAssembly');
  }
  if (!context) {
    say(page.word('noCanvas'));
    throw new Error('no canvas');
  }

  Object.assign(page, {
    stdout: '',
    screenshots: [],
    framesShown: 0,
    firstPictureAt: null,  // performance.now() of the first frame not all black
    clicksSounded: 0,
  });

  // ---- Waking the game: a pointer event, a change of the page, a frame.
  // Nothing else: a game waiting for a click sleeps until one comes.
  let wakeGame = null, wakeFrame = 0, wakeTimer = 0;
  function wake() {
    if (!wakeGame) return;
    const resolve = wakeGame;
    wakeGame = null;
    cancelAnimationFrame(wakeFrame);
    clearTimeout(wakeTimer);
    resolve();
  }
  page.waitForInput = function (orNextFrame, longestMs) {
    return new Promise(function (resolve) {
      wakeGame = resolve;
      // Hidden, the game waits for the page to show again, and nothing else.
      if (restsWhileHidden && document.hidden) return;
      if (orNextFrame) wakeFrame = requestAnimationFrame(wake);
      // A scan step falling due wakes the game too; else only an event does.
      if (longestMs >= 0) wakeTimer = setTimeout(wake, longestMs);
    });
  };
  page.sleep = function (milliseconds) {
    return whileHidden().then(function () {
      return new Promise(function (resolve) { setTimeout(resolve, milliseconds); });
    });
  };

  // ---- A hidden tab does nothing and is silent: the game stops at its next
  // wait (an animation stops between two of its steps) and goes on where it
  // was when the tab shows again. A fast replay runs on regardless.
  const restsWhileHidden = !runQuery.has('replay') || runQuery.has('realtime');
  let shownAgain = null, showAgain = null;
  function whileHidden() {
    if (!restsWhileHidden || !document.hidden) return Promise.resolve();
    if (!shownAgain) shownAgain = new Promise(function (resolve) { showAgain = resolve; });
    return shownAgain;
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      if (audio && audio.state === 'running') audio.suspend().catch(function () {});
      page.cutSpeech();
      return;
    }
    if (showAgain) showAgain();
    shownAgain = showAgain = null;
    wake();
  });

  // ---- The picture: 320 x 200, drawn sharp at a whole multiple into the
  // canvas, which stands in the letterbox the game's own geometry gives; the
  // compositor scales it smoothly the rest of the way (linear, as the window
  // does), and the black bars are the page's own. A frame redraws only the
  // rectangle that changed (the title's walk is a few hundredths of it).
  const picture = document.createElement('canvas');
  picture.width = 320;
  picture.height = 200;
  const pictureContext = picture.getContext('2d');
  let image = null;  // the game's RGBA picture, in its memory
  let area = {width: 1, height: 1};  // the page in device pixels
  let layout = null, anyFrame = false;

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    area = {width: Math.max(1, Math.round(stage.clientWidth * ratio)),
            height: Math.max(1, Math.round(stage.clientHeight * ratio))};
    if (typeof Module._gloam_layout !== 'function' || !runtimeInitialized) return;
    const at = Module._gloam_layout(area.width, area.height) >> 2;
    layout = {x: HEAP32[at], y: HEAP32[at + 1], width: HEAP32[at + 2], height: HEAP32[at + 3],
              factor: HEAP32[at + 4]};
    if (canvas.width !== 320 * layout.factor || canvas.height !== 200 * layout.factor) {
      canvas.width = 320 * layout.factor;
      canvas.height = 200 * layout.factor;
    }
    const style = canvas.style;
    style.left = layout.x / ratio + 'px';
    style.top = layout.y / ratio + 'px';
    style.width = layout.width / ratio + 'px';
    style.height = layout.height / ratio + 'px';
  }

  // The picture's rectangle (x, y, width, height in game pixels) into the
  // canvas; the whole of it when none is given.
  function draw(x = 0, y = 0, width = 320, height = 200) {
    if (!layout) {
      fit();  // a canvas just sized is blank: all of it
      x = y = 0;
      width = 320;
      height = 200;
    }
    if (!layout || !anyFrame) return;
    const f = layout.factor;
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, x, y, width, height, x * f, y * f, width * f, height * f);
  }

  // rgba: the address of the game's 320 x 200 RGBA picture in its memory;
  // x, y, width, height: the rectangle that changed since the last frame
  // (width 0: none); lit: whether any of it is not black.
  page.show = function (rgba, x, y, width, height, lit) {
    ++page.framesShown;
    if (lit && page.firstPictureAt === null) page.firstPictureAt = performance.now();
    if (width === 0) return;  // the same picture again
    // A view of the memory as it is now: growing it moves it.
    if (image === null || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba) {
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 320 * 200 * 4), 320, 200);
    }
    pictureContext.putImageData(image, 0, 0, x, y, width, height);
    anyFrame = true;
    draw(x, y, width, height);
  };

  page.canvasPixels = function () { return {width: area.width, height: area.height}; };

  function relayout() {
    fit();
    draw();
    wake();
  }
  window.addEventListener('resize', relayout);
  if (typeof ResizeObserver === 'function') new ResizeObserver(relayout).observe(stage);

  // ---- The pointer: mouse and pen as buttons, fingers as they touch (the
  // game makes buttons of them). Moves between two looks of the game
  // collapse into one; every press, release and finger is kept, with its time.
  const kDown = 0, kMove = 1, kUp = 2;
  const pointerEvents = [];
  function queuePointer(event, type, buttons) {
    // In the page's device pixels, finer than CSS pixels on a dense screen.
    const box = stage.getBoundingClientRect();
    const e = {x: Math.floor((event.clientX - box.left) * area.width / box.width),
               y: Math.floor((event.clientY - box.top) * area.height / box.height),
               buttons: buttons & 7, touch: event.pointerType === 'touch', type: type,
               finger: event.pointerId, time: performance.now()};
    const last = pointerEvents[pointerEvents.length - 1];
    if (type === kMove && last && last.type === kMove && last.finger === e.finger &&
        last.buttons === e.buttons) {
      pointerEvents[pointerEvents.length - 1] = e;
    } else {
      pointerEvents.push(e);
    }
    wake();
  }
  // The oldest event, with how long ago it happened.
  page.nextPointerEvent = function () {
    const e = pointerEvents.shift();
    if (e) e.age = Math.max(0, Math.round(performance.now() - e.time));
    return e;
  };
  page.showSystemPointer = function (shown) { stage.style.cursor = shown ? 'default' : 'none'; };

  stage.addEventListener('pointerdown', function (event) {
    event.preventDefault();
    unlockSound();
    if (stage.setPointerCapture) stage.setPointerCapture(event.pointerId);
    queuePointer(event, kDown, event.buttons || 1);
  });
  stage.addEventListener('pointermove', function (event) {
    queuePointer(event, kMove, event.buttons);
  });
  stage.addEventListener('pointerup', function (event) { queuePointer(event, kUp, event.buttons); });
  stage.addEventListener('pointercancel', function (event) { queuePointer(event, kUp, 0); });
  stage.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // ---- Play without a pointer: keys and game controllers become commands,
  // numbered in the order of Command (backends/common/pointerless_input.h);
  // the game moves its highlight and turns a choice into a press.
  const Command = {up: 0, down: 1, left: 2, right: 3, next: 4, previous: 5, choose: 6, end: 7};
  const query = new URLSearchParams(location.search);
  const commands = [];
  function queueCommand(command) {
    commands.push(command);
    wake();
  }
  page.nextCommand = function () { return commands.shift(); };
  function commandOfKey(event) {
    switch (event.key) {
      case 'ArrowUp': return Command.up;
      case 'ArrowDown': return Command.down;
      case 'ArrowLeft': return Command.left;
      case 'ArrowRight': return Command.right;
      // Tab stays the browser's: it goes through the page's own buttons, and
      // never traps the keyboard in the game.
      case 'Enter': return event.altKey ? undefined : Command.choose;
      case ' ': return Command.choose;
      case 'Backspace': return Command.end;
      // In fullscreen Escape is the browser's, to leave it.
      case 'Escape':
        return document.fullscreenElement || document.webkitFullscreenElement ? undefined
                                                                              : Command.end;
      default: return undefined;
    }
  }
  window.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.metaKey || !ending.hidden) return;
    // A key on one of the page's own controls is that control's.
    const focused = document.activeElement;
    if (focused && focused !== document.body &&
        (focused.tagName === 'BUTTON' || focused.tagName === 'SELECT')) return;
    const command = commandOfKey(event);
    if (command === undefined) return;
    event.preventDefault();  // no scrolling, no moving the focus
    if (!event.repeat) queueCommand(command);
  });

  // ---- One switch: off, or the highlight's step in seconds; ?switch-scan
  // (=SECONDS) for this page, else the page's setting, kept in the browser.
  // It can change as the game goes: the game takes it at its next wait.
  const kScanKey = 'gloambeast.switchScan';
  const kScanSteps = ['0.5', '1', '1.5', '2', '3', '5'];
  const kDefaultScanStep = '2';
  const scanChoice = document.getElementById('switch-scan');
  function scanStepOf(text) {
    const seconds = Number(text);
    return text && seconds >= 0.2 && seconds <= 60 ? String(seconds) : '';
  }
  function storedScan() {
    try { return scanStepOf(localStorage.getItem(kScanKey)); } catch (e) { return ''; }
  }
  // The address's step goes to the game as it is, which refuses a wrong one.
  let scanSeconds = query.has('switch-scan') ? query.get('switch-scan') || kDefaultScanStep
                    : query.has('replay') ? '' : storedScan();
  let scanning = scanSeconds !== '';
  let scanChanged = false;
  function showScanChoice() {
    const steps = kScanSteps.includes(scanSeconds) || !scanSeconds ? kScanSteps
                  : kScanSteps.concat([scanSeconds]).sort(function (a, b) { return a - b; });
    scanChoice.textContent = '';
    [''].concat(steps).forEach(function (step) {
      const option = document.createElement('option');
      option.value = step;
      // 1.5 as the language writes it: 1,5 in most.
      option.textContent = step ? page.word('scanEvery').replace('{S}', localNumber(Number(step)))
                                : page.word('scanOff');
      scanChoice.appendChild(option);
    });
    scanChoice.value = scanSeconds;
  }
  // Up to three decimals, as the browser's own formatting would write them.
  function localNumber(n) {
    const mark = kLanguages.find(function (l) { return l[0] === page.language; })[2];
    return String(Math.round(n * 1000) / 1000).replace('.', mark);
  }
  // The scan's new step in milliseconds, 0 for none, or -1 if unchanged.
  page.scanStepChanged = function () {
    if (!scanChanged) return -1;
    scanChanged = false;
    return scanning ? Math.round(Number(scanSeconds) * 1000) : 0;
  };
  // Turning the scan on hands the keys back to the game, so that the next
  // Space is the switch; the arrows change the step while the list has them.
  let scanKeyed = false;
  scanChoice.addEventListener('keydown', function (event) {
    scanKeyed = event.key.startsWith('Arrow') || event.key === 'Home' || event.key === 'End';
    if (event.key === 'Enter' || event.key === 'Escape') {
      // The key is the list's: the game is not to take it as a choice.
      event.preventDefault();
      event.stopPropagation();
      scanChoice.blur();
    }
  });
  scanChoice.addEventListener('change', function () {
    scanSeconds = scanStepOf(scanChoice.value);
    scanning = scanSeconds !== '';
    scanChanged = true;
    try { localStorage.setItem(kScanKey, scanSeconds); } catch (e) { /* kept for this page only */ }
    if (!scanKeyed) scanChoice.blur();
    scanKeyed = false;
    wake();
  });

  // The standard mapping: A 0, B 1, the D-pad 12-15; the left stick moves
  // once past half-way and again after coming back under a quarter. With one
  // switch every button but B chooses.
  const kPadButtons = {0: Command.choose, 1: Command.end, 12: Command.up, 13: Command.down,
                       14: Command.left, 15: Command.right};
  const padsHeld = new Map();  // gamepad index -> the buttons and stick directions held
  let padFrame = 0;
  function pollPads() {
    padFrame = 0;
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    let any = false;
    for (const pad of pads) {
      if (!pad || !pad.connected) continue;
      any = true;
      const held = padsHeld.get(pad.index) || new Set();
      const now = new Set();
      pad.buttons.forEach(function (button, i) {
        if (!button.pressed) return;
        now.add('b' + i);
        if (held.has('b' + i)) return;
        const command = scanning && i !== 1 ? Command.choose : kPadButtons[i];
        if (command !== undefined) queueCommand(command);
      });
      [[0, Command.left, Command.right], [1, Command.up, Command.down]].forEach(function (axis) {
        const value = pad.axes[axis[0]] || 0, name = 'a' + axis[0];
        if (held.has(name) && Math.abs(value) > 0.25) now.add(name);
        if (!held.has(name) && Math.abs(value) > 0.5) {
          now.add(name);
          queueCommand(value < 0 ? axis[1] : axis[2]);
        }
      });
      padsHeld.set(pad.index, now);
    }
    if (any) padFrame = requestAnimationFrame(pollPads);
  }
  window.addEventListener('gamepadconnected', function () {
    if (!padFrame) padFrame = requestAnimationFrame(pollPads);
  });

  // ---- The click: WebAudio, allowed once the player has pressed. The
  // sound rests while the game is quiet (a running context costs processor
  // time even in silence); each press wakes it before the game clicks.
  const kRestAfterMs = 3000;
  let audio = null, clickSamples = null, clickRate = 0, clickBuffer = null, restTimer = 0;
  function restLater() {
    clearTimeout(restTimer);
    restTimer = setTimeout(function () {
      if (audio && audio.state === 'running') audio.suspend().catch(function () {});
    }, kRestAfterMs);
  }
  function unlockSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!audio && Context) audio = new Context();
    if (!audio) return;
    if (audio.state !== 'running') audio.resume().catch(function () {});
    restLater();
  }
  function playClick() {
    if (!clickBuffer) {
      clickBuffer = audio.createBuffer(1, clickSamples.length, clickRate);
      const channel = clickBuffer.getChannelData(0);
      for (let i = 0; i < clickSamples.length; ++i) channel[i] = clickSamples[i] / 32768;
    }
    const source = audio.createBufferSource();
    source.buffer = clickBuffer;
    source.connect(audio.destination);
    source.start();
    ++page.clicksSounded;
    restLater();
  }
  page.setClick = function (samples, rate) {
    clickSamples = samples;
    clickRate = rate;
    clickBuffer = null;
  };
  page.click = function () {
    if (!audio || !clickSamples) return;  // no press yet: no sound allowed
    if (audio.state === 'running') {
      playClick();
    } else {
      audio.resume().then(playClick, function () {});
    }
  };

  // ---- Reading aloud: the browser's own speech, never waited for. The
  // game decides what is said and in what order (its queue is shared with
  // the desktop's); this says each in turn, after its pause, and tells the
  // game how far it is. The speaker button and R ask the game to turn
  // reading aloud on or off.
  // The browser's speech is looked up at its first use: the lookup takes
  // milliseconds the load to the title can do without.
  const canSpeak = 'speechSynthesis' in window && typeof SpeechSynthesisUtterance === 'function';
  let speechService = null;
  function speech() {
    if (speechService === null) speechService = window.speechSynthesis;
    return speechService;
  }
  const kSpeechRate = 0.75;  // a child's pace, about 130 words a minute
  let toggled = false;
  let waiting = [];         // {id, words, pause}, not begun, in order
  let speaking = null;      // {id, began, utterance}
  let lastEnded = -Infinity;
  let pauseTimer = null;
  page.hasSpeech = canSpeak;
  page.readingAloud = null;  // no choice made yet
  // A voice of the game's language, if the device has one; with none, the
  // speaker button says so rather than speaking the words wrongly. A device
  // that lists no voices at all (yet) is given the words all the same.
  function voiceFor(code) {
    const voices = canSpeak ? speech().getVoices() : [];
    const wanted = code.toLowerCase(), language = wanted.split('-')[0];
    const exact = voices.find(function (v) { return v.lang.toLowerCase().replace('_', '-') === wanted; });
    const near = voices.find(function (v) { return v.lang.toLowerCase().split(/[-_]/)[0] === language; });
    return {voice: exact || near || null, none: voices.length > 0 && !exact && !near};
  }
  function speakNext() {
    if (speaking || pauseTimer !== null || waiting.length === 0) return;
    const next = waiting[0];
    const breath = next.pause - (performance.now() - lastEnded);
    if (breath > 0) {
      pauseTimer = setTimeout(function () { pauseTimer = null; speakNext(); }, breath);
      return;
    }
    waiting.shift();
    const utterance = new SpeechSynthesisUtterance(next.words);
    utterance.rate = kSpeechRate;
    utterance.lang = page.language;
    const found = voiceFor(page.language);
    if (found.voice) utterance.voice = found.voice;
    speaking = {id: next.id, began: performance.now(), utterance: utterance};
    const ended = function () {
      if (!speaking || speaking.utterance !== utterance) return;  // cut meanwhile
      speaking = null;
      lastEnded = performance.now();
      speakNext();
    };
    utterance.onend = ended;
    utterance.onerror = function (event) {
      // Refused before the first touch: kept, and the latest said at that touch.
      if (event.error === 'not-allowed' && !touched) refused = next;
      ended();
    };
    speech().speak(utterance);
  }
  page.queueSpeech = function (id, words, pause) {
    if (!canSpeak) return;
    if (page.language !== 'en' && voiceFor(page.language).none) {
      speakerButton.title = page.word('noVoice');
      return;
    }
    waiting.push({id: id, words: words, pause: pause});
    speakNext();
  };
  page.dropSpeech = function (id) {
    waiting = waiting.filter(function (w) { return w.id !== id; });
  };
  page.cutSpeech = function () {
    waiting = [];
    if (pauseTimer !== null) clearTimeout(pauseTimer);
    pauseTimer = null;
    if (speaking) {
      speaking = null;
      speech().cancel();
    }
  };
  page.speechNow = function () {
    if (speaking) return {id: speaking.id, elapsed: performance.now() - speaking.began};
    return {id: waiting.length ? waiting[0].id : 0, elapsed: -1};
  };

  // ---- The browser refuses speech until the page is first touched (the
  // title's words are lost so): what is refused is kept, and the latest of
  // it said at the first touch or key.
  let refused = null, touched = false;
  function firstTouch() {
    touched = true;
    window.removeEventListener('pointerdown', firstTouch, true);
    window.removeEventListener('keydown', firstTouch, true);
    if (refused === null) return;
    waiting.unshift({id: refused.id, words: refused.words, pause: 0});
    refused = null;
    speakNext();
  }
  window.addEventListener('pointerdown', firstTouch, true);
  window.addEventListener('keydown', firstTouch, true);
  page.readAloudToggled = function () {
    const was = toggled;
    toggled = false;
    return was;
  };
  page.showReadAloud = function (on) {
    page.readingAloud = on;
    speakerButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    speakerButton.setAttribute('aria-label', page.word(on ? 'readingAloudOn' : 'readingAloudOff'));
  };
  function toggleReadAloud() {
    if (!ending.hidden) {
      // Between two games nobody asks the game: the next one starts as set.
      page.showReadAloud(!page.readingAloud);
      if (!page.readingAloud) page.cutSpeech();
      return;
    }
    toggled = true;
    wake();
  }
  speakerButton.hidden = !canSpeak;
  speakerButton.addEventListener('click', toggleReadAloud);

  // ---- Fullscreen: the button, F11 and Alt+Enter.
  const root = document.documentElement;
  const canFullscreen = !!(root.requestFullscreen || root.webkitRequestFullscreen);
  fullscreenButton.hidden = !canFullscreen;
  function toggleFullscreen() {
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else if (canFullscreen) {
      const request = (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
      if (request && request.catch) request.catch(function () {});
    }
  }
  fullscreenButton.addEventListener('click', toggleFullscreen);
  // The button shows which way it goes: out of fullscreen while in it.
  function showFullscreen() {
    const on = !!(document.fullscreenElement || document.webkitFullscreenElement);
    fullscreenButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    fullscreenButton.setAttribute('aria-label', page.word(on ? 'leaveFullscreen' : 'fullscreen'));
    fullscreenButton.title = page.word(on ? 'leaveFullscreenKeys' : 'fullscreenKeys');
  }
  document.addEventListener('fullscreenchange', showFullscreen);
  document.addEventListener('webkitfullscreenchange', showFullscreen);
  window.addEventListener('keydown', function (event) {
    if ((event.key === 'r' || event.key === 'R') && canSpeak && !event.repeat &&
        !event.ctrlKey && !event.metaKey && !event.altKey) {
      toggleReadAloud();
      return;
    }
    const enter = event.key === 'Enter' && event.altKey;
    if (event.key !== 'F11' && !enter) return;
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
  });

  // ---- The end of a game and the replay's result.
  function base64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }
  page.screenshotTimes = [];  // performance.now() of each, for measuring
  page.addScreenshot = function (rgb) {
    page.screenshots.push(base64(rgb));
    page.screenshotTimes.push(performance.now());
  };

  let replayProblem = null;
  // ?record: the game's recording as it grows, a replay file's text.
  page.recording = '';
  page.recordLine = function (line) { page.recording += line; };
  page.gameEnded = function (exitCode) {
    if (replayProblem) say(replayProblem);
    window.gloambeastResult = {exitCode: exitCode, stdout: page.stdout,
                               screenshots: page.screenshots.slice()};
    if (query.has('record')) window.gloambeastResult.recording = page.recording;
  };

  const languageChoice = document.getElementById('language');
  function showLanguageChoice() {
    for (let i = 0; i < kLanguages.length; ++i) {
      const option = document.createElement('option');
      option.value = kLanguages[i][0];
      option.lang = kLanguages[i][0];
      option.textContent = kLanguages[i][1];
      languageChoice.appendChild(option);
    }
    languageChoice.value = page.language;
    languageChoice.onchange = function () {
      try { localStorage.setItem(kLanguageKey, languageChoice.value); } catch (e) { /* kept for this page only */ }
    };
  }
  // The language of the next game: the one chosen, as an index of the list.
  page.chosenLanguage = function () {
    page.language = knownLanguage(languageChoice.value) || page.language;
    showWords();
    return kLanguages.findIndex(function (l) { return l[0] === page.language; });
  };

  page.offerPlayAgain = function (creditLine, spokenCredit) {
    document.getElementById('credit').textContent = creditLine;
    ending.hidden = false;
    const again = document.getElementById('again');
    again.focus();
    if (page.readingAloud) {
      page.cutSpeech();
      page.queueSpeech(0, spokenCredit + ' ' + again.textContent + '!', 0);
    }
    // Only a press that begins on the button (or its key) starts the next
    // game: the tap that ended this one must not click it too.
    let pressed = false;
    again.onpointerdown = function () { pressed = true; };
    return new Promise(function (resolve) {
      again.onclick = function (event) {
        if (!pressed && event.detail !== 0) return;
        again.onclick = again.onpointerdown = null;
        ending.hidden = true;
        // The next game starts from the command line the page was opened
        // with: it takes the one-switch setting as it is now.
        scanChanged = true;
        page.stdout = '';
        page.screenshots = [];
        delete window.gloambeastResult;
        resolve();
      };
    });
  };

  // ---- The command line the page gives the game.
  // ?replay=NAME runs it as fast as the browser goes; with &realtime, on the
  // wall clock as a window does. Reading aloud is on where the browser can
  // speak, off in a replay: ?read-aloud turns it on, ?quiet off.
  // One switch as set above. ?record keeps the game's
  // mouse, and its screenshots, for the result.
  const replayName = query.get('replay');
  Module['arguments'] = [];
  if (query.has('read-aloud') && canSpeak) {
    Module['arguments'].push('--read-aloud');
  } else if (query.has('quiet')) {
    Module['arguments'].push('--quiet');
  }
  if (scanning) Module['arguments'].push('--switch-scan=' + scanSeconds);
  if (query.has('record')) Module['arguments'].push('--record', 'recording.replay');
  if (page.language !== 'en') Module['arguments'].push('--language', page.language);
  showLanguageChoice();
  showWords();
  Module['print'] = function (line) { page.stdout += line + '\n'; };
  Module['printErr'] = function (line) { say(line); };
  Module['onAbort'] = function (what) {
    say('gloambeast: stopped: ' + what);
    window.gloambeastResult = {exitCode: kExitInternalError, stdout: page.stdout, screenshots: page.screenshots};
  };
  Module['onRuntimeInitialized'] = relayout;

  // The replay's bytes, which the game takes as it starts (null: none).
  page.replayBytes = null;
  if (replayName !== null) {
    // The game names it /replay/NAME in its messages, with no way out of
    // that folder.
    const parts = replayName.split('/').filter(function (p) { return p && p !== '.' && p !== '..'; });
    Module['arguments'].push('--replay', '/replay/' + (parts.join('/') || 'unnamed'));
    if (!query.has('realtime')) Module['arguments'].push('--headless');
    Module['preRun'] = [].concat(Module['preRun'] || [], function () {
      addRunDependency('replay');
      fetchReplay(replayName).then(function (bytes) {
        page.replayBytes = bytes;
      }).catch(function (error) {
        replayProblem = 'gloambeast: cannot load the replay ' + printable(replayName) + ': ' +
                        error.message;
      }).finally(function () { removeRunDependency('replay'); });
    });
  }

  // Text from the address for the page's one line: control characters and
  // backslashes escaped, so one problem is always one line.
  function printable(text) {
    return text.replace(/[\x00-\x1f\x7f-\x9f\\]/g, function (c) {
      if (c === '\\') return '\\\\';
      return '\\x' + c.charCodeAt(0).toString(16).padStart(2, '0');
    });
  }

  // The replay's bytes; rejects, saying why, when they cannot be had. A
  // download is given up only when no byte has come for a while: a slow
  // one that keeps coming is waited for.
  const kReplayQuietMs = 10000;
  function fetchReplay(name) {
    if (name === '') return Promise.reject(new Error('no name given'));
    const abort = typeof AbortController === 'function' ? new AbortController() : null;
    let timer = 0;
    let quiet = false;
    function stir() {
      clearTimeout(timer);
      timer = setTimeout(function () {
        quiet = true;
        if (abort) abort.abort();
      }, kReplayQuietMs);
    }
    stir();
    // The name is a path: each part encoded, so '%', '#' and '?' stay in it.
    const url = name.split('/').map(encodeURIComponent).join('/');
    return fetch(url, abort ? {signal: abort.signal, cache: 'no-store'} : {})
        .then(function (response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          stir();
          if (!response.body || !response.body.getReader) {
            return response.arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
          }
          const reader = response.body.getReader();
          const parts = [];
          let length = 0;
          function next() {
            return reader.read().then(function (part) {
              if (part.done) {
                const bytes = new Uint8Array(length);
                let at = 0;
                parts.forEach(function (p) { bytes.set(p, at); at += p.length; });
                return bytes;
              }
              stir();
              parts.push(part.value);
              length += part.value.length;
              return next();
            });
          }
          return next();
        })
        .catch(function (error) {
          throw quiet ? new Error('nothing came for ' + kReplayQuietMs / 1000 + ' s') : error;
        })
        .finally(function () { clearTimeout(timer); });
  }

  return page;
})();
