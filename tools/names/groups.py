"""Known same-sounding name groups, built from the names file itself, for tuning and testing the
balanced same-sounding search.

A group is a set of at least two names of one country that are spellings of one name, so they
are said alike. Four kinds, none of them judged by a phonetic algorithm (which would favour the
method that shares it):

- "separator": spellings that differ only in hyphens, spaces or apostrophes (Anne-Marie,
  Annemarie, Anne Marie). The gender dictionary writes such names once with a '+' that stands
  for '-', ' ' or nothing.
- "accent": spellings that differ only in diacritics (José, Jose; Zoë, Zoe), as people type
  them with and without accents.
- "umlaut": an umlaut or ligature spelled out (Jörg, Joerg; Åse, Aase; Bjørn, Bjoern), the
  spelled-out form the gender dictionary lists beside each such name.
- "translit": romanisations of one Cyrillic name that the file holds in Latin letters in a
  country where Cyrillic names are written so (Дмитрий: Dmitriy, Dmitry, Dmitri, Dmitrij). Each Cyrillic name of the file is romanised with
  every combination of the usual English, German and scholarly letter values; the Latin names of
  a country that match romanisations of the same Cyrillic name form a group.

Beside these, groups and pairs written by hand in sound_groups.py (see written()):

- "sound": spellings said alike in the country's language that differ in more than accents
  or separators (Stephen, Steven; Sean, Shaun, Shawn; Jimena, Ximena);
- "gender" and "close" pairs that must not be offered for each other: male and female forms
  (Michael, Michelle; Giovanni, Giovanna) and different names spelt alike (José, Josué).

Groups are split into a tuning half and a held-out half by a hash of the country and the
group's sorted members, so the split is fixed for a given names file. A written group or pair
is split by a hash of its written names alone, so that it falls in the same half in every
country where it counts: a pair tuned on in GB is not held out in the US.
"""

from __future__ import annotations

import collections
import hashlib
import itertools
import unicodedata

import sound_groups as W

SEPARATORS = str.maketrans("", "", "- '\u2019")
UMLAUTS = {"ä": "ae", "ö": "oe", "ü": "ue", "å": "aa", "æ": "ae", "ø": "oe", "ß": "ss"}

# Letter values of Cyrillic letters in the common romanisations (BGN/PCGN and other English
# usage, German, ISO 9 / scholarly without diacritics), lower case. Values that would make two
# different names meet are left out (з as s, г as h, ж as j).
CYR = {
    "а": ["a"], "б": ["b"], "в": ["v", "w"], "г": ["g"], "ґ": ["g"], "д": ["d"],
    "е": ["e", "ye", "je"], "ё": ["e", "yo", "jo"], "є": ["ye", "je", "ie"], "ж": ["zh"],
    "з": ["z"], "и": ["i", "y"], "і": ["i"], "ї": ["i", "yi", "ji"], "й": ["y", "i", "j", ""],
    "к": ["k"], "л": ["l"], "м": ["m"], "н": ["n"], "о": ["o"], "п": ["p"], "р": ["r"],
    "с": ["s"], "т": ["t"], "у": ["u"], "ф": ["f"], "х": ["kh", "h"],
    "ц": ["ts", "c", "tz"], "ч": ["ch", "tch"], "ш": ["sh", "sch"],
    "щ": ["shch", "sch"], "ъ": [""], "ы": ["y", "i"], "ь": ["", "i"], "э": ["e"],
    "ю": ["yu", "ju", "iu"], "я": ["ya", "ja", "ia"], "ў": ["u", "w"],
}
# Endings romanised as a unit ("ий" of Дмитрий, "ия" of Юлия).
CYR_PAIRS = {"ий": ["iy", "ii", "ij", "y", "i"], "ия": ["iya", "ia", "ija", "ya"],
             "ей": ["ey", "ei", "ej"], "ай": ["ay", "ai", "aj"], "ой": ["oy", "oi", "oj"]}
MAX_FORMS = 4096
# Countries where people write Cyrillic names in Latin letters.
TRANSLIT_COUNTRIES = {"AM", "AZ", "BG", "BY", "EE", "GE", "IL", "KG", "KZ", "LT", "LV", "MD",
                      "MK", "RS", "RU", "TJ", "TM", "UA", "UZ"}


def strip_accents(s: str) -> str:
    return "".join(ch for ch in unicodedata.normalize("NFD", s)
                   if not unicodedata.category(ch).startswith("M"))


def expand_umlauts(s: str) -> str:
    return "".join(UMLAUTS.get(ch, ch) for ch in s)


def romanisations(cyrillic: str) -> set[str]:
    s = cyrillic.lower()
    parts: list[list[str]] = []
    i = 0
    while i < len(s):
        pair = s[i:i + 2]
        if pair in CYR_PAIRS:
            parts.append(CYR_PAIRS[pair])
            i += 2
            continue
        opts = CYR.get(s[i])
        if opts is None:
            return set()
        parts.append(opts)
        i += 1
    n = 1
    for p in parts:
        n *= len(p)
    if n > MAX_FORMS:
        return set()
    return {"".join(t) for t in itertools.product(*parts)}


def is_cyrillic(name: str) -> bool:
    return all(unicodedata.name(ch, "").startswith("CYRILLIC") for ch in name if ch.isalpha())


def is_latin(name: str) -> bool:
    return all(unicodedata.name(ch, "").startswith("LATIN") for ch in name if ch.isalpha())


def _split(key: str) -> str:
    """The half a group falls in, fixed by a hash of its key."""
    return "tune" if hashlib.sha256(key.encode()).digest()[0] % 2 == 0 else "test"


