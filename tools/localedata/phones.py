"""Telephone patterns from the numbering plans in Google's libphonenumber metadata
(the `phonenumbers` package).

Numbers are drawn within the ranges that are dialled, and written as the country prints
them (the library's national and international formatting, national 3 to 1):

- Only fixed-line and mobile numbers, each valid for the region and its type.
- Subscriber parts that the plan gives: where numbers can be dialled without their area
  code, the subscriber part after the area (destination) code never starts with the trunk
  prefix (a local call to it would read as a trunk call), and a fixed line's never with one
  of the region's emergency numbers (the short-number metadata).
- Ranges in service: a mobile number lies in a block that the carrier data assigns to an
  operator; a fixed-line number in a range that the geocoder data places, and where the
  geocoder splits an area code into exchanges, in one of those exchanges.
- Area codes as often as people live there: where the geocoder names the places of the
  fixed-line area codes, each code is weighted by the GeoNames population of those places
  (a place served by several codes shares its population among them); elsewhere numbers are
  drawn evenly over the plan's ranges.

Each kept number gives a pattern: its leading digits stay as they are, as many as needed so
that every filling of the digits after them keeps to the rules above, and the remaining
digits become `#`.
"""

from __future__ import annotations

import collections
import functools
import re

import phonenumbers as pn
from phonenumbers import PhoneNumberFormat as F
from phonenumbers import PhoneNumberType as T

from .sources import seeded

_TYPES = {"fixed": T.FIXED_LINE, "mobile": T.MOBILE}
# The types that count as a fixed or mobile line (shared plans answer "either").
LINE_TYPES = (T.FIXED_LINE, T.MOBILE, T.FIXED_LINE_OR_MOBILE)

# National number prefixes that the plan still lists but that are no longer given out: Korea
# moved every mobile line to 010 (the 011 and 016-019 services are closed; 012 holds machine
# lines).
RETIRED = {("KR", "mobile"): ("11", "12", "16", "17", "18", "19")}

# Mobile blocks that the plan has opened but where few people have a number yet: Greece's
# 94 block came to one operator whole, beside the 69x blocks that hold the country's mobiles;
# Japan opened 060 to mobiles in December 2024, beside 070, 080 and 090.
NEW_RANGES = {("GR", "mobile"): ("94",), ("JP", "mobile"): ("60",)}

# Mobile number lengths in use where the plan admits more than people have (the library's
# example number gives the length elsewhere): German mobiles have ten or eleven digits after
# the 0, Indonesian ones ten or eleven after the 0 (0812-3456-789, 0812-3456-7890).
MOBILE_LENGTHS = {"DE": (10, 11), "ID": (10, 11), "AT": (10, 11), "IT": (10,)}

# Regions whose mobile numbers carry the area code of their owner's town: the mobile national
# number is the area code after these digits (Argentina's 9 before the area code; Brazil's
# mobiles stand right after the area code).
MOBILE_AREA = {"AR": "9", "BR": ""}

# Regions whose numbers are written in groups other than the library's: Ivorian ten-digit
# numbers in five pairs ("27 22 44 55 66", "07 07 12 34 56").
GROUPS = {"CI": (2, 2, 2, 2, 2)}


def _regroup(masked: str, n: int, groups) -> str:
    """The last n digits and `#` of a masked number, written in the given groups."""
    chars = [ch for ch in masked if ch.isdigit() or ch == "#"][-n:]
    out, i = [], 0
    for g in groups:
        out.append("".join(chars[i:i + g]))
        i += g
    return " ".join(out)


# Numbers drawn per region and type. Enough that the US plan shows some 250 of its area
# codes and Brazil's all 67 trunk codes; the lists stay a few hundred entries long.
SAMPLES = 240
# Numbers sampled in each area code drawn, in a region whose places the geocoder names.
PER_AREA = 12


def parse_nsn(cc: int, nsn: str):
    num = pn.PhoneNumber(country_code=cc, national_number=int(nsn))
    if nsn.startswith("0"):
        num.italian_leading_zero = True
        zeros = len(nsn) - len(nsn.lstrip("0"))
        if zeros > 1:
            num.number_of_leading_zeros = zeros
    return num


# ---------------------------------------------------------------------------------------
# The rules a dialled number keeps


