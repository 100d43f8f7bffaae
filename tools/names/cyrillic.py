"""Names of Ukraine, Belarus and North Macedonia in the Cyrillic their people write them in.

The gender dictionary holds these countries' names romanised, and in several ways at once
(Sergei, Sergej, Sergey, Serhiy). Romanisation loses what the reverse needs: soft signs and
apostrophes (Vasyl is Василь, Olha is Ольга, Vyacheslav is В'ячеслав), and whether a Latin
i stands for і or и (Ihor is Ігор). So Ukraine and Belarus have a written table, one line
per Cyrillic name with the Latin spellings it stands for; a spelling missing from the table
is no name we write (`native` returns None) and the build lists it.

- Ukraine: the Ukrainian form of the name, whichever form the Latin follows (Aleksandr and
  Oleksandr are Олександр, Sergei is Сергій, Tatiana is Тетяна), since Ukrainian is the
  language of the country's registers; where the Ukrainian forms differ the Latin decides
  (Natalia, Nataliya: Наталія; Natalya: Наталя).
- Belarus: the language the Latin follows, Russian (Sergei: Сергей) or Belarusian
  (Siarhei: Сяргей); a Latin form both languages would write alike is taken for Russian,
  the language most Belarusians use from day to day (Irina: Ирина; Iryna: Ірына).
- North Macedonia: the standard romanisation of Macedonian is close to one to one (gj ѓ,
  kj ќ, lj љ, nj њ, dž џ, dz ѕ), so a rule reads it, with a table for the names where the
  rule goes wrong: л and ј meet in Билјана, and Turkish names lost their cedilla (Neset is
  Нешет). Albanian names of the country are written as the Macedonian registers write them
  (Xhevdet: Џевдет).

`latin(country, cyrillic)` gives the national romanisation of Ukrainian (the 2010 one of the
Ukrainian cabinet), so that of a name's Latin spellings the one Ukraine's own documents use
is its ASCII form (Mykola, Olha rather than Nikolai, Olga).
"""

from __future__ import annotations

import functools

