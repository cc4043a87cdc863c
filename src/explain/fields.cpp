// The fields of the sentences.
#include "explain/fields.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>
#include <string_view>

#include "explain/colours.h"
#include "explain/typeset.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"

namespace explain {

namespace {

std::string num(std::int64_t v) { return std::to_string(v); }

// Each decimal digit of e picks an entry from kDigits, so 12 gives "¹²". The entries are strings
// because a superscript digit takes several bytes in UTF-8. e must not be negative: a minus sign
// would index outside the table.
std::string superscript(std::int32_t e) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out;
  for (const char c : std::to_string(e)) out += kDigits[c - '0'];
  return out;
}

// The items one after the other, each as `written` writes it, `separator`
// between them.
template <typename Items, typename Write>
std::string joined(const Items& items, std::string_view separator, Write written) {
  // The separator goes in only once `out` holds text, so a leading item written as an empty text
  // would get none after it. The writers passed in here always give at least one character.
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += written(item);
  }
  return out;
}

// "2² × 11 × 23" for the reader, "2^2x11x23" as the screen writes it.
std::string pretty_factors(const Factorisation& factors) {
  // A number without prime factors is the empty product, so it is written as 1 rather than as an
  // empty text.
  if (factors.empty()) return "1";
  return joined(factors, " × ", [](const auto& factor) {
    const auto& [p, e] = factor;
    return num(p) + (e == 1 ? "" : superscript(e));
  });
}

std::string screen_factors(const Factorisation& factors) {
  if (factors.empty()) return "1";
  return joined(factors, "x", [](const auto& factor) {
    const auto& [p, e] = factor;
    std::string out = num(p);
    if (e != 1) out.append("^").append(num(e));  // not "^" + ...: GCC 12 -O3's false -Wrestrict
    return out;
  });
}

const char* list_separator(Language language) { return language == Language::kFrench ? " ; " : ", "; }
// Between the items of a list that hold commas of their own.
const char* item_separator(Language language) { return language == Language::kFrench ? " ; " : "; "; }
// One character in either language, which percent() relies on: it copies only the first character
// over the point.
const char* decimal_mark(Language language) { return language == Language::kFrench ? "," : "."; }

template <typename T>
std::string join(const std::vector<T>& values, Language language) {
  return joined(values, list_separator(language), [](const T v) { return num(v); });
}

// The result closes its own sentence: a complete list ends with a full stop, a cut one with a
// further separator and "…". An empty list that is not cut gives just ".".
std::string listed(const std::vector<std::int32_t>& values, Language language, bool cut) {
  return join(values, language) + (cut ? std::string(list_separator(language)) + "…" : ".");
}

// Rounds to two decimals and then swaps the point for the language's mark: 33.333 gives "33.33" in
// English and "33,33" in French.
std::string percent(double value, Language language) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string out = buffer;
  for (char& c : out) {
    if (c == '.') c = *decimal_mark(language);
  }
  return out;
}

// The ending of a noun after a count: French takes the plural from 2 on,
// English for every count but 1.
std::string plural(std::int64_t count, Language language) {
  // Zero is where the languages differ most visibly: a count of 0 takes no "s" in French but takes
  // one in English.
  return (language == Language::kFrench ? count >= 2 : count != 1) ? "s" : "";
}

std::string line(Language language, Topic topic, const Fields& fields) {
  return fill(topic_text(language, topic), fields);
}

// "once", "2 or 3 times", "5 times or more": the crossings from a to z.
std::string times_text(int a, int z, Language language) {
  const Fields f = {{"a", num(a)}, {"z", num(z)}};
  // Tested first because the top step stands for that many crossings and all above it. A run that
  // begins and ends on the top step must therefore read "or more", not an exact count.
  if (z == kCrossingSteps) return line(language, Topic::kTimesOrMore, f);
  if (a == z) return line(language, a == 1 ? Topic::kTimesOnce : Topic::kTimesOne, f);
  // Two neighbouring counts, such as 2 and 3, are both named; a wider run, such as 2 to 4, is
  // written as a range.
  return line(language, z == a + 1 ? Topic::kTimesTwo : Topic::kTimesRange, f);
}

