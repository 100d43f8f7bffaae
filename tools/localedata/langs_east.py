"""Hand-written tables of the languages of Central and Eastern Europe, the Balkans, the
Caucasus and Central Asia (see langs_west.py for what these tables hold)."""

from .postcodes import BLOCK_NUMBERS, HOUSE_NUMBERS

LANGS = {}

LANGS["pl"] = dict(
    prefixes_male="Pan|Pan|Pan|dr|prof.|inż.",
    prefixes_female="Pani|Pani|Pani|dr|prof.|mgr",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="ul.|ul.|ul.|ul.|al.|pl.|os.",
    street_name_formats="ul. Polna|ul. Ogrodowa|ul. Wrzosowa|ul. Miodowa|ul. Boczna|ul. Spacerowa|ul. Klonowa|ul. Leśna|ul. Słoneczna"
                        "|ul. Krótka|ul. Szkolna|ul. Ogrodowa|ul. Lipowa|ul. Brzozowa|ul. Łąkowa|ul. Kwiatowa"
                        "|ul. Kościuszki|ul. Mickiewicza|ul. Kościelna|ul. Sienkiewicza|ul. Długa|ul. Jana Pawła II"
                        "|ul. Piłsudskiego|ul. Kolejowa|ul. Wiejska|ul. Ogrodowa|al. Niepodległości|pl. Wolności"
                        "|ul. Zielona|ul. Słowackiego|ul. Konopnickiej|ul. Wojska Polskiego|ul. Chopina|ul. Polna",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}/{{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%a|%#b",
    secondary_address_formats="%|%#|%#|%##",
    company_formats="{{last_name_male}} {{company_suffix}}|{{last_name_male}} i {{last_name_male}} {{company_suffix}}"
                    "|{{city}} {{company_suffix}}|{{last_name_male}} i Synowie|Grupa {{last_name_male}} {{company_suffix}}",
    company_suffixes="sp. z o.o.|sp. z o.o.|sp. z o.o.|S.A.|sp.j.|sp.k.|s.c.",
    jobs_male="Adwokat|Architekt|Lekarz|Pielęgniarz|Nauczyciel|Inżynier|Programista|Księgowy|Elektryk|Hydraulik"
              "|Farmaceuta|Kucharz|Kelner|Piekarz|Policjant|Strażak|Kierowca|Sprzedawca|Urzędnik|Weterynarz"
              "|Dziennikarz|Fotograf|Psycholog|Ekonomista|Mechanik|Stolarz|Murarz|Rolnik|Fryzjer|Dentysta"
              "|Tłumacz|Bibliotekarz|Grafik|Kierownik projektu|Doradca podatkowy|Listonosz|Fizjoterapeuta",
    jobs_female="Adwokatka|Architektka|Lekarka|Pielęgniarka|Nauczycielka|Inżynierka|Programistka|Księgowa"
                "|Elektryczka|Hydrauliczka|Farmaceutka|Kucharka|Kelnerka|Piekarka|Policjantka|Strażaczka"
                "|Kierowczyni|Sprzedawczyni|Urzędniczka|Weterynarka|Dziennikarka|Fotografka|Psycholożka"
                "|Ekonomistka|Mechaniczka|Stolarka|Murarka|Rolniczka|Fryzjerka|Dentystka|Tłumaczka"
                "|Bibliotekarka|Graficzka|Kierowniczka projektu|Doradczyni podatkowa|Listonoszka|Fizjoterapeutka",
    jobs="",
)

LANGS["cs"] = dict(
    prefixes_male="pan|pan|Ing.|Mgr.|MUDr.|JUDr.|Bc.",
    prefixes_female="paní|paní|Ing.|Mgr.|MUDr.|Bc.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_name_formats="Nádražní|Sokolovská|Pražská|Lipová|Jabloňová|Větrná|Za Školou|U Potoka|Polní|Pod Kaplí|Školní|Polní|Zahradní"
                        "|Krátká|Lesní|Luční|Husova|Komenského|Masarykova|Palackého|Tyršova|Sokolská|Na Výsluní"
                        "|Nová|Revoluční|Jiráskova|Smetanova|Havlíčkova|Dlouhá|Hlavní|Okružní|Pod Lesem|Družstevní"
                        "|Žižkova|Husovo náměstí|Náměstí Míru|Vítězná|Kostelní|Za Humny|Sadová|Luční",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%##/%|%###/%#|%###/%",
    secondary_address_formats="byt %|byt %#|%. patro",
    company_formats="{{last_name_male}} {{company_suffix}}|{{last_name_male}} a {{last_name_male}} {{company_suffix}}"
                    "|{{last_name_male}} a syn {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="s.r.o.|s.r.o.|s.r.o.|a.s.|v.o.s.|k.s.",
    jobs_male="Advokát|Architekt|Lékař|Zdravotní bratr|Učitel|Inženýr|Programátor|Účetní|Elektrikář|Instalatér"
              "|Lékárník|Kuchař|Číšník|Pekař|Policista|Hasič|Řidič|Prodavač|Úředník|Veterinář|Novinář|Fotograf"
              "|Psycholog|Ekonom|Automechanik|Truhlář|Zedník|Zemědělec|Kadeřník|Zubař|Překladatel|Knihovník"
              "|Grafik|Projektový manažer|Pošťák|Fyzioterapeut",
    jobs_female="Advokátka|Architektka|Lékařka|Zdravotní sestra|Učitelka|Inženýrka|Programátorka|Účetní"
                "|Elektrikářka|Instalatérka|Lékárnice|Kuchařka|Číšnice|Pekařka|Policistka|Hasička|Řidička"
                "|Prodavačka|Úřednice|Veterinářka|Novinářka|Fotografka|Psycholožka|Ekonomka|Automechanička"
                "|Truhlářka|Zednice|Zemědělkyně|Kadeřnice|Zubařka|Překladatelka|Knihovnice|Grafička"
                "|Projektová manažerka|Pošťačka|Fyzioterapeutka",
    jobs="",
)

LANGS["sk"] = dict(
    prefixes_male="pán|pán|Ing.|Mgr.|MUDr.|JUDr.|Bc.",
    prefixes_female="pani|pani|Ing.|Mgr.|MUDr.|Bc.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_name_formats="Hlavná|Moyzesova|Štefánikova|Lipová|Orgovánová|Záhumnie|Potočná|Vajanského|Kukučínova|Školská|Záhradná|Nová|Krátka|Poľná|Lesná|Družstevná|Hviezdoslavova"
                        "|Štúrova|Sládkovičova|Kollárova|Jesenského|Mierová|Slnečná|Cintorínska|Športová|Bernolákova"
                        "|Komenského|Hurbanova|Nám. SNP|Partizánska|Robotnícka|Jarná|Dlhá|Obchodná",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%##/%|%###/%#",
    secondary_address_formats="byt %|byt %#|%. poschodie",
    company_formats="{{last_name_male}} {{company_suffix}}|{{last_name_male}} a {{last_name_male}} {{company_suffix}}"
                    "|{{last_name_male}} a syn {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="s.r.o.|s.r.o.|s.r.o.|a.s.|v.o.s.|k.s.",
    jobs_male="Advokát|Architekt|Lekár|Zdravotník|Učiteľ|Inžinier|Programátor|Účtovník|Elektrikár|Inštalatér"
              "|Lekárnik|Kuchár|Čašník|Pekár|Policajt|Hasič|Vodič|Predavač|Úradník|Veterinár|Novinár|Fotograf"
              "|Psychológ|Ekonóm|Automechanik|Stolár|Murár|Poľnohospodár|Kaderník|Zubár|Prekladateľ|Knihovník",
    jobs_female="Advokátka|Architektka|Lekárka|Zdravotná sestra|Učiteľka|Inžinierka|Programátorka|Účtovníčka"
                "|Elektrikárka|Inštalatérka|Lekárnička|Kuchárka|Čašníčka|Pekárka|Policajtka|Hasička|Vodička"
                "|Predavačka|Úradníčka|Veterinárka|Novinárka|Fotografka|Psychologička|Ekonómka|Automechanička"
                "|Stolárka|Murárka|Poľnohospodárka|Kaderníčka|Zubárka|Prekladateľka|Knihovníčka",
    jobs="",
)

LANGS["hu"] = dict(
    prefixes_male="Dr.|Dr.|ifj.|id.",
    prefixes_female="Dr.|Dr.|özv.",
    name_patterns="{L} {F}|{L} {F}|{L} {F}|{L} {F}|{L} {F}|{P} {L} {F}",
    street_suffixes="utca|utca|utca|utca|út|út|tér|köz|sor|körút|sétány|dűlő",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{first_name}} {{street_suffix}}"
                        "|{{city}}i {{street_suffix}}|Kossuth Lajos utca|Petőfi Sándor utca|Rákóczi út|Ady Endre utca"
                        "|Dózsa György út|Béke utca|Arany János utca|Jókai Mór utca|Fő utca|Széchenyi tér|Szabadság tér"
                        "|Bajcsy-Zsilinszky út|Deák Ferenc utca|Váci utca|Táncsics Mihály utca|Kölcsey utca|Vasút utca",
    street_address_formats="{{street_name}} {{building_number}}.|{{street_name}} {{building_number}}."
                           "|{{street_name}} {{building_number}}. {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%/A|%#/B",
    secondary_address_formats="%. emelet %. ajtó|fszt. %.|%. em. %#.",
    company_formats="{{last_name}} és Társa {{company_suffix}}|{{last_name}} {{company_suffix}}|{{city}}i {{last_name}} {{company_suffix}}"
                    "|{{last_name}} és {{last_name}} {{company_suffix}}|{{last_name}} {{company_suffix}}",
    company_suffixes="Kft.|Kft.|Kft.|Zrt.|Nyrt.|Bt.|Kkt.",
    jobs="Ügyvéd|Építész|Orvos|Ápoló|Tanár|Mérnök|Programozó|Könyvelő|Villanyszerelő|Vízvezeték-szerelő"
         "|Gyógyszerész|Szakács|Pincér|Pék|Rendőr|Tűzoltó|Sofőr|Eladó|Ügyintéző|Állatorvos|Újságíró|Fotós"
         "|Pszichológus|Közgazdász|Autószerelő|Asztalos|Kőműves|Gazdálkodó|Fodrász|Fogorvos|Fordító|Könyvtáros"
         "|Grafikus|Projektvezető|Postás|Gyógytornász|Óvónő|Adótanácsadó",
)

