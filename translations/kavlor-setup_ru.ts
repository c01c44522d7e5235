<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;О программе установки...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>О программе установки</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Путь:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>Доступные &amp;папки:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Диски:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Нажмите «Готово», чтобы завершить установку.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Установка завершена!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Папка установки</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Создано разработчиками Kavlor</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Вставьте следующий диск</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Файл «Прочти меня»</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Всё готово к установке</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Выбор папки программы</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Чтобы установить в эту папку, нажмите «Далее».</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Чтобы установить в другую папку, нажмите «Обзор» и выберите другую папку.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Вы можете отказаться от установки, нажав «Отмена» и выйдя из программы установки.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Установить потом обновление Comctl32.Dll.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>У программы установки есть всё, чтобы начать копирование файлов. Чтобы просмотреть или изменить настройки, нажмите «Назад». Если всё верно, нажмите «Далее», чтобы начать копирование.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Выбор места установки</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Начало копирования файлов</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Выход из установки</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Прочтите следующее лицензионное соглашение. Чтобы увидеть остальную часть, используйте полосу прокрутки или клавишу Page Down.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Принимаете ли вы все условия этого лицензионного соглашения? Если выбрать «Нет», установка будет закрыта. Чтобы установить [name], нужно принять соглашение.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Программе нужно не менее [kb] КБ места на диске.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Не создавать значки программы</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>Установка [name] на ваш компьютер завершена.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Теперь программу можно запустить с помощью созданных значков.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Да, я хочу прочитать файл «Прочти меня»</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Да, перезагрузить компьютер сейчас</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Нет, я перезагружу компьютер позже</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>[name] будет установлен в следующую папку.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>[name] будет установлен в следующий каталог.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Значки программы будут добавлены в папку программ, указанную ниже. Вы можете ввести новое имя папки или выбрать её из списка существующих папок. Нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Вас приветствует программа установки [name]. Она установит [name/ver] на ваш компьютер.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Настоятельно рекомендуется закрыть все программы Windows перед запуском этой установки.&#xd;
&#xd;
Нажмите «Отмена», чтобы выйти из установки, и закройте запущенные программы. Нажмите «Далее», чтобы продолжить установку.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Выберите папку установки и нажмите OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>Не удалось перезагрузить компьютер. Сделайте это вручную.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Вставьте диск %1 и нажмите OK.&#xd;
&#xd;
Если файлы с этого диска находятся в другой папке, а не в показанной ниже, введите правильный путь или нажмите «Обзор».</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Вставьте диск %1 и нажмите OK.&#xd;
&#xd;
Если файлы с этого диска находятся в другом каталоге, а не в показанном ниже, введите правильный путь или нажмите «Обзор».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Файл &quot;%1&quot; не найден в &quot;%2&quot;. Вставьте нужный диск или выберите другую папку.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Файл &quot;%1&quot; не найден в &quot;%2&quot;. Вставьте нужный диск или выберите другой каталог.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Укажите расположение следующего диска и нажмите OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>Программа установки изменила настройки компьютера, и его рекомендуется сейчас перезагрузить. Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>При открытии файла «Прочти меня» произошла ошибка.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>Установка не завершена. Если выйти сейчас, программа не будет установлена.&#xd;
&#xd;
Вы можете запустить установку позже, чтобы завершить её.&#xd;
&#xd;
Выйти из установки?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Не удаётся создать файл в целевом каталоге: в нём слишком много файлов</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Установка по пути UNC невозможна. Чтобы установить в сеть, подключите сетевой диск.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Введите полный путь с буквой диска, например:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>Имя каталога не может содержать после двоеточия ни один из следующих символов:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>Выбранный диск не существует. Выберите другой.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Введите имя группы.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>Имя группы не может содержать ни один из следующих символов:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>На этом компьютере уже идёт другая установка. Сначала завершите её, затем запустите установку снова.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Предыдущая установка %1 была прервана. Сейчас её изменения будут отменены.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>Установка не была завершена.&#xd;
&#xd;
Устраните проблему и запустите установку снова.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Создание папок...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Копирование файлов программы...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Создание значков программы...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Создание записей INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Создание записей реестра...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Создание данных для удаления...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Существующий файл новее устанавливаемого. Рекомендуется сохранить существующий файл.&#xd;
&#xd;
Сохранить существующий файл?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Существующий файл доступен только для чтения.&#xd;
&#xd;
Нажмите «Повтор», чтобы снять защиту и попробовать снова, «Пропустить», чтобы пропустить этот файл, или «Прервать», чтобы отменить установку.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>Для установки нужно не менее %1 КБ свободного места, а на выбранном диске доступно только %2 КБ.&#xd;
&#xd;
Всё равно продолжить?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>Папка установки «%1» не существует. &#xd;
&#xd;
Создать её?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Эта программа не работает в Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Эта программа должна работать в Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Файлы установки повреждены или несовместимы с этой версией программы установки. Устраните проблему или получите новую копию программы.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Файлы установки повреждены. Получите новую копию программы.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Файл сценария, нужный программе установки, не найден. Если проблема повторится, обратитесь к поставщику программы.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Вы действительно хотите полностью удалить %1 и все его компоненты?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 успешно удалён с компьютера.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Некоторые элементы %1 удалить не удалось.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Некоторые элементы %1 удалить не удалось. Их можно удалить вручную:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>На этом компьютере идёт установка. Сначала завершите её, затем запустите удаление снова. Ничего не удалено.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Язык программы (de, fr, pt_BR, ...); иначе язык рабочего стола</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>показать, что содержит носитель в этой папке (или один файл), и проверить все его данные</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>папка машины (по умолчанию: $KAVLOR_MACHINE, иначе $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>установить с настройками носителя, без окон и вопросов</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>запустить окна без экрана, читая команды со стандартного ввода</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>начальное значение генератора случайных чисел (без окна)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>размер экрана для --headless, как ШИРИНАxВЫСОТА</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>папка с SETUP.0 (по умолчанию: носитель, приложенный к этой программе, иначе её папка)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>папка установки (по умолчанию: папка носителя в Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>папка программ для значков (по умолчанию: указанная носителем)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>не создавать значки программы</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>не запускать программы, которые носитель запускает после установки</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL ФАЙЛ СМЕЩЕНИЕСЦЕНАРИЯ СМЕЩЕНИЕДАННЫХ: носитель в одном файле</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: устанавливает Kavlor с установочного носителя</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>ничего не спрашивать: удалить всё, кроме общих файлов, показать, что удалено и что осталось</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, затем первый файл программы удаления и журнал удаления</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: удаляет программу, установленную kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Показать эту справку и выйти</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Показать версию и выйти</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Установка %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Установка Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>используется другой установкой</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>от root на машине, которая не является машиной по умолчанию: поместить пункты меню для всех пользователей в системные меню</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>с --silent: записывать в FILE всё, что она сообщает, и каждый копируемый файл</translation>
    </message>
</context>
</TS>
