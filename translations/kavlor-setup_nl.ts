<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; V&amp;orige</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Voltooien</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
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
        <translation>&amp;Over Setup...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>Over Setup</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Bl&amp;aderen...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Pad:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>Beschikbare &amp;mappen:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Stations:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Klik op Voltooien om Setup af te ronden.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Installatie voltooid!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Installatiemap</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Gemaakt door de Kavlor-ontwikkelaars</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Plaats de volgende schijf</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Programma-informatie</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Leesmij-informatie</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Programmamap kiezen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Klik op Volgende om in deze map te installeren.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Klik op Bladeren en kies een andere map om in een andere map te installeren.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>U kunt afzien van de installatie door op Annuleren te klikken en Setup te verlaten.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Na Setup de Comctl32.Dll-update installeren.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>Setup heeft genoeg gegevens om de programmabestanden te kopiëren. Klik op Vorige om instellingen te bekijken of te wijzigen. Bent u tevreden met de instellingen, klik dan op Volgende om het kopiëren te beginnen.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Doellocatie kiezen</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Bestanden kopiëren</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Setup voltooid</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Setup afsluiten</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Onvoldoende schijfruimte</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>Map bestaat niet</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Lees de volgende licentieovereenkomst. Gebruik de schuifbalk of de toets Page Down om de rest van de overeenkomst te lezen.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Gaat u akkoord met alle voorwaarden van deze licentieovereenkomst? Kiest u Nee, dan wordt Setup gesloten. Om [name] te installeren moet u akkoord gaan met deze overeenkomst.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Het programma heeft minstens [kb] KB schijfruimte nodig.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Geen programmapictogrammen maken</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>Setup heeft [name] op uw computer geïnstalleerd.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> U kunt het programma nu starten met de gemaakte programmapictogrammen.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Ja, ik wil het Leesmij-bestand bekijken</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Ja, de computer nu opnieuw starten</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Nee, ik start de computer later opnieuw</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>Setup installeert [name] in de volgende map.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>Setup installeert [name] in de volgende directory.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Setup voegt programmapictogrammen toe aan de programmamap hieronder. U kunt een nieuwe mapnaam typen of er een kiezen uit de lijst met bestaande mappen. Klik op Volgende om door te gaan.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Welkom bij de installatie van [name]. Hiermee wordt [name/ver] op uw computer geïnstalleerd.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Het wordt sterk aangeraden alle Windows-programma&apos;s af te sluiten voordat u deze Setup uitvoert.&#xd;
