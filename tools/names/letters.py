"""Which letters a country's first names may be written with, from CLDR.

A country's languages are its official languages and those spoken by at least 10 % of its
people (CLDR territory information, through babel). Each language brings the letters of its
CLDR exemplar sets, the standard set (letters of the language's own alphabet) and the
auxiliary set (letters seen in common foreign words and names). babel does not ship the
exemplar sets, so they are read from ICU's copy of CLDR (libicu, as Debian builds it) through
its C interface.

Names in Latin letters are accepted everywhere when they use the 26 ASCII letters only:
romanised names (Mohamed in Egypt, Hiroshi in Japan) are spelt that way. Han characters are
accepted in any country whose languages write Han, whether or not CLDR lists them: the
exemplar sets hold the common characters, and names use many rarer ones.
"""

from __future__ import annotations

import ctypes
import functools
import unicodedata

MIN_LANGUAGE_SHARE = 10.0  # percent of a country's people speaking a language

# Languages CLDR gives no exemplar set under their own code, or whose names are written
# in the letters of a related language.
LANGUAGE_STANDINS = {"zh_Hant": "zh_Hant", "zh_Hans": "zh", "sr_Latn": "sr_Latn", "mfe": "fr"}


class _Icu:
    """The four functions of ICU's locale-data and set interfaces we need."""

    def __init__(self) -> None:
        uc = i18n = None
        for version in range(80, 60, -1):
            try:
                uc = ctypes.CDLL(f"libicuuc.so.{version}")
                i18n = ctypes.CDLL(f"libicui18n.so.{version}")
            except OSError:
                continue
            self.version = version
            break
        if uc is None or i18n is None:
            raise SystemExit("libicu is needed to read CLDR exemplar characters: "
                             "apt-get install libicu-dev")
        suffix = f"_{self.version}"
        self.open = getattr(i18n, "ulocdata_open" + suffix)
        self.open.restype = ctypes.c_void_p
        self.open.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        self.close = getattr(i18n, "ulocdata_close" + suffix)
        self.close.argtypes = [ctypes.c_void_p]
        self.exemplars = getattr(i18n, "ulocdata_getExemplarSet" + suffix)
        self.exemplars.restype = ctypes.c_void_p
        self.exemplars.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32,
                                   ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        self.size = getattr(uc, "uset_size" + suffix)
        self.size.argtypes = [ctypes.c_void_p]
        self.char_at = getattr(uc, "uset_charAt" + suffix)
        self.char_at.argtypes = [ctypes.c_void_p, ctypes.c_int32]
        self.set_close = getattr(uc, "uset_close" + suffix)
        self.set_close.argtypes = [ctypes.c_void_p]

    def letters(self, locale: str, kind: int) -> set[str]:
        """Exemplar set `kind` (0 standard, 1 auxiliary) of a locale, both cases."""
        status = ctypes.c_int(0)
        data = self.open(locale.encode(), ctypes.byref(status))
        if status.value > 0 or not data:
            return set()
        uset = self.exemplars(data, None, 2, kind, ctypes.byref(status))  # 2: both cases
        out = set()
        if status.value <= 0 and uset:
            for i in range(self.size(uset)):
                cp = self.char_at(uset, i)
                if cp >= 0:
                    out.add(chr(cp))
            self.set_close(uset)
        self.close(data)
        return out


@functools.lru_cache(maxsize=1)
def _icu() -> _Icu:
    return _Icu()


def icu_version() -> int:
    return _icu().version


@functools.lru_cache(maxsize=None)
def languages(country: str, min_share: float = MIN_LANGUAGE_SHARE) -> tuple[str, ...]:
    """Official languages and languages of at least `min_share` percent of the people, most
    spoken first."""
    from babel.core import get_global

    info = get_global("territory_languages").get(country, {})
    picked = [(lang, v.get("population_percent", 0.0)) for lang, v in info.items()
              if v.get("official_status") in ("official", "de_facto_official")
              or v.get("population_percent", 0.0) >= min_share]
    picked.sort(key=lambda x: (-x[1], x[0]))
    return tuple(lang for lang, _ in picked)


@functools.lru_cache(maxsize=None)
def script_of_language(lang: str) -> str:
    """The CLDR script code (Latn, Arab, Hani, ...) a language is written in by default."""
    from babel.core import get_global

    likely = get_global("likely_subtags")
    full = likely.get(lang) or likely.get(lang.split("_")[0]) or ""
    parts = full.split("_")
    if len(parts) >= 2 and len(parts[1]) == 4:
        return parts[1]
    if len(lang.split("_")) > 1 and len(lang.split("_")[1]) == 4:
        return lang.split("_")[1]
    return "Latn"


def _exemplars(country: str, kind: int) -> set[str]:
    """Exemplar set `kind` (0 standard, 1 auxiliary) of the country's languages, each in the
    country's variant where CLDR has one."""
    icu = _icu()
    out: set[str] = set()
    for lang in languages(country):
        loc = LANGUAGE_STANDINS.get(lang, lang)
        out |= icu.letters(f"{loc}_{country}", kind) or icu.letters(loc, kind)
    return out


@functools.lru_cache(maxsize=None)
def allowed_letters(country: str) -> frozenset[str]:
    """Every letter a name of `country` may use (standard and auxiliary exemplars)."""
    ascii_letters = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
    return frozenset(ascii_letters | _exemplars(country, 0) | _exemplars(country, 1))


@functools.lru_cache(maxsize=None)
def standard_letters(country: str) -> frozenset[str]:
    """The letters of the alphabets of a country's languages (standard exemplars only)."""
    return frozenset(_exemplars(country, 0))


@functools.lru_cache(maxsize=None)
def writes_han(country: str) -> bool:
    return any(script_of_language(lang) in ("Hani", "Hans", "Hant", "Jpan")
               for lang in languages(country))


def _is_han(ch: str) -> bool:
    return unicodedata.name(ch, "").startswith("CJK")


def foreign_letters(name: str, country: str) -> str:
    """The letters of `name` that the country's languages do not use ("" when none).

    Compared in NFC, so that a letter typed with a combining accent counts as the letter
    it makes; combining marks that stay apart (vowel signs, harakat) must be in the sets.
    """
    allowed = allowed_letters(country)
    han = writes_han(country)
    bad = []
    for ch in unicodedata.normalize("NFC", name):
        if not (ch.isalpha() or unicodedata.category(ch)[0] == "M"):
            continue
        if ch in allowed or (han and _is_han(ch)):
            continue
        if unicodedata.category(ch)[0] == "M" and allowed_marks(country, ch):
            continue
        bad.append(ch)
    return "".join(bad)


@functools.lru_cache(maxsize=None)
def allowed_marks(country: str, mark: str) -> bool:
    """A combining mark is allowed when some allowed letter decomposes with it (Indic vowel
    signs and the like are listed as such in the sets, and found there directly)."""
    return any(mark in unicodedata.normalize("NFD", ch) for ch in allowed_letters(country))