LANGS["sl"] = dict(
    prefixes_male="g.|g.|dr.|mag.",
    prefixes_female="ga.|ga.|dr.|mag.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="ulica|cesta|ulica|cesta|trg|pot|nabrežje",
    street_name_formats="Prešernova ulica|Cankarjeva ulica|Glavni trg|Šolska ulica|Cesta talcev|Trubarjeva ulica"
                        "|Gregorčičeva ulica|Partizanska cesta|Kidričeva ulica|Slovenska cesta|Tržaška cesta"
                        "|Ljubljanska cesta|Vrtna ulica|Kolodvorska ulica|Mestni trg|Poljska pot|Gozdna pot",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%a",
    secondary_address_formats="stanovanje %|stanovanje %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} in {{last_name}} {{company_suffix}}"
                    "|{{last_name}} in sinovi {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="d.o.o.|d.o.o.|d.d.|s.p.|d.n.o.",
    jobs="Odvetnik|Arhitekt|Zdravnik|Medicinska sestra|Učitelj|Inženir|Programer|Računovodja|Električar"
         "|Vodovodni inštalater|Farmacevt|Kuhar|Natakar|Pek|Policist|Gasilec|Voznik|Prodajalec|Uradnik"
         "|Veterinar|Novinar|Fotograf|Psiholog|Ekonomist|Avtomehanik|Mizar|Zidar|Kmet|Frizer|Zobozdravnik"
         "|Prevajalec|Knjižničar|Oblikovalec|Vodja projekta|Poštar|Fizioterapevt",
)

LANGS["hr"] = dict(
    prefixes_male="g.|g.|dr.|mr.",
    prefixes_female="gđa.|gđa.|gđica.|dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="ulica|ulica|cesta|trg|put|obala",
    street_name_formats="Ilica|Ulica Nikole Tesle|Ulica Petra Preradovića|Lipovačka ulica|Ulica grada Vukovara|Vinogradska ulica|Vukovarska ulica"
                        "|Zagrebačka cesta|Trg bana Jelačića|Ulica kralja Tomislava|Školska ulica|Glavna ulica"
                        "|Ulica Ante Starčevića|Ulica Matije Gupca|Put Supavla|Obala kneza Branimira|Savska cesta"
                        "|Frankopanska ulica|Ulica hrvatskih branitelja|Vrtna ulica|Crkvena ulica|Kolodvorska ulica",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%a|%#b",
    secondary_address_formats="stan %|stan %#|%. kat",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} i {{last_name}} {{company_suffix}}"
                    "|{{last_name}} i sinovi {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="d.o.o.|d.o.o.|d.d.|j.d.o.o.|obrt",
    jobs="Odvjetnik|Arhitekt|Liječnik|Medicinska sestra|Učitelj|Profesor|Inženjer|Programer|Računovođa"
         "|Električar|Vodoinstalater|Ljekarnik|Kuhar|Konobar|Pekar|Policajac|Vatrogasac|Vozač|Prodavač"
         "|Službenik|Veterinar|Novinar|Fotograf|Psiholog|Ekonomist|Automehaničar|Stolar|Zidar|Poljoprivrednik"
         "|Frizer|Stomatolog|Prevoditelj|Knjižničar|Grafički dizajner|Voditelj projekta|Poštar|Ribar",
)

