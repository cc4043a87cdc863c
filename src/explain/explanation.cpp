// The sentences of an explanation: which rows of the language's table a
// pair calls for, in their order, filled with the pair's figures
// (fields.h) and typeset (typeset.h).
#include "explain/explanation.h"

#include <algorithm>
#include <utility>

#include "explain/fields.h"
#include "explain/typeset.h"
#include "numtheory/arith.h"
#include "numtheory/limits.h"

namespace explain {

namespace {

// Notes the sentences of an explanation, paragraph by paragraph, as the
// rows of the table that say them.
class Writer {
 public:
  // The fields are set once for the whole explanation. Only topics are gathered after that;
  // written() turns them into words later.
  Writer(Topic heading, Fields fields) {
    out_.heading = heading;
    out_.fields = std::move(fields);
  }
  // Adds the sentence to the paragraph being written.
  void say(Topic topic) { paragraph_.push_back(topic); }
  // Closing an empty paragraph does nothing, so callers may close one without knowing whether
  // anything was said. The clear() is needed after the move, which leaves the vector's contents
  // unspecified.
  void end_paragraph() {
    if (!paragraph_.empty()) out_.paragraphs.push_back(std::move(paragraph_));
    paragraph_.clear();
  }
  // Closes the last paragraph if it is still open, then moves the result out, so a Writer is
  // finished once and not used again.
  Sentences finish() {
    end_paragraph();
    return std::move(out_);
  }

