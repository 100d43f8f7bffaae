"""Checks that the people, trades and firms of a locale read as the country writes them.

    word_checks(code, locale) -> [(check, figure, passed), ...]

Each check reads the shipped lists; the engine draws every entry of a list alike, so an
entry's share of its list is its share of the draws.

- surnames.skew: where a national statistic is cited (localedata.names.SURNAME_SHARES), the
  commonest surname and the three commonest together take their cited share of the draws,
  within a factor of 1.5; elsewhere the list is not flat (the commonest entry at least FLAT
  times as common as the median one).
- first_names.skew: first names of each gender are not flat.
- jobs.regional: no job title of another variant of the language (Spain's fontanero in
  Mexico, Britain's lorry driver in Australia, France's professeure des écoles in Quebec).
- company.forms: no legal form of another country (PLC in Australia, ذ.م.م in Egypt).
- company.join: Hebrew joins two names with ו, not the object marker את.
- company.genitive: Finnish town names in firms are in the genitive the language forms
  (Turun, not Turkun), and none is made by appending a letter to a drawn town.
- surnames.gender: the male and female surname lists of languages whose surnames inflect
  hold the forms of their gender (Аліна Волошина, not Волошин).
"""

from __future__ import annotations

import collections
import re

# Words of another variant that a locale's job list must not hold, by locale prefix.
_SPAIN = {"Fontanero", "Fontanera", "Contable", "Camarero", "Camarera", "Dependiente", "Dependienta",
          "Conductor de autobús", "Conductora de autobús"}
_BRITAIN = {"Lorry Driver", "Pub Landlord"}
_BRITAIN_ONLY = {"Estate Agent", "Teaching Assistant", "Joiner"}
_FRANCE = {"Professeur des écoles", "Professeure des écoles", "Experte-comptable"}
_FRANCE_CA = {"Expert-comptable", "Kinésithérapeute", "Agent immobilier", "Agente immobilière", "Chauffeur routier",
              "Chauffeuse routière", "Médecin généraliste"}
REGIONAL_JOBS = {
    **{c: _SPAIN for c in ("es_MX", "es_AR", "es_CL", "es_CO", "es_PE", "es_VE", "es_EC", "es_BO", "es_PY", "es_UY",
                           "es_CR", "es_PA", "es_GT", "es_HN", "es_SV", "es_NI", "es_DO", "es_CU", "es_PR")},
    "en_AU": _BRITAIN | _BRITAIN_ONLY, "en_NZ": _BRITAIN | _BRITAIN_ONLY, "en_IN": _BRITAIN, "en_IE": _BRITAIN,
    "en_NG": _BRITAIN,
    "fr_CA": _FRANCE | _FRANCE_CA, "fr_BE": _FRANCE, "fr_CH": _FRANCE,
    **{c: {"Pub Landlord"} for c in ("en_ZA", "en_KE", "en_GH", "en_UG", "en_PK", "en_JM", "en_MT", "en_SG")},
    "it_CH": {"Carabiniere", "Carabiniera", "Commercialista"},
    "nl_BE": {"Fysiotherapeut", "Beleidsmedewerker", "Ober"},
}

# Legal forms and the countries whose law has them.
COMPANY_FORMS = {
    "Pty Ltd": "AU", "(Pty) Ltd": "ZA", "Pte. Ltd.": "SG", "Pte Ltd": "SG", "PLC": "GB IE NG",
    "LLP": "GB IN US SG", "LLC": "US", "Pvt. Ltd.": "IN", "(Private) Limited": "PK", "(Pvt.) Ltd.": "PK",
    "Sdn. Bhd.": "MY", "Inc.": "US CA PH ZA", "Corp.": "US CA PH", "DAC": "IE", "p.l.c.": "MT",
    "ذ.م.م": "AE SA KW QA BH OM JO LB SY PS IQ YE LY", "ش.ذ.م.م": "EG MA DZ TN",
    "EIRELI": "BR", "Ltda.": "BR", "S.A.S.": "CO AR UY MX PE CL BO PY EC VE CR PA GT HN SV NI DO CU PR FR",
}


