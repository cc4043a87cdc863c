// The keyboard: a key down goes to the front end, which says what it means
// (web_keymap.h). The key buttons, the pad's and the gallery's, are
// touch.js's.
(function() {
  'use strict';
  // The front end's bits of the modifiers, by the key event's property
  // (shiftKey ..).
  var modifierBits = {};
  Object.keys(Rosace.words.modifiers).forEach(function(name) {
    modifierBits[name.toLowerCase() + 'Key'] = Rosace.words.modifiers[name];
  });
  var printDown = false;  // a PrintScreen key down was seen before its key up
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };

  // What a key down means: {kind, value, used} (web_backend.js's decode).
  var decode = function(e) {
    var chars = typeof e.key === 'string' ? Array.from(e.key) : [];
    var key = chars.length === 1 ? chars[0].codePointAt(0) : 0;
    var modifiers = 0;
    for (var name in modifierBits) {
      if (e[name]) modifiers |= modifierBits[name];
    }
    return bridge().decode(String(e.code || ''), key, modifiers);
  };

  // The program takes the keys when the screen has the focus or nothing
  // else has; a control of the page keeps its own.
  var forProgram = function() {
    var focus = document.activeElement;
    return !focus || focus === document.body || focus === document.documentElement || focus === Rosace.screen.canvas;
  };
  var textSelected = function() {
    var selection = window.getSelection && window.getSelection();
    return !!selection && !selection.isCollapsed && String(selection) !== '';
  };

  var onKeyDown = function(e) {
    if (!Rosace.program.running || !forProgram()) return;
    var what = decode(e);
    // Ctrl-C copies the text selected in the page.
    if (what.kind === 'break' && textSelected()) return;
    Rosace.sound.allow();
    if (what.kind === 'screenshot') {
      e.preventDefault();
      if (e.code === 'PrintScreen') printDown = true;
      if (!e.repeat) Rosace.screen.screenshot();
      return;
    }
    if (what.kind === 'fullscreen') {
      e.preventDefault();
      if (!e.repeat) Rosace.screen.toggleFullscreen();
      return;
    }
    if (what.used) e.preventDefault();
    if (what.kind === 'key' || what.kind === 'break') {
      Rosace.program.keyGiven();
      bridge().pushKey(what);  // repeats too, as the PC's typematic does
    }
  };

  // Some systems give PrintScreen no key down at all, only its key up.
  var onKeyUp = function(e) {
    if (e.code !== 'PrintScreen' || !Rosace.program.running || !forProgram()) return;
    e.preventDefault();
    if (!printDown) Rosace.screen.screenshot();
    printDown = false;
  };

  window.Rosace = window.Rosace || {};
  Rosace.keys = {
    decode: decode,

    // Listens from the program's start.
    listen: function() {
      window.addEventListener('keydown', onKeyDown, true);
      window.addEventListener('keyup', onKeyUp, true);
    },
  };
})();
