<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Text</name>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>&amp;About Setup...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>About Setup</source>
        <translation>Sobre a instalação</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rocurar...</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Caminho:</translation>
    </message>
    <message>
        <source>Available &amp;Folders:</source>
        <translation>&amp;Pastas disponíveis:</translation>
    </message>
    <message>
        <source>Dri&amp;ves:</source>
        <translation>&amp;Unidades:</translation>
    </message>
    <message>
        <source>Click Finish to complete Setup.</source>
        <translation>Clique em Concluir para terminar a instalação.</translation>
    </message>
    <message>
        <source>Installation Completed!</source>
        <translation>Instalação concluída!</translation>
    </message>
    <message>
        <source>Installation Folder</source>
        <translation>Pasta de instalação</translation>
    </message>
    <message>
        <source>Made by the Kavlor developers</source>
        <translation>Feito pelos desenvolvedores do Kavlor</translation>
    </message>
    <message>
        <source>Please Insert the Next Disk</source>
        <translation>Insira o próximo disco</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informações do programa</translation>
    </message>
    <message>
        <source>Readme Information</source>
        <translation>Informações Leia-me</translation>
    </message>
    <message>
        <source>Ready To Install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Select Program Folder</source>
        <translation>Escolher pasta de programas</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <source>To install to this folder, click Next.</source>
        <translation>Para instalar nesta pasta, clique em Avançar.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>If you wish to install to a different folder, click Browse and select another folder.</source>
        <translation>Para instalar em outra pasta, clique em Procurar e escolha outra pasta.</translation>
    </message>
    <message>
        <source>You can choose not to install this program by clicking Cancel and exit Setup.</source>
        <translation>Você pode desistir de instalar este programa clicando em Cancelar para sair.</translation>
    </message>
    <message>
        <source>Install Comctl32.Dll Update after Setup.</source>
        <translation>Instalar depois a atualização do Comctl32.Dll.</translation>
    </message>
    <message>
        <source>Setup has enough information to start copying the Program Files. If you want to review or change any settings, click Back. If you are satisfied with the settings, click Next to begin copying files.</source>
        <translation>A instalação já tem as informações para copiar os arquivos do programa. Para rever ou mudar alguma opção, clique em Voltar. Se estiver tudo certo, clique em Avançar para começar a copiar.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Choose Destination Location</source>
        <translation>Escolher o local de destino</translation>
    </message>
    <message>
        <source>Start Copying Files</source>
        <translation>Começar a copiar os arquivos</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Exit Setup</source>
        <translation>Sair da instalação</translation>
    </message>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>Folder Does Not Exist</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>Please read the following License Agreement. Use the scroll bar or press the Page Down key to view the rest of the agreement.</source>
        <translation>Leia o contrato de licença a seguir. Use a barra de rolagem ou a tecla Page Down para ver o resto do contrato.</translation>
    </message>
    <message>
        <source>Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install [name], you must accept this agreement.</source>
        <translation>Você aceita todos os termos deste contrato de licença? Se escolher Não, a instalação será fechada. Para instalar o [name], você precisa aceitar este contrato.</translation>
    </message>
    <message>
        <source>The program requires at least [kb] KB of disk space.</source>
        <translation>O programa precisa de pelo menos [kb] KB de espaço em disco.</translation>
    </message>
    <message>
        <source>Don&apos;t create any Program Icons</source>
        <translation>Não criar ícones do programa</translation>
    </message>
    <message>
        <source>Setup has finished installing [name] on your computer.</source>
        <translation>A instalação do [name] no seu computador terminou.</translation>
    </message>
    <message>
        <source> You may now launch the program by clicking the program icons created.</source>
        <translation> Você já pode iniciar o programa pelos ícones criados.</translation>
    </message>
    <message>
        <source>Yes, I would like to view the Readme file</source>
        <translation>Sim, quero ver o arquivo Leia-me</translation>
    </message>
    <message>
        <source>&amp;Yes, restart my computer now</source>
        <translation>&amp;Sim, reiniciar o computador agora</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later</source>
        <translation>&amp;Não, vou reiniciar o computador depois</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following folder.</source>
        <translation>O [name] será instalado na pasta a seguir.</translation>
    </message>
    <message>
        <source>Setup will install [name] in the following directory.</source>
        <translation>O [name] será instalado no diretório a seguir.</translation>
    </message>
    <message>
        <source>Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or select one from the existing Folders list. Click Next to continue.</source>
        <translation>Ícones do programa serão adicionados à pasta de programas indicada abaixo. Você pode digitar um nome de pasta novo ou escolher um da lista de pastas existentes. Clique em Avançar para continuar.</translation>
    </message>
    <message>
        <source>Welcome to the [name] setup program. This will install [name/ver] on your computer.&#xd;
