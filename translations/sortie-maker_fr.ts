<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <location filename="../app/accessible_board.cpp" line="+44"/>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
</context>
<context>
    <name>AircraftCells</name>
    <message>
        <location filename="../mission/mission_encoder.cpp" line="+111"/>
        <source>My plane</source>
        <translation>Mon avion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My support planes</source>
        <translation>Mes avions d&apos;appui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy #1 plane</source>
        <translation>Ennemi n° 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy #2  plane</source>
        <translation>Ennemi n° 2</translation>
    </message>
</context>
<context>
    <name>AircraftCommand</name>
    <message>
        <location filename="../cli/aircraft_command.cpp" line="+23"/>
        <source>Print JSON.</source>
        <translation>Afficher en JSON.</translation>
    </message>
</context>
<context>
    <name>AircraftPage</name>
    <message>
        <location filename="../app/aircraft_page.cpp" line="+30"/>
        <source>Aircraft</source>
        <translation>Avions</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choice board</source>
        <translation>Tableau des choix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choice board: the arrow keys move between the aircraft cells and the option rows; Enter or Space acts as a left click, Backspace as a right click; hold M to see every aircraft</source>
        <translation>Tableau des choix&#xa0;: les flèches passent d&apos;une case d&apos;avion et d&apos;une ligne d&apos;option à l&apos;autre&#xa0;; Entrée ou Espace valent un clic gauche, Retour arrière un clic droit&#xa0;; maintenir M montre tous les avions</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Aircraft cell %1</source>
        <translation>Case d&apos;avion %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option row %1</source>
        <translation>Ligne d&apos;option %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Nation</source>
        <translation>Nation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nation of my aircraft</source>
        <translation>Nation de mon avion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>German</source>
        <translation>All.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>British</source>
        <translation>Brit.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Currently selecting</source>
        <translation>Choix en cours</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mission summary</source>
        <translation>Résumé de la mission</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mission warnings</source>
        <translation>Avertissements de la mission</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/aircraft_page_locks.cpp" line="+82"/>
        <source>Groundstart</source>
        <translation>Départ au sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start on the ground</source>
        <translation>Décoller depuis le sol</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mission description text</source>
        <translation>Texte de la description de la mission</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Mission file name</source>
        <translation>Nom du fichier de mission</translation>
    </message>
    <message numerus="yes">
        <location line="+100"/>
        <source>%n warnings (all in the tooltip):</source>
        <translation>
            <numerusform>%n avertissement (tous dans l&apos;infobulle)&#xa0;:</numerusform>
            <numerusform>%n avertissements (tous dans l&apos;infobulle)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/aircraft_page_board.cpp" line="+229"/>
        <source>Esc closes the report</source>
        <translation>Échap ferme le rapport</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Logbook (Ctrl+L)</source>
        <translation>Carnet de vol (Ctrl+L)</translation>
    </message>
    <message>
        <location filename="../app/aircraft_page_locks.cpp" line="-29"/>
        <source>Not in front-line service in %1 (%2-%3)
%4</source>
        <translation>Pas en service au front en %1 (%2-%3)
%4</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>locked: random missions draw my aircraft from it</source>
        <translation>verrouillée&#xa0;: les missions aléatoires y tirent mon avion</translation>
    </message>
    <message>
        <location filename="../app/widget_helpers.h" line="+13"/>
        <source>MSN file filename</source>
        <translation>Fichier MSN</translation>
    </message>
</context>
<context>
    <name>BoardAnnouncements</name>
    <message>
        <location filename="../board/board_focus.cpp" line="+21"/>
        <source>my aircraft</source>
        <translation>mon avion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>my support aircraft</source>
        <translation>mes avions d&apos;appui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enemy primary aircraft</source>
        <translation>avion ennemi principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enemy secondary aircraft</source>
        <translation>avion ennemi secondaire</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>aircraft cell, %1</source>
        <translation>case d&apos;avion, %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, chosen as %2</source>
        <translation>%1, choisi comme %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>option row, %1, %2</source>
        <translation>ligne d&apos;option, %1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1; now selecting %2</source>
        <translation>%1&#xa0;; choix en cours&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BriefCommand</name>
    <message>
        <location filename="../cli/brief_command.cpp" line="+26"/>
        <source>The card to write: a .pdf or a .png file, or - for the standard output (a PDF, or a PNG with --format png). An existing link, device or read-only file is not replaced.</source>
        <translation>La fiche à écrire&#xa0;: un fichier .pdf ou .png, ou - pour la sortie standard (un PDF, ou un PNG avec --format png). Un lien, un périphérique ou un fichier en lecture seule existant n&apos;est pas remplacé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CARD</source>
        <translation>FICHE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card&apos;s size: a5 (the default) or kneeboard (5.5 x 8.5 in).</source>
        <translation>Le format de la fiche&#xa0;: a5 (par défaut) ou kneeboard (5,5 x 8,5 po).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SIZE</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The map&apos;s colours: print (light, for paper; the default for a .pdf) or game (the game&apos;s own; the default for a .png).</source>
        <translation>Les couleurs de la carte&#xa0;: print (claires, pour le papier&#xa0;; par défaut pour un .pdf) ou game (celles du jeu&#xa0;; par défaut pour un .png).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOURS</source>
        <translation>COULEURS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card&apos;s format: pdf or png (the default: the card&apos;s suffix, or pdf).</source>
        <translation>Le type de fichier de la fiche&#xa0;: pdf ou png (par défaut&#xa0;: l&apos;extension de la fiche, sinon pdf).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FORMAT</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A mission file.</source>
        <translation>Un fichier de mission.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE.msn</source>
        <translation>FICHIER.msn</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the card to write with -o CARD.pdf, -o CARD.png or -o - with --format.</source>
        <translation>Nommez la fiche à écrire avec -o FICHE.pdf, -o FICHE.png ou -o - avec --format.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown size &quot;%1&quot;: a5 or kneeboard.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;»&#xa0;: a5 ou kneeboard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown map colours &quot;%1&quot;: print or game.</source>
        <translation>Couleurs de carte inconnues «&#xa0;%1&#xa0;»&#xa0;: print ou game.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then a message about it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The card&apos;s map shows no terrain.</source>
        <translation>La carte de la fiche ne montre aucun relief.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot write the briefing card to the standard output.</source>
        <translation>Impossible d&apos;écrire la fiche de mission sur la sortie standard.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wrote %1</source>
        <translation>%1 écrit</translation>
    </message>
</context>
<context>
    <name>BriefingCard</name>
    <message>
        <location filename="../briefing/briefing_card.cpp" line="+23"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission type</source>
        <translation>Type de mission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formation size</source>
        <translation>Taille de formation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendly skill</source>
        <translation>Niveau des alliés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy activity</source>
        <translation>Activité ennemie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy skill</source>
        <translation>Niveau ennemi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AAA</source>
        <translation>DCA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>target %1</source>
        <translation>objectif %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (airfield)</source>
        <translation>%1 (aérodrome)</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Leg</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Bearing</source>
        <translation>Cap</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Out</source>
        <translation>Aller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diverts from the target</source>
        <translation>Dégagements depuis l&apos;objectif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2</source>
        <comment>divert number, its name</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+44"/>
        <source>%n more warnings left out: no room on the card.</source>
        <translation>
            <numerusform>%n autre avertissement omis&#xa0;: plus de place sur la fiche.</numerusform>
            <numerusform>%n autres avertissements omis&#xa0;: plus de place sur la fiche.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Bearing from home base to target: %1, %2</source>
        <translation>Cap de la base vers l&apos;objectif&#xa0;: %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearing from target to home base: %1, %2</source>
        <translation>Cap de l&apos;objectif vers la base&#xa0;: %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Divert %1: %2, bearing %3 from the target, %4</source>
        <translation>Dégagement %1&#xa0;: %2, cap %3 depuis l&apos;objectif, %4</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_map.cpp" line="+41"/>
        <source>Home base</source>
        <translation>Base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Airfield</source>
        <translation>Aérodrome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divert</source>
        <translation>Dégagement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route</source>
        <translation>Itinéraire</translation>
    </message>
    <message numerus="yes">
        <location line="+33"/>
        <source>%n tiles</source>
        <comment>the map&apos;s scale bar</comment>
        <translation>
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../briefing/briefing_route.cpp" line="+103"/>
        <source>Home base and target lie at the same place.</source>
        <translation>La base et l&apos;objectif sont au même endroit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../briefing/briefing_route.cpp" line="+4"/>
        <source>They lie far apart: the map shows the whole world.</source>
        <translation>Ils sont très éloignés&#xa0;: la carte montre le monde entier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../briefing/briefing_route.cpp" line="+3"/>
        <source>The map ends at the edge of the world.</source>
        <translation>La carte s&apos;arrête au bord du monde.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 (home base and target)</source>
        <translation>%1 (base et objectif)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>N</source>
        <comment>north, on the map&apos;s arrow</comment>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_card.cpp" line="-239"/>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not saved yet</source>
        <translation>Pas encore enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>My aircraft: %1, %n planes</source>
        <translation>
            <numerusform>Mon avion&#xa0;: %1, %n appareil</numerusform>
            <numerusform>Mon avion&#xa0;: %1, %n appareils</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>My support aircraft: %1</source>
        <translation>Mes avions d&apos;appui&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy aircraft: %1</source>
        <translation>Avion ennemi&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy support aircraft: %1</source>
        <translation>Appui ennemi&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ground start</source>
        <translation>Départ au sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air start</source>
        <translation>Départ en vol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target: %1</source>
        <translation>Objectif&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home base: %1</source>
        <translation>Base&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_output.cpp" line="+16"/>
        <source>Cannot write the briefing card %1: %2.</source>
        <translation>Impossible d&apos;écrire la fiche de mission %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_route.cpp" line="+7"/>
        <source>none</source>
        <comment>no bearing: the same place</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1°</source>
        <comment>a bearing in degrees</comment>
        <translation>%1°</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%L1 tiles</source>
        <comment>a distance on the map</comment>
        <translation>%L1 cases</translation>
    </message>
