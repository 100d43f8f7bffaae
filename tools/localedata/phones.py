"""Telephone patterns from the numbering plans in Google's libphonenumber metadata
(the `phonenumbers` package).

For each region and for fixed-line and mobile numbers, numbers are drawn evenly over the
plan's national numbers and kept when the library accepts them as valid numbers of that type,
so every area code, mobile prefix and range turns up in proportion to the share of the plan
it holds. Each kept number gives a pattern: its leading digits stay as they are, as many as
the plan needs so that every filling of the digits after them is a valid number of the type,
and the remaining digits become `#`. Patterns are listed as often as the sample met them (a
range twice as large comes twice as often), national and international writing in the
proportion 3 to 1, in the library's own national and international formatting.
"""

from __future__ import annotations

import collections

import phonenumbers as pn
from phonenumbers import PhoneNumberFormat as F
from phonenumbers import PhoneNumberType as T

from .sources import seeded

_TYPES = {"fixed": T.FIXED_LINE, "mobile": T.MOBILE}

# National number prefixes that the plan still lists but that are no longer given out: Korea
# moved every mobile line to 010 (the 011 and 016-019 services are closed; 012 holds machine
# lines).
RETIRED = {("KR", "mobile"): ("11", "12", "16", "17", "18", "19")}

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


def _of_type(num, region: str, want) -> bool:
    """Whether the library takes the number for a valid number of the region and the type."""
    if not pn.is_valid_number_for_region(num, region):
        return False
    t = pn.number_type(num)
    return t == want or t == T.FIXED_LINE_OR_MOBILE


def parse_nsn(cc: int, nsn: str):
    num = pn.PhoneNumber(country_code=cc, national_number=int(nsn))
    if nsn.startswith("0"):
        num.italian_leading_zero = True
        zeros = len(nsn) - len(nsn.lstrip("0"))
        if zeros > 1:
            num.number_of_leading_zeros = zeros
    return num


def _valid(region: str, cc: int, nsn: str, want) -> bool:
    return _of_type(parse_nsn(cc, nsn), region, want)


def _fill_ok(region: str, cc: int, prefix: str, length: int, want, rng, tries: int = 24) -> bool:
    """Whether every filling of the digits after prefix makes a valid number of the type.

    Each free position is tried with each of the ten digits (the others random), which
    catches a position that must avoid some digits (a US exchange never starts with 0 or 1),
    and then some fully random fillings; the first invalid one settles it."""
    free = length - len(prefix)
    for pos in range(free):
        for d in "0123456789":
            digits = [rng.choice("0123456789") for _ in range(free)]
            digits[pos] = d
            if not _valid(region, cc, prefix + "".join(digits), want):
                return False
    for _ in range(tries):
        if not _valid(region, cc, prefix + "".join(rng.choice("0123456789") for _ in range(free)), want):
            return False
    return True


def _mask(formatted: str, nsn: str, keep: int) -> str | None:
    """Replace the digits of nsn after the first `keep` by '#' inside the formatted text.
    The national significant number is the last run of its digits in the text."""
    chars = list(formatted)
    positions = [i for i, ch in enumerate(chars) if ch.isdigit()]
    if len(positions) < len(nsn):
        return None
    positions = positions[len(positions) - len(nsn):]
    if "".join(chars[i] for i in positions) != nsn:
        return None
    for k, i in enumerate(positions):
        if k >= keep:
            chars[i] = "#"
    return "".join(chars)


def plan_numbers(region: str, label: str, count: int, seed: str = "phone"):
    """Up to `count` national significant numbers of the type ("fixed" or "mobile"), drawn
    evenly over the plan: random digit strings of the type's usual lengths, kept when the
    library takes them for valid numbers of the type."""
    cc = pn.country_code_for_region(region)
    md = pn.PhoneMetadata.metadata_for_region(region)
    if md is None:
        return []
    want = _TYPES[label]
    desc = md.fixed_line if label == "fixed" else md.mobile
    if desc is None or not desc.national_number_pattern:
        return []
    rng = seeded(seed, region, label)
    ex = pn.example_number_for_type(region, want)
    ex_nsn = pn.national_significant_number(ex) if ex else None
    lengths = [n for n in desc.possible_length if n >= 5] or [n for n in md.general_desc.possible_length if n >= 5]
    if ex_nsn:
        near = [n for n in lengths if abs(n - len(ex_nsn)) <= 1]
        lengths = near + [len(ex_nsn)] * 2 if near else [len(ex_nsn)]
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
        if not pn.is_possible_number(num) or not _of_type(num, region, want):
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
    """Area codes of `per_type` fixed-line and as many mobile numbers drawn over the plan
    (plan_numbers), each code with how often the sample met it."""
    cc = pn.country_code_for_region(region)
    return collections.Counter(area_code(parse_nsn(cc, nsn)) for label in _TYPES
                               for nsn in plan_numbers(region, label, per_type, seed))


def region_patterns(region: str, samples: int = SAMPLES, codes: set | None = None) -> dict:
    """{"fixed": Counter((national, international, msisdn) -> times met), "mobile": ...};
    the area codes of the numbers behind the patterns are added to `codes`."""
    cc = pn.country_code_for_region(region)
    out = {}
    for label, want in _TYPES.items():
        frng = seeded("phone-fill", region, label)
        counts = collections.Counter()
        prefix_cache = {}
        for nsn in plan_numbers(region, label, samples):
            num = parse_nsn(cc, nsn)
            keep = None
            for k in range(1, len(nsn) - 2):
                key = (nsn[:k], len(nsn))
                if key not in prefix_cache:
                    prefix_cache[key] = _fill_ok(region, cc, nsn[:k], len(nsn), want, frng)
                if prefix_cache[key]:
                    keep = k
                    break
            if keep is None:
                continue
            nat = _mask(pn.format_number(num, F.NATIONAL), nsn, keep)
            intl = _mask(pn.format_number(num, F.INTERNATIONAL), nsn, keep)
            if nat is None or intl is None:
                continue
            if region in GROUPS and sum(GROUPS[region]) == len(nsn):
                nat = _regroup(nat, len(nsn), GROUPS[region])
                intl = f"+{cc} " + _regroup(intl, len(nsn), GROUPS[region])
            msisdn = str(cc) + nsn[:keep] + "#" * (len(nsn) - keep)
            counts[(nat, intl, msisdn)] += 1
            if codes is not None:
                codes.add(area_code(num))
        if counts:
            out[label] = counts
    return out


def _weighted(counts: collections.Counter, size: int) -> list:
    """The patterns of a sample, each repeated in proportion to how often the sample met it,
    scaled so that the list holds about `size` entries (at least one entry each)."""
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


def _phone_fields(region: str) -> dict:
    # A plan with many area codes (Sweden's, Italy's) needs a larger sample to show them.
    target = spread_target(region)
    for rounds in range(1, 5):
        codes: set = set()
        pats = region_patterns(region, SAMPLES * rounds, codes)
        if len(codes) >= target:
            break
    cc = pn.country_code_for_region(region)
    # Fixed-line and mobile numbers come equally often: both lists are scaled to the same size.
    size = max((len(c) for c in pats.values()), default=0)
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