&#xd;
</source>
        <translation>Bem-vindo à instalação do [name]. Ela vai instalar o [name/ver] no seu computador.&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows Programs before running this Setup Program.&#xd;
&#xd;
Click Cancel to quit Setup and then close any programs you have running. Click Next to continue with the Setup Program.</source>
        <translation>É altamente recomendável sair de todos os programas do Windows antes de rodar esta instalação.&#xd;
&#xd;
Clique em Cancelar para sair da instalação e feche os programas abertos. Clique em Avançar para continuar.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Please choose the Installation Folder and click OK to continue.</source>
        <translation>Escolha a pasta de instalação e clique em OK.</translation>
    </message>
    <message>
        <source>Setup was unable to restart the computer. Please do this manually.</source>
        <translation>A instalação não conseguiu reiniciar o computador. Reinicie-o você mesmo.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a folder other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Insira o disco %1 e clique em OK.&#xd;
&#xd;
Se os arquivos deste disco estiverem numa pasta diferente da mostrada abaixo, digite o caminho certo ou clique em Procurar.</translation>
    </message>
    <message>
        <source>Please insert Disk %1 and click OK.&#xd;
&#xd;
If the files on this disk can be found in a directory other than the one displayed below, enter the correct path or click Browse.</source>
        <translation>Insira o disco %1 e clique em OK.&#xd;
&#xd;
Se os arquivos deste disco estiverem num diretório diferente do mostrado abaixo, digite o caminho certo ou clique em Procurar.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another folder.</source>
        <translation>O arquivo &quot;%1&quot; não foi encontrado em &quot;%2&quot;. Insira o disco certo ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be located in &quot;%2&quot;. Please insert the correct disk or select another directory.</source>
        <translation>O arquivo &quot;%1&quot; não foi encontrado em &quot;%2&quot;. Insira o disco certo ou escolha outro diretório.</translation>
    </message>
    <message>
        <source>Please specify the location of the Next Disk and click OK to continue.</source>
        <translation>Indique o local do próximo disco e clique em OK.</translation>
    </message>
    <message>
        <source>Setup has made changes to your computer and you are advised to restart your computer now. Would you like to do it now?</source>
        <translation>A instalação fez mudanças no seu computador e é recomendável reiniciá-lo agora. Deseja fazer isso agora?</translation>
    </message>
    <message>
        <source>An error occurred while trying to open the README file.</source>
        <translation>Ocorreu um erro ao abrir o arquivo Leia-me.</translation>
    </message>
    <message>
        <source>Setup is not complete. If you quit now, the program will not be installed.&#xd;
&#xd;
You may run the Setup program again at a another time to complete the installation.&#xd;
&#xd;
Exit Setup?</source>
        <translation>A instalação não terminou. Se você sair agora, o programa não será instalado.&#xd;
&#xd;
Você pode rodar a instalação de novo em outro momento para concluí-la.&#xd;
&#xd;
Sair da instalação?</translation>
    </message>
    <message>
        <source>Unable to create a file in the destination directory because it contains too many files</source>
        <translation>Não é possível criar um arquivo no diretório de destino porque ele contém arquivos demais</translation>
    </message>
    <message>
        <source>Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to map a network drive.</source>
        <translation>Não é possível instalar num caminho UNC. Para instalar numa rede, mapeie uma unidade de rede.</translation>
    </message>
    <message>
        <source>You must enter a full path with drive letter; for example:&#xd;
C:\APP</source>
        <translation>Digite um caminho completo com a letra da unidade, por exemplo:&#xd;
C:\APP</translation>
    </message>
    <message>
        <source>The directory name cannot include any of the following characters after the colon:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</source>
        <translation>O nome do diretório não pode conter nenhum destes caracteres depois dos dois-pontos:&#xd;
&#xd;
/ : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>The drive you selected does not exist. Please select another.</source>
        <translation>A unidade escolhida não existe. Escolha outra.</translation>
    </message>
    <message>
        <source>You must enter a group name.</source>
        <translation>Digite um nome de grupo.</translation>
    </message>
    <message>
        <source>The group name cannot include any of the following characters:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</source>
        <translation>O nome do grupo não pode conter nenhum destes caracteres:&#xd;