// The crossings grouped by colour: "once, yellow; 2 or 3 times, blue; …".
std::string colour_runs(const PairFacts& f, Language language) {
  std::string out;
  std::size_t i = 0;
  while (i < f.crossing_colours.size()) {
    // i is the first and j the last entry of a run of neighbours with the same rgb. Only
    // neighbours are grouped, so a colour that comes back later starts a new run. The comparison
    // is on rgb and not on the colour's name, so two shades with the same nearest name stay apart.
    std::size_t j = i;
    while (j + 1 < f.crossing_colours.size() && f.crossing_colours[j + 1].rgb == f.crossing_colours[i].rgb)
      ++j;
    if (!out.empty()) out += item_separator(language);
    out += line(
        language, Topic::kColourRun,
        {{"times", times_text(f.crossing_colours[i].crossings, f.crossing_colours[j].crossings, language)},
         {"colour", std::string(colour_word(language, nearest_colour(f.crossing_colours[i].rgb)))}});
    i = j + 1;
  }
  return out;
}

// "1 of length 6 and 1 of length 2".
std::string length_runs(const PairFacts& f, Language language) {
  std::string out;
  // Each entry holds the length first and the count second. The word for "and" goes before the
  // last entry only and the list separator before those between, so a single entry gets neither.
  for (std::size_t i = 0; i < f.cycle_lengths.size(); ++i) {
    if (i != 0)
      out += i + 1 == f.cycle_lengths.size() ? (language == Language::kFrench ? " et " : " and ")
                                             : list_separator(language);
    out += line(language, Topic::kLengthRun,
                {{"count", num(f.cycle_lengths[i].second)}, {"length", num(f.cycle_lengths[i].first)}});
  }
  return out;
}

// The remainders whose gcd with n is its smallest prime factor p: a class
// the cycles never leave (at most a dozen listed).
std::string class_of(const PairFacts& f, std::int32_t p, Language language) {
  constexpr std::size_t kListed = 12;
  std::vector<std::int32_t> members;
  bool cut = false;
  // Stepping by p is enough, since a remainder whose gcd with n is p must be a multiple of p. With
  // n = 12 and p = 2 the candidates 2, 4, 6, 8, 10 have the gcds 2, 4, 6, 4, 2, which leaves "2,
  // 10.". When n is itself p, the loop has no candidate and the list is empty.
  for (std::int32_t r = p; r < f.n; r += p) {
    if (of_getpgcd(f.n, r) != p) continue;
    // The cut is marked only when a thirteenth member turns up, so a class of exactly twelve still
    // ends with a full stop.
    if (members.size() == kListed) {
      cut = true;
      break;
    }
    members.push_back(r);
  }
  return listed(members, language, cut);
}

// The digits of one run of a repetend.
std::string digit_run(const std::vector<std::int64_t>& digits, std::int64_t base, Language language) {
  // Above base 36 there are no letters left for the digits, so each is written as a number with
  // separators. Up to 36 a digit is one character: 10 is A and 35 is Z.
  if (base > 36) return join(digits, language);
  std::string out;
  for (const std::int64_t d : digits) out += static_cast<char>(d < 10 ? '0' + d : 'A' + (d - 10));
  return out;
}

// Multiplies p - 1 by p taken e - 1 times for each prime power. For 12 = 2² × 3 that is 1 × 2 × 2
// = 4. An empty factorisation gives 1.
std::int64_t totient(const Factorisation& factors) {
  std::int64_t phi = 1;
  for (const auto& [p, e] : factors) {
    phi *= p - 1;
    for (std::int32_t i = 1; i < e; ++i) phi *= p;
  }
  return phi;
}

// The rows of the long division that the prose writes out: up to the row
// whose next remainder was met before (the cycle closes) or is 0.
void division_fields(const PairFacts& f, Language language, Fields& v) {
  std::string rows;
  std::vector<std::int32_t> met;
  // This ending stands unless the loop finds another, that is, when the stored rows run out before
  // the division ends or closes its cycle.
  std::string end = line(language, Topic::kDivisionGoesOn, {});
  for (const DivisionRow& row : f.division) {
    if (!rows.empty()) rows += item_separator(language);
    // Reads v["bd"], so pair_fields must set that field before it calls this function; otherwise
    // the lookup would add an empty one.
    rows += line(language, Topic::kDivisionRow,
                 {{"r", num(row.remainder)},
                  {"bd", v["bd"]},
                  {"t", number_text(row.times_base)},
                  {"q", number_text(row.digit)},
                  {"n", num(f.n)},
                  {"r2", num(row.next)}});
    // The row's own remainder is recorded before its next one is looked up, so a cycle of one row
    // closes at once. In 1/9 in base 10, remainder 1 leads back to 1 and a single row is written.
    met.push_back(row.remainder);
    if (row.next == 0) {
      end = line(language, Topic::kDivisionEnds, {});
      break;
    }
    if (std::find(met.begin(), met.end(), row.next) != met.end()) {
      end = line(language, Topic::kDivisionBack, {{"r", num(row.next)}});
      break;
    }
  }
  v["rows"] = rows;
  v["end"] = end;
}

}  // namespace

