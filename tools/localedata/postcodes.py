"""Postcode patterns by country (`#` a digit, `%` a digit 1-9, `?` a letter; any other
character stands as written).

Most patterns come from Google's address metadata: the country's postcode expression, its
example codes (their shape: which positions are digits, where the space or hyphen goes) and,
where the metadata has them, the postcode prefixes of its regions. Each region prefix is
written out as literal leading digits, one pattern per prefix, each widened to the same
number of literal digits so that every pattern stands for an equal share of the country's
codes. Where the metadata lists no region prefixes, RANGES gives the leading digits that the
country really uses, from general knowledge of its postal system.

Codes that hold letters from only part of the alphabet (British, Irish, Canadian, Dutch and
Maltese codes) are written out here with their letters as literals, since a `?` would draw
any of the 26.

A country without postcodes gets NO_POSTCODE: a locale without a list of its own would draw
from the United States' list through the locale chain (an empty list is passed over the same
way), and the shipped lists hold no empty strings, so a sign that stands for "no postcode" is
the one value that draws no other country's shape.
"""

from __future__ import annotations

import re
import sre_constants
import sre_parse

from .sources import seeded

NO_POSTCODE = "—"

# The shape of the codes where the examples of the metadata do not show it (Swedish codes
# are written with their space; the letters of Latvian and Salvadoran codes are fixed; Costa
# Rica's codes have had five digits since 2007).
TEMPLATES = {
    "SE": ["### ##"],
    "LV": ["LV-####"],
    "SV": ["CP ####"],
    "AR": ["?####???", "####"],  # CPA, and the older four digits
    "PE": ["#####"],
    "AM": ["####"],
    "CZ": ["### ##"],
    "SK": ["### ##"],
    "KH": ["######"],
    "CR": ["#####"],
}

# Leading digits in use, as prefix expressions, for countries whose metadata has no region
# prefixes. Only codes that start so are drawn.
RANGES = {
    "DE": "0[1-9]|[1-9]",
    "FR": "0[1-9]|[1-8]|9[0-5]|97[1-46]",
    "AT": "[1-9]", "CH": "[1-9]", "BE": "[1-9]", "LU": "[1-9]", "DK": "[1-9]", "HU": "[1-9]",
    "SI": "[1-9]", "BG": "[1-9]", "AL": "[1-9]", "EE": "[1-9]", "IS": "[1-9]", "PT": "[1-9]",
    "GR": "[1-8]", "CY": "[1-8]", "MK": "[1-7]", "MD": "[2-7]",
    "CZ": "[1-7]",
    "SK": "0[1-9]|8[1-9]|9",
    "SE": "[1-9]",
    "BY": "2[1-4]",
    "BA": "7|8",
    "HR": "10|2[0-3]|3[1-5]|4[02-9]|5[1-3]",
    "RS": "1[124-9]|2[1-6]|3[12]|3[4-7]",
    "KZ": "0[1-9]|1[0-6]",
    "KG": "72[0-5]",
    "TJ": "73[45]",
    "TM": "74[4-6]",
    "KH": "0[1-9]|1|2[0-5]",
    "AZ": "[1-6]",
    "GE": "0[1-9]|[1-6]",
    "AF": "[1-4]",
    "NP": "[1-5]",
    "MZ": "[1-3]",
    "LV": "LV-[1-5]",
    "PE": "0[1-9]|1|2[0-5]",
    "EC": "0[1-9]|1|2[0-4]",
    "GT": "0[1-9]|1|2[0-2]",
    "CR": "[1-7]",
    "VE": "[1-8]",
    "CL": "[1-9]",
    "CN": "0[1-7]|[1-7]|8[1-6]",
    "SG": "0[1-9]|[1-7]|8[0-2]",
    "NZ": "0[1-9]|[1-9]",
    "DZ": "0[1-9]|[1-4]|5[0-8]",
    "JO": "1|2|7",
    "MM": "0[1-9]|1",
    "LA": "0[1-9]|1",
    "IR": "[1-9]", "IL": "[1-9]", "PK": "[1-9]", "BD": "[1-9]", "ID": "[1-9]", "NG": "[1-9]",
    "ET": "[1-9]", "MA": "[1-9]", "TN": "[1-9]", "MN": "[1-9]", "CU": "[1-9]",
}

