"""Romanised forms of names (internet.romanised_names): the readings, and the check that every
covered name has one.

The data checks read the locale file of this checkout, or the one that VANTOR_LOCALES_JSON
names (a fresh build)."""

import copy

import pytest

from locale_support import data_tools, read_locales



def _tools():
    data_tools('babel', 'regex')
    from localedata import checks_nonbinary, romanised
    return romanised, checks_nonbinary


@pytest.fixture(scope="module")
def locales():
    return read_locales()


# Passport Hepburn: long vowels folded once per syllable, a vowel of its own syllable kept,
# doubled consonants, m before b/m/p.
KANA = [
    ("サトウ", "sato"), ("オオノ", "ono"), ("ユウコ", "yuko"), ("ショウタ", "shota"), ("ユウイチ", "yuichi"),
    ("イノウエ", "inoue"), ("オオウチ", "ouchi"), ("ウオズミ", "uozumi"), ("ホンマ", "homma"), ("ナンバ", "namba"),
    ("ハットリ", "hattori"), ("イッチョウ", "itcho"), ("ケンイチ", "kenichi"), ("さくら", "sakura"),
    ("キョウコ", "kyoko"), ("リョウ", "ryo"),
]


@pytest.mark.parametrize("kana,ascii_form", KANA)
def test_hepburn_of_a_reading(kana, ascii_form):
    romanised, _ = _tools()
    assert romanised.hepburn(kana) == ascii_form


NAMES = [
    ("佐藤", True, "sato"), ("伊藤", True, "ito"), ("太田", True, "ota"), ("井上", True, "inoue"),
    ("大野", True, "ono"), ("翔太", False, "shota"), ("陽子", False, "yoko"), ("裕子", False, "yuko"),
    ("陽翔", False, "haruto"), ("薫", False, "kaoru"),
]


@pytest.mark.parametrize("text,surname,ascii_form", NAMES)
def test_japanese_names_read_in_japanese(text, surname, ascii_form):
    romanised, _ = _tools()
    if not romanised.ipadic_readings() and text not in romanised.READINGS:
        pytest.skip("mecab-ipadic is not installed")
    assert romanised.japanese(text, surname) == ascii_form


@pytest.mark.parametrize("hangul,ascii_form", [("김", "kim"), ("이", "lee"), ("박", "park"), ("최", "choi"),
                                               ("정", "jung"), ("임", "lim"), ("안", "ahn"), ("남궁", "namkoong")])
def test_korean_surnames_take_their_passport_spelling(hangul, ascii_form):
    romanised, _ = _tools()
    assert romanised.KO_SURNAMES[hangul] == ascii_form


def test_a_name_without_a_form_fails_the_build():
    romanised, _ = _tools()
    locale = {"person": {"last_names": ["김", "뷁"]}}
    with pytest.raises(SystemExit, match="뷁"):
        romanised.romanised_names("ko_KR", locale)


def test_entries_are_sorted_by_utf8_bytes_and_distinct():
    romanised, _ = _tools()
    locale = {"person": {"last_names": ["이", "김", "김", "남궁", "박"]}}
    entries = romanised.romanised_names("ko_KR", locale)
    natives = [e.split("\t")[0] for e in entries]
    assert natives == sorted(set(natives), key=lambda t: t.encode("utf-8"))
    assert all(e.count("\t") == 1 and e.split("\t")[1].isascii() and e.split("\t")[1].islower() for e in entries)


def test_every_covered_locale_passes_the_romanised_check(locales):
    romanised, checks = _tools()
    results = {code: checks.romanised_check(code, locales[code]) for code in romanised.COVERED if code in locales}
    assert results and all(ok for _, _, ok in results.values()), results


def _drop_entry(native):
    def fault(loc):
        loc["internet"]["romanised_names"] = [e for e in loc["internet"]["romanised_names"]
                                              if e.split("\t")[0] != native]
    return fault


def _add_name(field, name):
    def fault(loc):
        loc["person"][field] = loc["person"][field] + [name]
    return fault


def _reverse(loc):
    loc["internet"]["romanised_names"] = loc["internet"]["romanised_names"][::-1]


def _malform(loc):
    loc["internet"]["romanised_names"] = [e.replace("\t", " ") for e in loc["internet"]["romanised_names"]]


def _capitalise(loc):
    loc["internet"]["romanised_names"] = [e.split("\t")[0] + "\t" + e.split("\t")[1].title()
                                          for e in loc["internet"]["romanised_names"]]


FAULTS = [
    ("ja_JP", _drop_entry("佐藤")),
    ("ja_JP", _add_name("first_names_nonbinary", "彗")),
    ("ko_KR", _drop_entry("김")),
    ("ko_KR", _add_name("last_names", "뷁")),
    ("ja_JP", _reverse),
    ("ko_KR", _malform),
    ("ja_JP", _capitalise),
]


@pytest.mark.parametrize("code,fault", FAULTS)
def test_the_romanised_check_catches_its_fault(locales, code, fault):
    _, checks = _tools()
    assert checks.romanised_check(code, locales[code])[2], code
    bad = copy.deepcopy(locales[code])
    fault(bad)
    assert checks.romanised_check(code, bad)[2] is False