# Cyrillic name: its Latin spellings in the Ukrainian column of the gender dictionary.
UKRAINE = """
Аліна: Alina
Аліса: Alisa Alissa
Алла: Alla
Альбіна: Albina
Алевтина: Alevtina
Альона: Alena Aliona Aljona Alona
Анастасія: Anastasia Anastasiia Anastasija Anastasiya Anastassia Anastassija Anastassiya
Анатолій: Anatoli Anatolii Anatolij Anatoliy Anatoly
Ангеліна: Angelina
Андрій: Andrei Andrej Andrey Andrii Andrij Andriy
Анжела: Anzhela
Анжеліка: Angelica Angelika Anzhelika
Анна: Anna
Антон: Anton
Антоніна: Antonina
Антонія: Antonia
Аріна: Arina
Аркадій: Arkadi Arkadii Arkady
Арсен: Arsen
Арсеній: Arsenij Arseniy
Артем: Artem Artiom Artyom
Артур: Artur
Богдан: Bogdan Bohdan
Борис: Boris Borys
Боря: Borja
Валентин: Valentin Valentyn
Валентина: Valentina Valentyna
Валерій: Valeri Valerii Valerij Valeriy Valery
Валерія: Valeria Valerija Valeriya
Валя: Valja Valya
Ванда: Vanda
Василина: Vasilina
Василь: Vasil Vasili Vasilij Vasiliy Vasily Vassili Vasyl Vasylyj Wasil
Веніамін: Veniamin
Вероніка: Veronica Veronika
Віка: Vika
Віктор: Victor Viktor Wiktor
Вікторія: Victoria Victorija Victoriya Viktoria Viktorija Viktoriya Viktorya
Віолетта: Violetta
Віра: Vera Vira
Віта: Vita Wita
Віталій: Vitali Vitalii Vitalij Vitaliy Vitaly Witali
Віталіна: Vitalina
Владислав: Vladislav Vladyslav Wladislaw
Владислава: Vladislava
Володимир: Vladimir Vladymyr Volodimir Volodymyr Wladimir
Всеволод: Vsevolod
В'ячеслав: Vjacheslav Vyacheslav Wjatscheslaw
Вадим: Vadim Vadym Wadim
Галина: Galina Galyna
Ганна: Ganna
Гена: Gena
Геннадій: Gennadi Gennadij Gennadiy Gennady Hennadij Hennadiy
Георгій: Georgi Georgii Georgij Georgiy Georgy
Гліб: Gleb
Григорій: Grigori Grigorii Grigorij Grigoriy Grigory Grygorii Grygorij Grygoriy Grygory
Гриша: Grischa Grisha
Давид: David Davyd
Дарина: Darina Daryna
Дарія: Daria Darija Dariya Darya
Даяна: Dajana Dayana
Денис: Denis Denys
Діана: Diana
Діна: Dina
Дмитро: Dmitri Dmitrij Dmitriy Dmitro Dmitry Dmytriy Dmytro
Данило: Daniil Danil Danylo
Едвард: Edvard
Едуард: Eduard
Елеонора: Eleonora
Еліна: Elina
Елла: Ella
Ельвіра: Elvira
Ельміра: Elmira
Еміль: Emil
Емілія: Emiliya
Євген: Eugen Eugeni Eugeny Evgen Evgeni Evgenij Evgeniy Evgeny Jevgeni Jevgenij Jevgeniy Jevhen Yevgen Yevgeni Yevgenii Yevgeniy Yevgeny
Євгенія: Eugenia Evgenia Evgenija Evgeniya Evgenya Jevgenia Jevgenija Yevgenia Yevgeniya
Єгор: Egor
Жанна: Zhanna
Женя: Zhenja Zhenya
Заріна: Zarina
Зінаїда: Zinaida Zinayda
Зіновій: Zinovii
Зоя: Zoia Zoja Zoya
Іван: Ivan Iwan
Ігор: Igor Ihor
Ілля: Ilia Ilija Iliya Ilja Illya Ilya
Ілона: Ilona
Інга: Inga Inha
Інеса: Inesa Inessa
Інна: Inna
Ірина: Irina Iryna
Катерина: Ecaterina Ekaterina Katerina Kateryna
Катя: Katja Katya
Карина: Karina
Кира: Kira
Кирило: Kirill Kyrylo
Костянтин: Konstantin Konstantyn Konstyantyn Kostiantyn Kostyantin Kostyantyn
Ксенія: Ksenia Ksenija Kseniya Ksenja Ksenya
Лада: Lada
Лара: Lara
Лариса: Larisa Larissa Larysa
Лев: Lev
Леля: Lelja Lelya
Леонід: Leonid
Леонтій: Leontij Leontiy
Леся: Lesia Lesja Lesya
Ліда: Lida
Лідія: Lidia Lidija Lidiya
Лілія: Lilia Lilija Liliya Lilya
Ліля: Lilja
Ліна: Lina
Лора: Lora
Люба: Liuba Ljuba Lyuba
Любов: Liubov Ljubov Lubov Lyubov
Любомир: Lubomir Lyubomyr
Люда: Ljuda Luda Lyuda
Людмила: Liudmila Ljudmila Ludmila Ludmyla Lyudmila Lyudmyla
Ляля: Lyalya
Майя: Maia Maja Maya
Макс: Max
Максим: Maksim Maksym Maxim
Марат: Marat
Маргарита: Margarita Margaryta
Марина: Marina Maryna
Маріанна: Marianna
Марія: Maria Marija Mariya
Марта: Marta
Матвій: Matvei
Маша: Mascha Masha
Микита: Mykyta Nikita
Микола: Mikola Mykola Nicolai Nicolay Nikolai Nikolaj Nikolay
Мирослав: Miroslav Myroslav
Мирослава: Miroslava Myroslava
Михайло: Michail Michailo Michaylo Mihajlo Mikhail Mikhailo Mikhajlo Mikhaylo Myhaylo Mykhailo Mykhajlo Mykhaylo
Міла: Mila
Надія: Nadejda Nadezhda Nadia Nadija Nadiya
Настя: Nastja Nastya
Наталія: Natalia Nataliia Natalija Nataliya
Наталя: Natalja Natalya
Наташа: Natascha Natasha
Неля: Nelja Nelya
Ніка: Nika
Ніна: Nina
Нора: Nora
Оксана: Oksana Oxana
Олег: Oleg Oleh
Олекса: Oleksa
Олександр: Aleksandr Alexander Alexandr Oleksander Oleksandr Olexander Olexandr
Олександра: Aleksandra Alexandra Oleksandra Olexandra
Олексій: Aleksei Aleksej Aleksey Alexei Alexej Alexey Olekseij Oleksey Oleksii Oleksij Oleksiy Olexiy
Олена: Elena Jelena Olena Yelena
Олеся: Alesja Alesya Olesia Olesja Olessja Olessya Olesya
Ольга: Olga Olha
Оля: Olja Olya
Орест: Orest
Павло: Pavel Pavlo Pawel
Петро: Peter Petr Petro Pjotr Pyotr
Петя: Petja Petya
Платон: Platon
Поліна: Polina
Раїса: Raisa Raissa
Регіна: Regina
Рената: Renata
Римма: Rimma
Ріта: Rita
Роза: Roza
Роман: Roman
Ростислав: Rostislav Rostyslav
Руслан: Ruslan
Руслана: Ruslana
Саша: Sascha Sasha
Святослав: Sviatoslav Svyatoslav
Світлана: Svetlana Svitlana Swetlana
Семен: Semen Semjon Semyon
Сергій: Sergei Sergej Sergey Sergii Sergij Sergiy Serguey Serhii Serhij Serhiy
Слава: Slava Slawa
Сніжана: Snezhana
Софія: Sofia Sofiya
Станіслав: Stanislav
Степан: Stepan
Таїсія: Taisia Taisija
Тамара: Tamara
Таня: Tanja Tanya
Тарас: Taras
Тая: Taya
Тетяна: Tatiana Tatjana Tatyana Tetiana Tetjana Tetyana
Тома: Toma
Уля: Ulja
Уляна: Ulyana
Федір: Fedir Fjodor Fyodor
Фелікс: Feliks Felix
Феодосій: Feodosij Feodosiy
Христина: Khrystyna Kristina Krystyna
Юліана: Juliana Yuliana
Юлія: Julia Julija Juliya Julya Yulia Yuliia Yulija Yuliya
Юрій: Juri Jurij Juriy Yuri Yurii Yurij Yuriy Yury
Юхим: Efim
Ян: Yan
Яна: Jana Yana
Яніна: Yanina
Яків: Jakov Yakov
Ярослав: Jaroslav Yaroslav
Ярослава: Jaroslava Yaroslava
"""

