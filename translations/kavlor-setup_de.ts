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
        <translation>Bitte legen Sie die nächste Diskette ein</translation>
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
        <translation>Setup fügt dem unten genannten Programmordner Programmsymbole hinzu. Sie können einen neuen Ordnernamen eingeben oder einen aus der Liste der vorhandenen Ordner wählen. Klicken Sie auf Weiter.</translation>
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
Klicken Sie auf Abbrechen, um Setup zu verlassen, und schließen Sie alle laufenden Programme. Klicken Sie auf Weiter, um mit dem Setup fortzufahren.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Die Sprache (de, fr, pt_BR, ...); sonst die des Desktops</translation>
    </message>
</context>
</TS>
