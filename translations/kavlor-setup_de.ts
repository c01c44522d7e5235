<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;Über Setup...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>Über Setup</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>Verfügbare &amp;Ordner:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>Lauf&amp;werke:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Klicken Sie auf Fertig stellen, um Setup abzuschließen.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Installation abgeschlossen!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Installationsordner</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Von den Kavlor-Entwicklern</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Bitte nächste Diskette einlegen</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Programminformationen</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Liesmich-Informationen</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Programmordner auswählen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Klicken Sie auf Weiter, um in diesen Ordner zu installieren.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Um in einen anderen Ordner zu installieren, klicken Sie auf Durchsuchen und wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Sie können auf die Installation verzichten, indem Sie auf Abbrechen klicken und Setup beenden.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Nach Setup das Comctl32.Dll-Update installieren.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>Setup hat genug Angaben, um mit dem Kopieren der Programmdateien zu beginnen. Um Einstellungen zu prüfen oder zu ändern, klicken Sie auf Zurück. Wenn Sie mit den Einstellungen zufrieden sind, klicken Sie auf Weiter, um das Kopieren zu beginnen.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Zielort wählen</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Kopieren der Dateien starten</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Setup abgeschlossen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Setup beenden</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Nicht genug Speicherplatz</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung. Mit der Bildlaufleiste oder der Taste Bild ab sehen Sie den Rest der Vereinbarung.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Nehmen Sie alle Bedingungen dieser Lizenzvereinbarung an? Wenn Sie Nein wählen, wird Setup beendet. Um [name] zu installieren, müssen Sie die Vereinbarung annehmen.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Das Programm benötigt mindestens [kb] KB Speicherplatz.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Keine Programmsymbole erstellen</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>Setup hat [name] auf Ihrem Computer installiert.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Sie können das Programm jetzt über die angelegten Programmsymbole starten.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Ja, ich möchte die Liesmich-Datei sehen</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Ja, Computer jetzt neu starten</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Nein, ich starte den Computer später neu</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>Setup installiert [name] in den folgenden Ordner.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>Setup installiert [name] in das folgende Verzeichnis.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Setup legt im unten genannten Programmordner Programmsymbole an. Sie können einen neuen Ordnernamen eingeben oder einen vorhandenen Ordner aus der Liste wählen. Klicken Sie auf Weiter.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Willkommen beim Setup von [name]. Es installiert [name/ver] auf Ihrem Computer.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Es wird dringend empfohlen, alle Windows-Programme zu beenden, bevor Sie dieses Setup ausführen.&#xd;
&#xd;
Klicken Sie auf Abbrechen, um Setup zu verlassen, und schließen Sie dann alle laufenden Programme. Klicken Sie auf Weiter, um mit dem Setup fortzufahren.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Bitte wählen Sie den Installationsordner und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>Setup konnte den Computer nicht neu starten. Bitte starten Sie ihn selbst neu.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Bitte legen Sie Diskette %1 ein und klicken Sie auf OK.&#xd;
&#xd;
Wenn die Dateien dieser Diskette in einem anderen Ordner als dem unten angezeigten liegen, geben Sie den richtigen Pfad ein oder klicken Sie auf Durchsuchen.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Bitte legen Sie Diskette %1 ein und klicken Sie auf OK.&#xd;
&#xd;
Wenn die Dateien dieser Diskette in einem anderen Verzeichnis als dem unten angezeigten liegen, geben Sie den richtigen Pfad ein oder klicken Sie auf Durchsuchen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Die Datei &quot;%1&quot; wurde in &quot;%2&quot; nicht gefunden. Bitte legen Sie die richtige Diskette ein oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Die Datei &quot;%1&quot; wurde in &quot;%2&quot; nicht gefunden. Bitte legen Sie die richtige Diskette ein oder wählen Sie ein anderes Verzeichnis.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Bitte geben Sie den Ort der nächsten Diskette an und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>Setup hat Ihren Computer geändert; es wird empfohlen, ihn jetzt neu zu starten. Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Beim Öffnen der Liesmich-Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>Setup ist nicht abgeschlossen. Wenn Sie jetzt beenden, wird das Programm nicht installiert.&#xd;
&#xd;
Sie können Setup später erneut ausführen, um die Installation abzuschließen.&#xd;
&#xd;
Setup beenden?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Im Zielverzeichnis kann keine Datei angelegt werden, weil es zu viele Dateien enthält</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Setup kann nicht auf einen UNC-Pfad installieren. Um in ein Netzwerk zu installieren, verbinden Sie ein Netzlaufwerk.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Sie müssen einen vollständigen Pfad mit Laufwerksbuchstaben eingeben, zum Beispiel:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>Der Verzeichnisname darf nach dem Doppelpunkt keines der folgenden Zeichen enthalten:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>Das gewählte Laufwerk existiert nicht. Bitte wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Sie müssen einen Gruppennamen eingeben.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>Der Gruppenname darf keines der folgenden Zeichen enthalten:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Auf diesem Computer läuft bereits ein Setup. Bitte schließen Sie es zuerst ab und starten Sie Setup dann erneut.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Eine frühere Installation von %1 wurde unterbrochen. Setup macht ihre Änderungen jetzt rückgängig.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>Setup wurde nicht abgeschlossen.&#xd;
&#xd;
Bitte beheben Sie das Problem und führen Sie Setup erneut aus.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Ordner werden angelegt...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Programmdateien werden kopiert...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Programmsymbole werden angelegt...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>INI-Einträge werden angelegt...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Registrierungseinträge werden angelegt...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Deinstallationsdaten werden angelegt...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Die vorhandene Datei ist neuer als die, die Setup installieren will. Es wird empfohlen, die vorhandene Datei zu behalten.&#xd;
&#xd;
Möchten Sie die vorhandene Datei behalten?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Die vorhandene Datei ist schreibgeschützt.&#xd;
&#xd;
Klicken Sie auf Wiederholen, um den Schreibschutz aufzuheben und es erneut zu versuchen, auf Ignorieren, um diese Datei zu überspringen, oder auf Abbrechen, um die Installation abzubrechen.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>Setup benötigt für die Installation mindestens %1 KB freien Speicherplatz, auf dem gewählten Laufwerk sind aber nur %2 KB frei.&#xd;
&#xd;
Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>Der Installationsordner &apos;%1&apos; existiert nicht. &#xd;
&#xd;
Soll Setup ihn für Sie anlegen?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Dieses Programm läuft nicht unter Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Dieses Programm muss unter Windows NT laufen.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Die Setup-Dateien sind beschädigt oder passen nicht zu dieser Setup-Version. Bitte beheben Sie das Problem oder besorgen Sie sich eine neue Kopie des Programms.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Die Setup-Dateien sind beschädigt. Bitte besorgen Sie sich eine neue Kopie des Programms.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Die Setup-Skriptdatei, die Setup benötigt, wurde nicht gefunden. Wenn das Problem bleibt, wenden Sie sich bitte an den Hersteller des Programms.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Möchten Sie %1 und alle zugehörigen Komponenten wirklich vollständig entfernen?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 wurde erfolgreich von Ihrem Computer entfernt.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Einige Teile von %1 konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Einige Teile von %1 konnten nicht entfernt werden. Sie können sie von Hand entfernen:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Auf diesem Computer läuft Setup. Bitte schließen Sie es zuerst ab und starten Sie die Deinstallation dann erneut. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Die Sprache (de, fr, pt_BR, ...); sonst die des Desktops</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>ausgeben, was das Medium in diesem Ordner (oder diese eine Datei) enthält, und alle Daten prüfen</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>der Ordner der Maschine (Vorgabe: $KAVLOR_MACHINE, sonst $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>mit den Vorgaben des Mediums installieren, ohne Fenster und ohne Fragen</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>die Fenster ohne Bildschirm laufen lassen und Befehle von der Standardeingabe lesen</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>Startwert des Zufallsgenerators (ohne Fenster)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>die Bildschirmgröße für --headless, als BREITExHÖHE</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>der Ordner mit SETUP.0 (Vorgabe: das an dieses Programm angehängte Medium, sonst sein Ordner)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>Installationsordner (Vorgabe: der des Mediums, unter Programme)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>Programmordner der Symbole (Vorgabe: der des Mediums)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>keine Programmsymbole anlegen</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>die Programme, die das Medium nach der Installation startet, nicht starten</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL DATEI SKRIPTOFFSET DATENOFFSET: ein Medium in einer Datei</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: installiert Kavlor von seinem Installationsmedium</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>nichts fragen: alles außer gemeinsam genutzten Dateien entfernen, ausgeben, was entfernt wurde und was blieb</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, dann die erste Datei des Deinstallationsprogramms und das Deinstallationsprotokoll</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: entfernt ein Programm, das kavlor-setup installiert hat</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und enden</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Die Version ausgeben und enden</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>%1 Setup </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Kavlor Setup</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>eine andere Installation verwendet es</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>als root auf einer Maschine, die nicht die Standardmaschine ist: die Menüeinträge für alle Benutzer in die Menüs des Systems legen</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>mit --silent: alles, was es sagt, und jede Datei, die es kopiert, in FILE schreiben</translation>
    </message>
</context>
</TS>