LANGS["bs"] = dict(
    parent="hr",
    prefixes_female="gđa.|gđa.|dr.",
    street_name_formats="Ferhadija|Skenderija|Grbavička|Džemala Bijedića|Koševo|Patriotske lige|Put života|Maršala Tita|Zmaja od Bosne"
                        "|Titova|Obala Kulina bana|Branilaca Sarajeva|Alipašina|Trg oslobođenja|Kralja Tvrtka"
                        "|Mula Mustafe Bašeskije|Bulevar Meše Selimovića|Hamdije Kreševljakovića|Safeta Hadžića",
    jobs="Advokat|Arhitekta|Doktor|Medicinska sestra|Učitelj|Profesor|Inžinjer|Programer|Računovođa"
         "|Električar|Vodoinstalater|Farmaceut|Kuhar|Konobar|Pekar|Policajac|Vatrogasac|Vozač|Prodavač"
         "|Službenik|Veterinar|Novinar|Fotograf|Psiholog|Ekonomista|Automehaničar|Stolar|Zidar|Poljoprivrednik"
         "|Frizer|Stomatolog|Prevodilac|Bibliotekar|Grafički dizajner|Poštar",
    company_suffixes="d.o.o.|d.o.o.|d.d.|obrt",
)

LANGS["sr"] = dict(
    prefixes_male="г.|г.|др",
    prefixes_female="гђа|гђа|др",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_name_formats="Кнеза Милоша|Булевар деспота Стефана|Таковска|Ресавска|Косовска|Поп Лукина|Дунавска|Булевар краља Александра"
                        "|Немањина|Карађорђева|Његошева|Светог Саве|Николе Тесле|Вука Караџића|Цара Душана|Краља Петра"
                        "|Булевар ослобођења|Кнез Михаилова|Змај Јовина|Душанова|Војводе Мишића|Милоша Обилића"
                        "|Трг републике|Цара Лазара|Браће Југовића|Гаврила Принципа|Јована Цвијића|Бранка Радичевића",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%а|%#б",
    secondary_address_formats="стан %|стан %#|%. спрат",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} и {{last_name}} {{company_suffix}}"
                    "|{{last_name}} и синови {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="д.о.о.|д.о.о.|а.д.|о.д.|предузетник",
    jobs="Адвокат|Архитекта|Лекар|Медицинска сестра|Учитељ|Професор|Инжењер|Програмер|Рачуновођа|Електричар"
         "|Водоинсталатер|Фармацеут|Кувар|Конобар|Пекар|Полицајац|Ватрогасац|Возач|Продавац|Службеник"
         "|Ветеринар|Новинар|Фотограф|Психолог|Економиста|Аутомеханичар|Столар|Зидар|Пољопривредник|Фризер"
         "|Стоматолог|Преводилац|Библиотекар|Графички дизајнер|Поштар",
)

LANGS["mk"] = dict(
    prefixes_male="г.|г.|д-р",
    prefixes_female="г-ѓа|г-ѓа|д-р",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="ул.|ул.|ул.|бул.",
    street_name_formats="ул. {{first_name_male}} {{last_name_male}}|ул. Македонија|ул. Илинденска|бул. Партизански одреди"
                        "|ул. Гоце Делчев|ул. Даме Груев|ул. Орце Николов|бул. Илинден|ул. Маршал Тито|ул. Кирил и Методиј"
                        "|ул. Никола Тесла|ул. Пиринска|ул. Васил Главинов|ул. Св. Климент Охридски|ул. Јане Сандански",
    street_address_formats="{{street_name}} бр. {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%а",
    secondary_address_formats="стан %|стан %#|кат %",
    company_formats="{{last_name_male}} {{company_suffix}}|{{last_name_male}} и {{last_name_male}} ДОО"
                    "|{{city}} {{company_suffix}}",
    company_suffixes="ДООЕЛ|ДОО|АД|ДООЕЛ",
    jobs="Адвокат|Архитект|Лекар|Медицинска сестра|Наставник|Професор|Инженер|Програмер|Сметководител"
         "|Електричар|Водоводџија|Фармацевт|Готвач|Келнер|Пекар|Полицаец|Пожарникар|Возач|Продавач"
         "|Службеник|Ветеринар|Новинар|Фотограф|Психолог|Економист|Автомеханичар|Столар|Ѕидар|Земјоделец"
         "|Фризер|Стоматолог|Преведувач|Библиотекар|Графички дизајнер|Поштар",
)

LANGS["sq"] = dict(
    prefixes_male="z.|z.|Dr.",
    prefixes_female="znj.|znj.|Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Rruga|Rruga|Rruga|Bulevardi|Sheshi|Rr.",
    street_name_formats="Rruga {{first_name}} {{last_name}}|Rruga {{last_name}}|Rruga e Durrësit|Rruga e Kavajës"
                        "|Bulevardi Dëshmorët e Kombit|Rruga Myslym Shyri|Rruga Ismail Qemali|Rruga Sami Frashëri"
                        "|Sheshi Skënderbej|Rruga Naim Frashëri|Rruga Ibrahim Rugova|Rruga e Elbasanit|Rruga Mine Peza"
                        "|Bulevardi Zogu I|Rruga e Barrikadave|Rruga Abdyl Frashëri|Rruga Luigj Gurakuqi",
    street_address_formats="{{street_name}}, Nr. {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Pallati %#, Shk. %, Ap. %#|Ap. %#|Kati %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{city}} {{company_suffix}}",
    company_suffixes="sh.p.k.|sh.p.k.|sh.a.",
    jobs="Avokat|Arkitekt|Mjek|Infermier|Mësues|Inxhinier|Programues|Llogaritar|Elektricist|Hidraulik|Farmacist"
         "|Kuzhinier|Kamerier|Bukëpjekës|Polic|Zjarrfikës|Shofer|Shitës|Nëpunës|Veteriner|Gazetar|Fotograf"
         "|Psikolog|Ekonomist|Mekanik|Marangoz|Murator|Fermer|Berber|Dentist|Përkthyes|Bibliotekar",
)

LANGS["ro"] = dict(
    prefixes_male="Dl.|Dl.|Dr.|Ing.",
    prefixes_female="Dna.|Dna.|Dr.|Ing.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{L} {F}|{P} {F} {L}",
    street_prefixes="Strada|Str.|Bulevardul|Calea|Aleea|Piața|Intrarea|Șoseaua|Splaiul",
    street_name_formats="Strada {{first_name}} {{last_name}}|Str. {{last_name}}|Bulevardul {{last_name}}"
                        "|Strada Mihai Eminescu|Strada Ion Creangă|Bulevardul Unirii|Strada Libertății|Calea Victoriei"
                        "|Strada Florilor|Strada Mihai Viteazu|Strada Ștefan cel Mare|Bulevardul Independenței"
                        "|Strada Principală|Strada Școlii|Strada Morii|Strada Gării|Strada Avram Iancu"
                        "|Strada Nicolae Bălcescu|Strada 1 Decembrie 1918|Strada Trandafirilor|Aleea Teilor",
    street_address_formats="{{street_name}} nr. {{building_number}}|{{street_name}} nr. {{building_number}}"
                           "|{{street_name}} nr. {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%A",
    secondary_address_formats="bl. %#, sc. A, ap. %#|bl. %#, sc. B, et. %, ap. %#|ap. %#|et. %, ap. %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{city}} {{company_suffix}}|Grupul {{last_name}}",
    company_suffixes="S.R.L.|S.R.L.|S.R.L.|S.A.|S.N.C.|P.F.A.",
    jobs="Avocat|Arhitect|Medic|Asistent medical|Profesor|Învățător|Inginer|Programator|Contabil|Electrician"
         "|Instalator|Farmacist|Bucătar|Ospătar|Brutar|Polițist|Pompier|Șofer|Vânzător|Funcționar|Medic veterinar"
         "|Jurnalist|Fotograf|Psiholog|Economist|Mecanic auto|Tâmplar|Zidar|Agricultor|Frizer|Medic stomatolog"
         "|Traducător|Bibliotecar|Designer grafic|Manager de proiect|Poștaș|Kinetoterapeut|Consultant",
)

