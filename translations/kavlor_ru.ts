<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Country</name>
    <message>
        <source>1</source>
        <extracomment>Frostmark</extracomment>
        <translation>Фростмарк</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>Kelvanor Barrens</extracomment>
        <translation>Пустоши Кельванора</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Гласия</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Земли Тамарака</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Lake Orvane</extracomment>
        <translation>Озеро Орван</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Saint Ambrel</extracomment>
        <translation>Сент-Амбрел</translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>Sierra Calvera</extracomment>
        <translation>Сьерра-Кальвера</translation>
    </message>
    <message>
        <source>8</source>
        <extracomment>Carrowind</extracomment>
        <translation>Карровинд</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Tezca Isthmus</extracomment>
        <translation>Перешеек Теска</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Оринара</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Высоты Андалка</translation>
    </message>
    <message>
        <source>12</source>
        <extracomment>Verdanza</extracomment>
        <translation>Верданса</translation>
    </message>
    <message>
        <source>13</source>
        <extracomment>Pampalune</extracomment>
        <translation>Пампалуна</translation>
    </message>
    <message>
        <source>14</source>
        <extracomment>Skerrisle</extracomment>
        <translation>Скеррисль</translation>
    </message>
    <message>
        <source>15</source>
        <extracomment>Albrenne</extracomment>
        <translation>Альбренна</translation>
    </message>
    <message>
        <source>16</source>
        <extracomment>Nordvale</extracomment>
        <translation>Нордвейл</translation>
    </message>
    <message>
        <source>17</source>
        <extracomment>Velmark</extracomment>
        <translation>Вельмарк</translation>
    </message>
    <message>
        <source>18</source>
        <extracomment>Dnevra</extracomment>
        <translation>Дневра</translation>
    </message>
    <message>
        <source>19</source>
        <extracomment>Latrium</extracomment>
        <translation>Латрий</translation>
    </message>
    <message>
        <source>20</source>
        <extracomment>Gallorne</extracomment>
        <translation>Галлорн</translation>
    </message>
    <message>
        <source>21</source>
        <extracomment>Sahrim</extracomment>
        <translation>Сахрим</translation>
    </message>
    <message>
        <source>22</source>
        <extracomment>Nilotar</extracomment>
        <translation>Нилотар</translation>
    </message>
    <message>
        <source>23</source>
        <extracomment>Kilwanda</extracomment>
        <translation>Килванда</translation>
    </message>
    <message>
        <source>24</source>
        <extracomment>Congara</extracomment>
        <translation>Конгара</translation>
    </message>
    <message>
        <source>25</source>
        <extracomment>Capevaal</extracomment>
        <translation>Капваль</translation>
    </message>
    <message>
        <source>26</source>
        <extracomment>Malagor</extracomment>
        <translation>Малагор</translation>
    </message>
    <message>
        <source>27</source>
        <extracomment>Levantis</extracomment>
        <translation>Левантис</translation>
    </message>
    <message>
        <source>28</source>
        <extracomment>Kharzan</extracomment>
        <translation>Харзан</translation>
    </message>
    <message>
        <source>29</source>
        <extracomment>Indravar</extracomment>
        <translation>Индравар</translation>
    </message>
    <message>
        <source>30</source>
        <extracomment>Siamor</extracomment>
        <translation>Сиамор</translation>
    </message>
    <message>
        <source>31</source>
        <extracomment>Hanlong</extracomment>
        <translation>Ханлун</translation>
    </message>
    <message>
        <source>32</source>
        <extracomment>Uralia</extracomment>
        <translation>Уралия</translation>
    </message>
    <message>
        <source>33</source>
        <extracomment>Tungara</extracomment>
        <translation>Тунгара</translation>
    </message>
    <message>
        <source>34</source>
        <extracomment>Yakhal</extracomment>
        <translation>Яхал</translation>
    </message>
    <message>
        <source>35</source>
        <extracomment>Baikara</extracomment>
        <translation>Байкара</translation>
    </message>
    <message>
        <source>36</source>
        <extracomment>Mongar Steppe</extracomment>
        <translation>Монгарская степь</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Острова Нихара</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Камруск</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Острова Сундара</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Охристые равнины</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Кайвара</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Коралловый залив</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Европа</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>Африка</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Азия</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Австралия</translation>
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
        <translation>Поле</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Войска для переброски</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>&amp;ВСЕ</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>Ата&amp;ка</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Ход</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>П&amp;ас</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Карта по горизонтали</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Карта по вертикали</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Новая война</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Открыть войну...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Продолжить последнюю войну</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Сохранить войну</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Сохранить войну &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>Провести войну по с&amp;ети...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>П&amp;рисоединиться к войне...</translation>
    </message>
    <message>
        <source>&amp;Chat...</source>
        <translation>&amp;Чат...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Парам&amp;етры</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>О&amp;птимизировать кубики защиты</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Быстрая &amp;война</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>Быстрые &amp;кубики</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Рамка цвета игрока</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Компьютер-&amp;эксперт</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>&amp;Миссия</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Показать миссию</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Указатель</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Сайт &amp;Kavlor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Миссии</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>ПОПАЛСЯ!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Ага! Попался на шпионаже!&#xd;
