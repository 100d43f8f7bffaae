"""What we know about particular countries' names beyond the two sources.

Written here from national name statistics and general knowledge of the countries; each
entry says where it comes from. The builder applies them; `facts.py` holds the separate,
larger list the report checks the result against.
"""

from __future__ import annotations

import re

from groups import strip_accents

# --- lists copied into the wrong country -----------------------------------------------
# The source's list for Iran holds the Czech list beside the Persian one (a name like Petr
# has the same share in both), Mauritius holds a Portuguese list, and Taiwan an Indonesian
# one (domestic workers' accounts; the source ranks many of those names in Malaysia and
# Brunei rather than Indonesia, and in Hong Kong, which has such workers too). A name of the
# borrowing country that the lending country ranks is dropped, unless one of the borrowing
# country's own neighbours ranks it too. France ranks the names of its Portuguese people, so
# for Mauritius it keeps a name only when it holds as large a share of its bearers as the
# lending country (André is French as much as Portuguese, João is not).
# country: (lending countries, neighbours whose ranking keeps a name, whether by share)
BORROWED = {
    "IR": (("CZ", "SK"), (), False),
    "MU": (("PT", "BR", "AO"), ("IN", "BD", "FR"), True),
    "TW": (("ID", "MY", "BN"), ("CN",), False),
    # Palestine's list holds Israeli names in Latin letters (Avi, Moshe, Yael); Arabic names
    # that Israel's list holds too are ranked by Palestine's Arab neighbours as well.
    "PS": (("IL",), ("JO", "EG", "SY", "LB", "SA", "IQ"), False),
}

# Vietnamese spellings (Thanh, Thuy, Huong, Ngoc, Phuong): the Macau list holds a
# Vietnamese one; Cantonese romanisation never writes these letter groups.
VIETNAMESE_SPELLING = re.compile(
    r"(nh$|uy|uong|^ng[aeiouy]|^phu|^thu|^thao|^trang|^hien|^huyen|^dung$|^diep|^nguyet|^lien$)")
VIETNAMESE_SPELLING_IN = {"MO", "HK", "CN", "TW"}

# Latin names in mainland China must be pinyin: the source's list also holds the English
# names people pick for foreign websites (Jason, Lily), which are no registered names there.
PINYIN_ONLY = {"CN"}

_INITIALS = ["b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "zh", "ch", "sh", "r",
             "z", "c", "s"]
_OPEN_FINALS = ["a", "o", "e", "u", "ai", "ei", "ao", "ou", "an", "en", "ang", "eng", "ong",
                "ua", "uo", "uai", "ui", "uan", "un", "uang"]
_I_FINALS = ["ia", "ie", "iao", "iu", "ian", "in", "iang", "ing", "iong"]
_PALATAL_FINALS = ["i", *_I_FINALS, "u", "ue", "uan", "un"]
PINYIN = set()
_LABIALS = ("b", "p", "m", "f")
for _i in _INITIALS:
    for _f in _OPEN_FINALS:
        if _f == "o" and _i not in (*_LABIALS, "l"):
            continue                   # "o" follows labials only (bo, po, mo, fo)
        if (_f == "ong" or _f.startswith("u") and len(_f) > 1) and _i in _LABIALS:
            continue                   # no bong, mui, fuan
        if _f in ("ua", "uai", "uang") and _i not in ("g", "k", "h", "zh", "ch", "sh"):
            continue
        PINYIN.add(_i + _f)
    if _i not in ("g", "k", "h", "f"):
        PINYIN.add(_i + "i")           # gi, ki, hi, fi are no syllables (ji, qi, xi are)
    if _i in ("b", "p", "m", "d", "t", "n", "l"):
        PINYIN.update(_i + f for f in _I_FINALS)
PINYIN.update(["nv", "lv", "nve", "lve"])
for _i in ("j", "q", "x"):
    PINYIN.update(_i + f for f in _PALATAL_FINALS)
