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
  var modifierBits = {Shift: 1, Ctrl: 2, Alt: 4};  // web_backend.cpp's kWebShift ..
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };

  // The buttons: [word, what it shows, what it does in words]. A word of
  // `modifierBits` is a modifier; `action:` a page's own action.
  var kGroups = [
    {name: 'walk', label: 'Parcourir les nombres et les bases', keys: [
      ['Left', '\u2190', 'Base moins un'],
      ['Right', '\u2192', 'Base plus un'],
      ['Up', '\u2191', 'Nombre plus un'],
      ['Down', '\u2193', 'Nombre moins un'],
      ['Alt-Up', 'Alt \u2191', 'Premier suivant'],
      ['Alt-Down', 'Alt \u2193', 'Premier pr\u00e9c\u00e9dent'],
      ['Alt-Left', 'Alt \u2190', 'Base \u00e0 p\u00e9riode unique pr\u00e9c\u00e9dente'],
      ['Alt-Right', 'Alt \u2192', 'Base \u00e0 p\u00e9riode unique suivante'],
      ['PgUp', 'PgUp', 'Cinquante premiers plus haut'],
      ['PgDn', 'PgDn', 'Cinquante premiers plus bas'],
      ['End', 'Fin', 'Le plan des bases'],
      ['Enter', 'Entr\u00e9e', 'Entr\u00e9e : dessine encore, valide'],
      ['Esc', '\u00c9chap', '\u00c9chap : revient, quitte'],
    ]},
    {name: 'gallery', label: 'La galerie de portraits', keys: [
      ['Shift', 'Maj', 'Majuscule pour la touche suivante'],
      ['Ctrl', 'Ctrl', 'Contr\u00f4le pour la touche suivante'],
      ['Alt', 'Alt', 'Alt pour la touche suivante'],
      ['F1', 'F1', 'Portrait F1'], ['F2', 'F2', 'Portrait F2'], ['F3', 'F3', 'Portrait F3'],
      ['F4', 'F4', 'Portrait F4'], ['F5', 'F5', 'Portrait F5'], ['F6', 'F6', 'Portrait F6'],
      ['F7', 'F7', 'Portrait F7'], ['F8', 'F8', 'Portrait F8'], ['F9', 'F9', 'Portrait F9'],
      ['F10', 'F10', 'Portrait F10'], ['F11', 'F11', 'Portrait F11'], ['F12', 'F12', 'Portrait F12'],
      ['o', 'O', 'O : oui'],
      ['n', 'N', 'N : non'],
      ['Ins', 'Inser', 'Insertion : garde le couple en F12'],
    ]},
    {name: 'edit', label: 'La saisie d\u2019un nombre et d\u2019une base', keys: [
      ['.', '. (pav\u00e9)', 'Point du pav\u00e9 : saisie d\u2019un nombre et d\u2019une base'],
      ['1', '1', 'Chiffre 1'], ['2', '2', 'Chiffre 2'], ['3', '3', 'Chiffre 3'], ['4', '4', 'Chiffre 4'],
      ['5', '5', 'Chiffre 5'], ['6', '6', 'Chiffre 6'], ['7', '7', 'Chiffre 7'], ['8', '8', 'Chiffre 8'],
      ['9', '9', 'Chiffre 9'], ['0', '0', 'Chiffre 0'],
      ['+', '+', 'Plus : base plus un, puis le nombre'],
      ['-', '-', 'Moins : base moins un, puis le nombre'],
      ['Backspace', '\u232b', 'Efface le dernier caract\u00e8re'],
    ]},
    {name: 'more', label: 'Les autres touches', keys: [
      ['x', 'X', 'Un couple au hasard'],
      ['c', 'C', 'Un premier au hasard, \u00e0 p\u00e9riode unique'],
      ['v', 'V', 'Une base au hasard'],
      ['e', 'E', '\u00c9conomiseur d\u2019\u00e9cran'],
      ['p', 'P', '\u00c9conomiseur d\u2019\u00e9cran, r\u00e8gle de 8 modulo 16'],
      ['i', 'I', 'Inverse de la base'],
      ['a', 'A', 'Table des caract\u00e8res'],
      ['h', 'H', 'Aide'],
      ['Home', 'D\u00e9but', 'Touche D\u00e9but'],
      ['Del', 'Suppr', 'Touche Suppression'],
      ['Tab', 'Tab', 'Tabulation'],
      ['Space', 'Espace', 'Espace'],
      ['action:screenshot', 'Image', 'Enregistre l\u2019\u00e9cran en image PNG'],
      ['action:fullscreen', 'Plein \u00e9cran', 'Plein \u00e9cran'],
    ]},
  ];

  var pad = document.getElementById('pad');
  var latched = {};  // the modifiers waiting for the next key
  var held = null;   // {button, timer, modifiers} while a key button is down

  var build = function() {
    pad.textContent = '';
    kGroups.forEach(function(group) {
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
  attach(pad);

  window.Rosace = window.Rosace || {};
  Rosace.touch = {
    // Makes the key buttons of `container` work as the pad's.
    buttons: attach,
    // The modifiers latched, by name (for the page's tests and its looks).
    latched: function() { return Object.keys(latched); },
  };
})();
