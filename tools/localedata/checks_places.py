"""Checks of towns and of the parts of an address that must agree.

    register(check)  # with data_report.check: adds the checks below

- address parts agree: of the drawn addresses, the share whose town, region and postcode
  belong together, as far as the sources can tell (places.py: the US ZIP table, the
  metadata's region prefixes, the gazetteer's first-level division of each town, the
  departments and postal zones of France and Germany, the hand-made lists' regions).
- towns.native: towns under an English name where the language writes its own (Warsaw for
  Warszawa): a list entry that is the gazetteer's main name while an alternate like it is
  far more frequent in the language's texts, or one of the English forms listed here.
- towns.towns: the share of drawn towns that are places of fewer than 5,000 people (a
  village or a hamlet; in a country whose tenth largest place is smaller than 10,000, half
  its size); at most 10 %.
- states.provinces: the Netherlands' regions are its twelve provinces (the Caribbean
  special municipalities and the countries of the Kingdom are not provinces).
"""

from __future__ import annotations

import functools
import re

from . import places as P
from . import sources as S

# English forms of towns that the language writes otherwise, seen in the lists (cc -> names).
EXONYMS = {
    "PL": "Warsaw|Cracow|Krakow|Lodz|Wroclaw|Gdansk|Poznan", "CZ": "Prague|Pilsen|Brunn|Olmutz",
    "RO": "Bucharest|Jassy", "DK": "Copenhagen|Elsinore", "SE": "Gothenburg",
    "IT": "Milan|Rome|Naples|Turin|Florence|Venice|Genoa|Padua|Syracuse|Mantua|Leghorn",
    "TR": "Istanbul|Izmir|Ankara City", "VN": "Hanoi|Saigon|Ho Chi Minh City", "FI": "East Helsinki",
    "NL": "Haag|The Hague", "DE": "Munich|Cologne|Nuremberg|Hanover", "AT": "Vienna",
    "ES": "Seville|Saragossa", "PT": "Lisbon|Oporto", "BE": "Brussels|Antwerp|Ghent|Bruges",
    "GR": "Athens", "RS": "Белград", "AM": "Յերեվան", "RU": "Иванов",
}
# The Danish spelling since 2011, and the Vietnamese D with a stroke (not the Icelandic eth).
MISSPELT = {"DK": "Århus", "VN": "Ðà Lạt|Ð"}

NL_PROVINCES = ("Drenthe|Flevoland|Friesland|Fryslân|Gelderland|Groningen|Limburg|Noord-Brabant|Noord-Holland"
                "|Overijssel|Utrecht|Zeeland|Zuid-Holland").split("|")


def _lang(code: str) -> str:
    return code.split("_")[0]


# ---------------------------------------------------------------------------------------
# Towns of the gazetteer by the names a locale writes them under


@functools.lru_cache(maxsize=None)
def _records(cc: str) -> dict[str, list[dict]]:
    """Every name and alternate of the country's places -> the places that bear it."""
    out: dict[str, list[dict]] = {}
    for c in S.cities_of(cc, 1000):
        for n in {c["name"], *c.get("alternatenames", [])}:
            out.setdefault(n, []).append(c)
            out.setdefault(S.romanian_comma(n), []).append(c)
    return out


def records_of(cc: str, name: str) -> list[dict]:
    recs = _records(cc)
    found = recs.get(name) or recs.get(re.sub(r"\s*\([Pp]oblacion\)$", "", name)) or []
    # The largest place of the name first: a town's name is first of all that town's.
    return sorted({id(r): r for r in found}.values(), key=lambda r: -r["population"])


# ---------------------------------------------------------------------------------------
# Reading an address back into its parts