&#xd;
Klik op Annuleren om Setup te verlaten en sluit dan de programma&apos;s die nog draaien. Klik op Volgende om verder te gaan met Setup.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Kies de installatiemap en klik op OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>Setup kon de computer niet opnieuw starten. Doe dit zelf.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Plaats schijf %1 en klik op OK.&#xd;
&#xd;
Staan de bestanden van deze schijf in een andere map dan hieronder getoond, typ dan het juiste pad of klik op Bladeren.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Plaats schijf %1 en klik op OK.&#xd;
&#xd;
Staan de bestanden van deze schijf in een andere directory dan hieronder getoond, typ dan het juiste pad of klik op Bladeren.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Het bestand &quot;%1&quot; is niet gevonden in &quot;%2&quot;. Plaats de juiste schijf of kies een andere map.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Het bestand &quot;%1&quot; is niet gevonden in &quot;%2&quot;. Plaats de juiste schijf of kies een andere directory.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Geef de locatie van de volgende schijf op en klik op OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>Setup heeft uw computer gewijzigd en u wordt aangeraden de computer nu opnieuw te starten. Wilt u dat nu doen?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Er is een fout opgetreden bij het openen van het Leesmij-bestand.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>Setup is niet voltooid. Als u nu stopt, wordt het programma niet geïnstalleerd.&#xd;
&#xd;
U kunt Setup later opnieuw uitvoeren om de installatie te voltooien.&#xd;
&#xd;
Setup afsluiten?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Kan geen bestand maken in de doeldirectory omdat die te veel bestanden bevat</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Setup kan niet naar een UNC-pad installeren. Om in een netwerk te installeren, moet u een netwerkstation koppelen.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>U moet een volledig pad met stationsletter opgeven, bijvoorbeeld:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>De directorynaam mag na de dubbele punt geen van de volgende tekens bevatten:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>Het gekozen station bestaat niet. Kies een ander.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>U moet een groepsnaam opgeven.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>De groepsnaam mag geen van de volgende tekens bevatten:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Er draait al een andere Setup op deze computer. Rond die eerst af en start Setup dan opnieuw.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Een eerdere installatie van %1 is onderbroken. Setup maakt de wijzigingen ervan nu ongedaan.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>Setup is niet voltooid.&#xd;
&#xd;
Los het probleem op en voer Setup opnieuw uit.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Mappen maken...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Programmabestanden kopiëren...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Programmapictogrammen maken...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>INI-vermeldingen maken...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Registervermeldingen maken...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Verwijderingsgegevens maken...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Het bestaande bestand is nieuwer dan het bestand dat Setup wil installeren. Het wordt aangeraden het bestaande bestand te houden.&#xd;
&#xd;
Wilt u het bestaande bestand houden?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Het bestaande bestand is alleen-lezen.&#xd;
&#xd;
Klik op Opnieuw om alleen-lezen op te heffen en het opnieuw te proberen, op Negeren om dit bestand over te slaan of op Afbreken om de installatie te annuleren.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>Setup heeft minstens %1 KB vrije ruimte nodig, maar het gekozen station heeft maar %2 KB vrij.&#xd;
&#xd;
Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>De installatiemap &apos;%1&apos; bestaat niet. &#xd;
&#xd;
Wilt u dat Setup hem maakt?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Dit programma werkt niet onder Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Dit programma moet onder Windows NT draaien.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>De installatiebestanden zijn beschadigd of passen niet bij deze versie van Setup. Los het probleem op of haal een nieuwe kopie van het programma.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>De installatiebestanden zijn beschadigd. Haal een nieuwe kopie van het programma.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Het Setup-scriptbestand dat Setup nodig heeft, is niet gevonden. Blijft het probleem bestaan, neem dan contact op met de leverancier van het programma.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Weet u zeker dat u %1 en al zijn onderdelen volledig wilt verwijderen?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 is van uw computer verwijderd.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Sommige onderdelen van %1 konden niet verwijderd worden.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Sommige onderdelen van %1 konden niet verwijderd worden. U kunt ze zelf verwijderen:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Setup draait op deze computer. Rond het eerst af en start het verwijderen dan opnieuw. Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>De taal om te spreken (de, fr, pt_BR, ...); anders die van het bureaublad</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>tonen wat het medium in deze map (of dit ene bestand) bevat en alle gegevens controleren</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>de map van de machine (standaard: $KAVLOR_MACHINE, anders $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>installeren met de standaardwaarden van het medium, zonder venster of vragen</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>de vensters zonder scherm laten draaien en opdrachten van de standaardinvoer lezen</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>startwaarde van de toevalsgenerator (zonder venster)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>de schermgrootte voor --headless, als BREEDTExHOOGTE</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>de map met SETUP.0 (standaard: het medium achter dit programma, anders zijn map)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>installatiemap (standaard: die van het medium, onder Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>programmamap van de pictogrammen (standaard: die van het medium)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>geen programmapictogrammen maken</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>de programma&apos;s die het medium na de installatie start, niet starten</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL BESTAND SCRIPTOFFSET DATAOFFSET: een medium in één bestand</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: installeert Kavlor van zijn installatiemedium</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>niets vragen: alles behalve gedeelde bestanden verwijderen, tonen wat verwijderd is en wat bleef</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, dan het eerste bestand van het verwijderprogramma en het verwijderlogboek</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: verwijdert een programma dat kavlor-setup installeerde</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Deze help tonen en stoppen</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>De versie tonen en stoppen</translation>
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
        <translation>een andere installatie gebruikt het</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>als root op een machine die niet de standaardmachine is: de menu-items voor alle gebruikers in de menu&apos;s van het systeem zetten</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>met --silent: alles wat het zegt en elk bestand dat het kopieert naar FILE schrijven</translation>
    </message>
</context>
</TS>