# GhanaPost digital addresses (the country has no postcodes of the metadata's kind): region
# letters, district digits, a four-digit number.
GHANA = "GA-%##-####|AK-%##-####|GS-%##-####|CR-%##-####|GT-%##-####|GE-%##-####"

# Letters that British inward codes use (never C I K M O V).
_GB_INWARD = "ABDEFGHJLNPQRSTUWXYZ"
# Letters of Eircode unique identifiers.
_IE_LETTERS = "ACDEFHKNPRTVWXY"
# Eircode routing keys.
_IE_KEYS = ("A41 A42 A45 A63 A67 A75 A81 A82 A83 A84 A85 A86 A91 A92 A94 A96 A98 C15 D01 D02 D03 D04 D05 D06 D6W"
            " D07 D08 D09 D10 D11 D12 D13 D14 D15 D16 D17 D18 D20 D22 D24 E21 E25 E32 E34 E41 E45 E53 E91 F12 F23"
            " F26 F28 F31 F35 F42 F45 F52 F56 F91 F92 F93 F94 H12 H14 H16 H18 H23 H53 H54 H62 H65 H71 H91 K32 K34"
            " K36 K45 K56 K67 K78 N37 N39 N41 N91 P12 P14 P17 P24 P25 P31 P32 P36 P43 P47 P51 P56 P61 P67 P72 P75"
            " P81 P85 R14 R21 R32 R35 R42 R45 R51 R56 R93 R95 T12 T23 T34 T45 T56 V14 V15 V23 V31 V35 V42 V92 V93"
            " V94 V95 W12 W23 W34 W91 X35 X42 X91 Y14 Y21 Y25 Y34 Y35").split()
# Canadian codes: the letters of the second and third place, and the first letters with the
# region each belongs to; the northern territories share X and are listed by district.
_CA_LETTERS = "ABCEGHJKLMNPRSTVWXYZ"
_CA_FIRST = "ABCEGHJKLMNPRSTVY"
_CA_NORTH = ("X0A", "X0B", "X0C", "X0E", "X0G", "X1A")
# Maltese locality codes.
_MT_LOCALITIES = ("VLT FRN BKR BZN SLM STJ MSD GZR HMR QRM ZBR ZTN MST NXR SPB MLH RBT ATD LQA ZRQ BBG MXK PLA"
                  " FGR TXN ZBG SGW PBK IKL LJA VCT XRA NDR").split()
# Dutch postcode letters (F I O Q U Y are not used, nor SA, SD and SS).
_NL_LETTERS = "ABCDEGHJKLMNPRSTVWXZ"


def _gb(meta: dict) -> list[str]:
    areas = re.search(r"\(\?:\(\?:([A-Z|]+)\)", meta["zip"]).group(1).split("|")
    rng = seeded("postcode", "GB")
    out = []
    for area in areas:
        for district in ("%", "%", "%#"):
            pair = rng.choice(_GB_INWARD) + rng.choice(_GB_INWARD)
            out.append(f"{area}{district} #{pair}")
    return out


def _ie() -> list[str]:
    rng = seeded("postcode", "IE")
    out = []
    for key in _IE_KEYS:
        for shape in ("L#L#", "L###", "L##L"):
            out.append(key + " " + "".join(rng.choice(_IE_LETTERS) if ch == "L" else ch for ch in shape))
    return out


def _ca() -> list[str]:
    rng = seeded("postcode", "CA")
    out = []
    for first in _CA_FIRST:
        for _ in range(24):
            out.append(f"{first}#{rng.choice(_CA_LETTERS)} #{rng.choice(_CA_LETTERS)}#")
    for fsa in _CA_NORTH:
        out.append(f"{fsa} #{rng.choice(_CA_LETTERS)}#")
    return out