# A list is flat when its commonest entry is less than this many times as common as its
# median one (a list of a dozen names falling off by rank reaches about 2).
FLAT = 1.5


def _share(lst: list[str], names) -> float:
    names = set(names)
    return sum(1 for x in lst if x in names) / len(lst) if lst else 0.0


def _flatness(lst: list[str]) -> tuple[float, float]:
    c = collections.Counter(lst)
    counts = sorted(c.values())
    return counts[-1], counts[len(counts) // 2]


def _last_key(code: str):
    from .locales import LOCALES
    from .names import LAST_ALIAS

    for row in LOCALES:
        if row[0] == code:
            return LAST_ALIAS.get(row[4], row[4])
    return None


def skew_checks(code: str, locale: dict) -> list[tuple[str, str, bool]]:
    from .names import SURNAME_SHARES

    p = locale.get("person", {})
    out = []
    last = p.get("last_names") or []
    key = _last_key(code)
    if last and key in SURNAME_SHARES:
        src, cited = SURNAME_SHARES[key]
        top = sorted(cited, key=lambda x: -cited[x])[:3]
        want1, want3 = cited[top[0]] / 100, sum(cited[x] for x in top) / 100
        got1, got3 = _share(last, [top[0]]), _share(last, top)
        ok = all(w / 1.5 <= g <= w * 1.5 for w, g in ((want1, got1), (want3, got3)))
        out.append(("surnames.skew", f"{top[0]} {100 * got1:.1f} % (cited {100 * want1:.1f} %, {src}), "
                    f"{'/'.join(top)} {100 * got3:.1f} % (cited {100 * want3:.1f} %)", ok))
    elif last and len(set(last)) >= 10:
        hi, mid = _flatness(last)
        out.append(("surnames.skew", f"commonest {hi / mid:.1f}x the median entry", hi >= FLAT * mid))
    for g in ("male", "female"):
        lst = p.get("first_names_" + g) or []
        if len(set(lst)) >= 10:
            hi, mid = _flatness(lst)
            out.append(("first_names.skew", f"{g}: commonest {hi / mid:.1f}x the median entry", hi >= FLAT * mid))
    # Both checks of first names in one row.
    rows = [r for r in out if r[0] == "first_names.skew"]
    out = [r for r in out if r[0] != "first_names.skew"]
    if rows:
        out.append(("first_names.skew", "; ".join(r[1] for r in rows), all(r[2] for r in rows)))
    return out


# Finnish genitives of place names: the final elements of compounds, then whole names that
# change their stem, then the rule for the rest (a vowel takes -n).
_FI_ELEMENTS = [("järvi", "järven"), ("joki", "joen"), ("mäki", "mäen"), ("lahti", "lahden"), ("niemi", "niemen"),
                ("koski", "kosken"), ("salmi", "salmen"), ("saari", "saaren"), ("ranta", "rannan"),
                ("linna", "linnan"), ("pudas", "putaan"), ("kangas", "kankaan"), ("kaupunki", "kaupungin"),
                ("vesi", "veden"), ("lampi", "lammen"), ("nummi", "nummen"), ("salo", "salon"), ("kylä", "kylän"),
                ("pää", "pään"), ("suu", "suun"), ("maa", "maan"), ("virta", "virran"), ("harju", "harjun"),
                ("lahti", "lahden"), ("selkä", "selän"), ("kallio", "kallion")]
_FI_WHOLE = {"Turku": "Turun", "Helsinki": "Helsingin", "Kemi": "Kemin", "Pori": "Porin", "Varkaus": "Varkauden",
             "Raahe": "Raahen", "Kempele": "Kempeleen", "Lieto": "Liedon", "Tampere": "Tampereen",
             "Mikkeli": "Mikkelin", "Kajaani": "Kajaanin", "Iisalmi": "Iisalmen", "Kirkkonummi": "Kirkkonummen",
             "Uusikaupunki": "Uudenkaupungin", "Naantali": "Naantalin", "Rovaniemi": "Rovaniemen",
             "Seinäjoki": "Seinäjoen", "Valkeakoski": "Valkeakosken", "Riihimäki": "Riihimäen",
             "Haukipudas": "Haukiputaan", "Ylöjärvi": "Ylöjärven", "Nurmijärvi": "Nurmijärven"}


def fi_genitive(town: str) -> str | None:
    if town in _FI_WHOLE:
        return _FI_WHOLE[town]
    low = town.lower()
    for nom, gen in _FI_ELEMENTS:
        if low == nom:
            return gen.capitalize()
        if low.endswith(nom):
            return town[: len(town) - len(nom)] + gen
    if re.search("[aeouyäö]$", low) and not re.search("[^aeiouyäö]i$", low):
        return town + "n"
    return None


# Towns whose genitive the company names may carry: those of the locale's list and the
# largest towns (the firms' own list).
_FI_TOWNS = ("Helsinki Espoo Tampere Vantaa Oulu Turku Jyväskylä Kuopio Lahti Pori Kouvola Joensuu Lappeenranta "
             "Hämeenlinna Vaasa Seinäjoki Rovaniemi Mikkeli Kotka Salo Porvoo Kokkola Hyvinkää Lohja Järvenpää Rauma "
             "Kajaani Kerava Kirkkonummi Nurmijärvi Savonlinna Nokia Ylöjärvi Kangasala Riihimäki Raisio Imatra Kemi "
             "Tornio Iisalmi Varkaus Raahe Valkeakoski Uusikaupunki Naantali Haukipudas Kempele Lieto Sipoo Pirkkala "
             "Lempäälä Kaarina Tuusula Kuusamo Forssa Kaukajärvi").split()


def company_checks(code: str, locale: dict) -> list[tuple[str, str, bool]]:
    comp = locale.get("company", {})
    formats, suffixes = comp.get("formats", []), comp.get("company_suffixes", [])
    cc = code.split("_")[1] if "_" in code else None
    out = []
    if cc:
        texts = suffixes + formats
        foreign = sorted({f for f, where in COMPANY_FORMS.items() for t in texts
                          if cc not in where.split() and re.search(r"(^|\s)" + re.escape(f) + r"($|\s)", t)})
        out.append(("company.forms", f"{len(foreign)} forms of another country"
                    + (f" e.g. {', '.join(foreign[:3])}" if foreign else ""), not foreign))
    if code.startswith("he_"):
        bad = [f for f in formats if re.search(r"\}\} את \{\{", f)]
        joined = sum(1 for f in formats if re.search(r"\}\} ו\{\{", f))
        out.append(("company.join", f"{len(bad)} of {len(formats)} patterns join names with את, {joined} with ו",
                    not bad))
    if code.startswith("fi_"):
        towns = set(locale.get("address", {}).get("cities", [])) | set(_FI_TOWNS)
        good = {fi_genitive(t) for t in towns} - {None}
        glued = [f for f in formats if re.search(r"\{\{city\}\}[a-zäö]", f)]
        words = [m.group(1) for f in formats for m in [re.match(r"([A-ZÄÖ][a-zäö-]+n) \{\{", f)] if m]
        wrong = sorted({w for w in words if w not in good})
        out.append(("company.genitive", f"{len(words)} town genitives, {len(wrong)} not the town's genitive"
                    + (f" e.g. {', '.join(wrong[:3])}" if wrong else "")
                    + (f"; {len(glued)} made by appending to a drawn town" if glued else ""),
                    not wrong and not glued))
    return out


# Endings of one gender only, per language: (male-only, female-only).
_SLAVIC_M = r"(ов|ев|ёв|єв|ін|ин|ын|ів|їв|ский|цкий|ской|ський|цький|ски|цки)$"
_SLAVIC_F = r"(ова|ева|ёва|єва|іна|ина|ына|іва|їва|ская|цкая|ська|цька|ска|цка)$"
GENDER_ENDINGS = {
    "ru": (_SLAVIC_M, _SLAVIC_F),
    "uk": (_SLAVIC_M, _SLAVIC_F),
    "be": (r"(аў|оў|ін|ын|скі|цкі)$", r"(ава|ова|іна|ына|ская|цкая)$"),
    "bg": (_SLAVIC_M, _SLAVIC_F),
    "mk": (_SLAVIC_M, _SLAVIC_F),
    "kk": (r"(ов|ев|ин|ұлы|улы)$", r"(ова|ева|ина|қызы|кызы)$"),
    "ky": (r"(ов|ев|уулу)$", r"(ова|ева|кызы)$"),
    "tg": (r"(ов|ев|зода)$", r"(ова|ева)$"),
    "uz": (r"(ov|ev)$", r"(ova|eva)$"),
    "tk": (r"(ow|ew)$", r"(owa|ewa)$"),
    "az": (r"(ov|yev|ev)$", r"(ova|yeva|eva)$"),
    "pl": (r"(ski|cki|dzki)$", r"(ska|cka|dzka)$"),
    "cs": (r"[^á]$", r"á$"),
    "sk": (r"[^áa]$", r"á$"),
    "lt": (r"(as|is|us|ys)$", r"(ienė|aitė|ytė|utė|iūtė|ė)$"),
    "lv": (r"(s|š)$", r"(?!)"),
    "el": (r"(?<!ου)ς$", r"(?!)"),
    "is": (r"son$", r"dóttir$"),
    "ga": (r"^(Ó|Mac|Mc) ", r"^(Ní|Nic|Uí|Bean) "),
}


def gender_checks(code: str, locale: dict) -> list[tuple[str, str, bool]]:
    p = locale.get("person", {})
    lang = code.split("_")[0]
    if "last_names_male" not in p or lang not in GENDER_ENDINGS:
        return []
    male_rx, female_rx = GENDER_ENDINGS[lang]
    m, f = set(p["last_names_male"]), set(p["last_names_female"])
    if lang in ("cs", "sk", "lt", "is"):
        # Every surname of these languages inflects: the female list must hold female forms.
        bad_f = sorted(x for x in f if not re.search(female_rx, x))
        bad_m = sorted(x for x in m if re.search(female_rx, x) and not re.search(male_rx, x))
    else:
        # Greek (Cypriot genitives such as Στυλιανού), Latvian (Zvaigzne) and the Slavic
        # adjectives leave some surnames alike in both genders: only a form of one gender
        # in the other's list is wrong.
        bad_f = sorted(x for x in f if re.search(male_rx, x))
        bad_m = sorted(x for x in m if re.search(female_rx, x))
    bad = bad_f + bad_m
    figure = f"{len(bad)} in the other gender's form" + (f" e.g. {', '.join(bad[:3])}" if bad else "")
    return [("surnames.gender", figure, not bad)]


def word_checks(code: str, locale: dict) -> list[tuple[str, str, bool]]:
    """Every check of this module for one locale, as (name, figure, passed)."""
    if "_" not in code:
        return []
    out = skew_checks(code, locale)
    banned = REGIONAL_JOBS.get(code)
    if banned is not None:
        jobs = set()
        for k in ("jobs", "jobs_male", "jobs_female"):
            jobs.update(locale.get("job", {}).get(k, []))
        bad = sorted(jobs & banned)
        out.append(("jobs.regional", f"{len(bad)} of another variant" + (f" e.g. {', '.join(bad[:3])}" if bad else ""),
                    not bad))
    out += company_checks(code, locale)
    out += gender_checks(code, locale)
    return out
