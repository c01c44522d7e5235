<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>Пустища Кельванора</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Glacia</extracomment>
        <translation>Гласія</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Tamarack Reach</extracomment>
        <translation>Землі Тамарака</translation>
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
        <translation>Сьєрра-Кальвера</translation>
    </message>
    <message>
        <source>8</source>
        <extracomment>Carrowind</extracomment>
        <translation>Карровінд</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>Tezca Isthmus</extracomment>
        <translation>Перешийок Теска</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>Orinara</extracomment>
        <translation>Орінара</translation>
    </message>
    <message>
        <source>11</source>
        <extracomment>Andalca Heights</extracomment>
        <translation>Висоти Андалка</translation>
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
        <translation>Скерріль</translation>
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
        <translation>Днєвра</translation>
    </message>
    <message>
        <source>19</source>
        <extracomment>Latrium</extracomment>
        <translation>Латрій</translation>
    </message>
    <message>
        <source>20</source>
        <extracomment>Gallorne</extracomment>
        <translation>Галлорн</translation>
    </message>
    <message>
        <source>21</source>
        <extracomment>Sahrim</extracomment>
        <translation>Сахрім</translation>
    </message>
    <message>
        <source>22</source>
        <extracomment>Nilotar</extracomment>
        <translation>Нілотар</translation>
    </message>
    <message>
        <source>23</source>
        <extracomment>Kilwanda</extracomment>
        <translation>Кілванда</translation>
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
        <translation>Левантіс</translation>
    </message>
    <message>
        <source>28</source>
        <extracomment>Kharzan</extracomment>
        <translation>Харзан</translation>
    </message>
    <message>
        <source>29</source>
        <extracomment>Indravar</extracomment>
        <translation>Індравар</translation>
    </message>
    <message>
        <source>30</source>
        <extracomment>Siamor</extracomment>
        <translation>Сіамор</translation>
    </message>
    <message>
        <source>31</source>
        <extracomment>Hanlong</extracomment>
        <translation>Ханлун</translation>
    </message>
    <message>
        <source>32</source>
        <extracomment>Uralia</extracomment>
        <translation>Уралія</translation>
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
        <translation>Монгарський степ</translation>
    </message>
    <message>
        <source>37</source>
        <extracomment>Nihara Isles</extracomment>
        <translation>Острови Нігара</translation>
    </message>
    <message>
        <source>38</source>
        <extracomment>Kamrusk</extracomment>
        <translation>Камруськ</translation>
    </message>
    <message>
        <source>39</source>
        <extracomment>Sundara Isles</extracomment>
        <translation>Острови Сундара</translation>
    </message>
    <message>
        <source>40</source>
        <extracomment>Ochre Plains</extracomment>
        <translation>Вохристі рівнини</translation>
    </message>
    <message>
        <source>41</source>
        <extracomment>Kaiwara</extracomment>
        <translation>Кайвара</translation>
    </message>
    <message>
        <source>42</source>
        <extracomment>Coralbay</extracomment>
        <translation>Коралова затока</translation>
    </message>
</context>
<context>
    <name>Continent</name>
    <message>
        <source>1</source>
        <extracomment>North America</extracomment>
        <translation>Північна Америка</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>South America</extracomment>
        <translation>Південна Америка</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>Europe</extracomment>
        <translation>Європа</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>Africa</extracomment>
        <translation>Африка</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>Asia</extracomment>
        <translation>Азія</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>Australia</extracomment>
        <translation>Австралія</translation>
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
        <translation>Мапа</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карти</translation>
    </message>
    <message>
        <source>Units to move</source>
        <translation>Війська для перекидання</translation>
    </message>
    <message>
        <source>A&amp;LL</source>
        <translation>&amp;УСІ</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Атака</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Хід</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Пас</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Обміняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Розстановка</translation>
    </message>
    <message>
        <source>Map across</source>
        <translation>Мапа по горизонталі</translation>
    </message>
    <message>
        <source>Map up and down</source>
        <translation>Мапа по вертикалі</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New war</source>
        <translation>&amp;Нова війна</translation>
    </message>
    <message>
        <source>&amp;Open War...</source>
        <translation>&amp;Відкрити війну...</translation>
    </message>
    <message>
        <source>&amp;Resume Last War</source>
        <translation>&amp;Продовжити останню війну</translation>
    </message>
    <message>
        <source>&amp;Save War</source>
        <translation>&amp;Зберегти війну</translation>
    </message>
    <message>
        <source>Save War &amp;As...</source>
        <translation>Зберегти війну &amp;як...</translation>
    </message>
    <message>
        <source>&amp;Host a War...</source>
        <translation>Провести війну в &amp;мережі...</translation>
    </message>
    <message>
        <source>&amp;Join a War...</source>
        <translation>При&amp;єднатися до війни...</translation>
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
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Пара&amp;метри</translation>
    </message>
    <message>
        <source>O&amp;ptimize defence dice</source>
        <translation>О&amp;птимізувати кубики захисту</translation>
    </message>
    <message>
        <source>Fast &amp;war</source>
        <translation>Швидка &amp;війна</translation>
    </message>
    <message>
        <source>Fast &amp;Dice</source>
        <translation>Швидкі &amp;кубики</translation>
    </message>
    <message>
        <source>&amp;Border shows color</source>
        <translation>&amp;Рамка кольору гравця</translation>
    </message>
    <message>
        <source>&amp;Expert computer</source>
        <translation>Комп&apos;ютер-&amp;експерт</translation>
    </message>
    <message>
        <source>Mi&amp;ssion</source>
        <translation>Мі&amp;сія</translation>
    </message>
    <message>
        <source>&amp;See mission</source>
        <translation>&amp;Показати місію</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>П&amp;окажчик</translation>
    </message>
    <message>
        <source>&amp;Kavlor Home Page</source>
        <translation>Сайт &amp;Kavlor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Missions</source>
        <translation>Місії</translation>
    </message>
    <message>
        <source>SPRUNG!</source>
        <translation>ПОПАВСЯ!</translation>
    </message>
    <message>
        <source>Ah Hah! Caught spying!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>Ага! Попався на шпигунстві!&#xd;