PINYIN.update(["a", "o", "e", "ai", "ei", "ao", "ou", "an", "en", "ang", "eng", "er",
               "ya", "yo", "ye", "yi", "yu", "yao", "you", "yan", "yin", "yang", "ying",
               "yong", "yue", "yuan", "yun", "wa", "wo", "wu", "wai", "wei", "wan", "wen",
               "wang", "weng"])


# A Chinese given name is one or two characters, so its pinyin is one or two syllables
# (Wei, Xiaoming, Zi-Han); English names that split into three (E-lai-ne, A-li-sa, Can-di-ce,
# Su-si-e) are no pinyin names.
PINYIN_MOST = 2
# English names that split into two pinyin syllables, written here as they show in the
# source's Chinese list: they are the English names picked for foreign websites, and none
# is the pinyin of a usual Chinese name.
ENGLISH_AS_PINYIN = {"cici", "demi", "tina", "leo", "ken", "ben", "lena"}


def is_pinyin(name: str, most: int = 4) -> bool:
    """Whether a Latin name splits into one to `most` pinyin syllables (Wei, Xiaoming,
    Zi-Han)."""
    s = re.sub(r"[\s\-']", "", name.lower())
    if not s.isascii() or not s.isalpha():
        return False
    best = [None] * (len(s) + 1)
    best[0] = 0
    for i in range(len(s)):
        if best[i] is None:
            continue
        for j in range(i + 1, min(len(s), i + 6) + 1):
            if s[i:j] in PINYIN and (best[j] is None or best[j] > best[i] + 1):
                best[j] = best[i] + 1
    return best[len(s)] is not None and best[len(s)] <= most


# Japan's Latin entries are its names romanised (Hepburn, or the Kunrei spellings people
# also type: Syuhei), beside the names of its foreign residents (Brazil's Marcio, Indonesia's
# Agung), whose own country ranks them higher than Japan does. A name that is no romanised
# Japanese and that Japan ranks higher than any other country comes from a country the
# source lacks: Sri Lanka's Thilina, Tharindu and Dilshan are ranked in Japan, Italy and the
# Gulf states, where Sri Lankans work, and Japan's population then counts its diaspora as if
# it were Japan's people.
ROMAJI_ONLY = {"JP"}
_KANA_ROMAJI = {v for v in "aiueo"} | {"n", "shi", "chi", "tsu", "fu", "ji"}
for _c in "kstnhmyrwgzdbp":
    _KANA_ROMAJI.update(_c + v for v in "aiueo")
for _c in ("k", "n", "h", "m", "r", "g", "b", "p", "sh", "ch", "j", "s", "t", "z"):
    _KANA_ROMAJI.update(_c + ("" if _c in ("sh", "ch", "j") else "y") + v for v in "auo")
_KANA_ROMAJI.discard("yi")
_KANA_ROMAJI.discard("wu")


def is_romaji(name: str) -> bool:
    """Whether a Latin name splits into kana syllables as Hepburn or Kunrei write them
    (Takeshi, Jumpei, Syuhei, Kōta, Ohno): a doubled consonant or tch is the small tsu, m
    before b, p or m the syllabic n, oh a long o."""
    s = strip_accents(re.sub(r"[\s\-']", "", name)).lower()
    if not s.isascii() or not s.isalpha():
        return False
    ok = [False] * (len(s) + 1)
    ok[0] = True
    for i in range(len(s)):
        if not ok[i]:
            continue
        for j in range(i + 1, min(len(s), i + 3) + 1):
            if s[i:j] in _KANA_ROMAJI:
                ok[j] = True
        nxt = s[i + 1:i + 2]
        if nxt and (s[i] == nxt and s[i] not in "aiueon" or s[i:i + 2] == "tc"):
            ok[i + 1] = True
        if s[i] == "m" and nxt in ("b", "p", "m"):
            ok[i + 1] = True
        if s[i] == "h" and i > 0 and s[i - 1] == "o":
            ok[i + 1] = True
    return ok[len(s)]


