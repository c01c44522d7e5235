<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Lande di Kelvanor</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacia</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Terre di Tamarack</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Lago Orvane</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Sant&apos;Ambrel</translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>Sierra Calvera</extracomment>
        <translation>Sierra Calvera</translation>
    </message>
    <message>
        <source>8</source>
        <extracomment>Carrowind</extracomment>
        <translation>Carrowind</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Tezca Isthmus</extracomment>
        <translation>Istmo di Tezca</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Orinara</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Alture di Andalca</translation>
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
        <translation>Skerrisola</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Albrenne</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Nordvalle</translation>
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
        <translation>Uralia</translation>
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
        <translation>Steppa di Mongar</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Isole Nihara</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Isole Sundara</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Pianure d&apos;Ocra</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Baia dei Coralli</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>America del Nord</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>America del Sud</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>Africa</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Asia</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Australia</translation>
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
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Unità da spostare</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>&amp;TUTTE</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Attacca</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Mappa in orizzontale</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Mappa in verticale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Nuova guerra</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Apri guerra...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Riprendi l&apos;ultima guerra</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Salva guerra</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Salva guerra con no&amp;me...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>&amp;Ospita una guerra...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>&amp;Unisciti a una guerra...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Chat...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>O&amp;ttimizza i dadi di difesa</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Guerra &amp;veloce</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>&amp;Dadi veloci</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Bordo a colori</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Computer &amp;esperto</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>&amp;Missione</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Vedi la missione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Sito di &amp;Kavlor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;formazioni su</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missioni</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>BECCATO!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Ah ah! Beccato a spiare!&#xd;
Devi aspettare il tuo turno&#xd;
per vedere la tua missione!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Non si sbircia!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>NO! La mia missione!&#xd;
Devi aspettare il tuo turno&#xd;
per vedere la tua missione!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Complotto.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Questa è un&apos;informazione riservata.&#xd;
Se te la dico, dovrò ucciderti.&#xd;
Oppure puoi aspettare il tuo turno&#xd;
per vedere la tua missione.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NO!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>La mia missione! La compio io!&#xd;
Tu aspetta il tuo turno&#xd;
e compi la tua missione!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Specie intollerabile</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Lo spionaggio NON è tollerato in guerra!&#xd;
Le tue spie sono state tutte catturate e giustiziate.&#xd;
Sono morte lentamente in una delle nostre tante camere di tortura.&#xd;
Che ti serva da lezione, feccia umana!&#xd;
Le tue armate umane saranno presto sterminate,&#xd;
e il nostro mondo di Kavlor sarà un posto migliore&#xd;
per i giocatori computer!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Giocatore 1 - L&apos;Armata Rossa</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Giocatore 2 - L&apos;Armata Verde</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Giocatore 3 - L&apos;Armata Blu</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Giocatore 4 - L&apos;Armata Gialla</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Giocatore 5 - L&apos;Armata Viola</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Giocatore 6 - L&apos;Armata Grigia</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Armata Rossa</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Armata Verde</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Armata Blu</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Armata Gialla</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Armata Viola</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Armata Grigia</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Giocatore umano</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Computer medio</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Computer furbo</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Più o meno paesi iniziali.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Più o meno paesi iniziali. Premi le frecce e vedrai!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Se spuntato, non si distribuiscono carte.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Se spuntato, il valore delle carte non cambia.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>Il valore delle carte cresce a ogni tris scambiato.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Imposta il valore massimo delle carte.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Valore massimo delle carte</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Coperte</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Se non spuntato, gli altri giocatori vedono le tue carte.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Opzioni di guerra</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Se spuntato, ogni giocatore riceve una missione segreta.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Limita i rifornimenti</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Limita gli spostamenti delle armate.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Ottimizza la difesa</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Guarda i dadi d&apos;attacco prima di tirare quelli di difesa.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Guerra veloce</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Velocità dei giocatori computer.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Dadi veloci</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Velocità del lancio dei dadi.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Bordo a colori</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>Il bordo non mostra più il colore del giocatore.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Primo giocatore</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>Il primo giocatore è sorteggiato.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Giocatore 1 - l&apos;Armata Rossa comincia.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Dichiara &amp;guerra</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Inizia una partita con queste impostazioni.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Esci dalla preparazione.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Preparazione di Kavlor</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Servono più giocatori.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Restano ancora dei paesi.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Paesi</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unità</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>C&amp;ontinenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Nessuna guerra è ancora cominciata.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Turno 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Battaglie vinte</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Presi / persi</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Tris (unità)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Dadi d&apos;attacco 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Dadi di difesa 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Tutti i dadi</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Ospita una guerra</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Spunta le armate i cui giocatori giocano dal proprio schermo, poi premi Ospita. Ognuno di loro ha bisogno dell&apos;indirizzo e del codice della sua armata.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Porta (0: qualsiasi):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Unisciti a:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Ospita</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Smetti di ospitare</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Unisciti a una guerra</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Indirizzo (host:porta):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Codice:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unisciti</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>L&apos;host ha chiuso la guerra.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Unisciti a questa guerra su</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>L&apos;host ha smesso di ospitare la guerra.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>giocata dal computer</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>La porta è un numero da 1 a 65535, o 0 per una porta libera qualsiasi.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Spunta le armate i cui giocatori giocano dal proprio schermo.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Scrivi l&apos;indirizzo e la porta dell&apos;host come li mostra lui, per esempio 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Scrivi il codice che l&apos;host ti ha dato per la tua armata.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Guerre di Kavlor (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Questa guerra è ospitata da un altro giocatore: solo l&apos;host può salvarla.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Salva guerra con nome</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Apri guerra</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Non c&apos;è nessuna guerra da salvare.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>La guerra in corso andrà persa se non l&apos;hai salvata.&#xd;
Continuare?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Non c&apos;è nessuna ultima guerra da riprendere.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Vuoi davvero USCIRE?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Cursore dei paesi</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Cursore delle carte</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Schermata iniziale di Kavlor</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Logo di Kavlor</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Per Windows a 32 bit</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Le carte Zarvo usate vengono rimescolate.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Controllo delle carte</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Scambiare le carte per%1unità?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Devi</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  scambiare carte!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Preparazione del tabellone...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Clicca il paese difensore&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>attacca</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>L&apos;%1attacca</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Clicca il paese attaccante&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>con</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>con%n unità.</numerusform>
            <numerusform>con%n unità.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Ritira 0 unità da</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Clicca il paese attaccante&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;o il paese difensore&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>Di nuovo %1!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>con%n unità. </numerusform>
            <numerusform>con%n unità. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Ritira%n unità da</numerusform>
            <numerusform>Ritira%n unità da</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>con%n unità rimasta.</numerusform>
            <numerusform>con%n unità rimaste.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>L&apos;%1sposta </translation>
    </message>
    <message>
        <source>to </source>
        <translation>verso </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Clicca il paese di arrivo&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>L&apos;%1sposta verso </translation>
    </message>
    <message>
        <source> from </source>
        <translation> da </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Clicca il paese di partenza&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 da</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno dell&apos;%1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Hai %n unità da piazzare.</numerusform>
            <numerusform>Hai %n unità da piazzare.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
has WON THE GAME!&#xd;
&#xd;
By dominating the world.</source>
        <translation>L&apos;%1&#xd;
&#xd;
HA VINTO LA PARTITA!&#xd;
&#xd;
Dominando il mondo.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>L&apos;%1&#xd;
HA VINTO LA PARTITA!&#xd;
&#xd;
Occupando e tenendo&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>L&apos;%1&#xd;
HA VINTO LA PARTITA!&#xd;
&#xd;
Annientando &#xd;
l&apos;%2.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Devi annientare tutti gli altri giocatori e conquistare il mondo.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>La tua missione: annientare l&apos;%1.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Devi conquistare l&apos;Asia e l&apos;America del Sud &#xd;
e tenerle fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Devi conquistare l&apos;Asia e l&apos;Africa &#xd;
e tenerle fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Devi conquistare l&apos;America del Nord e l&apos;Africa &#xd;
e tenerle fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Devi conquistare l&apos;America del Nord e l&apos;Australia &#xd;
e tenerle fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Devi conquistare l&apos;Europa, l&apos;America del Sud&#xd;
e un 3° continente a tua scelta &#xd;
e tenerli fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Devi conquistare l&apos;Europa, l&apos;Australia&#xd;
e un 3° continente a tua scelta &#xd;
e tenerli fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Devi occupare 24 paesi &#xd;
a tua scelta e tenerli &#xd;
fino al tuo prossimo turno.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>l&apos;Asia e l&apos;America del Sud.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>l&apos;Asia e l&apos;Africa.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>l&apos;America del Nord e l&apos;Africa.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>l&apos;America del Nord e&#xd;
l&apos;Australia.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>l&apos;Europa, l&apos;America del Sud&#xd;
e un terzo continente.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>l&apos;Europa, l&apos;Australia e&#xd;
un terzo continente.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 paesi.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, un gioco di conquista del mondo</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>La lingua da parlare (de, fr, pt_BR, ...); altrimenti quella del desktop</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Funziona senza finestra, leggendo i comandi dallo standard input</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Trasferimento</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>collegato</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Attaccante %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Difensore %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; difensore %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n unità</numerusform>
            <numerusform>, %1, %n unità</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, confina con l&apos;%1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n carta</numerusform>
            <numerusform>%1: %n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (di turno)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Il file dei dati del mondo è danneggiato: Kavlor non può partire.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>In attesa della guerra ospitata su %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>L&apos;%1 è giocata dal computer in questa guerra: solo un&apos;armata umana può essere giocata da un altro schermo.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor non può ospitare una guerra sulla porta %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>L&apos;%1 è giocata da un altro schermo, quindi deve essere umana. Oppure smetti di ospitarla in Ospita una guerra.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 non è una guerra di Kavlor.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 è incompleto: la guerra che contiene non può essere aperta.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 è stato salvato da un Kavlor più recente (versione del file di guerra %2). Questo Kavlor apre la versione %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 è danneggiato: la guerra che contiene non può essere aperta.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 contiene una guerra su un&apos;altra mappa del mondo: qui non può essere aperta.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Questa guerra contiene più di quanto stia in un file di guerra: non può essere salvata.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>Impossibile salvare la guerra in %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Nessun browser trovato.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>La pagina web &apos;%1&apos; non è stata aperta</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Uscire comunque? La guerra in corso andrà persa.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Colore dell&apos;%1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Numero di paesi iniziali dell&apos;%1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Paesi iniziali dell&apos;%1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>armata rossa</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>armata verde</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>armata blu</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>armata gialla</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>armata viola</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>armata grigia</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Scrivi una parola chiave</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Seme del generatore casuale (senza finestra)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Aprire l&apos;aiuto al sommario, senza il gioco</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Aprire la finestra, scriverla come PNG in questo file e uscire</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Giocare guerre di armate del computer senza finestra e mostrarne i risultati</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Forza di ogni armata: expert, smart, average o 0 (fuori dalla guerra)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Carte: none, fixed o increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Valore massimo delle carte crescenti</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Distribuire missioni segrete</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Spostare senza limite di rifornimento</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Fermare una guerra dopo tanti turni</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Numero di guerre da giocare</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Scrivere la mappa finale dell&apos;ultima guerra in questo file PNG</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>La macchina emulata di cui la finestra Informazioni legge il registro</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Ospitare una guerra in rete</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>La porta su cui ospitare (predefinita: una libera qualsiasi)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Le armate giocate altrove, come 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Righe al secondo che un programma collegato può inviare (50 predefinite; gli script su una stessa macchina possono volerne di più)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Unirsi a una guerra ospitata su HOST:PORTA</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>Il codice del posto da giocare</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Un file di guerra da aprire, come File, Apri guerra</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrare questo aiuto e uscire</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Ri&amp;vedi guerra...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Rivedi guerra</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Turno</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Più &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Più &amp;veloce</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Gioca da qui</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>La registrazione dell&apos;host è danneggiata: la guerra non può essere rivista.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Turno %1 di %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Turno %1 di %2 (la fine)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>È in corso una guerra in rete: potrà essere rivista quando sarà finita.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Per guardare:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Per guardare: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: spettatore</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Un codice di accesso è di 25 lettere e cifre, come lo mostra l&apos;host: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Tocca a te: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 si è unito alla guerra.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 ha lasciato la guerra: il suo posto aspetta.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>Il computer gioca %1 finché il suo giocatore non torna.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 è di nuovo giocata dal suo giocatore.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>I dadi non possono essere verificati: l&apos;host non si è impegnato su di essi.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>I dadi non possono essere verificati: la registrazione dell&apos;host è danneggiata.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>I dadi non corrispondono: la registrazione dell&apos;host non è la guerra su cui si è impegnato.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>I dadi non corrispondono: l&apos;host ha fissato il caso a mano.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>I dadi non corrispondono: l&apos;host ha estratto il caso fuori dalla guerra.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>I dadi non corrispondono: il dado %1 (turno %2) è stato mostrato come %3, l&apos;impegno dà %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>I dadi non corrispondono: il dado %1 (turno %2) non è mai stato lanciato dall&apos;impegno.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>I dadi non corrispondono: il dado %1 (turno %2) non è mai stato lanciato: la registrazione dell&apos;host lascia la guerra prima.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>I dadi non corrispondono: la registrazione dell&apos;host non può essere giocata.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>I dadi sono verificati: ogni dado viene dall&apos;impegno dell&apos;host.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>L&apos;host se n&apos;è andato: la guerra è finita.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>L&apos;host non ha risposto.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 è stato salvato senza la sua registrazione: la guerra che contiene può essere proseguita, ma non rivista.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>La registrazione di %1 non corrisponde alla sua guerra al turno %2: non può essere rivista.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>La guerra rivista</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>La registrazione dell&apos;host</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Il file delle impostazioni %1 è danneggiato e non è stato letto.&#xd;
Si usano i valori predefiniti e le impostazioni vengono riscritte; il file danneggiato è conservato come %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Il file delle impostazioni %1 è danneggiato e non è stato letto: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Quel codice non può essere giusto: un codice è di 25 lettere e cifre, come XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Chiedilo di nuovo all&apos;host.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Il programma a %1 non è l&apos;host di cui hai digitato il codice: il suo certificato non corrisponde al codice. Non gli è stato inviato nulla. Controlla l&apos;indirizzo e il codice con l&apos;host.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Scrivi la mappa finale dell&apos;ultima guerra (o della riproduzione) in questo file PNG</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Secondi che un posto il cui giocatore se n&apos;è andato aspetta prima che lo giochi un computer (predefinito 120; 0: per sempre)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>Il computer che gioca un posto rimasto in attesa è un esperto</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Rivedi la guerra in questo file, come fa File, Rivedi guerra</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Con --replay: inizia da questo turno (con --png: la mappa in quel momento)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Troppe connessioni dal tuo indirizzo sono in attesa di unirsi.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>L&apos;host ha troppe connessioni: riprova tra un momento.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Non ti sei presentato in tempo.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Troppi messaggi: alcuni sono stati scartati.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Sono arrivati troppi codici di accesso errati: riprova tra un momento.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Stai guardando questa guerra: non puoi agire in essa.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Stai chattando troppo in fretta: alcune righe non sono state inviate.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>Il computer gioca la tua armata finché il suo turno non è finito.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Il certificato dell&apos;host non è quello atteso.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Non è stato possibile creare una chiave per il certificato della guerra.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Non è stato possibile firmare il certificato della guerra.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Il certificato della guerra non può essere usato.</translation>
    </message>
</context>
</TS>
