// Typesetting and wrapping.
#include "explain/typeset.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace explain {

namespace {

// Each search resumes after the inserted text, so a replacement that contains `from` is not
// matched again. `from` must not be empty: it would match at every position and the loop would
// never end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The words of a paragraph: split at blanks, but never inside a quoted
// label ("Graine = 3", « Nb bases = 440 »), which stays on one line.
std::vector<std::string_view> words_of(std::string_view text) {
  // The views point into the caller's text, which must outlive them. A no-break space is not ' ',
  // so what typeset bound stays one word; an unclosed quote keeps the rest in one word.
  std::vector<std::string_view> words;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text.substr(i).starts_with("«")) quoted = true;
    if (text.substr(i).starts_with("»")) quoted = false;
    if (text[i] == ' ' && !quoted) {
      // In a run of blanks i equals start, so no empty word comes out.
      if (i > start) words.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size()) words.push_back(text.substr(start));
  return words;
}

std::size_t columns_of(std::string_view s) {
  std::size_t c = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx): "é" is two bytes but one column.
  for (const char ch : s) c += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  return c;
}

// Binds the blanks of the expressions in a part of a sentence outside
// quotes.
std::string bind_expressions(std::string text) {
  const std::string nb(kNoBreak);
  // Built by appending, never " " + ...: GCC 12 -O3's false -Wrestrict.
  for (const std::string_view sign : {"×", "=", "+", "−", "≡", "mod", "<", ">"}) {
    std::string spaced(" ");
    spaced.append(sign).append(" ");
    std::string bound(nb);
    bound.append(sign).append(nb);
    replace_all(text, spaced, bound);
  }
  std::string mod(nb);
  mod.append("(mod").append(nb);
  // The loop above misses this form, since "(" and not a blank stands before "mod".
  replace_all(text, " (mod ", mod);
  // The arguments of a function stay with it: gcd(e, 1012), PGCD(e, 1012).
  for (const std::string_view function : {"gcd(", "PGCD("}) {
    for (auto at = text.find(function); at != std::string::npos; at = text.find(function, at + 1)) {
      const std::size_t close = text.find(')', at);
      if (close == std::string::npos) break;
      std::string inside = text.substr(at, close - at);
      replace_all(inside, " ", nb);
      // The text grows here, as the no-break space takes two bytes, so `close` is stale
      // afterwards; the next search starts from `at`, which still holds.
      text.replace(at, close - at, inside);
    }
  }
  return text;
}

}  // namespace

std::string typeset(std::string text, Language language) {
  const std::string nb(kNoBreak);
  // The quoted labels stay as the screen writes them.
  std::string bound;
  std::size_t from = 0;
  while (from < text.size()) {
    // npos is the largest value, so min picks whichever mark comes first, and the next line turns
    // "none" into the end of the text.
    const std::size_t quote = std::min(text.find('"', from), text.find("«", from));
    const std::size_t open = std::min(quote, text.size());
    bound += bind_expressions(text.substr(from, open - from));
    if (open == text.size()) break;
    const bool guillemet = text.compare(open, std::string_view("«").size(), "«") == 0;
    const std::size_t close = guillemet ? text.find("»", open) : text.find('"', open + 1);
    // Without a closing mark the rest of the text counts as quoted and is copied unbound.
    const std::size_t end =
        close == std::string::npos ? text.size() : close + (guillemet ? std::string_view("»").size() : 1);
    bound += text.substr(open, end - open);
    from = end;
  }
  text = bound;
  if (language == Language::kFrench) {
    // Runs on the joined text because the guillemets lie in the pieces copied unbound above.
    for (const auto& [sign, to] : {std::pair<std::string_view, std::string>{"« ", "«" + nb},
                                   {" »", nb + "»"},
                                   {" :", nb + ":"},
                                   {" ;", nb + ";"},
                                   {" !", nb + "!"},
                                   {" ?", nb + "?"},
                                   {" %", nb + "%"}}) {
      replace_all(text, sign, to);
    }
  }
  return text;
}

std::string wrap(std::string_view text, std::size_t width, std::string_view indent) {
  std::string out;
  std::string line;
  std::size_t columns = 0;
  for (const std::string_view word : words_of(text)) {
    const std::size_t w = columns_of(word);
    // The 1 is the joining blank: at width 10 with 5 columns used, a word of 4 fits and one of 5
    // wraps. A word wider than the line is not split but overflows.
    if (!line.empty() && columns + 1 + w > width) {
      out += line + '\n';
      line = indent;
      columns = indent.size();
    }
    // No blank goes before the first word of a line, indented or not.
    if (!line.empty() && line != indent) {
      line += ' ';
      ++columns;
    }
    line += word;
    columns += w;
  }
  // The last line also ends in a newline, so empty text gives "\n".
  return out + line + '\n';
}

}  // namespace explain