Дочекайся свого ходу,&#xd;
щоб побачити свою місію!</translation>
    </message>
    <message>
        <source>Stop peeking!</source>
        <translation>Не підглядай!</translation>
    </message>
    <message>
        <source>NO! My mission!&#xd;
You must wait until it&apos;s your turn&#xd;
to see what your mission is!</source>
        <translation>НІ! Моя місія!&#xd;
Дочекайся свого ходу,&#xd;
щоб побачити свою місію!</translation>
    </message>
    <message>
        <source>Conspiracy.</source>
        <translation>Змова.</translation>
    </message>
    <message>
        <source>This is classified information.&#xd;
If I tell you, I will have to kill you.&#xd;
Or you could wait for your turn&#xd;
to see what your own mission is.</source>
        <translation>Це таємні відомості.&#xd;
Якщо я скажу, мені доведеться тебе вбити.&#xd;
Або дочекайся свого ходу&#xd;
і подивись свою місію.</translation>
    </message>
    <message>
        <source>NO!</source>
        <translation>НІ!</translation>
    </message>
    <message>
        <source>My mission! I finish it!&#xd;
You just wait until your turn&#xd;
and finish your own mission!</source>
        <translation>Моя місія! Я її виконаю!&#xd;
Дочекайся свого ходу&#xd;
і виконуй свою місію!</translation>
    </message>
    <message>
        <source>You intolerable species</source>
        <translation>Нестерпне створіння</translation>
    </message>
    <message>
        <source>Spying is NOT tolerated in war!&#xd;
Your spies were all captured and executed. &#xd;
They died slowly in one of our many torture chambers.&#xd;
Let that be a warning to you human scum!&#xd;
Your human armies will soon be exterminated,&#xd;
and our Kavlor world will be a better place&#xd;
for computer players to live!</source>
        <translation>Шпигунство на війні НЕ терплять!&#xd;
