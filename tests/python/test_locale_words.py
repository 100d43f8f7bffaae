"""Checks of people's names, trades and firms in the locale data (tools/localedata/checks_words.py).

Every check passes on the locale file under test (the checkout's, or the one that
VANTOR_LOCALES_JSON names) and fails on a copy of a locale that holds one known fault.
The data tools' modules are imported from tools/.
"""

import collections
import copy
import pathlib

import pytest

from locale_support import LOCALES, data_tools, read_locales

ROOT = pathlib.Path(__file__).resolve().parents[2]

pytestmark = pytest.mark.skipif(not LOCALES.exists(), reason="the shipped locale files are not in this checkout")


@pytest.fixture(scope="module")
def locales():
    return read_locales()


def _tools():
    data_tools()


def _words():
    _tools()
    from localedata import checks_words
    return checks_words


def test_every_locale_passes_the_word_checks(locales):
    words = _words()
    failed = [(code, name, figure) for code in sorted(locales)
              for name, figure, ok in words.word_checks(code, locales[code]) if not ok]
    assert not failed, failed[:10]


def _flat(lst):
    return list(dict.fromkeys(lst))


# (locale, provider, field, fault, check): a list made flat ("flat") or entries added.
FAULTS = [
    ("ko_KR", "person", "last_names", "flat", "surnames.skew"),
    ("vi_VN", "person", "last_names", "flat", "surnames.skew"),
    ("zh_CN", "person", "last_names", "flat", "surnames.skew"),
    ("zh_TW", "person", "last_names", "flat", "surnames.skew"),
    ("es_ES", "person", "last_names", "flat", "surnames.skew"),
    ("en_US", "person", "last_names", "flat", "surnames.skew"),
    ("de_DE", "person", "first_names_male", "flat", "first_names.skew"),
    ("ja_JP", "person", "first_names_female", "flat", "first_names.skew"),
    ("es_MX", "job", "jobs", ["Fontanero"], "jobs.regional"),
    ("es_AR", "job", "jobs", ["Camarero"], "jobs.regional"),
    ("es_CO", "job", "jobs", ["Dependienta"], "jobs.regional"),
    ("en_AU", "job", "jobs", ["Lorry Driver"], "jobs.regional"),
    ("en_NZ", "job", "jobs", ["Pub Landlord"], "jobs.regional"),
    ("en_IN", "job", "jobs", ["Pub Landlord"], "jobs.regional"),
    ("en_IE", "job", "jobs", ["Lorry Driver"], "jobs.regional"),
    ("en_NG", "job", "jobs", ["Lorry Driver"], "jobs.regional"),
    ("fr_CA", "job", "jobs", ["Experte-comptable"], "jobs.regional"),
    ("fr_BE", "job", "jobs", ["Professeure des écoles"], "jobs.regional"),
    ("fr_CH", "job", "jobs", ["Experte-comptable"], "jobs.regional"),
    ("en_AU", "company", "company_suffixes", ["PLC"], "company.forms"),
    ("en_CA", "company", "company_suffixes", ["LLC"], "company.forms"),
    ("ar_EG", "company", "company_suffixes", ["ذ.م.م"], "company.forms"),
    ("he_IL", "company", "formats", ["{{last_name}} את {{last_name}} {{company_suffix}}"], "company.join"),
    ("fi_FI", "company", "formats", ["Turkun {{last_name}} {{company_suffix}}"], "company.genitive"),
    ("fi_FI", "company", "formats", ["Haukipudasn {{last_name}} {{company_suffix}}"], "company.genitive"),
    ("fi_FI", "company", "formats", ["{{city}}n {{last_name}} {{company_suffix}}"], "company.genitive"),
    ("uk_UA", "person", "last_names_female", ["Волошин"], "surnames.gender"),
    ("ru_RU", "person", "last_names_female", ["Смирнов"], "surnames.gender"),
    ("bg_BG", "person", "last_names_male", ["Иванова"], "surnames.gender"),
    ("pl_PL", "person", "last_names_female", ["Kowalski"], "surnames.gender"),
    ("cs_CZ", "person", "last_names_female", ["Novák"], "surnames.gender"),
    ("lt_LT", "person", "last_names_female", ["Kazlauskas"], "surnames.gender"),
    ("is_IS", "person", "last_names_male", ["Jónsdóttir"], "surnames.gender"),
    ("el_GR", "person", "last_names_female", ["Παπαδόπουλος"], "surnames.gender"),
]