LANGS["bg"] = dict(
    prefixes_male="г-н|г-н|д-р|инж.",
    prefixes_female="г-жа|г-жа|г-ца|д-р",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="ул.|ул.|ул.|бул.|пл.",
    street_name_formats="ул. „{{first_name_male}} {{last_name_male}}“|ул. „{{first_name_male}} {{last_name_male}}“|ул. „Витоша“|бул. „Витоша“"
                        "|ул. „Раковски“|ул. „Шипка“|ул. „Граф Игнатиев“|бул. „Цар Освободител“|ул. „Васил Левски“"
                        "|ул. „Христо Ботев“|ул. „Иван Вазов“|ул. „Княз Борис I“|ул. „Алеко Константинов“"
                        "|бул. „България“|ул. „Оборище“|ул. „Гео Милев“|ул. „Стефан Стамболов“|ул. „Цар Симеон“",
    street_address_formats="{{street_name}} № {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} № {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%А",
    secondary_address_formats="ет. %, ап. %#|бл. %##, вх. А, ап. %#|ет. %",
    company_formats="{{last_name_male}} {{company_suffix}}|{{last_name_male}} и {{last_name_male}} ООД"
                    "|{{city}} {{company_suffix}}|{{company_suffix}} „{{last_name_male}}“",
    company_suffixes="ЕООД|ЕООД|ООД|АД|ЕТ",
    jobs="Адвокат|Архитект|Лекар|Медицинска сестра|Учител|Инженер|Програмист|Счетоводител|Електротехник"
         "|Водопроводчик|Фармацевт|Готвач|Сервитьор|Хлебар|Полицай|Пожарникар|Шофьор|Продавач|Служител"
         "|Ветеринарен лекар|Журналист|Фотограф|Психолог|Икономист|Автомонтьор|Дърводелец|Зидар|Земеделец"
         "|Фризьор|Зъболекар|Преводач|Библиотекар|Графичен дизайнер|Ръководител на проект|Пощальон",
)

LANGS["el"] = dict(
    prefixes_male="κ.|κ.|Δρ.",
    prefixes_female="κα|κα|Δρ.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Οδός|Λεωφόρος|Πλατεία",
    street_name_formats="Ερμού|Αθηνάς|Μητροπόλεως|Βασιλίσσης Σοφίας|Ιπποκράτους|Σόλωνος|Πινδάρου|Αγίας Σοφίας|Κομνηνών|Σταδίου|Πανεπιστημίου|Ακαδημίας|Πατησίων"
                        "|Λεωφόρος Κηφισίας|Λεωφόρος Συγγρού|Λεωφόρος Αλεξάνδρας|Αγίου Δημητρίου|Αγίου Νικολάου"
                        "|Ελευθερίου Βενιζέλου|Εγνατίας|Τσιμισκή|Αριστοτέλους|25ης Μαρτίου|28ης Οκτωβρίου"
                        "|Παπαφλέσσα|Κολοκοτρώνη|Μιαούλη|Καποδιστρίου|Πλατεία Συντάγματος|Ομήρου|Περικλέους",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%Α",
    secondary_address_formats="%ος όροφος|Διαμ. %",
    company_formats="{{last_name_male}} {{company_suffix}}|{{last_name_male}} & ΣΙΑ {{company_suffix}}"
                    "|Αφοί {{last_name_male}} {{company_suffix}}|{{last_name_male}} - {{last_name_male}} {{company_suffix}}",
    company_suffixes="Α.Ε.|Ε.Π.Ε.|Ο.Ε.|Ε.Ε.|Ι.Κ.Ε.",
    jobs="Δικηγόρος|Αρχιτέκτονας|Γιατρός|Νοσηλευτής|Δάσκαλος|Καθηγητής|Μηχανικός|Προγραμματιστής|Λογιστής"
         "|Ηλεκτρολόγος|Υδραυλικός|Φαρμακοποιός|Μάγειρας|Σερβιτόρος|Αρτοποιός|Αστυνομικός|Πυροσβέστης|Οδηγός"
         "|Πωλητής|Υπάλληλος|Κτηνίατρος|Δημοσιογράφος|Φωτογράφος|Ψυχολόγος|Οικονομολόγος|Μηχανικός αυτοκινήτων"
         "|Ξυλουργός|Οικοδόμος|Αγρότης|Κομμωτής|Οδοντίατρος|Μεταφραστής|Βιβλιοθηκονόμος|Γραφίστας|Ναυτικός",
)

LANGS["tr"] = dict(
    prefixes_male="Bay|Bay|Dr.|Prof. Dr.",
    prefixes_female="Bayan|Bayan|Dr.|Prof. Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {F} {L}|{P} {F} {L}",
    street_suffixes="Sokak|Sokak|Sokak|Caddesi|Caddesi|Bulvarı",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name}} {{street_suffix}}|Atatürk Caddesi|Cumhuriyet Caddesi"
                        "|İstiklal Caddesi|Gazi Mustafa Kemal Bulvarı|Fatih Sultan Mehmet Caddesi|Mimar Sinan Caddesi"
                        "|Gül Sokak|Lale Sokak|Menekşe Sokak|Okul Sokak|Cami Sokak|Çınar Sokak|İnönü Caddesi"
                        "|Barış Sokak|Yıldız Sokak|Şehitler Caddesi|Hürriyet Caddesi|Zafer Sokak|Kavak Sokak",
    street_address_formats="{{street_name}} No: {{building_number}}|{{street_name}} No: {{building_number}}"
                           "|{{street_name}} No: {{building_number}} {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%/A",
    secondary_address_formats="Daire %|Daire %#|Kat %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} {{last_name}} {{company_suffix}}"
                    "|{{last_name}} Holding {{company_suffix}}|{{last_name}} İnşaat {{company_suffix}}"
                    "|{{last_name}} Gıda {{company_suffix}}|{{city}} {{last_name}} {{company_suffix}}",
    company_suffixes="Ltd. Şti.|Ltd. Şti.|A.Ş.|A.Ş.|Tic. Ltd. Şti.|San. ve Tic. A.Ş.",
    jobs="Avukat|Mimar|Doktor|Hemşire|Öğretmen|Mühendis|Yazılım Geliştirici|Muhasebeci|Elektrikçi|Tesisatçı"
         "|Eczacı|Aşçı|Garson|Fırıncı|Polis|İtfaiyeci|Şoför|Satış Temsilcisi|Memur|Veteriner|Gazeteci|Fotoğrafçı"
         "|Psikolog|Ekonomist|Oto Tamircisi|Marangoz|Duvarcı|Çiftçi|Kuaför|Diş Hekimi|Tercüman|Kütüphaneci"
         "|Grafik Tasarımcı|Proje Yöneticisi|Mali Müşavir|Emlakçı|Fizyoterapist|Postacı|Berber|Terzi",
)

