// The program's files in the browser: its folder kept in IndexedDB, read
// before the program starts and stored after every file it replaces; the
// files as downloads, and a portrait file loaded from the disk.
(function() {
  'use strict';
  var storing = null;     // the store in progress
  var storeAgain = false;  // a file was written meanwhile
  var bridge = function() { return window.Module.rosaceWeb; };
  var watchers = [];  // told of the folder read and of every file written
  var tell = function(path) { watchers.forEach(function(watch) { watch(path); }); };

  var store = function() {
    if (!Rosace.files.kept) return;
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = new Promise(function(resolve) {
      bridge().syncFolder(function(ok) {
        if (!ok) Rosace.files.kept = false;
        resolve();
      });
    }).then(function() {
      storing = null;
      if (storeAgain) {
        storeAgain = false;
        store();
      }
    });
  };

  var download = function(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
  };

  window.Rosace = window.Rosace || {};
  Rosace.files = {
    // Whether the browser keeps the files from one visit to the next.
    kept: true,

    // Reads the folder back from the browser; `done` follows.
    mount: function(done) {
      bridge().mountFolder(function(ok) {
        if (!ok) Rosace.files.kept = false;
        tell(null);
        done();
      });
    },

    // The program replaced the file at `path`.
    written: function(path) {
      store();
      tell(path);
    },

    // `watch(null)` follows once the folder is read, `watch(path)` every
    // file the program replaces.
    watch: function(watch) { watchers.push(watch); },

    // Resolves once every file written is stored.
    stored: function() {
      return storing ? storing.then(Rosace.files.stored) : Promise.resolve();
    },

    download: download,

    list: function() { return bridge().listFolder(); },
    read: function(name) { return bridge().readFile(name); },
  };

  var fileButton = function(id, name) {
    var button = document.getElementById(id);
    button.addEventListener('click', function() {
      button.blur();
      var bytes = window.Module && window.Module.rosaceWeb && bridge().readFile(name);
      if (bytes) {
        download(new Blob([bytes], {type: 'application/octet-stream'}), name);
      } else {
        Rosace.program.say('Pas encore de fichier ' + name + '.');
      }
    });
  };
  fileButton('get-gallery', 'PORTRAIT.GAL');
  fileButton('get-init', 'INIT.TXT');

  // A portrait file chosen by the user becomes the gallery file; the program
  // starts again with it, on the pair of the address, and reads it (with
  // its checks and pages) as at any start. Only the first MiB is kept, as
  // the reader reads no more.
  var picker = document.getElementById('put-gallery');
  picker.addEventListener('change', function() {
    var file = picker.files && picker.files[0];
    picker.blur();
    if (!file || !window.Module || !window.Module.rosaceWeb) return;
    file.arrayBuffer().then(function(buffer) {
      Rosace.program.say('Fichier ' + file.name + ' charg\u00e9 : rosace repart avec lui.');
      bridge().writeFile('PORTRAIT.GAL', new Uint8Array(buffer).subarray(0, 1 << 20));
      store();
      return Rosace.files.stored();
    }).then(function() { Rosace.address.restart(false); },
            function() { Rosace.program.say('Le fichier ' + file.name + ' ne peut pas \u00eatre lu.'); });
  });
})();
