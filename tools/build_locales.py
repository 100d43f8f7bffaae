#!/usr/bin/env python3
"""Build data/locales.json and data/recipes.json.

    python3 -m pip install -r tools/requirements.txt
    apt-get install $(cat tools/debian-packages.txt)
    python3 tools/build_locales.py            # writes data/locales.json and data/recipes.json

The output depends only on the versions of the sources (recorded in data/SOURCES.md) and on
the tables under tools/localedata/. Every list comes out in a fixed order.
"""

from __future__ import annotations

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from localedata import places  # noqa: E402
from localedata import sources as S  # noqa: E402
from localedata.countries import COUNTRIES, LOCALE_OVERRIDES  # noqa: E402
from localedata.langs import LANGS  # noqa: E402
from localedata.latin import LATIN_WORDS  # noqa: E402
from localedata.locales import LOCALES  # noqa: E402
from localedata.names import FIRST, LAST, LAST_ALIAS  # noqa: E402
from localedata.postcodes import NO_POSTCODE, postcode_formats  # noqa: E402
from localedata.words import WORDS  # noqa: E402

REPO = os.path.dirname(HERE)

# ---------------------------------------------------------------------------------------
# Recipes: every data-driven formatter and how it resolves.

RECIPES = {
    "person": [
        ("name", "FORMAT", "formats"),
        ("first_name", "CHOICE", "first_names"),
        ("first_name_male", "CHOICE", "first_names_male"),
        ("first_name_female", "CHOICE", "first_names_female"),
        ("first_name_nonbinary", "CHOICE", "first_names_nonbinary"),
        ("last_name", "CHOICE", "last_names"),
        ("last_name_male", "CHOICE", "last_names_male"),
        ("last_name_female", "CHOICE", "last_names_female"),
        ("prefix", "CHOICE", "prefixes"),
        ("prefix_male", "CHOICE", "prefixes_male"),
        ("prefix_female", "CHOICE", "prefixes_female"),
        ("suffix", "CHOICE", "suffixes"),
    ],
    "address": [
        ("city", "CHOICE", "cities"),
        ("street_name", "FORMAT", "street_name_formats"),
        ("street_address", "FORMAT", "street_address_formats"),
        ("address", "FORMAT", "address_formats"),
        ("city_line", "NUMERIFY", "city_line_formats"),
        ("building_number", "NUMERIFY", "building_number_formats"),
        ("secondary_address", "NUMERIFY", "secondary_address_formats"),
        ("postcode", "ALGORITHMIC", "postcode_formats"),
        ("state", "CHOICE", "states"),
        ("state_abbr", "CHOICE", "states_abbr"),
        ("country", "CHOICE", "countries"),
        ("street_suffix", "CHOICE", "street_suffixes"),
        ("street_prefix", "CHOICE", "street_prefixes"),
    ],
    "company": [
        ("company", "FORMAT", "formats"),
        ("company_suffix", "CHOICE", "company_suffixes"),
    ],
    "job": [
        ("job", "CHOICE", "jobs"),
    ],
}

# ---------------------------------------------------------------------------------------
# Helpers


def L(text) -> list[str]:
    """A hand-written list: a Python list, or text whose entries are separated by '|'."""
    if text is None:
        return []
    if isinstance(text, (list, tuple)):
        out = []
        for t in text:
            out.extend(L(t) if isinstance(t, (list, tuple)) else [t])
        return out
    return [t.strip() for t in text.split("|") if t.strip()]


# Words that belong to the following word of a name ("van der Merwe", "Ó Murchú",
# "عبد الله") or to the preceding one ("نور الدين").
_JOIN_NEXT = {"van", "der", "den", "de", "del", "della", "di", "da", "dos", "das", "du", "le", "la", "te", "ten",
              "ter", "Van", "Der", "De", "Del", "Dela", "Da", "Dos", "Du", "Le", "La", "Te", "Ó", "Ní", "Mac", "Nic",
              "Uí", "ap", "El", "Mame", "عبد", "آل", "بن", "בן", "ገብረ", "ወልደ", "ኃይለ", "ද"}
_JOIN_PREV = {"الدين", "الله"}


def W(text) -> list[str]:
    """A list of names separated by white space, particles kept with their name."""
    out: list[str] = []
    pending: list[str] = []
    for tok in (text or "").split():
        if tok in _JOIN_PREV and out and not pending:
            out[-1] = out[-1] + " " + tok
            continue
        pending.append(tok)
        if tok not in _JOIN_NEXT:
            out.append(" ".join(pending))
            pending = []
    if pending:
        out.append(" ".join(pending))
    return out


def uniq(items) -> list[str]:
    seen = set()
    out = []
    for x in items:
        if x not in seen:
            seen.add(x)
            out.append(x)
    return out


