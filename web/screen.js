// The program's screen on the page: the largest 4:3 box beside the controls
// (under them when the page stands upright), filled sharply, full screen,
// and the screenshot.
//
// Sharp filling, as the window does it: the screen is enlarged by the whole
// factor just above the box's size in device pixels, nearest neighbour, and
// the browser brings that to the box with its smooth scaling, so that no
// row is doubled unevenly at 125 % or 150 %. With ?integer-scale the screen
// keeps a whole factor that fits. Either way the canvas's own pixels are an
// exact whole-factor enlargement of the screen.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var box = document.getElementById('screen');
  var controls = document.getElementById('controls');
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

  // The box: the viewport beside the controls in a landscape page, above
  // them in an upright one, the whole viewport in full screen.
  var fit = function() {
    var width = screen.width, height = screen.height;
    var viewWidth = document.documentElement.clientWidth, viewHeight = window.innerHeight;
    var room = viewWidth;
    if (!document.fullscreenElement && viewWidth > viewHeight) {
      room = viewWidth - parseFloat(getComputedStyle(controls).minWidth || '0');
    }
    var w = Math.max(1, Math.floor(Math.min(room, viewHeight * width / height)));
    var h = Math.floor(w * height / width);
    box.style.width = w + 'px';
    box.style.height = h + 'px';

    var ratio = window.devicePixelRatio || 1;
    var device = Math.round(w * ratio);
    factor = integerScale ? Math.max(1, Math.floor(device / width)) : Math.max(1, Math.ceil(device / width));
    var cssWidth = w, cssHeight = h;
    if (integerScale && factor * width <= device) {
      cssWidth = factor * width / ratio;
      cssHeight = factor * height / ratio;
    }
    canvas.style.imageRendering = integerScale ? 'pixelated' : 'auto';
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    if (canvas.width !== factor * width || canvas.height !== factor * height) {
      canvas.width = factor * width;
      canvas.height = factor * height;
      draw();
    }
  };

  var two = function(n) { return (n < 10 ? '0' : '') + n; };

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
        window.addEventListener('resize', fit);
        document.addEventListener('fullscreenchange', fit);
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

    // The screen as a PNG download, "rosace-20261222-171503.png" as the
    // window names it, through the browser's own encoder.
    screenshot: function() {
      if (!image) return;
      var d = new Date();
      var name = 'rosace-' + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' +
                 two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.png';
      screen.toBlob(function(blob) { if (blob) Rosace.files.download(blob, name); }, 'image/png');
    },
  };

  // The box is there from the start, at the size the page gives the canvas,
  // before the program opens its screen.
  screen.width = canvas.width;
  screen.height = canvas.height;
  fit();
})();
