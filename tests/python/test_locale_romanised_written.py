"""Names as their bearers write them in Latin letters (tools/localedata/romanised_written.py):
the spelling of each country, the tables' shape, and the check that every name of the lists
has a form.

The data checks read the locale file of this checkout, or the one that VANTOR_LOCALES_JSON
names (a fresh build)."""

import json

import pytest

from locale_support import data_tools, read_locales


CODES = ["ar_AE", "ar_BH", "ar_DZ", "ar_EG", "ar_IQ", "ar_JO", "ar_KW", "ar_LB", "ar_LY", "ar_MA", "ar_OM",
         "ar_PS", "ar_QA", "ar_SA", "ar_SY", "ar_TN", "fa_IR", "he_IL", "km_KH", "lo_LA", "ps_AF", "si_LK",
         "th_TH", "ur_PK"]


def _tool():
    data_tools()
    from localedata import romanised_written
    return romanised_written


@pytest.fixture(scope="module")
def locales():
    return read_locales()


# (locale, native text, form): the spelling of the country (Mohamed in Egypt, Mohammed in the
# Gulf and Iraq, Mohammad in the Levant, French spellings in the Maghreb), surnames with the
# article as the country writes it, the name bank's spelling where no line is written (عمرو
# amr), whole texts of two words, and the scripts ICU cannot read.
CASES = [
    ('ar_EG', 'محمد', 'mohamed'),
    ('ar_SA', 'محمد', 'mohammed'),
    ('ar_IQ', 'محمد', 'mohammed'),
    ('ar_JO', 'محمد', 'mohammad'),
    ('ar_MA', 'محمد', 'mohamed'),
    ('ar_EG', 'جمال', 'gamal'),
    ('ar_DZ', 'جمال', 'djamel'),
    ('ar_TN', 'جمال', 'jamel'),
    ('ar_MA', 'يوسف', 'youssef'),
    ('ar_KW', 'يوسف', 'yousef'),
    ('ar_MA', 'هشام', 'hicham'),
    ('ar_EG', 'عبد الله', 'abdallah'),
    ('ar_SA', 'عبد الله', 'abdullah'),
    ('ar_EG', 'عمرو', 'amr'),
    ('ar_AE', 'الكعبي', 'alkaabi'),
    ('ar_SA', 'العتيبي', 'alotaibi'),
    ('ar_IQ', 'الجبوري', 'aljubouri'),
    ('ar_EG', 'المصري', 'elmasry'),
    ('ar_SY', 'المصري', 'masri'),
    ('ar_LB', 'الخوري', 'khoury'),
    ('ar_TN', 'الطرابلسي', 'trabelsi'),
    ('ar_MA', 'بنعلي', 'benali'),
    ('ar_MA', 'بوزيد', 'bouzid'),
    ('ar_DZ', 'بن صالح', 'bensalah'),
    ('ar_MA', 'العلوي', 'alaoui'),
    ('fa_IR', 'محمد', 'mohammad'),
    ('fa_IR', 'علی', 'ali'),
    ('fa_IR', 'حسین', 'hossein'),
    ('fa_IR', 'فاطمه', 'fatemeh'),
    ('fa_IR', 'محمدی', 'mohammadi'),
    ('fa_IR', 'حسینی', 'hosseini'),
    ('fa_IR', 'احمدی', 'ahmadi'),
    ('fa_IR', 'قاسمی', 'ghasemi'),
    ('ps_AF', 'نجیب الله', 'najibullah'),
    ('ps_AF', 'زلمی', 'zalmai'),
    ('ps_AF', 'احمدزی', 'ahmadzai'),
    ('ur_PK', 'محمد', 'muhammad'),
    ('ur_PK', 'عثمان', 'usman'),
    ('ur_PK', 'عائشہ', 'ayesha'),
    ('ur_PK', 'قریشی', 'qureshi'),
    ('he_IL', 'דוד', 'david'),
    ('he_IL', 'משה', 'moshe'),
    ('he_IL', 'יוסף', 'yosef'),
    ('he_IL', 'יונתן', 'yonatan'),
    ('he_IL', 'כהן', 'cohen'),
    ('he_IL', 'לוי', 'levi'),
    ('he_IL', 'מזרחי', 'mizrahi'),
    ('he_IL', 'בן דוד', 'bendavid'),
    ('th_TH', 'สมชาย', 'somchai'),
    ('th_TH', 'สมศักดิ์', 'somsak'),
    ('th_TH', 'ประเสริฐ', 'prasoet'),
    ('th_TH', 'สุขสวัสดิ์', 'suksawat'),
    ('km_KH', 'សុខា', 'sokha'),
    ('km_KH', 'ដារ៉ា', 'dara'),
    ('km_KH', 'វណ្ណា', 'vanna'),
    ('km_KH', 'សុខ', 'sok'),
    ('km_KH', 'ចាន់', 'chan'),
    ('km_KH', 'លី', 'ly'),
    ('lo_LA', 'ສົມພອນ', 'somphone'),
    ('lo_LA', 'ບຸນມີ', 'bounmy'),
    ('lo_LA', 'ສົມສັກ', 'somsak'),
    ('lo_LA', 'ພົມມະວົງ', 'phommavong'),
    ('lo_LA', 'ສີຫາລາດ', 'sihalath'),
    ('lo_LA', 'ວົງສາ', 'vongsa'),
    ('si_LK', 'නිමල්', 'nimal'),
    ('si_LK', 'සුනිල්', 'sunil'),
    ('si_LK', 'කමල්', 'kamal'),
    ('si_LK', 'පෙරේරා', 'perera'),
    ('si_LK', 'ප්\u200dරනාන්දු', 'fernando'),
    ('si_LK', 'සිල්වා', 'silva'),
    ('si_LK', 'ද සිල්වා', 'desilva'),
    ('si_LK', 'වික්\u200dරමසිංහ', 'wickremesinghe'),
]


