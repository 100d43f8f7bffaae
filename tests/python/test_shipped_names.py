"""End-to-end checks of the shipped names file and balanced parameters.

The bank and the balanced parameters are built once per process, so the checks run in a fresh
interpreter pointed at the files in data/ (whatever data directory the build was given).
"""

import json
import os
import pathlib
import subprocess
import sys
import textwrap

import pytest

import vantor

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
# A names file built elsewhere is checked before it replaces the shipped one.
NAMES = pathlib.Path(os.environ.get("VANTOR_NAMES_PARQUET") or DATA / "first_names.parquet")
PARAMS = DATA / "balanced_params.json"


def run_fresh(code, env):
    """Runs code in a new interpreter that imports the same vantor package as this one."""
    parent = os.path.dirname(os.path.dirname(os.path.abspath(vantor.__file__)))
    full_env = dict(os.environ)
    full_env.update(env)
    full_env["PYTHONPATH"] = os.pathsep.join(p for p in (parent, full_env.get("PYTHONPATH")) if p)
    return subprocess.run([sys.executable, "-c", textwrap.dedent(code)], env=full_env,
                          capture_output=True, text=True, timeout=300)


# Genders that national name statistics give (US Social Security baby names, INE Spain,
# Serbia's and Nigeria's registries); the names file once had each of them wrong or missing.
GENDERS = {
    ("Santosh", "IN"): "m",
    ("Aleksa", "RS"): "m",
    ("Andrea", "US"): "f",
    ("Noa", "ES"): "f",
    ("Belay", "ET"): "m",
    ("Oluwaseun", "NG"): "u",
    ("Temitope", "NG"): "u",
    ("Mohammed", "GB"): "m",
    ("Muhammad", "DE"): "m",
    ("Bjørn", "NO"): "m",
    ("Peter", "DK"): "m",
    ("Yuta", "JP"): "m",
    ("Sidsel", "DK"): "f",
    ("Sidsel", "NO"): "f",
    ("Rizky", "ID"): "m",
    ("José", "MX"): "m",
    # Mina is a Coptic man's name in Egypt, Elia an Italian boy's name (ISTAT), and these
    # Indonesian and Bangladeshi names are men's (Dukcapil; Nurul Islam, Nurul Haque)
    ("Mina", "EG"): "m",
    ("Elia", "IT"): "m",
    ("Agus", "ID"): "m",
    ("Yudi", "ID"): "m",
    ("Indra", "ID"): "m",
    ("Bima", "ID"): "m",
    ("Nurul", "BD"): "m",
    # Minh alone is a Vietnamese man's name
    ("Minh", "VN"): "m",
}
# The country with most bearers of a characteristic name comes first, and no country whose
# list was copied from another one is among the first three.
COUNTRIES = {
    "Petr": ({"CZ", "RU"}, {"IR"}),
    "Zdeněk": ({"CZ"}, {"IR"}),
    "Tomáš": ({"CZ", "SK"}, {"IR"}),
    "Olga": ({"RU", "UA", "BY", "KZ"}, set()),
    "João": ({"BR", "PT"}, {"MU"}),
    "Gonçalo": ({"PT"}, {"MU"}),
    "Moshe": ({"IL"}, {"PS"}),
    "Siti": ({"ID", "MY", "SG", "BN"}, {"TW"}),
    "Oluwaseun": ({"NG"}, set()),
}
# Names the source had lost in these countries (it lists a name only where most of its
# bearers live): Muhammad is the most given boys' name of England and Wales.
PRESENT = [("Mohammed", "GB"), ("Muhammad", "GB"), ("Mohammed", "DE"), ("Bjørn", "NO"),
           ("Bjørn", "DK"), ("Peter", "DK"), ("Karl", "SE"), ("José", "ES"), ("José", "MX"),
           ("Jesús", "MX"), ("João", "BR"), ("Antônio", "BR"), ("António", "PT")]
# Entries of the source's first-name field that are no first names in these countries:
# kinship words ("mother of", "father of"), a Khmer kinship word, Arabic in presentation
# forms and teknonyms typed as one word, "unknown", accents strewn over a name, a name cut before its particle or after an initial,
# Vietnamese middle names, Chinese surnames, nicknames and pet names, English names in
# China's pinyin list, the first syllable of a French name.
ABSENT = [("ام", "EG"), ("ابو", "EG"), ("Um", "JO"), ("ام محمد", "JO"), ("បង", "KH"),
          ("ﺍﺣﻤﺪ", "EG"), ("Ähmëd", "EG"), ("Francisca De", "SV"), ("Jose A", "PR"),
          ("Van", "VN"), ("Thi", "VN"), ("Wang", "CN"), ("Zhang", "CN"), ("Lupita", "MX"),
          ("Mafer", "MX"), ("Mary", "MX"), ("Paco", "ES"), ("Elaine", "CN"), ("Alisa", "CN"),
          ("Cici", "CN"), ("So", "FR"), ("Sa", "FR"), ("Lolo", "EG"), ("Princess", "EG"),
          ("فوفو", "SA"), ("ابومحمد", "SA"), ("مجهول", "EG")]
