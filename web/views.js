// What stands beside or under the screen: in an upright page, or a phone
// on its side, one of the gallery, the explanation and the full pad at a
// time, chosen by #views (the gallery first); in another landscape page all
// of them, the pad (under the gallery) folded behind its button where a
// keyboard is likely (a fine pointer that hovers), open on touch. The
// layout itself is page.css's; the choices are kept on <body> (data-view,
// data-pad).
(function() {
  'use strict';
  var body = document.body;
  var toggle = document.getElementById('pad-toggle');
  var views = document.getElementById('views');

  var choose = function(view) {
    body.dataset.view = view;
    views.querySelectorAll('button').forEach(function(button) {
      button.setAttribute('aria-pressed', String(button.dataset.view === view));
    });
  };
  var fold = function(open) {
    body.dataset.pad = open ? 'open' : 'folded';
    toggle.setAttribute('aria-expanded', String(open));
  };

  // A click leaves the focus where it was, so that the keyboard stays the
  // program's (the key buttons do the same).
  [views, toggle].forEach(function(element) {
    element.addEventListener('mousedown', function(e) { e.preventDefault(); });
  });
  views.addEventListener('click', function(e) {
    var button = e.target.closest('button');
    if (button) choose(button.dataset.view);
  });
  // The pad opened by its button comes into view, under the gallery.
  toggle.addEventListener('click', function() {
    fold(body.dataset.pad !== 'open');
    if (body.dataset.pad === 'open') document.getElementById('pad').scrollIntoView({block: 'nearest'});
  });

  choose('gallery');
  fold(!window.matchMedia('(hover: hover) and (pointer: fine)').matches);

  window.Rosace = window.Rosace || {};
  Rosace.views = {choose: choose, fold: fold};
})();
