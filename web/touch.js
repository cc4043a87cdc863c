// The key buttons for a finger or a mouse, the pad's and those that others
// make (the gallery's): every key of the program in groups, the common ones first (the walk, the gallery, the edit mode, the
// rest); Shift, Ctrl and Alt latched for the next key, as on a phone's
// keyboard; a button held down repeats as a held key does. A button names
// its key as a key script's word (data-key="Alt-Up"); the front end says
// what it does with the modifiers latched (web_buttons.h).
(function() {
  'use strict';
  var kRepeatAfterMs = 500;  // a held button starts repeating after this
  var kRepeatEveryMs = 67;   // then about 15 times a second
  // The modifiers a button latches, with the front end's bits for them.
  var modifierBits = {Shift: Rosace.words.modifiers.Shift, Ctrl: Rosace.words.modifiers.Ctrl,
                      Alt: Rosace.words.modifiers.Alt};
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };

  var pad = document.getElementById('pad');
  var latched = {};  // the modifiers waiting for the next key
  var held = null;   // {button, timer, modifiers} while a key button is down

  var build = function() {
    pad.textContent = '';
    // The buttons in groups, in the page's language (page_texts.h): [word,
    // what it shows, what it does in words]. A word of `modifierBits` is a
    // modifier; `action:` a page's own action.
    Rosace.words.pad().forEach(function(group) {
      var row = document.createElement('div');
      row.className = 'keys-' + group.name;
      row.setAttribute('role', 'group');
      row.setAttribute('aria-label', group.label);
      group.keys.forEach(function(k) {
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
        row.appendChild(button);
      });
      pad.appendChild(row);
    });
    showLatched();
  };

  var showLatched = function() {
    pad.querySelectorAll('button[aria-pressed]').forEach(function(button) {
      button.setAttribute('aria-pressed', latched[button.dataset.key] ? 'true' : 'false');
    });
  };

  var latchedBits = function() {
    var bits = 0;
    for (var name in latched) bits |= modifierBits[name];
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
      Rosace.screen.screenshot();
    } else if (what.kind === 'key' || what.kind === 'break') {
      Rosace.program.keyGiven();
      R.pushKey(what);
    }
  };

  var release = function() {
    if (!held) return;
    clearTimeout(held.timer);
    held = null;
  };

  // The key buttons of `container` (the pad's, the gallery's) never take
  // the focus, so that the keyboard's Enter and Space stay the program's; a
  // held button shows no menu.
  var attach = function(container) {
    container.addEventListener('mousedown', function(e) { e.preventDefault(); });
    container.addEventListener('contextmenu', function(e) {
      if (e.target.closest('button')) e.preventDefault();
    });
    container.addEventListener('pointerdown', down);
    ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) {
      container.addEventListener(type, release);
    });
  };

  var down = function(e) {
    var button = e.target.closest('button');
    if (!button || e.button !== 0 || !Rosace.program.running) return;
    e.preventDefault();
    Rosace.sound.allow();
    var word = button.dataset.key;
    if (button.dataset.action === 'screenshot') return Rosace.screen.screenshot();
    if (button.dataset.action === 'fullscreen') return Rosace.screen.toggleFullscreen();
    if (!word) return;
    if (modifierBits[word]) {
      if (latched[word]) delete latched[word]; else latched[word] = true;
      showLatched();
      return;
    }
    release();
    // The modifiers go with this key, its repeats included, and then let go.
    var modifiers = latchedBits();
    latched = {};
    showLatched();
    press(word, modifiers);
    if (button.setPointerCapture) {
      try { button.setPointerCapture(e.pointerId); } catch (error) { /* a pointer already gone */ }
    }
    held = {button: button, modifiers: modifiers, timer: 0};
    var repeat = function() {
      if (!held) return;
      press(word, held.modifiers);
      held.timer = setTimeout(repeat, kRepeatEveryMs);
    };
    held.timer = setTimeout(repeat, kRepeatAfterMs);
  };
  window.addEventListener('blur', release);

  build();
  Rosace.words.onChange(build);
  attach(pad);

  window.Rosace = window.Rosace || {};
  Rosace.touch = {
    // Makes the key buttons of `container` work as the pad's.
    buttons: attach,
    // The modifiers latched, by name (for the page's tests and its looks).
    latched: function() { return Object.keys(latched); },
  };
})();