@functools.lru_cache(maxsize=None)
def _prefix_table(cc: int, kind: str) -> dict:
    """National-number prefixes of the carrier data ("carrier") or the geocoder data
    ("geo") of a calling code, each with its English text (or the first text given)."""
    if kind == "carrier":
        from phonenumbers.carrierdata import CARRIER_DATA as data
    else:
        from phonenumbers.geodata import GEOCODE_DATA as data
    s = str(cc)
    out = {}
    for p, texts in data.items():
        if p.startswith(s) and len(p) > len(s):
            out[p[len(s):]] = texts.get("en") or next(iter(texts.values()), "")
    return out


@functools.lru_cache(maxsize=None)
def _stems(cc: int, kind: str) -> frozenset:
    """Every proper beginning of a prefix of the table: where an area code is one, the table
    splits the area into exchanges."""
    return frozenset(k[:i] for k in _prefix_table(cc, kind) for i in range(1, len(k)))


def _longest(table: dict, nsn: str) -> str | None:
    for k in range(len(nsn), 0, -1):
        if nsn[:k] in table:
            return nsn[:k]
    return None


@functools.lru_cache(maxsize=None)
def _country_name(region: str) -> str:
    from phonenumbers import geocoder

    return geocoder.country_name_for_number(pn.example_number(region) or pn.PhoneNumber(
        country_code=pn.country_code_for_region(region), national_number=0), "en") if region else ""


def _example(region: str, want):
    ex = pn.example_number_for_type(region, want)
    return pn.national_significant_number(ex) if ex else None


# Share of a plan's valid numbers that the carrier (or geocoder) data must cover before its
# blocks are taken for the ranges in service.
COVERED = 0.2


@functools.lru_cache(maxsize=None)
def _coverage(region: str, label: str, kind: str) -> float:
    """Share of 200 valid numbers of the type, drawn over the plan, that a prefix of the
    carrier or geocoder data names (for the geocoder: with a place, not the country)."""
    cc = pn.country_code_for_region(region)
    table = _prefix_table(cc, kind)
    if not table:
        return 0.0
    nums = plan_numbers(region, label, 200, seed="phone-coverage", rules=False)
    country = _country_name(region)
    hits = 0
    for nsn in nums:
        if kind == "carrier":
            hits += _carrier_block(region, nsn)
            continue
        k = _longest(table, nsn)
        hits += k is not None and table[k] not in ("", country)
    return hits / len(nums) if nums else 0.0


def carrier_covered(region: str) -> bool:
    """Whether the carrier data covers enough of the region's mobile plan to tell the blocks
    in service."""
    return _coverage(region, "mobile", "carrier") >= COVERED


def geo_covered(region: str) -> bool:
    """Whether the geocoder places enough of the region's fixed-line plan to tell the ranges
    in service."""
    return _coverage(region, "fixed", "geo") >= COVERED


def _closed(region: str, label: str) -> tuple:
    return RETIRED.get((region, label), ()) + NEW_RANGES.get((region, label), ())


def mobile_in_service(region: str, nsn: str) -> bool:
    """A mobile number in a block that the carrier data gives to an operator, outside the
    closed and new blocks."""
    if nsn.startswith(_closed(region, "mobile")):
        return False
    if not carrier_covered(region):
        return True
    return _carrier_block(region, nsn)


def _carrier_block(region: str, nsn: str) -> bool:
    """Whether the carrier data gives an operator for the number's block: its destination
    code and the next two digits (the data lists some plans in finer blocks than it has
    complete: Brazil's by the thousand)."""
    cc = pn.country_code_for_region(region)
    table = _prefix_table(cc, "carrier")
    area, _ = subscriber_part(parse_nsn(cc, nsn))
    head = nsn[:(len(area) or 2) + 2]
    return _longest(table, head) is not None or head in _stems(cc, "carrier")


def fixed_in_service(region: str, nsn: str, area: str | None = None) -> bool:
    """A fixed-line number in a range that the geocoder places; where the geocoder splits the
    number's area code into exchanges, in one of them."""
    if not geo_covered(region):
        return True
    cc = pn.country_code_for_region(region)
    table = _prefix_table(cc, "geo")
    hit = _longest(table, nsn)
    if hit is None:
        return False
    if area is None:
        area = area_code(parse_nsn(cc, nsn))
    return not (area in _stems(cc, "geo") and len(hit) <= len(area))