Усіх твоїх шпигунів спіймано і страчено.&#xd;
Вони помирали повільно в одній з наших численних катівень.&#xd;
Хай це буде тобі наукою, людське кодло!&#xd;
Твої людські армії незабаром буде знищено,&#xd;
і наш світ Kavlor стане кращим&#xd;
для комп&apos;ютерних гравців!</translation>
    </message>
    <message>
        <source>Player 1 - The Red Army</source>
        <translation>Гравець 1 — Червона армія</translation>
    </message>
    <message>
        <source>Player 2 - The Green Army</source>
        <translation>Гравець 2 — Зелена армія</translation>
    </message>
    <message>
        <source>Player 3 -The Blue Army</source>
        <translation>Гравець 3 — Синя армія</translation>
    </message>
    <message>
        <source>Player 4 - The Yellow Army</source>
        <translation>Гравець 4 — Жовта армія</translation>
    </message>
    <message>
        <source>Player 5 - The Purple Army</source>
        <translation>Гравець 5 — Фіолетова армія</translation>
    </message>
    <message>
        <source>Player 6 - The Grey Army</source>
        <translation>Гравець 6 — Сіра армія</translation>
    </message>
    <message>
        <source>The Red Army</source>
        <translation>Червона армія</translation>
    </message>
    <message>
        <source>The Green Army</source>
        <translation>Зелена армія</translation>
    </message>
    <message>
        <source>The Blue Army</source>
        <translation>Синя армія</translation>
    </message>
    <message>
        <source>The Yellow Army</source>
        <translation>Жовта армія</translation>
    </message>
    <message>
        <source>The Purple Army</source>
        <translation>Фіолетова армія</translation>
    </message>
    <message>
        <source>The Grey Army</source>
        <translation>Сіра армія</translation>
    </message>
    <message>
        <source>Human player</source>
        <translation>Людина</translation>
    </message>
    <message>
        <source>Average computer player</source>
        <translation>Звичайний комп&apos;ютер</translation>
    </message>
    <message>
        <source>Smart computer player</source>
        <translation>Розумний комп&apos;ютер</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries.</source>
        <translation>Більше або менше стартових країн.</translation>
    </message>
    <message>
        <source>Increment/decrement starting countries. Press the arrows and see what happens!</source>
        <translation>Більше або менше стартових країн. Натисніть стрілки й подивіться, що буде!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Cards are not issued when checked.</source>
        <translation>Якщо позначено, карти не роздаються.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Стала</translation>
    </message>
    <message>
        <source>Value of cards  do not change when checked.</source>
        <translation>Якщо позначено, ціна карт не змінюється.</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Зростаюча</translation>
    </message>
    <message>
        <source>Value of cards increases with every set turned in.</source>
        <translation>Ціна карт зростає з кожним обміняним набором.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Sets the maximum card value.</source>
        <translation>Задає найбільшу ціну карт.</translation>
    </message>
    <message>
        <source>Maximum card value</source>
        <translation>Найбільша ціна карт</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Приховані</translation>
    </message>
    <message>
        <source>Other players can see your cards when unchecked.</source>
        <translation>Якщо не позначено, інші гравці бачать ваші карти.</translation>
    </message>
    <message>
        <source>War Options</source>
        <translation>Параметри війни</translation>
    </message>
    <message>
        <source>All players are issued with secret missions when checked.</source>
        <translation>Якщо позначено, кожен гравець отримує таємну місію.</translation>
    </message>
    <message>
        <source>Limit supply lines</source>
        <translation>Обмежити постачання</translation>
    </message>
    <message>
        <source>Limits army movements.</source>
        <translation>Обмежує пересування армій.</translation>
    </message>
    <message>
        <source>Optimise defence dice</source>
        <translation>Оптимальний захист</translation>
    </message>
    <message>
        <source>Look at attack dice before throwing defence dice.</source>
        <translation>Дивитися на кубики атаки, перш ніж кидати кубики захисту.</translation>
    </message>
    <message>
        <source>Fast war</source>
        <translation>Швидка війна</translation>
    </message>
    <message>
        <source>Speed of computer players.</source>
        <translation>Швидкість комп&apos;ютерних гравців.</translation>
    </message>
    <message>
        <source>Fast Dice</source>
        <translation>Швидкі кубики</translation>
    </message>
    <message>
        <source>Speed at which the dice are thrown.</source>
        <translation>Швидкість кидка кубиків.</translation>
    </message>
    <message>
        <source>Border shows player&apos;s color</source>
        <translation>Рамка кольору гравця</translation>
    </message>
    <message>
        <source>Stops the border from displaying players&apos; color.</source>
        <translation>Рамка більше не показує колір гравця.</translation>
    </message>
    <message>
        <source>First Player</source>
        <translation>Перший гравець</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Випадково</translation>
    </message>
    <message>
        <source>Random selection of the first player.</source>
        <translation>Першого гравця обирає жереб.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Player 1 - the Red Army is the first player.</source>
        <translation>Гравець 1 — Червона армія ходить першою.</translation>
    </message>
    <message>
        <source>Declare &amp;War</source>
        <translation>Оголосити &amp;війну</translation>
    </message>
    <message>
        <source>Start new game with these settings.</source>
        <translation>Почати гру з цими налаштуваннями.</translation>
    </message>
    <message>
        <source>&amp;Cancel Set Up</source>
        <translation>Скас&amp;увати</translation>
    </message>
    <message>
        <source>Exit setup.</source>
        <translation>Вийти з розстановки.</translation>
    </message>
    <message>
        <source>Kavlor Set Up</source>
        <translation>Розстановка Kavlor</translation>
    </message>
    <message>
        <source>You need more players than that.</source>
        <translation>Потрібно більше гравців.</translation>
    </message>
    <message>
        <source>There are still some countries left.</source>
        <translation>Ще залишилися країни.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Країни</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Війська</translation>
    </message>
    <message>
        <source>C&amp;ontinents</source>
        <translation>&amp;Континенти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No war has begun yet.</source>
        <translation>Жодна війна ще не почалася.</translation>
    </message>
    <message>
        <source>Turn 1</source>
        <translation>Хід 1</translation>
    </message>
    <message>
        <source>Battles won</source>
        <translation>Виграно битв</translation>
    </message>
    <message>
        <source>Taken / lost</source>
        <translation>Здобуто / втрачено</translation>
    </message>
    <message>
        <source>Sets (units)</source>
        <translation>Набори (війська)</translation>
    </message>
    <message>
        <source>Attack dice 1-6</source>
        <translation>Кубики атаки 1-6</translation>
    </message>
    <message>
        <source>Defence dice 1-6</source>
        <translation>Кубики захисту 1-6</translation>
    </message>
    <message>
        <source>All dice</source>
        <translation>Усі кубики</translation>
    </message>
    <message>
        <source>Host a War</source>
        <translation>Провести війну в мережі</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens, then press Host. Each of them needs the address and the code of its army.</source>
        <translation>Позначте армії, гравці яких грають зі своїх екранів, і натисніть «Провести». Кожному з них потрібні адреса і код його армії.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>&amp;Port (0: any):</source>
        <translation>&amp;Порт (0 — будь-який):</translation>
    </message>
    <message>
        <source>Join at:</source>
        <translation>Підключення:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Провести</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Зупинити</translation>
    </message>
    <message>
        <source>Join a War</source>
        <translation>Приєднатися до війни</translation>
    </message>
    <message>
        <source>&amp;Address (host:port):</source>
        <translation>&amp;Адреса (хост:порт):</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Код:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Приєднатися</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Надіслати</translation>
    </message>
    <message>
        <source>The host has closed the war.</source>
        <translation>Ведучий закрив війну.</translation>
    </message>
    <message>
        <source>Join this war at</source>
        <translation>Приєднатися до війни за адресою</translation>
    </message>
    <message>
        <source>The host has stopped hosting the war.</source>
        <translation>Ведучий припинив проводити війну.</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>грає комп&apos;ютер</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, or 0 for any free port.</source>
        <translation>Порт — це число від 1 до 65535 або 0 для будь-якого вільного порту.</translation>
    </message>
    <message>
        <source>Tick the armies whose players join from their own screens.</source>
        <translation>Позначте армії, гравці яких грають зі своїх екранів.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address and port as the host shows them, such as 192.168.1.20:40123.</source>
        <translation>Введіть адресу і порт ведучого так, як він їх показує, наприклад 192.168.1.20:40123.</translation>
    </message>
    <message>
        <source>Type the code the host gave you for your army.</source>
        <translation>Введіть код, який ведучий дав вам для вашої армії.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>Kavlor wars (*.kwar)</source>
        <translation>Війни Kavlor (*.kwar)</translation>
    </message>
    <message>
        <source>This war is hosted by another player: only the host can save it.</source>
        <translation>Цю війну проводить інший гравець: зберегти її може лише ведучий.</translation>
    </message>
    <message>
        <source>Save War As</source>
        <translation>Зберегти війну як</translation>
    </message>
    <message>
        <source>Open War</source>
        <translation>Відкрити війну</translation>
    </message>
    <message>
        <source>There is no war to save.</source>
        <translation>Немає війни для збереження.</translation>
    </message>
    <message>
        <source>The war in progress will be lost unless you have saved it.&#xd;
