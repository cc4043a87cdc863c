// The panel beside the screen: what the screen shows, in the words the
// program hands over at each new screen or pair (explain/panel.h), in the
// page's language (Rosace.words), which the tab's title follows too: at a
// change of language the program hands them again. What never changes, the
// glossary and the explanation's sentences with their {name} fields, comes
// from the page's tables (page_words.js); the program names the sentences
// of each paragraph and hands the fields that fill them. All its state is
// in `state`.
(function() {
  'use strict';
  var state = {
    panel: null,     // the program's last panel, parsed
    language: null,  // the language shown, Rosace.words's
    glossaryOf: null,
    saidOf: null,    // the screen and pair last said to screen readers
    saidIn: null,    // and the language it was said in
    point: null,     // the residue asked about (point.js), parsed, or null
    pairOf: null,    // the screen and pair shown
    onPair: [],      // listeners to a new screen or pair
  };

  var element = function(id) { return document.getElementById(id); };

  // The text with every {name} replaced by its field, as the program's
  // fill() does it: a name without a field stays as it stands, braces and
  // all, and a field's text is not read again.
  var fill = function(text, fields) {
    var out = '';
    var i = 0;
    while (i < text.length) {
      var open = text.indexOf('{', i);
      if (open < 0) break;
      var close = text.indexOf('}', open);
      if (close < 0) break;
      var name = text.slice(open + 1, close);
      out += text.slice(i, open) +
          (Object.prototype.hasOwnProperty.call(fields, name) ? fields[name] : text.slice(open, close + 1));
      i = close + 1;
    }
    return out + text.slice(i);
  };

  // The paragraphs of a panel: a text as it stands, or a list of parts, each
  // a sentence of the page's tables (its index) filled with the panel's
  // fields or a sentence's text, one after the other as the program's
  // paragraph_of() puts them: a blank before a part that follows some words.
  var paragraphsOf = function(panel) {
    var sentences = window.RosacePageWords.sentences[panel.language];
    var line = function(part) {
      if (typeof part === 'string') return part;
      if (!(part in sentences)) throw new Error('rosace: the page has no sentence ' + part);
      return fill(sentences[part], panel.fields || {});
    };
    return panel.paragraphs.map(function(paragraph) {
      if (typeof paragraph === 'string') return paragraph;
      return paragraph.reduce(function(out, part) { return out ? out + ' ' + line(part) : line(part); }, '');
    });
  };

  var showGlossary = function() {
    if (state.glossaryOf === state.language) return;  // unchanged: nothing to read out again
    state.glossaryOf = state.language;
    var glossary = window.RosacePageWords.glossary[state.language];
    element('explain-glossary-heading').textContent = glossary.heading;
    var list = element('explain-glossary-list');
    list.textContent = '';
    glossary.lines.forEach(function(entry) {
      var term = document.createElement('dt');
      term.textContent = entry[0];
      var meaning = document.createElement('dd');
      meaning.textContent = entry[1];
      list.appendChild(term);
      list.appendChild(meaning);
    });
  };

  // The residue a pointer rests on, above the screen's explanation.
  var pointElement = document.createElement('section');
  pointElement.id = 'explain-point';
  pointElement.hidden = true;
  element('explain-heading').insertAdjacentElement('beforebegin', pointElement);

  var showPoint = function() {
    pointElement.textContent = '';
    pointElement.hidden = !state.point;
    pointElement.dataset.residue = state.point ? String(state.point.residue) : '';
    if (!state.point) return;
    var words = state.point.languages[state.language];
    var heading = document.createElement('h4');
    heading.textContent = words.heading;
    pointElement.appendChild(heading);
    words.paragraphs.forEach(function(paragraph) {
      var p = document.createElement('p');
      p.textContent = paragraph;
      pointElement.appendChild(p);
    });
  };

  var show = function() {
    state.language = Rosace.words.language();
    showGlossary();
    if (!state.panel) return;
    if (state.panel.language !== state.language) {
      // The words in the new language come with the program's next panel.
      var bridge = window.Module && window.Module.rosaceWeb;
      if (bridge && Rosace.program.running) bridge.languageChanged();
      return;
    }
    var words = state.panel;
    document.title = words.title;
    element('explain-heading').textContent = words.heading;
    var text = element('explain-text');
    text.textContent = '';
    words.paragraphs.forEach(function(paragraph) {
      var p = document.createElement('p');
      p.textContent = paragraph;
      text.appendChild(p);
    });
    showPoint();
    element('explain').dataset.screen = state.panel.screen;
    element('explain').dataset.language = state.panel.language;
    // Screen readers hear a new screen or pair by its heading and first
    // sentence, not the whole panel again.
    var of = [state.panel.screen, state.panel.n, state.panel.base].join(' ');
    // At a change of language the words said before are taken away, never
    // said again: a screen reader that reads the page over finds none in the
    // other language.
    var said = element('explain-said');
    if (of !== state.saidOf) {
      state.saidOf = of;
      state.saidIn = state.language;
      var first = (words.paragraphs[0] || '').match(/^[\s\S]*?[.!?](?=\s|$)/);
      said.textContent = words.heading + '. ' + (first ? first[0] : words.paragraphs[0] || '');
    } else if (state.saidIn !== state.language) {
      state.saidIn = null;
      said.textContent = '';
    }
  };

  window.Rosace = window.Rosace || {};
  Rosace.explain = {
    // The program's panel (a JSON text) for the screen it now shows.
    show: function(panel) {
      state.panel = JSON.parse(panel);
      state.panel.paragraphs = paragraphsOf(state.panel);
      var of = [state.panel.screen, state.panel.n, state.panel.base].join(' ');
      if (of !== state.pairOf) {
        state.pairOf = of;
        state.onPair.forEach(function(listener) { listener(); });
      }
      show();
    },
    // The screen and pair shown: {screen, n, base}, or null before the first.
    current: function() {
      return state.panel && {screen: state.panel.screen, n: state.panel.n, base: state.panel.base};
    },
    // Shows the residue asked about (the program's answer, parsed), or
    // none (null).
    point: function(answer) {
      state.point = answer;
      showPoint();
    },
    // `listener` is called at each new screen or pair.
    onPair: function(listener) { state.onPair.push(listener); },
  };

  Rosace.words.onChange(show);
  show();
})();