def _layouts(code: str, locale: dict) -> list[str]:
    """The locale's address layouts with the joined part written out as its fields."""
    from .countries import COUNTRIES, LOCALE_OVERRIDES

    cc = code.split("_")[1]
    over, cdat = LOCALE_OVERRIDES.get(code, {}), COUNTRIES.get(cc, {})
    given = over.get("address_formats") or cdat.get("address_formats")
    if given:
        return [x.strip() for x in given.split("|") if x.strip()]
    import build_locales as B

    a = locale["address"]
    script = "Latn"
    from .checks import locale_script

    script = locale_script(code)
    meta = S.address_country(cc, _lang(code))
    has_post = a.get("postcode_formats", ["—"]) != ["—"]
    return B.address_templates(cc, meta, bool(a.get("states")), has_post, bool(cdat.get("state_abbr_in_address")),
                               script)


def _alt(items) -> str:
    return "|".join(re.escape(x) for x in sorted(set(items), key=lambda x: (-len(x), x)))


@functools.lru_cache(maxsize=64)
def _parser(code: str, layouts: tuple, cities: tuple, states: tuple, abbr: tuple):
    rxs = []
    for lay in layouts:
        pos = 0
        out = []
        for m in re.finditer(r"\{\{(\w+)\}\}", lay):
            out.append(re.escape(lay[pos:m.start()]))
            f = m.group(1)
            if f == "city":
                out.append("(?P<city>%s)" % _alt(cities))
            elif f == "state" and ("{{state}}{{city}}" in lay or "{{city}}{{state}}" in lay):
                # A municipality of its own is named once (北京市, not 北京市北京市).
                out.append("(?:(?P<state>%s))?" % _alt(states))
            elif f == "state":
                out.append("(?P<state>%s)" % _alt(states))
            elif f == "state_abbr":
                out.append("(?P<state>%s)" % _alt(abbr))
            elif f == "postcode":
                out.append(r"(?P<postcode>[^\n]+?)")
            else:
                out.append(r"(?:.+?)")
            pos = m.end()
        out.append(re.escape(lay[pos:]))
        rxs.append(re.compile("".join(out), re.S))
    return rxs


def read_parts(code: str, locale: dict, value: str) -> dict | None:
    """{"city", "state", "postcode"} of a drawn address (those that its layout shows), or
    None where the address does not read as the layout."""
    a = locale["address"]
    rxs = _parser(code, tuple(_layouts(code, locale)), tuple(a.get("cities", [])), tuple(a.get("states", [])),
                  tuple(a.get("states_abbr", [])))
    for rx in rxs:
        m = rx.fullmatch(value)
        if m:
            return {k: v for k, v in m.groupdict().items() if v is not None}
    return None


# ---------------------------------------------------------------------------------------
# Whether the parts agree


def _region_key(cc: str, lang: str, shown: str) -> str | None:
    return P.region_forms(cc, lang).get(shown)


def agree(code: str, parts: dict) -> bool | None:
    """True when the town, region and postcode of an address belong together, False when
    they do not, None when the sources cannot tell."""
    cc, lang = code.split("_")[1], _lang(code)
    town, shown, pc = parts.get("city"), parts.get("state"), parts.get("postcode")
    key = _region_key(cc, lang, shown) if shown else None
    if shown and key is None and cc != "US":
        return None
    if cc == "US":
        if not (town and pc and shown):
            return None
        zips = P.us_zips()
        found = zips.get((town.lower(), shown)) or zips.get((re.sub(" City$", "", town).lower(), shown)) or []
        return pc[:5] in found
    if cc in ("JP", "CN"):
        want = P._hand_region(cc, town) if town else None
        if want is None:
            return None
        ok = key is None or key == want
        if pc:
            ok = ok and bool(re.match("(?:%s)" % P.region_zips(cc)[want], pc))
        return ok
    if cc in P.HAND_ZONES:
        zone = P.HAND_ZONES[cc].get(town) if town else None
        if zone is None or not pc:
            return None
        return bool(re.match("(?:%s)%s" % (zone, "[0-9]" if cc == "GB" else ""), pc))
    recs = records_of(cc, town) if town else []
    if cc in ("FR", "DE"):
        zones = {z for z in (P.town_zone(cc, r) for r in recs) if z}
        if not zones or not pc:
            return None
        return any(re.match("(?:%s)" % z, pc) for z in zones)
    if cc not in P.ADMIN1 and cc not in P.PROVINCE_CAPITALS:
        return None
    keys = {k for k in (P.town_region(cc, r) for r in recs) if k}
    if not keys:
        return None
    ok = key is None or key in keys
    if pc:
        zips = P.region_zips(cc)
        ok = ok and any(k in zips and re.match("(?:%s)" % zips[k], pc.replace(" ", "")) for k in ({key} - {None} or keys))
    return ok