def lang_data(key: str) -> dict:
    """The hand-written tables of a language, with those of its parent underneath."""
    d = LANGS[key]
    parent = d.get("parent")
    if parent:
        base = dict(lang_data(parent))
        base.update({k: v for k, v in d.items() if k != "parent"})
        return base
    return dict(d)


# Script conversions for two name columns of the name dictionary that are written in the
# Latin alphabet there but in Cyrillic in the country: Serbian (sources.SR_CYRILLIC), and
# Macedonian with the letters it adds.
_MK_LAT = [("Gj", "Ѓ"), ("gj", "ѓ"), ("Kj", "Ќ"), ("kj", "ќ"), ("Dz", "Ѕ"), ("dz", "ѕ")] + S.SR_CYRILLIC


def _translit(name: str, table) -> str:
    out = []
    i = 0
    while i < len(name):
        for lat, cyr in table:
            if name.startswith(lat, i):
                out.append(cyr)
                i += len(lat)
                break
        else:
            out.append(name[i])
            i += 1
    return "".join(out)


def convert_name(name: str, how: str | None) -> str | None:
    if how is None:
        return name
    if how == "ro":
        return S.romanian_comma(name)
    table = {"sr": S.SR_CYRILLIC, "mk": _MK_LAT}[how]
    out = _translit(name, table)
    if not S.in_script(out, "Cyrl"):
        return None
    if how == "mk" and any(ch in out for ch in "ЂђЋћ"):
        return None  # a Serbian name (Slađana): Macedonian has no such letters
    return out


# The name dictionary is written in Latin-1, which has no ő: Hungarian names ending in it
# (Rezső, Jenő, Enikő) and a few with it inside come with ö. Its Portuguese column also holds
# Spain's Juan (Portugal's João).
_HU_LONG_O = {"Emöke": "Emőke", "Elöd": "Előd", "Lörinc": "Lőrinc", "Kincsö": "Kincső", "Györzö": "Győző"}
_NOT_OF_COUNTRY = {"PT": {"Juan"}}


def _fix_first_name(col: str, name: str | None) -> str | None:
    if name is None or name in _NOT_OF_COUNTRY.get(col, ()):
        return None
    if col == "HU":
        name = _HU_LONG_O.get(name, name)
        if name.endswith("ö"):
            name = name[:-1] + "ő"
    return name


def first_names(src: str) -> tuple[list[str], list[str], list[str]]:
    """(male, female, unisex) first names of a source."""
    if src.startswith("gg:"):
        col, _, how = src[3:].partition(">")
        how = how or None
        # "CH&DE+AT": the Swiss names that German or Austrian usage also has. A country's
        # column holds the names of all its languages; a locale of one of them keeps those
        # that a country of its language shares.
        col, _, also = col.partition("&")
        shared = None
        if also:
            shared = {n for c in also.split("+") for _, _, n in S.gg_table()[c]}
        res = []
        for g in ("m", "f", "u"):
            names = S.gg_names(col, g, limit=400 if shared is not None else 250, min_freq=2 if g != "u" else 4)
            if shared is not None:
                names = [n for n in names if n in shared][:250]
            conv = [_fix_first_name(col, convert_name(n, how)) for n in names]
            res.append(uniq(n for n in conv if n))
        m, f, u = res
        return m, f, [n for n in u if n not in m and n not in f]
    key = src[2:]
    d = FIRST[key]
    return uniq(W(d["m"])), uniq(W(d["f"])), uniq(W(d.get("u", "")))


# ---------------------------------------------------------------------------------------
# Frequencies: the engine draws every entry of a list alike, so a name is repeated in
# proportion to how many people bear it.

LAST_SLOTS = 500  # slots of a surname list
FIRST_SLOTS = 400  # slots of a first-name list of one gender (600 for both together)
# No first name is borne by more than about one person in twenty of its gender (the commonest
# of most countries are 2-5 %); the bank's shares of a country it knows few names of run higher.
FIRST_MOST = 0.05


def repeat_by_weight(names: list[str], weights: list[float], slots: int) -> list[str]:
    """Each name repeated in proportion to its weight over about `slots` entries, at least once,
    in the order given."""
    total = sum(weights)
    return [n for n, w in zip(names, weights) for _ in range(max(1, round(w * slots / total)))]


