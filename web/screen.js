// The program's screen on the page: the canvas and its size in the page,
// full screen, and the screenshot.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var context = canvas.getContext('2d', {alpha: false});
  var image = null;   // the screen as the canvas shows it
  var source = null;  // the front end's views of it (web_backend.js)

  // The largest whole factor that fits the box, 1 when the box is smaller
  // (the browser then shrinks it, still 4:3).
  var fit = function() {
    var box = canvas.parentElement;
    if (!box || !image) return;
    var width = box.clientWidth, height = box.clientHeight;
    var factor = Math.min(Math.floor(width / image.width), Math.floor(height / image.height));
    var w = image.width * factor, h = image.height * factor;
    if (factor < 1) {
      w = Math.min(width, height * image.width / image.height);
      h = w * image.height / image.width;
    }
    canvas.style.width = Math.floor(w) + 'px';
    canvas.style.height = Math.floor(h) + 'px';
  };

  var two = function(n) { return (n < 10 ? '0' : '') + n; };

  window.Rosace = window.Rosace || {};
  Rosace.screen = {
    canvas: canvas,

    // `from` gives the picture to show (rgba), the screen as indices and
    // colours (pixels, palette), and its size.
    open: function(from) {
      source = from;
      if (!image) {
        image = context.createImageData(from.width, from.height);
        window.addEventListener('resize', fit);
        document.addEventListener('fullscreenchange', fit);
      }
      fit();
    },

    present: function() {
      image.data.set(source.rgba());
      context.putImageData(image, 0, 0);
    },

    // The screen shown: its palette indices and the 16 colours 0xRRGGBB.
    shown: function() {
      return {pixels: source.pixels(), colours: Array.from(source.palette())};
    },

    toggleFullscreen: function() {
      var box = canvas.parentElement || canvas;
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (box.requestFullscreen) {
        box.requestFullscreen().catch(function() {});
      }
    },

    // The screen as a PNG download, "rosace-20261222-171503.png" as the
    // window names it, through the browser's own encoder.
    screenshot: function() {
      if (!image) return;
      var d = new Date();
      var name = 'rosace-' + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' +
                 two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.png';
      var copy = document.createElement('canvas');
      copy.width = image.width;
      copy.height = image.height;
      copy.getContext('2d').putImageData(image, 0, 0);
      copy.toBlob(function(blob) { if (blob) Rosace.files.download(blob, name); }, 'image/png');
    },
  };
})();