Дождись своего хода,&#xd;
чтобы увидеть свою миссию!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Не подглядывай!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>НЕТ! Моя миссия!&#xd;
Дождись своего хода,&#xd;
чтобы увидеть свою миссию!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Заговор.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Это секретные сведения.&#xd;
Если я скажу, мне придётся тебя убить.&#xd;
Или дождись своего хода&#xd;
и посмотри свою миссию.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>НЕТ!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>Моя миссия! Я её выполню!&#xd;
Дождись своего хода&#xd;
и выполняй свою миссию!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Несносное создание</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Шпионаж на войне НЕ терпят!&#xd;
Все твои шпионы пойманы и казнены.&#xd;
Они умирали медленно в одной из наших многочисленных пыточных.&#xd;
Пусть это будет тебе уроком, человеческое отродье!&#xd;
Твои человеческие армии скоро будут истреблены,&#xd;
и наш мир Kavlor станет лучше&#xd;
для компьютерных игроков!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Игрок 1 — Красная армия</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Игрок 2 — Зелёная армия</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Игрок 3 — Синяя армия</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Игрок 4 — Жёлтая армия</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Игрок 5 — Фиолетовая армия</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Игрок 6 — Серая армия</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Красная армия</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Зелёная армия</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Синяя армия</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Жёлтая армия</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Фиолетовая армия</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Серая армия</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Обычный компьютер</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Умный компьютер</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Больше или меньше стартовых стран.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Больше или меньше стартовых стран. Нажмите на стрелки и посмотрите, что будет!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Если отмечено, карты не раздаются.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Постоянная</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Если отмечено, цена карт не меняется.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Растущая</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>Цена карт растёт с каждым обменянным набором.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Задаёт наибольшую цену карт.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Наибольшая цена карт</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыты</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Если не отмечено, другие игроки видят ваши карты.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Параметры войны</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Если отмечено, каждый игрок получает секретную миссию.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Ограничить снабжение</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Ограничивает передвижение армий.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Оптимальная защита</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Смотреть на кубики атаки, прежде чем бросать кубики защиты.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Быстрая война</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Скорость компьютерных игроков.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Быстрые кубики</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Скорость броска кубиков.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Рамка цвета игрока</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>Рамка больше не показывает цвет игрока.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Первый игрок</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>Первый игрок выбирается жребием.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Игрок 1 — Красная армия ходит первой.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Объявить &amp;войну</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Начать игру с этими настройками.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Выйти из расстановки.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Расстановка Kavlor</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Нужно больше игроков.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Ещё остались страны.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Страны</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Войска</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>&amp;Континенты</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Ни одна война ещё не началась.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Ход 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Выиграно битв</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Взято / потеряно</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Наборы (войска)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Кубики атаки 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Кубики защиты 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Все кубики</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Провести войну по сети</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Отметьте армии, игроки которых играют со своих экранов, и нажмите «Провести». Каждому из них нужны адрес и код его армии.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Порт (0 — любой):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Подключение:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Провести</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Присоединиться к войне</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Адрес (хост:порт):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Код:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Присоединиться</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>Ведущий закрыл войну.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Присоединиться к войне по адресу</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>Ведущий прекратил проводить войну.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>играет компьютер</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>Порт — это число от 1 до 65535 или 0 для любого свободного порта.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Отметьте армии, игроки которых играют со своих экранов.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Введите адрес и порт ведущего так, как он их показывает, например 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Введите код, который ведущий дал вам для вашей армии.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Войны Kavlor (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Эту войну проводит другой игрок: сохранить её может только ведущий.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Сохранить войну как</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Открыть войну</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Нет войны для сохранения.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>Идущая война пропадёт, если вы её не сохранили.&#xd;
Продолжить?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Нет последней войны, которую можно продолжить.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Вы действительно хотите ВЫЙТИ?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Курсор страны</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Курсор карты</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Сведения о &amp;системе...</translation>
    </message>
    <message>
        <source>Kavlor splash</source>
        <translation>Заставка Kavlor</translation>
    </message>
    <message>
        <source>Kavlor logo</source>
        <translation>Логотип Kavlor</translation>
    </message>
    <message>
        <source>For 32 bit Windows</source>
        <translation>Для 32-разрядной Windows</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Использованные карты Zarvo снова тасуются.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Проверка карт</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Обменять карты на%1войск?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Вы должны</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  обменять карты!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Подготовка поля...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Щёлкните страну защиты&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>атакует</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>%1атакует</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Щёлкните страну атаки&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>силами</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>силами%n отряда.</numerusform>
            <numerusform>силами%n отрядов.</numerusform>
            <numerusform>силами%n отрядов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Отводит 0 войск из</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Щёлкните страну атаки&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;или страну защиты&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>%1 снова!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>силами%n отряда. </numerusform>
            <numerusform>силами%n отрядов. </numerusform>
            <numerusform>силами%n отрядов. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Отводит%n отряд из</numerusform>
            <numerusform>Отводит%n отряда из</numerusform>
            <numerusform>Отводит%n отрядов из</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>остался%n отряд.</numerusform>
            <numerusform>осталось%n отряда.</numerusform>
            <numerusform>осталось%n отрядов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>%1перебрасывает </translation>
    </message>
    <message>
        <source>to </source>
        <translation>в </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Щёлкните страну назначения&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>%1перебрасывает в </translation>
    </message>
    <message>
        <source> from </source>
        <translation> из </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Щёлкните страну отправления&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 из</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Ход: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Можно разместить %n отряд.</numerusform>
            <numerusform>Можно разместить %n отряда.</numerusform>
            <numerusform>Можно разместить %n отрядов.</numerusform>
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
ВЫИГРЫВАЕТ ИГРУ!&#xd;
&#xd;
Покорив весь мир.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>%1&#xd;
ВЫИГРЫВАЕТ ИГРУ!&#xd;
&#xd;
Захватив и удержав&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>%1&#xd;
ВЫИГРЫВАЕТ ИГРУ!&#xd;
&#xd;
%2&#xd;
уничтожена.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Вы должны уничтожить всех других игроков и покорить мир.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Ваша миссия: %1 должна быть уничтожена.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Вы должны захватить Азию и Южную Америку &#xd;
и удержать их до своего следующего хода.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Вы должны захватить Азию и Африку &#xd;
и удержать их до своего следующего хода.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Вы должны захватить Северную Америку и Африку &#xd;
и удержать их до своего следующего хода.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Вы должны захватить Северную Америку и Австралию &#xd;
и удержать их до своего следующего хода.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Вы должны захватить Европу, Южную Америку&#xd;
и любой третий континент &#xd;
и удержать их до своего следующего хода.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Вы должны захватить Европу, Австралию&#xd;
и любой третий континент &#xd;
и удержать их до своего следующего хода.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Вы должны занять любые 24 &#xd;
страны и удержать их &#xd;
до своего следующего хода.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>Азию и Южную Америку.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>Азию и Африку.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>Северную Америку и Африку.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>Северную Америку&#xd;
и Австралию.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>Европу, Южную Америку&#xd;
и третий континент.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>Европу, Австралию&#xd;
и третий континент.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 страны.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor — игра о покорении мира</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Язык программы (de, fr, pt_BR, ...); иначе язык рабочего стола</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Показать версию и выйти</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Работать без окна, читая команды со стандартного ввода</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Переброска</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Атака %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Защита %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; защита %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Ход %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n отряд</numerusform>
            <numerusform>, %1, %n отряда</numerusform>
            <numerusform>, %1, %n отрядов</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, сосед: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n карта</numerusform>
            <numerusform>%1: %n карты</numerusform>
            <numerusform>%1: %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (ходит)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Файл данных мира повреждён, поэтому Kavlor не может запуститься.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Ожидание войны по адресу %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>%1 в этой войне под управлением компьютера: с другого экрана можно играть только армией человека.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor не может провести войну на порту %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>%1 управляется с другого экрана, поэтому должна быть армией человека. Или прекратите её проводить в «Провести войну по сети».</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 — не война Kavlor.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 неполон: войну в нём открыть нельзя.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 сохранён более новым Kavlor (версия файла войны %2). Этот Kavlor открывает версию %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 повреждён: войну в нём открыть нельзя.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 содержит войну на другой карте мира: здесь её открыть нельзя.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>В этой войне больше, чем вмещает файл войны: сохранить её нельзя.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>Не удалось сохранить войну в %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Браузер не найден.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>Веб-страница «%1» не открыта</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Всё равно выйти? Идущая война пропадёт.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Цвет: %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Число стартовых стран: %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Стартовые страны: %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>красная армия</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>зелёная армия</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>синяя армия</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>жёлтая армия</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>фиолетовая армия</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>серая армия</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Начальное значение генератора случайных чисел (без окна)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Открыть справку на содержании, без игры</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Открыть окно, записать его в PNG в этот файл и выйти</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Сыграть войны компьютерных армий без окна и вывести их итоги</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Сила каждой армии: expert, smart, average или 0 (не участвует)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Карты: none, fixed или increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Наибольшая цена растущих карт</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Раздать секретные миссии</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Перебрасывать без ограничения снабжения</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Остановить войну после стольких ходов</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Число войн</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Записать итоговую карту последней войны в этот PNG-файл</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>Эмулируемая машина, реестр которой читает окно «О программе»</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Провести войну по сети</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>Порт для проведения (по умолчанию: любой свободный)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Армии, в которые играют в другом месте, например 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Строк в секунду, которые может слать подключённая программа (по умолчанию 50; скриптам на одной машине может понадобиться больше)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Присоединиться к войне по адресу ХОСТ:ПОРТ</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>Код места, за которое играть</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Файл войны для открытия, как «Файл, Открыть войну»</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Показать эту справку и выйти</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ви&amp;д</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>По размеру &amp;окна</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Повтор во&amp;йны...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Повтор войны</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Шаг</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Ход</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Медленнее</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Быстрее</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Играть отсюда</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>Запись ведущего повреждена: войну нельзя повторить.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Ход %1 из %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Ход %1 из %2 (конец)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Идёт война по сети: её можно будет повторить, когда она закончится.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Для зрителей:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Для зрителей: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: просмотр</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Код подключения — это 25 букв и цифр, как его показывает ведущий: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Ваш ход: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 присоединяется к войне.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 покидает войну: место ждёт.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>Компьютер играет за %1, пока игрок не вернётся.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>За %1 снова играет её игрок.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Кости нельзя проверить: ведущий не дал на них обязательства.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Кости нельзя проверить: запись ведущего повреждена.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Кости не сходятся: запись ведущего — не та война, на которую он дал обязательство.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Кости не сходятся: ведущий задал случайные значения вручную.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Кости не сходятся: ведущий брал случайные значения вне войны.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Кости не сходятся: бросок %1 (ход %2) показан как %3, по обязательству выпадает %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Кости не сходятся: бросок %1 (ход %2) никогда не выпадал по обязательству.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Кости не сходятся: бросок %1 (ход %2) так и не выпал: запись ведущего уходит из войны раньше.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Кости не сходятся: запись ведущего нельзя воспроизвести.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Кости проверены: каждый бросок взят из обязательства ведущего.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>Ведущий ушёл: война окончена.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>Ведущий не ответил.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 сохранён без записи: войну в нём можно продолжить, но не повторить.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>Запись %1 не совпадает со своей войной на ходу %2: её нельзя повторить.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>Повторённая война</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>Запись ведущего</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Файл настроек %1 повреждён и не был прочитан.&#xd;
Используются значения по умолчанию, настройки записаны заново; повреждённый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Файл настроек %1 повреждён и не был прочитан: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Этот код подключения не может быть верным: код — это 25 букв и цифр, например XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Попросите его у ведущего ещё раз.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Программа по адресу %1 — не тот ведущий, чей код вы ввели: её сертификат не совпадает с кодом. Ей ничего не отправлено. Сверьте адрес и код с ведущим.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Записать итоговую карту последней войны (или повтора) в этот PNG-файл</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Сколько секунд место ушедшего игрока ждёт, прежде чем за него сыграет компьютер (по умолчанию 120; 0: всегда)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>Компьютер, играющий за ждущее место, — эксперт</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Повторить войну из этого файла, как это делает Файл, Повтор войны</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>С --replay: начать с этого хода (с --png: карта на тот момент)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Слишком много подключений с вашего адреса ждут входа в войну.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>У ведущего слишком много подключений: попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Вы не поздоровались вовремя.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Слишком много сообщений: часть отброшена.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Пришло слишком много неверных кодов подключения: попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Вы смотрите эту войну: действовать в ней нельзя.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Вы пишете в чат слишком быстро: часть строк не отправлена.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>Компьютер играет за вашу армию, пока не закончится её ход.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Сертификат ведущего — не тот, что ожидался.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Не удалось создать ключ для сертификата войны.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Не удалось подписать сертификат войны.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Сертификат войны нельзя использовать.</translation>
    </message>
</context>
</TS>