 private:
  Sentences out_;
  std::vector<Topic> paragraph_;
};

// Whether the base was given from 10 on and yet has no digits: beyond the
// program's long, with a reduced base below 2.
bool base_too_large(const PairFacts& f) {
  // Without a repetend the reduced base is 0 or 1. A given 0 or 1 has a single digit and truly has
  // no expansion; a longer one only failed to fit. 10000000000 with n = 3 exceeds 2147483647 and
  // reduces to 1, so it counts as too large.
  return !f.repetend && !f.base_given.negative && f.base_given.digits.size() > 1;
}

// The picture: the circle, the base, the division, what is drawn.
void drawing_paragraphs(const PairFacts& f, Writer& w) {
  w.say(Topic::kPicture);
  if (f.base_reduced()) w.say(Topic::kBaseGiven);
  if (f.repetend) {
    w.say(Topic::kDivision);
  } else {
    w.say(base_too_large(f) ? Topic::kDivisionBaseTooLarge : Topic::kDivisionNoDigits);
  }
  w.end_paragraph();
  w.say(Topic::kChords);
  w.say(Topic::kOnlyCycles);
  // Needs remainders both before and on a cycle, so a terminating 1/n, whose period is 0, is left
  // out. For n = 12 in base 10 the remainders are 1, 10, 4, 4: two come before a cycle of one. For
  // n = 6 they are 1, 4, 4: one comes before it.
  if (f.preperiod > 0 && f.period > 0)
    w.say(f.preperiod == 1 ? Topic::kBeforeCycleHereOne : Topic::kBeforeCycleHere);
  w.say(Topic::kMirror);
  w.say(Topic::kCycleDigits);
  w.say(Topic::kColours);
  w.end_paragraph();
  if (f.n > kNumberLimit + 1) {
    w.say(Topic::kBeyondScreens);
    w.end_paragraph();
  }
}

// A composite n with no square factor and p - 1 dividing n - 1 for each of
// its primes p (Korselt's criterion): b^(n-1) = 1 modulo n for every base b
// prime to it.
bool carmichael(const PairFacts& f) {
  // Prime powers have a single factor and leave here. 561 = 3 x 11 x 17 passes the test below, as
  // 2, 10 and 16 all divide 560; 15 fails, since 4 does not divide 14.
  if (f.prime || f.factors.size() < 2) return false;
  return std::all_of(f.factors.begin(), f.factors.end(), [&f](const auto& factor) {
    return factor.second == 1 && (f.n - 1) % (factor.first - 1) == 0;
  });
}

// The cycles of the base, and why they have the lengths they have.
void cycle_paragraph(const PairFacts& f, Writer& w) {
  const std::int32_t b = f.base;
  // The order of the cases matters. Base 0 has no cycle to speak of, and base 1, which fixes every
  // residue, must be caught before the general cases. A total of 0 then means that b holds every
  // prime of n, as 6 does for 12. Once a shared factor is ruled out too, b is prime to n and the
  // remaining cases may rely on it.
  if (b == 0) return;
  if (b == 1) {
    w.say(Topic::kBaseOne);
  } else if (f.total == 0) {
    w.say(Topic::kTerminating);
  } else if (f.gcd != 1) {
    w.say(Topic::kSharedFactor);
  } else if (f.prime) {
    // For n = 7, base 3 runs through all 6 non-zero remainders and is single-period; base 2 gives
    // 1, 2, 4 and has period 3.
    w.say(f.single_period ? Topic::kSinglePeriod : Topic::kPrimePeriod);
    w.say(Topic::kFermat);
  } else {
    w.say(Topic::kCompositeCoprime);
    w.say(Topic::kEuler);
    // Said only in this branch, because the property holds for bases prime to n.
    if (carmichael(f)) w.say(Topic::kCarmichael);
    w.say(Topic::kClasses);
  }
  w.end_paragraph();
}

// The seed, the exponents and the count of single-period bases of a prime.
void prime_paragraphs(const PairFacts& f, Writer& w) {
  const std::int32_t n = f.n;
  const std::int32_t b = f.base;
  if (n == 2) {
    w.say(Topic::kGraineTwo);
  } else {
    w.say(f.single_period ? Topic::kGraine : Topic::kGraineDefined);
  }
  // Base 0 has neither exponents nor an inverse and says nothing here. The seed read below is
  // present because compute_facts() sets it for every prime, and this function is called for
  // primes only.
  if (f.exponent && f.inverse_exponent && f.inverse && n != 2) {
    if (b == *f.primitive_root) {
      w.say(Topic::kExponentSeed);
    } else {
      // b = g^e has period (n - 1) / gcd(n - 1, e), so a gcd of 1 means the full period. For n = 7
      // and seed 3, 5 = 3^5 has gcd(6, 5) = 1 and period 6, while 2 = 3^2 has gcd 2 and period 3.
      w.say(of_getpgcd(n - 1, *f.exponent) == 1 ? Topic::kExponentFull : Topic::kExponentPartial);
    }
    w.say(Topic::kInverseExponent);
    // The product lines stand on the screen only for a single period.
    const std::int32_t lo = b < *f.inverse ? b : *f.inverse;
    const std::int32_t hi = b < *f.inverse ? *f.inverse : b;
    // Working on the smaller of the two gives a base and its inverse the same answer: for n = 7,
    // bases 3 and 5 both test 3, which divides 6. The two are equal for n = 3 in base 2, its own
    // inverse.
    if (f.single_period && (n - 1) % lo == 0) w.say(lo == hi ? Topic::kProductSelf : Topic::kProduct);
    if (f.single_period && lo != hi && (n - 1) % hi == 0) w.say(Topic::kProductLarger);
  }
  w.end_paragraph();
  w.say(n == 2 ? Topic::kNbBasesTwo : Topic::kNbBases);
  w.end_paragraph();
}

void figure_paragraphs(const PairFacts& f, Writer& w) {
  drawing_paragraphs(f, w);
  if (f.n == 2) {
    w.say(Topic::kPrimeTwo);
  } else if (f.prime) {
    // True when n - 1 is itself prime, which among odd primes happens only for 3. For n = 5, n - 1
    // is 2^2: one prime, but with exponent 2.
    w.say(f.factors_n_minus_1.size() == 1 && f.factors_n_minus_1.front().second == 1 ? Topic::kPrimeBelowPrime
                                                                                     : Topic::kPrime);
  } else {
    w.say(Topic::kComposite);
  }
  w.end_paragraph();
  w.say(f.base == 0 ? Topic::kBaseZero : Topic::kBaseLine);
  if (f.inverse) {
    w.say(*f.inverse == f.base ? Topic::kInverseSelf : Topic::kInverse);
  } else {
    w.say(Topic::kNoInverse);
  }
  w.end_paragraph();
  cycle_paragraph(f, w);
  if (f.prime) prime_paragraphs(f, w);

  w.say(Topic::kRemainders);
  // Tests the repetend and not the reduced base, since the division uses the base as given when it
  // can. Base 14 reduces to 0 for n = 7, yet 1/7 is written 0.2 there and terminates.
  if (f.repetend) {
    w.say(Topic::kDivisionRows);
    w.say(f.period == 0 ? Topic::kTerminates : Topic::kRepetend);
  } else {
    w.say(base_too_large(f) ? Topic::kNoDigitsTooLarge : Topic::kNoDigits);
  }
  w.end_paragraph();
}

void plan_paragraphs(const PairFacts& f, const PlanFacts& plan, Writer& w) {
  const std::int32_t n = f.n;
  const std::int32_t b = f.base;
  w.say(Topic::kPlanDial);
  if (!f.inverse) {
    w.say(Topic::kPlanMarkAlone);
  } else {
    w.say(*f.inverse == b ? Topic::kPlanMarkSelf : Topic::kPlanMarks);
  }
  w.end_paragraph();
  if (f.prime) {
    w.say(n == 2 ? Topic::kPlanSpokesTwo : Topic::kPlanSpokes);
    if (b != 0 && n != 2) w.say(f.single_period ? Topic::kPlanBaseSingle : Topic::kPlanBaseNotSingle);
    w.say(f.inverse ? Topic::kPlanInverse : Topic::kPlanNoInverse);
    w.end_paragraph();
    w.say(n == 2 ? Topic::kNbBasesTwo : Topic::kNbBases);
    w.end_paragraph();
    // The multiples are filled for primes only, so they are read in this branch alone. For 7 there
    // is one pair, (3, 5); for 13 there are two, (2, 7) and (6, 11); for 17 there is none, as no
    // divisor of 16 has the full period.
    if (plan.multiples.size() == 1) {
      w.say(Topic::kPlanOneMultiple);
    } else {
      w.say(plan.multiples.empty() ? Topic::kPlanNoMultiples : Topic::kPlanMultiples);
    }
    if (n == 2) {
      w.say(Topic::kPlanSymmetryTwo);
    } else {
      // When 4 divides n - 1, n - g is a single-period base whenever g is: for 13, 2 goes with 11
      // and 6 with 7. Otherwise it never is: for 7, the bases 3 and 5 face 4 and 2.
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

}  // namespace

std::string sentence(Language language, Topic topic, const Fields& fields) {
  // Filling comes first, so that typesetting also sees the values put into the sentence.
  return typeset(fill(topic_text(language, topic), fields), language);
}

std::string paragraph_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    // The test looks at the words so far, not at the line, so empty sentences at the start add no
    // blank. If all are empty the result is empty, and written() drops the paragraph.
    if (!out.empty()) out += ' ';
    out += line;
  }
  return out;
}

// `language` should be the one the fields were made for, since pair_fields() and point_fields()
// take it as well; explain_screen() and explain_point() pass the same one to both.
Explanation written(const Sentences& s, Language language) {
  Explanation out;
  out.heading = sentence(language, s.heading, s.fields);
  for (const std::vector<Topic>& topics : s.paragraphs) {
    std::vector<std::string> lines;
    for (const Topic topic : topics) lines.push_back(sentence(language, topic, s.fields));
    std::string paragraph = paragraph_of(lines);
    if (!paragraph.empty()) out.paragraphs.push_back(std::move(paragraph));
  }
  return out;
}

Sentences screen_sentences(const PairFacts& facts, Screen screen, Language language) {
  // The plan's facts test every base below n, or the divisors of n - 1 for a prime, so the figure
  // goes without them and passes empty ones.
  const PlanFacts plan = screen == Screen::kPlan ? compute_plan_facts(facts) : PlanFacts{};
  Writer w(screen == Screen::kFigure ? Topic::kHeading : Topic::kPlanHeading,
           pair_fields(facts, plan, language));
  if (screen == Screen::kFigure) {
    figure_paragraphs(facts, w);
  } else {
    plan_paragraphs(facts, plan, w);
  }
  return w.finish();
}

Explanation explain_screen(const PairFacts& facts, Screen screen, Language language) {
  return written(screen_sentences(facts, screen, language), language);
}

Explanation explain_point(const PairFacts& facts, const PointFacts& point, Language language) {
  Writer w(Topic::kPointHeading, point_fields(facts, point, language));
  w.say(Topic::kPointRow);
  // A residue on a cycle comes first. Off a cycle, a non-zero one can only lie before a cycle or
  // before 0. Zero never has a cycle here, so first_k decides: in base 10 with n = 12, 3 goes to 6
  // and then to 0, whereas in base 5 no other residue reaches 0.
  if (!point.cycle.empty()) {
    w.say(Topic::kPointCycle);
  } else if (point.residue != 0) {
    w.say(Topic::kPointBefore);
  } else {
    w.say(point.first_k ? Topic::kPointZero : Topic::kPointZeroNone);
  }
  return written(w.finish(), language);
}

std::string window_title(std::int32_t n, std::int32_t base, Language language) {
  // Filled but not typeset, unlike the sentences.
  return fill(topic_text(language, Topic::kTitle), {{"n", std::to_string(n)}, {"b", std::to_string(base)}});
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
    // The colon is joined on here, after typeset() has dealt with the meaning alone, so French
    // needs its no-break space written out.
    const char* colon = language == Language::kFrench ? "\u00a0: " : ": ";
    out += wrap(line.label + colon + line.meaning, width, "    ");
  }
  return out;
}

std::string point_text(const PairFacts& facts, const PointFacts& point, Language language,
                       std::size_t width) {
  const Explanation e = explain_point(facts, point, language);
  std::string out = e.heading + "\n\n";
  for (const std::string& p : e.paragraphs) out += wrap(p, width) + '\n';
  return out;
}

}  // namespace explain
