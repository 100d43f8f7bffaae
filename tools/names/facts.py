"""Characteristic first names with the countries they belong to and their gender.

The names report checks the names file against this list through the engine:
`infer_gender_real(name, country)` must give the gender, and the first country of
`detect_country(name)` must be one of the countries (the country with most bearers; where
neighbours share a name, any of them). Each entry names the statistic it rests on: the
national first-name statistics of the country (most given names of newborns or of the whole
population, as the office publishes them). "u" means the statistic counts the name for both
sexes, each with at least a fifth of its bearers (the engine's own threshold for unisex).

The list is kept apart from the builder's own tables (`known.py`): it is the yardstick, and
only the few names listed there as corrections appear in both.
"""

from __future__ import annotations

# Statistics cited below
ONS = "ONS, baby names in England and Wales"
SSA = "US Social Security Administration, popular baby names by decade"
CSO = "CSO Ireland, baby names"
INSEE = "INSEE, fichier des prénoms (France)"
GFDS = "GfdS, most given first names in Germany"
STAT_AT = "Statistik Austria, first names of newborns"
BFS = "Swiss Federal Statistical Office, first names"
STATBEL = "Statbel, first names in Belgium"
MEERTENS = "Meertens Instituut, Nederlandse Voornamenbank"
ISTAT = "ISTAT, first names of newborns in Italy"
INE_ES = "INE Spain, first names by frequency"
INE_PT = "INE Portugal / IRN, most registered first names"
IBGE = "IBGE census 2010, first names in Brazil"
RENAPER = "RENAPER / Ministry of the Interior of Argentina, first names"
INEGI = "RENAPO/INEGI Mexico, most registered first names"
SCB = "SCB Statistics Sweden, first names of the population"
SSB = "SSB Statistics Norway, first names of the population"
DST = "Danmarks Statistik, first names of the population"
DVV = "Digital and Population Data Services Agency (Finland), name service"
HAGSTOFA = "Statistics Iceland, first names of the population"
GUS = "PESEL register (Poland), first names of the population"
CSU = "Czech Statistical Office / Ministry of the Interior, first names"
KSH = "Hungarian Central Statistical Office, first names"
ROSSTAT = "Russian civil registry (ZAGS) name statistics"
UKRSTAT = "Ukrainian civil registry name statistics"
TUIK = "TÜİK Turkish Statistical Institute, most common first names"
ELSTAT = "Greek civil registry name statistics"
CBS_IL = "Israel Central Bureau of Statistics, first names of newborns"
NSO_PH = "Philippine Statistics Authority, baby names"
MEIJI = "Meiji Yasuda Life, first names of newborns (Japan)"
KOSTAT = "Supreme Court of Korea, first names of newborns"
CAPMAS = "CAPMAS Egypt / Arab civil registries, first names"
SORS = "Statistical Office of the Republic of Serbia, first names of newborns"
DZS = "Croatian Bureau of Statistics, first names"
CENSUS_IN = "Census and electoral rolls of India, first names"
NPC_NG = "National Population Commission of Nigeria / Yoruba naming (oruko)"
GSS_GH = "Ghana Statistical Service / Akan day names"
INSTAT = "INSTAT Albania, first names of newborns"
STAT_LT = "Statistics Lithuania / Population register, first names"
STAT_EE = "Statistics Estonia, first names of the population"
STAT_LV = "Central Statistical Bureau of Latvia, first names"
BNS = "Bulgarian National Statistical Institute, first names"
INS_RO = "Romanian population register, first names"
SURS = "Statistical Office of Slovenia, first names"
NBS_CN = "Ministry of Public Security of China, name report"
MOI_TW = "Ministry of the Interior of Taiwan, national name statistics"
GEOSTAT = "Georgian Public Service Development Agency, first names"
ARMSTAT = "Armenian civil registry, first names"
AZSTAT = "State Statistical Committee of Azerbaijan, first names"
KZSTAT = "Bureau of National Statistics of Kazakhstan, first names of newborns"
IRAN = "National Organization for Civil Registration of Iran, first names"
ET_CSA = "Ethiopian Central Statistical Agency / Amharic naming"
ID_BPS = "Dukcapil Indonesia, most common given names"
STATS_SA = "Statistics South Africa / Sotho-Tswana names"

