<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActivitesViewer</name>
    <message>
        <location filename="../src/app/activities/ActivitesViewer.cpp" line="+29"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <location filename="../src/app/activities/ActivitiesTab.cpp" line="+15"/>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <location filename="../src/app/dialogs/AdvancedOptions.h" line="+13"/>
        <source>Time between drawings is not a valid number.</source>
        <translation>El tiempo entre dibujos no es un número válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time between drawings must be at least 1 s.</source>
        <translation>El tiempo entre dibujos debe ser de al menos 1 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant</source>
        <translation>Constante de gravitación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant is not a valid number</source>
        <translation>La constante de gravitación no es un número válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant must be greater than zero.</source>
        <translation>La constante de gravitación debe ser mayor que cero.</translation>
    </message>
</context>
<context>
    <name>BodyChecks</name>
    <message>
        <location filename="../src/core/BodyTableChecks.cpp" line="+50"/>
        <source>Mass</source>
        <translation>La masa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius</source>
        <translation>El radio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x-coordinate</source>
        <translation>La coordenada x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y-coordinate</source>
        <translation>La coordenada y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>z-coordinate</source>
        <translation>La coordenada z</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scale</source>
        <translation>La escala</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The %1. body needs a name.</source>
        <translation>El cuerpo de la fila %1 necesita un nombre.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>body nr %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 is not a valid number.</source>
        <translation>%1 de %2 no es un número válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 must be greater than zero.</source>
        <translation>%1 de %2 debe ser mayor que cero.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 must be less than %3</source>
        <translation>%1 de %2 debe ser menor que %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Duplicate name: %1. Please change.</source>
        <translation>Nombre repetido: %1. Cámbialo, por favor.</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <location filename="../src/input/CellSpeech.cpp" line="+17"/>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>radius</source>
        <translation>radio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>colour</source>
        <translation>color</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>picture scale</source>
        <translation>escala de la imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>central body</source>
        <translation>cuerpo central</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shown</source>
        <translation>mostrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Body %1</source>
        <translation>Cuerpo %1</translation>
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
        <translation>Centro de masas</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../src/core/ColourNames.cpp" line="+17"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pale yellow</source>
        <translation>Amarillo pálido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow green</source>
        <translation>Verde amarillento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light cyan</source>
        <translation>Cian claro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sky blue</source>
        <translation>Azul celeste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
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
        <translation>Más colores...</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+44"/>
        <location line="+43"/>
        <location line="+1"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Start or stop the simulation.</source>
        <translation>Inicia o detiene la simulación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrease time step</source>
        <translation>Reducir paso de tiempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase time step</source>
        <translation>Aumentar paso de tiempo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Angle between line of view and a normal to the xy-plane</source>
        <translation>Ángulo entre la línea de visión y la normal al plano xy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View angle</source>
        <translation>Ángulo de visión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance between camera and the origin</source>
        <translation>Distancia entre la cámara y el origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera distance</source>
        <translation>Distancia de la cámara</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <location filename="../src/app/export/DataExport.cpp" line="+22"/>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (days)</source>
        <translation>Tiempo (días)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 speed (m/s)</source>
        <translation>Velocidad de %1 (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance %1 - %2 (km)</source>
        <translation>Distancia %1 - %2 (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 acceleration (m/s^2)</source>
        <translation>Aceleración de %1 (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 kinetic energy (J)</source>
        <translation>Energía cinética de %1 (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potential energy (J)</source>
        <translation>Energía potencial (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy (J)</source>
        <translation>Energía total (J)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se han podido guardar los datos como «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>DrawerStrip</name>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+20"/>
        <source>Click here to show the parameters page.</source>
        <translation>Haz clic aquí para mostrar la página de parámetros.</translation>
    </message>
</context>
<context>
    <name>FieldReadout</name>
    <message>
        <location filename="../src/field/FieldReadout.cpp" line="+23"/>
        <source>Field strength: %1 N/kg</source>
        <translation>Intensidad del campo: %1 N/kg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Potential: %1 J/kg</source>
        <translation>Potencial: %1 J/kg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distance to %1 : %2 km</source>
        <translation>Distancia a %1 : %2 km</translation>
    </message>
</context>
<context>
    <name>FieldTab</name>
    <message>
        <location filename="../src/app/field/FieldTab.cpp" line="+22"/>
        <source>Can only show the field when all positions are in the xy-plane.</source>
        <translation>Solo se puede mostrar el campo si todas las posiciones están en el plano xy.</translation>
    </message>
</context>
<context>
    <name>FieldTabControl</name>
    <message>
        <location filename="../src/app/field/FieldTabControl.cpp" line="+25"/>
        <source>Gravitational Field</source>
        <translation>Campo gravitatorio</translation>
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
        <translation>Sin título</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>You can not save in this folder.<byte value="xd"/>Use &quot;My Simulations&quot;.</source>
        <translation>No puedes guardar en esta carpeta.<byte value="xd"/>Usa «My Simulations».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <location filename="../src/app/services/FileDialogService.cpp" line="+11"/>
        <source>Simulation file  (*.simx *.sim)</source>
        <translation>Archivo de simulación (*.simx *.sim)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation file (*.simx)</source>
        <translation>Archivo de simulación (*.simx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image file (*.png)</source>
        <translation>Archivo de imagen (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FormWebUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="+238"/>
        <source>Zentavo must be closed before the new version is installed.</source>
        <translation>Zentavo debe cerrarse antes de instalar la nueva versión.</translation>
    </message>
</context>
<context>
    <name>GraphsRect</name>
    <message>
        <location filename="../src/graphs/GraphsRect.cpp" line="+52"/>
        <source>Time (days)</source>
        <translation>Tiempo (días)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (years)</source>
        <translation>Tiempo (años)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Speed (m/s)</source>
        <translation>Velocidad (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance (km)</source>
        <translation>Distancia (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration (m/s^2)</source>
        <translation>Aceleración (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (J)</source>
        <translation>Energía (J)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Potential energy</source>
        <translation>Energía potencial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy</source>
        <translation>Energía total</translation>
    </message>
</context>
<context>
    <name>GraphsTab</name>
    <message>
        <location filename="../src/app/graphs/GraphsTab.cpp" line="+16"/>
        <source>Graphs</source>
        <translation>Gráficas</translation>
    </message>
</context>
<context>
    <name>InstallerFile</name>
    <message>
        <location filename="../src/app/update/InstallerFile.cpp" line="+47"/>
        <source>Could not open installation file.</source>
        <translation>No se ha podido abrir el archivo de instalación.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <location filename="../src/app/language/LanguageMenu.cpp" line="+23"/>
        <source>Desktop Language (%1)</source>
        <translation>Idioma del escritorio (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The language could not be kept for the next start: the user folder cannot be written.</source>
        <translation>No se ha podido guardar el idioma para el próximo inicio: no se puede escribir en la carpeta del usuario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language changes the next time Zentavo starts.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Zentavo.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../src/app/window/MainMenus.cpp" line="+33"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Simulation</source>
        <translation>Nueva simulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Image...</source>
        <translation>Guardar como imagen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Simulation Window...</source>
        <translation>Imprimir ventana de simulación...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Parameter Grid...</source>
        <translation>Imprimir tabla de parámetros...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Graphs...</source>
        <translation>Imprimir gráficas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Gravitational Field...</source>
        <translation>Imprimir campo gravitatorio...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Parameter Grid</source>
        <translation>Copiar tabla de parámetros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Simulation Window</source>
        <translation>Copiar ventana de simulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Graphs</source>
        <translation>Copiar gráficas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Gravitational Field</source>
        <translation>Copiar campo gravitatorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Data...</source>
        <translation>Exportar datos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbits</source>
        <translation>Órbitas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Positions</source>
        <translation>Posiciones iniciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Posiciones periódicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbit Projection</source>
        <translation>Proyección de la órbita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velocity Vector</source>
        <translation>Vector velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration Vector</source>
        <translation>Vector aceleración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks as Dots</source>
        <translation>Marcas como puntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Trails</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orbit Elements</source>
        <translation>Elementos orbitales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time in Seconds</source>
        <translation>Tiempo en segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Time Interval</source>
        <translation>Intervalo de tiempo variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Orbits</source>
        <translation>Invertir órbitas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Velocities...</source>
        <translation>Cambiar velocidades...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Background</source>
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change UI Theme</source>
        <translation>Cambiar tema de la interfaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Options...</source>
        <translation>Opciones avanzadas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start/Stop</source>
        <translation>Iniciar/Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start or stop the simulation.</source>
        <translation>Inicia o detiene la simulación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase Time Step</source>
        <translation>Aumentar paso de tiempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease Time Step</source>
        <translation>Reducir paso de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
</context>
<context>
    <name>MessageBoxSink</name>
    <message>
        <location filename="../src/app/services/MessageBoxSink.cpp" line="+25"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OrbitElementsControl</name>
    <message>
        <location filename="../src/app/orbits/OrbitElementsControl.cpp" line="+16"/>
        <source>ORBIT ELEMENTS</source>
        <translation>ELEMENTOS ORBITALES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about</source>
        <translation>en torno a</translation>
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
        <translation>i (grados)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bound</source>
        <translation>ligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>escaping</source>
        <translation>en escape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENERGY ERROR |E-E0|/|E0|</source>
        <translation>ERROR DE ENERGÍA |E-E0|/|E0|</translation>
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
        <translation>Elementos orbitales</translation>
    </message>
</context>
<context>
    <name>OrbitReadout</name>
    <message>
        <location filename="../src/app/window/OrbitReadout.cpp" line="+10"/>
        <source>Orbit data</source>
        <translation>Panel de datos</translation>
    </message>
</context>
<context>
    <name>PanGadget</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+56"/>
        <source>Pan up</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (the arrow keys on the view)</source>
        <translation>%1 (también con las teclas de flecha en la vista)</translation>
    </message>
</context>
<context>
    <name>ParametersDrawer</name>
    <message>
        <location filename="../src/app/window/ParametersDrawer.cpp" line="+74"/>
        <source>Add Body</source>
        <translation>Añadir cuerpo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Body</source>
        <translation>Eliminar cuerpo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prepare the simulation (%1)</source>
        <translation>Prepara la simulación (%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+40"/>
        <source>Center of Mass</source>
        <translation>Centro de masas</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Center of Window</source>
        <translation>Centro de la ventana</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Centre of mass drift vx (m/s)</source>
        <translation>Velocidad del centro de masas vx (m/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centre of mass drift vy (m/s)</source>
        <translation>Velocidad del centro de masas vy (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centre of mass drift vz (m/s)</source>
        <translation>Velocidad del centro de masas vz (m/s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is nonzero, the center of mass will move across the screen.</source>
        <translation>Si no es cero, el centro de masas se desplazará por la pantalla.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+32"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Coordinate System</source>
        <translation>Sistema de coordenadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graphs</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw graphs showing velocities, distances and energy as function of time.</source>
        <translation>Dibuja gráficas de las velocidades, las distancias y la energía en función del tiempo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show gravitational field around bodies. Can only be shown if all z-coordinates are zero.</source>
        <translation>Muestra el campo gravitatorio alrededor de los cuerpos. Solo se puede mostrar si todas las coordenadas z son cero.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Second Viewport</source>
        <translation>Segunda vista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show second viewport</source>
        <translation>Mostrar la segunda vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Body</source>
        <translation>Cuerpo central</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Central body of the second viewport</source>
        <translation>Cuerpo central de la segunda vista</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Turn with the primary</source>
        <translation>Girar con el cuerpo primario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the second viewport with the central body round the body it orbits, so that the line between them stays put.</source>
        <translation>Gira la segunda vista con el cuerpo central alrededor del cuerpo en torno al cual orbita, de modo que la recta que los une se queda fija.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <location filename="../src/app/export/PictureExport.cpp" line="+39"/>
        <source>The printer could not be started.</source>
        <translation>No se ha podido iniciar la impresora.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>No se ha podido guardar la imagen como «%1».</translation>
    </message>
</context>
<context>
    <name>Preparation</name>
    <message>
        <location filename="../src/core/SimulationPreparation.cpp" line="+27"/>
        <source>%1 of the center of mass is not a valid number.</source>
        <translation>La velocidad %1 del centro de masas no es un número válido.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 no es un número válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 must be greater than zero.</source>
        <translation>%1 debe ser mayor que cero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The time interval dt</source>
        <translation>El intervalo de tiempo dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval constant dtConst</source>
        <translation>La constante del intervalo de tiempo dtConst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor</source>
        <translation>El factor de escala</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mass of every body rounds to zero.<byte value="xd"/>At least one body needs a mass of %1 kg or more.</source>
        <translation>La masa de todos los cuerpos se redondea a cero.<byte value="xd"/>Al menos un cuerpo necesita una masa de %1 kg o más.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source><byte value="xd"/>Please check G, the masses and the distances.</source>
        <translation><byte value="xd"/>Comprueba G, las masas y las distancias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time interval constant computed for these bodies</source>
        <translation>La constante del intervalo de tiempo calculada para estos cuerpos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval computed for these bodies</source>
        <translation>El intervalo de tiempo calculado para estos cuerpos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor computed for these bodies</source>
        <translation>El factor de escala calculado para estos cuerpos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forces between these bodies are too large to compute.</source>
        <translation>Las fuerzas entre estos cuerpos son demasiado grandes para calcularlas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The distances, speeds or energies of these bodies are too large to compute.</source>
        <translation>Las distancias, las velocidades o las energías de estos cuerpos son demasiado grandes para calcularlas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 are too close.<byte value="xd"/>Increase distance or decrease radius.</source>
        <translation>%1 y %2 están demasiado cerca.<byte value="xd"/>Aumenta la distancia o reduce el radio.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There are no bodies to simulate. Please enter at least one body.</source>
        <translation>No hay cuerpos que simular. Introduce al menos un cuerpo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The gravitational constant G must be greater than zero.</source>
        <translation>La constante de gravitación G debe ser mayor que cero.</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <location filename="../src/main/ProgramCommandLine.cpp" line="+23"/>
        <source>Zentavo: stars, planets, moons and spacecraft moving under their mutual gravitation.</source>
        <translation>Zentavo: estrellas, planetas, satélites y naves espaciales que se mueven por su atracción gravitatoria mutua.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A simulation file (.simx or .sim) to open at start.</source>
        <translation>Un archivo de simulación (.simx o .sim) que se abre al iniciar.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>See zentavo --help.</source>
        <translation>Consulta zentavo --help.</translation>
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
        <translation>Parámetros</translation>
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
        <translation>Error de energía</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SPEED (m/s)</source>
        <translation>VELOCIDAD (m/s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ACCELERATION (m/s^2)</source>
        <translation>ACELERACIÓN (m/s^2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DISTANCE (km)</source>
        <translation>DISTANCIA (km)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KINETIC ENERGY (J)</source>
        <translation>ENERGÍA CINÉTICA (J)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>POTENTIAL ENERGY (J)</source>
        <translation>ENERGÍA POTENCIAL (J)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TOTAL ENERGY (J)</source>
        <translation>ENERGÍA TOTAL (J)</translation>
    </message>
</context>
<context>
    <name>ReadoutTitle</name>
    <message>
        <location filename="../src/app/window/ReadoutTitle.cpp" line="+14"/>
        <source>Readout title</source>
        <translation>Título del panel de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to fold or unfold the readout; drag to move it.</source>
        <translation>Haz clic para plegar o desplegar el panel de datos; arrástralo para moverlo.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Readout</source>
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>RunControl</name>
    <message>
        <location filename="../src/app/simulation/RunControl.cpp" line="+44"/>
        <source>%1 and %2 have collided! Simulation stopped.</source>
        <translation>¡%1 y %2 han chocado! Simulación detenida.</translation>
    </message>
</context>
<context>
    <name>RunLoop</name>
    <message>
        <location filename="../src/core/RunLoop.cpp" line="+46"/>
        <source>The simulation stopped: its positions and velocities grew too large to compute.<byte value="xd"/>Please choose a smaller time interval, or check G, the masses and the distances.</source>
        <translation>La simulación se ha detenido: sus posiciones y velocidades se han hecho demasiado grandes para calcularlas.<byte value="xd"/>Elige un intervalo de tiempo menor, o comprueba G, las masas y las distancias.</translation>
    </message>
</context>
<context>
    <name>SimulationControls</name>
    <message>
        <location filename="../src/app/simulation/SimulationControls.cpp" line="+26"/>
        <source>Decreases simulation speed and may increase accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Reduce la velocidad de la simulación y puede aumentar la precisión.<byte value="xd"/>Intervalo de tiempo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Aumenta la velocidad de la simulación y puede reducir la precisión.<byte value="xd"/>Intervalo de tiempo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decreases simulation speed and may increase accuracy. Time interval: %1</source>
        <translation>Reduce la velocidad de la simulación y puede aumentar la precisión. Intervalo de tiempo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy. Time interval: %1</source>
        <translation>Aumenta la velocidad de la simulación y puede reducir la precisión. Intervalo de tiempo: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decreases simulation speed and may increase accuracy. Current time interval: %1</source>
        <translation>Reduce la velocidad de la simulación y puede aumentar la precisión. Intervalo de tiempo actual: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed, but may decrease accuracy. Current time interval: %1</source>
        <translation>Aumenta la velocidad de la simulación, pero puede reducir la precisión. Intervalo de tiempo actual: %1</translation>
    </message>
    <message>
        <location filename="../src/app/simulation/SimulationControls.h" line="+17"/>
        <source>Zoom limit has been reached!</source>
        <translation>¡Se ha alcanzado el límite del zoom!</translation>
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
        <translation>no se puede leer el enlace: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot follow the link: %1</source>
        <translation>no se puede seguir el enlace: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the file is write-protected</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot create a file in the folder</source>
        <translation>no se puede crear un archivo en la carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot flush to the disk</source>
        <translation>no se puede volcar al disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot close</source>
        <translation>no se puede cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot replace the file</source>
        <translation>no se puede sustituir el archivo</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSave.cpp" line="+49"/>
        <source>The file %1 is damaged: %2</source>
        <translation>El archivo %1 está dañado: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/files/SimxReader.cpp" line="+271"/>
        <source>The file %1 is not a valid simulation file: %2</source>
        <translation>El archivo %1 no es un archivo de simulación válido: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a text is longer than its field.</source>
        <translation>un texto es más largo que su campo.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the %1 &quot;%2&quot; is not a valid number.</source>
        <translation>la %1 «%2» no es un número válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the %1 &quot;%2&quot; is too large.</source>
        <translation>la %1 «%2» es demasiado grande.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not a simulation file: %2</source>
        <translation>El archivo %1 no es un archivo de simulación: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is too short.</source>
        <translation>es demasiado corto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it claims %1 bodies, but holds at most %2.</source>
        <translation>dice tener %1 cuerpos, pero contiene como máximo %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its gravitational constant is not a finite number.</source>
        <translation>su constante de gravitación no es un número finito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>scale</source>
        <translation>escala</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>camera distance</source>
        <translation>distancia de la cámara</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/files/SimxReader.cpp" line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/files/OpenSaveJSON.cpp" line="+143"/>
        <source>The file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSaveJSON.cpp" line="-46"/>
        <source>The file %1 could not be saved: %2.</source>
        <translation>No se ha podido guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file %1 is too large to be a simulation file.</source>
        <translation>El archivo %1 es demasiado grande para ser un archivo de simulación.</translation>
    </message>
    <message>
        <location filename="../src/files/SimulationFile.cpp" line="+35"/>
        <source>Wrong file format.</source>
        <translation>Formato de archivo incorrecto.</translation>
    </message>
    <message>
        <location filename="../src/files/SimxReader.cpp" line="-225"/>
        <location line="+101"/>
        <source>the member &quot;%1&quot; is missing.</source>
        <translation>falta la entrada «%1».</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the member &quot;%1&quot; is not a text.</source>
        <translation>la entrada «%1» no es un texto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a valid number</source>
        <translation>un número válido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a number of single precision</source>
        <translation>un número de precisión simple</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+4"/>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a colour</source>
        <translation>un color</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the value %1 of &quot;%2&quot; is not %3.</source>
        <translation>el valor %1 de «%2» no es %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the member &quot;%1&quot; is not an array.</source>
        <translation>la entrada «%1» no es una lista.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the array &quot;%1&quot; is empty.</source>
        <translation>la lista «%1» está vacía.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first element of &quot;%1&quot; is not an object.</source>
        <translation>el primer elemento de «%1» no es un objeto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it holds %1 bodies; at most %2 can be opened.</source>
        <translation>contiene %1 cuerpos; solo se pueden abrir %2 como máximo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an element of &quot;CelObjData&quot; is not an object.</source>
        <translation>un elemento de «CelObjData» no es un objeto.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 The second viewport does not turn with the primary.</source>
        <translation>%1 La segunda vista no gira con el cuerpo primario.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its text nests deeper than any simulation file.</source>
        <translation>su texto está anidado a más profundidad que el de cualquier archivo de simulación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its text is not a JSON object.</source>
        <translation>su texto no es un objeto JSON.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file %1 opens, but %2</source>
        <translation>El archivo %1 se abre, pero %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../src/app/smallwindows/FormAbout.cpp" line="+44"/>
        <source>ver. %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>About Zentavo</source>
        <translation>Acerca de Zentavo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/app/window/TForm1.cpp" line="+73"/>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
</context>
<context>
    <name>TFormBatteryWarning</name>
    <message>
        <location filename="../src/app/smallwindows/UBatteryWarning.cpp" line="+17"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It seems like your computer is running on battery power only.
This may slow down the calculations and graphics in the simulations.</source>
        <translation>Parece que tu ordenador está funcionando solo con la batería.
Esto puede ralentizar los cálculos y los gráficos de las simulaciones.</translation>
    </message>
</context>
<context>
    <name>TFormBg</name>
    <message>
        <location filename="../src/app/smallwindows/FormChooseBg.cpp" line="+25"/>
        <source>Choose background</source>
        <translation>Elegir fondo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star field %1</source>
        <translation>Campo de estrellas %1</translation>
    </message>
</context>
<context>
    <name>TFormChangeVel</name>
    <message>
        <location filename="../src/app/dialogs/ChangeVelocities.cpp" line="+38"/>
        <source>Change velocities</source>
        <translation>Cambiar velocidades</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Velocity of</source>
        <extracomment>the two labels read as one line with the body lists: &quot;Velocity of [Moon] relative to [Earth]&quot;</extracomment>
        <translation>Velocidad de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relative to</source>
        <translation>respecto a</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You can change this value.
The value of v will be changed correspondingly.</source>
        <translation>Puedes cambiar este valor.
El valor de v cambiará en consecuencia.</translation>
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
        <translation>Puedes cambiar este valor.
Las componentes de la velocidad cambiarán en la misma proporción.</translation>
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
        <translation>Actualizar velocidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reject all changes in velocities.</source>
        <translation>Descarta todos los cambios de velocidad.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Update velocity of %1 with respect to %2</source>
        <translation>Actualiza la velocidad de %1 respecto a %2</translation>
    </message>
</context>
<context>
    <name>TFormSecondVP</name>
    <message>
        <location filename="../src/app/secondvp/TFormSecondVP.cpp" line="+62"/>
        <source>Central body: %1</source>
        <translation>Cuerpo central: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center of mass</source>
        <translation>Centro de masas</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
</context>
<context>
    <name>TFormUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="-183"/>
        <source>Download and install new version</source>
        <translation>Descargar e instalar la nueva versión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A new version is available.</source>
        <translation>Hay una nueva versión disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What is new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>No se ha podido completar la descarga.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Unable to contact server.</source>
        <translation>No se puede contactar con el servidor.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create installation file.</source>
        <translation>No se ha podido crear el archivo de instalación.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../src/app/activities/FormHelp.cpp" line="+44"/>
        <source>Help for Zentavo</source>
        <translation>Ayuda de Zentavo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not find the help file.</source>
        <translation>No se encuentra el archivo de ayuda.</translation>
    </message>
</context>
<context>
    <name>TMyGrid</name>
    <message>
        <location filename="../src/input/InputGrid.cpp" line="+37"/>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Col</translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Central body, row %1</source>
        <translation>Cuerpo central, fila %1</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <location filename="../src/app/dialogs/FormOptions.cpp" line="+110"/>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check for which bodies periodic positions should be drawn. Menu item Show Periodic Positions must be checked first.</source>
        <translation>Marca los cuerpos cuyas posiciones periódicas se dibujan. Antes debe estar marcada la opción Posiciones periódicas del menú Mostrar.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1, picture</source>
        <translation>%1, imagen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, periodic positions</source>
        <translation>%1, posiciones periódicas</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Connecting Lines</source>
        <translation>Líneas de unión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw lines from the periodic positions to the center of mass.</source>
        <translation>Dibuja líneas desde las posiciones periódicas hasta el centro de masas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time between drawing (s)</source>
        <translation>Tiempo entre dibujos (s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time between each drawing of periodic positions.</source>
        <translation>Tiempo entre un dibujo de las posiciones periódicas y el siguiente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Periodic positions:</source>
        <translation>Posiciones periódicas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Posiciones periódicas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scale Correction</source>
        <translation>Corrección de escala</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change this if acceleration and velocity arrows are too long or too short.</source>
        <translation>Cámbiala si las flechas de aceleración y de velocidad son demasiado largas o demasiado cortas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows:</source>
        <translation>Flechas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change value of the gravitational constant G. Correct value is 6.67E-11.</source>
        <translation>Cambia el valor de la constante de gravitación G. El valor correcto es 6,67E-11.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gravitational constant G:</source>
        <translation>Constante de gravitación G:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Integrator</source>
        <translation>Integrador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard (first order)</source>
        <translation>Estándar (primer orden)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High accuracy (fourth order)</source>
        <translation>Alta precisión (cuarto orden)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How the motion is computed. High accuracy keeps the energy of eccentric orbits and retraces the path exactly when the orbits are reversed; each step takes about four times as long.</source>
        <translation>Cómo se calcula el movimiento. La alta precisión conserva la energía de las órbitas excéntricas y recorre de nuevo exactamente la trayectoria cuando se invierten las órbitas; cada paso tarda unas cuatro veces más.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Gravitational Field</source>
        <translation>Campo gravitatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field Lines</source>
        <translation>Líneas de campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw field lines if  Field is checked.</source>
        <translation>Dibuja líneas de campo si está marcado Campo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipotentials</source>
        <translation>Equipotenciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw equipotential lines if Field is checked.</source>
        <translation>Dibuja líneas equipotenciales si está marcado Campo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TimeDisplay</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+38"/>
        <source>Simulated time since start of simulation.</source>
        <translation>Tiempo simulado desde el inicio de la simulación.</translation>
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
        <translation>No se ha podido descargar la información sobre la nueva versión.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>An error occurred when contacting server.</source>
        <translation>Se ha producido un error al contactar con el servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact server.</source>
        <translation>No se puede contactar con el servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No new version is available.</source>
        <translation>No hay ninguna versión nueva disponible.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Contacting server. Please wait...</source>
        <translation>Contactando con el servidor. Espera, por favor...</translation>
    </message>
</context>
<context>
    <name>VelocityTexts</name>
    <message>
        <location filename="../src/app/dialogs/VelocityEdits.h" line="+18"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 no es un número válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v can not be negative.</source>
        <translation>El valor de v no puede ser negativo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed is more than 10 % of velocity of light.<byte value="xd"/>The simulation wil be inaccurate.</source>
        <translation>La velocidad supera el 10 % de la velocidad de la luz.<byte value="xd"/>La simulación será imprecisa.</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <location filename="../src/core/ViewDescription.cpp" line="+35"/>
        <source>Time: %1. %2 body.</source>
        <translation>Tiempo: %1. %2 cuerpo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1. %2 bodies.</source>
        <translation>Tiempo: %1. %2 cuerpos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the centre</source>
        <translation>el centro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 km from %3, speed %4 m/s.</source>
        <translation>%1: %2 km desde %3, velocidad %4 m/s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped.</source>
        <translation>Simulación detenida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 have collided. Stopped.</source>
        <translation>%1 y %2 han chocado. Simulación detenida.</translation>
    </message>
</context>
<context>
    <name>ViewDescriptionControl</name>
    <message>
        <location filename="../src/app/speech/ViewDescriptionControl.cpp" line="+16"/>
        <source>Simulation view</source>
        <translation>Vista de la simulación</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>No simulation prepared.</source>
        <translation>No hay ninguna simulación preparada.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Running.</source>
        <translation>En marcha.</translation>
    </message>
</context>
<context>
    <name>ViewDrag</name>
    <message>
        <location filename="../src/app/simulation/ViewDrag.cpp" line="+52"/>
        <source>The parameter grid no longer holds the bodies on view: press OK in the parameters page before dragging.</source>
        <translation>La tabla de parámetros ya no contiene los cuerpos que se ven: pulsa Aceptar en la página de parámetros antes de arrastrar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The view is centred on %1, so it stays where it is: drag another body, or centre the view elsewhere.</source>
        <translation>La vista está centrada en %1, así que no se mueve de su sitio: arrastra otro cuerpo o centra la vista en otro punto.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>At this angle the plane %1 moves in is seen edge-on: turn the view to a smaller angle to drag it.</source>
        <translation>Con este ángulo, el plano en el que se mueve %1 se ve de canto: gira la vista a un ángulo menor para arrastrarlo.</translation>
    </message>
</context>
</TS>
