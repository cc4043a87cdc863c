// The gallery's worker: the program's own wasm (rosace_gallery.js) reads the
// portrait file and draws the portraits the page asks for in one call, each
// screen scaled down smoothly to the picture a button shows, away from the
// page's screen. Messages from the page (gallery.js):
//   {id, gallery, init, ks, shown, width, height}: draw the portraits ks of
//   the file `gallery` (bytes, or null when there is none) under the
//   thresholds of `init` (bytes or null), except those whose pair is
//   shown[k] already; pictures of width x height.
// To the page: {keys} once the wasm runs; {id, missing} when there is no
// file; {id, k, refusal: {key, fields}} for a portrait the program would not
// take as it stands (the page's text that says why); {id, k, number, base,
// picture}.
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

// The page text's key and fields of a refusal: "gallery-bad-base line=8 value=1".
var refusalOf = function(text) {
  var words = text.split(' ');
  var fields = {};
  words.slice(1).forEach(function(word) {
    var at = word.indexOf('=');
    fields[word.slice(0, at)] = word.slice(at + 1);
  });
  return {key: words[0], fields: fields};
};

var answer = function(request) {
  if (!program) {
    waiting.push(request);
    return;
  }
  if (!request.gallery) {
    postMessage({id: request.id, missing: true});
    return;
  }
  // The whole request handed down at once: the file, INIT.TXT, the
  // portraits asked for and the pairs already shown.
  var count = program._rosace_gallery_count();
  var file = copyIn(request.gallery);
  var init = copyIn(request.init);
  var wanted = program._malloc(count);
  var shown = program._malloc(4 * 2 * count);
  for (var k = 0; k < count; ++k) {
    HEAPU8[wanted + k] = request.ks.indexOf(k) >= 0 ? 1 : 0;
    var pair = request.shown[k] || [0, 0];
    HEAP32[(shown >> 2) + 2 * k] = pair[0];
    HEAP32[(shown >> 2) + 2 * k + 1] = pair[1];
  }
  program._rosace_gallery_draw(file[0], file[1], init[0], init[1], wanted, shown);
  [file[0], init[0], wanted, shown].forEach(function(at) { if (at) program._free(at); });
  var made = [];
  request.ks.forEach(function(k) {
    var refusal = program._rosace_gallery_refusal(k);
    if (refusal) {
      postMessage({id: request.id, k: k, refusal: refusalOf(program.UTF8ToString(refusal))});
      return;
    }
    var rgba = program._rosace_gallery_picture(k);
    if (!rgba) return;  // shown already, or not drawn (no memory): the button stays as it is
    var pair = [program._rosace_gallery_number(k), program._rosace_gallery_base(k)];
    var screen = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice(), width, height);
    made.push(createImageBitmap(screen, {
      resizeWidth: request.width, resizeHeight: request.height, resizeQuality: 'high',
    }).then(function(picture) {
      postMessage({id: request.id, k: k, number: pair[0], base: pair[1], picture: picture}, [picture]);
    }));
  });
  return Promise.all(made);
};

onmessage = function(e) { answer(e.data); };
