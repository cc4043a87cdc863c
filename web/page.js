// The page around the program: its command line from the address, the
// folder kept in the browser, the buttons for touch screens and the files,
// and what the page says when the program has ended.
(function() {
  'use strict';

  var params = new URLSearchParams(window.location.search);
  var args = [];
  // As --keys does with a window: the script's keys come before the real ones.
  if (params.has('keys')) args.push('--keys=' + params.get('keys'));
  var pair = params.has('n') || params.has('b') ? {n: params.get('n'), b: params.get('b')} : null;

  var status = document.getElementById('status');
  var say = function(text) { status.textContent = text; };
  var web = function() { return window.Module && window.Module.rosaceWeb; };

  // Starts the program again, without the address's script. After an end
  // it starts from the files as the program left them (the screen saver's
  // Esc, for one, keeps the pair from before the saver); while it runs, on
  // the pair of the address.
  var restart = function(fromFiles) {
    var url = new URL(window.location.href);
    url.searchParams.delete('keys');
    if (fromFiles === true) {
      url.searchParams.delete('n');
      url.searchParams.delete('b');
    }
    if (url.href === window.location.href) {
      window.location.reload();
    } else {
      window.location.replace(url.href);
    }
  };

  var ended = function(code, failure) {
    var R = web();
    if (R) R.running = false;
    var text;
    if (failure !== undefined) {
      text = 'Le programme s\u2019est arr\u00eat\u00e9 sur une erreur.';
    } else if (code === 0) {
      text = 'Le programme est termin\u00e9. INIT.TXT et PORTRAIT.GAL sont gard\u00e9s dans ce navigateur.';
    } else if (code === 130) {
      text = 'Le programme a \u00e9t\u00e9 interrompu (Ctrl-C), sans \u00e9crire ses fichiers.';
    } else {
      text = 'Le programme s\u2019est termin\u00e9 (code ' + code + ').';
    }
    if (R && !R.storageOk) text += ' Ce navigateur ne garde pas les fichiers d\u2019une visite \u00e0 l\u2019autre.';
    var show = function() {
      document.getElementById('ended-text').textContent = text;
      document.getElementById('ended').hidden = false;
      document.getElementById('restart').focus();
      document.body.dataset.ended = String(code);
    };
    if (R) R.stored().then(show); else show();
  };

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: [function() {
      var M = window.Module;
      M.addRunDependency('rosace-folder');
      M.rosaceWeb.mountFolder(pair, function() { M.removeRunDependency('rosace-folder'); });
    }],
    print: function(text) { console.log(text); },
    // The program's own complaints (a bad key script, ...) are the page's too.
    printErr: function(text) { console.warn(text); say(text); },
    onExit: function(code) { ended(code); },
    onAbort: function(what) { ended(null, what); },
  };

  document.getElementById('restart').addEventListener('click', function() { restart(true); });

  // The key buttons send the keyboard's own values; they never take the
  // focus, so that the keyboard's Enter and Space stay the program's.
  var pad = document.getElementById('pad');
  pad.addEventListener('mousedown', function(e) { e.preventDefault(); });
  pad.addEventListener('pointerdown', function(e) {
    var button = e.target.closest('button');
    var R = web();
    if (!button || !R) return;
    e.preventDefault();
    R.allowSound();
    R.push(parseInt(button.dataset.key, 10));
  });

  var fileButton = function(id, name) {
    var button = document.getElementById(id);
    button.addEventListener('click', function() {
      button.blur();
      var R = web();
      if (!R || !R.downloadFile(name)) say('Pas encore de fichier ' + name + '.');
    });
  };
  fileButton('get-gallery', 'PORTRAIT.GAL');
  fileButton('get-init', 'INIT.TXT');

  // A portrait file from the user's disk: the program starts again with it,
  // on the pair of the address, and reads it as at any start.
  var picker = document.getElementById('put-gallery');
  picker.addEventListener('change', function() {
    var file = picker.files && picker.files[0];
    var R = web();
    picker.blur();
    if (!file || !R) return;
    file.arrayBuffer().then(function(buffer) {
      say('Fichier ' + file.name + ' charg\u00e9 : rosace repart avec lui.');
      return R.putGallery(new Uint8Array(buffer));
    }).then(function() { restart(false); }, function() { say('Le fichier ' + file.name + ' ne peut pas \u00eatre lu.'); });
  });
})();
