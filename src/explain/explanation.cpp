// The sentences of an explanation: which rows of the language's table a
// pair calls for, in their order, filled with the pair's figures.
#include "explain/explanation.h"

#include <cstdio>

#include "explain/texts.h"
#include "numtheory/arith.h"

namespace explain {

namespace {

std::string num(std::int64_t v) { return std::to_string(v); }

std::string superscript(std::int32_t e) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out;
  for (const char c : std::to_string(e)) out += kDigits[c - '0'];
  return out;
}

// "2² × 11 × 23" for the reader, "2^2x11x23" as the screen writes it.
std::string pretty_factors(const Factorisation& factors) {
  if (factors.empty()) return "1";
  std::string out;
  for (const auto& [p, e] : factors) {
    if (!out.empty()) out += " × ";
    out += num(p) + (e == 1 ? "" : superscript(e));
  }
  return out;
}

std::string screen_factors(const Factorisation& factors) {
  if (factors.empty()) return "1";
  std::string out;
  for (const auto& [p, e] : factors) {
    if (!out.empty()) out += "x";
    out += num(p);
    if (e != 1) out.append("^").append(num(e));  // not "^" + ...: GCC 12 -O3's false -Wrestrict
  }
  return out;
}

const char* list_separator(Language language) { return language == Language::kFrench ? " ; " : ", "; }

std::string join(const std::vector<std::int32_t>& values, Language language, bool cut) {
  std::string out;
  for (const std::int32_t v : values) {
    if (!out.empty()) out += list_separator(language);
    out += num(v);
  }
  return out + (cut ? (language == Language::kFrench ? " ; …" : ", …") : ".");
}

// Digits of a base up to 10 written side by side, larger ones as a list.
std::string digit_text(const std::vector<std::int32_t>& digits, std::int32_t base, Language language,
                       bool cut) {
  if (base > 10) return join(digits, language, cut);
  std::string out;
  for (const std::int32_t d : digits) out += num(d);
  return out + (cut ? "…" : ".");
}

std::string percent(double value, Language language) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string out = buffer;
  if (language == Language::kFrench) {
    for (char& c : out) {
      if (c == '.') c = ',';
    }
  }
  return out;
}

// The ending of a noun after a count: French takes the plural from 2 on,
// English for every count but 1.
std::string plural(std::int64_t count, Language language) {
  return (language == Language::kFrench ? count >= 2 : count != 1) ? "s" : "";
}

Fields fields_of(const PairFacts& f, const PlanFacts& plan, Language language) {
  const std::int32_t n = f.n;
  const std::int32_t b = f.base;
  Fields v;
  v["n"] = num(n);
  v["b"] = num(b);
  v["n1"] = num(n - 1);
  v["factors"] = pretty_factors(f.factors);
  v["factors_n1"] = pretty_factors(f.factors_n_minus_1);
  v["screen_factors"] = screen_factors(f.factors);
  v["screen_n1"] = screen_factors(f.factors_n_minus_1);
  v["gcd"] = num(f.gcd);
  v["period"] = num(f.period);
  v["preperiod"] = num(f.preperiod);
  v["cycles"] = num(f.cycles);
  v["total"] = num(f.total);
  v["period_s"] = plural(f.period, language);
  v["preperiod_s"] = plural(f.preperiod, language);
  v["cycles_s"] = plural(f.cycles, language);
  v["total_s"] = plural(f.total, language);
  v["s"] = num(f.coprime_part());
  v["t"] = num(n / f.coprime_part());
  if (f.inverse) {
    v["inv"] = num(*f.inverse);
    v["product"] = num(static_cast<std::int64_t>(b) * *f.inverse);
  }
  if (f.primitive_root) {
    const std::int32_t g = *f.primitive_root;
    v["g"] = num(g);
    v["half"] = num((n - 1) / 2);
    const std::int32_t nb = f.single_period_bases.value_or(0);
    const std::int32_t d = of_getpgcd(n - 1, nb);
    v["nb"] = num(nb);
    v["nbr"] = num(nb / d);
    v["n1r"] = num((n - 1) / d);
    v["pct"] = percent(f.abundance_percent.value_or(0), language);
  }
  if (f.exponent && f.inverse_exponent) {
    v["e"] = num(*f.exponent);
    v["e2"] = num(*f.inverse_exponent);
    v["esum"] = num(*f.exponent + *f.inverse_exponent);
    v["d"] = num(of_getpgcd(n - 1, *f.exponent));
  }
  if (f.inverse) {
    const std::int32_t lo = b < *f.inverse ? b : *f.inverse;
    const std::int32_t hi = b < *f.inverse ? *f.inverse : b;
    v["lo"] = num(lo);
    v["q"] = num((n - 1) / lo);
    v["hi"] = num(hi);
    v["q2"] = num((n - 1) / hi);
  }
  const std::int32_t distinct = f.period == 0 ? f.preperiod + 1 : f.preperiod + f.period;
  v["remainders"] = join(f.remainders, language, distinct > static_cast<std::int32_t>(f.remainders.size()));
  if (f.digits) {
    std::vector<std::int32_t> shown = *f.digits;
    const bool ends = f.period == 0;
    if (ends && static_cast<std::size_t>(f.preperiod) < shown.size()) {
      shown.resize(static_cast<std::size_t>(f.preperiod));
    }
    v["count"] = num(static_cast<std::int64_t>(shown.size()));
    v["count_s"] = plural(static_cast<std::int64_t>(shown.size()), language);
    v["digits"] = digit_text(shown, b, language, !ends);
    // Base 10 goes through the same remainders when it is congruent to b,
    // so its expansion ends (or repeats) at the same place.
    std::string decimal;
    for (const std::int32_t d : digits_of(n, 10, ends ? shown.size() : kListedSteps)) decimal += num(d);
    v["digits10"] = decimal + (ends ? "." : "…");
  }
  v["mcount"] = num(static_cast<std::int64_t>(plan.multiples.size()));
  std::string list;
  for (const auto& [base, inverse] : plan.multiples) {
    if (!list.empty()) list += list_separator(language);
    list += num(base) + "/" + num(inverse);
  }
  v["mlist"] = list;
  v["selfinv"] = num(plan.self_inverse_bases);
  return v;
}

