<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;O instalatorze...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>O instalatorze</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>Ś&amp;cieżka:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>Dostępne &amp;foldery:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Napędy:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Kliknij Zakończ, aby zakończyć instalację.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Instalacja zakończona!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Folder instalacji</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Autorzy: twórcy Kavlora</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Włóż następny dysk</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informacje o programie</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Informacje Czytaj to</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Gotowy do instalacji</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Wybierz folder programu</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instalator</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Aby zainstalować w tym folderze, kliknij Dalej.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Witamy!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Aby zainstalować w innym folderze, kliknij Przeglądaj i wybierz inny folder.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Możesz zrezygnować z instalacji, klikając Anuluj i wychodząc z instalatora.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Zainstaluj potem aktualizację Comctl32.Dll.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>Instalator ma już dość informacji, by skopiować pliki programu. Aby przejrzeć lub zmienić ustawienia, kliknij Wstecz. Jeśli ustawienia są dobre, kliknij Dalej, aby rozpocząć kopiowanie.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Wybierz miejsce docelowe</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Rozpocznij kopiowanie plików</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Instalacja zakończona</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Wyjdź z instalatora</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Za mało miejsca na dysku</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>Folder nie istnieje</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Przeczytaj poniższą umowę licencyjną. Użyj paska przewijania lub klawisza Page Down, aby zobaczyć resztę umowy.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Czy akceptujesz wszystkie warunki tej umowy licencyjnej? Jeśli wybierzesz Nie, instalator zostanie zamknięty. Aby zainstalować program [name], musisz zaakceptować umowę.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Program wymaga co najmniej [kb] KB miejsca na dysku.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Nie twórz ikon programu</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>Instalator zakończył instalowanie programu [name] na komputerze.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Możesz teraz uruchomić program za pomocą utworzonych ikon.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Tak, chcę zobaczyć plik Czytaj to</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Tak, uruchom komputer ponownie teraz</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Nie, uruchomię komputer ponownie później</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>Instalator zainstaluje program [name] w następującym folderze.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>Instalator zainstaluje program [name] w następującym katalogu.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Instalator doda ikony programu do folderu programu podanego niżej. Możesz wpisać nową nazwę folderu albo wybrać jeden z listy istniejących folderów. Kliknij Dalej, aby kontynuować.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Witamy w instalatorze programu [name]. Zainstaluje on program [name/ver] na komputerze.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Zdecydowanie zaleca się zamknięcie wszystkich programów Windows przed uruchomieniem tego instalatora.&#xd;
&#xd;
Kliknij Anuluj, aby wyjść z instalatora, a następnie zamknij uruchomione programy. Kliknij Dalej, aby kontynuować instalację.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Wybierz folder instalacji i kliknij OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>Instalator nie mógł ponownie uruchomić komputera. Zrób to ręcznie.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Włóż dysk %1 i kliknij OK.&#xd;
&#xd;
Jeśli pliki z tego dysku znajdują się w innym folderze niż pokazany niżej, wpisz właściwą ścieżkę lub kliknij Przeglądaj.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Włóż dysk %1 i kliknij OK.&#xd;
&#xd;
Jeśli pliki z tego dysku znajdują się w innym katalogu niż pokazany niżej, wpisz właściwą ścieżkę lub kliknij Przeglądaj.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Nie znaleziono pliku &quot;%1&quot; w &quot;%2&quot;. Włóż właściwy dysk lub wybierz inny folder.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Nie znaleziono pliku &quot;%1&quot; w &quot;%2&quot;. Włóż właściwy dysk lub wybierz inny katalog.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Podaj położenie następnego dysku i kliknij OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>Instalator zmienił ustawienia komputera i zaleca się teraz jego ponowne uruchomienie. Czy zrobić to teraz?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Wystąpił błąd przy otwieraniu pliku Czytaj to.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>Instalacja nie jest zakończona. Jeśli teraz wyjdziesz, program nie zostanie zainstalowany.&#xd;
&#xd;
Możesz uruchomić instalator ponownie później, aby dokończyć instalację.&#xd;
&#xd;
Wyjść z instalatora?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Nie można utworzyć pliku w katalogu docelowym, bo zawiera on zbyt wiele plików</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Instalator nie może instalować w ścieżce UNC. Aby instalować w sieci, podłącz dysk sieciowy.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Musisz podać pełną ścieżkę z literą dysku, na przykład:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>Nazwa katalogu nie może zawierać po dwukropku żadnego z tych znaków:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>Wybrany napęd nie istnieje. Wybierz inny.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Musisz podać nazwę grupy.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>Nazwa grupy nie może zawierać żadnego z tych znaków:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Na tym komputerze działa już inny instalator. Najpierw go dokończ, a potem uruchom instalator ponownie.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Poprzednia instalacja programu %1 została przerwana. Instalator cofnie teraz wprowadzone przez nią zmiany.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>Instalacja nie została zakończona.&#xd;
&#xd;
Usuń problem i uruchom instalator ponownie.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Tworzenie folderów...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Kopiowanie plików programu...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Tworzenie ikon programu...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Tworzenie wpisów INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Tworzenie wpisów rejestru...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Tworzenie danych deinstalacji...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Istniejący plik jest nowszy od instalowanego. Zaleca się zachowanie istniejącego pliku.&#xd;
&#xd;
Czy zachować istniejący plik?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Istniejący plik jest tylko do odczytu.&#xd;
&#xd;
Kliknij Ponów, aby zdjąć ochronę i spróbować ponownie, Ignoruj, aby pominąć ten plik, lub Przerwij, aby anulować instalację.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>Instalator potrzebuje co najmniej %1 KB wolnego miejsca, ale na wybranym napędzie jest tylko %2 KB.&#xd;
&#xd;
Czy mimo to kontynuować?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>Folder instalacji &apos;%1&apos; nie istnieje. &#xd;
&#xd;
Czy instalator ma go utworzyć?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Ten program nie działa w systemie Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Ten program musi działać w systemie Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Pliki instalacyjne są uszkodzone lub niezgodne z tą wersją instalatora. Usuń problem lub zdobądź nową kopię programu.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Pliki instalacyjne są uszkodzone. Zdobądź nową kopię programu.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Nie znaleziono pliku skryptu wymaganego przez instalator. Jeśli problem się powtarza, skontaktuj się z dostawcą programu.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstalacja</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Czy na pewno usunąć całkowicie program %1 wraz ze wszystkimi składnikami?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>Program %1 został usunięty z komputera.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Nie udało się usunąć niektórych elementów programu %1.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Nie udało się usunąć niektórych elementów programu %1. Możesz usunąć je ręcznie:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Na tym komputerze działa instalator. Najpierw go dokończ, a potem uruchom deinstalację ponownie. Nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Język programu (de, fr, pt_BR, ...); inaczej język pulpitu</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>wypisz, co zawiera nośnik w tym folderze (lub pojedynczy plik), i sprawdź wszystkie dane</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>folder maszyny (domyślnie: $KAVLOR_MACHINE, inaczej $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>zainstaluj z ustawieniami nośnika, bez okna i bez pytań</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>uruchom okna bez ekranu, czytając polecenia ze standardowego wejścia</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>ziarno generatora losowego (bez okna)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>rozmiar ekranu dla --headless, jako SZEROKOŚĆxWYSOKOŚĆ</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>folder z SETUP.0 (domyślnie: nośnik dołączony do tego programu, inaczej jego folder)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>folder instalacji (domyślnie: ten z nośnika, w Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>folder programu dla ikon (domyślnie: ten z nośnika)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>nie twórz ikon programu</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>nie uruchamiaj programów, które nośnik uruchamia po instalacji</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL PLIK PRZESUNIĘCIESKRYPTU PRZESUNIĘCIEDANYCH: nośnik w jednym pliku</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: instaluje Kavlor z nośnika instalacyjnego</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>nic nie pytaj: usuń wszystko poza plikami wspólnymi, wypisz, co usunięto, a co zostało</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, potem pierwszy plik deinstalatora i dziennik deinstalacji</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: usuwa program zainstalowany przez kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Wypisz tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Wypisz wersję i zakończ</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Instalator %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Instalator Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>używa go inna instalacja</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>jako root na maszynie innej niż domyślna: umieść pozycje menu dla wszystkich użytkowników w menu systemu</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>z --silent: zapisuj do pliku FILE wszystko, co mówi, i każdy kopiowany plik</translation>
    </message>
</context>
</TS>
