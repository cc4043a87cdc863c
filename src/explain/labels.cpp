// The labels the figure and the plan view draw, by their shapes.
#include <algorithm>
#include <cctype>
#include <utility>

#include "explain/texts.h"

namespace explain {

namespace {

// Shapes in code page 437: \xf0 is the sign of congruence, \x85 an a with
// a grave accent, \x82 an e with an acute one, \x01 a smiling face.
constexpr LabelShape kShapes[] = {
    {Label::kPrem, "Prem=#", "Prem=n"},
    {Label::kPMinus1, "p-#=#", "p-1=…"},
    {Label::kFactorisation, "#=#", "m=p^axq…"},
    {Label::kPremier, "# premier", "m premier"},
    {Label::kNonPremier, "Non premier", "Non premier"},
    {Label::kBase, "Base=#+#n", "Base=b+nn"},
    {Label::kBaseMultiple, "Base=#n", "Base=nn"},
    {Label::kBInv, "BInv=#+#n", "BInv=i+nn"},
    {Label::kGraine, "Graine =#", "Graine = g"},
    {Label::kExponent, "#\xf0(#)#", "b≡(g^e)n"},
    {Label::kProduct, "#*#=#", "a*q=n-1"},
    {Label::kProductLarger, "#*#=# !", "a*q=n-1 !"},
    {Label::kNbBases, "Nb bases =#", "Nb bases = φ"},
    {Label::kAbondance, "Abondance=#%", "Abondance=…%"},
    {Label::kAbond, "Abond.=#/#", "Abond.=φ/(n-1)"},
    {Label::kMorvel, "\x01 Morvel", "☺ Morvel"},
    {Label::kDalvennec, "Ru.Dalvennec", "Ru.Dalvennec"},
    {Label::kFin, "Fin", "Fin"},
    {Label::kToujoursJuste, "Toujours juste", "Toujours juste"},
    {Label::kFraction, "#/#", "a/c"},
    {Label::kCptPer, "CptPer:#", "CptPer:c"},
    {Label::kFinA, "Fin \x85 :#", "Fin à :t"},
    {Label::kLngPerFull, "LngPer=#=p-#", "LngPer=L=p-1"},
    {Label::kSeulePeriode, "Seule periode", "Seule periode"},
    {Label::kDivid, "Divid:#", "Divid:k"},
    {Label::kLngPer, "LngPer:#", "LngPer:L"},
    {Label::kNoPer, "NoPer:#", "NoPer:c"},
    {Label::kDerDiv, "DerDiv:#", "DerDiv:k"},
    {Label::kNbPer, "NbPer:#", "NbPer:c"},
    {Label::kAie, "Aie:#/#", "Aie:t/c"},
    {Label::kResidue, "#", "0, 1, 2 …"},
    {Label::kPremierPlan, "Premier=#", "Premier=n"},
    {Label::kBasePlan, "Base   =#", "Base   =b"},
    {Label::kBaseInv, "BaseInv=#", "BaseInv=i"},
    {Label::kPeriodeUnique, "P\x82riode unique", "Période unique"},
    {Label::kMultiples, "Multiples:", "Multiples:"},
    {Label::kOneMultiple, "F# => #", "F1 => m"},
    {Label::kSomeMultiples, "F# \x85 F# => multiples", "F1 à Fk => multiples"},
    {Label::kEtDautre, "Et d'autre...", "Et d'autre..."},
    {Label::kSymetrique, "Sym\x82trique", "Symétrique"},
    {Label::kAntiSymetrique, "AntiSym\x82trique", "AntiSymétrique"},
    {Label::kAntiSymEtSym, "AntiSym et Sym!", "AntiSym et Sym!"},
    {Label::kASymetrique, "ASym\x82trique", "ASymétrique"},
    {Label::kNombre, "Nombre=#", "Nombre=n"},
    {Label::kNFactorisation, "n=#", "n=p^axq…"},
    {Label::kBaseComposite, "Base=#", "Base=b"},
    {Label::kPasDinverse, "Pas d'inverse", "Pas d'inverse"},
    {Label::kTotPer, "TotPer=#", "TotPer=t"},
    {Label::kPrompt, "Appuyez sur une touche", "Appuyez sur une touche"},
};

// A plain comparison, because bytes of the code page above 0x7F may be negative as char, which
// std::isdigit does not accept.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Replaces every `from` by `to` until none is left. Each step builds the
// text anew by appending: GCC 12 at -O3 sees an overlap that cannot happen
// in std::string::replace's copy and warns (-Wrestrict) otherwise.
void collapse(std::string& s, std::string_view from, std::string_view to) {
  // Searches from the start after each replacement, so chains fold up fully: "#x#x#" becomes "#x#"
  // and then "#". `to` must not contain `from`, or the loop would never end.
  for (auto at = s.find(from); at != std::string::npos; at = s.find(from)) {
    std::string next;
    next.append(s, 0, at).append(to).append(s, at + from.size());
    s = std::move(next);
  }
}

}  // namespace

std::span<const LabelShape> label_shapes() { return kShapes; }

// Reduces a drawn text to the form used in kShapes: each run of digits becomes one "#", then
// powers, products and decimals become a single "#" too. "12=2^2x3" goes through "#=#^#x#" and
// "#=#x#" to "#=#", and "Abondance=33.33%" gives "Abondance=#%". A shape in the table must already
// be in this reduced form, or no text can match it.
std::string shape_of(std::string_view text) {
  std::string s;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      // One "#" for the whole run; the inner loop stops on its last digit and the outer one then
      // steps past it.
      s += '#';
      while (i + 1 < text.size() && is_digit(text[i + 1])) ++i;
    } else {
      s += text[i];
    }
  }
  collapse(s, "#^#", "#");
  collapse(s, "#x#", "#");
  collapse(s, "#.#", "#");
  // Drops the one space left before a number, so "Base= 7" and "Base=10" have the same shape.
  collapse(s, "= #", "=#");
  return s;
}

std::optional<Label> label_of(std::string_view text) {
  // A text made only of \xdb, the full block of code page 437, is no label. The test for empty is
  // needed because all_of is true of an empty range; an empty text then finds no row either.
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '\xdb'; })) {
    return std::nullopt;
  }
  const std::string shape = shape_of(text);
  // The whole shape must match, not just its beginning, and the first row wins, so two labels with
  // the same shape would hide the later one.
  for (const LabelShape& row : kShapes) {
    if (row.shape == shape) return row.label;
  }
  return std::nullopt;
}

// Gives the form for the reader, in UTF-8, while the shapes are in code page 437. A label without
// a row gives an empty view.
std::string_view label_shown(Label label) {
  for (const LabelShape& row : kShapes) {
    if (row.label == label) return row.shown;
  }
  return {};
}

}  // namespace explain
