"""E-mail addresses, user names, host names and URLs of every shipped locale, read by
validators this project did not write (email-validator, urllib.parse)."""

import re
import urllib.parse

import pytest

from vantor import _native as n

email_validator = pytest.importorskip("email_validator")

DRAWS = 200
# A host name label: letters, digits and inner hyphens, at most 63 characters.
LABEL = re.compile(r"[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?")
USER = re.compile(r"[a-z0-9-]+(?:\.[a-z0-9-]+)?")


def drawn(code, formatter, seed=7):
    v = n.Vantor(seed)
    return [v.gen(code, formatter) for _ in range(DRAWS)]


def bad_emails(values):
    bad = []
    for value in values:
        try:
            email_validator.validate_email(value, check_deliverability=False)
        except email_validator.EmailNotValidError as e:
            bad.append((value, str(e)))
    return bad


def bad_hosts(values):
    return [h for h in values if not all(LABEL.fullmatch(label) for label in h.split("."))]


def bad_urls(values):
    bad = []
    for url in values:
        parts = urllib.parse.urlsplit(url)
        if parts.scheme not in ("http", "https") or not parts.hostname or bad_hosts([parts.hostname]):
            bad.append(url)
    return bad


def bad_users(values):
    return [u for u in values if not USER.fullmatch(u) or u.startswith(".")]


def fixed_words(values):
    # Every shipped locale has names that can be written in ASCII, so the fixed word that
    # stands in for a name that leaves nothing never shows.
    return [w for w in values if w == "example" or not LABEL.fullmatch(w)]


# formatter -> what must hold of every value it draws
FAMILIES = {
    "email": bad_emails,
    "safe_email": bad_emails,
    "free_email": bad_emails,
    "user_name": bad_users,
    "domain_name": bad_hosts,
    "domain_word": fixed_words,
    "hostname": bad_hosts,
    "url": bad_urls,
    "uri": bad_urls,
}


@pytest.mark.parametrize("formatter", sorted(FAMILIES))
def test_every_locale_draws_values_a_validator_accepts(formatter):
    failing = {}
    for code in n.locales():
        bad = FAMILIES[formatter](drawn(code, formatter))
        if bad:
            failing[code] = bad[:3]
    assert not failing, failing


def test_names_in_other_scripts_read_as_names():
    # Spot values of well-known romanisations: the first names and surnames of the
    # lists, written as their countries write them.
    expected = {
        "de_DE": {"mueller", "schroeder"},
        "ru_RU": {"aleksandr", "ivanov"},
        "el_GR": {"georgios", "papadopoulos"},
        "zh_CN": {"wang", "li", "zhang"},
        "hi_IN": {"rahul", "sharma"},
        "uk_UA": {"oleksandr", "shevchenko"},
        # The locales' own romanised forms, where a transform reads wrongly or not at all.
        "ja_JP": {"sato", "suzuki", "yoko"},
        "ko_KR": {"kim", "lee", "park"},
        "ar_EG": {"mohamed", "ahmed"},
        "ar_SA": {"alotaibi", "alqahtani"},
        "he_IL": {"david", "cohen"},
        "th_TH": {"somchai"},
        "km_KH": {"sok", "dara"},
        "si_LK": {"perera", "silva"},
    }
    for code, words in expected.items():
        v = n.Vantor(11)
        parts = set()
        for _ in range(3000):
            parts.update(re.split(r"[.\d]+", v.gen(code, "user_name")))
        assert words <= parts, (code, sorted(words - parts))
