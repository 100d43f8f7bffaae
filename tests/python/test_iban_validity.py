"""IBANs and BBANs of every shipped locale, read by validators the project did not write.

Where python-stdnum knows the IBAN country, every IBAN must pass `stdnum.iban.validate` (which
also runs stdnum's Belgian, Spanish and Norwegian checks) and the national key of its country:
stdnum's own module where it has one, otherwise the small functions below, written from the
national rules. Countries without an IBAN keep a plain national layout and the ISO 13616 check.
"""

import re

import pytest
from stdnum import iban as stdnum_iban
from stdnum import luhn, numdb
from stdnum.be import iban as be_iban
from stdnum.cz import bankaccount as cz_bankaccount
from stdnum.es import ccc as es_ccc
from stdnum.exceptions import InvalidComponent
from stdnum.iso7064 import mod_97_10
from stdnum.no import kontonr as no_kontonr

from vantor import _native

SAMPLES = 300
SEED = 13


RIB_LETTERS = {c: str(d) for d, group in enumerate(("AJ", "BKS", "CLT", "DMU", "ENV", "FOW", "GPX", "HQY", "IRZ"), 1)
               for c in group}


def rib_key_holds(bban):
    """France: 97 - (89 bank + 15 branch + 3 account) mod 97, letters of the account read as digits."""
    account = int("".join(RIB_LETTERS.get(c, c) for c in bban[10:21]))
    return int(bban[21:]) == 97 - (89 * int(bban[:5]) + 15 * int(bban[5:10]) + 3 * account) % 97


CIN_ODD = [1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23]


def cin_holds(bban):
    """Italy: the CIN letter from the 22 characters after it, odd places by the odd table."""
    def index(c):
        return int(c) if c.isdigit() else ord(c) - ord("A")
    total = sum(CIN_ODD[index(c)] if i % 2 == 0 else index(c) for i, c in enumerate(bban[1:]))
    return bban[0] == chr(ord("A") + total % 26)


def mod11_account_holds(part):
    """Czech and Slovak accounts: weights 6 3 7 9 10 5 8 4 2 1 on the number padded to ten digits."""
    weights = (6, 3, 7, 9, 10, 5, 8, 4, 2, 1)
    return sum(w * int(d) for w, d in zip(weights, part.zfill(10))) % 11 == 0


def czech_account_holds(bban):
    """Czechia through stdnum; a bank code stdnum does not list is reported only after both checksums pass."""
    try:
        cz_bankaccount.validate(f"{bban[4:10]}-{bban[10:]}/{bban[:4]}")
    except InvalidComponent:
        pass
    return True


def polish_sort_code_holds(bban):
    """Poland: the eighth digit of the sort code, weights 3 9 7 1 3 9 7."""
    total = sum(w * int(d) for w, d in zip((3, 9, 7, 1, 3, 9, 7), bban[:7]))
    return int(bban[7]) == (10 - total % 10) % 10


# The national key of each country, on (iban, bban); stdnum's module raises on a fault.
NATIONAL_KEYS = {
    "BE": lambda i, b: bool(be_iban.validate(i)),
    "CZ": lambda i, b: czech_account_holds(b),
    "ES": lambda i, b: bool(es_ccc.validate(b)),
    "FI": lambda i, b: luhn.is_valid(b),
    "FR": lambda i, b: rib_key_holds(b),
    "IT": lambda i, b: cin_holds(b),
    "MK": lambda i, b: mod_97_10.is_valid(b),
    "NO": lambda i, b: bool(no_kontonr.validate(b)) and len(no_kontonr.compact(b)) == 11,
    "PL": lambda i, b: polish_sort_code_holds(b),
    "PT": lambda i, b: mod_97_10.is_valid(b),
    "SK": lambda i, b: mod11_account_holds(b[4:10]) and mod11_account_holds(b[10:]),
}

# Countries outside the IBAN registry: their BBAN layout.
WITHOUT_REGISTRY = {
    "AR": r"[A-Z]{4}\d{20}",
    "BD": r"[A-Z]{4}\d{9}",
    "IR": r"\d{22}",
    "PH": r"\d{16}",
    "TH": r"\d{10}",
}

REGISTRY = numdb.get("iban")


def in_registry(country):
    return bool(REGISTRY.info(country + "00")[0][1])


def test_countries_without_iban_are_those_outside_the_registry():
    assert not any(in_registry(c) for c in WITHOUT_REGISTRY)
    assert all(in_registry(c) for c in NATIONAL_KEYS)


@pytest.fixture(scope="module")
def drawn():
    out = {}
    for code in _native.locales():
        a = _native.Vantor(SEED)
        b = _native.Vantor(SEED)
        out[code] = [(a.gen(code, "iban"), b.gen(code, "bban")) for _ in range(SAMPLES)]
    return out


@pytest.mark.parametrize("code", _native.locales())
def test_ibans_validate_with_their_national_key(drawn, code):
    pairs = drawn[code]
    countries = {i[:2] for i, _ in pairs}
    assert len(countries) == 1, countries
    country = countries.pop()
    for value, bban in pairs:
        # "bban" draws what "iban" draws: the same account, keys included.
        assert value[4:] == bban, (value, bban)
        assert mod_97_10.is_valid(value[4:] + value[:4]), value
        if country in WITHOUT_REGISTRY:
            assert re.fullmatch(WITHOUT_REGISTRY[country], bban), value
            continue
        assert stdnum_iban.validate(value) == value
        key = NATIONAL_KEYS.get(country)
        if key is not None:
            assert key(value, bban), value


@pytest.mark.parametrize(
    "check, good, fault",
    [
        # Examples of the IBAN registry and of stdnum's documentation, and each with one digit changed.
        (rib_key_holds, "20041010050500013M02606", "20041010050500013M02706"),
        (cin_holds, "X0542811101000000123456", "X0542811101000000123457"),
        (polish_sort_code_holds, "109010140000071219812874", "109010150000071219812874"),
        (mod11_account_holds, "8742637541", "8742637540"),
        (mod11_account_holds, "000019", "000018"),
    ],
)
def test_the_keys_written_here_tell_a_fault(check, good, fault):
    assert check(good)
    assert not check(fault)
