<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>krv::AboutDialog</name>
    <message>
        <location filename="../src/ui/aboutdialog.cpp" line="+60"/>
        <source>About</source>
        <translation>À propos de KRV</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File Version:</source>
        <translation>Version du fichier :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Legal Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For Updates:</source>
        <translation>Mises à jour :</translation>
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
        <translation>Balle X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ball Y</source>
        <translation>Balle Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Ball</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move ball</source>
        <translation>Placer la balle</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ball moved</source>
        <translation>balle déplacée</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Click on the &quot;screen&quot; where you would like to put the ball</source>
        <translation>Cliquez sur l&apos;« écran » à l&apos;endroit où placer la balle</translation>
    </message>
</context>
<context>
    <name>krv::BoardAccessible</name>
    <message>
        <location filename="../src/ui/boardaccessible.cpp" line="+38"/>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>krv::BoardView</name>
    <message>
        <location filename="../src/ui/boardview.cpp" line="+32"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrow keys move, Space paints, Delete erases, Shift with the arrows selects a rectangle, ] and [ change the brick</source>
        <translation>Les flèches déplacent, Espace peint, Suppr efface, Maj avec les flèches sélectionne un rectangle, ] et [ changent de brique</translation>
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
        <translation>Impossible de compiler « %1 » : %2 ; la compilation assemblerait « %3 ». Enregistrez le jeu de niveaux sous un nom comme « levels.z80 ».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name holds &quot;%1&quot;, which the DOS build tools cannot take</source>
        <translation>le nom contient « %1 », que les outils de compilation DOS n&apos;acceptent pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds &quot;%1&quot;, which zasm.bat cannot take on its command line</source>
        <translation>le nom contient « %1 », que zasm.bat n&apos;accepte pas sur sa ligne de commande</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name starts with &quot;-&quot;, which the tools take for an option</source>
        <translation>le nom commence par « - », que les outils prennent pour une option</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name has no extension, so zasm gets no name</source>
        <translation>le nom n&apos;a pas d&apos;extension, zasm ne reçoit donc aucun nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zasm takes the name only up to its first dot</source>
        <translation>zasm ne prend le nom que jusqu&apos;à son premier point</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Put DevPac83&apos;s zasm.bat with its other files, and TASM&apos;s tasm.exe, into %1; File, Open Build Tools Folder opens it.</source>
        <translation>Placez le zasm.bat de DevPac83 avec ses autres fichiers, ainsi que le tasm.exe de TASM, dans %1 ; Fichier, Ouvrir le dossier des outils de compilation l&apos;ouvre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DevPac83 not found in %1<byte value="xd"/>
if you need DevPac83 you can get it at %2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>DevPac83 introuvable dans %1<byte value="xd"/>
Si vous avez besoin de DevPac83, vous pouvez l&apos;obtenir sur %2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tasm not found in %1<byte value="xd"/>
if you need Tasm you can get it at %2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Tasm introuvable dans %1<byte value="xd"/>
Si vous avez besoin de Tasm, vous pouvez l&apos;obtenir sur %2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>build started: zasm.bat %1 in %2</source>
        <translation>compilation lancée : zasm.bat %1 dans %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot copy %1 into the build tools folder %2: %3</source>
        <translation>Impossible de copier %1 dans le dossier des outils de compilation %2 : %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot create the build tools folder %1</source>
        <translation>Impossible de créer le dossier des outils de compilation %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Build Tools Folder</source>
        <translation>Dossier des outils de compilation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>build tools folder: %1</source>
        <translation>dossier des outils de compilation : %1</translation>
    </message>
</context>
<context>
    <name>krv::CalculatorFile</name>
    <message>
        <location filename="../src/levelfile/calculatorfile.cpp" line="+101"/>
        <source>&quot;%1&quot; gives no calculator program name: a program name is made of the letters A to Z and the digits in the file name before its first dot, and must begin with a letter</source>
        <translation>« %1 » ne donne aucun nom de programme pour la calculatrice : un nom de programme est formé des lettres A à Z et des chiffres du nom de fichier placés avant son premier point, et doit commencer par une lettre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a calculator program name: it takes 1 to 8 of the letters A to Z and the digits, beginning with a letter</source>
        <translation>« %1 » n&apos;est pas un nom de programme pour la calculatrice : il compte 1 à 8 lettres de A à Z et chiffres, et commence par une lettre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program is %1 bytes long; a calculator file holds at most %2</source>
        <translation>Le programme fait %1 octets ; un fichier de calculatrice en contient au plus %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The file is not a TI-83 file: it does not begin with &quot;**TI83**&quot;</source>
        <translation>Le fichier n&apos;est pas un fichier TI-83 : il ne commence pas par « **TI83** »</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The calculator file&apos;s signature is damaged: &quot;**TI83**&quot; must be followed by 1A 0A 00</source>
        <translation>La signature du fichier de calculatrice est endommagée : « **TI83** » doit être suivi de 1A 0A 00</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calculator file is %1 bytes long, but its data-section length of %2 makes it %3 bytes</source>
        <translation>Le fichier de calculatrice fait %1 octets, mais la longueur de sa section de données, %2, lui en donne %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The calculator file is damaged: its checksum is %1, but its data adds up to %2</source>
        <translation>Le fichier de calculatrice est endommagé : sa somme de contrôle vaut %1, mais la somme de ses données vaut %2</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>The calculator file&apos;s variable header is %n bytes long; a TI-83 file has %1</source>
        <translation>
            <numerusform>L&apos;en-tête de variable du fichier de calculatrice fait %n octet ; celui d&apos;un fichier TI-83 en fait %1</numerusform>
            <numerusform>L&apos;en-tête de variable du fichier de calculatrice fait %n octets ; celui d&apos;un fichier TI-83 en fait %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>The calculator file&apos;s variable is %n bytes long, but its data section holds %1; the file must hold one variable alone</source>
        <translation>
            <numerusform>La variable du fichier de calculatrice fait %n octet, mais sa section de données en contient %1 ; le fichier doit contenir une seule variable</numerusform>
            <numerusform>La variable du fichier de calculatrice fait %n octets, mais sa section de données en contient %1 ; le fichier doit contenir une seule variable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>The program %1 says it is %n bytes long, but its variable holds %2</source>
        <translation>
            <numerusform>Le programme %1 indique une longueur de %n octet, mais sa variable en contient %2</numerusform>
            <numerusform>Le programme %1 indique une longueur de %n octets, mais sa variable en contient %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-84"/>
        <source>The calculator file ends within its header: it is %n bytes long</source>
        <translation>
            <numerusform>Le fichier de calculatrice s&apos;arrête dans son en-tête : il fait %n octet</numerusform>
            <numerusform>Le fichier de calculatrice s&apos;arrête dans son en-tête : il fait %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+33"/>
        <source>The calculator file&apos;s data section is %n bytes long, too short for a program</source>
        <translation>
            <numerusform>La section de données du fichier de calculatrice fait %n octet, trop peu pour un programme</numerusform>
            <numerusform>La section de données du fichier de calculatrice fait %n octets, trop peu pour un programme</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The calculator file&apos;s two variable lengths differ: %1 and %2</source>
        <translation>Les deux longueurs de variable du fichier de calculatrice diffèrent : %1 et %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The calculator file holds a variable of type %1, not a program (type 05 or 06)</source>
        <translation>Le fichier de calculatrice contient une variable de type %1, pas un programme (type 05 ou 06)</translation>
    </message>
</context>
<context>
    <name>krv::CellKind</name>
    <message>
        <location filename="../src/model/cellkind.cpp" line="+20"/>
        <source>None</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock</source>
        <translation>Serrure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot</source>
        <translation>Pastille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocker</source>
        <translation>Bloqueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Spot</source>
        <translation>Pastille changeante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Inverseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Hole</source>
        <translation>Trou changeant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole</source>
        <translation>Trou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slash</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Slash</source>
        <translation>Oblique changeante</translation>
    </message>
</context>
<context>
    <name>krv::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="+43"/>
        <source>Level editor for the TI-83 game &quot;Karvelin&quot;.</source>
        <translation>Éditeur de niveaux pour le jeu TI-83 « Karvelin ».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open the file as File, Load does: saved to itself with Ctrl+S, and listed in the recent files. Without it, the file is read as a new, unsaved level set.</source>
        <translation>Ouvre le fichier comme le fait Fichier, Ouvrir : Ctrl+S l&apos;enregistre sur lui-même, et il figure dans les fichiers récents. Sans cette option, le fichier est lu comme un nouveau jeu de niveaux non enregistré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A level file to open at start.</source>
        <translation>Un fichier de niveaux à ouvrir au démarrage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>An option of Qt itself.</source>
        <translation>Une option de Qt lui-même.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1 : %2
Essayez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>krv::CopyIntoDir</name>
    <message>
        <location filename="../src/commands/copyintodir.cpp" line="+30"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>it is the file itself</source>
        <translation>c&apos;est le fichier lui-même</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>krv::EditorContext</name>
    <message>
        <location filename="../src/commands/editorcontext.cpp" line="+23"/>
        <location line="+12"/>
        <source>File exists, overwrite?</source>
        <translation>Le fichier existe, l&apos;écraser ?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is the level file open in the editor; the export is not written over it.</source>
        <translation>%1 est le fichier de niveaux ouvert dans l&apos;éditeur ; l&apos;export ne l&apos;écrase pas.</translation>
    </message>
</context>
<context>
    <name>krv::Error</name>
    <message>
        <location filename="../src/model/error.cpp" line="+16"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>krv::ErrorBox</name>
    <message>
        <location filename="../src/ui/errorbox.cpp" line="+29"/>
        <source>Unknown failure</source>
        <translation>Échec inconnu</translation>
    </message>
</context>
<context>
    <name>krv::FileCommands</name>
    <message>
        <location filename="../src/commands/filecommands.cpp" line="+25"/>
        <source>File has been modified, do you want to save?</source>
        <translation>Le fichier a été modifié. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asm Files (.z80, .asm)</source>
        <translation>Fichiers assembleur (.z80, .asm)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TI-83 Programs (*.83p)</source>
        <translation>Programmes TI-83 (*.83p)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; an interrupted save left the previous content in %2</source>
        <translation>%1 ; un enregistrement interrompu a laissé le contenu précédent dans %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open Level File</source>
        <translation>Ouvrir un fichier de niveaux</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Level To...</source>
        <translation>Enregistrer les niveaux sous...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Calculator File</source>
        <translation>Exporter un fichier pour la calculatrice</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Import Calculator File</source>
        <translation>Importer un fichier de calculatrice</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 It has been removed from the recent files.</source>
        <translation>%1 Il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>recent files cleared</source>
        <translation>liste des fichiers récents vidée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A save of %1 was interrupted, and its previous content was left in %2 beside it. The file may be incomplete: compare the two before you save it.</source>
        <translation>Un enregistrement de %1 a été interrompu, et son contenu précédent a été laissé à côté, dans %2. Le fichier est peut-être incomplet : comparez les deux avant de l&apos;enregistrer.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Level %1 loaded</source>
        <translation>Fichier de niveaux %1 chargé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>file saved</source>
        <translation>fichier enregistré</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>saved as %1</source>
        <translation>enregistré sous %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>exported %1: program name %2</source>
        <translation>%1 exporté : nom de programme %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>exported %1</source>
        <translation>%1 exporté</translation>
    </message>
</context>
<context>
    <name>krv::FileError</name>
    <message>
        <location filename="../src/levelfile/fileerror.cpp" line="+23"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you do not have permission</source>
        <translation>vous n&apos;avez pas l&apos;autorisation nécessaire</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+9"/>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you do not have permission to write in the folder %1</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+40"/>
        <source>the name is not a valid file name</source>
        <translation>ce nom n&apos;est pas un nom de fichier valide</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+34"/>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+37"/>
        <source>the program has too many files open</source>
        <translation>le programme a trop de fichiers ouverts</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+6"/>
        <source>another program is using the file</source>
        <translation>un autre programme utilise le fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is write-protected</source>
        <translation>le disque est protégé en écriture</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <location line="+21"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>the system has too many files open</source>
        <translation>le système a trop de fichiers ouverts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a program that is running</source>
        <translation>le fichier est un programme en cours d&apos;exécution</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>your disk quota is used up</source>
        <translation>votre quota d&apos;espace disque est épuisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for the file system</source>
        <translation>le fichier est trop gros pour le système de fichiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device could not be read or written</source>
        <translation>le périphérique n&apos;a pu être ni lu ni écrit</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2 is a folder</source>
        <translation>%1 : %2 est un dossier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>krv::FileIdentity</name>
    <message>
        <location filename="../src/commands/fileidentity.cpp" line="+73"/>
        <source>the identity of the file is not readable</source>
        <translation>l&apos;identité du fichier n&apos;est pas lisible</translation>
    </message>
</context>
<context>
    <name>krv::FileName</name>
    <message>
        <location filename="../src/levelfile/filename.cpp" line="+34"/>
        <source>%1: the file name is not valid in the file-name encoding; it is refused rather than used as another name</source>
        <translation>%1 : le nom de fichier n&apos;est pas valide dans l&apos;encodage des noms de fichiers ; il est refusé plutôt que lu comme un autre nom</translation>
    </message>
</context>
<context>
    <name>krv::GameData</name>
    <message>
        <location filename="../src/levelfile/gamedata.cpp" line="+94"/>
        <source>The program %1 does not hold Karvelin levels: it does not begin with &quot;%2&quot;</source>
        <translation>Le programme %1 ne contient pas de niveaux Karvelin : il ne commence pas par « %2 »</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The levels of program %1 end within their settings</source>
        <translation>Les niveaux du programme %1 s&apos;arrêtent au milieu de leurs réglages</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name block of program %1 is damaged: its length byte is %2, below 5</source>
        <translation>Le bloc du nom du programme %1 est endommagé : son octet de longueur vaut %2, moins de 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The levels of program %1 end within the level set&apos;s name</source>
        <translation>Les niveaux du programme %1 s&apos;arrêtent au milieu du nom du jeu de niveaux</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The name block of program %1 is damaged: the name of %n bytes must be followed by 0, %2, 0, 0</source>
        <translation>
            <numerusform>Le bloc du nom du programme %1 est endommagé : le nom de %n octet doit être suivi de 0, %2, 0, 0</numerusform>
            <numerusform>Le bloc du nom du programme %1 est endommagé : le nom de %n octets doit être suivi de 0, %2, 0, 0</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The program %1 holds no levels</source>
        <translation>Le programme %1 ne contient aucun niveau</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The program %1 announces %n levels of %2 bytes, but holds %3 bytes of levels</source>
        <translation>
            <numerusform>Le programme %1 annonce %n niveau de %2 octets, mais contient %3 octets de niveaux</numerusform>
            <numerusform>Le programme %1 annonce %n niveaux de %2 octets, mais contient %3 octets de niveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>krv::GuideWindow</name>
    <message>
        <location filename="../src/ui/guidewindow.cpp" line="+31"/>
        <source>KRV User Guide</source>
        <translation>Guide de l&apos;utilisateur de KRV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>krv::History</name>
    <message>
        <location filename="../src/model/history.cpp" line="+11"/>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fill Rectangle</source>
        <translation>Remplissage de rectangle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Level</source>
        <translation>Ajout de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Level</source>
        <translation>Suppression de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert Level</source>
        <translation>Insertion de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate Level</source>
        <translation>Duplication de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Level</source>
        <translation>Déplacement de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste Level</source>
        <translation>Collage de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mirror Level</source>
        <translation>Miroir du niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Level</source>
        <translation>Vidage du niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ball X</source>
        <translation>Balle X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ball Y</source>
        <translation>Balle Y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Ball</source>
        <translation>Déplacement de la balle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level Set Name</source>
        <translation>Nom du jeu de niveaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points to New Life</source>
        <translation>Points pour une vie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus Points</source>
        <translation>Points bonus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loop Levels</source>
        <translation>Niveaux en boucle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrow Change is Breakable</source>
        <translation>Inverseur cassable</translation>
    </message>
</context>
<context>
    <name>krv::LeftCopy</name>
    <message>
        <location filename="../src/commands/leftcopy.cpp" line="+77"/>
        <source>The recovery folder %1 may not be read: work that an editor left there when it ended unexpectedly cannot be offered</source>
        <translation>Le dossier de récupération %1 n&apos;est pas accessible en lecture : le travail qu&apos;un éditeur y a laissé en se terminant de façon inattendue ne peut pas être proposé</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/commands/recoveryoffer.cpp" line="+29"/>
        <source>%n levels</source>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a new level set &quot;%1&quot; with %2</source>
        <translation>un nouveau jeu de niveaux « %1 » de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (level set &quot;%2&quot; with %3)</source>
        <translation>%1 (jeu de niveaux « %2 » de %3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The editor was closed unexpectedly while %1 had unsaved changes. They were copied at %2.<byte value="xd"/>
<byte value="xd"/>
Recover them?</source>
        <translation>L&apos;éditeur a été fermé de façon inattendue ; %1 avait des modifications non enregistrées. Elles ont été copiées le %2.<byte value="xd"/>
<byte value="xd"/>
Les récupérer ?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it holds no level data</source>
        <translation>elle ne contient aucune donnée de niveau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recovery copy %1 cannot be read (%2); it is left where it is</source>
        <translation>La copie de récupération %1 ne peut pas être lue (%2) ; elle est laissée où elle est</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recovery copy %1 cannot be read (%2); it has been kept as %3</source>
        <translation>La copie de récupération %1 ne peut pas être lue (%2) ; elle a été conservée sous le nom %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source><byte value="xd"/>
<byte value="xd"/>
The copy was made by an editor on %1, which has not changed it for a day; make sure it is no longer open there.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
La copie a été faite par un éditeur sur %1, qui ne l&apos;a pas modifiée depuis un jour ; assurez-vous qu&apos;il n&apos;y est plus ouvert.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unsaved work recovered</source>
        <translation>travail non enregistré récupéré</translation>
    </message>
</context>
<context>
    <name>krv::LevelBar</name>
    <message>
        <location filename="../src/ui/levelbar.cpp" line="+31"/>
        <source>Add Level</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del Level</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level Arrows</source>
        <translation>Flèches de niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>level: </source>
        <translation>Niveau : </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>level %1 of %2</source>
        <translation>niveau %1 sur %2</translation>
    </message>
</context>
<context>
    <name>krv::LevelCommands</name>
    <message>
        <location filename="../src/commands/levelcommands.cpp" line="+26"/>
        <source>You are at the last level, would you like to <byte value="xd"/>
add another?</source>
        <translation>Vous êtes au dernier niveau, voulez-vous <byte value="xd"/>
en ajouter un autre ?</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The clipboard holds no level: %1</source>
        <translation>Le presse-papiers ne contient aucun niveau : %1</translation>
    </message>
</context>
<context>
    <name>krv::LevelFileReader</name>
    <message>
        <location filename="../src/levelfile/levelfilereader.cpp" line="+83"/>
        <source>The file ends before %1</source>
        <translation>Le fichier s&apos;arrête avant %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+8"/>
        <source>the level count</source>
        <translation>le nombre de niveaux</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file announces %1 levels; a level set holds at most %2</source>
        <translation>Le fichier annonce %1 niveaux ; un jeu de niveaux en contient au plus %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the label &quot;%1&quot;</source>
        <translation>l&apos;étiquette « %1 »</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Row %1 of level %2 is %n characters long; a row line has %3</source>
        <translation>
            <numerusform>La ligne %1 du niveau %2 s&apos;écrit en %n caractère ; il en faut %3</numerusform>
            <numerusform>La ligne %1 du niveau %2 s&apos;écrit en %n caractères ; il en faut %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>row %1 of level %2</source>
        <translation>la ligne %1 du niveau %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the ball line of level %1</source>
        <translation>la ligne de la balle du niveau %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The ball line of level %1 needs two commas</source>
        <translation>La ligne de la balle du niveau %1 doit contenir deux virgules</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 holds no level data</source>
        <translation>%1 ne contient aucune donnée de niveau</translation>
    </message>
</context>
<context>
    <name>krv::LevelFileWatch</name>
    <message>
        <location filename="../src/commands/filewatch.cpp" line="+88"/>
        <source>%1 is no longer where it was loaded or saved: its folder %2 is now on another disk, which happens when the disk is not mounted. Save it there anyway?</source>
        <translation>%1 n&apos;est plus là où il a été chargé ou enregistré : son dossier %2 est maintenant sur un autre disque, ce qui arrive quand le disque n&apos;est pas monté. L&apos;enregistrer là quand même ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has been changed by another program since it was loaded or saved. Overwrite it?</source>
        <translation>%1 a été modifié par un autre programme depuis son chargement ou son enregistrement. L&apos;écraser ?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has been changed by another program. Reload it?</source>
        <translation>%1 a été modifié par un autre programme. Le recharger ?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Level %1 loaded</source>
        <translation>Fichier de niveaux %1 chargé</translation>
    </message>
</context>
<context>
    <name>krv::LevelListModel</name>
    <message>
        <location filename="../src/ui/leveloverview.cpp" line="+129"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>krv::LevelOverview</name>
    <message>
        <location line="-43"/>
        <source>To clear: %1</source>
        <translation>À casser : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last bricks: %1</source>
        <translation>Dernières briques : %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Level Overview</source>
        <translation>Vue d&apos;ensemble des niveaux</translation>
    </message>
</context>
<context>
    <name>krv::LevelPictures</name>
    <message>
        <location filename="../src/render/levelpictures.cpp" line="+131"/>
        <source>A sheet of %1 levels at scale %2 would be %3 x %4 pixels, too large for one picture; choose a smaller scale or one file per level</source>
        <translation>Une planche de %1 niveaux à l&apos;échelle %2 ferait %3 x %4 pixels, trop grande pour une seule image ; choisissez une échelle plus petite ou un fichier par niveau</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cannot make the picture: %1</source>
        <translation>Impossible de créer l&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>krv::LevelSet</name>
    <message>
        <location filename="../src/model/levelset.cpp" line="+11"/>
        <source>The level set name is %1 characters long; at most %2 fit</source>
        <translation>Le nom du jeu de niveaux fait %1 caractères ; il ne peut pas en dépasser %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The level set name may not contain a double quote</source>
        <translation>Le nom du jeu de niveaux ne peut pas contenir de guillemet double</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level set name may not contain a line break</source>
        <translation>Le nom du jeu de niveaux ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The level set name may not contain Ctrl+Z</source>
        <translation>Le nom du jeu de niveaux ne peut pas contenir Ctrl+Z</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The level set name may not contain &apos;%1&apos;: only Latin-1 characters fit in a level file</source>
        <translation>Le nom du jeu de niveaux ne peut pas contenir « %1 » : seuls les caractères Latin-1 tiennent dans un fichier de niveaux</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>A level set holds 1 to %1 levels, not %2</source>
        <translation>Un jeu de niveaux contient de 1 à %1 niveaux, pas %2</translation>
    </message>
</context>
<context>
    <name>krv::LevelSetDocument</name>
    <message>
        <location filename="../src/model/levelsetdocument.cpp" line="+21"/>
        <source>Can&apos;t add; a level set holds at most %1 levels!</source>
        <translation>Ajout impossible : un jeu de niveaux contient au plus %1 niveaux !</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up To Date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>undone: %1</source>
        <translation>annulé : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>redone: %1</source>
        <translation>rétabli : %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Ball X</source>
        <translation>Balle X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ball Y</source>
        <translation>Balle Y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of level %2: &apos;%3&apos; is not a valid integer value</source>
        <translation>%1 du niveau %2 : « %3 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is stored as %3</source>
        <translation>%1 : %2 est enregistré comme %3</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>There is no cell %1 on the board</source>
        <translation>Il n&apos;y a pas de case %1 sur le plateau</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+149"/>
        <source>level added</source>
        <translation>niveau ajouté</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Can&apos;t delete; not enough levels!</source>
        <translation>Suppression impossible : pas assez de niveaux !</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is no place %1 for a level</source>
        <translation>Il n&apos;y a pas de position %1 pour un niveau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>level %1 duplicated as level %2</source>
        <translation>niveau %1 dupliqué en niveau %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>level pasted as level %1</source>
        <translation>niveau collé en niveau %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>level %1 inserted</source>
        <translation>niveau %1 inséré</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>level %1 moved to %2</source>
        <translation>niveau %1 déplacé en %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>level %1 mirrored</source>
        <translation>niveau %1 mis en miroir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>level %1 cleared</source>
        <translation>niveau %1 vidé</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+18"/>
        <source>new level file created</source>
        <translation>nouveau fichier de niveaux créé</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>There is no level %1; the set holds %2</source>
        <translation>Il n&apos;y a pas de niveau %1 ; le jeu en contient %2</translation>
    </message>
</context>
<context>
    <name>krv::LevelWarnings</name>
    <message>
        <location filename="../src/model/levelwarnings.cpp" line="+13"/>
        <source>no brick to clear</source>
        <translation>aucune brique à casser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ball starts at column %1, row %2, outside the playing area (columns 0 to %3, rows 0 to %4)</source>
        <translation>la balle part de la colonne %1, ligne %2, hors de l&apos;aire de jeu (colonnes 0 à %3, lignes 0 à %4)</translation>
    </message>
</context>
<context>
    <name>krv::MainMenu</name>
    <message>
        <location filename="../src/ui/mainmenu.cpp" line="+65"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Load</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save &amp;&amp; &amp;Compile</source>
        <translation>Enregistrer et &amp;compiler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xport for Calculator...</source>
        <translation>E&amp;xporter pour la calculatrice...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export &amp;Pictures...</source>
        <translation>Exporter des &amp;images...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import Calculator File...</source>
        <translation>Im&amp;porter un fichier de calculatrice...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Build Tools Folder...</source>
        <translation>&amp;Dossier des outils de compilation...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open Build Tools Folder</source>
        <translation>Ouvrir le dossier des ou&amp;tils de compilation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+111"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+109"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Copy Level &amp;Picture</source>
        <translation>Copier l&apos;&amp;image du niveau</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Level Set &amp;Name</source>
        <translation>Nom du &amp;jeu de niveaux</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Ball &amp;X</source>
        <translation>Balle &amp;X</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Ball &amp;Y</source>
        <translation>Balle &amp;Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Next Level</source>
        <translation>Niveau &amp;suivant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Level</source>
        <translation>Niveau &amp;précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Go to Level...</source>
        <translation>&amp;Aller au niveau...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Insert Level</source>
        <translation>&amp;Insérer un niveau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Duplicate Level</source>
        <translation>&amp;Dupliquer le niveau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Level &amp;Earlier</source>
        <translation>Déplacer le niveau plus &amp;tôt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move Level &amp;Later</source>
        <translation>Déplacer le niveau plus ta&amp;rd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy Level</source>
        <translation>&amp;Copier le niveau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>P&amp;aste Level</source>
        <translation>Co&amp;ller le niveau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Mirror Left-Right</source>
        <translation>&amp;Miroir gauche-droite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clea&amp;r Level</source>
        <translation>Vid&amp;er le niveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level &amp;Overview</source>
        <translation>&amp;Vue d&apos;ensemble des niveaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos de KRV</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the build tools folder %1: no file manager took it</source>
        <translation>Impossible d&apos;ouvrir le dossier des outils de compilation %1 : aucun gestionnaire de fichiers ne l&apos;a pris en charge</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Vider la liste des fichiers récents</translation>
    </message>
</context>
<context>
    <name>krv::MainWindow</name>
    <message>
        <location filename="../src/ui/mainwindow.cpp" line="+128"/>
        <source>TI-83 Karvelin Level Editor</source>
        <translation>Éditeur de niveaux Karvelin pour TI-83</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Level Editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>KRV Version:</source>
        <translation>Version de KRV :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status Line</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Only one level set can be open at a time: %1 was opened, not %2.</source>
        <translation>Un seul jeu de niveaux peut être ouvert à la fois : %1 a été ouvert, pas %2.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no recovery copy</source>
        <translation>aucune copie de récupération</translation>
    </message>
</context>
<context>
    <name>krv::PictureCommands</name>
    <message>
        <location filename="../src/commands/picturecommands.cpp" line="+38"/>
        <source>exporting the pictures failed</source>
        <translation>l&apos;exportation des images a échoué</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Pictures</source>
        <translation>Exporter des images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>exported the sheet of all levels to %1</source>
        <translation>planche de tous les niveaux exportée vers %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>exported the picture of level %1 to %2</source>
        <translation>image du niveau %1 exportée vers %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>File %1 exists, overwrite?</source>
        <translation>Le fichier %1 existe, l&apos;écraser ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 files of the pictures exist already, %2 among them: overwrite them?</source>
        <translation>%1 fichiers de ces images existent déjà, dont %2 : les écraser ?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>exported the pictures of all levels to %1 through %2</source>
        <translation>images de tous les niveaux exportées de %1 à %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copied the picture of level %1</source>
        <translation>image du niveau %1 copiée</translation>
    </message>
</context>
<context>
    <name>krv::PictureOptionsDialog</name>
    <message>
        <location filename="../src/ui/pictureoptionsdialog.cpp" line="+39"/>
        <source>C&amp;urrent level</source>
        <translation>Niveau act&amp;uel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All levels</source>
        <translation>&amp;Tous les niveaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One &amp;file per level</source>
        <translation>Un &amp;fichier par niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One &amp;sheet with every level</source>
        <translation>Une &amp;planche avec tous les niveaux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Pictures</source>
        <translation>Exporter des images</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sca&amp;le:</source>
        <translation>Éc&amp;helle :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
</context>
<context>
    <name>krv::QtPrompts</name>
    <message>
        <location filename="../src/ui/qtprompts.cpp" line="+41"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+11"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Recover Unsaved Work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Go to Level</source>
        <translation>Aller au niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level (1 to %1):</source>
        <translation>Niveau (1 à %1) :</translation>
    </message>
</context>
<context>
    <name>krv::ReadFile</name>
    <message>
        <location filename="../src/levelfile/readfile.cpp" line="+31"/>
        <source>The file is too large to be a level file</source>
        <translation>Le fichier est trop gros pour être un fichier de niveaux</translation>
    </message>
</context>
<context>
    <name>krv::ReadProgressWindow</name>
    <message>
        <location filename="../src/ui/readprogresswindow.cpp" line="+46"/>
        <source>Processsing, Please Wait</source>
        <translation>Traitement en cours, veuillez patienter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
</context>
<context>
    <name>krv::RecoveryCopy</name>
    <message>
        <location filename="../src/commands/recoverycopy.cpp" line="+129"/>
        <source>Unsaved work cannot be copied (%1)</source>
        <translation>Le travail non enregistré ne peut pas être copié (%1)</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Unsaved work cannot be copied into the recovery folder %1 (%2)</source>
        <translation>Le travail non enregistré ne peut pas être copié dans le dossier de récupération %1 (%2)</translation>
    </message>
    <message>
        <location line="-196"/>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may not be written</source>
        <translation>%1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>its lock %1 cannot be made</source>
        <translation>son verrou %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>krv::RecoveryCopyFile</name>
    <message>
        <location filename="../src/commands/recoverycopyfile.cpp" line="+38"/>
        <source>the copy ends within its header</source>
        <translation>la copie s&apos;arrête dans son en-tête</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1:&quot; expected</source>
        <translation>« %1: » attendu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>this is no recovery copy of this editor</source>
        <translation>ce n&apos;est pas une copie de récupération de cet éditeur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the time of the copy is not readable</source>
        <translation>l&apos;heure de la copie n&apos;est pas lisible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an empty line expected after the header</source>
        <translation>ligne vide attendue après l&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>krv::SafeSave</name>
    <message>
        <location filename="../src/levelfile/safesave.cpp" line="+211"/>
        <source>File access denied: %1 is another user&apos;s symbolic link in a folder that every user may write, and is not followed</source>
        <translation>Accès au fichier refusé : %1 est un lien symbolique d&apos;un autre utilisateur dans un dossier où tous les utilisateurs peuvent écrire, et il n&apos;est pas suivi</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>%1; the old file is kept as %2</source>
        <translation>%1 ; l&apos;ancien fichier est conservé sous %2</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>%1 has been replaced, but its folder could not be synced to the disk (%2): after a power loss the old file may come back</source>
        <translation>%1 a été remplacé, mais son dossier n&apos;a pas pu être synchronisé sur le disque (%2) : après une coupure de courant, l&apos;ancien fichier pourrait revenir</translation>
    </message>
</context>
<context>
    <name>krv::SettingsPanel</name>
    <message>
        <location filename="../src/ui/settingspanel.cpp" line="+70"/>
        <source>Arrow Change is Breakable</source>
        <translation>Inverseur cassable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop Levels</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The level set name is full: at most %1 characters fit</source>
        <translation>Le nom du jeu de niveaux est plein : %1 caractères au plus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Level File Name</source>
        <translation>Nom du jeu de niveaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points to new Life</source>
        <translation>Points pour une vie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x 100</source>
        <translation>x 100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bonus Points</source>
        <translation>Points bonus</translation>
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
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>krv::SystemLauncher</name>
    <message>
        <location filename="../src/commands/systemlauncher.cpp" line="+18"/>
        <source>Cannot start zasm for &quot;%1&quot;: zasm.bat cannot take a name holding &quot;%2&quot;; rename the level file</source>
        <translation>Impossible de lancer zasm pour « %1 » : zasm.bat n&apos;accepte pas un nom contenant « %2 » ; renommez le fichier de niveaux</translation>
    </message>
    <message>
        <location filename="../src/commands/systemlauncher_posix.cpp" line="+18"/>
        <source>Cannot start zasm.bat: Wine is not installed on this system (no &quot;wine&quot; program on the PATH), and the DevPac83 tools need it to run</source>
        <translation>Impossible de lancer zasm.bat : Wine n&apos;est pas installé sur ce système (aucun programme « wine » dans le PATH), et les outils DevPac83 en ont besoin pour fonctionner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot start %1 in %2</source>
        <translation>Impossible de lancer %1 dans %2</translation>
    </message>
    <message>
        <location filename="../src/commands/systemlauncher_windows.cpp" line="+20"/>
        <source>Cannot start %1 in %2: %3</source>
        <translation>Impossible de lancer %1 dans %2 : %3</translation>
    </message>
</context>
<context>
    <name>krv::TypedLevel</name>
    <message numerus="yes">
        <location filename="../src/levelfile/typedlevel.cpp" line="+58"/>
        <source>row %1 of the level holds %n values; a row has %2</source>
        <translation>
            <numerusform>la ligne %1 du niveau contient %n valeur ; une ligne en a %2</numerusform>
            <numerusform>la ligne %1 du niveau contient %n valeurs ; une ligne en a %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>row %2 holds &quot;%1&quot;, which is no byte value from $00 to $FF</source>
        <translation>la ligne %2 contient « %1 », qui n&apos;est pas une valeur d&apos;octet de $00 à $FF</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the ball line needs the ball&apos;s column and row</source>
        <translation>la ligne de la balle doit donner sa colonne et sa ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is no line of &quot;.db&quot; and the values of %2</source>
        <translation>« %1 » n&apos;est pas une ligne « .db » suivie des valeurs de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the text ends before %1</source>
        <translation>le texte s&apos;arrête avant %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the ball line</source>
        <translation>la ligne de la balle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the ball&apos;s %1 &quot;%2&quot; is not a valid integer value</source>
        <translation>la %1 « %2 » de la balle n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>krv::VersionInfo</name>
    <message>
        <location filename="../src/ui/versioninfo.cpp" line="+36"/>
        <source>Debug Build</source>
        <translation>Version de débogage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-Release Build</source>
        <translation>Version préliminaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patched Build</source>
        <translation>Version corrigée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Build</source>
        <translation>Version privée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>InfoInferred</source>
        <translation>Infos déduites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special Build</source>
        <translation>Version spéciale</translation>
    </message>
</context>
<context>
    <name>krv::WorkRecovery</name>
    <message>
        <location filename="../src/ui/workrecovery.cpp" line="+39"/>
        <source>%1.<byte value="xd"/>
Should the editor end unexpectedly, the changes since the last save would be lost: save them to keep them.</source>
        <translation>%1.<byte value="xd"/>
Si l&apos;éditeur s&apos;arrêtait de façon inattendue, les modifications faites depuis le dernier enregistrement seraient perdues : enregistrez-les pour les conserver.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Recovery copies left alone: %1. Each belongs to an editor whose lock this user may not test, such as one that another user started with these folders.</source>
        <translation>Copies de récupération laissées telles quelles : %1. Chacune appartient à un éditeur dont cet utilisateur ne peut pas vérifier le verrou, par exemple un éditeur qu&apos;un autre utilisateur a lancé avec ces dossiers.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 was not opened over the recovered work: save the work, then open the file</source>
        <translation>%1 n&apos;a pas été ouvert pour ne pas remplacer le travail récupéré : enregistrez le travail, puis ouvrez le fichier</translation>
    </message>
</context>
</TS>
