// The gallery's worker: the program's own wasm (rosace_gallery.js) reads the
// portrait file and draws the portraits the page asks for, each screen
// scaled down smoothly to the picture a button shows, away from the page's
// screen. Messages from the page (gallery.js):
//   {id, gallery, init, ks, shown, width, height}: draw the portraits ks of
//   the file `gallery` (bytes, or null when there is none) under the
//   thresholds of `init` (bytes or null), except those whose pair is
//   shown[k] already; pictures of width x height.
// To the page: {keys} once the wasm runs; {id, fault} for a gallery the
// program would not take as it stands; {id, k, number, base, picture}.
'use strict';
var program = null;  // the wasm's exports, once it runs
var waiting = [];    // messages that came before it ran
var width = 0, height = 0;  // of the program's screen

var Module = {
  onRuntimeInitialized: function() {
    program = Module;
    width = program._rosace_gallery_width();
    height = program._rosace_gallery_height();
    var keys = [];
    for (var k = 0; k < program._rosace_gallery_count(); ++k)
      keys.push(program.UTF8ToString(program._rosace_gallery_key(k)));
    postMessage({keys: keys});
    waiting.splice(0).forEach(answer);
  },
};
importScripts('rosace_gallery.js');

// Bytes copied into the wasm's memory: [pointer, size], size -1 for none.
var copyIn = function(bytes) {
  if (!bytes) return [0, -1];
  var at = program._malloc(Math.max(bytes.length, 1));
  HEAPU8.set(bytes, at);
  return [at, bytes.length];
};

var draw = function(k, pair, init, rgba) {
  if (!program._rosace_gallery_draw(k, pair[0], pair[1], init[0], init[1], rgba)) return null;
  var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice();
  return new ImageData(pixels, width, height);
};

var answer = function(request) {
  if (!program) {
    waiting.push(request);
    return;
  }
  var file = copyIn(request.gallery);
  var pairs = program._malloc(4 * 2 * program._rosace_gallery_count());
  var fault = request.gallery ? program._rosace_gallery_read(file[0], file[1], pairs) : 0;
  var read = [];
  if (request.gallery && !fault) {
    for (var i = 0; i < 2 * program._rosace_gallery_count(); ++i) read.push(HEAP32[(pairs >> 2) + i]);
  }
  program._free(pairs);
  if (file[0]) program._free(file[0]);
  if (!request.gallery || fault) {
    postMessage({id: request.id, fault: fault ? program.UTF8ToString(fault) : null});
    return;
  }
  var init = copyIn(request.init);
  var rgba = program._malloc(width * height * 4);
  var made = [];
  request.ks.forEach(function(k) {
    var pair = [read[2 * k], read[2 * k + 1]];
    var shown = request.shown[k];
    if (shown && shown[0] === pair[0] && shown[1] === pair[1]) return;
    var screen = draw(k, pair, init, rgba);
    if (!screen) return;  // not drawn (no memory): the button keeps its key only
    made.push(createImageBitmap(screen, {
      resizeWidth: request.width, resizeHeight: request.height, resizeQuality: 'high',
    }).then(function(picture) {
      postMessage({id: request.id, k: k, number: pair[0], base: pair[1], picture: picture}, [picture]);
    }));
  });
  program._free(rgba);
  if (init[0]) program._free(init[0]);
  return Promise.all(made);
};

onmessage = function(e) { answer(e.data); };
