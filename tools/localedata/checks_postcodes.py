"""Checks that drawn postcodes lie in ranges that exist, and that house and flat numbers
look like those of real streets.

    register(check)   # data_report's decorator: each check below joins its checks of drawn values

- postcode district: a British postcode's outward code is a district that its area has
  (no SW79, UB99, no BFPO's BF).
- postcode delivery: no codes of the PO-box and large-volume-receiver ranges (Australia), and
  only ZIP codes of street delivery (United States: the `zipcodes` package's STANDARD codes;
  no PO-box, unique, military or unassigned codes).
- postcode zone: the leading digits are a region in use (Germany's 00/05/11/43/62 are not;
  China's provinces; Uzbekistan's regions start 1-2).
- postcode weights: the codes of each region come about as often as its people live there
  (France by region, from INSEE's department populations; Australia by state; Spain by
  province; China by province; Uzbekistan by region: the statistics cited in postcodes.py),
  measured as the total variation distance between the two spreads over the regions.
- house numbers: few numbers of three figures and more. A house drawn at random on a street
  numbered 1..M has a number spread evenly over 1..M, so P(number >= k) = E[(M - k)+] / E[M]
  over the streets' lengths: with most streets a few dozen numbers long and one in ten a long
  main road, about 30 % of houses have one figure, 60 % two, and 1-2 % a number of 300 or
  more. The limit, 5 %, leaves room for the long roads of any one country and still fails
  an even draw over three figures (13-19 %). Where numbers count the distance along the road
  in blocks of 100 (United States, Canada, Argentina, Uruguay) the same holds for 20000 (200 blocks
  out); where they count 10 m steps (Korea's road-name addresses) for 1000, and metres
  (Brazil's numeração métrica) for 10000. Czech and Slovak numbers
  "1511/18" are the building's register number and its number in the street: the second is
  the street number.
- room numbers: Japanese rooms (号室) are the floor and the room on it: in the low-rise
  buildings of the templates (ハイツ, メゾン) floors 1-5 and rooms 1-20.
"""

from __future__ import annotations

import collections
import functools
import re

from . import postcodes as P

# Australia Post's PO-box and large-volume-receiver ranges.
AU_NOT_DELIVERY = ((1000, 1999), (200, 299), (8000, 8999), (9000, 9999), (5800, 5999), (6800, 6999),
                   (7800, 7999), (900, 999))

# Leading digits in use, by country.
ZONES = {
    "DE": (2, set(P.DE_REGIONS)),
    "CN": (2, {p for ps in P.CN_PREFIXES for p in ps.split()}),
    "UZ": (2, set(P.UZ_REGIONS)),
}

# French departments by INSEE region (the code of the region; 97x are overseas regions).
FR_REGIONS = {
    "ARA": "01 03 07 15 26 38 42 43 63 69 73 74", "BFC": "21 25 39 58 70 71 89 90", "BRE": "22 29 35 56",
    "CVL": "18 28 36 37 41 45", "COR": "20", "GES": "08 10 51 52 54 55 57 67 68 88", "HDF": "02 59 60 62 80",
    "IDF": "75 77 78 91 92 93 94 95", "NOR": "14 27 50 61 76", "NAQ": "16 17 19 23 24 33 40 47 64 79 86 87",
    "OCC": "09 11 12 30 31 32 34 46 48 65 66 81 82", "PDL": "44 49 53 72 85", "PAC": "04 05 06 13 83 84",
    "GUA": "971", "MTQ": "972", "GUF": "973", "REU": "974", "MAY": "976",
}
WEIGHT_LIMIT = 0.10

HOUSE_LIMIT = 0.05
# Countries whose numbers count the distance along the road, and the number that stands as
# far out as 300 does on a street numbered house by house.
DISTANCE_NUMBERS = {"US": 20000, "CA": 20000, "AR": 20000, "UY": 20000, "KR": 1000, "BR": 10000}


def _pct(k: int, n: int) -> str:
    return f"{100.0 * k / n:.1f} %" if n else "-"


def _codes(values) -> list[str]:
    return [v for v in values if isinstance(v, str)]


def gb_district_ok(code: str) -> bool:
    out = code.split(" ")[0]
    area = re.match(r"[A-Z]+", out)
    return bool(area) and out in _GB.get(area.group(0), ())


_GB = {a: frozenset(ds) for a, ds in P.gb_districts().items()}


def district_check(cc: str, values):
    if cc != "GB":
        return None
    codes = _codes(values)
    bad = [c for c in codes if not gb_district_ok(c)]
    eg = (" e.g. " + ", ".join(bad[:3])) if bad else ""
    return f"{_pct(len(codes) - len(bad), len(codes))} in a district of their area{eg}", not bad


def _au_state_of(n: int) -> str | None:
    for state, ranges in P.AU_DELIVERY.items():
        if any(lo <= n <= hi for lo, hi in ranges):
            return state
    return None


@functools.lru_cache(maxsize=None)
def _us_zip_types() -> dict:
    import zipcodes

    return {z["zip_code"]: z["zip_code_type"] if z["active"] else "retired" for z in zipcodes.list_all()}