@pytest.mark.parametrize("code,native,form", CASES)
def test_a_name_takes_the_spelling_of_its_country(code, native, form):
    assert _tool().written_forms(code)[native] == form


@pytest.mark.parametrize("code", CODES)
def test_every_form_is_lower_case_ascii_letters(code):
    R = _tool()
    forms = R.written_forms(code)
    assert forms
    assert not [f for f in forms.values() if not R.FORM.fullmatch(f)]


def test_other_languages_have_no_forms():
    R = _tool()
    assert R.written_forms("en_US") == {} and R.written_forms("ja_JP") == {}
    assert R.covered_forms("de_DE", {"person": {"last_names": ["Müller"]}}) == {}


# A table line that is not one name with well-formed forms fails when the table is read.
BAD_LINES = [
    ("upper case", "محمد: Mohamed"),
    ("a space in the form", "محمد: mo hamed"),
    ("a digit", "محمد: mohamed2"),
    ("a hyphen", "ศรีอ่อน: si-on"),
    ("an unknown region", "محمد: mohamed ORIENT=muhammad"),
    ("no form", "محمد:"),
    ("listed twice", "محمد: mohamed\nمحمد: mohammed"),
]


@pytest.mark.parametrize("what,text", BAD_LINES, ids=[b[0] for b in BAD_LINES])
def test_a_malformed_table_line_is_refused(what, text):
    with pytest.raises(ValueError):
        _tool().parse(text)


def test_a_whole_text_is_listed_before_its_words():
    R = _tool()
    # عبد الله is one name, abdullah, not abd + allah; two names each listed are covered word
    # by word, as the engine looks them up
    assert R.covered_forms("ar_SA", {"person": {"first_names": ["عبد الله"]}}) == {"عبد الله": "abdullah"}
    assert R.covered_forms("ar_SA", {"person": {"first_names": ["محمد علي"]}}) == {"محمد": "mohammed", "علي": "ali"}



