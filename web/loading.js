// While the program's files come: a bar with the bytes received of
// rosace.wasm, the program's bulk; and what went wrong, in words, when the
// page cannot load it (a file missing, no network, a browser without
// WebAssembly). Files that came but do not start (a build kept while a new
// one was being copied into place mixes the two) are dropped from the
// browser and loaded once more from the server before the page speaks of
// damage. Whatever failed, the stored files are safe, and their downloads
// are offered beside the words. The program's code is fetched here and
// handed to the runtime (Module.instantiateWasm), so that its bytes can be
// counted.
(function() {
  'use strict';
  var kProgram = 'rosace.wasm';

  // The page's words for the load and each way it can fail, by what failed
  // ({key, fields} of Rosace.words).
  var kib = function(bytes) { return Math.round(bytes / 1024); };
  var kSays = {
    loading: {key: 'loading'},
    received: function(got, total) {
      return total ? {key: 'loading-received-of', fields: {got: kib(got), total: kib(total)}}
                   : {key: 'loading-received', fields: {got: kib(got)}};
    },
    noWasm: {key: 'loading-no-wasm'},
    missing: function(name, status) { return {key: 'loading-missing', fields: {name: name, status: status}}; },
    network: function(name) { return {key: 'loading-network', fields: {name: name}}; },
    again: {key: 'loading-again'},
    broken: function(name) { return {key: 'loading-broken', fields: {name: name}}; },
  };
  var put = function(node, said) { Rosace.words.put(node, said.key, said.fields); };

  var box = document.createElement('div');
  box.id = 'loading';
  var text = document.createElement('p');
  text.id = 'loading-text';
  text.setAttribute('role', 'status');
  put(text, kSays.loading);
  var bar = document.createElement('progress');
  bar.id = 'loading-bar';
  Rosace.words.put(bar, 'loading-bar', null, 'label');
  box.appendChild(text);
  box.appendChild(bar);
  document.getElementById('screen').appendChild(box);

  // Whether this load is the one more from the server.
  var kAgain = 'rosace-loaded-again';
  var loadedAgain = function() {
    try { return sessionStorage.getItem(kAgain) !== null; } catch (e) { return true; }
  };
  var forgetAgain = function() {
    try { sessionStorage.removeItem(kAgain); } catch (e) {}
  };
  // Drops the builds the browser keeps and the service worker that keeps
  // them (it keeps the next build whole once the page has loaded), then
  // loads the page again; a page that cannot mark the load as the one
  // more (the loads would never end) says `says` at once.
  var loadAgain = function(says) {
    try {
      sessionStorage.setItem(kAgain, '1');
    } catch (e) {
      fail(says);
      return;
    }
    put(text, kSays.again);
    var drop = window.caches ? caches.keys().then(function(names) {
      return Promise.all(names.filter(function(name) { return name.indexOf('rosace-') === 0; })
                              .map(function(name) { return caches.delete(name); }));
    }) : Promise.resolve();
    var leave = navigator.serviceWorker ? navigator.serviceWorker.getRegistrations().then(function(registrations) {
      return Promise.all(registrations.map(function(registration) { return registration.unregister(); }));
    }) : Promise.resolve();
    Promise.all([drop, leave]).catch(function() {}).then(function() { window.location.reload(); });
  };

  var fail = function(words) {
    // A reload after this tries once more.
    forgetAgain();
    bar.hidden = true;
    text.setAttribute('role', 'alert');
    put(text, words);
    Rosace.files.offerDownloads(box);
    box.dataset.failed = 'true';
  };
  var done = function() {
    forgetAgain();
    box.hidden = true;
  };
  // Files that came but do not start: loaded once more, else said.
  var broken = function(says) {
    if (loadedAgain()) fail(says);
    else loadAgain(says);
  };

  // The body, counted as it comes. A compressed reply says the length of
  // its compressed bytes: the bar then only counts.
  var fetchCounted = function(name) {
    return fetch(name).then(function(reply) {
      if (!reply.ok) throw {says: kSays.missing(name, reply.status), broken: true};
      var total = Number(reply.headers.get('Content-Length')) || 0;
      if (reply.headers.get('Content-Encoding')) total = 0;
      if (total) bar.max = total; else bar.removeAttribute('value');
      if (!reply.body || !reply.body.getReader) return reply.arrayBuffer();
      var reader = reply.body.getReader();
      var parts = [], got = 0;
      var step = function(chunk) {
        if (chunk.done) {
          var bytes = new Uint8Array(got), at = 0;
          parts.forEach(function(part) { bytes.set(part, at); at += part.length; });
          return bytes.buffer;
        }
        parts.push(chunk.value);
        got += chunk.value.length;
        if (total && got <= total) bar.value = got;
        put(text, kSays.received(got, total >= got ? total : 0));
        return reader.read().then(step);
      };
      return reader.read().then(step);
    }, function() {
      throw {says: kSays.network(name)};
    });
  };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(kSays.noWasm);
    // Without WebAssembly the runtime has nothing to start.
    window.Module.instantiateWasm = function() { return {}; };
    return;
  }

  var code = fetchCounted(kProgram);
  window.Module.instantiateWasm = function(imports, receive) {
    code.then(function(bytes) {
      return WebAssembly.instantiate(bytes, imports).catch(function() {
        throw {says: kSays.broken(kProgram), broken: true};
      });
    }).then(function(result) {
      try {
        receive(result.instance, result.module);
      } catch (e) {
        // A program of another build links but does not fit this
        // rosace.js (its exports are not those the runtime takes).
        throw {says: kSays.broken(kProgram), broken: true};
      }
      // Loaded: what follows (the files, or another tab's) is the page's.
      done();
    }).catch(function(error) {
      var says = error && error.says ? error.says : kSays.broken(kProgram);
      // A network that fails drops nothing: the kept build is the visit
      // without the network.
      if (error && error.broken) broken(says);
      else fail(says);
    });
    return {};
  };
  window.Module.onRuntimeInitialized = done;

  // The runtime's own file, loaded by its script element.
  window.addEventListener('error', function(e) {
    var target = e.target;
    if (target && target.tagName === 'SCRIPT' && /rosace\.js$/.test(target.src)) {
      fail(kSays.network('rosace.js'));
    }
  }, true);
})();
