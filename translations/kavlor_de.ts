<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Kelvanor-Ödland</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacia</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Tamarack-Land</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Orvane-See</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Sankt Ambrel</translation>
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
        <translation>Tezca-Landenge</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Orinara</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Andalca-Höhen</translation>
    </message>
    <message>
        <source>12</source>
        <extracomment>Verdanza</extracomment>
        <translation>Verdanza</translation>
    </message>
    <message>
        <source>13</source>
        <extracomment>Pampalune</extracomment>
        <translation>Pampalune</translation>
    </message>
    <message>
        <source>14</source>
        <extracomment>Skerrisle</extracomment>
        <translation>Skerrinsel</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Albrenne</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Nordtal</translation>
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
        <translation>Kapvaal</translation>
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
        <translation>Uralien</translation>
    </message>
    <message>
        <source>33</source>
        <extracomment>Tungara</extracomment>
        <translation>Tungara</translation>
    </message>
    <message>
        <source>34</source>
        <extracomment>Yakhal</extracomment>
        <translation>Jakhal</translation>
    </message>
    <message>
        <source>35</source>
        <extracomment>Baikara</extracomment>
        <translation>Baikara</translation>
    </message>
    <message>
        <source>36</source>
        <extracomment>Mongar Steppe</extracomment>
        <translation>Mongar-Steppe</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Nihara-Inseln</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Sundara-Inseln</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Ockerebene</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Korallenbucht</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Asien</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Australien</translation>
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
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Zu verschiebende Einheiten</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>A&amp;LLE</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Angriff</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Aufstellung</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Karte waagrecht</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Karte senkrecht</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Neuer Krieg</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>Krieg &amp;öffnen...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Letzten Krieg fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>Krieg &amp;speichern</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Krieg speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>Krieg &amp;ausrichten...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>Krieg &amp;beitreten...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Chat...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>Verteidigungswürfel o&amp;ptimieren</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Schneller &amp;Krieg</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>Schnelle &amp;Würfel</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Rahmen zeigt Farbe</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>&amp;Experten-Computer</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>Mi&amp;ssion</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>Mission &amp;ansehen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>&amp;Kavlor-Homepage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missionen</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>ERWISCHT!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Aha! Beim Spionieren erwischt!&#xd;
Warte, bis du an der Reihe bist,&#xd;
um deine Mission zu sehen!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Nicht schummeln!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>NEIN! Meine Mission!&#xd;
Warte, bis du an der Reihe bist,&#xd;
um deine Mission zu sehen!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Verschwörung.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Das ist streng geheim.&#xd;
Wenn ich es dir sage, muss ich dich töten.&#xd;
Oder du wartest, bis du an der Reihe bist,&#xd;
und siehst deine eigene Mission.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NEIN!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>Meine Mission! Ich erfülle sie!&#xd;
Warte, bis du an der Reihe bist,&#xd;
und erfülle deine eigene Mission!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Du unerträgliche Spezies</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Spionage wird im Krieg NICHT geduldet!&#xd;
Deine Spione wurden alle gefasst und hingerichtet.&#xd;
Sie starben langsam in einer unserer vielen Folterkammern.&#xd;
Das sei dir eine Warnung, menschlicher Abschaum!&#xd;
Deine menschlichen Armeen werden bald vernichtet,&#xd;
und unsere Kavlor-Welt wird ein besserer Ort&#xd;
für Computerspieler sein!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Spieler 1 - Die Rote Armee</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Spieler 2 - Die Grüne Armee</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Spieler 3 - Die Blaue Armee</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Spieler 4 - Die Gelbe Armee</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Spieler 5 - Die Violette Armee</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Spieler 6 - Die Graue Armee</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Rote Armee</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Grüne Armee</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Blaue Armee</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Gelbe Armee</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Violette Armee</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Graue Armee</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Menschlicher Spieler</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Durchschnittlicher Computer</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Schlauer Computer</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Startländer erhöhen/verringern.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Startländer erhöhen/verringern. Drück die Pfeile und sieh, was passiert!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Angekreuzt werden keine Karten ausgegeben.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Angekreuzt bleibt der Wert der Karten gleich.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>Der Wert der Karten steigt mit jedem eingetauschten Satz.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Legt den höchsten Kartenwert fest.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Höchster Kartenwert</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Nicht angekreuzt sehen die anderen Spieler deine Karten.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Kriegsoptionen</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Angekreuzt erhalten alle Spieler geheime Missionen.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Nachschubwege begrenzen</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Begrenzt die Truppenbewegungen.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Abwehrwürfel optimieren</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Erst die Angriffswürfel ansehen, dann die Abwehr würfeln.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Schneller Krieg</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Tempo der Computerspieler.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Schnelle Würfel</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Tempo, mit dem gewürfelt wird.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Rahmen in Spielerfarbe</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>Der Rahmen zeigt nicht mehr die Farbe des Spielers.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Erster Spieler</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>Der erste Spieler wird ausgelost.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Spieler 1 - die Rote Armee beginnt.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>&amp;Krieg erklären</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Neues Spiel mit diesen Einstellungen beginnen.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>Aufstellung &amp;abbrechen</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Aufstellung verlassen.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Kavlor-Aufstellung</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Dafür braucht es mehr Spieler.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Es sind noch Länder übrig.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Länder</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>K&amp;ontinente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Noch hat kein Krieg begonnen.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Zug 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Schlachten gewonnen</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Erobert / verloren</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Sätze (Einheiten)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Angriffswürfel 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Abwehrwürfel 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Alle Würfel</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Krieg ausrichten</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Kreuze die Armeen an, deren Spieler an ihrem eigenen Bildschirm mitspielen, und drücke Ausrichten. Jeder von ihnen braucht die Adresse und den Code seiner Armee.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Port (0: beliebig):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Beitreten unter:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Ausrichten</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Krieg beitreten</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Adresse (Host:Port):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>Der Gastgeber hat den Krieg beendet.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Diesem Krieg beitreten unter</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>Der Gastgeber richtet den Krieg nicht mehr aus.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>vom Computer gespielt</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>Der Port ist eine Zahl von 1 bis 65535, oder 0 für einen beliebigen freien Port.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Kreuze die Armeen an, deren Spieler an ihrem eigenen Bildschirm mitspielen.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Gib Adresse und Port des Gastgebers ein, wie er sie anzeigt, etwa 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Gib den Code ein, den dir der Gastgeber für deine Armee gegeben hat.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Kavlor-Kriege (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Diesen Krieg richtet ein anderer Spieler aus: nur er kann ihn speichern.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Krieg speichern unter</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Krieg öffnen</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Es gibt keinen Krieg zu speichern.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>Der laufende Krieg geht verloren, wenn du ihn nicht gespeichert hast.&#xd;
Fortfahren?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Es gibt keinen letzten Krieg zum Fortsetzen.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Willst du wirklich BEENDEN?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Länderzeiger</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Kartenzeiger</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Kavlor-Startbild</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Kavlor-Logo</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Für 32-Bit-Windows</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Die gebrauchten Zarvo-Karten werden neu gemischt.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Karten werden geprüft</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Karten gegen%1Einheiten eintauschen?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Du musst</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  Karten tauschen!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Das Spielbrett wird aufgebaut...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Verteidiger anklicken&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>greift an</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>Die %1greift an</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Angreifer anklicken&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>mit</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>mit%n Einheit.</numerusform>
            <numerusform>mit%n Einheiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Zieht 0 Einheiten ab aus</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Angreifer anklicken&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;oder Verteidiger&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>%1 noch einmal!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>mit%n Einheit. </numerusform>
            <numerusform>mit%n Einheiten. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Zieht%n Einheit ab aus</numerusform>
            <numerusform>Zieht%n Einheiten ab aus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>mit%n Einheit übrig.</numerusform>
            <numerusform>mit%n Einheiten übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>Die %1zieht </translation>
    </message>
    <message>
        <source>to </source>
        <translation>nach </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Zielland anklicken&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>Die %1zieht nach </translation>
    </message>
    <message>
        <source> from </source>
        <translation> aus </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Ausgangsland anklicken&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Die %1 ist am Zug.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Du hast %n Einheit zu setzen.</numerusform>
            <numerusform>Du hast %n Einheiten zu setzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
has WON THE GAME!&#xd;
&#xd;
By dominating the world.</source>
        <translation>Die %1&#xd;
&#xd;
hat DAS SPIEL GEWONNEN!&#xd;
&#xd;
Durch die Herrschaft über die Welt.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>Die %1&#xd;
hat DAS SPIEL GEWONNEN!&#xd;
&#xd;
Durch Besetzen und Halten von&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>Die %1&#xd;
hat DAS SPIEL GEWONNEN!&#xd;
&#xd;
Die %2&#xd;
wurde vernichtet.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Du musst alle anderen Spieler vernichten und die Welt erobern.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Deine Mission: Die %1 muss vernichtet werden.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Du musst Asien und Südamerika erobern &#xd;
und bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Du musst Asien und Afrika erobern &#xd;
und bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Du musst Nordamerika und Afrika erobern &#xd;
und bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Du musst Nordamerika und Australien erobern &#xd;
und bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Du musst Europa, Südamerika&#xd;
und einen dritten Kontinent deiner Wahl erobern &#xd;
und bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Du musst Europa, Australien&#xd;
und einen dritten Kontinent deiner Wahl erobern &#xd;
und bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Du musst beliebige 24 &#xd;
Länder besetzen und sie &#xd;
bis zu deinem nächsten Zug halten.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>Asien und Südamerika.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>Asien und Afrika.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>Nordamerika und Afrika.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>Nordamerika und&#xd;
Australien.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>Europa, Südamerika&#xd;
und einem dritten Kontinent.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>Europa, Australien und&#xd;
einem dritten Kontinent.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 Ländern.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, ein Spiel um die Eroberung der Welt</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Die Sprache (de, fr, pt_BR, ...); sonst die des Desktops</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Die Version ausgeben und enden</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Ohne Fenster laufen und Befehle von der Standardeingabe lesen</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Transfer</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>beigetreten</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Angreifer %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Verteidiger %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; Verteidiger %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n Einheit</numerusform>
            <numerusform>, %1, %n Einheiten</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, grenzt an die %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n Karte</numerusform>
            <numerusform>%1: %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (am Zug)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Die Weltdatendatei ist beschädigt, deshalb kann Kavlor nicht starten.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Warten auf den Krieg unter %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>Die %1 wird in diesem Krieg vom Computer gespielt: nur eine menschliche Armee kann an einem anderen Bildschirm gespielt werden.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor kann auf Port %1 keinen Krieg ausrichten:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>Die %1 wird an einem anderen Bildschirm gespielt und muss deshalb menschlich sein. Oder beende das Ausrichten unter Krieg ausrichten.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 ist kein Kavlor-Krieg.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 ist unvollständig: der Krieg darin kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 wurde von einem neueren Kavlor gespeichert (Kriegsdatei-Version %2). Dieses Kavlor öffnet Version %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 ist beschädigt: der Krieg darin kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 enthält einen Krieg auf einer anderen Weltkarte: er kann hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Dieser Krieg enthält mehr, als eine Kriegsdatei fassen kann: er kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>Der Krieg kann nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Es wurde kein Browser gefunden.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>Webseite &apos;%1&apos; nicht geöffnet</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Trotzdem beenden? Der laufende Krieg geht verloren.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe der %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Zahl der Startländer der %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Startländer der %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>Roten Armee</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>Grünen Armee</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>Blauen Armee</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>Gelben Armee</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>Violetten Armee</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>Grauen Armee</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Startwert des Zufallsgenerators (ohne Fenster)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Die Hilfe beim Inhalt öffnen, ohne das Spiel</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Das Fenster öffnen, es als PNG in diese Datei schreiben und enden</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Kriege von Computerarmeen ohne Fenster spielen und ihre Ergebnisse ausgeben</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Stärke jeder Armee: expert, smart, average oder 0 (nicht im Krieg)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Karten: none, fixed oder increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Höchster Kartenwert bei steigenden Karten</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Geheime Missionen verteilen</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Ohne Grenze der Nachschubwege ziehen</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Einen Krieg nach so vielen Zügen anhalten</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Zahl der zu spielenden Kriege</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Die Karte am Ende des letzten Krieges in diese PNG-Datei schreiben</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>Die emulierte Maschine, deren Registrierung das Info-Fenster liest</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Einen Krieg im Netzwerk ausrichten</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>Der Port zum Ausrichten (Vorgabe: ein beliebiger freier)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Die anderswo gespielten Armeen, etwa 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Zeilen, die ein beigetretenes Programm je Sekunde senden darf (Vorgabe 50; Skripte auf einer Maschine brauchen mehr)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Einem Krieg unter HOST:PORT beitreten</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>Der Beitrittscode des zu spielenden Platzes</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Eine zu öffnende Kriegsdatei, wie Datei, Krieg öffnen</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und enden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Krieg &amp;wiedergeben...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Krieg wiedergeben</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>S&amp;chneller</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>Von &amp;hier an spielen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>Die Aufzeichnung des Gastgebers ist beschädigt: Der Krieg kann nicht wiedergegeben werden.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Zug %1 von %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Zug %1 von %2 (das Ende)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Ein Krieg über das Netzwerk ist im Gange: Er kann wiedergegeben werden, sobald er vorbei ist.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Zuschauen:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Zuschauen: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: Zuschauen</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Ein Beitrittscode besteht aus 25 Buchstaben und Ziffern, wie der Gastgeber ihn zeigt: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Du bist am Zug: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 ist dem Krieg beigetreten.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 hat den Krieg verlassen: Der Platz wartet.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>Der Computer spielt %1, bis der Spieler zurückkommt.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 wird wieder von seinem Spieler gespielt.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Die Würfel können nicht geprüft werden: Der Gastgeber hat sich nicht auf sie festgelegt.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Die Würfel können nicht geprüft werden: Die Aufzeichnung des Gastgebers ist beschädigt.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Die Würfel stimmen nicht: Die Aufzeichnung des Gastgebers ist nicht der Krieg, auf den er sich festgelegt hat.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Die Würfel stimmen nicht: Der Gastgeber hat Zufallswerte von Hand gesetzt.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Die Würfel stimmen nicht: Der Gastgeber hat außerhalb des Krieges Zufallswerte gezogen.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Die Würfel stimmen nicht: Wurf %1 (Zug %2) wurde als %3 gezeigt, die Festlegung ergibt %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Die Würfel stimmen nicht: Wurf %1 (Zug %2) wurde nie aus der Festlegung geworfen.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Die Würfel stimmen nicht: Wurf %1 (Zug %2) wurde nie geworfen: Die Aufzeichnung des Gastgebers verlässt den Krieg davor.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Die Würfel stimmen nicht: Die Aufzeichnung des Gastgebers lässt sich nicht abspielen.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Die Würfel sind geprüft: Jeder Wurf stammt aus der Festlegung des Gastgebers.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>Der Gastgeber ist fort: Der Krieg ist zu Ende.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>Der Gastgeber hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 wurde ohne seine Aufzeichnung gespeichert: Der Krieg darin kann weitergespielt, aber nicht wiedergegeben werden.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>Die Aufzeichnung von %1 passt in Zug %2 nicht zu ihrem Krieg: Sie kann nicht wiedergegeben werden.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>Der wiedergegebene Krieg</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>Die Aufzeichnung des Gastgebers</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und wurde nicht gelesen.&#xd;
Die Standardwerte werden verwendet und die Einstellungen neu geschrieben; die beschädigte Datei wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Dieser Beitrittscode kann nicht stimmen: Ein Code besteht aus 25 Buchstaben und Ziffern, etwa XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Frag den Gastgeber noch einmal danach.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Das Programm unter %1 ist nicht der Gastgeber, dessen Beitrittscode du eingegeben hast: Sein Zertifikat passt nicht zum Code. Es wurde nichts an das Programm gesendet. Prüfe Adresse und Code mit dem Gastgeber.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Die Karte am Ende des letzten Krieges (oder der Wiedergabe) in diese PNG-Datei schreiben</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Sekunden, die ein Platz, dessen Spieler gegangen ist, wartet, bevor ein Computer ihn spielt (Standard 120; 0: für immer)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>Der Computer, der einen wartenden Platz spielt, ist ein Experte</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Den Krieg in dieser Datei wiedergeben, wie es Datei, Krieg wiedergeben tut</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Mit --replay: bei diesem Zug beginnen (mit --png: die Karte dann)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Zu viele Verbindungen von deiner Adresse warten auf den Beitritt.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>Der Gastgeber hat zu viele Verbindungen: Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Du hast dich nicht rechtzeitig gemeldet.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Zu viele Nachrichten: Einige wurden verworfen.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Zu viele falsche Beitrittscodes sind eingegangen: Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Du schaust diesem Krieg zu: Du kannst nicht in ihn eingreifen.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Du chattest zu schnell: Einige Zeilen wurden nicht gesendet.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>Der Computer spielt deine Armee, bis ihr Zug vorbei ist.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Das Zertifikat des Gastgebers ist nicht das erwartete.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Für das Zertifikat des Krieges konnte kein Schlüssel erzeugt werden.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Das Zertifikat des Krieges konnte nicht signiert werden.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Das Zertifikat des Krieges kann nicht verwendet werden.</translation>
    </message>
</context>
</TS>