@functools.lru_cache(maxsize=1 << 16)
def _emergency_start(region: str, digits: str) -> bool:
    from phonenumbers import shortnumberinfo

    return any(shortnumberinfo.is_emergency_number(digits[:k], region) for k in (2, 3, 4) if len(digits) >= k)


def subscriber_part(num) -> tuple[str, str]:
    """(area or destination code, subscriber part) of a number, by the library's reading of
    its national destination code ("" and the whole number where the plan has none)."""
    nsn = pn.national_significant_number(num)
    n = pn.length_of_national_destination_code(num)
    return (nsn[:n], nsn[n:]) if n > 0 else ("", nsn)


@functools.lru_cache(maxsize=None)
def open_plan(region: str) -> bool:
    """Whether numbers can be dialled without their area code: the metadata lists lengths
    that are dialled only locally, or writes the area code in brackets ("(0212) 234 56 78")."""
    md = pn.PhoneMetadata.metadata_for_region(region)
    if md is None:
        return False
    return bool(md.fixed_line.possible_length_local_only) or any(
        "(" in (f.national_prefix_formatting_rule or "") for f in md.number_format)


def subscriber_ok(region: str, num, fixed: bool) -> bool:
    """The subscriber part starts as the plan lets it. In a plan where numbers are dialled
    without their area code, it starts neither with the trunk prefix (a local call to it would
    read as a trunk call) nor, for a fixed line, with one of the region's emergency numbers
    (dialled locally, the exchange would stop there). Closed plans (France's ten digits) give
    their subscriber parts any first digit."""
    area, sub = subscriber_part(num)
    if not area or not sub or not open_plan(region):
        return True
    md = pn.PhoneMetadata.metadata_for_region(region)
    trunk = md.national_prefix
    if trunk and sub.startswith(trunk):
        return False
    return not (fixed and _emergency_start(region, sub))


def _of_type(num, region: str, want) -> bool:
    """Whether the library takes the number for a valid number of the region and the type."""
    if not pn.is_valid_number_for_region(num, region):
        return False
    t = pn.number_type(num)
    return t == want or t == T.FIXED_LINE_OR_MOBILE


def dialled(region: str, cc: int, nsn: str, want) -> bool:
    """A valid number of the type that keeps every rule of a dialled number."""
    num = parse_nsn(cc, nsn)
    if not _of_type(num, region, want):
        return False
    if want == T.MOBILE:
        if not mobile_in_service(region, nsn):
            return False
    elif not fixed_in_service(region, nsn):
        return False
    return subscriber_ok(region, num, want == T.FIXED_LINE)


def _valid(region: str, cc: int, nsn: str, want) -> bool:
    return dialled(region, cc, nsn, want)


def _fill_ok(region: str, cc: int, prefix: str, length: int, want, rng, tries: int = 24, area=None) -> bool:
    """Whether every filling of the digits after prefix makes a dialled number of the type.

    Each free position is tried with each of the ten digits (the others random), which
    catches a position that must avoid some digits (a US exchange never starts with 0 or 1),
    and then some fully random fillings; the first invalid one settles it."""
    free = length - len(prefix)

    def ok(nsn: str) -> bool:
        return _valid(region, cc, nsn, want) and (area is None or _area_of(cc, nsn, area[0]) == area[1])

    for pos in range(free):
        for d in "0123456789":
            digits = [rng.choice("0123456789") for _ in range(free)]
            digits[pos] = d
            if not ok(prefix + "".join(digits)):
                return False
    for _ in range(tries):
        if not ok(prefix + "".join(rng.choice("0123456789") for _ in range(free))):
            return False
    return True


def _area_of(cc: int, nsn: str, lead: str) -> str:
    """The area code of a number, read without its lead as a fixed line (Argentina's 9)."""
    return area_code(parse_nsn(cc, nsn[len(lead):] if lead else nsn))