def build(rows: list[dict]) -> list[dict]:
    """Groups from names-file rows (dicts with name, country_code, kalvo_ipa).

    Each group: {"country", "kind", "names" (sorted), "split" ("tune" or "test")}.
    """
    names_by_country: dict[str, set[str]] = collections.defaultdict(set)
    cyrillic: set[str] = set()
    for r in rows:
        names_by_country[r["country_code"]].add(r["name"])
        if is_cyrillic(r["name"]):
            cyrillic.add(r["name"])

    rom_of: dict[str, set[str]] = collections.defaultdict(set)  # latin form → cyrillic names
    for cyr in sorted(cyrillic):
        for form in romanisations(cyr):
            rom_of[form].add(cyr)

    groups = []
    seen = set()

    def add(country, kind, members):
        members = tuple(sorted(members))
        if len(members) < 2 or (country, members) in seen:
            return
        seen.add((country, members))
        groups.append({"country": country, "kind": kind, "names": list(members),
                       "split": _split(f"{country}|{'|'.join(members)}")})

    for country in sorted(names_by_country):
        names = sorted(names_by_country[country])
        for kind, key in (
            ("separator", lambda n: n.casefold().translate(SEPARATORS)),
            ("accent", lambda n: strip_accents(n.casefold())),
            ("umlaut", lambda n: expand_umlauts(n.casefold())),
        ):
            buckets = collections.defaultdict(set)
            for n in names:
                buckets[key(n)].add(n)
            for members in buckets.values():
                # an umlaut group needs a spelled-out member and one with the letter itself
                if kind == "umlaut" and not any(set(m.casefold()) & UMLAUTS.keys() for m in members):
                    continue
                # spellings equal apart from case are one name to the bank
                if len({m.casefold() for m in members}) >= 2:
                    add(country, kind, members)
        if country not in TRANSLIT_COUNTRIES:
            continue
        buckets = collections.defaultdict(set)
        for n in names:
            if is_latin(n):
                for cyr in rom_of.get(n.casefold(), ()):
                    buckets[cyr].add(n)
        for cyr in sorted(buckets):
            if len({m.casefold() for m in buckets[cyr]}) >= 2:
                add(country, "translit", buckets[cyr])
    groups.sort(key=lambda g: (g["country"], g["kind"], g["names"]))
    return groups


def _lines(text: str) -> list[list[str]]:
    return [line.split() for line in text.splitlines() if line.strip()]


def written(rows: list[dict]) -> tuple[list[dict], list[dict]]:
    """The written groups and pairs that count in the names file's countries.

    Groups: {"country", "kind": "sound", "names" (the rows' spellings, sorted), "split"}; lines
    of one language that share a name are one group. Pairs: {"country", "kind" ("gender" or
    "close"), "names": [a, b], "split"}. A name counts in a country when it is a row there,
    matched without regard to case (the bank's lookup is case-blind).
    """
    by_country: dict[str, dict[str, str]] = collections.defaultdict(dict)
    for r in sorted(rows, key=lambda r: (r["country_code"], r["name"])):
        by_country[r["country_code"]].setdefault(r["name"].casefold(), r["name"])

    groups, pairs = [], []
    for lang in sorted(W.COUNTRIES):
        # lines that share a name are one group: merge them before anything is matched
        parent: dict[str, str] = {}

        def find(x: str) -> str:
            while parent.setdefault(x, x) != x:
                x = parent[x]
            return x

        for line in _lines(W.SAME[lang]):
            for n in line[1:]:
                parent[find(n.casefold())] = find(line[0].casefold())
        members: dict[str, set[str]] = collections.defaultdict(set)
        for n in list(parent):
            members[find(n)].add(n)
        written_groups = sorted(sorted(m) for m in members.values())
        same_as = {n: find(n) for n in parent}
        written_pairs = []
        for kind in ("gender", "close"):
            table = W.GENDER if kind == "gender" else W.CLOSE
            for a, b in (line[:2] for line in _lines(table[lang]) if len(line) >= 2):
                a, b = a.casefold(), b.casefold()
                # a pair inside one group would ask the search for two opposite things
                if a != b and not (a in same_as and b in same_as and same_as[a] == same_as[b]):
                    written_pairs.append((kind, tuple(sorted((a, b)))))
        for country in W.COUNTRIES[lang]:
            names = by_country.get(country)
            if not names:
                continue
            for g in written_groups:
                present = sorted({names[n] for n in g if n in names})
                if len({m.casefold() for m in present}) >= 2:
                    groups.append({"country": country, "kind": "sound", "names": present,
                                   "split": _split("|".join(g))})
            for kind, (a, b) in written_pairs:
                if a in names and b in names:
                    pairs.append({"country": country, "kind": kind,
                                  "names": [names[a], names[b]], "split": _split(f"{a}|{b}")})
    # A country listed under two languages (BE, CH, CA) may meet one group or pair twice, or a
    # pair whose names one language groups: the group holds (they are said alike somewhere
    # there).
    seen = set()
    out_groups = []
    group_of: dict[tuple[str, str], int] = {}
    for g in sorted(groups, key=lambda g: (g["country"], g["names"])):
        key = (g["country"], tuple(m.casefold() for m in g["names"]))
        if key not in seen:
            seen.add(key)
            for m in key[1]:
                group_of.setdefault((g["country"], m), len(out_groups))
            out_groups.append(g)
    out_pairs = []
    seen_pairs = set()
    for p in sorted(pairs, key=lambda p: (p["country"], p["kind"], p["names"])):
        a, b = sorted(m.casefold() for m in p["names"])
        c = p["country"]
        if (c, a, b) in seen_pairs:
            continue
        seen_pairs.add((c, a, b))
        ga, gb = group_of.get((c, a)), group_of.get((c, b))
        if ga is None or ga != gb:
            out_pairs.append(p)
    return out_groups, out_pairs
