// The program's screen on the page: its canvas filled sharply in the box
// the page's layout gives it (page.css), full screen, and its pictures.
//
// The program says how the canvas fills its box (window_fit.h, as the
// window fills itself): the canvas's own pixels are a whole-factor,
// nearest-pixel enlargement of the screen, which the browser brings to the
// box with its smooth scaling, so that no row is doubled unevenly at 125 %
// or 150 %; with ?integer-scale the canvas keeps a whole factor that fits,
// shown at its own size.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var box = document.getElementById('screen');
  var context = canvas.getContext('2d', {alpha: false});
  var screen = document.createElement('canvas');  // the screen itself, one pixel a pixel
  screen.id = 'screen-pixels';
  var screenContext = screen.getContext('2d', {alpha: false});
  var image = null;   // the picture the front end hands over
  var source = null;  // the front end's views of it (web_backend.js)
  var factor = 1;     // canvas pixels a screen pixel, each way
  var integerScale = Rosace.address.linkValue('integer-scale') !== null;

  var draw = function() {
    if (!image) return;
    context.imageSmoothingEnabled = false;
    context.drawImage(screen, 0, 0, canvas.width, canvas.height);
  };

  // The canvas for the box as it now stands (once the program runs).
  var fit = function() {
    if (!image) return;
    // Inside the box's rim (page.css), where the focus ring stands.
    var rect = box.getBoundingClientRect(), style = getComputedStyle(box);
    var inner = function(size, from, to) { return size - parseFloat(style[from]) - parseFloat(style[to]); };
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(inner(rect.width, 'paddingLeft', 'paddingRight') * ratio));
    var height = Math.max(1, Math.round(inner(rect.height, 'paddingTop', 'paddingBottom') * ratio));
    var fitted = Rosace.rules.canvasFit(width, height, integerScale);
    factor = fitted.factor;
    canvas.style.imageRendering = integerScale ? 'pixelated' : 'auto';
    canvas.style.width = fitted.width / ratio + 'px';
    canvas.style.height = fitted.height / ratio + 'px';
    if (canvas.width !== factor * screen.width || canvas.height !== factor * screen.height) {
      canvas.width = factor * screen.width;
      canvas.height = factor * screen.height;
      draw();
    }
  };

  window.Rosace = window.Rosace || {};
  Rosace.screen = {
    canvas: canvas,
    integerScale: integerScale,

    // `from` gives the picture to show (rgba), the screen as indices and
    // colours (pixels, palette), and its size.
    open: function(from) {
      source = from;
      if (!image) {
        screen.width = from.width;
        screen.height = from.height;
        image = screenContext.createImageData(from.width, from.height);
        new ResizeObserver(fit).observe(box);
        window.addEventListener('resize', fit);  // a new device pixel ratio (a zoom)
      }
      fit();
    },

    present: function() {
      image.data.set(source.rgba());
      screenContext.putImageData(image, 0, 0);
      draw();
    },

    // The screen shown: its palette indices and the 16 colours 0xRRGGBB.
    shown: function() {
      return {pixels: source.pixels(), colours: Array.from(source.palette())};
    },

    // Canvas pixels a screen pixel, each way.
    factor: function() { return factor; },

    toggleFullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (box.requestFullscreen) {
        box.requestFullscreen().catch(function() {});
      }
    },

    // The screen as a PNG download, enlarged `times` times each way (1, 2
    // or 4), nearest pixel, named as the window names its screenshots.
    screenshot: function(times) {
      if (!image) return;
      times = times || 1;
      var pair = Rosace.address.pair();
      var name = Rosace.rules.pictureName(pair[0], pair[1], times);
      Rosace.screen.picture(times).then(function(blob) { if (blob) Rosace.files.download(blob, name); });
    },

    // A promise of the screen as a PNG, `times` times its size each way,
    // each pixel a block of `times` x `times`.
    picture: function(times) {
      if (!image) return Promise.resolve(null);
      var out = screen;
      if (times > 1) {
        out = document.createElement('canvas');
        out.width = times * screen.width;
        out.height = times * screen.height;
        var outContext = out.getContext('2d', {alpha: false});
        var big = outContext.createImageData(out.width, out.height);
        var from = new Uint32Array(image.data.buffer), to = new Uint32Array(big.data.buffer);
        for (var y = 0; y < out.height; ++y) {
          var row = Math.floor(y / times) * screen.width, at = y * out.width;
          for (var x = 0; x < out.width; ++x) to[at + x] = from[row + Math.floor(x / times)];
        }
        outContext.putImageData(big, 0, 0);
      }
      return new Promise(function(resolve) { out.toBlob(resolve, 'image/png'); });
    },
  };
})();
