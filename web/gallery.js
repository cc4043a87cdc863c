// The gallery beside the screen: one button a portrait, which sends the key
// that recalls it, with the program's own picture of its pair and a label.
// The pictures are drawn by workers (gallery_worker.js) from the stored
// files, so the screen the user looks at is not disturbed, and a portrait's
// picture is drawn again when the program writes the gallery file.
(function() {
  'use strict';
  var root = document.getElementById('gallery');
  // A picture's pixels: half the screen's each way, about twice the size it
  // is shown at, for sharp pictures on dense displays.
  var kPictureWidth = 320, kPictureHeight = 240;
  // The program's names for its files (page_words.js).
  var kGalleryFile = window.RosacePageWords.files.gallery, kInitFile = window.RosacePageWords.files.init;
  var count = Math.max(1, Math.min(4, navigator.hardwareConcurrency || 2));

  var workers = [];
  var entries = [];       // by portrait: {button, picture, label, key, pair}
  var lastRequest = 0;    // id of the latest request to the workers
  var folderRead = false;

  var entryOf = function(key) {
    var button = document.createElement('button');
    button.type = 'button';
    button.dataset.key = key;
    var picture = document.createElement('canvas');
    picture.width = kPictureWidth;
    picture.height = kPictureHeight;
    picture.setAttribute('role', 'img');
    var label = document.createElement('span');
    label.className = 'label';
    button.append(picture, label);
    root.append(button);
    return {button: button, picture: picture, label: label, key: key, pair: null};
  };

  // What a button says: its key, and its pair once known; or, for a
  // portrait the program would not take as it stands (`refusal`: the
  // page's text that says why and its fields), a crossed picture, a mark and
  // why.
  var show = function(entry, pair, bitmap, refusal) {
    entry.pair = pair;
    var context = entry.picture.getContext('2d', {alpha: false});
    entry.label.removeAttribute('data-title');
    entry.label.removeAttribute('title');
    delete entry.button.dataset.refused;
    if (bitmap) {
      context.drawImage(bitmap, 0, 0);
      bitmap.close();
      var fields = {key: {keyWord: entry.key}, number: pair[0], base: pair[1]};
      Rosace.words.put(entry.label, 'gallery-label', fields);
      Rosace.words.put(entry.picture, 'gallery-picture', fields, 'label');
      entry.button.dataset.pair = pair[0] + '/' + pair[1];
      return;
    }
    context.fillStyle = '#000';
    context.fillRect(0, 0, kPictureWidth, kPictureHeight);
    delete entry.button.dataset.pair;
    if (refusal) {
      context.strokeStyle = '#a00';
      context.lineWidth = 12;
      context.beginPath();
      context.moveTo(0, 0);
      context.lineTo(kPictureWidth, kPictureHeight);
      context.moveTo(kPictureWidth, 0);
      context.lineTo(0, kPictureHeight);
      context.stroke();
      var why = Object.assign({key: {keyWord: entry.key}}, refusal.fields);
      Rosace.words.put(entry.label, 'gallery-refused', why);
      Rosace.words.put(entry.label, refusal.key, why, 'title');
      Rosace.words.put(entry.picture, refusal.key, why, 'label');
      entry.button.dataset.refused = refusal.key;
      return;
    }
    Rosace.words.put(entry.label, 'gallery-key', {key: {keyWord: entry.key}});
    Rosace.words.put(entry.picture, 'gallery-unread', null, 'label');
  };

  // Asks the workers for every portrait whose pair changed, each worker a
  // share of them.
  var ask = function() {
    if (!folderRead || !entries.length) return;
    var id = ++lastRequest;
    var shown = entries.map(function(entry) { return entry.pair; });
    var gallery = Rosace.files.read(kGalleryFile);
    var init = Rosace.files.read(kInitFile);
    workers.forEach(function(worker, w) {
      var ks = [];
      for (var k = w; k < entries.length; k += workers.length) ks.push(k);
      worker.postMessage({id: id, gallery: gallery, init: init, ks: ks, shown: shown,
                          width: kPictureWidth, height: kPictureHeight});
    });
  };

  var answered = function(message) {
    if (message.keys) {
      if (!entries.length) entries = message.keys.map(entryOf);
      entries.forEach(function(entry) { if (!entry.pair) show(entry, null, null); });
      ask();
      return;
    }
    // A later request has the say over an earlier one's answers.
    if (message.id !== lastRequest) {
      if (message.picture) message.picture.close();
      return;
    }
    if (message.picture) {
      show(entries[message.k], [message.number, message.base], message.picture);
    } else if (message.refusal) {
      show(entries[message.k], null, null, message.refusal);
    } else {
      // No gallery file yet: the keys only, until the program writes it.
      entries.forEach(function(entry) { show(entry, null, null); });
    }
  };

  for (var w = 0; w < count; ++w) {
    var worker = new Worker('gallery_worker.js');
    worker.onmessage = function(e) { answered(e.data); };
    workers.push(worker);
  }
  Rosace.touch.buttons(root);
  Rosace.files.watch(function(path) {
    if (path === null) folderRead = true;
    else if (path.split('/').pop() !== kGalleryFile) return;
    ask();
  });
})();
