// The page's words, in the visitor's language, from the program's own
// tables (page_words.js, which the build makes from them): that language
// from the address (?lang=fr|en), else the choice of a visit before, else
// the browser's, and settled here, in the page's head, before its first
// paint. The elements of the page name their text's key: data-text (their
// text), data-html (the tables' own markup), data-label (aria-label) and
// data-title (title); they follow each change of language, and so do the
// texts that the page's scripts show through `onChange`.
(function() {
  'use strict';
  var tables = window.RosacePageWords;
  var kCodes = Object.keys(tables.languages);
  var kKept = 'rosace-lang';
  var language = null;
  var followers = [];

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

  // A key of the gallery as the page's language names it ("Shift-F5":
  // "Maj-F5"), from the program's table.
  var keyName = function(word) {
    var names = tables.keyNames[language];
    if (!(word in names)) throw new Error('rosace: the page has no name for the key "' + word + '"');
    return names[word];
  };

  // A field is a text, a number, or {keyWord: word}: a key of the gallery
  // named in the page's language.
  var text = function(key, fields) {
    var words = tables.languages[language].texts;
    if (!(key in words)) throw new Error('rosace: the page has no word "' + key + '"');
    return words[key].replace(/\{(\w+)\}/g, function(all, name) {
      if (!fields || !(name in fields)) return all;
      var field = fields[name];
      return field && typeof field === 'object' ? keyName(field.keyWord) : String(field);
    });
  };

  // The attributes that name a text's key, and where each puts the text.
  var kPlaces = {
    'data-text': function(node, words) { node.textContent = words; },
    'data-html': function(node, words) { node.innerHTML = words; },
    'data-title': function(node, words) { node.title = words; },
    'data-label': function(node, words) { node.setAttribute('aria-label', words); },
  };

  // The texts of `node`, its fields (data-fields, JSON) filled.
  var showNode = function(node) {
    var fields = node.dataset.fields ? JSON.parse(node.dataset.fields) : null;
    for (var attribute in kPlaces) {
      if (node.hasAttribute(attribute)) kPlaces[attribute](node, text(node.getAttribute(attribute), fields));
    }
  };

  // Every element under `root` that names a key.
  var showTexts = function(root) {
    root.querySelectorAll(Object.keys(kPlaces).map(function(a) { return '[' + a + ']'; }).join(','))
        .forEach(showNode);
  };

  var show = function() {
    document.documentElement.lang = language;
    if (!document.body) return;
    showTexts(document);
    document.querySelectorAll('[data-lang]').forEach(function(button) {
      button.setAttribute('aria-pressed', String(button.dataset.lang === language));
    });
    followers.forEach(function(follow) { follow(); });
    document.documentElement.classList.remove('words-pending');
  };

  var choose = function(code) {
    if (kCodes.indexOf(code) < 0 || code === language) return;
    language = code;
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
  Rosace.words = {
    // The text of `key` in the page's language, its {fields} filled.
    text: text,
    // 'fr' or 'en'.
    language: function() { return language; },
    // The buttons of the pad in the page's language: [{name, label, keys:
    // [[word, shown, does], ...]}, ...].
    pad: function() { return tables.languages[language].pad; },
    // The bits of the modifiers the front end reads: {Shift: 1, ...}.
    modifiers: tables.modifiers,
    // `follow()` after each change of language.
    onChange: function(follow) { followers.push(follow); },
    // Gives `node` the word `key` with its fields, as its text (`what`
    // 'text', the default), markup ('html'), aria-label ('label') or title
    // ('title'), kept in the page's language.
    put: function(node, key, fields, what) {
      node.setAttribute('data-' + (what || 'text'), key);
      if (fields) node.dataset.fields = JSON.stringify(fields); else delete node.dataset.fields;
      showNode(node);
    },
    // The texts of the elements under `root`, made after the page's start.
    showTexts: function(root) { showTexts(root); },
    choose: choose,
    // The page's elements are all there: their texts, then the page shown.
    show: function() {
      // A click on a language leaves the focus where it was, so that the
      // keyboard stays the program's (the key buttons do the same).
      document.querySelectorAll('[data-lang]').forEach(function(button) {
        button.addEventListener('mousedown', function(e) { e.preventDefault(); });
        button.addEventListener('click', function() { choose(button.dataset.lang); });
      });
      show();
    },
  };

  language = firstLanguage();
  // Until the body's texts are in, the body is not painted.
  document.documentElement.lang = language;
  document.documentElement.classList.add('words-pending');
})();
