// The browser front end's JavaScript half (an Emscripten library beside
// web_backend.cpp): the canvas, the keyboard turned into DOS key values, the bell,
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
    // One row a key whose meaning does not depend on the layout, by its
    // KeyboardEvent.code: the PC BIOS value plain, with Shift, with Ctrl,
    // with Alt (negated scan codes for extended keys, 0: no value). Ctrl-
    // Shift gives the Alt value, for the Alt combinations a desktop or a
    // browser keeps for itself, as in the window.
    greyKeys: (function() {
      var X = function(scan) { return -scan; };
      var rows = {
        Escape: [27, 27, 27, 27],
        Backspace: [8, 8, 127, X(0x0E)],
        Tab: [9, X(0x0F), X(0x94), X(0xA5)],
        Enter: [13, 13, 10, 0],
        NumpadEnter: [13, 13, 10, 0],
        F11: [X(0x85), X(0x87), X(0x89), X(0x8B)],
        F12: [X(0x86), X(0x88), X(0x8A), X(0x8C)],
        ArrowUp: [X(0x48), X(0x48), X(0x8D), X(0x98)],
        ArrowDown: [X(0x50), X(0x50), X(0x91), X(0xA0)],
        ArrowLeft: [X(0x4B), X(0x4B), X(0x73), X(0x9B)],
        ArrowRight: [X(0x4D), X(0x4D), X(0x74), X(0x9D)],
        PageUp: [X(0x49), X(0x49), X(0x84), X(0x99)],
        PageDown: [X(0x51), X(0x51), X(0x76), X(0xA1)],
        Home: [X(0x47), X(0x47), X(0x77), X(0x97)],
        End: [X(0x4F), X(0x4F), X(0x75), X(0x9F)],
        Insert: [X(0x52), X(0x52), X(0x92), X(0xA2)],
        Delete: [X(0x53), X(0x53), X(0x93), X(0xA3)],
        // The keypad's operators are the same characters whatever Num Lock
        // says; its point is always the '.' of the edit mode (Chromium
        // names it "Delete" when Num Lock is off: the code decides).
        NumpadAdd: [43, 43, X(0x90), X(0x4E)],
        NumpadSubtract: [45, 45, X(0x8E), X(0x4A)],
        NumpadMultiply: [42, 42, X(0x96), X(0x37)],
        NumpadDivide: [47, 47, X(0x95), X(0xA4)],
        NumpadDecimal: [46, 46, 46, 46],
      };
      for (var i = 0; i < 10; ++i) {
        rows['F' + (i + 1)] = [X(0x3B + i), X(0x54 + i), X(0x5E + i), X(0x68 + i)];
      }
      return rows;
    })(),
    // The keypad's digits without Num Lock: the grey key of the same place.
    keypadGrey: ['Insert', 'End', 'ArrowDown', 'PageDown', 'ArrowLeft', null,
                 'ArrowRight', 'Home', 'ArrowUp', 'PageUp'],
    // Scan codes of the letter keys, for Alt with a letter.
    letterScan: [0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                 0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C],
    // The upper half of code page 437.
    cp437High: '\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4\u00C5' +
               '\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00A2\u00A3\u00A5\u20A7\u0192' +
               '\u00E1\u00ED\u00F3\u00FA\u00F1\u00D1\u00AA\u00BA\u00BF\u2310\u00AC\u00BD\u00BC\u00A1\u00AB\u00BB' +
               '\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510' +
               '\u2514\u2534\u252C\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567' +
               '\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580' +
               '\u03B1\u00DF\u0393\u03C0\u03A3\u03C3\u00B5\u03C4\u03A6\u0398\u03A9\u03B4\u221E\u03C6\u03B5\u2229' +
               '\u2261\u00B1\u2265\u2264\u2320\u2321\u00F7\u2248\u00B0\u2219\u00B7\u221A\u207F\u00B2\u25A0\u00A0',

    cp437Of: function(ch) {
      var c = ch.codePointAt(0);
      if (c >= 0x20 && c < 0x7F) return c;
      var i = RosaceWeb.cp437High.indexOf(ch);
      return i >= 0 ? 0x80 + i : 0;
    },

    fromRow: function(row, e) {
      if (e.altKey || (e.ctrlKey && e.shiftKey)) return row[3];
      if (e.ctrlKey) return row[2];
      if (e.shiftKey) return row[1];
      return row[0];
    },

    // What a key down means: {value} for a key of the program, {action} for
    // one the page keeps (screenshot, full screen), {} for none. `used` says
    // whether the browser must not act on it.
    decode: function(e) {
      var R = RosaceWeb;
      var code = e.code, key = e.key;
      if (e.metaKey) return {};  // the system's and the browser's own keys
      if (code === 'PrintScreen') return {action: 'screenshot'};
      if (code === 'Pause') return e.ctrlKey ? {value: R.kBreak} : {used: true};
      if ((code === 'Enter' || code === 'NumpadEnter') && e.altKey) return {action: 'fullscreen'};
      var digit = /^Numpad([0-9])$/.exec(code);
      if (digit) {
        if (/^[0-9]$/.test(key)) return (e.ctrlKey || e.altKey) ? {used: true} : {value: key.charCodeAt(0)};
        var grey = R.keypadGrey[+digit[1]];
        return grey ? {value: R.fromRow(R.greyKeys[grey], e)} : {used: true};
      }
      if (R.greyKeys.hasOwnProperty(code)) return {value: R.fromRow(R.greyKeys[code], e)};
      if (typeof key !== 'string' || Array.from(key).length !== 1) return {};  // modifiers, dead keys
      var lower = key.toLowerCase();
      var letter = lower >= 'a' && lower <= 'z' ? lower.charCodeAt(0) - 97 : -1;
      if (e.ctrlKey && !e.altKey) {
        if (lower === 's' && e.shiftKey) return {action: 'screenshot'};
        if (lower === 'c') return {value: R.kBreak};
        // Ctrl-E is the program's; the other control characters reach it
        // too, but the browser keeps its own (Ctrl-R, Ctrl-L, ...).
        if (letter >= 0) return {value: letter + 1, used: lower === 'e'};
        var controls = {'[': 27, '\\': 28, ']': 29, '6': 30, '-': 31, ' ': 32};
        return controls.hasOwnProperty(lower) ? {value: controls[lower]} : {};
      }
      if (e.altKey && !e.ctrlKey) {
        // Alt with a character gives the PC's Alt scan codes; the browser's
        // menus (Alt-F, ...) stay the browser's.
        if (letter >= 0) return {value: -R.letterScan[letter], used: false};
        if (key >= '1' && key <= '9') return {value: -(0x78 + key.charCodeAt(0) - 49), used: false};
        var alts = {'0': 0x81, '-': 0x82, '=': 0x83};
        return alts.hasOwnProperty(key) ? {value: -alts[key], used: false} : {};
      }
      // A character of the layout (Ctrl with Alt is AltGr on some systems).
      var value = R.cp437Of(key);
      return value ? {value: value} : {};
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
