"""First names that a country gives to both sexes: person.first_names_nonbinary.

    add_nonbinary(row, locale)   # at the end of a locale's build

A locale's list gathers, in this order and without repeats:

1. the names that stand in both the locale's male and its female list;
2. the names of the locale's lists that the name bank (data/first_names.parquet) records for
   the country in both genders, the smaller one holding at least MIN_SHARE of the bearers;
3. the names that the name dictionary marks as unisex in the country's column (the entries
   of person.first_names that are in neither gendered list);
4. the names written here (UNISEX), in the spelling of the locale's other lists: names that
   usage in the country gives to both sexes.

A language whose names all carry a grammatical gender (Greek, Latvian, Lithuanian...) has
fewer than MIN_NAMES such names, or none: such a locale ships the few it has (SHORT says
which and why). A locale with none at all keeps its own first names in the list: the values
that a nonbinary passport holder drew from it before, instead of the English names that the
locale chain would reach at "en_US".

The list is weighted like the gendered first-name lists, by repeats in proportion to the
bank's counts (over both genders here; see `weights`).
"""

from __future__ import annotations

import collections
import functools
import os
import re

MIN_NAMES = 20
# The smaller gender's share of a name's bearers from which the name counts as given to both
# sexes: one bearer in five. The bank itself drops a gender under a quarter of a name's
# weight as noise of its sources (tools/names/build_first_names.py), so this takes in every
# name that it records in both genders; the few rows under a quarter come from its other source.
MIN_SHARE = 0.2

BANK = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "data",
                    "first_names.parquet")


@functools.lru_cache(maxsize=None)
def _bank() -> dict:
    """country -> name -> {gender: frequency}."""
    import pyarrow.parquet as pq

    t = pq.read_table(BANK, columns=["name", "country_code", "gender", "frequency"]).to_pydict()
    out: dict = collections.defaultdict(lambda: collections.defaultdict(dict))
    for n, cc, g, fr in zip(t["name"], t["country_code"], t["gender"], t["frequency"]):
        out[cc][n][g] = out[cc][n].get(g, 0.0) + float(fr)
    return out


def bank_unisex(cc: str) -> dict[str, float]:
    """Names the bank records for the country in both genders with the smaller one at
    MIN_SHARE or more, with their frequency over both."""
    out = {}
    for n, by in _bank().get(cc, {}).items():
        if len(by) == 2:
            total = sum(by.values())
            if total > 0 and min(by.values()) / total >= MIN_SHARE:
                out[n] = total
    return out


def bank_frequency(cc: str) -> dict[str, float]:
    return {n: sum(by.values()) for n, by in _bank().get(cc, {}).items()}


# ---------------------------------------------------------------------------------------
# Names given to both sexes, by locale code or language. Commonest first where known.

_EN = ("Alex Jordan Taylor Morgan Casey Riley Jamie Avery Quinn Rowan Sam Charlie Robin Jesse Cameron Drew "
       "Peyton Skyler Dakota Reese Hayden Emerson Finley Sidney Parker Sage River Kendall Blake Terry Lee "
       "Kerry Leslie Frankie Billie Jackie Kim Jean Pat")

