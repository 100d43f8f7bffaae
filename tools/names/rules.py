"""Rules that hold for every country: words, surnames, short forms and spellings of one name.

The source's first-name field is whatever people typed before their surname, so a written
list per language (not_names.py) cannot keep up with it. These rules read the other sources
instead, and the builder and the names report share them:

- `Words.is_word`: a Latin entry that is a common word of the country's languages by
  wordfreq, and that no second source knows as a first name (nam_dict, another country of the
  same language, a clear gender world-wide), is a word (Rodina "family", Nieznany "unknown").
  Names that are also words stay because those sources know them (Rose, Amal, Nadia). Words
  in other scripts and words shared by a whole language area (None, امي "my mother") are in
  not_names.py's lists.
- `Surnames.is_surname`: names-dataset also ranks last names per country; an entry ranked far
  higher there as a last name than as a first name, and unknown to nam_dict as a first name
  in the country, is a surname (Nagy, Owusu, Oliveira, Russo).
- `SHORT_FORMS`: diminutives and short forms that count towards their formal name where the
  country registers it (Kasia is Katarzyna, Honza is Jan, Simo is Mohamed).
- `spelling_key` and `own_spelling`: one name typed with and without its accents (Éric and
  Eric, İbrahim and Ibrahim) is one row, written the way the country writes it.
"""

from __future__ import annotations

import functools
import gzip
import re
import unicodedata

import letters as L
from groups import strip_accents

# --- words ---------------------------------------------------------------------------------
WORD_ZIPF = 4.5          # wordfreq's Zipf scale: 4.5 is about 30 uses per million words
# wordfreq's codes for languages CLDR names otherwise
WORDFREQ_LANG = {"no": "nb", "nn": "nb", "sr": "sh", "hr": "sh", "bs": "sh", "cnr": "sh",
                 "sr_Latn": "sh", "zh_Hant": "zh", "tl": "fil", "in": "id", "iw": "he"}
# Languages of at least this percent of a country's people are read for words.
WORD_LANGUAGE_SHARE = 5.0
# Countries whose first names are all also words of their language: a Chinese, Japanese
# or Korean given name is made of syllables or characters with meanings, and wordfreq
# counts those as words.
MEANING_NAMES = {"CN", "HK", "MO", "TW", "SG", "JP", "KR", "VN"}
MEANING_LANGUAGES = {"zh", "ja", "ko", "vi"}
# Turkish given names are words of the language (Deniz "sea", Rüzgar "wind", Hayal "dream");
# the rule cannot tell them apart.
WORD_NAMES = {"TR"}
# Names that are words of their country's language, which the rule would take for words
# (SSB, DVV and Statistics Iceland list them as first names).
NAMES_THAT_ARE_WORDS = {"NO": {"live"}, "FI": {"aamu", "into", "valo"}, "IS": {"selja"}}


# Language families whose speakers share their names (a name of Norway is one of Denmark).
FAMILY = {"nb": "nordic", "nn": "nordic", "no": "nordic", "da": "nordic", "sv": "nordic",
          "cs": "czechoslovak", "sk": "czechoslovak", "sr": "sh", "hr": "sh", "bs": "sh",
          "ms": "malay", "id": "malay"}
CLEAR_NAME = 0.97  # a world-wide share of one gender that words do not reach
NAME_RANK = 2000  # a rank among a country's first names that makes an entry a name there