class Writer {
 public:
  Writer(Language language, Fields fields) : language_(language), fields_(std::move(fields)) {}
  // Adds the sentence to the paragraph being written.
  void say(Topic topic) {
    if (!paragraph_.empty()) paragraph_ += ' ';
    paragraph_ += line(topic);
  }
  void end_paragraph() {
    if (!paragraph_.empty()) paragraphs_.push_back(std::move(paragraph_));
    paragraph_.clear();
  }
  std::string line(Topic topic) const {
    return typeset(fill(topic_text(language_, topic), fields_), language_);
  }
  std::vector<std::string> finish() {
    end_paragraph();
    return std::move(paragraphs_);
  }

 private:
  Language language_;
  Fields fields_;
  std::string paragraph_;
  std::vector<std::string> paragraphs_;
};

void figure_paragraphs(const PairFacts& f, Writer& w) {
  const std::int32_t n = f.n;
  const std::int32_t b = f.base;
  for (const Topic t :
       {Topic::kPicture, Topic::kDivision, Topic::kChords, Topic::kCycleDigits, Topic::kBrightness}) {
    w.say(t);
  }
  w.end_paragraph();

  w.say(f.prime ? Topic::kPrime : Topic::kComposite);
  w.end_paragraph();
  w.say(b == 0 ? Topic::kBaseZero : Topic::kBaseLine);
  w.say(f.inverse ? Topic::kInverse : Topic::kNoInverse);
  w.end_paragraph();

  if (b != 0) {
    if (f.total == 0) {
      w.say(Topic::kTerminating);
    } else if (f.gcd != 1) {
      w.say(Topic::kSharedFactor);
    } else if (f.single_period) {
      w.say(Topic::kSinglePeriod);
    } else if (f.prime) {
      w.say(Topic::kPrimePeriod);
    } else {
      w.say(Topic::kCompositeCoprime);
    }
    if (b == 1) w.say(Topic::kBaseOne);
    w.end_paragraph();
  }

  if (f.prime) {
    w.say(Topic::kGraine);
    if (f.exponent && f.inverse_exponent && f.inverse) {
      w.say(of_getpgcd(n - 1, *f.exponent) == 1 ? Topic::kExponentFull : Topic::kExponentPartial);
      w.say(Topic::kInverseExponent);
      // The product lines stand on the screen only for a single period.
      const std::int32_t lo = b < *f.inverse ? b : *f.inverse;
      const std::int32_t hi = b < *f.inverse ? *f.inverse : b;
      if (f.single_period && (n - 1) % lo == 0) w.say(Topic::kProduct);
      if (f.single_period && (n - 1) % hi == 0) w.say(Topic::kProductLarger);
    }
    w.end_paragraph();
    w.say(n == 2 ? Topic::kNbBasesTwo : Topic::kNbBases);
    w.end_paragraph();
  }

  w.say(Topic::kRemainders);
  if (f.digits) {
    w.say(f.period == 0 ? Topic::kDigitsEnd : Topic::kDigits);
    if (b != 10 && 10 % n == b) w.say(Topic::kDigitsTen);
  }
  w.end_paragraph();
}

