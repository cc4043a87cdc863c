// A point of the figure's circle to ask about: a mouse resting on the
// circle, or a finger (or a pen) held still on it for the time a held key
// takes (gestures.h, through Rosace.rules), names the nearest residue, shows
// its row of the division and its cycle in the panel (the words of
// `rosace --explain N B --at R`), and traces that cycle on an overlay over
// the screen, whose own pixels stay as the program drew them. A press held
// so is no tap: the gesture gives no Enter. The program finds the residue
// and the points (explain/point_panel.h); the page only draws them.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var bridge = function() { return window.Module && window.Module.rosaceWeb; };
  var kRestMs = 150;  // a mouse still this long rests where it is

  var overlay = document.createElement('canvas');
  overlay.id = 'screen-overlay';
  overlay.setAttribute('aria-hidden', 'true');
  overlay.style.position = 'absolute';
  overlay.style.pointerEvents = 'none';
  canvas.insertAdjacentElement('afterend', overlay);

  var shown = null;  // the answer shown: {residue, cycle, path, languages}
  var rest = null;   // the mouse's timer
  var press = null;  // the finger's: {pointer, x0, y0, x, y, timer, asked}

  var ready = function() {
    var pair = Rosace.explain.current();
    return bridge() && Rosace.program.running && pair && pair.screen === 'figure';
  };

  // The screen pixel under a point of the page.
  var screenPoint = function(clientX, clientY) {
    var box = canvas.getBoundingClientRect();
    return {x: (clientX - box.left) * 640 / box.width, y: (clientY - box.top) * 480 / box.height};
  };

  var draw = function() {
    var context = overlay.getContext('2d');
    var ratio = window.devicePixelRatio || 1;
    overlay.style.left = canvas.offsetLeft + 'px';
    overlay.style.top = canvas.offsetTop + 'px';
    overlay.style.width = canvas.offsetWidth + 'px';
    overlay.style.height = canvas.offsetHeight + 'px';
    overlay.width = Math.max(1, Math.round(canvas.offsetWidth * ratio));
    overlay.height = Math.max(1, Math.round(canvas.offsetHeight * ratio));
    context.clearRect(0, 0, overlay.width, overlay.height);
    if (!shown) return;
    var sx = overlay.width / 640, sy = overlay.height / 480;
    var at = function(points, i) { return [(points[2 * i] + 0.5) * sx, (points[2 * i + 1] + 0.5) * sy]; };
    var line = function(points, closed) {
      var count = points.length / 2;
      context.beginPath();
      for (var i = 0; i < count; ++i) {
        var p = at(points, i);
        if (i === 0) context.moveTo(p[0], p[1]); else context.lineTo(p[0], p[1]);
      }
      if (closed) context.closePath();
      context.stroke();
    };
    context.lineWidth = 2 * ratio;
    context.lineJoin = 'round';
    context.strokeStyle = '#00e5ff';
    if (shown.cycle.length > 2) line(shown.cycle, true);
    if (shown.path.length > 2) {
      context.setLineDash([5 * ratio, 4 * ratio]);
      context.strokeStyle = '#ff66ff';
      line(shown.path, false);
      context.setLineDash([]);
    }
    // The residue itself, ringed.
    var first = shown.cycle.length ? shown.cycle : shown.path;
    var p = at(first, 0);
    context.strokeStyle = '#ffffff';
    context.beginPath();
    context.arc(p[0], p[1], 6 * ratio, 0, 2 * Math.PI);
    context.stroke();
  };

  var show = function(answer) {
    shown = answer;
    overlay.dataset.residue = answer ? String(answer.residue) : '';
    Rosace.explain.point(answer);
    draw();
  };

  // The program's answer for the screen point (x, y), null off the circle.
  var ask = function(x, y) {
    if (!ready()) return null;
    var pair = Rosace.explain.current();
    var M = window.Module;
    return JSON.parse(M.UTF8ToString(M._rosace_web_point(pair.n, pair.base, x, y)));
  };

  canvas.addEventListener('pointermove', function(e) {
    if (press && e.pointerId === press.pointer) {
      press.x = e.clientX;
      press.y = e.clientY;
      if (!Rosace.rules.still(press.x0, press.y0, press.x, press.y)) clearTimeout(press.timer);
      return;
    }
    if (e.pointerType !== 'mouse' || e.buttons !== 0) return;
    clearTimeout(rest);
    var x = e.clientX, y = e.clientY;
    rest = setTimeout(function() {
      var where = screenPoint(x, y), answer = ask(where.x, where.y);
      if (answer || shown) show(answer);
    }, kRestMs);
  });
  canvas.addEventListener('pointerleave', function(e) {
    if (e.pointerType !== 'mouse') return;
    clearTimeout(rest);
    if (shown) show(null);
  });

  canvas.addEventListener('pointerdown', function(e) {
    if (e.pointerType === 'mouse' || !e.isPrimary || !ready()) return;
    if (shown) show(null);  // a new press: the last point goes
    var held = {pointer: e.pointerId, x0: e.clientX, y0: e.clientY, x: e.clientX, y: e.clientY, asked: false};
    held.timer = setTimeout(function() {
      if (press !== held || !Rosace.rules.still(held.x0, held.y0, held.x, held.y)) return;
      var where = screenPoint(held.x, held.y), answer = ask(where.x, where.y);
      if (!answer) return;
      held.asked = true;
      bridge().pointer('lost', 0, 0);  // the press is the question, not a tap
      show(answer);
    }, Rosace.rules.ms('hold'));
    press = held;
  });
  var lift = function(e) {
    if (!press || e.pointerId !== press.pointer) return;
    clearTimeout(press.timer);
    if (press.asked) e.preventDefault();
    press = null;
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  // A long press is the question, not the browser's menu.
  canvas.addEventListener('contextmenu', function(e) { if (press && press.asked) e.preventDefault(); });

  Rosace.explain.onPair(function() { if (shown) show(null); });
  new ResizeObserver(draw).observe(canvas);
})();
