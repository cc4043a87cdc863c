// Motion in the page: the buttons of the slow drawing and of the walk
// played, which hand the program its keys (the walk's move and pace first);
// the cycle being drawn, as the program names it, under the buttons; and the
// recording of the screen, the browser's MediaRecorder on the canvas' stream,
// kept as a WebM video named after the pair. The recording only watches the
// canvas: the screen shows the same with or without it.
(function() {
  'use strict';
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };
  var group = document.getElementById('motion');
  var drawSlowly = document.getElementById('draw-slowly');
  var play = document.getElementById('play');
  var move = document.getElementById('play-move');
  var pace = document.getElementById('play-pace');
  var record = document.getElementById('record');
  var cycleLine = document.getElementById('draw-cycle');
  var motion = null;  // the program's keys, moves and pace (rosace_web_motion)
  var cycle = null;   // the cycle being drawn, as the panel gives it

  // The moves' names: the pad's words for the same keys.
  var moveName = function(word) {
    var name = word;
    Rosace.words.pad().forEach(function(padGroup) {
      padGroup.keys.forEach(function(key) { if (key[0] === word) name = key[2]; });
    });
    return name;
  };
  var showMoves = function() {
    Array.prototype.forEach.call(move.options, function(option) { option.textContent = moveName(option.value); });
  };

  // "cycle 3 of 6: 2 → 6 → 4 → 5 → 1 → 3", in the page's language.
  var showCycle = function() {
    if (!cycle) {
      cycleLine.textContent = '';
      return;
    }
    var remainders = cycle.remainders.join(' \u2192 ') + (cycle.more ? ' \u2192 \u2026' : '');
    cycleLine.textContent =
        Rosace.words.text('draw-cycle', {index: cycle.index, count: cycle.count, remainders: remainders});
  };
  Rosace.words.onChange(function() {
    showMoves();
    showCycle();
  });

  // Once the program runs: the moves and the pace it allows.
  var take = function() {
    if (motion) return true;
    if (!bridge() || !Rosace.program.running) return false;
    motion = bridge().motion();
    motion.moves.forEach(function(word) {
      var option = document.createElement('option');
      option.value = word;
      move.appendChild(option);
    });
    showMoves();
    pace.min = motion.pace.min;
    pace.max = motion.pace.max;
    pace.step = motion.pace.step;
    pace.value = motion.pace.value;
    return true;
  };

  // A key for the program, as the keyboard hands it; the keyboard goes back
  // to the screen, so that the next key stops what this one started.
  var give = function(value) {
    Rosace.program.keyGiven();
    bridge().pushKey({kind: 'key', value: value});
    Rosace.screen.canvas.focus();
  };

  // The buttons leave the focus where it was (the fields take it).
  group.addEventListener('mousedown', function(e) {
    if (e.target.closest('button')) e.preventDefault();
  });
  drawSlowly.addEventListener('click', function() {
    if (take()) give(motion.keys.draw);
  });
  play.addEventListener('click', function() {
    if (!take()) return;
    if (!bridge().choosePlay(move.value, Number(pace.value))) {
      Rosace.program.say('play-pace-refused', {min: motion.pace.min, max: motion.pace.max});
      return;
    }
    give(motion.keys.play);
  });

  // ------------------------------------------------------------ recording

  var recorder = null;
  var startRecording = function() {
    var stream = null, chunks = [];
    try {
      stream = Rosace.screen.canvas.captureStream(30);
      recorder = new MediaRecorder(stream, {mimeType: 'video/webm'});
    } catch (e) {
      if (stream) stream.getTracks().forEach(function(track) { track.stop(); });
      recorder = null;
      Rosace.program.say('record-unavailable', {why: String((e && e.message) || e)});
      return;
    }
    // Named after the pair the recording begins on, as the pictures are.
    var pair = Rosace.address.pair();
    var name = Rosace.rules.pictureName(pair[0], pair[1], 1).replace(/\.png$/, '.webm');
    recorder.ondataavailable = function(e) { if (e.data && e.data.size) chunks.push(e.data); };
    recorder.onstop = function() {
      stream.getTracks().forEach(function(track) { track.stop(); });
      recorder = null;
      Rosace.words.put(record, 'record');
      record.setAttribute('aria-pressed', 'false');
      Rosace.files.download(new Blob(chunks, {type: 'video/webm'}), name);
      Rosace.program.say('record-done', {name: name});
    };
    recorder.start(250);
    Rosace.words.put(record, 'record-stop');
    record.setAttribute('aria-pressed', 'true');
  };
  record.addEventListener('click', function() {
    if (!recorder) startRecording();
    else if (recorder.state !== 'inactive') recorder.stop();
  });

  window.Rosace = window.Rosace || {};
  Rosace.motion = {
    // What the screen shows (the panel's JSON): its "cycle" is the one being
    // drawn, while the slow drawing draws.
    subject: function(json) {
      take();  // the program runs: its moves and pace fill the fields
      try {
        cycle = JSON.parse(json).cycle || null;
      } catch (e) {
        cycle = null;
      }
      showCycle();
    },
  };
})();
