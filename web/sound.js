// The bell through Web Audio: a short square beep near the PC speaker's
// pitch, then a little silence so that bells in a row are heard one by one,
// as the window rings it.
(function() {
  'use strict';
  var audio = null;
  var freeAt = 0;  // when the bells asked for so far have rung

  window.Rosace = window.Rosace || {};
  Rosace.sound = {
    // Browsers keep sound off until the user acts: the sound starts at the
    // first key or button.
    allow: function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      if (!audio) {
        try { audio = new Context(); } catch (e) { return; }
      }
      if (audio.state === 'suspended') audio.resume().catch(function() {});
    },

    bell: function() {
      if (!audio || audio.state !== 'running') return;
      var now = audio.currentTime;
      var start = Math.max(now, freeAt);
      if (start - now > 3) return;  // a long run of bells is not worth minutes of beeping
      var tone = 0.120, fade = 0.004, gap = 0.040, volume = 0.18;
      var osc = audio.createOscillator();
      var gain = audio.createGain();
      osc.type = 'square';
      osc.frequency.value = 880;
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(volume, start + fade);
      gain.gain.setValueAtTime(volume, start + tone - fade);
      gain.gain.linearRampToValueAtTime(0, start + tone);
      osc.connect(gain).connect(audio.destination);
      osc.start(start);
      osc.stop(start + tone);
      freeAt = start + tone + gap;
    },

    // {state, rung}: whether sound is on, and whether a bell was rung.
    state: function() {
      return {state: audio ? audio.state : null, rung: freeAt > 0};
    },
  };
})();
