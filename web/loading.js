// While the program's files come: a bar with the bytes received of
// rosace.wasm, the program's bulk; and what went wrong, in words, when the
// page cannot load it (a file missing, no network, a browser without
// WebAssembly). The program's code is fetched here and handed to the
// runtime (Module.instantiateWasm), so that its bytes can be counted.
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

  var fail = function(words) {
    bar.hidden = true;
    text.setAttribute('role', 'alert');
    put(text, words);
    box.dataset.failed = 'true';
  };
  var done = function() { box.hidden = true; };

  // The body, counted as it comes. A compressed reply says the length of
  // its compressed bytes: the bar then only counts.
  var fetchCounted = function(name) {
    return fetch(name).then(function(reply) {
      if (!reply.ok) throw {says: kSays.missing(name, reply.status)};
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
      return WebAssembly.instantiate(bytes, imports).catch(function() { throw {says: kSays.broken(kProgram)}; });
    }).then(function(result) {
      receive(result.instance, result.module);
      // Loaded: what follows (the files, or another tab's) is the page's.
      done();
    }, function(error) {
      fail(error && error.says ? error.says : kSays.broken(kProgram));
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