def coherence(code: str, locale: dict, values: list) -> tuple[int, int, int]:
    """(agree, judged, drawn) over drawn addresses."""
    good = judged = 0
    for v in values:
        if not isinstance(v, str):
            continue
        parts = read_parts(code, locale, v)
        if parts is None:
            judged += 1  # an address that does not read as its layout agrees with nothing
            continue
        res = agree(code, parts)
        if res is None:
            continue
        judged += 1
        good += bool(res)
    return good, judged, len(values)


# ---------------------------------------------------------------------------------------
# Towns


def exonyms(code: str, cities: list[str]) -> list[str]:
    from .checks import locale_script

    cc, lang = code.split("_")[1], _lang(code)
    listed = set(EXONYMS.get(cc, "").split("|")) | set(MISSPELT.get(cc, "").split("|"))
    out = []
    for c in dict.fromkeys(cities):
        if c in listed or any(ch in c for ch in MISSPELT.get(cc, "").split("|") if len(ch) == 1 and ch):
            out.append(c)
            continue
        if locale_script(code) == "Latn" and S.native_alternate(c, cc, lang) not in (None, c):
            out.append(c)
    return out


def small_share(code: str, cities: list[str]) -> tuple[int, int, list[str]]:
    """(entries of places under the country's town size, entries found in the gazetteer,
    examples)."""
    cc = code.split("_")[1]
    small = found = 0
    ex = []
    for c in cities:
        recs = records_of(cc, c)
        if not recs:
            continue
        found += 1
        if recs[0]["population"] < P.town_floor(cc):
            small += 1
            if c not in ex:
                ex.append(c)
    return small, found, ex


# ---------------------------------------------------------------------------------------


def register(check) -> None:
    @check("address parts agree", "address")
    def _agree(s):
        if s.country is None or "address" not in s.locale or not P.supported(s.country):
            return None
        good, judged, n = coherence(s.code, s.locale, s.values["address"])
        if judged < 0.3 * n:
            return None
        fig = f"{100.0 * good / judged:.1f} % of {judged} that the sources can judge"
        return fig, good >= 0.98 * judged

    @check("towns.native")
    def _native(s):
        if s.country is None or "address" not in s.locale or "_" not in s.code:
            return None
        bad = exonyms(s.code, s.locale["address"].get("cities", []))
        return f"{len(bad)} foreign forms" + (" e.g. " + ", ".join(bad[:3]) if bad else ""), not bad

    @check("towns.towns")
    def _towns(s):
        if s.country is None or "address" not in s.locale or "_" not in s.code:
            return None
        small, found, ex = small_share(s.code, s.locale["address"].get("cities", []))
        if not found:
            return None
        fig = f"{100.0 * small / found:.1f} % under {P.town_floor(s.country):,.0f} people" + (" e.g. " + ", ".join(ex[:3]) if ex else "")
        return fig, small <= 0.10 * found

    @check("states.provinces")
    def _provinces(s):
        if s.code != "nl_NL":
            return None
        st = s.locale["address"].get("states", [])
        bad = [x for x in st if x not in NL_PROVINCES]
        return f"{len(set(st))} regions, {len(bad)} not a province" + (" e.g. " + ", ".join(bad[:3]) if bad else ""), \
            not bad and len(set(st)) == 12
