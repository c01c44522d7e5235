<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Country</name>
    <message>
        <source>1</source>
        <extracomment>Frostmark</extracomment>
        <translation>Frostmark</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>Kelvanor Barrens</extracomment>
        <translation>Ermos de Kelvanor</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacia</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Terras de Tamarack</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Lago Orvane</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Santo Ambrel</translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>Sierra Calvera</extracomment>
        <translation>Serra Calvera</translation>
    </message>
    <message>
        <source>8</source>
        <extracomment>Carrowind</extracomment>
        <translation>Carrowind</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Tezca Isthmus</extracomment>
        <translation>Istmo de Tezca</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Orinara</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Planalto de Andalca</translation>
    </message>
    <message>
        <source>12</source>
        <extracomment>Verdanza</extracomment>
        <translation>Verdanza</translation>
    </message>
    <message>
        <source>13</source>
        <extracomment>Pampalune</extracomment>
        <translation>Pampaluna</translation>
    </message>
    <message>
        <source>14</source>
        <extracomment>Skerrisle</extracomment>
        <translation>Skerrilha</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Albrenne</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Nordvale</translation>
    </message>
    <message>
        <source>17</source>
        <extracomment>Velmark</extracomment>
        <translation>Velmark</translation>
    </message>
    <message>
        <source>18</source>
        <extracomment>Dnevra</extracomment>
        <translation>Dnevra</translation>
    </message>
    <message>
        <source>19</source>
        <extracomment>Latrium</extracomment>
        <translation>Latrium</translation>
    </message>
    <message>
        <source>20</source>
        <extracomment>Gallorne</extracomment>
        <translation>Gallorne</translation>
    </message>
    <message>
        <source>21</source>
        <extracomment>Sahrim</extracomment>
        <translation>Sahrim</translation>
    </message>
    <message>
        <source>22</source>
        <extracomment>Nilotar</extracomment>
        <translation>Nilotar</translation>
    </message>
    <message>
        <source>23</source>
        <extracomment>Kilwanda</extracomment>
        <translation>Kilwanda</translation>
    </message>
    <message>
        <source>24</source>
        <extracomment>Congara</extracomment>
        <translation>Congara</translation>
    </message>
    <message>
        <source>25</source>
        <extracomment>Capevaal</extracomment>
        <translation>Capevaal</translation>
    </message>
    <message>
        <source>26</source>
        <extracomment>Malagor</extracomment>
        <translation>Malagor</translation>
    </message>
    <message>
        <source>27</source>
        <extracomment>Levantis</extracomment>
        <translation>Levantis</translation>
    </message>
    <message>
        <source>28</source>
        <extracomment>Kharzan</extracomment>
        <translation>Kharzan</translation>
    </message>
    <message>
        <source>29</source>
        <extracomment>Indravar</extracomment>
        <translation>Indravar</translation>
    </message>
    <message>
        <source>30</source>
        <extracomment>Siamor</extracomment>
        <translation>Siamor</translation>
    </message>
    <message>
        <source>31</source>
        <extracomment>Hanlong</extracomment>
        <translation>Hanlong</translation>
    </message>
    <message>
        <source>32</source>
        <extracomment>Uralia</extracomment>
        <translation>Urália</translation>
    </message>
    <message>
        <source>33</source>
        <extracomment>Tungara</extracomment>
        <translation>Tungara</translation>
    </message>
    <message>
        <source>34</source>
        <extracomment>Yakhal</extracomment>
        <translation>Yakhal</translation>
    </message>
    <message>
        <source>35</source>
        <extracomment>Baikara</extracomment>
        <translation>Baikara</translation>
    </message>
    <message>
        <source>36</source>
        <extracomment>Mongar Steppe</extracomment>
        <translation>Estepe de Mongar</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Ilhas Nihara</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Ilhas Sundara</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Planícies de Ocre</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Baía dos Corais</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>África</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Austrália</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Kavlor</source>
        <translation>Kavlor</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Unidades a mover</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>TO&amp;DAS</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>A&amp;tacar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Mapa na horizontal</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Mapa na vertical</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Nova guerra</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Abrir guerra...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Retomar a última guerra</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Salvar guerra</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Salvar guerra co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>&amp;Hospedar uma guerra...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>&amp;Entrar numa guerra...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Chat...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tatísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>O&amp;timizar dados de defesa</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Guerra &amp;rápida</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>&amp;Dados rápidos</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Borda com a cor</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Computador &amp;experiente</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>Mi&amp;ssão</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Ver a missão</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índic&amp;e</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Site do &amp;Kavlor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missões</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>PEGUEI!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Ahá! Pego espionando!&#xd;
