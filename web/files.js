// The program's files in the browser. One tab at a time holds them (a Web
// Lock): it reads them from IndexedDB before the program starts and stores
// each file the program writes, one record a file, so that no tab ever
// deletes or overwrites what another wrote; a second tab offers to take
// them over, and the first then stores them and ends. Also the downloads,
// and a portrait file loaded from the disk.
(function() {
  'use strict';
  // The records keep the layout of the browser storage of earlier versions
  // of the page (Emscripten's IDBFS), so that the files of earlier visits
  // are still found.
  var kDatabase = '/rosace', kStore = 'FILE_DATA', kVersion = 21, kFolder = '/rosace/';
  var kFileMode = 33188;  // a regular file, rw-r--r--
  var kLock = 'rosace-files';

  var database = null;           // the open IndexedDB, null when the browser keeps nothing
  var writes = Promise.resolve();  // the stores asked for, one after the other
  var frozen = false;            // the files were handed over or replaced: no more stores
  var releaseLock = null;        // ends the hold of the files' lock
  var loading = null;            // the portrait file waiting for the visitor's yes: {name, bytes}
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('rosace') : null;
  var watchers = [];              // told of the folder read and of every file written
  var tell = function(path) { watchers.forEach(function(watch) { watch(path); }); };

  var bridge = function() { return window.Module && window.Module.rosaceWeb; };
  var say = function(key, fields) { Rosace.program.say(key, fields); };
  var element = function(id) { return document.getElementById(id); };

  var request = function(r) {
    return new Promise(function(resolve, reject) {
      r.onsuccess = function() { resolve(r.result); };
      r.onerror = function() { reject(r.error); };
    });
  };

  var openDatabase = function() {
    if (!window.indexedDB) return Promise.reject(new Error('no IndexedDB'));
    var r = indexedDB.open(kDatabase, kVersion);
    r.onupgradeneeded = function() {
      var store = r.result.objectStoreNames.contains(kStore) ? r.transaction.objectStore(kStore)
                                                               : r.result.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    return request(r);
  };

  // Every stored file into the program's folder.
  var readAll = function() {
    return new Promise(function(resolve, reject) {
      var transaction = database.transaction([kStore], 'readonly');
      var cursor = transaction.objectStore(kStore).openCursor();
      cursor.onsuccess = function() {
        var c = cursor.result;
        if (!c) return;
        var name = String(c.key);
        var record = c.value;
        if (name.indexOf(kFolder) === 0 && name.indexOf('/', kFolder.length) < 0 && record && record.contents &&
            (record.mode & 61440) === 32768) {
          bridge().writeFile(name.slice(kFolder.length), new Uint8Array(record.contents));
        }
        c.continue();
      };
      transaction.oncomplete = function() { resolve(); };
      transaction.onerror = function() { reject(transaction.error); };
    });
  };

  var put = function(name, bytes) {
    return new Promise(function(resolve, reject) {
      var transaction = database.transaction([kStore], 'readwrite');
      transaction.objectStore(kStore).put({timestamp: new Date(), mode: kFileMode, contents: bytes}, kFolder + name);
      transaction.oncomplete = function() { resolve(); };
      transaction.onerror = transaction.onabort = function() { reject(transaction.error); };
    });
  };

  // Stores the file `name` of the program's folder as it is now.
  var store = function(name) {
    if (!database) return;
    var bytes = bridge().readFile(name);
    if (!bytes) return;
    writes = writes.then(function() { return put(name, bytes); }).catch(function() {
      Rosace.files.kept = false;
    });
  };

  // The program writes its files as its normal end would, without ending.
  var storeNow = function() {
    if (frozen || !Rosace.program.running) return;
    bridge().storeFiles();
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

  var showBackup = function() {
    element('get-backup').hidden = !bridge().readFile('PORTRAIT.BAK');
  };

  // Reads the stored files, then `done`.
  var mount = function(done) {
    bridge().makeFolder();
    openDatabase().then(function(db) {
      database = db;
      return readAll();
    }).catch(function() {
      database = null;
      Rosace.files.kept = false;
    }).then(function() {
      showBackup();
      tell(null);
      done();
    });
  };

  // Holds the files' lock from now until the program has ended and its files
  // are stored.
  var hold = function(start) {
    element('other-tab').hidden = true;
    Rosace.screen.canvas.focus();
    mount(start);
    return new Promise(function(resolve) { releaseLock = resolve; });
  };

  window.Rosace = window.Rosace || {};
  Rosace.files = {
    // Whether the browser keeps the files from one visit to the next.
    kept: true,
    // The program ended because another tab took its files over.
    handedOver: false,

    // Takes the files, then reads them and calls `start`; while another tab
    // holds them, offers to take them over.
    claim: function(start) {
      if (!navigator.locks) {
        mount(start);
        return;
      }
      navigator.locks.request(kLock, {ifAvailable: true}, function(lock) {
        if (lock) return hold(start);
        element('other-tab').hidden = false;
        element('take-over').focus();
        element('take-over').onclick = function() {
          element('take-over').disabled = true;
          if (channel) channel.postMessage('take-over');
          navigator.locks.request(kLock, function() { return hold(start); });
        };
        return null;
      });
    },

    // The program replaced the file at `path`.
    written: function(path) {
      if (frozen && Rosace.program.running) return;
      store(String(path).split('/').pop());
      tell(path);
    },

    // `watch(null)` follows once the folder is read, `watch(path)` every
    // file the program replaces.
    watch: function(watch) { watchers.push(watch); },

    // Resolves once every file written is stored.
    stored: function() {
      var now = writes;
      return now.then(function() { return now === writes ? null : Rosace.files.stored(); });
    },

    // The program has ended: its files are stored, then another tab may
    // take them.
    release: function() {
      Rosace.files.stored().then(function() {
        if (releaseLock) releaseLock();
        releaseLock = null;
      });
    },

    download: download,
    list: function() { return bridge().listFolder(); },
    read: function(name) { return bridge().readFile(name); },
  };

  // Another tab takes the files over.
  if (channel) {
    channel.onmessage = function(e) {
      if (e.data !== 'take-over' || !Rosace.program.running) return;
      Rosace.files.handedOver = true;
      bridge().handOver();
    };
  }

  // A closed or hidden page keeps the pair on the screen.
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') storeNow();
  });
  window.addEventListener('pagehide', storeNow);

  // The downloads give the files as they are now.
  ['PORTRAIT.GAL', 'INIT.TXT', 'PORTRAIT.BAK'].forEach(function(name) {
    var button = element({'PORTRAIT.GAL': 'get-gallery', 'INIT.TXT': 'get-init', 'PORTRAIT.BAK': 'get-backup'}[name]);
    button.addEventListener('click', function() {
      button.blur();
      if (!bridge()) return;
      storeNow();
      var bytes = bridge().readFile(name);
      if (bytes) {
        download(new Blob([bytes], {type: 'application/octet-stream'}), name);
      } else {
        say('no-file-yet', {name: name});
      }
    });
  });

  // A portrait file from the disk replaces the gallery once the visitor
  // says yes; the gallery before it stays as PORTRAIT.BAK. The program
  // starts again with it, on the pair of the address, and reads it with
  // its checks and pages as at any start.
  var picker = element('put-gallery');
  picker.addEventListener('change', function() {
    var file = picker.files && picker.files[0];
    picker.blur();
    if (!file || !bridge()) return;
    file.arrayBuffer().then(function(buffer) {
      var bytes = new Uint8Array(buffer);
      picker.value = '';
      var refusal = bridge().portraitRefusal(bytes, file.name);
      if (refusal) {
        Rosace.program.sayWord(refusal);
        return;
      }
      loading = {name: file.name, bytes: bytes};
      Rosace.words.put(element('confirm-text'), 'load-confirm', {name: file.name});
      element('confirm-load').hidden = false;
      element('load-yes').focus();
    }, function() { say('load-unreadable', {name: file.name}); });
  });
  element('load-no').addEventListener('click', function() {
    loading = null;
    element('confirm-load').hidden = true;
    Rosace.screen.canvas.focus();
  });
  element('load-yes').addEventListener('click', function() {
    if (!loading) return;
    var chosen = loading;
    loading = null;
    element('confirm-load').hidden = true;
    storeNow();
    frozen = true;
    var before = bridge().readFile('PORTRAIT.GAL');
    if (before) {
      bridge().writeFile('PORTRAIT.BAK', before);
      store('PORTRAIT.BAK');
    }
    bridge().writeFile('PORTRAIT.GAL', chosen.bytes);
    store('PORTRAIT.GAL');
    Rosace.files.stored().then(function() {
      Rosace.program.sayAfterRestart(before ? 'load-done-backup' : 'load-done', {name: chosen.name});
      Rosace.address.restart(false);
    });
  });
})();
