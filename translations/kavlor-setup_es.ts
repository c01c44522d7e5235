<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>Acerca de la instalación</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Ruta:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>&amp;Carpetas disponibles:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Unidades:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Pulse Terminar para completar la instalación.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>¡Instalación completada!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Carpeta de instalación</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Hecho por los desarrolladores de Kavlor</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Inserte el disco siguiente</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Información Léame</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Elegir carpeta de programas</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Para instalar en esta carpeta, pulse Siguiente.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Para instalar en otra carpeta, pulse Examinar y elija otra carpeta.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Puede renunciar a instalar este programa pulsando Cancelar para salir de la instalación.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Instalar la actualización de Comctl32.Dll después.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>La instalación ya tiene los datos necesarios para copiar los archivos del programa. Para revisar o cambiar algún ajuste, pulse Atrás. Si está conforme, pulse Siguiente para empezar a copiar.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Elegir la ubicación de destino</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Empezar a copiar archivos</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Instalación completa</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Salir de la instalación</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Lea el siguiente contrato de licencia. Use la barra de desplazamiento o la tecla Av Pág para ver el resto del contrato.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>¿Acepta todas las condiciones de este contrato de licencia? Si elige No, la instalación se cerrará. Para instalar [name], debe aceptar este contrato.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>El programa necesita al menos [kb] KB de espacio en disco.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>No crear iconos de programa</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>La instalación de [name] en su ordenador ha terminado.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Ya puede iniciar el programa con los iconos creados.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Sí, quiero ver el archivo Léame</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Sí, reiniciar el ordenador ahora</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;No, lo reiniciaré más tarde</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>[name] se instalará en la siguiente carpeta.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>[name] se instalará en el siguiente directorio.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Se añadirán iconos de programa a la carpeta de programas indicada abajo. Puede escribir un nombre de carpeta nuevo o elegir uno de la lista de carpetas existentes. Pulse Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Bienvenido a la instalación de [name]. Se instalará [name/ver] en su ordenador.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Se recomienda encarecidamente salir de todos los programas de Windows antes de ejecutar esta instalación.&#xd;
&#xd;
Pulse Cancelar para salir de la instalación y cierre los programas que estén abiertos. Pulse Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Elija la carpeta de instalación y pulse Aceptar.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>La instalación no pudo reiniciar el ordenador. Reinícielo usted mismo.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Inserte el disco %1 y pulse Aceptar.&#xd;
&#xd;
Si los archivos de este disco están en una carpeta distinta de la que se muestra abajo, escriba la ruta correcta o pulse Examinar.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Inserte el disco %1 y pulse Aceptar.&#xd;
&#xd;
Si los archivos de este disco están en un directorio distinto del que se muestra abajo, escriba la ruta correcta o pulse Examinar.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>No se encontró el archivo &quot;%1&quot; en &quot;%2&quot;. Inserte el disco correcto o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>No se encontró el archivo &quot;%1&quot; en &quot;%2&quot;. Inserte el disco correcto o elija otro directorio.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Indique la ubicación del disco siguiente y pulse Aceptar.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>La instalación ha hecho cambios en su ordenador y se recomienda reiniciarlo ahora. ¿Desea hacerlo ahora?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Se produjo un error al abrir el archivo Léame.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>La instalación no ha terminado. Si sale ahora, el programa no se instalará.&#xd;
&#xd;
Puede volver a ejecutar la instalación en otro momento para completarla.&#xd;
&#xd;
¿Salir de la instalación?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>No se puede crear un archivo en el directorio de destino porque contiene demasiados archivos</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>No se puede instalar en una ruta UNC. Para instalar en una red, conecte una unidad de red.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Debe escribir una ruta completa con letra de unidad; por ejemplo:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>El nombre del directorio no puede contener ninguno de estos caracteres después de los dos puntos:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>La unidad elegida no existe. Elija otra.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Debe escribir un nombre de grupo.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>El nombre del grupo no puede contener ninguno de estos caracteres:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Ya hay otra instalación en curso en este ordenador. Termínela primero y vuelva a ejecutar la instalación.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Se interrumpió una instalación anterior de %1. Ahora se desharán los cambios que hizo.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>La instalación no se completó.&#xd;
&#xd;
Corrija el problema y vuelva a ejecutar la instalación.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Creando carpetas...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Copiando los archivos del programa...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Creando iconos de programa...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Creando entradas INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Creando entradas del registro...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Creando datos de desinstalación...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>El archivo existente es más reciente que el que se quiere instalar. Se recomienda conservar el archivo existente.&#xd;
&#xd;
¿Desea conservar el archivo existente?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>El archivo existente es de solo lectura.&#xd;
&#xd;
Pulse Reintentar para quitar la protección y volver a intentarlo, Omitir para saltar este archivo o Anular para cancelar la instalación.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>La instalación necesita al menos %1 KB libres, pero la unidad elegida solo tiene %2 KB disponibles.&#xd;
&#xd;
¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>La carpeta de instalación &apos;%1&apos; no existe. &#xd;
&#xd;
¿Desea que se cree?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Este programa no funciona en Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Este programa debe ejecutarse en Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Los archivos de instalación están dañados o no son compatibles con esta versión. Corrija el problema u obtenga una copia nueva del programa.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Los archivos de instalación están dañados. Obtenga una copia nueva del programa.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>No se encontró el archivo de script que necesita la instalación. Si el problema continúa, póngase en contacto con el fabricante del programa.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalación</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>¿Seguro que desea quitar por completo %1 y todos sus componentes?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 se quitó correctamente de su ordenador.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>No se pudieron quitar algunos elementos de %1.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>No se pudieron quitar algunos elementos de %1. Puede quitarlos a mano:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Hay una instalación en curso en este ordenador. Termínela primero y vuelva a ejecutar la desinstalación. No se quitó nada.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>El idioma que se habla (de, fr, pt_BR, ...); si no, el del escritorio</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>mostrar lo que contiene el soporte de esta carpeta (o archivo único) y comprobar todos sus datos</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>la carpeta de la máquina (por defecto: $KAVLOR_MACHINE, si no $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>instalar con los valores del soporte, sin ventana ni preguntas</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>ejecutar las ventanas sin pantalla, leyendo órdenes de la entrada estándar</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>semilla del generador aleatorio (sin ventana)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>el tamaño de pantalla para --headless, como ANCHOxALTO</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>la carpeta con SETUP.0 (por defecto: el soporte añadido a este programa, si no su carpeta)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>carpeta de instalación (por defecto: la del soporte, en Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>carpeta de programas de los iconos (por defecto: la del soporte)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>no crear iconos de programa</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>no iniciar los programas que el soporte inicia tras instalar</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL ARCHIVO DESPLAZSCRIPT DESPLAZDATOS: un soporte de un solo archivo</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: instala Kavlor desde su soporte de instalación</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>no preguntar nada: quitar todo salvo los archivos compartidos, mostrar lo quitado y lo que quedó</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, luego el primer archivo del desinstalador y el registro de desinstalación</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: quita un programa que instaló kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ayuda y terminar</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Instalación de %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Instalación de Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>otra instalación lo usa</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>como root en una máquina que no es la predeterminada: poner las entradas de menú para todos los usuarios en los menús del sistema</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>con --silent: escribir todo lo que dice y cada archivo que copia en FILE</translation>
    </message>
</context>
</TS>