Go on?</source>
        <translation>Поточна війна пропаде, якщо ви її не зберегли.&#xd;
Продовжити?</translation>
    </message>
    <message>
        <source>There is no last war to resume.</source>
        <translation>Немає останньої війни, яку можна продовжити.</translation>
    </message>
    <message>
        <source>Do you really want to QUIT?</source>
        <translation>Ви справді хочете ВИЙТИ?</translation>
    </message>
    <message>
        <source>Country cursor</source>
        <translation>Курсор країни</translation>
    </message>
    <message>
        <source>Card cursor</source>
        <translation>Курсор карти</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Відомості про &amp;систему...</translation>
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
        <translation>Для 32-розрядної Windows</translation>
    </message>
    <message>
        <source>Re-shuffling used Zarvo cards.</source>
        <translation>Використані карти Zarvo знову тасуються.</translation>
    </message>
    <message>
        <source>Checking cards</source>
        <translation>Перевірка карт</translation>
    </message>
    <message>
        <source>Trade cards in for%1units?</source>
        <translation>Обміняти карти на%1військ?</translation>
    </message>
    <message>
        <source>     You must</source>
        <translation>     Ви маєте</translation>
    </message>
    <message>
        <source>  change cards!</source>
        <translation>  обміняти карти!</translation>
    </message>
    <message>
        <source>Setting up the board...</source>
        <translation>Підготовка поля...</translation>
    </message>
    <message>
        <source>&lt;Click defending country&gt;</source>
        <translation>&lt;Клацніть країну захисту&gt;</translation>
    </message>
    <message>
        <source>attacks</source>
        <translation>атакує</translation>
    </message>
    <message>
        <source>%1attacks</source>
        <translation>%1атакує</translation>
    </message>
    <message>
        <source>&lt;Click attacking country(s)&gt;</source>
        <translation>&lt;Клацніть країну атаки&gt;</translation>
    </message>
    <message>
        <source>with</source>
        <translation>силами</translation>
    </message>
    <message numerus="yes">
        <source>with%n units.</source>
        <translation>
            <numerusform>силами%n загону.</numerusform>
            <numerusform>силами%n загонів.</numerusform>
            <numerusform>силами%n загонів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Retreats 0 units from</source>
        <translation>Відводить 0 військ з</translation>
    </message>
    <message>
        <source>&lt;Click attacking country&gt;</source>
        <translation>&lt;Клацніть країну атаки&gt;</translation>
    </message>
    <message>
        <source>&lt;or defending country&gt;</source>
        <translation>&lt;або країну захисту&gt;</translation>
    </message>
    <message>
        <source>%1 again!</source>
        <translation>%1 знову!</translation>
    </message>
    <message numerus="yes">
        <source>with%n units. </source>
        <translation>
            <numerusform>силами%n загону. </numerusform>
            <numerusform>силами%n загонів. </numerusform>
            <numerusform>силами%n загонів. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retreats%n units from</source>
        <translation>
            <numerusform>Відводить%n загін з</numerusform>
            <numerusform>Відводить%n загони з</numerusform>
            <numerusform>Відводить%n загонів з</numerusform>
        </translation>
    </message>
    <message>
        <source>%1,</source>
        <translation>%1,</translation>
    </message>
    <message numerus="yes">
        <source>with%n units left.</source>
        <translation>
            <numerusform>залишився%n загін.</numerusform>
            <numerusform>залишилося%n загони.</numerusform>
            <numerusform>залишилося%n загонів.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1moves </source>
        <translation>%1перекидає </translation>
    </message>
    <message>
        <source>to </source>
        <translation>до </translation>
    </message>
    <message>
        <source>&lt;Click destination country&gt;</source>
        <translation>&lt;Клацніть країну призначення&gt;</translation>
    </message>
    <message>
        <source>%1moves to </source>
        <translation>%1перекидає до </translation>
    </message>
    <message>
        <source> from </source>
        <translation> з </translation>
    </message>
    <message>
        <source>&lt;Click source country&gt;</source>
        <translation>&lt;Клацніть країну відправлення&gt;</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 з</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Хід: %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n units to place.</source>
        <translation>
            <numerusform>Можна розмістити %n загін.</numerusform>
            <numerusform>Можна розмістити %n загони.</numerusform>
            <numerusform>Можна розмістити %n загонів.</numerusform>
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
ВИГРАЄ ГРУ!&#xd;
&#xd;
Підкоривши весь світ.</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By occupying and holding&#xd;
%2</source>
        <translation>%1&#xd;