# Cyrillic name: its Latin spellings in the Belarusian column; Belarusian forms are marked
# by the Latin (ia, ie, dz, h for г, u for ў).
BELARUS = """
Аксана: Aksana
Ала: Ala
Алег: Aleg Aleh
Алена: Alena
Аленка: Alenka
Алесь: Alies
Алеся: Alesia Alesja Alessja Alessya Alesya
Алёна: Aliona Aljona Alyona
Александр: Aleksander Aleksandr Alexander Alexandr
Александра: Aleksandra Alexandra
Алексей: Aleksei Aleksej Aleksey Alexei Alexej Alexey
Алина: Alina
Алиса: Alisa Alissa
Алла: Alla
Аляксандр: Aliaksandr
Аляксандра: Aliaksandra
Аляксей: Aliaksei Aliaksej Aliaksey
Анастасия: Anastasia Anastasija Anastasiya Anastassia Anastassija Anastassiya
Анатолий: Anatoli Anatolij Anatoliy Anatoly
Анатоль: Anatol
Андрей: Andrei Andrej Andrey
Анжела: Anzhela
Анжелика: Angelica Angelika Anzhelika
Анна: Anna
Антон: Anton
Антонина: Antonina
Аня: Anja Anya
Аркадий: Arkadi Arkadij Arkadiy Arkady
Арсений: Arseni Arsenij Arseniy
Артем: Artem
Артём: Artiom Artyom
Артур: Artur
Арцём: Artsiom
Барыс: Barys
Борис: Boris
Боря: Borja
Вадзім: Vadzim
Вадим: Vadim Wadim
Валентин: Valentin Walentin
Валентина: Valentina
Валерий: Valeri Valerij Valeriy Valery Walerij
Валерия: Valeria Valerija Valeriya
Валерыя: Valeryia
Валянцін: Valiantsin
Валянціна: Valiantsina
Василий: Vasili Vasilij Vasiliy Vasily Vassili Vassilij Vassiliy Wassili
Вася: Vasya
Вера: Vera
Вераніка: Veranika
Вероника: Veronica Veronika
Вика: Vika
Виктор: Victor Viktor
Виктория: Victoria Victoriya Viktoria Viktorija Viktoriya
Виолетта: Violeta Violetta
Вита: Vita
Виталий: Vitali Vitalij Vitaliy Vitaly Witalij
Витольд: Vitold
Віктар: Viktar
Вікторыя: Viktoryia
Віталь: Vital
Влад: Vlad
Владик: Vladik
Владимир: Vladimir Wladimir
Владислав: Vladislav Vladyslav Wladislaw
Вольга: Volha
Всеволод: Vsevolod
Вячаслаў: Viachaslau Viacheslau
Вячеслав: Viacheslav Viatcheslav Vjacheslav Vyacheslav Wjatscheslaw
Галина: Galina
Галіна: Halina
Галя: Galja Galya
Ганна: Hanna
Гена: Gena
Генадзій: Henadzi
Генадзь: Henadz
Геннадий: Gennadi Gennadij Gennadiy Gennady
Георгий: Georgi Georgij Georgiy Georgy
Георгій: Heorhi
Глеб: Gleb
Григорий: Grigori Grigorij Grigoriy Grigory
Гриша: Grischa Grisha
Дамир: Damir
Даниил: Daniil
Данил: Danil
Данила: Danila
Дарья: Darja Darya
Дарыя: Daryia
Денис: Denis
Дзмітрый: Dzimitry Dzmitri Dzmitrij Dzmitriy Dzmitry
Дзяніс: Dzianis
Дзям'ян: Dziamyan
Диана: Diana
Дима: Dima
Дина: Dina
Дмитрий: Dmitri Dmitrij Dmitriy Dmitry
Ева: Eva
Евгений: Eugeni Evgeni Evgenij Evgeniy Evgeny Jevgeni Jevgenij Jewgeni Jewgenij Yevgeni Yevgeniy Yevgeny
Евгения: Eugenia Eugeniya Evgenia Evgenija Evgeniya Ewgenia Jevgenia Yevgenia Yevgeniya
Егор: Egor Jegor Yegor
Екатерина: Ecaterina Ekaterina Jekaterina Yekaterina
Елена: Elena Jelena Yelena
Елизавета: Elizaveta
Ефим: Efim
Жанна: Zhanna
Женя: Zhenja Zhenya
Зина: Zina
Зинаида: Zinaida
Златислава: Zlatislava
Зоя: Zoia Zoja Zoya
Иван: Ivan Iwan
Игорь: Igor
Илона: Ilona
Илья: Ilia Ilja Ilya
Инга: Inga
Инесса: Inessa
Инна: Inna
Иосиф: Iosif
Ирина: Irina
Іна: Ina
Ігар: Ihar
Інга: Inha
Інэса: Inesa
Ірына: Iryna
Казимир: Kazimir
Канстанцін: Kanstantsin
Карина: Karina
Катерина: Katerina
Катя: Katja Katya
Кацярына: Katsiaryna
Кира: Kira
Кирилл: Kiril Kirill Kiryll
Кірыл: Kiryl
Клавдия: Klavdia Klavdija Klavdiya
Константин: Konstantin
Кристина: Kristina Krystina
Крысціна: Kristsina Krystsina
Ксения: Kseniya
Лана: Lana
Лара: Lara
Лариса: Larisa Larissa
Ларыса: Larysa
Леанід: Leanid
Лев: Lev Lew
Леонид: Leonid
Леонтий: Leonti Leontij Leontiy
Лидия: Lidia Lidija Lidiya
Лизавета: Lizaveta
Лилия: Lilia Lilija Liliya Lilya
Лиля: Lilja
Лина: Lina
Лора: Lora
Люба: Liuba Ljuba Lyuba
Любовь: Liubov Ljubov Lubov Lyubov
Люда: Liuda Ljuda Luda Lyuda
Людмила: Liudmila Ljudmila Ludmila Lyudmila
Ляля: Lyalya
Магомед: Magomed
Майя: Maia Maja Maya
Макс: Max
Максим: Maksim Maxim
Маргарита: Margarita
Маргарыта: Marharita Marharyta
Марина: Marina
Мария: Maria Marija Mariya
Марта: Marta
Марына: Maryna
Марыя: Maryia
Матвей: Matvei
Маша: Mascha Masha
Мікалай: Mikalai Mikalaj
Мікола: Mikola
Милана: Milana
Миша: Mischa Misha
Михаил: Michail Mihail Mikhail
Надежда: Nadejda Nadeschda Nadezhda
Надзея: Nadzeya
Надя: Nadia Nadja Nadya
Настасся: Nastassia
Настасья: Nastasia
Настя: Nastja Nastya
Наталля: Natallia
Наталия: Natalija Nataliya
Наталья: Natalia Natalja Natalya
Наташа: Natascha Natasha
Ника: Nika
Никита: Nikita
Николай: Nikolai Nikolaj Nikolay
Нина: Nina
Оксана: Oksana Oxana
Олег: Oleg
Олеся: Olesja Olessja Olessya Olesya
Ольга: Olga
Оля: Olya
Павел: Pavel Pawel
Пётр: Peter Petr Piotr Pjotr Pyotr
Петя: Petja Petya
Раиса: Raisa Raissa
Раман: Raman
Рафаил: Rafail
Рая: Raya
Рената: Renata
Рина: Rina
Рита: Rita
Роберт: Robert
Родион: Rodion
Роман: Roman
Ростислав: Rostislav
Руслан: Ruslan
Рыгор: Ryhor
Саша: Sascha Sasha
Святлана: Sviatlana
Святослав: Sviatoslav
Светлана: Svetlana Swetlana
Света: Sveta
Семён: Semen
Сергей: Serhei Sergei Sergej Sergey
Слава: Slava Slawa
Снежана: Snejana Snezhana
Сняжана: Sniazhana
София: Sofia Sofiya
Станислав: Stanislav Stanislaw
Станислава: Stanislava
Станіслаў: Stanislau
Степан: Stepan
Сямён: Siamion
Сяргей: Siarhei Siarhej Siarhey
Таисия: Taisia
Тамара: Tamara
Таня: Tania Tanja Tanya
Татьяна: Tatiana Tatjana Tatyana
Таццяна: Tatsiana Tatsyana
Теймур: Teymur
Тереза: Tereza
Тимофей: Timofei Timofej Timofey
Тома: Toma
Трофим: Trofim
Уладзімір: Uladzimir Uladzmir
Уладзіслаў: Uladzislau
Урал: Ural
Фаина: Faina
Фёдор: Fedor Feodor Fiodor
Эдуард: Eduard
Элеонора: Eleonora
Элина: Elina
Элла: Ella
Эллина: Ellina
Юлиана: Juliana Yuliana
Юлия: Julia Julija Juliya Yulia Yulija Yuliya
Юрий: Juri Jurij Juriy Youri Yuri Yuriy Yury
Юрый: Juryj
Ягор: Yahor
Ядвига: Jadviga Yadviga
Яков: Jakov Yacov Yakov
Ян: Yan
Яна: Jana Yana
Янина: Janina Yanina
Яраслаў: Yaraslau
Ярослав: Jaroslav Yaroslav
Ярослава: Jaroslava Yaroslava
Яўген: Jauhen Yauhen
Яўгеній: Yauheni
Яўгенія: Yauhenia Yauheniya
"""

