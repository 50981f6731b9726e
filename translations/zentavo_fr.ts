<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActivitesViewer</name>
    <message>
        <location filename="../src/app/activities/ActivitesViewer.cpp" line="+29"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <location filename="../src/app/activities/ActivitiesTab.cpp" line="+15"/>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <location filename="../src/app/dialogs/AdvancedOptions.h" line="+13"/>
        <source>Time between drawings is not a valid number.</source>
        <translation>Le temps entre deux tracés n’est pas un nombre valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time between drawings must be at least 1 s.</source>
        <translation>Le temps entre deux tracés doit être d’au moins 1 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant</source>
        <translation>Constante de gravitation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant is not a valid number</source>
        <translation>La constante de gravitation n’est pas un nombre valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant must be greater than zero.</source>
        <translation>La constante de gravitation doit être supérieure à zéro.</translation>
    </message>
</context>
<context>
    <name>BodyChecks</name>
    <message>
        <location filename="../src/core/BodyTableChecks.cpp" line="+50"/>
        <source>Mass</source>
        <translation>la masse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius</source>
        <translation>le rayon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x-coordinate</source>
        <translation>la coordonnée x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y-coordinate</source>
        <translation>la coordonnée y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>z-coordinate</source>
        <translation>la coordonnée z</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scale</source>
        <translation>l’échelle</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The %1. body needs a name.</source>
        <translation>Le corps n°&#xa0;%1 doit avoir un nom.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>body nr %1</source>
        <translation>Corps n°&#xa0;%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 is not a valid number.</source>
        <translation>%2&#xa0;: %1 n’est pas un nombre valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 must be greater than zero.</source>
        <translation>%2&#xa0;: %1 doit avoir une valeur supérieure à zéro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 must be less than %3</source>
        <translation>%2&#xa0;: %1 doit avoir une valeur inférieure à %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Duplicate name: %1. Please change.</source>
        <translation>Nom en double&#xa0;: %1. Modifiez-le.</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <location filename="../src/input/CellSpeech.cpp" line="+17"/>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mass</source>
        <translation>masse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>radius</source>
        <translation>rayon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>colour</source>
        <translation>couleur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>picture scale</source>
        <translation>échelle de l’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>central body</source>
        <translation>corps central</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shown</source>
        <translation>affichée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Body %1</source>
        <translation>Corps %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: %3</source>
        <extracomment>a grid cell as a screen reader says it: the body, the column, the value (&quot;Earth, mass: 5.98E24 kg&quot;)</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>CentralBodyChoice</name>
    <message>
        <location filename="../src/core/DataRecords.h" line="+107"/>
        <source>Center of Mass</source>
        <translation>Centre de masse</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../src/core/ColourNames.cpp" line="+17"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pale yellow</source>
        <translation>Jaune pâle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow green</source>
        <translation>Vert-jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light cyan</source>
        <translation>Cyan clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violet</translation>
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
        <translation>Autres couleurs...</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+44"/>
        <location line="+43"/>
        <location line="+1"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Start or stop the simulation.</source>
        <translation>Démarrer ou arrêter la simulation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrease time step</source>
        <translation>Diminuer le pas de temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase time step</source>
        <translation>Augmenter le pas de temps</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Angle between line of view and a normal to the xy-plane</source>
        <translation>Angle entre la ligne de visée et la normale au plan xy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View angle</source>
        <translation>Angle de vue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance between camera and the origin</source>
        <translation>Distance entre la caméra et l’origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera distance</source>
        <translation>Distance de la caméra</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <location filename="../src/app/export/DataExport.cpp" line="+22"/>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (days)</source>
        <translation>Temps (jours)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 speed (m/s)</source>
        <translation>Vitesse %1 (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance %1 - %2 (km)</source>
        <translation>Distance %1 - %2 (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 acceleration (m/s^2)</source>
        <translation>Accélération %1 (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 kinetic energy (J)</source>
        <translation>Énergie cinétique %1 (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potential energy (J)</source>
        <translation>Énergie potentielle (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy (J)</source>
        <translation>Énergie totale (J)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Les données n’ont pas pu être enregistrées sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DrawerStrip</name>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+20"/>
        <source>Click here to show the parameters page.</source>
        <translation>Cliquez ici pour afficher la page des paramètres.</translation>
    </message>
</context>
<context>
    <name>FieldReadout</name>
    <message>
        <location filename="../src/field/FieldReadout.cpp" line="+23"/>
        <source>Field strength: %1 N/kg</source>
        <translation>Intensité du champ&#xa0;: %1 N/kg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Potential: %1 J/kg</source>
        <translation>Potentiel&#xa0;: %1 J/kg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distance to %1 : %2 km</source>
        <translation>Distance à %1&#xa0;: %2 km</translation>
    </message>
</context>
<context>
    <name>FieldTab</name>
    <message>
        <location filename="../src/app/field/FieldTab.cpp" line="+22"/>
        <source>Can only show the field when all positions are in the xy-plane.</source>
        <translation>Le champ ne peut être affiché que si toutes les positions sont dans le plan xy.</translation>
    </message>
</context>
<context>
    <name>FieldTabControl</name>
    <message>
        <location filename="../src/app/field/FieldTabControl.cpp" line="+25"/>
        <source>Gravitational Field</source>
        <translation>Champ de gravitation</translation>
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
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>You can not save in this folder.<byte value="xd"/>Use &quot;My Simulations&quot;.</source>
        <translation>Vous ne pouvez pas enregistrer dans ce dossier.<byte value="xd"/>Utilisez «&#xa0;My Simulations&#xa0;».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <location filename="../src/app/services/FileDialogService.cpp" line="+11"/>
        <source>Simulation file  (*.simx *.sim)</source>
        <translation>Fichier de simulation (*.simx *.sim)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation file (*.simx)</source>
        <translation>Fichier de simulation (*.simx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image file (*.png)</source>
        <translation>Fichier image (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FormWebUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="+238"/>
        <source>Zentavo must be closed before the new version is installed.</source>
        <translation>Zentavo doit être fermé avant l’installation de la nouvelle version.</translation>
    </message>
</context>
<context>
    <name>GraphsRect</name>
    <message>
        <location filename="../src/graphs/GraphsRect.cpp" line="+52"/>
        <source>Time (days)</source>
        <translation>Temps (jours)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (years)</source>
        <translation>Temps (ans)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Speed (m/s)</source>
        <translation>Vitesse (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance (km)</source>
        <translation>Distance (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration (m/s^2)</source>
        <translation>Accélération (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (J)</source>
        <translation>Énergie (J)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Potential energy</source>
        <translation>Énergie potentielle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy</source>
        <translation>Énergie totale</translation>
    </message>
</context>
<context>
    <name>GraphsTab</name>
    <message>
        <location filename="../src/app/graphs/GraphsTab.cpp" line="+16"/>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
</context>
<context>
    <name>InstallerFile</name>
    <message>
        <location filename="../src/app/update/InstallerFile.cpp" line="+47"/>
        <source>Could not open installation file.</source>
        <translation>Impossible d’ouvrir le fichier d’installation.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <location filename="../src/app/language/LanguageMenu.cpp" line="+23"/>
        <source>Desktop Language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The language could not be kept for the next start: the user folder cannot be written.</source>
        <translation>La langue n’a pas pu être conservée pour le prochain démarrage&#xa0;: impossible d’écrire dans le dossier de l’utilisateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language changes the next time Zentavo starts.</source>
        <translation>La langue changera au prochain démarrage de Zentavo.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../src/app/window/MainMenus.cpp" line="+33"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Simulation</source>
        <translation>Nouvelle simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Image...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Simulation Window...</source>
        <translation>Imprimer la fenêtre de simulation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Parameter Grid...</source>
        <translation>Imprimer la grille des paramètres...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Graphs...</source>
        <translation>Imprimer les graphiques...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Gravitational Field...</source>
        <translation>Imprimer le champ de gravitation...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Parameter Grid</source>
        <translation>Copier la grille des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Simulation Window</source>
        <translation>Copier la fenêtre de simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Graphs</source>
        <translation>Copier les graphiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Gravitational Field</source>
        <translation>Copier le champ de gravitation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Data...</source>
        <translation>Exporter les données...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Data</source>
        <translation>Copier les données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbits</source>
        <translation>Trajectoires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Positions</source>
        <translation>Positions de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Positions périodiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbit Projection</source>
        <translation>Projection des orbites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velocity Vector</source>
        <translation>Vecteur vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration Vector</source>
        <translation>Vecteur accélération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks as Dots</source>
        <translation>Marques sous forme de points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Trails</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orbit Elements</source>
        <translation>Éléments orbitaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time in Seconds</source>
        <translation>Temps en secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Time Interval</source>
        <translation>Pas de temps variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Orbits</source>
        <translation>Inverser les trajectoires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Velocities...</source>
        <translation>Modifier les vitesses...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Background</source>
        <translation>Changer le fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change UI Theme</source>
        <translation>Changer le thème de l’interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Options...</source>
        <translation>Options avancées...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start/Stop</source>
        <translation>Démarrer/Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start or stop the simulation.</source>
        <translation>Démarrer ou arrêter la simulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase Time Step</source>
        <translation>Augmenter le pas de temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease Time Step</source>
        <translation>Diminuer le pas de temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>MessageBoxSink</name>
    <message>
        <location filename="../src/app/services/MessageBoxSink.cpp" line="+25"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OrbitElementsControl</name>
    <message>
        <location filename="../src/app/orbits/OrbitElementsControl.cpp" line="+16"/>
        <source>ORBIT ELEMENTS</source>
        <translation>ÉLÉMENTS ORBITAUX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about</source>
        <translation>autour de</translation>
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
        <translation>lié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>escaping</source>
        <translation>s’échappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENERGY ERROR |E-E0|/|E0|</source>
        <translation>ERREUR D’ÉNERGIE |E-E0|/|E0|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d</source>
        <translation>j</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Orbit Elements</source>
        <translation>Éléments orbitaux</translation>
    </message>
</context>
<context>
    <name>OrbitReadout</name>
    <message>
        <location filename="../src/app/window/OrbitReadout.cpp" line="+10"/>
        <source>Orbit data</source>
        <translation>Tableau des mesures</translation>
    </message>
</context>
<context>
    <name>PanGadget</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+56"/>
        <source>Pan up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan left</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan right</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (the arrow keys on the view)</source>
        <translation>%1 (touches fléchées sur la vue)</translation>
    </message>
</context>
<context>
    <name>ParametersDrawer</name>
    <message>
        <location filename="../src/app/window/ParametersDrawer.cpp" line="+74"/>
        <source>Add Body</source>
        <translation>Ajouter un corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Body</source>
        <translation>Supprimer le corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prepare the simulation (%1)</source>
        <translation>Préparer la simulation (%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+40"/>
        <source>Center of Mass</source>
        <translation>Centre de masse</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Center of Window</source>
        <translation>Centre de la fenêtre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Centre of mass drift vx (m/s)</source>
        <translation>Dérive du centre de masse vx (m/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centre of mass drift vy (m/s)</source>
        <translation>Dérive du centre de masse vy (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centre of mass drift vz (m/s)</source>
        <translation>Dérive du centre de masse vz (m/s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is nonzero, the center of mass will move across the screen.</source>
        <translation>Si cette valeur n’est pas nulle, le centre de masse se déplace à travers l’écran.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+32"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Coordinate System</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw graphs showing velocities, distances and energy as function of time.</source>
        <translation>Tracer les graphiques des vitesses, des distances et de l’énergie en fonction du temps.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show gravitational field around bodies. Can only be shown if all z-coordinates are zero.</source>
        <translation>Afficher le champ de gravitation autour des corps. Possible uniquement si toutes les coordonnées z sont nulles.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Second Viewport</source>
        <translation>Deuxième vue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show second viewport</source>
        <translation>Afficher la deuxième vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Body</source>
        <translation>Corps central</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Central body of the second viewport</source>
        <translation>Corps central de la deuxième vue</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Turn with the primary</source>
        <translation>Tourner avec l’astre attracteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the second viewport with the central body round the body it orbits, so that the line between them stays put.</source>
        <translation>Faire tourner la deuxième vue avec le corps central autour de son astre attracteur, de sorte que la droite qui les relie reste immobile.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <location filename="../src/app/export/PictureExport.cpp" line="+39"/>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Preparation</name>
    <message>
        <location filename="../src/core/SimulationPreparation.cpp" line="+27"/>
        <source>%1 of the center of mass is not a valid number.</source>
        <translation>%1 du centre de masse n’est pas un nombre valide.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 n’est pas un nombre valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 must be greater than zero.</source>
        <translation>%1 doit avoir une valeur supérieure à zéro.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The time interval dt</source>
        <translation>Le pas de temps dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval constant dtConst</source>
        <translation>La constante du pas de temps dtConst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor</source>
        <translation>Le facteur d’échelle</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mass of every body rounds to zero.<byte value="xd"/>At least one body needs a mass of %1 kg or more.</source>
        <translation>La masse de chaque corps est arrondie à zéro.<byte value="xd"/>Au moins un corps doit avoir une masse de %1 kg ou plus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source><byte value="xd"/>Please check G, the masses and the distances.</source>
        <translation><byte value="xd"/>Vérifiez G, les masses et les distances.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time interval constant computed for these bodies</source>
        <translation>La constante du pas de temps calculée pour ces corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval computed for these bodies</source>
        <translation>Le pas de temps calculé pour ces corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor computed for these bodies</source>
        <translation>Le facteur d’échelle calculé pour ces corps</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forces between these bodies are too large to compute.</source>
        <translation>Les forces entre ces corps sont trop grandes pour être calculées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The distances, speeds or energies of these bodies are too large to compute.</source>
        <translation>Les distances, vitesses ou énergies de ces corps sont trop grandes pour être calculées.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 are too close.<byte value="xd"/>Increase distance or decrease radius.</source>
        <translation>%1 et %2 sont trop proches.<byte value="xd"/>Augmentez la distance ou diminuez le rayon.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There are no bodies to simulate. Please enter at least one body.</source>
        <translation>Il n’y a aucun corps à simuler. Saisissez au moins un corps.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The gravitational constant G must be greater than zero.</source>
        <translation>La constante de gravitation G doit être supérieure à zéro.</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <location filename="../src/main/ProgramCommandLine.cpp" line="+23"/>
        <source>Zentavo: stars, planets, moons and spacecraft moving under their mutual gravitation.</source>
        <translation>Zentavo&#xa0;: étoiles, planètes, lunes et engins spatiaux en mouvement sous l’effet de leur gravitation mutuelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A simulation file (.simx or .sim) to open at start.</source>
        <translation>Un fichier de simulation (.simx ou .sim) à ouvrir au démarrage.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>See zentavo --help.</source>
        <translation>Voir zentavo --help.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/themes/TextSize.cpp" line="+74"/>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+1"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <location filename="../src/core/WriteOrbitData.cpp" line="+17"/>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy error</source>
        <translation>Erreur d’énergie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SPEED (m/s)</source>
        <translation>VITESSE (m/s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ACCELERATION (m/s^2)</source>
        <translation>ACCÉLÉRATION (m/s^2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DISTANCE (km)</source>
        <translation>DISTANCE (km)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KINETIC ENERGY (J)</source>
        <translation>ÉNERGIE CINÉTIQUE (J)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>POTENTIAL ENERGY (J)</source>
        <translation>ÉNERGIE POTENTIELLE (J)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TOTAL ENERGY (J)</source>
        <translation>ÉNERGIE TOTALE (J)</translation>
    </message>
</context>
<context>
    <name>ReadoutTitle</name>
    <message>
        <location filename="../src/app/window/ReadoutTitle.cpp" line="+14"/>
        <source>Readout title</source>
        <translation>Titre du tableau des mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to fold or unfold the readout; drag to move it.</source>
        <translation>Cliquez pour replier ou déplier le tableau des mesures&#x202f;; faites-le glisser pour le déplacer.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Readout</source>
        <translation>Mesures</translation>
    </message>
</context>
<context>
    <name>RunControl</name>
    <message>
        <location filename="../src/app/simulation/RunControl.cpp" line="+44"/>
        <source>%1 and %2 have collided! Simulation stopped.</source>
        <translation>%1 et %2 sont entrés en collision&#x202f;! Simulation arrêtée.</translation>
    </message>
</context>
<context>
    <name>RunLoop</name>
    <message>
        <location filename="../src/core/RunLoop.cpp" line="+46"/>
        <source>The simulation stopped: its positions and velocities grew too large to compute.<byte value="xd"/>Please choose a smaller time interval, or check G, the masses and the distances.</source>
        <translation>La simulation s’est arrêtée&#xa0;: ses positions et ses vitesses sont devenues trop grandes pour être calculées.<byte value="xd"/>Choisissez un pas de temps plus petit ou vérifiez G, les masses et les distances.</translation>
    </message>
</context>
<context>
    <name>SimulationControls</name>
    <message>
        <location filename="../src/app/simulation/SimulationControls.cpp" line="+26"/>
        <source>Decreases simulation speed and may increase accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Ralentit la simulation et peut augmenter la précision.<byte value="xd"/>Pas de temps&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Accélère la simulation et peut diminuer la précision.<byte value="xd"/>Pas de temps&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decreases simulation speed and may increase accuracy. Time interval: %1</source>
        <translation>Ralentit la simulation et peut augmenter la précision. Pas de temps&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy. Time interval: %1</source>
        <translation>Accélère la simulation et peut diminuer la précision. Pas de temps&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decreases simulation speed and may increase accuracy. Current time interval: %1</source>
        <translation>Ralentit la simulation et peut augmenter la précision. Pas de temps actuel&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed, but may decrease accuracy. Current time interval: %1</source>
        <translation>Accélère la simulation, mais peut diminuer la précision. Pas de temps actuel&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/app/simulation/SimulationControls.h" line="+17"/>
        <source>Zoom limit has been reached!</source>
        <translation>La limite du zoom est atteinte&#x202f;!</translation>
    </message>
</context>
<context>
    <name>SimulationFile</name>
    <message>
        <location filename="../src/files/AtomicFile.cpp" line="+23"/>
        <source>%1: %2</source>
        <extracomment>what failed, then the system&apos;s reason: &quot;cannot write: No space left on device&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>cannot read the link: %1</source>
        <translation>impossible de lire le lien&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot follow the link: %1</source>
        <translation>impossible de suivre le lien&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the file is write-protected</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot create a file in the folder</source>
        <translation>impossible de créer un fichier dans le dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write</source>
        <translation>impossible d’écrire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot flush to the disk</source>
        <translation>impossible de vider les tampons sur le disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot close</source>
        <translation>impossible de fermer le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot replace the file</source>
        <translation>impossible de remplacer le fichier</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSave.cpp" line="+49"/>
        <source>The file %1 is damaged: %2</source>
        <translation>Le fichier %1 est endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/files/SimxReader.cpp" line="+271"/>
        <source>The file %1 is not a valid simulation file: %2</source>
        <translation>Le fichier %1 n’est pas un fichier de simulation valide&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a text is longer than its field.</source>
        <translation>un texte est plus long que son champ.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the %1 &quot;%2&quot; is not a valid number.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the %1 &quot;%2&quot; is too large.</source>
        <translation>%1 «&#xa0;%2&#xa0;» est trop grande.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not a simulation file: %2</source>
        <translation>Le fichier %1 n’est pas un fichier de simulation&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is too short.</source>
        <translation>il est trop court.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it claims %1 bodies, but holds at most %2.</source>
        <translation>il annonce %1 corps, mais en contient au plus %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its gravitational constant is not a finite number.</source>
        <translation>sa constante de gravitation n’est pas un nombre fini.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>scale</source>
        <translation>l’échelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>camera distance</source>
        <translation>la distance de la caméra</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/files/SimxReader.cpp" line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/files/OpenSaveJSON.cpp" line="+143"/>
        <source>The file %1 cannot be opened.</source>
        <translation>Le fichier %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSaveJSON.cpp" line="-46"/>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Le fichier %1 n’a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file %1 is too large to be a simulation file.</source>
        <translation>Le fichier %1 est trop volumineux pour être un fichier de simulation.</translation>
    </message>
    <message>
        <location filename="../src/files/SimulationFile.cpp" line="+35"/>
        <source>Wrong file format.</source>
        <translation>Format de fichier incorrect.</translation>
    </message>
    <message>
        <location filename="../src/files/SimxReader.cpp" line="-225"/>
        <location line="+101"/>
        <source>the member &quot;%1&quot; is missing.</source>
        <translation>le membre «&#xa0;%1&#xa0;» est absent.</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the member &quot;%1&quot; is not a text.</source>
        <translation>le membre «&#xa0;%1&#xa0;» n’est pas un texte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a valid number</source>
        <translation>un nombre valide</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a number of single precision</source>
        <translation>un nombre en simple précision</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+4"/>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a colour</source>
        <translation>une couleur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the value %1 of &quot;%2&quot; is not %3.</source>
        <translation>la valeur %1 de «&#xa0;%2&#xa0;» n’est pas %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the member &quot;%1&quot; is not an array.</source>
        <translation>le membre «&#xa0;%1&#xa0;» n’est pas un tableau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the array &quot;%1&quot; is empty.</source>
        <translation>le tableau «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first element of &quot;%1&quot; is not an object.</source>
        <translation>le premier élément de «&#xa0;%1&#xa0;» n’est pas un objet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it holds %1 bodies; at most %2 can be opened.</source>
        <translation>il contient %1 corps&#x202f;; au plus %2 peuvent être ouverts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an element of &quot;CelObjData&quot; is not an object.</source>
        <translation>un élément de «&#xa0;CelObjData&#xa0;» n’est pas un objet.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 The second viewport does not turn with the primary.</source>
        <translation>%1 La deuxième vue ne tourne pas avec l’astre attracteur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its text nests deeper than any simulation file.</source>
        <translation>son texte est imbriqué plus profondément que celui de tout fichier de simulation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its text is not a JSON object.</source>
        <translation>son texte n’est pas un objet JSON.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file %1 opens, but %2</source>
        <translation>Le fichier %1 s’ouvre, mais %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../src/app/smallwindows/FormAbout.cpp" line="+44"/>
        <source>ver. %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>About Zentavo</source>
        <translation>À propos de Zentavo</translation>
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
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It seems like your computer is running on battery power only.
This may slow down the calculations and graphics in the simulations.</source>
        <translation>Votre ordinateur semble fonctionner uniquement sur batterie.
Cela peut ralentir les calculs et l’affichage des simulations.</translation>
    </message>
</context>
<context>
    <name>TFormBg</name>
    <message>
        <location filename="../src/app/smallwindows/FormChooseBg.cpp" line="+25"/>
        <source>Choose background</source>
        <translation>Choisir le fond</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star field %1</source>
        <translation>Champ d’étoiles %1</translation>
    </message>
</context>
<context>
    <name>TFormChangeVel</name>
    <message>
        <location filename="../src/app/dialogs/ChangeVelocities.cpp" line="+38"/>
        <source>Change velocities</source>
        <translation>Modifier les vitesses</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Velocity of</source>
        <extracomment>the two labels read as one line with the body lists: &quot;Velocity of [Moon] relative to [Earth]&quot;</extracomment>
        <translation>Vitesse de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relative to</source>
        <translation>par rapport à</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You can change this value.
The value of v will be changed correspondingly.</source>
        <translation>Vous pouvez modifier cette valeur.
La valeur de v sera modifiée en conséquence.</translation>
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
        <translation>Vous pouvez modifier cette valeur.
Les composantes de la vitesse seront modifiées dans la même proportion.</translation>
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
        <translation>Mettre à jour la vitesse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reject all changes in velocities.</source>
        <translation>Annuler toutes les modifications des vitesses.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Update velocity of %1 with respect to %2</source>
        <translation>Mettre à jour la vitesse de %1 par rapport à %2</translation>
    </message>
</context>
<context>
    <name>TFormSecondVP</name>
    <message>
        <location filename="../src/app/secondvp/TFormSecondVP.cpp" line="+62"/>
        <source>Central body: %1</source>
        <translation>Corps central&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center of mass</source>
        <translation>Centre de masse</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>TFormUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="-183"/>
        <source>Download and install new version</source>
        <translation>Télécharger et installer la nouvelle version</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A new version is available.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What is new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>0 kB/s</source>
        <translation>0 ko/s</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+13"/>
        <location line="+61"/>
        <source>Download failed.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Unable to contact server.</source>
        <translation>Impossible de contacter le serveur.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create installation file.</source>
        <translation>Impossible de créer le fichier d’installation.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 kB/s</source>
        <translation>%1 ko/s</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../src/app/activities/FormHelp.cpp" line="+44"/>
        <source>Help for Zentavo</source>
        <translation>Aide de Zentavo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not find the help file.</source>
        <translation>Fichier d’aide introuvable.</translation>
    </message>
</context>
<context>
    <name>TMyGrid</name>
    <message>
        <location filename="../src/input/InputGrid.cpp" line="+37"/>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Coul</translation>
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
        <translation>Échelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Central body, row %1</source>
        <translation>Corps central, ligne %1</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <location filename="../src/app/dialogs/FormOptions.cpp" line="+110"/>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check for which bodies periodic positions should be drawn. Menu item Show Periodic Positions must be checked first.</source>
        <translation>Cochez les corps dont les positions périodiques doivent être dessinées. L’entrée Positions périodiques du menu Affichage doit d’abord être cochée.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1, picture</source>
        <translation>%1, image</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, periodic positions</source>
        <translation>%1, positions périodiques</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Connecting Lines</source>
        <translation>Lignes de liaison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw lines from the periodic positions to the center of mass.</source>
        <translation>Tracer des lignes reliant les positions périodiques au centre de masse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time between drawing (s)</source>
        <translation>Temps entre deux tracés (s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time between each drawing of periodic positions.</source>
        <translation>Temps entre deux tracés successifs des positions périodiques.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Periodic positions:</source>
        <translation>Positions périodiques&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Positions périodiques</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scale Correction</source>
        <translation>Correction d’échelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change this if acceleration and velocity arrows are too long or too short.</source>
        <translation>Modifiez cette valeur si les flèches d’accélération et de vitesse sont trop longues ou trop courtes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows:</source>
        <translation>Flèches&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrows</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change value of the gravitational constant G. Correct value is 6.67E-11.</source>
        <translation>Modifier la valeur de la constante de gravitation G. La valeur correcte est 6,67E-11.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gravitational constant G:</source>
        <translation>Constante de gravitation G&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Integrator</source>
        <translation>Intégrateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard (first order)</source>
        <translation>Standard (premier ordre)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High accuracy (fourth order)</source>
        <translation>Haute précision (quatrième ordre)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How the motion is computed. High accuracy keeps the energy of eccentric orbits and retraces the path exactly when the orbits are reversed; each step takes about four times as long.</source>
        <translation>Méthode de calcul du mouvement. La haute précision conserve l’énergie des orbites excentriques et repasse exactement par le même chemin quand les trajectoires sont inversées&#x202f;; chaque pas prend environ quatre fois plus de temps.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Gravitational Field</source>
        <translation>Champ de gravitation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field Lines</source>
        <translation>Lignes de champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw field lines if  Field is checked.</source>
        <translation>Tracer les lignes de champ si «&#xa0;Champ&#xa0;» est coché.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipotentials</source>
        <translation>Équipotentielles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw equipotential lines if Field is checked.</source>
        <translation>Tracer les équipotentielles si «&#xa0;Champ&#xa0;» est coché.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TimeDisplay</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+38"/>
        <source>Simulated time since start of simulation.</source>
        <translation>Temps simulé depuis le début de la simulation.</translation>
    </message>
    <message>
        <location filename="../src/render/Viewport2D.cpp" line="+75"/>
        <source>%1 y %2 d</source>
        <translation>%1 a %2 j</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/app/update/UpdateCheck.cpp" line="+43"/>
        <source>Could not download information about new version.</source>
        <translation>Impossible de télécharger les informations sur la nouvelle version.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>An error occurred when contacting server.</source>
        <translation>Une erreur s’est produite lors de la connexion au serveur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact server.</source>
        <translation>Impossible de contacter le serveur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No new version is available.</source>
        <translation>Aucune nouvelle version n’est disponible.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Contacting server. Please wait...</source>
        <translation>Connexion au serveur. Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>VelocityTexts</name>
    <message>
        <location filename="../src/app/dialogs/VelocityEdits.h" line="+18"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 n’est pas un nombre valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v can not be negative.</source>
        <translation>v ne peut pas avoir une valeur négative.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed is more than 10 % of velocity of light.<byte value="xd"/>The simulation wil be inaccurate.</source>
        <translation>La vitesse dépasse 10&#xa0;% de celle de la lumière.<byte value="xd"/>La simulation sera imprécise.</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <location filename="../src/core/ViewDescription.cpp" line="+35"/>
        <source>Time: %1. %2 body.</source>
        <translation>Temps&#xa0;: %1. %2 corps.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1. %2 bodies.</source>
        <translation>Temps&#xa0;: %1. %2 corps.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the centre</source>
        <translation>l’origine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 km from %3, speed %4 m/s.</source>
        <translation>%1&#xa0;: à %2 km de %3, vitesse %4 m/s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped.</source>
        <translation>À l’arrêt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 have collided. Stopped.</source>
        <translation>%1 et %2 sont entrés en collision. À l’arrêt.</translation>
    </message>
</context>
<context>
    <name>ViewDescriptionControl</name>
    <message>
        <location filename="../src/app/speech/ViewDescriptionControl.cpp" line="+16"/>
        <source>Simulation view</source>
        <translation>Vue de la simulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>No simulation prepared.</source>
        <translation>Aucune simulation préparée.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Running.</source>
        <translation>En marche.</translation>
    </message>
</context>
<context>
    <name>ViewDrag</name>
    <message>
        <location filename="../src/app/simulation/ViewDrag.cpp" line="+52"/>
        <source>The parameter grid no longer holds the bodies on view: press OK in the parameters page before dragging.</source>
        <translation>La grille des paramètres ne contient plus les corps affichés&#xa0;: appuyez sur OK dans la page des paramètres avant de faire glisser un corps.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The view is centred on %1, so it stays where it is: drag another body, or centre the view elsewhere.</source>
        <translation>La vue est centrée sur %1, qui reste donc à sa place&#xa0;: faites glisser un autre corps ou centrez la vue ailleurs.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>At this angle the plane %1 moves in is seen edge-on: turn the view to a smaller angle to drag it.</source>
        <translation>Sous cet angle, le plan dans lequel se déplace %1 est vu par la tranche&#xa0;: réduisez l’angle de vue pour faire glisser ce corps.</translation>
    </message>
</context>
</TS>
