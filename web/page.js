// The program in the page: its start once it holds its files, its state
// (running, waiting for a key), the page's status line, and what the page
// says when the program has ended.
(function() {
  'use strict';
  var status = document.getElementById('status');
  var kSaid = 'rosace-said';  // what the page says again after a new start

  var say = function(text) { status.textContent = text; };

  var ended = function(code, failure) {
    if (Rosace.program.ending) return;
    Rosace.program.ending = true;
    Rosace.program.running = false;
    Rosace.program.waiting = false;
    // In the page's language, from the words the program handed over; the
    // French of the page stands in when it ended before its first screen.
    var words = function(key, french, fields) { return Rosace.explain.text(key, fields) || french; };
    var text;
    if (failure !== undefined) {
      text = words('ended-error', 'Le programme s\u2019est arr\u00eat\u00e9 sur une erreur.');
    } else if (Rosace.files.handedOver) {
      text = words('ended-handed-over', 'rosace continue dans un autre onglet, avec ses fichiers, gard\u00e9s.');
    } else if (code === 0) {
      text = words('ended-normal',
                   'Le programme est termin\u00e9. INIT.TXT et PORTRAIT.GAL sont gard\u00e9s dans ce navigateur.');
    } else if (code === 130) {
      text = words('ended-break', 'Le programme a \u00e9t\u00e9 interrompu (Ctrl-C), sans \u00e9crire ses fichiers.');
    } else {
      text = words('ended-code', 'Le programme s\u2019est termin\u00e9 (code ' + code + ').', {code: code});
    }
    if (!Rosace.files.kept) {
      text += ' ' + words('ended-not-kept', 'Ce navigateur ne garde pas les fichiers d\u2019une visite \u00e0 l\u2019autre.');
    }
    Rosace.files.stored().then(function() {
      Rosace.files.release();
      document.getElementById('ended-text').textContent = text;
      document.getElementById('ended').hidden = false;
      document.getElementById('restart').focus();
      document.body.dataset.ended = String(code);
    });
  };

  window.Rosace = window.Rosace || {};
  Rosace.program = {
    running: false,
    ending: false,
    // The program waits for a key, its screen shown, with nothing else to do.
    waiting: false,

    say: say,
    // Says `text` once the page has started again.
    sayAfterRestart: function(text) {
      try { sessionStorage.setItem(kSaid, text); } catch (e) {}
    },
    started: function() {
      if (!Rosace.program.running) Rosace.keys.listen();
      Rosace.program.running = true;
    },
    settled: function(settled) { Rosace.program.waiting = settled; },
    keyGiven: function() { Rosace.program.waiting = false; },
    ended: function(code) { ended(code); },
  };

  try {
    var said = sessionStorage.getItem(kSaid);
    sessionStorage.removeItem(kSaid);
    if (said) say(said);
  } catch (e) {}

  window.Module = {
    canvas: Rosace.screen.canvas,
    arguments: [],
    preRun: [function() {
      var M = window.Module;
      M.addRunDependency('rosace-files');
      Rosace.files.claim(function() { M.removeRunDependency('rosace-files'); });
    }],
    print: function(text) { console.log(text); },
    // The program's own complaints (a bad link, ...) are the page's too.
    printErr: function(text) {
      console.warn(text);
      say(status.textContent ? status.textContent + ' ' + text : text);
    },
    onExit: function(code) { ended(code); },
    onAbort: function(what) { ended(null, what); },
  };

  document.getElementById('restart').addEventListener('click', function() { Rosace.address.restart(true); });
})();