ВИГРАЄ ГРУ!&#xd;
&#xd;
Захопивши й утримавши&#xd;
%2</translation>
    </message>
    <message>
        <source>%1&#xd;
has WON THE GAME!&#xd;
&#xd;
By wiping out &#xd;
%2.</source>
        <translation>%1&#xd;
ВИГРАЄ ГРУ!&#xd;
&#xd;
%2&#xd;
знищено.</translation>
    </message>
    <message>
        <source>You must wipe out all other players and conquer the world.</source>
        <translation>Ви маєте знищити всіх інших гравців і підкорити світ.</translation>
    </message>
    <message>
        <source>Your mission is to wipe out %1.</source>
        <translation>Ваша місія: %1 має бути знищена.</translation>
    </message>
    <message>
        <source>You must conquer Asia and South America &#xd;
and hold them for your next turn.</source>
        <translation>Ви маєте захопити Азію і Південну Америку &#xd;
та втримати їх до свого наступного ходу.</translation>
    </message>
    <message>
        <source>You must conquer Asia and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Ви маєте захопити Азію і Африку &#xd;
та втримати їх до свого наступного ходу.</translation>
    </message>
    <message>
        <source>You must conquer North America and Africa &#xd;
and hold them for your next turn.</source>
        <translation>Ви маєте захопити Північну Америку і Африку &#xd;
та втримати їх до свого наступного ходу.</translation>
    </message>
    <message>
        <source>You must conquer North America and Australia &#xd;
and hold them for your next turn.</source>
        <translation>Ви маєте захопити Північну Америку і Австралію &#xd;
та втримати їх до свого наступного ходу.</translation>
    </message>
    <message>
        <source>You must conquer Europe, South America&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Ви маєте захопити Європу, Південну Америку&#xd;
і будь-який третій континент &#xd;
та втримати їх до свого наступного ходу.</translation>
    </message>
    <message>
        <source>You must conquer and hold Europe, Australia&#xd;
and any 3rd continent of your choice &#xd;
and hold them for your next turn.</source>
        <translation>Ви маєте захопити Європу, Австралію&#xd;
і будь-який третій континент &#xd;
та втримати їх до свого наступного ходу.</translation>
    </message>
    <message>
        <source>You must occupy any 24 &#xd;
countries and hold them &#xd;
for your next turn.</source>
        <translation>Ви маєте зайняти будь-які 24 &#xd;
країни й утримати їх &#xd;
до свого наступного ходу.</translation>
    </message>
    <message>
        <source>Asia and South America.</source>
        <translation>Азію і Південну Америку.</translation>
    </message>
    <message>
        <source>Asia and Africa.</source>
        <translation>Азію і Африку.</translation>
    </message>
    <message>
        <source>North America and Africa.</source>
        <translation>Північну Америку і Африку.</translation>
    </message>
    <message>
        <source>North America and&#xd;
Australia.</source>
        <translation>Північну Америку&#xd;
і Австралію.</translation>
    </message>
    <message>
        <source>Europe, South America&#xd;
and a third continent.</source>
        <translation>Європу, Південну Америку&#xd;
і третій континент.</translation>
    </message>
    <message>
        <source>Europe, Australia and&#xd;
a third continent.</source>
        <translation>Європу, Австралію&#xd;
і третій континент.</translation>
    </message>
    <message>
        <source>24 countries.</source>
        <translation>24 країни.</translation>
    </message>
    <message>
        <source>Kavlor, a game of world conquest</source>
        <translation>Kavlor — гра про підкорення світу</translation>
    </message>
    <message>
        <source>The language to speak (de, fr, pt_BR, ...); else the desktop&apos;s</source>
        <translation>Мова програми (de, fr, pt_BR, ...); інакше мова робочого столу</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Показати версію і вийти</translation>
    </message>
    <message>
        <source>Run without a window, reading commands from standard input</source>
        <translation>Працювати без вікна, читаючи команди зі стандартного введення</translation>
    </message>
    <message>
        <source> Transfer</source>
        <translation> Перекидання</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>підключено</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>очікування</translation>
    </message>
    <message>
        <source>Attacker %1</source>
        <translation>Атака %1</translation>
    </message>
    <message>
        <source>Defender %1</source>
        <translation>Захист %1</translation>
    </message>
    <message>
        <source>; defender %1</source>
        <translation>; захист %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Хід %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message numerus="yes">
        <source>, %1, %n units</source>
        <translation>
            <numerusform>, %1, %n загін</numerusform>
            <numerusform>, %1, %n загони</numerusform>
            <numerusform>, %1, %n загонів</numerusform>
        </translation>
    </message>
    <message>
        <source>, borders %1</source>
        <translation>, сусід: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n cards</source>
        <translation>
            <numerusform>%1: %n карта</numerusform>
            <numerusform>%1: %n карти</numerusform>
            <numerusform>%1: %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (on turn)</source>
        <translation>%1 (ходить)</translation>
    </message>
    <message>
        <source>The world data file is damaged, so Kavlor cannot start.&#xd;
