<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>Informazioni sull&apos;installazione</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Percorso:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>&amp;Cartelle disponibili:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Unità:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Fare clic su Fine per completare l&apos;installazione.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Installazione completata!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Cartella di installazione</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Realizzato dagli sviluppatori di Kavlor</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Inserire il disco successivo</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Informazioni Leggimi</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Pronto per l&apos;installazione</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Scegli la cartella</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Scegli la cartella dei programmi</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Per installare in questa cartella, fare clic su Avanti.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Per installare in un&apos;altra cartella, fare clic su Sfoglia e sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>È possibile rinunciare all&apos;installazione facendo clic su Annulla per uscire.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Installa poi l&apos;aggiornamento di Comctl32.Dll.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>L&apos;installazione ha tutte le informazioni per copiare i file del programma. Per rivedere o cambiare le impostazioni, fare clic su Indietro. Se vanno bene, fare clic su Avanti per iniziare la copia.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Scelta della destinazione</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Inizio della copia dei file</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Esci dall&apos;installazione</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Leggere il seguente contratto di licenza. Usare la barra di scorrimento o il tasto Pag giù per vedere il resto del contratto.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Accettate tutte le condizioni di questo contratto di licenza? Se scegliete No, l&apos;installazione si chiuderà. Per installare [name] dovete accettare il contratto.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Il programma richiede almeno [kb] KB di spazio su disco.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Non creare icone del programma</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>L&apos;installazione di [name] sul computer è terminata.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Ora è possibile avviare il programma con le icone create.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Sì, voglio vedere il file Leggimi</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Sì, riavvia il computer ora</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;No, riavvierò il computer più tardi</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>[name] verrà installato nella seguente cartella.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>[name] verrà installato nella seguente directory.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Le icone del programma verranno aggiunte alla cartella dei programmi indicata sotto. È possibile scrivere un nuovo nome o sceglierne uno dall&apos;elenco delle cartelle esistenti. Fare clic su Avanti per continuare.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Benvenuti nell&apos;installazione di [name]. Verrà installato [name/ver] sul computer.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Si consiglia vivamente di chiudere tutti i programmi Windows prima di eseguire questa installazione.&#xd;
&#xd;
Fare clic su Annulla per uscire e chiudere i programmi aperti. Fare clic su Avanti per continuare l&apos;installazione.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Scegliere la cartella di installazione e fare clic su OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>Impossibile riavviare il computer. Riavviarlo manualmente.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Inserire il disco %1 e fare clic su OK.&#xd;
&#xd;
Se i file di questo disco si trovano in una cartella diversa da quella mostrata sotto, scrivere il percorso giusto o fare clic su Sfoglia.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Inserire il disco %1 e fare clic su OK.&#xd;
&#xd;
Se i file di questo disco si trovano in una directory diversa da quella mostrata sotto, scrivere il percorso giusto o fare clic su Sfoglia.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Il file &quot;%1&quot; non è stato trovato in &quot;%2&quot;. Inserire il disco giusto o scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Il file &quot;%1&quot; non è stato trovato in &quot;%2&quot;. Inserire il disco giusto o scegliere un&apos;altra directory.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Indicare la posizione del disco successivo e fare clic su OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>L&apos;installazione ha modificato il computer e si consiglia di riavviarlo ora. Riavviare adesso?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Si è verificato un errore aprendo il file Leggimi.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>L&apos;installazione non è terminata. Uscendo ora, il programma non verrà installato.&#xd;
&#xd;
È possibile eseguire di nuovo l&apos;installazione in un altro momento per completarla.&#xd;
&#xd;
Uscire dall&apos;installazione?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Impossibile creare un file nella directory di destinazione perché contiene troppi file</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Impossibile installare su un percorso UNC. Per installare in rete, connettere un&apos;unità di rete.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Scrivere un percorso completo con la lettera dell&apos;unità, per esempio:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>Il nome della directory non può contenere nessuno di questi caratteri dopo i due punti:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>L&apos;unità scelta non esiste. Sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Scrivere il nome di un gruppo.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>Il nome del gruppo non può contenere nessuno di questi caratteri:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Un&apos;altra installazione è in corso su questo computer. Terminarla prima, poi eseguire di nuovo l&apos;installazione.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Un&apos;installazione precedente di %1 è stata interrotta. Le sue modifiche verranno ora annullate.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>L&apos;installazione non è stata completata.&#xd;
&#xd;
Correggere il problema ed eseguire di nuovo l&apos;installazione.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Creazione delle cartelle...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Copia dei file del programma...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Creazione delle icone...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Creazione delle voci INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Creazione delle voci del registro...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Creazione dei dati di disinstallazione...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Il file esistente è più recente di quello da installare. Si consiglia di conservare il file esistente.&#xd;
&#xd;
Conservare il file esistente?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Il file esistente è di sola lettura.&#xd;
&#xd;
Fare clic su Riprova per togliere la sola lettura e riprovare, su Ignora per saltare il file o su Interrompi per annullare l&apos;installazione.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>L&apos;installazione richiede almeno %1 KB liberi, ma l&apos;unità scelta ne ha solo %2 KB.&#xd;
&#xd;
Continuare comunque?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>La cartella di installazione &apos;%1&apos; non esiste. &#xd;
&#xd;
Crearla?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Questo programma non funziona con Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Questo programma deve funzionare con Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>I file di installazione sono danneggiati o non compatibili con questa versione. Correggere il problema o procurarsi una nuova copia del programma.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>I file di installazione sono danneggiati. Procurarsi una nuova copia del programma.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Il file di script richiesto dall&apos;installazione non è stato trovato. Se il problema persiste, contattare il produttore del programma.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstallazione</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Rimuovere completamente %1 e tutti i suoi componenti?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 è stato rimosso dal computer.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Alcuni elementi di %1 non sono stati rimossi.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Alcuni elementi di %1 non sono stati rimossi. È possibile rimuoverli a mano:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Un&apos;installazione è in corso su questo computer. Terminarla prima, poi eseguire di nuovo la disinstallazione. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>La lingua da parlare (de, fr, pt_BR, ...); altrimenti quella del desktop</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>mostrare cosa contiene il supporto in questa cartella (o file unico) e controllarne tutti i dati</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>la cartella della macchina (predefinita: $KAVLOR_MACHINE, altrimenti $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>installare con le impostazioni del supporto, senza finestre né domande</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>far funzionare le finestre senza schermo, leggendo i comandi dallo standard input</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>seme del generatore casuale (senza finestra)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>la dimensione dello schermo per --headless, come LARGHEZZAxALTEZZA</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>la cartella con SETUP.0 (predefinita: il supporto aggiunto a questo programma, altrimenti la sua cartella)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>cartella di installazione (predefinita: quella del supporto, in Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>cartella dei programmi delle icone (predefinita: quella del supporto)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>non creare icone del programma</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>non avviare i programmi che il supporto avvia dopo l&apos;installazione</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL FILE OFFSETSCRIPT OFFSETDATI: un supporto in un solo file</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: installa Kavlor dal suo supporto di installazione</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>non chiedere nulla: rimuovere tutto tranne i file condivisi, mostrare cosa è stato rimosso e cosa è rimasto</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, poi il primo file del programma di disinstallazione e il registro di disinstallazione</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: rimuove un programma installato da kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrare questo aiuto e uscire</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostrare la versione e uscire</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Installazione di %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Installazione di Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>un&apos;altra installazione lo usa</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>come root su una macchina che non è quella predefinita: metti le voci di menu per tutti gli utenti nei menu del sistema</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>con --silent: scrivi in FILE tutto ciò che dice e ogni file che copia</translation>
    </message>
</context>
</TS>
