// The program's files in the browser. One tab at a time holds them (a Web
// Lock): it reads them from IndexedDB before the program starts and stores
// each file the program writes, one record a file, so that no tab ever
// deletes or overwrites what another wrote; a second tab offers to take
// them over, and the first then stores them and ends. A store that fails is
// said at once, the downloads stay offered under the status line until the
// files are kept again, and the file stays to be stored with the next one;
// a database closed or deleted under the page (the site's data cleared, an
// eviction) is opened again, at the next store again if it would not open,
// and every file stored again from the program's folder. Also the
// downloads, even when the program cannot start, and a portrait file
// loaded from the disk.
(function() {
  'use strict';
  // The records keep the layout of the browser storage of earlier versions
  // of the page (Emscripten's IDBFS), so that the files of earlier visits
  // are still found.
  var kDatabase = '/rosace', kStore = 'FILE_DATA', kVersion = 21, kFolder = '/rosace/';
  var kFileMode = 33188;  // a regular file, rw-r--r--
  var kLock = 'rosace-files';
  // The program's names for its files (page_words.js): {gallery, backup, init}.
  var kFiles = window.RosacePageWords.files;

  var database = null;           // the open IndexedDB, null while there is none
  var writes = Promise.resolve();  // the stores asked for, one after the other
  var unstored = {};             // name -> the count of the store asked last, for each file not yet stored
  var asked = 0;                 // stores asked so far
  var reopened = 0;              // the database opened again since the files were last all stored
  var read = false;              // the stored files were read into the program's folder in this run
  var failure = null;            // why the database could not be opened, while there is none
  var holding = false;           // this tab holds the files: it stores them, and again when the store is lost
  var mounted = false;           // the program's folder holds the files
  var refused = false;           // the last store failed, and the page said so
  var frozen = false;            // the files were handed over or replaced: no more stores
  var leaving = false;           // the page leaves at the visitor's word, the files kept or not
  var releaseLock = null;        // ends the hold of the files' lock
  var loading = null;            // the portrait file waiting for the visitor's yes: {name, bytes}
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('rosace') : null;
  var watchers = [];              // told of the folder read and of every file written
  var tell = function(path) { watchers.forEach(function(watch) { watch(path); }); };
  var kLeftUnstored = 'rosace-unstored';  // the files a page that went had not stored: {name: base64}
  var leftUnstored = false;               // this page left them there

  var bridge = function() { return window.Module && window.Module.rosaceWeb; };
  var say = function(key, fields) { Rosace.program.say(key, fields); };
  var element = function(id) { return document.getElementById(id); };

  var request = function(r) {
    return new Promise(function(resolve, reject) {
      r.onsuccess = function() { resolve(r.result); };
      r.onerror = function() { reject(r.error); };
    });
  };

  var reasonOf = function(error) {
    return error ? String(error.name || '') + (error.message ? ' : ' + error.message : '') : '?';
  };

  var openDatabase = function() {
    if (!window.indexedDB) return Promise.reject(new Error('IndexedDB'));
    var r;
    try {
      r = indexedDB.open(kDatabase, kVersion);
    } catch (e) {
      return Promise.reject(e);
    }
    r.onupgradeneeded = function() {
      var store = r.result.objectStoreNames.contains(kStore) ? r.transaction.objectStore(kStore)
                                                               : r.result.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    return request(r).then(function(db) {
      // Asked to make way for the database's deletion (another page, the
      // browser clearing the site's data): closed, so that it goes, then
      // opened anew.
      db.onversionchange = function() {
        db.close();
        lost(db);
      };
      // Closed by the browser itself.
      db.onclose = function() { lost(db); };
      return db;
    });
  };

  // A stored record's bytes, when it is a file of the program's folder.
  var contentsOf = function(name, record) {
    if (name.indexOf(kFolder) !== 0 || name.indexOf('/', kFolder.length) >= 0 || !record || !record.contents ||
        (record.mode & 61440) !== 32768) {
      return null;
    }
    return new Uint8Array(record.contents);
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
        var bytes = contentsOf(name, c.value);
        if (bytes) bridge().writeFile(name.slice(kFolder.length), bytes);
        c.continue();
      };
      transaction.oncomplete = function() { resolve(); };
      transaction.onerror = function() { reject(transaction.error); };
    });
  };

  // The stored bytes of `name`, read straight from the database: what the
  // downloads give when the program could not start.
  var readStored = function(name) {
    return openDatabase().then(function(db) {
      return new Promise(function(resolve, reject) {
        var r = db.transaction([kStore], 'readonly').objectStore(kStore).get(kFolder + name);
        r.onsuccess = function() { resolve(contentsOf(kFolder + name, r.result)); };
        r.onerror = function() { reject(r.error); };
      }).finally(function() { db.close(); });
    });
  };

  // Stores `files` ({name: bytes}) in one transaction: all or none.
  var put = function(files) {
    return new Promise(function(resolve, reject) {
      var transaction = database.transaction([kStore], 'readwrite');
      var store = transaction.objectStore(kStore);
      Object.keys(files).forEach(function(name) {
        store.put({timestamp: new Date(), mode: kFileMode, contents: files[name]}, kFolder + name);
      });
      transaction.oncomplete = function() { resolve(); };
      transaction.onerror = transaction.onabort = function() { reject(transaction.error); };
    });
  };

  // The downloads of the files, offered again beside words that say the
  // files are not kept, or that the program cannot start: each button
  // gives what the files' own button gives.
  var offerDownloads = function(container) {
    if (container.querySelector('.downloads')) return;
    var group = document.createElement('span');
    group.className = 'downloads';
    group.setAttribute('role', 'group');
    ['get-gallery', 'get-init'].forEach(function(id) {
      var button = document.createElement('button');
      button.type = 'button';
      Rosace.words.put(button, id);
      button.addEventListener('click', function() {
        button.blur();
        element(id).click();
      });
      group.appendChild(button);
    });
    container.appendChild(group);
  };

  // Under the status line, for as long as the files are not kept: the
  // words and the downloads, so that they stay offered once the status
  // line has moved on.
  var note = null;
  var showUnkept = function(unkept) {
    if (!note) {
      if (!unkept) return;
      note = document.createElement('p');
      note.id = 'unkept';
      note.setAttribute('role', 'group');
      var words = document.createElement('span');
      Rosace.words.put(words, 'store-unkept');
      note.appendChild(words);
      offerDownloads(note);
      element('status').after(note);
    }
    note.hidden = !unkept;
  };

  var unkept = function(error) {
    refused = true;
    Rosace.files.kept = false;
    showUnkept(true);
    // A browser that never opened the database keeps nothing at all.
    if (!read) say('store-none', {reason: reasonOf(error)});
    else say('store-failed', {files: Object.keys(unstored).sort().join(', '), reason: reasonOf(error)});
  };

  // The database, opened again where it went during the run. Where it
  // never opened, the files it may hold were never read: nothing is stored
  // over them.
  var reopen = function() {
    if (!read) return Promise.reject(failure || new Error('IndexedDB'));
    return openDatabase().then(function(db) {
      database = db;
      failure = null;
    }, function(error) {
      failure = error;
      throw error;
    });
  };

  // Stores every file not yet stored, as it is now in the program's
  // folder: the one just written, and those an earlier store failed to keep.
  var flush = function() {
    writes = writes.then(function() {
      var names = Object.keys(unstored);
      if (!names.length) return null;
      return database ? putNow(names) : reopen().then(function() { return putNow(names); });
    }).catch(function(error) {
      // A connection closed under the store (the browser clearing the
      // site's data closes the new ones too, for a moment): opened again,
      // a few times, then at the next store.
      if (database && (error.name === 'AbortError' || error.name === 'InvalidStateError')) {
        if (reopened < 3) {
          lost(database);
          return;
        }
        database.close();
        database = null;
        failure = error;
      }
      unkept(error);
    });
    return writes;
  };

  // Stores the files `names` as they are now in the program's folder.
  var putNow = function(names) {
    var files = {}, counts = {};
    names.forEach(function(name) {
      counts[name] = unstored[name];
      var bytes = bridge().readFile(name);
      if (bytes) files[name] = bytes;
      else delete unstored[name];
    });
    return put(files).then(function() {
      // A file written again meanwhile stays to be stored.
      names.forEach(function(name) { if (unstored[name] === counts[name]) delete unstored[name]; });
      if (Object.keys(unstored).length) return;
      Rosace.files.kept = true;
      reopened = 0;
      showUnkept(false);
      if (leftUnstored) {
        leftUnstored = false;
        try { localStorage.removeItem(kLeftUnstored); } catch (e) {}
      }
      if (refused) {
        refused = false;
        say('store-back');
      }
    });
  };

  // Stores the file `name` of the program's folder as it is now.
  var store = function(name) {
    if (!bridge().readFile(name)) return;
    unstored[name] = ++asked;
    flush();
  };

  // The database went (closed or deleted under the page): while this tab
  // holds the files, it is opened again and every file of the folder is
  // stored again.
  var lost = function(db) {
    if (database !== db) return;
    db.close();
    database = null;
    Rosace.files.kept = false;
    if (!holding) return;
    bridge().listFolder().forEach(function(name) { unstored[name] = ++asked; });
    var pause = 100 * ++reopened;
    writes = writes.then(function() {
      return new Promise(function(resolve) { setTimeout(resolve, pause); });
    });
    flush().then(function() {
      if (Rosace.files.kept) {
        say('store-lost');
      }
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
    element('get-backup').hidden = !bridge().readFile(kFiles.backup);
  };

  // The files a page that went had not stored, into the program's folder
  // over those read, and to be stored.
  var putBackUnstored = function() {
    var files = null;
    try {
      files = JSON.parse(localStorage.getItem(kLeftUnstored));
      localStorage.removeItem(kLeftUnstored);
    } catch (e) {
      return;
    }
    if (!files || typeof files !== 'object') return;
    Object.keys(files).forEach(function(name) {
      if (name.indexOf('/') >= 0 || typeof files[name] !== 'string') return;
      var text = atob(files[name]);
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      bridge().writeFile(name, bytes);
      unstored[name] = ++asked;
    });
    if (database) flush();
  };

  // Reads the stored files, then `done`.
  var mount = function(done) {
    bridge().makeFolder();
    holding = true;
    // Kept past the browser's clearing of storage it runs short of, where
    // it grants that.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
    openDatabase().then(function(db) {
      database = db;
      return readAll();
    }).then(function() {
      read = true;
    }, function(error) {
      if (database) database.close();
      database = null;
      failure = error;
      unkept(error);
    }).then(function() {
      putBackUnstored();
      mounted = true;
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
    // Whether the browser keeps the files from one visit to the next: the
    // last store kept every file written.
    kept: true,
    // The program ended because another tab took its files over.
    handedOver: false,

    // Takes the files, then reads them and calls `start`; while another tab
    // holds them, offers to take them over, and takes them by itself once
    // that tab is gone or its program has ended.
    claim: function(start) {
      if (!navigator.locks) {
        mount(start);
        return;
      }
      navigator.locks.request(kLock, {ifAvailable: true}, function(lock) {
        if (lock) return hold(start);
        element('other-tab').hidden = false;
        element('take-over').focus();
        // In the lock's queue from now: granted when the other tab lets go.
        navigator.locks.request(kLock, function() { return hold(start); });
        element('take-over').onclick = function() {
          element('take-over').disabled = true;
          if (channel) channel.postMessage('take-over');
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
        holding = false;
        if (releaseLock) releaseLock();
        releaseLock = null;
      });
    },

    // The program writes its files now, as its end would.
    storeNow: storeNow,
    // Offers the downloads in `container` (an element of the page).
    offerDownloads: offerDownloads,
    // The page leaves at the visitor's word, the files kept or not.
    letGo: function() { leaving = true; },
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

  // A closed or hidden page keeps the pair on the screen. A page that goes
  // (closed, reloaded, left for another address) may be gone before the
  // database has stored what it wrote last: the files not yet stored are
  // kept at once in localStorage too, and the next start puts them back.
  // A page shown again (the visitor back from making room, say) stores
  // what the browser did not keep.
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') storeNow();
    else if (holding && !frozen && Object.keys(unstored).length) flush();
  });
  window.addEventListener('pagehide', function() {
    storeNow();
    var names = Object.keys(unstored);
    if (!holding || frozen || !names.length) return;
    var files = {};
    names.forEach(function(name) {
      var bytes = bridge().readFile(name);
      if (!bytes) return;
      var text = '';
      for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
      files[name] = btoa(text);
    });
    try {
      localStorage.setItem(kLeftUnstored, JSON.stringify(files));
      leftUnstored = true;
    } catch (e) {
      // No room or no localStorage: the database's store may still finish.
    }
  });
  // Leaving while the browser has not kept the files may lose them (the
  // copy in localStorage may find no room either), and after an end whose
  // store failed they are only in the page: the browser asks first, unless
  // the page leaves at the visitor's word.
  window.addEventListener('beforeunload', function(e) {
    if (Rosace.files.kept || leaving || !mounted || Rosace.files.handedOver) return;
    e.preventDefault();
    e.returnValue = '';
  });

  // The downloads give the files as they are now; before the program's
  // folder is read (a program that cannot start), as they are stored.
  [['gallery', 'get-gallery'], ['init', 'get-init'], ['backup', 'get-backup']].forEach(function(file) {
    var name = kFiles[file[0]];
    var button = element(file[1]);
    var give = function(bytes) {
      if (bytes) {
        download(new Blob([bytes], {type: 'application/octet-stream'}), name);
      } else {
        say('no-file-yet', {name: name});
      }
    };
    button.addEventListener('click', function() {
      button.blur();
      if (!mounted) {
        readStored(name).then(give, function(error) {
          say('store-unreadable', {name: name, reason: reasonOf(error)});
        });
        return;
      }
      storeNow();
      give(bridge().readFile(name));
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
    var before = bridge().readFile(kFiles.gallery);
    var backup = bridge().readFile(kFiles.backup);
    if (before) {
      bridge().writeFile(kFiles.backup, before);
      store(kFiles.backup);
    }
    bridge().writeFile(kFiles.gallery, chosen.bytes);
    store(kFiles.gallery);
    Rosace.files.stored().then(function() {
      if (!Rosace.files.kept) {
        // The new start would read the files the browser keeps, without
        // it: the program goes on with the gallery it holds, which is the
        // folder's again, and stored with the next store.
        if (before) bridge().writeFile(kFiles.gallery, before);
        if (backup) bridge().writeFile(kFiles.backup, backup);
        frozen = false;
        showBackup();
        say('store-load-unkept', {name: chosen.name});
        return;
      }
      Rosace.program.sayAfterRestart(before ? 'load-done-backup' : 'load-done', {name: chosen.name});
      Rosace.address.restart(false);
    });
  });
})();
