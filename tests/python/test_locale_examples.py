"""Every value a native reader flagged in the second reading of the shipped locale data, as a
table: the locale, what was drawn (a formatter, or a list of the file), and the text that must
not come back. A row is the flaw as the reader saw it, so the table fails on the file they read
and passes once the lists are fixed; regular expressions stand for a kind of value (a subscriber
part starting with 0) where the reader quoted one drawn number. Rows the lists cannot fix yet
(a source is missing, or the flaw belongs to the phone or house-number ranges) are expected
failures that say why, and turn into failures of the table once they are fixed."""

import re

import pytest

from locale_support import read_locales

DRAWS = 3000

# (locale, formatter or "list:section.key", how it is matched, the bad text)
# eq: a whole drawn value; in: a part of one; re: a pattern searched in each value; person: a
# pattern whose two groups are a first name and a surname of the locale's own lists (a street
# named after an invented person); de_city: "<prefix> de <a town of the locale>" with a town the
# pattern matches, joined without the elision or contraction its language makes (rue de Le Havre,
# place de Arles; Portuguese towns take their article, Praça da Covilhã, so every town counts but
# a saint's, whose street is named after the saint);
# none: the formatter gives nothing.
EXAMPLES = [
    ("en_US", "city", "eq", "New South Memphis"),
    ("en_US", "city", "eq", "West Raleigh"),
    ("en_GB", "postcode", "re", r"^(TQ54|EC24|BF\d)"),
    ("de_DE", "city", "eq", "Neue Neustadt"),
    ("de_DE", "phone_number", "re", r"^(\+49 |0)\d{2,4} 0"),
    ("de_DE", "street_name", "person", r"^(\w+)-(\w+)-Straße$"),
    ("fr_FR", "street_name", "de_city", r"^([AEIOUÉÈÎ]|Le |Les )"),
    ("fr_CH", "street_name", "de_city", r"^([AEIOUÉÈÎ]|Le |Les )"),
    ("fr_FR", "city", "eq", "Juan"),
    ("es_ES", "city", "eq", "San Vicent del Raspeig"),
    ("es_ES", "city", "eq", "Centro"),
    ("es_ES", "city", "eq", "Santa Lucía"),
    ("es_MX", "job", "eq", "Contable"),
    ("es_MX", "job", "eq", "Fontanero"),
    ("es_MX", "job", "eq", "Dependienta"),
    ("es_MX", "city", "eq", "Heróica Zitácuaro"),
    ("pt_BR", "phone_number", "re", r"^\(\d\d\) [6-9]\d{3}-\d{4}$"),
    # São Paulo's 9 5xxx mobiles are in service; elsewhere a mobile starts 9 6-9.
    ("pt_BR", "phone_number", "re", r"^\((?!11)\d\d\) 9[0-5]\d{3}-\d{4}$"),
    ("pt_BR", "street_name", "person", r"^\S+ (\S+) (\S+)$"),
    ("it_IT", "city", "eq", "Milan"),
    ("it_IT", "city", "eq", "Cava Dè Tirreni"),
    ("ru_RU", "city", "eq", "Иванов"),
    ("ru_RU", "state", "eq", "Республика Удмуртия"),
    ("uk_UA", "name_female", "re", r" Волошин$"),
    ("uk_UA", "phone_number", "re", r"^0\d{4} 0"),
    ("pl_PL", "city", "eq", "Warsaw"),
    pytest.param("pl_PL", "first_name", "eq", "Jarosłav", marks=pytest.mark.xfail(
        strict=True, reason="a row of the first-name counts; the name lists have no spelling fix")),
    ("tr_TR", "city", "eq", "Sparta"),
    ("tr_TR", "city", "eq", "Istanbul"),
    ("tr_TR", "phone_number", "re", r"^\(0\d{3}\) 0"),
    ("tr_TR", "phone_number", "re", r"^(\+90 |0|\(0)392"),
    ("ar_EG", "city", "in", "سابقا"),
    # Egypt writes its limited company ش.ذ.م.م; the bare ذ.م.م is the Gulf's.
    ("ar_EG", "company", "re", r"(?<!ش\.)ذ\.م\.م"),
    ("ar_SA", "city", "in", "ی"),
    ("ar_SA", "city", "eq", "شخيب"),
    ("fa_IR", "city", "eq", "دو"),
    ("fa_IR", "phone_number", "re", r"^\+98 \d\d 0"),
    ("hi_IN", "company", "in", "जिला"),
    ("hi_IN", "city", "in", "जिला"),
    ("hi_IN", "city", "eq", "मुझफ्फरनगर"),
    ("bn_BD", "name", "re", r"^শ্রীমতী (ফাতেমা|নুসরাত|সুমাইয়া|তানিয়া|আয়েশা|খাদিজা)"),
    ("bn_BD", "street_name", "eq", "নেতাজি সুভাষ রোড"),
    ("ja_JP", "address", "re", r"ハイツ[1-9]\d{3}号室"),
    ("ja_JP", "phone_number", "re", r"^060-"),
    ("zh_CN", "address", "re", r"市(巷|大道|路|街)\d"),
    ("zh_CN", "address", "re", r"(北京|天津|上海|重庆)市\S+市"),
    ("zh_TW", "address", "re", r"路\d{4}巷"),
    ("ko_KR", "phone_number", "re", r"^010-[01]"),
    ("ko_KR", "phone_number", "re", r"^010-\d{3}-"),
    ("ko_KR", "street_address", "in", "고양시로"),
    ("vi_VN", "city", "eq", "Hanoi"),
    ("vi_VN", "city", "eq", "Cẩm Phả Mines"),
    ("vi_VN", "city", "in", "Ð"),
    ("vi_VN", "city", "eq", "Đưc Trọng"),
    ("vi_VN", "list:person.last_names", "eq", "Văn"),
    pytest.param("th_TH", "address", "re", r"ตำบลกะทู้(?!.*ภูเก็ต)", marks=pytest.mark.xfail(
        strict=True, reason="town and province of a Thai address are not drawn together")),
    ("id_ID", "street_address", "re", r"No\. \d+.*No\. \d+"),
    ("id_ID", "phone_number", "re", r"^0820-"),
    ("nl_NL", "state", "eq", "Aruba"),
    ("nl_NL", "state", "eq", "Sint Eustatius"),
    ("nl_NL", "state", "eq", "Bonaire"),
    ("nl_NL", "state", "eq", "Saba"),
    ("nl_NL", "state", "eq", "Sint Maarten"),
    ("nl_NL", "city", "eq", "Haag"),
    ("nl_NL", "street_name", "person", r"^(\w+) (.+?)(singel|straat|laan|weg|plein|gracht|kade)$"),
    ("sv_SE", "city", "eq", "Gothenburg"),
    ("sv_SE", "secondary_address", "re", r"^lgh \d{1,3}$"),
    ("el_GR", "city", "eq", "Χανίων"),
    ("el_GR", "phone_number", "re", r"^(\+30 )?(?!2|69|68[5789])\d"),
    ("he_IL", "company", "in", " את "),
    ("he_IL", "city", "eq", "א טיבה"),
    ("ka_GE", "city", "eq", "ხოლოდნაია რეჩკა"),
    ("ka_GE", "street_name", "in", "ჩავჩავაძის"),
    ("hy_AM", "city", "eq", "Յերեվան"),
    ("hy_AM", "phone_number", "re", r"^\(0\d+\) 0"),
    pytest.param("kk_KZ", "city", "eq", "Державин", marks=pytest.mark.xfail(
        strict=True, reason="the Kazakh name given for Derzhavinsk on purpose; no source says otherwise")),
    pytest.param("kk_KZ", "city", "eq", "Ленинский", marks=pytest.mark.xfail(
        strict=True, reason="the village's name of today needs a source")),
    ("sw_KE", "street_name", "eq", "Barabara ya Bagamoyo"),
    ("sw_KE", "street_name", "eq", "Mtaa wa Kariakoo"),
    ("zu_ZA", "state", "eq", "Kwazulu-Natal"),
    ("zu_ZA", "phone_number", "re", r"^0\d\d \d{3} \d{3}$"),
    ("en_NG", "job", "eq", "Pub Landlord"),
    pytest.param("en_NG", "phone_number", "re", r"^072", marks=pytest.mark.xfail(
        strict=True, reason="a range of the phone plan's own metadata")),
    ("en_AU", "address", "in", "Bendigo ACT"),
    ("en_AU", "job", "eq", "Lorry Driver"),
    ("en_AU", "company", "in", " PLC"),
    pytest.param("fr_CA", "street_address", "re", r"^\d{5}, ", marks=pytest.mark.xfail(
        strict=True, reason="five-digit civic numbers exist in Quebec; their share is the house-number spread")),
    ("fr_CA", "job", "eq", "Experte-comptable"),
    ("es_AR", "phone_number", "re", r"^(\+54 )?0?675"),
    ("es_AR", "job", "eq", "Fontanero"),
    ("cs_CZ", "city", "eq", "Prague"),
    ("cs_CZ", "city", "eq", "Pilsen"),
    ("hu_HU", "first_name", "eq", "Rezsö"),
    ("hu_HU", "state", "eq", "Nagykanizsa"),
    ("ro_RO", "prefix", "eq", "Dra."),
    pytest.param("ro_RO", "first_name", "eq", "Madalina", marks=pytest.mark.xfail(
        strict=True, reason="a row of the first-name counts; the name lists have no spelling fix")),
    ("ro_RO", "city", "eq", "Bucharest"),
    ("fi_FI", "company", "in", "Turkun"),
    ("fi_FI", "company", "in", "Kaukajärvin"),
    ("fi_FI", "company", "in", "Haukipudasn"),
    ("fi_FI", "city", "eq", "East Helsinki"),
    ("da_DK", "city", "eq", "Copenhagen"),
    ("da_DK", "city", "eq", "Århus"),
    ("da_DK", "city", "eq", "Smørumnedre"),
    ("sr_RS", "city", "eq", "Белград"),
    ("sr_RS", "city", "eq", "Равно-Село"),
    ("uz_UZ", "postcode", "re", r"^[3-9]"),
    ("uz_UZ", "last_name", "eq", "Juraev"),
    ("ur_PK", "address", "re", "[ڪٺ]"),
    pytest.param("am_ET", "city", "eq", "ባሌ ሀዋሳ", marks=pytest.mark.xfail(
        strict=True, reason="a town of 31,000 in the gazetteer; that it is no place needs a source")),
    ("ne_NP", "city", "eq", "भट्टराई डाँडा"),
    ("ms_MY", "street_address", "re", r"Jalan Abdul(,|$)"),
    ("ms_MY", "city", "eq", "Val Dor"),
    ("fil_PH", "state", "eq", "Compostela Valley"),
    ("fil_PH", "city", "in", "Paranaque"),
    ("en_NZ", "job", "eq", "Lorry Driver"),
    ("en_NZ", "phone_number", "re", r"^02\d \d{3} \d{5}$"),
    ("en_IN", "job", "eq", "Lorry Driver"),
    ("en_IE", "job", "eq", "Pub Landlord"),
    ("fr_BE", "job", "eq", "Experte-comptable"),
    ("fr_CH", "job", "eq", "Experte-comptable"),
    ("pt_PT", "first_name", "eq", "Juan"),
    ("pt_PT", "street_name", "de_city", r"^(?!Sant[oa] |São )"),
    pytest.param("bg_BG", "phone_number", "re", r"^(\+359 )?0?2 \d \d\d \d\d$", marks=pytest.mark.xfail(
        strict=True, reason="Sofia's short numbers come from the phone plan's metadata")),
    ("bg_BG", "company", "re", r" и .*ЕООД"),
    ("lo_LA", "city", "in", "  "),
    # What the reading found across locales.
    ("de_DE", "postcode", "re", r"^(05|11|43|62)"),
    ("zh_CN", "postcode", "re", r"^76"),
    ("en_AU", "postcode", "re", r"^(02\d\d|1\d{3}|5[89]\d\d|6[89]\d\d|7[89]\d\d|8\d{3}|9\d{3})$"),
    ("ja_JP", "address", "re", r"(?<!福島県)いわき市"),
    ("de_DE", "first_name_nonbinary", "none", ""),
    ("fr_FR", "first_name_nonbinary", "none", ""),
    # E-mail names are romanised by the engine, not by the lists: these rows guard what the
    # reader saw, and pass on the earlier file as well.
    ("fr_FR", "email", "re", r"franois|jrme|hlne|frdric"),
    ("ja_JP", "email", "re", r"^[.@\d]*@|@\."),
    ("ru_RU", "email", "re", r"^[.@\d]*@|@\."),
]


