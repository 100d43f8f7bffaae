"""Checks that drawn phone numbers lie in ranges that are dialled.

    register(check)   # adds the checks below through data_report's @check decorator

Each check reads the locale's drawn "phone_number" values, read back with libphonenumber
(the `phonenumbers` package) as numbers of the locale's region, and holds them to the rules
that tools/localedata/phones.py builds the patterns by:

- phone subscriber digits: the subscriber part after the area code starts as the plan gives
  it (where numbers are dialled without their area code, never with the trunk prefix, and a
  fixed line's never with an emergency number), and a fixed line lies in a range, and where
  the geocoder splits its area into exchanges in an exchange, that the geocoder places. At
  least 99 %.
- phone line types: fixed-line or mobile numbers (no premium, pager, VoIP, shared-cost,
  UAN, toll-free or personal ranges). At least 90 % of the draws.
- phone area weights: no fixed-line area code much commoner than the people it serves (the
  GeoNames population of the places that the geocoder gives for it): a code's share of the
  fixed lines is at most twice its population share plus 2 points, and a code that serves
  no town of the country at most 0.5 %. Only where the geocoder places the area codes.
- phone mobile blocks: mobile numbers in blocks that the carrier data gives to an operator,
  outside the plan's closed and newly opened blocks, and starting as the plan gives them.
  At least 98 %.
"""

from __future__ import annotations

import collections
import functools

from . import phones as P

SUBSCRIBER_MIN = 0.99
LINE_MIN = 0.90
MOBILE_MIN = 0.98
# Allowance of an area code: twice its population share and this many points more (a sample
# of 1,000 fixed lines moves a share of 10 % by about one point either way).
AREA_SLACK = 0.02
# Allowance of a code that serves no town of the country (Northern Cyprus's 392 in Turkey).
AREA_UNPLACED = 0.005


@functools.lru_cache(maxsize=1 << 16)
def parse(region: str, value):
    """The number that a drawn value writes, when it is valid for the region, else None."""
    import phonenumbers as pn

    if not isinstance(value, str):
        return None
    try:
        num = pn.parse(value, region)
    except pn.NumberParseException:
        return None
    return num if pn.is_valid_number_for_region(num, region) else None


def _pct(k: int, n: int) -> str:
    return f"{100.0 * k / n:.1f} %" if n else "-"


def _worst(bad: collections.Counter) -> str:
    return (", most often " + ", ".join(f"{p}… {n}" for p, n in bad.most_common(3))) if bad else ""


def _head(num, extra: int = 1) -> str:
    """The area code and the first subscriber digits of a number, as in the national writing."""
    area, sub = P.subscriber_part(num)
    return (area + " " if area else "") + sub[:extra]


def subscriber_digits(region: str, values: list):
    import phonenumbers as pn
    from phonenumbers import PhoneNumberType as T

    nums = [n for n in (parse(region, v) for v in values) if n is not None]
    if not nums:
        return None
    bad = collections.Counter()
    for num in nums:
        fixed = pn.number_type(num) == T.FIXED_LINE
        nsn = pn.national_significant_number(num)
        ok = P.subscriber_ok(region, num, fixed) and (not fixed or P.fixed_in_service(region, nsn))
        if not ok:
            bad[_head(num)] += 1
    good = len(nums) - sum(bad.values())
    return f"{_pct(good, len(nums))} start as the plan gives{_worst(bad)}", good >= SUBSCRIBER_MIN * len(nums)


def line_types(region: str, values: list):
    import phonenumbers as pn

    label = {v: n for n, v in vars(pn.PhoneNumberType).items() if n.isupper() and isinstance(v, int)}
    others = collections.Counter()
    lines = 0
    for v in values:
        num = parse(region, v)
        t = pn.number_type(num) if num is not None else None
        if t in P.LINE_TYPES:
            lines += 1
        else:
            others["invalid" if t is None else label.get(t, str(t))] += 1
    return f"{_pct(lines, len(values))} fixed or mobile{_worst(others)}", lines >= LINE_MIN * len(values)


def _fixed_area(region: str, num) -> str | None:
    """The fixed-line area code of a drawn number: of a fixed line, and of a mobile where
    mobiles carry their owner's area code (Argentina's 9 11 ..., Brazil's (11) 9...)."""
    import phonenumbers as pn
    from phonenumbers import PhoneNumberType as T

    t = pn.number_type(num)
    if t == T.FIXED_LINE:
        return P.area_code(num)
    if t == T.FIXED_LINE_OR_MOBILE:
        # A plan that cannot tell the two apart (Chile's 9, India's) counts where it places people.
        a = P.area_code(num)
        return a if P.population_shares(region).get(a) else None
    if t == T.MOBILE and region in P.MOBILE_AREA:
        lead = P.MOBILE_AREA[region]
        nsn = pn.national_significant_number(num)
        if nsn.startswith(lead):
            shares = P.population_shares(region)
            # Area codes are read longest first: the geocoder's 348 and 3487 are both codes.
            for k in range(5, 1, -1):
                if nsn[len(lead):len(lead) + k] in shares:
                    return nsn[len(lead):len(lead) + k]
    return None


def area_weights(region: str, values: list):
    shares = P.population_shares(region)
    if not shares:
        return None
    areas = [a for a in (_fixed_area(region, n) for n in (parse(region, v) for v in values) if n is not None)
             if a is not None]
    if not areas:
        return "no fixed line", False
    drawn = collections.Counter(areas)
    worst, excess = None, None
    for a, k in drawn.items():
        share = k / len(areas)
        pop = shares.get(a, 0.0)
        allowed = 2 * pop + AREA_SLACK if pop > 0 else AREA_UNPLACED
        if excess is None or share - allowed > excess:
            worst, excess = (a, share, pop, allowed), share - allowed
    a, share, pop, allowed = worst
    figure = (f"{len(drawn)} codes; furthest over: {a} {100 * share:.1f} % of the lines, "
              f"{100 * pop:.1f} % of the people (at most {100 * allowed:.1f} %)")
    return figure, excess <= 0


def mobile_blocks(region: str, values: list):
    import phonenumbers as pn
    from phonenumbers import PhoneNumberType as T

    nums = [n for n in (parse(region, v) for v in values) if n is not None and pn.number_type(n) == T.MOBILE]
    if not nums:
        return None
    bad = collections.Counter()
    for num in nums:
        nsn = pn.national_significant_number(num)
        if not (P.mobile_in_service(region, nsn) and P.subscriber_ok(region, num, False)):
            bad[_head(num, 2)] += 1
    good = len(nums) - sum(bad.values())
    return (f"{_pct(good, len(nums))} of {len(nums)} mobiles in blocks in service{_worst(bad)}",
            good >= MOBILE_MIN * len(nums))


CHECKS = [
    ("phone subscriber digits", subscriber_digits),
    ("phone line types", line_types),
    ("phone area weights", area_weights),
    ("phone mobile blocks", mobile_blocks),
]


def register(check) -> None:
    """Adds the checks through data_report's `check` decorator (drawn "phone_number")."""
    for name, fn in CHECKS:
        def run(s, fn=fn):
            if s.country is None:
                return None
            return fn(s.country, s.values["phone_number"])
        check(name, "phone_number")(run)
