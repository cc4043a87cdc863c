// The page's words in English (page_texts.h), with the keys of
// page_texts_fr.h in the same order.
#pragma once

#include "explain/page_texts.h"

namespace explain {

// Pairs each key with its English text, in rows that page_word looks up and page_words_json sends
// to the page. The texts are string literals, which live as long as the program, so the views and
// spans onto them need no owner. A {name} field is filled later: "gallery-label" with key F5,
// number 7 and base 10 reads "F5 · 7 / 10". Renaming a field here alone would leave it unfilled in
// this language. "intro", "browser-keys" and "keyboard-way" hold kbd tags and must go in as HTML,
// while "play-does" has bare < and > signs and is plain text.
inline constexpr PageWord kPageWordsEn[] = {
    // The page itself.
    {"screen", "The rosace screen"},
    {"intro", "Numbers written in a base, drawn as rosettes: the long division of every fraction k/n, its "
              "cycles of remainders as polygons, and the arithmetic of the pair around them. <kbd>H</kbd> "
              "shows the help; the panel \"What the screen shows\" explains every number."},
    {"browser-keys", "The browser keeps <kbd>Ctrl-W</kbd>, <kbd>Ctrl-N</kbd>, <kbd>Ctrl-T</kbd>, "
                     "<kbd>Ctrl-F4</kbd>, <kbd>Ctrl-PgUp</kbd>, <kbd>Ctrl-PgDn</kbd> and sometimes "
                     "<kbd>F11</kbd> for itself: as in the window, <kbd>Ctrl-Shift</kbd> stands for "
                     "<kbd>Alt</kbd> (<kbd>Ctrl-Shift-↑</kbd> for <kbd>Alt-↑</kbd>, <kbd>Ctrl-Shift-F5</kbd> "
                     "for <kbd>Alt-F5</kbd>), <kbd>Ctrl-Alt-PgUp</kbd> and <kbd>Ctrl-Alt-PgDn</kbd> for "
                     "<kbd>Ctrl-PgUp</kbd> and <kbd>Ctrl-PgDn</kbd> (the rule of 8 modulo 16), and "
                     "<kbd>Ctrl-Shift-S</kbd> for <kbd>Print Screen</kbd> (the screen as a PNG). The keys go "
                     "to the program when the screen has the focus or nothing else has it; <kbd>Ctrl-C</kbd> "
                     "on selected text copies it."},
    {"pad", "Keys"},
    {"pad-walk", "Walk through numbers and bases"},
    {"pad-gallery", "The portrait gallery"},
    {"pad-edit", "Typing a number and a base"},
    {"pad-more", "The other keys"},
    {"language", "Language"},
    {"explain-heading", "What the screen shows"},
    // The panel beside the screens that are not a figure or a plan.
    {"panel-welcome", "Welcome"},
    {"panel-welcome-text",
     "The page of the first start, before the program has its INIT.TXT file: it says that the H key shows "
     "the help at any time. Any key shows that help, then the figure."},
    {"panel-help", "The help page"},
    {"panel-help-text", "The program's help page, in French as on the original screen: it says what every "
                        "key of the figure, the plan and the gallery does. Any key goes back to the figure."},
    {"panel-edit", "Typing a number and a base"},
    {"panel-edit-text",
     "Type the number, from 2 to 5500, then Enter; Enter alone keeps the old one, and + or - in front of the "
     "number counts from it. Then type the base the same way: the figure of the pair typed follows."},
    {"panel-characters", "The character table"},
    {"panel-characters-text", "The 256 characters of code page 437 that the screens draw, each with its "
                              "number. Any key goes back to the figure."},
    {"panel-save", "Keeping the pair in the gallery"},
    {"panel-save-text", "The page that keeps the pair on the screen in the gallery, under the function key "
                        "chosen. O confirms; any other key gives up, and the gallery stays as it was."},
    {"panel-error", "The portrait file to check"},
    {"panel-error-text", "The portrait file is missing, or one of its values is out of its bounds: the page "
                         "says what the program does, which makes the file, or gives the value's line, its "
                         "function key and the random value that replaces it. Any key goes on."},
    {"panel-saver", "The screen saver"},
    {"panel-saver-text",
     "The screen saver draws a random pair every few seconds. Enter or Ins keeps the last figure as F12, Esc "
     "ends the program, any other key keeps the figure on the screen."},
    // Around the screen.
    {"keyboard-way", "By keyboard: <kbd>Shift</kbd> twice leaves the screen for the page, <kbd>Tab</kbd> "
                     "moves from one control to the next, <kbd>Esc</kbd> comes back to the screen."},
    {"screen-tools", "Share and keep the screen"},
    {"share", "Share"},
    {"picture", "The screen as a PNG picture"},
    {"picture-heading", "Picture:"},
    {"picture-1", "The screen as a picture of 640 × 480"},
    {"picture-2", "The screen enlarged twice, 1280 × 960"},
    {"picture-4", "The screen enlarged four times, 2560 × 1920"},
    {"link-copied", "Link copied: {url}"},
    {"link-not-copied", "The link could not be copied; here it is: {url}"},
    {"other-tab-waits", "Once the other tab is closed or its program has ended, this one starts by itself."},
    {"walk-row", "Walk through numbers and bases"},
    {"views", "Under the screen"},
    {"view-gallery", "Gallery"},
    {"view-explain", "Explanation"},
    {"view-pad", "Keys"},
    {"pad-toggle", "All the keys"},
    {"files", "The program's files"},
    // The files.
    {"get-gallery", "Download PORTRAIT.GAL"},
    {"get-init", "Download INIT.TXT"},
    {"get-backup", "Download PORTRAIT.BAK"},
    {"put-gallery", "Load a portrait file:"},
    {"no-file-yet", "No {name} file yet."},
    {"load-confirm", "Replace the gallery with {name}? The gallery before it can still be downloaded as "
                     "PORTRAIT.BAK."},
    {"load-yes", "Replace the gallery"},
    {"load-no", "Cancel"},
    {"load-unreadable", "The file {name} cannot be read."},
    {"load-refused", "The file {name} is not a portrait file (a text of {lines} lines, as PORTRAIT.GAL is): "
                     "the gallery stays as it was."},
    {"load-done", "File {name} loaded: rosace started again with it."},
    {"load-done-backup", "File {name} loaded: rosace started again with it. The gallery before it is in "
                         "PORTRAIT.BAK."},
    // Motion: the slow drawing, the walk played, the recording.
    {"motion", "Motion"},
    {"draw-slowly", "Draw slowly"},
    {"draw-slowly-does", "Draws the figure again slowly enough to watch, cycle by cycle (the key D); any key "
                         "stops it with the whole figure"},
    {"draw-cycle", "cycle {index} of {count}: {remainders}"},
    {"play", "Play"},
    {"play-does", "Repeats the move at the pace until any key (the key W plays the last move walked; "
                  "while it plays, > faster, < slower)"},
    {"play-move", "Move:"},
    {"play-pace", "Seconds a step:"},
    {"play-pace-refused", "The pace must be from {min} to {max} seconds a step."},
    {"record", "Record"},
    {"record-stop", "Stop recording"},
    {"record-does",
     "Records the screen as it changes, as a WebM video to download; the screen stays as it is"},
    {"record-unavailable", "This browser cannot record the screen: {why}"},
    {"record-done", "The recording {name} is downloaded."},
    // The gallery.
    {"gallery", "Portrait gallery"},
    {"gallery-key", "{key}"},
    {"gallery-label", "{key} · {number} / {base}"},
    {"gallery-picture", "Figure of {number} in base {base}"},
    {"gallery-unread", "Portrait not readable yet"},
    {"gallery-refused", "{key} · value refused"},
    {"gallery-bad-number", "Portrait {key} refused: on line {line} of the file, the number {value} is not in "
                           "{lower}..{upper}. At start rosace replaces it by a random number."},
    {"gallery-bad-base", "Portrait {key} refused: on line {line} of the file, the base {value} is not in "
                         "{lower}..{upper}. At start rosace replaces it by a random base."},
    {"gallery-file-ends", "Portrait {key} refused: the file ends before its value of line {line}. At start "
                          "rosace replaces it by a random one."},
    // The link.
    {"link-bad-number",
     "The link gives n={given}, but the number must be a whole number from {min} to {max}: "
     "rosace takes the number {taken}."},
    {"link-bad-base", "The link gives b={given}, but the base must be a whole number: rosace takes the base "
                      "{taken}."},
    {"link-bad-keys", "The link gives a key script (keys=) that rosace cannot read, at the word \"{word}\": "
                      "rosace starts without it."},
    // Another tab.
    {"other-tab", "rosace is open in another tab, which holds its files."},
    {"take-over", "Use rosace here"},
    {"other-tab-keeps", "The other tab keeps its files and stops."},
    // The loading.
    {"loading", "Loading rosace…"},
    {"loading-bar", "Loading"},
    {"loading-received", "Loading rosace… {got} KiB"},
    {"loading-received-of", "Loading rosace… {got} KiB of {total} KiB"},
    {"loading-no-wasm", "This browser cannot run WebAssembly: rosace cannot run in it. A recent browser "
                        "(Firefox, Chromium, Safari) can."},
    {"loading-missing", "The file {name} is missing on the server (error {status}): rosace cannot start."},
    {"loading-network", "The file {name} could not be loaded: is the network down? Reload the page to try "
                        "again."},
    {"loading-again",
     "The files of rosace kept in this browser do not start: the page loads them again from the server…"},
    {"loading-broken",
     "The file {name} is damaged, even loaded again from the server: the browser cannot run it. Your files "
     "INIT.TXT and PORTRAIT.GAL are safe: this browser keeps them, and the “Download” buttons give them. "
     "Reload the page later; do not clear the site’s data, it holds them."},
    // The end.
    {"restart", "Start rosace again"},
    {"ended-normal", "The program has ended."},
    {"ended-kept", "INIT.TXT and PORTRAIT.GAL are kept in this browser."},
    {"ended-error", "The program stopped on an error."},
    {"ended-break", "The program was interrupted (Ctrl-C) without writing its files."},
    {"ended-code", "The program has ended (status {code})."},
    {"ended-not-kept", "This browser did not keep the files: download them with the “Download” buttons."},
    {"ended-handed-over", "rosace goes on in another tab, with its files, all kept."},
    // The files' storage.
    {"store-failed", "This browser did not keep {files} ({reason}): they are only in this page. Download "
                     "them with the “Download” buttons so as not to lose them."},
    {"store-back", "This browser keeps the files of rosace again."},
    {"store-lost",
     "The files this browser kept were erased while rosace ran: rosace put them back from this page."},
    {"store-none", "This browser does not keep the files of rosace ({reason}): download them with the "
                   "“Download” buttons before closing the page."},
    {"store-unkept", "The files of rosace are not kept in this browser; download them:"},
    {"store-load-unkept",
     "This browser did not keep {name}: the gallery stays as it was, and rosace goes on with it."},
    {"store-unreadable", "This browser does not give {name} ({reason})."},
    // A file the program could not write.
    {"save-failed", "rosace could not write {name} ({reason}): the file stays as it was."},
    // A new build.
    {"new-version", "A new version is ready: reload the page."},
    {"new-version-button", "Reload"},
    {"new-version-unkept", "This browser did not keep the files: reloading the page could lose what it did "
                           "not keep. Download them first, then reload."},
    {"new-version-anyway", "Reload all the same"},
};

// The first two columns are shared with kPadKeysFr and the last two are translated. The word is
// what the program receives, so it stays the same when the label changes: the row "o" still sends
// o in English, because that is the key the save page takes as yes. Each group keeps its rows
// together, and its name needs a "pad-GROUP" text above: "walk" takes its label from "pad-walk".
// The label of a modifier row also goes into page_key_name, so changing what the "Shift" row shows
// would change how "Shift-F5" is named in the page's sentences.
inline constexpr PadKey kPadKeysEn[] = {
    {"walk", "Left", "←", "Base minus one"},
    {"walk", "Right", "→", "Base plus one"},
    {"walk", "Up", "↑", "Number plus one"},
    {"walk", "Down", "↓", "Number minus one"},
    {"walk", "Alt-Up", "Alt ↑", "Next prime"},
    {"walk", "Alt-Down", "Alt ↓", "Previous prime"},
    {"walk", "Alt-Left", "Alt ←", "Previous base with a single period"},
    {"walk", "Alt-Right", "Alt →", "Next base with a single period"},
    {"walk", "PgUp", "PgUp", "Fifty primes up"},
    {"walk", "PgDn", "PgDn", "Fifty primes down"},
    {"walk", "End", "End", "The plan of the bases"},
    {"walk", "Enter", "Enter", "Enter: draws again, confirms"},
    {"walk", "Esc", "Esc", "Esc: goes back, quits"},
    {"gallery", "Shift", "Shift", "Shift for the next key"},
    {"gallery", "Ctrl", "Ctrl", "Control for the next key"},
    {"gallery", "Alt", "Alt", "Alt for the next key"},
    {"gallery", "F1", "F1", "Portrait F1"},
    {"gallery", "F2", "F2", "Portrait F2"},
    {"gallery", "F3", "F3", "Portrait F3"},
    {"gallery", "F4", "F4", "Portrait F4"},
    {"gallery", "F5", "F5", "Portrait F5"},
    {"gallery", "F6", "F6", "Portrait F6"},
    {"gallery", "F7", "F7", "Portrait F7"},
    {"gallery", "F8", "F8", "Portrait F8"},
    {"gallery", "F9", "F9", "Portrait F9"},
    {"gallery", "F10", "F10", "Portrait F10"},
    {"gallery", "F11", "F11", "Portrait F11"},
    {"gallery", "F12", "F12", "Portrait F12"},
    {"gallery", "o", "O", "O: yes"},
    {"gallery", "n", "N", "N: no"},
    {"gallery", "Ins", "Ins", "Insert: keeps the pair as F12"},
    {"edit", ".", ". (keypad)", "Keypad point: typing a number and a base"},
    {"edit", "1", "1", "Digit 1"},
    {"edit", "2", "2", "Digit 2"},
    {"edit", "3", "3", "Digit 3"},
    {"edit", "4", "4", "Digit 4"},
    {"edit", "5", "5", "Digit 5"},
    {"edit", "6", "6", "Digit 6"},
    {"edit", "7", "7", "Digit 7"},
    {"edit", "8", "8", "Digit 8"},
    {"edit", "9", "9", "Digit 9"},
    {"edit", "0", "0", "Digit 0"},
    {"edit", "+", "+", "Plus: base plus one, then the number"},
    {"edit", "-", "-", "Minus: base minus one, then the number"},
    {"edit", "Backspace", "⌫", "Erases the last character"},
    {"more", "x", "X", "A random pair"},
    {"more", "c", "C", "A random prime with a single period"},
    {"more", "v", "V", "A random base"},
    {"more", "e", "E", "Screen saver"},
    {"more", "p", "P", "Screen saver, rule of 8 modulo 16"},
    {"more", "i", "I", "Inverse of the base"},
    {"more", "a", "A", "Character table"},
    {"more", "h", "H", "Help"},
    {"more", "Home", "Home", "Home key"},
    {"more", "Del", "Del", "Delete key"},
    {"more", "Tab", "Tab", "Tab key"},
    {"more", "Space", "Space", "Space bar"},
    {"more", "action:screenshot", "Picture", "Saves the screen as a PNG picture"},
    {"more", "action:fullscreen", "Full screen", "Full screen"},
};

}  // namespace explain
