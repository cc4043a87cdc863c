// The panel beside the screen: what the screen shows, in the words the
// program hands over at each new figure or plan (explain/panel.h), in the
// page's language; that language from the address (?lang=fr|en), else the
// choice of a visit before, else the browser's, with a visible choice kept
// for the next visit; the page's own texts, <html lang> and the tab's
// title follow it. All its state is in `state`.
(function() {
  'use strict';
  var kCodes = ['fr', 'en'];
  var kKept = 'rosace-lang';

  var state = {
    panel: null,     // the program's last panel, parsed
    language: null,  // 'fr' or 'en'
    glossaryOf: null,
  };

  var kept = function() {
    try { return window.localStorage.getItem(kKept); } catch (e) { return null; }
  };
  var keep = function(code) {
    try { window.localStorage.setItem(kKept, code); } catch (e) { /* a browser without storage forgets */ }
  };

  var firstLanguage = function() {
    var asked = new URLSearchParams(window.location.search).get('lang');
    if (kCodes.indexOf(asked) >= 0) return asked;
    if (kCodes.indexOf(kept()) >= 0) return kept();
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i] || '').slice(0, 2).toLowerCase();
      if (kCodes.indexOf(code) >= 0) return code;
    }
    return 'en';
  };

  var element = function(id) { return document.getElementById(id); };

  // The page's texts: data-text (text), data-html (the program's own
  // markup), data-title (title) and data-label (aria-label) name their key.
  var showPageTexts = function(words) {
    var each = function(attribute, put) {
      document.querySelectorAll('[' + attribute + ']').forEach(function(node) {
        var text = words[node.getAttribute(attribute)];
        if (text !== undefined) put(node, text);
      });
    };
    each('data-text', function(node, text) { node.textContent = text; });
    each('data-html', function(node, text) { node.innerHTML = text; });
    each('data-title', function(node, text) { node.title = text; });
    each('data-label', function(node, text) { node.setAttribute('aria-label', text); });
  };

  var showGlossary = function(words) {
    if (state.glossaryOf === state.language) return;  // unchanged: nothing to read out again
    state.glossaryOf = state.language;
    element('explain-glossary-heading').textContent = words.glossaryHeading;
    var list = element('explain-glossary-list');
    list.textContent = '';
    words.glossary.forEach(function(entry) {
      var term = document.createElement('dt');
      term.textContent = entry[0];
      var meaning = document.createElement('dd');
      meaning.textContent = entry[1];
      list.appendChild(term);
      list.appendChild(meaning);
    });
  };

  var show = function() {
    document.documentElement.lang = state.language;
    document.querySelectorAll('#explain-languages button').forEach(function(button) {
      button.setAttribute('aria-pressed', String(button.dataset.lang === state.language));
    });
    if (!state.panel) return;
    var words = state.panel.languages[state.language];
    document.title = words.title;
    showPageTexts(words.page);
    element('explain-heading').textContent = words.heading;
    var text = element('explain-text');
    text.textContent = '';
    words.paragraphs.forEach(function(paragraph) {
      var p = document.createElement('p');
      p.textContent = paragraph;
      text.appendChild(p);
    });
    showGlossary(words);
    element('explain').dataset.screen = state.panel.screen;
  };

  var choose = function(code) {
    if (kCodes.indexOf(code) < 0 || code === state.language) return;
    state.language = code;
    keep(code);
    // An address that asked for a language asks for this one now.
    try {
      var url = new URL(window.location.href);
      if (url.searchParams.has('lang')) {
        url.searchParams.set('lang', code);
        history.replaceState(null, '', url.search + url.hash);
      }
    } catch (e) { /* a page opened from a file keeps its address */ }
    show();
  };

  window.Rosace = window.Rosace || {};
  Rosace.explain = {
    // The program's panel (a JSON text) for the screen it now shows.
    show: function(panel) {
      state.panel = JSON.parse(panel);
      show();
    },
    // A text of the page in its language, with its {fields} filled; null
    // before the program has handed any.
    text: function(key, fields) {
      if (!state.panel) return null;
      var text = state.panel.languages[state.language].page[key];
      if (text === undefined) return null;
      return text.replace(/\{(\w+)\}/g, function(all, name) { return fields && name in fields ? fields[name] : all; });
    },
    language: function() { return state.language; },
  };

  state.language = firstLanguage();
  // A click on a language leaves the focus where it was, so that the
  // keyboard stays the program's (the key buttons do the same).
  document.getElementById('explain-languages').addEventListener('mousedown', function(e) { e.preventDefault(); });
  document.querySelectorAll('#explain-languages button').forEach(function(button) {
    button.addEventListener('click', function() { choose(button.dataset.lang); });
  });
  show();
})();
