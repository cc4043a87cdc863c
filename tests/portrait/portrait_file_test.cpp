// The portrait file without a screen: the writer's exact text, the
// positional reader, the random replacements and the fitting of a name.
#include "portrait/portrait_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/platform/platform.h"
#include "portrait/portrait.h"

namespace {

using portrait::PortraitReader;

std::vector<std::int32_t> Valeurs(const std::string& octets, int lectures) {
  PortraitReader lecteur{gfx::DosTextReader(octets)};
  std::vector<std::int32_t> valeurs;
  for (int i = 0; i < lectures; ++i) valeurs.push_back(lecteur.read_value());
  return valeurs;
}

TEST(portrait_text, SixtyFiveLinesInCrLfWithTheTableAsIs) {
  std::int32_t table[15][4] = {};
  for (int k = 1; k <= 12; ++k) {
    table[k][0] = table[k][2] = 7;
    table[k][1] = table[k][3] = 3;
  }
  table[4][1] = -12;
  table[9][2] = 0;
  table[12][3] = INT32_MIN;
  table[0][0] = table[13][1] = table[14][2] = 99;  // rows outside the keys: never written

  std::string attendu;
  for (int k = 1; k <= 12; ++k) {
    attendu += "touche F" + std::to_string(k) + "\r\n";
    for (int c = 0; c < 4; ++c) attendu += std::to_string(table[k][c]) + "\r\n";
  }
  attendu +=
      "\r\n1 - Nombre pour la touche\r\n2 - Base pour la touche\r\n"
      "3 - Nombre pour <Shift> la touche\r\n4 - Base pour <Shift> la touche\r\n";
  const std::string texte = portrait::portrait_text(table);
  EXPECT_EQ(texte, attendu);

  int lignes = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\n') {
      ++lignes;
      ASSERT_GT(i, 0u);
      EXPECT_EQ(texte[i - 1], '\r') << "line " << lignes;
    }
  }
  EXPECT_EQ(lignes, 65);
  EXPECT_NE(texte.find("\r\n-12\r\n"), std::string::npos);
  EXPECT_NE(texte.find("\r\n-2147483648\r\n"), std::string::npos);
  EXPECT_EQ(texte.find("99"), std::string::npos);
}

TEST(portrait_text, ReadsBackThroughTheReader) {
  std::int32_t table[15][4] = {};
  for (int k = 1; k <= 12; ++k)
    for (int c = 0; c < 4; ++c) table[k][c] = 1000 * k + 17 * c - 3000;
  PortraitReader lecteur{gfx::DosTextReader(portrait::portrait_text(table))};
  for (int k = 1; k <= 12; ++k) {
    lecteur.read_value();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(lecteur.read_value(), table[k][c]) << k << "," << c;
  }
  EXPECT_EQ(lecteur.line, 60);
}

struct CasLecture {
  const char* nom;
  std::string octets;
  std::vector<std::int32_t> valeurs;  // the values of the first reads
};

class LectureValeur : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureValeur, GivesTheValuesOfItsReads) {
  const CasLecture& cas = GetParam();
  EXPECT_EQ(Valeurs(cas.octets, static_cast<int>(cas.valeurs.size())), cas.valeurs);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureValeur,
    ::testing::Values(
        CasLecture{"LfEnds", "17\n-5\n+8\n", {17, -5, 8, 0}},
        CasLecture{"CrLfEnds", "17\r\n-5\r\n", {17, -5, 0}},
        CasLecture{"StrayCrsAreDropped", "1\r7\r\r\n", {17, 0}},
        CasLecture{"BlanksSignAndWords", "  +17 et d'autres mots\n\t-0042x\n", {17, -42}},
        CasLecture{"LettersOnlyAndEmptyLine", "abc\n\n- 5\n+-5\n9\n", {0, 0, 0, 0, 9}},
        CasLecture{"LastLineWithoutItsEnd", "12\n34", {12, 0, 0}},
        CasLecture{"EndByteCutsTheFile", "12\n34\n\x1a" "56\n78\n", {12, 34, 0, 0}},
        CasLecture{"EndByteInsideALine", "12\n34\x1a\n56\n", {12, 0, 0}},
        CasLecture{"EmptyFile", "", {0, 0, 0}},
        CasLecture{"DigitsBeyondRangeSaturate",
                   "99999999999999999999\n-99999999999999999999\n2147483647\n-2147483648\n",
                   {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}},
        // 79 characters a read: a line of 100 takes two reads, the second
        // holding its last 21 characters.
        CasLecture{"LongLineReadInPieces",
                   std::string(78, ' ') + "4" + std::string(16, ' ') + "12345\n6\n",
                   {4, 12345, 6, 0}},
        // A read that fills the buffer stops before the end of the file.
        CasLecture{"FullReadAtTheEnd", std::string(76, ' ') + "123", {123, 0}}),
    [](const ::testing::TestParamInfo<CasLecture>& param_info) { return param_info.param.nom; });