&#xd;
%1</source>
        <translation>Файл даних світу пошкоджено, тому Kavlor не може запуститися.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Waiting for the war hosted at %1...</source>
        <translation>Очікування війни за адресою %1...</translation>
    </message>
    <message>
        <source>Kavlor: %1</source>
        <translation>Kavlor: %1</translation>
    </message>
    <message>
        <source>%1 is played by the computer in this war: only a human army can be played from another screen.</source>
        <translation>%1 у цій війні під керуванням комп&apos;ютера: з іншого екрана можна грати лише армією людини.</translation>
    </message>
    <message>
        <source>Kavlor cannot host a war on port %1:&#xd;
%2</source>
        <translation>Kavlor не може провести війну на порту %1:&#xd;
%2</translation>
    </message>
    <message>
        <source>%1 is played from another screen, so it must be Human. Or stop hosting it in Host a War.</source>
        <translation>%1 керується з іншого екрана, тому має бути армією людини. Або припиніть її проводити в «Провести війну в мережі».</translation>
    </message>
    <message>
        <source>%1 is not a Kavlor war.</source>
        <translation>%1 — не війна Kavlor.</translation>
    </message>
    <message>
        <source>%1 is incomplete: the war in it cannot be opened.</source>
        <translation>%1 неповний: війну в ньому відкрити не можна.</translation>
    </message>
    <message>
        <source>%1 was saved by a newer Kavlor (war file version %2). This Kavlor opens version %3.</source>
        <translation>%1 збережено новішим Kavlor (версія файлу війни %2). Цей Kavlor відкриває версію %3.</translation>
    </message>
    <message>
        <source>%1 is damaged: the war in it cannot be opened.</source>
        <translation>%1 пошкоджено: війну в ньому відкрити не можна.</translation>
    </message>
    <message>
        <source>%1 holds a war on another world map: it cannot be opened here.</source>
        <translation>%1 містить війну на іншій мапі світу: тут її відкрити не можна.</translation>
    </message>
    <message>
        <source>This war holds more than a war file can: it cannot be saved.</source>
        <translation>У цій війні більше, ніж уміщує файл війни: зберегти її не можна.</translation>
    </message>
    <message>
        <source>The war cannot be saved to %1: %2.</source>
        <translation>Не вдалося зберегти війну в %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Не вдалося прочитати %1: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про програму %1</translation>
    </message>
    <message>
        <source>Could not find a browser.&#xd;
&#xd;
%1</source>
        <translation>Браузер не знайдено.&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Web Page &apos;%1&apos; not Opened</source>
        <translation>Вебсторінку «%1» не відкрито</translation>
    </message>
    <message>
        <source>%1&#xd;
&#xd;
Quit anyway? The war in progress will be lost.</source>
        <translation>%1&#xd;
