<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далі &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;Про програму встановлення...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>Про програму встановлення</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>О&amp;гляд...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Шлях:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>Доступні &amp;теки:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Диски:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Натисніть «Готово», щоб завершити встановлення.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Встановлення завершено!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Тека встановлення</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Створено розробниками Kavlor</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Вставте наступний диск</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Відомості про програму</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Файл «Прочитай мене»</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Усе готово до встановлення</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибір теки</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Вибір теки програми</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Встановлення</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Щоб встановити в цю теку, натисніть «Далі».</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Ласкаво просимо!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Вітання</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Щоб встановити в іншу теку, натисніть «Огляд» і виберіть іншу теку.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Ви можете відмовитися від встановлення, натиснувши «Скасувати» і вийшовши з програми встановлення.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Встановити потім оновлення Comctl32.Dll.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>Програма встановлення має все, щоб почати копіювання файлів. Щоб переглянути або змінити налаштування, натисніть «Назад». Якщо все гаразд, натисніть «Далі», щоб почати копіювання.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Ліцензійна угода</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Вибір місця встановлення</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Початок копіювання файлів</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Встановлення завершено</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Вихід із встановлення</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Недостатньо місця на диску</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>Тека не існує</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Прочитайте наведену ліцензійну угоду. Щоб побачити решту, скористайтеся смугою прокручування або клавішею Page Down.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Чи приймаєте ви всі умови цієї ліцензійної угоди? Якщо вибрати «Ні», встановлення буде закрито. Щоб встановити [name], потрібно прийняти угоду.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Програмі потрібно щонайменше [kb] КБ місця на диску.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Не створювати значки програми</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>Встановлення [name] на ваш комп&apos;ютер завершено.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Тепер програму можна запустити за допомогою створених значків.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Так, я хочу прочитати файл «Прочитай мене»</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Так, перезавантажити комп&apos;ютер зараз</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Ні, я перезавантажу комп&apos;ютер пізніше</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>[name] буде встановлено в таку теку.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>[name] буде встановлено в такий каталог.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Значки програми буде додано до теки програм, указаної нижче. Ви можете ввести нову назву теки або вибрати її зі списку наявних тек. Натисніть «Далі», щоб продовжити.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Вас вітає програма встановлення [name]. Вона встановить [name/ver] на ваш комп&apos;ютер.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Наполегливо рекомендується закрити всі програми Windows перед запуском цього встановлення.&#xd;
&#xd;
Натисніть «Скасувати», щоб вийти зі встановлення, і закрийте запущені програми. Натисніть «Далі», щоб продовжити встановлення.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Виберіть теку встановлення і натисніть OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>Не вдалося перезавантажити комп&apos;ютер. Зробіть це вручну.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Вставте диск %1 і натисніть OK.&#xd;
&#xd;
Якщо файли з цього диска лежать в іншій теці, а не в показаній нижче, введіть правильний шлях або натисніть «Огляд».</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Вставте диск %1 і натисніть OK.&#xd;
&#xd;
Якщо файли з цього диска лежать в іншому каталозі, а не в показаному нижче, введіть правильний шлях або натисніть «Огляд».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Файл &quot;%1&quot; не знайдено в &quot;%2&quot;. Вставте потрібний диск або виберіть іншу теку.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Файл &quot;%1&quot; не знайдено в &quot;%2&quot;. Вставте потрібний диск або виберіть інший каталог.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Укажіть розташування наступного диска і натисніть OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>Програма встановлення змінила налаштування комп&apos;ютера, і його рекомендується зараз перезавантажити. Перезавантажити зараз?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Під час відкриття файлу «Прочитай мене» сталася помилка.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>Встановлення не завершено. Якщо вийти зараз, програму не буде встановлено.&#xd;
&#xd;
Ви можете запустити встановлення пізніше, щоб завершити його.&#xd;
&#xd;
Вийти зі встановлення?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Не вдається створити файл у цільовому каталозі: у ньому забагато файлів</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Встановлення за шляхом UNC неможливе. Щоб встановити в мережу, підключіть мережевий диск.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Введіть повний шлях із літерою диска, наприклад:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>Назва каталогу не може містити після двокрапки жодного з таких символів:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>Вибраний диск не існує. Виберіть інший.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Введіть назву групи.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>Назва групи не може містити жодного з таких символів:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>На цьому комп&apos;ютері вже йде інше встановлення. Спершу завершіть його, потім запустіть встановлення знову.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Попереднє встановлення %1 було перервано. Зараз його зміни буде скасовано.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>Встановлення не було завершено.&#xd;
&#xd;
Усуньте проблему і запустіть встановлення знову.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Створення тек...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Копіювання файлів програми...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Створення значків програми...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Створення записів INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Створення записів реєстру...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Створення даних для видалення...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Наявний файл новіший за встановлюваний. Рекомендується зберегти наявний файл.&#xd;
&#xd;
Зберегти наявний файл?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Наявний файл доступний лише для читання.&#xd;
&#xd;
Натисніть «Повторити», щоб зняти захист і спробувати знову, «Пропустити», щоб пропустити цей файл, або «Перервати», щоб скасувати встановлення.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>Для встановлення потрібно щонайменше %1 КБ вільного місця, а на вибраному диску доступно лише %2 КБ.&#xd;
&#xd;
Усе одно продовжити?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>Тека встановлення «%1» не існує. &#xd;
&#xd;
Створити її?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Ця програма не працює у Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Ця програма має працювати у Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Файли встановлення пошкоджено або вони несумісні з цією версією програми встановлення. Усуньте проблему або отримайте нову копію програми.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Файли встановлення пошкоджено. Отримайте нову копію програми.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Файл сценарію, потрібний програмі встановлення, не знайдено. Якщо проблема повториться, зверніться до постачальника програми.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Видалення</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Ви справді хочете повністю видалити %1 і всі його компоненти?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 успішно видалено з комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Деякі елементи %1 видалити не вдалося.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Деякі елементи %1 видалити не вдалося. Їх можна видалити вручну:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>На цьому комп&apos;ютері йде встановлення. Спершу завершіть його, потім запустіть видалення знову. Нічого не видалено.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Мова програми (de, fr, pt_BR, ...); інакше мова робочого столу</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>показати, що містить носій у цій теці (або один файл), і перевірити всі його дані</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>тека машини (типово: $KAVLOR_MACHINE, інакше $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>встановити з налаштуваннями носія, без вікон і запитань</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>запустити вікна без екрана, читаючи команди зі стандартного введення</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>початкове значення генератора випадкових чисел (без вікна)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>розмір екрана для --headless, як ШИРИНАxВИСОТА</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>тека з SETUP.0 (типово: носій, доданий до цієї програми, інакше її тека)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>тека встановлення (типово: тека носія в Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>тека програм для значків (типово: указана носієм)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>не створювати значки програми</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>не запускати програми, які носій запускає після встановлення</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL ФАЙЛ ЗСУВСЦЕНАРІЮ ЗСУВДАНИХ: носій в одному файлі</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: встановлює Kavlor з інсталяційного носія</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>нічого не питати: видалити все, крім спільних файлів, показати, що видалено і що залишилося</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, потім перший файл програми видалення і журнал видалення</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: видаляє програму, встановлену kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Показати версію і вийти</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Встановлення %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Встановлення Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>використовується іншим встановленням</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>від root на машині, яка не є типовою: помістити пункти меню для всіх користувачів у системні меню</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>з --silent: записувати у файл FILE усе, що вона повідомляє, і кожен файл, який копіює</translation>
    </message>
</context>
</TS>