Espere a sua vez&#xd;
para ver a sua missão!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Nada de espiar!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>NÃO! A minha missão!&#xd;
Espere a sua vez&#xd;
para ver a sua missão!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Conspiração.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Esta é uma informação confidencial.&#xd;
Se eu contar, vou ter que matar você.&#xd;
Ou você pode esperar a sua vez&#xd;
para ver a sua própria missão.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NÃO!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>A minha missão! Eu é que cumpro!&#xd;
Espere a sua vez&#xd;
e cumpra a sua própria missão!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Espécie intolerável</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Espionagem NÃO é tolerada na guerra!&#xd;
Todos os seus espiões foram capturados e executados.&#xd;
Morreram lentamente numa das nossas muitas câmaras de tortura.&#xd;
Que isso sirva de aviso, escória humana!&#xd;
Seus exércitos humanos logo serão exterminados,&#xd;
e o nosso mundo de Kavlor será um lugar melhor&#xd;
para os jogadores computador!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Jogador 1 - Exército Vermelho</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Jogador 2 - Exército Verde</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Jogador 3 - Exército Azul</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Jogador 4 - Exército Amarelo</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Jogador 5 - Exército Roxo</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Jogador 6 - Exército Cinza</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Exército Vermelho</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Exército Verde</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Exército Azul</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Exército Amarelo</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Exército Roxo</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Exército Cinza</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Jogador humano</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Computador médio</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Computador esperto</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Mais ou menos países iniciais.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Mais ou menos países iniciais. Aperte as setas e veja o que acontece!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Marcado, nenhuma carta é distribuída.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Marcado, o valor das cartas não muda.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>O valor das cartas sobe a cada troca.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Define o valor máximo das cartas.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Valor máximo das cartas</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ocultas</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Desmarcado, os outros jogadores veem suas cartas.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Opções de guerra</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Marcado, cada jogador recebe uma missão secreta.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Limitar suprimentos</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Limita os movimentos dos exércitos.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Otimizar a defesa</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Ver os dados de ataque antes de jogar os de defesa.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Guerra rápida</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Velocidade dos jogadores computador.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Dados rápidos</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Velocidade com que os dados são jogados.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Borda com a cor</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>A borda deixa de mostrar a cor do jogador.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Primeiro jogador</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Sorteio</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>O primeiro jogador é sorteado.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Jogador 1 - o Exército Vermelho começa.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Declarar &amp;guerra</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Começar uma partida com estas opções.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Sair da preparação.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Preparação do Kavlor</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>São necessários mais jogadores.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Ainda sobram países.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Países</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>C&amp;ontinentes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Nenhuma guerra começou ainda.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Rodada 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Batalhas ganhas</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Tomados / perdidos</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Trocas (unidades)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Dados de ataque 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Dados de defesa 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Todos os dados</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Hospedar uma guerra</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Marque os exércitos cujos jogadores jogam da própria tela e aperte Hospedar. Cada um deles precisa do endereço e do código do seu exército.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Porta (0: qualquer):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Entrar em:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hospedar</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Parar de hospedar</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Entrar numa guerra</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Endereço (host:porta):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Código:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>O anfitrião encerrou a guerra.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Entre nesta guerra em</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>O anfitrião parou de hospedar a guerra.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>jogado pelo computador</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>A porta é um número de 1 a 65535, ou 0 para qualquer porta livre.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Marque os exércitos cujos jogadores jogam da própria tela.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Digite o endereço e a porta do anfitrião como ele os mostra, por exemplo 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Digite o código que o anfitrião deu para o seu exército.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Guerras do Kavlor (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Esta guerra é hospedada por outro jogador: só o anfitrião pode salvá-la.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Salvar guerra como</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Abrir guerra</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Não há guerra para salvar.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>A guerra em andamento será perdida se você não a salvou.&#xd;
Continuar?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Não há última guerra para retomar.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Quer mesmo SAIR?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Cursor de país</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Cursor de carta</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info do &amp;sistema...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Tela de abertura do Kavlor</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Logotipo do Kavlor</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Para Windows de 32 bits</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>As cartas Zarvo usadas são embaralhadas de novo.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Verificando as cartas</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Trocar as cartas por%1unidades?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Você precisa</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  trocar cartas!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Montando o tabuleiro...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Clique no país defensor&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>ataca</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>O %1ataca</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Clique no país atacante&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>com</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>com%n unidade.</numerusform>
            <numerusform>com%n unidades.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Recua 0 unidades de</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Clique no país atacante&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;ou no país defensor&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>%1 de novo!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>com%n unidade. </numerusform>
            <numerusform>com%n unidades. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Recua%n unidade de</numerusform>
            <numerusform>Recua%n unidades de</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>com%n unidade restante.</numerusform>
            <numerusform>com%n unidades restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>O %1move </translation>
    </message>
    <message>
        <source>to </source>
        <translation>para </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Clique no país de destino&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>O %1move para </translation>
    </message>
    <message>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Clique no país de origem&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 de</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Vez do %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Você tem %n unidade para colocar.</numerusform>
            <numerusform>Você tem %n unidades para colocar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
has WON THE GAME!&#xd;
&#xd;
By dominating the world.</source>
        <translation>O %1&#xd;
&#xd;
GANHOU A PARTIDA!&#xd;
&#xd;
Dominando o mundo.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>O %1&#xd;
GANHOU A PARTIDA!&#xd;
&#xd;
Ocupando e mantendo&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>O %1&#xd;
GANHOU A PARTIDA!&#xd;
&#xd;
Eliminando o &#xd;
%2.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Você precisa eliminar todos os outros jogadores e conquistar o mundo.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Sua missão é eliminar o %1.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Você precisa conquistar a Ásia e a América do Sul &#xd;
e mantê-las até a sua próxima vez.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Você precisa conquistar a Ásia e a África &#xd;
e mantê-las até a sua próxima vez.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Você precisa conquistar a América do Norte e a África &#xd;
e mantê-las até a sua próxima vez.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Você precisa conquistar a América do Norte e a Austrália &#xd;
e mantê-las até a sua próxima vez.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Você precisa conquistar a Europa, a América do Sul&#xd;
e um 3º continente à sua escolha &#xd;
e mantê-los até a sua próxima vez.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Você precisa conquistar a Europa, a Austrália&#xd;
e um 3º continente à sua escolha &#xd;
e mantê-los até a sua próxima vez.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Você precisa ocupar 24 países &#xd;
quaisquer e mantê-los &#xd;
até a sua próxima vez.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>a Ásia e a América do Sul.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>a Ásia e a África.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>a América do Norte e a África.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>a América do Norte e&#xd;
a Austrália.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>a Europa, a América do Sul&#xd;
e um terceiro continente.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>a Europa, a Austrália e&#xd;
um terceiro continente.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 países.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, um jogo de conquista do mundo</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>O idioma a falar (de, fr, pt_BR, ...); senão, o da área de trabalho</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Mostrar a versão e sair</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Rodar sem janela, lendo comandos da entrada padrão</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Transferir</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Atacante %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Defensor %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; defensor %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Rodada %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n unidade</numerusform>
            <numerusform>, %1, %n unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, faz fronteira com o %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n carta</numerusform>
            <numerusform>%1: %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (na vez)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>O arquivo de dados do mundo está danificado: o Kavlor não pode iniciar.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Aguardando a guerra hospedada em %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>O %1 é jogado pelo computador nesta guerra: só um exército humano pode ser jogado de outra tela.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>O Kavlor não pode hospedar uma guerra na porta %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>O %1 é jogado de outra tela, então precisa ser humano. Ou pare de hospedá-lo em Hospedar uma guerra.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 não é uma guerra do Kavlor.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 está incompleto: a guerra nele não pode ser aberta.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 foi salvo por um Kavlor mais novo (versão do arquivo de guerra %2). Este Kavlor abre a versão %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 está danificado: a guerra nele não pode ser aberta.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 contém uma guerra em outro mapa do mundo: não pode ser aberta aqui.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Esta guerra contém mais do que cabe num arquivo de guerra: não pode ser salva.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>Não foi possível salvar a guerra em %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Nenhum navegador encontrado.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>A página web &apos;%1&apos; não foi aberta</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Sair mesmo assim? A guerra em andamento será perdida.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Cor do %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Número de países iniciais do %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Países iniciais do %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>exército vermelho</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>exército verde</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>exército azul</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>exército amarelo</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>exército roxo</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>exército cinza</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Digite uma palavra-chave</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Semente do gerador aleatório (sem janela)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Abrir a ajuda no conteúdo, sem o jogo</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Abrir a janela, gravá-la como PNG neste arquivo e sair</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Jogar guerras de exércitos do computador sem janela e mostrar os resultados</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Força de cada exército: expert, smart, average ou 0 (fora da guerra)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Cartas: none, fixed ou increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Valor máximo das cartas crescentes</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Distribuir missões secretas</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Mover sem limite de suprimentos</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Parar uma guerra depois de tantas rodadas</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Número de guerras a jogar</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Gravar o mapa final da última guerra neste arquivo PNG</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>A máquina emulada cujo registro a janela Sobre lê</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Hospedar uma guerra em rede</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>A porta para hospedar (padrão: qualquer uma livre)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Os exércitos jogados de outro lugar, como 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Linhas por segundo que um programa conectado pode enviar (padrão 50; scripts numa mesma máquina podem precisar de mais)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Entrar numa guerra hospedada em HOST:PORTA</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>O código do lugar a jogar</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Um arquivo de guerra a abrir, como Arquivo, Abrir guerra</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir zoom</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar à &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Re&amp;ver guerra...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Rever guerra</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pa&amp;sso</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Turno</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Mais &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Mais rápi&amp;do</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Jogar daqui</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>O registro do anfitrião está danificado: a guerra não pode ser revista.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Turno %1 de %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Turno %1 de %2 (o fim)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Uma guerra em rede está em andamento: ela poderá ser revista quando terminar.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Para assistir:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Para assistir: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: assistindo</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Um código de entrada tem 25 letras e dígitos, como o anfitrião o mostra: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>É a sua vez: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 entrou na guerra.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 saiu da guerra: o lugar fica à espera.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>O computador joga com %1 até o jogador voltar.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 volta a ser jogado por seu jogador.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Os dados não podem ser verificados: o anfitrião não se comprometeu com eles.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Os dados não podem ser verificados: o registro do anfitrião está danificado.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Os dados não conferem: o registro do anfitrião não é a guerra com que ele se comprometeu.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Os dados não conferem: o anfitrião definiu o acaso à mão.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Os dados não conferem: o anfitrião tirou valores ao acaso fora da guerra.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Os dados não conferem: o dado %1 (turno %2) foi mostrado como %3, o compromisso dá %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Os dados não conferem: o dado %1 (turno %2) nunca foi lançado a partir do compromisso.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Os dados não conferem: o dado %1 (turno %2) nunca foi lançado: o registro do anfitrião sai da guerra antes.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Os dados não conferem: o registro do anfitrião não pode ser jogado.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Os dados foram verificados: cada dado veio do compromisso do anfitrião.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>O anfitrião saiu: a guerra terminou.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>O anfitrião não respondeu.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 foi salvo sem o seu registro: a guerra nele pode continuar a ser jogada, mas não revista.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>O registro de %1 não confere com a sua guerra no turno %2: não pode ser revisto.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>A guerra revista</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>O registro do anfitrião</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>O arquivo de configurações %1 está danificado e não foi lido.&#xd;
Os padrões são usados e as configurações, gravadas de novo; o arquivo danificado é guardado como %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>O arquivo de configurações %1 está danificado e não foi lido: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Esse código não pode estar certo: um código tem 25 letras e dígitos, como XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Peça-o de novo ao anfitrião.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>O programa em %1 não é o anfitrião cujo código você digitou: o certificado dele não confere com o código. Nada foi enviado a ele. Confira o endereço e o código com o anfitrião.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Gravar o mapa final da última guerra (ou da reprodução) neste arquivo PNG</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Segundos que um lugar cujo jogador saiu espera antes de um computador jogá-lo (padrão 120; 0: para sempre)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>O computador que joga um lugar deixado à espera é um especialista</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Rever a guerra deste arquivo, como faz Arquivo, Rever guerra</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Com --replay: começar neste turno (com --png: o mapa nesse momento)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Conexões demais do seu endereço estão esperando para entrar.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>O anfitrião tem conexões demais: tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Você não se apresentou a tempo.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Mensagens demais: algumas foram descartadas.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Chegaram códigos de entrada errados demais: tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Você está assistindo a esta guerra: não pode agir nela.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Você está conversando rápido demais: algumas linhas não foram enviadas.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>O computador joga com o seu exército até o turno dele acabar.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>O certificado do anfitrião não é o esperado.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Não foi possível criar uma chave para o certificado da guerra.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Não foi possível assinar o certificado da guerra.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>O certificado da guerra não pode ser usado.</translation>
    </message>
</context>
</TS>
