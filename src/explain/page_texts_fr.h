// The page's words in French (page_texts.h); page_texts_en.h holds the same
// keys in the same order, which page_texts.cpp checks as it builds.
#pragma once

#include "explain/page_texts.h"

namespace explain {

// Holds the French side of the page's texts, row for row with kPageWordsEn, so a key added,
// removed or moved in one table must be in the other too. A translation may move a {name} field
// within its sentence but must keep its spelling, since the page fills both languages by the same
// names. Adjacent literals join with nothing between them, so the space at a break must be inside
// one piece: "O confirme " and "; toute autre" give "O confirme ; toute autre". The bounds 2 and
// 5500 in "panel-edit-text" are written out, unlike the {min} and {max} of "link-bad-number", and
// change only by hand in both tables.
inline constexpr PageWord kPageWordsFr[] = {
    // The page itself.
    {"screen", "L’écran de rosace"},
    {"intro", "Les nombres écrits dans une base, dessinés en rosaces : la division de chaque fraction k/n, "
              "ses cycles de restes en polygones, et l’arithmétique du couple autour. <kbd>H</kbd> affiche "
              "l’aide ; le panneau « Ce que montre l’écran » explique chaque nombre."},
    {"browser-keys",
     "Le navigateur garde pour lui <kbd>Ctrl-W</kbd>, <kbd>Ctrl-N</kbd>, <kbd>Ctrl-T</kbd>, "
     "<kbd>Ctrl-F4</kbd>, <kbd>Ctrl-PgUp</kbd>, <kbd>Ctrl-PgDn</kbd> et parfois <kbd>F11</kbd> : "
     "comme dans la fenêtre, <kbd>Ctrl-Maj</kbd> tient lieu d’<kbd>Alt</kbd> "
     "(<kbd>Ctrl-Maj-↑</kbd> pour <kbd>Alt-↑</kbd>, <kbd>Ctrl-Maj-F5</kbd> pour <kbd>Alt-F5</kbd>), "
     "<kbd>Ctrl-Alt-PgUp</kbd> et <kbd>Ctrl-Alt-PgDn</kbd> de <kbd>Ctrl-PgUp</kbd> et "
     "<kbd>Ctrl-PgDn</kbd> (la règle de 8 modulo 16), et <kbd>Ctrl-Maj-S</kbd> d’<kbd>Impr écran</kbd> "
     "(l’écran en PNG). Les touches vont au programme quand l’écran a le focus ou que rien d’autre ne "
     "l’a ; <kbd>Ctrl-C</kbd> sur un texte sélectionné le copie."},
    {"pad", "Touches"},
    {"pad-walk", "Parcourir les nombres et les bases"},
    {"pad-gallery", "La galerie de portraits"},
    {"pad-edit", "La saisie d’un nombre et d’une base"},
    {"pad-more", "Les autres touches"},
    {"language", "Langue"},
    {"explain-heading", "Ce que montre l’écran"},
    // The panel beside the screens that are not a figure or a plan.
    {"panel-welcome", "Bienvenue"},
    {"panel-welcome-text",
     "La page du premier démarrage, avant que le programme n’ait son fichier INIT.TXT : elle dit que la "
     "touche H affiche l’aide à tout moment. Une touche quelconque montre cette aide, puis la figure."},
    {"panel-help", "La page d’aide"},
    {"panel-help-text",
     "La page d’aide du programme, en français comme sur l’écran d’origine : elle dit ce que fait chaque "
     "touche de la figure, du plan et de la galerie. Une touche quelconque revient à la figure."},
    {"panel-edit", "La saisie d’un nombre et d’une base"},
    {"panel-edit-text",
     "Tapez le nombre, de 2 à 5500, puis Entrée ; Entrée seule garde l’ancien, et + ou - devant le nombre le "
     "compte à partir de lui. Tapez ensuite la base de la même façon : la figure du couple tapé suit."},
    {"panel-characters", "La table des caractères"},
    {"panel-characters-text", "Les 256 caractères de la page de code 437 que dessinent les écrans, chacun "
                              "avec son numéro. Une touche quelconque revient à la figure."},
    {"panel-save", "Garder le couple dans la galerie"},
    {"panel-save-text",
     "La page qui garde le couple de l’écran dans la galerie, sous la touche de fonction choisie. O confirme "
     "; toute autre touche renonce, et la galerie reste comme elle était."},
    {"panel-error", "Le fichier portrait à revoir"},
    {"panel-error-text",
     "Le fichier portrait manque, ou une de ses valeurs sort de ses bornes : la page dit ce que fait le "
     "programme, qui crée le fichier, ou donne la ligne de la valeur, sa touche de fonction et la valeur "
     "tirée au hasard qui la remplace. Une touche quelconque continue."},
    {"panel-saver", "L’économiseur d’écran"},
    {"panel-saver-text",
     "L’économiseur d’écran dessine un couple au hasard toutes les quelques secondes. Entrée ou Inser garde "
     "la dernière figure en F12, Échap termine le programme, toute autre touche garde la figure à l’écran."},
    // Around the screen.
    {"keyboard-way", "Au clavier : <kbd>Maj</kbd> deux fois quitte l'écran pour la page, <kbd>Tab</kbd> va "
                     "d'une commande à l'autre, <kbd>Échap</kbd> revient à l'écran."},
    {"screen-tools", "Partager et garder l'écran"},
    {"share", "Partager"},
    {"picture", "L'écran en image PNG"},
    {"picture-heading", "Image :"},
    {"picture-1", "L'écran en image de 640 × 480"},
    {"picture-2", "L'écran agrandi deux fois, 1280 × 960"},
    {"picture-4", "L'écran agrandi quatre fois, 2560 × 1920"},
    {"link-copied", "Lien copié : {url}"},
    {"link-not-copied", "Le lien n'a pas pu être copié ; le voici : {url}"},
    {"other-tab-waits",
     "Dès que l’autre onglet est fermé ou son programme terminé, celui-ci démarre de lui-même."},
    {"walk-row", "Parcourir les nombres et les bases"},
    {"views", "Sous l'écran"},
    {"view-gallery", "Galerie"},
    {"view-explain", "Explication"},
    {"view-pad", "Touches"},
    {"pad-toggle", "Toutes les touches"},
    {"files", "Les fichiers du programme"},
    // The files.
    {"get-gallery", "Télécharger PORTRAIT.GAL"},
    {"get-init", "Télécharger INIT.TXT"},
    {"get-backup", "Télécharger PORTRAIT.BAK"},
    {"put-gallery", "Charger un fichier portrait :"},
    {"no-file-yet", "Pas encore de fichier {name}."},
    {"load-confirm",
     "Remplacer la galerie par {name} ? La galerie d’avant reste téléchargeable en PORTRAIT.BAK."},
    {"load-yes", "Remplacer la galerie"},
    {"load-no", "Annuler"},
    {"load-unreadable", "Le fichier {name} ne peut pas être lu."},
    {"load-refused", "Le fichier {name} n’est pas un fichier portrait (un texte de {lines} lignes, comme "
                     "PORTRAIT.GAL) : la galerie reste comme elle était."},
    {"load-done", "Fichier {name} chargé : rosace est reparti avec lui."},
    {"load-done-backup", "Fichier {name} chargé : rosace est reparti avec lui. L’ancienne galerie est en "
                         "PORTRAIT.BAK."},
    // Motion: the slow drawing, the walk played, the recording.
    {"motion", "Mouvement"},
    {"draw-slowly", "Dessiner lentement"},
    {"draw-slowly-does",
     "Redessine la figure assez lentement pour la suivre, cycle par cycle (la touche D) ; "
     "une touche l’arrête et laisse la figure entière"},
    {"draw-cycle", "cycle {index} sur {count} : {remainders}"},
    {"play", "Jouer"},
    {"play-does", "Répète le pas à la cadence jusqu’à une touche (la touche W joue le dernier pas fait ; "
                  "pendant le jeu, > plus vite, < plus lent)"},
    {"play-move", "Pas :"},
    {"play-pace", "Secondes par pas :"},
    {"play-pace-refused", "La cadence va de {min} à {max} secondes par pas."},
    {"record", "Enregistrer"},
    {"record-stop", "Arrêter l’enregistrement"},
    {"record-does",
     "Enregistre l’écran tel qu’il change, en vidéo WebM à télécharger ; l’écran reste tel quel"},
    {"record-unavailable", "Ce navigateur ne peut pas enregistrer l’écran : {why}"},
    {"record-done", "L’enregistrement {name} est téléchargé."},
    // The gallery.
    {"gallery", "Galerie des portraits"},
    {"gallery-key", "{key}"},
    {"gallery-label", "{key} · {number} / {base}"},
    {"gallery-picture", "Figure de {number} en base {base}"},
    {"gallery-unread", "Portrait pas encore lisible"},
    {"gallery-refused", "{key} · valeur refusée"},
    {"gallery-bad-number",
     "Portrait {key} refusé : à la ligne {line} du fichier, le nombre {value} n’est pas "
     "dans {lower}..{upper}. Au démarrage, rosace le remplace par un nombre aléatoire."},
    {"gallery-bad-base",
     "Portrait {key} refusé : à la ligne {line} du fichier, la base {value} n’est pas dans "
     "{lower}..{upper}. Au démarrage, rosace la remplace par une base aléatoire."},
    {"gallery-file-ends",
     "Portrait {key} refusé : le fichier s’arrête avant sa valeur de la ligne {line}. Au "
     "démarrage, rosace la remplace par une valeur aléatoire."},
    // The link.
    {"link-bad-number", "Le lien donne n={given}, mais le nombre doit être un entier de {min} à {max} : "
                        "rosace prend le nombre {taken}."},
    {"link-bad-base",
     "Le lien donne b={given}, mais la base doit être un entier : rosace prend la base {taken}."},
    {"link-bad-keys", "Le lien donne un script de touches (keys=) que rosace ne lit pas, au mot « {word} » : "
                      "rosace démarre sans lui."},
    // Another tab.
    {"other-tab", "rosace est ouvert dans un autre onglet, qui tient ses fichiers."},
    {"take-over", "Utiliser rosace ici"},
    {"other-tab-keeps", "L’autre onglet garde ses fichiers et s’arrête."},
    // The loading.
    {"loading", "Chargement de rosace…"},
    {"loading-bar", "Chargement"},
    {"loading-received", "Chargement de rosace… {got} Kio"},
    {"loading-received-of", "Chargement de rosace… {got} Kio sur {total} Kio"},
    {"loading-no-wasm", "Ce navigateur ne sait pas exécuter WebAssembly : rosace ne peut pas y tourner. Un "
                        "navigateur récent (Firefox, Chromium, Safari) le sait."},
    {"loading-missing",
     "Le fichier {name} manque sur le serveur (erreur {status}) : rosace ne peut pas démarrer."},
    {"loading-network",
     "Le fichier {name} n’a pas pu être chargé : le réseau est-il coupé ? Rechargez la page "
     "pour réessayer."},
    {"loading-again", "Les fichiers de rosace gardés dans ce navigateur ne démarrent pas : la page les "
                      "charge de nouveau du serveur…"},
    {"loading-broken", "Le fichier {name} est abîmé, même chargé de nouveau du serveur : le navigateur ne "
                       "peut pas l’exécuter. Vos fichiers INIT.TXT et PORTRAIT.GAL ne risquent rien : ce "
                       "navigateur les garde, et les boutons « Télécharger » les donnent. Rechargez la page "
                       "plus tard ; n’effacez pas les données du site, elles les contiennent."},
    // The end.
    {"restart", "Relancer rosace"},
    {"ended-normal", "Le programme est terminé."},
    {"ended-kept", "INIT.TXT et PORTRAIT.GAL sont gardés dans ce navigateur."},
    {"ended-error", "Le programme s’est arrêté sur une erreur."},
    {"ended-break", "Le programme a été interrompu (Ctrl-C), sans écrire ses fichiers."},
    {"ended-code", "Le programme s’est terminé (code {code})."},
    {"ended-not-kept",
     "Ce navigateur n’a pas gardé les fichiers : téléchargez-les avec les boutons « Télécharger »."},
    {"ended-handed-over", "rosace continue dans un autre onglet, avec ses fichiers, gardés."},
    // The files' storage.
    {"store-failed", "Ce navigateur n’a pas gardé {files} ({reason}) : ils ne sont que dans cette page. "
                     "Téléchargez-les avec les boutons « Télécharger » pour ne pas les perdre."},
    {"store-back", "Ce navigateur garde de nouveau les fichiers de rosace."},
    {"store-lost", "Les fichiers que ce navigateur gardait ont été effacés pendant que rosace tournait : "
                   "rosace les y a remis depuis cette page."},
    {"store-none", "Ce navigateur ne garde pas les fichiers de rosace ({reason}) : téléchargez-les avec les "
                   "boutons « Télécharger » avant de fermer la page."},
    {"store-unkept", "Les fichiers de rosace ne sont pas gardés dans ce navigateur ; téléchargez-les :"},
    {"store-load-unkept", "Ce navigateur n’a pas gardé {name} : la galerie reste telle qu’elle était, et "
                          "rosace continue avec elle."},
    {"store-unreadable", "Ce navigateur ne donne pas {name} ({reason})."},
    // A file the program could not write.
    {"save-failed", "rosace n’a pas pu écrire {name} ({reason}) : le fichier reste tel qu’il était."},
    // A new build.
    {"new-version", "Une nouvelle version est prête : rechargez la page."},
    {"new-version-button", "Recharger"},
    {"new-version-unkept",
     "Ce navigateur n’a pas gardé les fichiers : recharger la page pourrait perdre ce qu’il "
     "n’a pas gardé. Téléchargez-les d’abord, puis rechargez."},
    {"new-version-anyway", "Recharger quand même"},
};

// Group and word repeat kPadKeysEn exactly, even where the key has a French name: the button that
// shows "Fin" still carries the word "End", and "Suppr" carries "Del". Translating a word would
// give the program a key name that its table of keys does not hold. The modifier rows supply the
// French prefixes of page_key_name, so the "Maj" shown for "Shift" is what turns "Shift-F5" into
// "Maj-F5". Labels are counted in bytes, not letters: in UTF-8 "Échap" has 5 letters but a size of
// 6, so a length taken from the view is no measure of a button's width.
inline constexpr PadKey kPadKeysFr[] = {
    {"walk", "Left", "←", "Base moins un"},
    {"walk", "Right", "→", "Base plus un"},
    {"walk", "Up", "↑", "Nombre plus un"},
    {"walk", "Down", "↓", "Nombre moins un"},
    {"walk", "Alt-Up", "Alt ↑", "Premier suivant"},
    {"walk", "Alt-Down", "Alt ↓", "Premier précédent"},
    {"walk", "Alt-Left", "Alt ←", "Base à période unique précédente"},
    {"walk", "Alt-Right", "Alt →", "Base à période unique suivante"},
    {"walk", "PgUp", "PgUp", "Cinquante premiers plus haut"},
    {"walk", "PgDn", "PgDn", "Cinquante premiers plus bas"},
    {"walk", "End", "Fin", "Le plan des bases"},
    {"walk", "Enter", "Entrée", "Entrée : dessine encore, valide"},
    {"walk", "Esc", "Échap", "Échap : revient, quitte"},
    {"gallery", "Shift", "Maj", "Majuscule pour la touche suivante"},
    {"gallery", "Ctrl", "Ctrl", "Contrôle pour la touche suivante"},
    {"gallery", "Alt", "Alt", "Alt pour la touche suivante"},
    {"gallery", "F1", "F1", "Portrait F1"},
    {"gallery", "F2", "F2", "Portrait F2"},
    {"gallery", "F3", "F3", "Portrait F3"},
    {"gallery", "F4", "F4", "Portrait F4"},
    {"gallery", "F5", "F5", "Portrait F5"},
    {"gallery", "F6", "F6", "Portrait F6"},
    {"gallery", "F7", "F7", "Portrait F7"},
    {"gallery", "F8", "F8", "Portrait F8"},
    {"gallery", "F9", "F9", "Portrait F9"},
    {"gallery", "F10", "F10", "Portrait F10"},
    {"gallery", "F11", "F11", "Portrait F11"},
    {"gallery", "F12", "F12", "Portrait F12"},
    {"gallery", "o", "O", "O : oui"},
    {"gallery", "n", "N", "N : non"},
    {"gallery", "Ins", "Inser", "Insertion : garde le couple en F12"},
    {"edit", ".", ". (pavé)", "Point du pavé : saisie d’un nombre et d’une base"},
    {"edit", "1", "1", "Chiffre 1"},
    {"edit", "2", "2", "Chiffre 2"},
    {"edit", "3", "3", "Chiffre 3"},
    {"edit", "4", "4", "Chiffre 4"},
    {"edit", "5", "5", "Chiffre 5"},
    {"edit", "6", "6", "Chiffre 6"},
    {"edit", "7", "7", "Chiffre 7"},
    {"edit", "8", "8", "Chiffre 8"},
    {"edit", "9", "9", "Chiffre 9"},
    {"edit", "0", "0", "Chiffre 0"},
    {"edit", "+", "+", "Plus : base plus un, puis le nombre"},
    {"edit", "-", "-", "Moins : base moins un, puis le nombre"},
    {"edit", "Backspace", "⌫", "Efface le dernier caractère"},
    {"more", "x", "X", "Un couple au hasard"},
    {"more", "c", "C", "Un premier au hasard, à période unique"},
    {"more", "v", "V", "Une base au hasard"},
    {"more", "e", "E", "Économiseur d’écran"},
    {"more", "p", "P", "Économiseur d’écran, règle de 8 modulo 16"},
    {"more", "i", "I", "Inverse de la base"},
    {"more", "a", "A", "Table des caractères"},
    {"more", "h", "H", "Aide"},
    {"more", "Home", "Début", "Touche Début"},
    {"more", "Del", "Suppr", "Touche Suppression"},
    {"more", "Tab", "Tab", "Tabulation"},
    {"more", "Space", "Espace", "Espace"},
    {"more", "action:screenshot", "Image", "Enregistre l’écran en image PNG"},
    {"more", "action:fullscreen", "Plein écran", "Plein écran"},
};

}  // namespace explain