&#xd;
\ / : * ? &quot; &lt; &gt; | ,</translation>
    </message>
    <message>
        <source>Another Setup is running on this computer. Please finish it first, then run Setup again.</source>
        <translation>Outra instalação está em andamento neste computador. Termine-a primeiro e rode a instalação de novo.</translation>
    </message>
    <message>
        <source>A previous installation of %1 was interrupted. Setup will now undo the changes it made.</source>
        <translation>Uma instalação anterior do %1 foi interrompida. As mudanças que ela fez serão desfeitas agora.</translation>
    </message>
    <message>
        <source>Setup was not complete.&#xd;
&#xd;
Please correct the problem and run Setup again.</source>
        <translation>A instalação não foi concluída.&#xd;
&#xd;
Corrija o problema e rode a instalação de novo.</translation>
    </message>
    <message>
        <source>Creating Folders...</source>
        <translation>Criando pastas...</translation>
    </message>
    <message>
        <source>Copying Program files...</source>
        <translation>Copiando os arquivos do programa...</translation>
    </message>
    <message>
        <source>Creating Program icons...</source>
        <translation>Criando ícones do programa...</translation>
    </message>
    <message>
        <source>Creating INI entries...</source>
        <translation>Criando entradas INI...</translation>
    </message>
    <message>
        <source>Creating registry entries...</source>
        <translation>Criando entradas do registro...</translation>
    </message>
    <message>
        <source>Creating Uninstall information...</source>
        <translation>Criando dados de desinstalação...</translation>
    </message>
    <message>
        <source>Existing file is newer than the one Setup is trying to install. It is recommended that you keep the existing file.&#xd;
&#xd;
Do you want to keep the existing file?</source>
        <translation>O arquivo existente é mais novo que o que será instalado. É recomendável manter o arquivo existente.&#xd;
&#xd;
Deseja manter o arquivo existente?</translation>
    </message>
    <message>
        <source>The existing file is marked as read-only.&#xd;
&#xd;
Click Retry to remove the read-only setting and try again, Ignore to skip this file, or Abort to cancel installation.</source>
        <translation>O arquivo existente é somente leitura.&#xd;
&#xd;
Clique em Repetir para tirar a proteção e tentar de novo, em Ignorar para pular este arquivo ou em Anular para cancelar a instalação.</translation>
    </message>
    <message>
        <source>Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB available.&#xd;
&#xd;
Do you want to continue anyway?</source>
        <translation>A instalação precisa de pelo menos %1 KB livres, mas a unidade escolhida só tem %2 KB disponíveis.&#xd;
&#xd;
Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>The Installation Folder &apos;%1&apos; does not exist. &#xd;
&#xd;
Do you wish Setup to create it for you?</source>
        <translation>A pasta de instalação &apos;%1&apos; não existe. &#xd;
&#xd;
Deseja que ela seja criada?</translation>
    </message>
    <message>
        <source>This program will not run on Windows NT.</source>
        <translation>Este programa não roda no Windows NT.</translation>
    </message>
    <message>
        <source>This program must be run on Windows NT.</source>
        <translation>Este programa precisa rodar no Windows NT.</translation>
    </message>
    <message>
        <source>The setup files are corrupted, or are incompatible with this version of Setup. Please correct the problem or obtain a new copy of the program.</source>
        <translation>Os arquivos de instalação estão danificados ou não são compatíveis com esta versão. Corrija o problema ou obtenha uma nova cópia do programa.</translation>
    </message>
    <message>
        <source>The setup files are corrupted. Please obtain a new copy of the program.</source>
        <translation>Os arquivos de instalação estão danificados. Obtenha uma nova cópia do programa.</translation>
    </message>
    <message>
        <source>The Setup Script File, which is required by Setup, was not found. If problem presists, please contact the Program Vendor.</source>
        <translation>O arquivo de script de que a instalação precisa não foi encontrado. Se o problema continuar, entre em contato com o fabricante do programa.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalação</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove %1 and all of its components?</source>
        <translation>Tem certeza de que deseja remover completamente o %1 e todos os seus componentes?</translation>
    </message>
    <message>
        <source>%1 was successfully removed from your computer.</source>
        <translation>O %1 foi removido do seu computador.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed.</source>
        <translation>Alguns elementos do %1 não puderam ser removidos.</translation>
    </message>
    <message>
        <source>Some elements of %1 could not be removed. You can remove these by hand:&#xd;