# Spellings without the accent that Spanish and Portuguese always write: their bearers are
# counted under the accented name, so the file has no row of its own for them there (a
# look-up still finds José for Jose, since it ignores accents). Portuguese writes Sofia,
# Brazil Maria, English Jose; and one accented name has one row in France, Turkey,
# Czechia and Canada too (Éric, İbrahim, Tomáš, Stéphane).
UNACCENTED = [("Jose", "MX"), ("Jose", "ES"), ("Jesus", "MX"), ("Joao", "BR"),
              ("Jose Luis", "ES"), ("Miguel Angel", "MX"), ("Antonio", "PT"), ("Maria", "MX"),
              ("Maria", "ES"), ("Eric", "FR"), ("Ibrahim", "TR"), ("Tomas", "CZ"),
              ("Stephane", "CA")]
ACCENT_RIGHT = [("Sofia", "PT"), ("María", "ES"), ("Maria", "BR"), ("Jose", "US"), ("Luis", "MX"),
                ("Éric", "FR"), ("İbrahim", "TR"), ("Tomáš", "CZ")]
# The second review's entries that are no first names where they were: words, phrases,
# titles, kinship terms, married forms, surnames, a name with a surname; and short forms
# ranked beside their formal name.
REVIEW_ABSENT = [
    ("None", "MA"), ("امي", "IQ"), ("خادمة", "IQ"), ("Nieznany", "PL"), ("Ksiądz", "PL"),
    ("Rodina", "CZ"), ("মোঃ", "BD"), ("Cik", "MY"), ("Comrade", "NG"), ("Unruly", "JM"),
    ("Sándorné", "HU"), ("Ole Hansen", "DK"), ("Jorge Pereira", "PT"),
    ("Katarzyna Ireneusz", "PL"), ("Nagy", "HU"), ("Owusu", "GH"), ("Mensah", "GH"),
    ("Oliveira", "PT"), ("Russo", "IT"), ("Исаев", "RU"), ("Khan", "AF"), ("Syed", "SA"),
    ("Kasia", "PL"), ("Honza", "CZ"), ("Simo", "MA"), ("Gio", "GE"), ("ابوعمار", "EG"),
    ("نظری", "IR"), ("Sato", "JP"), ("Szunyogh", "HU"),
    # a Portuguese family name, a Sinhala name counted in Japan, a Maghrebi pet form of Amina
    ("Jesus", "PT"), ("Jesús", "PT"), ("Thilina", "JP"), ("Nina", "DZ"),
    ("Mbok", "TW"),     # Javanese "mother", in Taiwan's list of Indonesian workers
    ("Angel", "BD"),    # a Bengali pet name (daknam), not the registered name
]
# Names that are also words stay (their gender dictionary and their bearers say so).
WORDS_THAT_ARE_NAMES = [("Rose", "GB"), ("Nadia", "FR"), ("Iman", "MA"), ("Deniz", "TR"),
                        ("Grace", "NG"), ("Amal", "MA"), ("Hope", "US"), ("Joy", "NG")]
# Names a whole region bears that the source left out of these countries, with the least
# share of the country's bearers they hold.
COMMON = [("Mohammed", "IN", 1e-3), ("Muhammad", "IN", 1e-3), ("Fatima", "IN", 5e-4),
          ("Agus", "ID", 1e-3), ("Muhammad", "ID", 1e-3), ("Sri", "ID", 1e-3),
          ("Abebe", "ET", 1e-3), ("Tigist", "ET", 1e-3), ("Jean", "CA", 1e-3),
          ("Назар", "UA", 5e-4), ("Остап", "UA", 5e-4)]
# Countries without open name statistics of their own have no invented list.
NO_OWN_LIST = ("LK", "KG", "TJ", "UZ", "PK", "KE", "TH", "AU")