def diaspora_only(name: str, country: str, ranks: dict) -> bool:
    """Whether a Latin entry of a ROMAJI_ONLY country is no romanised name of it and ranks
    there above every other country (a name of a country the source lacks)."""
    if country not in ROMAJI_ONLY or not name.isascii() or is_romaji(name):
        return False
    here = ranks.get(country)
    return here is not None and all(r >= here for c, r in ranks.items() if c != country)


# --- genders the sources get wrong -------------------------------------------------------
# (country, name): "m", "f" or "u" (both, with the source's world-wide split).
GENDERS = {
    # Santosh is a man's name (Santoshi the woman's); the dictionary's Indian column leans
    # female. Census of India name lists, electoral rolls.
    ("IN", "Santosh"): "m", ("IN", "संतोष"): "m",
    # Aleksa is a boy's name in Serbian (among the top 20 of newborn boys in the Statistical
    # Office of the Republic of Serbia's lists); the dictionary marks it female.
    ("RS", "Aleksa"): "m", ("RS", "Алекса"): "m", ("ME", "Aleksa"): "m", ("BA", "Aleksa"): "m",
    # Andrea is a woman's name in English (US Social Security baby names: over 99 % girls;
    # ONS England and Wales: girls only).
    ("US", "Andrea"): "f", ("CA", "Andrea"): "f", ("GB", "Andrea"): "f",
    ("IE", "Andrea"): "f",
    # Noa is a girl's name in Spain (INE: among the most given girls' names of the late 2010s)
    # and in Israel.
    ("ES", "Noa"): "f", ("IL", "Noa"): "f",
    # Belay is an Amharic man's name (Ethiopian naming follows the father's given name).
    ("ET", "Belay"): "m",
    # Japanese men's names the dictionary marks female (-ta, -ya, -nori, -omi, -yuki, -to
    # end men's names; Yuta and Yuya are in Meiji Yasuda's lists of newborn boys).
    ("JP", "Yuta"): "m", ("JP", "Yuya"): "m", ("JP", "Hisanori"): "m", ("JP", "Tomoo"): "m",
    ("JP", "Yoshiya"): "m", ("JP", "Masaomi"): "m", ("JP", "Takeyuki"): "m",
    ("JP", "Hokuto"): "m", ("JP", "Fumiki"): "m",
    # Sidsel is a Danish and Norwegian woman's name (Danmarks Statistik and SSB name
    # statistics: women only); the source's split leans male.
    ("DK", "Sidsel"): "f", ("NO", "Sidsel"): "f", ("SE", "Sidsel"): "f",
    # Rizky ("God's gift, fortune") is an Indonesian man's name; women bear Rizki(a) and
    # Rizka. The source's split is even.
    ("ID", "Rizky"): "m", ("MY", "Rizky"): "m", ("BN", "Rizky"): "m", ("SG", "Rizky"): "m",
    # In the Gulf states Shiva is the Hindu name of the Indian communities, male.
    ("QA", "Shiva"): "m", ("AE", "Shiva"): "m", ("KW", "Shiva"): "m", ("OM", "Shiva"): "m",
    ("BH", "Shiva"): "m", ("SA", "Shiva"): "m",
    # Mina (Mena), after the Coptic saint, is a man's name in Egypt; the Persian and Arabic
    # woman's name Mina is rare there.
    ("EG", "Mina"): "m", ("EG", "مينا"): "m", ("EG", "Mena"): "m",
    # Elia is the Italian form of Elijah, a boy's name (ISTAT: among the top 50 of newborn
    # boys since 2010).
    ("IT", "Elia"): "m",
    # Iman is given to both sexes in Iran (a man's name more often; the dictionary's
    # Arabia/Persia column leans female from the Arab woman's name).
    ("IR", "Iman"): "u", ("IR", "ایمان"): "u",
    # Javanese and Indonesian men's names (Yudi, Indra after the god, Bima the Pandava);
    # Agus (after Augustus, a boy born in August) is the commonest man's name of Indonesia.
    ("ID", "Yudi"): "m", ("ID", "Indra"): "m", ("ID", "Bima"): "m", ("ID", "Agus"): "m",
    # Nurul ("light of") begins men's names in Bangladesh (Nurul Islam, Nurul Haque); in
    # Malaysia and Brunei it begins women's.
    ("BD", "Nurul"): "m", ("BD", "নুরুল"): "m",
    # Manel is a Maghrebi woman's name.
    ("TN", "Manel"): "f", ("DZ", "Manel"): "f", ("MA", "Manel"): "f",
    # Jora (Zhora) is the Armenian short form of Georgiy, a man's name; Genta is a Japanese
    # boy's name (-ta).
    ("AM", "Jora"): "m", ("JP", "Genta"): "m",
    # Minh ("bright") alone is a man's given name in Viet Nam (women bear it first in
    # compounds: Minh Anh, Minh Châu); the dictionary marks it for both, leaning female.
    ("VN", "Minh"): "m",
}
# Yoruba names given to girls and boys alike ("God has done it", "God is enough", "my joy
# has come"): kept although their split is unclear, which otherwise marks words.
UNISEX = {
    "NG": ["Oluwaseun", "Oluwatobi", "Ayomide", "Temitope", "Oluwaseyi", "Ayodele",
           "Damilola", "Opeyemi", "Olamide", "Oluwatosin", "Tosin", "Seun", "Tobi", "Tope",
           "Oluwadamilola", "Oluwatoyin", "Toyin", "Ayobami", "Moyosore", "Ifeoluwa",
           "Oluwadarasimi", "Darasimi", "Adeola", "Ibukun", "Iyanu", "Oreoluwa",
           "Anuoluwapo", "Mayowa", "Jesutofunmi", "Eniola",
           # Igbo names of both sexes ("God is great", "God's will", "God is mine")
           "Chinonso", "Chisom", "Kelechi", "Ebere", "Uchenna", "Kamsiyochukwu", "Somto"],
}