%2</source>
        <translation>Alguns elementos do %1 não puderam ser removidos. Você pode removê-los manualmente:&#xd;
%2</translation>
    </message>
    <message>
        <source>Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing was removed.</source>
        <translation>Uma instalação está em andamento neste computador. Termine-a primeiro e rode a desinstalação de novo. Nada foi removido.</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>O idioma a falar (de, fr, pt_BR, ...); senão, o da área de trabalho</translation>
    </message>
    <message>
        <source>print what the medium in this folder (or single file) holds and check all its data</source>
        <translation>mostrar o que contém a mídia desta pasta (ou arquivo único) e verificar todos os seus dados</translation>
    </message>
    <message>
        <source>the machine&apos;s folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)</source>
        <translation>a pasta da máquina (padrão: $KAVLOR_MACHINE, senão $XDG_DATA_HOME/kavlor-machine)</translation>
    </message>
    <message>
        <source>install with the medium&apos;s defaults, without a window or questions</source>
        <translation>instalar com os padrões da mídia, sem janela nem perguntas</translation>
    </message>
    <message>
        <source>run the windows without a screen, reading commands from standard input</source>
        <translation>rodar as janelas sem tela, lendo comandos da entrada padrão</translation>
    </message>
    <message>
        <source>seed of the random generator (headless)</source>
        <translation>semente do gerador aleatório (sem janela)</translation>
    </message>
    <message>
        <source>the screen&apos;s size for --headless, as WIDTHxHEIGHT</source>
        <translation>o tamanho da tela para --headless, como LARGURAxALTURA</translation>
    </message>
    <message>
        <source>the folder holding SETUP.0 (default: the medium appended to this program, else its folder)</source>
        <translation>a pasta com SETUP.0 (padrão: a mídia anexada a este programa, senão a pasta dele)</translation>
    </message>
    <message>
        <source>installation folder (default: the medium&apos;s, under Program Files)</source>
        <translation>pasta de instalação (padrão: a da mídia, em Program Files)</translation>
    </message>
    <message>
        <source>program folder of the icons (default: the medium&apos;s)</source>
        <translation>pasta de programas dos ícones (padrão: a da mídia)</translation>
    </message>
    <message>
        <source>make no program icons</source>
        <translation>não criar ícones do programa</translation>
    </message>
    <message>
        <source>do not start the programs the medium runs after installing</source>
        <translation>não iniciar os programas que a mídia inicia depois de instalar</translation>
    </message>
    <message>
        <source>/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium</source>
        <translation>/SL ARQUIVO DESLOCSCRIPT DESLOCDADOS: uma mídia de arquivo único</translation>
    </message>
    <message>
        <source>kavlor-setup: installs Kavlor from its install media</source>
        <translation>kavlor-setup: instala o Kavlor a partir da mídia de instalação</translation>
    </message>
    <message>
        <source>ask nothing: remove everything but shared files, print what was removed and what was left</source>
        <translation>não perguntar nada: remover tudo menos os arquivos compartilhados, mostrar o que foi removido e o que ficou</translation>
    </message>
    <message>
        <source>/U, then the uninstaller&apos;s first file and the uninstall log</source>
        <translation>/U, depois o primeiro arquivo do desinstalador e o registro de desinstalação</translation>
    </message>
    <message>
        <source>kavlor-uninstall: removes a program that kavlor-setup installed</source>
        <translation>kavlor-uninstall: remove um programa instalado pelo kavlor-setup</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostrar a versão e sair</translation>
    </message>
    <message>
        <source>%1 Setup </source>
        <translation>Instalação de %1 </translation>
    </message>
    <message>
        <source>Kavlor Setup</source>
        <translation>Instalação do Kavlor</translation>
    </message>
    <message>
        <source>another installation uses it</source>
        <translation>outra instalação o usa</translation>
    </message>
    <message>
        <source>as root on a machine that is not the default one: put the menu entries for all users into the system&apos;s menus</source>
        <translation>como root numa máquina que não é a padrão: pôr as entradas de menu para todos os usuários nos menus do sistema</translation>
    </message>
    <message>
        <source>with --silent: write everything it says and every file it copies to FILE</source>
        <translation>com --silent: gravar tudo o que ele diz e cada arquivo que copia em FILE</translation>
    </message>
</context>
</TS>