def _mask(formatted: str, nsn: str, keep: int) -> str | None:
    """Replace the digits of nsn after the first `keep` by '#' inside the formatted text.
    Those are the last digits of the text (Argentina writes a mobile's leading 9 as a 15
    after the area code, so the text's first digits need not be the number's)."""
    chars = list(formatted)
    free = len(nsn) - keep
    positions = [i for i, ch in enumerate(chars) if ch.isdigit()]
    if len(positions) < len(nsn):
        return None
    tail = positions[len(positions) - free:] if free else []
    if "".join(chars[i] for i in tail) != nsn[keep:]:
        return None
    for i in tail:
        chars[i] = "#"
    return "".join(chars)


def _lengths(region: str, label: str) -> list[int]:
    """The national-number lengths to draw, listed as often as they should come."""
    md = pn.PhoneMetadata.metadata_for_region(region)
    desc = md.fixed_line if label == "fixed" else md.mobile
    ex_nsn = _example(region, _TYPES[label])
    if label == "mobile":
        if region in MOBILE_LENGTHS:
            return list(MOBILE_LENGTHS[region])
        # Plans admit shorter and longer mobiles than are given out (Korea's old 3-digit
        # middles, New Zealand's 027 with eight digits): the example's length is the one in use.
        if ex_nsn:
            return [len(ex_nsn)]
    lengths = [n for n in desc.possible_length if n >= 5] or [n for n in md.general_desc.possible_length if n >= 5]
    if ex_nsn:
        near = [n for n in lengths if abs(n - len(ex_nsn)) <= 1]
        lengths = near + [len(ex_nsn)] * 2 if near else [len(ex_nsn)]
    return lengths


def plan_numbers(region: str, label: str, count: int, seed: str = "phone", rules: bool = True):
    """Up to `count` national significant numbers of the type ("fixed" or "mobile"), drawn
    evenly over the plan: random digit strings of the type's usual lengths, kept when the
    library takes them for valid numbers of the type (and, with `rules`, when they keep the
    rules of a dialled number)."""
    cc = pn.country_code_for_region(region)
    md = pn.PhoneMetadata.metadata_for_region(region)
    if md is None:
        return []
    want = _TYPES[label]
    desc = md.fixed_line if label == "fixed" else md.mobile
    if desc is None or not desc.national_number_pattern:
        return []
    rng = seeded(seed, region, label)
    ex_nsn = _example(region, want)
    lengths = _lengths(region, label)
    if not lengths:
        return []
    retired = RETIRED.get((region, label), ())
    out = []
    for _ in range(count * 200):
        if len(out) >= count:
            break
        n = rng.choice(lengths)
        nsn = "".join(rng.choice("0123456789") for _ in range(n))
        if nsn[0] == "0" and not (ex_nsn and ex_nsn.startswith("0")):
            continue
        if nsn.startswith(retired):
            continue
        num = parse_nsn(cc, nsn)
        if not pn.is_possible_number(num):
            continue
        if not (dialled(region, cc, nsn, want) if rules else _of_type(num, region, want)):
            continue
        out.append(nsn)
    return out


def area_code(num) -> str:
    """The area code (national destination code) of a number, or its first two digits where
    the plan has none, so that a sample's spread can be told."""
    nsn = pn.national_significant_number(num)
    n = pn.length_of_national_destination_code(num)
    return nsn[:n] if n > 0 else nsn[:2]


def plan_area_codes(region: str, per_type: int, seed: str = "phone") -> collections.Counter:
    """Area codes of `per_type` fixed-line and as many mobile numbers drawn evenly over the
    plan's dialled numbers (plan_numbers), each code with how often the sample met it."""
    cc = pn.country_code_for_region(region)
    return collections.Counter(area_code(parse_nsn(cc, nsn)) for label in _TYPES
                               for nsn in plan_numbers(region, label, per_type, seed))


# ---------------------------------------------------------------------------------------
# Population of the area codes


def _fold(name: str) -> str:
    from anyascii import anyascii

    return re.sub(r"[^a-z0-9]+", " ", anyascii(name).lower()).strip()


@functools.lru_cache(maxsize=None)
def _gazetteer(region: str) -> dict:
    """Folded place name -> (GeoNames id, population) for the country's places of 1,000 people
    or more; a name is the place's own or ASCII name, else one of its alternate names, and the
    most populous place holding it wins."""
    from .sources import cities_of

    own, alt = {}, {}
    for c in cities_of(region, 1000):
        entry = (c["geonameid"], c["population"])
        for name in (c["name"], c.get("asciiname") or ""):
            k = _fold(name)
            if k and (k not in own or own[k][1] < entry[1]):
                own[k] = entry
        for name in c.get("alternatenames") or ():
            k = _fold(name)
            if k and (k not in alt or alt[k][1] < entry[1]):
                alt[k] = entry
    return {**alt, **own}


