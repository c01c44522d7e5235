<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Kelvanor-woestenij</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacia</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Tamarackland</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Orvanemeer</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Sint-Ambrel</translation>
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
        <translation>Landengte van Tezca</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Orinara</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Andalca-hoogland</translation>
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
        <translation>Skerreiland</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Albrenne</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Noorddal</translation>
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
        <translation>Kaapvaal</translation>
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
        <translation>Uralië</translation>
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
        <translation>Mongarsteppe</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Nihara-eilanden</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Sundara-eilanden</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Okervlakte</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Koraalbaai</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>Noord-Amerika</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>Zuid-Amerika</translation>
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
        <translation>Azië</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Australië</translation>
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
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dobbelstenen</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Te verplaatsen eenheden</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>A&amp;LLE</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Aanvallen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Inruilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Opstelling</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Kaart horizontaal</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Kaart verticaal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Nieuwe oorlog</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>Oorlog &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Laatste oorlog hervatten</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>Oorlog op&amp;slaan</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Oorlog opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>Oorlog &amp;hosten...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>Aan oorlog &amp;deelnemen...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Chat...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistieken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>&amp;Verdedigingsworpen optimaliseren</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Snelle &amp;oorlog</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>Snelle &amp;dobbelstenen</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Rand in spelerskleur</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>&amp;Expert-computer</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>Mi&amp;ssie</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>Missie &amp;bekijken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>&amp;Kavlor-website</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missies</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>BETRAPT!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Aha! Betrapt op spioneren!&#xd;
Wacht tot je aan de beurt bent&#xd;
om je missie te zien!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Niet gluren!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>NEE! Mijn missie!&#xd;
Wacht tot je aan de beurt bent&#xd;
om je missie te zien!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Samenzwering.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Dit is geheime informatie.&#xd;
Als ik het je vertel, moet ik je doden.&#xd;
Of je wacht tot je aan de beurt bent&#xd;
en ziet je eigen missie.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NEE!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>Mijn missie! Ik voer hem uit!&#xd;
Wacht jij maar tot je aan de beurt bent&#xd;
en voer je eigen missie uit!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Onuitstaanbare soort</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Spionage wordt in de oorlog NIET geduld!&#xd;
Al je spionnen zijn gevangen en terechtgesteld.&#xd;
Ze stierven langzaam in een van onze vele martelkamers.&#xd;
Laat dat een waarschuwing zijn, menselijk uitschot!&#xd;
Je menselijke legers worden spoedig uitgeroeid,&#xd;
en onze Kavlor-wereld wordt een betere plek&#xd;
voor computerspelers!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Speler 1 - Het Rode Leger</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Speler 2 - Het Groene Leger</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Speler 3 - Het Blauwe Leger</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Speler 4 - Het Gele Leger</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Speler 5 - Het Paarse Leger</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Speler 6 - Het Grijze Leger</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Rode Leger</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Groene Leger</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Blauwe Leger</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Gele Leger</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Paarse Leger</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Grijze Leger</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Menselijke speler</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Gewone computer</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Slimme computer</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Meer of minder startlanden.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Meer of minder startlanden. Druk op de pijlen en kijk wat er gebeurt!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Aangevinkt worden er geen kaarten uitgedeeld.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Aangevinkt verandert de waarde van de kaarten niet.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Stijgend</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>De waarde van de kaarten stijgt met elke ingeruilde set.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Stelt de hoogste kaartwaarde in.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Hoogste kaartwaarde</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Niet aangevinkt zien de andere spelers je kaarten.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Oorlogsopties</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Aangevinkt krijgt elke speler een geheime missie.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Aanvoerlijnen beperken</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Beperkt de troepenbewegingen.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Verdediging optimaliseren</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Eerst de aanvalsworp bekijken, dan de verdediging gooien.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Snelle oorlog</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Tempo van de computerspelers.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Snelle dobbelstenen</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Tempo waarmee gegooid wordt.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Rand in spelerskleur</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>De rand toont niet langer de kleur van de speler.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Eerste speler</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>De eerste speler wordt geloot.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Speler 1 - het Rode Leger begint.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Oorlog &amp;verklaren</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Nieuw spel met deze instellingen beginnen.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>Opstelling &amp;annuleren</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Opstelling verlaten.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Kavlor-opstelling</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Daar zijn meer spelers voor nodig.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Er zijn nog landen over.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Landen</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Eenheden</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>C&amp;ontinenten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Er is nog geen oorlog begonnen.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Beurt 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Gewonnen slagen</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Veroverd / verloren</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Sets (eenheden)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Aanvalsworpen 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Verdedigingsworpen 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Alle worpen</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Oorlog hosten</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Vink de legers aan waarvan de spelers vanaf hun eigen scherm meedoen en druk op Hosten. Elk van hen heeft het adres en de code van zijn leger nodig.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Poort (0: willekeurig):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Deelnemen via:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hosten</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Stoppen met hosten</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Aan oorlog deelnemen</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Adres (host:poort):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Deelnemen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Versturen</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>De host heeft de oorlog beëindigd.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Neem deel aan deze oorlog via</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>De host host de oorlog niet meer.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>door de computer gespeeld</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>De poort is een getal van 1 tot 65535, of 0 voor een willekeurige vrije poort.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Vink de legers aan waarvan de spelers vanaf hun eigen scherm meedoen.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Typ het adres en de poort van de host zoals de host ze toont, bijvoorbeeld 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Typ de code die de host je voor je leger gaf.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Kavlor-oorlogen (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Deze oorlog wordt door een andere speler gehost: alleen de host kan hem opslaan.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Oorlog opslaan als</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Oorlog openen</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Er is geen oorlog om op te slaan.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>De lopende oorlog gaat verloren als je hem niet hebt opgeslagen.&#xd;
Doorgaan?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Er is geen laatste oorlog om te hervatten.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Wil je echt AFSLUITEN?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Landcursor</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Kaartcursor</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Kavlor-startscherm</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Kavlor-logo</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Voor 32-bits Windows</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>De gebruikte Zarvo-kaarten worden opnieuw geschud.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Kaarten controleren</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Kaarten inruilen voor%1eenheden?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Je moet</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  kaarten ruilen!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Het speelbord wordt opgezet...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Klik op het verdedigende land&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>valt aan</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>Het %1valt aan</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Klik op het aanvallende land&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>met</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>met%n eenheid.</numerusform>
            <numerusform>met%n eenheden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Trekt 0 eenheden terug uit</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Klik op het aanvallende land&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;of het verdedigende land&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>Opnieuw %1!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>met%n eenheid. </numerusform>
            <numerusform>met%n eenheden. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Trekt%n eenheid terug uit</numerusform>
            <numerusform>Trekt%n eenheden terug uit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>met nog%n eenheid.</numerusform>
            <numerusform>met nog%n eenheden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>Het %1verplaatst </translation>
    </message>
    <message>
        <source>to </source>
        <translation>naar </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Klik op het doelland&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>Het %1verplaatst naar </translation>
    </message>
    <message>
        <source> from </source>
        <translation> uit </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Klik op het land van herkomst&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 uit</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Het %1 is aan de beurt.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Je hebt %n eenheid te plaatsen.</numerusform>
            <numerusform>Je hebt %n eenheden te plaatsen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
has WON THE GAME!&#xd;
&#xd;
By dominating the world.</source>
        <translation>Het %1&#xd;
&#xd;
heeft HET SPEL GEWONNEN!&#xd;
&#xd;
Door de wereld te overheersen.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>Het %1&#xd;
heeft HET SPEL GEWONNEN!&#xd;
&#xd;
Door te bezetten en te houden:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>Het %1&#xd;
heeft HET SPEL GEWONNEN!&#xd;
&#xd;
Door de vernietiging van &#xd;
het %2.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Je moet alle andere spelers vernietigen en de wereld veroveren.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Jouw missie: vernietig het %1.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Je moet Azië en Zuid-Amerika veroveren &#xd;
en tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Je moet Azië en Afrika veroveren &#xd;
en tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Je moet Noord-Amerika en Afrika veroveren &#xd;
en tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Je moet Noord-Amerika en Australië veroveren &#xd;
en tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Je moet Europa, Zuid-Amerika&#xd;
en een 3e continent naar keuze veroveren &#xd;
en tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Je moet Europa, Australië&#xd;
en een 3e continent naar keuze veroveren &#xd;
en tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Je moet 24 willekeurige &#xd;
landen bezetten en ze &#xd;
tot je volgende beurt houden.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>Azië en Zuid-Amerika.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>Azië en Afrika.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>Noord-Amerika en Afrika.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>Noord-Amerika en&#xd;
Australië.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>Europa, Zuid-Amerika&#xd;
en een derde continent.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>Europa, Australië en&#xd;
een derde continent.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 landen.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, een spel van wereldverovering</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>De taal om te spreken (de, fr, pt_BR, ...); anders die van het bureaublad</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>De versie tonen en stoppen</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Zonder venster draaien en opdrachten van de standaardinvoer lezen</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Overbrengen</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wacht</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Aanvaller %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Verdediger %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; verdediger %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Beurt %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n eenheid</numerusform>
            <numerusform>, %1, %n eenheden</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, grenst aan het %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n kaart</numerusform>
            <numerusform>%1: %n kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (aan de beurt)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Het wereldgegevensbestand is beschadigd, daardoor kan Kavlor niet starten.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Wachten op de oorlog gehost op %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>Het %1 wordt in deze oorlog door de computer gespeeld: alleen een menselijk leger kan vanaf een ander scherm gespeeld worden.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor kan geen oorlog hosten op poort %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>Het %1 wordt vanaf een ander scherm gespeeld en moet dus menselijk zijn. Of stop met hosten in Oorlog hosten.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 is geen Kavlor-oorlog.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 is onvolledig: de oorlog erin kan niet geopend worden.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 is opgeslagen door een nieuwere Kavlor (oorlogsbestandsversie %2). Deze Kavlor opent versie %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 is beschadigd: de oorlog erin kan niet geopend worden.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 bevat een oorlog op een andere wereldkaart: die kan hier niet geopend worden.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Deze oorlog bevat meer dan een oorlogsbestand kan bevatten: hij kan niet opgeslagen worden.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>De oorlog kan niet opgeslagen worden in %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Geen browser gevonden.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>Webpagina &apos;%1&apos; niet geopend</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Toch afsluiten? De lopende oorlog gaat verloren.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Kleur van het %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Aantal startlanden van het %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Startlanden van het %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>rode leger</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>groene leger</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>blauwe leger</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>gele leger</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>paarse leger</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>grijze leger</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Typ een trefwoord</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Startwaarde van de toevalsgenerator (zonder venster)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>De help bij de inhoud openen, zonder het spel</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Het venster openen, als PNG naar dit bestand schrijven en stoppen</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Oorlogen van computerlegers zonder venster spelen en de uitslagen tonen</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Sterkte van elk leger: expert, smart, average of 0 (niet in de oorlog)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Kaarten: none, fixed of increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Hoogste kaartwaarde bij stijgende kaarten</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Geheime missies uitdelen</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Verplaatsen zonder grens aan de aanvoerlijnen</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Een oorlog na zoveel beurten stoppen</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Aantal te spelen oorlogen</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>De eindkaart van de laatste oorlog naar dit PNG-bestand schrijven</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>De geëmuleerde machine waarvan het Over-venster het register leest</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Een oorlog in het netwerk hosten</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>De poort om op te hosten (standaard: een willekeurige vrije)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>De legers die elders gespeeld worden, zoals 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Regels per seconde die een verbonden programma mag sturen (standaard 50; scripts op één machine hebben er soms meer nodig)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Deelnemen aan een oorlog gehost op HOST:POORT</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>De deelnamecode van de te spelen plaats</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Een te openen oorlogsbestand, zoals Bestand, Oorlog openen</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Deze help tonen en stoppen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Werkelijke grootte</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Passend in venster</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Oorlog afs&amp;pelen...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Oorlog afspelen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Stap</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Beurt</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Langzamer</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>S&amp;neller</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>Vanaf &amp;hier spelen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>De opname van de host is beschadigd: de oorlog kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Beurt %1 van %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Beurt %1 van %2 (het einde)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Er is een oorlog via het netwerk bezig: die kan worden afgespeeld als hij voorbij is.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Om te kijken:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Om te kijken: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: kijken</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Een deelnamecode bestaat uit 25 letters en cijfers, zoals de host hem toont: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Je bent aan de beurt: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 doet mee aan de oorlog.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 heeft de oorlog verlaten: de plaats wacht.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>De computer speelt %1 tot de speler terugkomt.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 wordt weer door de eigen speler gespeeld.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>De dobbelstenen kunnen niet worden gecontroleerd: de host heeft zich er niet op vastgelegd.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>De dobbelstenen kunnen niet worden gecontroleerd: de opname van de host is beschadigd.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>De dobbelstenen kloppen niet: de opname van de host is niet de oorlog waarop hij zich vastlegde.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>De dobbelstenen kloppen niet: de host heeft het toeval met de hand ingesteld.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>De dobbelstenen kloppen niet: de host heeft buiten de oorlog toevalswaarden getrokken.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>De dobbelstenen kloppen niet: worp %1 (beurt %2) werd getoond als %3, de vastlegging geeft %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>De dobbelstenen kloppen niet: worp %1 (beurt %2) is nooit uit de vastlegging gegooid.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>De dobbelstenen kloppen niet: worp %1 (beurt %2) is nooit gegooid: de opname van de host verlaat de oorlog ervoor.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>De dobbelstenen kloppen niet: de opname van de host kan niet worden gespeeld.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>De dobbelstenen zijn gecontroleerd: elke worp kwam uit de vastlegging van de host.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>De host is weg: de oorlog is afgelopen.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>De host heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 is bewaard zonder opname: de oorlog erin kan worden voortgezet, maar niet afgespeeld.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>De opname van %1 klopt in beurt %2 niet met de oorlog: hij kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>De afgespeelde oorlog</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>De opname van de host</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Het instellingenbestand %1 is beschadigd en is niet gelezen.&#xd;
De standaardwaarden worden gebruikt en de instellingen opnieuw geschreven; het beschadigde bestand is bewaard als %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Het instellingenbestand %1 is beschadigd en is niet gelezen: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Die deelnamecode kan niet kloppen: een code bestaat uit 25 letters en cijfers, zoals XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Vraag de host er opnieuw om.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Het programma op %1 is niet de host van wie je de deelnamecode hebt ingetypt: het certificaat klopt niet met de code. Er is niets naartoe gestuurd. Controleer het adres en de code met de host.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>De eindkaart van de laatste oorlog (of van het afspelen) naar dit PNG-bestand schrijven</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Seconden dat een plaats waarvan de speler weg is wacht voordat een computer hem speelt (standaard 120; 0: altijd)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>De computer die een wachtende plaats speelt is een expert</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>De oorlog in dit bestand afspelen, zoals Bestand, Oorlog afspelen doet</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Met --replay: bij deze beurt beginnen (met --png: de kaart op dat moment)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Te veel verbindingen van jouw adres wachten om deel te nemen.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>De host heeft te veel verbindingen: probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Je hebt je niet op tijd gemeld.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Te veel berichten: sommige zijn weggegooid.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Er zijn te veel verkeerde deelnamecodes binnengekomen: probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Je kijkt naar deze oorlog: je kunt er niet in handelen.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Je chat te snel: sommige regels zijn niet verzonden.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>De computer speelt je leger tot zijn beurt voorbij is.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Het certificaat van de host is niet het verwachte.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Er kon geen sleutel worden gemaakt voor het certificaat van de oorlog.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Het certificaat van de oorlog kon niet worden ondertekend.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Het certificaat van de oorlog kan niet worden gebruikt.</translation>
    </message>
</context>
</TS>