TEST(LectureValeur, CountsEveryReadAlsoPastTheEnd) {
  PortraitReader lecteur{
      gfx::DosTextReader(std::string(79, '5') + "  +8" + std::string(17, 'x') + "\n")};
  EXPECT_EQ(lecteur.read_value(), INT32_MAX);
  EXPECT_EQ(lecteur.line, 1);
  EXPECT_EQ(lecteur.read_value(), 8);  // the last 21 characters and the end
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lecteur.read_value(), 0);
  EXPECT_EQ(lecteur.line, 7);
}

TEST(Aleatoire, NumberFollowsTheRandomRange) {
  EXPECT_EQ(portrait::replacement_number(0, 150, 2350), 150);
  EXPECT_EQ(portrait::replacement_number(32767, 150, 2350), 150 + 2349);
  EXPECT_EQ(portrait::replacement_number(16384, 150, 2350), 150 + 1175);
  EXPECT_EQ(portrait::replacement_number(12345, 2, 5498), 2 + 12345LL * 5498 / 32768);
  EXPECT_EQ(portrait::replacement_number(32767, 2, 1), 2);
  EXPECT_EQ(portrait::replacement_number(32767, 2, 0), 2);
  // Truncation toward zero for a negative length.
  EXPECT_EQ(portrait::replacement_number(1, 6000, -500), 6000);
  EXPECT_EQ(portrait::replacement_number(32767, 6000, -500), 6000 - 499);
  // Far out of range it still gives a 32-bit value.
  EXPECT_EQ(portrait::replacement_number(32767, INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(Aleatoire, BaseLiesBelowItsNumber) {
  for (std::int32_t n : {3, 4, 7, 1013, 5500}) {
    for (int r = 0; r <= gfx::kRandMax; r += 97) {
      const std::int32_t b = portrait::replacement_base(r, n);
      EXPECT_GE(b, 2) << n << " " << r;
      EXPECT_LE(b, n == 3 ? 2 : n - 1) << n << " " << r;
      EXPECT_EQ(b, (std::int64_t{r} * n / 32768) % (n - 2) + 2);
    }
    EXPECT_LE(portrait::replacement_base(gfx::kRandMax, n), std::max(2, n - 1));
  }
  // Numbers the range of INIT.TXT may give out of the checks: no fault.
  for (std::int32_t n : {1, 0, -7, INT32_MIN, INT32_MAX})
    for (int r : {0, 1, 16384, 32767}) (void)portrait::replacement_base(r, n);
}

TEST(line_with_name, ShortNameIsShownWhole) {
  EXPECT_EQ(portrait::line_with_name("Revoyez votre fichier ", ".\\PORTRAIT.GAL", ""),
            "Revoyez votre fichier .\\PORTRAIT.GAL");
  EXPECT_EQ(portrait::line_with_name("Le fichier ", "", " n'existe pas"), "Le fichier  n'existe pas");
}

TEST(line_with_name, LongNameKeepsItsEndWithinOneLine) {
  const std::string avant = "Le fichier ";
  const std::string apres = " n'existe pas, il sera cr\x82\x82";
  // 38 fixed characters: a name of 40 makes a line of 78, the widest that
  // centred stays on the screen; one of 39 makes 77, which centred reaches
  // as far as 78 would.
  ASSERT_EQ(avant.size() + apres.size(), 38u);
  for (std::size_t longueur : {38u, 39u, 40u, 41u, 42u, 79u, 255u, 256u, 5000u}) {
    std::string nom(longueur, 'd');
    nom.back() = 'Z';
    const std::string ligne = portrait::line_with_name(avant, nom, apres);
    EXPECT_LE(ligne.size(), 78u) << longueur;
    EXPECT_EQ(ligne.substr(0, avant.size()), avant);
    EXPECT_EQ(ligne.substr(ligne.size() - apres.size()), apres);
    const int x = 321 - 8 * (static_cast<int>(ligne.size()) / 2);
    EXPECT_GE(x, 0);
    EXPECT_LE(x + 8 * static_cast<int>(ligne.size()), 640) << longueur;
    if (longueur <= 40) {
      EXPECT_EQ(ligne, avant + nom + apres);
    } else {
      EXPECT_EQ(ligne.size(), 78u) << longueur;
      EXPECT_EQ(ligne.substr(avant.size(), 3), "...");
      EXPECT_EQ(ligne[ligne.size() - apres.size() - 1], 'Z');
    }
  }
}

TEST(host_path, BackslashesSeparateFolders) {
  EXPECT_EQ(portrait::host_path(".\\PORTRAIT.GAL"), "./PORTRAIT.GAL");
  EXPECT_EQ(portrait::host_path("GALERIE\\A.GAL"), "GALERIE/A.GAL");
  EXPECT_EQ(portrait::host_path("b.gal"), "b.gal");
}

TEST(SetPortrait, EmptyNameWritesNothing) {
  NomFicPortrait.clear();
  EXPECT_NE(SetPortrait(), 0);
}

}  // namespace

namespace {

class SetPortraitFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("rosace_portrait_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    for (int k = 1; k <= 12; ++k)
      for (int c = 0; c < 4; ++c) PortraitNbBse[k][c] = 100 * k + c;
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier_);
    NomFicPortrait.clear();
  }
  static std::string Lit(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::filesystem::path dossier_;
};

TEST_F(SetPortraitFichier, WritesTheTableAndNeverGrows) {
  const auto fichier = dossier_ / "P.GAL";
  {
    std::ofstream f(fichier, std::ios::binary);
    f << std::string(5000, 'x');  // an older, longer content is replaced whole
  }
  NomFicPortrait = fichier.string();
  EXPECT_EQ(SetPortrait(), 0);
  const std::string premier = Lit(fichier);
  EXPECT_EQ(premier, portrait::portrait_text(PortraitNbBse));
  EXPECT_EQ(SetPortrait(), 0);
  EXPECT_EQ(Lit(fichier), premier);
}

TEST_F(SetPortraitFichier, DosNameReachesTheFolder) {
  std::filesystem::create_directories(dossier_ / "GAL");
  NomFicPortrait = dossier_.string() + "\\GAL\\P.GAL";
  EXPECT_EQ(SetPortrait(), 0);
  EXPECT_EQ(Lit(dossier_ / "GAL" / "P.GAL"), portrait::portrait_text(PortraitNbBse));
}

TEST_F(SetPortraitFichier, FailsSilentlyWhereNoFileCanBeWritten) {
  std::filesystem::create_directories(dossier_ / "un dossier");
  for (const auto& nom : {dossier_ / "un dossier", dossier_ / "absent" / "P.GAL"}) {
    NomFicPortrait = nom.string();
    EXPECT_NE(SetPortrait(), 0) << nom;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dossier_ / "un dossier"));
  EXPECT_TRUE(std::filesystem::is_empty(dossier_ / "un dossier"));
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "absent"));
}

}  // namespace
