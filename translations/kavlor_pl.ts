<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Pustkowia Kelvanoru</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacja</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Kraina Tamaraku</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Jezioro Orvane</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Święty Ambrel</translation>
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
        <translation>Przesmyk Tezca</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Orinara</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Wyżyna Andalca</translation>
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
        <translation>Skerrwyspa</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Albrenne</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Nordwal</translation>
    </message>
    <message>
        <source>17</source>
        <extracomment>Velmark</extracomment>
        <translation>Velmark</translation>
    </message>
    <message>
        <source>18</source>
        <extracomment>Dnevra</extracomment>
        <translation>Dniewra</translation>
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
        <translation>Kongara</translation>
    </message>
    <message>
        <source>25</source>
        <extracomment>Capevaal</extracomment>
        <translation>Kapwal</translation>
    </message>
    <message>
        <source>26</source>
        <extracomment>Malagor</extracomment>
        <translation>Malagor</translation>
    </message>
    <message>
        <source>27</source>
        <extracomment>Levantis</extracomment>
        <translation>Lewantis</translation>
    </message>
    <message>
        <source>28</source>
        <extracomment>Kharzan</extracomment>
        <translation>Charzan</translation>
    </message>
    <message>
        <source>29</source>
        <extracomment>Indravar</extracomment>
        <translation>Indrawar</translation>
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
        <translation>Jachal</translation>
    </message>
    <message>
        <source>35</source>
        <extracomment>Baikara</extracomment>
        <translation>Bajkara</translation>
    </message>
    <message>
        <source>36</source>
        <extracomment>Mongar Steppe</extracomment>
        <translation>Step Mongar</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Wyspy Nihara</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Wyspy Sundara</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Równiny Ochry</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Zatoka Koralowa</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>Ameryka Północna</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>Ameryka Południowa</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>Afryka</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Azja</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Kości</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Jednostki do przesunięcia</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>MA&amp;KS</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Atak</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Ruch</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>Pa&amp;s</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Mapa w poziomie</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Mapa w pionie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Nowa wojna</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Otwórz wojnę...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Wznów ostatnią wojnę</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Zapisz wojnę</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Zapisz wojnę &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>&amp;Poprowadź wojnę...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>&amp;Dołącz do wojny...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Czat...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatystyki</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>O&amp;ptymalizuj kości obrony</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Szybka &amp;wojna</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>Szybkie &amp;kości</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Ramka w kolorze gracza</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Komputer &amp;ekspert</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>&amp;Misja</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Pokaż misję</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Strona &amp;Kavlora</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Misje</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>NAKRYTY!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Aha! Przyłapany na szpiegowaniu!&#xd;