@pytest.fixture(scope="module")
def answers():
    out = run_fresh(
        """
        import json
        from vantor import _native as n
        v = n.Vantor(1)
        fr = [v.first_name_real("FR", "f") for _ in range(200)]
        res = {
            "countries": n.available_countries(),
            "maria_es": n.homophones("Maria", "ES"),
            "maria_es_balanced": n.homophones("Maria", "ES", method="balanced"),
            "methods": {m: n.homophones("Dmitriy", "RU", method=m, top=20)
                        for m in ("metaphone", "ipa", "levenshtein", "balanced")},
            "andrea": {c: n.infer_gender_real("Andrea", c) for c in ("IT", "ES", "MX")},
            "genders": {x: n.infer_gender_real(x, c) for x, c in
                        (("Giuseppe", "IT"), ("Sophie", "FR"), ("Hans", "DE"),
                         ("Yuki", "JP"), ("Olga", "RU"), ("Mohamed", "EG"))},
            "sven": n.detect_country("Sven"),
            "kofi": n.detect_country("Kofi", top=3),
            "fr_f": fr,
            "fr_f_genders": [n.infer_gender_real(x, "FR") for x in fr],
            "jp_m": [v.first_name_real("JP", "m") for _ in range(20)],
            "any": v.first_name_real(),
            "like": v.first_name_like_real("Pierre", "FR"),
            "facts": {f"{x} {c}": n.infer_gender_real(x, c) for x, c in GENDER_CASES},
            "tops": {x: [c for c, _ in n.detect_country(x, top=3)] for x in COUNTRY_CASES},
            "present": {f"{x} {c}": [k for k, _ in n.detect_country(x, top=200)]
                        for x, c in PRESENT},
            "absent_countries": {x: [k for k, _ in n.detect_country(x, top=200)]
                                 for x, _ in ABSENT},
        }
        print(json.dumps(res))
        """.replace("GENDER_CASES", repr(list(GENDERS)))
           .replace("COUNTRY_CASES", repr(list(COUNTRIES)))
           .replace("ABSENT", repr(ABSENT)).replace("PRESENT", repr(PRESENT)),
        {"VANTOR_NAMES_PARQUET": str(NAMES), "VANTOR_BALANCED_PARAMS": str(PARAMS)},
    )
    assert out.returncode == 0, out.stderr
    return json.loads(out.stdout)


def test_file_layout():
    """Column names and Arrow types as the bank reads them, zstd, an embedded Arrow schema."""
    pq = pytest.importorskip("pyarrow.parquet")
    pa = pytest.importorskip("pyarrow")
    f = pq.ParquetFile(NAMES)
    assert b"ARROW:schema" in f.metadata.metadata
    schema = f.schema_arrow
    utf8 = pa.utf8()
    dict_utf8 = pa.dictionary(pa.int32(), pa.utf8())
    for col in ("name", "name_ascii", "country_code", "gender", "phonetic", "kalvo_ipa"):
        assert schema.field(col).type in (utf8, dict_utf8), col
    for col in ("frequency", "country_share"):
        assert schema.field(col).type == pa.float32(), col
    md = f.metadata
    codecs = {md.row_group(i).column(j).compression
              for i in range(md.num_row_groups) for j in range(md.num_columns)}
    assert codecs == {"ZSTD"}
    assert 1_000_000 < NAMES.stat().st_size < 40_000_000


def test_file_content():
    """Every row is a usable observation: known gender, positive weights, ISO-style codes,
    shares adding up to 1 per country, and (almost) every name with a code and an IPA."""
    pq = pytest.importorskip("pyarrow.parquet")
    t = pq.read_table(NAMES).to_pydict()
    n = len(t["name"])
    assert set(t["gender"]) == {"m", "f"}
    assert all(len(c) == 2 and c.isupper() and c.isascii() for c in set(t["country_code"]))
    assert min(t["frequency"]) > 0 and min(t["country_share"]) > 0
    assert all(x.isascii() for x in t["name_ascii"])
    share = {}
    for c, s in zip(t["country_code"], t["country_share"]):
        share[c] = share.get(c, 0.0) + s
    assert all(abs(s - 1.0) < 1e-3 for s in share.values()), share
    assert sum(1 for x in t["phonetic"] if x) / n > 0.99
    assert sum(1 for x in t["kalvo_ipa"] if x) / n > 0.95
    # pools are read in file order: rows come by country, gender, then falling frequency
    keys = list(zip(t["country_code"], t["gender"]))
    assert keys == sorted(keys)
    for i in range(1, n):
        if keys[i] == keys[i - 1]:
            assert t["frequency"][i] <= t["frequency"][i - 1]
    # IPA uses the symbols of the similarity table, almost without exception
    table = set("abdefghijklmnopqrstuvwxyzæçðøħŋœɐɑɔəɛɡɣɥɪɭɯɱɲɴɸɹɾʁʃʊʒʔʕθχ")
    chars = [ch for x in t["kalvo_ipa"] for ch in x]
    assert sum(ch in table for ch in chars) / len(chars) > 0.995