def surname_shares(names: list[str], key: str) -> list[float]:
    """The share of the population (a fraction) that each surname of a list stands for.

    Names with a cited share (names.SURNAME_SHARES) keep it; the others divide what is left
    by rank, falling off as steeply as they can without passing the least of the cited names.
    When what is left is more than the uncited names can hold at that level (a short list of
    a country of many surnames), all shares grow alike until it fits: the order of the names
    stays that of the statistic."""
    from localedata.names import SURNAME_RANK_FALLOFF, SURNAME_SHARES

    n = len(names)
    cited = SURNAME_SHARES.get(key, (None, {}))[1]
    if not cited:
        w = [1.0 / (r + 2) ** SURNAME_RANK_FALLOFF for r in range(1, n + 1)]
        return [x / sum(w) for x in w]
    given = {x: cited[x] / 100.0 for x in names if x in cited}
    tail = [x for x in names if x not in given]
    rest = 1.0 - sum(given.values())
    cap = min(given.values())

    def fall(s):
        w = [1.0 / (j + 1) ** s for j in range(len(tail))]
        return [rest * x / sum(w) for x in w]

    scale = 1.0
    if not tail:
        scale = 1.0 / sum(given.values())
        shares = {}
    elif rest / len(tail) > cap:
        scale = 1.0 / (sum(given.values()) + len(tail) * cap)
        shares = {x: cap * scale for x in tail}
    else:
        lo, hi = 0.0, 4.0
        for _ in range(40):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if fall(mid)[0] <= cap else (lo, mid)
        shares = dict(zip(tail, fall(lo)))
    shares.update({x: v * scale for x, v in given.items()})
    return [shares[x] for x in names]


def weighted_last_names(key: str):
    """(last_names, last_names_male, last_names_female) with repeats by share; the male and
    the female form of a family weigh the same (the lists hold one family in one place)."""
    key = LAST_ALIAS.get(key, key)
    v = LAST[key]
    if not isinstance(v, dict):
        names = uniq(W(v))
        return repeat_by_weight(names, surname_shares(names, key), LAST_SLOTS), None, None
    m, f, both = uniq(W(v["m"])), uniq(W(v["f"])), uniq(W(v.get("both", "")))
    out = []
    for forms in (m, f):
        lst = forms + [x for x in both if x not in forms]
        out.append((lst, surname_shares(lst, key)))
    (lm, wm), (lf, wf) = out
    allw: dict[str, float] = {}
    for lst, w in out:
        for x, s in zip(lst, w):
            allw[x] = allw.get(x, 0.0) + s / 2
    alln = list(allw)
    return (repeat_by_weight(alln, [allw[x] for x in alln], LAST_SLOTS),
            repeat_by_weight(lm, wm, LAST_SLOTS), repeat_by_weight(lf, wf, LAST_SLOTS))


_FIRST_COUNTS: dict = {}


def first_name_counts() -> dict:
    """(country, gender) -> {name: (frequency, share of the country's people)} from
    data/first_names.parquet."""
    if _FIRST_COUNTS:
        return _FIRST_COUNTS
    import pyarrow.parquet as pq

    t = pq.read_table(os.path.join(REPO, "data", "first_names.parquet"),
                      columns=["name", "country_code", "gender", "frequency", "country_share"]).to_pydict()
    for n, cc, g, fr, sh in zip(t["name"], t["country_code"], t["gender"], t["frequency"], t["country_share"]):
        d = _FIRST_COUNTS.setdefault((cc, g), {})
        if n not in d or d[n][0] < fr:
            d[n] = (float(fr), float(sh))
    return _FIRST_COUNTS


def _fill(weights: list[float], caps: list[float]) -> list[float]:
    """Shares in proportion to the weights, none above its cap (what a capped name cannot
    hold goes to the others in proportion)."""
    if sum(caps) <= 1.0:
        return [c / sum(caps) for c in caps]
    lo, hi = 0.0, 1.0 / min(w for w in weights if w > 0)
    for _ in range(60):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if sum(min(c, mid * w) for w, c in zip(weights, caps)) < 1.0 else (lo, mid)
    p = [min(c, hi * w) for w, c in zip(weights, caps)]
    return [x / sum(p) for x in p]