Poczekaj na swoją kolej,&#xd;
żeby zobaczyć swoją misję!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Nie podglądaj!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>NIE! Moja misja!&#xd;
Poczekaj na swoją kolej,&#xd;
żeby zobaczyć swoją misję!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Spisek.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>To informacja tajna.&#xd;
Jeśli ci powiem, będę musiał cię zabić.&#xd;
Albo poczekaj na swoją kolej&#xd;
i zobacz swoją własną misję.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NIE!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>Moja misja! Ja ją wykonam!&#xd;
Poczekaj na swoją kolej&#xd;
i wykonaj własną misję!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Ty nieznośny gatunku</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Szpiegostwo NIE jest tolerowane na wojnie!&#xd;
Wszyscy twoi szpiedzy zostali schwytani i straceni.&#xd;
Umierali powoli w jednej z naszych licznych sal tortur.&#xd;
Niech to będzie przestroga, ludzka hołoto!&#xd;
Twoje ludzkie armie wkrótce zostaną wytępione,&#xd;
a nasz świat Kavlor stanie się lepszym miejscem&#xd;
dla graczy komputerowych!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Gracz 1 - Armia Czerwona</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Gracz 2 - Armia Zielona</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Gracz 3 - Armia Niebieska</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Gracz 4 - Armia Żółta</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Gracz 5 - Armia Fioletowa</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Gracz 6 - Armia Szara</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Armia Czerwona</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Armia Zielona</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Armia Niebieska</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Armia Żółta</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Armia Fioletowa</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Armia Szara</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Gracz człowiek</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Komputer średni</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Komputer sprytny</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Więcej lub mniej krajów startowych.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Więcej lub mniej krajów startowych. Naciśnij strzałki i zobacz, co się stanie!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Zaznaczone: karty nie są rozdawane.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Zaznaczone: wartość kart się nie zmienia.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Rosnąca</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>Wartość kart rośnie z każdym wymienionym zestawem.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Ustala najwyższą wartość kart.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Najwyższa wartość kart</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Niezaznaczone: inni gracze widzą twoje karty.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Opcje wojny</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Zaznaczone: każdy gracz dostaje tajną misję.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Ogranicz zaopatrzenie</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Ogranicza ruchy armii.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Optymalizuj obronę</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Najpierw spójrz na kości ataku, potem rzucaj kośćmi obrony.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Szybka wojna</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Tempo graczy komputerowych.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Szybkie kości</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Tempo rzutu kośćmi.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Ramka w kolorze gracza</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>Ramka przestaje pokazywać kolor gracza.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Pierwszy gracz</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>Pierwszy gracz jest losowany.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Gracz 1 - Armia Czerwona zaczyna.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>&amp;Wypowiedz wojnę</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Rozpocznij grę z tymi ustawieniami.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Wyjdź z ustawień.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Ustawienia Kavlora</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Potrzeba więcej graczy.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Zostały jeszcze jakieś kraje.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Kraje</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Jednostki</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>K&amp;ontynenty</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Żadna wojna jeszcze się nie zaczęła.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Tura 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Wygrane bitwy</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Zdobyte / utracone</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Zestawy (jednostki)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Kości ataku 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Kości obrony 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Wszystkie kości</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Poprowadź wojnę</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Zaznacz armie, których gracze grają przy własnych ekranach, i naciśnij Prowadź. Każdy z nich potrzebuje adresu i kodu swojej armii.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Port (0: dowolny):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Dołącz pod:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Prowadź</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Przestań prowadzić</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Dołącz do wojny</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Adres (host:port):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Kod:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>Gospodarz zakończył wojnę.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Dołącz do tej wojny pod</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>Gospodarz przestał prowadzić wojnę.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>gra komputer</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>Port to liczba od 1 do 65535 albo 0 dla dowolnego wolnego portu.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Zaznacz armie, których gracze grają przy własnych ekranach.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Wpisz adres i port gospodarza tak, jak je pokazuje, na przykład 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Wpisz kod, który gospodarz dał ci dla twojej armii.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Wojny Kavlora (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Tę wojnę prowadzi inny gracz: tylko gospodarz może ją zapisać.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Zapisz wojnę jako</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Otwórz wojnę</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Nie ma wojny do zapisania.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>Trwająca wojna przepadnie, jeśli jej nie zapisałeś.&#xd;
Kontynuować?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Nie ma ostatniej wojny do wznowienia.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Czy na pewno chcesz ZAKOŃCZYĆ?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Kursor kraju</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Kursor karty</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są w tej chwili niedostępne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Ekran startowy Kavlora</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Logo Kavlora</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Dla 32-bitowego Windows</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Zużyte karty Zarvo są tasowane od nowa.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Sprawdzanie kart</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Wymienić karty na%1jednostek?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Musisz</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  wymienić karty!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Przygotowanie planszy...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Kliknij kraj broniący się&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>atakuje</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>%1atakuje</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Kliknij kraj atakujący&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>z</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>z%n jednostką.</numerusform>
            <numerusform>z%n jednostkami.</numerusform>
            <numerusform>z%n jednostkami.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Wycofuje 0 jednostek z</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Kliknij kraj atakujący&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;lub kraj broniący się&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>%1 ponownie!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>z%n jednostką. </numerusform>
            <numerusform>z%n jednostkami. </numerusform>
            <numerusform>z%n jednostkami. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Wycofuje%n jednostkę z</numerusform>
            <numerusform>Wycofuje%n jednostki z</numerusform>
            <numerusform>Wycofuje%n jednostek z</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>zostaje%n jednostka.</numerusform>
            <numerusform>zostają%n jednostki.</numerusform>
            <numerusform>zostaje%n jednostek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>%1przesuwa </translation>
    </message>
    <message>
        <source>to </source>
        <translation>do </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Kliknij kraj docelowy&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>%1przesuwa do </translation>
    </message>
    <message>
        <source> from </source>
        <translation> z </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Kliknij kraj wyjściowy&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 z</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tura: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Masz %n jednostkę do rozstawienia.</numerusform>
            <numerusform>Masz %n jednostki do rozstawienia.</numerusform>
            <numerusform>Masz %n jednostek do rozstawienia.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
has WON THE GAME!&#xd;
&#xd;
By dominating the world.</source>
        <translation>%1&#xd;
&#xd;
WYGRYWA GRĘ!&#xd;
&#xd;
Panując nad światem.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>%1&#xd;
WYGRYWA GRĘ!&#xd;
&#xd;
Zajmując i utrzymując&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>%1&#xd;
WYGRYWA GRĘ!&#xd;
&#xd;
%2&#xd;
została zniszczona.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Musisz zniszczyć wszystkich innych graczy i podbić świat.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Twoja misja: %1 musi zostać zniszczona.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Musisz podbić Azję i Amerykę Południową &#xd;
i utrzymać je do następnej tury.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Musisz podbić Azję i Afrykę &#xd;
i utrzymać je do następnej tury.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Musisz podbić Amerykę Północną i Afrykę &#xd;
i utrzymać je do następnej tury.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Musisz podbić Amerykę Północną i Australię &#xd;
i utrzymać je do następnej tury.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Musisz podbić Europę, Amerykę Południową&#xd;
i trzeci kontynent do wyboru &#xd;
i utrzymać je do następnej tury.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Musisz podbić Europę, Australię&#xd;
i trzeci kontynent do wyboru &#xd;
i utrzymać je do następnej tury.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Musisz zająć dowolne 24 &#xd;
kraje i utrzymać je &#xd;
do następnej tury.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>Azję i Amerykę Południową.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>Azję i Afrykę.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>Amerykę Północną i Afrykę.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>Amerykę Północną&#xd;
i Australię.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>Europę, Amerykę Południową&#xd;
i trzeci kontynent.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>Europę, Australię&#xd;
i trzeci kontynent.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 kraje.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, gra o podbój świata</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Język programu (de, fr, pt_BR, ...); inaczej język pulpitu</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Wypisz wersję i zakończ</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Działaj bez okna, czytając polecenia ze standardowego wejścia</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Przesunięcie</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>dołączył</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>czeka</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Atakujący %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Obrońca %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; obrońca %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tura %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n jednostka</numerusform>
            <numerusform>, %1, %n jednostki</numerusform>
            <numerusform>, %1, %n jednostek</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, sąsiad: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n karta</numerusform>
            <numerusform>%1: %n karty</numerusform>
            <numerusform>%1: %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (jej tura)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Plik danych świata jest uszkodzony, więc Kavlor nie może wystartować.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Czekanie na wojnę prowadzoną pod %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>%1 jest w tej wojnie sterowana przez komputer: przy innym ekranie można grać tylko armią ludzką.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor nie może poprowadzić wojny na porcie %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>%1 jest prowadzona przy innym ekranie, więc musi być ludzka. Albo przestań ją prowadzić w Poprowadź wojnę.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 nie jest wojną Kavlora.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 jest niekompletny: zapisanej w nim wojny nie można otworzyć.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 zapisał nowszy Kavlor (wersja pliku wojny %2). Ten Kavlor otwiera wersję %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 jest uszkodzony: zapisanej w nim wojny nie można otworzyć.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 zawiera wojnę na innej mapie świata: nie można jej tu otworzyć.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Ta wojna zawiera więcej, niż zmieści plik wojny: nie można jej zapisać.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>Nie można zapisać wojny w %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Nie znaleziono przeglądarki.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>Nie otwarto strony &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Zakończyć mimo to? Trwająca wojna przepadnie.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Kolor: %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Liczba krajów startowych: %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Kraje startowe: %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>armia czerwona</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>armia zielona</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>armia niebieska</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>armia żółta</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>armia fioletowa</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>armia szara</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Ziarno generatora losowego (bez okna)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Otwórz pomoc na spisie treści, bez gry</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Otwórz okno, zapisz je jako PNG w tym pliku i zakończ</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Rozegraj wojny armii komputerowych bez okna i wypisz wyniki</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Siła każdej armii: expert, smart, average lub 0 (poza wojną)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Karty: none, fixed lub increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Najwyższa wartość kart rosnących</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Rozdaj tajne misje</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Przesuwaj bez limitu zaopatrzenia</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Zatrzymaj wojnę po tylu turach</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Liczba wojen do rozegrania</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Zapisz końcową mapę ostatniej wojny w tym pliku PNG</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>Emulowana maszyna, której rejestr czyta okno O programie</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Poprowadź wojnę w sieci</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>Port do prowadzenia (domyślnie: dowolny wolny)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Armie grane skądinąd, np. 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Wiersze na sekundę, które może wysłać dołączony program (domyślnie 50; skrypty na jednej maszynie mogą potrzebować więcej)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Dołącz do wojny prowadzonej pod HOST:PORT</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>Kod miejsca do gry</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Plik wojny do otwarcia, jak Plik, Otwórz wojnę</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Wypisz tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Wi&amp;dok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Odtwó&amp;rz wojnę...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Odtwórz wojnę</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Krok</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Tura</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Wolniej</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Szybciej</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Graj od tego miejsca</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>Zapis gospodarza jest uszkodzony: wojny nie można odtworzyć.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Tura %1 z %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Tura %1 z %2 (koniec)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Trwa wojna przez sieć: można ją odtworzyć, gdy się skończy.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Do oglądania:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Do oglądania: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: oglądanie</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Kod dołączenia to 25 liter i cyfr, tak jak pokazuje go gospodarz: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Twoja kolej: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 dołącza do wojny.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 opuszcza wojnę: miejsce czeka.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>Komputer prowadzi %1, dopóki gracz nie wróci.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 znów prowadzi jej gracz.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Nie można sprawdzić kości: gospodarz nie zobowiązał się do nich.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Nie można sprawdzić kości: zapis gospodarza jest uszkodzony.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Kości się nie zgadzają: zapis gospodarza to nie ta wojna, do której się zobowiązał.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Kości się nie zgadzają: gospodarz ustawił losowanie ręcznie.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Kości się nie zgadzają: gospodarz losował poza wojną.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Kości się nie zgadzają: rzut %1 (tura %2) pokazano jako %3, zobowiązanie daje %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Kości się nie zgadzają: rzutu %1 (tura %2) nigdy nie wykonano z zobowiązania.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Kości się nie zgadzają: rzutu %1 (tura %2) nigdy nie wykonano: zapis gospodarza opuszcza wojnę wcześniej.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Kości się nie zgadzają: zapisu gospodarza nie da się rozegrać.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Kości sprawdzone: każdy rzut pochodzi z zobowiązania gospodarza.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>Gospodarz odszedł: wojna się skończyła.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>Gospodarz nie odpowiedział.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 zapisano bez przebiegu: wojnę w nim można kontynuować, ale nie odtworzyć.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>Przebieg %1 nie zgadza się z wojną w turze %2: nie można go odtworzyć.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>Odtwarzana wojna</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>Zapis gospodarza</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie został odczytany.&#xd;
Użyto wartości domyślnych, a ustawienia zapisano od nowa; uszkodzony plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie został odczytany: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Ten kod dołączenia nie może być poprawny: kod to 25 liter i cyfr, np. XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Poproś gospodarza o niego jeszcze raz.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Program pod adresem %1 nie jest gospodarzem, którego kod wpisano: jego certyfikat nie zgadza się z kodem. Nic do niego nie wysłano. Sprawdź adres i kod z gospodarzem.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Zapisz końcową mapę ostatniej wojny (lub odtworzenia) do tego pliku PNG</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Sekundy, przez które miejsce gracza, który odszedł, czeka, zanim przejmie je komputer (domyślnie 120; 0: zawsze)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>Komputer prowadzący czekające miejsce jest ekspertem</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Odtwórz wojnę z tego pliku, jak robi to Plik, Odtwórz wojnę</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Z --replay: zacznij od tej tury (z --png: mapa w tym momencie)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Zbyt wiele połączeń z twojego adresu czeka na dołączenie.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>Gospodarz ma zbyt wiele połączeń: spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Nie przywitano się na czas.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Zbyt wiele wiadomości: część odrzucono.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Nadeszło zbyt wiele błędnych kodów dołączenia: spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Oglądasz tę wojnę: nie możesz w niej działać.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Piszesz na czacie za szybko: część wierszy nie została wysłana.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>Komputer prowadzi twoją armię, dopóki nie skończy się jej tura.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Certyfikat gospodarza nie jest tym oczekiwanym.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Nie udało się utworzyć klucza dla certyfikatu wojny.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Nie udało się podpisać certyfikatu wojny.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Certyfikatu wojny nie można użyć.</translation>
    </message>
</context>
</TS>
