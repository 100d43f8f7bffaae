"""Postcodes in ranges that exist, and house and flat numbers of real streets, in the shipped
locale data (data/locales.json, or the file that VANTOR_LOCALES_JSON names).

The checks of tools/localedata/checks_postcodes.py read drawn values; here the values are
drawn in Python the way the engine expands a pattern (a uniform pick of one pattern, then
each `#` a digit, each `%` a digit 1-9, each `?` a letter, upper-cased), so the spread is the
engine's without the engine.
"""

import copy
import random

import pytest

from locale_support import data_tools, read_locales

DRAWS = 2000


def _tools():
    data_tools()
    checks = pytest.importorskip("localedata.checks_postcodes")
    return checks, checks.P


@pytest.fixture(scope="module")
def locales():
    return read_locales()


def expand(pattern: str, rng: random.Random) -> str:
    out = []
    for ch in pattern:
        if ch == "#":
            out.append(str(rng.randrange(10)))
        elif ch == "%":
            out.append(str(rng.randrange(1, 10)))
        elif ch == "?":
            out.append(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        else:
            out.append(ch)
    return "".join(out).upper()


def draws(patterns, seed: str) -> list[str]:
    rng = random.Random(seed)
    return [expand(rng.choice(patterns), rng) for _ in range(DRAWS)]


# (locale, field of "address", patterns planted beside the locale's own, check, what it reads)
FAULTS = [
    ("en_GB", "postcode_formats", ["SW79 #AB", "UB99 #AB", "TQ54 #FE", "EC24 #QP", "BF82 #TJ"], "district_check"),
    ("cy_GB", "postcode_formats", ["JE2 #AB", "CR1 #HF"], "district_check"),
    ("en_AU", "postcode_formats", ["1###", "8###", "09##", "02##"], "delivery_check"),
    ("en_AU", "postcode_formats", ["2###"], "weight_check"),
    ("en_US", "postcode_formats", ["00501", "99999", "20500"], "delivery_check"),
    ("es_ES", "postcode_formats", ["42###"], "weight_check"),
    ("zh_CN", "postcode_formats", ["85####"], "weight_check"),
    ("de_DE", "postcode_formats", ["05###", "11###", "43###", "62###"], "zone_check"),
    ("zh_CN", "postcode_formats", ["76####"], "zone_check"),
    ("uz_UZ", "postcode_formats", ["95####"], "zone_check"),
    ("fr_FR", "postcode_formats", ["13##0"], "weight_check"),
    ("de_DE", "building_number_formats", ["%##"], "house_check"),
    ("en_GB", "building_number_formats", ["%##"], "house_check"),
    ("fr_FR", "building_number_formats", ["%##"], "house_check"),
    ("fr_CA", "building_number_formats", ["%####"], "house_check"),
    ("cs_CZ", "building_number_formats", ["%###"], "house_check"),
    ("ja_JP", "secondary_address_formats", ["%#0#号室"], "room_check"),
]


@pytest.mark.parametrize("code,field,extra,check", FAULTS)
def test_a_range_check_catches_its_fault(locales, code, field, extra, check):
    checks, _ = _tools()
    fn = getattr(checks, check)
    cc = code.split("_")[1]
    if cc == "US":
        pytest.importorskip("zipcodes")  # the ZIP Code table
    own = locales[code]["address"][field]
    figure, ok = fn(cc, draws(own, code + field))
    assert ok, (code, check, figure)
    # The planted patterns make up a fifth of the list.
    bad = copy.deepcopy(own) + extra * max(1, len(own) // (4 * len(extra)))
    figure, ok = fn(cc, draws(bad, code + field + "fault"))
    assert not ok, (code, check, figure)


@pytest.mark.parametrize("field,check", [("postcode_formats", "district_check"),
                                         ("postcode_formats", "delivery_check"),
                                         ("postcode_formats", "zone_check"),
                                         ("postcode_formats", "weight_check"),
                                         ("building_number_formats", "house_check"),
                                         ("secondary_address_formats", "room_check")])
def test_every_locale_passes_the_range_checks(locales, field, check):
    checks, _ = _tools()
    fn = getattr(checks, check)
    failed = []
    for code in sorted(locales):
        if "_" not in code or field not in locales[code].get("address", {}):
            continue
        res = fn(code.split("_")[1], draws(locales[code]["address"][field], code + field))
        if res is not None and not res[1]:
            failed.append((code, res[0]))
    assert not failed, failed[:10]


@pytest.mark.parametrize("code,inside", [
    ("SW19 2AB", True), ("EC1A 1BB", True), ("E1W 3AA", True), ("CR0 2YR", True), ("ZE3 9JX", True),
    ("SW79 1AB", False), ("UB99 1AA", False), ("TQ54 8FE", False), ("EC24 7QP", False), ("BF1 3AA", False),
    ("W1A 1AA", False), ("BX1 1LT", False), ("JE2 3AB", False), ("CR1 0HF", False), ("XX1 1AA", False),
])
def test_british_districts_are_those_of_the_area(code, inside):
    checks, _ = _tools()
    assert checks.gb_district_ok(code) is inside


@pytest.mark.parametrize("lo,hi", [(2000, 2599), (2619, 2899), (2921, 2999), (800, 899), (6000, 6797), (7, 7)])
def test_ranges_are_written_as_patterns_that_cover_them_exactly(lo, hi):
    _, P = _tools()
    blocks = P._blocks(lo, hi, 4)
    codes = []
    for pattern, n in blocks:
        free = pattern.count("#")
        assert n == 10 ** free
        codes += [int(pattern.replace("#", "")) * n + k for k in range(n)]
    assert codes == list(range(lo, hi + 1))


def test_weighted_lists_repeat_in_proportion_and_keep_every_pattern():
    _, P = _tools()
    out = P.weighted([("a", 60.0), ("b", 30.0), ("c", 9.9), ("d", 0.01)], 100)
    assert abs(len(out) - 101) <= 1
    assert out.count("a") == 60 and out.count("b") == 30 and out.count("c") == 10 and out.count("d") == 1


@pytest.mark.parametrize("cc,value,number", [("CZ", "1511/18", 18), ("SK", "24", 24), ("DE", "12a", 12),
                                             ("FR", "7", 7), ("CZ", "%", None)])
def test_the_street_number_is_the_number_in_the_street(cc, value, number):
    checks, _ = _tools()
    assert checks.street_number(cc, value) == number
