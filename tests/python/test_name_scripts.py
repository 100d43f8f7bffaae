"""Tests of the name tools' spellings across scripts: romanised names back to their native
spelling, native names to their country's Latin form, and entries that are no names."""

from __future__ import annotations

import sys
import unicodedata
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "names"))

import cyrillic as CY  # noqa: E402
import not_names as NN  # noqa: E402
import romanise as R  # noqa: E402


@pytest.mark.parametrize("country, latin, native", [
    ("UA", "Sergei", "Сергій"),        # the Ukrainian form, whatever form the Latin follows
    ("UA", "Nikolai", "Микола"),
    ("UA", "Natalya", "Наталя"),       # where the Ukrainian forms differ, the Latin decides
    ("UA", "Natalia", "Наталія"),
    ("UA", "Vyacheslav", "В'ячеслав"),
    ("BY", "Sergei", "Сергей"),        # Belarus: the language the Latin follows
    ("BY", "Siarhei", "Сяргей"),
    ("MK", "Gjorgji", "Ѓорѓи"),        # the Macedonian rule
    ("MK", "Biljana", "Билјана"),      # л and ј, where the rule would read љ
    ("MK", "Xhevdet", "Џевдет"),
    ("UA", "Novel", None),             # no name we can spell
    ("MK", "Kostatin", None),
])
def test_romanised_names_back_to_cyrillic(country, latin, native):
    assert CY.native(country, latin) == native


def test_cyrillic_tables_list_each_spelling_once():
    for country in CY.TABLES:
        table = CY.table(country)  # raises on a spelling listed twice
        assert len(table) > 200 and all(CY.native(country, x) == y for x, y in table.items())
        # Latin spellings of Cyrillic names: no letter of the other script slipped in
        # (Latin a, e, o, p, c look like Cyrillic а, е, о, р, с)
        assert all(x.isascii() and x.isalpha() for x in table), country
        assert all(unicodedata.name(ch).startswith("CYRILLIC")
                   for y in table.values() for ch in y if ch.isalpha()), country


@pytest.mark.parametrize("convert, native, latin", [
    (lambda n: CY.latin("UA", n), "Микола", "Mykola"),
    (lambda n: CY.latin("UA", n), "Євгенія", "Yevheniia"),
    (lambda n: CY.latin("UA", n), "Юрій", "Yurii"),
    (lambda n: CY.latin("UA", n), "Згорани", "Zghorany"),  # зг apart from ж
    (lambda n: CY.latin("BY", n), "Юрий", None),
    (R.elot, "Σταύρος", "Stavros"),
    (R.elot, "Λευτέρης", "Lefteris"),  # ευ before a voiceless consonant
    (R.elot, "Ευαγγελία", "Evangelia"),
    (R.elot, "Μπάμπης", "Bampis"),     # μπ is b at the start only
    (R.bulgarian, "Димитър", "Dimitar"),
    (R.bulgarian, "Христо", "Hristo"),
    (R.bulgarian, "Мария", "Maria"),   # ия at the end
    (R.bulgarian, "Ана-Мария", "Ana-Maria"),
    (R.hepburn, "ユウコ", "Yuko"),       # long vowels unwritten
    (R.hepburn, "しょうた", "Shota"),
    (R.hepburn, "ハットリ", "Hattori"),  # small tsu doubles the consonant
    (R.hepburn, "マッチャ", "Matcha"),
    (R.hepburn, "太郎", ""),            # kanji are no kana
])
def test_national_latin_forms(convert, native, latin):
    assert convert(native) == latin


def test_romanised_greek_counts_only_towards_its_own_name():
    """Every letter must match: Dimitris is Δημήτρης, not Δημήτριος."""
    assert R.fold("Dimitris") in R.spellings("Δημήτρης", "GREEK")
    assert R.fold("Dimitrios") not in R.spellings("Δημήτρης", "GREEK")
    assert R.fold("Dimitrios") in R.spellings("Δημήτριος", "GREEK")
    assert R.fold("Sergey") in R.spellings("Сергей", "CYRILLIC")
    assert R.spellings("Сергей", "HANGUL") == set()


def test_arabic_and_hebrew_spellings():
    assert R.ROMANISED["محمد"][0] == "Mohamed"
    assert R.ROMANISED["نجیب الله"] == ("Najibullah",)   # two words, one name
    assert R.ROMANISED["عبد الله"] == R.ROMANISED["عبدالله"]
    assert R.ROMANISED["משה"] == ("Moshe",)


