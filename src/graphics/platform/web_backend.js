// The browser front end's JavaScript half (an Emscripten library beside
// web_backend.cpp): the canvas, the keyboard's events, the bell,
// the waits that give the browser its turn, the files kept in IndexedDB and
// the page's address. All its state is in RosaceWeb.
var LibraryRosaceWeb = {
  $RosaceWeb__deps: ['$FS', '$IDBFS', '$Asyncify'],
  $RosaceWeb__postset: 'Module["rosaceWeb"] = RosaceWeb;',
  $RosaceWeb: {
    folder: '/rosace',
    canvas: null,
    context: null,
    image: null,
    running: false,
    keys: [],            // DOS values (and kBreak) not yet taken by the program
    wake: null,          // ends the current wait when a key comes
    channel: null,
    turns: [],
    shownPixels: 0,      // the screen the canvas shows, in the program's memory
    shownPalette: 0,
    idleStreak: 0,       // idle waits in a row that ran out with nothing new
    idleWaits: 0,        // idle waits that ran out, all told
    presents: 0,         // pictures put on the canvas, all told
    firstSettledAt: 0,   // performance.now() when the first screen stood still
    audio: null,
    bellFreeAt: 0,
    storing: null,       // the IndexedDB write in flight
    storeAgain: false,
    storageOk: true,
    pair: null,
    printDown: false,

    kBreak: 0x10000,
    kScreenSize: 640 * 480,

    // ------------------------------------------------------------ keys
    //
    // What a key means is decided in web_backend.cpp (rosace_web_key), from
    // the PC keyboard table the window uses too; here a key down only goes
    // there and comes back as a value and whether the browser may act on it.
    modifierBits: {shiftKey: 1, ctrlKey: 2, altKey: 4, metaKey: 8},  // its kWebShift ..
    kinds: [undefined, 'key', 'break', 'fullscreen', 'screenshot'],  // web_keymap.h's Kind

    // What a key down means: {value} for a key of the program, {action} for
    // one the page keeps (screenshot, full screen), {} for none. `used` says
    // whether the browser must not act on it.
    decode: function(e) {
      var R = RosaceWeb;
      var chars = typeof e.key === 'string' ? Array.from(e.key) : [];
      var key = chars.length === 1 ? chars[0].codePointAt(0) : 0;
      var modifiers = 0;
      for (var name in R.modifierBits) {
        if (e[name]) modifiers |= R.modifierBits[name];
      }
      var top = stackSave();
      var answer = _rosace_web_key(allocateUTF8OnStack(String(e.code || '')), key, modifiers);
      stackRestore(top);
      var kind = R.kinds[(answer >> 16) & 7];
      var used = (answer & (1 << 19)) !== 0;
      if (kind === 'screenshot' || kind === 'fullscreen') return {action: kind};
      if (kind === 'break') return {value: R.kBreak};
      if (kind === 'key') return used ? {value: (answer << 16) >> 16} : {value: (answer << 16) >> 16, used: false};
      return used ? {used: true} : {};
    },

    push: function(value) {
      var R = RosaceWeb;
      if (!R.running || !value) return;
      R.keys.push(value);
      R.idleStreak = 0;
      if (R.wake) R.wake();
    },

    onKeyDown: function(e) {
      var R = RosaceWeb;
      if (!R.running) return;
      R.allowSound();
      var what = R.decode(e);
      if (what.action === 'screenshot') {
        e.preventDefault();
        if (e.code === 'PrintScreen') R.printDown = true;
        if (!e.repeat) R.screenshot();
        return;
      }
      if (what.action === 'fullscreen') {
        e.preventDefault();
        if (!e.repeat) R.toggleFullscreen();
        return;
      }
      if (what.value || what.used) {
        if (what.used !== false) e.preventDefault();
        R.push(what.value);  // repeats too, as the PC's typematic does
      }
    },

    // Some systems give PrintScreen no key down at all, only its key up.
    onKeyUp: function(e) {
      if (e.code !== 'PrintScreen' || !RosaceWeb.running) return;
      e.preventDefault();
      if (!RosaceWeb.printDown) RosaceWeb.screenshot();
      RosaceWeb.printDown = false;
    },

    toggleFullscreen: function() {
      var box = RosaceWeb.canvas.parentElement || RosaceWeb.canvas;
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (box.requestFullscreen) {
        box.requestFullscreen().catch(function() {});
      }
    },

    // ------------------------------------------------------------ screen

    // The largest whole factor that fits the box, 1 when the box is smaller
    // (the browser then shrinks it, still 4:3).
    fit: function() {
      var R = RosaceWeb;
      var box = R.canvas.parentElement;
      if (!box) return;
      var width = box.clientWidth, height = box.clientHeight;
      var factor = Math.min(Math.floor(width / 640), Math.floor(height / 480));
      var w = 640 * factor, h = 480 * factor;
      if (factor < 1) {
        w = Math.min(width, height * 4 / 3);
        h = w * 3 / 4;
      }
      R.canvas.style.width = Math.floor(w) + 'px';
      R.canvas.style.height = Math.floor(h) + 'px';
    },

    // Runs `then` once the browser has had its turn: a message to itself,
    // which, unlike a timer, is not held back to 4 ms. Each message runs
    // the callback posted with it.
    turn: function(then) {
      var R = RosaceWeb;
      if (!R.channel) {
        R.channel = new MessageChannel();
        R.channel.port1.onmessage = function() { R.turns.shift()(); };
      }
      R.turns.push(then);
      R.channel.port2.postMessage(0);
    },

    // The indices and EGA palette of the screen shown, as a copy.
    shown: function() {
      var R = RosaceWeb;
      return {
        pixels: HEAPU8.slice(R.shownPixels, R.shownPixels + R.kScreenSize),
        palette: HEAPU8.slice(R.shownPalette, R.shownPalette + 16),
      };
    },

    egaRgb: function(v) {
      var r = ((v >> 2) & 1) * 0xAA + ((v >> 5) & 1) * 0x55;
      var g = ((v >> 1) & 1) * 0xAA + ((v >> 4) & 1) * 0x55;
      var b = (v & 1) * 0xAA + ((v >> 3) & 1) * 0x55;
      return [r, g, b];
    },

    // ------------------------------------------------------------ PNG

    crcTable: null,
    crc32: function(bytes) {
      var R = RosaceWeb;
      if (!R.crcTable) {
        R.crcTable = new Int32Array(256);
        for (var n = 0; n < 256; ++n) {
          var c = n;
          for (var k = 0; k < 8; ++k) c = (c & 1) ? (0xEDB88320 ^ (c >>> 1)) : (c >>> 1);
          R.crcTable[n] = c;
        }
      }
      var crc = -1;
      for (var i = 0; i < bytes.length; ++i) crc = R.crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
      return (crc ^ -1) >>> 0;
    },

    // An indexed PNG of the screen, as the window writes it: colour type 3,
    // 16 palette entries, each pixel its palette index.
    png: function(screen) {
      var R = RosaceWeb;
      var raw = new Uint8Array(480 * 641);
      for (var y = 0; y < 480; ++y) raw.set(screen.pixels.subarray(y * 640, (y + 1) * 640), y * 641 + 1);
      var deflated = new Blob([raw]).stream().pipeThrough(new CompressionStream('deflate'));
      return new Response(deflated).arrayBuffer().then(function(zbuf) {
        var parts = [new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10])];
        var chunk = function(type, data) {
          var out = new Uint8Array(12 + data.length);
          var view = new DataView(out.buffer);
          view.setUint32(0, data.length);
          for (var i = 0; i < 4; ++i) out[4 + i] = type.charCodeAt(i);
          out.set(data, 8);
          view.setUint32(8 + data.length, R.crc32(out.subarray(4, 8 + data.length)));
          parts.push(out);
        };
        var header = new Uint8Array(13);
        new DataView(header.buffer).setUint32(0, 640);
        new DataView(header.buffer).setUint32(4, 480);
        header.set([8, 3, 0, 0, 0], 8);
        chunk('IHDR', header);
        var plte = new Uint8Array(48);
        for (var i = 0; i < 16; ++i) plte.set(R.egaRgb(screen.palette[i] & 63), 3 * i);
        chunk('PLTE', plte);
        chunk('IDAT', new Uint8Array(zbuf));
        chunk('IEND', new Uint8Array(0));
        return new Blob(parts, {type: 'image/png'});
      });
    },

    download: function(blob, name) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    },

    // "rosace-20261222-171503.png", as the window names it.
    screenshot: function() {
      var R = RosaceWeb;
      if (!R.shownPixels) return;
      var d = new Date();
      var two = function(n) { return (n < 10 ? '0' : '') + n; };
      var name = 'rosace-' + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' +
                 two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.png';
      R.png(R.shown()).then(function(blob) { R.download(blob, name); });
    },

    // ------------------------------------------------------------ bell

    // Browsers keep sound off until the user acts: the sound starts at the
    // first key.
    allowSound: function() {
      var R = RosaceWeb;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      if (!R.audio) {
        try { R.audio = new Context(); } catch (e) { return; }
      }
      if (R.audio.state === 'suspended') R.audio.resume().catch(function() {});
    },

    // A short square beep near the PC speaker's pitch, then a little
    // silence so that bells in a row are heard one by one: the window's.
    bell: function() {
      var R = RosaceWeb;
      var audio = R.audio;
      if (!audio || audio.state !== 'running') return;
      var now = audio.currentTime;
      var start = Math.max(now, R.bellFreeAt);
      if (start - now > 3) return;  // a long run of bells is not worth minutes of beeping
      var tone = 0.120, fade = 0.004, gap = 0.040, volume = 0.18;
      var osc = audio.createOscillator();
      var gain = audio.createGain();
      osc.type = 'square';
      osc.frequency.value = 880;
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(volume, start + fade);
      gain.gain.setValueAtTime(volume, start + tone - fade);
      gain.gain.linearRampToValueAtTime(0, start + tone);
      osc.connect(gain).connect(audio.destination);
      osc.start(start);
      osc.stop(start + tone);
      R.bellFreeAt = start + tone + gap;
    },

    // ------------------------------------------------------------ files
    //
    // The program's folder is an IndexedDB one: read before the program
    // starts, written back after every file the program replaces.

    // Called before the program runs; `pair` is {n, b} from the address, or
    // null. `done` runs once the folder is ready.
    mountFolder: function(pair, done) {
      var R = RosaceWeb;
      FS.mkdir(R.folder);
      FS.mount(IDBFS, {}, R.folder);
      FS.chdir(R.folder);
      var ready = function() {
        if (pair) R.openPair(pair);
        done();
      };
      try {
        FS.syncfs(true, function(error) {
          if (error) R.storageOk = false;
          ready();
        });
      } catch (e) {
        R.storageOk = false;
        ready();
      }
    },

    // The pair of the address goes into lines 2 and 4 of INIT.TXT, as
    // typed there, so that a bad value gets the file's own messages. Only
    // printable ASCII is kept, at most 40 characters, so that the address
    // can neither add lines to the file nor shift them.
    openPair: function(pair) {
      var clean = function(text) { return String(text).replace(/[^\x20-\x7E]/g, '').slice(0, 40); };
      var lines;
      try {
        var bytes = FS.readFile('INIT.TXT');
        var text = '';
        for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
        lines = text.split('\n');
        if (lines.length && lines[lines.length - 1] === '') lines.pop();
      } catch (e) {
        // No file yet: the labels as the program writes them, the built-in
        // pair; the lines it lacks keep their built-in values.
        lines = ['Au d\xE9marrage on affiche le nombre:\r', '1013\r', 'En base:\r', '170\r'];
      }
      while (lines.length < 4) lines.push('\r');
      if (pair.n !== null) lines[1] = clean(pair.n) + '\r';
      if (pair.b !== null) lines[3] = clean(pair.b) + '\r';
      var out = lines.join('\n') + '\n';
      var data = new Uint8Array(out.length);
      for (var k = 0; k < out.length; ++k) data[k] = out.charCodeAt(k) & 0xFF;
      FS.writeFile('INIT.TXT', data);
      RosaceWeb.store();
    },

    // Writes the folder back to IndexedDB; writes asked for meanwhile are
    // gathered into one more.
    store: function() {
      var R = RosaceWeb;
      if (!R.storageOk) return;
      if (R.storing) {
        R.storeAgain = true;
        return;
      }
      R.storing = new Promise(function(resolve) {
        FS.syncfs(false, function(error) {
          if (error) R.storageOk = false;
          resolve();
        });
      }).then(function() {
        R.storing = null;
        if (R.storeAgain) {
          R.storeAgain = false;
          R.store();
        }
      });
    },

    // Resolves once every write asked for is in IndexedDB.
    stored: function() {
      var R = RosaceWeb;
      return R.storing ? R.storing.then(R.stored) : Promise.resolve();
    },

    readFile: function(name) {
      try {
        return FS.readFile(RosaceWeb.folder + '/' + name);
      } catch (e) {
        return null;
      }
    },

    // The names of the program's folder.
    listFolder: function() {
      return FS.readdir(RosaceWeb.folder).filter(function(n) { return n !== '.' && n !== '..'; });
    },

    downloadFile: function(name) {
      var bytes = RosaceWeb.readFile(name);
      if (!bytes) return false;
      RosaceWeb.download(new Blob([bytes], {type: 'application/octet-stream'}), name);
      return true;
    },

    // A portrait file chosen by the user becomes the gallery file; the
    // program reads it (with its checks and pages) at its next start. Only
    // the first MiB is kept, as the reader reads no more.
    putGallery: function(bytes) {
      var R = RosaceWeb;
      FS.writeFile(R.folder + '/PORTRAIT.GAL', bytes.subarray(0, 1 << 20));
      R.store();
      return R.stored();
    },

    // ------------------------------------------------------------ address

    showPair: function(n, b) {
      var R = RosaceWeb;
      R.pair = {n: n, b: b};
      try {
        var url = new URL(window.location.href);
        url.searchParams.delete('keys');  // a shared address shows the figure, it replays nothing
        url.searchParams.set('n', n);
        url.searchParams.set('b', b);
        history.replaceState(null, '', url.search + url.hash);
      } catch (e) {
        // A page opened from a file may refuse a new address; it only follows.
      }
    },
  },

  rosace_web_open: function(pixels, palette) {
    var R = RosaceWeb;
    R.shownPixels = pixels;
    R.shownPalette = palette;
    if (!R.canvas) {
      R.canvas = Module['canvas'];
      R.context = R.canvas.getContext('2d', {alpha: false});
      R.image = R.context.createImageData(640, 480);
      window.addEventListener('keydown', R.onKeyDown, true);
      window.addEventListener('keyup', R.onKeyUp, true);
      window.addEventListener('resize', R.fit);
      document.addEventListener('fullscreenchange', R.fit);
    }
    R.running = true;
    R.fit();
  },

  rosace_web_close: function() {
    RosaceWeb.keys = [];
  },

  rosace_web_present: function(rgba) {
    var R = RosaceWeb;
    R.image.data.set(HEAPU8.subarray(rgba, rgba + 4 * R.kScreenSize));
    R.context.putImageData(R.image, 0, 0);
    R.idleStreak = 0;
    ++R.presents;
  },

  rosace_web_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      RosaceWeb.idleStreak = 0;
      RosaceWeb.turn(function() { wakeUp(0); });
    });
  },

  rosace_web_wait: function(ms) {
    // A key already waiting needs no wait; but the call that ends a wait
    // (Asyncify calls it again as it resumes) must reach handleSleep.
    if (RosaceWeb.keys.length && Asyncify.state === Asyncify.State.Normal) return 0;
    return Asyncify.handleSleep(function(wakeUp) {
      var R = RosaceWeb;
      var timer = 0, done = false;
      var finish = function(ranOut) {
        if (done) return;
        done = true;
        if (timer) clearTimeout(timer);
        R.wake = null;
        wakeUp(ranOut ? 1 : 0);
      };
      R.wake = function() { finish(false); };
      if (ms > 0) {
        timer = setTimeout(function() { finish(true); }, ms);
      } else {
        R.turn(function() { finish(false); });
      }
    });
  },

  rosace_web_next_key: function() {
    var R = RosaceWeb;
    if (!R.keys.length) return 0;
    R.idleStreak = 0;
    return R.keys.shift();
  },

  rosace_web_bell: function() {
    RosaceWeb.bell();
  },

  rosace_web_show_pair: function(n, b) {
    RosaceWeb.showPair(n, b);
  },

  rosace_web_settled: function(polls) {
    var R = RosaceWeb;
    R.idleStreak = polls;
    ++R.idleWaits;
    if (polls >= 2 && !R.firstSettledAt) R.firstSettledAt = performance.now();
  },

  rosace_web_ended: function(status) {
    RosaceWeb.running = false;
    RosaceWeb.keys = [];
    if (Module['onExit']) Module['onExit'](status);
  },

  rosace_web_files_changed: function() {
    RosaceWeb.store();
  },
};

autoAddDeps(LibraryRosaceWeb, '$RosaceWeb');
mergeInto(LibraryManager.library, LibraryRosaceWeb);