std::string number_text(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Four digits stay together, so 9112 is written without a space.
  if (digits.size() >= 5) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // A space goes wherever the number of digits still to come is a multiple of three. In 91120
      // that is at i = 2, with three digits left, giving "91 120". The test on i keeps a space
      // from opening a number such as 123456.
      if (i != 0 && (digits.size() - i) % 3 == 0) grouped += kNoBreak;
      grouped += digits[i];
    }
    digits = grouped;
  }
  return (value < 0 ? "−" : "") + digits;
}

std::string repetend_notation(const Repetend& rep, Language language) {
  std::string out = std::string("0") + decimal_mark(language) + digit_run(rep.before, rep.base, language);
  // Without a cycle the expansion ends, so no brackets are written: 1/8 in base 10 is 0.125. With
  // no digits at all the result is a bare "0", without a decimal mark.
  if (rep.cycle_length == 0) return rep.before.empty() ? "0" : out;
  // Above base 36 the digits are numbers, so the last one before the cycle also needs a separator
  // ahead of the bracket.
  if (rep.base > 36 && !rep.before.empty()) out += list_separator(language);
  // The cycle may be stored only in part; cycle_length keeps its full length, and "…" inside the
  // bracket shows that digits are left out.
  const bool cut = rep.cycle.size() < static_cast<std::size_t>(rep.cycle_length);
  return out + "(" + digit_run(rep.cycle, rep.base, language) + (cut ? "…" : "") + ")";
}

