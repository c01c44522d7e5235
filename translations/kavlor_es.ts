<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Páramos de Kelvanor</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Glacia</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Tierras de Tamarack</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Lago Orvane</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>San Ambrel</translation>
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
        <translation>Alturas de Andalca</translation>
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
        <translation>Skerrisla</translation>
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
        <translation>Estepa de Mongar</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Islas Nihara</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Kamrusk</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Islas Sundara</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Llanuras Ocre</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Kaiwara</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Bahía Coral</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>América del Norte</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>América del Sur</translation>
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
        <translation>Tablero</translation>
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
        <translation>TO&amp;DO</translation>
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
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Canjear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Mapa en horizontal</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Mapa en vertical</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Nueva guerra</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Abrir guerra...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Reanudar la última guerra</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Guardar guerra</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Guardar guerra co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>&amp;Organizar una guerra...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>&amp;Unirse a una guerra...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Chat...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>O&amp;ptimizar dados de defensa</translation>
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
        <translation>&amp;Borde con el color</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Ordenador &amp;experto</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>Mi&amp;sión</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Ver la misión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Página web de &amp;Kavlor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Misiones</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>¡PILLADO!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>¡Ajá! ¡Te pillé espiando!&#xd;
Tienes que esperar a tu turno&#xd;
para ver tu misión.</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>¡No se mira!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>¡NO! ¡Mi misión!&#xd;
Tienes que esperar a tu turno&#xd;
para ver tu misión.</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Conspiración.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Esto es información clasificada.&#xd;
Si te lo digo, tendré que matarte.&#xd;
O puedes esperar a tu turno&#xd;
para ver tu propia misión.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>¡NO!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>¡Mi misión! ¡La cumplo yo!&#xd;
Tú espera a tu turno&#xd;
y cumple tu propia misión.</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Especie intolerable</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>¡El espionaje NO se tolera en la guerra!&#xd;
Todos tus espías han sido capturados y ejecutados.&#xd;
Murieron lentamente en una de nuestras muchas cámaras de tortura.&#xd;
¡Que te sirva de advertencia, escoria humana!&#xd;
Tus ejércitos humanos serán exterminados pronto,&#xd;
y nuestro mundo de Kavlor será un lugar mejor&#xd;
para los jugadores ordenador.</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Jugador 1 - Ejército Rojo</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Jugador 2 - Ejército Verde</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Jugador 3 - Ejército Azul</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Jugador 4 - Ejército Amarillo</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Jugador 5 - Ejército Morado</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Jugador 6 - Ejército Gris</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Ejército Rojo</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Ejército Verde</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Ejército Azul</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Ejército Amarillo</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Ejército Morado</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Ejército Gris</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Jugador humano</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Ordenador normal</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Ordenador listo</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Más o menos países iniciales.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Más o menos países iniciales. ¡Pulsa las flechas y verás!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Marcado, no se reparten cartas.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Marcado, el valor de las cartas no cambia.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Creciente</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>El valor de las cartas sube con cada juego canjeado.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Fija el valor máximo de las cartas.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Valor máximo de las cartas</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ocultas</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Sin marcar, los demás jugadores ven tus cartas.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Opciones de guerra</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Marcado, cada jugador recibe una misión secreta.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Limitar suministros</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Limita los movimientos de los ejércitos.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Optimizar la defensa</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Mirar los dados de ataque antes de tirar los de defensa.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Guerra rápida</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Velocidad de los jugadores ordenador.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Dados rápidos</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Velocidad a la que se tiran los dados.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Borde con el color</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>El borde deja de mostrar el color del jugador.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Primer jugador</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>El primer jugador se sortea.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Jugador 1 - el Ejército Rojo empieza.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Declarar la &amp;guerra</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Empezar una partida con estos ajustes.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Salir de la preparación.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Preparación de Kavlor</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Hacen falta más jugadores.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Todavía quedan países.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Todavía no ha empezado ninguna guerra.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Turno 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Batallas ganadas</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Ganados / perdidos</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Juegos (unidades)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Dados de ataque 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Dados de defensa 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Todos los dados</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Organizar una guerra</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Marca los ejércitos cuyos jugadores juegan desde su propia pantalla y pulsa Organizar. Cada uno necesita la dirección y el código de su ejército.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Puerto (0: cualquiera):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Unirse en:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Dejar de organizar</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Unirse a una guerra</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Dirección (host:puerto):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Código:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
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
        <translation>El anfitrión ha cerrado la guerra.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Únete a esta guerra en</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>El anfitrión ha dejado de organizar la guerra.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>lo juega el ordenador</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>El puerto es un número de 1 a 65535, o 0 para cualquier puerto libre.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Marca los ejércitos cuyos jugadores juegan desde su propia pantalla.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Escribe la dirección y el puerto del anfitrión tal como él los muestra, por ejemplo 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Escribe el código que te dio el anfitrión para tu ejército.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Guerras de Kavlor (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Esta guerra la organiza otro jugador: solo el anfitrión puede guardarla.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Guardar guerra como</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Abrir guerra</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>No hay ninguna guerra que guardar.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>La guerra en curso se perderá si no la has guardado.&#xd;
¿Continuar?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>No hay ninguna última guerra que reanudar.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>¿De verdad quieres SALIR?</translation>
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
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Pantalla de inicio de Kavlor</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Logotipo de Kavlor</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Para Windows de 32 bits</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Se barajan de nuevo las cartas Zarvo usadas.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Revisando cartas</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>¿Canjear cartas por%1unidades?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Tienes que</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  canjear cartas!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Preparando el tablero...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Pulsa el país defensor&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>ataca</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>El %1ataca</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Pulsa el país atacante&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>con</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>con%n unidad.</numerusform>
            <numerusform>con%n unidades.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Retira 0 unidades de</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Pulsa el país atacante&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;o el país defensor&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>¡%1 otra vez!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>con%n unidad. </numerusform>
            <numerusform>con%n unidades. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Retira%n unidad de</numerusform>
            <numerusform>Retira%n unidades de</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>con%n unidad restante.</numerusform>
            <numerusform>con%n unidades restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>El %1mueve </translation>
    </message>
    <message>
        <source>to </source>
        <translation>a </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Pulsa el país de destino&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>El %1mueve a </translation>
    </message>
    <message>
        <source> from </source>
        <translation> desde </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Pulsa el país de origen&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 desde</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno del %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Tienes %n unidad para colocar.</numerusform>
            <numerusform>Tienes %n unidades para colocar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
has WON THE GAME!&#xd;
&#xd;
By dominating the world.</source>
        <translation>El %1&#xd;
&#xd;
¡HA GANADO LA PARTIDA!&#xd;
&#xd;
Dominando el mundo.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>El %1&#xd;
¡HA GANADO LA PARTIDA!&#xd;
&#xd;
Ocupando y conservando&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>El %1&#xd;
¡HA GANADO LA PARTIDA!&#xd;
&#xd;
Aniquilando al &#xd;
%2.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Tienes que aniquilar a todos los demás jugadores y conquistar el mundo.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Tu misión es aniquilar al %1.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Tienes que conquistar Asia y América del Sur &#xd;
y conservarlas hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Tienes que conquistar Asia y África &#xd;
y conservarlas hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Tienes que conquistar América del Norte y África &#xd;
y conservarlas hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Tienes que conquistar América del Norte y Australia &#xd;
y conservarlas hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Tienes que conquistar Europa, América del Sur&#xd;
y un 3.er continente a tu elección &#xd;
y conservarlos hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Tienes que conquistar Europa, Australia&#xd;
y un 3.er continente a tu elección &#xd;
y conservarlos hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Tienes que ocupar 24 países &#xd;
cualesquiera y conservarlos &#xd;
hasta tu próximo turno.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>Asia y América del Sur.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>Asia y África.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>América del Norte y África.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>América del Norte y&#xd;
Australia.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>Europa, América del Sur&#xd;
y un tercer continente.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>Europa, Australia y&#xd;
un tercer continente.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 países.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor, un juego de conquista del mundo</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>El idioma que se habla (de, fr, pt_BR, ...); si no, el del escritorio</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Funcionar sin ventana, leyendo órdenes de la entrada estándar</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Traslado</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>esperando</translation>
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
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n unidad</numerusform>
            <numerusform>, %1, %n unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, linda con el %1</translation>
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
        <translation>%1 (en su turno)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>El archivo de datos del mundo está dañado: Kavlor no puede arrancar.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Esperando la guerra organizada en %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>En esta guerra, el %1 lo juega el ordenador: solo un ejército humano puede jugarse desde otra pantalla.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor no puede organizar una guerra en el puerto %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>El %1 se juega desde otra pantalla, así que debe ser humano. O deja de organizarlo en Organizar una guerra.</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 no es una guerra de Kavlor.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 está incompleto: no se puede abrir la guerra que contiene.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 lo guardó un Kavlor más reciente (versión de archivo de guerra %2). Este Kavlor abre la versión %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 está dañado: no se puede abrir la guerra que contiene.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 contiene una guerra de otro mapa del mundo: no se puede abrir aquí.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>Esta guerra contiene más de lo que cabe en un archivo de guerra: no se puede guardar.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>No se puede guardar la guerra en %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>No se encontró ningún navegador.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>No se abrió la página web &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
¿Salir de todos modos? La guerra en curso se perderá.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color del %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Número de países iniciales del %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Países iniciales del %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>ejército rojo</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>ejército verde</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>ejército azul</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>ejército amarillo</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>ejército morado</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>ejército gris</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Escriba una palabra clave</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Semilla del generador aleatorio (sin ventana)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Abrir la ayuda en su contenido, sin el juego</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Abrir la ventana, escribirla como PNG en este archivo y terminar</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Jugar guerras de ejércitos del ordenador sin ventana y mostrar sus resultados</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Fuerza de cada ejército: expert, smart, average o 0 (fuera de la guerra)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Cartas: none, fixed o increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Valor máximo de las cartas crecientes</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Repartir misiones secretas</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Mover sin límite de suministros</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Detener una guerra tras este número de turnos</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Número de guerras que jugar</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Escribir el mapa final de la última guerra en este archivo PNG</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>La máquina emulada cuyo registro lee la ventana Acerca de</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Organizar una guerra en red</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>El puerto en que organizar (por defecto: uno libre cualquiera)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Los ejércitos jugados desde otro sitio, como 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Líneas por segundo que puede enviar un programa unido (50 por defecto; los scripts en una misma máquina pueden necesitar más)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Unirse a una guerra organizada en HOST:PUERTO</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>El código del puesto que jugar</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Un archivo de guerra que abrir, como Archivo, Abrir guerra</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ayuda y terminar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Re&amp;producir guerra...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Reproducir guerra</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Turno</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Más &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Más &amp;rápido</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Jugar desde aquí</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>El registro del anfitrión está dañado: la guerra no se puede reproducir.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Turno %1 de %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Turno %1 de %2 (el final)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Hay una guerra en red en curso: se podrá reproducir cuando termine.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Para mirar:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Para mirar: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: mirando</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Un código para unirse tiene 25 letras y cifras, tal como lo muestra el anfitrión: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Es tu turno: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 se ha unido a la guerra.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 ha abandonado la guerra: su puesto espera.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>El ordenador juega con %1 hasta que vuelva su jugador.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>%1 vuelve a jugarla su jugador.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Los dados no se pueden comprobar: el anfitrión no se comprometió con ellos.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Los dados no se pueden comprobar: el registro del anfitrión está dañado.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Los dados no coinciden: el registro del anfitrión no es la guerra con la que se comprometió.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Los dados no coinciden: el anfitrión fijó el azar a mano.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Los dados no coinciden: el anfitrión sacó azar fuera de la guerra.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Los dados no coinciden: el dado %1 (turno %2) se mostró como %3, el compromiso da %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Los dados no coinciden: el dado %1 (turno %2) nunca se lanzó desde el compromiso.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Los dados no coinciden: el dado %1 (turno %2) nunca se lanzó: el registro del anfitrión sale de la guerra antes.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Los dados no coinciden: el registro del anfitrión no se puede jugar.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Los dados están comprobados: cada dado salió del compromiso del anfitrión.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>El anfitrión se ha ido: la guerra ha terminado.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>El anfitrión no respondió.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 se guardó sin su registro: la guerra que contiene puede continuarse, pero no reproducirse.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>El registro de %1 no coincide con su guerra en el turno %2: no se puede reproducir.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>La guerra reproducida</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>El registro del anfitrión</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>El archivo de ajustes %1 está dañado y no se ha leído.&#xd;
Se usan los valores predeterminados y los ajustes se escriben de nuevo; el archivo dañado se guarda como %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>El archivo de ajustes %1 está dañado y no se ha leído: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Ese código no puede ser correcto: un código tiene 25 letras y cifras, como XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Vuelve a pedírselo al anfitrión.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>El programa en %1 no es el anfitrión cuyo código has escrito: su certificado no coincide con el código. No se le ha enviado nada. Comprueba la dirección y el código con el anfitrión.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Escribir el mapa final de la última guerra (o de la reproducción) en este archivo PNG</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Segundos que espera un puesto cuyo jugador se ha ido antes de que lo juegue un ordenador (predeterminado 120; 0: siempre)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>El ordenador que juega un puesto que espera es un experto</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Reproducir la guerra de este archivo, como hace Archivo, Reproducir guerra</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>Con --replay: empezar en este turno (con --png: el mapa en ese momento)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Demasiadas conexiones desde tu dirección esperan para unirse.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>El anfitrión tiene demasiadas conexiones: inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>No saludaste a tiempo.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Demasiados mensajes: se descartaron algunos.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Han llegado demasiados códigos erróneos: inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Estás mirando esta guerra: no puedes actuar en ella.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Estás chateando demasiado rápido: algunas líneas no se enviaron.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>El ordenador juega con tu ejército hasta que termine su turno.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>El certificado del anfitrión no es el esperado.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>No se pudo crear ninguna clave para el certificado de la guerra.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>No se pudo firmar el certificado de la guerra.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>El certificado de la guerra no se puede usar.</translation>
    </message>
</context>
</TS>
