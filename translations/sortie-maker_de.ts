<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleBoard</name>
    <message>
        <location filename="../app/accessible_board.cpp" line="+44"/>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
</context>
<context>
    <name>AircraftCells</name>
    <message>
        <location filename="../mission/mission_encoder.cpp" line="+111"/>
        <source>My plane</source>
        <translation>Mein Flugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My support planes</source>
        <translation>Meine Unterstützung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy #1 plane</source>
        <translation>Feind Nr. 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy #2  plane</source>
        <translation>Feind Nr. 2</translation>
    </message>
</context>
<context>
    <name>AircraftCommand</name>
    <message>
        <location filename="../cli/aircraft_command.cpp" line="+23"/>
        <source>Print JSON.</source>
        <translation>JSON ausgeben.</translation>
    </message>
</context>
<context>
    <name>AircraftPage</name>
    <message>
        <location filename="../app/aircraft_page.cpp" line="+30"/>
        <source>Aircraft</source>
        <translation>Flugzeuge</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choice board</source>
        <translation>Auswahltafel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choice board: the arrow keys move between the aircraft cells and the option rows; Enter or Space acts as a left click, Backspace as a right click; hold M to see every aircraft</source>
        <translation>Auswahltafel: Die Pfeiltasten wechseln zwischen den Flugzeugfeldern und den Optionszeilen; Eingabe oder Leertaste wirken wie ein Linksklick, Rücktaste wie ein Rechtsklick; M gedrückt halten zeigt alle Flugzeuge</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Aircraft cell %1</source>
        <translation>Flugzeugfeld %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option row %1</source>
        <translation>Optionszeile %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Nation</source>
        <translation>Nation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nation of my aircraft</source>
        <translation>Nation meines Flugzeugs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>German</source>
        <translation>Dt.</translation>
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
        <translation>Jetzt wird gewählt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mission summary</source>
        <translation>Einsatzübersicht</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mission warnings</source>
        <translation>Einsatzwarnungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/aircraft_page_locks.cpp" line="+82"/>
        <source>Groundstart</source>
        <translation>Bodenstart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start on the ground</source>
        <translation>Start am Boden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mission description text</source>
        <translation>Text der Einsatzbeschreibung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Mission file name</source>
        <translation>Name der Einsatzdatei</translation>
    </message>
    <message numerus="yes">
        <location line="+100"/>
        <source>%n warnings (all in the tooltip):</source>
        <translation>
            <numerusform>%n Warnung (alle im Tooltip):</numerusform>
            <numerusform>%n Warnungen (alle im Tooltip):</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../app/aircraft_page_board.cpp" line="+229"/>
        <source>Esc closes the report</source>
        <translation>Esc schließt den Bericht</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Logbook (Ctrl+L)</source>
        <translation>Flugbuch (Strg+L)</translation>
    </message>
    <message>
        <location filename="../app/aircraft_page_locks.cpp" line="-29"/>
        <source>Not in front-line service in %1 (%2-%3)
%4</source>
        <translation>Im Jahr %1 nicht im Fronteinsatz (%2-%3)
%4</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>locked: random missions draw my aircraft from it</source>
        <translation>gesperrt: Zufallseinsätze wählen mein Flugzeug daraus</translation>
    </message>
    <message>
        <location filename="../app/widget_helpers.h" line="+13"/>
        <source>MSN file filename</source>
        <translation>MSN-Dateiname</translation>
    </message>
</context>
<context>
    <name>BoardAnnouncements</name>
    <message>
        <location filename="../board/board_focus.cpp" line="+21"/>
        <source>my aircraft</source>
        <translation>mein Flugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>my support aircraft</source>
        <translation>meine Unterstützung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enemy primary aircraft</source>
        <translation>erstes Feindflugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enemy secondary aircraft</source>
        <translation>zweites Feindflugzeug</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>aircraft cell, %1</source>
        <translation>Flugzeugfeld, %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, chosen as %2</source>
        <translation>%1, gewählt als %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>option row, %1, %2</source>
        <translation>Optionszeile, %1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1; now selecting %2</source>
        <translation>%1; jetzt wird %2 gewählt</translation>
    </message>
</context>
<context>
    <name>BriefCommand</name>
    <message>
        <location filename="../cli/brief_command.cpp" line="+26"/>
        <source>The card to write: a .pdf or a .png file, or - for the standard output (a PDF, or a PNG with --format png). An existing link, device or read-only file is not replaced.</source>
        <translation>Die zu schreibende Karte: eine .pdf- oder .png-Datei, oder - für die Standardausgabe (ein PDF, oder ein PNG mit --format png). Ein vorhandener Link, ein Gerät oder eine schreibgeschützte Datei wird nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CARD</source>
        <translation>KARTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card&apos;s size: a5 (the default) or kneeboard (5.5 x 8.5 in).</source>
        <translation>Größe der Karte: a5 (Vorgabe) oder kneeboard (5,5 x 8,5 Zoll).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The map&apos;s colours: print (light, for paper; the default for a .pdf) or game (the game&apos;s own; the default for a .png).</source>
        <translation>Die Farben der Karte: print (hell, für Papier; Vorgabe für eine .pdf-Datei) oder game (die des Spiels; Vorgabe für eine .png-Datei).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOURS</source>
        <translation>FARBEN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The card&apos;s format: pdf or png (the default: the card&apos;s suffix, or pdf).</source>
        <translation>Das Dateiformat der Karte: pdf oder png (Vorgabe: die Endung der Karte, sonst pdf).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A mission file.</source>
        <translation>Eine Einsatzdatei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE.msn</source>
        <translation>DATEI.msn</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the card to write with -o CARD.pdf, -o CARD.png or -o - with --format.</source>
        <translation>Die zu schreibende Karte mit -o KARTE.pdf, -o KARTE.png oder -o - mit --format angeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown size &quot;%1&quot;: a5 or kneeboard.</source>
        <translation>Unbekannte Größe „%1“: a5 oder kneeboard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown map colours &quot;%1&quot;: print or game.</source>
        <translation>Unbekannte Kartenfarben „%1“: print oder game.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then a message about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The card&apos;s map shows no terrain.</source>
        <translation>Die Karte des Einsatzbefehls zeigt kein Gelände.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot write the briefing card to the standard output.</source>
        <translation>Die Einsatzkarte kann nicht in die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
</context>
<context>
    <name>BriefingCard</name>
    <message>
        <location filename="../briefing/briefing_card.cpp" line="+23"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission type</source>
        <translation>Einsatzart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude</source>
        <translation>Flughöhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formation size</source>
        <translation>Formationsgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendly skill</source>
        <translation>Eigenes Können</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy activity</source>
        <translation>Feindaktivität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy skill</source>
        <translation>Feindliches Können</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AAA</source>
        <translation>Flak</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (airfield)</source>
        <translation>%1 (Flugplatz)</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Leg</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Bearing</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Out</source>
        <translation>Hinflug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Rückflug</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diverts from the target</source>
        <translation>Ausweichplätze vom Ziel aus</translation>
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
            <numerusform>%n weitere Warnung ausgelassen: kein Platz auf der Karte.</numerusform>
            <numerusform>%n weitere Warnungen ausgelassen: kein Platz auf der Karte.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Bearing from home base to target: %1, %2</source>
        <translation>Kurs vom Heimatflugplatz zum Ziel: %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearing from target to home base: %1, %2</source>
        <translation>Kurs vom Ziel zum Heimatflugplatz: %1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Divert %1: %2, bearing %3 from the target, %4</source>
        <translation>Ausweichplatz %1: %2, Kurs %3 vom Ziel, %4</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_map.cpp" line="+41"/>
        <source>Home base</source>
        <translation>Heimatflugplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Airfield</source>
        <translation>Flugplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divert</source>
        <translation>Ausweichplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message numerus="yes">
        <location line="+33"/>
        <source>%n tiles</source>
        <comment>the map&apos;s scale bar</comment>
        <translation>
            <numerusform>%n Kachel</numerusform>
            <numerusform>%n Kacheln</numerusform>
        </translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../briefing/briefing_route.cpp" line="+103"/>
        <source>Home base and target lie at the same place.</source>
        <translation>Heimatflugplatz und Ziel liegen am selben Ort.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../briefing/briefing_route.cpp" line="+4"/>
        <source>They lie far apart: the map shows the whole world.</source>
        <translation>Sie liegen weit auseinander: Die Karte zeigt die ganze Welt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../briefing/briefing_route.cpp" line="+3"/>
        <source>The map ends at the edge of the world.</source>
        <translation>Die Karte endet am Rand der Welt.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 (home base and target)</source>
        <translation>%1 (Heimatflugplatz und Ziel)</translation>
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
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not saved yet</source>
        <translation>Noch nicht gespeichert</translation>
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
            <numerusform>Mein Flugzeug: %1, %n Maschine</numerusform>
            <numerusform>Mein Flugzeug: %1, %n Maschinen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>My support aircraft: %1</source>
        <translation>Meine Unterstützung: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy aircraft: %1</source>
        <translation>Feindflugzeug: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy support aircraft: %1</source>
        <translation>Feindliche Unterstützung: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ground start</source>
        <translation>Bodenstart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air start</source>
        <translation>Luftstart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home base: %1</source>
        <translation>Heimatflugplatz: %1</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_output.cpp" line="+16"/>
        <source>Cannot write the briefing card %1: %2.</source>
        <translation>Die Einsatzkarte %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <location filename="../briefing/briefing_route.cpp" line="+7"/>
        <source>none</source>
        <comment>no bearing: the same place</comment>
        <translation>keiner</translation>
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
        <translation>%L1 Kacheln</translation>
    </message>