class Words:
    """Common words of a country's languages that no second source knows as a first name.

    The rule reads only countries whose names nam_dict covers with a column of their own
    (elsewhere a name's absence from it means nothing), Latin entries of one word, and the
    country's own languages: a name of the country appears in its texts too, so an entry
    that another country of the same language ranks as a first name, or that the source
    gives a clear gender world-wide, is a name (Pola, Live)."""

    def __init__(self, namdict: dict, first: dict | None = None) -> None:
        self.known = {self._key(n) for n in namdict}
        self.first = first or {}
        from romanise import ROMANISED
        import countries as C

        self.romanised = ROMANISED
        self.own_column = {c for c, v in C.COUNTRIES.items() if v[2] == c}

    @staticmethod
    def _key(n: str) -> str:
        return strip_accents(n.casefold()).replace("-", " ")

    @staticmethod
    @functools.lru_cache(maxsize=None)
    def languages(country: str) -> tuple[str, ...]:
        from wordfreq import available_languages

        have = available_languages()
        out = []
        for lang in L.languages(country, WORD_LANGUAGE_SHARE):
            code = WORDFREQ_LANG.get(lang, lang.split("_")[0])
            code = WORDFREQ_LANG.get(code, code)
            if code in have and code not in out and code not in MEANING_LANGUAGES:
                out.append(code)
        return tuple(out)

    def first_name_elsewhere(self, name: str) -> bool:
        """Whether a second source knows `name` as a first name."""
        if self._key(name) in self.known:
            return True
        spellings = self.romanised.get(name)
        if spellings and any(self._key(s) in self.known for s in spellings):
            return True
        if not name.isascii():
            from anyascii import anyascii

            return self._key(anyascii(name)) in self.known
        return False

    @functools.lru_cache(maxsize=1 << 16)
    def common(self, word: str, country: str) -> bool:
        from wordfreq import zipf_frequency

        return any(zipf_frequency(word, lang) >= WORD_ZIPF for lang in self.languages(country))

    @staticmethod
    @functools.lru_cache(maxsize=None)
    def families(country: str) -> frozenset[str]:
        return frozenset(FAMILY.get(lang.split("_")[0], lang.split("_")[0])
                         for lang in L.languages(country, WORD_LANGUAGE_SHARE))

    def named_nearby(self, name: str, country: str) -> bool:
        """Whether another country of one of `country`'s languages ranks `name` as a first
        name, or the source's world-wide split gives it a clear gender."""
        entry = self.first.get(name)
        if not entry:
            return False
        g = entry.get("gender") or {}
        m, f = g.get("M") or 0.0, g.get("F") or 0.0
        if m + f > 0 and max(m, f) / (m + f) >= CLEAR_NAME:
            return True
        own = self.families(country)
        return any(r is not None and r <= NAME_RANK and o != country
                   and own & self.families(o) for o, r in entry["rank"].items())

    def is_word(self, name: str, country: str) -> bool:
        if country in MEANING_NAMES or country in WORD_NAMES or country not in self.own_column:
            return False
        if name.casefold() in NAMES_THAT_ARE_WORDS.get(country, ()):
            return False
        if " " in name.strip() or not name.isascii() and not all(
                "LATIN" in unicodedata.name(ch, "") for ch in name if ch.isalpha()):
            return False
        if not self.common(name, country) or self.first_name_elsewhere(name):
            return False
        return not self.named_nearby(name, country)


# --- surnames --------------------------------------------------------------------------------
SURNAME_RATIO = 3.0  # a last-name rank this many times higher than the first-name rank
# Countries whose "last name" is the father's given name (Ethiopia, Eritrea, Somalia,
# Iceland), or, for most people, no surname at all but a second given name (Malay and
# Indonesian names, Arab names written as name, father's name, grandfather's name): the
# source's last names there are first names.
PATRONYMIC = {"ET", "ER", "SO", "DJ", "IS", "MY", "BN", "ID", "SG",
              "AE", "BH", "DZ", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "PS", "QA",
              "SA", "SD", "SY", "TN", "YE", "AF", "IR", "MV", "BF", "CM", "NE", "ML", "SN",
              # a Khmer or Fijian surname is the father's given name; Bangladeshi names
              # have no fixed surname (Rahman, Kabir, Akter end given names); a Korean
              # surname is one syllable, so two-syllable entries are given names
              "KH", "FJ", "BD", "KR"}
