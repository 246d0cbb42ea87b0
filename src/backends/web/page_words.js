// The page's own words, in English as the page shows them. The text builder
// gathers every NC_("page", "...") and NC_("button", "...") here into the
// game's template, so each is translated in po/*.po with the game's texts;
// kPageTranslations (made by the build from them) gives the page the
// translation. Double quotes only: the builder reads this as it reads C++.
var kPageWords = (function () {
  'use strict';
  function NC_(context, english) { return {context: context, english: english}; }
  return {
    noWebAssembly: NC_("page", "Gloambeast needs WebAssembly, which this browser does not have or has turned off."),
    noCanvas: NC_("page", "Gloambeast needs to draw on a canvas, which this browser blocks."),
    theGame: NC_("page", "Gloambeast, the game"),
    readAloud: NC_("page", "Read aloud (R)"),
    readingAloudOn: NC_("page", "Reading aloud: on"),
    readingAloudOff: NC_("page", "Reading aloud: off"),
    noVoice: NC_("page", "No voice for this language on this device"),
    newGame: NC_("page", "New game"),
    fullscreen: NC_("page", "Fullscreen"),
    fullscreenKeys: NC_("page", "Fullscreen (F11)"),
    leaveFullscreen: NC_("page", "Leave fullscreen"),
    leaveFullscreenKeys: NC_("page", "Leave fullscreen (F11, Escape)"),
    language: NC_("page", "Language"),
    scanLabel: NC_("page", "One switch"),
    scanTitle: NC_("page", "One switch: the highlight steps on by itself; Space, Enter, a button or a tap chooses"),
    scanOff: NC_("page", "One switch: off"),
    scanEvery: NC_("page", "One switch: {S} s"),  // {S}: the seconds between steps
    playAgain: NC_("button", "Play again"),
  };
})();
