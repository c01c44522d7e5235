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
        <translation>À propos de Setup</translation>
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
        <translation>Choisir le dossier de programmes</translation>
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
        <translation>Début de la copie des fichiers</translation>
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
        <translation>Bienvenue dans l&apos;installation de [name]. Ce programme va installer [name/ver] sur votre ordinateur.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>Il est vivement conseillé de quitter tous les programmes Windows avant de lancer cette installation.&#xd;
&#xd;
Cliquez sur Annuler pour quitter l&apos;installation puis fermez les programmes ouverts. Cliquez sur Suivant pour poursuivre l&apos;installation.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>La langue à parler (de, fr, pt_BR, ...) ; sinon celle du bureau</translation>
    </message>
</context>
</TS>
