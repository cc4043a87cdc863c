// The page's address: the pair and the key script a link gives the program,
// the pair on the screen shown in the address so that it can be shared, and
// the addresses of a new start.
(function() {
  'use strict';
  var params = new URLSearchParams(window.location.search);

  window.Rosace = window.Rosace || {};
  Rosace.address = {
    // The text of the link's value `name` (n, b, keys), or null.
    linkValue: function(name) {
      return params.has(name) ? params.get(name) : null;
    },

    // The pair the address shows, [n, b]; [0, 0] before the first.
    pair: function() {
      var now = new URLSearchParams(window.location.search);
      var n = Number(now.get('n')), b = Number(now.get('b'));
      return Number.isInteger(n) && Number.isInteger(b) && n > 0 && b > 0 ? [n, b] : [0, 0];
    },

    // A shared address shows the figure; it replays no script.
    showPair: function(n, b) {
      try {
        var url = new URL(window.location.href);
        url.searchParams.delete('keys');
        url.searchParams.set('n', n);
        url.searchParams.set('b', b);
        history.replaceState(null, '', url.search + url.hash);
      } catch (e) {
        // A page opened from a file may refuse a new address; it only follows.
      }
    },

    // Starts the program again, without the address's script. After an end
    // it starts from the files as the program left them (the screen saver's
    // Esc, for one, keeps the pair from before the saver); while it runs, on
    // the pair of the address.
    restart: function(fromFiles) {
      var url = new URL(window.location.href);
      url.searchParams.delete('keys');
      if (fromFiles) {
        url.searchParams.delete('n');
        url.searchParams.delete('b');
      }
      if (url.href === window.location.href) {
        window.location.reload();
      } else {
        window.location.replace(url.href);
      }
    },
  };
})();
