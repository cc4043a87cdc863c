// The words of the explanation, as data: one table of sentences and one
// glossary a language, each row keyed by what it explains. A sentence holds
// {name} fields that the explanation fills with the pair's figures.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace explain {

enum class Language { kFrench, kEnglish };
inline constexpr Language kLanguages[] = {Language::kFrench, Language::kEnglish};

// What a sentence explains, in the order the explanation gives them.
enum class Topic {
  kHeading,
  kTitle,
  kPicture,
  kDivision,
  kChords,
  kCycleDigits,
  kBrightness,
  kPrime,
  kComposite,
  kBaseLine,
  kBaseZero,
  kInverse,
  kNoInverse,
  kSinglePeriod,
  kPrimePeriod,
  kCompositeCoprime,
  kSharedFactor,
  kTerminating,
  kBaseOne,
  kGraine,
  kExponentFull,
  kExponentPartial,
  kInverseExponent,
  kProduct,
  kProductLarger,
  kNbBases,
  kNbBasesTwo,
  kRemainders,
  kDigits,
  kDigitsEnd,
  kDigitsTen,
  kPlanHeading,
  kPlanDial,
  kPlanMarks,
  kPlanMarkAlone,
  kPlanSpokes,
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

// A text of the page around the screen, keyed by the name its element
// carries (data-text, data-title, data-html in index.html) or by what the
// page says with it.
struct PageText {
  std::string_view key;
  std::string_view text;
};

struct TopicText {
  Topic topic;
  std::string_view text;
};
struct LabelText {
  Label label;
  std::string_view text;
};
// A label as the screens draw it: its shape (the code page 437 text with
// every number made '#') and how the glossary shows it (UTF-8).
struct LabelShape {
  Label label;
  std::string_view shape;
  std::string_view shown;
};

std::span<const TopicText> topic_table(Language language);
std::span<const LabelText> glossary_table(Language language);
std::span<const LabelShape> label_shapes();
std::span<const PageText> page_table(Language language);

// The row of a table; an absent row is a fault of the tables (their tests
// check that every row is there), and gives an empty text.
std::string_view topic_text(Language language, Topic topic);
std::string_view label_meaning(Language language, Label label);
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

}  // namespace explain