def test_balanced_params_file():
    doc = json.loads(PARAMS.read_text(encoding="utf-8"))
    rows = [doc["_default"], *doc.get("countries", {}).values()]
    for row in rows:
        assert set(row) == {"w_ipa", "min", "cap"}
        assert isinstance(row["cap"], int) and row["cap"] >= 0
        assert 0.0 <= row["w_ipa"] <= 1.0 and 0.0 <= row["min"] <= 1.0
    assert all(len(c) == 2 for c in doc.get("countries", {}))


def test_available_countries(answers):
    countries = answers["countries"]
    assert len(countries) >= 100
    assert countries == sorted(countries)
    for c in ("US", "GB", "FR", "DE", "ES", "IT", "RU", "JP", "CN", "BR", "IN", "EG", "NG"):
        assert c in countries


def test_homophones_maria(answers):
    for key in ("maria_es", "maria_es_balanced"):
        res = answers[key]
        names = [r[0] for r in res]
        # Spain writes María: the unaccented spelling finds that one row
        assert "María" in names and "Maria" not in names, (key, names)
        assert all(0 < r[1] <= 1 for r in res)
        assert all(0 <= r[2] <= 1 for r in res)
        assert sum(r[1] for r in res) <= 1 + 1e-9


@pytest.mark.parametrize("method", ["metaphone", "ipa", "levenshtein", "balanced"])
def test_homophones_transliterations(answers, method):
    """Romanisations of one Russian name find each other by every method."""
    names = {r[0] for r in answers["methods"][method]}
    assert len(names & {"Dmitry", "Dmitri", "Dmitrii", "Dmitrij"}) >= 1, names


def test_infer_gender(answers):
    assert answers["andrea"] == {"IT": "m", "ES": "f", "MX": "f"}
    sensible = {"Giuseppe": {"m"}, "Sophie": {"f"}, "Hans": {"m"}, "Yuki": {"u", "f"},
                "Olga": {"f"}, "Mohamed": {"m"}}
    assert {x: g in sensible[x] for x, g in answers["genders"].items()} == \
        {x: True for x in sensible}, answers["genders"]


def test_detect_country(answers):
    sven = answers["sven"]
    assert 1 <= len(sven) <= 5
    assert sven[0][0] in ("DE", "SE", "NL", "NO", "DK", "CH", "BE")
    assert {c for c, _ in sven} & {"DE", "SE", "NO", "DK", "NL"}
    assert all(a[1] >= b[1] for a, b in zip(sven, sven[1:]))
    assert sum(s for _, s in sven) <= 1 + 1e-9
    assert answers["kofi"][0][0] == "GH"


def test_first_name_real(answers):
    fr = answers["fr_f"]
    assert all(isinstance(x, str) and x for x in fr)
    assert len(set(fr)) > 50  # a real spread of names, weighted but not one name
    assert sum(g in ("f", "u") for g in answers["fr_f_genders"]) >= 0.95 * len(fr)
    assert all(isinstance(x, str) and x for x in answers["jp_m"])
    assert isinstance(answers["any"], str) and answers["any"]
    assert answers["like"] != "Pierre" and isinstance(answers["like"], str)


@pytest.mark.parametrize("case", sorted(GENDERS), ids=" ".join)
def test_known_genders(answers, case):
    name, country = case
    assert answers["facts"][f"{name} {country}"] == GENDERS[case]


@pytest.mark.parametrize("name", sorted(COUNTRIES))
def test_characteristic_countries(answers, name):
    right, never = COUNTRIES[name]
    top = answers["tops"][name]
    assert top and top[0] in right, top
    assert not set(top) & never, top


@pytest.mark.parametrize("case", PRESENT, ids=" ".join)
def test_names_the_source_lost(answers, case):
    name, country = case
    assert country in answers["present"][f"{name} {country}"]


@pytest.mark.parametrize("case", ABSENT, ids=" ".join)
def test_entries_that_are_no_names(answers, case):
    """The entry is no name in that country: unknown there, or known only elsewhere."""
    name, country = case
    assert country not in answers["absent_countries"][name]


@pytest.fixture(scope="module")
def columns():
    """The columns of the names file that the checks below read, read once."""
    pq = pytest.importorskip("pyarrow.parquet")
    return pq.read_table(NAMES, columns=["name", "name_ascii", "country_code", "gender",
                                         "frequency", "kalvo_ipa"]).to_pydict()