def fixed_gender(country: str, name: str) -> str | None:
    """The gender written here for a name of `country` ("m", "f", or "u" for both, a name of
    UNISEX among them), None for a name left to the sources."""
    return GENDERS.get((country, name)) or ("u" if name in UNISEX.get(country, ()) else None)


# --- names the source lost -----------------------------------------------------------------
# The source lists a name only in the ten countries holding most of its bearers, so
# Mohammed, borne by millions in Arab countries, has no row in Britain, where it is among
# the commonest boys' names. (country, name, gender, rank among the country's men or women
# that gives its count, statistic).
MISSING = [
    ("GB", "Muhammad", "m", 40, "ONS England and Wales: most given boys' name 2022 and 2023"),
    ("GB", "Mohammed", "m", 60, "ONS England and Wales: among the top 30 boys' names since 2010"),
    ("GB", "Mohammad", "m", 150, "ONS England and Wales: among the top 100 boys' names"),
    ("GB", "Mohamed", "m", 200, "ONS England and Wales: among the top 200 boys' names"),
    ("DE", "Mohammed", "m", 250, "Berlin's newborn lists (open data): among the most given boys' names of the late 2010s"),
    ("DE", "Muhammad", "m", 300, "Berlin's newborn lists (open data)"),
    ("DE", "Mohamed", "m", 300, "Berlin's newborn lists (open data)"),
    ("FR", "Mohammed", "m", 150, "INSEE fichier des prénoms: Mohamed among the commonest boys' names since the 1980s, Mohammed beside it"),
    ("NL", "Mohammed", "m", 200, "Meertens Instituut Nederlandse Voornamenbank: Mohammed among the top boys' names"),
    ("NL", "Mohamed", "m", 200, "Meertens Instituut Nederlandse Voornamenbank"),
    ("BE", "Mohamed", "m", 150, "Statbel first names: Mohamed among the top boys' names of Brussels"),
    ("SE", "Mohammed", "m", 250, "SCB name statistics: Mohammed among the top 100 of newborn boys"),
    ("NO", "Mohammad", "m", 250, "SSB name statistics: Mohammad among the top 50 of newborn boys in Oslo"),
    ("DK", "Mohammad", "m", 300, "Danmarks Statistik name statistics"),
    # The source lists these names only in the ten countries with most of their bearers,
    # which leave out the countries below though their Muslim, Javanese, Amharic and
    # French-speaking people bear them by the million.
    ("IN", "Mohammed", "m", 12, "Census of India 2011: 172 million Muslims; Mohammed, Mohammad and Muhammad lead the men's names of India's Muslims (electoral rolls)"),
    ("IN", "Mohammad", "m", 16, "Census of India 2011; electoral rolls"),
    ("IN", "Muhammad", "m", 25, "Census of India 2011; electoral rolls"),
    ("IN", "Fatima", "f", 40, "Census of India 2011; electoral rolls: Fatima among the commonest women's names of India's Muslims"),
    ("ID", "Muhammad", "m", 1, "Dukcapil (Indonesian civil registry) name counts: Muhammad the commonest given name"),
    ("ID", "Sri", "f", 1, "Dukcapil name counts: Sri among the commonest given names, above all of Javanese women"),
    ("ID", "Nur", "f", 3, "Dukcapil name counts: Nur among the commonest given names"),
    ("ID", "Putri", "f", 5, "Dukcapil name counts: Putri among the commonest women's names"),
    ("ID", "Ahmad", "m", 4, "Dukcapil name counts: Ahmad among the commonest men's names"),
    ("ET", "Abebe", "m", 5, "Ethiopian Central Statistical Agency / Amharic naming: Abebe among the commonest Amharic men's names"),
    ("ET", "Tigist", "f", 3, "Amharic naming: Tigist among the commonest women's names"),
    ("ET", "Almaz", "f", 6, "Amharic naming: Almaz among the commonest women's names"),
    ("ET", "Genet", "f", 10, "Amharic naming: Genet among the commonest women's names"),
    ("CA", "Jean", "m", 12, "Retraite Québec, first names of Quebec: Jean among the commonest men's names"),
]

