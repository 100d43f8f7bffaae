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