@pytest.mark.parametrize("name, country, why", [
    ("ابومحمد", "SA", "kinship word"),   # "father of Muhammad" typed as one word
    ("أبوعلي", "IQ", "kinship word"),
    ("ابوبكر", "SA", None),              # Abu Bakr is a name
    ("ابوالفضل", "IR", None),            # and so is Abolfazl
    ("مجهول", "EG", "word"),             # "unknown"
    ("ميدو", "EG", "nickname"),
])
def test_arabic_entries_that_are_no_names(name, country, why):
    assert NN.reason(name, country) == why


# --- rules that hold for every country (rules.py) ------------------------------------------

import rules  # noqa: E402
from sources import DictEntry  # noqa: E402
import countries as C  # noqa: E402


def _entry(column, mark="M", digit=6):
    digits = [0] * len(C.NAMDICT_COLUMNS)
    if column is not None:
        digits[C.NAMDICT_COLUMNS.index(column)] = digit
    return DictEntry(marks={mark: digits})


# first-name ranks and world-wide gender splits as names-dataset gives them, last-name ranks,
# and the gender dictionary's knowledge, for the cases below
FIRST = {
    "Nagy": {"rank": {"HU": 49}, "gender": {"M": 0.909, "F": 0.091}},
    "Owusu": {"rank": {"GH": 21}, "gender": {"M": 0.809, "F": 0.191}},
    "Bernard": {"rank": {"FR": 73}, "gender": {"M": 0.97, "F": 0.03}},
    "Adam": {"rank": {"FR": 324}, "gender": {"M": 0.948, "F": 0.052}},
    "Исаев": {"rank": {"RU": 2609}, "gender": {"M": 0.971, "F": 0.029}},
    "Kedir": {"rank": {"ET": 5}, "gender": {"M": 0.9, "F": 0.1}},
    "Kwame": {"rank": {"GH": 8}, "gender": {"M": 0.95, "F": 0.05}},
    "Khan": {"rank": {"SA": 32}, "gender": {"M": 0.9, "F": 0.1}},
    "Hansen": {"rank": {}, "gender": {}},
    "Carlos": {"rank": {"ES": 5}, "gender": {"M": 0.99, "F": 0.01}},
}
LAST = {"Nagy": {"HU": 1}, "Owusu": {"GH": 2}, "Bernard": {"FR": 2}, "Adam": {"FR": 73},
        "Исаев": {"RU": 82}, "Kedir": {"ET": 1}, "Kwame": {"GH": 32}, "Hansen": {"DK": 3},
        "Carlos": {"ES": 900}}
NAMDICT = {"Bernard": _entry("FR"), "Ole": _entry("DK"), "Katarzyna": _entry("PL", "F"),
           "Ireneusz": _entry("PL"), "Anna": _entry("PL", "F"), "Maria": _entry("PL", "F"),
           "José": _entry("ES"), "María": _entry("ES", "F")}


@pytest.mark.parametrize("name, country, surname", [
    ("Nagy", "HU", True),       # ranked 1st as a last name, 49th as a first name
    ("Owusu", "GH", True),
    ("Исаев", "RU", True),      # a gendered surname: its clear gender does not save it
    ("Khan", "SA", True),       # written: the Gulf's South Asian surname
    ("Jesus", "PT", True),      # written: a Portuguese family name (Maria de Jesus)
    ("Jesus", "MX", False),     # not in Spanish-speaking countries (Jesús)
    ("Bernard", "FR", False),   # also a surname, but a French first name by the dictionary
    ("Adam", "FR", False),      # one gender almost only: a first name
    ("Kedir", "ET", False),     # Ethiopia's last name is the father's given name
    ("Kwame", "GH", False),     # ranked higher as a first name
])
def test_surnames(name, country, surname):
    rule = rules.Surnames(FIRST, LAST, NAMDICT)
    assert rule.is_surname(name, country) is surname


@pytest.mark.parametrize("name, country, attached, two", [
    ("Ole Hansen", "DK", True, False),          # a name and a surname in one field
    ("Juan Carlos", "ES", False, False),        # a compound name
    ("Katarzyna Ireneusz", "PL", False, True),  # a woman's and a man's name
    ("Anna Maria", "PL", False, False),
    ("María José", "ES", False, False),         # Spanish compounds join the genders
])
def test_two_word_entries(name, country, attached, two):
    rule = rules.Surnames(FIRST, LAST, NAMDICT)
    assert rule.attached(name, country) is attached
    assert rule.two_names(name, country) is two


class _Words(rules.Words):
    """The word rule with a fixed list of common words instead of wordfreq's."""

    COMMON = {"rodina", "nieznany", "pola", "rose", "live", "amal", "deniz", "wiatr"}

    def common(self, word, country):
        return word.casefold() in self.COMMON

    @staticmethod
    def families(country):
        return frozenset({"CZ": {"cs"}, "SK": {"sk"}, "PL": {"pl"}, "NO": {"nordic"},
                          "DK": {"nordic"}, "GB": {"en"}}.get(country, {"xx"}))