def _places(text: str) -> list[str]:
    """The place names of a geocoder text: "Athens/Piraeus/Salamina", "Córdoba, Córdoba",
    "Istanbul (Europe)", "São Paulo - SP", "Jersey City, NJ"."""
    out = []
    for part in text.split("/"):
        part = re.sub(r"\(.*?\)", "", part.split(",")[0])
        part = re.sub(r"\s+-\s+\S+$", "", part).strip()
        if part:
            out.append(part)
    return out


# Share of a region's geocoded area codes whose places the gazetteer must find for the
# population weights to stand.
PLACED = 0.5
MIN_PLACED = 3


@functools.lru_cache(maxsize=None)
def area_populations(region: str) -> dict:
    """{fixed-line area code: people it serves}: the GeoNames population of the places that
    the geocoder gives for the code's ranges, a place served by several codes sharing its
    population evenly among them. Empty where the geocoder names no places for the region."""
    if not geo_covered(region):
        return {}
    cc = pn.country_code_for_region(region)
    gaz = _gazetteer(region)
    country = _country_name(region)
    rng = seeded("phone-areas", region)
    ex = _example(region, T.FIXED_LINE)
    md = pn.PhoneMetadata.metadata_for_region(region)
    served = collections.defaultdict(set)  # area code -> GeoNames ids
    first = collections.defaultdict(set)  # GeoNames id -> codes whose text names it first
    pops = {}
    for q, text in sorted(_prefix_table(cc, "geo").items()):
        if not text or text == country:
            continue
        # The area code of the prefix: read from a valid fixed-line number that starts with it.
        area = None
        sizes = [n for n in md.fixed_line.possible_length if n >= len(q) + 2] or [len(ex or "") or len(q) + 3]
        for _ in range(12):
            n = rng.choice(sizes)
            nsn = q + "".join(rng.choice("0123456789") for _ in range(max(0, n - len(q))))
            num = parse_nsn(cc, nsn)
            if _of_type(num, region, T.FIXED_LINE):
                area = area_code(num)
                break
        if area is None:
            continue
        served[area]
        for i, place in enumerate(_places(text)):
            hit = gaz.get(_fold(place))
            if hit:
                served[area].add(hit[0])
                pops[hit[0]] = hit[1]
                if i == 0:
                    first[hit[0]].add(area)
    # A town named first in some code's text belongs to those codes ("Córdoba, Córdoba" in
    # 351); named after another ("Cosquin/Córdoba" in 3541) it is only a neighbour there.
    for a, ids in served.items():
        ids -= {g for g in ids if first[g] and a not in first[g]}
    codes_of = collections.Counter(gid for ids in served.values() for gid in ids)
    out = {a: sum(pops[g] / codes_of[g] for g in ids) for a, ids in served.items()}
    # Where the geocoder names regions rather than towns (Korea's provinces), few codes find
    # their places in the gazetteer: the weights would leave most of the country out.
    placed = sum(p > 0 for p in out.values())
    if placed < MIN_PLACED or placed < PLACED * len(out):
        return {}
    return out


def population_shares(region: str) -> dict:
    """{area code: share of the people that the region's area codes serve}."""
    pops = area_populations(region)
    total = sum(pops.values())
    return {a: p / total for a, p in pops.items()} if total else {}


# ---------------------------------------------------------------------------------------
# Patterns


def _pattern(region: str, cc: int, nsn: str, want, start: int, cache: dict, frng, area=None):
    """(national, international, msisdn) pattern of a number: its first digits kept, at least
    `start` and as few as keep every filling of the rest dialled (and, with `area` as (lead,
    code), in that area code), or None."""
    keep = None
    for k in range(max(1, start), len(nsn) - 2):
        key = (nsn[:k], len(nsn), area)
        if key not in cache:
            cache[key] = _fill_ok(region, cc, nsn[:k], len(nsn), want, frng, area=area)
        if cache[key]:
            keep = k
            break
    if keep is None:
        return None
    num = parse_nsn(cc, nsn)
    nat = _mask(pn.format_number(num, F.NATIONAL), nsn, keep)
    intl = _mask(pn.format_number(num, F.INTERNATIONAL), nsn, keep)
    if nat is None or intl is None:
        return None
    if region in GROUPS and sum(GROUPS[region]) == len(nsn):
        nat = _regroup(nat, len(nsn), GROUPS[region])
        intl = f"+{cc} " + _regroup(intl, len(nsn), GROUPS[region])
    return nat, intl, str(cc) + nsn[:keep] + "#" * (len(nsn) - keep)