def test_the_first_word_of_a_surname_of_two_words_has_a_form():
    # the engine names a domain by the first word of a surname alone: בן דוד gives ben
    R = _tool()
    assert R.covered_forms("he_IL", {"person": {"last_names": ["בן דוד"]}}) == {"בן דוד": "bendavid", "בן": "ben"}
    assert R.covered_forms("ar_DZ", {"person": {"last_names": ["بن علي"]}}) == {"بن علي": "benali", "بن": "ben"}
    assert R.missing("he_IL", {"person": {"last_names": ["צצצ דוד"]}}) == ["צצצ דוד", "צצצ"]
    # a given name of two words names no domain
    assert R.missing("he_IL", {"person": {"first_names": ["צצצ דוד"]}}) == ["צצצ דוד"]

# A name the tables lack, planted in each language's lists: the build fails naming it.
PLANTED = [("ar_EG", "last_names", "زززز"), ("ar_MA", "first_names_female", "ززز ززز"), ("fa_IR", "first_names", "ژژژژ"),
           ("ps_AF", "last_names", "ږږږږ"), ("ur_PK", "first_names_male", "ڑڑڑڑ"), ("he_IL", "last_names", "צצצצ"),
           ("th_TH", "first_names_nonbinary", "ฮฮฮฮ"), ("km_KH", "last_names", "ឃឃឃឃ"), ("lo_LA", "first_names", "ຮຮຮຮ"),
           ("si_LK", "last_names", "ඣඣඣඣ")]


@pytest.mark.parametrize("code,field,planted", PLANTED)
def test_a_name_without_a_form_fails_the_build(code, field, planted):
    R = _tool()
    known = next(n for c, n, _ in CASES if c == code and " " not in n)
    locale = {"person": {field: [known, planted, known]}}
    assert R.missing(code, locale) == [planted]
    assert R.coverage(code, locale) == (1, 2)
    with pytest.raises(SystemExit, match=planted):
        R.covered_forms(code, locale)
    assert R.covered_forms(code, {"person": {field: [known]}}) == {known: R.written_forms(code)[known]}


@pytest.mark.parametrize("code", CODES)
def test_every_name_of_the_lists_has_a_form(locales, code):
    R = _tool()
    assert code in locales
    assert R.missing(code, locales[code]) == []


# The article of a surname, joined to it: al in the Gulf and Iraq, el in Egypt.
ARTICLE = [(c, "al") for c in ("ar_SA", "ar_AE", "ar_KW", "ar_QA", "ar_BH", "ar_OM", "ar_IQ")] + [("ar_EG", "el")]


@pytest.mark.parametrize("code,article", ARTICLE)
def test_surnames_write_the_article_of_their_country(locales, code, article):
    R = _tool()
    forms = R.written_forms(code)
    surnames = {s for s in locales[code]["person"]["last_names"] if s.startswith("ال")}
    assert surnames
    assert sorted(s for s in surnames if not forms[s].startswith(article)) == []


def test_the_written_check_catches_a_locale_without_entries(locales):
    R = _tool()
    locale = json.loads(json.dumps(locales["ar_EG"]))
    locale.pop("internet", None)
    name, fig, ok = R.written_check("ar_EG", locale)
    assert name == "romanised.written" and not ok and fig.startswith("0/")
    forms = R.covered_forms("ar_EG", locale)
    entries = [f"{t}\t{forms[t]}" for t in sorted(forms, key=lambda t: t.encode("utf-8"))]
    locale["internet"] = {"romanised_names": entries}
    assert R.written_check("ar_EG", locale)[2]
    for fault in (entries[::-1], entries[1:], entries[:1] + ["محمد\tMohamed"] + entries[1:]):
        locale["internet"] = {"romanised_names": fault}
        assert not R.written_check("ar_EG", locale)[2]


@pytest.mark.parametrize("code", CODES)
def test_the_built_locale_holds_the_written_forms(locales, code):
    R = _tool()
    if "romanised_names" not in locales[code].get("internet", {}):
        pytest.skip("locale file built before the written forms")
    name, fig, ok = R.written_check(code, locales[code])
    assert ok, fig
    listed = dict(e.split("\t") for e in locales[code]["internet"]["romanised_names"])
    forms = R.covered_forms(code, locales[code])
    assert {t: listed.get(t) for t in forms} == forms