@pytest.mark.parametrize("name, country, word", [
    ("Rodina", "CZ", True),      # "family": a word, and no source knows it as a name
    ("Nieznany", "PL", True),    # "unknown"
    ("Rose", "GB", False),       # a word, and a first name in the dictionary
    ("Pola", "PL", False),       # a word ("fields"), and one gender almost only
    ("Live", "NO", False),       # a word, and Denmark ranks it as a name
    ("Wiatr", "TR", False),      # countries whose names are words are not read
    ("Novak", "CZ", False),      # no common word
])
def test_words_and_names_that_are_words(name, country, word):
    first = {"Pola": {"rank": {"PL": 305}, "gender": {"F": 0.99, "M": 0.01}},
             "Live": {"rank": {"NO": 304, "DK": 900}, "gender": {"F": 0.8, "M": 0.2}},
             "Rodina": {"rank": {"CZ": 800}, "gender": {"F": 0.7, "M": 0.3}}}
    words = _Words({"Rose": _entry("GB", "F")}, first)
    words.own_column = {"CZ", "PL", "NO", "GB", "TR"}
    assert words.is_word(name, country) is word


@pytest.mark.parametrize("name, country, gender, formal", [
    ("Kasia", "PL", 1, "Katarzyna"), ("Kasia", "PL", 0, None), ("Honza", "CZ", 0, "Jan"),
    ("Jirka", "CZ", 0, "Jiří"), ("Simo", "MA", 0, "Mohamed"), ("Gio", "GE", 0, "Giorgi"),
    ("Саша", "RU", 1, "Александра"), ("Kasia", "DE", 1, None), ("Chris", "US", 0, None),
    ("Nina", "DZ", 1, "Amina"), ("Nina", "DE", 1, None),
])
def test_short_forms(name, country, gender, formal):
    assert rules.formal(name, country, gender) == formal


@pytest.mark.parametrize("a, b, same", [
    ("Éric", "Eric", True), ("İbrahim", "Ibrahim", True), ("Tomáš", "Tomas", True),
    ("Eric", "Erica", False), ("Bjørn", "Björn", False),
])
def test_spelling_key(a, b, same):
    assert (rules.spelling_key(a) == rules.spelling_key(b)) is same


@pytest.mark.parametrize("name, country, why", [
    ("None", "MA", "word"), ("Comrade", "NG", "word"), ("Nieznany", "PL", "word"),
    ("Sándorné", "HU", "married form"), ("René", "HU", None), ("Abdul", "BD", "fragment"),
    ("Abdul Karim", "BD", None), ("Abu", "BD", "fragment"), ("مسلمه والحمد لله", "IQ", "phrase"),
    ("امي", "IQ", "word"), ("أمل", "IQ", None), ("Amal", "MA", None), ("Bunda", "AE", "word"),
    ("আমি সেই", "BD", "word"), ("Cik", "MY", "word"), ("Rose", "GB", None),
    ("Mbok", "TW", "kinship word"), ("Mbok", "ID", "kinship word"),
    ("Angel", "BD", "nickname"), ("Angel", "MX", None), ("Angel", "US", None),
])
def test_more_entries_that_are_no_names(name, country, why):
    assert NN.reason(name, country) == why


import known as K  # noqa: E402


@pytest.mark.parametrize("name, romaji", [
    ("Takeshi", True), ("Jumpei", True),   # Hepburn: m before p is the syllabic n
    ("Syuhei", True),                      # Kunrei spelling
    ("Kōta", True), ("Ohno", True), ("Ken-ichi", True), ("Shinnosuke", True),
    ("Thilina", False), ("Marcio", False), ("Dilshan", False), ("Leiko", False),
])
def test_romanised_japanese(name, romaji):
    assert K.is_romaji(name) is romaji


@pytest.mark.parametrize("name, country, ranks, dropped", [
    # Sinhala names the source ranks highest in Japan (Sri Lanka is not among its countries)
    ("Thilina", "JP", {"JP": 1118, "IT": 10042, "QA": 2439}, True),
    # Brazil's and Indonesia's own names of Japan's residents: their country ranks them higher
    ("Marcio", "JP", {"BR": 54, "JP": 136}, False),
    ("Agung", "JP", {"ID": 11, "JP": 1653}, False),
    ("Takeshi", "JP", {"JP": 40}, False),          # romanised Japanese
    ("Thilina", "IT", {"JP": 1118, "IT": 10042}, False),  # read in Japan only
])
def test_names_of_a_missing_country(name, country, ranks, dropped):
    assert K.diaspora_only(name, country, ranks) is dropped