&#xd;
Усе одно вийти? Поточна війна пропаде.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Колір: %1</translation>
    </message>
    <message>
        <source>Number of countries the %1 starts with.</source>
        <translation>Кількість стартових країн: %1.</translation>
    </message>
    <message>
        <source>Countries the %1 starts with</source>
        <translation>Стартові країни: %1</translation>
    </message>
    <message>
        <source>Red Army</source>
        <translation>червона армія</translation>
    </message>
    <message>
        <source>Green Army</source>
        <translation>зелена армія</translation>
    </message>
    <message>
        <source>Blue Army</source>
        <translation>синя армія</translation>
    </message>
    <message>
        <source>Yellow Army</source>
        <translation>жовта армія</translation>
    </message>
    <message>
        <source>Purple Army</source>
        <translation>фіолетова армія</translation>
    </message>
    <message>
        <source>Grey Army</source>
        <translation>сіра армія</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Введіть ключове слово</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Seed of the random generator (headless runs)</source>
        <translation>Початкове значення генератора випадкових чисел (без вікна)</translation>
    </message>
    <message>
        <source>Open the help at its contents, without the game</source>
        <translation>Відкрити довідку на змісті, без гри</translation>
    </message>
    <message>
        <source>Open the window, write it as a PNG to this file and end</source>
        <translation>Відкрити вікно, записати його в PNG у цей файл і вийти</translation>
    </message>
    <message>
        <source>Play wars of computer armies without a window and print their results</source>
        <translation>Зіграти війни комп&apos;ютерних армій без вікна і вивести їхні підсумки</translation>
    </message>
    <message>
        <source>Each army&apos;s strength: expert, smart, average or 0 (not in the war)</source>
        <translation>Сила кожної армії: expert, smart, average або 0 (не бере участі)</translation>
    </message>
    <message>
        <source>Cards: none, fixed or increasing</source>
        <translation>Карти: none, fixed або increasing</translation>
    </message>
    <message>
        <source>Maximum card value with increasing cards</source>
        <translation>Найбільша ціна зростаючих карт</translation>
    </message>
    <message>
        <source>Deal secret missions</source>
        <translation>Роздати таємні місії</translation>
    </message>
    <message>
        <source>Move without the supply-line limit</source>
        <translation>Перекидати без обмеження постачання</translation>
    </message>
    <message>
        <source>Stop a war after this many turns</source>
        <translation>Зупинити війну після стількох ходів</translation>
    </message>
    <message>
        <source>Number of wars to play</source>
        <translation>Кількість воєн</translation>
    </message>
    <message>
        <source>Write the final map of the last war to this PNG file</source>
        <translation>Записати підсумкову мапу останньої війни в цей PNG-файл</translation>
    </message>
    <message>
        <source>The emulated machine whose registry the about box reads</source>
        <translation>Емульована машина, реєстр якої читає вікно «Про програму»</translation>
    </message>
    <message>
        <source>Host a war over the network</source>
        <translation>Провести війну в мережі</translation>
    </message>
    <message>
        <source>The port to host on (default: any free one)</source>
        <translation>Порт для проведення (типово: будь-який вільний)</translation>
    </message>
    <message>
        <source>The armies played from elsewhere, as 2,3</source>
        <translation>Армії, за які грають деінде, наприклад 2,3</translation>
    </message>
    <message>
        <source>Lines a joined program may send a second (default 50; scripts on one machine may need more)</source>
        <translation>Рядків на секунду, які може надсилати підключена програма (типово 50; скриптам на одній машині може знадобитися більше)</translation>
    </message>
    <message>
        <source>Join a war hosted at HOST:PORT</source>
        <translation>Приєднатися до війни за адресою ХОСТ:ПОРТ</translation>
    </message>
    <message>
        <source>The join code of the seat to play</source>
        <translation>Код місця, за яке грати</translation>
    </message>
    <message>
        <source>A war file to open, as File, Open War does</source>
        <translation>Файл війни для відкриття, як «Файл, Відкрити війну»</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ви&amp;гляд</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>З&amp;більшити</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>З&amp;меншити</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Справжній розмір</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>За розміром &amp;вікна</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Re&amp;play War...</source>
        <translation>Повтор ві&amp;йни...</translation>
    </message>
    <message>
        <source>Replay War</source>
        <translation>Повтор війни</translation>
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
        <translation>&amp;Крок</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Хід</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Повільніше</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Швидше</translation>
    </message>
    <message>
        <source>Play from &amp;here</source>
        <translation>&amp;Грати звідси</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>The host&apos;s record is damaged: the war cannot be replayed.</source>
        <translation>Запис ведучого пошкоджено: війну не можна повторити.</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>Хід %1 з %2</translation>
    </message>
    <message>
        <source>Turn %1 of %2 (the end)</source>
        <translation>Хід %1 з %2 (кінець)</translation>
    </message>
    <message>
        <source>A war over the network is under way: it can be replayed once it is over.</source>
        <translation>Триває війна через мережу: її можна буде повторити, коли вона закінчиться.</translation>
    </message>
    <message>
        <source>To watch:</source>
        <translation>Для глядачів:</translation>
    </message>
    <message>
        <source>To watch: %1</source>
        <translation>Для глядачів: %1</translation>
    </message>
    <message>
        <source>Kavlor: Watching</source>
        <translation>Kavlor: перегляд</translation>
    </message>
    <message>
        <source>A join code is 25 letters and digits, as the host shows it: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</source>
        <translation>Код приєднання — це 25 літер і цифр, як його показує ведучий: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX.</translation>
    </message>
    <message>
        <source>It is your turn: %1.</source>
        <translation>Ваш хід: %1.</translation>
    </message>
    <message>
        <source>%1 has joined the war.</source>
        <translation>%1 приєднується до війни.</translation>
    </message>
    <message>
        <source>%1 has left the war: its seat waits.</source>
        <translation>%1 залишає війну: місце чекає.</translation>
    </message>
    <message>
        <source>The computer plays %1 until its player comes back.</source>
        <translation>Комп&apos;ютер грає за %1, доки гравець не повернеться.</translation>
    </message>
    <message>
        <source>%1 is played by its player again.</source>
        <translation>За %1 знову грає її гравець.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host made no commitment to them.</source>
        <translation>Кості не можна перевірити: ведучий не дав на них зобов&apos;язання.</translation>
    </message>
    <message>
        <source>The dice cannot be checked: the host&apos;s record is damaged.</source>
        <translation>Кості не можна перевірити: запис ведучого пошкоджено.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record is not the war it committed to.</source>
        <translation>Кості не збігаються: запис ведучого — не та війна, на яку він дав зобов&apos;язання.</translation>
    </message>
    <message>
        <source>The dice do not match: the host set chances by hand.</source>
        <translation>Кості не збігаються: ведучий задав випадкові значення вручну.</translation>
    </message>
    <message>
        <source>The dice do not match: the host drew chances outside the war.</source>
        <translation>Кості не збігаються: ведучий брав випадкові значення поза війною.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.</source>
        <translation>Кості не збігаються: кидок %1 (хід %2) показано як %3, за зобов&apos;язанням випадає %4.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown from the commitment.</source>
        <translation>Кості не збігаються: кидок %1 (хід %2) ніколи не випадав за зобов&apos;язанням.</translation>
    </message>
    <message>
        <source>The dice do not match: die %1 (turn %2) was never thrown: the host&apos;s record leaves the war before it.</source>
        <translation>Кості не збігаються: кидок %1 (хід %2) так і не випав: запис ведучого виходить із війни раніше.</translation>
    </message>
    <message>
        <source>The dice do not match: the host&apos;s record cannot be played.</source>
        <translation>Кості не збігаються: запис ведучого не можна відтворити.</translation>
    </message>
    <message>
        <source>The dice are checked: every die came from the host&apos;s commitment.</source>
        <translation>Кості перевірено: кожен кидок узято із зобов&apos;язання ведучого.</translation>
    </message>
    <message>
        <source>The host has gone: the war has ended.</source>
        <translation>Ведучий пішов: війну закінчено.</translation>
    </message>
    <message>
        <source>The host did not answer.</source>
        <translation>Ведучий не відповів.</translation>
    </message>
    <message>
        <source>%1 was kept without its record: the war in it can be played on, but not replayed.</source>
        <translation>%1 збережено без запису: війну в ньому можна продовжити, але не повторити.</translation>
    </message>
    <message>
        <source>The record of %1 does not match its war at turn %2: it cannot be replayed.</source>
        <translation>Запис %1 не збігається зі своєю війною на ході %2: його не можна повторити.</translation>
    </message>
    <message>
        <source>The replayed war</source>
        <translation>Повторена війна</translation>
    </message>
    <message>
        <source>The host&apos;s record</source>
        <translation>Запис ведучого</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read.&#xd;
