"""Names given to both sexes (person.first_names_nonbinary): the list builder, and the checks
that hold the built locale data to it.

The data checks read the locale file of this checkout, or the one that VANTOR_LOCALES_JSON
names (a fresh build)."""

import copy

import pytest

from locale_support import data_tools, read_locales



def _tools():
    data_tools('babel', 'regex', 'pyarrow')
    from localedata import checks_nonbinary, nonbinary
    return nonbinary, checks_nonbinary


@pytest.fixture(scope="module")
def locales():
    return read_locales()


def _person(male, female, extra=()):
    return {"first_names_male": list(male), "first_names_female": list(female),
            "first_names": list(dict.fromkeys(list(male) + list(female) + list(extra))),
            "formats_nonbinary": ["{{first_name}} {{last_name}}", "{{prefix}} {{first_name}} {{last_name}}"]}


# (locale row, male list, female list, unisex-only entries, names that must be in the list,
# names that must not)
BUILDS = [
    # a name of both gendered lists, and one the name dictionary gives as unisex
    (("de_DE", "de", "DE", "gg:DE"), ["Wolf", "Paul", "Jonas"], ["Wolf", "Anna"], ["Folke"], ["Wolf", "Folke"],
     ["Paul", "Anna", "Jonas"]),
    # the hand-written names of the language, in its script only
    (("ja_JP", "ja", "JP", "h:ja"), ["翔太"], ["陽子"], [], ["薫", "真琴"], ["翔太", "陽子"]),
    # a language that has none keeps the locale's own first names, not an English list
    (("el_GR", "el", "GR", "h:el"), ["Νίκος"], ["Μαρία"], [], ["Νίκος", "Μαρία"], ["Alex"]),
]


@pytest.mark.parametrize("row,male,female,extra,want,unwanted", BUILDS)
def test_the_list_holds_names_of_both_sexes(row, male, female, extra, want, unwanted):
    nonbinary, _ = _tools()
    locale = {"person": _person(male, female, extra)}
    nonbinary.add_nonbinary(row, locale, lambda names, w: [n for n, x in zip(names, w)
                                                            for _ in range(round(x * 5 / sum(w)) or 1)])
    names = set(locale["person"]["first_names_nonbinary"])
    assert set(want) <= names, names
    assert not names & set(unwanted), names
    assert all("{{first_name_nonbinary}}" in f for f in locale["person"]["formats_nonbinary"])


def test_a_name_of_the_bank_in_both_genders_counts_only_above_the_share():
    nonbinary, _ = _tools()
    bank = nonbinary._bank()
    cc = "US"
    both = nonbinary.bank_unisex(cc)
    assert both, "the bank holds names of both genders"
    for name, total in list(both.items())[:50]:
        by = bank[cc][name]
        assert min(by.values()) / sum(by.values()) >= nonbinary.MIN_SHARE
        assert total == pytest.approx(sum(by.values()))


def test_weights_follow_the_bank_and_respect_the_cap():
    nonbinary, _ = _tools()
    names = ["Terry", "Jamie", "Robin", "Casey", "Quinn", "Sage", "River", "Skyler", "Emerson", "Finley"]
    w = nonbinary.weights(names, ["US"])
    share = [x / sum(w) for x in w]
    assert max(share) <= max(nonbinary.MOST, 2.0 / len(names)) + 1e-9
    freq = nonbinary.bank_frequency("US")
    # a name the bank counts more often never weighs less
    known = [(freq[n], s) for n, s in zip(names, share) if n in freq]
    for (fa, sa), (fb, sb) in zip(sorted(known), sorted(known)[1:]):
        assert sb >= sa - 1e-9 or fb == fa


def test_every_locale_passes_the_nonbinary_checks(locales):
    _, checks = _tools()
    failed = [(code, name, fig) for code in sorted(locales)
              for name, fig, ok in checks.nonbinary_checks(code, locales[code]) if not ok]
    assert not failed, failed[:10]


def _drop(field):
    def fault(loc):
        loc["person"].pop(field, None)
    return fault


def _add(field, values):
    def fault(loc):
        loc["person"][field] = loc["person"].get(field, []) + values
    return fault


def _cut(n):
    def fault(loc):
        loc["person"]["first_names_nonbinary"] = list(dict.fromkeys(loc["person"]["first_names_nonbinary"]))[:n]
    return fault


def _gendered(loc):
    loc["person"]["formats_nonbinary"] = ["{{first_name_female}} {{last_name}}"]


FAULTS = [
    ("de_DE", _drop("first_names_nonbinary"), "nonbinary.own"),
    ("ja_JP", _drop("first_names_nonbinary"), "nonbinary.own"),
    ("en_US", _cut(5), "nonbinary.count"),
    ("ru_RU", _add("first_names_nonbinary", ["Sasha"]), "nonbinary.script"),
    ("ko_KR", _add("first_names_nonbinary", ["Alex"]), "nonbinary.script"),
    ("fr_FR", _gendered, "nonbinary.formats"),
    ("tr_TR", _add("formats_nonbinary", ["{{first_name}} {{last_name}}"]), "nonbinary.formats"),
]


@pytest.mark.parametrize("code,fault,check", FAULTS)
def test_a_nonbinary_check_catches_its_fault(locales, code, fault, check):
    _, checks = _tools()
    good = {name: ok for name, _, ok in checks.nonbinary_checks(code, locales[code])}
    assert good[check], (code, check)
    bad = copy.deepcopy(locales[code])
    fault(bad)
    result = {name: ok for name, _, ok in checks.nonbinary_checks(code, bad)}
    assert result.get(check, False) is False, (code, check)
