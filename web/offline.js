// The page for visits without the network: once visited, its service worker
// (sw.js) keeps its files in the browser, and a new build's files replace
// them at the next visit.
(function() {
  'use strict';
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  // After the page's own load, so that the worker's copies do not slow it.
  window.addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').catch(function() {
      // A browser that refuses it still runs the page, only not offline.
    });
  });
})();