UNISEX = {
    "en": _EN,
    "en_IN": ("Kiran Jyoti Suman Madhu Shashi Saroj Chanchal Kanchan Amrit Kamal Manjit Harpreet Gurpreet Manpreet "
              "Jaspreet Sukhwinder Paramjit Navdeep Mandeep Amandeep Parveen Krishna Prem Sharan Anmol Arya"),
    "en_PK": "Noor Shaheen Rahat Iqbal Ikram Ihsan Kiran",
    "en_NG": ("Ayodele Oluwaseun Temitope Tolulope Oluwatosin Tosin Damilola Opeyemi Olamide Ibukun Ifeoluwa Ayomide "
              "Uchenna Kelechi Chidi Chinonso Ebere Nkem Chidiebere Chika Adeola Toyin"),
    "en_GH": ("Nana Selasi Elikem Sena Selorm Delali Sedem Mawunyo Makafui Etornam Elinam Enam Kekeli Yayra Senyo "
              "Dela Destiny Precious Jamie Alex"),
    "en_KE": "Imani Amani Tumaini Furaha Nuru Bahati Kheri Zawadi Alex Jamie Robin Kim",
    "en_UG": ("Asiimwe Ahimbisibwe Atuhaire Ayebare Arinaitwe Tumusiime Ainomugisha Ainembabazi Akankwasa Abaasa "
              "Ampeire Atwine Ahabwe Aheebwa Ainebyoona Mbabazi Kukunda Ninsiima Kusiima Tukahirwa Arinda Amanya"),
    "en_ZA": ("Ayanda Andile Lwazi Thando Simphiwe Sihle Asanda Mpho Neo Karabo Lerato Tebogo Katlego Kamogelo "
              "Tshegofatso Boitumelo Lebogang Kgomotso Rethabile Omphile Oratile Lesedi Thato Refiloe Kim Lee"),
    "en_SG": "Wei Jia Hui Jie Wen Zhi Yong Min Xin Yi Ming Kai Alex Jamie Sam Robin Kim Jordan Casey Charlie",
    "en_PH": ("Angel Ariel Jessie Kim Jan Alex Cris Lee Sam Jamie Robin Raven Rain Sky Kit Bernie Ren Jesse "
              "Charlie Jo Nikki Francis"),
    "en_MT": "Alex Frankie Kim Dominique Charlie Sam Robin Jamie Andrea Nicky",
    "es": ("Guadalupe Rosario Cruz Reyes Trinidad Sacramento Loreto Natividad Ariel Alexis Álex Yael Eli Amable "
           "Celeste Paris Andrea Dominique Noa"),
    "es_419": ("Guadalupe Rosario Cruz Reyes Trinidad Ariel Alexis Yael Eli Amable Celeste Monserrate Paris Andrea "
               "Dominique Yuri Valery Noa Sasha Cielo"),
    "pt": "Ariel Alexis Cruz Luz Piedade Assunção Trindade Noa Eli Sacha Dominique Kim Jó",
    "pt_BR": "Ariel Alexis Darci Juraci Jaci Adair Ivanir Irani Eli Cris Sacha Yuri Kim Dominique Noa Elis Jean",
    "fr": ("Camille Dominique Claude Sacha Alix Andréa Ange Morgan Lou Charlie Eden Sasha Noa Alex Louison Swann "
           "Jessy Loïs Kim Yaël Lilian"),
    "fr_SN": "Adama Dominique Camille Claude Ange Sacha Alex Morgan Charlie Noa",
    "fr_CI": "Ange Adama Dominique Camille Claude Sacha Alex Morgan Charlie Noa",
    "fr_CM": "Ange Dominique Camille Claude Sacha Alex Morgan Charlie Noa Adama",
    "de": ("Kim Toni Luca Sascha Kai Maxime Charlie Alex Robin Eike Micha Mika Nicola Andrea Dominique Noa Luka "
           "Elia Sam Chris Janne Jo Sidney Deniz"),
    "it": "Andrea Celeste Felice Fiore Diamante Amabile Loreto Rosario Nicola Simone Alex Sasha Noa Dominique",
    "nl": ("Kim Sam Robin Anne Jip Noa Jo Kai Lou Sasha Tonny Willy Ger Co Han Rian Gerrie Hennie José Alex Rowan "
           "Nicky Kris Eef Mika Jesse Luca Dominique Ellis Charlie Indy Janne"),
    "da": ("Kim Bo Alex Robin Charlie Maxime Noa Sam Luca Mika Nikita Toni Janne Lou Andrea Nicola Sasha Jo Ronni "
           "Eli Elia Ariel Dominique"),
    "sv": ("Kim Robin Alex Charlie Love Noa Sam Mika Luca Eli Sasha Nicola Andrea Maxime Dominique Jo Billie "
           "Frankie Sidney Ariel Elia"),
    "no": ("Kim Robin Alex Charlie Noa Sam Mika Luca Eli Andrea Nicola Sasha Vanja Toni Ariel Dominique Maxime Jo "
           "Billie Elia Kai"),
    "fi": ("Kim Robin Alex Eli Noa Sam Sasha Vieno Tuisku Usva Ilo Niki Luca Mika Toni Andrea Dominique Charlie "
           "Elia Nikita"),
    "is": "Blær Alex Kai Kim Sam",
    "et": "Alex Kim Robin Sascha Sam",
    "pl": "Nikola",
    "cs": "Nikola Saša Miša Alex Robin Kim",
    "sk": "Nikola Saša Miša Alex Robin Kim",
    "hu": "Alex Kim Robin",
    "sl": "Saša Miša Vanja Andrea Nikola Sava Alex",
    "hr": "Saša Vanja Andrea Matija Alex",
    "bs": "Saša Vanja Selver Nermin Alex",
    "sr": "Саша Вања Андреа",
    "mk": "Саша Вања",
    "ro": "Alex",
    "bg": "Саша Ники",
    "tr": ("Deniz Evren Umut Özgür Ümit Barış Aytaç İlkay Kader Yücel Suat Günay Ferda Elvan Beyhan Ergül Ömür "
           "Olcay Tuna Toprak Evrim Gökçe Çağlar Cihan Ayhan Tansu Armağan Gurbet Doğa Güner Kamuran Nurhan "
           "Yağmur Derya"),
    "az": "Elçin Günay Aygün",
    "ru": "Саша Женя Валя",
    "uk": "Саша Женя Валя Слава",
    "be": "Саша Жэня Валя",
    "kk": "Рахат Бақыт",
    "ky": "Бакыт Рахат",
    "ca": "Pau Àlex Noa Ariel Nil Andrea Eli",
    "eu": "Amets Lur Hodei Ekain Aran Eki",
    "gl": "Noa Cruz Rosario Reyes",
    "ga": "Dara Ailbhe",
    "cy": "Morgan Eirian Ceri Meredith",
    "mt": "Alex Frankie Kim Dominique",
    "lb": ("Alex Aloyse Camille Dominique Claude Jo Kim Andrea Luca Noa Charlie Sacha Maxime Robin Sam Mika Toni "
           "Alix Lou Eden"),
    "ar": ("نور إيمان جهاد نضال صباح إحسان سلام أمل رجاء ضياء وئام صفاء رضا عطاء إقبال إكرام نجاح سماح فداء "
           "ولاء كفاح"),
    "he": ("נועם עמית יובל טל שחר עדי אור גל רוני ליאור חן דור עופרי הלל רז ים זיו שקד אריאל מעיין לירון ניצן "
           "עדן אלמוג אביב רותם שי"),
    "fa": "نسیم آذر شاهین نیکو ایران روشن مهر پویا آریا ماهان ایمان نور",
    "ps": "نور",
    "ur": "نور شاہین راحت اقبال",
    "hi": ("किरण ज्योति सुमन मधु शशि सरोज संतोष चंचल कंचन अमृत कमल मनजीत हरप्रीत गुरप्रीत प्रेम कृष्णा आर्य शरण "
           "अनमोल परवीन नीलम"),
    "pa": ("ਮਨਜੀਤ ਪਰਮਜੀਤ ਕਮਲਜੀਤ ਅਮਰਜੀਤ ਹਰਜੀਤ ਬਲਜੀਤ ਗੁਰਮੀਤ ਅਮਨਦੀਪ ਨਵਦੀਪ ਮਨਦੀਪ ਹਰਦੀਪ ਗਗਨਦੀਪ ਸੰਦੀਪ ਨਵਜੋਤ "
           "ਪ੍ਰਭਜੋਤ ਰਾਜਵਿੰਦਰ ਹਰਵਿੰਦਰ ਜਸਵਿੰਦਰ ਕੁਲਵਿੰਦਰ ਸੁਖਵਿੰਦਰ"),
    "zh_Hans": "子涵 梓涵 一诺 晨曦 子墨 思源 晓阳 沐阳 鑫 华 平 林 文 明 阳 晨 佳 宁 安 雨",
    "zh_Hant": "子涵 梓涵 一諾 晨曦 子墨 思源 曉陽 沐陽 鑫 華 平 林 文 明 陽 晨 佳 寧 安 雨",
    "ja": ("薫 光 翼 渚 真琴 晶 忍 和美 雅美 勝美 秀美 瑞穂 千尋 遥 歩 葵 蓮 凛 悠 司 望 操 圭 純 未来 日向 "
           "空 楓 蒼"),
    "ko": ("지원 지민 유진 수민 하늘 승현 정민 수빈 지우 서진 은수 시온 주원 지안 한결 가온 현진 주현 경민 재경 "
           "명진 경진 연수 선주 세영"),
    "vi": ("Minh Anh Thanh Ngọc Xuân Kim Bình Khánh Hải Tú Linh An Nhật Phương Hiền Hồng Giang Hà Châu Thư "
           "Quỳnh Trúc"),
    "id": ("Dwi Tri Eka Ade Dian Wahyu Indra Fajar Yudi Nur Rizki Kurnia Cahya Ari Yuli Purnama Krisna Mulya "
           "Bintang Anggi Tirta"),
    "ms": "Nur Nurul Iman Anis Ikram Ihsan",
    "fil": ("Angel Ariel Jessie Kim Jan Alex Cris Lee Sam Jamie Robin Raven Rain Sky Kit Bernie Ren Jesse "
            "Charlie Jo Nikki Francis"),
    "km": "សុខា ដារ៉ា វណ្ណា រតនា សុវណ្ណ",
    "sw": "Imani Amani Tumaini Furaha Nuru Bahati Kheri Zawadi",
    "af": ("Kim Chris Lee Robin Jo Jamie Morgan Alex Dani Nicky Terry Jackie Frankie Charlie Sam Riley Jordan "
           "Taylor Casey Francis"),
    "zu": ("Ayanda Andile Lwazi Thando Simphiwe Sihle Asanda Siphesihle Zola Lulama Siyanda Aphiwe Lungile "
           "Lwandile Sanele Phiwe Zama Lindani Wandile Ntokozo"),
}