def first_name_weights(names: list[str], gender: str, countries: list[str]) -> list[float]:
    """Shares of a locale's first names from the name bank's counts: of the locale's country,
    else of the country whose list the locale takes. A name the bank lacks weighs as the
    rarest found one; a list the bank does not know falls off with rank. A list of a few
    dozen names stands for a whole country, so no name takes more than its share of the
    country's people of its gender (at most FIRST_MOST), or twice an even share, whichever is
    more: otherwise the commonest of a short list would name one person in eight."""
    counts = first_name_counts()
    n = len(names)
    for cc in countries:
        d = counts.get((cc, gender), {})
        found = [d[x][0] for x in names if x in d]
        if len(found) >= max(5, n // 4):
            floor = min(found)
            w = [d[x][0] if x in d else floor for x in names]
            caps = [max(2.0 / n, min(2.0 * d[x][1], FIRST_MOST)) if x in d else 2.0 / n for x in names]
            return _fill(w, caps)
    return [1.0 / (r + 2) ** 0.5 for r in range(1, n + 1)]


# ---------------------------------------------------------------------------------------
# Person


def name_templates(ld: dict, gendered_last: bool, has_prefix: dict, has_suffix: bool, has_nb: bool):
    """formats, formats_male, formats_female and formats_nonbinary of a locale.

    The language gives its patterns with the short tokens {F} (first name of the gender),
    {L} (last name, of the gender where surnames inflect), {P} (courtesy title of the
    gender) and {S} (a suffix); each pattern may be repeated to weight it."""
    default = L(ld.get("name_patterns", "{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}"))
    out = {}
    for g in ("male", "female", "nonbinary"):
        pats = L(ld.get("name_patterns_" + g)) or default
        lst = []
        for p in pats:
            if "{P}" in p and (g == "nonbinary" or not has_prefix.get(g)):
                continue
            if "{S}" in p and (g != "male" or not has_suffix):
                continue
            if g == "nonbinary":
                first = "{{first_name_nonbinary}}" if has_nb else "{{first_name}}"
                last = "{{last_name}}"
            else:
                first = "{{first_name_%s}}" % g
                last = "{{last_name_%s}}" % g if gendered_last else "{{last_name}}"
            lst.append(p.replace("{F}", first).replace("{L}", last)
                       .replace("{P}", "{{prefix_%s}}" % g).replace("{S}", "{{suffix}}"))
        out["formats_" + g] = lst or ["{{first_name}} {{last_name}}"]
    out["formats"] = out["formats_male"] + out["formats_female"]
    return out


def build_person(row, ld):
    code, _, cc, first_src, last_key, _, _ = row
    m, f, u = first_names(first_src)
    if ld.get("drop_first_names"):
        rx = re.compile(ld["drop_first_names"])
        m, f, u = ([n for n in lst if not rx.search(n)] for lst in (m, f, u))
    if len(m) < 10 or len(f) < 10:
        raise SystemExit(f"{code}: too few first names ({len(m)} male, {len(f)} female)")
    allnames, lm, lf = weighted_last_names(last_key)
    # The name bank's counts: of the locale's country, else of the column the names come from.
    where = [cc] + ([first_src[3:5]] if first_src.startswith("gg:") else [])
    wm, wf = first_name_weights(m, "m", where), first_name_weights(f, "f", where)
    both: dict[str, float] = {}
    for lst, w in ((m, wm), (f, wf)):
        for n, x in zip(lst, w):
            both[n] = both.get(n, 0.0) + x / sum(w)
    floor = min(both.values())
    every = uniq(m + f + u)
    p = {
        "first_names": repeat_by_weight(every, [both.get(n, floor) for n in every], FIRST_SLOTS * 3 // 2),
        "first_names_male": repeat_by_weight(m, wm, FIRST_SLOTS),
        "first_names_female": repeat_by_weight(f, wf, FIRST_SLOTS),
        "last_names": allnames,
    }
    if len(u) >= 15 and code not in ("en_US",):
        p["first_names_nonbinary"] = u
    if lm is not None:
        p["last_names_male"] = lm
        p["last_names_female"] = lf
    pm, pf, pn = L(ld.get("prefixes_male")), L(ld.get("prefixes_female")), L(ld.get("prefixes"))
    if pm:
        p["prefixes_male"] = pm
    if pf:
        p["prefixes_female"] = pf
    p["prefixes"] = uniq(pm + pf + pn) or ["—"]
    suffixes = L(ld.get("suffixes"))
    if suffixes:
        p["suffixes"] = suffixes
    p.update(name_templates(ld, lm is not None, {"male": bool(pm), "female": bool(pf)}, bool(suffixes),
                            "first_names_nonbinary" in p))
    return p


# ---------------------------------------------------------------------------------------
# Address


def _states_from_pycountry(cc: str, lang: str, script: str):
    import gettext

    import pycountry

    subs = list(pycountry.subdivisions.get(country_code=cc) or [])
    top = [s for s in subs if not getattr(s, "parent_code", None)]
    if not top:
        return [], []
    try:
        tr = gettext.translation("iso3166-2", pycountry.LOCALES_DIR, languages=[lang])
        tx = tr.gettext
    except OSError:
        tx = None
    names = []
    for s in sorted(top, key=lambda s: s.code):
        n = s.name
        if tx is not None:
            t = tx(n)
            if S.in_script(t, script) or script == "Latn":
                n = t
        names.append(n)
    abbr = [s.code.split("-", 1)[1] for s in sorted(top, key=lambda s: s.code)]
    return names, abbr


def states(cc: str, lang: str, script: str, cover):
    meta = S.address_country(cc, lang.split("_")[0])
    keys = meta.get("sub_keys", "").split("~") if meta.get("sub_keys") else []
    names = meta.get("sub_names", "").split("~") if meta.get("sub_names") else []
    lnames = meta.get("sub_lnames", "").split("~") if meta.get("sub_lnames") else []
    isoids = meta.get("sub_isoids", "").split("~") if meta.get("sub_isoids") else []
    full, abbr = keys, []
    if names and len(names) == len(keys):
        # One of the two lists holds the names, the other their short forms (US: "AL" and
        # "Alabama"; KR: "강원도" and "강원").
        if sum(map(len, names)) >= sum(map(len, keys)):
            full, short = names, keys
        else:
            full, short = keys, names
        if all(len(k) <= 6 for k in short):
            abbr = short
    if full and script == "Latn" and not all(S.in_script(n, "Latn") for n in full) and len(lnames) == len(keys):
        full = lnames
    if not abbr and isoids and len(isoids) == len(keys):
        abbr = [i for i in isoids if i]
    if not full or (script != "Latn" and not all(S.in_script(n, script) for n in full)):
        pn, pa = _states_from_pycountry(cc, lang.split("_")[0], script)
        if pn and (script == "Latn" or all(S.in_script(n, script) for n in pn)):
            full = pn
            abbr = abbr or pa
        elif not full:
            full = pn
            abbr = pa
    cdat = COUNTRIES.get(cc, {})
    drop = set(L(cdat.get("drop_states")))
    pairs = [(f, a) for f, a in zip(full, abbr)] if len(abbr) == len(full) else None
    if pairs is not None:
        pairs = [(f, a) for f, a in pairs if f not in drop and a not in drop]
        full = [f for f, _ in pairs]
        abbr = [a for _, a in pairs]
    else:
        full = [f for f in full if f not in drop]
    full = [re.sub(r"\s*\[.*?\]", "", f) for f in full]
    # Regions the subdivision list still writes under an old or unofficial name.
    full = [cdat.get("state_rename", {}).get(f, f) for f in full]
    if cdat.get("state_prefix"):
        full = [cdat["state_prefix"] + f for f in full]
    if cover is not None:
        given = L(cover.get("states"))
        if given and not cover.get("states_abbr") and pairs is not None:
            # The abbreviations of the regions the list keeps (no Aruba beside the Dutch provinces).
            kept = [a for f, a in pairs if f in given]
            abbr = kept if len(kept) >= len(given) - 1 else abbr
        full = given or full
        abbr = L(cover.get("states_abbr")) or abbr
    if not abbr:
        _, abbr = _states_from_pycountry(cc, "en", "Latn")
    return [x for x in full if x], [x for x in abbr if x]


_FIELD = {"%A": "{{street_address}}", "%C": "{{city}}", "%S": "{{state}}", "%Z": "{{postcode}}"}


def address_templates(cc: str, meta: dict, has_state: bool, has_post: bool, state_abbr: bool, script: str) -> list[str]:
    fmt = meta.get("fmt") or "%N%n%O%n%A%n%C"
    zipre = meta.get("zip", "")
    if script not in ("Hans", "Hant", "Jpan", "Hang"):
        fmt = fmt.replace("%C%S", "%C %S")
    lines = []
    for line in fmt.split("%n"):
        if any(tok in line for tok in ("%N", "%O")) and not re.search("%[ACSZ]", line):
            continue
        # Domestic mail leaves out the "CH-"/"L-" country markers that precede some
        # codes, unless the code itself carries them.
        line = re.sub(r"(?<![%A-Za-z])([A-Z]{1,3})-%Z", lambda m: "%Z" if m.group(1) not in zipre else m.group(0), line)
        line = re.sub("%[NODX]", "", line)
        if not has_state:
            line = line.replace("%S", "")
        if not has_post:
            line = line.replace("%Z", "")
        for tok, rep in _FIELD.items():
            if tok == "%S" and state_abbr:
                rep = "{{state_abbr}}"
            line = line.replace(tok, rep)
        line = re.sub(r"^[\s,/-]+|[\s,/-]+$", "", line)
        line = re.sub(r"\s*,\s*,", ",", line)
        # A hyphen left between two fields once a country marker is gone ("%Z- %C").
        line = re.sub(r"(\{\{\w+\}\})- ", r"\1 ", line)
        line = re.sub(r"\s{2,}", " ", line)
        if script == "Arab":
            line = line.replace(",", "،")
        if line.strip():
            lines.append(line)
    return ["\n".join(lines)]


# Countries whose towns the gazetteer gives in scholarly transliteration (Rājkot).
_TRANSLITERATED = {"IN", "PK", "BD", "LK", "NP"}

# Gazetteer entries that name an administrative unit or a city's district, not a town.
_NOT_A_TOWN = re.compile(r"(^Centro$|^Neue Neustadt$|জেলা|^دائرة |\(البلدية\)|^ولاية |^والاية |District$|Borough$|County Borough|\(Kreis"
                         r"|район$|раён$|^Gobierno|^Sector \d|^علاقه|[٠-٩]|\d$)")


_QUARTER = re.compile(r"^(East|West|North|South|New South|Itä|Länsi|Pohjois|Etelä)[- ](.+)$")


def build_address(row, ld, cdat, over):
    code, lang, cc, _, _, script, _ = row
    lang2 = lang.split("_")[0]
    meta = S.address_country(cc, lang2)
    a = {}
    # Cities
    cities = L(over.get("cities")) if over.get("cities") else None
    towns = None  # places.Town of each town, for the joined town line
    if cities is not None:
        towns = [places.hand_town(cc, n) for n in cities]
    if cities is None:
        wf_lang = over.get("city_lang", ld.get("wordfreq", lang2))
        admin1 = set(over["admin1"].split()) if over.get("admin1") else None
        overrides = dict(cdat.get("city_names", {}))
        overrides.update(over.get("city_names", {}))
        names = []
        recs = {}
        drop = set(L(cdat.get("drop_cities"))) | set(L(over.get("drop_cities")))
        drop_rx = over.get("drop_city_rx") or cdat.get("drop_city_rx")
        min_pop = over.get("min_pop", cdat.get("min_pop", 0))
        for c in S.country_cities(cc, want=3000 if admin1 else 200, smallest=1000 if admin1 else 15000):
            if admin1 and c["admin1code"] not in admin1:
                continue
            if c["population"] < min_pop:
                continue
            n = S.city_name(c, script, wf_lang, overrides, tuple(over.get("city_rivals", "en").split()),
                            over.get("city_min_sim", 0.45))
            if n and lang2 == "sr" and any(ch in S.FOREIGN_LETTERS["sr"] for ch in n.lower()):
                # Only a Rusyn, Ukrainian or Russian spelling among the alternates: the
                # Serbian name is the main one, in the Latin alphabet.
                n = convert_name(c["name"], "sr") or n
            if n and script == "Latn" and cc in _TRANSLITERATED:
                n = S.plain_latin(n)
            n = over.get("city_rename", {}).get(n, n)
            if n and not _NOT_A_TOWN.search(n) and n not in drop and not (drop_rx and re.search(drop_rx, n)):
                names.append(n)
                recs.setdefault(n, c)
        # "East Helsinki", "West Raleigh": a quarter named after the town it belongs to.
        whole = set(names)
        names = [n for n in names if not ((m := _QUARTER.match(n)) and m.group(2) in whole)]
        # Towns, not villages: places under the country's town size go, as long as twelve
        # towns stay (else the twelve largest places).
        floor = places.town_floor(cc)
        big = [n for n in names if recs[n]["population"] >= floor]
        names = big if len(uniq(big)) >= 12 else uniq(names)[:12]
        cities = uniq(names)[: over.get("max_cities", 150)]
        cities += [c for c in L(over.get("extra_cities")) if c not in cities]
        towns = [places.Town(n, recs.get(n), recs[n]["population"] if n in recs else 0.0) for n in cities]
    if len(cities) < 8:
        raise SystemExit(f"{code}: only {len(cities)} cities")
    # A town comes up as often as its people do among the country's townspeople; a town of
    # unknown size counts as the smallest of the list.
    least = min((t.pop for t in towns if t.pop), default=1.0)
    for t in towns:
        t.pop = t.pop or least
    a["cities"] = places.weighted([t.name for t in towns], [t.pop for t in towns], places.TOWN_SLOTS)
    # Streets
    for key in ("street_suffixes", "street_prefixes"):
        v = L(over.get(key) or ld.get(key))
        if v:
            a[key] = v
    a["street_name_formats"] = L(over.get("street_name_formats") or ld["street_name_formats"])
    a["street_address_formats"] = L(over.get("street_address_formats") or cdat.get("street_address_formats")
                                    or ld["street_address_formats"])
    a["building_number_formats"] = L(over.get("building_number_formats") or ld.get("building_number_formats")
                                     or "%|%#|%#|%##")
    a["secondary_address_formats"] = L(over.get("secondary_address_formats") or ld["secondary_address_formats"])
    # Postcodes (localedata/postcodes.py); the regions that the country's locales leave out
    # give none either.
    pc = postcode_formats(cc, meta, set(L(cdat.get("drop_states"))))
    if pc:
        a["postcode_formats"] = pc
    # Regions
    st, sa = states(cc, lang, script, over if ("states" in over) else cdat if "states" in cdat else None)
    if st:
        a["states"] = st
    if sa:
        a["states_abbr"] = sa
    a["countries"] = countries_in(lang, ld)
    # Address layout
    if over.get("address_formats") or cdat.get("address_formats"):
        a["address_formats"] = L(over.get("address_formats") or cdat.get("address_formats"))
    else:
        use_abbr = bool(cdat.get("state_abbr_in_address"))
        a["address_formats"] = address_templates(cc, meta, bool(st), bool(pc), use_abbr, script)
    # Town, region and postcode of one address drawn together (localedata/places.py).
    tied = places.joined(code, cc, lang2, towns, st, sa, a["address_formats"], pc or [],
                         cdat.get("state_prefix", ""))
    if tied is not None:
        a["address_formats"], lines = tied
    else:
        lines = places.loose_lines(code, a["address_formats"], a["cities"], st, sa, pc or [])
    if lines:
        a["city_line_formats"] = lines
    if not pc:
        # A country without postcodes: without a list of its own the locale would draw the
        # United States' codes through the locale chain.
        a["postcode_formats"] = [NO_POSTCODE]
    return a


def countries_in(lang: str, ld: dict) -> list[str]:
    import babel
    import pycountry

    loc = babel.Locale.parse(ld.get("cldr", lang.split("_")[0]))
    out = []
    for c in sorted(pycountry.countries, key=lambda c: c.alpha_2):
        n = loc.territories.get(c.alpha_2)
        if n:
            out.append(n)
    return uniq(out)


# ---------------------------------------------------------------------------------------
# Numbers


def price_formats(cldr: str) -> list[str]:
    import babel

    loc = babel.Locale.parse(cldr)
    sym = loc.number_symbols.get("latn", {})
    dec = sym.get("decimal", ".")
    grp = sym.get("group", ",")
    pat = loc.currency_formats["standard"]
    g1, g2 = pat.grouping
    if grp in "%$!@#":
        grp = " "
    # Amounts from one to five figures, with the locale's separators and grouping.
    outs = ["%" + dec + "##", "%#" + dec + "##", "%##" + dec + "##"]
    thousands = "%" + grp + "###" + dec + "##"
    outs.append(thousands)
    if g2 == g1:
        outs.append("%#" + grp + "###" + dec + "##")
    else:
        outs.append("%#" + grp + "###" + dec + "##")
        outs.append("%" + grp + "##" + grp + "###" + dec + "##")
    return outs


# ---------------------------------------------------------------------------------------
# Word lists


def word_list(src: str | None, script: str) -> list[str]:
    if not src:
        return []
    kind, _, arg = src.partition(":")
    if kind == "wf" and arg == "sr":
        # Serbian text in wordfreq is in the Latin alphabet; written out in Cyrillic here.
        latin = S.wordfreq_words("sr", "Latn", n=1500, min_len=2)
        return uniq(w for w in (convert_name(x, "sr") for x in latin) if w)
    if kind == "wf" and arg == "el":
        # wordfreq folds the final sigma; Greek words end in ς.
        return uniq(re.sub("σ$", "ς", w) for w in S.wordfreq_words("el", "Grek", n=1500, min_len=2))
    if kind == "wf":
        min_len = 1 if arg in ("zh", "ja") else 2
        words = S.wordfreq_words(arg, "Jpan" if arg == "ja" else "Hans" if arg == "zh" else script, n=1500,
                                 min_len=min_len)
        if arg == "ja":
            words = [w for w in words if len(w) >= 2]
        return words
    if kind == "hs" and os.path.basename(arg).startswith("uz"):
        return S.hunspell_words_uz(arg)
    if kind == "hs":
        return S.hunspell_words(arg, script)
    if kind == "as":
        return S.aspell_words(arg, script)
    if kind == "h":
        return uniq(WORDS[arg].split())
    raise ValueError(src)


# ---------------------------------------------------------------------------------------


def build_locale(row) -> dict:
    code, lang, cc, _, _, script, words = row
    ld = lang_data(lang)
    cdat = COUNTRIES.get(cc, {})
    over = LOCALE_OVERRIDES.get(code, {})
    out = {}
    out["person"] = build_person(row, ld)
    out["address"] = build_address(row, ld, cdat, over)
    comp = {"formats": L(over.get("company_formats") or ld["company_formats"])}
    comp["company_suffixes"] = L(over.get("company_suffixes") or cdat.get("company_suffixes")
                                 or ld["company_suffixes"])
    out["company"] = comp
    job = {"jobs": uniq(L(ld["jobs"]) + L(ld.get("jobs_male")) + L(ld.get("jobs_female")))}
    if ld.get("jobs_male"):
        job["jobs_male"] = uniq(L(ld["jobs_male"]) + L(ld.get("jobs")))
        job["jobs_female"] = uniq(L(ld["jobs_female"]) + L(ld.get("jobs")))
    out["job"] = job
    from localedata.phones import phone_fields

    ph = phone_fields(cc)
    if ph:
        out["phone_number"] = ph
    wl = word_list(words, script)
    if wl:
        out["lorem"] = {"word_list": wl}
    cldr = over.get("cldr") or ld.get("cldr_locale") or (ld.get("cldr", lang.split("_")[0]) + "_" + cc)
    try:
        out["currency"] = {"price_formats": price_formats(cldr)}
    except Exception:
        out["currency"] = {"price_formats": price_formats(ld.get("cldr", lang.split("_")[0]))}
    if ld.get("centuries"):
        out["date_time"] = {"centuries": L(ld["centuries"])}
    if cdat.get("license_formats"):
        out["automotive"] = {"license_formats": L(cdat["license_formats"])}
    if cdat.get("passport_formats"):
        out["passport"] = {"passport_number_formats": L(cdat["passport_formats"])}
    # Names given to both sexes, and the ASCII forms of the names the engine cannot romanise.
    from localedata import nonbinary, romanised

    nonbinary.add_nonbinary(row, out, lambda names, w: repeat_by_weight(names, w, FIRST_SLOTS))
    romanised.add_romanised(row, out)
    return out


def build_generic_en(en_us: dict) -> dict:
    """"en": English that belongs to no country; the last link of every locale chain.

    Its places are those of the United States: past "en" a chain reaches the built-in
    English providers, whose regions, postcodes and phone numbers are American, so towns,
    streets and firms of any other country would sit beside them in one address."""
    import pycountry

    p_us = en_us["person"]
    person = {
        "first_names_male": p_us["first_names_male"][:160],
        "first_names_female": p_us["first_names_female"][:160],
        "last_names": list(p_us["last_names"]),
    }
    person["first_names"] = uniq(person["first_names_male"] + person["first_names_female"])
    for k in ("prefixes_male", "prefixes_female", "prefixes", "formats", "formats_male", "formats_female",
              "formats_nonbinary", "suffixes"):
        person[k] = p_us[k]
    a_us = en_us["address"]
    addr = {k: a_us[k] for k in ("street_suffixes", "street_name_formats", "building_number_formats",
                                 "street_address_formats", "secondary_address_formats", "address_formats")}
    # The 120 largest towns, weighted as in en_US, and the town lines of those towns.
    first = set(uniq(a_us["cities"])[:120])
    addr["cities"] = [c for c in a_us["cities"] if c in first]
    if "city_line_formats" in a_us:
        addr["city_line_formats"] = [x for x in a_us["city_line_formats"] if x.rsplit(", ", 1)[0] in first]
    addr["countries"] = a_us["countries"]
    addr["alpha_2_country_codes"] = sorted(c.alpha_2 for c in pycountry.countries)
    return {
        "person": person,
        "address": addr,
        "company": en_us["company"],
        "job": en_us["job"],
        "lorem": en_us["lorem"],
    }


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "data"))
    ap.add_argument("--only", nargs="*", help="build only these locales (for a quick look; writes nothing)")
    ap.add_argument("--no-checks", action="store_true", help="write the files without checking what they draw")
    ap.add_argument("--engine", help="directory that holds the built vantor package (default: the Python path)")
    args = ap.parse_args(argv)
    import data_report

    if not (args.only or args.no_checks):
        # The checks draw through the engine: find it before the long build, not after.
        engine = data_report.engine_dir(args.engine)
    rows = LOCALES
    if args.only:
        rows = [r for r in LOCALES if r[0] in args.only]
    data = {}
    errors = []
    from localedata import phones

    phones.prepare(r[2] for r in rows)
    for row in rows:
        try:
            data[row[0]] = build_locale(row)
        except SystemExit as e:
            errors.append(str(e))
            print("ERROR", e, file=sys.stderr)
            continue
        print(f"{row[0]:8s} " + " ".join(f"{p}.{f}={len(v)}" for p, fs in data[row[0]].items()
                                           for f, v in fs.items() if f in ("first_names", "last_names", "cities",
                                                                            "word_list", "states", "formats")),
              file=sys.stderr)
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    if args.only:
        json.dump(data, sys.stdout, ensure_ascii=False, indent=1)
        return 0
    data["en"] = build_generic_en(data["en_US"])
    data["la"] = {"lorem": {"word_list": uniq(LATIN_WORDS)}}
    import unicodedata

    for code, provs in data.items():
        for prov, fields in provs.items():
            for field, lst in fields.items():
                # Repeated entries stay: they weight the draws (a template listed twice comes twice as often).
                fields[field] = lst = [unicodedata.normalize("NFC", x) for x in lst]
                assert isinstance(lst, list) and lst and all(isinstance(x, str) and x for x in lst), (code, prov, field)
    data = {k: data[k] for k in sorted(data)}
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "locales.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"), sort_keys=False)
        f.write("\n")
    recipes = {prov: [{"name": n, "kind": k, "field": fld, "value": ""} for n, k, fld in entries]
               for prov, entries in RECIPES.items()}
    with open(os.path.join(args.out, "recipes.json"), "w", encoding="utf-8") as f:
        json.dump(recipes, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{len(data)} locales written to {args.out}", file=sys.stderr)
    if args.no_checks:
        return 0
    results = data_report.run_checks(os.path.join(args.out, "locales.json"), os.path.join(args.out, "recipes.json"),
                                     engine)
    sys.stderr.write(data_report.render_checks(results, markdown=False))
    if not data_report.checks_pass(results):
        print("some locales fall short of the checks", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