@pytest.fixture(scope="module")
def engine():
    from vantor import _native
    return _native.Vantor(20261215)


def _values(engine, locales, code, what):
    if what.startswith("list:"):
        section, key = what[5:].split(".")
        return locales[code][section][key]
    return [engine.gen(code, what) for _ in range(DRAWS)]


@pytest.mark.parametrize("code,what,how,text", EXAMPLES,
                         ids=[f"{c}-{w}-{t}" for c, w, _, t in (getattr(e, "values", e) for e in EXAMPLES)])
def test_a_flagged_example_is_gone(engine, code, what, how, text):
    locales = read_locales()
    if how == "none":
        found = [v for v in _values(engine, locales, code, what) if not v]
        assert not found, f"{code} {what}: {found[:3]} ({len(found)} times)"
        return
    person = locales[code]["person"]
    firsts = set(person.get("first_names", [])) | set(person.get("first_names_male", [])) \
        | set(person.get("first_names_female", []))
    towns = set(locales[code]["address"]["cities"])

    def invented(v):
        m = re.search(text, v)
        return bool(m) and m.group(1) in firsts and m.group(2) in set(person["last_names"])

    def town_joined(v):
        m = re.match(r"^\S+ de (.+)$", v)
        return bool(m) and m.group(1) in towns and re.search(text, m.group(1)) is not None

    match = {"eq": lambda v: v == text, "in": lambda v: text in v,
             "re": lambda v: re.search(text, v) is not None, "person": invented, "de_city": town_joined}[how]
    found = [v for v in _values(engine, locales, code, what) if isinstance(v, str) and match(v)]
    assert not found, f"{code} {what}: {found[:5]} ({len(found)} times)"
