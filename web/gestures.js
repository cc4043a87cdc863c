// Gestures on the screen, with a finger, a pen or a mouse: a swipe is an
// arrow (right: Right, up: Up ...), a tap or a click Enter, the wheel Right
// and Left, with Shift Up and Down; two fingers are the browser's (a pinch
// zooms the page). The front end decides what each gesture
// is (gestures.h), as it does for the window's mouse; here the canvas's
// events only go there and the keys they end with go to the program.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };
  var pointer = null;  // the one pointer whose gesture is followed

  var ready = function() { return bridge() && Rosace.program.running; };

  var give = function(value, count) {
    if (!value) return;
    Rosace.sound.allow();
    Rosace.program.keyGiven();
    for (var i = 0; i < count; ++i) bridge().pushKey({kind: 'key', value: value});
  };

  // The screen takes one finger for itself (no scrolling the page from
  // it); two are the browser's, to zoom the page as on any site.
  canvas.style.touchAction = 'pinch-zoom';

  canvas.addEventListener('pointerdown', function(e) {
    if (!ready()) return;
    // A second finger makes a pinch of the gesture: no swipe, no tap.
    if (!e.isPrimary && pointer !== null) {
      pointer = null;
      bridge().pointer('lost', 0, 0);
      return;
    }
    if (!e.isPrimary || e.button !== 0) return;
    e.preventDefault();
    pointer = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (error) { /* a pointer already gone */ }
    bridge().pointer('down', e.clientX, e.clientY);
  });
  canvas.addEventListener('pointerup', function(e) {
    if (e.pointerId !== pointer) return;
    pointer = null;
    if (!ready()) return;
    e.preventDefault();
    give(bridge().pointer('up', e.clientX, e.clientY), 1);
  });
  canvas.addEventListener('pointercancel', function(e) {
    if (e.pointerId !== pointer) return;
    pointer = null;
    if (ready()) bridge().pointer('lost', 0, 0);
  });

  canvas.addEventListener('wheel', function(e) {
    if (!ready()) return;
    e.preventDefault();
    // Some systems turn Shift with the wheel into a sideways turn.
    var delta = e.deltaY !== 0 ? e.deltaY : (e.shiftKey ? e.deltaX : 0);
    var turn = bridge().wheel(delta, e.deltaMode, e.shiftKey);
    give(turn.value, turn.count);
  }, {passive: false});
})();
