<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>krv::AboutDialog</name>
    <message>
        <location filename="../src/ui/aboutdialog.cpp" line="+60"/>
        <source>About</source>
        <translation>Über KRV</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File Version:</source>
        <translation>Dateiversion:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Legal Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For Updates:</source>
        <translation>Updates:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krv::BallPanel</name>
    <message>
        <location filename="../src/ui/ballpanel.cpp" line="+40"/>
        <source>Ball X</source>
        <translation>Ball X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ball Y</source>
        <translation>Ball Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Ball</source>
        <translation>Ball zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move ball</source>
        <translation>Ball versetzen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ball moved</source>
        <translation>Ball versetzt</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Click on the &quot;screen&quot; where you would like to put the ball</source>
        <translation>Klicken Sie im „Bildschirm“ auf die Stelle, an der der Ball starten soll</translation>
    </message>
</context>
<context>
    <name>krv::BoardAccessible</name>
    <message>
        <location filename="../src/ui/boardaccessible.cpp" line="+38"/>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>krv::BoardView</name>
    <message>
        <location filename="../src/ui/boardview.cpp" line="+32"/>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrow keys move, Space paints, Delete erases, Shift with the arrows selects a rectangle, ] and [ change the brick</source>
        <translation>Pfeiltasten bewegen, Leertaste malt, Entf radiert, Umschalt+Pfeiltasten wählen ein Rechteck aus, ] und [ wechseln den Stein</translation>
    </message>
</context>
<context>
    <name>krv::BrickPalette</name>
    <message>
        <location filename="../src/ui/brickpalette.cpp" line="+62"/>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>krv::BuildCommands</name>
    <message>
        <location filename="../src/commands/buildcommands.cpp" line="+50"/>
        <source>Cannot build &quot;%1&quot;: %2; the build would assemble &quot;%3&quot;. Save the level set under a name like &quot;levels.z80&quot;.</source>
        <translation>„%1“ kann nicht kompiliert werden: %2; die Kompilierung würde „%3“ assemblieren. Speichern Sie das Levelset unter einem Namen wie „levels.z80“.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name holds &quot;%1&quot;, which the DOS build tools cannot take</source>
        <translation>der Name enthält „%1“, und das können die DOS-Kompilierwerkzeuge nicht verarbeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds &quot;%1&quot;, which zasm.bat cannot take on its command line</source>
        <translation>der Name enthält „%1“, und das kann zasm.bat in seiner Befehlszeile nicht verarbeiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name starts with &quot;-&quot;, which the tools take for an option</source>
        <translation>der Name beginnt mit „-“, und die Werkzeuge halten ihn deshalb für eine Option</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name has no extension, so zasm gets no name</source>
        <translation>der Name hat keine Dateiendung, daher erhält zasm keinen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zasm takes the name only up to its first dot</source>
        <translation>zasm übernimmt den Namen nur bis zu seinem ersten Punkt</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Put DevPac83&apos;s zasm.bat with its other files, and TASM&apos;s tasm.exe, into %1; File, Open Build Tools Folder opens it.</source>
        <translation>Legen Sie zasm.bat von DevPac83 mit seinen übrigen Dateien sowie tasm.exe von TASM in %1 ab; Datei &gt; Ordner der Kompilierwerkzeuge öffnen öffnet ihn.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DevPac83 not found in %1<byte value="xd"/>
if you need DevPac83 you can get it at %2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>DevPac83 wurde in %1 nicht gefunden<byte value="xd"/>
Falls Sie DevPac83 brauchen, erhalten Sie es unter %2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tasm not found in %1<byte value="xd"/>
if you need Tasm you can get it at %2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Tasm wurde in %1 nicht gefunden<byte value="xd"/>
Falls Sie Tasm brauchen, erhalten Sie es unter %2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>build started: zasm.bat %1 in %2</source>
        <translation>Kompilierung gestartet: zasm.bat %1 in %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot copy %1 into the build tools folder %2: %3</source>
        <translation>%1 kann nicht in den Ordner der Kompilierwerkzeuge %2 kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot create the build tools folder %1</source>
        <translation>Der Ordner der Kompilierwerkzeuge %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Build Tools Folder</source>
        <translation>Ordner der Kompilierwerkzeuge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>build tools folder: %1</source>
        <translation>Ordner der Kompilierwerkzeuge: %1</translation>
    </message>
</context>
<context>
    <name>krv::CalculatorFile</name>
    <message>
        <location filename="../src/levelfile/calculatorfile.cpp" line="+101"/>
        <source>&quot;%1&quot; gives no calculator program name: a program name is made of the letters A to Z and the digits in the file name before its first dot, and must begin with a letter</source>
        <translation>„%1“ ergibt keinen Programmnamen für den Taschenrechner: Ein Programmname besteht aus den Buchstaben A bis Z und den Ziffern im Dateinamen vor dessen erstem Punkt und muss mit einem Buchstaben beginnen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a calculator program name: it takes 1 to 8 of the letters A to Z and the digits, beginning with a letter</source>
        <translation>„%1“ ist kein Programmname für den Taschenrechner: Er besteht aus 1 bis 8 der Buchstaben A bis Z und der Ziffern und beginnt mit einem Buchstaben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program is %1 bytes long; a calculator file holds at most %2</source>
        <translation>Das Programm ist %1 Byte lang; eine Taschenrechnerdatei fasst höchstens %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file is not a TI-83 file: it does not begin with &quot;**TI83**&quot;</source>
        <translation>Die Datei ist keine TI-83-Datei: Sie beginnt nicht mit „**TI83**“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The calculator file&apos;s signature is damaged: &quot;**TI83**&quot; must be followed by 1A 0A 00</source>
        <translation>Die Signatur der Taschenrechnerdatei ist beschädigt: Auf „**TI83**“ muss 1A 0A 00 folgen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calculator file is %1 bytes long, but its data-section length of %2 makes it %3 bytes</source>
        <translation>Die Taschenrechnerdatei ist %1 Byte lang, nach ihrer Datenbereichslänge von %2 wären es aber %3 Byte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The calculator file is damaged: its checksum is %1, but its data adds up to %2</source>
        <translation>Die Taschenrechnerdatei ist beschädigt: Ihre Prüfsumme ist %1, die Summe ihrer Daten aber %2</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>The calculator file&apos;s variable header is %n bytes long; a TI-83 file has %1</source>
        <translation>
            <numerusform>Der Variablen-Header der Taschenrechnerdatei ist %n Byte lang; eine TI-83-Datei hat %1</numerusform>
            <numerusform>Der Variablen-Header der Taschenrechnerdatei ist %n Byte lang; eine TI-83-Datei hat %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>The calculator file&apos;s variable is %n bytes long, but its data section holds %1; the file must hold one variable alone</source>
        <translation>
            <numerusform>Die Variable der Taschenrechnerdatei ist %n Byte lang, ihr Datenbereich enthält aber %1; die Datei darf nur eine einzige Variable enthalten</numerusform>
            <numerusform>Die Variable der Taschenrechnerdatei ist %n Byte lang, ihr Datenbereich enthält aber %1; die Datei darf nur eine einzige Variable enthalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>The program %1 says it is %n bytes long, but its variable holds %2</source>
        <translation>
            <numerusform>Das Programm %1 gibt eine Länge von %n Byte an, seine Variable enthält aber %2</numerusform>
            <numerusform>Das Programm %1 gibt eine Länge von %n Byte an, seine Variable enthält aber %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-84"/>
        <source>The calculator file ends within its header: it is %n bytes long</source>
        <translation>
            <numerusform>Die Taschenrechnerdatei endet innerhalb ihres Headers: Sie ist %n Byte lang</numerusform>
            <numerusform>Die Taschenrechnerdatei endet innerhalb ihres Headers: Sie ist %n Byte lang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+33"/>
        <source>The calculator file&apos;s data section is %n bytes long, too short for a program</source>
        <translation>
            <numerusform>Der Datenbereich der Taschenrechnerdatei ist %n Byte lang, zu kurz für ein Programm</numerusform>
            <numerusform>Der Datenbereich der Taschenrechnerdatei ist %n Byte lang, zu kurz für ein Programm</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The calculator file&apos;s two variable lengths differ: %1 and %2</source>
        <translation>Die beiden Variablenlängen der Taschenrechnerdatei weichen voneinander ab: %1 und %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The calculator file holds a variable of type %1, not a program (type 05 or 06)</source>
        <translation>Die Taschenrechnerdatei enthält eine Variable vom Typ %1, kein Programm (Typ 05 oder 06)</translation>
    </message>
</context>
<context>
    <name>krv::CellKind</name>
    <message>
        <location filename="../src/model/cellkind.cpp" line="+20"/>
        <source>None</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocker</source>
        <translation>Blocker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Spot</source>
        <translation>Wechselpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>Schlussstein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Glatter Stein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Pfeilwechsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Hole</source>
        <translation>Wechselloch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole</source>
        <translation>Loch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash</source>
        <translation>Schräge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Slash</source>
        <translation>Wechselschräge</translation>
    </message>
</context>
<context>
    <name>krv::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+43"/>
        <source>Level editor for the TI-83 game &quot;Karvelin&quot;.</source>
        <translation>Leveleditor für das TI-83-Spiel „Karvelin“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open the file as File, Load does: saved to itself with Ctrl+S, and listed in the recent files. Without it, the file is read as a new, unsaved level set.</source>
        <translation>Die Datei wie mit Datei &gt; Öffnen öffnen: Strg+S speichert in diese Datei, und sie erscheint unter den zuletzt geöffneten Dateien. Ohne diese Option wird die Datei als neues, ungespeichertes Levelset gelesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A level file to open at start.</source>
        <translation>Eine Leveldatei, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>An option of Qt itself.</source>
        <translation>Eine Option von Qt selbst.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Weitere Informationen erhalten Sie mit „%1 --help“.
</translation>
    </message>
</context>
<context>
    <name>krv::CopyIntoDir</name>
    <message>
        <location filename="../src/commands/copyintodir.cpp" line="+30"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>it is the file itself</source>
        <translation>es ist die Datei selbst</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write file %1: %2</source>
        <translation>Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>krv::EditorContext</name>
    <message>
        <location filename="../src/commands/editorcontext.cpp" line="+23"/>
        <location line="+12"/>
        <source>File exists, overwrite?</source>
        <translation>Die Datei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is the level file open in the editor; the export is not written over it.</source>
        <translation>%1 ist die im Editor geöffnete Leveldatei; der Export überschreibt sie nicht.</translation>
    </message>
</context>
<context>
    <name>krv::Error</name>
    <message>
        <location filename="../src/model/error.cpp" line="+16"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>krv::ErrorBox</name>
    <message>
        <location filename="../src/ui/errorbox.cpp" line="+29"/>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>krv::FileCommands</name>
    <message>
        <location filename="../src/commands/filecommands.cpp" line="+25"/>
        <source>File has been modified, do you want to save?</source>
        <translation>Die Datei wurde geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asm Files (.z80, .asm)</source>
        <translation>Asm-Dateien (.z80, .asm)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TI-83 Programs (*.83p)</source>
        <translation>TI-83-Programme (*.83p)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; an interrupted save left the previous content in %2</source>
        <translation>%1; ein abgebrochenes Speichern hat den vorherigen Inhalt in %2 hinterlassen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open Level File</source>
        <translation>Leveldatei öffnen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Level To...</source>
        <translation>Levelset speichern unter...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Calculator File</source>
        <translation>Taschenrechnerdatei exportieren</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Import Calculator File</source>
        <translation>Taschenrechnerdatei importieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 It has been removed from the recent files.</source>
        <translation>%1 Der Eintrag wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>recent files cleared</source>
        <translation>Liste der zuletzt geöffneten Dateien geleert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A save of %1 was interrupted, and its previous content was left in %2 beside it. The file may be incomplete: compare the two before you save it.</source>
        <translation>Das Speichern von %1 wurde unterbrochen, und der vorherige Inhalt liegt daneben in %2. Die Datei ist möglicherweise unvollständig: Vergleichen Sie die beiden, bevor Sie sie speichern.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Level %1 loaded</source>
        <translation>Leveldatei %1 geladen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>file saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>exported %1: program name %2</source>
        <translation>%1 exportiert: Programmname %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
</context>
<context>
    <name>krv::FileError</name>
    <message>
        <location filename="../src/levelfile/fileerror.cpp" line="+23"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you do not have permission</source>
        <translation>Sie haben keine Berechtigung dazu</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+9"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you do not have permission to write in the folder %1</source>
        <translation>Sie haben keine Berechtigung, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+40"/>
        <source>the name is not a valid file name</source>
        <translation>der Name ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+34"/>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+37"/>
        <source>the program has too many files open</source>
        <translation>das Programm hat zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+6"/>
        <source>another program is using the file</source>
        <translation>ein anderes Programm verwendet die Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is write-protected</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <location line="+21"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>the system has too many files open</source>
        <translation>das System hat zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a program that is running</source>
        <translation>die Datei ist ein laufendes Programm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>your disk quota is used up</source>
        <translation>Ihr Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for the file system</source>
        <translation>die Datei ist zu groß für das Dateisystem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device could not be read or written</source>
        <translation>das Gerät konnte weder gelesen noch beschrieben werden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2 is a folder</source>
        <translation>%1: %2 ist ein Ordner</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>krv::FileIdentity</name>
    <message>
        <location filename="../src/commands/fileidentity.cpp" line="+73"/>
        <source>the identity of the file is not readable</source>
        <translation>die Identität der Datei ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>krv::FileName</name>
    <message>
        <location filename="../src/levelfile/filename.cpp" line="+34"/>
        <source>%1: the file name is not valid in the file-name encoding; it is refused rather than used as another name</source>
        <translation>%1: Der Dateiname ist in der Kodierung für Dateinamen ungültig; er wird abgelehnt, statt als ein anderer Name verwendet zu werden</translation>
    </message>
</context>
<context>
    <name>krv::GameData</name>
    <message>
        <location filename="../src/levelfile/gamedata.cpp" line="+94"/>
        <source>The program %1 does not hold Karvelin levels: it does not begin with &quot;%2&quot;</source>
        <translation>Das Programm %1 enthält keine Karvelin-Levels: Es beginnt nicht mit „%2“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The levels of program %1 end within their settings</source>
        <translation>Die Levels des Programms %1 enden innerhalb ihrer Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name block of program %1 is damaged: its length byte is %2, below 5</source>
        <translation>Der Namensblock des Programms %1 ist beschädigt: Sein Längenbyte ist %2, kleiner als 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The levels of program %1 end within the level set&apos;s name</source>
        <translation>Die Levels des Programms %1 enden innerhalb des Levelset-Namens</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The name block of program %1 is damaged: the name of %n bytes must be followed by 0, %2, 0, 0</source>
        <translation>
            <numerusform>Der Namensblock des Programms %1 ist beschädigt: Auf den Namen aus %n Byte muss 0, %2, 0, 0 folgen</numerusform>
            <numerusform>Der Namensblock des Programms %1 ist beschädigt: Auf den Namen aus %n Byte muss 0, %2, 0, 0 folgen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The program %1 holds no levels</source>
        <translation>Das Programm %1 enthält keine Levels</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The program %1 announces %n levels of %2 bytes, but holds %3 bytes of levels</source>
        <translation>
            <numerusform>Das Programm %1 gibt %n Level zu %2 Byte an, enthält aber %3 Byte an Levels</numerusform>
            <numerusform>Das Programm %1 gibt %n Levels zu je %2 Byte an, enthält aber %3 Byte an Levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krv::GuideWindow</name>
    <message>
        <location filename="../src/ui/guidewindow.cpp" line="+31"/>
        <source>KRV User Guide</source>
        <translation>KRV-Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>krv::History</name>
    <message>
        <location filename="../src/model/history.cpp" line="+11"/>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fill Rectangle</source>
        <translation>Rechteck füllen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Level</source>
        <translation>Level hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Level</source>
        <translation>Level löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Level</source>
        <translation>Leeres Level einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Level</source>
        <translation>Level duplizieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Level</source>
        <translation>Level verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Level</source>
        <translation>Level aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mirror Level</source>
        <translation>Level spiegeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Level</source>
        <translation>Level leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ball X</source>
        <translation>Ball X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ball Y</source>
        <translation>Ball Y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Ball</source>
        <translation>Ball versetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level Set Name</source>
        <translation>Levelset-Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points to New Life</source>
        <translation>Punkte für Extraleben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus Points</source>
        <translation>Bonuspunkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loop Levels</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrow Change is Breakable</source>
        <translation>Pfeilwechsel zerstörbar</translation>
    </message>
</context>
<context>
    <name>krv::LeftCopy</name>
    <message>
        <location filename="../src/commands/leftcopy.cpp" line="+77"/>
        <source>The recovery folder %1 may not be read: work that an editor left there when it ended unexpectedly cannot be offered</source>
        <translation>Der Wiederherstellungsordner %1 ist nicht lesbar: Arbeit, die ein unerwartet beendeter Editor dort hinterlassen hat, kann nicht angeboten werden</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/commands/recoveryoffer.cpp" line="+29"/>
        <source>%n levels</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Levels</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a new level set &quot;%1&quot; with %2</source>
        <translation>ein neues Levelset „%1“ mit %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (level set &quot;%2&quot; with %3)</source>
        <translation>%1 (Levelset „%2“ mit %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The editor was closed unexpectedly while %1 had unsaved changes. They were copied at %2.<byte value="xd"/>
<byte value="xd"/>
Recover them?</source>
        <translation>Der Editor wurde unerwartet beendet, während %1 ungespeicherte Änderungen hatte. Sie wurden am %2 gesichert.<byte value="xd"/>
<byte value="xd"/>
Wiederherstellen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it holds no level data</source>
        <translation>sie enthält keine Leveldaten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recovery copy %1 cannot be read (%2); it is left where it is</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden (%2); sie bleibt, wo sie ist</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recovery copy %1 cannot be read (%2); it has been kept as %3</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden (%2); sie wurde als %3 aufbewahrt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The copy was made by an editor on %1, which has not changed it for a day; make sure it is no longer open there.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Kopie stammt von einem Editor auf %1, der sie seit einem Tag nicht mehr geändert hat; stellen Sie sicher, dass er dort nicht mehr geöffnet ist.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unsaved work recovered</source>
        <translation>Ungespeicherte Arbeit wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>krv::LevelBar</name>
    <message>
        <location filename="../src/ui/levelbar.cpp" line="+31"/>
        <source>Add Level</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del Level</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level Arrows</source>
        <translation>Levelpfeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Level</source>
        <translation>Nächstes Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Level</source>
        <translation>Vorheriges Level</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>level: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>level %1 of %2</source>
        <translation>Level %1 von %2</translation>
    </message>
</context>
<context>
    <name>krv::LevelCommands</name>
    <message>
        <location filename="../src/commands/levelcommands.cpp" line="+26"/>
        <source>You are at the last level, would you like to <byte value="xd"/>
add another?</source>
        <translation>Sie sind beim letzten Level. Möchten Sie <byte value="xd"/>
ein weiteres hinzufügen?</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The clipboard holds no level: %1</source>
        <translation>Die Zwischenablage enthält kein Level: %1</translation>
    </message>
</context>
<context>
    <name>krv::LevelFileReader</name>
    <message>
        <location filename="../src/levelfile/levelfilereader.cpp" line="+83"/>
        <source>The file ends before %1</source>
        <translation>Die Datei endet vor %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+8"/>
        <source>the level count</source>
        <translation>der Levelanzahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file announces %1 levels; a level set holds at most %2</source>
        <translation>Die Datei gibt %1 Levels an; ein Levelset umfasst höchstens %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the label &quot;%1&quot;</source>
        <translation>dem Label „%1“</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Row %1 of level %2 is %n characters long; a row line has %3</source>
        <translation>
            <numerusform>Zeile %1 von Level %2 ist %n Zeichen lang; eine Zeile des Spielfelds hat %3</numerusform>
            <numerusform>Zeile %1 von Level %2 ist %n Zeichen lang; eine Zeile des Spielfelds hat %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>row %1 of level %2</source>
        <translation>Zeile %1 von Level %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the ball line of level %1</source>
        <translation>der Ballzeile von Level %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The ball line of level %1 needs two commas</source>
        <translation>Die Ballzeile von Level %1 braucht zwei Kommas</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 holds no level data</source>
        <translation>%1 enthält keine Leveldaten</translation>
    </message>
</context>
<context>
    <name>krv::LevelFileWatch</name>
    <message>
        <location filename="../src/commands/filewatch.cpp" line="+88"/>
        <source>%1 is no longer where it was loaded or saved: its folder %2 is now on another disk, which happens when the disk is not mounted. Save it there anyway?</source>
        <translation>%1 befindet sich nicht mehr dort, wo die Datei geladen oder gespeichert wurde: Der Ordner %2 liegt jetzt auf einem anderen Datenträger; das geschieht, wenn der Datenträger nicht eingehängt ist. Trotzdem dort speichern?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has been changed by another program since it was loaded or saved. Overwrite it?</source>
        <translation>%1 wurde seit dem Laden oder Speichern von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has been changed by another program. Reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Level %1 loaded</source>
        <translation>Leveldatei %1 geladen</translation>
    </message>
</context>
<context>
    <name>krv::LevelListModel</name>
    <message>
        <location filename="../src/ui/leveloverview.cpp" line="+129"/>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>krv::LevelOverview</name>
    <message>
        <location line="-43"/>
        <source>To clear: %1</source>
        <translation>Abzuräumen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last bricks: %1</source>
        <translation>Schlusssteine: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Level Overview</source>
        <translation>Levelübersicht</translation>
    </message>
</context>
<context>
    <name>krv::LevelPictures</name>
    <message>
        <location filename="../src/render/levelpictures.cpp" line="+131"/>
        <source>A sheet of %1 levels at scale %2 would be %3 x %4 pixels, too large for one picture; choose a smaller scale or one file per level</source>
        <translation>Ein Gesamtbild von %1 Levels in %2-facher Vergrößerung wäre %3 x %4 Pixel groß, zu groß für ein Bild; wählen Sie eine kleinere Vergrößerung oder eine Datei pro Level</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cannot make the picture: %1</source>
        <translation>Das Bild kann nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>krv::LevelSet</name>
    <message>
        <location filename="../src/model/levelset.cpp" line="+11"/>
        <source>The level set name is %1 characters long; at most %2 fit</source>
        <translation>Der Levelset-Name ist %1 Zeichen lang; höchstens %2 passen hinein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The level set name may not contain a double quote</source>
        <translation>Der Levelset-Name darf keine doppelten Anführungszeichen enthalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level set name may not contain a line break</source>
        <translation>Der Levelset-Name darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The level set name may not contain Ctrl+Z</source>
        <translation>Der Levelset-Name darf kein Strg+Z enthalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The level set name may not contain &apos;%1&apos;: only Latin-1 characters fit in a level file</source>
        <translation>Der Levelset-Name darf „%1“ nicht enthalten: In eine Leveldatei passen nur Latin-1-Zeichen</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>A level set holds 1 to %1 levels, not %2</source>
        <translation>Ein Levelset umfasst 1 bis %1 Levels, nicht %2</translation>
    </message>
</context>
<context>
    <name>krv::LevelSetDocument</name>
    <message>
        <location filename="../src/model/levelsetdocument.cpp" line="+21"/>
        <source>Can&apos;t add; a level set holds at most %1 levels!</source>
        <translation>Hinzufügen nicht möglich; ein Levelset umfasst höchstens %1 Levels!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up To Date</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Ball X</source>
        <translation>Ball X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ball Y</source>
        <translation>Ball Y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of level %2: &apos;%3&apos; is not a valid integer value</source>
        <translation>%1 von Level %2: „%3“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is stored as %3</source>
        <translation>%1 %2 wird als %3 gespeichert</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>There is no cell %1 on the board</source>
        <translation>Auf dem Spielfeld gibt es kein Feld %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+149"/>
        <source>level added</source>
        <translation>Level hinzugefügt</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Can&apos;t delete; not enough levels!</source>
        <translation>Löschen nicht möglich; zu wenige Levels!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is no place %1 for a level</source>
        <translation>Es gibt keine Position %1 für ein Level</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>level %1 duplicated as level %2</source>
        <translation>Level %1 als Level %2 dupliziert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>level pasted as level %1</source>
        <translation>Level aus Zwischenablage als Level %1 eingefügt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>level %1 inserted</source>
        <translation>Level %1 eingefügt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>level %1 moved to %2</source>
        <translation>Level %1 an Position %2 verschoben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>level %1 mirrored</source>
        <translation>Level %1 gespiegelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>level %1 cleared</source>
        <translation>Level %1 geleert</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+18"/>
        <source>new level file created</source>
        <translation>Neue Leveldatei erstellt</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>There is no level %1; the set holds %2</source>
        <translation>Es gibt kein Level %1; das Levelset umfasst %2</translation>
    </message>
</context>
<context>
    <name>krv::LevelWarnings</name>
    <message>
        <location filename="../src/model/levelwarnings.cpp" line="+13"/>
        <source>no brick to clear</source>
        <translation>kein Stein abzuräumen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ball starts at column %1, row %2, outside the playing area (columns 0 to %3, rows 0 to %4)</source>
        <translation>der Ball startet bei Spalte %1, Zeile %2, außerhalb des Spielfelds (Spalten 0 bis %3, Zeilen 0 bis %4)</translation>
    </message>
</context>
<context>
    <name>krv::MainMenu</name>
    <message>
        <location filename="../src/ui/mainmenu.cpp" line="+65"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Load</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save &amp;&amp; &amp;Compile</source>
        <translation>Speichern &amp;&amp; &amp;kompilieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xport for Calculator...</source>
        <translation>Für &amp;Taschenrechner exportieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export &amp;Pictures...</source>
        <translation>Bil&amp;der exportieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import Calculator File...</source>
        <translation>Taschenrechnerdatei &amp;importieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Build Tools Folder...</source>
        <translation>Ordner der Kompilierwerkzeuge &amp;wählen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open Build Tools Folder</source>
        <translation>&amp;Ordner der Kompilierwerkzeuge öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+111"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+109"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Copy Level &amp;Picture</source>
        <translation>Level&amp;bild kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Level Set &amp;Name</source>
        <translation>Levelset-&amp;Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Ball &amp;X</source>
        <translation>Ball &amp;X</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Ball &amp;Y</source>
        <translation>Ball &amp;Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Next Level</source>
        <translation>&amp;Nächstes Level</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Level</source>
        <translation>&amp;Vorheriges Level</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Go to Level...</source>
        <translation>Zu Level &amp;wechseln...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Insert Level</source>
        <translation>&amp;Leeres Level einfügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Duplicate Level</source>
        <translation>Level &amp;duplizieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Level &amp;Earlier</source>
        <translation>Level nach vorne verschie&amp;ben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Level &amp;Later</source>
        <translation>Level nach &amp;hinten verschieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy Level</source>
        <translation>Level &amp;kopieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>P&amp;aste Level</source>
        <translation>Level aus Zwischenablage &amp;einfügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Mirror Left-Right</source>
        <translation>Links-rechts &amp;spiegeln</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clea&amp;r Level</source>
        <translation>Level lee&amp;ren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level &amp;Overview</source>
        <translation>Level&amp;übersicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über KRV</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the build tools folder %1: no file manager took it</source>
        <translation>Der Ordner der Kompilierwerkzeuge %1 kann nicht geöffnet werden: Kein Dateimanager hat ihn übernommen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Liste leeren</translation>
    </message>
</context>
<context>
    <name>krv::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow.cpp" line="+128"/>
        <source>TI-83 Karvelin Level Editor</source>
        <translation>Karvelin-Leveleditor für den TI-83</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Level Editor</source>
        <translation>Leveleditor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>KRV Version:</source>
        <translation>KRV-Version:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status Line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Only one level set can be open at a time: %1 was opened, not %2.</source>
        <translation>Es kann nur ein Levelset gleichzeitig geöffnet sein: %1 wurde geöffnet, nicht %2.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no recovery copy</source>
        <translation>keine Wiederherstellungskopie</translation>
    </message>
</context>
<context>
    <name>krv::PictureCommands</name>
    <message>
        <location filename="../src/commands/picturecommands.cpp" line="+38"/>
        <source>exporting the pictures failed</source>
        <translation>Export der Bilder fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Pictures</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>exported the sheet of all levels to %1</source>
        <translation>Gesamtbild aller Levels nach %1 exportiert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>exported the picture of level %1 to %2</source>
        <translation>Bild von Level %1 nach %2 exportiert</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>File %1 exists, overwrite?</source>
        <translation>Die Datei %1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 files of the pictures exist already, %2 among them: overwrite them?</source>
        <translation>%1 Dateien dieser Bilder existieren bereits, darunter %2. Überschreiben?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>exported the pictures of all levels to %1 through %2</source>
        <translation>Bilder aller Levels nach %1 bis %2 exportiert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copied the picture of level %1</source>
        <translation>Bild von Level %1 kopiert</translation>
    </message>
</context>
<context>
    <name>krv::PictureOptionsDialog</name>
    <message>
        <location filename="../src/ui/pictureoptionsdialog.cpp" line="+39"/>
        <source>C&amp;urrent level</source>
        <translation>Ak&amp;tuelles Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All levels</source>
        <translation>A&amp;lle Levels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One &amp;file per level</source>
        <translation>Eine &amp;Datei pro Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One &amp;sheet with every level</source>
        <translation>Ein &amp;Gesamtbild mit allen Levels</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Pictures</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sca&amp;le:</source>
        <translation>&amp;Vergrößerung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale</source>
        <translation>Vergrößerung</translation>
    </message>
</context>
<context>
    <name>krv::QtPrompts</name>
    <message>
        <location filename="../src/ui/qtprompts.cpp" line="+41"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+11"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Recover Unsaved Work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Go to Level</source>
        <translation>Zu Level wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level (1 to %1):</source>
        <translation>Level (1 bis %1):</translation>
    </message>
</context>
<context>
    <name>krv::ReadFile</name>
    <message>
        <location filename="../src/levelfile/readfile.cpp" line="+31"/>
        <source>The file is too large to be a level file</source>
        <translation>Die Datei ist zu groß für eine Leveldatei</translation>
    </message>
</context>
<context>
    <name>krv::ReadProgressWindow</name>
    <message>
        <location filename="../src/ui/readprogresswindow.cpp" line="+46"/>
        <source>Processsing, Please Wait</source>
        <translation>Verarbeitung läuft, bitte warten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading</source>
        <translation>Wird gelesen</translation>
    </message>
</context>
<context>
    <name>krv::RecoveryCopy</name>
    <message>
        <location filename="../src/commands/recoverycopy.cpp" line="+129"/>
        <source>Unsaved work cannot be copied (%1)</source>
        <translation>Ungespeicherte Arbeit kann nicht kopiert werden (%1)</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unsaved work cannot be copied into the recovery folder %1 (%2)</source>
        <translation>Ungespeicherte Arbeit kann nicht in den Wiederherstellungsordner %1 kopiert werden (%2)</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be written</source>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>its lock %1 cannot be made</source>
        <translation>seine Sperrdatei %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>krv::RecoveryCopyFile</name>
    <message>
        <location filename="../src/commands/recoverycopyfile.cpp" line="+38"/>
        <source>the copy ends within its header</source>
        <translation>die Kopie endet innerhalb ihres Headers</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1:&quot; expected</source>
        <translation>„%1:“ erwartet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>this is no recovery copy of this editor</source>
        <translation>dies ist keine Wiederherstellungskopie dieses Editors</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the time of the copy is not readable</source>
        <translation>der Zeitpunkt der Kopie ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an empty line expected after the header</source>
        <translation>nach dem Header wird eine Leerzeile erwartet</translation>
    </message>
</context>
<context>
    <name>krv::SafeSave</name>
    <message>
        <location filename="../src/levelfile/safesave.cpp" line="+211"/>
        <source>File access denied: %1 is another user&apos;s symbolic link in a folder that every user may write, and is not followed</source>
        <translation>Dateizugriff verweigert: %1 ist eine symbolische Verknüpfung eines anderen Benutzers in einem Ordner, in den alle Benutzer schreiben dürfen, und wird nicht verfolgt</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>%1; the old file is kept as %2</source>
        <translation>%1; die alte Datei bleibt als %2 erhalten</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>%1 has been replaced, but its folder could not be synced to the disk (%2): after a power loss the old file may come back</source>
        <translation>%1 wurde ersetzt, aber sein Ordner konnte nicht auf den Datenträger geschrieben werden (%2): Nach einem Stromausfall kann die alte Datei zurückkehren</translation>
    </message>
</context>
<context>
    <name>krv::SettingsPanel</name>
    <message>
        <location filename="../src/ui/settingspanel.cpp" line="+70"/>
        <source>Arrow Change is Breakable</source>
        <translation>Pfeilwechsel zerstörbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Levels</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The level set name is full: at most %1 characters fit</source>
        <translation>Der Levelset-Name ist voll: Höchstens %1 Zeichen passen hinein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Level File Name</source>
        <translation>Levelset-Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points to new Life</source>
        <translation>Extraleben ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x 100</source>
        <translation>x 100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bonus Points</source>
        <translation>Bonuspunkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x 30</source>
        <translation>x 30</translation>
    </message>
</context>
<context>
    <name>krv::StrToInt</name>
    <message>
        <location filename="../src/model/strtoint.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
</context>
<context>
    <name>krv::SystemLauncher</name>
    <message>
        <location filename="../src/commands/systemlauncher.cpp" line="+18"/>
        <source>Cannot start zasm for &quot;%1&quot;: zasm.bat cannot take a name holding &quot;%2&quot;; rename the level file</source>
        <translation>zasm kann für „%1“ nicht gestartet werden: zasm.bat verarbeitet keinen Namen, der „%2“ enthält; benennen Sie die Leveldatei um</translation>
    </message>
    <message>
        <location filename="../src/commands/systemlauncher_posix.cpp" line="+18"/>
        <source>Cannot start zasm.bat: Wine is not installed on this system (no &quot;wine&quot; program on the PATH), and the DevPac83 tools need it to run</source>
        <translation>zasm.bat kann nicht gestartet werden: Wine ist auf diesem System nicht installiert (kein Programm „wine“ im PATH), und die DevPac83-Werkzeuge brauchen es zum Laufen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot start %1 in %2</source>
        <translation>%1 kann nicht in %2 gestartet werden</translation>
    </message>
    <message>
        <location filename="../src/commands/systemlauncher_windows.cpp" line="+20"/>
        <source>Cannot start %1 in %2: %3</source>
        <translation>%1 kann nicht in %2 gestartet werden: %3</translation>
    </message>
</context>
<context>
    <name>krv::TypedLevel</name>
    <message numerus="yes">
        <location filename="../src/levelfile/typedlevel.cpp" line="+58"/>
        <source>row %1 of the level holds %n values; a row has %2</source>
        <translation>
            <numerusform>Zeile %1 des Levels enthält %n Wert; eine Zeile hat %2</numerusform>
            <numerusform>Zeile %1 des Levels enthält %n Werte; eine Zeile hat %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>row %2 holds &quot;%1&quot;, which is no byte value from $00 to $FF</source>
        <translation>Zeile %2 enthält „%1“, aber das ist kein Bytewert von $00 bis $FF</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the ball line needs the ball&apos;s column and row</source>
        <translation>die Ballzeile braucht Spalte und Zeile des Balls</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is no line of &quot;.db&quot; and the values of %2</source>
        <translation>„%1“ ist keine Zeile aus „.db“ und den Werten von %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the text ends before %1</source>
        <translation>der Text endet vor %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the ball line</source>
        <translation>der Ballzeile</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the ball&apos;s %1 &quot;%2&quot; is not a valid integer value</source>
        <translation>der Wert „%2“ für die %1 des Balls ist keine gültige Ganzzahl</translation>
    </message>
</context>
<context>
    <name>krv::VersionInfo</name>
    <message>
        <location filename="../src/ui/versioninfo.cpp" line="+36"/>
        <source>Debug Build</source>
        <translation>Debug-Build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-Release Build</source>
        <translation>Vorabversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patched Build</source>
        <translation>Gepatchter Build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Build</source>
        <translation>Privater Build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>InfoInferred</source>
        <translation>Versionsinfo abgeleitet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special Build</source>
        <translation>Sonder-Build</translation>
    </message>
</context>
<context>
    <name>krv::WorkRecovery</name>
    <message>
        <location filename="../src/ui/workrecovery.cpp" line="+39"/>
        <source>%1.<byte value="xd"/>
Should the editor end unexpectedly, the changes since the last save would be lost: save them to keep them.</source>
        <translation>%1.<byte value="xd"/>
Sollte der Editor unerwartet beendet werden, gingen die Änderungen seit dem letzten Speichern verloren: Speichern Sie sie, um sie zu behalten.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Recovery copies left alone: %1. Each belongs to an editor whose lock this user may not test, such as one that another user started with these folders.</source>
        <translation>Nicht angetastete Wiederherstellungskopien: %1. Jede gehört zu einem Editor, dessen Sperre dieser Benutzer nicht prüfen darf, etwa einem, den ein anderer Benutzer mit diesen Ordnern gestartet hat.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 was not opened over the recovered work: save the work, then open the file</source>
        <translation>%1 wurde nicht geöffnet, um die wiederhergestellte Arbeit nicht zu ersetzen: Speichern Sie die Arbeit und öffnen Sie dann die Datei</translation>
    </message>
</context>
</TS>