def delivery_check(cc: str, values):
    if cc == "AU":
        codes = [c for c in _codes(values) if c.isdigit()]
        bad = [c for c in codes if any(lo <= int(c) <= hi for lo, hi in AU_NOT_DELIVERY)]
    elif cc == "US":
        try:
            types = _us_zip_types()
        except ImportError:
            return None
        codes = _codes(values)
        bad = [c for c in codes if types.get(c.split("-")[0]) != "STANDARD"]
    else:
        return None
    eg = (" e.g. " + ", ".join(bad[:3])) if bad else ""
    return (f"{_pct(len(bad), len(codes))} PO-box, large-user or unassigned codes{eg}",
            len(bad) <= 0.005 * len(codes))


def zone_check(cc: str, values):
    if cc not in ZONES:
        return None
    width, used = ZONES[cc]
    codes = _codes(values)
    bad = [c for c in codes if c[:width] not in used]
    lead = collections.Counter(c[:width] for c in bad)
    eg = (" e.g. " + ", ".join(f"{k}… {v}" for k, v in lead.most_common(4))) if bad else ""
    return f"{_pct(len(bad), len(codes))} in unused zones{eg}", not bad


def _fr_region(code: str) -> str | None:
    dep = code[:3] if code.startswith("97") else code[:2]
    return next((r for r, deps in FR_REGIONS.items() if dep in deps.split()), None)


def _spread(counts: collections.Counter) -> dict:
    n = sum(counts.values())
    return {k: v / n for k, v in counts.items()} if n else {}


def tv_distance(a: dict, b: dict) -> float:
    return 0.5 * sum(abs(a.get(k, 0.0) - b.get(k, 0.0)) for k in set(a) | set(b))


def _cn_province(code: str) -> str | None:
    return next((ps for ps in P.CN_PREFIXES if code[:2] in ps.split()), None)


def population_spread(cc: str) -> dict | None:
    """Region -> share of the people, from the cited populations."""
    if cc == "FR":
        pop = collections.Counter()
        for dep, n in P.FR_DEPARTMENTS.items():
            pop[_fr_region(dep + "00")] += n
        return _spread(pop)
    table = {"AU": P.AU_POPULATION, "ES": P.ES_PROVINCES, "UZ": P.UZ_REGIONS, "CN": P.CN_PREFIXES}.get(cc)
    return _spread(collections.Counter(table)) if table else None


def region_of(cc: str, code: str) -> str | None:
    """The region (as population_spread names them) whose codes the code is among."""
    if cc == "FR":
        return _fr_region(code)
    if cc == "AU":
        return _au_state_of(int(code)) if code.isdigit() else None
    if cc == "CN":
        return _cn_province(code)
    return code[:2] if code[:2] in population_spread(cc) else None


def weight_check(cc: str, values):
    want = population_spread(cc)
    if want is None:
        return None
    got = _spread(collections.Counter(region_of(cc, c) for c in _codes(values)))
    d = tv_distance(got, want)
    worst = max(set(got) | set(want), key=lambda k: abs(got.get(k, 0) - want.get(k, 0)))
    return (f"distance {d:.3f} (at most {WEIGHT_LIMIT}); {worst} {100 * got.get(worst, 0):.1f} % of codes, "
            f"{100 * want.get(worst, 0):.1f} % of people"), d <= WEIGHT_LIMIT


def street_number(cc: str, value: str) -> int | None:
    """The number of the house in its street (the part after the register number of Czech
    and Slovak numbers)."""
    if cc in ("CZ", "SK") and "/" in value:
        value = value.split("/", 1)[1]
    m = re.search(r"\d+", value)
    return int(m.group(0)) if m else None


def house_check(cc: str, values):
    nums = [n for n in (street_number(cc, v) for v in _codes(values)) if n is not None]
    if not nums:
        return None
    top = DISTANCE_NUMBERS.get(cc, 300)
    high = sum(n >= top for n in nums)
    return f"{_pct(high, len(nums))} >= {top} (at most {100 * HOUSE_LIMIT:.0f} %)", high <= HOUSE_LIMIT * len(nums)


def room_check(cc: str, values):
    rooms = [int(m.group(1)) for v in _codes(values) for m in [re.search(r"(\d+)号室", v)] if m]
    if not rooms:
        return None
    bad = [r for r in rooms if not (1 <= r // 100 <= 5 and 1 <= r % 100 <= 20)]
    eg = (" e.g. " + ", ".join(f"{r}号室" for r in bad[:3])) if bad else ""
    return f"{_pct(len(bad), len(rooms))} unlike a low-rise building{eg}", len(bad) <= 0.01 * len(rooms)


def register(check) -> None:
    """Joins these checks to data_report's checks of drawn values."""
    def on(fn, draw):
        return lambda s: fn(s.country, s.values[draw]) if s.country else None

    for name, fn, draw in (("postcode district", district_check, "postcode"),
                           ("postcode delivery", delivery_check, "postcode"),
                           ("postcode zone", zone_check, "postcode"),
                           ("postcode weights", weight_check, "postcode"),
                           ("house numbers", house_check, "building_number"),
                           ("room numbers", room_check, "secondary_address")):
        check(name, draw)(on(fn, draw))