LANGS["ru"] = dict(
    prefixes_male="г-н|г-н",
    prefixes_female="г-жа|г-жа",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{L} {F}|{F} {L}",
    street_prefixes="ул.|ул.|ул.|пр-т|пер.|б-р|ш.|пл.|наб.",
    street_name_formats="ул. Ленина|ул. Советская|ул. Мира|ул. Молодёжная|ул. Центральная|ул. Школьная|ул. Новая"
                        "|ул. Садовая|ул. Лесная|ул. Набережная|ул. Гагарина|ул. Пушкина|ул. Кирова|ул. Октябрьская"
                        "|ул. Комсомольская|ул. Первомайская|ул. Зелёная|ул. Полевая|ул. Пионерская|ул. Чехова"
                        "|ул. Лермонтова|ул. Горького|ул. Строителей|ул. Заречная|ул. Солнечная|ул. Калинина"
                        "|пр-т Мира|пр-т Победы|пер. Школьный|пер. Садовый|ул. Чапаева|ул. Луговая|ул. Северная"
                        "|ул. Южная|ул. Партизанская|ул. Юбилейная|ул. Речная|ул. Гоголя|ул. Маяковского|б-р Победы",
    street_address_formats="{{street_name}}, д. {{building_number}}|{{street_name}}, д. {{building_number}}"
                           "|{{street_name}}, д. {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%/%|%#к%|%#с%",
    secondary_address_formats="кв. %|кв. %#|кв. %##|оф. %#",
    company_formats="{{company_suffix}} «{{last_name_male}}»|{{company_suffix}} «{{last_name_male}} и партнёры»"
                    "|{{company_suffix}} «{{city}}»|{{company_suffix}} «{{last_name_male}}»",
    company_suffixes="ООО|ООО|ООО|АО|ПАО",
    jobs="Юрист|Архитектор|Врач|Медсестра|Учитель|Инженер|Программист|Бухгалтер|Электрик|Сантехник|Фармацевт"
         "|Повар|Официант|Пекарь|Полицейский|Пожарный|Водитель|Продавец|Менеджер|Ветеринар|Журналист|Фотограф"
         "|Психолог|Экономист|Автомеханик|Столяр|Каменщик|Фермер|Парикмахер|Стоматолог|Переводчик|Библиотекарь"
         "|Дизайнер|Руководитель проекта|Почтальон|Слесарь|Воспитатель|Логист|Кассир|Аналитик|Токарь",
)

LANGS["uk"] = dict(
    prefixes_male="пан|пан",
    prefixes_female="пані|пані",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{L} {F}|{P} {F} {L}",
    street_prefixes="вул.|вул.|вул.|просп.|пров.|бульв.|пл.",
    street_name_formats="вул. Шевченка|вул. Центральна|вул. Миру|вул. Садова|вул. Молодіжна|вул. Шкільна|вул. Лесі Українки"
                        "|вул. Івана Франка|вул. Незалежності|вул. Соборна|вул. Грушевського|вул. Зелена|вул. Польова"
                        "|вул. Лісова|вул. Гагаріна|вул. Набережна|вул. Степана Бандери|вул. Хрещатик|просп. Перемоги"
                        "|вул. Січових Стрільців|вул. Героїв Майдану|вул. Котляревського|вул. Вишнева|вул. Козацька"
                        "|вул. Українська|вул. Квітнева|вул. Джерельна|пров. Шкільний|бульв. Шевченка",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, буд. {{building_number}}"
                           "|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%а|%#/%",
    secondary_address_formats="кв. %|кв. %#|кв. %##|оф. %#",
    company_formats="{{company_suffix}} «{{last_name_male}}»|{{company_suffix}} «{{city}}»"
                    "|{{company_suffix}} «{{last_name_male}} і партнери»",
    company_suffixes="ТОВ|ТОВ|ТОВ|ПрАТ|АТ|ФОП|ПП",
    jobs="Юрист|Архітектор|Лікар|Медсестра|Вчитель|Інженер|Програміст|Бухгалтер|Електрик|Сантехнік|Фармацевт"
         "|Кухар|Офіціант|Пекар|Поліцейський|Пожежник|Водій|Продавець|Менеджер|Ветеринар|Журналіст|Фотограф"
         "|Психолог|Економіст|Автомеханік|Столяр|Муляр|Фермер|Перукар|Стоматолог|Перекладач|Бібліотекар"
         "|Дизайнер|Керівник проєкту|Листоноша|Вихователь|Логіст|Аналітик",
)

LANGS["be"] = dict(
    prefixes_male="спадар|спадар",
    prefixes_female="спадарыня|спадарыня",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_prefixes="вул.|вул.|праспект|зав.|пл.",
    street_name_formats="вул. Леніна|вул. Савецкая|вул. Міру|вул. Маладзёжная|вул. Цэнтральная|вул. Школьная|вул. Новая"
                        "|вул. Садовая|вул. Лясная|вул. Гагарына|вул. Пушкіна|вул. Кірава|вул. Кастрычніцкая"
                        "|вул. Камсамольская|вул. Янкі Купалы|вул. Якуба Коласа|вул. Францыска Скарыны|праспект Незалежнасці"
                        "|вул. Зялёная|вул. Палявая|вул. Піянерская|вул. Чырвонаармейская|вул. Максіма Багдановіча",
    street_address_formats="{{street_name}}, д. {{building_number}}|{{street_name}}, {{building_number}}"
                           "|{{street_name}}, д. {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%/%|%#к%",
    secondary_address_formats="кв. %|кв. %#|кв. %##",
    company_formats="{{company_suffix}} «{{last_name_male}}»|{{company_suffix}} «{{city}}»",
    company_suffixes="ТАА|ТАА|ААТ|ЗАТ|ПУП",
    jobs="Юрыст|Архітэктар|Урач|Медсястра|Настаўнік|Інжынер|Праграміст|Бухгалтар|Электрык|Сантэхнік|Фармацэўт"
         "|Повар|Афіцыянт|Пекар|Міліцыянер|Пажарны|Вадзіцель|Прадавец|Менеджар|Ветэрынар|Журналіст|Фатограф"
         "|Псіхолаг|Эканаміст|Аўтамеханік|Сталяр|Муляр|Фермер|Цырульнік|Стаматолаг|Перакладчык|Бібліятэкар",
)