CLEAR_GIVEN = 0.94  # a world-wide share of one gender that a surname does not reach
# Slavic and Baltic surnames have a male and a female form, so they show a clear gender:
# the endings tell them (Исаев, Исаева; Novák, Nováková), and the rank rule decides.
GENDERED_SURNAME = re.compile(r"(ов|ев|ёв|ова|ева|ёва|ин|ина|ский|ская|ová|ski|ska|cki|cka|vić|vic)$")
# Given names the rank rule takes for surnames: Can is the Turkish boy's name of Germany's
# Turkish families, Casey an Irish given name (CSO), Жан and Нур Kazakh ones.
NOT_SURNAMES = {"DE": {"can"}, "IE": {"casey"}, "KZ": {"жан", "нур"}}
# Countries whose given names are two syllables written apart (Wing Sze, Chi Kwong): their
# second word is no surname typed after a name.
SPLIT_GIVEN = {"CN", "HK", "MO", "TW", "SG", "MY", "KR", "VN"}
# Surnames the rule misses: the source's last-name list for these countries is short or
# holds them under a patronymic country, and they are family names or clan titles, not first
# names, in the countries listed (Khan, Syed/Sayyid and Malik as the surnames of the Gulf
# states' South Asian people; Kazi "judge"; Baloch and Gujjar are peoples' names).
SURNAMES = {
    "khan": {"AE", "BH", "KW", "OM", "QA", "SA", "AF", "BD", "IN", "GB", "PK"},
    "syed": {"AE", "BH", "KW", "OM", "QA", "SA", "AF", "BD", "IN"},
    "malik": {"AE", "BH", "KW", "OM", "QA", "SA", "AF", "BD", "IN"},
    "kazi": {"BD", "IN"},
    "baloch": {"FI", "AE", "BH", "KW", "OM", "QA", "SA", "IR", "AF"},
    "gujjar": {"GR", "AE", "SA", "IN"},
    "ben ali": {"TN", "DZ", "MA", "LY"},
    "markovic": {"RS", "BA", "ME", "HR"},
    "filho": {"BR", "PT"},
    # Persian surnames ending in -i ("of Nazar", "of Rahim"), which the source ranks in
    # Iran's first names; Japan's second commonest surname; a Hungarian family name
    "نظری": {"IR", "AF"}, "رحیمی": {"IR", "AF"}, "sato": {"JP"}, "szunyogh": {"HU"},
    # Jesus in Portugal is the devotional "de Jesus" that follows given names and passes on
    # as a family name (Maria de Jesus): names-dataset ranks it 64th of Portugal's last names
    # and not among its first names; the dictionary's column for Portugal counts it from
    # those compounds
    "jesus": {"PT"},
}


def load_last_names() -> dict:
    """names-dataset's last names: per name, its rank in the countries holding most of its
    bearers (read like the first names, admitting plain containers only)."""
    import sources

    path = sources.package_dir("names-dataset", "names_dataset") / "v3" / "last_names.pkl.gz"
    with gzip.open(path, "rb") as f:
        data = sources._PlainUnpickler(f).load()
    return {n: v["rank"] for n, v in data.items() if isinstance(v, dict) and v.get("rank")}


class Surnames:
    def __init__(self, first: dict, last_ranks: dict, namdict: dict) -> None:
        import countries as C

        self.first = first
        self.last = last_ranks
        self.namdict = namdict
        self.columns = C.NAMDICT_COLUMNS
        self.country_column = {c: v[2] for c, v in C.COUNTRIES.items()}

    def in_dictionary(self, name: str, country: str) -> bool:
        """Whether nam_dict knows the name as a first name in the country's column (any
        column where the country has none of its own)."""
        e = self.namdict.get(name)
        if e is None:
            from romanise import ROMANISED

            # a Hebrew or Arabic name by its usual Latin spellings (אברהם Avraham)
            return any(self.in_dictionary(x, country) for x in ROMANISED.get(name, ()))
        col = self.country_column.get(country)
        if col is None:
            return True
        ci = self.columns.index(col)
        return any(d[ci] > 0 for d in e.marks.values())

    def is_surname(self, name: str, country: str) -> bool:
        if country in SURNAMES.get(name.casefold(), ()):
            return True
        if country in PATRONYMIC:
            return False
        rl = self.last.get(name, {}).get(country)
        entry = self.first.get(name)
        rf = entry["rank"].get(country) if entry else None
        if rl is None or rf is None or rl * SURNAME_RATIO >= rf:
            return False
        if name.casefold() in NOT_SURNAMES.get(country, ()):
            return False
        gendered = bool(GENDERED_SURNAME.search(name.casefold()))
        return not self.in_dictionary(name, country) and (gendered or not self.clear_gender(name))

    def clear_gender(self, name: str) -> bool:
        """A family name is borne by men and women alike; an entry the source gives one
        gender almost only is a first name that is also a surname (Adam, Santiago, Can)."""
        g = (self.first.get(name) or {}).get("gender") or {}
        m, f = g.get("M") or 0.0, g.get("F") or 0.0
        return m + f > 0 and max(m, f) / (m + f) >= CLEAR_GIVEN

    def attached(self, name: str, country: str) -> bool:
        """A first name with a surname typed after it in the same field (Ole Hansen, Jorge
        Pereira): the last word ranks as a last name in the country and not as a first name
        there, and the dictionary does not know it as one."""
        words = name.split()
        if len(words) < 2 or country in PATRONYMIC or country in SPLIT_GIVEN:
            return False
        if not all("LATIN" in unicodedata.name(ch, "") for ch in name if ch.isalpha()):
            return False
        tail = words[-1]
        rl = self.last.get(tail, {}).get(country)
        if rl is None or rl > 2000:
            return False
        entry = self.first.get(tail)
        rf = entry["rank"].get(country) if entry else None
        if rf is not None and rf <= rl * SURNAME_RATIO:
            return False
        return self.namdict.get(tail) is None


    def two_names(self, name: str, country: str) -> bool:
        """A man's and a woman's name in one field (Katarzyna Ireneusz: the account holder's
        name and another's). Countries whose compound names join the genders (María José,
        José María, Jean-Marie, Anna Maria) are left alone."""
        words = name.split()
        if len(words) != 2 or country in MIXED_COMPOUNDS:
            return False
        sides = [self.dictionary_gender(w) for w in words]
        return None not in sides and sides[0] != sides[1]

    def dictionary_gender(self, word: str) -> str | None:
        e = self.namdict.get(word)
        if e is None:
            return None
        marks = {m for m, d in e.marks.items() if any(d)}
        if marks and marks <= {"M", "1M"}:
            return "m"
        if marks and marks <= {"F", "1F"}:
            return "f"
        return None