def region_patterns(region: str, samples: int = SAMPLES, codes: set | None = None) -> dict:
    """{"fixed": Counter((national, international, msisdn) -> weight), "mobile": ...}, drawn
    evenly over the plan's dialled numbers; the area codes of the numbers behind the patterns
    are added to `codes`."""
    cc = pn.country_code_for_region(region)
    out = {}
    for label, want in _TYPES.items():
        frng = seeded("phone-fill", region, label)
        counts = collections.Counter()
        cache = {}
        for nsn in plan_numbers(region, label, samples):
            pat = _pattern(region, cc, nsn, want, 1, cache, frng)
            if pat is None:
                continue
            counts[pat] += 1
            if codes is not None:
                codes.add(area_code(parse_nsn(cc, nsn)))
        if counts:
            out[label] = counts
    return out


def _area_numbers(region: str, label: str, lead: str, area: str, count: int, rng) -> list[str]:
    """Up to `count` dialled numbers of the type in one area code (after `lead`)."""
    cc = pn.country_code_for_region(region)
    want = _TYPES[label]
    lengths = [n for n in _lengths(region, label) if n > len(lead + area) + 2]
    out = []
    for _ in range(count * 40):
        if len(out) >= count or not lengths:
            break
        n = rng.choice(lengths)
        nsn = lead + area + "".join(rng.choice("0123456789") for _ in range(n - len(lead + area)))
        num = parse_nsn(cc, nsn)
        # The digits after the area code can make a longer code (Argentina's 385 and 3854):
        # the number, read without its lead as a fixed line, must have this area code.
        if _area_of(cc, nsn, lead) != area:
            continue
        if pn.is_possible_number(num) and dialled(region, cc, nsn, want):
            out.append(nsn)
    return out


def area_entries(region: str, size: int) -> dict:
    """{area code: entries of a list of `size`}: each code its population's share of the list,
    rounded down, and the entries left over given out at random in proportion to what the
    rounding took from each code, so that the many small codes of a plan (Germany's 5,000)
    come as often as their people, not each once."""
    pops = {a: p for a, p in area_populations(region).items() if p > 0}
    total = sum(pops.values())
    codes = sorted(pops, key=lambda a: (-pops[a], a))
    exact = {a: size * pops[a] / total for a in codes}
    out = {a: int(exact[a]) for a in codes}
    left = size - sum(out.values())
    rest = [a for a in codes if exact[a] > out[a]]
    if left > 0 and rest:
        rng = seeded("phone-area-entries", region)
        for a in rng.choices(rest, weights=[exact[a] - out[a] for a in rest], k=left):
            out[a] += 1
    return {a: n for a, n in out.items() if n > 0}


def area_patterns(region: str) -> dict:
    """As region_patterns, for a region whose area codes the geocoder places: the numbers of
    each area code weigh as much as the people it serves. Mobile numbers follow the same
    weights where they carry their owner's area code, and are drawn over the plan elsewhere."""
    cc = pn.country_code_for_region(region)
    entries = area_entries(region, AREA_LIST)
    out = {}
    labels = [("fixed", "")]
    if region in MOBILE_AREA:
        labels.append(("mobile", MOBILE_AREA[region]))
    for label, lead in labels:
        want = _TYPES[label]
        rng = seeded("phone-area", region, label)
        frng = seeded("phone-fill", region, label)
        per_area = {}
        cache = {}
        for a, n in entries.items():
            nums = _area_numbers(region, label, lead, a, min(PER_AREA, 2 * n + 1), rng)
            pats = [p for p in (_pattern(region, cc, nsn, want, len(lead + a), cache, frng, (lead, a))
                                for nsn in nums) if p]
            if pats:
                per_area[a] = (n, collections.Counter(pats))
        if per_area:
            out[label] = _area_counts(per_area)
    if "mobile" not in out and not shared_plan(region):
        mobile = region_patterns(region).get("mobile")
        if mobile:
            out["mobile"] = mobile
    return out