LANGS["hy"] = dict(
    prefixes_male="պարոն|պարոն|դոկտոր",
    prefixes_female="տիկին|տիկին|օրիորդ|դոկտոր",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="փողոց|փողոց|պողոտա|նրբանցք|հրապարակ",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Աբովյան փողոց"
                        "|Մաշտոցի պողոտա|Տիգրան Մեծի պողոտա|Բաղրամյան պողոտա|Թումանյան փողոց|Սայաթ-Նովայի պողոտա"
                        "|Պուշկինի փողոց|Ամիրյան փողոց|Կոմիտասի պողոտա|Հանրապետության հրապարակ|Արշակունյաց պողոտա"
                        "|Նալբանդյան փողոց|Չարենցի փողոց|Խորենացու փողոց|Վազգեն Սարգսյանի փողոց",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%/%",
    secondary_address_formats="բն. %|բն. %#",
    company_formats="«{{last_name}}» {{company_suffix}}|«{{city}}» {{company_suffix}}|«{{last_name}} և որդիներ» {{company_suffix}}",
    company_suffixes="ՍՊԸ|ՍՊԸ|ԲԲԸ|ՓԲԸ",
    jobs="Փաստաբան|Ճարտարապետ|Բժիշկ|Բուժքույր|Ուսուցիչ|Ինժեներ|Ծրագրավորող|Հաշվապահ|Էլեկտրիկ|Սանտեխնիկ"
         "|Դեղագործ|Խոհարար|Մատուցող|Հացթուխ|Ոստիկան|Հրշեջ|Վարորդ|Վաճառող|Մենեջեր|Անասնաբույժ|Լրագրող"
         "|Լուսանկարիչ|Հոգեբան|Տնտեսագետ|Ավտոմեխանիկ|Ատաղձագործ|Որմնադիր|Ֆերմեր|Վարսավիր|Ատամնաբույժ|Թարգմանիչ",
)

LANGS["ka"] = dict(
    prefixes_male="ბატონი|ბატონი|დოქტორი",
    prefixes_female="ქალბატონი|ქალბატონი|დოქტორი",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="ქუჩა|ქუჩა|გამზირი|შესახვევი|მოედანი",
    street_name_formats="რუსთაველის გამზირი|ჭავჭავაძის გამზირი"
                        "|აღმაშენებლის გამზირი|პეკინის ქუჩა|კოსტავას ქუჩა|ვაჟა-ფშაველას გამზირი|წერეთლის გამზირი"
                        "|ბარათაშვილის ქუჩა|გამსახურდიას ქუჩა|თამარ მეფის გამზირი|ნინოშვილის ქუჩა|ლესელიძის ქუჩა"
                        "|გორგასლის ქუჩა|ყაზბეგის გამზირი|ქეთევან დედოფლის გამზირი|მარჯანიშვილის ქუჩა",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} №{{building_number}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="ბინა %|ბინა %#",
    company_formats="შპს „{{last_name}}“|შპს „{{city}}“|სს „{{last_name}}“|{{company_suffix}} „{{last_name}} და პარტნიორები“",
    company_suffixes="შპს|შპს|სს|ი/მ",
    jobs="ადვოკატი|არქიტექტორი|ექიმი|ექთანი|მასწავლებელი|ინჟინერი|პროგრამისტი|ბუღალტერი|ელექტრიკოსი"
         "|სანტექნიკოსი|ფარმაცევტი|მზარეული|ოფიციანტი|მცხობელი|პოლიციელი|მეხანძრე|მძღოლი|გამყიდველი|მენეჯერი"
         "|ვეტერინარი|ჟურნალისტი|ფოტოგრაფი|ფსიქოლოგი|ეკონომისტი|ავტომექანიკოსი|დურგალი|მშენებელი|ფერმერი"
         "|პარიკმახერი|სტომატოლოგი|თარჯიმანი|ბიბლიოთეკარი|დიზაინერი",
)

LANGS["az"] = dict(
    prefixes_male="cənab|cənab|Dr.",
    prefixes_female="xanım|xanım|Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="küçəsi|küçəsi|küçəsi|prospekti|döngəsi|meydanı",
    street_name_formats="{{first_name}} {{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Nizami küçəsi"
                        "|Füzuli küçəsi|Azadlıq prospekti|Nəriman Nərimanov prospekti|Heydər Əliyev prospekti"
                        "|Səməd Vurğun küçəsi|Üzeyir Hacıbəyov küçəsi|İstiqlaliyyət küçəsi|Neftçilər prospekti"
                        "|Bülbül prospekti|Zərifə Əliyeva küçəsi|Xətai prospekti|Cəfər Cabbarlı küçəsi|Rəşid Behbudov küçəsi",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}}, ev {{building_number}}"
                           "|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="mənzil %|mənzil %#",
    company_formats="{{last_name}} {{company_suffix}}|\"{{last_name}}\" {{company_suffix}}|\"{{city}}\" {{company_suffix}}",
    company_suffixes="MMC|MMC|ASC|QSC",
    jobs="Vəkil|Memar|Həkim|Tibb bacısı|Müəllim|Mühəndis|Proqramçı|Mühasib|Elektrik|Santexnik|Əczaçı|Aşpaz"
         "|Ofisiant|Çörəkçi|Polis|Yanğınsöndürən|Sürücü|Satıcı|Menecer|Baytar|Jurnalist|Fotoqraf|Psixoloq"
         "|İqtisadçı|Avtomexanik|Dülgər|Bənna|Fermer|Bərbər|Stomatoloq|Tərcüməçi|Kitabxanaçı|Dizayner",
)

LANGS["et"] = dict(
    prefixes_male="hr|dr",
    prefixes_female="pr|dr",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="tänav|tänav|tänav|tee|tee|puiestee|põik|maantee|väljak",
    street_name_formats="Pärnu maantee|Kase tänav|Tamme tänav|Mere puiestee|Vana-Viru tänav|Koidula tänav|Tööstuse tänav|Tartu maantee|Narva maantee|Kooli tänav|Aia tänav|Pikk tänav|Lai tänav"
                        "|Jõe tänav|Metsa tänav|Posti tänav|Vabaduse puiestee|Rüütli tänav|Kesk tänav|Pargi tänav|Raekoja plats",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}-{{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%a",
    secondary_address_formats="%|%#|%##",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} ja {{last_name}} {{company_suffix}}"
                    "|{{city}} {{company_suffix}}",
    company_suffixes="OÜ|OÜ|OÜ|AS|TÜ|FIE",
    jobs="Advokaat|Arhitekt|Arst|Õde|Õpetaja|Insener|Tarkvaraarendaja|Raamatupidaja|Elektrik|Torulukksepp"
         "|Proviisor|Kokk|Ettekandja|Pagar|Politseinik|Päästja|Autojuht|Müüja|Ametnik|Loomaarst|Ajakirjanik"
         "|Fotograaf|Psühholoog|Majandusteadlane|Automehaanik|Tisler|Müürsepp|Põllumees|Juuksur|Hambaarst"
         "|Tõlkija|Raamatukoguhoidja|Graafiline disainer|Projektijuht|Postiljon",
)