# Languages with fewer than MIN_NAMES names given to both sexes, and why. The build
# checks that every other locale reaches MIN_NAMES.
SHORT = {
    "en_PK": "Pakistani given names are gendered; a handful (Noor, Shaheen, Rahat, Iqbal) are borne by both",
    "en_KE": "Kenyan names mark the sex (the Luo A-/O- prefixes, Kikuyu names); a few Swahili names are neutral",
    "en_MT": "Maltese names are gendered; the neutral ones are a few borrowed names",
    "es": "Spanish names carry grammatical gender; the neutral ones are a few Marian and borrowed names",
    "es_419": "Spanish names carry grammatical gender; the neutral ones are a few Marian and borrowed names",
    "pt": "Portuguese names carry grammatical gender and Portugal registers names from an official list by sex",
    "pt_BR": "Portuguese names carry grammatical gender; a few Tupi-derived and borrowed names are neutral",
    "fr_SN": "few Wolof or Pulaar names are neutral (Adama); the rest are French names in use there",
    "fr_CI": "few names of Côte d'Ivoire are neutral (Ange); the rest are French names in use there",
    "fr_CM": "few Cameroonian names are neutral (Ange); the rest are French names in use there",
    "it": "Italian names carry grammatical gender; a few (Andrea, Celeste, Felice) are given to both",
    "is": "Icelandic names are gendered by law, with a few neutral names admitted since 2019",
    "et": "Estonian names are registered by sex; the neutral ones are borrowed",
    "lv": "Latvian names take a masculine or feminine ending by grammar and law: none",
    "lt": "Lithuanian names take a masculine or feminine ending by grammar and law: none",
    "pl": "Polish law requires a name that shows the sex; Nikola alone is registered for both",
    "cs": "Czech names carry grammatical gender; a few short forms (Saša, Miša) and borrowed names are neutral",
    "sk": "Slovak names carry grammatical gender; a few short forms and borrowed names are neutral",
    "hu": "Hungarian names come from the official lists of male and female names; a few borrowed ones are on both",
    "sl": "Slovene names carry grammatical gender; a few (Saša, Vanja, Miša) are given to both",
    "hr": "Croatian names carry grammatical gender; a few (Saša, Vanja, Andrea) are given to both",
    "bs": "Bosnian names carry grammatical gender; a few (Saša, Vanja) are given to both",
    "sr": "Serbian names carry grammatical gender; a few (Саша, Вања) are given to both",
    "mk": "Macedonian names carry grammatical gender; a few (Саша, Вања) are given to both",
    "sq": "Albanian names carry grammatical gender: none attested here",
    "ro": "Romanian names carry grammatical gender: a borrowed one (Alex) only",
    "bg": "Bulgarian names carry grammatical gender; only short forms are shared",
    "el": "Greek names carry grammatical gender (Αρτέμης, Άρτεμις): none",
    "ru": "Russian full names carry grammatical gender; only short forms (Саша, Женя, Валя) are shared",
    "uk": "Ukrainian full names carry grammatical gender; only short forms are shared",
    "be": "Belarusian full names carry grammatical gender; only short forms are shared",
    "hy": "Armenian names are gendered: none attested here",
    "ka": "Georgian names are gendered: none attested here",
    "az": "Azerbaijani names are mostly gendered (Vüsal, Vüsalə); a few are given to both",
    "kk": "Kazakh names are mostly gendered; a few (Рахат, Бақыт) are given to both",
    "ky": "Kyrgyz names are mostly gendered; a few (Бакыт, Рахат) are given to both",
    "uz": "Uzbek names are gendered: none attested here",
    "tg": "Tajik names are gendered: none attested here",
    "tk": "Turkmen names are gendered: none attested here",
    "mn": "Mongolian names: none attested here",
    "ca": "Catalan names carry grammatical gender; a few (Pau, Àlex, Noa) are given to both",
    "eu": "Basque names are registered by sex; a few nature names (Amets, Lur, Hodei) are given to both",
    "gl": "Galician names carry grammatical gender; a few Marian names are given to both",
    "ga": "Irish names are gendered; a few (Dara, Ailbhe) are given to both",
    "cy": "Welsh names are gendered; a few (Morgan, Ceri, Eirian) are given to both",
    "mt": "Maltese names are gendered; the neutral ones are a few borrowed names",
    "fa": "Persian names are mostly gendered; a dozen (Nasim, Azar, Shahin...) are given to both",
    "ps": "Pashto names are gendered; Noor is given to both",
    "ur": "Urdu names are gendered; a few (Noor, Shaheen, Rahat, Iqbal) are given to both",
    "bn": "Bengali names: none attested here",
    "ta": "Tamil names: none attested here",
    "te": "Telugu names: none attested here",
    "mr": "Marathi names: none attested here",
    "gu": "Gujarati names: none attested here",
    "kn": "Kannada names: none attested here",
    "ml": "Malayalam names: none attested here",
    "ne": "Nepali names: none attested here",
    "si": "Sinhala names: none attested here",
    "th": "Thai given names: none attested here (the neutral ones are nicknames)",
    "ms": "Malay names are mostly gendered (bin/binti, Nur for women); a few are given to both",
    "km": "Khmer names: a few (Sokha, Dara, Vanna, Rathana, Sovann) are given to both",
    "lo": "Lao names: none attested here",
    "my": "Burmese names: none attested here (the honorific, not the name, marks the sex)",
    "am": "Amharic names: none attested here",
    "sw": "Swahili names: a few (Imani, Amani, Tumaini, Nuru) are given to both",
}