</context>
<context>
    <name>BriefingDialog</name>
    <message>
        <location filename="../app/briefing_dialog.cpp" line="+31"/>
        <source>Briefing card</source>
        <translation>Einsatzkarte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kneeboard (5.5 x 8.5 in)</source>
        <translation>Kniebrett (5,5 x 8,5 Zoll)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Light for PDF and paper, the game&apos;s for PNG</source>
        <translation>Hell für PDF und Papier, die des Spiels für PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The game&apos;s colours</source>
        <translation>Die Farben des Spiels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map colours</source>
        <translation>Kartenfarben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Briefing card preview</source>
        <translation>Vorschau der Einsatzkarte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;NG...</source>
        <translation>Als P&amp;NG speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Map colours:</source>
        <translation>Karten&amp;farben:</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save the briefing card</source>
        <translation>Einsatzkarte speichern</translation>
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
        <translation>Aufruf: %1 [--game ORDNER] [DATEI.msn]
        %1 [--game ORDNER] BEFEHL [Optionen]

Ohne Befehl startet das Fenster des Einsatzplaners im Spielordner: ORDNER, sonst im
aktuellen Ordner, wenn er die Dateien des Spiels enthält, sonst im Ordner, der den
Savedata-Ordner von DATEI.msn enthält, sonst im zuvor im Fenster gewählten (es fragt
einmal); mit DATEI.msn startet es mit diesem Einsatz geöffnet.

Befehle:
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
Optionen:
  -h, --help       diese Hilfe (auch --help-all); BEFEHL --help: die Optionen des Befehls
  -v, --version    die Version des Programms
  --language CODE  die Texte auf Deutsch (de), Französisch (fr) oder Englisch (en), für das
                   Fenster und die Befehle; Vorgabe: die Sprache des Desktops

Rückgabewert: 0 Erfolg, 1 ein Problem gefunden, 2 ein Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the summary and problems of mission files</source>
        <translation>Übersicht und Probleme von Einsatzdateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one line per mission file: ok, or its problems</source>
        <translation>eine Zeile je Einsatzdatei: ok oder ihre Probleme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write Savedata/NAME.msn from choices given as options</source>
        <translation>Savedata/NAME.msn aus Optionen schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the aircraft list: position, name, nation</source>
        <translation>die Flugzeugliste: Position, Name, Nation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game&apos;s targets: index, name, position, airfield</source>
        <translation>die Ziele des Spiels: Index, Name, Position, Flugplatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every recorded flight of the game folder</source>
        <translation>alle aufgezeichneten Flüge des Spielordners</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the briefing card of a mission file, as PDF or PNG</source>
        <translation>die Einsatzkarte einer Einsatzdatei als PDF oder PNG</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); the commands work without one: &apos;%1 --help&apos; lists them.</source>
        <translation>%1: kein Bildschirm, um das Fenster zu öffnen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); die Befehle arbeiten ohne: &apos;%1 --help&apos; listet sie auf.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: cannot open the window: no display could be reached (%2); the commands work without one: &apos;%1 --help&apos; lists them.</source>
        <translation>%1: das Fenster kann nicht geöffnet werden: kein Bildschirm erreichbar (%2); die Befehle arbeiten ohne: &apos;%1 --help&apos; listet sie auf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none named</source>
        <translation>keine gesetzt</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: %1 [--game DIR] COMMAND [options]; &apos;%1 --help&apos; lists the commands.</source>
        <translation>Aufruf: %1 [--game ORDNER] BEFEHL [Optionen]; &apos;%1 --help&apos; listet die Befehle auf.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: cannot write the standard output: %2</source>
        <translation>%1: die Standardausgabe kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The game folder (default: the current directory).</source>
        <translation>Der Spielordner (Vorgabe: der aktuelle Ordner).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Missing argument.</source>
        <translation>Argument fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many arguments: %1.</source>
        <translation>Zu viele Argumente: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1 %2 --help&apos; lists the options.</source>
        <translation>&apos;%1 %2 --help&apos; listet die Optionen auf.</translation>
    </message>
</context>
<context>
    <name>CommandLineGame</name>
    <message>
        <location filename="../cli/game_data.cpp" line="+36"/>
        <source>The sides painted for this game in the settings file %1 cannot be read, so the land masses&apos; own sides hold: %2</source>
        <translation>Die für dieses Spiel in der Einstellungsdatei %1 gemalten Fronten können nicht gelesen werden, daher gelten die ursprünglichen Fronten der Landmassen: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The game folder %1 does not exist; name the game folder with --game DIR.</source>
        <translation>Der Spielordner %1 existiert nicht; den Spielordner mit --game ORDNER angeben.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Run the command in the game folder, or name it with --game DIR.</source>
        <translation>Den Befehl im Spielordner ausführen oder ihn mit --game ORDNER angeben.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Without the game&apos;s data, aircraft and targets are named by their numbers and target numbers are not checked.</source>
        <translation>Ohne die Daten des Spiels werden Flugzeuge und Ziele mit ihren Nummern benannt, und Zielnummern werden nicht geprüft.</translation>
    </message>