# Countries of Spanish, Portuguese, French, Italian and Catholic naming, where a compound
# name may join a man's and a woman's name.
MIXED_COMPOUNDS = {
    "ES", "PT", "BR", "AO", "MX", "AR", "BO", "CL", "CO", "CR", "EC", "GT", "HN", "PA", "PE",
    "PR", "SV", "UY", "FR", "BE", "CH", "LU", "CA", "HT", "BF", "BI", "CM", "MU", "IT", "MT",
    "PH", "US",
}


# --- short forms -----------------------------------------------------------------------------
# short form: (formal male name, formal female name), per group of countries; written from
# general knowledge of the languages' hypocoristics. A short form counts towards its
# formal name only where the country has a row of that name and gender.
_POLISH = {
    "Kasia": (None, "Katarzyna"), "Ania": (None, "Anna"), "Basia": (None, "Barbara"),
    "Gosia": (None, "Małgorzata"), "Asia": (None, "Joanna"), "Ola": (None, "Aleksandra"),
    "Magda": (None, "Magdalena"), "Zosia": (None, "Zofia"), "Jola": (None, "Jolanta"),
    "Ewka": (None, "Ewa"), "Kuba": ("Jakub", None),
    "Bartek": ("Bartłomiej", None), "Tomek": ("Tomasz", None), "Krzysiek": ("Krzysztof", None),
    "Grzesiek": ("Grzegorz", None), "Wojtek": ("Wojciech", None), "Piotrek": ("Piotr", None),
    "Staszek": ("Stanisław", None), "Józek": ("Józef", None), "Franek": ("Franciszek", None),
    "Jędrek": ("Andrzej", None), "Maciek": ("Maciej", None), "Darek": ("Dariusz", None),
    "Mirek": ("Mirosław", None), "Zbyszek": ("Zbigniew", None), "Rysiek": ("Ryszard", None),
}
_CZECH = {
    "Honza": ("Jan", None), "Jirka": ("Jiří", None), "Pepa": ("Josef", None),
    "Franta": ("František", None), "Tonda": ("Antonín", None), "Vašek": ("Václav", None),
    "Ondra": ("Ondřej", None), "Kuba": ("Jakub", None), "Míra": ("Miroslav", None),
    "Standa": ("Stanislav", None), "Láďa": ("Vladimír", None), "Péťa": ("Petr", "Petra"),
    "Peťa": ("Petr", "Petra"), "Míša": ("Michal", "Michaela"), "Verča": (None, "Veronika"),
    "Káťa": (None, "Kateřina"), "Kačka": (None, "Kateřina"), "Bára": (None, "Barbora"),
    "Zuzka": (None, "Zuzana"), "Hanka": (None, "Hana"), "Terka": (None, "Tereza"),
    "Anička": (None, "Anna"), "Jaňula": (None, "Jana"), "Janička": (None, "Jana"),
    "Lenička": (None, "Lenka"), "Evička": (None, "Eva"), "Maruška": (None, "Marie"),
    "Danka": (None, "Daniela"), "Lucka": (None, "Lucie"),
    "Martinka": (None, "Martina"), "Kristýnka": (None, "Kristýna"),
    "Tomík": ("Tomáš", None), "Honzík": ("Jan", None), "Pepík": ("Josef", None),
}
_MAGHREB = {
    "Simo": ("Mohamed", None), "Med": ("Mohamed", None), "Mimo": ("Mohamed", None),
    "Fati": (None, "Fatima"),
    "Sousou": (None, "Souad"), "Nounou": (None, "Nour"), "Mimi": (None, "Meriem"),
    "Mïmï": (None, "Meriem"), "Fifi": (None, "Fatima"),
    # Nina is the Maghrebi pet form of Amina (and Yasmina), among the commonest women's
    # names of the Maghreb
    "Nina": (None, "Amina"),
}
_GEORGIAN = {
    "Gio": ("Giorgi", None), "Dato": ("Davit", None),
    "Zura": ("Zurab", None), "Beso": ("Besarion", None), "Tamo": (None, "Tamar"),
    "Keti": (None, "Ketevan"), "Sopo": (None, "Sopio"), "Nini": (None, "Nino"),
    "გიო": ("გიორგი", None), "დათო": ("დავით", None), "ზურა": ("ზურაბ", None),
    "თამო": (None, "თამარ"), "ქეთი": (None, "ქეთევან"), "სოფო": (None, "სოფიო"),
}
_ENGLISH = {
    "Chris": ("Christopher", None), "Steve": ("Stephen", None), "Andy": ("Andrew", None),
    "Dave": ("David", None), "Mike": ("Michael", None), "Rob": ("Robert", None),
    "Matt": ("Matthew", None), "Dan": ("Daniel", None), "Tom": ("Thomas", None),
    "Sam": ("Samuel", None), "Ben": ("Benjamin", None), "Alex": ("Alexander", None),
    "Jim": ("James", None), "Pete": ("Peter", None), "Nick": ("Nicholas", None),
    "Tony": ("Anthony", None), "Joe": ("Joseph", None), "Rich": ("Richard", None),
    "Phil": ("Philip", None), "Liz": (None, "Elizabeth"),
    "Becky": (None, "Rebecca"), "Jenny": (None, "Jennifer"), "Vicky": (None, "Victoria"),
    "Sue": (None, "Susan"), "Kath": (None, "Katherine"), "Steph": (None, "Stephanie"),
    "Jo": (None, "Joanne"), "Nicky": (None, "Nicola"), "Mandy": (None, "Amanda"),
}
_RUSSIAN = {
    "Колян": ("Николай", None), "Коля": ("Николай", None), "Саша": ("Александр", "Александра"),
    "Женя": ("Евгений", "Евгения"), "Дима": ("Дмитрий", None), "Серёжа": ("Сергей", None),
    "Сережа": ("Сергей", None), "Вова": ("Владимир", None), "Лёша": ("Алексей", None),
    "Леша": ("Алексей", None), "Миша": ("Михаил", None), "Паша": ("Павел", None),
    "Ваня": ("Иван", None), "Костя": ("Константин", None), "Толя": ("Анатолий", None),
    "Таня": (None, "Татьяна"), "Наташа": (None, "Наталья"), "Лена": (None, "Елена"),
    "Оля": (None, "Ольга"), "Юля": (None, "Юлия"), "Катя": (None, "Екатерина"),
    "Маша": (None, "Мария"), "Настя": (None, "Анастасия"), "Света": (None, "Светлана"),
    "Ира": (None, "Ирина"), "Аня": (None, "Анна"), "Галя": (None, "Галина"),
    "Надя": (None, "Надежда"), "Нади": (None, "Надежда"), "Люба": (None, "Любовь"),
}
SHORT_FORMS: dict[str, dict[str, tuple[str | None, str | None]]] = {}
for _countries, _table in ((("PL",), _POLISH), (("CZ", "SK"), _CZECH),
                           (("MA", "DZ", "TN", "LY"), _MAGHREB), (("GE",), _GEORGIAN),
                           (("GB", "IE"), _ENGLISH),
                           (("RU", "UA", "BY", "KZ", "KG"), _RUSSIAN)):
    for _c in _countries:
        SHORT_FORMS[_c] = {k: v for k, v in _table.items() if any(v)}


def formal(name: str, country: str, gender: int) -> str | None:
    """The formal name a short form of `country` stands for (gender 0 male, 1 female)."""
    entry = SHORT_FORMS.get(country, {}).get(name)
    if entry is None:
        return None
    target = entry[gender]
    return target if target and target != name else None


# --- one name, one spelling -------------------------------------------------------------------
def spelling_key(name: str) -> str:
    """Spellings of one name that differ only by accents and case (Éric, Eric; İbrahim,
    Ibrahim)."""
    return strip_accents(name.casefold())


def accented(name: str) -> bool:
    return unicodedata.normalize("NFD", name) != name or any(
        ch in "øæœßđłı" for ch in name.casefold())
