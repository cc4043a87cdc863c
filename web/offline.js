// The page for visits without the network: once visited, its service worker
// (sw.js) keeps its files in the browser. A new build's worker keeps its
// files beside those of the build running, then waits: the page says that
// a new version is ready, and its button stores the program's files, hands
// the page to the new worker and reloads it; where the browser did not keep
// the files, it first says that a reload would lose them, and reloads only
// at a second word.
(function() {
  'use strict';
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;

  var button = null;
  var offer = function(waiting) {
    Rosace.program.say('new-version');
    if (!button) {
      button = document.createElement('button');
      button.type = 'button';
      button.id = 'new-version';
      Rosace.words.put(button, 'new-version-button');
      document.getElementById('status').after(button);
    }
    button.hidden = false;
    var anyway = false;
    button.onclick = function() {
      button.disabled = true;
      Rosace.files.storeNow();
      Rosace.files.stored().then(function() {
        // The new version reads the files the browser keeps: one it did
        // not keep waits for the visitor's second word, the downloads
        // offered meanwhile.
        if (!Rosace.files.kept && !anyway) {
          anyway = true;
          button.disabled = false;
          Rosace.words.put(button, 'new-version-anyway');
          Rosace.program.say('new-version-unkept');
          return;
        }
        Rosace.files.letGo();
        waiting.postMessage('take-over');
      });
    };
  };

  // A worker installed while another serves the page is a new version.
  var follow = function(worker) {
    var check = function() {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
    };
    worker.addEventListener('statechange', check);
    check();
  };

  var reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', function() {
    // The new version took over at the button's word: its page.
    if (!button || !button.disabled || reloading) return;
    reloading = true;
    window.location.reload();
  });

  // After the page's own load, so that the worker's copies do not slow it.
  window.addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').then(function(registration) {
      if (registration.waiting) follow(registration.waiting);
      if (registration.installing) follow(registration.installing);
      registration.addEventListener('updatefound', function() { follow(registration.installing); });
    }).catch(function() {
      // A browser that refuses it still runs the page, only not offline.
    });
  });
})();
