// The keyboard between the screen and the page's controls. With the focus
// on the screen every key is the program's but one that gives it nothing:
// Shift twice on its own (the program says so, page_rules.h) takes the focus
// to the page's first control. With the focus on no control, Tab goes to
// the first of them (Shift-Tab to the last) and the other keys go to the
// program; with the focus on a control, Esc brings it back to the screen.
// These keys are seen before keys.js sees them.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');

  // The controls the keyboard can reach, in their order, outside the
  // screen (whose overlays have their own).
  var controls = function() {
    var all = document.querySelectorAll('#bar button, #controls button, #controls input, #controls summary');
    return Array.from(all).filter(function(element) {
      return !element.disabled && element.getClientRects().length > 0;
    });
  };

  var onNothing = function() {
    var focus = document.activeElement;
    return !focus || focus === document.body || focus === document.documentElement;
  };
  var plainTab = function(e) { return e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey; };

  var onKeyDown = function(e) {
    if (!Rosace.program.running) return;
    var focus = document.activeElement;
    if (focus === canvas) {
      if (Rosace.rules.leavesScreen(e)) {
        var first = controls()[0];
        if (first) first.focus();
      }
      return;
    }
    if (onNothing()) {
      if (!plainTab(e)) return;
      var all = controls();
      var to = e.shiftKey ? all[all.length - 1] : all[0];
      if (!to) return;
      e.preventDefault();
      e.stopImmediatePropagation();
      to.focus();
      return;
    }
    if (e.key === 'Escape' && !focus.closest('.over')) {
      e.preventDefault();
      e.stopImmediatePropagation();
      canvas.focus();
    }
  };
  window.addEventListener('keydown', onKeyDown, true);

  window.Rosace = window.Rosace || {};
  Rosace.focus = {
    // The controls the keyboard reaches, in order (for the page's tests).
    controls: controls,
  };
})();