@pytest.mark.parametrize("code,provider,field,fault,check", FAULTS)
def test_a_word_check_catches_its_fault(locales, code, provider, field, fault, check):
    words = _words()
    good = {name: ok for name, _, ok in words.word_checks(code, locales[code])}
    assert good[check], (code, check)
    bad = copy.deepcopy(locales[code])
    lst = bad[provider][field]
    bad[provider][field] = _flat(lst) if fault == "flat" else lst + fault
    result = {name: ok for name, _, ok in words.word_checks(code, bad)}
    assert result[check] is False, (code, check)


@pytest.mark.parametrize("town,genitive", [("Turku", "Turun"), ("Haukipudas", "Haukiputaan"),
                                           ("Kaukajärvi", "Kaukajärven"), ("Helsinki", "Helsingin"),
                                           ("Lahti", "Lahden"), ("Seinäjoki", "Seinäjoen"), ("Oulu", "Oulun"),
                                           ("Lappeenranta", "Lappeenrannan"), ("Hyvinkää", "Hyvinkään")])
def test_finnish_town_genitives(town, genitive):
    assert _words().fi_genitive(town) == genitive


@pytest.mark.parametrize("code,name,share", [("ko_KR", "김", 0.215), ("vi_VN", "Nguyễn", 0.384),
                                             ("zh_TW", "陳", 0.111), ("es_ES", "García", 0.031)])
def test_the_commonest_surname_takes_its_cited_share(locales, code, name, share):
    last = locales[code]["person"]["last_names"]
    assert abs(last.count(name) / len(last) - share) <= share * 0.2, (code, last.count(name) / len(last))
    # No uncited surname is commoner than the least common cited one.
    _tools()
    from localedata.names import SURNAME_SHARES
    key = {"ko_KR": "ko", "vi_VN": "vi", "zh_TW": "zh_Hant", "es_ES": "es"}[code]
    cited = SURNAME_SHARES[key][1]
    counts = collections.Counter(last)
    least = min(counts[x] for x in cited if x in counts)
    assert all(n <= least for x, n in counts.items() if x not in cited), code


def test_gendered_surnames_weigh_a_family_alike(locales):
    for code in ("pl_PL", "ru_RU", "uk_UA", "cs_CZ"):
        p = locales[code]["person"]
        m = collections.Counter(p["last_names_male"])
        f = collections.Counter(p["last_names_female"])
        # The lists hold one family in one place: the n-th distinct male and female forms
        # are repeated alike.
        assert list(m.values()) == list(f.values()), code


@pytest.mark.parametrize("code,field,absent,present", [
    # Văn and Thị are middle names.
    ("vi_VN", "last_names", ["Văn", "Thị"], ["Nguyễn", "Trần"]),
    ("uk_UA", "last_names_female", ["Волошин", "Іванов"], ["Волошина", "Іванова"]),
    # Hungarian ő, not the ö of a Latin-1 source.
    ("hu_HU", "first_names", ["Rezsö", "Emöke", "Jenö"], ["Rezső", "Emőke"]),
    ("pt_PT", "first_names", ["Juan"], ["João"]),
])
def test_wrong_names_are_out(locales, code, field, absent, present):
    names = set(locales[code]["person"][field])
    assert not names & set(absent) and set(present) <= names, (code, names & set(absent), set(present) - names)
