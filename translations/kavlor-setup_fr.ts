<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>À propos de l&apos;installation</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Chemin :</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>&amp;Dossiers disponibles :</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Lecteurs :</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Cliquez sur Terminer pour achever l&apos;installation.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Installation terminée !</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Par les développeurs de Kavlor</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Insérez le disque suivant</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Fichier Lisez-moi</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Dossier de programmes</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Pour installer dans ce dossier, cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Pour installer dans un autre dossier, cliquez sur Parcourir et choisissez-en un autre.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Vous pouvez renoncer à installer ce programme en cliquant sur Annuler pour quitter l&apos;installation.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Installer la mise à jour de Comctl32.Dll ensuite.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>L&apos;installation dispose de toutes les informations pour copier les fichiers du programme. Pour revoir ou modifier des réglages, cliquez sur Précédent. S&apos;ils vous conviennent, cliquez sur Suivant pour commencer la copie.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Choix de l&apos;emplacement</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Début de la copie</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Quitter l&apos;installation</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>Dossier inexistant</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Veuillez lire le contrat de licence suivant. Utilisez la barre de défilement ou la touche Page suivante pour en voir la suite.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Acceptez-vous tous les termes de ce contrat de licence ? Si vous choisissez Non, l&apos;installation s&apos;arrêtera. Pour installer [name], vous devez accepter ce contrat.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>Le programme demande au moins [kb] Ko d&apos;espace disque.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Ne créer aucune icône de programme</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>L&apos;installation de [name] sur votre ordinateur est terminée.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Vous pouvez maintenant lancer le programme par ses icônes.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Oui, je veux lire le fichier Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Oui, redémarrer l&apos;ordinateur maintenant</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Non, je redémarrerai plus tard</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>[name] sera installé dans le dossier suivant.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>[name] sera installé dans le répertoire suivant.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Des icônes seront ajoutées au dossier de programmes ci-dessous. Vous pouvez taper un nouveau nom de dossier ou en choisir un dans la liste. Cliquez sur Suivant pour continuer.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Bienvenue dans l&apos;installation de [name]. Elle va installer [name/ver] sur votre ordinateur.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Il est vivement conseillé de quitter tous les programmes Windows avant de lancer cette installation.&#xd;
&#xd;
Cliquez sur Annuler pour quitter l&apos;installation, puis fermez les programmes ouverts. Cliquez sur Suivant pour poursuivre.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Choisissez le dossier d&apos;installation et cliquez sur OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>L&apos;installation n&apos;a pas pu redémarrer l&apos;ordinateur. Veuillez le redémarrer vous-même.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Insérez le disque %1 et cliquez sur OK.&#xd;
&#xd;
Si les fichiers de ce disque se trouvent dans un autre dossier que celui affiché ci-dessous, tapez le bon chemin ou cliquez sur Parcourir.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Insérez le disque %1 et cliquez sur OK.&#xd;
&#xd;
Si les fichiers de ce disque se trouvent dans un autre répertoire que celui affiché ci-dessous, tapez le bon chemin ou cliquez sur Parcourir.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>Le fichier &quot;%1&quot; est introuvable dans &quot;%2&quot;. Insérez le bon disque ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>Le fichier &quot;%1&quot; est introuvable dans &quot;%2&quot;. Insérez le bon disque ou choisissez un autre répertoire.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Indiquez l&apos;emplacement du disque suivant et cliquez sur OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>L&apos;installation a modifié votre ordinateur ; il est conseillé de le redémarrer maintenant. Voulez-vous le faire tout de suite ?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Une erreur s&apos;est produite à l&apos;ouverture du fichier Lisez-moi.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>L&apos;installation n&apos;est pas terminée. Si vous quittez maintenant, le programme ne sera pas installé.&#xd;
&#xd;
Vous pourrez relancer l&apos;installation plus tard pour la terminer.&#xd;
&#xd;
Quitter l&apos;installation ?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Impossible de créer un fichier dans le répertoire de destination : il contient trop de fichiers</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>L&apos;installation ne peut pas se faire vers un chemin UNC. Pour installer sur un réseau, connectez un lecteur réseau.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Vous devez taper un chemin complet avec la lettre du lecteur, par exemple :&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>Après les deux-points, le nom du répertoire ne peut contenir aucun des caractères suivants :&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>Le lecteur choisi n&apos;existe pas. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Vous devez taper un nom de groupe.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>Le nom du groupe ne peut contenir aucun des caractères suivants :&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Une autre installation est en cours sur cet ordinateur. Terminez-la d&apos;abord, puis relancez l&apos;installation.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Une installation précédente de %1 a été interrompue. Ses modifications vont maintenant être annulées.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>L&apos;installation n&apos;est pas allée à son terme.&#xd;
&#xd;
Corrigez le problème et relancez l&apos;installation.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Création des dossiers...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Copie des fichiers du programme...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Création des icônes...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Création des entrées INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Création des entrées du registre...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Création des données de désinstallation...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>Le fichier existant est plus récent que celui à installer. Il est conseillé de le garder.&#xd;
&#xd;
Voulez-vous garder le fichier existant ?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>Le fichier existant est en lecture seule.&#xd;
&#xd;
Cliquez sur Réessayer pour lever la lecture seule et réessayer, sur Ignorer pour passer ce fichier, ou sur Abandonner pour annuler l&apos;installation.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>L&apos;installation demande au moins %1 Ko d&apos;espace libre, mais le lecteur choisi n&apos;en a que %2 Ko.&#xd;
&#xd;
Voulez-vous continuer quand même ?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>Le dossier d&apos;installation &apos;%1&apos; n&apos;existe pas. &#xd;
&#xd;
Voulez-vous qu&apos;il soit créé ?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Ce programme ne fonctionne pas sous Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Ce programme doit fonctionner sous Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Les fichiers d&apos;installation sont endommagés ou incompatibles avec cette version. Corrigez le problème ou procurez-vous une nouvelle copie du programme.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Les fichiers d&apos;installation sont endommagés. Procurez-vous une nouvelle copie du programme.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>Le fichier de script d&apos;installation est introuvable. Si le problème persiste, contactez l&apos;éditeur du programme.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Voulez-vous vraiment supprimer complètement %1 et tous ses composants ?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>%1 a bien été supprimé de votre ordinateur.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Certains éléments de %1 n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Certains éléments de %1 n&apos;ont pas pu être supprimés. Vous pouvez les supprimer vous-même :&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Une installation est en cours sur cet ordinateur. Terminez-la d&apos;abord, puis relancez la désinstallation. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>La langue à parler (de, fr, pt_BR, ...) ; sinon celle du bureau</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>afficher ce que contient le support de ce dossier (ou ce fichier unique) et en vérifier toutes les données</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>le dossier de la machine (par défaut : $KAVLOR_MACHINE, sinon $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>installer avec les réglages du support, sans fenêtre ni question</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>faire tourner les fenêtres sans écran, en lisant les commandes sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>graine du générateur aléatoire (sans fenêtre)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>la taille de l&apos;écran pour --headless, en LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>le dossier contenant SETUP.0 (par défaut : le support ajouté à ce programme, sinon son dossier)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>dossier d&apos;installation (par défaut : celui du support, sous Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>dossier de programmes des icônes (par défaut : celui du support)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>ne créer aucune icône de programme</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>ne pas lancer les programmes que le support lance après l&apos;installation</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL FICHIER DÉCALAGESCRIPT DÉCALAGEDONNÉES : un support en un seul fichier</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup : installe Kavlor depuis son support d&apos;installation</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>ne rien demander : tout supprimer sauf les fichiers partagés, afficher ce qui a été supprimé et ce qui reste</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, puis le premier fichier du désinstalleur et le journal de désinstallation</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall : supprime un programme installé par kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher cette aide et terminer</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Afficher la version et terminer</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Installation de %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Installation de Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>une autre installation l&apos;utilise</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>en root sur une machine qui n&apos;est pas celle par défaut : mettre les entrées de menu pour tous les utilisateurs dans les menus du système</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>avec --silent : écrire tout ce qu&apos;il dit et chaque fichier qu&apos;il copie dans FILE</translation>
    </message>
</context>
</TS>
