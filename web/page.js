// The program in the page: its command line from the address, its start
// once its folder is read, its state (running, waiting for a key), the
// page's status line, and what the page says when the program has ended.
(function() {
  'use strict';
  var status = document.getElementById('status');
  var say = function(text) { status.textContent = text; };

  var args = [];
  // As --keys does with a window: the script's keys come before the real ones.
  if (Rosace.address.keys !== null) args.push('--keys=' + Rosace.address.keys);

  var ended = function(code, failure) {
    if (document.body.dataset.ended !== undefined || Rosace.program.ending) return;
    Rosace.program.ending = true;
    Rosace.program.running = false;
    // In the page's language, from the words the program handed over; the
    // French of the page stands in when it ended before its first screen.
    var words = function(key, french, fields) { return Rosace.explain.text(key, fields) || french; };
    var text;
    if (failure !== undefined) {
      text = words('ended-error', 'Le programme s\u2019est arr\u00eat\u00e9 sur une erreur.');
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
      document.getElementById('ended-text').textContent = text;
      document.getElementById('ended').hidden = false;
      document.getElementById('restart').focus();
      document.body.dataset.ended = String(code);
    });
  };

  Rosace.program = {
    running: false,
    // The program waits for a key, its screen shown, with nothing else to do.
    waiting: false,

    say: say,
    started: function() {
      if (!Rosace.program.running) Rosace.keys.listen();
      Rosace.program.running = true;
    },
    settled: function(settled) { Rosace.program.waiting = settled; },
    keyGiven: function() { Rosace.program.waiting = false; },
    ending: false,
    ended: function(code) { ended(code); },
  };

  window.Module = {
    canvas: Rosace.screen.canvas,
    arguments: args,
    preRun: [function() {
      var M = window.Module;
      M.addRunDependency('rosace-folder');
      Rosace.files.mount(function() { M.removeRunDependency('rosace-folder'); });
    }],
    print: function(text) { console.log(text); },
    // The program's own complaints (a bad key script, ...) are the page's too.
    printErr: function(text) { console.warn(text); say(text); },
    onExit: function(code) { ended(code); },
    onAbort: function(what) { ended(null, what); },
  };

  document.getElementById('restart').addEventListener('click', function() { Rosace.address.restart(true); });
})();