</context>
<context>
    <name>BriefingDialog</name>
    <message>
        <location filename="../app/briefing_dialog.cpp" line="+31"/>
        <source>Briefing card</source>
        <translation>Fiche de mission</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kneeboard (5.5 x 8.5 in)</source>
        <translation>Planchette (5,5 x 8,5 po)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size</source>
        <translation>Format de la fiche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Light for PDF and paper, the game&apos;s for PNG</source>
        <translation>Claires pour le PDF et le papier, celles du jeu pour le PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Claires</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The game&apos;s colours</source>
        <translation>Les couleurs du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map colours</source>
        <translation>Couleurs de la carte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Briefing card preview</source>
        <translation>Aperçu de la fiche de mission</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;NG...</source>
        <translation>Enregistrer en P&amp;NG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Size:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Map colours:</source>
        <translation>&amp;Couleurs de la carte&#xa0;:</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save the briefing card</source>
        <translation>Enregistrer la fiche de mission</translation>
    </message>
</context>
<context>
    <name>CommandButton</name>
    <message>
        <location filename="../app/command_button.cpp" line="+29"/>
        <source>%1 (%2)</source>
        <comment>a command&apos;s tooltip: what it does, then its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/command_line.cpp" line="+42"/>
        <source>Usage: %1 [--game DIR] [FILE.msn]
       %1 [--game DIR] COMMAND [options]

Without a command the mission builder&apos;s window starts in the game folder: DIR, else the
current directory when it holds the game&apos;s files, else the folder holding FILE.msn&apos;s
Savedata folder, else the one chosen in the window before (it asks once); with
FILE.msn it starts with that mission opened.

Commands:
</source>
        <translation>Utilisation&#xa0;: %1 [--game DOSSIER] [FICHIER.msn]
              %1 [--game DOSSIER] COMMANDE [options]

Sans commande, la fenêtre du générateur de missions s&apos;ouvre dans le dossier du jeu&#xa0;: DOSSIER,
sinon le dossier courant s&apos;il contient les fichiers du jeu, sinon le dossier qui contient
le dossier Savedata de FICHIER.msn, sinon celui choisi auparavant dans la fenêtre (elle
le demande une fois)&#xa0;; avec FICHIER.msn, elle s&apos;ouvre sur cette mission.

Commandes&#xa0;:
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>
Options:
  -h, --help       this help (also --help-all); COMMAND --help: the command&apos;s options
  -v, --version    the program&apos;s version
  --language CODE  the texts in German (de), French (fr) or English (en), for the window
                   and the commands; default: the desktop&apos;s language

Exit status: 0 success, 1 a problem found, 2 a usage error.
</source>
        <translation>
Options&#xa0;:
  -h, --help       cette aide (aussi --help-all)&#xa0;; COMMANDE --help&#xa0;: les options de la commande
  -v, --version    la version du programme
  --language CODE  les textes en allemand (de), en français (fr) ou en anglais (en), pour la
                   fenêtre et les commandes&#xa0;; par défaut&#xa0;: la langue du bureau