def test_bearers_within_population(columns):
    """`frequency` estimates bearers: no country holds more than its people (figures:
    GeoNames, rounded up), and the thin Nordic lists are filled."""
    t = columns
    total = {}
    for c, f in zip(t["country_code"], t["frequency"]):
        total[c] = total.get(c, 0.0) + f
    people = {"SA": 34e6, "EG": 99e6, "US": 328e6, "SE": 10.2e6, "NO": 5.4e6, "DK": 5.9e6,
              "MT": 0.5e6, "LU": 0.62e6, "JP": 127e6}
    for c, n in people.items():
        assert total[c] <= n, (c, total[c])
    for c in ("SE", "NO", "DK", "JP"):
        assert total[c] >= 0.5 * people[c], (c, total[c])


def test_one_row_per_accented_name(columns):
    t = columns
    present = set(zip(t["name"], t["country_code"]))
    assert not present & set(UNACCENTED), sorted(present & set(UNACCENTED))
    assert set(ACCENT_RIGHT) <= present, sorted(set(ACCENT_RIGHT) - present)


# Native names and the Latin form their country gives them (its passports' system, or the
# spelling its people type most), where a letter-by-letter reading is wrong: Dimit'r,
# TaiLang for 智子, mhmd for محمد, msh for משה.
NATIVE = [("UA", "Микола", "Mykola"), ("UA", "Ольга", "Olha"), ("BY", "Сяргей", "Siarhei"),
          ("MK", "Билјана", "Biljana"), ("MK", "Ѓорѓи", "Gjorgji"), ("GR", "Γιώργος", "Giorgos"),
          ("BG", "Димитър", "Dimitar"), ("BG", "Христо", "Hristo"), ("RU", "Игорь", "Igor"),
          ("JP", "智子", "Tomoko"), ("IL", "משה", "Moshe"), ("EG", "محمد", "Mohamed"),
          ("SA", "محمد", "Muhammad")]


def test_names_in_the_script_their_country_writes(columns):
    """Ukraine, Belarus and North Macedonia have their names in Cyrillic; romanised Greek
    and Bulgarian names count towards the native spelling; a Hebrew name sounds like its
    Latin spelling."""
    t = columns
    rows = list(zip(t["country_code"], t["name"], t["name_ascii"], t["frequency"],
                    t["kalvo_ipa"]))
    ascii_of = {(c, n): a for c, n, a, _, _ in rows}
    assert [ascii_of.get((c, n)) for c, n, _ in NATIVE] == [a for _, _, a in NATIVE]
    latin = {}
    for c, n, _, f, _ in rows:
        if c in ("UA", "BY", "MK", "GR", "BG"):
            share = latin.setdefault(c, [0.0, 0.0])
            share[n.isascii()] += f
    assert {c: v[1] for c, v in latin.items() if c in ("UA", "BY", "MK")} == {
        "UA": 0.0, "BY": 0.0, "MK": 0.0}
    assert all(latin[c][1] < 0.2 * sum(latin[c]) for c in ("GR", "BG")), latin
    ipa = {(c, n): i for c, n, _, _, i in rows}
    assert ipa[("IL", "משה")] == ipa[("IL", "Moshe")] != ""


def test_review_entries_gone_and_names_that_are_words_stay(columns):
    present = set(zip(columns["name"], columns["country_code"]))
    assert not present & set(REVIEW_ABSENT), sorted(present & set(REVIEW_ABSENT))
    assert set(WORDS_THAT_ARE_NAMES) <= present, sorted(set(WORDS_THAT_ARE_NAMES) - present)


def test_common_names_with_their_weight(columns):
    share = {}
    for n, c, f in zip(columns["name"], columns["country_code"], columns["frequency"]):
        share[(n, c)] = share.get((n, c), 0.0) + f
        share[c] = share.get(c, 0.0) + f
    low = [(n, c) for n, c, least in COMMON if share.get((n, c), 0.0) < least * share[c]]
    assert not low, low


def test_no_invented_lists(columns):
    assert not set(NO_OWN_LIST) & set(columns["country_code"])


def test_vietnamese_names_have_their_gender(columns):
    genders = {}
    for n, c, g in zip(columns["name"], columns["country_code"], columns["gender"]):
        if c == "VN":
            genders.setdefault(n, set()).add(g)
    both = [n for n, g in genders.items() if len(g) == 2]
    assert len(both) <= 0.1 * len(genders), sorted(both)
