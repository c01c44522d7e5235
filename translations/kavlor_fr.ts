<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Landes de Kelvanor</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacia</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Confins de Tamarack</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Lac Orvane</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Saint-Ambrel</translation>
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
        <translation>Isthme de Tezca</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Orinara</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Hauts d&apos;Andalca</translation>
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
        <translation>Skerrîle</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Albrenne</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Nordval</translation>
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
        <translation>Uralie</translation>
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
        <translation>Baïkara</translation>
    </message>
    <message>
        <source>36</source>
        <extracomment>Mongar Steppe</extracomment>
        <translation>Steppe de Mongar</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Îles Nihara</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Îles Sundara</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Plaines d&apos;Ocre</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Baie-Corail</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>Amérique du Sud</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Europe</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>Afrique</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Asie</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Australie</translation>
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
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Unités à déplacer</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>&amp;TOUT</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Attaquer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Carte en largeur</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Carte en hauteur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Nouvelle guerre</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Ouvrir une guerre...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Reprendre la dernière guerre</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Enregistrer la guerre</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Enregistrer la guerre &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>&amp;Héberger une guerre...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>Re&amp;joindre une guerre...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Discussion...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>O&amp;ptimiser les dés de défense</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>&amp;Guerre rapide</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>&amp;Dés rapides</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Bordure à la couleur</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Ordinateur &amp;expert</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>Mi&amp;ssion</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Voir la mission</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Site &amp;Kavlor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Missions</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>PINCÉ !</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Ah ah ! Pris en train d&apos;espionner !&#xd;
Attends ton tour&#xd;
pour voir ta mission !</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>On ne regarde pas !</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>NON ! Ma mission !&#xd;
Attends ton tour&#xd;
pour voir ta mission !</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Complot.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>C&apos;est un secret défense.&#xd;
Si je te le dis, je devrai te tuer.&#xd;
Ou bien attends ton tour&#xd;
pour voir ta propre mission.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>NON !</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>Ma mission ! C&apos;est moi qui l&apos;accomplis !&#xd;
Attends ton tour&#xd;
et accomplis ta propre mission !</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Espèce intolérable</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>L&apos;espionnage n&apos;est PAS toléré en temps de guerre !&#xd;
Tes espions ont tous été capturés et exécutés.&#xd;
Ils sont morts lentement dans l&apos;une de nos nombreuses salles de torture.&#xd;
Que cela te serve de leçon, vermine humaine !&#xd;
Tes armées humaines seront bientôt exterminées,&#xd;
et notre monde de Kavlor sera un monde meilleur&#xd;
pour les joueurs ordinateurs !</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Joueur 1 - L&apos;Armée rouge</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Joueur 2 - L&apos;Armée verte</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Joueur 3 - L&apos;Armée bleue</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Joueur 4 - L&apos;Armée jaune</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Joueur 5 - L&apos;Armée violette</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Joueur 6 - L&apos;Armée grise</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Armée rouge</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Armée verte</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Armée bleue</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Armée jaune</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Armée violette</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Armée grise</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Joueur humain</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Ordinateur moyen</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Ordinateur malin</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Plus ou moins de pays de départ.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Plus ou moins de pays de départ. Appuie sur les flèches et tu verras !</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Coché, aucune carte n&apos;est distribuée.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Coché, la valeur des cartes ne change pas.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Croissante</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>La valeur des cartes croît à chaque série échangée.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Fixe la valeur maximale des cartes.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Valeur maximale des cartes</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Cachées</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Décoché, les autres joueurs voient tes cartes.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Options de guerre</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Coché, chaque joueur reçoit une mission secrète.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Limiter le ravitaillement</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Limite les mouvements des armées.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Optimiser la défense</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Voir les dés d&apos;attaque avant de lancer ceux de la défense.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Guerre rapide</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Vitesse des joueurs ordinateurs.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Dés rapides</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Vitesse du lancer des dés.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Bordure à la couleur</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>La bordure ne prend plus la couleur des joueurs.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Premier joueur</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>Le premier joueur est tiré au sort.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Joueur 1 - l&apos;Armée rouge commence.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Déclarer la &amp;guerre</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Commencer une partie avec ces réglages.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Quitter la préparation.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Préparation de Kavlor</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Il faut plus de joueurs que cela.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Il reste encore des pays.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Pays</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>C&amp;ontinents</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Aucune guerre n&apos;a encore commencé.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Tour 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Batailles gagnées</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Pris / perdus</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Séries (unités)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Dés d&apos;attaque 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Dés de défense 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Tous les dés</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Héberger une guerre</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Coche les armées dont les joueurs jouent depuis leur propre écran, puis appuie sur Héberger. Chacun d&apos;eux a besoin de l&apos;adresse et du code de son armée.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Port (0 : libre) :</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Rejoindre à :</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Rejoindre une guerre</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Adresse (hôte:port) :</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code :</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>L&apos;hôte a fermé la guerre.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Rejoindre cette guerre à</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>L&apos;hôte n&apos;héberge plus la guerre.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>jouée par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>Le port est un nombre de 1 à 65535, ou 0 pour n&apos;importe quel port libre.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Coche les armées dont les joueurs jouent depuis leur propre écran.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Tape l&apos;adresse et le port de l&apos;hôte tels qu&apos;il les affiche, par exemple 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Tape le code que l&apos;hôte t&apos;a donné pour ton armée.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Guerres Kavlor (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Cette guerre est hébergée par un autre joueur : seul l&apos;hôte peut l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Enregistrer la guerre sous</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Ouvrir une guerre</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Il n&apos;y a pas de guerre à enregistrer.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>La guerre en cours sera perdue si tu ne l&apos;as pas enregistrée.&#xd;
Continuer ?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Il n&apos;y a pas de dernière guerre à reprendre.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Veux-tu vraiment QUITTER ?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Curseur de pays</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Curseur de carte</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Écran d&apos;accueil de Kavlor</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Logo de Kavlor</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Pour Windows 32 bits</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Les cartes Zarvo utilisées sont rebattues.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Examen des cartes</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Échanger les cartes contre%1unités ?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>   Tu dois</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  échanger !</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Mise en place du plateau...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Clique le défenseur&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>attaque</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>L&apos;%1attaque</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Clique l&apos;attaquant&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>avec</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>avec%n unité.</numerusform>
            <numerusform>avec%n unités.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Retire 0 unité de</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Clique l&apos;attaquant&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;ou le défenseur&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>%1 à nouveau !</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>avec%n unité. </numerusform>
            <numerusform>avec%n unités. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Retire%n unité de</numerusform>
            <numerusform>Retire%n unités de</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>avec%n unité restante.</numerusform>
            <numerusform>avec%n unités restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>L&apos;%1se déplace </translation>
    </message>
    <message>
        <source>to </source>
        <translation>vers </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Clique le pays d&apos;arrivée&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>L&apos;%1se déplace vers </translation>
    </message>
    <message>
        <source> from </source>
        <translation> depuis </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Clique le pays de départ&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 depuis</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Au tour de l&apos;%1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Tu as %n unité à placer.</numerusform>
            <numerusform>Tu as %n unités à placer.</numerusform>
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
A GAGNÉ LA PARTIE !&#xd;
&#xd;
En dominant le monde.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>L&apos;%1&#xd;
A GAGNÉ LA PARTIE !&#xd;
&#xd;
En occupant et en tenant&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>L&apos;%1&#xd;
A GAGNÉ LA PARTIE !&#xd;
&#xd;
En anéantissant &#xd;
l&apos;%2.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Tu dois anéantir tous les autres joueurs et conquérir le monde.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Ta mission : anéantir l&apos;%1.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Tu dois conquérir l&apos;Asie et l&apos;Amérique du Sud &#xd;
et les tenir jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Tu dois conquérir l&apos;Asie et l&apos;Afrique &#xd;
et les tenir jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Tu dois conquérir l&apos;Amérique du Nord et l&apos;Afrique &#xd;
et les tenir jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Tu dois conquérir l&apos;Amérique du Nord et l&apos;Australie &#xd;
et les tenir jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Tu dois conquérir l&apos;Europe, l&apos;Amérique du Sud&#xd;
et un 3e continent de ton choix &#xd;
et les tenir jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Tu dois conquérir l&apos;Europe, l&apos;Australie&#xd;
et un 3e continent de ton choix &#xd;
et les tenir jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Tu dois occuper 24 pays &#xd;
au choix et les tenir &#xd;
jusqu&apos;à ton prochain tour.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>l&apos;Asie et l&apos;Amérique du Sud.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>l&apos;Asie et l&apos;Afrique.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>l&apos;Amérique du Nord et l&apos;Afrique.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>l&apos;Amérique du Nord et&#xd;
l&apos;Australie.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>l&apos;Europe, l&apos;Amérique du Sud&#xd;
et un troisième continent.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>l&apos;Europe, l&apos;Australie et&#xd;
un troisième continent.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 pays.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, un jeu de conquête du monde</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>La langue à parler (de, fr, pt_BR, ...) ; sinon celle du bureau</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Afficher la version et terminer</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Tourner sans fenêtre, en lisant les commandes sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Transfert</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Attaquant %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Défenseur %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; défenseur %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n unité</numerusform>
            <numerusform>, %1, %n unités</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, voisin de l&apos;%1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1 : %n carte</numerusform>
            <numerusform>%1 : %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (à son tour)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Le fichier des données du monde est endommagé : Kavlor ne peut pas démarrer.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>En attente de la guerre hébergée à %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor : %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>L&apos;%1 est jouée par l&apos;ordinateur dans cette guerre : seule une armée humaine peut être jouée depuis un autre écran.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor ne peut pas héberger de guerre sur le port %1 :&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>L&apos;%1 est jouée depuis un autre écran : elle doit donc être humaine. Sinon, arrête de l&apos;héberger dans Héberger une guerre.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 n&apos;est pas une guerre Kavlor.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 est incomplet : la guerre qu&apos;il contient ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 a été enregistré par un Kavlor plus récent (fichier de guerre version %2). Ce Kavlor ouvre la version %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 est endommagé : la guerre qu&apos;il contient ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 contient une guerre sur une autre carte du monde : elle ne peut pas être ouverte ici.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Cette guerre contient plus qu&apos;un fichier de guerre ne peut en tenir : elle ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>La guerre ne peut pas être enregistrée dans %1 : %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Aucun navigateur trouvé.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>La page web &apos;%1&apos; n&apos;a pas été ouverte</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Quitter quand même ? La guerre en cours sera perdue.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Couleur de l&apos;%1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Nombre de pays de départ de l&apos;%1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Pays de départ de l&apos;%1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>armée rouge</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>armée verte</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>armée bleue</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>armée jaune</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>armée violette</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>armée grise</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Tapez un mot-clé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Graine du générateur aléatoire (sans fenêtre)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Ouvrir l&apos;aide à son sommaire, sans le jeu</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Ouvrir la fenêtre, l&apos;écrire en PNG dans ce fichier et terminer</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Jouer des guerres d&apos;armées ordinateurs sans fenêtre et afficher leurs résultats</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Force de chaque armée : expert, smart, average ou 0 (hors de la guerre)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Cartes : none, fixed ou increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Valeur maximale des cartes croissantes</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Distribuer des missions secrètes</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Déplacer sans limite de ravitaillement</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Arrêter une guerre après ce nombre de tours</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Nombre de guerres à jouer</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Écrire la carte finale de la dernière guerre dans ce fichier PNG</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>La machine émulée dont la boîte À propos lit le registre</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Héberger une guerre en réseau</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>Le port d&apos;hébergement (par défaut : un port libre quelconque)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Les armées jouées d&apos;ailleurs, par exemple 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Lignes par seconde qu&apos;un programme connecté peut envoyer (50 par défaut ; des scripts sur une même machine peuvent en demander plus)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Rejoindre une guerre hébergée à HÔTE:PORT</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>Le code de la place à jouer</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Un fichier de guerre à ouvrir, comme Fichier, Ouvrir une guerre</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher cette aide et terminer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Re&amp;voir une guerre...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Revoir une guerre</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>É&amp;tape</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Tour</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Plus &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Plus &amp;vite</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Jouer à partir d&apos;ici</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>L&apos;enregistrement de l&apos;hôte est endommagé : la guerre ne peut pas être revue.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Tour %1 sur %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Tour %1 sur %2 (la fin)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Une guerre en réseau est en cours : elle pourra être revue une fois terminée.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Pour regarder :</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Pour regarder : %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor : spectateur</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Un code pour rejoindre compte 25 lettres et chiffres, tel que l&apos;hôte l&apos;affiche : XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>C&apos;est votre tour : %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 a rejoint la guerre.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 a quitté la guerre : sa place l&apos;attend.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>L&apos;ordinateur joue %1 jusqu&apos;au retour de son joueur.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 est de nouveau jouée par son joueur.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Les dés ne peuvent pas être vérifiés : l&apos;hôte ne s&apos;y est pas engagé.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Les dés ne peuvent pas être vérifiés : l&apos;enregistrement de l&apos;hôte est endommagé.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Les dés ne correspondent pas : l&apos;enregistrement de l&apos;hôte n&apos;est pas la guerre à laquelle il s&apos;est engagé.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Les dés ne correspondent pas : l&apos;hôte a fixé le hasard à la main.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Les dés ne correspondent pas : l&apos;hôte a tiré du hasard hors de la guerre.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Les dés ne correspondent pas : le dé %1 (tour %2) a été montré comme %3, l&apos;engagement donne %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Les dés ne correspondent pas : le dé %1 (tour %2) n&apos;a jamais été lancé depuis l&apos;engagement.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Les dés ne correspondent pas : le dé %1 (tour %2) n&apos;a jamais été lancé : l&apos;enregistrement de l&apos;hôte quitte la guerre avant.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Les dés ne correspondent pas : l&apos;enregistrement de l&apos;hôte ne peut pas être joué.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Les dés sont vérifiés : chaque dé vient de l&apos;engagement de l&apos;hôte.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>L&apos;hôte est parti : la guerre est terminée.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>L&apos;hôte n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 a été enregistré sans son historique : la guerre qu&apos;il contient peut être poursuivie, mais pas revue.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>L&apos;historique de %1 ne correspond pas à sa guerre au tour %2 : il ne peut pas être revu.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>La guerre revue</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>L&apos;enregistrement de l&apos;hôte</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Le fichier de réglages %1 est endommagé et n&apos;a pas été lu.&#xd;
Les valeurs par défaut sont utilisées et les réglages réécrits ; le fichier endommagé est conservé sous %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Le fichier de réglages %1 est endommagé et n&apos;a pas été lu : %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Ce code ne peut pas être le bon : un code compte 25 lettres et chiffres, comme XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Redemandez-le à l&apos;hôte.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Le programme à l&apos;adresse %1 n&apos;est pas l&apos;hôte dont vous avez tapé le code : son certificat ne correspond pas au code. Rien ne lui a été envoyé. Vérifiez l&apos;adresse et le code avec l&apos;hôte.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Écrire la carte finale de la dernière guerre (ou du replay) dans ce fichier PNG</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Secondes pendant lesquelles une place dont le joueur est parti attend avant qu&apos;un ordinateur la joue (120 par défaut ; 0 : toujours)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>L&apos;ordinateur qui joue une place laissée en attente est un expert</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Revoir la guerre de ce fichier, comme le fait Fichier, Revoir une guerre</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Avec --replay : commencer à ce tour (avec --png : la carte à ce moment)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Trop de connexions depuis votre adresse attendent de rejoindre la guerre.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>L&apos;hôte a trop de connexions : réessayez dans un instant.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Vous ne vous êtes pas présenté à temps.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Trop de messages : certains ont été abandonnés.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Trop de codes erronés sont arrivés : réessayez dans un instant.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Vous regardez cette guerre : vous ne pouvez pas y agir.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Vous discutez trop vite : certaines lignes n&apos;ont pas été envoyées.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>L&apos;ordinateur joue votre armée jusqu&apos;à la fin de son tour.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Le certificat de l&apos;hôte n&apos;est pas celui attendu.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Aucune clé n&apos;a pu être créée pour le certificat de la guerre.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Le certificat de la guerre n&apos;a pas pu être signé.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Le certificat de la guerre ne peut pas être utilisé.</translation>
    </message>
</context>
</TS>