def _mt() -> list[str]:
    return [f"{loc} %###" for loc in _MT_LOCALITIES]


def _nl() -> list[str]:
    return [f"%### {a}{b}" for a in _NL_LETTERS for b in _NL_LETTERS if a + b not in ("SA", "SD", "SS")]


HAND = {"GB": _gb, "IE": lambda meta: _ie(), "CA": lambda meta: _ca(), "MT": lambda meta: _mt(),
        "NL": lambda meta: _nl(), "GH": lambda meta: GHANA.split("|")}


# ---------------------------------------------------------------------------------------
# Region prefixes written out


def _expand(items) -> list[str]:
    """Every string of a finite expression, with `#` for a place that takes any digit."""
    outs = [""]
    for op, av in items:
        if op == sre_constants.LITERAL:
            alts = [chr(av)]
        elif op == sre_constants.IN:
            chars = set()
            for iop, iav in av:
                if iop == sre_constants.LITERAL:
                    chars.add(chr(iav))
                elif iop == sre_constants.RANGE:
                    chars.update(chr(c) for c in range(iav[0], iav[1] + 1))
                elif iop == sre_constants.CATEGORY and iav == sre_constants.CATEGORY_DIGIT:
                    chars.update("0123456789")
                else:
                    raise ValueError(f"postcode prefix: {iop}")
            alts = ["#"] if set("0123456789") <= chars else sorted(chars)
        elif op == sre_constants.CATEGORY and av == sre_constants.CATEGORY_DIGIT:
            alts = ["#"]
        elif op == sre_constants.BRANCH:
            alts = [s for branch in av[1] for s in _expand(branch)]
        elif op == sre_constants.SUBPATTERN:
            alts = _expand(av[-1])
        elif op in (sre_constants.MAX_REPEAT, sre_constants.MIN_REPEAT):
            lo, hi, sub = av
            one = _expand(sub)
            alts = []
            for k in range(lo, hi + 1):
                part = [""]
                for _ in range(k):
                    part = [a + b for a in part for b in one]
                alts += part
        elif op == sre_constants.AT:
            continue
        else:
            raise ValueError(f"postcode prefix: {op}")
        outs = [a + b for a in outs for b in alts]
    return outs


def expand_prefix(expr: str) -> list[str]:
    return sorted(set(_expand(sre_parse.parse(expr))))


def _place(prefix: str, template: str) -> str | None:
    """The template with its leading places taken by the prefix, or None where they do not
    fit (a letter where the template has a digit, a 0 where it has a 1-9)."""
    out = []
    i = 0
    for t in template:
        if i >= len(prefix):
            out.append(t)
            continue
        p = prefix[i]
        if t in "#%":
            if p == "#":
                out.append(t)
            elif p.isdigit() and not (t == "%" and p == "0"):
                out.append(p)
            else:
                return None
            i += 1
        elif t == "?":
            if not p.isalpha():
                return None
            out.append(p)
            i += 1
        elif t == p:
            out.append(t)
            i += 1
        elif not t.isalnum():
            out.append(t)  # a space or hyphen of the template that the prefix does not write
        else:
            return None
    return "".join(out) if i >= len(prefix) else None


def _literal_lead(pattern: str) -> int:
    """How many of the pattern's leading code places are written out."""
    n = 0
    for ch in pattern:
        if ch in "#%?":
            break
        if ch.isalnum():
            n += 1
    return n


def _widen(pattern: str) -> list[str]:
    """The pattern with its first free digit written out, one pattern per digit."""
    for i, ch in enumerate(pattern):
        if ch in "#%":
            digits = "123456789" if ch == "%" else "0123456789"
            return [pattern[:i] + d + pattern[i + 1:] for d in digits]
        if ch == "?":
            return [pattern]
    return [pattern]


def _fill(pattern: str, rng) -> str:
    # As the engine does: digits, then letters from both cases, then upper case.
    return "".join(rng.choice("0123456789") if ch == "#" else rng.choice("123456789") if ch == "%"
                   else rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") if ch == "?"
                   else ch for ch in pattern).upper()