The defaults are used and the settings written anew; the damaged file is kept as %2.</source>
        <translation>Файл налаштувань %1 пошкоджено, і його не прочитано.&#xd;
Використано типові значення, налаштування записано заново; пошкоджений файл збережено як %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and was not read: %2</source>
        <translation>Файл налаштувань %1 пошкоджено, і його не прочитано: %2</translation>
    </message>
    <message>
        <source>That join code cannot be right: a code is 25 letters and digits, as XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Ask the host for it again.</source>
        <translation>Цей код приєднання не може бути правильним: код — це 25 літер і цифр, наприклад XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. Попросіть його у ведучого ще раз.</translation>
    </message>
    <message>
        <source>The program at %1 is not the host whose join code you typed: its certificate does not match the code. Nothing was sent to it. Check the address and the code with the host.</source>
        <translation>Програма за адресою %1 — не той ведучий, чий код ви ввели: її сертифікат не збігається з кодом. Їй нічого не надіслано. Звірте адресу й код із ведучим.</translation>
    </message>
    <message>
        <source>Write the final map of the last war (or of the replay) to this PNG file</source>
        <translation>Записати підсумкову карту останньої війни (або повтору) в цей PNG-файл</translation>
    </message>
    <message>
        <source>Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)</source>
        <translation>Скільки секунд місце гравця, що пішов, чекає, перш ніж за нього зіграє комп&apos;ютер (типово 120; 0: завжди)</translation>
    </message>
    <message>
        <source>The computer that plays a seat left waiting is an expert</source>
        <translation>Комп&apos;ютер, що грає за місце, яке чекає, — експерт</translation>
    </message>
    <message>
        <source>Replay the war in this file, as File, Replay War does</source>
        <translation>Повторити війну з цього файлу, як це робить Файл, Повтор війни</translation>
    </message>
    <message>
        <source>With --replay: start at this turn (with --png: the map then)</source>
        <translation>З --replay: почати з цього ходу (з --png: карта на той момент)</translation>
    </message>
    <message>
        <source>Too many connections from your address are waiting to join.</source>
        <translation>Забагато з&apos;єднань з вашої адреси чекають на приєднання.</translation>
    </message>
    <message>
        <source>The host has too many connections: try again in a moment.</source>
        <translation>У ведучого забагато з&apos;єднань: спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>You did not say hello in time.</source>
        <translation>Ви не привіталися вчасно.</translation>
    </message>
    <message>
        <source>Too many messages: some were dropped.</source>
        <translation>Забагато повідомлень: частину відкинуто.</translation>
    </message>
    <message>
        <source>Too many wrong join codes came in: try again in a moment.</source>
        <translation>Надійшло забагато хибних кодів приєднання: спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>You are watching this war: you cannot act in it.</source>
        <translation>Ви дивитеся цю війну: діяти в ній не можна.</translation>
    </message>
    <message>
        <source>You are chatting too fast: some lines were not sent.</source>
        <translation>Ви пишете в чат надто швидко: частину рядків не надіслано.</translation>
    </message>
    <message>
        <source>The computer plays your army until its turn is done.</source>
        <translation>Комп&apos;ютер грає за вашу армію, доки не закінчиться її хід.</translation>
    </message>
    <message>
        <source>The host&apos;s certificate is not the one expected.</source>
        <translation>Сертифікат ведучого — не той, що очікувався.</translation>
    </message>
    <message>
        <source>No key could be made for the war&apos;s certificate.</source>
        <translation>Не вдалося створити ключ для сертифіката війни.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate could not be signed.</source>
        <translation>Не вдалося підписати сертифікат війни.</translation>
    </message>
    <message>
        <source>The war&apos;s certificate cannot be used.</source>
        <translation>Сертифікат війни не можна використати.</translation>
    </message>
</context>
</TS>