def shared_plan(region: str) -> bool:
    """Whether fixed lines and mobiles share one plan that the library cannot tell apart
    (North America's, Mexico's): both example numbers read as "fixed line or mobile"."""
    return all(pn.number_type(pn.example_number_for_type(region, t)) == T.FIXED_LINE_OR_MOBILE
               for t in (T.FIXED_LINE, T.MOBILE))


def _area_counts(per_area: dict) -> collections.Counter:
    """Whole entry counts for the patterns of each area code ({code: (entries, Counter of
    patterns)}): a code's entries split among its patterns as the sample met them."""
    out = collections.Counter()
    for a, (n, counts) in per_area.items():
        met = sum(counts.values())
        ranked = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
        given = 0
        for i, (p, c) in enumerate(ranked):
            k = round(n * c / met) if i else max(1, round(n * c / met))
            k = min(k, n - given)
            if k > 0:
                out[p] += k
                given += k
    return out


def _weighted(counts: collections.Counter, size: int) -> list:
    """The patterns of a sample, each repeated in proportion to its weight, scaled so that
    the list holds about `size` entries (at least one entry each)."""
    total = sum(counts.values())
    ranked = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
    return [p for p, c in ranked for _ in range(max(1, round(c * size / total)))]


_FIELDS: dict = {}


def phone_fields(region: str) -> dict:
    """phone_number.formats, msisdn_formats and country_calling_codes for a region."""
    # Several locales share a country; the lists are worked out once and copied.
    if region not in _FIELDS:
        _FIELDS[region] = _phone_fields(region)
    return {k: list(v) for k, v in _FIELDS[region].items()}


def prepare(regions, jobs: int = 4) -> None:
    """Works out the lists of several regions at once, in `jobs` processes."""
    todo = sorted(set(regions) - set(_FIELDS))
    if jobs > 1 and len(todo) > 1:
        import multiprocessing

        with multiprocessing.get_context("fork").Pool(min(jobs, len(todo))) as pool:
            _FIELDS.update(zip(todo, pool.map(_phone_fields, todo, chunksize=1)))


def spread_target(region: str) -> int:
    """How many area codes the patterns should cover: most of those that a sample of 2,000
    numbers drawn over the plan meets (up to 180, which keeps the lists short)."""
    return min(180, round(0.6 * len(plan_area_codes(region, 1000))))


# Entries per type in a region whose area codes are weighted by population: a code of 0.3 %
# of the people gets one, and the store stays small.
AREA_LIST = 300


def _phone_fields(region: str) -> dict:
    if area_populations(region):
        pats = area_patterns(region)
        size = AREA_LIST
    else:
        # A plan with many area codes (Sweden's, Italy's) needs a larger sample to show them.
        target = spread_target(region)
        for rounds in range(1, 5):
            codes: set = set()
            pats = region_patterns(region, SAMPLES * rounds, codes)
            if len(codes) >= target:
                break
        # Fixed-line and mobile numbers come equally often: both lists are scaled to the same size.
        size = max((len(c) for c in pats.values()), default=0)
    cc = pn.country_code_for_region(region)
    formats: list[str] = []
    msisdn: list[str] = []
    for label in ("fixed", "mobile"):
        if label not in pats:
            continue
        rows = _weighted(pats[label], size)
        national = [nat for nat, _, _ in rows]
        international = [intl for i, (_, intl, _) in enumerate(rows) if i % 3 == 0]
        formats += national + international
        for (_, _, ms), _ in sorted(pats[label].items(), key=lambda kv: (-kv[1], kv[0]))[:3]:
            if ms not in msisdn:
                msisdn.append(ms)
    fields = {}
    # Characters that the digit templates would read as digits must not appear literally.
    formats = [f for f in formats if not any(ch in f for ch in "%$!@")]
    if formats:
        fields["formats"] = formats
    if msisdn:
        fields["msisdn_formats"] = msisdn
    if cc:
        fields["country_calling_codes"] = ["+" + str(cc)]
    return fields