def _all_valid(pattern: str, rng, valid) -> bool:
    """Whether every one of 40 codes filled in from the pattern is valid."""
    return all(valid(_fill(pattern, rng)) for _ in range(40))


def examples_templates(meta: dict) -> list[str]:
    out = []
    for ex in (e.strip() for e in meta.get("zipex", "").split(",")):
        if ex:
            t = "".join("#" if ch.isdigit() else "?" if ch.isalpha() else ch for ch in ex)
            if t not in out:
                out.append(t)
    return out


def from_prefixes(cc: str, prefixes: list[str], templates: list[str], valid) -> list[str]:
    """One pattern per prefix and template, widened to equal shares, kept when every code it
    makes is valid; a pattern that makes some invalid codes is split by its next digit."""
    rng = seeded("postcode-fill", cc)

    out = []
    for tpl in templates:
        placed = sorted({p for p in (_place(x, tpl) for x in prefixes) if p is not None})
        if not placed:
            continue
        width = min(3, max(_literal_lead(p) for p in placed))
        while True:
            grown = []
            for p in placed:
                grown += _widen(p) if _literal_lead(p) < width else [p]
            if len(grown) > 1500 and width > 1:
                width -= 1
                continue
            break
        for p in grown:
            todo, depth = [p], 0
            while todo and depth <= 2:
                nxt = []
                for q in todo:
                    if _all_valid(q, rng, valid):
                        out.append(q)
                    elif depth < 2:
                        nxt += [w for w in _widen(q) if w != q]
                todo, depth = nxt, depth + 1
    return sorted(set(out))


def from_examples(cc: str, meta: dict, valid) -> list[str]:
    """Each example code with its digits replaced by `#` (by `%`, 1-9, for a first digit that
    no example leaves at 0), kept when every code it makes is valid; where a plain pattern
    would make invalid codes, the leading digits of the example stay."""
    rng = seeded("postcode", cc)
    examples = [e.strip() for e in meta.get("zipex", "").split(",") if e.strip()]
    lead_zero = any(ex[0] == "0" for ex in examples)

    good = []
    for ex in examples:
        digits = [i for i, ch in enumerate(ex) if ch.isdigit()]
        for keep in range(0, len(digits) + 1):
            chars = list(ex)
            for n, i in enumerate(digits):
                if n >= keep:
                    chars[i] = "#"
            pat = "".join(chars)
            if keep == 0 and not lead_zero:
                pat = pat.replace("#", "%", 1)
            if _all_valid(pat, rng, valid):
                good.append(pat)
                break
    return list(dict.fromkeys(good))


def validator(meta: dict, prefixes: list[str] | None):
    whole = re.compile(meta["zip"])
    pre = [re.compile(p) for p in prefixes] if prefixes else None
    return lambda code: bool(whole.fullmatch(code)) and (pre is None or any(p.match(code) for p in pre))


def postcode_formats(cc: str, meta: dict, drop=()) -> list[str]:
    """The postcode patterns of a country; [] for a country without postcodes. `drop` names
    regions (metadata keys) whose codes the locale leaves out."""
    if cc in HAND:
        return HAND[cc](meta)
    if not meta.get("zip"):
        return []
    subs = meta.get("sub_zips", "").split("~") if meta.get("sub_zips") else []
    keys = meta.get("sub_keys", "").split("~") if meta.get("sub_keys") else []
    if subs and len(keys) == len(subs):
        subs = [z for k, z in zip(keys, subs) if k not in drop]
    subs = [z for z in subs if z]
    if not subs and cc in RANGES:
        subs = RANGES[cc].split("|")
    if not subs:
        return from_examples(cc, meta, validator(meta, None))
    prefixes = sorted({p for z in subs for p in expand_prefix(z)})
    templates = TEMPLATES.get(cc) or examples_templates(meta)
    return from_prefixes(cc, prefixes, templates, validator(meta, subs))