# Names that the bank records in both genders but that the country gives to one sex: noise of
# its sources (Akan day names, Bosnian women's names, Vietnamese names of one sex whose other
# gender the bank estimates from rank).
NOT_UNISEX = {
    "GH": "Ama Aba Araba",
    "BA": "Marijana Razija Samija Šejla Đula",
    "ET": "ደረጀ ፋጡማ",
    "IR": "مرجان",
    "LY": "بشرى",
    "ZA": "Anel",
    "VN": "Long Phong Trung Huy Vinh Khoa Trang Nga Nhung Loan Oanh Nhi My Trinh Hoa Thu Dung Chi",
}


def _key(code: str, lang: str) -> list[str]:
    """Keys of UNISEX and SHORT for a locale, most particular first."""
    base = lang.split("_")[0]
    keys = [code, lang]
    if code.startswith("es_") and code != "es_ES":
        keys.append("es_419")
    keys.append(base)
    return list(dict.fromkeys(keys))


def short_reason(code: str, lang: str) -> str | None:
    for k in _key(code, lang):
        if k in SHORT:
            return SHORT[k]
    return None


def hand_names(code: str, lang: str) -> list[str]:
    for k in _key(code, lang):
        if k in UNISEX:
            return UNISEX[k].split()
    return []


def distinct(items) -> list[str]:
    return list(dict.fromkeys(items))


