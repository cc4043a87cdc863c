// The words of the explanation in French.
#include "explain/texts.h"

namespace explain {

namespace {

// Templates, not finished sentences: names in braces such as {n} or {bd} are slots, while bare
// letters like the k in k/{n} or the e in {g}^e are meant to be printed as they stand. Some
// entries are fragments shaped for a slot elsewhere: kOthersClockwise and kOneAtTheBottom fit
// {others}, the kTimes entries fit {times}, kAbondLowest starts with a comma because {lowest} sits
// just before a full stop, and kRepetendCut starts with a space because {cut} follows one
// directly. Slots ending in _s take the plural ending. Renaming or dropping a slot therefore has
// to match the code that fills it.
constexpr TopicText kTopics[] = {
    {Topic::kHeading, "{n} en base {given}"},
    {Topic::kTitle, "{n} en base {b} — rosace"},
    {Topic::kPicture,
     "L’image montre le nombre {n} en base {b}. Les {n} restes possibles d’une division par {n}, "
     "de 0 à {n1}, sont placés à intervalles réguliers sur un cercle : 0 en haut, {others}."},
    {Topic::kOthersClockwise, "les autres dans le sens des aiguilles d’une montre"},
    {Topic::kOneAtTheBottom, "1 en bas"},
    {Topic::kBaseGiven, "La base donnée est {given}, et seul son reste modulo {n} compte pour la figure : "
                        "{given} ≡ {b} (mod {n}), la figure est donc celle de la base {b}."},
    {Topic::kDivision,
     "Pour écrire une fraction k/{n} en base {bd}, on pose la division comme à l’école : à chaque "
     "étape, on multiplie le reste r par {bd} ; le quotient par {n} donne le chiffre suivant, et le "
     "reste de cette division, r × {bd} mod {n}, est le reste suivant."},
    {Topic::kDivisionNoDigits,
     "La figure suit les restes d’une division par {n} : chaque reste r a pour suivant "
     "r × {b} mod {n}. Une base inférieure à 2 n’écrit aucun chiffre, mais ses restes dessinent "
     "quand même une figure."},
    {Topic::kDivisionBaseTooLarge,
     "La figure suit les restes d’une division par {n} : chaque reste r a pour suivant "
     "r × {b} mod {n}. La base donnée dépasse {int_max}, le plus grand nombre que tient "
     "l’arithmétique du programme : ses chiffres ne sont pas écrits ici, et la base {b} n’en "
     "écrit aucun."},
    {Topic::kChords,
     "Chaque corde relie un reste r au suivant, r × {b} mod {n}. Comme il n’y a que {n} restes "
     "possibles, ils finissent forcément par revenir, et le chemin se referme en un cycle : un "
     "polygone pour un cycle de trois restes ou plus, une seule corde (un segment) pour un cycle de "
     "deux, un point blanc pour un reste qui est son propre suivant."},
    {Topic::kOnlyCycles,
     "Seuls les cycles sont dessinés : un reste rencontré avant le début d’un cycle n’est jamais "
     "relié au suivant, pas plus que 0."},
    {Topic::kBeforeCycleHere,
     "Ici, les restes de 1/{n} qui précèdent son cycle, {pre_list}, ne sont reliés à rien."},
    {Topic::kBeforeCycleHereOne,
     "Ici, le reste de 1/{n} qui précède son cycle, {pre_list}, n’est relié à rien."},
    {Topic::kMirror, "Les restes r et {n} − r ont des cycles symétriques, car ({n} − r) × {b} ≡ −(r × {b}) "
                     "(mod {n}) : toute figure est symétrique par rapport à la verticale qui passe par 0."},
    {Topic::kCycleDigits,
     "Un cycle de L restes, c’est un bloc de L chiffres qui se répète indéfiniment dans l’écriture "
     "de la fraction."},
    {Topic::kColours,
     "Là où des traits se croisent, chaque trait qui passe sur un point le fait avancer d’une "
     "couleur dans la palette de la figure, et cette palette dépend de n. Pour {n} (palier de "
     "palette {level}), un point traversé : {colours}."},
    {Topic::kTimesOnce, "une fois"},
    {Topic::kTimesOne, "{a} fois"},
    {Topic::kTimesTwo, "{a} ou {z} fois"},
    {Topic::kTimesRange, "de {a} à {z} fois"},
    {Topic::kTimesOrMore, "{a} fois ou plus"},
    {Topic::kColourRun, "{times}, {colour}"},
    {Topic::kBeyondScreens,
     "Les écrans du programme s’arrêtent à {limit} (le nombre premier {limit_up} ne s’atteint que "
     "par Alt-Haut) : aucun écran du programme ne dessine {n}, que ce texte explique tout de même."},
    {Topic::kPrime,
     "{n} est un nombre premier (« Prem={n} ») : il n’a pas d’autre diviseur que 1 et lui-même. "
     "Son prédécesseur se décompose en {n1} = {factors_n1}, ce que l’écran note « p-1={screen_n1} »."},
    {Topic::kPrimeBelowPrime,
     "{n} est un nombre premier (« Prem={n} ») : il n’a pas d’autre diviseur que 1 et lui-même. "
     "Son prédécesseur, {n1}, est premier lui aussi (« p-1={screen_n1} »)."},
    {Topic::kPrimeTwo,
     "2 est un nombre premier (« Prem=2 »), le plus petit de tous. Son prédécesseur est 1, qui n’a "
     "aucun facteur premier (« p-1={screen_n1} »)."},
    {Topic::kComposite, "{n} n’est pas premier (« Non premier ») : {n} = {factors}, ce que l’écran note "
                        "« {n}={screen_factors} »."},
    {Topic::kBaseLine,
     "« Base={b}+{n}n » rappelle que seule compte la base modulo {n} : les bases {b}, {b} + {n}, "
     "{b} + 2 × {n}, etc. donnent les mêmes restes, donc la même figure."},
    {Topic::kBaseZero,
     "« Base={n}n » : la base est un multiple de {n}. Dès la première étape le reste vaut 0, "
     "puisque r × {b} est un multiple de {n} : la division de chaque fraction k/{n} s’arrête là. L’écran le "
     "dit "
     "par « Toujours juste » et un unique point blanc, celui du reste 0."},
    {Topic::kInverse,
     "« BInv={inv}+{n}n » : {inv} est l’inverse de {b} modulo {n}, car {b} × {inv} = {product}, "
     "qui vaut 1 modulo {n}. En base {inv}, on retrouve les mêmes cycles, parcourus dans l’autre "
     "sens."},
    {Topic::kInverseSelf,
     "« BInv={inv}+{n}n » : {b} est son propre inverse modulo {n}, car {b} × {b} = {product}, qui "
     "vaut 1 modulo {n}. Deux étapes ramènent donc chaque reste à lui-même, "
     "r × {b} × {b} ≡ r (mod {n}) : aucun cycle ne compte plus de deux restes, et la figure n’a "
     "que des points blancs et des cordes isolées."},
    {Topic::kNoInverse,
     "{b} et {n} ont pour plus grand diviseur commun {gcd} : {b} n’a donc pas d’inverse modulo {n}, "
     "et l’écran n’affiche aucune ligne « BInv »."},
    {Topic::kSinglePeriod,
     "L’ordre de {b} modulo {n}, le plus petit exposant e ≥ 1 tel que {b}^e ≡ 1 (mod {n}), que "
     "l’écran appelle sa période, est {period} = {n} − 1 : toutes les fractions k/{n} suivent le même cycle, "
     "qui "
     "passe par tous les restes non nuls. L’écran l’annonce par « LngPer={n1}=p-1 » et « Seule "
     "periode » : une base à période unique. Autrement dit, {b} est une racine primitive de {n}, "
     "et {n} est un nombre premier à période maximale en base {b}."},
    {Topic::kPrimePeriod,
     "L’ordre de {b} modulo {n}, le plus petit exposant e ≥ 1 tel que {b}^e ≡ 1 (mod {n}), que "
     "l’écran appelle sa période, est {period} : les {n1} restes non nuls se répartissent en {cycles} cycles "
     "de "
     "{period} reste{period_s} chacun (« NbPer:{cycles} », « LngPer:{period} »), {shape}."},
    {Topic::kShapePolygon, "chacun dessiné en polygone"},
    {Topic::kShapeChord, "chacun dessiné en une seule corde"},
    {Topic::kShapeDot, "chacun réduit à un point blanc"},
    {Topic::kCompositeCoprime,
     "Comme {n} n’est pas premier, les cycles n’ont pas forcément tous la même longueur : celui "
     "de 1 compte {period} reste{period_s}, et les {n1} restes non nuls se répartissent en "
     "{cycles} cycle{cycles_s} (« NbPer:{cycles} ») : {lengths}. Leurs longueurs ont pour somme "
     "{total}, le nombre qu’affiche « Fin à :{total} »."},
    {Topic::kLengthRun, "{count} de longueur {length}"},
    {Topic::kSharedFactor,
     "{b} et {n} ont le facteur commun {gcd} : l’écriture de 1/{n} commence par {preperiod} "
     "chiffre{preperiod_s} avant le bloc qui se répète, de longueur {period}. Seuls les multiples "
     "de {t} reviennent sur eux-mêmes : ils forment {cycles} cycle{cycles_s}, {total} reste{total_s} "
     "en tout (« Fin à :{total} »), soit la part {total}/{n1} des restes non nuls que montre la "
     "barre en haut à droite. Les fractions k/{n} dont le numérateur k est un multiple de {s} se "
     "terminent : la figure s’arrête à la première, k = {s}, sur un point blanc au reste 0."},
    {Topic::kTerminating,
     "Tous les facteurs premiers de {n} divisent {b} : chaque fraction k/{n} s’écrit en base {b} "
     "avec un nombre fini de chiffres ({preperiod} chiffre{preperiod_s} pour 1/{n}). Il n’y a "
     "aucun cycle : l’écran affiche « Toujours juste » et un point blanc au reste 0."},
    {Topic::kBaseOne,
     "En base 1, chaque reste se retrouve aussitôt sur lui-même : chaque reste non nul forme à lui "
     "seul un cycle, un point blanc (« NbPer:{cycles} »)."},
    {Topic::kFermat,
     "D’après le petit théorème de Fermat, {b}^{n1} ≡ 1 (mod {n}), puisque {n} est premier : l’ordre d’une "
     "base première avec {n} divise toujours {n1}."},
    {Topic::kEuler,
     "D’après le théorème d’Euler, {b}^φ({n}) ≡ 1 (mod {n}), où φ({n}) = {phi} est l’indicatrice "
     "d’Euler de {n}, le nombre d’entiers de 1 à {n} premiers avec {n} : la longueur de chaque "
     "cycle divise donc {phi}."},
    {Topic::kCarmichael,
     "{n} est de plus un nombre de Carmichael : il n’a aucun facteur carré, et chacun de ses "
     "facteurs premiers, diminué de 1, divise {n1}. Ainsi b^{n1} ≡ 1 (mod {n}) pour toute base b "
     "première avec {n}, comme si {n} était premier, et ici aussi la longueur de chaque cycle "
     "divise {n1} : le petit théorème de Fermat ne suffit pas à distinguer {n} d’un nombre "
     "premier."},
    {Topic::kClasses,
     "Comme {b} est premier avec {n}, un reste r et son suivant, r × {b} mod {n}, ont le même plus "
     "grand diviseur commun avec {n} : les restes qui le partagent restent entre eux, sur des cycles "
     "à part, comme ceux dont le PGCD avec {n} vaut {cd} : {clist}"},
    {Topic::kGraine,
     "« Graine = {g} » : {g} est la plus petite base, à partir de 2, à période unique, c’est-à-dire "
     "la plus petite racine primitive de {n}. Ses puissances {g}, {g}², {g}³… passent par tous les "
     "restes non nuls : chaque reste non nul est une puissance de {g}."},
    {Topic::kGraineDefined,
     "« Graine = {g} » : {g} est la plus petite base, à partir de 2, à période unique, c’est-à-dire "
     "une base dont toutes les fractions k/{n} partagent un même cycle, qui passe par tous les "
     "restes non nuls ; une telle base est une racine primitive de {n}, et {g} est la plus petite. "
     "Ses puissances {g}, {g}², {g}³… passent par tous les restes non nuls : chaque reste non nul "
     "est une puissance de {g}."},
    {Topic::kGraineTwo,
     "« Graine = {g} » : la recherche du programme commence à 2 et s’arrête à {g}, qui vaut 1 "
     "modulo 2. L’unique racine primitive de 2 est 1, dont le seul cycle est le reste 1."},
    {Topic::kExponentFull,
     "« {b}≡({g}^{e}){n} » : {b} ≡ {g}^{e} (mod {n}) ; l’exposant {e} est le logarithme discret "
     "(ou indice) de {b} en base {g}. Il est premier avec {n1}, et voilà justement pourquoi {b} "
     "est, lui aussi, une racine primitive : en général, l’ordre de {g}^e est {n1}/PGCD(e, {n1})."},
    {Topic::kExponentPartial,
     "« {b}≡({g}^{e}){n} » : {b} ≡ {g}^{e} (mod {n}) ; l’exposant {e} est le logarithme discret "
     "(ou indice) de {b} en base {g}. Le PGCD de {e} et de {n1} vaut {d}, donc l’ordre de {b} est "
     "{n1}/{d} = {period}."},
    {Topic::kExponentSeed,
     "« {b}≡({g}^{e}){n} » : la base est la graine elle-même, {b} ≡ {g}^{e} (mod {n}), et son "
     "logarithme discret (ou indice) en base {g} vaut {e}. En général, l’ordre de {g}^e est "
     "{n1}/PGCD(e, {n1}) : les racines primitives de {n} sont donc les puissances {g}^e "
     "d’exposant e premier avec {n1}."},
    {Topic::kInverseExponent,
     "« {inv}≡({g}^{e2}){n} » : l’exposant de l’inverse est {e2}, car {e} + {e2} = {esum} est un "
     "multiple de {n1}."},
    {Topic::kProduct,
     "« {lo}*{q}={n1} » : le plus petit des deux, entre la base et son inverse, divise {n1}."},
    {Topic::kProductLarger,
     "« {hi}*{q2}={n1} ! » : le plus grand des deux divise lui aussi {n1} ; l’écran le signale en "
     "couleur d’alerte."},
    {Topic::kProductSelf, "« {lo}*{q}={n1} » : la base, qui est son propre inverse, divise {n1}."},
    {Topic::kNbBases,
     "« Nb bases = {nb} » : les bases de 1 à {n1} à période unique sont au nombre de {nb}. Chaque "
     "reste non nul est une puissance {g}^e avec e de 1 à {n1}, et l’ordre de {g}^e est "
     "{n1}/PGCD(e, {n1}) : sa période est unique exactement quand PGCD(e, {n1}) = 1. Elles sont "
     "donc φ({n1}), l’indicatrice d’Euler de {n1}, le nombre d’entiers de 1 à {n1} premiers avec "
     "{n1}. Cela fait {pct} % des bases (« Abondance », le mot du programme pour cette part, sans "
     "rapport avec les nombres abondants de l’arithmétique), soit « Abond.={nb}/{n1} »{lowest}."},
    {Topic::kAbondLowest, ", ou « Abond.={nbr}/{n1r} » une fois la fraction simplifiée"},
    {Topic::kNbBasesTwo,
     "« Nb bases = 0 » : le programme compte les entiers de 1 à n − 2 premiers avec n − 1, et pour "
     "2 il n’y en a aucun ; pourtant, la base 1 est bien à période unique modulo 2."},
    {Topic::kRemainders, "Les restes de 1/{n}, dans l’ordre : {remainders}"},
    {Topic::kDivisionRows, "La division de 1/{n} en base {bd}, ligne par ligne : {rows} ; {end}"},
    {Topic::kDivisionRow, "{r} × {bd} = {t} = {q} × {n} + {r2}, chiffre {q}, reste suivant {r2}"},
    {Topic::kDivisionBack, "le reste {r} est revenu, et les chiffres se répètent à partir de là."},
    {Topic::kDivisionEnds, "le reste 0 termine la division."},
    {Topic::kDivisionGoesOn, "et ainsi de suite."},
    {Topic::kRepetend, "Ainsi, en base {bd}, 1/{n} = {notation} : les chiffres entre parenthèses se répètent "
                       "indéfiniment.{cut}"},
    {Topic::kRepetendCut,
     " Le bloc qui se répète compte {length} chiffres, dont les {shown} premiers sont écrits."},
    {Topic::kTerminates, "Ainsi, en base {bd}, 1/{n} = {notation}, et l’écriture s’arrête là."},
    {Topic::kNoDigits,
     "Une base inférieure à 2 n’a pas de chiffres à écrire : seuls les restes racontent l’histoire."},
    {Topic::kNoDigitsTooLarge,
     "La base donnée est trop grande pour que ses chiffres soient écrits ici : seuls les restes "
     "racontent l’histoire."},
    {Topic::kPlanHeading, "Plan des bases de {n}"},
    {Topic::kPlanDial,
     "Le plan range toutes les bases de 0 à {n1} sur un cadran, à intervalles réguliers : la base 0 "
     "en haut, {others}."},
    {Topic::kPlanMarks,
     "Sur le bord, deux traits repèrent la base {b} et son inverse ; la colonne de gauche les "
     "nomme."},
    {Topic::kPlanMarkSelf,
     "Sur le bord, un trait repère la base {b}, qui est son propre inverse ; la colonne de gauche "
     "la nomme."},
    {Topic::kPlanMarkAlone,
     "Sur le bord, un trait repère la base {b}, qui n’a pas d’inverse ; la colonne de gauche la "
     "nomme."},
    {Topic::kPlanSpokes,
     "Chaque rayon issu du centre est une base à période unique, une base de période {n1}, dont "
     "toutes les fractions k/{n} partagent un même cycle qui passe par tous les restes non nuls : "
     "il y en a {nb} (« Nb bases = {nb} »), la plus petite à partir de 2 étant {g} "
     "(« Graine = {g} »)."},
    {Topic::kPlanSpokesTwo,
     "Chaque rayon issu du centre est une base à période unique : le programme n’en compte aucune "
     "pour 2 (« Nb bases = 0 »), bien que la base 1 en soit une."},
    {Topic::kPlanBaseSingle, "La base {b} en fait partie : l’écran écrit « Période unique »."},
    {Topic::kPlanBaseNotSingle, "La base {b} n’en fait pas partie : sa période vaut {period}."},
    {Topic::kPlanMultiples,
     "Parmi ces bases, {mcount} divisent {n1} (« Multiples: »), chacune suivie de son inverse : "
     "{mlist}. Les touches F1 à F10 prennent l’une des dix premières comme nouvelle base."},
    {Topic::kPlanOneMultiple,
     "Parmi ces bases, une seule divise {n1} (« Multiples: ») ; l’écran l’écrit suivie de son "
     "inverse : {mlist}. La touche F1 la prend comme nouvelle base."},
    {Topic::kPlanNoMultiples,
     "Aucune de ces bases ne divise {n1} : le plan n’affiche pas de liste « Multiples: »."},
    {Topic::kPlanSymmetric,
     "Comme {n1} est divisible par 4, −1 ≡ {g}^{half} (mod {n}) avec un exposant {half} pair : "
     "changer i en {n} − i ne change pas le fait d’être à période unique. Le dessin est "
     "symétrique (« Symétrique »)."},
    {Topic::kPlanAntisymmetric,
     "Comme {n1} n’est pas divisible par 4, −1 ≡ {g}^{half} (mod {n}) avec un exposant {half} "
     "impair : de i et de {n} − i, une seule base au plus est à période unique (« AntiSymétrique »)."},
    {Topic::kPlanSymmetryTwo,
     "Pour 2, la seule base est 1, qui est sa propre symétrique : l’écran écrit « Symétrique » en "
     "couleur d’alerte, car 2 − 1 n’est pas divisible par 4."},
    {Topic::kPlanComposite,
     "{n} n’étant pas premier, aucune base n’est à période unique (de période {n1}, un seul cycle "
     "par tous les restes non nuls) : modulo {n}, un multiple de {cd} reste un multiple de {cd}, "
     "quoi qu’on le multiplie, et ne partage donc jamais un cycle avec 1. Le plan marque sur le bord les "
     "{selfinv} bases qui sont leur propre inverse (i × i ≡ 1), et trace depuis chaque base un "
     "trait vers le centre, d’autant plus long que sa période totale est grande : un trait qui "
     "atteint le centre est une base sans facteur commun avec {n}."},
    {Topic::kPlanTotal,
     "« TotPer={total} » : les cycles de la base {b} comptent {total} reste{total_s} en tout ; les "
     "barres en haut à droite en montrent la part {total}/{n1}."},
    {Topic::kPlanInverse, "« BaseInv={inv} » : l’inverse de {b} modulo {n} est {inv}."},
    {Topic::kPlanNoInverse,
     "{b} a un facteur commun avec {n} : pas d’inverse, ce que l’écran dit par « Pas d'inverse » "
     "(ou « BaseInv=0 » sur le plan d’un nombre premier)."},
    {Topic::kPointHeading, "Le reste {r} de {n} en base {b}"},
    {Topic::kPointRow, "r = {r} : {r} × {b} = {t} = {q} × {n} + {r2}, chiffre {q}, reste suivant {r2}."},
    {Topic::kPointCycle,
     "Il est sur un cycle de {length} reste{length_s}, {drawn} ; le plus petit k dont la fraction "
     "k/{n} y passe est {k}."},
    {Topic::kPointDrawnPolygon, "dessiné en polygone"},
    {Topic::kPointDrawnChord, "dessiné en une seule corde"},
    {Topic::kPointDrawnDot, "son propre suivant, dessiné en point blanc"},
    {Topic::kPointBefore,
     "Il n’est sur aucun cycle : il en précède un, et n’est jamais relié ; le plus petit k dont la "
     "fraction k/{n} l’atteint est {k}."},
    {Topic::kPointZero,
     "0 n’est sur aucun cycle : une fraction dont les restes atteignent 0 s’arrête là, et le plus "
     "petit k dont la fraction k/{n} le fait est {k}."},
    {Topic::kPointZeroNone,
     "0 n’est sur aucun cycle, et aucune fraction k/{n} ne l’atteint : toutes se répètent "
     "indéfiniment."},
    {Topic::kGlossaryHeading, "Les textes de l’écran"},
};
// Evaluated by the compiler, so a table that complete() rejects stops the build instead of failing
// when a text is looked up. This works only while kTopics stays constexpr and complete() can run
// in a constant expression. The check has to stand in this file, since the unnamed namespace gives
// the table internal linkage and no other source file can name it. Passing it says nothing about
// whether a sentence is true for a given number: that depends on which variant is picked for which
// case.
static_assert(complete(kTopics));

// Unlike the topics, these explanations contain no brace slots: n, b, k, i, e and g are plain
// letters, so each text must hold for whatever number is on the screen. As a check, take n = 7.
// The powers of 2 run 2, 4, 1, a period of 3, while those of 3 run 3, 2, 6, 4, 5, 1, a period of 6
// = n − 1. So the kGraine text gives 3, and kNbBases gives φ(6) = 2, namely the bases 3 and 5,
// which kAbond expresses as 2/6 and then 1/3.
constexpr LabelText kGlossary[] = {
    {Label::kPrem, "le nombre n, quand il est premier."},
    {Label::kPMinus1, "la décomposition en facteurs premiers de n − 1."},
    {Label::kFactorisation,
     "la décomposition en facteurs premiers d’un nombre (le nombre, la base ou son inverse)."},
    {Label::kPremier, "la base ou son inverse, quand ce nombre est premier."},
    {Label::kNonPremier, "n n’est pas premier."},
    {Label::kBase, "la base b ; toutes les bases b + kn donnent la même figure."},
    {Label::kBaseMultiple, "la base est un multiple de n."},
    {Label::kBInv, "l’inverse i de la base modulo n : b × i ≡ 1."},
    {Label::kGraine, "la graine : la plus petite base, à partir de 2, à période unique, la plus petite "
                     "racine primitive de n."},
    {Label::kExponent,
     "b est la puissance e-ième de la graine g, modulo n : e est le logarithme discret (indice) de b."},
    {Label::kProduct, "le plus petit de la base et de son inverse divise n − 1."},
    {Label::kProductLarger, "le plus grand des deux divise aussi n − 1 (signalé en couleur d’alerte)."},
    {Label::kNbBases, "le nombre de bases à période unique, φ(n − 1)."},
    {Label::kAbondance, "ce nombre en pourcentage des n − 1 bases (le mot du programme, sans rapport avec "
                        "les nombres abondants)."},
    {Label::kAbond, "la même part en fraction, puis simplifiée."},
    {Label::kMorvel, "signature de l’auteur, sous la figure d’un nombre composé."},
    {Label::kDalvennec, "signature de l’auteur."},
    {Label::kFin, "la figure est complète."},
    {Label::kToujoursJuste, "toutes les fractions k/n s’arrêtent : aucun cycle."},
    {Label::kFraction,
     "sur la figure, la part des restes qui reviennent (la barre du haut), puis simplifiée ; sur "
     "le plan, une base qui divise n − 1 suivie de son inverse."},
    {Label::kCptPer, "le nombre de restes déjà couverts par les cycles dessinés."},
    {Label::kFinA, "le total à atteindre : la somme des longueurs de tous les cycles."},
    {Label::kLngPerFull, "la période vaut n − 1 : un seul cycle passe par tous les restes non nuls."},
    {Label::kSeulePeriode, "toutes les fractions k/n ont le même cycle."},
    {Label::kDivid, "le numérateur k de la fraction en cours."},
    {Label::kLngPer, "la longueur du cycle en cours (l’ordre de la base quand n est premier)."},
    {Label::kNoPer, "le numéro du dernier cycle dessiné."},
    {Label::kDerDiv, "le numérateur k qui a donné ce cycle."},
    {Label::kNbPer, "le nombre de cycles distincts, une fois la figure finie."},
    {Label::kAie, "alerte : la somme des longueurs des cycles dessinés diffère du total attendu."},
    {Label::kResidue, "les restes autour du cercle, pour n < 62."},
    {Label::kPremierPlan, "le nombre premier dont le plan montre les bases."},
    {Label::kBasePlan, "la base courante sur le plan."},
    {Label::kBaseInv, "son inverse modulo n (0 quand il n’y en a pas)."},
    {Label::kPeriodeUnique, "la base courante est à période unique."},
    {Label::kMultiples, "les bases à période unique qui divisent n − 1."},
    {Label::kOneMultiple, "F1 prend cette base."},
    {Label::kSomeMultiples, "les touches F1 à Fk prennent l’une de ces bases."},
    {Label::kEtDautre, "il y en a plus de dix ; les autres ne sont que marquées sur le bord."},
    {Label::kSymetrique,
     "pour chaque base i, i et n − i sont toutes deux à période unique, ou aucune des deux."},
    {Label::kAntiSymetrique, "jamais i et n − i ne sont toutes deux à période unique."},
    {Label::kAntiSymEtSym, "les deux à la fois : aucune base ne serait alors à période unique (une alerte)."},
    {Label::kASymetrique, "ni l’un ni l’autre (une alerte : cela ne doit pas arriver)."},
    {Label::kNombre, "le nombre, quand il n’est pas premier."},
    {Label::kNFactorisation, "sa décomposition en facteurs premiers."},
    {Label::kBaseComposite, "la base courante."},
    {Label::kPasDinverse, "la base a un facteur commun avec n."},
    {Label::kTotPer, "la somme des longueurs des cycles de la base."},
    {Label::kPrompt, "le programme attend une touche."},
};
// Same compile-time gate for the glossary, whose elements are LabelText rather than TopicText, so
// complete() has to accept both kinds of array. Several labels share a name with a topic, for
// instance Label::kGraine and Topic::kGraine; the two are separate entries with separate texts,
// and a change of meaning in one usually calls for the same change in the other table.
static_assert(complete(kGlossary));

// Names are in lower case, without article or full stop, because that is the form that reads
// correctly in the {colour} slot of the kColourRun topic, "{times}, {colour}": with the kTimesOnce
// text and dark blue it gives "une fois, bleu foncé". Neighbouring shades need distinct wording,
// since a reader has only the word to tell kRed, "rouge", from kDarkRed, "rouge foncé", and
// kLightRed, "rouge clair". The array is not the same thing as Topic::kColours, which is the
// sentence that introduces the list of colours; the qualified name keeps them apart.
constexpr ColourText kColours[] = {
    {ColourName::kBlack, "noir"},
    {ColourName::kDarkBlue, "bleu foncé"},
    {ColourName::kBlue, "bleu"},
    {ColourName::kDarkGreen, "vert foncé"},
    {ColourName::kGreen, "vert"},
    {ColourName::kDarkCyan, "cyan foncé"},
    {ColourName::kCyan, "cyan"},
    {ColourName::kDarkRed, "rouge foncé"},
    {ColourName::kRed, "rouge"},
    {ColourName::kDarkMagenta, "magenta foncé"},
    {ColourName::kMagenta, "magenta"},
    {ColourName::kBrown, "marron"},
    {ColourName::kLightGrey, "gris clair"},
    {ColourName::kDarkGrey, "gris foncé"},
    {ColourName::kLightBlue, "bleu clair"},
    {ColourName::kLightGreen, "vert clair"},
    {ColourName::kLightCyan, "cyan clair"},
    {ColourName::kLightRed, "rouge clair"},
    {ColourName::kPink, "rose"},
    {ColourName::kYellow, "jaune"},
    {ColourName::kLightYellow, "jaune clair"},
    {ColourName::kWhite, "blanc"},
};
// The colour table passes through the same check as the other two, so a change to complete() or to
// what it expects of an element has to keep working for TopicText, LabelText and ColourText alike.
static_assert(complete(kColours));

}  // namespace

// The span is a pointer and a length over kColours, with no copy made. It stays valid for the
// whole run because the array has static storage duration, and its const elements keep callers
// from editing the table. The accessor is also the way out of the unnamed namespace: code in other
// source files cannot name the array, but can call this function. The length is deduced from the
// array, so adding or removing an entry needs no change here.
std::span<const ColourText> french_colours() { return kColours; }

// Hands out the raw templates with their slots unfilled, so the caller has to choose the entries
// that suit the case and substitute the values. For n = 7 and b = 2 with g = 3: the period is 3,
// not 6, so kPrimePeriod fits and not kSinglePeriod, with {cycles} = 6/3 = 2. The inverse is 4, so
// kInverse fits, with {product} = 8. As 3^2 = 9 ≡ 2, {e} is 2 and shares the divisor {d} = 2 with
// 6, which calls for kExponentPartial and its 6/2 = 3. The inverse has {e2} = 4, and {esum} = 6 is
// a multiple of {n1}.
std::span<const TopicText> french_topics() { return kTopics; }
// A view of static data like the other two accessors, but its texts need no values put into them.
// The heading that goes with the list, "Les textes de l’écran", is not part of this table: it is
// the kGlossaryHeading entry of the topics, so showing a titled glossary takes both functions.
std::span<const LabelText> french_glossary() { return kGlossary; }

}  // namespace explain
