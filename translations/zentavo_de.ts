<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivitesViewer</name>
    <message>
        <location filename="../src/app/activities/ActivitesViewer.cpp" line="+29"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <location filename="../src/app/activities/ActivitiesTab.cpp" line="+15"/>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <location filename="../src/app/dialogs/AdvancedOptions.h" line="+13"/>
        <source>Time between drawings is not a valid number.</source>
        <translation>Die Zeit zwischen zwei Markierungen ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time between drawings must be at least 1 s.</source>
        <translation>Die Zeit zwischen zwei Markierungen muss mindestens 1 s betragen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant</source>
        <translation>Gravitationskonstante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant is not a valid number</source>
        <translation>Die Gravitationskonstante ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant must be greater than zero.</source>
        <translation>Die Gravitationskonstante muss größer als null sein.</translation>
    </message>
</context>
<context>
    <name>BodyChecks</name>
    <message>
        <location filename="../src/core/BodyTableChecks.cpp" line="+50"/>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x-coordinate</source>
        <translation>x-Koordinate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y-coordinate</source>
        <translation>y-Koordinate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>z-coordinate</source>
        <translation>z-Koordinate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The %1. body needs a name.</source>
        <translation>Der %1. Körper braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>body nr %1</source>
        <translation>Körper Nr. %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 is not a valid number.</source>
        <translation>%1 von %2 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 must be greater than zero.</source>
        <translation>%1 von %2 muss größer als null sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 must be less than %3</source>
        <translation>%1 von %2 muss kleiner als %3 sein.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Duplicate name: %1. Please change.</source>
        <translation>Doppelter Name: %1. Bitte ändere ihn.</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <location filename="../src/input/CellSpeech.cpp" line="+17"/>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>picture scale</source>
        <translation>Bildmaßstab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>central body</source>
        <translation>Bezugskörper</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shown</source>
        <translation>angezeigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Body %1</source>
        <translation>Körper %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: %3</source>
        <extracomment>a grid cell as a screen reader says it: the body, the column, the value (&quot;Earth, mass: 5.98E24 kg&quot;)</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>CentralBodyChoice</name>
    <message>
        <location filename="../src/core/DataRecords.h" line="+107"/>
        <source>Center of Mass</source>
        <translation>Schwerpunkt</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../src/core/ColourNames.cpp" line="+17"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>ColourPicker</name>
    <message>
        <location filename="../src/input/ColourPicker.cpp" line="+76"/>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+44"/>
        <location line="+43"/>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Start or stop the simulation.</source>
        <translation>Startet oder stoppt die Simulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrease time step</source>
        <translation>Zeitschritt verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase time step</source>
        <translation>Zeitschritt vergrößern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Angle between line of view and a normal to the xy-plane</source>
        <translation>Winkel zwischen Blickrichtung und einer Normalen der xy-Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View angle</source>
        <translation>Blickwinkel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance between camera and the origin</source>
        <translation>Abstand zwischen Kamera und Ursprung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera distance</source>
        <translation>Kameraabstand</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <location filename="../src/app/export/DataExport.cpp" line="+22"/>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (days)</source>
        <translation>Zeit (Tage)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 speed (m/s)</source>
        <translation>Geschwindigkeit %1 (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance %1 - %2 (km)</source>
        <translation>Abstand %1 - %2 (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 acceleration (m/s^2)</source>
        <translation>Beschleunigung %1 (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 kinetic energy (J)</source>
        <translation>Kinetische Energie %1 (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potential energy (J)</source>
        <translation>Potenzielle Energie (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy (J)</source>
        <translation>Gesamtenergie (J)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Die Daten konnten nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>DrawerStrip</name>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+20"/>
        <source>Click here to show the parameters page.</source>
        <translation>Klicke hier, um die Parameterseite anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>FieldReadout</name>
    <message>
        <location filename="../src/field/FieldReadout.cpp" line="+23"/>
        <source>Field strength: %1 N/kg</source>
        <translation>Feldstärke: %1 N/kg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Potential: %1 J/kg</source>
        <translation>Potenzial: %1 J/kg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distance to %1 : %2 km</source>
        <translation>Abstand zu %1: %2 km</translation>
    </message>
</context>
<context>
    <name>FieldTab</name>
    <message>
        <location filename="../src/app/field/FieldTab.cpp" line="+22"/>
        <source>Can only show the field when all positions are in the xy-plane.</source>
        <translation>Das Feld kann nur angezeigt werden, wenn alle Positionen in der xy-Ebene liegen.</translation>
    </message>
</context>
<context>
    <name>FieldTabControl</name>
    <message>
        <location filename="../src/app/field/FieldTabControl.cpp" line="+25"/>
        <source>Gravitational Field</source>
        <translation>Gravitationsfeld</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../src/app/files/FileCommands.cpp" line="+72"/>
        <source>Zentavo - %1</source>
        <translation>Zentavo - %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>You can not save in this folder.<byte value="xd"/>Use &quot;My Simulations&quot;.</source>
        <translation>Du kannst in diesem Ordner nicht speichern.<byte value="xd"/>Verwende „My Simulations“.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <location filename="../src/app/services/FileDialogService.cpp" line="+11"/>
        <source>Simulation file  (*.simx *.sim)</source>
        <translation>Simulationsdatei (*.simx *.sim)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation file (*.simx)</source>
        <translation>Simulationsdatei (*.simx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image file (*.png)</source>
        <translation>Bilddatei (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
</context>
<context>
    <name>FormWebUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="+238"/>
        <source>Zentavo must be closed before the new version is installed.</source>
        <translation>Zentavo muss geschlossen werden, bevor die neue Version installiert wird.</translation>
    </message>
</context>
<context>
    <name>GraphsRect</name>
    <message>
        <location filename="../src/graphs/GraphsRect.cpp" line="+52"/>
        <source>Time (days)</source>
        <translation>Zeit (Tage)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (years)</source>
        <translation>Zeit (Jahre)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Speed (m/s)</source>
        <translation>Geschwindigkeit (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance (km)</source>
        <translation>Abstand (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration (m/s^2)</source>
        <translation>Beschleunigung (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (J)</source>
        <translation>Energie (J)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Potential energy</source>
        <translation>Potenzielle Energie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy</source>
        <translation>Gesamtenergie</translation>
    </message>
</context>
<context>
    <name>GraphsTab</name>
    <message>
        <location filename="../src/app/graphs/GraphsTab.cpp" line="+16"/>
        <source>Graphs</source>
        <translation>Diagramme</translation>
    </message>
</context>
<context>
    <name>InstallerFile</name>
    <message>
        <location filename="../src/app/update/InstallerFile.cpp" line="+47"/>
        <source>Could not open installation file.</source>
        <translation>Die Installationsdatei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <location filename="../src/app/language/LanguageMenu.cpp" line="+23"/>
        <source>Desktop Language (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The language could not be kept for the next start: the user folder cannot be written.</source>
        <translation>Die Sprache konnte nicht für den nächsten Start gespeichert werden: In den Benutzerordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language changes the next time Zentavo starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Zentavo.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../src/app/window/MainMenus.cpp" line="+33"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Simulation</source>
        <translation>Neue Simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Image...</source>
        <translation>Als Bild speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Simulation Window...</source>
        <translation>Simulationsfenster drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Parameter Grid...</source>
        <translation>Parametertabelle drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Graphs...</source>
        <translation>Diagramme drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Gravitational Field...</source>
        <translation>Gravitationsfeld drucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Parameter Grid</source>
        <translation>Parametertabelle kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Simulation Window</source>
        <translation>Simulationsfenster kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Graphs</source>
        <translation>Diagramme kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Gravitational Field</source>
        <translation>Gravitationsfeld kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Data...</source>
        <translation>Daten exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbits</source>
        <translation>Bahnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Positions</source>
        <translation>Startpositionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Periodische Positionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbit Projection</source>
        <translation>Bahnprojektion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velocity Vector</source>
        <translation>Geschwindigkeitsvektor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration Vector</source>
        <translation>Beschleunigungsvektor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks as Dots</source>
        <translation>Markierungen als Punkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Trails</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orbit Elements</source>
        <translation>Bahnelemente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Miscellaneous</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time in Seconds</source>
        <translation>Zeit in Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Time Interval</source>
        <translation>Variabler Zeitschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Orbits</source>
        <translation>Bahnen umkehren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Velocities...</source>
        <translation>Geschwindigkeiten ändern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change UI Theme</source>
        <translation>Farbschema ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Options...</source>
        <translation>Erweiterte Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Über Zentavo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start or stop the simulation.</source>
        <translation>Startet oder stoppt die Simulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase Time Step</source>
        <translation>Zeitschritt vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease Time Step</source>
        <translation>Zeitschritt verkleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>MessageBoxSink</name>
    <message>
        <location filename="../src/app/services/MessageBoxSink.cpp" line="+25"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OrbitElementsControl</name>
    <message>
        <location filename="../src/app/orbits/OrbitElementsControl.cpp" line="+16"/>
        <source>ORBIT ELEMENTS</source>
        <translation>BAHNELEMENTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about</source>
        <translation>um</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a (km)</source>
        <translation>a (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>q (km)</source>
        <translation>q (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q (km)</source>
        <translation>Q (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i (deg)</source>
        <translation>i (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bound</source>
        <translation>gebunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>escaping</source>
        <translation>entweichend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENERGY ERROR |E-E0|/|E0|</source>
        <translation>ENERGIEFEHLER |E-E0|/|E0|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Orbit Elements</source>
        <translation>Bahnelemente</translation>
    </message>
</context>
<context>
    <name>OrbitReadout</name>
    <message>
        <location filename="../src/app/window/OrbitReadout.cpp" line="+10"/>
        <source>Orbit data</source>
        <translation>Bahndaten</translation>
    </message>
</context>
<context>
    <name>PanGadget</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+56"/>
        <source>Pan up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (the arrow keys on the view)</source>
        <translation>%1 (Pfeiltasten in der Ansicht)</translation>
    </message>
</context>
<context>
    <name>ParametersDrawer</name>
    <message>
        <location filename="../src/app/window/ParametersDrawer.cpp" line="+74"/>
        <source>Add Body</source>
        <translation>Körper hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Body</source>
        <translation>Körper löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prepare the simulation (%1)</source>
        <translation>Simulation vorbereiten (%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+40"/>
        <source>Center of Mass</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Center of Window</source>
        <translation>Fenstermitte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Centre of mass drift vx (m/s)</source>
        <translation>Schwerpunktdrift vx (m/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centre of mass drift vy (m/s)</source>
        <translation>Schwerpunktdrift vy (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centre of mass drift vz (m/s)</source>
        <translation>Schwerpunktdrift vz (m/s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is nonzero, the center of mass will move across the screen.</source>
        <translation>Ist dieser Wert nicht null, wandert der Schwerpunkt über den Bildschirm.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+32"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Coordinate System</source>
        <translation>Koordinatensystem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graphs</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw graphs showing velocities, distances and energy as function of time.</source>
        <translation>Zeichnet Diagramme der Geschwindigkeiten, Abstände und Energie in Abhängigkeit von der Zeit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show gravitational field around bodies. Can only be shown if all z-coordinates are zero.</source>
        <translation>Zeigt das Gravitationsfeld um die Körper. Es kann nur angezeigt werden, wenn alle z-Koordinaten null sind.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Second Viewport</source>
        <translation>Zweite Ansicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show second viewport</source>
        <translation>Zweite Ansicht anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Body</source>
        <translation>Bezugskörper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Central body of the second viewport</source>
        <translation>Bezugskörper der zweiten Ansicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Turn with the primary</source>
        <translation>Um den Zentralkörper mitdrehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the second viewport with the central body round the body it orbits, so that the line between them stays put.</source>
        <translation>Dreht die zweite Ansicht mit dem Bezugskörper um den Körper, den er umläuft, sodass die Linie zwischen beiden stillsteht.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <location filename="../src/app/export/PictureExport.cpp" line="+39"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Preparation</name>
    <message>
        <location filename="../src/core/SimulationPreparation.cpp" line="+27"/>
        <source>%1 of the center of mass is not a valid number.</source>
        <translation>%1 des Schwerpunkts ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 must be greater than zero.</source>
        <translation>%1 muss größer als null sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The time interval dt</source>
        <translation>Der Zeitschritt dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval constant dtConst</source>
        <translation>Die Zeitschrittkonstante dtConst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor</source>
        <translation>Der Maßstabsfaktor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mass of every body rounds to zero.<byte value="xd"/>At least one body needs a mass of %1 kg or more.</source>
        <translation>Die Masse jedes Körpers wird auf null gerundet.<byte value="xd"/>Mindestens ein Körper braucht eine Masse von %1 kg oder mehr.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source><byte value="xd"/>Please check G, the masses and the distances.</source>
        <translation><byte value="xd"/>Bitte prüfe G, die Massen und die Abstände.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time interval constant computed for these bodies</source>
        <translation>Die für diese Körper berechnete Zeitschrittkonstante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval computed for these bodies</source>
        <translation>Der für diese Körper berechnete Zeitschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor computed for these bodies</source>
        <translation>Der für diese Körper berechnete Maßstabsfaktor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forces between these bodies are too large to compute.</source>
        <translation>Die Kräfte zwischen diesen Körpern sind zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The distances, speeds or energies of these bodies are too large to compute.</source>
        <translation>Die Abstände, Geschwindigkeiten oder Energien dieser Körper sind zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 are too close.<byte value="xd"/>Increase distance or decrease radius.</source>
        <translation>%1 und %2 sind sich zu nahe.<byte value="xd"/>Vergrößere den Abstand oder verkleinere den Radius.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There are no bodies to simulate. Please enter at least one body.</source>
        <translation>Es gibt keine Körper zu simulieren. Bitte gib mindestens einen Körper ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The gravitational constant G must be greater than zero.</source>
        <translation>Die Gravitationskonstante G muss größer als null sein.</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <location filename="../src/main/ProgramCommandLine.cpp" line="+23"/>
        <source>Zentavo: stars, planets, moons and spacecraft moving under their mutual gravitation.</source>
        <translation>Zentavo: Sterne, Planeten, Monde und Raumsonden, die sich unter ihrer gegenseitigen Gravitation bewegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A simulation file (.simx or .sim) to open at start.</source>
        <translation>Eine Simulationsdatei (.simx oder .sim), die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>See zentavo --help.</source>
        <translation>Siehe zentavo --help.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/themes/TextSize.cpp" line="+74"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+1"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <location filename="../src/core/WriteOrbitData.cpp" line="+17"/>
        <source>CM</source>
        <translation>SP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy error</source>
        <translation>Energiefehler</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SPEED (m/s)</source>
        <translation>GESCHWINDIGKEIT (m/s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ACCELERATION (m/s^2)</source>
        <translation>BESCHLEUNIGUNG (m/s^2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DISTANCE (km)</source>
        <translation>ABSTAND (km)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KINETIC ENERGY (J)</source>
        <translation>KINETISCHE ENERGIE (J)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>POTENTIAL ENERGY (J)</source>
        <translation>POTENZIELLE ENERGIE (J)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TOTAL ENERGY (J)</source>
        <translation>GESAMTENERGIE (J)</translation>
    </message>
</context>
<context>
    <name>ReadoutTitle</name>
    <message>
        <location filename="../src/app/window/ReadoutTitle.cpp" line="+14"/>
        <source>Readout title</source>
        <translation>Titelleiste der Messwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to fold or unfold the readout; drag to move it.</source>
        <translation>Klicke, um die Messwerte ein- oder auszuklappen; ziehe, um sie zu verschieben.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Readout</source>
        <translation>Messwerte</translation>
    </message>
</context>
<context>
    <name>RunControl</name>
    <message>
        <location filename="../src/app/simulation/RunControl.cpp" line="+44"/>
        <source>%1 and %2 have collided! Simulation stopped.</source>
        <translation>%1 und %2 sind zusammengestoßen! Die Simulation wurde gestoppt.</translation>
    </message>
</context>
<context>
    <name>RunLoop</name>
    <message>
        <location filename="../src/core/RunLoop.cpp" line="+46"/>
        <source>The simulation stopped: its positions and velocities grew too large to compute.<byte value="xd"/>Please choose a smaller time interval, or check G, the masses and the distances.</source>
        <translation>Die Simulation wurde gestoppt: Die Positionen und Geschwindigkeiten wurden zu groß, um sie zu berechnen.<byte value="xd"/>Bitte wähle einen kleineren Zeitschritt oder prüfe G, die Massen und die Abstände.</translation>
    </message>
</context>
<context>
    <name>SimulationControls</name>
    <message>
        <location filename="../src/app/simulation/SimulationControls.cpp" line="+26"/>
        <source>Decreases simulation speed and may increase accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Verlangsamt die Simulation und kann die Genauigkeit erhöhen.<byte value="xd"/>Zeitschritt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Beschleunigt die Simulation und kann die Genauigkeit verringern.<byte value="xd"/>Zeitschritt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decreases simulation speed and may increase accuracy. Time interval: %1</source>
        <translation>Verlangsamt die Simulation und kann die Genauigkeit erhöhen. Zeitschritt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy. Time interval: %1</source>
        <translation>Beschleunigt die Simulation und kann die Genauigkeit verringern. Zeitschritt: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decreases simulation speed and may increase accuracy. Current time interval: %1</source>
        <translation>Verlangsamt die Simulation und kann die Genauigkeit erhöhen. Aktueller Zeitschritt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed, but may decrease accuracy. Current time interval: %1</source>
        <translation>Beschleunigt die Simulation, kann aber die Genauigkeit verringern. Aktueller Zeitschritt: %1</translation>
    </message>
    <message>
        <location filename="../src/app/simulation/SimulationControls.h" line="+17"/>
        <source>Zoom limit has been reached!</source>
        <translation>Die Zoomgrenze ist erreicht!</translation>
    </message>
</context>
<context>
    <name>SimulationFile</name>
    <message>
        <location filename="../src/files/AtomicFile.cpp" line="+23"/>
        <source>%1: %2</source>
        <extracomment>what failed, then the system&apos;s reason: &quot;cannot write: No space left on device&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>cannot read the link: %1</source>
        <translation>Lesen der Verknüpfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot follow the link: %1</source>
        <translation>Folgen der Verknüpfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot create a file in the folder</source>
        <translation>Anlegen einer Datei im Ordner fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot flush to the disk</source>
        <translation>Schreiben auf den Datenträger fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot close</source>
        <translation>Schließen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot replace the file</source>
        <translation>Ersetzen der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSave.cpp" line="+49"/>
        <source>The file %1 is damaged: %2</source>
        <translation>Die Datei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/files/SimxReader.cpp" line="+271"/>
        <source>The file %1 is not a valid simulation file: %2</source>
        <translation>Die Datei %1 ist keine gültige Simulationsdatei: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a text is longer than its field.</source>
        <translation>ein Text ist länger als sein Feld.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the %1 &quot;%2&quot; is not a valid number.</source>
        <translation>der %1 „%2“ ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the %1 &quot;%2&quot; is too large.</source>
        <translation>der %1 „%2“ ist zu groß.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not a simulation file: %2</source>
        <translation>Die Datei %1 ist keine Simulationsdatei: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is too short.</source>
        <translation>sie ist zu kurz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it claims %1 bodies, but holds at most %2.</source>
        <translation>sie gibt %1 Körper an, enthält aber höchstens %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its gravitational constant is not a finite number.</source>
        <translation>ihre Gravitationskonstante ist keine endliche Zahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>camera distance</source>
        <translation>Kameraabstand</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/files/SimxReader.cpp" line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/files/OpenSaveJSON.cpp" line="+143"/>
        <source>The file %1 cannot be opened.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSaveJSON.cpp" line="-46"/>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file %1 is too large to be a simulation file.</source>
        <translation>Die Datei %1 ist zu groß für eine Simulationsdatei.</translation>
    </message>
    <message>
        <location filename="../src/files/SimulationFile.cpp" line="+35"/>
        <source>Wrong file format.</source>
        <translation>Falsches Dateiformat.</translation>
    </message>
    <message>
        <location filename="../src/files/SimxReader.cpp" line="-225"/>
        <location line="+101"/>
        <source>the member &quot;%1&quot; is missing.</source>
        <translation>der Eintrag „%1“ fehlt.</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the member &quot;%1&quot; is not a text.</source>
        <translation>der Eintrag „%1“ ist kein Text.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a valid number</source>
        <translation>keine gültige Zahl</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a number of single precision</source>
        <translation>keine Zahl einfacher Genauigkeit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>true or false</source>
        <translation>weder true noch false</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+4"/>
        <source>a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the value %1 of &quot;%2&quot; is not %3.</source>
        <translation>der Wert %1 von „%2“ ist %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the member &quot;%1&quot; is not an array.</source>
        <translation>der Eintrag „%1“ ist kein Array.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the array &quot;%1&quot; is empty.</source>
        <translation>das Array „%1“ ist leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first element of &quot;%1&quot; is not an object.</source>
        <translation>das erste Element von „%1“ ist kein Objekt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it holds %1 bodies; at most %2 can be opened.</source>
        <translation>sie enthält %1 Körper; höchstens %2 können geöffnet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an element of &quot;CelObjData&quot; is not an object.</source>
        <translation>ein Element von „CelObjData“ ist kein Objekt.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 The second viewport does not turn with the primary.</source>
        <translation>%1 Die zweite Ansicht dreht sich nicht um den Zentralkörper mit.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its text nests deeper than any simulation file.</source>
        <translation>ihr Text ist tiefer verschachtelt als jede Simulationsdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its text is not a JSON object.</source>
        <translation>ihr Text ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file %1 opens, but %2</source>
        <translation>Die Datei %1 wird geöffnet, aber %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../src/app/smallwindows/FormAbout.cpp" line="+44"/>
        <source>ver. %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>About Zentavo</source>
        <translation>Über Zentavo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/app/window/TForm1.cpp" line="+73"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
</context>
<context>
    <name>TFormBatteryWarning</name>
    <message>
        <location filename="../src/app/smallwindows/UBatteryWarning.cpp" line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It seems like your computer is running on battery power only.
This may slow down the calculations and graphics in the simulations.</source>
        <translation>Dein Computer scheint nur mit Akkustrom zu laufen.
Das kann die Berechnungen und die Grafik der Simulationen verlangsamen.</translation>
    </message>
</context>
<context>
    <name>TFormBg</name>
    <message>
        <location filename="../src/app/smallwindows/FormChooseBg.cpp" line="+25"/>
        <source>Choose background</source>
        <translation>Hintergrund wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star field %1</source>
        <translation>Sternfeld %1</translation>
    </message>
</context>
<context>
    <name>TFormChangeVel</name>
    <message>
        <location filename="../src/app/dialogs/ChangeVelocities.cpp" line="+38"/>
        <source>Change velocities</source>
        <translation>Geschwindigkeiten ändern</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Velocity of</source>
        <extracomment>the two labels read as one line with the body lists: &quot;Velocity of [Moon] relative to [Earth]&quot;</extracomment>
        <translation>Geschwindigkeit von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relative to</source>
        <translation>relativ zu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You can change this value.
The value of v will be changed correspondingly.</source>
        <translation>Du kannst diesen Wert ändern.
Der Wert von v wird entsprechend angepasst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>v  (m/s)</source>
        <translation>v  (m/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can change this value.
The velocity components will be changed in the same proportion.</source>
        <translation>Du kannst diesen Wert ändern.
Die Komponenten der Geschwindigkeit werden im selben Verhältnis geändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx (m/s)</source>
        <translation>vx (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy  (m/s)</source>
        <translation>vy  (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vz  (m/s)</source>
        <translation>vz  (m/s)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Update velocity</source>
        <translation>Geschwindigkeit übernehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reject all changes in velocities.</source>
        <translation>Verwirft alle Änderungen der Geschwindigkeiten.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Update velocity of %1 with respect to %2</source>
        <translation>Geschwindigkeit von %1 relativ zu %2 übernehmen</translation>
    </message>
</context>
<context>
    <name>TFormSecondVP</name>
    <message>
        <location filename="../src/app/secondvp/TFormSecondVP.cpp" line="+62"/>
        <source>Central body: %1</source>
        <translation>Bezugskörper: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center of mass</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>TFormUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="-183"/>
        <source>Download and install new version</source>
        <translation>Neue Version herunterladen und installieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A new version is available.</source>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What is new</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>0 kB/s</source>
        <translation>0 kB/s</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+13"/>
        <location line="+61"/>
        <source>Download failed.</source>
        <translation>Das Herunterladen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Unable to contact server.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create installation file.</source>
        <translation>Die Installationsdatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../src/app/activities/FormHelp.cpp" line="+44"/>
        <source>Help for Zentavo</source>
        <translation>Hilfe zu Zentavo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not find the help file.</source>
        <translation>Die Hilfedatei wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TMyGrid</name>
    <message>
        <location filename="../src/input/InputGrid.cpp" line="+37"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>r(km)</source>
        <translation>r(km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Col</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x (km)</source>
        <translation>x (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y (km)</source>
        <translation>y (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>z (km)</source>
        <translation>z (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx (m/s)</source>
        <translation>vx (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy (m/s)</source>
        <translation>vy (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vz (m/s)</source>
        <translation>vz (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Central body, row %1</source>
        <translation>Bezugskörper, Zeile %1</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <location filename="../src/app/dialogs/FormOptions.cpp" line="+110"/>
        <source>Advanced Options</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check for which bodies periodic positions should be drawn. Menu item Show Periodic Positions must be checked first.</source>
        <translation>Hake die Körper an, deren periodische Positionen gezeichnet werden sollen. Dazu muss im Menü Anzeigen zuerst Periodische Positionen angehakt sein.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1, picture</source>
        <translation>%1, Bild</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, periodic positions</source>
        <translation>%1, periodische Positionen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Connecting Lines</source>
        <translation>Verbindungslinien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw lines from the periodic positions to the center of mass.</source>
        <translation>Zeichnet Linien von den periodischen Positionen zum Schwerpunkt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time between drawing (s)</source>
        <translation>Zeit zwischen zwei Markierungen (s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time between each drawing of periodic positions.</source>
        <translation>Zeit zwischen zwei Markierungen der periodischen Positionen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Periodic positions:</source>
        <translation>Periodische Positionen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Periodische Positionen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scale Correction</source>
        <translation>Längenkorrektur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change this if acceleration and velocity arrows are too long or too short.</source>
        <translation>Ändere diesen Wert, wenn die Beschleunigungs- und Geschwindigkeitspfeile zu lang oder zu kurz sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows:</source>
        <translation>Pfeile:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change value of the gravitational constant G. Correct value is 6.67E-11.</source>
        <translation>Ändert den Wert der Gravitationskonstante G. Der richtige Wert ist 6,67E-11.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gravitational constant G:</source>
        <translation>Gravitationskonstante G:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Integrator</source>
        <translation>Integrationsverfahren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard (first order)</source>
        <translation>Standard (erster Ordnung)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High accuracy (fourth order)</source>
        <translation>Hohe Genauigkeit (vierter Ordnung)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How the motion is computed. High accuracy keeps the energy of eccentric orbits and retraces the path exactly when the orbits are reversed; each step takes about four times as long.</source>
        <translation>Wie die Bewegung berechnet wird. Hohe Genauigkeit erhält die Energie exzentrischer Bahnen und läuft beim Umkehren der Bahnen genau denselben Weg zurück; jeder Schritt dauert etwa viermal so lange.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Gravitational Field</source>
        <translation>Gravitationsfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field Lines</source>
        <translation>Feldlinien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw field lines if  Field is checked.</source>
        <translation>Zeichnet Feldlinien, wenn Feld angehakt ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipotentials</source>
        <translation>Äquipotenziallinien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw equipotential lines if Field is checked.</source>
        <translation>Zeichnet Äquipotenziallinien, wenn Feld angehakt ist.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimeDisplay</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+38"/>
        <source>Simulated time since start of simulation.</source>
        <translation>Simulierte Zeit seit dem Start der Simulation.</translation>
    </message>
    <message>
        <location filename="../src/render/Viewport2D.cpp" line="+75"/>
        <source>%1 y %2 d</source>
        <translation>%1 a %2 d</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/app/update/UpdateCheck.cpp" line="+43"/>
        <source>Could not download information about new version.</source>
        <translation>Die Informationen über die neue Version konnten nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>An error occurred when contacting server.</source>
        <translation>Beim Verbinden mit dem Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact server.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No new version is available.</source>
        <translation>Es ist keine neue Version verfügbar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Contacting server. Please wait...</source>
        <translation>Verbindung zum Server wird hergestellt. Bitte warten...</translation>
    </message>
</context>
<context>
    <name>VelocityTexts</name>
    <message>
        <location filename="../src/app/dialogs/VelocityEdits.h" line="+18"/>
        <source>%1 is not a valid number.</source>
        <translation>„%1“ ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v can not be negative.</source>
        <translation>v darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed is more than 10 % of velocity of light.<byte value="xd"/>The simulation wil be inaccurate.</source>
        <translation>Die Geschwindigkeit beträgt mehr als 10 % der Lichtgeschwindigkeit.<byte value="xd"/>Die Simulation wird ungenau.</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <location filename="../src/core/ViewDescription.cpp" line="+35"/>
        <source>Time: %1. %2 body.</source>
        <translation>Zeit: %1. %2 Körper.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1. %2 bodies.</source>
        <translation>Zeit: %1. %2 Körper.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the centre</source>
        <translation>der Mitte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 km from %3, speed %4 m/s.</source>
        <translation>%1: %2 km von %3 entfernt, Geschwindigkeit %4 m/s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped.</source>
        <translation>Gestoppt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 have collided. Stopped.</source>
        <translation>%1 und %2 sind zusammengestoßen. Gestoppt.</translation>
    </message>
</context>
<context>
    <name>ViewDescriptionControl</name>
    <message>
        <location filename="../src/app/speech/ViewDescriptionControl.cpp" line="+16"/>
        <source>Simulation view</source>
        <translation>Simulationsansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>No simulation prepared.</source>
        <translation>Keine Simulation vorbereitet.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Running.</source>
        <translation>Läuft.</translation>
    </message>
</context>
<context>
    <name>ViewDrag</name>
    <message>
        <location filename="../src/app/simulation/ViewDrag.cpp" line="+52"/>
        <source>The parameter grid no longer holds the bodies on view: press OK in the parameters page before dragging.</source>
        <translation>Die Parametertabelle enthält nicht mehr die angezeigten Körper: Klicke auf der Parameterseite auf OK, bevor du ziehst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The view is centred on %1, so it stays where it is: drag another body, or centre the view elsewhere.</source>
        <translation>Die Ansicht ist auf %1 zentriert, darum bleibt dieser Körper, wo er ist: Ziehe einen anderen Körper oder zentriere die Ansicht anders.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>At this angle the plane %1 moves in is seen edge-on: turn the view to a smaller angle to drag it.</source>
        <translation>Bei diesem Blickwinkel siehst du die Ebene, in der sich %1 bewegt, genau von der Kante: Stelle einen kleineren Blickwinkel ein, um den Körper zu ziehen.</translation>
    </message>
</context>
</TS>