// Fields whose fact does not apply are left out of the result, not set to an empty text: those of
// the inverse, the primitive root, the exponents, the repetend and the list before the period. A
// sentence that uses one of them must be chosen under the same condition.
Fields pair_fields(const PairFacts& f, const PlanFacts& plan, Language language) {
  const std::int32_t n = f.n;
  const std::int32_t b = f.base;
  Fields v;
  v["n"] = num(n);
  v["b"] = num(b);
  v["n1"] = num(n - 1);
  // A base given below 0 with the minus sign of the sentences' expressions.
  v["given"] = std::string(f.base_given.negative ? "−" : "").append(f.base_given.digits);
  // The division is written in the repetend's own base when there is one, which need not be the
  // same field as b.
  v["bd"] = f.repetend ? num(f.repetend->base) : num(b);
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
  v["phi"] = num(totient(f.factors));
  v["level"] = num(f.palette_level);
  v["colours"] = colour_runs(f, language);
  v["lengths"] = length_runs(f, language);
  v["others"] = line(language, n == 2 ? Topic::kOneAtTheBottom : Topic::kOthersClockwise, {});
  v["limit"] = num(kNumberLimit);
  v["int_max"] = number_text(std::numeric_limits<std::int32_t>::max());
  v["limit_up"] = num(kNumberLimit + 1);
  // front() needs at least one factor, so an empty factorisation gets neither "cd" nor "clist".
  // The factors must come in ascending order for the first to be the smallest prime.
  if (!f.factors.empty()) {
    const std::int32_t p = f.factors.front().first;
    v["cd"] = num(p);
    v["clist"] = class_of(f, p, language);
  }
  v["shape"] = line(language,
                    f.period >= 3   ? Topic::kShapePolygon
                    : f.period == 2 ? Topic::kShapeChord
                                    : Topic::kShapeDot,
                    {});
  if (f.inverse) {
    v["inv"] = num(*f.inverse);
    // Widened before multiplying, as the product of two 32-bit values may not fit 32 bits.
    v["product"] = number_text(static_cast<std::int64_t>(b) * *f.inverse);
    const std::int32_t lo = b < *f.inverse ? b : *f.inverse;
    const std::int32_t hi = b < *f.inverse ? *f.inverse : b;
    v["lo"] = num(lo);
    // Whole division: q is how many times the smaller of the pair goes into n - 1. With n = 7, b =
    // 3 and inverse 5, lo is 3 and q is 2, while hi is 5 and q2 is 1.
    v["q"] = num((n - 1) / lo);
    v["hi"] = num(hi);
    v["q2"] = num((n - 1) / hi);
  }
  if (f.primitive_root) {
    const std::int32_t g = *f.primitive_root;
    v["g"] = num(g);
    v["half"] = num((n - 1) / 2);
    const std::int32_t nb = f.single_period_bases.value_or(0);
    // Used to reduce nb/(n-1). For n = 7 with nb = 2, d is 2 and the fraction becomes 1/3. When d
    // is 1 the fraction is already in lowest terms, and "lowest" is set to an empty text.
    const std::int32_t d = of_getpgcd(n - 1, nb);
    v["nb"] = num(nb);
    v["pct"] = percent(f.abundance_percent.value_or(0), language);
    v["lowest"] = d > 1
                      ? line(language, Topic::kAbondLowest, {{"nbr", num(nb / d)}, {"n1r", num((n - 1) / d)}})
                      : std::string();
  }
  if (f.exponent && f.inverse_exponent) {
    v["e"] = num(*f.exponent);
    v["e2"] = num(*f.inverse_exponent);
    v["esum"] = num(*f.exponent + *f.inverse_exponent);
    v["d"] = num(of_getpgcd(n - 1, *f.exponent));
  }
  // How many remainders the full list would hold; without a period one more is counted after the
  // preperiod. A preperiod of 3 with period 0 gives 4, and a preperiod of 1 with period 6 gives 7.
  // The list is marked as cut when fewer than that are stored.
  const std::int32_t distinct = f.period == 0 ? f.preperiod + 1 : f.preperiod + f.period;
  v["remainders"] = listed(f.remainders, language, distinct > static_cast<std::int32_t>(f.remainders.size()));
  if (f.preperiod > 0 && f.period > 0) {
    // Takes at most twelve remainders, and needs f.remainders to hold at least that many or the
    // whole preperiod. Unlike listed(), the text gets no full stop.
    std::vector<std::int32_t> before(f.remainders.begin(),
                                     f.remainders.begin() + std::min<std::ptrdiff_t>(f.preperiod, 12));
    v["pre_list"] =
        join(before, language) + (f.preperiod > 12 ? std::string(list_separator(language)) + "…" : "");
  }
  if (f.repetend) {
    v["notation"] = repetend_notation(*f.repetend, language);
    v["cut"] = f.repetend->cycle.size() < static_cast<std::size_t>(f.repetend->cycle_length)
                   ? line(language, Topic::kRepetendCut,
                          {{"length", num(f.repetend->cycle_length)},
                           {"shown", num(static_cast<std::int64_t>(f.repetend->cycle.size()))}})
                   : std::string();
    // Comes after "bd" is set, since the rows take their base from that field.
    division_fields(f, language, v);
  }
  v["mcount"] = num(static_cast<std::int64_t>(plan.multiples.size()));
  v["mlist"] = joined(plan.multiples, list_separator(language),
                      [](const auto& multiple) { return num(multiple.first) + "/" + num(multiple.second); });
  v["selfinv"] = num(plan.self_inverse_bases);
  return v;
}

Fields point_fields(const PairFacts& f, const PointFacts& p, Language language) {
  Fields v;
  v["n"] = num(f.n);
  v["b"] = num(f.base);
  v["r"] = num(p.residue);
  // "t" is the remainder times the base here, but n divided by its coprime part in pair_fields, so
  // the two sets of fields must not be merged.
  v["t"] = number_text(p.times_base);
  v["q"] = number_text(p.digit);
  v["r2"] = num(p.next);
  v["length"] = num(static_cast<std::int64_t>(p.cycle.size()));
  v["length_s"] = plural(static_cast<std::int64_t>(p.cycle.size()), language);
  v["drawn"] = line(language,
                    p.cycle.size() >= 3   ? Topic::kPointDrawnPolygon
                    : p.cycle.size() == 2 ? Topic::kPointDrawnChord
                                          : Topic::kPointDrawnDot,
                    {});
  // Left out when the residue has no first_k.
  if (p.first_k) v["k"] = num(*p.first_k);
  return v;
}

}  // namespace explain
