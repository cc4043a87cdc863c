// The browser front end's JavaScript half (an Emscripten library beside
// web_backend.cpp): the imports of the C++ half, each handed on to the
// page's files (web/: Rosace.screen, .keys, .files, .address, .sound,
// .program), and the waits that give the browser its turn. What it keeps of
// its own is in RosaceWeb: the wait in progress and the turns asked for.
var LibraryRosaceWeb = {
  $RosaceWeb__deps: ['$FS', '$Asyncify', 'malloc', 'free'],
  $RosaceWeb__postset: 'Module["rosaceWeb"] = RosaceWeb;',
  $RosaceWeb: {
    wake: null,  // ends the current wait, when there is one
    channel: null,
    turns: [],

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

    // Ends the program's wait for a key: one came.
    wakeUp: function() {
      if (RosaceWeb.wake) RosaceWeb.wake();
    },

    withString: function(text, call) {
      var top = stackSave();
      var answer = call(allocateUTF8OnStack(String(text)));
      stackRestore(top);
      return answer;
    },

    // ------------------------------------------------------------ keys

    // What a key down means (web_keymap.h, through rosace_web_key):
    // {kind, value, used}, web_keymap::action_json's.
    decode: function(code, key, modifiers) {
      return JSON.parse(UTF8ToString(RosaceWeb.withString(code, function(c) {
        return _rosace_web_key(c, key, modifiers);
      })));
    },

    // Hands the program a key of `decode` or `button`, or a gesture's
    // ({kind: 'key', value}).
    pushKey: function(what) {
      if (what.kind === 'break') _rosace_web_push_break();
      else if (what.kind === 'key' && what.value) _rosace_web_push_key(what.value);
      else return;
      RosaceWeb.wakeUp();
    },
    // What a key button does ({kind, value, used}, as `decode`): its key
    // script's word under the modifiers latched before it (decode's bits).
    button: function(word, modifiers) {
      return JSON.parse(UTF8ToString(RosaceWeb.withString(word, function(w) {
        return _rosace_web_button(w, modifiers);
      })));
    },
    // The slow drawing and the walk played (motion.h): their keys, the
    // walk's moves and pace as the program gives them, and the visitor's
    // choice of both, true when taken.
    motion: function() { return JSON.parse(UTF8ToString(_rosace_web_motion())); },
    choosePlay: function(move, pace) {
      return RosaceWeb.withString(move, function(m) { return _rosace_web_choose_play(m, pace); }) === 1;
    },
    // The gestures on the screen (gestures.h): the key a pointer's press,
    // release (`phase` 'down', 'up') or loss ('lost') ends with, 0 for none;
    // the key and count of a wheel event's turn ({value, count}).
    pointer: function(phase, x, y) {
      return RosaceWeb.withString(phase, function(p) { return _rosace_web_pointer(p, x, y); });
    },
    wheel: function(delta, mode, shift) {
      return JSON.parse(UTF8ToString(_rosace_web_wheel(delta, mode, shift ? 1 : 0)));
    },

    // ------------------------------------------------------------ files

    // The program's folder, in memory: the page reads it from the browser's
    // storage before the start and stores each file written (files.js).
    folder: '/rosace',
    makeFolder: function() {
      FS.mkdir(RosaceWeb.folder);
      FS.chdir(RosaceWeb.folder);
    },
    readFile: function(name) {
      try {
        return FS.readFile(RosaceWeb.folder + '/' + name);
      } catch (e) {
        return null;
      }
    },
    writeFile: function(name, bytes) {
      FS.writeFile(RosaceWeb.folder + '/' + name, bytes);
    },
    listFolder: function() {
      return FS.readdir(RosaceWeb.folder).filter(function(n) { return n !== '.' && n !== '..'; });
    },

    // Writes the program's files now, as its normal end would (false
    // before its first figure).
    storeFiles: function() {
      return _rosace_web_store_files() !== 0;
    },
    // The page's language changed: the program hands the panel again.
    languageChanged: function() {
      _rosace_web_language_changed();
      RosaceWeb.wakeUp();
    },
    // Another tab takes the files over: the program writes them and ends.
    handOver: function() {
      _rosace_web_hand_over();
      RosaceWeb.wakeUp();
    },
    // Null when `bytes` can be a portrait file, else why not, in words.
    portraitRefusal: function(bytes, name) {
      var data = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, data);
      var answer = RosaceWeb.withString(name, function(n) { return _rosace_web_portrait_refusal(data, bytes.length, n); });
      _free(data);
      return answer ? UTF8ToString(answer) : null;
    },
  },

  rosace_web_open: function(rgba, pixels, palette, width, height) {
    Rosace.screen.open({
      rgba: function() { return HEAPU8.subarray(rgba, rgba + 4 * width * height); },
      pixels: function() { return HEAPU8.slice(pixels, pixels + width * height); },
      palette: function() { return HEAPU32.slice(palette >> 2, (palette >> 2) + 16); },
      width: width,
      height: height,
    });
    Rosace.program.started();
  },

  rosace_web_close: function() {},

  rosace_web_present: function() {
    Rosace.screen.present();
  },

  rosace_web_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      RosaceWeb.turn(function() { wakeUp(0); });
    });
  },

  // -1: no timer, only a key ends the wait.
  rosace_web_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var R = RosaceWeb;
      var timer = 0, done = false;
      var finish = function() {
        if (done) return;
        done = true;
        if (timer) clearTimeout(timer);
        R.wake = null;
        wakeUp();
      };
      R.wake = finish;
      if (ms > 0) {
        timer = setTimeout(finish, ms);
      } else if (ms === 0) {
        R.turn(finish);
      }
    });
  },

  rosace_web_bell: function() {
    Rosace.sound.bell();
  },

  rosace_web_show_subject: function(panel) {
    var text = UTF8ToString(panel);
    if (Rosace.explain) Rosace.explain.show(text);
    if (Rosace.motion) Rosace.motion.subject(text);
  },

  rosace_web_language__deps: ['malloc'],
  rosace_web_language: function() {
    var code = Rosace.words.language();
    var size = lengthBytesUTF8(code) + 1;
    var text = _malloc(size);
    stringToUTF8(code, text, size);
    return text;
  },

  rosace_web_show_pair: function(n, b) {
    Rosace.address.showPair(n, b);
  },

  rosace_web_settled: function(settled) {
    Rosace.program.settled(settled !== 0);
  },

  rosace_web_ended: function(status) {
    Rosace.program.ended(status);
  },

  rosace_web_file_written: function(path) {
    Rosace.files.written(UTF8ToString(path));
  },

  // A word of the page's table the program says in the status line, as
  // JSON ({"key": .., "fields": {..}}), after what it says already.
  rosace_web_say: function(word) {
    Rosace.program.tellWord(UTF8ToString(word));
  },

  rosace_web_link_value__deps: ['malloc'],
  // The text of the link's value `name` (?n=, ?b=) in a new buffer the
  // caller frees, or 0 when the link has none.
  rosace_web_link_value: function(name) {
    var value = Rosace.address.linkValue(UTF8ToString(name));
    if (value === null) return 0;
    // A C string ends at its first NUL: one in the value stays a character.
    value = value.replace(/\0/g, '\uFFFD');
    var size = lengthBytesUTF8(value) + 1;
    var text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
  },
};

autoAddDeps(LibraryRosaceWeb, '$RosaceWeb');
mergeInto(LibraryManager.library, LibraryRosaceWeb);
