// The words of the explanation in English.
#include "explain/texts.h"

namespace explain {

namespace {

// Holds the English words as three constant tables: the sentences, the meanings of the screen
// labels and the colour names. A row's place is its enum value, since tables.cpp indexes the spans
// returned at the end of the file by that value; the assertion after each table keeps the two in
// step. The sentences are templates whose {name} parts fill() replaces, so a brace can only stand
// for a field. Some rows are pieces written to sit inside another row, as kOthersClockwise does at
// {others}. Long texts are adjacent literals joined by the compiler, so each piece needs its own
// space at the join.
constexpr TopicText kTopics[] = {
    {Topic::kHeading, "{n} in base {given}"},
    {Topic::kTitle, "{n} in base {b} — rosace"},
    {Topic::kPicture,
     "The picture shows the number {n} in base {b}. The {n} possible remainders of a division by "
     "{n}, from 0 to {n1}, are spaced evenly round a circle, with 0 at the top and {others}."},
    {Topic::kOthersClockwise, "the others following clockwise"},
    {Topic::kOneAtTheBottom, "1 at the bottom"},
    {Topic::kBaseGiven,
     "The base was given as {given}, and only its remainder modulo {n} matters to the figure: "
     "{given} ≡ {b} (mod {n}), so the figure is that of base {b}."},
    {Topic::kDivision,
     "To write a fraction k/{n} in base {bd}, do the long division learnt at school: at each step "
     "the remainder r is multiplied by {bd}; dividing by {n} gives the next digit, and what is left "
     "over, r × {bd} mod {n}, is the next remainder."},
    {Topic::kDivisionNoDigits,
     "The figure follows the remainders of a division by {n}: each remainder r is followed by "
     "r × {b} mod {n}. A base below 2 writes no digits, but its remainders still make a figure."},
    {Topic::kDivisionBaseTooLarge,
     "The figure follows the remainders of a division by {n}: each remainder r is followed by "
     "r × {b} mod {n}. The base as given lies beyond {int_max}, the largest number the program's "
     "arithmetic holds, so its digits are not written here, and base {b} writes none."},
    {Topic::kChords,
     "Each chord joins a remainder r to the next one, r × {b} mod {n}. With only {n} remainders to "
     "choose from, they are bound to come round again, and the path closes into a cycle: a polygon "
     "for a cycle of three remainders or more, a single chord (a segment) for a cycle of two, a "
     "white dot for a remainder that is its own successor."},
    {Topic::kOnlyCycles,
     "Only the cycles are drawn: a remainder met before a cycle begins is never joined to the next "
     "one, and neither is 0."},
    {Topic::kBeforeCycleHere, "Here the remainders of 1/{n} before its cycle, {pre_list}, stay unjoined."},
    {Topic::kBeforeCycleHereOne, "Here the remainder of 1/{n} before its cycle, {pre_list}, stays unjoined."},
    {Topic::kMirror, "The remainders r and {n} − r have mirrored cycles, since ({n} − r) × {b} ≡ −(r × {b}) "
                     "(mod {n}): every figure is symmetric about the vertical line through 0."},
    {Topic::kCycleDigits,
     "A cycle of L remainders is a block of L digits that repeats for ever in the expansion of the "
     "fraction."},
    {Topic::kColours,
     "Where lines cross, each line that passes over a pixel steps it on to the next colour of the "
     "figure's palette, and the palette depends on n. For {n} (palette level {level}), a pixel "
     "crossed: {colours}."},
    {Topic::kTimesOnce, "once"},
    {Topic::kTimesOne, "{a} times"},
    {Topic::kTimesTwo, "{a} or {z} times"},
    {Topic::kTimesRange, "{a} to {z} times"},
    {Topic::kTimesOrMore, "{a} times or more"},
    {Topic::kColourRun, "{times}, {colour}"},
    {Topic::kBeyondScreens,
     "The program's own screens stop at {limit} (the prime {limit_up} is reached by Alt-Up only): no "
     "screen of the program draws {n}, which is explained here all the same."},
    {Topic::kPrime,
     "{n} is a prime number (\"Prem={n}\"): nothing divides it but 1 and itself. The number just "
     "below it factorises as {n1} = {factors_n1}, which the screen writes \"p-1={screen_n1}\"."},
    {Topic::kPrimeBelowPrime,
     "{n} is a prime number (\"Prem={n}\"): nothing divides it but 1 and itself. The number just "
     "below it, {n1}, is prime too (\"p-1={screen_n1}\")."},
    {Topic::kPrimeTwo,
     "2 is a prime number (\"Prem=2\"), the smallest one. The number just below it is 1, which has "
     "no prime factor (\"p-1={screen_n1}\")."},
    {Topic::kComposite,
     "{n} is not a prime (\"Non premier\"): {n} = {factors}, written \"{n}={screen_factors}\" on "
     "the screen."},
    {Topic::kBaseLine,
     "\"Base={b}+{n}n\" is a reminder that only the base modulo {n} matters: the bases {b}, "
     "{b} + {n}, {b} + 2 × {n} and so on give the same remainders, and so the same figure."},
    {Topic::kBaseZero,
     "\"Base={n}n\": the base is a multiple of {n}. The very first step leaves a remainder of 0, "
     "since r × {b} is a multiple of {n}: the division of every fraction k/{n} stops there. The screen says "
     "so with "
     "\"Toujours juste\" (always exact) and one white dot, the remainder 0."},
    {Topic::kInverse,
     "\"BInv={inv}+{n}n\": {inv} is the inverse of {b} modulo {n}, because {b} × {inv} = {product}, "
     "which leaves 1 when divided by {n}. Base {inv} has the same cycles, run the other way round."},
    {Topic::kInverseSelf,
     "\"BInv={inv}+{n}n\": {b} is its own inverse modulo {n}, because {b} × {b} = {product}, which "
     "leaves 1 when divided by {n}. Two steps therefore bring every remainder back to itself, "
     "r × {b} × {b} ≡ r (mod {n}), so no cycle holds more than two remainders: the figure has only "
     "white dots and single chords."},
    {Topic::kNoInverse,
     "The greatest common divisor of {b} and {n} is {gcd}, so {b} has no inverse modulo {n} and "
     "the screen shows no \"BInv\" line."},
    {Topic::kSinglePeriod,
     "The order of {b} modulo {n}, the smallest exponent e ≥ 1 with {b}^e ≡ 1 (mod {n}), which the "
     "screen calls its period, is {period} = {n} − 1: every fraction k/{n} follows the same cycle, through "
     "every "
     "non-zero remainder. The screen shows this with \"LngPer={n1}=p-1\" and \"Seule periode\": a "
     "base with a single period. In other words, {b} is a primitive root of {n}, and {n} is a "
     "full-reptend prime in base {b}."},
    {Topic::kPrimePeriod,
     "The order of {b} modulo {n}, the smallest exponent e ≥ 1 with {b}^e ≡ 1 (mod {n}), which the "
     "screen calls its period, is {period}: the {n1} non-zero remainders split into {cycles} cycles of "
     "{period} "
     "remainder{period_s} each (\"NbPer:{cycles}\", \"LngPer:{period}\"), {shape}."},
    {Topic::kShapePolygon, "each drawn as a polygon"},
    {Topic::kShapeChord, "each drawn as a single chord"},
    {Topic::kShapeDot, "each a white dot"},
    {Topic::kCompositeCoprime,
     "Because {n} is not prime, the cycles need not all have the same length: the one through 1 "
     "has {period} remainder{period_s}, and the {n1} non-zero remainders fall into {cycles} "
     "cycle{cycles_s} (\"NbPer:{cycles}\"): {lengths}. Their lengths add up to {total}, the figure "
     "in \"Fin à :{total}\"."},
    {Topic::kLengthRun, "{count} of length {length}"},
    {Topic::kSharedFactor,
     "{b} and {n} have the common factor {gcd}, so the expansion of 1/{n} has {preperiod} "
     "digit{preperiod_s} before the repeating block, whose length is {period}. Only the multiples "
     "of {t} ever come back: they make up {cycles} cycle{cycles_s}, {total} remainder{total_s} in "
     "all (\"Fin à :{total}\"), the share {total}/{n1} of the non-zero remainders shown by the bar "
     "at the top right. Fractions k/{n} whose numerator k is a multiple of {s} terminate, and the "
     "figure stops at the first of them, k = {s}, with a white dot at remainder 0."},
    {Topic::kTerminating,
     "Every prime factor of {n} divides {b}, so every fraction k/{n} has a finite expansion in "
     "base {b} ({preperiod} digit{preperiod_s} for 1/{n}). There are no cycles at all: the screen "
     "shows \"Toujours juste\" (always exact) and a white dot at remainder 0."},
    {Topic::kBaseOne,
     "In base 1 each remainder is taken straight back to itself: every non-zero remainder is a "
     "cycle of its own, a white dot (\"NbPer:{cycles}\")."},
    {Topic::kFermat,
     "By Fermat's little theorem, {b}^{n1} ≡ 1 (mod {n}), as {n} is prime: the order of a base "
     "prime to {n} always divides {n1}."},
    {Topic::kEuler,
     "By Euler's theorem, {b}^φ({n}) ≡ 1 (mod {n}), where φ({n}) = {phi} is Euler's totient of "
     "{n}, the count of whole numbers from 1 to {n} with no factor in common with {n}: so the "
     "length of every cycle divides {phi}."},
    {Topic::kCarmichael,
     "{n} is moreover a Carmichael number: it has no square factor, and each of its prime factors, "
     "less 1, divides {n1}. So b^{n1} ≡ 1 (mod {n}) for every base b prime to {n}, just as if {n} "
     "were prime, and here too every cycle length divides {n1}: Fermat's little theorem alone "
     "cannot tell {n} from a prime."},
    {Topic::kClasses,
     "As {b} is prime to {n}, a remainder r and the next one, r × {b} mod {n}, have the same "
     "greatest common divisor with {n}: the remainders that share it stay together on cycles of "
     "their own, such as those whose gcd with {n} is {cd}: {clist}"},
    {Topic::kGraine,
     "\"Graine = {g}\" (the seed): {g} is the smallest base from 2 upwards with a single period, "
     "that is the smallest primitive root of {n}. Its powers {g}, {g}², {g}³, … run through every "
     "non-zero remainder, so every non-zero remainder is a power of {g}."},
    {Topic::kGraineDefined,
     "\"Graine = {g}\" (the seed): {g} is the smallest base from 2 upwards with a single period, a "
     "base whose fractions k/{n} all share one cycle through every non-zero remainder; such a base "
     "is a primitive root of {n}, and {g} is the smallest one. Its powers {g}, {g}², {g}³, … run "
     "through every non-zero remainder, so every non-zero remainder is a power of {g}."},
    {Topic::kGraineTwo,
     "\"Graine = {g}\": the program's search starts at 2 and stops at {g}, which is 1 modulo 2. "
     "The one primitive root of 2 is 1, whose single cycle is the remainder 1."},
    {Topic::kExponentFull,
     "\"{b}≡({g}^{e}){n}\": {b} ≡ {g}^{e} (mod {n}); the exponent {e} is the discrete logarithm "
     "(or index) of {b} to the base {g}. It has no factor in common with {n1}, and that is exactly "
     "why {b} is a primitive root as well: in general {g}^e has the order {n1}/gcd(e, {n1})."},
    {Topic::kExponentPartial,
     "\"{b}≡({g}^{e}){n}\": {b} ≡ {g}^{e} (mod {n}); the exponent {e} is the discrete logarithm "
     "(or index) of {b} to the base {g}. The gcd of {e} and {n1} is {d}, so the order of {b} is "
     "{n1}/{d} = {period}."},
    {Topic::kExponentSeed,
     "\"{b}≡({g}^{e}){n}\": the base is the seed itself, {b} ≡ {g}^{e} (mod {n}), and its discrete "
     "logarithm (or index) to the base {g} is {e}. In general {g}^e has the order {n1}/gcd(e, {n1}), "
     "so the primitive roots of {n} are the powers {g}^e with e prime to {n1}."},
    {Topic::kInverseExponent,
     "\"{inv}≡({g}^{e2}){n}\": the inverse has the exponent {e2}, because {e} + {e2} = {esum} is "
     "a multiple of {n1}."},
    {Topic::kProduct, "\"{lo}*{q}={n1}\": the smaller of the base and its inverse divides {n1}."},
    {Topic::kProductLarger,
     "\"{hi}*{q2}={n1} !\": the larger one divides {n1} too, which the screen flags in its warning "
     "colour."},
    {Topic::kProductSelf, "\"{lo}*{q}={n1}\": the base, which is its own inverse, divides {n1}."},
    {Topic::kNbBases,
     "\"Nb bases = {nb}\": the bases from 1 to {n1} with a single period number {nb}. Every "
     "non-zero remainder is a power {g}^e with e from 1 to {n1}, and {g}^e has the order "
     "{n1}/gcd(e, {n1}): it has a single period exactly when gcd(e, {n1}) = 1. So they number "
     "φ({n1}), Euler's totient of {n1}, the count of whole numbers from 1 to {n1} with no factor "
     "in common with {n1}. That is {pct}% of the bases (\"Abondance\", the program's own word for "
     "this share, nothing to do with the abundant numbers of arithmetic), written "
     "\"Abond.={nb}/{n1}\"{lowest}."},
    {Topic::kAbondLowest, ", or \"Abond.={nbr}/{n1r}\" in lowest terms"},
    {Topic::kNbBasesTwo,
     "\"Nb bases = 0\": the program counts the numbers from 1 to n − 2 that have no factor in "
     "common with n − 1, and for 2 there are none, although base 1 does have a single period "
     "modulo 2."},
    {Topic::kRemainders, "The remainders of 1/{n}, in order: {remainders}"},
    {Topic::kDivisionRows, "The long division of 1/{n} in base {bd}, row by row: {rows}; {end}"},
    {Topic::kDivisionRow, "{r} × {bd} = {t} = {q} × {n} + {r2}, digit {q}, next remainder {r2}"},
    {Topic::kDivisionBack, "the remainder {r} has come back, and the digits repeat from there."},
    {Topic::kDivisionEnds, "the remainder 0 ends the division."},
    {Topic::kDivisionGoesOn, "and so on."},
    {Topic::kRepetend,
     "So, in base {bd}, 1/{n} = {notation}: the digits in parentheses repeat for ever.{cut}"},
    {Topic::kRepetendCut,
     " The repeating block has {length} digits, of which the first {shown} are written."},
    {Topic::kTerminates, "So, in base {bd}, 1/{n} = {notation}, and the expansion ends there."},
    {Topic::kNoDigits, "A base below 2 has no digits to write: only the remainders tell the story."},
    {Topic::kNoDigitsTooLarge,
     "The base as given is too large for its digits to be written here: only the remainders tell the "
     "story."},
    {Topic::kPlanHeading, "The bases of {n} on a dial"},
    {Topic::kPlanDial,
     "The plan sets out every base from 0 to {n1} on a dial, evenly spaced: base 0 at the top, "
     "{others}."},
    {Topic::kPlanMarks,
     "Two marks on the rim point to the base {b} and to its inverse; the left-hand column names "
     "them."},
    {Topic::kPlanMarkSelf,
     "A mark on the rim points to the base {b}, which is its own inverse; the left-hand column "
     "names it."},
    {Topic::kPlanMarkAlone,
     "A mark on the rim points to the base {b}, which has no inverse; the left-hand column names "
     "it."},
    {Topic::kPlanSpokes,
     "Each spoke from the centre is a base with a single period, a base of period {n1}, whose "
     "fractions k/{n} all share one cycle through every non-zero remainder: there are {nb} of them "
     "(\"Nb bases = {nb}\"), the smallest from 2 up being {g} (\"Graine = {g}\")."},
    {Topic::kPlanSpokesTwo,
     "Each spoke from the centre is a base with a single period: the program counts none for 2 "
     "(\"Nb bases = 0\"), although base 1 has one."},
    {Topic::kPlanBaseSingle, "Base {b} is one of them, so the screen says \"Période unique\"."},
    {Topic::kPlanBaseNotSingle, "Base {b} is not one of them: its period is {period}."},
    {Topic::kPlanMultiples,
     "Of these bases, {mcount} divide {n1} (\"Multiples:\"), each listed with its inverse: "
     "{mlist}. The keys F1 to F10 take one of the first ten as the new base."},
    {Topic::kPlanOneMultiple,
     "Of these bases only one divides {n1} (\"Multiples:\"), shown with its inverse as {mlist}. "
     "The key F1 takes it as the new base."},
    {Topic::kPlanNoMultiples, "None of these bases divides {n1}, so the plan shows no \"Multiples:\" list."},
    {Topic::kPlanSymmetric,
     "As {n1} is a multiple of 4, −1 ≡ {g}^{half} (mod {n}) with an even exponent {half}: turning "
     "i into {n} − i never changes whether a base has a single period. The drawing is symmetric "
     "(\"Symétrique\")."},
    {Topic::kPlanAntisymmetric,
     "As {n1} is not a multiple of 4, −1 ≡ {g}^{half} (mod {n}) with an odd exponent {half}: of i "
     "and {n} − i, at most one has a single period (\"AntiSymétrique\", antisymmetric)."},
    {Topic::kPlanSymmetryTwo,
     "For 2 the only base is 1, its own mirror image: the screen says \"Symétrique\" in its "
     "warning colour, since 2 − 1 is not a multiple of 4."},
    {Topic::kPlanComposite,
     "As {n} is not prime, no base has a single period (a period of {n1}, one cycle through "
     "every non-zero remainder): modulo {n}, a multiple of {cd} stays a multiple of {cd} whatever it "
     "is multiplied by, so it never shares a cycle with 1. The plan marks on the rim the {selfinv} "
     "bases that are their own inverse (i × i ≡ 1), and draws from each base a stroke towards the "
     "centre, the longer the greater its total period: a stroke that reaches the centre is a base "
     "with no factor in common with {n}."},
    {Topic::kPlanTotal,
     "\"TotPer={total}\": the cycles of base {b} hold {total} remainder{total_s} in all; the bars "
     "at the top right show that as the share {total}/{n1}."},
    {Topic::kPlanInverse, "\"BaseInv={inv}\": the inverse of {b} modulo {n} is {inv}."},
    {Topic::kPlanNoInverse,
     "{b} has a factor in common with {n}, so it has no inverse: the screen says \"Pas "
     "d'inverse\" (or \"BaseInv=0\" on the plan of a prime)."},
    {Topic::kPointHeading, "The remainder {r} of {n} in base {b}"},
    {Topic::kPointRow, "r = {r}: {r} × {b} = {t} = {q} × {n} + {r2}, digit {q}, next remainder {r2}."},
    {Topic::kPointCycle,
     "It lies on a cycle of {length} remainder{length_s}, {drawn}; the smallest k whose fraction "
     "k/{n} runs through it is {k}."},
    {Topic::kPointDrawnPolygon, "drawn as a polygon"},
    {Topic::kPointDrawnChord, "drawn as a single chord"},
    {Topic::kPointDrawnDot, "its own successor, drawn as a white dot"},
    {Topic::kPointBefore,
     "It lies on no cycle: it comes before one, and is never joined; the smallest k whose fraction "
     "k/{n} reaches it is {k}."},
    {Topic::kPointZero,
     "0 lies on no cycle: a fraction whose remainders reach 0 terminates there, and the smallest k "
     "whose fraction k/{n} does so is {k}."},
    {Topic::kPointZeroNone,
     "0 lies on no cycle, and no fraction k/{n} reaches it: each of them repeats for ever."},
    {Topic::kGlossaryHeading, "The texts on the screen"},
};
// Stops the build when a row is missing, extra, empty or out of place: with kHeading and kTitle
// swapped, the first row would hold key 1 at index 0. A new Topic therefore needs its row here at
// the same position as in the enum. The check does not read the {name} fields. A misspelt field
// name still compiles, and fill() then leaves it in the sentence with its braces. Nor does it
// notice two texts exchanged under keys that stayed in order.
static_assert(complete(kTopics));

// These meanings hold no {name} fields: n, b, k, i and e are plain letters, so one text serves for
// whatever numbers the screen shows. A label is recognised by its shape, with its numbers made
// '#', which is why kFraction must explain both the figure's use and the plan's. For n = 7 and b =
// 5, the inverse is 3 (5 × 3 = 15 = 2 × 7 + 1), the seed is 3 and the exponent is 5 (3^5 = 243 =
// 34 × 7 + 5). Two bases have a single period, 3 and 5, so the share is 2/6, then 1/3 in lowest
// terms.
constexpr LabelText kGlossary[] = {
    {Label::kPrem, "the number n, when it is prime."},
    {Label::kPMinus1, "n − 1 broken into prime factors."},
    {Label::kFactorisation, "a number broken into prime factors (the number, the base or its inverse)."},
    {Label::kPremier, "the base or its inverse, when it is prime (premier)."},
    {Label::kNonPremier, "n is not prime."},
    {Label::kBase, "the base b; every base b + kn gives the same picture."},
    {Label::kBaseMultiple, "the base is a multiple of n."},
    {Label::kBInv, "the inverse i of the base modulo n: b × i ≡ 1."},
    {Label::kGraine,
     "the seed: the smallest base from 2 up with a single period, the smallest primitive root of n."},
    {Label::kExponent, "b is the seed g to the power e, modulo n: e is the discrete logarithm (index) of b."},
    {Label::kProduct, "the smaller of the base and its inverse divides n − 1."},
    {Label::kProductLarger, "the larger one divides n − 1 as well (flagged in the warning colour)."},
    {Label::kNbBases, "how many bases have a single period: φ(n − 1)."},
    {Label::kAbondance, "that count as a percentage of the n − 1 bases (the program's own word, not the "
                        "abundant numbers of arithmetic)."},
    {Label::kAbond, "the same share as a fraction, then in lowest terms."},
    {Label::kMorvel, "the author's signature, under the picture of a composite number."},
    {Label::kDalvennec, "the author's signature."},
    {Label::kFin, "the picture is finished (the end)."},
    {Label::kToujoursJuste, "every fraction k/n terminates: there is no cycle (always exact)."},
    {Label::kFraction,
     "on the figure, the share of remainders that come back (the bar at the top), then in lowest "
     "terms; on the plan, a base that divides n − 1 followed by its inverse."},
    {Label::kCptPer, "how many remainders the cycles drawn so far cover."},
    {Label::kFinA, "the total to reach: the lengths of all the cycles added up."},
    {Label::kLngPerFull, "the period is n − 1: one cycle runs through every non-zero remainder."},
    {Label::kSeulePeriode, "every fraction k/n has the same cycle (a single period)."},
    {Label::kDivid, "the numerator k of the fraction being drawn."},
    {Label::kLngPer, "the length of the current cycle (the order of the base for a prime n)."},
    {Label::kNoPer, "the number of the last cycle drawn."},
    {Label::kDerDiv, "the numerator k that gave that cycle."},
    {Label::kNbPer, "how many different cycles there are, once the picture is done."},
    {Label::kAie, "a warning: the cycles drawn do not add up to the expected total."},
    {Label::kResidue, "the remainders round the circle, for n below 62."},
    {Label::kPremierPlan, "the prime whose bases the plan shows."},
    {Label::kBasePlan, "the current base on the plan."},
    {Label::kBaseInv, "its inverse modulo n (0 when there is none)."},
    {Label::kPeriodeUnique, "the current base has a single period."},
    {Label::kMultiples, "the single-period bases that divide n − 1."},
    {Label::kOneMultiple, "F1 takes this base."},
    {Label::kSomeMultiples, "the keys F1 to Fk take one of these bases."},
    {Label::kEtDautre, "there are more than ten; the others are only marked on the rim."},
    {Label::kSymetrique, "for every base i, either i and n − i both have a single period or neither does."},
    {Label::kAntiSymetrique, "i and n − i never both have a single period."},
    {Label::kAntiSymEtSym, "both at once, which would mean no base has a single period (a warning)."},
    {Label::kASymetrique, "neither (a warning: this should never happen)."},
    {Label::kNombre, "the number, when it is not prime."},
    {Label::kNFactorisation, "its prime factors."},
    {Label::kBaseComposite, "the current base."},
    {Label::kPasDinverse, "the base has a factor in common with n (no inverse)."},
    {Label::kTotPer, "the lengths of the base's cycles added up."},
    {Label::kPrompt, "the program is waiting for a key (press a key)."},
};
// label_meaning() reads a row by number and never looks at its key, so a misplaced row would put a
// wrong meaning beside a label with no error at run time. Several labels are close in sense, such
// as kPremier and kPremierPlan, or kBase, kBasePlan and kBaseComposite, and a slip among them
// would be hard to see on the page. The keys are compared here so that such a shift fails the
// build instead.
static_assert(complete(kGlossary));

// The words are bare, in lower case, without article or full stop, because kColourRun sets a
// colour after a comma: "{times}, {colour}" with "2 or 3 times" and "dark blue" reads "2 or 3
// times, dark blue". Keep them different from one another: two names sharing a word would pass the
// check below, yet a reader could not tell their crossings apart.
constexpr ColourText kColours[] = {
    {ColourName::kBlack, "black"},
    {ColourName::kDarkBlue, "dark blue"},
    {ColourName::kBlue, "blue"},
    {ColourName::kDarkGreen, "dark green"},
    {ColourName::kGreen, "green"},
    {ColourName::kDarkCyan, "dark cyan"},
    {ColourName::kCyan, "cyan"},
    {ColourName::kDarkRed, "dark red"},
    {ColourName::kRed, "red"},
    {ColourName::kDarkMagenta, "dark magenta"},
    {ColourName::kMagenta, "magenta"},
    {ColourName::kBrown, "brown"},
    {ColourName::kLightGrey, "light grey"},
    {ColourName::kDarkGrey, "dark grey"},
    {ColourName::kLightBlue, "light blue"},
    {ColourName::kLightGreen, "light green"},
    {ColourName::kLightCyan, "light cyan"},
    {ColourName::kLightRed, "light red"},
    {ColourName::kPink, "pink"},
    {ColourName::kYellow, "yellow"},
    {ColourName::kLightYellow, "light yellow"},
    {ColourName::kWhite, "white"},
};
// ColourName runs from kBlack, 0, to kWhite, 21, so 22 rows are expected. The check has to stand
// in this file: the array is private to it, and its length is part of its type only here. Once
// handed out as a span, the length is a run-time value that complete() cannot take.
static_assert(complete(kColours));

}  // namespace

// The span points into the table and copies nothing. The tables and the literals they refer to
// last as long as the program, so callers may keep the span and the views taken from its rows.
// These three functions are the only way to the tables from outside, as the unnamed namespace
// hides the arrays. Their declarations stand in tables.cpp and not in texts.h, so a function
// renamed here alone still compiles and fails only at the link.
std::span<const ColourText> english_colours() { return kColours; }

// sentences_json() walks these rows from 0 up to kCount, and the panel then names a sentence by
// the same number: kPicture goes to the page as 2. Moving a row thus means moving it in the enum
// and in the French table too. The fields of a row must also agree with each other: for 1/7 in
// base 10, kDivisionRow takes r = 1, t = 10, q = 1 and r2 = 3 and reads "1 × 10 = 10 = 1 × 7 + 3,
// digit 1, next remainder 3".
std::span<const TopicText> english_topics() { return kTopics; }
// Only the meanings come from here. The heading above them is a sentence, Topic::kGlossaryHeading,
// which glossary_json() takes from the topics table, so a change to the glossary's title belongs
// there.
std::span<const LabelText> english_glossary() { return kGlossary; }

}  // namespace explain
