// The words of the explanation in French.
#include "explain/texts.h"

namespace explain {

namespace {

// The {name} fields are keys, not words, and stay untranslated; so do the screen's own texts
// inside « », which is why « Multiples: » has no space before its colon and « Seule periode » no
// accent. The decimal row writes 0,{digits10} with a comma. A worked case for kSharedFactor is n =
// 12 in base 10: {gcd} is 2, and 1/12 = 0,08333… gives {preperiod} = 2 and {period} = 1. Only 4
// and 8 come back, as 40 and 80 leave 4 and 8, so {t} = 4, {cycles} = 2 and {total} = 2 out of 11;
// 3/12 = 0,25 terminates, so {s} = 3.
constexpr TopicText kTopics[] = {
    {Topic::kHeading, "{n} en base {b}"},
    {Topic::kTitle, "{n} en base {b} — rosace"},
    {Topic::kPicture,
     "L'image montre le nombre {n} en base {b}. Les {n} restes possibles d'une division par {n}, "
     "de 0 à {n1}, sont placés à intervalles réguliers sur un cercle : 0 en haut, les autres dans "
     "le sens des aiguilles d'une montre."},
    {Topic::kDivision,
     "Pour écrire une fraction k/{n} en base {b}, on pose la division comme à l'école : à chaque "
     "étape, on multiplie le reste r par {b} ; le quotient par {n} donne le chiffre suivant, et le "
     "nouveau reste est r × {b} mod {n}."},
    {Topic::kChords,
     "Chaque corde relie deux restes successifs : elle va de r à r × {b} mod {n}. Comme il n'y a "
     "que {n} restes possibles, ils finissent forcément par revenir, et le chemin se referme en "
     "polygone."},
    {Topic::kCycleDigits,
     "Un cycle de L cordes, c'est un bloc de L chiffres qui se répète indéfiniment dans l'écriture "
     "de la fraction."},
    {Topic::kBrightness,
     "Les couleurs vives signalent les endroits où passent beaucoup de cordes : plus un point est "
     "traversé souvent, plus sa couleur est claire."},
    {Topic::kPrime,
     "{n} est un nombre premier (« Prem={n} ») : il n'a pas d'autre diviseur que 1 et lui-même. "
     "Son prédécesseur se décompose en {n1} = {factors_n1}, ce que l'écran note « p-1={screen_n1} »."},
    {Topic::kComposite, "{n} n'est pas premier (« Non premier ») : {n} = {factors}, ce que l'écran note "
                        "« {n}={screen_factors} »."},
    {Topic::kBaseLine,
     "« Base={b}+{n}n » rappelle que seule compte la base modulo {n} : les bases {b}, {b} + {n}, "
     "{b} + 2 × {n}… donnent les mêmes restes, donc la même figure."},
    {Topic::kBaseZero,
     "« Base={n}n » : la base est un multiple de {n}. Dès la première étape le reste vaut 0 : "
     "toute fraction k/{n} s'écrit avec un seul chiffre et la division s'arrête. L'écran le dit "
     "par « Toujours juste » et un unique point blanc, celui du reste 0."},
    {Topic::kInverse,
     "« BInv={inv}+{n}n » : {inv} est l'inverse de {b} modulo {n}, car {b} × {inv} = {product}, "
     "qui vaut 1 modulo {n}. En base {inv}, on retrouve les mêmes cycles, parcourus dans l'autre "
     "sens."},
    {Topic::kNoInverse,
     "{b} et {n} ont pour plus grand diviseur commun {gcd} : {b} n'a donc pas d'inverse modulo {n}, "
     "et l'écran n'affiche aucune ligne « BInv »."},
    {Topic::kSinglePeriod,
     "La période de {b} modulo {n} vaut {period}, c'est-à-dire {n} − 1 : toutes les fractions "
     "k/{n} suivent le même cycle, qui passe par les {n1} restes non nuls. L'écran l'annonce par "
     "« LngPer={n1}=p-1 » et « Seule periode ». On dit que {b} est une racine primitive de {n}."},
    {Topic::kPrimePeriod,
     "La période de {b} modulo {n} vaut {period}, un diviseur de {n1} : les {n1} restes non nuls "
     "se répartissent en {cycles} cycles de {period} reste{period_s} chacun (« NbPer:{cycles} », "
     "« LngPer:{period} »), un polygone par cycle."},
    {Topic::kCompositeCoprime,
     "Comme {n} n'est pas premier, les cycles n'ont pas forcément tous la même longueur : celui de "
     "1/{n} compte {period} reste{period_s}, et les {n1} restes non nuls se répartissent en {cycles} cycles "
     "(« NbPer:{cycles} »). Leurs longueurs ont pour somme {total}, le nombre qu'affiche "
     "« Fin à :{total} »."},
    {Topic::kSharedFactor,
     "{b} et {n} ont le facteur commun {gcd} : l'écriture de 1/{n} commence par {preperiod} "
     "chiffre{preperiod_s} avant le bloc qui se répète, de longueur {period}. Seuls les multiples "
     "de {t} reviennent sur eux-mêmes : ils forment {cycles} cycle{cycles_s}, {total} reste{total_s} "
     "en tout (« Fin à :{total} »), soit la part {total}/{n1} des restes non nuls que montre la "
     "barre en haut à droite. Les fractions k/{n} dont le numérateur k est un multiple de {s} se "
     "terminent : la figure s'arrête à la première, k = {s}, sur un point blanc au reste 0."},
    {Topic::kTerminating,
     "Tous les facteurs premiers de {n} divisent {b} : chaque fraction k/{n} s'écrit en base {b} "
     "avec un nombre fini de chiffres ({preperiod} pour 1/{n}). Il n'y a aucun cycle : l'écran "
     "affiche « Toujours juste » et un point blanc au reste 0."},
    {Topic::kBaseOne,
     "En base 1, chaque reste se retrouve aussitôt sur lui-même : chaque cycle ne contient qu'un "
     "reste et se réduit à un point blanc."},
    {Topic::kGraine,
     "« Graine = {g} » : {g} est la plus petite base, à partir de 2, qui n'a qu'une période ; "
     "c'est la plus petite racine primitive de {n} à partir de 2. Ses puissances {g}, {g}², {g}³… "
     "passent par tous les restes non nuls : chacun d'eux est une puissance de {g}."},
    {Topic::kExponentFull,
     "« {b}≡({g}^{e}){n} » : {b} ≡ {g}^{e} (mod {n}), et {e} est premier avec {n1} : voilà pourquoi "
     "{b} est, lui aussi, une racine primitive. En général, la période de {g}^e est {n1} divisé "
     "par le PGCD de e et de {n1}."},
    {Topic::kExponentPartial,
     "« {b}≡({g}^{e}){n} » : {b} ≡ {g}^{e} (mod {n}). Le PGCD de {e} et de {n1} vaut {d}, donc la "
     "période de {b} est {n1}/{d} = {period}."},
    {Topic::kInverseExponent,
     "« {inv}≡({g}^{e2}){n} » : l'exposant de l'inverse est {e2}, car {e} + {e2} = {esum} est un "
     "multiple de {n1}."},
    {Topic::kProduct,
     "« {lo}*{q}={n1} » : le plus petit des deux, entre la base et son inverse, divise {n1}."},
    {Topic::kProductLarger,
     "« {hi}*{q2}={n1} ! » : le plus grand des deux divise lui aussi {n1} ; l'écran le signale en "
     "couleur d'alerte."},
    {Topic::kNbBases,
     "« Nb bases = {nb} » : sur les {n1} bases de 1 à {n1}, {nb} n'ont qu'une période. C'est "
     "φ({n1}), le nombre d'entiers de 1 à {n1} premiers avec {n1}. Cela fait {pct} % des bases "
     "(« Abondance »), soit « Abond.={nb}/{n1} », ou « Abond.={nbr}/{n1r} » une fois la fraction "
     "simplifiée."},
    {Topic::kNbBasesTwo,
     "« Nb bases = 0 » : le programme compte les entiers de 1 à n − 2 premiers avec n − 1, et pour "
     "2 il n'y en a aucun ; pourtant la base 1 n'a bien qu'une période modulo 2."},
    {Topic::kRemainders, "Les restes de 1/{n}, dans l'ordre : {remainders}"},
    {Topic::kDigits, "Les {count} premiers chiffres de 1/{n} en base {b}, après la virgule : {digits}"},
    {Topic::kDigitsEnd,
     "En base {b}, l'écriture de 1/{n} s'arrête après {count} chiffre{count_s} : {digits}"},
    {Topic::kDigitsTen, "Comme 10 ≡ {b} (mod {n}), la base 10 a les mêmes restes : en écriture décimale, "
                        "1/{n} = 0,{digits10}"},
    {Topic::kPlanHeading, "Plan des bases de {n}"},
    {Topic::kPlanDial,
     "Le plan range toutes les bases de 0 à {n1} sur un cadran : la base 0 en haut, les autres "
     "dans le sens des aiguilles d'une montre, à intervalles réguliers."},
    {Topic::kPlanMarks,
     "Sur le bord, deux traits repèrent la base {b} et son inverse ; la colonne de gauche les "
     "nomme."},
    {Topic::kPlanMarkAlone,
     "Sur le bord, un trait repère la base {b}, qui n'a pas d'inverse ; la colonne de gauche la "
     "nomme."},
    {Topic::kPlanOneMultiple,
     "Parmi ces bases, une seule divise {n1} (« Multiples: ») ; l'écran l'écrit suivie de son "
     "inverse : {mlist}. La touche F1 la prend comme nouvelle base."},
    {Topic::kPlanSpokes, "Chaque rayon issu du centre est une base qui n'a qu'une période : il y en a {nb} "
                         "(« Nb bases = {nb} »), la plus petite à partir de 2 étant {g} (« Graine = {g} »)."},
    {Topic::kPlanBaseSingle, "La base {b} en fait partie : l'écran écrit « Période unique »."},
    {Topic::kPlanBaseNotSingle, "La base {b} n'en fait pas partie : sa période vaut {period}."},
    {Topic::kPlanMultiples,
     "Parmi ces bases, {mcount} divisent {n1} (« Multiples: »), chacune suivie de son inverse : "
     "{mlist}. Les touches F1 à F10 prennent l'une des dix premières comme nouvelle base."},
    {Topic::kPlanNoMultiples,
     "Aucune de ces bases ne divise {n1} : le plan n'affiche pas de liste « Multiples: »."},
    {Topic::kPlanSymmetric,
     "Comme {n1} est divisible par 4, −1 ≡ {g}^{half} (mod {n}) avec un exposant {half} pair : "
     "changer i en {n} − i ne change pas le fait de n'avoir qu'une période. Le dessin est "
     "symétrique (« Symétrique »)."},
    {Topic::kPlanAntisymmetric,
     "Comme {n1} n'est pas divisible par 4, −1 ≡ {g}^{half} (mod {n}) avec un exposant {half} "
     "impair : de i et de {n} − i, une seule base au plus n'a qu'une période (« AntiSymétrique »)."},
    {Topic::kPlanSymmetryTwo,
     "Pour 2, la seule base est 1, qui est sa propre symétrique : l'écran écrit « Symétrique » en "
     "couleur d'alerte, car 2 − 1 n'est pas divisible par 4."},
    {Topic::kPlanComposite,
     "{n} n'étant pas premier, aucune base n'a une seule période. Le plan marque sur le bord les "
     "{selfinv} bases qui sont leur propre inverse (i × i ≡ 1), et trace depuis chaque base un "
     "trait vers le centre, d'autant plus long que sa période totale est grande : un trait qui "
     "atteint le centre est une base sans facteur commun avec {n}."},
    {Topic::kPlanTotal,
     "« TotPer={total} » : les cycles de la base {b} comptent {total} restes en tout ; les barres "
     "en haut à droite en montrent la part {total}/{n1}."},
    {Topic::kPlanInverse, "« BaseInv={inv} » : l'inverse de {b} modulo {n} est {inv}."},
    {Topic::kPlanNoInverse,
     "{b} a un facteur commun avec {n} : pas d'inverse, ce que l'écran dit par « Pas d'inverse » "
     "(ou « BaseInv=0 » sur le plan d'un nombre premier)."},
    {Topic::kGlossaryHeading, "Les textes de l'écran"},
};

// The same labels as the English glossary, in the same order, so that a row added to one has its
// place in the other. The meanings can be more terse here, since the screen's words are already
// French and need no gloss. The counting rows belong together: for n = 9 in base 2 the cycles are
// 1, 2, 4, 8, 7, 5 and 3, 6, so kFinA stands for 6 + 2 = 8, kCptPer for 6 after the first cycle,
// and kAie for a sum that ends below 8. For kAbond, n = 13 gives φ(12) = 4, thus 4/12, then 1/3.
constexpr LabelText kGlossary[] = {
    {Label::kPrem, "le nombre n, quand il est premier."},
    {Label::kPMinus1, "la décomposition en facteurs premiers de n − 1."},
    {Label::kFactorisation,
     "la décomposition en facteurs premiers d'un nombre (le nombre, la base ou son inverse)."},
    {Label::kPremier, "la base ou son inverse, quand il est premier."},
    {Label::kNonPremier, "n n'est pas premier."},
    {Label::kBase, "la base b ; toutes les bases b + kn donnent la même figure."},
    {Label::kBaseMultiple, "la base est un multiple de n."},
    {Label::kBInv, "l'inverse i de la base modulo n : b × i ≡ 1."},
    {Label::kGraine, "la plus petite base, à partir de 2, qui n'a qu'une période (une racine primitive)."},
    {Label::kExponent, "b est la puissance e-ième de la graine g, modulo n."},
    {Label::kProduct, "le plus petit de la base et de son inverse divise n − 1."},
    {Label::kProductLarger, "le plus grand des deux divise aussi n − 1 (signalé en couleur d'alerte)."},
    {Label::kNbBases, "le nombre de bases qui n'ont qu'une période, φ(n − 1)."},
    {Label::kAbondance, "ce nombre en pourcentage des n − 1 bases."},
    {Label::kAbond, "la même part en fraction, puis simplifiée."},
    {Label::kMorvel, "signature de l'auteur, sous la figure d'un nombre composé."},
    {Label::kDalvennec, "signature de l'auteur."},
    {Label::kFin, "la figure est complète."},
    {Label::kToujoursJuste, "toutes les fractions k/n s'arrêtent : aucun cycle."},
    {Label::kFraction,
     "sur la figure, la part des restes qui reviennent (la barre du haut), puis simplifiée ; sur "
     "le plan, une base qui divise n − 1 suivie de son inverse."},
    {Label::kCptPer, "le nombre de restes déjà couverts par les cycles dessinés."},
    {Label::kFinA, "le total à atteindre : la somme des longueurs de tous les cycles."},
    {Label::kLngPerFull, "la période vaut n − 1 : un seul cycle passe par tous les restes."},
    {Label::kSeulePeriode, "toutes les fractions k/n ont le même cycle."},
    {Label::kDivid, "le numérateur k de la fraction en cours."},
    {Label::kLngPer, "la longueur du cycle en cours."},
    {Label::kNoPer, "le numéro du dernier cycle dessiné."},
    {Label::kDerDiv, "le numérateur k qui a donné ce cycle."},
    {Label::kNbPer, "le nombre de cycles distincts, une fois la figure finie."},
    {Label::kAie, "alerte : les cycles dessinés n'atteignent pas le total attendu."},
    {Label::kResidue, "les restes autour du cercle, pour n < 62."},
    {Label::kPremierPlan, "le nombre premier dont le plan montre les bases."},
    {Label::kBasePlan, "la base courante sur le plan."},
    {Label::kBaseInv, "son inverse modulo n (0 quand il n'y en a pas)."},
    {Label::kPeriodeUnique, "la base courante n'a qu'une période."},
    {Label::kMultiples, "les bases à une seule période qui divisent n − 1."},
    {Label::kOneMultiple, "F1 prend cette base."},
    {Label::kSomeMultiples, "les touches F1 à Fk prennent l'une de ces bases."},
    {Label::kEtDautre, "il y en a plus de dix ; les autres ne sont que marquées sur le bord."},
    {Label::kSymetrique,
     "pour chaque base i, i et n − i ont toutes deux une seule période, ou aucune des deux."},
    {Label::kAntiSymetrique, "jamais i et n − i n'ont toutes deux une seule période."},
    {Label::kAntiSymEtSym, "les deux à la fois : aucune base n'aurait alors une seule période (une alerte)."},
    {Label::kASymetrique, "ni l'un ni l'autre (une alerte : cela ne doit pas arriver)."},
    {Label::kNombre, "le nombre, quand il n'est pas premier."},
    {Label::kNFactorisation, "sa décomposition en facteurs premiers."},
    {Label::kBaseComposite, "la base courante."},
    {Label::kPasDinverse, "la base a un facteur commun avec n."},
    {Label::kTotPer, "la somme des longueurs des cycles de la base."},
    {Label::kPrompt, "le programme attend une touche."},
};

// A key missing here would leave its text out of the "fr" page object alone, as panel_json writes
// the rows of one table without comparing it with the other. The key names in "browser-keys" sit
// in French grammar: « tient lieu d'<kbd>Alt</kbd> » opens a construction that the later « de »
// and « d' » continue, so changing a key may also change the elision before its tag. {code} has to
// stay spelt as in English, since whatever fills it looks for that name. The double quotes of the
// English "intro" need a backslash in C++; the « » used here do not.
constexpr PageText kPage[] = {
    {"intro", "Les nombres écrits dans une base, dessinés en rosaces : la division de chaque fraction k/n, "
              "ses cycles de restes en polygones, et l'arithmétique du couple autour. <kbd>H</kbd> affiche "
              "l'aide ; le panneau « Ce que montre l'écran » explique chaque nombre."},
    {"browser-keys",
     "Le navigateur garde pour lui <kbd>Ctrl-W</kbd>, <kbd>Ctrl-N</kbd>, <kbd>Ctrl-T</kbd>, "
     "<kbd>Ctrl-F4</kbd>, <kbd>Ctrl-PgUp</kbd>, <kbd>Ctrl-PgDn</kbd> et parfois <kbd>F11</kbd> : "
     "comme dans la fenêtre, <kbd>Ctrl-Shift</kbd> tient lieu d'<kbd>Alt</kbd> "
     "(<kbd>Ctrl-Shift-↑</kbd> pour <kbd>Alt-↑</kbd>, <kbd>Ctrl-Shift-F5</kbd> pour <kbd>Alt-F5</kbd>), "
     "<kbd>Ctrl-Alt-PgUp</kbd> et <kbd>Ctrl-Alt-PgDn</kbd> de <kbd>Ctrl-PgUp</kbd> et "
     "<kbd>Ctrl-PgDn</kbd> (la règle de 8 modulo 16), et <kbd>Ctrl-Shift-S</kbd> d'<kbd>Impr écran</kbd> "
     "(l'écran en PNG). Les touches vont au programme quand l'écran a le focus ou que rien d'autre ne "
     "l'a ; <kbd>Ctrl-C</kbd> sur un texte sélectionné le copie."},
    {"pad", "Touches"},
    {"get-gallery", "Télécharger PORTRAIT.GAL"},
    {"get-init", "Télécharger INIT.TXT"},
    {"put-gallery", "Charger un fichier portrait :"},
    {"gallery", "Galerie des portraits"},
    {"restart", "Relancer rosace"},
    {"language", "Langue"},
    {"explain-heading", "Ce que montre l'écran"},
    {"ended-normal", "Le programme est terminé. INIT.TXT et PORTRAIT.GAL sont gardés dans ce navigateur."},
    {"ended-error", "Le programme s'est arrêté sur une erreur."},
    {"ended-break", "Le programme a été interrompu (Ctrl-C), sans écrire ses fichiers."},
    {"ended-code", "Le programme s'est terminé (code {code})."},
    {"ended-not-kept", "Ce navigateur ne garde pas les fichiers d'une visite à l'autre."},
    {"ended-handed-over", "rosace continue dans un autre onglet, avec ses fichiers, gardés."},
};

}  // namespace

// Returns a view of the constant array, without a copy; the rows' string_views point at string
// literals, so both outlive any caller. Making the table a local variable would leave the span
// dangling.
std::span<const PageText> french_page() { return kPage; }
// Must keep the same return type as english_topics, so that topic_table can hand out either
// language as one span type, whatever the number of rows in each.
std::span<const TopicText> french_topics() { return kTopics; }
// The span covers the rows as written above, unsorted: the order of the table is the order a
// caller sees when it walks the glossary, so moving a row is a visible change.
std::span<const LabelText> french_glossary() { return kGlossary; }

}  // namespace explain