LANGS["lv"] = dict(
    prefixes_male="kungs|Dr.",
    prefixes_female="kundze|Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="iela|iela|iela|gatve|bulvāris|prospekts|laukums",
    street_name_formats="Brīvības iela|Valdemāra iela|Čaka iela|Ganību dambis|Maskavas iela|Krasta iela|Bērzu iela|Skolas iela|Rīgas iela|Skolas iela|Dzirnavu iela"
                        "|Lāčplēša iela|Krišjāņa Barona iela|Tērbatas iela|Elizabetes iela|Dārza iela|Meža iela"
                        "|Liepu iela|Ozolu iela|Kalna iela|Jūras iela|Stacijas iela|Pils iela|Baznīcas iela|Zemnieku iela",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}-{{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%a|%#k-%",
    secondary_address_formats="%|%#|%##",
    company_formats="SIA \"{{last_name_male}}\"|SIA \"{{city}}\"|AS \"{{last_name_male}}\"|SIA \"{{last_name_male}} un partneri\"",
    company_suffixes="SIA|SIA|AS|IK",
    jobs="Advokāts|Arhitekts|Ārsts|Medmāsa|Skolotājs|Inženieris|Programmētājs|Grāmatvedis|Elektriķis|Santehniķis"
         "|Farmaceits|Pavārs|Viesmīlis|Maiznieks|Policists|Ugunsdzēsējs|Šoferis|Pārdevējs|Ierēdnis|Veterinārārsts"
         "|Žurnālists|Fotogrāfs|Psihologs|Ekonomists|Automehāniķis|Galdnieks|Mūrnieks|Zemnieks|Frizieris"
         "|Zobārsts|Tulkotājs|Bibliotekārs|Dizainers|Projektu vadītājs|Pastnieks",
)

LANGS["lt"] = dict(
    prefixes_male="p.|p.|dr.",
    prefixes_female="p.|p.|dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="g.|g.|g.|pr.|al.|skg.|a.",
    street_name_formats="Gedimino pr.|Konstitucijos pr.|Savanorių pr.|Ukmergės g.|Kalvarijų g.|Žirmūnų g.|Sodo g.|Lauko g.|Bažnyčios g.|Vilniaus g.|Kauno g.|Mokyklos g."
                        "|Sodų g.|Liepų g.|Beržų g.|Ąžuolų g.|Parko g.|Taikos pr.|Laisvės al.|Žalgirio g.|Basanavičiaus g."
                        "|Maironio g.|Vytauto g.|Dariaus ir Girėno g.|Naujoji g.|Pergalės g.|Pušų g.|Klevų g.|Ežero g.",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}-{{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%A",
    secondary_address_formats="%|%#|%##",
    company_formats="UAB „{{last_name_male}}“|UAB „{{city}}“|AB „{{last_name_male}}“|UAB „{{last_name_male}} ir partneriai“",
    company_suffixes="UAB|UAB|AB|MB|IĮ",
    jobs="Advokatas|Architektas|Gydytojas|Slaugytoja|Mokytojas|Inžinierius|Programuotojas|Buhalteris|Elektrikas"
         "|Santechnikas|Vaistininkas|Virėjas|Padavėjas|Kepėjas|Policininkas|Ugniagesys|Vairuotojas|Pardavėjas"
         "|Valdininkas|Veterinaras|Žurnalistas|Fotografas|Psichologas|Ekonomistas|Automechanikas|Stalius"
         "|Mūrininkas|Ūkininkas|Kirpėjas|Odontologas|Vertėjas|Bibliotekininkas|Dizaineris|Projektų vadovas",
)

LANGS["kk"] = dict(
    prefixes_male="мырза|мырза",
    prefixes_female="ханым|ханым",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_prefixes="көшесі|даңғылы",
    street_name_formats="{{last_name_male}} көшесі|{{first_name_male}} {{last_name_male}} көшесі|Абай даңғылы"
                        "|Әл-Фараби даңғылы|Төле би көшесі|Қабанбай батыр көшесі|Назарбаев даңғылы|Желтоқсан көшесі"
                        "|Бөгенбай батыр көшесі|Сәтпаев көшесі|Жамбыл көшесі|Гоголь көшесі|Достық даңғылы"
                        "|Республика даңғылы|Тәуелсіздік даңғылы|Райымбек даңғылы|Мәңгілік Ел даңғылы|Кенесары көшесі",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%#а",
    secondary_address_formats="пәтер %|пәтер %#|пәтер %##",
    company_formats="«{{last_name_male}}» {{company_suffix}}|«{{city}}» {{company_suffix}}",
    company_suffixes="ЖШС|ЖШС|АҚ|ЖК",
    jobs="Заңгер|Сәулетші|Дәрігер|Медбике|Мұғалім|Инженер|Бағдарламашы|Бухгалтер|Электрик|Сантехник|Фармацевт"
         "|Аспаз|Даяшы|Наубайшы|Полицей|Өрт сөндіруші|Жүргізуші|Сатушы|Менеджер|Мал дәрігері|Журналист"
         "|Фотограф|Психолог|Экономист|Автомеханик|Ағаш шебері|Құрылысшы|Фермер|Шаштараз|Тіс дәрігері|Аудармашы",
)

LANGS["uz"] = dict(
    prefixes_male="janob|janob",
    prefixes_female="xonim|xonim",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_suffixes="ko‘chasi|ko‘chasi|ko‘chasi|shoh ko‘chasi|tor ko‘chasi|mavzesi",
    street_name_formats="{{first_name_male}} {{last_name_male}} ko‘chasi|{{last_name_male}} ko‘chasi|Amir Temur shoh ko‘chasi"
                        "|Navoiy ko‘chasi|Mustaqillik shoh ko‘chasi|Bobur ko‘chasi|Shota Rustaveli ko‘chasi"
                        "|Bunyodkor shoh ko‘chasi|Mirzo Ulug‘bek ko‘chasi|Abdulla Qodiriy ko‘chasi|Istiqlol ko‘chasi"
                        "|Furqat ko‘chasi|Oybek ko‘chasi|Lutfiy ko‘chasi|Yunusobod mavzesi|Chilonzor ko‘chasi",
    street_address_formats="{{street_name}}, {{building_number}}-uy|{{street_name}}, {{building_number}}-uy, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%-xonadon|%#-xonadon",
    company_formats="\"{{last_name_male}}\" {{company_suffix}}|\"{{city}}\" {{company_suffix}}",
    company_suffixes="MChJ|MChJ|AJ|XK",
    jobs="Advokat|Me’mor|Shifokor|Hamshira|O‘qituvchi|Muhandis|Dasturchi|Buxgalter|Elektrik|Santexnik|Farmatsevt"
         "|Oshpaz|Ofitsiant|Novvoy|Militsioner|O‘t o‘chiruvchi|Haydovchi|Sotuvchi|Menejer|Veterinar|Jurnalist"
         "|Fotograf|Psixolog|Iqtisodchi|Avtomexanik|Duradgor|Quruvchi|Fermer|Sartarosh|Tish shifokori|Tarjimon",
)

LANGS["ky"] = dict(
    prefixes_male="мырза|мырза",
    prefixes_female="айым|айым",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_name_formats="{{last_name_male}} көчөсү|Чүй проспекти|Манас проспекти|Киев көчөсү|Токтогул көчөсү"
                        "|Абдрахманов көчөсү|Ибраимов көчөсү|Исанов көчөсү|Жибек Жолу проспекти|Ахунбаев көчөсү"
                        "|Байтик Баатыр көчөсү|Фрунзе көчөсү|Московская көчөсү|Логвиненко көчөсү",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="батир %|батир %#",
    company_formats="«{{last_name_male}}» {{company_suffix}}|«{{city}}» {{company_suffix}}",
    company_suffixes="ЖЧК|ЖЧК|ААК",
    jobs="Юрист|Архитектор|Дарыгер|Медайым|Мугалим|Инженер|Программист|Бухгалтер|Электрик|Сантехник|Фармацевт"
         "|Ашпозчу|Официант|Нан бышыруучу|Милиционер|Өрт өчүрүүчү|Айдоочу|Сатуучу|Менеджер|Ветеринар|Журналист"
         "|Фотограф|Психолог|Экономист|Автомеханик|Жыгач уста|Куруучу|Фермер|Чач тарач|Тиш дарыгери|Котормочу",
)

LANGS["tg"] = dict(
    prefixes_male="ҷаноб|ҷаноб",
    prefixes_female="хонум|хонум",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_name_formats="кӯчаи {{last_name_male}}|хиёбони Рӯдакӣ|хиёбони Исмоили Сомонӣ|кӯчаи Айнӣ|кӯчаи Бохтар"
                        "|кӯчаи Шотемур|кӯчаи Лоҳутӣ|кӯчаи Мирзо Турсунзода|кӯчаи Саъдии Шерозӣ|кӯчаи Фирдавсӣ"
                        "|хиёбони Дӯстӣ|кӯчаи Ҳофизи Шерозӣ|кӯчаи Бухоро|кӯчаи Карамов|кӯчаи Шерозӣ",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="ҳуҷраи %|ҳуҷраи %#",
    company_formats="ҶДММ «{{last_name_male}}»|ҶДММ «{{city}}»|ҶСК «{{last_name_male}}»",
    company_suffixes="ҶДММ|ҶДММ|ҶСК",
    jobs="Ҳуқуқшинос|Меъмор|Духтур|Ҳамшираи шафқат|Муаллим|Муҳандис|Барномасоз|Муҳосиб|Барқчӣ|Сантехник"
         "|Доруфурӯш|Ошпаз|Пешхизмат|Нонвой|Милиса|Сӯхторхомӯшкунанда|Ронанда|Фурӯшанда|Менеҷер|Байтор"
         "|Рӯзноманигор|Суратгир|Равоншинос|Иқтисодчӣ|Механик|Дуредгар|Бинокор|Деҳқон|Сартарош|Тарҷумон",
)

LANGS["tk"] = dict(
    prefixes_male="jenap|jenap",
    prefixes_female="hanym|hanym",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_name_formats="{{last_name_male}} köçesi|Magtymguly şaýoly|Garaşsyzlyk şaýoly|Bitarap Türkmenistan şaýoly"
                        "|Atatürk köçesi|Oguzhan köçesi|Görogly köçesi|Andalyp köçesi|Azady köçesi|Mollanepes köçesi"
                        "|Türkmenbaşy şaýoly|Arçabil şaýoly|Gurbansoltan eje köçesi|Nurmuhammet Andalyp köçesi",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="jaý %, öý %#|öý %#",
    company_formats="\"{{last_name_male}}\" {{company_suffix}}|\"{{city}}\" {{company_suffix}}",
    company_suffixes="HJ|HJ|AJ",
    jobs="Aklawçy|Binagär|Lukman|Şepagat uýasy|Mugallym|Inžener|Programmist|Buhgalter|Elektrik|Santehnik"
         "|Derman öndüriji|Aşpez|Ofisiant|Çörekçi|Polisiýa işgäri|Ýangyn söndüriji|Sürüji|Satyjy|Menejer"
         "|Weterinar|Žurnalist|Surathana işgäri|Psiholog|Ykdysatçy|Mehanik|Agaç ussasy|Gurluşykçy|Daýhan|Dellek",
)

LANGS["mn"] = dict(
    prefixes_male="ноён|ноён",
    prefixes_female="хатагтай|хатагтай",
    name_patterns="{L} {F}|{L} {F}|{L} {F}|{F}",
    street_name_formats="Энхтайвны өргөн чөлөө|Чингисийн өргөн чөлөө|Сөүлийн гудамж|Их тойруу|Бага тойруу"
                        "|Жамъян гүний гудамж|Токиогийн гудамж|Энхтайвны гудамж|Бээжингийн гудамж|Үндсэн хуулийн гудамж"
                        "|Нарны зам|Чингэлтэйн гудамж|Амарын гудамж|Олимпийн гудамж|Их сургуулийн гудамж",
    street_address_formats="{{street_name}}, {{building_number}}-р байр|{{street_name}}, {{building_number}}-р байр, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%#-р тоот|%##-р тоот",
    company_formats="{{last_name}} {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="ХХК|ХХК|ХК|ТББ",
    jobs="Хуульч|Архитектор|Эмч|Сувилагч|Багш|Инженер|Программист|Нягтлан бодогч|Цахилгаанчин|Сантехникч"
         "|Эм зүйч|Тогооч|Зөөгч|Талхчин|Цагдаа|Гал сөнөөгч|Жолооч|Худалдагч|Менежер|Малын эмч|Сэтгүүлч"
         "|Гэрэл зурагчин|Сэтгэл зүйч|Эдийн засагч|Механик|Мужаан|Барилгачин|Малчин|Үсчин|Шүдний эмч|Орчуулагч",
)

# Cyprus names its streets after its own archbishops, heroes and places.
LANGS["el_CY"] = dict(
    parent="el",
    street_name_formats="Λεωφόρος Μακαρίου Γ΄|Λήδρας|Λεωφόρος Αρχιεπισκόπου Μακαρίου|Λεωφόρος Ευαγόρου|Ονασαγόρου"
                        "|Λεωφόρος Γρίβα Διγενή|Λεωφόρος Στασίνου|Αγίου Ανδρέα|Λεωφόρος Σπύρου Κυπριανού"
                        "|Λεωφόρος Αρχιεπισκόπου Κυπριανού|Ζήνωνος Κιτιέως|Λεωφόρος Αθηνών|Ερμού|Λεωφόρος Νίκης"
                        "|Λεωφόρος Λεμεσού|Λεωφόρος Κέννεντυ|Ανεξαρτησίας|Λεωφόρος Τσερίου|Ιφιγενείας"
                        "|Λεωφόρος Αγλαντζιάς|Γλάδστωνος|Λεωφόρος Φανερωμένης|Λεωφόρος Γεωργίου Γρίβα Διγενή",
)