# (name, gender, countries, statistic): the gender is checked in the first country (a
# name can differ between countries: Andrea is a man in Italy); several letters mean any of
# them is right (Camille: unisex or female). The first place of detect_country is right when
# it is any of the countries.
FACTS: list[tuple[str, str, tuple[str, ...], str]] = [
    # English-speaking countries
    ("Oliver", "m", ("GB", "US", "DK", "CA", "DE", "AT", "SE"), ONS),
    ("Harry", "m", ("GB", "US"), ONS),
    ("Amelia", "f", ("GB", "US"), ONS),
    ("Gareth", "m", ("GB",), ONS),
    ("Nigel", "m", ("GB",), ONS),
    ("Gemma", "f", ("GB", "ES", "IT"), ONS),
    ("Kirsty", "f", ("GB",), ONS),
    ("Muhammad", "m", ("SA", "PK", "MY", "AE", "NG", "GB", "IN", "BD", "EG", "ID"), ONS),
    ("Robert", "m", ("US", "PL", "DE", "GB", "FR"), SSA),
    ("William", "m", ("US", "GB"), SSA),
    ("Jennifer", "f", ("US",), SSA),
    ("Linda", "f", ("US", "DE", "SE"), SSA),
    ("Brandon", "m", ("US",), SSA),
    ("Tyler", "m", ("US",), SSA),
    ("Ashley", "f", ("US",), SSA),
    ("Andrea", "f", ("US", "IT", "DE", "ES", "CO", "MX", "HU", "AR", "BR", "CL", "SK", "CZ"), SSA),
    ("Dustin", "m", ("US",), SSA),
    ("Siobhan", "f", ("IE", "GB"), CSO),
    ("Niamh", "f", ("IE", "GB"), CSO),
    ("Seán", "m", ("IE",), CSO),
    ("Aoife", "f", ("IE", "GB"), CSO),
    ("Ciarán", "m", ("IE", "GB"), CSO),
    # France, Belgium, Switzerland
    ("Jean", "m", ("FR", "US", "HT", "CA", "BE"), INSEE),
    ("Jean-Pierre", "m", ("FR",), INSEE),
    ("Sylvie", "f", ("FR",), INSEE),
    ("Nathalie", "f", ("FR", "BE"), INSEE),
    ("Sébastien", "m", ("FR", "CA", "BE"), INSEE),
    ("Mathilde", "f", ("FR",), INSEE),
    ("Guillaume", "m", ("FR", "BE", "CA"), INSEE),
    ("Aurélie", "f", ("FR", "BE"), INSEE),
    ("Dominique", "u", ("FR",), INSEE),
    ("Camille", "uf", ("FR", "BE", "CA"), INSEE),
    ("Wout", "m", ("BE", "NL"), STATBEL),
    # Germany, Austria, Switzerland
    ("Jürgen", "m", ("DE", "AT"), GFDS),
    ("Hans", "m", ("DE", "AT", "CH", "NL", "DK"), GFDS),
    ("Uwe", "m", ("DE",), GFDS),
    ("Sabine", "f", ("DE", "AT"), GFDS),
    ("Heike", "f", ("DE",), GFDS),
    ("Dieter", "m", ("DE", "AT"), GFDS),
    ("Birgit", "f", ("DE", "AT", "SE", "NO", "DK"), GFDS),
    ("Wolfgang", "m", ("DE", "AT"), GFDS),
    ("Gerhard", "m", ("DE", "AT"), STAT_AT),
    ("Ursula", "f", ("DE", "AT", "CH"), BFS),
    ("Sven", "m", ("DE", "SE", "NL", "NO", "DK", "BE", "CH"), GFDS),
    # Netherlands
    ("Sanne", "f", ("NL", "DK"), MEERTENS),
    ("Joost", "m", ("NL",), MEERTENS),
    ("Bram", "m", ("NL", "BE"), MEERTENS),
    ("Anouk", "f", ("NL", "FR", "BE"), MEERTENS),
    ("Henk", "m", ("NL",), MEERTENS),
    # Italy, Malta
    ("Giuseppe", "m", ("IT",), ISTAT),
    ("Giovanni", "m", ("IT",), ISTAT),
    ("Giovanna", "f", ("IT",), ISTAT),
    ("Francesca", "f", ("IT",), ISTAT),
    ("Salvatore", "m", ("IT",), ISTAT),
    ("Alessandro", "m", ("IT",), ISTAT),
    ("Chiara", "f", ("IT",), ISTAT),
    ("Gianluca", "m", ("IT",), ISTAT),
    # Spain, Portugal, Latin America
    ("Noa", "f", ("IL", "ES", "FR", "NL"), INE_ES),
    ("Iñaki", "m", ("ES",), INE_ES),
    ("Montserrat", "f", ("ES", "MX", "CL"), INE_ES),
    ("Jordi", "m", ("ES",), INE_ES),
    ("Nerea", "f", ("ES",), INE_ES),
    ("Pilar", "f", ("ES", "CO", "MX", "AR", "PE", "CL"), INE_ES),
    ("Gonçalo", "m", ("PT",), INE_PT),
    ("Inês", "f", ("PT",), INE_PT),
    ("João", "m", ("BR", "PT"), INE_PT),
    ("Conceição", "f", ("PT", "BR"), INE_PT),
    ("Thiago", "m", ("BR", "AR"), IBGE),
    ("Francisco", "m", ("BR", "MX", "ES", "PT", "CO", "AR", "PE", "CL", "VE", "PH"), IBGE),
    ("Rafaela", "f", ("BR", "PT", "MX", "AR", "CO"), IBGE),
    ("Guadalupe", "f", ("MX",), INEGI),
    ("Ximena", "f", ("MX", "PE", "CO"), INEGI),
    ("Cuauhtémoc", "m", ("MX",), INEGI),
    ("Agustina", "f", ("AR", "UY", "CL"), RENAPER),
    ("Facundo", "m", ("AR", "UY"), RENAPER),
    # Nordic countries
    ("Sigurður", "m", ("IS",), HAGSTOFA),
    ("Guðrún", "f", ("IS",), HAGSTOFA),
    ("Björn", "m", ("SE", "DE", "IS"), SCB),
    ("Bjørn", "m", ("NO", "DK"), SSB),
    ("Lars", "m", ("SE", "NO", "DK", "DE"), SCB),
    ("Karin", "f", ("SE", "DE", "NL", "AT", "CH", "NO"), SCB),
    ("Åsa", "f", ("SE",), SCB),
    ("Håkan", "m", ("SE",), SCB),
    ("Ingrid", "f", ("NO", "SE", "DE", "DK"), SSB),
    ("Kjell", "m", ("NO", "SE"), SSB),
    ("Solveig", "f", ("NO", "SE"), SSB),
    ("Søren", "m", ("DK",), DST),
    ("Mette", "f", ("DK", "NO"), DST),
    ("Jens", "m", ("DK", "DE", "NO"), DST),
    ("Mikko", "m", ("FI",), DVV),
    ("Jukka", "m", ("FI",), DVV),
    ("Päivi", "f", ("FI",), DVV),
    ("Tuula", "f", ("FI",), DVV),
    # Central and Eastern Europe
    ("Zdeněk", "m", ("CZ",), CSU),
    ("Jiří", "m", ("CZ",), CSU),
    ("Petr", "m", ("CZ", "RU"), CSU),
    ("Lenka", "f", ("CZ", "SK"), CSU),
    ("Tomáš", "m", ("CZ", "SK"), CSU),
    ("Małgorzata", "f", ("PL",), GUS),
    ("Krzysztof", "m", ("PL",), GUS),
    ("Agnieszka", "f", ("PL",), GUS),
    ("Grzegorz", "m", ("PL",), GUS),
    ("Zoltán", "m", ("HU",), KSH),
    ("Zsuzsanna", "f", ("HU",), KSH),
    ("Gábor", "m", ("HU",), KSH),
    ("Dmitriy", "m", ("RU", "KZ", "UA", "BY"), ROSSTAT),
    ("Дмитрий", "m", ("RU", "KZ", "BY", "UA"), ROSSTAT),
    ("Светлана", "f", ("RU", "KZ", "BY", "UA"), ROSSTAT),
    ("Olga", "f", ("RU", "UA", "BY", "KZ", "PL"), ROSSTAT),
    ("Татьяна", "f", ("RU", "KZ", "BY", "UA"), ROSSTAT),
    ("Олег", "m", ("RU", "KZ", "BY", "UA"), ROSSTAT),
    ("Oleksandr", "m", ("UA",), UKRSTAT),
    ("Mykola", "m", ("UA",), UKRSTAT),
    ("Aleksa", "m", ("RS", "ME", "BA"), SORS),
    ("Dragan", "m", ("RS", "BA", "ME", "MK", "HR"), SORS),
    ("Snežana", "f", ("RS", "MK", "BA", "ME"), SORS),
    ("Ivica", "m", ("HR",), DZS),
    ("Jasna", "f", ("HR", "RS", "SI", "BA"), DZS),
    ("Mojca", "f", ("SI",), SURS),
    ("Georgi", "m", ("BG",), BNS),
    ("Росица", "f", ("BG",), BNS),
    ("Ionuț", "m", ("RO", "MD"), INS_RO),
    ("Mihaela", "f", ("RO", "MD", "BG", "HR", "SI"), INS_RO),
    ("Vytautas", "m", ("LT",), STAT_LT),
    ("Rasa", "f", ("LT",), STAT_LT),
    ("Jānis", "m", ("LV",), STAT_LV),
    ("Tiit", "m", ("EE",), STAT_EE),
    ("Kadri", "f", ("EE", "TR"), STAT_EE),
    ("Besnik", "m", ("AL",), INSTAT),
    ("Γιώργος", "m", ("GR", "CY"), ELSTAT),
    ("Μαρία", "f", ("GR", "CY"), ELSTAT),
    ("Dimitris", "m", ("GR", "CY"), ELSTAT),
    ("Eleni", "f", ("GR", "CY"), ELSTAT),
    ("Panagiotis", "m", ("GR", "CY"), ELSTAT),
    # Turkey, Caucasus, Central Asia, Iran
    ("Mehmet", "m", ("TR",), TUIK),
    ("Mustafa", "m", ("TR", "EG", "DE"), TUIK),
    ("Ayşe", "f", ("TR",), TUIK),
    ("Emine", "f", ("TR",), TUIK),
    ("Hüseyin", "m", ("TR",), TUIK),
    ("Giorgi", "m", ("GE",), GEOSTAT),
    ("Nino", "f", ("GE", "IT", "HR", "FR"), GEOSTAT),
    ("Armen", "m", ("AM",), ARMSTAT),
    ("Elvin", "m", ("AZ",), AZSTAT),
    ("Aygerim", "f", ("KZ",), KZSTAT),
    ("Nurlan", "m", ("KZ",), KZSTAT),
    ("Reza", "m", ("IR",), IRAN),
    ("Mehdi", "m", ("IR", "MA", "DZ", "TN", "FR"), IRAN),
    ("Zahra", "f", ("IR", "AF"), IRAN),
    # Israel and Arab countries
    ("Yael", "f", ("IL",), CBS_IL),
    ("Moshe", "m", ("IL",), CBS_IL),
    ("Avi", "m", ("IL", "IN"), CBS_IL),
    ("Mohamed", "m", ("EG", "MA", "DZ", "TN", "SD", "LY"), CAPMAS),
    ("Mahmoud", "m", ("EG", "JO", "PS", "SY"), CAPMAS),
    ("Fatma", "f", ("EG", "TR", "TN"), CAPMAS),
    ("Khaled", "m", ("EG", "SA", "SY", "JO", "DZ", "KW"), CAPMAS),
    ("Abdullah", "m", ("SA", "AE", "KW", "BD", "MY", "EG", "JO", "YE", "IQ", "NG"), CAPMAS),
    ("Fahad", "m", ("SA", "KW", "AE", "QA"), CAPMAS),
    ("Noura", "f", ("SA", "KW", "AE", "MA", "EG"), CAPMAS),
    ("Amira", "f", ("EG", "TN", "DZ", "SA"), CAPMAS),
    ("محمد", "m", ("EG", "SA", "IQ", "SY", "JO", "YE", "SD", "MA", "DZ", "LY", "KW", "AE", "PS", "OM"), CAPMAS),
    ("فاطمة", "f", ("EG", "SA", "IQ", "SY", "YE", "SD", "MA", "DZ", "JO", "LY"), CAPMAS),
    # South Asia
    ("Santosh", "m", ("IN",), CENSUS_IN),
    ("Rajesh", "m", ("IN",), CENSUS_IN),
    ("Priya", "f", ("IN",), CENSUS_IN),
    ("Sunita", "f", ("IN",), CENSUS_IN),
    ("Lakshmi", "f", ("IN",), CENSUS_IN),
    ("Venkatesh", "m", ("IN",), CENSUS_IN),
    ("राहुल", "m", ("IN",), CENSUS_IN),
    ("Rahim", "m", ("BD", "IN", "DZ", "MA"), CENSUS_IN),
    # Africa
    ("Oluwaseun", "u", ("NG",), NPC_NG),
    ("Oluwatobi", "u", ("NG",), NPC_NG),
    ("Ayomide", "u", ("NG",), NPC_NG),
    ("Temitope", "u", ("NG",), NPC_NG),
    ("Chukwuemeka", "m", ("NG",), NPC_NG),
    ("Ngozi", "f", ("NG",), NPC_NG),
    ("Babajide", "m", ("NG",), NPC_NG),
    ("Kofi", "m", ("GH",), GSS_GH),
    ("Kwame", "m", ("GH",), GSS_GH),
    ("Akosua", "f", ("GH",), GSS_GH),
    ("Abena", "f", ("GH",), GSS_GH),
    ("Belay", "m", ("ET",), ET_CSA),
    ("Tesfaye", "m", ("ET",), ET_CSA),
    ("Thabo", "m", ("ZA", "BW"), STATS_SA),
    ("Lerato", "f", ("ZA", "BW"), STATS_SA),
    # East Asia and South-East Asia
    ("Hiroshi", "m", ("JP",), MEIJI),
    ("Takashi", "m", ("JP",), MEIJI),
    ("Yuki", "uf", ("JP",), MEIJI),
    ("Keiko", "f", ("JP",), MEIJI),
    ("Akiko", "f", ("JP",), MEIJI),
    ("Daisuke", "m", ("JP",), MEIJI),
    ("翔太", "m", ("JP",), MEIJI),
    ("陽子", "f", ("JP",), MEIJI),
    ("Ji-hoon", "m", ("KR",), KOSTAT),
    ("영수", "m", ("KR",), KOSTAT),
    ("영희", "f", ("KR",), KOSTAT),
    ("Seo-yeon", "f", ("KR",), KOSTAT),
    ("婷婷", "f", ("CN", "TW", "HK"), NBS_CN),
    ("志强", "m", ("CN",), NBS_CN),
    ("Xiaoming", "m", ("CN",), NBS_CN),
    ("淑芬", "f", ("TW", "CN"), MOI_TW),
    ("家豪", "m", ("TW", "HK", "CN"), MOI_TW),
    ("Rizky", "m", ("ID",), ID_BPS),
    ("Siti", "f", ("ID", "MY", "SG", "BN"), ID_BPS),
    ("Putri", "f", ("ID",), ID_BPS),
    ("Wayan", "mu", ("ID",), ID_BPS),
    ("Jericho", "m", ("PH",), NSO_PH),
    ("Marites", "f", ("PH",), NSO_PH),
]
