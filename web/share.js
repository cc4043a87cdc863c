// Sharing the figure and keeping its picture: the share button hands the
// address (which names the pair) and the screen's picture to the system's
// sharing where the browser has it, else copies the address and says so;
// the picture buttons save the screen at its own size or enlarged 2 or 4
// times, nearest pixel.
(function() {
  'use strict';
  var shareButton = document.getElementById('share');
  var picture = document.getElementById('picture');

  var copy = function(url) {
    var said = function() { Rosace.program.say('link-copied', {url: url}); };
    var notSaid = function() { Rosace.program.say('link-not-copied', {url: url}); };
    if (!navigator.clipboard || !navigator.clipboard.writeText) return notSaid();
    navigator.clipboard.writeText(url).then(said, notSaid);
  };

  var share = function() {
    if (!Rosace.program.running) return;
    var url = window.location.href;
    if (!navigator.share) return copy(url);
    Rosace.screen.picture(1).then(function(blob) {
      var data = {title: document.title, url: url};
      if (blob && typeof File === 'function' && navigator.canShare) {
        var pair = Rosace.address.pair();
        var files = [new File([blob], Rosace.rules.pictureName(pair[0], pair[1], 1), {type: 'image/png'})];
        if (navigator.canShare({files: files})) data.files = files;
      }
      return navigator.share(data);
    }).catch(function(error) {
      // Given up by the visitor: nothing to say; refused: the link instead.
      if (!error || error.name !== 'AbortError') copy(url);
    });
  };

  // A click leaves the focus where it was, so that the keyboard stays the
  // program's.
  document.getElementById('screen-tools').addEventListener('mousedown', function(e) { e.preventDefault(); });
  shareButton.addEventListener('click', share);
  picture.addEventListener('click', function(e) {
    var button = e.target.closest('button[data-factor]');
    if (button && Rosace.program.running) Rosace.screen.screenshot(Number(button.dataset.factor));
  });
})();