# Names of the countries read from the dictionary that its column lacks: (country, name,
# gender, frequency digit on the dictionary's scale, statistic).
MISSING_DICTIONARY = [
    ("UA", "Назар", "m", 7, "Ukrainian civil registry: Nazar among the common boys' names of the 2010s"),
    ("UA", "Остап", "m", 6, "Ukrainian civil registry: Ostap among the common boys' names of the 2010s"),
    ("UA", "Тарас", "m", 7, "Ukrainian civil registry: Taras among the commonest Ukrainian men's names"),
    ("UA", "Богдан", "m", 7, "Ukrainian civil registry: Bohdan among the common boys' names"),
    ("UA", "Ярослав", "m", 7, "Ukrainian civil registry: Yaroslav among the commonest men's names"),
    ("UA", "Матвій", "m", 6, "Ukrainian civil registry: Matviy among the common boys' names of the 2010s"),
    ("UA", "Соломія", "f", 6, "Ukrainian civil registry: Solomiya among the common girls' names of the 2010s"),
    ("UA", "Оксана", "f", 8, "Ukrainian civil registry: Oksana among the commonest women's names"),
]

# --- accents a language always writes ----------------------------------------------------
# Spanish and Portuguese spelling puts an accent on these names wherever they are written
# (the accent follows from the stress rules, so no unaccented form is correct), but people
# leave it out when typing: José and Jose are one name. In a Spanish- or Portuguese-speaking
# country an unaccented spelling, alone or as a word of a compound name (Jose Luis, Maria
# Joao), is counted as the accented name. Names whose unaccented form is correct in the
# language are not here (Spanish Luis, Patricia, Sergio; Portuguese Jesus, Raul, Sofia).
SPANISH_ACCENTED = [
    "José", "Jesús", "Ángel", "Óscar", "Víctor", "César", "Raúl", "Héctor", "Iván", "Rubén",
    "Adrián", "Álvaro", "Andrés", "Nicolás", "Sebastián", "Martín", "Julián", "Fabián",
    "Tomás", "Joaquín", "Ramón", "Germán", "Simón", "Agustín", "Benjamín", "Valentín",
    "Matías", "Elías", "Darío", "Efraín", "Saúl", "Moisés", "Josué", "Noé", "Aarón",
    "Hernán", "Damián", "Máximo", "Néstor", "Félix", "Lázaro", "René", "Cristóbal", "Fermín",
    "María", "Lucía", "Sofía", "Rocío", "Mónica", "Verónica", "Angélica", "Ángela",
    "Bárbara", "Belén", "Inés", "Fátima", "Jazmín", "Génesis", "Débora", "Salomé",
    "Estefanía", "Rosalía", "Lía", "África", "Ascensión", "Concepción", "Asunción",
    "Encarnación", "Ángeles",
]
PORTUGUESE_ACCENTED = [
    "José", "João", "Conceição", "Gonçalo", "Sebastião", "Estêvão", "Cristóvão", "Inês",
    "Luís", "André", "Simão", "Tomás", "César", "Fábio", "Flávio", "Márcio", "Sérgio",
    "Mário", "Júlio", "Lúcio", "Hélio", "Rogério", "Maurício", "Fabrício", "Vinícius",
    "Cássio", "Otávio", "Cláudia", "Patrícia", "Márcia", "Letícia", "Natália", "Lúcia",
    "Júlia", "Tânia", "Vânia", "Sílvia", "Cecília", "Amélia", "Glória", "Fátima", "Célia",
    "Flávia", "Lívia", "Débora", "Bárbara", "Ângela", "Valéria", "Emília", "Marília",
    "Vitória", "Assunção", "Graça",
]
# Portugal and the African countries write these with an acute accent, Brazil with a
# circumflex (António, Antônio); Vítor and Rúben are Portugal's spellings.
PORTUGUESE_ACCENTED_PT = ["António", "Mónica", "Sónia", "Vítor", "Rúben"]
PORTUGUESE_ACCENTED_BR = ["Antônio", "Mônica", "Sônia", "Thaís"]
# Unaccented spellings that are right in another language of the country. Maria is also
# the Catalan and Basque form of María, but Spain's register writes María first (INE), so
# Spain has none.
ACCENT_KEPT: dict[str, set[str]] = {}


def _accent_table(names: list[str]) -> dict[str, str]:
    return {strip_accents(n).casefold(): n for n in names}


def accent_spelling(country: str, voice: str):
    """The function that writes a name of `country` with the accents its language always
    writes (None for a country of another language); `voice` is the country's Latin voice."""
    if voice.startswith("es"):
        table = _accent_table(SPANISH_ACCENTED)
    elif voice == "pt-br":
        table = _accent_table(PORTUGUESE_ACCENTED + PORTUGUESE_ACCENTED_BR)
    elif voice == "pt":
        table = _accent_table(PORTUGUESE_ACCENTED + PORTUGUESE_ACCENTED_PT)
    else:
        return None
    kept = ACCENT_KEPT.get(country, set())

    def spell(name: str) -> str:
        if name in kept:
            return name
        parts = re.split(r"([ \-])", name)
        out = []
        for p in parts:
            fixed = table.get(p.casefold()) if p.isascii() else None
            # only a capitalised word is a name: leave "JOSE" and "jose" as they are typed
            out.append(fixed if fixed and p[:1].isupper() and p[1:].islower() else p)
        return "".join(out)

    return spell