Code de sortie&#xa0;: 0 succès, 1 un problème trouvé, 2 une erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the summary and problems of mission files</source>
        <translation>le résumé et les problèmes de fichiers de mission</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one line per mission file: ok, or its problems</source>
        <translation>une ligne par fichier de mission&#xa0;: ok, ou ses problèmes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write Savedata/NAME.msn from choices given as options</source>
        <translation>écrire Savedata/NOM.msn d&apos;après les choix donnés en options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the aircraft list: position, name, nation</source>
        <translation>la liste des avions&#xa0;: position, nom, nation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game&apos;s targets: index, name, position, airfield</source>
        <translation>les objectifs du jeu&#xa0;: index, nom, position, aérodrome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every recorded flight of the game folder</source>
        <translation>tous les vols enregistrés du dossier du jeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the briefing card of a mission file, as PDF or PNG</source>
        <translation>la fiche de mission d&apos;un fichier de mission, en PDF ou PNG</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); the commands work without one: &apos;%1 --help&apos; lists them.</source>
        <translation>%1&#xa0;: aucun écran où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#xa0;; les commandes s&apos;en passent&#xa0;: &apos;%1 --help&apos; les énumère.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: cannot open the window: no display could be reached (%2); the commands work without one: &apos;%1 --help&apos; lists them.</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir la fenêtre&#xa0;: aucun écran n&apos;a pu être atteint (%2)&#xa0;; les commandes s&apos;en passent&#xa0;: &apos;%1 --help&apos; les énumère.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none named</source>
        <translation>aucune définie</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No command given.</source>
        <translation>Aucune commande donnée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: %1 [--game DIR] COMMAND [options]; &apos;%1 --help&apos; lists the commands.</source>
        <translation>Utilisation&#xa0;: %1 [--game DOSSIER] COMMANDE [options]&#xa0;; &apos;%1 --help&apos; énumère les commandes.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: cannot write the standard output: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire sur la sortie standard&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The game folder (default: the current directory).</source>
        <translation>Le dossier du jeu (par défaut&#xa0;: le dossier courant).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Missing argument.</source>
        <translation>Argument manquant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many arguments: %1.</source>
        <translation>Trop d&apos;arguments&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1 %2 --help&apos; lists the options.</source>
        <translation>&apos;%1 %2 --help&apos; énumère les options.</translation>
    </message>
</context>
<context>
    <name>CommandLineGame</name>
    <message>
        <location filename="../cli/game_data.cpp" line="+36"/>
        <source>The sides painted for this game in the settings file %1 cannot be read, so the land masses&apos; own sides hold: %2</source>
        <translation>Les camps peints pour ce jeu dans le fichier de réglages %1 ne peuvent pas être lus, donc les camps d&apos;origine des masses terrestres s&apos;appliquent&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The game folder %1 does not exist; name the game folder with --game DIR.</source>
        <translation>Le dossier du jeu %1 n&apos;existe pas&#xa0;; nommez le dossier du jeu avec --game DOSSIER.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Run the command in the game folder, or name it with --game DIR.</source>
        <translation>Lancez la commande dans le dossier du jeu, ou nommez-le avec --game DOSSIER.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Without the game&apos;s data, aircraft and targets are named by their numbers and target numbers are not checked.</source>
        <translation>Sans les données du jeu, les avions et les objectifs sont désignés par leur numéro, et les numéros d&apos;objectif ne sont pas vérifiés.</translation>
    </message>
</context>
<context>
    <name>CommandLineWarnings</name>
    <message>
        <location filename="../cli/mission_warnings_output.cpp" line="+18"/>
        <source>Count warnings (choices the game will not fly well) as problems.</source>
        <translation>Compter les avertissements (des choix que le jeu ne volera pas bien) comme des problèmes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMissions</name>
    <message>
        <location filename="../mission/default_missions.cpp" line="+35"/>
        <source>The mission folder %1 does not exist.</source>
        <translation>Le dossier des missions %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot delete the mission file %1: the file is read-only.</source>
        <translation>Impossible de supprimer le fichier de mission %1&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the mission file %1.</source>
        <translation>Impossible de supprimer le fichier de mission %1.</translation>
    </message>
</context>
<context>
    <name>ExtrasModule</name>
    <message>
        <location filename="../app/extras.cpp" line="+27"/>
        <source>%1 is not this program&apos;s extras module.</source>
        <translation>%1 n&apos;est pas le module d&apos;extensions de ce programme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program&apos;s extras module cannot be loaded: %1</source>
        <translation>Le module d&apos;extensions du programme ne peut pas être chargé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <location filename="../map/target_database.cpp" line="+49"/>
        <source>more than %1 targets (%2): a mission can name targets 0 to %3 only</source>
        <translation>plus de %1 objectifs (%2)&#xa0;: une mission ne peut désigner que les objectifs 0 à %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name index %1 of target %2 is more than 32767</source>
        <translation>l&apos;index de nom %1 de l&apos;objectif %2 dépasse 32767</translation>
    </message>
    <message>
        <location filename="../map/theatre.cpp" line="+297"/>
        <location filename="../map/world_map.cpp" line="+168"/>
        <source>file is too short (%1 bytes, the map needs %2)</source>
        <translation>le fichier est trop court (%1 octets, la carte en demande %2)</translation>
    </message>
    <message>
        <location filename="../gamedata/game_file_error.cpp" line="+11"/>
        <source>%1: %2 (at byte offset %3)</source>
        <translation>%1&#xa0;: %2 (à l&apos;octet %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Folders searched: %2</source>
        <translation>%1
Dossiers cherchés&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../gamedata/game_folders.cpp" line="+35"/>
        <location filename="../gamedata/safe_file.cpp" line="+111"/>
        <source>it is a symbolic link to %1, not a regular file</source>
        <translation>c&apos;est un lien symbolique vers %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../gamedata/safe_file.cpp" line="+8"/>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../gamedata/safe_file.cpp" line="+2"/>
        <location line="+149"/>
        <source>it is a device, pipe or socket, not a regular file</source>
        <translation>c&apos;est un périphérique, un tube ou une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open: %1</source>
        <translation>ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file is too large (%1 bytes, at most %2 are read)</source>
        <translation>le fichier est trop grand (%1 octets, au plus %2 sont lus)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../gamedata/local_paths.cpp" line="+131"/>
        <location line="+10"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location filename="../gamedata/string_table.cpp" line="+21"/>
        <source>%1 is %2, more than 32767</source>
        <translation>%1 vaut %2, plus de 32767</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the 8-byte header is cut short after %1 bytes</source>
        <translation>l&apos;en-tête de 8 octets s&apos;arrête après %1 octets</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the end of the strings</source>
        <translation>la fin des chaînes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number of strings</source>
        <translation>le nombre de chaînes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the offsets of %1 strings need %2 bytes, the data has %3</source>
        <translation>les positions de %1 chaînes demandent %2 octets, les données en ont %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the start of string %1</source>
        <translation>le début de la chaîne %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the strings add up to more than %1 characters</source>
        <translation>les chaînes font plus de %1 caractères</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <location filename="../app/game_folder_chooser.cpp" line="+15"/>
        <source>Choose the game folder (the one that holds eaw.exe)</source>
        <translation>Choisir le dossier du jeu (celui qui contient eaw.exe)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is not the game folder: %2 is in neither it nor its QEX subfolder.

Choose the folder that holds the game.</source>
        <translation>%1 n&apos;est pas le dossier du jeu&#xa0;: %2 n&apos;est ni dans ce dossier ni dans son sous-dossier QEX.

Choisissez le dossier qui contient le jeu.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No game folder: %1 holds none of the game&apos;s files, and no game folder was chosen. Start the program in the game folder, or name it with --game DIR.</source>
        <translation>Aucun dossier du jeu&#xa0;: %1 ne contient aucun des fichiers du jeu, et aucun dossier du jeu n&apos;a été choisi. Lancez le programme dans le dossier du jeu, ou nommez-le avec --game DOSSIER.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <location filename="../game/game_launcher.cpp" line="+31"/>
        <source>Cannot start %1: Wine is needed to run the game here, and no &quot;wine&quot; program was found on the PATH.</source>
        <translation>Impossible de lancer %1&#xa0;: le jeu a besoin de Wine ici, et aucun programme «&#xa0;wine&#xa0;» n&apos;a été trouvé dans le PATH.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot start the game: %1 could not be run (%2).</source>
        <translation>Impossible de lancer le jeu&#xa0;: %1 n&apos;a pas pu être exécuté (%2).</translation>
    </message>
</context>
<context>
    <name>LockGesture</name>
    <message>
        <location filename="../app/lock_gesture.cpp" line="+14"/>
        <source>Shift+click or Shift+L locks or unlocks it for a random mission (Ctrl+R)</source>
        <translation>Maj+clic ou Maj+L le verrouille ou le déverrouille pour une mission aléatoire (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (locked)</source>
        <translation>%1 (verrouillé)</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <location filename="../logbook/logbook_format.cpp" line="+75"/>
        <source>No flights recorded.
</source>
        <translation>Aucun vol enregistré.
</translation>
    </message>
    <message>
        <location filename="../logbook/logbook_store.cpp" line="+172"/>
        <location line="+2"/>
        <source>another program is using it (it is locked); try again once that program has finished</source>
        <translation>un autre programme l&apos;utilise (il est verrouillé)&#xa0;; réessayez quand ce programme aura terminé</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the database reported a problem</source>
        <translation>la base de données a signalé un problème</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (detail: %2).</source>
        <translation>%1 (détail&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>it holds other data than a logbook.</source>
        <translation>il contient autre chose qu&apos;un carnet de vol.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is damaged (detail: %1).</source>
        <translation>il est endommagé (détail&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of this program (logbook version %1; this one knows up to %2).</source>
        <translation>il a été écrit par une version plus récente de ce programme (carnet version %1&#xa0;; celle-ci connaît jusqu&apos;à %2).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a change to it was cut short and must be undone before it can be read, which needs writing; make the file and its folder writable, then try again</source>
        <translation>une modification a été interrompue et doit être annulée avant de pouvoir le lire, ce qui demande d&apos;y écrire&#xa0;; rendez le fichier et son dossier accessibles en écriture, puis réessayez</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it cannot be written (read-only); make the file and its folder writable</source>
        <translation>il ne peut pas être écrit (lecture seule)&#xa0;; rendez le fichier et son dossier accessibles en écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk could not be read or written; check the disk, then try again</source>
        <translation>le disque n&apos;a pas pu être lu ou écrit&#xa0;; vérifiez le disque, puis réessayez</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>it is damaged; move the file away (the builder then starts a new logbook) and keep it for repair</source>
        <translation>il est endommagé&#xa0;; déplacez le fichier ailleurs (le générateur commence alors un nouveau carnet de vol) et gardez-le pour le réparer</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>the disk is full; make room on it</source>
        <translation>le disque est plein&#xa0;; libérez-y de la place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file cannot be opened; make the file and its folder readable and writable</source>
        <translation>le fichier ne peut pas être ouvert&#xa0;; rendez le fichier et son dossier accessibles en lecture et en écriture</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its tables are not those this program writes (another program changed them); move the file away (the builder then starts a new logbook)</source>
        <translation>ses tables ne sont pas celles qu&apos;écrit ce programme (un autre programme les a modifiées)&#xa0;; déplacez le fichier ailleurs (le générateur commence alors un nouveau carnet de vol)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The logbook %1 cannot be used: %2</source>
        <translation>Le carnet de vol %1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>there is no such file.</source>
        <translation>ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the SQLite driver of Qt SQL is not installed.</source>
        <translation>le pilote SQLite de Qt SQL n&apos;est pas installé.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The logbook %1 could not record this flight: %2</source>
        <translation>Le carnet de vol %1 n&apos;a pas pu enregistrer ce vol&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../logbook/logbook_launches.cpp" line="+27"/>
        <source>The logbook %1 could not note the start of the game: %2</source>
        <translation>Le carnet de vol %1 n&apos;a pas pu noter le lancement du jeu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+85"/>
        <location filename="../logbook/logbook_store.cpp" line="+2"/>
        <source>the file is read-only; make it writable.</source>
        <translation>le fichier est en lecture seule&#xa0;; rendez-le accessible en écriture.</translation>
    </message>
    <message>
        <location line="-25"/>
        <location filename="../logbook/logbook_store.cpp" line="+79"/>
        <source>The logbook %1 could not be read: %2</source>
        <translation>Le carnet de vol %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The logbook %1 could not take over the game started by a builder that has ended: %2</source>
        <translation>Le carnet de vol %1 n&apos;a pas pu reprendre le jeu lancé par un générateur qui s&apos;est terminé depuis&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LogbookCommand</name>
    <message>
        <location filename="../cli/logbook_command.cpp" line="+22"/>
        <source>Print CSV.</source>
        <translation>Afficher en CSV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print JSON.</source>
        <translation>Afficher en JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give at most one of --csv and --json.</source>
        <translation>Donnez au plus une des options --csv et --json.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no Savedata folder here; is this the game&apos;s folder?</source>
        <translation>%1&#xa0;: pas de dossier Savedata ici&#xa0;; est-ce le dossier du jeu&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LogbookHeading</name>
    <message>
        <location filename="../logbook/flight.h" line="+36"/>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aircraft</source>
        <translation>Avion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home base</source>
        <translation>Base</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destroyed</source>
        <translation>Détruits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fate</source>
        <translation>Sort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rating</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Squadron kills</source>
        <translation>Victoires de l&apos;escadrille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Squadron losses</source>
        <translation>Pertes de l&apos;escadrille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ground targets hit</source>
        <translation>Cibles au sol touchées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medal</source>
        <translation>Décoration</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <location filename="../app/logbook_window.cpp" line="+39"/>
        <location line="+36"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Kills (destroyed)</source>
        <translation>Victoires (détruits)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron kills</source>
        <translation>Victoires de l&apos;escadrille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron losses</source>
        <translation>Pertes de l&apos;escadrille</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+192"/>
        <source>Show all flights</source>
        <translation>Afficher tous les vols</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Kills and losses</source>
        <translation>Victoires et pertes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logbook</source>
        <translation>Carnet de vol</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Flights</source>
        <translation>Vols</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Double-click a flight to open its mission file</source>
        <translation>Double-cliquez sur un vol pour ouvrir son fichier de mission</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return opens the flight&apos;s mission file; Tab leaves the table</source>
        <translation>Entrée ouvre le fichier de mission du vol&#xa0;; Tab quitte le tableau</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Score over the flights</source>
        <translation>Score au fil des vols</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kills and losses over the flights</source>
        <translation>Victoires et pertes au fil des vols</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Plot every flight rather than the last %1</source>
        <translation>Tracer chaque vol plutôt que les %1 derniers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No flights yet</source>
        <translation>Pas encore de vols</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>Show all flights (each point the mean of %n flights)</source>
        <translation>
            <numerusform>Afficher tous les vols (chaque point la moyenne de %n vol)</numerusform>
            <numerusform>Afficher tous les vols (chaque point la moyenne de %n vols)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/main_window.cpp" line="+92"/>
        <source>Mission description</source>
        <translation>Description de la mission</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to show the results of the last mission</source>
        <translation>Cliquez pour voir les résultats de la dernière mission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make *.msn mission</source>
        <translation>Créer la mission *.msn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove default msn files</source>
        <translation>Supprimer les msn par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Map Page</source>
        <translation>Carte des objectifs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FLY!</source>
        <translation>EN VOL&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random mission</source>
        <translation>Mission aléatoire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fills every choice that is not locked with a random one; the seed below makes it again</source>
        <translation>Remplit au hasard chaque choix non verrouillé&#xa0;; la graine ci-dessous la refait</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a new map</source>
        <translation>Créer une nouvelle carte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find a target</source>
        <translation>Chercher un objectif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aircraft Page</source>
        <translation>Page des avions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Briefing card</source>
        <translation>Fiche de mission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission on one page: print it, or save it as PDF or PNG</source>
        <translation>La mission sur une page&#xa0;: l&apos;imprimer, ou l&apos;enregistrer en PDF ou PNG</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/main_window_commands.cpp" line="+89"/>
        <source>Open a mission</source>
        <translation>Ouvrir une mission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the mission</source>
        <translation>Enregistrer la mission</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logbook</source>
        <translation>Carnet de vol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the game folder...</source>
        <translation>Changer le dossier du jeu...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/main_window_commands.cpp" line="+60"/>
        <source>About Sortie Maker</source>
        <translation>À propos de Sortie Maker</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close the report</source>
        <translation>Fermer le rapport</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 - %2[*]</source>
        <extracomment>The window&apos;s title, then the mission file&apos;s name; [*] marks unsaved changes.</extracomment>
        <translation>%1 - %2[*]</translation>
    </message>
    <message>
        <location filename="../app/main_window_commands.cpp" line="-91"/>
        <source>The mission file %1 already exists and is not the mission you are working on. Replace it?</source>
        <translation>Le fichier de mission %1 existe déjà et n&apos;est pas la mission en cours. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mission was not saved: %1 was left as it was.</source>
        <translation>La mission n&apos;a pas été enregistrée&#xa0;: %1 a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Mission files (*.msn *.MSN)</source>
        <translation>Fichiers de mission (*.msn *.MSN)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&lt;p&gt;&lt;b&gt;Sortie Maker %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A mission builder for the WWII combat flight simulator whose program is eaw.exe.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sortie Maker %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un générateur de missions pour le simulateur de combat aérien de la Seconde Guerre mondiale dont le programme est eaw.exe.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la GNU General Public License, version 3 ou ultérieure.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Esc closes the report</source>
        <translation>Échap ferme le rapport</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The map shows no terrain: %1</source>
        <translation>La carte ne montre aucun relief&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message>
        <location filename="../cli/make_command.cpp" line="+59"/>
        <source>Number of planes, %1 to %2.</source>
        <translation>Nombre d&apos;avions, de %1 à %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>My mission target: a name or position.</source>
        <translation>Mon objectif&#xa0;: un nom ou une position.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>TARGET</source>
        <translation>OBJECTIF</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>My home base: a name or position.</source>
        <translation>Ma base&#xa0;: un nom ou une position.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start on the ground.</source>
        <translation>Décoller depuis le sol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mission description.</source>
        <translation>Description de la mission.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw every choice not given or kept: a random mission. The description is kept.</source>
        <translation>Tirer au hasard chaque choix non donné ni gardé&#xa0;: une mission aléatoire. La description est gardée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --random: the seed to draw from, 0 to 4294967295; the same seed and kept choices make the same mission, here and in the window.</source>
        <translation>Avec --random&#xa0;: la graine du tirage, de 0 à 4294967295&#xa0;; la même graine et les mêmes choix gardés donnent la même mission, ici et dans la fenêtre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --random: keep this choice at its start-up value (a choice given as an option is kept anyway): its option&apos;s name without the leading dashes, or nation. Repeat it or separate names by commas.</source>
        <translation>Avec --random&#xa0;: garder ce choix à sa valeur de départ (un choix donné en option est gardé de toute façon)&#xa0;: le nom de son option sans les tirets du début, ou nation. Répétez-la ou séparez les noms par des virgules.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FIELD</source>
        <translation>CHAMP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --random: draw my aircraft from this nation (German, British, US).</source>
        <translation>Avec --random&#xa0;: tirer mon avion de cette nation (German, British, US).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NATION</source>
        <translation>NATION</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start from the choices saved in the window as preset NAME; the other options change them.</source>
        <translation>Partir des choix enregistrés dans la fenêtre comme préréglage NOM&#xa0;; les autres options les modifient.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+164"/>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>%1: a name or position.</source>
        <translation>%1&#xa0;: un nom ou une position.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AIRCRAFT</source>
        <translation>AVION</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAPTION</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>--keep: no choice is called &quot;%1&quot;; the choices are %2.</source>
        <translation>--keep&#xa0;: aucun choix ne s&apos;appelle «&#xa0;%1&#xa0;»&#xa0;; les choix sont %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The seed is a whole number from 0 to 4294967295, not &quot;%1&quot;.</source>
        <translation>La graine est un nombre entier de 0 à 4294967295, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>nation</source>
        <translation>la nation</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>aircraft for --%1</source>
        <translation>l&apos;avion pour --%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>My aircraft cannot be %1.</source>
        <translation>Mon avion ne peut pas être %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option for --%1</source>
        <translation>l&apos;option pour --%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number of planes is %1 to %2, not &quot;%3&quot;.</source>
        <translation>Le nombre d&apos;avions va de %1 à %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>target</source>
        <translation>l&apos;objectif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>home base</source>
        <translation>la base</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The description holds more than 260 characters or a character the game&apos;s code page does not have.</source>
        <translation>La description a plus de 260 caractères ou un caractère absent de la page de code du jeu.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every value names an entry of its list the same way: its name (case does not count); else a number, its position counted from 0 (as shown in parentheses below, and by &apos;targets&apos; for targets); else a part of one name only. So --year 1943 is the year 1943, --year 3 the year 1944.</source>
        <translation>Chaque valeur désigne une entrée de sa liste de la même façon&#xa0;: par son nom (sans tenir compte de la casse)&#xa0;; sinon par un nombre, sa position comptée à partir de 0 (comme indiqué entre parenthèses ci-dessous, et par &apos;targets&apos; pour les objectifs)&#xa0;; sinon par une partie d&apos;un seul nom. Ainsi --year 1943 est l&apos;année 1943, --year 3 l&apos;année 1944.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission: Savedata/NAME.msn is written.</source>
        <translation>La mission&#xa0;: Savedata/NOM.msn est écrit.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The preset &quot;%1&quot; names a target this game does not have.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» désigne un objectif que ce jeu n&apos;a pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No preset &quot;%1&quot; in %2; the presets: %3.</source>
        <translation>Pas de préréglage «&#xa0;%1&#xa0;» dans %2&#xa0;; les préréglages&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--seed, --keep and --nation go with --random.</source>
        <translation>--seed, --keep et --nation vont avec --random.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Wrote %1</source>
        <translation>%1 écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random mission from seed %1 (--seed %1 makes it again)</source>
        <translation>Mission aléatoire de la graine %1 (--seed %1 la refait)</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <location filename="../app/map_page.cpp" line="+39"/>
        <source>World map</source>
        <translation>Carte du monde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No target under the pointer</source>
        <translation>Aucun objectif sous le pointeur</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The mouse is over</source>
        <translation>La souris survole</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>My Mission Target</source>
        <translation>Mon objectif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My Home Base</source>
        <translation>Ma base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My mission target</source>
        <translation>Mon objectif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My home base</source>
        <translation>Ma base</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Picked: %1</source>
        <translation>Choisi&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>..building..</source>
        <translation>..création..</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The saved map %1 is out of date: it was drawn from other terrain than the game&apos;s terrain files hold now, so the whole world and the zoomed views show different maps.
&quot;Make a new map&quot; draws it again from the terrain files.</source>
        <translation>La carte enregistrée %1 est périmée&#xa0;: elle a été dessinée d&apos;après un autre relief que celui des fichiers de relief actuels du jeu, si bien que le monde entier et les vues agrandies montrent des cartes différentes.
«&#xa0;Créer une nouvelle carte&#xa0;» la redessine d&apos;après les fichiers de relief.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom is unavailable: zoomed views are drawn from the game&apos;s terrain files, and one cannot be read.
%1</source>
        <translation>Zoom indisponible&#xa0;: les vues agrandies sont dessinées d&apos;après les fichiers de relief du jeu, et l&apos;un d&apos;eux ne peut pas être lu.
%1</translation>
    </message>
    <message>
        <location filename="../app/map_page_tools.cpp" line="+37"/>
        <source>Find a target</source>
        <translation>Chercher un objectif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find a target (Ctrl+F)</source>
        <translation>Chercher un objectif (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Airfields only</source>
        <translation>Aérodromes seuls</translation>
    </message>
    <message>
        <location filename="../app/map_page_keys.cpp" line="+51"/>
        <source>No target on the map</source>
        <translation>Aucun objectif sur la carte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1, %2 of %3; Enter picks it</source>
        <extracomment>The target under the map&apos;s keyboard cursor: its name, its place in the cursor&apos;s order.</extracomment>
        <translation>%1, %2 sur %3&#xa0;; Entrée le choisit</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../app/map_page_tools.cpp" line="+42"/>
        <source>Valid Airbase</source>
        <translation>Aérodrome valide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No target under the cursor: Page Down moves it to the nearest</source>
        <translation>Aucun objectif sous le curseur&#xa0;: Page suivante l&apos;amène au plus proche</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The whole world</source>
        <translation>Le monde entier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom %1, centred near %2</source>
        <translation>Zoom %1, centré près de %2</translation>
    </message>
    <message>
        <location filename="../app/map_page_tools.cpp" line="+23"/>
        <source>%1, picked as my mission target; now picking my home base</source>
        <translation>%1, choisi comme mon objectif&#xa0;; choix de ma base en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, picked as my home base; now picking my mission target</source>
        <translation>%1, choisi comme ma base&#xa0;; choix de mon objectif en cours</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. %2</source>
        <extracomment>A pick, then the bearing from the home base to the target.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message numerus="yes">
        <location line="+45"/>
        <source>%n targets match</source>
        <translation>
            <numerusform>%n objectif correspond</numerusform>
            <numerusform>%n objectifs correspondent</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Bearing from home base to target: %1°</source>
        <translation>Cap de la base vers l&apos;objectif&#xa0;: %1°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home base and target lie at the same place</source>
        <translation>La base et l&apos;objectif sont au même endroit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No target matches &quot;%1&quot;</source>
        <translation>Aucun objectif ne correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>MissionAnnouncements</name>
    <message>
        <location filename="../app/mission_announcements.cpp" line="+22"/>
        <source>Mission description: %1</source>
        <translation>Description de la mission&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission file name: %1</source>
        <translation>Nom du fichier de mission&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing changed</source>
        <translation>rien n&apos;a changé</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 and %n more</source>
        <extracomment>The first changes of a mission, then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <location line="+65"/>
        <source>%1; %n warnings: %2</source>
        <extracomment>A mission saved, then the warnings it was saved with.
----------
A change, then the warnings it raised.</extracomment>
        <translation>
            <numerusform>%1&#xa0;; %n avertissement&#xa0;: %2</numerusform>
            <numerusform>%1&#xa0;; %n avertissements&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="-50"/>
        <source>%1 locked</source>
        <translation>%1 verrouillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 unlocked</source>
        <translation>%1 déverrouillé</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+26"/>
        <source>%n warnings: %1</source>
        <translation>
            <numerusform>%n avertissement&#xa0;: %1</numerusform>
            <numerusform>%n avertissements&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MissionDocument</name>
    <message>
        <location filename="../mission/mission_document.cpp" line="+33"/>
        <source>Aircraft slot</source>
        <translation>Emplacement d&apos;avion</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Map pick</source>
        <translation>Choix sur la carte</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Random mission</source>
        <translation>Mission aléatoire</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>MissionFieldProblems</name>
    <message>
        <location filename="../mission/mission_encoder.cpp" line="+24"/>
        <source>%1 is %2, which the mission file cannot hold (it holds %3 to %4).</source>
        <translation>%1 vaut %2, ce que le fichier de mission ne peut pas contenir (il contient de %3 à %4).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The option &quot;%1&quot;</source>
        <translation>L&apos;option «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My aircraft (aircraft list position)</source>
        <translation>Mon avion (position dans la liste des avions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My support aircraft (aircraft list position)</source>
        <translation>Mes avions d&apos;appui (position dans la liste des avions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The enemy primary aircraft (aircraft list position)</source>
        <translation>L&apos;avion ennemi principal (position dans la liste des avions)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy secondary aircraft (aircraft list position)</source>
        <translation>L&apos;avion ennemi secondaire (position dans la liste des avions)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The mission target</source>
        <translation>L&apos;objectif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home base</source>
        <translation>La base</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2, which names no target of the game (it has no targets).</source>
        <translation>%1 vaut %2, qui ne désigne aucun objectif du jeu (il n&apos;en a aucun).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is %2, which names no target of the game (it has %3 targets, 0 to %4).</source>
        <translation>%1 vaut %2, qui ne désigne aucun objectif du jeu (il en a %3, de 0 à %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of aircraft</source>
        <translation>Le nombre d&apos;avions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The description does not fit the mission file: it holds at most %1 characters of the Windows-1252 code page.</source>
        <translation>La description ne tient pas dans le fichier de mission&#xa0;: il contient au plus %1 caractères de la page de code Windows-1252.</translation>
    </message>
</context>
<context>
    <name>MissionFile</name>
    <message>
        <location filename="../mission/mission_file.cpp" line="+18"/>
        <source>Cannot read the mission file %1: %2.</source>
        <translation>Impossible de lire le fichier de mission %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>byte %1: %2</source>
        <translation>octet %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The mission file %1 was changed after it was made (by hand or by another tool):

%2

Open it anyway?</source>
        <translation>Le fichier de mission %1 a été modifié après sa création (à la main ou par un autre outil)&#xa0;:

%2

L&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Your choices are unchanged.</source>
        <translation>%1 Vos choix sont inchangés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mission file %1 cannot be opened:

%2

Your choices are unchanged.</source>
        <translation>Le fichier de mission %1 ne peut pas être ouvert&#xa0;:

%2

Vos choix sont inchangés.</translation>
    </message>
</context>
<context>
    <name>MissionFileProblems</name>
    <message>
        <location filename="../mission/mission_decoder.cpp" line="+48"/>
        <source>Byte %1 is %2; the game&apos;s missions keep it 0.</source>
        <translation>L&apos;octet %1 vaut %2&#xa0;; les missions du jeu le laissent à 0.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Bytes %1-%2 hold the aircraft code %3 for my support aircraft, which is no aircraft list position, None or Random.</source>
        <translation>Les octets %1-%2 contiennent le code d&apos;avion %3 pour mes avions d&apos;appui, qui n&apos;est ni une position de la liste des avions, ni None, ni Random.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes %1-%2 hold the aircraft code %3 for the enemy primary aircraft, which is no aircraft list position, None or Random.</source>
        <translation>Les octets %1-%2 contiennent le code d&apos;avion %3 pour l&apos;avion ennemi principal, qui n&apos;est ni une position de la liste des avions, ni None, ni Random.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes %1-%2 hold the aircraft code %3 for the enemy secondary aircraft, which is no aircraft list position, None or Random.</source>
        <translation>Les octets %1-%2 contiennent le code d&apos;avion %3 pour l&apos;avion ennemi secondaire, qui n&apos;est ni une position de la liste des avions, ni None, ni Random.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Byte %1 sets my aircraft to None, which the player cannot fly.</source>
        <translation>L&apos;octet %1 met mon avion à None, que le joueur ne peut pas piloter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Byte %1 sets my aircraft to Random, which the player cannot fly.</source>
        <translation>L&apos;octet %1 met mon avion à Random, que le joueur ne peut pas piloter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Byte %1 holds %2 for my aircraft, which is no aircraft list position.</source>
        <translation>L&apos;octet %1 contient %2 pour mon avion, qui n&apos;est pas une position de la liste des avions.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Bytes %1-%2 name target %3 as the mission target, but the game has only %4 targets (0-%5).</source>
        <translation>Les octets %1-%2 désignent l&apos;objectif %3 comme objectif de la mission, mais le jeu n&apos;a que %4 objectifs (0-%5).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes %1-%2 name target %3 as the home base, but the game has only %4 targets (0-%5).</source>
        <translation>Les octets %1-%2 désignent l&apos;objectif %3 comme base, mais le jeu n&apos;a que %4 objectifs (0-%5).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Byte %1 follows the end of the description but is not 0.</source>
        <translation>L&apos;octet %1 suit la fin de la description mais ne vaut pas 0.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes; a mission file has exactly %1.</source>
        <translation>Le fichier fait plus de %1 octets&#xa0;; un fichier de mission en a exactement %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file is %1 bytes long; a mission file has exactly %2.</source>
        <translation>Le fichier fait %1 octets&#xa0;; un fichier de mission en a exactement %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The checksum in bytes 1-4 does not match bytes 5-400: the file was changed after it was made.</source>
        <translation>La somme de contrôle des octets 1-4 ne correspond pas aux octets 5-400&#xa0;: le fichier a été modifié après sa création.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Byte %1 is %2; every mission file holds %3 there.</source>
        <translation>L&apos;octet %1 vaut %2&#xa0;; tout fichier de mission y a %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Byte %1 is %2; it is %3 for an air start and %4 for a ground start.</source>
        <translation>L&apos;octet %1 vaut %2&#xa0;; il vaut %3 pour un départ en vol et %4 pour un départ au sol.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Byte %1 selects option %2 of &quot;%3&quot;, which has only %4 options (0-%5).</source>
        <translation>L&apos;octet %1 choisit l&apos;option %2 de «&#xa0;%3&#xa0;», qui n&apos;en a que %4 (0-%5).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Byte %1 sets the number of aircraft to %2; it is %3 to %4.</source>
        <translation>L&apos;octet %1 met le nombre d&apos;avions à %2&#xa0;; il va de %3 à %4.</translation>
    </message>
</context>
<context>
    <name>MissionNames</name>
    <message>
        <location filename="../mission/choice_locks.cpp" line="+28"/>
        <location filename="../board/choice_board.cpp" line="+23"/>
        <source>Number of planes</source>
        <translation>Nombre d&apos;avions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groundstart</source>
        <translation>Départ au sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My Mission Target</source>
        <translation>Mon objectif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My Home Base</source>
        <translation>Ma base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nation</source>
        <translation>Nation</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../mission/mission_rules.cpp" line="+44"/>
        <source>My Aircraft</source>
        <translation>Mon avion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My support aircraft</source>
        <translation>Mes avions d&apos;appui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy primary aircraft</source>
        <translation>Avion ennemi principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy secondary aircraft</source>
        <translation>Avion ennemi secondaire</translation>
    </message>
    <message>
        <location filename="../app/map_page_keys.cpp" line="-31"/>
        <location filename="../mission/mission_rules.cpp" line="+20"/>
        <location filename="../map/target_overlay.cpp" line="+93"/>
        <source>%1 (Airfield)</source>
        <translation>%1 (aérodrome)</translation>
    </message>
    <message>
        <location filename="../mission/mission_rules.cpp" line="+26"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>British</source>
        <translation>Britannique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <location filename="../mission/option_groups.cpp" line="+24"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+10"/>
        <location line="+3"/>
        <location line="+2"/>
        <location filename="../gamedata/game_names.cpp" line="+18"/>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Dawn</source>
        <translation>Aube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dusk</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken clouds</source>
        <translation>Nuages épars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heavy cloud</source>
        <translation>Très nuageux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overcast</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escort</source>
        <translation>Escorte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep</source>
        <translation>Chasse libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bomb</source>
        <translation>Bombardement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intercept</source>
        <translation>Interception</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ground Attack</source>
        <translation>Attaque au sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>Novice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seasoned</source>
        <translation>Aguerri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of Day</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mission Type</source>
        <translation>Type de mission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission type</source>
        <translation>Type de mission</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary formation size</source>
        <translation>Taille de la formation secondaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formation size</source>
        <translation>Taille de formation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary Pilot Skill</source>
        <translation>Niveau des pilotes alliés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendly skill</source>
        <translation>Niveau des alliés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy activity level</source>
        <translation>Niveau d&apos;activité ennemie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy Activity</source>
        <translation>Activité ennemie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy pilot skill</source>
        <translation>Niveau des pilotes ennemis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy skill</source>
        <translation>Niveau ennemi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy AAA Level</source>
        <translation>Niveau de la DCA ennemie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AAA</source>
        <translation>DCA</translation>
    </message>
    <message>
        <location filename="../gamedata/game_names.cpp" line="-1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../mission/mission_checks.cpp" line="+23"/>
        <source>the Allies</source>
        <translation>les Alliés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the German side</source>
        <translation>le camp allemand</translation>
    </message>
</context>
<context>
    <name>MissionSummary</name>
    <message>
        <location filename="../mission/mission_encoder.cpp" line="-119"/>
        <source>My aircraft: %1</source>
        <translation>Mon avion&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of aircraft: %1</source>
        <translation>Nombre d&apos;avions&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My support aircraft: %1</source>
        <translation>Mes avions d&apos;appui&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy aircraft: %1</source>
        <translation>Avion ennemi&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy support aircraft: %1</source>
        <translation>Appui ennemi&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My current target: %1</source>
        <translation>Mon objectif actuel&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My home base: %1</source>
        <translation>Ma base&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year:%1</source>
        <translation>Année&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission type: %1</source>
        <translation>Type de mission&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weather: %1</source>
        <translation>Météo&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day: %1</source>
        <translation>Heure du jour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formation size: %1</source>
        <translation>Taille de formation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude: %1</source>
        <translation>Altitude&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendly skill: %1</source>
        <translation>Niveau des alliés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy Activity: %1</source>
        <translation>Activité ennemie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy skill: %1</source>
        <translation>Niveau ennemi&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AAA: %1</source>
        <translation>DCA&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ground start</source>
        <translation>Départ au sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air start</source>
        <translation>Départ en vol</translation>
    </message>
</context>
<context>
    <name>MissionWarnings</name>
    <message>
        <location filename="../mission/mission_checks.cpp" line="+43"/>
        <source>My support aircraft, %1, is %2: support from the other side (%3).</source>
        <translation>Mes avions d&apos;appui, %1 (%2), viennent de l&apos;autre camp (%3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy primary aircraft, %1, is %2: an enemy aircraft of my own side (%3).</source>
        <translation>L&apos;avion ennemi principal, %1 (%2), est de mon propre camp (%3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The enemy secondary aircraft, %1, is %2: an enemy aircraft of my own side (%3).</source>
        <translation>L&apos;avion ennemi secondaire, %1 (%2), est de mon propre camp (%3).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Both enemy aircraft are None: no enemy will fly.</source>
        <translation>Les deux avions ennemis sont None&#xa0;: aucun ennemi ne volera.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My home base, %1, is not an airfield.</source>
        <translation>Ma base, %1, n&apos;est pas un aérodrome.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The target and my home base are the same target, %1.</source>
        <translation>L&apos;objectif et ma base sont le même objectif, %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The target, %1, and my home base, %2, lie at the same place.</source>
        <translation>L&apos;objectif, %1, et ma base, %2, sont au même endroit.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>My home base, %1, is held by the other side (%2) in %3.</source>
        <translation>Ma base, %1, est tenue par l&apos;autre camp (%2) en %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The target, %1, is held by my own side (%2) in %3.</source>
        <translation>L&apos;objectif, %1, est tenu par mon propre camp (%2) en %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>My aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>Mon avion, %1, n&apos;était pas en service au front en %2 (%3-%4).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My support aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>Mes avions d&apos;appui, %1, n&apos;étaient pas en service au front en %2 (%3-%4).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy primary aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>L&apos;avion ennemi principal, %1, n&apos;était pas en service au front en %2 (%3-%4).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy secondary aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>L&apos;avion ennemi secondaire, %1, n&apos;était pas en service au front en %2 (%3-%4).</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The file name &quot;%1&quot; starts with &quot;default&quot;: &quot;Remove default msn files&quot; would delete this mission.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» commence par «&#xa0;default&#xa0;»&#xa0;: «&#xa0;Supprimer les msn par défaut&#xa0;» effacerait cette mission.</translation>
    </message>
</context>
<context>
    <name>MissionWriter</name>
    <message>
        <location filename="../mission/mission_writer.cpp" line="+60"/>
        <source>The mission file name &quot;%1&quot; contains the folder separator &quot;%2&quot;; the file is always saved in the Savedata folder.</source>
        <translation>Le nom du fichier de mission «&#xa0;%1&#xa0;» contient le séparateur de dossiers «&#xa0;%2&#xa0;»&#xa0;; le fichier est toujours enregistré dans le dossier Savedata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mission file name contains a control character (code %1), which file names cannot hold.</source>
        <translation>Le nom du fichier de mission contient un caractère de contrôle (code %1), impossible dans un nom de fichier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mission file name &quot;%1&quot; contains the character &quot;%2&quot;, which Windows does not allow in file names.</source>
        <translation>Le nom du fichier de mission «&#xa0;%1&#xa0;» contient le caractère «&#xa0;%2&#xa0;», que Windows interdit dans les noms de fichier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The mission file name &quot;%1&quot; is a device name reserved by Windows.</source>
        <translation>Le nom du fichier de mission «&#xa0;%1&#xa0;» est un nom de périphérique réservé par Windows.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The mission file name is too long (%1 characters): it can have at most %2 characters, fewer with accented letters.</source>
        <translation>Le nom du fichier de mission est trop long (%1 caractères)&#xa0;: il peut en avoir au plus %2, moins avec des lettres accentuées.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot write the mission file %1: %2. The mission was not saved.</source>
        <translation>Impossible d&apos;écrire le fichier de mission %1&#xa0;: %2. La mission n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+40"/>
        <source>%1 The mission was not saved.</source>
        <translation>%1 La mission n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The Savedata folder %1 does not exist. The mission was not saved.</source>
        <translation>Le dossier Savedata %1 n&apos;existe pas. La mission n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>NameMatching</name>
    <message>
        <location filename="../cli/name_match.cpp" line="+74"/>
        <source>&quot;%1&quot; (%2)</source>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown %1 &quot;%2&quot;: the list is empty.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the value as given.</extracomment>
        <translation>«&#xa0;%2&#xa0;» est inconnu pour %1&#xa0;: la liste est vide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 &quot;%2&quot; is ambiguous: %3.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the value as given, %3 the names it matches.</extracomment>
        <translation>«&#xa0;%2&#xa0;» est ambigu pour %1&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Unknown %1 &quot;%2&quot;; the closest: %3.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the value as given, %3 the closest names.</extracomment>
        <translation>«&#xa0;%2&#xa0;» est inconnu pour %1&#xa0;; les plus proches&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The %1 %2 is not in the list: the list is empty.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the number given.</extracomment>
        <translation>%2 n&apos;est pas dans la liste pour %1&#xa0;: la liste est vide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The %1 %2 is not in the list (0-%3).</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the number given, %3 the last position of the list.</extracomment>
        <translation>%2 n&apos;est pas dans la liste pour %1 (0-%3).</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../board/picture_index.cpp" line="+19"/>
        <source>the picture index has %1 lines; it needs %2</source>
        <translation>l&apos;index des images a %1 lignes&#xa0;; il en faut %2</translation>
    </message>
    <message>
        <location filename="../board/picture_store.cpp" line="+53"/>
        <source>The picture &quot;%1&quot; is not in %2, and neither is the picture shown in its place, %3.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» n&apos;est pas dans %2, ni celle montrée à sa place, %3.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot open picture %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot read picture %1: %2</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RandomMission</name>
    <message>
        <location filename="../mission/random_mission.cpp" line="+253"/>
        <source>No target held by the other side in %1 has an airfield of my side to fly from.</source>
        <translation>Aucun objectif tenu par l&apos;autre camp en %1 n&apos;a d&apos;aérodrome de mon camp d&apos;où décoller.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No airfield of my side in %1 to fly from.</source>
        <translation>Aucun aérodrome de mon camp d&apos;où décoller en %1.</translation>
    </message>
</context>
<context>
    <name>RandomMissionPanel</name>
    <message>
        <location filename="../app/random_mission_panel.cpp" line="+24"/>
        <source>Seed of the random mission</source>
        <translation>Graine de la mission aléatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed the last random mission was drawn from: type a seed and press Return to make its mission again</source>
        <translation>La graine de la dernière mission aléatoire&#xa0;: tapez une graine et appuyez sur Entrée pour refaire sa mission</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Random mission, seed %1: %2</source>
        <translation>Mission aléatoire, graine %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Locked: %1.</source>
        <translation>Verrouillé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../app/results_controller.cpp" line="+116"/>
        <source>%1

The game has started; its flights are recorded without their mission if the logbook can be written by then.</source>
        <translation>%1

Le jeu a démarré&#xa0;; ses vols seront enregistrés sans leur mission si le carnet de vol peut être écrit d&apos;ici là.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is not a whole report of a flight (empty, cut short or not numbers); nothing was recorded.</source>
        <translation>%1 n&apos;est pas le rapport complet d&apos;un vol (vide, tronqué ou sans nombres)&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1

This flight is not in the logbook; the mission builder works on without it.</source>
        <translation>%1

Ce vol n&apos;est pas dans le carnet de vol&#xa0;; le générateur de missions continue sans lui.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The logbook %1 is read-only: new flights are not recorded. Make the file writable to record them.</source>
        <translation>Le carnet de vol %1 est en lecture seule&#xa0;: les nouveaux vols ne sont pas enregistrés. Rendez le fichier accessible en écriture pour les enregistrer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No mission file was written or opened before this flight: it was not launched from here, or the mission was never saved.</source>
        <translation>Aucun fichier de mission n&apos;a été écrit ou ouvert avant ce vol&#xa0;: il n&apos;a pas été lancé d&apos;ici, ou la mission n&apos;a jamais été enregistrée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mission file %1 no longer exists.</source>
        <translation>Le fichier de mission %1 n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <location filename="../gamedata/results_report.cpp" line="+68"/>
        <source>You survived OK</source>
        <translation>Vous avez survécu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You landed your plane</source>
        <translation>Vous avez posé votre avion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You suffered damage</source>
        <translation>Vous avez subi des dégâts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You crashed your plane</source>
        <translation>Vous vous êtes écrasé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were rescued on land</source>
        <translation>Vous avez été secouru à terre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were rescued at sea</source>
        <translation>Vous avez été secouru en mer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were killed</source>
        <translation>Vous avez été tué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were captured</source>
        <translation>Vous avez été capturé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TERRIBLE!</source>
        <translation>DÉPLORABLE&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>POOR</source>
        <translation>MÉDIOCRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVERAGE</source>
        <translation>MOYEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GOOD</source>
        <translation>BON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXCEPTIONAL</source>
        <translation>EXCEPTIONNEL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mission is still in progress</source>
        <translation>La mission est toujours en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission was accomplished</source>
        <translation>La mission a été accomplie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission failed</source>
        <translation>La mission a échoué</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Player&apos;s point score = %1</source>
        <translation>Score du joueur = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of aircraft/ground objects destroyed = %1</source>
        <translation>Avions/objets au sol détruits = %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mission rating: %1</source>
        <translation>Évaluation de la mission&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Squadron kills: %1</source>
        <translation>Victoires de l&apos;escadrille&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron losses: %1</source>
        <translation>Pertes de l&apos;escadrille&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron ground targets hit: %1</source>
        <translation>Cibles au sol touchées par l&apos;escadrille&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Congratulations! You are to be promoted</source>
        <translation>Félicitations&#xa0;! Vous allez être promu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations! You have been awarded a medal</source>
        <translation>Félicitations&#xa0;! Vous avez reçu une décoration</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+4"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>To be promoted</source>
        <translation>Sera promu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Awarded a medal</source>
        <translation>Décoré</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>THE RESULTS OF THE LAST MISSION</source>
        <translation>LES RÉSULTATS DE LA DERNIÈRE MISSION</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Cannot read the last mission&apos;s results %1: %2</source>
        <translation>Impossible de lire les résultats de la dernière mission %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The last mission&apos;s results %1 are too large to read (%2 bytes, at most %3).</source>
        <translation>Les résultats de la dernière mission %1 sont trop grands pour être lus (%2 octets, au plus %3).</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../gamedata/safe_file.cpp" line="-226"/>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the folder refuses a new file and the old file is too large (%1 bytes) to keep a copy of</source>
        <translation>le dossier refuse un nouveau fichier et l&apos;ancien fichier est trop grand (%1 octets) pour en garder une copie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; the old file was put back as it was</source>
        <translation>%1&#xa0;; l&apos;ancien fichier a été remis tel quel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; the old file could not be put back (%2)</source>
        <translation>%1&#xa0;; l&apos;ancien fichier n&apos;a pas pu être remis (%2)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>another file</source>
        <translation>un autre fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it has other names (hard links), which writing it in place would change</source>
        <translation>il a d&apos;autres noms (liens physiques), que l&apos;écrire sur place modifierait aussi</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>the new file could not take the old one&apos;s place (error %1)</source>
        <translation>le nouveau fichier n&apos;a pas pu prendre la place de l&apos;ancien (erreur %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>le nouveau fichier n&apos;a pas pu prendre la place de l&apos;ancien</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <location filename="../cli/show_command.cpp" line="+111"/>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mission files.</source>
        <translation>Fichiers de mission.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE.msn...</source>
        <translation>FICHIER.msn...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Print JSON.</source>
        <translation>Afficher en JSON.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+31"/>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then a message about it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warnings (strict)</source>
        <translation>avertissements (strict)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: </source>
        <extracomment>Before each warning of a file: the file&apos;s name.</extracomment>
        <translation>%1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../app/splash_window.cpp" line="+25"/>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please wait a little while whilst I build the target map</source>
        <translation>Patientez un peu pendant que je dessine la carte des objectifs</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../app/main.cpp" line="+108"/>
        <source>The program cannot start.

%1</source>
        <translation>Le programme ne peut pas démarrer.

%1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>%1

Choose the game folder.</source>
        <translation>%1

Choisissez le dossier du jeu.</translation>
    </message>
</context>
<context>
    <name>TargetSearch</name>
    <message>
        <location filename="../map/target_search.cpp" line="+70"/>
        <source>near %1</source>
        <translation>près de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the home base</source>
        <translation>la base</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>north of the home base</source>
        <translation>au nord de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>north-east of the home base</source>
        <translation>au nord-est de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>east of the home base</source>
        <translation>à l&apos;est de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south-east of the home base</source>
        <translation>au sud-est de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south of the home base</source>
        <translation>au sud de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south-west of the home base</source>
        <translation>au sud-ouest de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>west of the home base</source>
        <translation>à l&apos;ouest de la base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>north-west of the home base</source>
        <translation>au nord-ouest de la base</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>held by the Allies</source>
        <translation>tenu par les Alliés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>held by the German side</source>
        <translation>tenu par le camp allemand</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>at the home base</source>
        <translation>à la base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+16"/>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
</context>
<context>
    <name>TargetsCommand</name>
    <message>
        <location filename="../cli/targets_command.cpp" line="+38"/>
        <source>Only the airfields.</source>
        <translation>Les aérodromes seuls.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print JSON.</source>
        <translation>Afficher en JSON.</translation>
    </message>
</context>
<context>
    <name>Theatre</name>
    <message>
        <location filename="../map/theatre.cpp" line="-266"/>
        <source>Line %1: %2</source>
        <extracomment>A fault in a theatre file: the line number, then what is wrong there.</extracomment>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>This is no theatre: its first line is not &quot;%1&quot;.</source>
        <translation>Ce n&apos;est pas un théâtre&#xa0;: sa première ligne n&apos;est pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is not a war year (1940, 1943, 1944 or 1945).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une année de guerre (1940, 1943, 1944 ou 1945).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the year %1 comes twice.</source>
        <translation>l&apos;année %1 apparaît deux fois.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is no run of tiles (a count, then a, g, n or nothing).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une suite de cases (un nombre, puis a, g, n ou rien).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the runs cover more than the %1 tiles of the map.</source>
        <translation>les suites couvrent plus que les %1 cases de la carte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is no theatre: it is empty.</source>
        <translation>Ce n&apos;est pas un théâtre&#xa0;: le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>TheatreTool</name>
    <message>
        <location filename="../app/theatre_tool.cpp" line="+35"/>
        <source>Sides of the war</source>
        <translation>Camps de la guerre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show sides</source>
        <translation>Afficher les camps</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sides of the war...</source>
        <translation>Camps de la guerre...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Paint the ground as held by</source>
        <translation>Peindre le terrain comme tenu par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Allied</source>
        <translation>&amp;Alliés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;German</source>
        <translation>Alle&amp;mands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nobody</source>
        <translation>&amp;Personne</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Paint</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole &amp;land masses</source>
        <translation>Masses &amp;terrestres entières</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a &amp;brush</source>
        <translation>Au pin&amp;ceau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> tiles</source>
        <extracomment>The brush&apos;s radius in map tiles.</extracomment>
        <translation> cases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brush radius</source>
        <translation>Rayon du pinceau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show sides when this window is closed</source>
        <translation>Afficher les camps une fois cette fenêtre fermée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click or drag on the map to paint the year shown; Space paints at the centre of the view. The middle button pans.</source>
        <translation>Cliquez ou glissez sur la carte pour peindre l&apos;année affichée&#xa0;; Espace peint au centre de la vue. Le bouton du milieu déplace la vue.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Clear the year</source>
        <translation>E&amp;ffacer l&apos;année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Year</source>
        <translation>A&amp;nnée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Theatre files (*.txt)</source>
        <translation>Fichiers de théâtre (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the sides</source>
        <translation>Exporter les camps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import the sides</source>
        <translation>Importer les camps</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sides painted for this game in the settings file %1 cannot be read, so the land masses&apos; own sides hold: %2</source>
        <translation>Les camps peints pour ce jeu dans le fichier de réglages %1 ne peuvent pas être lus, donc les camps d&apos;origine des masses terrestres s&apos;appliquent&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (Allied in %2)</source>
        <extracomment>A target&apos;s name, then the war year in which the Allies hold it.</extracomment>
        <translation>%1 (allié en %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (German in %2)</source>
        <translation>%1 (allemand en %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (held by nobody in %2)</source>
        <translation>%1 (tenu par personne en %2)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The sides of %1 are the land masses&apos; own again.</source>
        <translation>Les camps de %1 sont de nouveau ceux d&apos;origine des masses terrestres.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sides could not be written to %1: %2</source>
        <translation>Les camps n&apos;ont pas pu être écrits dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sides were exported to %1.</source>
        <translation>Les camps ont été exportés vers %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is no file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is larger than any theatre</source>
        <translation>le fichier est plus grand que tout théâtre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not UTF-8 text</source>
        <translation>le fichier n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sides in %1 were not imported: %2</source>
        <translation>Les camps de %1 n&apos;ont pas été importés&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sides were imported from %1.</source>
        <translation>Les camps ont été importés depuis %1.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <location filename="../mission/user_settings.cpp" line="+93"/>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>preset %1 is damaged</source>
        <translation>le préréglage %1 est endommagé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged (%2): the game folder chosen, presets and recent missions are neither read from it nor kept in it, and it is left as it is. Repair it, or remove it to start afresh.</source>
        <translation>Le fichier de réglages %1 est endommagé (%2)&#xa0;: le dossier du jeu choisi, les préréglages et les missions récentes n&apos;y sont ni lus ni gardés, et il est laissé tel quel. Réparez-le, ou supprimez-le pour repartir de zéro.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A preset needs a name.</source>
        <translation>Un préréglage a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cannot make the folder of the settings file %1.</source>
        <translation>Impossible de créer le dossier du fichier de réglages %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read the settings file %1.</source>
        <translation>Impossible de lire le fichier de réglages %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Cannot write the settings file %1.</source>
        <translation>Impossible d&apos;écrire le fichier de réglages %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de réglages %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>UserSettingsController</name>
    <message>
        <location filename="../app/user_settings_controller.cpp" line="+32"/>
        <location line="+47"/>
        <source>Recent missions</source>
        <translation>Missions récentes</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The mission files opened or saved last; Return opens the last</source>
        <translation>Les derniers fichiers de mission ouverts ou enregistrés&#xa0;; Entrée ouvre le dernier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save the choices as a preset...</source>
        <translation>Enregistrer les choix comme préréglage...</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+16"/>
        <source>Presets and recent missions</source>
        <translation>Préréglages et missions récentes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Apply a preset</source>
        <translation>&amp;Appliquer un préréglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete a preset</source>
        <translation>&amp;Supprimer un préréglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recent missions</source>
        <translation>Missions &amp;récentes</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No mission opened or saved yet</source>
        <translation>Aucune mission ouverte ou enregistrée pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save the choices as the preset named:</source>
        <translation>Enregistrer les choix comme le préréglage nommé&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A preset named %1 exists. Replace it?</source>
        <translation>Un préréglage nommé %1 existe. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The preset %1 is gone or does not fit this game.</source>
        <translation>Le préréglage %1 a disparu ou ne convient pas à ce jeu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preset %1 applied: %2</source>
        <translation>Préréglage %1 appliqué&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete the preset %1?</source>
        <translation>Supprimer le préréglage %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <location filename="../map/world_map.cpp" line="-8"/>
        <source>%1: not written: %2</source>
        <translation>%1&#xa0;: non écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1: cannot write the bitmap: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire l&apos;image&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Reading the tilemap: %1 out of 204800 tiles!</source>
        <translation>Lecture de la carte des cases&#xa0;: %1 sur 204800&#xa0;!</translation>
    </message>
</context>
</TS>
