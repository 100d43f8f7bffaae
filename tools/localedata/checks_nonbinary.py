"""Checks of the names given to both sexes and of the romanised forms of names.

    nonbinary_checks(code, locale) -> [(check, figure, passed), ...]

- nonbinary.own: the locale holds its own person.first_names_nonbinary (without it, a
  nonbinary name is drawn from "en_US" along the locale chain, in English).
- nonbinary.count: at least nonbinary.MIN_NAMES distinct names, unless the language has fewer
  (nonbinary.SHORT says which and why).
- nonbinary.script: every name in the locale's script.
- nonbinary.formats: the nonbinary name templates draw the nonbinary first name, never a
  gendered one.
- romanised.cover: in the locales that need them (romanised.COVERED), every distinct text of
  the covered lists has one well-formed "NATIVE<TAB>ascii" entry, the entries sorted by the
  UTF-8 bytes of the native text.
- romanised.written: in the locales whose names are written without vowels or in a script
  ICU has no transform for (romanised_written), every native text of the person lists has
  its written form.
"""

from __future__ import annotations

import re

from . import nonbinary, romanised, romanised_written
from .checks import in_script, locale_script
from .locales import LOCALES

_LANG = {r[0]: r[1] for r in LOCALES}


def nonbinary_checks(code: str, locale: dict) -> list[tuple[str, str, bool]]:
    p = locale.get("person", {})
    if code not in _LANG or not p:
        return []
    out = []
    nb = p.get("first_names_nonbinary", [])
    out.append(("nonbinary.own", f"{len(set(nb))} names of its own", bool(nb)))
    if nb:
        short = nonbinary.short_reason(code, _LANG[code])
        n = len(set(nb))
        out.append(("nonbinary.count", f"{n} distinct" + (" (few in the language)" if short else ""),
                    n >= nonbinary.MIN_NAMES or short is not None))
        script = locale_script(code)
        bad = sorted({x for x in nb if not in_script(x, script)})
        out.append(("nonbinary.script", f"{n - len(bad)}/{n}" + (f" e.g. {', '.join(bad[:3])}" if bad else ""),
                    not bad))
    formats = p.get("formats_nonbinary", [])
    gendered = [f for f in formats if re.search(r"\{\{first_name_(male|female)\}\}", f)]
    plain = [f for f in formats if "{{first_name}}" in f]
    ok = not gendered and (not nb or not plain)
    out.append(("nonbinary.formats", f"{len(formats) - len(gendered) - (len(plain) if nb else 0)}/{len(formats)} "
                "draw the nonbinary first name", ok))
    if code in romanised.COVERED:
        out.append(romanised_check(code, locale))
    written = romanised_written.written_check(code, locale)
    if written is not None:
        out.append(written)
    return out


def romanised_check(code: str, locale: dict) -> tuple[str, str, bool]:
    entries = locale.get("internet", {}).get("romanised_names", [])
    listed, malformed, ordered = romanised_written.read_entries(entries)
    texts = sorted({t for t, _ in romanised._texts(locale, code)})
    missing = [t for t in texts if t not in listed]
    return romanised_written.entries_check("romanised.cover", "covered", texts, missing, malformed, ordered)
