<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActivitesViewer</name>
    <message>
        <location filename="../src/app/activities/ActivitesViewer.cpp" line="+29"/>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <translation>Atividades</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <location filename="../src/app/dialogs/AdvancedOptions.h" line="+13"/>
        <source>Time between drawings is not a valid number.</source>
        <translation>O tempo entre marcações não é um número válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time between drawings must be at least 1 s.</source>
        <translation>O tempo entre marcações deve ser de pelo menos 1 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant</source>
        <translation>Constante gravitacional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant is not a valid number</source>
        <translation>A constante gravitacional não é um número válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational Constant must be greater than zero.</source>
        <translation>A constante gravitacional deve ser maior que zero.</translation>
    </message>
</context>
<context>
    <name>BodyChecks</name>
    <message>
        <location filename="../src/core/BodyTableChecks.cpp" line="+50"/>
        <source>Mass</source>
        <translation>A massa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius</source>
        <translation>O raio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x-coordinate</source>
        <translation>A coordenada x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y-coordinate</source>
        <translation>A coordenada y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>z-coordinate</source>
        <translation>A coordenada z</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scale</source>
        <translation>A escala</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The %1. body needs a name.</source>
        <translation>O %1º corpo precisa de um nome.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>body nr %1</source>
        <translation>nº %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 of %2 is not a valid number.</source>
        <translation>%1 do corpo %2 não é um número válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 must be greater than zero.</source>
        <translation>%1 do corpo %2 deve ser maior que zero.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 must be less than %3</source>
        <translation>%1 do corpo %2 deve ser menor que %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Duplicate name: %1. Please change.</source>
        <translation>Nome repetido: %1. Altere um deles.</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <location filename="../src/input/CellSpeech.cpp" line="+17"/>
        <source>picture</source>
        <translation>imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mass</source>
        <translation>massa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>radius</source>
        <translation>raio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>colour</source>
        <translation>cor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>picture scale</source>
        <translation>escala da imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>central body</source>
        <translation>corpo central</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>shown</source>
        <translation>exibida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty</source>
        <translation>em branco</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Body %1</source>
        <translation>Corpo %1</translation>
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
        <translation>Centro de massa</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../src/core/ColourNames.cpp" line="+17"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark grey</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light grey</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pale yellow</source>
        <translation>Amarelo-claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow green</source>
        <translation>Verde-amarelado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light cyan</source>
        <translation>Ciano-claro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sky blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Roxo</translation>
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
        <translation>Mais cores...</translation>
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
        <translation>Iniciar ou parar a simulação.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decrease time step</source>
        <translation>Diminuir passo de tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase time step</source>
        <translation>Aumentar passo de tempo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Angle between line of view and a normal to the xy-plane</source>
        <translation>Ângulo entre a linha de visão e a normal ao plano xy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View angle</source>
        <translation>Ângulo de visão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance between camera and the origin</source>
        <translation>Distância entre a câmera e a origem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera distance</source>
        <translation>Distância da câmera</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <location filename="../src/app/export/DataExport.cpp" line="+22"/>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (days)</source>
        <translation>Tempo (dias)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 speed (m/s)</source>
        <translation>Velocidade de %1 (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance %1 - %2 (km)</source>
        <translation>Distância %1 - %2 (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 acceleration (m/s^2)</source>
        <translation>Aceleração de %1 (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 kinetic energy (J)</source>
        <translation>Energia cinética de %1 (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potential energy (J)</source>
        <translation>Energia potencial (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy (J)</source>
        <translation>Energia total (J)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar os dados como &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>DrawerStrip</name>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+20"/>
        <source>Click here to show the parameters page.</source>
        <translation>Clique aqui para exibir o painel de parâmetros.</translation>
    </message>
</context>
<context>
    <name>FieldReadout</name>
    <message>
        <location filename="../src/field/FieldReadout.cpp" line="+23"/>
        <source>Field strength: %1 N/kg</source>
        <translation>Intensidade do campo: %1 N/kg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Potential: %1 J/kg</source>
        <translation>Potencial: %1 J/kg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distance to %1 : %2 km</source>
        <translation>Distância até %1: %2 km</translation>
    </message>
</context>
<context>
    <name>FieldTab</name>
    <message>
        <location filename="../src/app/field/FieldTab.cpp" line="+22"/>
        <source>Can only show the field when all positions are in the xy-plane.</source>
        <translation>O campo só pode ser exibido quando todas as posições estão no plano xy.</translation>
    </message>
</context>
<context>
    <name>FieldTabControl</name>
    <message>
        <location filename="../src/app/field/FieldTabControl.cpp" line="+25"/>
        <source>Gravitational Field</source>
        <translation>Campo gravitacional</translation>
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
        <translation>Sem título</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>You can not save in this folder.<byte value="xd"/>Use &quot;My Simulations&quot;.</source>
        <translation>Não é possível salvar nesta pasta.<byte value="xd"/>Use a pasta &quot;My Simulations&quot;.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Salvar as alterações em &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <location filename="../src/app/services/FileDialogService.cpp" line="+11"/>
        <source>Simulation file  (*.simx *.sim)</source>
        <translation>Arquivo de simulação (*.simx *.sim)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation file (*.simx)</source>
        <translation>Arquivo de simulação (*.simx)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image file (*.png)</source>
        <translation>Arquivo de imagem (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FormWebUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="+238"/>
        <source>Zentavo must be closed before the new version is installed.</source>
        <translation>O Zentavo precisa ser fechado antes que a nova versão seja instalada.</translation>
    </message>
</context>
<context>
    <name>GraphsRect</name>
    <message>
        <location filename="../src/graphs/GraphsRect.cpp" line="+52"/>
        <source>Time (days)</source>
        <translation>Tempo (dias)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (years)</source>
        <translation>Tempo (anos)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Speed (m/s)</source>
        <translation>Velocidade (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance (km)</source>
        <translation>Distância (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration (m/s^2)</source>
        <translation>Aceleração (m/s^2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (J)</source>
        <translation>Energia (J)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Potential energy</source>
        <translation>Energia potencial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total energy</source>
        <translation>Energia total</translation>
    </message>
</context>
<context>
    <name>GraphsTab</name>
    <message>
        <location filename="../src/app/graphs/GraphsTab.cpp" line="+16"/>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
</context>
<context>
    <name>InstallerFile</name>
    <message>
        <location filename="../src/app/update/InstallerFile.cpp" line="+47"/>
        <source>Could not open installation file.</source>
        <translation>Não foi possível abrir o arquivo de instalação.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <location filename="../src/app/language/LanguageMenu.cpp" line="+23"/>
        <source>Desktop Language (%1)</source>
        <translation>Idioma do sistema (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The language could not be kept for the next start: the user folder cannot be written.</source>
        <translation>Não foi possível guardar o idioma para a próxima inicialização: a pasta do usuário não pode ser gravada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language changes the next time Zentavo starts.</source>
        <translation>O idioma muda na próxima vez que o Zentavo for iniciado.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <location filename="../src/app/window/MainMenus.cpp" line="+33"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Simulation</source>
        <translation>Nova simulação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as Image...</source>
        <translation>Salvar como imagem...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Simulation Window...</source>
        <translation>Imprimir janela da simulação...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Parameter Grid...</source>
        <translation>Imprimir tabela de parâmetros...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Graphs...</source>
        <translation>Imprimir gráficos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Gravitational Field...</source>
        <translation>Imprimir campo gravitacional...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Parameter Grid</source>
        <translation>Copiar tabela de parâmetros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Simulation Window</source>
        <translation>Copiar janela da simulação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Graphs</source>
        <translation>Copiar gráficos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Gravitational Field</source>
        <translation>Copiar campo gravitacional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Data...</source>
        <translation>Exportar dados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Data</source>
        <translation>Copiar dados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbits</source>
        <translation>Órbitas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Positions</source>
        <translation>Posições iniciais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Posições periódicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbit Projection</source>
        <translation>Projeção da órbita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velocity Vector</source>
        <translation>Vetor velocidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration Vector</source>
        <translation>Vetor aceleração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks as Dots</source>
        <translation>Marcas como pontos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Trails</source>
        <translation>Apagar rastros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orbit Elements</source>
        <translation>Elementos orbitais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time in Seconds</source>
        <translation>Tempo em segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable Time Interval</source>
        <translation>Intervalo de tempo variável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Orbits</source>
        <translation>Inverter órbitas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Velocities...</source>
        <translation>Alterar velocidades...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Background</source>
        <translation>Alterar fundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change UI Theme</source>
        <translation>Alterar tema da interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Options...</source>
        <translation>Opções avançadas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simulation</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check For Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start/Stop</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start or stop the simulation.</source>
        <translation>Iniciar ou parar a simulação.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase Time Step</source>
        <translation>Aumentar passo de tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease Time Step</source>
        <translation>Diminuir passo de tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
</context>
<context>
    <name>MessageBoxSink</name>
    <message>
        <location filename="../src/app/services/MessageBoxSink.cpp" line="+25"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>ELEMENTOS ORBITAIS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about</source>
        <translation>em torno de</translation>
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
        <translation>i (graus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bound</source>
        <translation>ligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>escaping</source>
        <translation>escapando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENERGY ERROR |E-E0|/|E0|</source>
        <translation>ERRO DE ENERGIA |E-E0|/|E0|</translation>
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
        <translation>Elementos orbitais</translation>
    </message>
</context>
<context>
    <name>OrbitReadout</name>
    <message>
        <location filename="../src/app/window/OrbitReadout.cpp" line="+10"/>
        <source>Orbit data</source>
        <translation>Dados das órbitas</translation>
    </message>
</context>
<context>
    <name>PanGadget</name>
    <message>
        <location filename="../src/app/window/ControlPanel.cpp" line="+56"/>
        <source>Pan up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (the arrow keys on the view)</source>
        <translation>%1 (as teclas de seta na vista)</translation>
    </message>
</context>
<context>
    <name>ParametersDrawer</name>
    <message>
        <location filename="../src/app/window/ParametersDrawer.cpp" line="+74"/>
        <source>Add Body</source>
        <translation>Adicionar corpo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Body</source>
        <translation>Excluir corpo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prepare the simulation (%1)</source>
        <translation>Preparar a simulação (%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+40"/>
        <source>Center of Mass</source>
        <translation>Centro de massa</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Center of Window</source>
        <translation>Centro da janela</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Centre of mass drift vx (m/s)</source>
        <translation>Velocidade do centro de massa vx (m/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Centre of mass drift vy (m/s)</source>
        <translation>Velocidade do centro de massa vy (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centre of mass drift vz (m/s)</source>
        <translation>Velocidade do centro de massa vz (m/s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If this is nonzero, the center of mass will move across the screen.</source>
        <translation>Se este valor não for zero, o centro de massa vai se deslocar pela tela.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+32"/>
        <source>Show</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Coordinate System</source>
        <translation>Sistema de coordenadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw graphs showing velocities, distances and energy as function of time.</source>
        <translation>Desenhar gráficos das velocidades, das distâncias e da energia em função do tempo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show gravitational field around bodies. Can only be shown if all z-coordinates are zero.</source>
        <translation>Exibir o campo gravitacional em torno dos corpos. Só pode ser exibido se todas as coordenadas z forem zero.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Second Viewport</source>
        <translation>Segunda vista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show second viewport</source>
        <translation>Exibir a segunda vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Body</source>
        <translation>Corpo central</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Central body of the second viewport</source>
        <translation>Corpo central da segunda vista</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Turn with the primary</source>
        <translation>Girar com o primário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn the second viewport with the central body round the body it orbits, so that the line between them stays put.</source>
        <translation>Girar a segunda vista junto com o corpo central em torno do corpo que ele orbita, de modo que a reta entre os dois fique parada.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <location filename="../src/app/export/PictureExport.cpp" line="+39"/>
        <source>The printer could not be started.</source>
        <translation>Não foi possível iniciar a impressora.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Não foi possível salvar a imagem como &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Preparation</name>
    <message>
        <location filename="../src/core/SimulationPreparation.cpp" line="+27"/>
        <source>%1 of the center of mass is not a valid number.</source>
        <translation>%1 do centro de massa não é um número válido.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 não é um número válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 must be greater than zero.</source>
        <translation>%1 deve ser maior que zero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The time interval dt</source>
        <translation>O intervalo de tempo dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval constant dtConst</source>
        <translation>A constante do intervalo de tempo dtConst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor</source>
        <translation>O fator de escala</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mass of every body rounds to zero.<byte value="xd"/>At least one body needs a mass of %1 kg or more.</source>
        <translation>A massa de todos os corpos é arredondada para zero.<byte value="xd"/>Pelo menos um corpo precisa ter massa de %1 kg ou mais.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source><byte value="xd"/>Please check G, the masses and the distances.</source>
        <translation><byte value="xd"/>Verifique G, as massas e as distâncias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time interval constant computed for these bodies</source>
        <translation>A constante do intervalo de tempo calculada para estes corpos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time interval computed for these bodies</source>
        <translation>O intervalo de tempo calculado para estes corpos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scale factor computed for these bodies</source>
        <translation>O fator de escala calculado para estes corpos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The forces between these bodies are too large to compute.</source>
        <translation>As forças entre estes corpos são grandes demais para serem calculadas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The distances, speeds or energies of these bodies are too large to compute.</source>
        <translation>As distâncias, velocidades ou energias destes corpos são grandes demais para serem calculadas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 and %2 are too close.<byte value="xd"/>Increase distance or decrease radius.</source>
        <translation>%1 e %2 estão próximos demais.<byte value="xd"/>Aumente a distância ou diminua o raio.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There are no bodies to simulate. Please enter at least one body.</source>
        <translation>Não há corpos para simular. Insira pelo menos um corpo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The gravitational constant G must be greater than zero.</source>
        <translation>A constante gravitacional G deve ser maior que zero.</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <location filename="../src/main/ProgramCommandLine.cpp" line="+23"/>
        <source>Zentavo: stars, planets, moons and spacecraft moving under their mutual gravitation.</source>
        <translation>Zentavo: estrelas, planetas, luas e naves espaciais que se movem sob a atração gravitacional mútua.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A simulation file (.simx or .sim) to open at start.</source>
        <translation>Um arquivo de simulação (.simx ou .sim) para abrir ao iniciar.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>See zentavo --help.</source>
        <translation>Veja zentavo --help.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/themes/TextSize.cpp" line="+74"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/app/widgets/DrawerStrip.cpp" line="+1"/>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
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
        <translation>Erro de energia</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SPEED (m/s)</source>
        <translation>VELOCIDADE (m/s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ACCELERATION (m/s^2)</source>
        <translation>ACELERAÇÃO (m/s^2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DISTANCE (km)</source>
        <translation>DISTÂNCIA (km)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KINETIC ENERGY (J)</source>
        <translation>ENERGIA CINÉTICA (J)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>POTENTIAL ENERGY (J)</source>
        <translation>ENERGIA POTENCIAL (J)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TOTAL ENERGY (J)</source>
        <translation>ENERGIA TOTAL (J)</translation>
    </message>
</context>
<context>
    <name>ReadoutTitle</name>
    <message>
        <location filename="../src/app/window/ReadoutTitle.cpp" line="+14"/>
        <source>Readout title</source>
        <translation>Título das leituras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to fold or unfold the readout; drag to move it.</source>
        <translation>Clique para recolher ou expandir o painel de leituras; arraste para movê-lo.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Readout</source>
        <translation>Leituras</translation>
    </message>
</context>
<context>
    <name>RunControl</name>
    <message>
        <location filename="../src/app/simulation/RunControl.cpp" line="+44"/>
        <source>%1 and %2 have collided! Simulation stopped.</source>
        <translation>%1 e %2 colidiram! A simulação parou.</translation>
    </message>
</context>
<context>
    <name>RunLoop</name>
    <message>
        <location filename="../src/core/RunLoop.cpp" line="+46"/>
        <source>The simulation stopped: its positions and velocities grew too large to compute.<byte value="xd"/>Please choose a smaller time interval, or check G, the masses and the distances.</source>
        <translation>A simulação parou: as posições e as velocidades ficaram grandes demais para serem calculadas.<byte value="xd"/>Escolha um intervalo de tempo menor ou verifique G, as massas e as distâncias.</translation>
    </message>
</context>
<context>
    <name>SimulationControls</name>
    <message>
        <location filename="../src/app/simulation/SimulationControls.cpp" line="+26"/>
        <source>Decreases simulation speed and may increase accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Diminui a velocidade da simulação e pode aumentar a precisão.<byte value="xd"/>Intervalo de tempo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy.<byte value="xd"/>Time interval: %1</source>
        <translation>Aumenta a velocidade da simulação e pode diminuir a precisão.<byte value="xd"/>Intervalo de tempo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decreases simulation speed and may increase accuracy. Time interval: %1</source>
        <translation>Diminui a velocidade da simulação e pode aumentar a precisão. Intervalo de tempo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed and may decrease accuracy. Time interval: %1</source>
        <translation>Aumenta a velocidade da simulação e pode diminuir a precisão. Intervalo de tempo: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decreases simulation speed and may increase accuracy. Current time interval: %1</source>
        <translation>Diminui a velocidade da simulação e pode aumentar a precisão. Intervalo de tempo atual: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Increases simulation speed, but may decrease accuracy. Current time interval: %1</source>
        <translation>Aumenta a velocidade da simulação, mas pode diminuir a precisão. Intervalo de tempo atual: %1</translation>
    </message>
    <message>
        <location filename="../src/app/simulation/SimulationControls.h" line="+17"/>
        <source>Zoom limit has been reached!</source>
        <translation>O limite de zoom foi atingido!</translation>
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
        <translation>não é possível ler o link simbólico: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot follow the link: %1</source>
        <translation>não é possível seguir o link simbólico: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>the file is write-protected</source>
        <translation>o arquivo está protegido contra gravação</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot create a file in the folder</source>
        <translation>não é possível criar um arquivo na pasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write</source>
        <translation>não é possível gravar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot flush to the disk</source>
        <translation>não é possível gravar os dados no disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot close</source>
        <translation>não é possível fechar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot replace the file</source>
        <translation>não é possível substituir o arquivo</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSave.cpp" line="+49"/>
        <source>The file %1 is damaged: %2</source>
        <translation>O arquivo %1 está danificado: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/files/SimxReader.cpp" line="+271"/>
        <source>The file %1 is not a valid simulation file: %2</source>
        <translation>O arquivo %1 não é um arquivo de simulação válido: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a text is longer than its field.</source>
        <translation>um texto é mais longo que o seu campo.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the %1 &quot;%2&quot; is not a valid number.</source>
        <translation>a %1 &quot;%2&quot; não é um número válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the %1 &quot;%2&quot; is too large.</source>
        <translation>a %1 &quot;%2&quot; é grande demais.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is not a simulation file: %2</source>
        <translation>O arquivo %1 não é um arquivo de simulação: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is too short.</source>
        <translation>é curto demais.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it claims %1 bodies, but holds at most %2.</source>
        <translation>indica %1 corpos, mas contém no máximo %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its gravitational constant is not a finite number.</source>
        <translation>a sua constante gravitacional não é um número finito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>scale</source>
        <translation>escala</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>camera distance</source>
        <translation>distância da câmera</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/files/SimxReader.cpp" line="+2"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>O arquivo %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/files/OpenSaveJSON.cpp" line="+143"/>
        <source>The file %1 cannot be opened.</source>
        <translation>O arquivo %1 não pode ser aberto.</translation>
    </message>
    <message>
        <location filename="../src/files/OpenSaveJSON.cpp" line="-46"/>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Não foi possível salvar o arquivo %1: %2.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file %1 is too large to be a simulation file.</source>
        <translation>O arquivo %1 é grande demais para ser um arquivo de simulação.</translation>
    </message>
    <message>
        <location filename="../src/files/SimulationFile.cpp" line="+35"/>
        <source>Wrong file format.</source>
        <translation>Formato de arquivo incorreto.</translation>
    </message>
    <message>
        <location filename="../src/files/SimxReader.cpp" line="-225"/>
        <location line="+101"/>
        <source>the member &quot;%1&quot; is missing.</source>
        <translation>falta o membro &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the member &quot;%1&quot; is not a text.</source>
        <translation>o membro &quot;%1&quot; não é um texto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a valid number</source>
        <translation>um número válido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a number of single precision</source>
        <translation>um número de precisão simples</translation>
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
        <translation>um número inteiro</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a colour</source>
        <translation>uma cor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the value %1 of &quot;%2&quot; is not %3.</source>
        <translation>o valor %1 de &quot;%2&quot; não é %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the member &quot;%1&quot; is not an array.</source>
        <translation>o membro &quot;%1&quot; não é uma lista.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the array &quot;%1&quot; is empty.</source>
        <translation>a lista &quot;%1&quot; está vazia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first element of &quot;%1&quot; is not an object.</source>
        <translation>o primeiro elemento de &quot;%1&quot; não é um objeto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it holds %1 bodies; at most %2 can be opened.</source>
        <translation>contém %1 corpos; no máximo %2 podem ser abertos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an element of &quot;CelObjData&quot; is not an object.</source>
        <translation>um elemento de &quot;CelObjData&quot; não é um objeto.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 The second viewport does not turn with the primary.</source>
        <translation>%1 A segunda vista não gira com o primário.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its text nests deeper than any simulation file.</source>
        <translation>o seu texto tem mais níveis aninhados do que qualquer arquivo de simulação.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its text is not a JSON object.</source>
        <translation>o seu texto não é um objeto JSON.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The file %1 opens, but %2</source>
        <translation>O arquivo %1 é aberto, mas %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../src/app/smallwindows/FormAbout.cpp" line="+44"/>
        <source>ver. %1</source>
        <translation>versão %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>About Zentavo</source>
        <translation>Sobre o Zentavo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/app/window/TForm1.cpp" line="+73"/>
        <source>Simulation</source>
        <translation>Simulação</translation>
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
        <translation>Não exibir novamente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It seems like your computer is running on battery power only.
This may slow down the calculations and graphics in the simulations.</source>
        <translation>Parece que o seu computador está funcionando só com a bateria.
Isso pode deixar mais lentos os cálculos e os gráficos das simulações.</translation>
    </message>
</context>
<context>
    <name>TFormBg</name>
    <message>
        <location filename="../src/app/smallwindows/FormChooseBg.cpp" line="+25"/>
        <source>Choose background</source>
        <translation>Escolher fundo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star field %1</source>
        <translation>Campo de estrelas %1</translation>
    </message>
</context>
<context>
    <name>TFormChangeVel</name>
    <message>
        <location filename="../src/app/dialogs/ChangeVelocities.cpp" line="+38"/>
        <source>Change velocities</source>
        <translation>Alterar velocidades</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Velocity of</source>
        <extracomment>the two labels read as one line with the body lists: &quot;Velocity of [Moon] relative to [Earth]&quot;</extracomment>
        <translation>Velocidade de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relative to</source>
        <translation>em relação a</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You can change this value.
The value of v will be changed correspondingly.</source>
        <translation>Você pode alterar este valor.
O valor de v será alterado de forma correspondente.</translation>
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
        <translation>Você pode alterar este valor.
As componentes da velocidade serão alteradas na mesma proporção.</translation>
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
        <translation>Atualizar velocidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reject all changes in velocities.</source>
        <translation>Descartar todas as alterações das velocidades.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Update velocity of %1 with respect to %2</source>
        <translation>Atualizar a velocidade de %1 em relação a %2</translation>
    </message>
</context>
<context>
    <name>TFormSecondVP</name>
    <message>
        <location filename="../src/app/secondvp/TFormSecondVP.cpp" line="+62"/>
        <source>Central body: %1</source>
        <translation>Corpo central: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center of mass</source>
        <translation>Centro de massa</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
</context>
<context>
    <name>TFormUpdate</name>
    <message>
        <location filename="../src/app/update/FormWebUpdate.cpp" line="-183"/>
        <source>Download and install new version</source>
        <translation>Baixar e instalar a nova versão</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A new version is available.</source>
        <translation>Uma nova versão está disponível.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What is new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>Falha no download.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Unable to contact server.</source>
        <translation>Não foi possível contatar o servidor.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create installation file.</source>
        <translation>Não foi possível criar o arquivo de instalação.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../src/app/activities/FormHelp.cpp" line="+44"/>
        <source>Help for Zentavo</source>
        <translation>Ajuda do Zentavo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Could not find the help file.</source>
        <translation>Não foi possível encontrar o arquivo de ajuda.</translation>
    </message>
</context>
<context>
    <name>TMyGrid</name>
    <message>
        <location filename="../src/input/InputGrid.cpp" line="+37"/>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Cor</translation>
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
        <translation>Corpo central, linha %1</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <location filename="../src/app/dialogs/FormOptions.cpp" line="+110"/>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Check for which bodies periodic positions should be drawn. Menu item Show Periodic Positions must be checked first.</source>
        <translation>Marque os corpos cujas posições periódicas devem ser desenhadas. Antes, marque o item de menu Exibir → Posições periódicas.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1, picture</source>
        <translation>%1, imagem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, periodic positions</source>
        <translation>%1, posições periódicas</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Connecting Lines</source>
        <translation>Linhas de ligação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw lines from the periodic positions to the center of mass.</source>
        <translation>Desenhar linhas das posições periódicas até o centro de massa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time between drawing (s)</source>
        <translation>Tempo entre marcações (s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time between each drawing of periodic positions.</source>
        <translation>Tempo entre duas marcações das posições periódicas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Periodic positions:</source>
        <translation>Posições periódicas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodic Positions</source>
        <translation>Posições periódicas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scale Correction</source>
        <translation>Correção de escala</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change this if acceleration and velocity arrows are too long or too short.</source>
        <translation>Altere este valor se as setas de aceleração e de velocidade estiverem longas ou curtas demais.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows:</source>
        <translation>Setas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrows</source>
        <translation>Setas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change value of the gravitational constant G. Correct value is 6.67E-11.</source>
        <translation>Altere o valor da constante gravitacional G. O valor correto é 6,67E-11.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gravitational constant G:</source>
        <translation>Constante gravitacional G:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Integrator</source>
        <translation>Integrador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard (first order)</source>
        <translation>Padrão (primeira ordem)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High accuracy (fourth order)</source>
        <translation>Alta precisão (quarta ordem)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How the motion is computed. High accuracy keeps the energy of eccentric orbits and retraces the path exactly when the orbits are reversed; each step takes about four times as long.</source>
        <translation>Como o movimento é calculado. A alta precisão conserva a energia das órbitas excêntricas e refaz exatamente o caminho quando as órbitas são invertidas; cada passo leva cerca de quatro vezes mais tempo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Gravitational Field</source>
        <translation>Campo gravitacional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field Lines</source>
        <translation>Linhas de campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw field lines if  Field is checked.</source>
        <translation>Desenhar linhas de campo se Campo estiver marcado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipotentials</source>
        <translation>Equipotenciais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw equipotential lines if Field is checked.</source>
        <translation>Desenhar linhas equipotenciais se Campo estiver marcado.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Tempo simulado desde o início da simulação.</translation>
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
        <translation>Não foi possível baixar as informações sobre a nova versão.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>An error occurred when contacting server.</source>
        <translation>Ocorreu um erro ao contatar o servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact server.</source>
        <translation>Não foi possível contatar o servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No new version is available.</source>
        <translation>Não há nenhuma versão nova disponível.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Contacting server. Please wait...</source>
        <translation>Contatando o servidor. Aguarde...</translation>
    </message>
</context>
<context>
    <name>VelocityTexts</name>
    <message>
        <location filename="../src/app/dialogs/VelocityEdits.h" line="+18"/>
        <source>%1 is not a valid number.</source>
        <translation>%1 não é um número válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v can not be negative.</source>
        <translation>v não pode ser negativo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed is more than 10 % of velocity of light.<byte value="xd"/>The simulation wil be inaccurate.</source>
        <translation>A velocidade é maior que 10% da velocidade da luz.<byte value="xd"/>A simulação será imprecisa.</translation>
    </message>
</context>
<context>
    <name>ViewDescription</name>
    <message>
        <location filename="../src/core/ViewDescription.cpp" line="+35"/>
        <source>Time: %1. %2 body.</source>
        <translation>Tempo: %1. %2 corpo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1. %2 bodies.</source>
        <translation>Tempo: %1. %2 corpos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the centre</source>
        <translation>o centro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 km from %3, speed %4 m/s.</source>
        <translation>%1: %2 km até %3, velocidade %4 m/s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopped.</source>
        <translation>Simulação parada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 have collided. Stopped.</source>
        <translation>%1 e %2 colidiram. Simulação parada.</translation>
    </message>
</context>
<context>
    <name>ViewDescriptionControl</name>
    <message>
        <location filename="../src/app/speech/ViewDescriptionControl.cpp" line="+16"/>
        <source>Simulation view</source>
        <translation>Vista da simulação</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>No simulation prepared.</source>
        <translation>Nenhuma simulação preparada.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Running.</source>
        <translation>Em execução.</translation>
    </message>
</context>
<context>
    <name>ViewDrag</name>
    <message>
        <location filename="../src/app/simulation/ViewDrag.cpp" line="+52"/>
        <source>The parameter grid no longer holds the bodies on view: press OK in the parameters page before dragging.</source>
        <translation>A tabela de parâmetros já não contém os corpos que estão na vista: clique em OK no painel de parâmetros antes de arrastar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The view is centred on %1, so it stays where it is: drag another body, or centre the view elsewhere.</source>
        <translation>A vista está centrada em %1, que por isso não sai do lugar: arraste outro corpo ou centralize a vista em outro ponto.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>At this angle the plane %1 moves in is seen edge-on: turn the view to a smaller angle to drag it.</source>
        <translation>Neste ângulo, o plano em que %1 se move é visto de lado: gire a vista para um ângulo menor para poder arrastá-lo.</translation>
    </message>
</context>
</TS>
