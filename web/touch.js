// The key buttons for a finger, a mouse or the keyboard, the pad's, the
// walk's row and those that others make (the gallery's): every key of the
// program in groups, the common ones first (the walk, the gallery, the
// edit mode, the rest); Shift, Ctrl and Alt latched for the next key, as on
// a phone's keyboard. A button acts when the finger lifts from it still (a
// scroll or a pinch begun on it presses nothing), or when held still long
// enough, and then repeats as a held key does (a button in a [data-once]
// group, a gallery picture, acts once on its release); the program says when
// (gestures.h, through Rosace.rules). A button names its key as a key
// script's word (data-key="Alt-Up"); the front end says what it does with
// the modifiers latched (web_buttons.h).
(function() {
  'use strict';
  // The modifiers a button latches, with the front end's bits for them.
  var modifierBits = {Shift: Rosace.words.modifiers.Shift, Ctrl: Rosace.words.modifiers.Ctrl,
                      Alt: Rosace.words.modifiers.Alt};
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };

  // The walk's one row, for a finger under an upright screen.
  var kWalkRow = ['Left', 'Right', 'Up', 'Down', 'End', 'Enter', 'Esc'];

  var pad = document.getElementById('pad');
  var walkRow = document.getElementById('walk-row');
  var latched = {};  // the modifiers waiting for the next key
  // The press in progress: {button, pointer, x, y, timer, acted}.
  var held = null;

  var buttonOf = function(k) {
    var button = document.createElement('button');
    button.type = 'button';
    if (k[0].indexOf('action:') === 0) {
      button.dataset.action = k[0].slice(7);
    } else {
      button.dataset.key = k[0];
    }
    if (modifierBits[k[0]]) button.setAttribute('aria-pressed', 'false');
    button.textContent = k[1];
    button.setAttribute('aria-label', k[2]);
    button.title = k[2];
    return button;
  };

  var build = function() {
    pad.textContent = '';
    // The buttons in groups, in the page's language (page_texts.h): [word,
    // what it shows, what it does in words]. A word of `modifierBits` is a
    // modifier; `action:` a page's own action.
    var groups = Rosace.words.pad();
    groups.forEach(function(group) {
      var row = document.createElement('div');
      row.className = 'keys-' + group.name;
      row.setAttribute('role', 'group');
      row.setAttribute('aria-label', group.label);
      group.keys.forEach(function(k) { row.appendChild(buttonOf(k)); });
      pad.appendChild(row);
    });
    walkRow.textContent = '';
    var walk = groups.find(function(group) { return group.name === 'walk'; });
    kWalkRow.forEach(function(word) {
      walkRow.appendChild(buttonOf(walk.keys.find(function(k) { return k[0] === word; })));
    });
    showLatched();
  };

  var showLatched = function() {
    pad.querySelectorAll('button[aria-pressed]').forEach(function(button) {
      button.setAttribute('aria-pressed', latched[button.dataset.key] ? 'true' : 'false');
    });
  };

  // The modifiers latched, as bits, let go for the next key.
  var takeLatched = function() {
    var bits = 0;
    for (var name in latched) bits |= modifierBits[name];
    latched = {};
    showLatched();
    return bits;
  };

  // The key of `word` under `modifiers`, as the keyboard would give it.
  var press = function(word, modifiers) {
    var R = bridge();
    if (!R || !Rosace.program.running) return;
    var what = R.button(word, modifiers);
    if (what.kind === 'fullscreen') {
      Rosace.screen.toggleFullscreen();
    } else if (what.kind === 'screenshot') {
      Rosace.screen.screenshot(1);
    } else if (what.kind === 'key' || what.kind === 'break') {
      Rosace.program.keyGiven();
      R.pushKey(what);
    }
  };

  // A button acts once: its page action, its modifier latched or let go,
  // or its key with the modifiers latched.
  var act = function(button) {
    if (!Rosace.program.running) return;
    var word = button.dataset.key;
    if (button.dataset.action === 'screenshot') return Rosace.screen.screenshot(1);
    if (button.dataset.action === 'fullscreen') return Rosace.screen.toggleFullscreen();
    if (!word) return;
    if (modifierBits[word]) {
      if (latched[word]) delete latched[word]; else latched[word] = true;
      showLatched();
      return;
    }
    press(word, takeLatched());
  };

  var letGo = function() {
    if (!held) return;
    clearTimeout(held.timer);
    held.button.classList.remove('held');
    held = null;
  };

  // Held still long enough: the key, then its repeats until let go, the
  // modifiers latched going with each.
  var hold = function() {
    if (!held) return;
    held.acted = true;
    var word = held.button.dataset.key;
    var modifiers = takeLatched();
    var repeat = function() {
      if (!held) return;
      press(word, modifiers);
      held.timer = setTimeout(repeat, Rosace.rules.ms('repeat'));
    };
    repeat();
  };

  var down = function(e) {
    var button = e.target.closest('button');
    if (!button || !Rosace.program.running) return;
    // A second finger makes a pinch of the gesture, which presses nothing.
    if (!e.isPrimary || e.button !== 0) return letGo();
    Rosace.sound.allow();
    letGo();
    held = {button: button, pointer: e.pointerId, x: e.clientX, y: e.clientY, timer: 0, acted: false};
    button.classList.add('held');
    // Its release comes here wherever the pointer goes.
    if (button.setPointerCapture) {
      try { button.setPointerCapture(e.pointerId); } catch (error) { /* a pointer already gone */ }
    }
    // A picture of the gallery recalls its portrait once, however long held.
    var word = button.dataset.key;
    if (word && !modifierBits[word] && !button.closest('[data-once]')) {
      held.timer = setTimeout(hold, Rosace.rules.ms('hold'));
    }
  };

  var moved = function(e) {
    if (held && e.pointerId === held.pointer && !Rosace.rules.still(held.x, held.y, e.clientX, e.clientY)) letGo();
  };

  var up = function(e) {
    if (!held || e.pointerId !== held.pointer) return;
    var press = held;
    var still = Rosace.rules.still(press.x, press.y, e.clientX, e.clientY);
    letGo();
    if (still && !press.acted) act(press.button);
  };

  // The key buttons of `container` (the pad's, the gallery's): a pointer
  // leaves the focus where it was, so that the keyboard's Enter and Space
  // stay the program's; a held button shows no menu; the keyboard's Enter
  // or Space on a focused button acts once.
  var attach = function(container) {
    container.addEventListener('mousedown', function(e) { e.preventDefault(); });
    container.addEventListener('contextmenu', function(e) {
      if (e.target.closest('button')) e.preventDefault();
    });
    container.addEventListener('pointerdown', down);
    container.addEventListener('pointermove', moved);
    container.addEventListener('pointerup', up);
    // The browser took the gesture (a scroll, a pinch): nothing pressed.
    container.addEventListener('pointercancel', letGo);
    container.addEventListener('click', function(e) {
      var button = e.target.closest('button');
      if (button && e.detail === 0) act(button);
    });
  };
  window.addEventListener('blur', letGo);

  build();
  Rosace.words.onChange(build);
  attach(pad);
  attach(walkRow);

  window.Rosace = window.Rosace || {};
  Rosace.touch = {
    // Makes the key buttons of `container` work as the pad's.
    buttons: attach,
    // The modifiers latched, by name (for the page's tests and its looks).
    latched: function() { return Object.keys(latched); },
  };
})();