void plan_paragraphs(const PairFacts& f, const PlanFacts& plan, Writer& w) {
  const std::int32_t n = f.n;
  const std::int32_t b = f.base;
  w.say(Topic::kPlanDial);
  w.say(f.inverse ? Topic::kPlanMarks : Topic::kPlanMarkAlone);
  w.end_paragraph();
  if (f.prime) {
    w.say(Topic::kPlanSpokes);
    if (b != 0) w.say(f.single_period ? Topic::kPlanBaseSingle : Topic::kPlanBaseNotSingle);
    w.say(f.inverse ? Topic::kPlanInverse : Topic::kPlanNoInverse);
    w.end_paragraph();
    w.say(n == 2 ? Topic::kNbBasesTwo : Topic::kNbBases);
    w.end_paragraph();
    if (plan.multiples.size() == 1) {
      w.say(Topic::kPlanOneMultiple);
    } else {
      w.say(plan.multiples.empty() ? Topic::kPlanNoMultiples : Topic::kPlanMultiples);
    }
    if (n == 2) {
      w.say(Topic::kPlanSymmetryTwo);
    } else {
      w.say((n - 1) % 4 == 0 ? Topic::kPlanSymmetric : Topic::kPlanAntisymmetric);
    }
  } else {
    w.say(Topic::kPlanComposite);
    w.end_paragraph();
    w.say(f.inverse ? Topic::kPlanInverse : Topic::kPlanNoInverse);
    w.say(Topic::kPlanTotal);
  }
  w.end_paragraph();
}

// Wraps a paragraph at `width` columns, counting UTF-8 characters.
// The words of a paragraph: split at blanks, but never inside a quoted
// label ("Graine = 3", « Nb bases = 440 »), which stays on one line.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text.substr(i).starts_with("«")) quoted = true;
    if (text.substr(i).starts_with("»")) quoted = false;
    if (text[i] == ' ' && !quoted) {
      if (i > start) words.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size()) words.push_back(text.substr(start));
  return words;
}

std::size_t columns_of(std::string_view s) {
  std::size_t c = 0;
  for (const char ch : s) c += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  return c;
}

// Wraps a paragraph at `width` columns; lines after the first begin with
// `indent`.
std::string wrap(std::string_view text, std::size_t width, std::string_view indent = "") {
  std::string out;
  std::string line;
  std::size_t columns = 0;
  for (const std::string_view word : words_of(text)) {
    const std::size_t w = columns_of(word);
    if (!line.empty() && columns + 1 + w > width) {
      out += line + '\n';
      line = indent;
      columns = indent.size();
    }
    if (!line.empty() && line != indent) {
      line += ' ';
      ++columns;
    }
    line += word;
    columns += w;
  }
  return out + line + '\n';
}

}  // namespace

std::string typeset(std::string text, Language language) {
  if (language != Language::kFrench) return text;
  static constexpr std::string_view kNoBreak = "\u00a0";
  for (const auto& [from, to] : {std::pair<std::string_view, std::string>{"« ", "«" + std::string(kNoBreak)},
                                 {" »", std::string(kNoBreak) + "»"},
                                 {" :", std::string(kNoBreak) + ":"},
                                 {" ;", std::string(kNoBreak) + ";"},
                                 {" %", std::string(kNoBreak) + "%"}}) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

Explanation explain_screen(const PairFacts& facts, Screen screen, Language language) {
  const PlanFacts plan = screen == Screen::kPlan ? compute_plan_facts(facts) : PlanFacts{};
  Writer w(language, fields_of(facts, plan, language));
  Explanation out;
  if (screen == Screen::kFigure) {
    out.heading = w.line(Topic::kHeading);
    figure_paragraphs(facts, w);
  } else {
    out.heading = w.line(Topic::kPlanHeading);
    plan_paragraphs(facts, plan, w);
  }
  out.paragraphs = w.finish();
  return out;
}

std::string window_title(std::int32_t n, std::int32_t base, Language language) {
  return fill(topic_text(language, Topic::kTitle), {{"n", num(n)}, {"b", num(base)}});
}

std::vector<GlossaryLine> glossary(Language language) {
  std::vector<GlossaryLine> out;
  for (const LabelShape& row : label_shapes()) {
    out.push_back(
        {std::string(row.shown), typeset(std::string(label_meaning(language, row.label)), language)});
  }
  return out;
}

std::string explanation_text(const PairFacts& facts, Language language, std::size_t width) {
  const Explanation e = explain_screen(facts, Screen::kFigure, language);
  std::string out = e.heading + "\n\n";
  for (const std::string& p : e.paragraphs) out += wrap(p, width) + '\n';
  out += std::string(topic_text(language, Topic::kGlossaryHeading)) + "\n\n";
  for (const GlossaryLine& line : glossary(language)) {
    const char* colon = language == Language::kFrench ? " : " : ": ";
    out += wrap(line.label + colon + line.meaning, width, "    ");
  }
  return out;
}

}  // namespace explain