def attested(code: str, lang: str, cc: str, person: dict) -> list[str]:
    """The locale's names given to both sexes (sources 1-4 of the module's description)."""
    from .checks import in_script, locale_script

    male = distinct(person.get("first_names_male", []))
    female = set(person.get("first_names_female", []))
    every = distinct(person.get("first_names", []))
    both = [n for n in male if n in female]
    banked = bank_unisex(cc)
    in_bank = sorted((n for n in every if n in banked), key=lambda n: (-banked[n], n))
    dictionary = [n for n in every if n not in set(male) and n not in female]
    script = locale_script(code)
    hand = [n for n in hand_names(code, lang) if in_script(n, script)]
    wrong = set(NOT_UNISEX.get(cc, "").split())
    return [n for n in distinct(both + in_bank + dictionary + hand) if n not in wrong]


# No name of the list takes more than this share of it, or twice an even share where that is
# more: the cap the gendered first-name lists use.
MOST = 0.05


def weights(names: list[str], countries: list[str]) -> list[float]:
    """A weight per name from the bank's counts over both genders: of the locale's country,
    else of the country whose list the locale takes; a name the bank lacks weighs as the
    rarest one found, and a list the bank hardly knows falls off with rank. No name weighs
    more than max(MOST, 2 / n) of the whole."""
    n = len(names)
    for cc in countries:
        freq = bank_frequency(cc)
        found = [freq[x] for x in names if freq.get(x)]
        if len(found) >= max(5, n // 4):
            floor = min(found)
            w = [freq.get(x) or floor for x in names]
            break
    else:
        w = [1.0 / (r + 2) ** 0.5 for r in range(1, n + 1)]
    cap = max(MOST, 2.0 / n)
    for _ in range(20):
        total = sum(w)
        over = [x > cap * total for x in w]
        if not any(over):
            break
        # the capped names hold their cap; the others share the rest as they were
        free = sum(x for x, o in zip(w, over) if not o)
        k = sum(over)
        if free <= 0:
            break
        target = cap * free / (1.0 - cap * k) if cap * k < 1.0 else free
        w = [target if o else x for x, o in zip(w, over)]
    return w


_FIRST = re.compile(r"\{\{first_name(_male|_female)?\}\}")


def add_nonbinary(row, locale: dict, repeat) -> None:
    """Gives the locale person.first_names_nonbinary and makes its nonbinary name templates
    draw from it. `repeat(names, weights)` repeats names by weight, as the gendered first-name
    lists are repeated."""
    code, lang, cc, src = row[0], row[1], row[2], row[3]
    person = locale["person"]
    names = attested(code, lang, cc, person)
    if len(names) > 1:
        where = [cc] + ([src[3:5]] if src.startswith("gg:") else [])
        person["first_names_nonbinary"] = repeat(names, weights(names, where))
    elif names:
        person["first_names_nonbinary"] = names
    else:
        person["first_names_nonbinary"] = list(person["first_names"])
    person["formats_nonbinary"] = [_FIRST.sub("{{first_name_nonbinary}}", f) for f in person["formats_nonbinary"]]