# North Macedonia: names the rule below would spell wrongly, and entries that are no name
# (None).
MACEDONIA = {
    "Biljana": "Билјана", "Liljana": "Лилјана",     # л and ј, not љ
    "Stoiko": "Стојко",                             # the Bulgarian romanisation of the name
    "Erdzan": "Ерџан", "Neset": "Нешет", "Sakir": "Шакир", "Resat": "Решат",
    "Senol": "Шенол",                               # Turkish names typed without ş and ž
    "General": None, "Kostatin": None, "Kostatinka": None, "Kaljopa": None,
}
MK_PAIRS = {"dž": "џ", "xh": "џ", "gj": "ѓ", "kj": "ќ", "lj": "љ", "nj": "њ", "dz": "ѕ"}
MK_LETTERS = dict(zip("abcčćdđefghijklmnoprsštuvzžx", "абцчќдѓефгхијклмнопрсштувзжѕ"))


def _table(text: str) -> dict[str, str]:
    out: dict[str, str] = {}
    for line in text.strip().splitlines():
        cyr, spellings = line.split(":")
        for latin in spellings.split():
            if latin in out:
                raise ValueError(f"{latin} is listed twice")
            out[latin] = cyr.strip()
    return out


TABLES = {"UA": UKRAINE, "BY": BELARUS}
COUNTRIES = ("UA", "BY", "MK")