</context>
<context>
    <name>CommandLineWarnings</name>
    <message>
        <location filename="../cli/mission_warnings_output.cpp" line="+18"/>
        <source>Count warnings (choices the game will not fly well) as problems.</source>
        <translation>Warnungen (Einstellungen, die das Spiel nicht gut fliegt) als Probleme zählen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMissions</name>
    <message>
        <location filename="../mission/default_missions.cpp" line="+35"/>
        <source>The mission folder %1 does not exist.</source>
        <translation>Der Einsatzordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot delete the mission file %1: the file is read-only.</source>
        <translation>Die Einsatzdatei %1 kann nicht gelöscht werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot delete the mission file %1.</source>
        <translation>Die Einsatzdatei %1 kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ExtrasModule</name>
    <message>
        <location filename="../app/extras.cpp" line="+27"/>
        <source>%1 is not this program&apos;s extras module.</source>
        <translation>%1 ist nicht das Erweiterungsmodul dieses Programms.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program&apos;s extras module cannot be loaded: %1</source>
        <translation>Das Erweiterungsmodul des Programms kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <location filename="../map/target_database.cpp" line="+49"/>
        <source>more than %1 targets (%2): a mission can name targets 0 to %3 only</source>
        <translation>mehr als %1 Ziele (%2): Ein Einsatz kann nur die Ziele 0 bis %3 nennen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the name index %1 of target %2 is more than 32767</source>
        <translation>der Namensindex %1 von Ziel %2 ist größer als 32767</translation>
    </message>
    <message>
        <location filename="../map/theatre.cpp" line="+297"/>
        <location filename="../map/world_map.cpp" line="+168"/>
        <source>file is too short (%1 bytes, the map needs %2)</source>
        <translation>Datei ist zu kurz (%1 Byte, die Karte braucht %2)</translation>
    </message>
    <message>
        <location filename="../gamedata/game_file_error.cpp" line="+11"/>
        <source>%1: %2 (at byte offset %3)</source>
        <translation>%1: %2 (bei Byte-Offset %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Folders searched: %2</source>
        <translation>%1
Durchsuchte Ordner: %2</translation>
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
        <translation>sie ist ein symbolischer Link auf %1, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../gamedata/safe_file.cpp" line="+8"/>
        <source>it is a folder, not a regular file</source>
        <translation>sie ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../gamedata/safe_file.cpp" line="+2"/>
        <location line="+149"/>
        <source>it is a device, pipe or socket, not a regular file</source>
        <translation>sie ist ein Gerät, eine Pipe oder ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file is too large (%1 bytes, at most %2 are read)</source>
        <translation>Datei ist zu groß (%1 Byte, höchstens %2 werden gelesen)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../gamedata/local_paths.cpp" line="+131"/>
        <location line="+10"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../gamedata/string_table.cpp" line="+21"/>
        <source>%1 is %2, more than 32767</source>
        <translation>%1 ist %2, mehr als 32767</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the 8-byte header is cut short after %1 bytes</source>
        <translation>der 8-Byte-Kopf bricht nach %1 Byte ab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the end of the strings</source>
        <translation>das Ende der Zeichenketten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number of strings</source>
        <translation>die Anzahl der Zeichenketten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the offsets of %1 strings need %2 bytes, the data has %3</source>
        <translation>die Offsets von %1 Zeichenketten brauchen %2 Byte, die Daten haben %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the start of string %1</source>
        <translation>der Anfang von Zeichenkette %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the strings add up to more than %1 characters</source>
        <translation>die Zeichenketten ergeben mehr als %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <location filename="../app/game_folder_chooser.cpp" line="+15"/>
        <source>Choose the game folder (the one that holds eaw.exe)</source>
        <translation>Den Spielordner wählen (den Ordner mit eaw.exe)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is not the game folder: %2 is in neither it nor its QEX subfolder.

Choose the folder that holds the game.</source>
        <translation>%1 ist nicht der Spielordner: %2 liegt weder darin noch in seinem Unterordner QEX.

Den Ordner wählen, der das Spiel enthält.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No game folder: %1 holds none of the game&apos;s files, and no game folder was chosen. Start the program in the game folder, or name it with --game DIR.</source>
        <translation>Kein Spielordner: %1 enthält keine der Dateien des Spiels, und es wurde kein Spielordner gewählt. Das Programm im Spielordner starten oder ihn mit --game ORDNER angeben.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <location filename="../game/game_launcher.cpp" line="+31"/>
        <source>Cannot start %1: Wine is needed to run the game here, and no &quot;wine&quot; program was found on the PATH.</source>
        <translation>%1 kann nicht gestartet werden: Hier braucht das Spiel Wine, und auf dem PATH wurde kein Programm „wine“ gefunden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot start the game: %1 could not be run (%2).</source>
        <translation>Das Spiel kann nicht gestartet werden: %1 konnte nicht ausgeführt werden (%2).</translation>
    </message>
</context>
<context>
    <name>LockGesture</name>
    <message>
        <location filename="../app/lock_gesture.cpp" line="+14"/>
        <source>Shift+click or Shift+L locks or unlocks it for a random mission (Ctrl+R)</source>
        <translation>Umschalt+Klick oder Umschalt+L sperrt oder entsperrt es für einen Zufallseinsatz (Strg+R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (locked)</source>
        <translation>%1 (gesperrt)</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <location filename="../logbook/logbook_format.cpp" line="+75"/>
        <source>No flights recorded.
</source>
        <translation>Keine Flüge aufgezeichnet.
</translation>
    </message>
    <message>
        <location filename="../logbook/logbook_store.cpp" line="+172"/>
        <location line="+2"/>
        <source>another program is using it (it is locked); try again once that program has finished</source>
        <translation>ein anderes Programm benutzt es (es ist gesperrt); erneut versuchen, wenn dieses Programm fertig ist</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the database reported a problem</source>
        <translation>die Datenbank hat ein Problem gemeldet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (detail: %2).</source>
        <translation>%1 (Einzelheit: %2).</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>it holds other data than a logbook.</source>
        <translation>es enthält andere Daten als ein Flugbuch.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is damaged (detail: %1).</source>
        <translation>es ist beschädigt (Einzelheit: %1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of this program (logbook version %1; this one knows up to %2).</source>
        <translation>es wurde von einer neueren Version dieses Programms geschrieben (Flugbuchversion %1; diese kennt bis %2).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a change to it was cut short and must be undone before it can be read, which needs writing; make the file and its folder writable, then try again</source>
        <translation>eine Änderung daran wurde abgebrochen und muss vor dem Lesen rückgängig gemacht werden, wozu geschrieben werden muss; die Datei und ihren Ordner beschreibbar machen, dann erneut versuchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it cannot be written (read-only); make the file and its folder writable</source>
        <translation>es kann nicht geschrieben werden (schreibgeschützt); die Datei und ihren Ordner beschreibbar machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk could not be read or written; check the disk, then try again</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden; den Datenträger prüfen, dann erneut versuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>it is damaged; move the file away (the builder then starts a new logbook) and keep it for repair</source>
        <translation>es ist beschädigt; die Datei an einen anderen Ort verschieben (der Einsatzplaner beginnt dann ein neues Flugbuch) und für eine Reparatur aufbewahren</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>the disk is full; make room on it</source>
        <translation>der Datenträger ist voll; Platz darauf schaffen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file cannot be opened; make the file and its folder readable and writable</source>
        <translation>die Datei kann nicht geöffnet werden; die Datei und ihren Ordner lesbar und beschreibbar machen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its tables are not those this program writes (another program changed them); move the file away (the builder then starts a new logbook)</source>
        <translation>seine Tabellen sind nicht die, die dieses Programm schreibt (ein anderes Programm hat sie geändert); die Datei an einen anderen Ort verschieben (der Einsatzplaner beginnt dann ein neues Flugbuch)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The logbook %1 cannot be used: %2</source>
        <translation>Das Flugbuch %1 kann nicht benutzt werden: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>there is no such file.</source>
        <translation>es gibt keine solche Datei.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the SQLite driver of Qt SQL is not installed.</source>
        <translation>der SQLite-Treiber von Qt SQL ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The logbook %1 could not record this flight: %2</source>
        <translation>Das Flugbuch %1 konnte diesen Flug nicht aufzeichnen: %2</translation>
    </message>
    <message>
        <location filename="../logbook/logbook_launches.cpp" line="+27"/>
        <source>The logbook %1 could not note the start of the game: %2</source>
        <translation>Das Flugbuch %1 konnte den Start des Spiels nicht vermerken: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+85"/>
        <location filename="../logbook/logbook_store.cpp" line="+2"/>
        <source>the file is read-only; make it writable.</source>
        <translation>die Datei ist schreibgeschützt; sie beschreibbar machen.</translation>
    </message>
    <message>
        <location line="-25"/>
        <location filename="../logbook/logbook_store.cpp" line="+79"/>
        <source>The logbook %1 could not be read: %2</source>
        <translation>Das Flugbuch %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The logbook %1 could not take over the game started by a builder that has ended: %2</source>
        <translation>Das Flugbuch %1 konnte das Spiel nicht übernehmen, das ein inzwischen beendeter Einsatzplaner gestartet hat: %2</translation>
    </message>
</context>
<context>
    <name>LogbookCommand</name>
    <message>
        <location filename="../cli/logbook_command.cpp" line="+22"/>
        <source>Print CSV.</source>
        <translation>CSV ausgeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print JSON.</source>
        <translation>JSON ausgeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give at most one of --csv and --json.</source>
        <translation>Höchstens eines von --csv und --json angeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no Savedata folder here; is this the game&apos;s folder?</source>
        <translation>%1: hier kein Savedata-Ordner; ist das der Ordner des Spiels?</translation>
    </message>
</context>
<context>
    <name>LogbookHeading</name>
    <message>
        <location filename="../logbook/flight.h" line="+36"/>
        <source>Recorded</source>
        <translation>Aufgezeichnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aircraft</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home base</source>
        <translation>Heimatflugplatz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destroyed</source>
        <translation>Zerstört</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fate</source>
        <translation>Verbleib</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Squadron kills</source>
        <translation>Abschüsse der Staffel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Squadron losses</source>
        <translation>Verluste der Staffel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ground targets hit</source>
        <translation>Getroffene Bodenziele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Promotion</source>
        <translation>Beförderung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medal</source>
        <translation>Orden</translation>
    </message>
</context>
<context>
    <name>LogbookWindow</name>
    <message>
        <location filename="../app/logbook_window.cpp" line="+39"/>
        <location line="+36"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Kills (destroyed)</source>
        <translation>Abschüsse (zerstört)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron kills</source>
        <translation>Abschüsse der Staffel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron losses</source>
        <translation>Verluste der Staffel</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+192"/>
        <source>Show all flights</source>
        <translation>Alle Flüge zeigen</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Kills and losses</source>
        <translation>Abschüsse und Verluste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logbook</source>
        <translation>Flugbuch</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Flights</source>
        <translation>Flüge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Double-click a flight to open its mission file</source>
        <translation>Doppelklick auf einen Flug öffnet seine Einsatzdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return opens the flight&apos;s mission file; Tab leaves the table</source>
        <translation>Eingabe öffnet die Einsatzdatei des Fluges; Tab verlässt die Tabelle</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Score over the flights</source>
        <translation>Punkte über die Flüge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kills and losses over the flights</source>
        <translation>Abschüsse und Verluste über die Flüge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Plot every flight rather than the last %1</source>
        <translation>Jeden Flug zeichnen statt der letzten %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No flights yet</source>
        <translation>Noch keine Flüge</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>Show all flights (each point the mean of %n flights)</source>
        <translation>
            <numerusform>Alle Flüge zeigen (jeder Punkt der Mittelwert von %n Flug)</numerusform>
            <numerusform>Alle Flüge zeigen (jeder Punkt der Mittelwert von %n Flügen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/main_window.cpp" line="+92"/>
        <source>Mission description</source>
        <translation>Einsatzbeschreibung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to show the results of the last mission</source>
        <translation>Klicken zeigt die Ergebnisse des letzten Einsatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make *.msn mission</source>
        <translation>*.msn-Einsatz erstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove default msn files</source>
        <translation>Standard-msn-Dateien löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Map Page</source>
        <translation>Zielkarte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FLY!</source>
        <translation>FLIEGEN!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random mission</source>
        <translation>Zufallseinsatz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fills every choice that is not locked with a random one; the seed below makes it again</source>
        <translation>Füllt jede nicht gesperrte Einstellung zufällig; der Seed darunter erzeugt ihn erneut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a new map</source>
        <translation>Neue Karte erstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find a target</source>
        <translation>Ziel suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aircraft Page</source>
        <translation>Flugzeugseite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Briefing card</source>
        <translation>Einsatzkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission on one page: print it, or save it as PDF or PNG</source>
        <translation>Der Einsatz auf einer Seite: drucken oder als PDF oder PNG speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/main_window_commands.cpp" line="+89"/>
        <source>Open a mission</source>
        <translation>Einsatz öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the mission</source>
        <translation>Einsatz speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logbook</source>
        <translation>Flugbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the game folder...</source>
        <translation>Spielordner wechseln...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/main_window_commands.cpp" line="+60"/>
        <source>About Sortie Maker</source>
        <translation>Über Sortie Maker</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close the report</source>
        <translation>Bericht schließen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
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
        <translation>Die Einsatzdatei %1 existiert bereits und ist nicht der Einsatz, an dem Sie arbeiten. Ersetzen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mission was not saved: %1 was left as it was.</source>
        <translation>Der Einsatz wurde nicht gespeichert: %1 blieb unverändert.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Mission files (*.msn *.MSN)</source>
        <translation>Einsatzdateien (*.msn *.MSN)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&lt;p&gt;&lt;b&gt;Sortie Maker %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A mission builder for the WWII combat flight simulator whose program is eaw.exe.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sortie Maker %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ein Einsatzplaner für den Kampfflugsimulator des Zweiten Weltkriegs, dessen Programm eaw.exe ist.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Esc closes the report</source>
        <translation>Esc schließt den Bericht</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The map shows no terrain: %1</source>
        <translation>Die Karte zeigt kein Gelände: %1</translation>
    </message>
</context>
<context>
    <name>MakeCommand</name>
    <message>
        <location filename="../cli/make_command.cpp" line="+59"/>
        <source>Number of planes, %1 to %2.</source>
        <translation>Anzahl der Flugzeuge, %1 bis %2.</translation>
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
        <translation>Mein Einsatzziel: ein Name oder eine Position.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>TARGET</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>My home base: a name or position.</source>
        <translation>Mein Heimatflugplatz: ein Name oder eine Position.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start on the ground.</source>
        <translation>Am Boden starten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mission description.</source>
        <translation>Einsatzbeschreibung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw every choice not given or kept: a random mission. The description is kept.</source>
        <translation>Jede nicht angegebene oder beibehaltene Einstellung zufällig ziehen: ein Zufallseinsatz. Die Beschreibung bleibt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --random: the seed to draw from, 0 to 4294967295; the same seed and kept choices make the same mission, here and in the window.</source>
        <translation>Mit --random: der Seed, aus dem gezogen wird, 0 bis 4294967295; derselbe Seed und dieselben beibehaltenen Einstellungen ergeben denselben Einsatz, hier und im Fenster.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --random: keep this choice at its start-up value (a choice given as an option is kept anyway): its option&apos;s name without the leading dashes, or nation. Repeat it or separate names by commas.</source>
        <translation>Mit --random: diese Einstellung auf ihrem Startwert halten (eine als Option angegebene bleibt ohnehin): der Name ihrer Option ohne die führenden Striche, oder nation. Wiederholen oder Namen mit Kommas trennen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FIELD</source>
        <translation>FELD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --random: draw my aircraft from this nation (German, British, US).</source>
        <translation>Mit --random: mein Flugzeug aus dieser Nation ziehen (German, British, US).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NATION</source>
        <translation>NATION</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start from the choices saved in the window as preset NAME; the other options change them.</source>
        <translation>Von den im Fenster als Vorlage NAME gespeicherten Einstellungen ausgehen; die anderen Optionen ändern sie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+164"/>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>%1: a name or position.</source>
        <translation>%1: ein Name oder eine Position.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AIRCRAFT</source>
        <translation>FLUGZEUG</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAPTION</source>
        <translation>WERT</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>--keep: no choice is called &quot;%1&quot;; the choices are %2.</source>
        <translation>--keep: keine Einstellung heißt „%1“; die Einstellungen sind %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The seed is a whole number from 0 to 4294967295, not &quot;%1&quot;.</source>
        <translation>Der Seed ist eine ganze Zahl von 0 bis 4294967295, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>nation</source>
        <translation>Nation</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>aircraft for --%1</source>
        <translation>Flugzeug für --%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>My aircraft cannot be %1.</source>
        <translation>Mein Flugzeug kann nicht %1 sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>option for --%1</source>
        <translation>Option für --%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number of planes is %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Anzahl der Flugzeuge ist %1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>home base</source>
        <translation>Heimatflugplatz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The description holds more than 260 characters or a character the game&apos;s code page does not have.</source>
        <translation>Die Beschreibung hat mehr als 260 Zeichen oder ein Zeichen, das die Codepage des Spiels nicht kennt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every value names an entry of its list the same way: its name (case does not count); else a number, its position counted from 0 (as shown in parentheses below, and by &apos;targets&apos; for targets); else a part of one name only. So --year 1943 is the year 1943, --year 3 the year 1944.</source>
        <translation>Jeder Wert benennt einen Eintrag seiner Liste auf dieselbe Weise: mit seinem Namen (Groß- und Kleinschreibung zählt nicht); sonst mit einer Zahl, seiner Position ab 0 gezählt (wie unten in Klammern gezeigt, und von &apos;targets&apos; für Ziele); sonst mit einem Teil nur eines Namens. So ist --year 1943 das Jahr 1943, --year 3 das Jahr 1944.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission: Savedata/NAME.msn is written.</source>
        <translation>Der Einsatz: Savedata/NAME.msn wird geschrieben.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The preset &quot;%1&quot; names a target this game does not have.</source>
        <translation>Die Vorlage „%1“ nennt ein Ziel, das dieses Spiel nicht hat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No preset &quot;%1&quot; in %2; the presets: %3.</source>
        <translation>Keine Vorlage „%1“ in %2; die Vorlagen: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--seed, --keep and --nation go with --random.</source>
        <translation>--seed, --keep und --nation gehören zu --random.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random mission from seed %1 (--seed %1 makes it again)</source>
        <translation>Zufallseinsatz aus Seed %1 (--seed %1 erzeugt ihn erneut)</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <location filename="../app/map_page.cpp" line="+39"/>
        <source>World map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No target under the pointer</source>
        <translation>Kein Ziel unter dem Mauszeiger</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The mouse is over</source>
        <translation>Die Maus zeigt auf</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>My Mission Target</source>
        <translation>Mein Einsatzziel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My Home Base</source>
        <translation>Mein Heimatflugplatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My mission target</source>
        <translation>Mein Einsatzziel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My home base</source>
        <translation>Mein Heimatflugplatz</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Picked: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>..building..</source>
        <translation>..wird erstellt..</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The saved map %1 is out of date: it was drawn from other terrain than the game&apos;s terrain files hold now, so the whole world and the zoomed views show different maps.
&quot;Make a new map&quot; draws it again from the terrain files.</source>
        <translation>Die gespeicherte Karte %1 ist veraltet: Sie wurde aus anderem Gelände gezeichnet, als die Geländedateien des Spiels jetzt enthalten, daher zeigen die ganze Welt und die vergrößerten Ansichten verschiedene Karten.
„Neue Karte erstellen“ zeichnet sie neu aus den Geländedateien.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom is unavailable: zoomed views are drawn from the game&apos;s terrain files, and one cannot be read.
%1</source>
        <translation>Zoom ist nicht verfügbar: Vergrößerte Ansichten werden aus den Geländedateien des Spiels gezeichnet, und eine davon kann nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <location filename="../app/map_page_tools.cpp" line="+37"/>
        <source>Find a target</source>
        <translation>Ziel suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find a target (Ctrl+F)</source>
        <translation>Ziel suchen (Strg+F)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Airfields only</source>
        <translation>Nur Flugplätze</translation>
    </message>
    <message>
        <location filename="../app/map_page_keys.cpp" line="+51"/>
        <source>No target on the map</source>
        <translation>Kein Ziel auf der Karte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1, %2 of %3; Enter picks it</source>
        <extracomment>The target under the map&apos;s keyboard cursor: its name, its place in the cursor&apos;s order.</extracomment>
        <translation>%1, %2 von %3; Eingabe wählt es</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../app/map_page_tools.cpp" line="+42"/>
        <source>Valid Airbase</source>
        <translation>Gültiger Flugplatz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No target under the cursor: Page Down moves it to the nearest</source>
        <translation>Kein Ziel unter dem Cursor: Bild ab bewegt ihn zum nächsten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The whole world</source>
        <translation>Die ganze Welt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom %1, centred near %2</source>
        <translation>Zoom %1, Mitte bei %2</translation>
    </message>
    <message>
        <location filename="../app/map_page_tools.cpp" line="+23"/>
        <source>%1, picked as my mission target; now picking my home base</source>
        <translation>%1, gewählt als mein Einsatzziel; jetzt wird mein Heimatflugplatz gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, picked as my home base; now picking my mission target</source>
        <translation>%1, gewählt als mein Heimatflugplatz; jetzt wird mein Einsatzziel gewählt</translation>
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
            <numerusform>%n Ziel passt</numerusform>
            <numerusform>%n Ziele passen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Bearing from home base to target: %1°</source>
        <translation>Kurs vom Heimatflugplatz zum Ziel: %1°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home base and target lie at the same place</source>
        <translation>Heimatflugplatz und Ziel liegen am selben Ort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No target matches &quot;%1&quot;</source>
        <translation>Kein Ziel passt zu „%1“</translation>
    </message>
</context>
<context>
    <name>MissionAnnouncements</name>
    <message>
        <location filename="../app/mission_announcements.cpp" line="+22"/>
        <source>Mission description: %1</source>
        <translation>Einsatzbeschreibung: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission file name: %1</source>
        <translation>Name der Einsatzdatei: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>nothing changed</source>
        <translation>nichts geändert</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 and %n more</source>
        <extracomment>The first changes of a mission, then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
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
            <numerusform>%1; %n Warnung: %2</numerusform>
            <numerusform>%1; %n Warnungen: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="-50"/>
        <source>%1 locked</source>
        <translation>%1 gesperrt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 unlocked</source>
        <translation>%1 entsperrt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+26"/>
        <source>%n warnings: %1</source>
        <translation>
            <numerusform>%n Warnung: %1</numerusform>
            <numerusform>%n Warnungen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MissionDocument</name>
    <message>
        <location filename="../mission/mission_document.cpp" line="+33"/>
        <source>Aircraft slot</source>
        <translation>Flugzeugplatz</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Map pick</source>
        <translation>Kartenauswahl</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Random mission</source>
        <translation>Zufallseinsatz</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>MissionFieldProblems</name>
    <message>
        <location filename="../mission/mission_encoder.cpp" line="+24"/>
        <source>%1 is %2, which the mission file cannot hold (it holds %3 to %4).</source>
        <translation>%1 ist %2, was die Einsatzdatei nicht fassen kann (sie fasst %3 bis %4).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The option &quot;%1&quot;</source>
        <translation>Die Option „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My aircraft (aircraft list position)</source>
        <translation>Mein Flugzeug (Position in der Flugzeugliste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My support aircraft (aircraft list position)</source>
        <translation>Meine Unterstützung (Position in der Flugzeugliste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The enemy primary aircraft (aircraft list position)</source>
        <translation>Das erste Feindflugzeug (Position in der Flugzeugliste)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy secondary aircraft (aircraft list position)</source>
        <translation>Das zweite Feindflugzeug (Position in der Flugzeugliste)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The mission target</source>
        <translation>Das Einsatzziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home base</source>
        <translation>Der Heimatflugplatz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2, which names no target of the game (it has no targets).</source>
        <translation>%1 ist %2, was kein Ziel des Spiels nennt (es hat keine Ziele).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is %2, which names no target of the game (it has %3 targets, 0 to %4).</source>
        <translation>%1 ist %2, was kein Ziel des Spiels nennt (es hat %3 Ziele, 0 bis %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of aircraft</source>
        <translation>Die Anzahl der Flugzeuge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The description does not fit the mission file: it holds at most %1 characters of the Windows-1252 code page.</source>
        <translation>Die Beschreibung passt nicht in die Einsatzdatei: Sie fasst höchstens %1 Zeichen der Codepage Windows-1252.</translation>
    </message>
</context>
<context>
    <name>MissionFile</name>
    <message>
        <location filename="../mission/mission_file.cpp" line="+18"/>
        <source>Cannot read the mission file %1: %2.</source>
        <translation>Die Einsatzdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>byte %1: %2</source>
        <translation>Byte %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The mission file %1 was changed after it was made (by hand or by another tool):

%2

Open it anyway?</source>
        <translation>Die Einsatzdatei %1 wurde nach ihrer Erstellung verändert (von Hand oder mit einem anderen Werkzeug):

%2

Trotzdem öffnen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 Your choices are unchanged.</source>
        <translation>%1 Ihre Einstellungen sind unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mission file %1 cannot be opened:

%2

Your choices are unchanged.</source>
        <translation>Die Einsatzdatei %1 kann nicht geöffnet werden:

%2

Ihre Einstellungen sind unverändert.</translation>
    </message>
</context>
<context>
    <name>MissionFileProblems</name>
    <message>
        <location filename="../mission/mission_decoder.cpp" line="+48"/>
        <source>Byte %1 is %2; the game&apos;s missions keep it 0.</source>
        <translation>Byte %1 ist %2; die Einsätze des Spiels halten es auf 0.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Bytes %1-%2 hold the aircraft code %3 for my support aircraft, which is no aircraft list position, None or Random.</source>
        <translation>Bytes %1-%2 enthalten den Flugzeugcode %3 für meine Unterstützung, der weder eine Position der Flugzeugliste noch None oder Random ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes %1-%2 hold the aircraft code %3 for the enemy primary aircraft, which is no aircraft list position, None or Random.</source>
        <translation>Bytes %1-%2 enthalten den Flugzeugcode %3 für das erste Feindflugzeug, der weder eine Position der Flugzeugliste noch None oder Random ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes %1-%2 hold the aircraft code %3 for the enemy secondary aircraft, which is no aircraft list position, None or Random.</source>
        <translation>Bytes %1-%2 enthalten den Flugzeugcode %3 für das zweite Feindflugzeug, der weder eine Position der Flugzeugliste noch None oder Random ist.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Byte %1 sets my aircraft to None, which the player cannot fly.</source>
        <translation>Byte %1 setzt mein Flugzeug auf None, das der Spieler nicht fliegen kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Byte %1 sets my aircraft to Random, which the player cannot fly.</source>
        <translation>Byte %1 setzt mein Flugzeug auf Random, das der Spieler nicht fliegen kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Byte %1 holds %2 for my aircraft, which is no aircraft list position.</source>
        <translation>Byte %1 enthält %2 für mein Flugzeug, was keine Position der Flugzeugliste ist.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Bytes %1-%2 name target %3 as the mission target, but the game has only %4 targets (0-%5).</source>
        <translation>Bytes %1-%2 nennen Ziel %3 als Einsatzziel, aber das Spiel hat nur %4 Ziele (0-%5).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes %1-%2 name target %3 as the home base, but the game has only %4 targets (0-%5).</source>
        <translation>Bytes %1-%2 nennen Ziel %3 als Heimatflugplatz, aber das Spiel hat nur %4 Ziele (0-%5).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Byte %1 follows the end of the description but is not 0.</source>
        <translation>Byte %1 folgt dem Ende der Beschreibung, ist aber nicht 0.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes; a mission file has exactly %1.</source>
        <translation>Die Datei ist größer als %1 Byte; eine Einsatzdatei hat genau %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file is %1 bytes long; a mission file has exactly %2.</source>
        <translation>Die Datei ist %1 Byte lang; eine Einsatzdatei hat genau %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The checksum in bytes 1-4 does not match bytes 5-400: the file was changed after it was made.</source>
        <translation>Die Prüfsumme in Bytes 1-4 passt nicht zu Bytes 5-400: Die Datei wurde nach ihrer Erstellung verändert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Byte %1 is %2; every mission file holds %3 there.</source>
        <translation>Byte %1 ist %2; jede Einsatzdatei hat dort %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Byte %1 is %2; it is %3 for an air start and %4 for a ground start.</source>
        <translation>Byte %1 ist %2; es ist %3 für einen Luftstart und %4 für einen Bodenstart.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Byte %1 selects option %2 of &quot;%3&quot;, which has only %4 options (0-%5).</source>
        <translation>Byte %1 wählt Option %2 von „%3“, die nur %4 Optionen hat (0-%5).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Byte %1 sets the number of aircraft to %2; it is %3 to %4.</source>
        <translation>Byte %1 setzt die Anzahl der Flugzeuge auf %2; sie ist %3 bis %4.</translation>
    </message>
</context>
<context>
    <name>MissionNames</name>
    <message>
        <location filename="../mission/choice_locks.cpp" line="+28"/>
        <location filename="../board/choice_board.cpp" line="+23"/>
        <source>Number of planes</source>
        <translation>Anzahl Flugzeuge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groundstart</source>
        <translation>Bodenstart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My Mission Target</source>
        <translation>Mein Einsatzziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My Home Base</source>
        <translation>Mein Heimatflugplatz</translation>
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
        <translation>Mein Flugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My support aircraft</source>
        <translation>Meine Unterstützung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy primary aircraft</source>
        <translation>Erstes Feindflugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy secondary aircraft</source>
        <translation>Zweites Feindflugzeug</translation>
    </message>
    <message>
        <location filename="../app/map_page_keys.cpp" line="-31"/>
        <location filename="../mission/mission_rules.cpp" line="+20"/>
        <location filename="../map/target_overlay.cpp" line="+93"/>
        <source>%1 (Airfield)</source>
        <translation>%1 (Flugplatz)</translation>
    </message>
    <message>
        <location filename="../mission/mission_rules.cpp" line="+26"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>British</source>
        <translation>Britisch</translation>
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
        <translation>Zufällig</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Dawn</source>
        <translation>Morgengrauen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dusk</source>
        <translation>Abenddämmerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken clouds</source>
        <translation>Aufgelockert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heavy cloud</source>
        <translation>Stark bewölkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overcast</source>
        <translation>Bedeckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escort</source>
        <translation>Begleitschutz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep</source>
        <translation>Freie Jagd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bomb</source>
        <translation>Bombenangriff</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intercept</source>
        <translation>Abfangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ground Attack</source>
        <translation>Bodenangriff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green</source>
        <translation>Unerfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seasoned</source>
        <translation>Erfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of Day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mission Type</source>
        <translation>Einsatzart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission type</source>
        <translation>Einsatzart</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Altitude</source>
        <translation>Flughöhe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary formation size</source>
        <translation>Größe der zweiten Formation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formation size</source>
        <translation>Formationsgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary Pilot Skill</source>
        <translation>Können der eigenen Piloten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendly skill</source>
        <translation>Eigenes Können</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy activity level</source>
        <translation>Stärke der Feindaktivität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy Activity</source>
        <translation>Feindaktivität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy pilot skill</source>
        <translation>Können der Feindpiloten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy skill</source>
        <translation>Feindliches Können</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enemy AAA Level</source>
        <translation>Stärke der feindlichen Flak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AAA</source>
        <translation>Flak</translation>
    </message>
    <message>
        <location filename="../gamedata/game_names.cpp" line="-1"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location filename="../mission/mission_checks.cpp" line="+23"/>
        <source>the Allies</source>
        <translation>die Alliierten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the German side</source>
        <translation>die deutsche Seite</translation>
    </message>
</context>
<context>
    <name>MissionSummary</name>
    <message>
        <location filename="../mission/mission_encoder.cpp" line="-119"/>
        <source>My aircraft: %1</source>
        <translation>Mein Flugzeug: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of aircraft: %1</source>
        <translation>Anzahl der Flugzeuge: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My support aircraft: %1</source>
        <translation>Meine Unterstützung: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy aircraft: %1</source>
        <translation>Feindflugzeug: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy support aircraft: %1</source>
        <translation>Feindliche Unterstützung: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My current target: %1</source>
        <translation>Mein aktuelles Ziel: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My home base: %1</source>
        <translation>Mein Heimatflugplatz: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year:%1</source>
        <translation>Jahr: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mission type: %1</source>
        <translation>Einsatzart: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weather: %1</source>
        <translation>Wetter: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day: %1</source>
        <translation>Tageszeit: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formation size: %1</source>
        <translation>Formationsgröße: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude: %1</source>
        <translation>Flughöhe: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendly skill: %1</source>
        <translation>Eigenes Können: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy Activity: %1</source>
        <translation>Feindaktivität: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy skill: %1</source>
        <translation>Feindliches Können: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AAA: %1</source>
        <translation>Flak: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ground start</source>
        <translation>Bodenstart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air start</source>
        <translation>Luftstart</translation>
    </message>
</context>
<context>
    <name>MissionWarnings</name>
    <message>
        <location filename="../mission/mission_checks.cpp" line="+43"/>
        <source>My support aircraft, %1, is %2: support from the other side (%3).</source>
        <translation>Meine Unterstützung, %1 (%2), kommt von der Gegenseite (%3).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy primary aircraft, %1, is %2: an enemy aircraft of my own side (%3).</source>
        <translation>Das erste Feindflugzeug, %1 (%2), gehört zu meiner eigenen Seite (%3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The enemy secondary aircraft, %1, is %2: an enemy aircraft of my own side (%3).</source>
        <translation>Das zweite Feindflugzeug, %1 (%2), gehört zu meiner eigenen Seite (%3).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Both enemy aircraft are None: no enemy will fly.</source>
        <translation>Beide Feindflugzeuge sind None: Kein Feind wird fliegen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My home base, %1, is not an airfield.</source>
        <translation>Mein Heimatflugplatz, %1, ist kein Flugplatz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The target and my home base are the same target, %1.</source>
        <translation>Das Ziel und mein Heimatflugplatz sind dasselbe Ziel, %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The target, %1, and my home base, %2, lie at the same place.</source>
        <translation>Das Ziel, %1, und mein Heimatflugplatz, %2, liegen am selben Ort.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>My home base, %1, is held by the other side (%2) in %3.</source>
        <translation>Mein Heimatflugplatz, %1, wird %3 von der Gegenseite (%2) gehalten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The target, %1, is held by my own side (%2) in %3.</source>
        <translation>Das Ziel, %1, wird %3 von meiner eigenen Seite (%2) gehalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>My aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>Mein Flugzeug, %1, war %2 nicht im Fronteinsatz (%3-%4).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My support aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>Meine Unterstützung, %1, war %2 nicht im Fronteinsatz (%3-%4).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy primary aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>Das erste Feindflugzeug, %1, war %2 nicht im Fronteinsatz (%3-%4).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The enemy secondary aircraft, %1, was not in front-line service in %2 (%3-%4).</source>
        <translation>Das zweite Feindflugzeug, %1, war %2 nicht im Fronteinsatz (%3-%4).</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The file name &quot;%1&quot; starts with &quot;default&quot;: &quot;Remove default msn files&quot; would delete this mission.</source>
        <translation>Der Dateiname „%1“ beginnt mit „default“: „Standard-msn-Dateien löschen“ würde diesen Einsatz löschen.</translation>
    </message>
</context>
<context>
    <name>MissionWriter</name>
    <message>
        <location filename="../mission/mission_writer.cpp" line="+60"/>
        <source>The mission file name &quot;%1&quot; contains the folder separator &quot;%2&quot;; the file is always saved in the Savedata folder.</source>
        <translation>Der Name der Einsatzdatei „%1“ enthält das Ordnertrennzeichen „%2“; die Datei wird immer im Ordner Savedata gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mission file name contains a control character (code %1), which file names cannot hold.</source>
        <translation>Der Name der Einsatzdatei enthält ein Steuerzeichen (Code %1), das Dateinamen nicht enthalten können.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mission file name &quot;%1&quot; contains the character &quot;%2&quot;, which Windows does not allow in file names.</source>
        <translation>Der Name der Einsatzdatei „%1“ enthält das Zeichen „%2“, das Windows in Dateinamen nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The mission file name &quot;%1&quot; is a device name reserved by Windows.</source>
        <translation>Der Name der Einsatzdatei „%1“ ist ein von Windows reservierter Gerätename.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The mission file name is too long (%1 characters): it can have at most %2 characters, fewer with accented letters.</source>
        <translation>Der Name der Einsatzdatei ist zu lang (%1 Zeichen): Er darf höchstens %2 Zeichen haben, weniger mit Umlauten und Akzenten.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot write the mission file %1: %2. The mission was not saved.</source>
        <translation>Die Einsatzdatei %1 kann nicht geschrieben werden: %2. Der Einsatz wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+40"/>
        <source>%1 The mission was not saved.</source>
        <translation>%1 Der Einsatz wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The Savedata folder %1 does not exist. The mission was not saved.</source>
        <translation>Der Savedata-Ordner %1 existiert nicht. Der Einsatz wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>NameMatching</name>
    <message>
        <location filename="../cli/name_match.cpp" line="+74"/>
        <source>&quot;%1&quot; (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown %1 &quot;%2&quot;: the list is empty.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the value as given.</extracomment>
        <translation>Unbekannt: %1 „%2“; die Liste ist leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 &quot;%2&quot; is ambiguous: %3.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the value as given, %3 the names it matches.</extracomment>
        <translation>%1 „%2“ ist mehrdeutig: %3.</translation>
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
        <translation>Unbekannt: %1 „%2“; am nächsten kommen: %3.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The %1 %2 is not in the list: the list is empty.</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the number given.</extracomment>
        <translation>%1 %2 ist nicht in der Liste: Die Liste ist leer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The %1 %2 is not in the list (0-%3).</source>
        <extracomment>%1 names what the value stands for (&quot;target&quot;, &quot;aircraft for --my-aircraft&quot;), %2 is the number given, %3 the last position of the list.</extracomment>
        <translation>%1 %2 ist nicht in der Liste (0-%3).</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../board/picture_index.cpp" line="+19"/>
        <source>the picture index has %1 lines; it needs %2</source>
        <translation>der Bilderindex hat %1 Zeilen; er braucht %2</translation>
    </message>
    <message>
        <location filename="../board/picture_store.cpp" line="+53"/>
        <source>The picture &quot;%1&quot; is not in %2, and neither is the picture shown in its place, %3.</source>
        <translation>Das Bild „%1“ ist nicht in %2, und das an seiner Stelle gezeigte, %3, auch nicht.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot open picture %1: %2</source>
        <translation>Bild %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot read picture %1: %2</source>
        <translation>Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RandomMission</name>
    <message>
        <location filename="../mission/random_mission.cpp" line="+253"/>
        <source>No target held by the other side in %1 has an airfield of my side to fly from.</source>
        <translation>Im Jahr %1 hat kein von der Gegenseite gehaltenes Ziel einen Flugplatz meiner Seite, von dem aus geflogen werden kann.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No airfield of my side in %1 to fly from.</source>
        <translation>Im Jahr %1 gibt es keinen Flugplatz meiner Seite, von dem aus geflogen werden kann.</translation>
    </message>
</context>
<context>
    <name>RandomMissionPanel</name>
    <message>
        <location filename="../app/random_mission_panel.cpp" line="+24"/>
        <source>Seed of the random mission</source>
        <translation>Seed des Zufallseinsatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed the last random mission was drawn from: type a seed and press Return to make its mission again</source>
        <translation>Der Seed, aus dem der letzte Zufallseinsatz gezogen wurde: einen Seed eingeben und Eingabe drücken, um seinen Einsatz erneut zu erzeugen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Random mission, seed %1: %2</source>
        <translation>Zufallseinsatz, Seed %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Locked: %1.</source>
        <translation>Gesperrt: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../app/results_controller.cpp" line="+116"/>
        <source>%1

The game has started; its flights are recorded without their mission if the logbook can be written by then.</source>
        <translation>%1

Das Spiel wurde gestartet; seine Flüge werden ohne ihren Einsatz aufgezeichnet, wenn das Flugbuch bis dahin geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is not a whole report of a flight (empty, cut short or not numbers); nothing was recorded.</source>
        <translation>%1 ist kein vollständiger Bericht eines Fluges (leer, abgeschnitten oder keine Zahlen); nichts wurde aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1

This flight is not in the logbook; the mission builder works on without it.</source>
        <translation>%1

Dieser Flug ist nicht im Flugbuch; der Einsatzplaner arbeitet ohne es weiter.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The logbook %1 is read-only: new flights are not recorded. Make the file writable to record them.</source>
        <translation>Das Flugbuch %1 ist schreibgeschützt: Neue Flüge werden nicht aufgezeichnet. Die Datei beschreibbar machen, um sie aufzuzeichnen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No mission file was written or opened before this flight: it was not launched from here, or the mission was never saved.</source>
        <translation>Vor diesem Flug wurde keine Einsatzdatei geschrieben oder geöffnet: Er wurde nicht von hier gestartet, oder der Einsatz wurde nie gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mission file %1 no longer exists.</source>
        <translation>Die Einsatzdatei %1 existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <location filename="../gamedata/results_report.cpp" line="+68"/>
        <source>You survived OK</source>
        <translation>Sie haben überlebt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You landed your plane</source>
        <translation>Sie sind gelandet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You suffered damage</source>
        <translation>Sie wurden beschädigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You crashed your plane</source>
        <translation>Sie sind abgestürzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were rescued on land</source>
        <translation>Sie wurden an Land gerettet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were rescued at sea</source>
        <translation>Sie wurden auf See gerettet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were killed</source>
        <translation>Sie sind gefallen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You were captured</source>
        <translation>Sie wurden gefangen genommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TERRIBLE!</source>
        <translation>FURCHTBAR!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>POOR</source>
        <translation>SCHWACH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AVERAGE</source>
        <translation>DURCHSCHNITTLICH</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GOOD</source>
        <translation>GUT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXCEPTIONAL</source>
        <translation>HERAUSRAGEND</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mission is still in progress</source>
        <translation>Der Einsatz läuft noch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission was accomplished</source>
        <translation>Der Einsatz wurde erfüllt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mission failed</source>
        <translation>Der Einsatz ist gescheitert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Player&apos;s point score = %1</source>
        <translation>Punktzahl des Spielers = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of aircraft/ground objects destroyed = %1</source>
        <translation>Zerstörte Flugzeuge/Bodenobjekte = %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mission rating: %1</source>
        <translation>Einsatzbewertung: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Squadron kills: %1</source>
        <translation>Abschüsse der Staffel: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron losses: %1</source>
        <translation>Verluste der Staffel: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Squadron ground targets hit: %1</source>
        <translation>Von der Staffel getroffene Bodenziele: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Congratulations! You are to be promoted</source>
        <translation>Glückwunsch! Sie werden befördert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations! You have been awarded a medal</source>
        <translation>Glückwunsch! Ihnen wurde ein Orden verliehen</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+4"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>To be promoted</source>
        <translation>Wird befördert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Awarded a medal</source>
        <translation>Orden verliehen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>THE RESULTS OF THE LAST MISSION</source>
        <translation>DIE ERGEBNISSE DES LETZTEN EINSATZES</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+18"/>
        <source>Cannot read the last mission&apos;s results %1: %2</source>
        <translation>Die Ergebnisse des letzten Einsatzes %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The last mission&apos;s results %1 are too large to read (%2 bytes, at most %3).</source>
        <translation>Die Ergebnisse des letzten Einsatzes %1 sind zu groß zum Lesen (%2 Byte, höchstens %3).</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../gamedata/safe_file.cpp" line="-226"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Byte konnten geschrieben werden</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the folder refuses a new file and the old file is too large (%1 bytes) to keep a copy of</source>
        <translation>der Ordner lehnt eine neue Datei ab, und die alte Datei ist zu groß (%1 Byte), um eine Kopie davon zu behalten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; the old file was put back as it was</source>
        <translation>%1; die alte Datei wurde unverändert zurückgelegt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; the old file could not be put back (%2)</source>
        <translation>%1; die alte Datei konnte nicht zurückgelegt werden (%2)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>another file</source>
        <translation>eine andere Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it has other names (hard links), which writing it in place would change</source>
        <translation>sie hat weitere Namen (harte Links), die ein Schreiben an Ort und Stelle mit ändern würde</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>the new file could not take the old one&apos;s place (error %1)</source>
        <translation>die neue Datei konnte nicht an die Stelle der alten treten (Fehler %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>die neue Datei konnte nicht an die Stelle der alten treten</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <location filename="../cli/show_command.cpp" line="+111"/>
        <source>files</source>
        <translation>dateien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mission files.</source>
        <translation>Einsatzdateien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE.msn...</source>
        <translation>DATEI.msn...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Print JSON.</source>
        <translation>JSON ausgeben.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warnings (strict)</source>
        <translation>Warnungen (streng)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: </source>
        <extracomment>Before each warning of a file: the file&apos;s name.</extracomment>
        <translation>%1: </translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../app/splash_window.cpp" line="+25"/>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please wait a little while whilst I build the target map</source>
        <translation>Bitte einen Moment warten, während ich die Zielkarte erstelle</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../app/main.cpp" line="+108"/>
        <source>The program cannot start.

%1</source>
        <translation>Das Programm kann nicht starten.

%1</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>%1

Choose the game folder.</source>
        <translation>%1

Den Spielordner wählen.</translation>
    </message>
</context>
<context>
    <name>TargetSearch</name>
    <message>
        <location filename="../map/target_search.cpp" line="+70"/>
        <source>near %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the home base</source>
        <translation>der Heimatflugplatz</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>north of the home base</source>
        <translation>nördlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>north-east of the home base</source>
        <translation>nordöstlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>east of the home base</source>
        <translation>östlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south-east of the home base</source>
        <translation>südöstlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south of the home base</source>
        <translation>südlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south-west of the home base</source>
        <translation>südwestlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>west of the home base</source>
        <translation>westlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>north-west of the home base</source>
        <translation>nordwestlich des Heimatflugplatzes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>held by the Allies</source>
        <translation>von den Alliierten gehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>held by the German side</source>
        <translation>von der deutschen Seite gehalten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>at the home base</source>
        <translation>am Heimatflugplatz</translation>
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
        <translation>%1 von %2</translation>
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
        <translation>Nur die Flugplätze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print JSON.</source>
        <translation>JSON ausgeben.</translation>
    </message>
</context>
<context>
    <name>Theatre</name>
    <message>
        <location filename="../map/theatre.cpp" line="-266"/>
        <source>Line %1: %2</source>
        <extracomment>A fault in a theatre file: the line number, then what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>This is no theatre: its first line is not &quot;%1&quot;.</source>
        <translation>Das ist kein Kriegsschauplatz: Die erste Zeile ist nicht „%1“.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is not a war year (1940, 1943, 1944 or 1945).</source>
        <translation>„%1“ ist kein Kriegsjahr (1940, 1943, 1944 oder 1945).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the year %1 comes twice.</source>
        <translation>das Jahr %1 kommt zweimal vor.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is no run of tiles (a count, then a, g, n or nothing).</source>
        <translation>„%1“ ist keine Kachelfolge (eine Anzahl, dann a, g, n oder nichts).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the runs cover more than the %1 tiles of the map.</source>
        <translation>die Folgen decken mehr als die %1 Kacheln der Karte ab.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is no theatre: it is empty.</source>
        <translation>Das ist kein Kriegsschauplatz: Die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>TheatreTool</name>
    <message>
        <location filename="../app/theatre_tool.cpp" line="+35"/>
        <source>Sides of the war</source>
        <translation>Fronten des Krieges</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show sides</source>
        <translation>Fronten zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sides of the war...</source>
        <translation>Fronten des Krieges...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Paint the ground as held by</source>
        <translation>Boden malen als gehalten von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Allied</source>
        <translation>&amp;Alliierte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;German</source>
        <translation>&amp;Deutsche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nobody</source>
        <translation>&amp;Niemand</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole &amp;land masses</source>
        <translation>&amp;Ganze Landmassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a &amp;brush</source>
        <translation>Mit dem &amp;Pinsel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> tiles</source>
        <extracomment>The brush&apos;s radius in map tiles.</extracomment>
        <translation> Kacheln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brush radius</source>
        <translation>Pinselradius</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show sides when this window is closed</source>
        <translation>Fronten zeigen, wenn dieses Fenster geschlossen ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click or drag on the map to paint the year shown; Space paints at the centre of the view. The middle button pans.</source>
        <translation>Klicken oder Ziehen auf der Karte malt das gezeigte Jahr; die Leertaste malt in der Mitte der Ansicht. Die mittlere Maustaste verschiebt die Ansicht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Clear the year</source>
        <translation>Jahr &amp;leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Theatre files (*.txt)</source>
        <translation>Kriegsschauplatz-Dateien (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the sides</source>
        <translation>Fronten exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import the sides</source>
        <translation>Fronten importieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The sides painted for this game in the settings file %1 cannot be read, so the land masses&apos; own sides hold: %2</source>
        <translation>Die für dieses Spiel in der Einstellungsdatei %1 gemalten Fronten können nicht gelesen werden, daher gelten die ursprünglichen Fronten der Landmassen: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 (Allied in %2)</source>
        <extracomment>A target&apos;s name, then the war year in which the Allies hold it.</extracomment>
        <translation>%1 (%2 alliiert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (German in %2)</source>
        <translation>%1 (%2 deutsch)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (held by nobody in %2)</source>
        <translation>%1 (%2 von niemandem gehalten)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The sides of %1 are the land masses&apos; own again.</source>
        <translation>Die Fronten von %1 sind wieder die ursprünglichen der Landmassen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sides could not be written to %1: %2</source>
        <translation>Die Fronten konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sides were exported to %1.</source>
        <translation>Die Fronten wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is no file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is larger than any theatre</source>
        <translation>die Datei ist größer als jeder Kriegsschauplatz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sides in %1 were not imported: %2</source>
        <translation>Die Fronten in %1 wurden nicht importiert: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sides were imported from %1.</source>
        <translation>Die Fronten wurden aus %1 importiert.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <location filename="../mission/user_settings.cpp" line="+93"/>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>preset %1 is damaged</source>
        <translation>Vorlage %1 ist beschädigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings file %1 is damaged (%2): the game folder chosen, presets and recent missions are neither read from it nor kept in it, and it is left as it is. Repair it, or remove it to start afresh.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt (%2): Der gewählte Spielordner, die Vorlagen und die letzten Einsätze werden weder aus ihr gelesen noch in ihr gespeichert, und sie bleibt, wie sie ist. Reparieren Sie sie, oder entfernen Sie sie, um neu zu beginnen.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A preset needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Cannot make the folder of the settings file %1.</source>
        <translation>Der Ordner der Einstellungsdatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read the settings file %1.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Cannot write the settings file %1.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>UserSettingsController</name>
    <message>
        <location filename="../app/user_settings_controller.cpp" line="+32"/>
        <location line="+47"/>
        <source>Recent missions</source>
        <translation>Letzte Einsätze</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The mission files opened or saved last; Return opens the last</source>
        <translation>Die zuletzt geöffneten oder gespeicherten Einsatzdateien; Eingabe öffnet die letzte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save the choices as a preset...</source>
        <translation>Einstellungen als Vorlage speichern...</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+16"/>
        <source>Presets and recent missions</source>
        <translation>Vorlagen und letzte Einsätze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Apply a preset</source>
        <translation>Vorlage &amp;anwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete a preset</source>
        <translation>Vorlage &amp;löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recent missions</source>
        <translation>&amp;Letzte Einsätze</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>No mission opened or saved yet</source>
        <translation>Noch kein Einsatz geöffnet oder gespeichert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save the choices as the preset named:</source>
        <translation>Die Einstellungen als Vorlage speichern mit dem Namen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A preset named %1 exists. Replace it?</source>
        <translation>Eine Vorlage namens %1 existiert. Ersetzen?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The preset %1 is gone or does not fit this game.</source>
        <translation>Die Vorlage %1 ist weg oder passt nicht zu diesem Spiel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preset %1 applied: %2</source>
        <translation>Vorlage %1 angewendet: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete the preset %1?</source>
        <translation>Die Vorlage %1 löschen?</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <location filename="../map/world_map.cpp" line="-8"/>
        <source>%1: not written: %2</source>
        <translation>%1: nicht geschrieben: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1: cannot write the bitmap: %2</source>
        <translation>%1: die Bitmap kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Reading the tilemap: %1 out of 204800 tiles!</source>
        <translation>Kachelkarte wird gelesen: %1 von 204800 Kacheln!</translation>
    </message>
</context>
</TS>
