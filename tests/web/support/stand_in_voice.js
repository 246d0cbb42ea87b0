// Headless Chromium has no voices: a voice of our own stands in, which
// records what the page hands to speechSynthesis (each cut as 'cancel') and
// ends each utterance after window.fakeSpeechMsPerLetter a letter. The
// device lists the voices of window.fakeVoices, none unless a test sets it.
// Run in the page before its own script (page.addInitScript).
'use strict';

function listenToSpeech() {
  window.speechHeard = [];
  if (!window.speechSynthesis) return;
  const synth = window.speechSynthesis;
  let sounding = null;
  synth.speak = (u) => {
    window.speechHeard.push({text: u.text, rate: u.rate, lang: u.lang});
    sounding = u;
    const ms = (window.fakeSpeechMsPerLetter || 0) * u.text.length;
    setTimeout(() => { if (sounding === u && u.onend) u.onend(); }, ms);
  };
  synth.cancel = () => {
    window.speechHeard.push('cancel');
    sounding = null;
  };
  synth.getVoices = () => window.fakeVoices || [];
}

module.exports = {listenToSpeech};