@functools.lru_cache(maxsize=None)
def table(country: str) -> dict[str, str]:
    return _table(TABLES[country])


def macedonian(name: str) -> str | None:
    """The Macedonian Cyrillic of a romanised name, None for a letter the rule does not know."""
    if name in MACEDONIA:
        return MACEDONIA[name]
    out = []
    i = 0
    while i < len(name):
        pair = name[i:i + 2]
        if pair.lower() in MK_PAIRS:
            cyr = MK_PAIRS[pair.lower()]
            out.append(cyr.upper() if pair[0].isupper() else cyr)
            i += 2
            continue
        ch = name[i]
        if ch in "-' ":
            out.append(ch)
        elif ch.lower() in MK_LETTERS:
            cyr = MK_LETTERS[ch.lower()]
            out.append(cyr.upper() if ch.isupper() else cyr)
        else:
            return None
        i += 1
    return "".join(out)


def native(country: str, name: str) -> str | None:
    """The Cyrillic of a romanised name of `country`, None where we cannot spell it."""
    if country == "MK":
        return macedonian(name)
    return table(country).get(name)


UK_LATIN = dict(zip("абвгґдежзиійклмнопрстуфхцчшь'", [
    "a", "b", "v", "h", "g", "d", "e", "zh", "z", "y", "i", "i", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "", ""]))
UK_START = {"є": "ye", "ї": "yi", "й": "y", "ю": "yu", "я": "ya"}
UK_INNER = {"є": "ie", "ї": "i", "й": "i", "ю": "iu", "я": "ia", "щ": "shch"}


def latin(country: str, name: str) -> str | None:
    """The national romanisation of a Ukrainian name (None elsewhere)."""
    if country != "UA":
        return None
    out = []
    low = name.lower()
    for i, ch in enumerate(low):
        first = i == 0
        if first and ch in UK_START:
            out.append(UK_START[ch])
        elif ch in UK_INNER:
            out.append(UK_INNER[ch])
        elif ch == "з" and low[i + 1:i + 2] == "г":
            out.append("zg")  # зг is zgh, apart from the zh of ж
        elif ch in UK_LATIN:
            out.append(UK_LATIN[ch])
        else:
            return None
    text = "".join(out)
    return text[:1].upper() + text[1:]
