// The program in the page: its start once it holds its files, its state
// (running, waiting for a key), the page's status line, what the page says
// when the program has ended, and the rules of the page that the program
// holds (web_page.cpp), asked through Rosace.rules.
(function() {
  'use strict';
  var status = document.getElementById('status');
  var kSaid = 'rosace-said';  // what the page says again after a new start

  // What the status line says, as words of the page ([{key, fields}, ..]),
  // so that it follows the page's language.
  var said = [];
  var showSaid = function() {
    if (!said.length) return;
    status.textContent = said.map(function(word) { return Rosace.words.text(word.key, word.fields); }).join(' ');
  };
  var say = function(key, fields) {
    said = [{key: key, fields: fields || {}}];
    showSaid();
    clearLater();
  };
  Rosace.words.onChange(showSaid);

  // A status line stays until a key the program takes comes after it, or
  // for the time the program says.
  var clearTimer = 0;
  var clear = function() {
    clearTimeout(clearTimer);
    clearTimer = 0;
    said = [];
    status.textContent = '';
  };
  var clearLater = function() {
    clearTimeout(clearTimer);
    clearTimer = 0;
    if (status.textContent && Rosace.program.running) clearTimer = setTimeout(clear, Rosace.rules.ms('status'));
  };

  // What the page says of the program's end: [[key, fields], ...].
  var endedWords = [];
  var showEnded = function() {
    document.getElementById('ended-text').textContent = endedWords.map(function(word) {
      return Rosace.words.text(word[0], word[1]);
    }).join(' ');
  };
  Rosace.words.onChange(showEnded);

  var ended = function(code, failure) {
    if (Rosace.program.ending) return;
    Rosace.program.ending = true;
    Rosace.program.running = false;
    Rosace.program.waiting = false;
    var key;
    if (failure !== undefined) {
      key = 'ended-error';
    } else if (Rosace.files.handedOver) {
      key = 'ended-handed-over';
    } else if (code === 0) {
      key = 'ended-normal';
    } else if (code === 130) {
      key = 'ended-break';
    } else {
      key = 'ended-code';
    }
    endedWords = [[key, {code: code}]];
    Rosace.files.stored().then(function() {
      // Kept only when the last store kept every file.
      if (!Rosace.files.kept) endedWords.push(['ended-not-kept']);
      else if (key === 'ended-normal') endedWords.push(['ended-kept']);
      Rosace.files.release();
      showEnded();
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

    // Says the page's word `key` with its {fields} (Rosace.words).
    say: say,
    // Says a word the program hands over as JSON: {"key": .., "fields": {..}}.
    sayWord: function(json) {
      var word = JSON.parse(json);
      say(word.key, word.fields);
    },
    // The same, after what the status line says already.
    tellWord: function(json) {
      said.push(JSON.parse(json));
      showSaid();
      clearLater();
    },
    // Says the word `key` once the page has started again.
    sayAfterRestart: function(key, fields) {
      try { sessionStorage.setItem(kSaid, JSON.stringify({key: key, fields: fields || {}})); } catch (e) {}
    },
    started: function() {
      if (!Rosace.program.running) Rosace.keys.listen();
      Rosace.program.running = true;
      clearLater();  // a line said before the start counts from now
    },
    settled: function(settled) { Rosace.program.waiting = settled; },
    keyGiven: function() {
      Rosace.program.waiting = false;
      // What the key brings is said after it: the line from before goes.
      clear();
    },
    ended: function(code) { ended(code); },
  };

  // The page's rules that the program holds (web_page.cpp), once it runs.
  Rosace.rules = {
    // The canvas for a box of `width` x `height` device pixels:
    // {factor, width, height}, its pixels a screen pixel and the device
    // pixels it is shown at.
    canvasFit: function(width, height, integer) {
      var M = window.Module, i = integer ? 1 : 0;
      return {factor: M._rosace_web_canvas_fit(width, height, i, 0),
              width: M._rosace_web_canvas_fit(width, height, i, 1),
              height: M._rosace_web_canvas_fit(width, height, i, 2)};
    },
    // Whether a press that went down at (x0, y0) is still a tap at (x1, y1).
    still: function(x0, y0, x1, y1) { return window.Module._rosace_web_still(x0, y0, x1, y1) !== 0; },
    // The page's timings: 'hold' (a held button's first repeat), 'repeat',
    // 'status' (how long a status line stays).
    ms: function(which) { return window.Module._rosace_web_page_ms({hold: 0, repeat: 1, status: 2}[which]); },
    // Whether this key down takes the keyboard off the screen.
    leavesScreen: function(e) {
      var M = window.Module;
      return M.rosaceWeb.withString(String(e.code || ''), function(code) {
        return M._rosace_web_leaves_screen(code, e.repeat ? 1 : 0, e.timeStamp);
      }) !== 0;
    },
    // The file name of a picture of the screen showing n in base b,
    // enlarged `times` times.
    pictureName: function(n, b, times) {
      var M = window.Module;
      return M.UTF8ToString(M._rosace_web_picture_name(n, b, times));
    },
  };

  try {
    var saidBefore = sessionStorage.getItem(kSaid);
    sessionStorage.removeItem(kSaid);
    if (saidBefore) Rosace.program.sayWord(saidBefore);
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
      status.textContent = status.textContent ? status.textContent + ' ' + text : text;
      clearLater();
    },
    onExit: function(code) { ended(code); },
    onAbort: function(what) { ended(null, what); },
  };

  document.getElementById('restart').addEventListener('click', function() { Rosace.address.restart(true); });
})();
