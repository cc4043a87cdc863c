// The words of the explanation, as data: one table of sentences and one
// glossary a language, each row keyed by what it explains. A sentence holds
// {name} fields that the explanation fills with the pair's figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace explain {

enum class Language { kFrench, kEnglish };
inline constexpr Language kLanguages[] = {Language::kFrench, Language::kEnglish};

// What a sentence explains, in the order the explanation gives them. A
// row whose name ends a fragment (kTimes..., kShape..., kColourRun,
// kLengthRun, kDivisionRow, kAbondLowest, kRepetendCut) is a piece that
// other sentences take as a field.
enum class Topic {
  kHeading,
  kTitle,
  kPicture,
  kOthersClockwise,
  kOneAtTheBottom,
  kBaseGiven,
  kDivision,
  kDivisionNoDigits,
  kDivisionBaseTooLarge,
  kChords,
  kOnlyCycles,
  kBeforeCycleHere,
  kBeforeCycleHereOne,
  kMirror,
  kCycleDigits,
  kColours,
  kTimesOnce,
  kTimesOne,
  kTimesTwo,
  kTimesRange,
  kTimesOrMore,
  kColourRun,
  kBeyondScreens,
  kPrime,
  kPrimeBelowPrime,
  kPrimeTwo,
  kComposite,
  kBaseLine,
  kBaseZero,
  kInverse,
  kInverseSelf,
  kNoInverse,
  kSinglePeriod,
  kPrimePeriod,
  kShapePolygon,
  kShapeChord,
  kShapeDot,
  kCompositeCoprime,
  kLengthRun,
  kSharedFactor,
  kTerminating,
  kBaseOne,
  kFermat,
  kEuler,
  kCarmichael,
  kClasses,
  kGraine,
  kGraineDefined,
  kGraineTwo,
  kExponentFull,
  kExponentPartial,
  kExponentSeed,
  kInverseExponent,
  kProduct,
  kProductLarger,
  kProductSelf,
  kNbBases,
  kAbondLowest,
  kNbBasesTwo,
  kRemainders,
  kDivisionRows,
  kDivisionRow,
  kDivisionBack,
  kDivisionEnds,
  kDivisionGoesOn,
  kRepetend,
  kRepetendCut,
  kTerminates,
  kNoDigits,
  kNoDigitsTooLarge,
  kPlanHeading,
  kPlanDial,
  kPlanMarks,
  kPlanMarkSelf,
  kPlanMarkAlone,
  kPlanSpokes,
  kPlanSpokesTwo,
  kPlanBaseSingle,
  kPlanBaseNotSingle,
  kPlanMultiples,
  kPlanOneMultiple,
  kPlanNoMultiples,
  kPlanSymmetric,
  kPlanAntisymmetric,
  kPlanSymmetryTwo,
  kPlanComposite,
  kPlanTotal,
  kPlanInverse,
  kPlanNoInverse,
  kPointHeading,
  kPointRow,
  kPointCycle,
  kPointDrawnPolygon,
  kPointDrawnChord,
  kPointDrawnDot,
  kPointBefore,
  kPointZero,
  kPointZeroNone,
  kGlossaryHeading,
  kCount
};

// Every distinct text the figure and the plan view draw, by its shape
// (label_of below).
enum class Label {
  kPrem,
  kPMinus1,
  kFactorisation,
  kPremier,
  kNonPremier,
  kBase,
  kBaseMultiple,
  kBInv,
  kGraine,
  kExponent,
  kProduct,
  kProductLarger,
  kNbBases,
  kAbondance,
  kAbond,
  kMorvel,
  kDalvennec,
  kFin,
  kToujoursJuste,
  kFraction,
  kCptPer,
  kFinA,
  kLngPerFull,
  kSeulePeriode,
  kDivid,
  kLngPer,
  kNoPer,
  kDerDiv,
  kNbPer,
  kAie,
  kResidue,
  kPremierPlan,
  kBasePlan,
  kBaseInv,
  kPeriodeUnique,
  kMultiples,
  kOneMultiple,
  kSomeMultiples,
  kEtDautre,
  kSymetrique,
  kAntiSymetrique,
  kAntiSymEtSym,
  kASymetrique,
  kNombre,
  kNFactorisation,
  kBaseComposite,
  kPasDinverse,
  kTotPer,
  kPrompt,
  kCount
};

// The names the explanation gives the figure's colours (colours.h gives
// each its RGB).
enum class ColourName {
  kBlack,
  kDarkBlue,
  kBlue,
  kDarkGreen,
  kGreen,
  kDarkCyan,
  kCyan,
  kDarkRed,
  kRed,
  kDarkMagenta,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kPink,
  kYellow,
  kLightYellow,
  kWhite,
  kCount
};

// A row of a table of words: what it explains and the text. Each language
// holds its rows in the order of the enum, one for each value, which
// complete() checks at build time.
template <typename Key>
struct Row {
  Key key;
  std::string_view text;
};
using TopicText = Row<Topic>;
using LabelText = Row<Label>;
using ColourText = Row<ColourName>;

template <typename Key, std::size_t N>
constexpr bool complete(const Row<Key> (&rows)[N]) {
  if (N != static_cast<std::size_t>(Key::kCount)) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].key) != i || rows[i].text.empty()) return false;
  }
  return true;
}

// A label as the screens draw it: its shape (the code page 437 text with
// every number made '#') and how the glossary shows it (UTF-8).
struct LabelShape {
  Label label;
  std::string_view shape;
  std::string_view shown;
};

std::span<const TopicText> topic_table(Language language);
std::span<const LabelText> glossary_table(Language language);
std::span<const ColourText> colour_table(Language language);
std::span<const LabelShape> label_shapes();

// The text of a row; every row is there by construction.
std::string_view topic_text(Language language, Topic topic);
std::string_view label_meaning(Language language, Label label);
std::string_view colour_word(Language language, ColourName colour);
std::string_view label_shown(Label label);

// The shape of a drawn text: numbers, factorisations and decimals each
// become '#'; blanks between '=' and a number go.
std::string shape_of(std::string_view cp437_text);
// The label of a drawn text, or none for a text that is no label (the
// blocks that erase a field).
std::optional<Label> label_of(std::string_view cp437_text);

using Fields = std::map<std::string, std::string, std::less<>>;
// The text with every {name} replaced by its field; a name without a field
// stays as it stands, braces and all.
std::string fill(std::string_view text, const Fields& fields);

// Calls visit(open, close) for the braces of each {name} field of a text,
// in order, as fill() reads them: a '{' up to the next '}', then on after
// it; a '{' with no '}' after it ends the fields.
template <typename Visit>
void each_field(std::string_view text, Visit visit) {
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return;
    visit(open, close);
    open = close + 1;
  }
}

}  // namespace explain
