"""ASCII forms of the names that the engine's own transliteration cannot read right.

    add_romanised(row, locale)   # at the end of a locale's build: internet.romanised_names

E-mail addresses, user names and domains take each name part in ASCII. The engine's ICU
transforms read most scripts well, but not Japanese names written in kanji (Han characters
read as Mandarin) nor the spellings Korean families give their surnames (ICU's 김 gim, 이 i,
박 bag, where passports write Kim, Lee, Park). For ja_JP and ko_KR the build writes the
ASCII forms beside the lists, as "NATIVE<TAB>ascii" (lower-case ASCII letters), one entry per
distinct native text, sorted by the UTF-8 bytes of the native text so that the engine can
search the list by halves.

Japanese: every first name and surname, by its reading in the person-name entries of the IPA
dictionary (mecab-ipadic; READINGS for the names it lacks or reads otherwise as a name),
in the Hepburn spelling of Japanese passports without long-vowel marks: 佐藤 sato, 翔太 shota,
陽子 yoko, 大野 ono, but 井上 inoue, 大内 ouchi (the vowels of two syllables stay), and m for
the syllabic n before b, m and p (本間 homma).

Korean: the surnames by the spelling that most passport holders of each surname use
(KO_SURNAMES). Given names are left to the engine's transform.
"""

from __future__ import annotations

import functools
import os
import re
import sys

FIELDS = ("first_names", "first_names_male", "first_names_female", "first_names_nonbinary", "last_names")
# Lists covered per locale, as (provider, field).
COVERED = {
    "ja_JP": [("person", f) for f in FIELDS] + [("company", "companies")],
    "ko_KR": [("person", "last_names"), ("person", "last_names_male"), ("person", "last_names_female"),
              ("company", "companies")],
}

_ASCII = re.compile(r"[a-z]+")


def _names_romanise():
    """The name bank build's kana table and dictionary reader (tools/names/romanise.py)."""
    names_dir = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "names")
    if names_dir not in sys.path:
        sys.path.insert(0, names_dir)
    import romanise

    return romanise


_O_ROW = set("オコソトノホモヨロゴゾドボポョ")
_U_ROW = set("ウクスツヌフムユルグズヅブプュ")
# A vowel that begins a syllable of its own after ウ: 上 ue (井上 inoue), 魚 uo (魚住 uozumi).
_OWN_SYLLABLE = set("エオ")


def hepburn(kana: str) -> str:
    """Passport Hepburn of a reading in kana, lower case; "" when a letter is not kana.

    A long vowel written with a second vowel loses it (ou, oo, uu: サトウ sato, オオノ ono,
    ユウコ yuko), once per syllable, and not when the vowel begins the next syllable of its
    own (イノウエ inoue: ウ before エ or オ). ッ doubles the next consonant (t before ch), ン is m
    before b, m and p."""
    table = _names_romanise().KANA
    kata = "".join(chr(ord(ch) + 0x60) if "ぁ" <= ch <= "ゖ" else ch for ch in kana)
    units = []  # (kana, romaji) per syllable
    i = 0
    while i < len(kata):
        for size in (2, 1):
            part = kata[i:i + size]
            if part in table or part == "ッ":
                units.append((part, table.get(part, "")))
                i += size
                break
        else:
            return ""
    out = []
    double = False
    prev = None  # the syllable the last vowel lengthened, or None
    lengthened = False
    for j, (k, r) in enumerate(units):
        if k == "ッ":
            double = True
            continue
        nxt = units[j + 1][0] if j + 1 < len(units) else ""
        if prev is not None and not lengthened and (
                (k == "ウ" and prev[-1:] in _O_ROW | _U_ROW and nxt[:1] not in _OWN_SYLLABLE)
                or (k == "オ" and prev[-1:] in _O_ROW)):
            lengthened = True
            prev = k
            continue
        lengthened = False
        if k == "ー":
            continue
        if double and r:
            r = ("t" if r.startswith("ch") else r[0]) + r
            double = False
        out.append(r)
        prev = k
    text = "".join(out)
    text = re.sub(r"n(?=[bmp])", "m", text)
    return text


# Readings of names that the IPA dictionary lacks, or reads otherwise as a person's name
# (given as the name is most often read).
READINGS = {
    # given names
    "陸斗": "りくと", "朝陽": "あさひ", "紗希": "さき", "拓海": "たくみ", "陽菜": "ひな", "陽翔": "はると",
    "颯太": "そうた", "さくら": "さくら", "悠真": "ゆうま", "結菜": "ゆいな", "湊": "みなと", "蒼": "あおい",
    "海斗": "かいと", "大和": "やまと", "陽太": "ようた", "悠斗": "ゆうと", "裕太": "ゆうた", "翔": "しょう",
    "蓮": "れん", "樹": "いつき", "亮": "りょう", "智子": "ともこ", "美羽": "みう", "律": "りつ", "葵": "あおい", "凛": "りん", "楓": "かえで", "愛": "あい",
    # names given to both sexes
    "薫": "かおる", "光": "ひかる", "翼": "つばさ", "渚": "なぎさ", "真琴": "まこと", "晶": "あきら",
    "忍": "しのぶ", "和美": "かずみ", "雅美": "まさみ", "勝美": "かつみ", "秀美": "ひでみ", "瑞穂": "みずほ",
    "千尋": "ちひろ", "遥": "はるか", "歩": "あゆむ", "悠": "ゆう", "司": "つかさ", "望": "のぞみ",
    "操": "みさお", "圭": "けい", "純": "じゅん", "未来": "みらい", "日向": "ひなた", "空": "そら",
}


@functools.lru_cache(maxsize=None)
def ipadic_readings() -> dict:
    """(text, "姓" or "名") -> katakana reading of lowest cost."""
    best: dict = {}
    for text, kind, cost, reading in _names_romanise().person_name_entries():
        if (text, kind) not in best or cost < best[(text, kind)][0]:
            best[(text, kind)] = (cost, reading)
    return {k: v[1] for k, v in best.items()}


_KANA_ONLY = re.compile(r"^[\u3041-\u3096\u30a1-\u30fc]+$")


def japanese(text: str, surname: bool) -> str | None:
    """ASCII form of a Japanese name, or None when no reading is known."""
    reading = READINGS.get(text)
    if reading is None and _KANA_ONLY.match(text):
        reading = text
    if reading is None:
        found = ipadic_readings()
        kinds = ("姓", "名") if surname else ("名", "姓")
        reading = next((found[(text, k)] for k in kinds if (text, k) in found), None)
    if reading is None:
        return None
    return hepburn(reading) or None


# The spelling that most holders of each surname use in their passports (Ministry of Foreign
# Affairs, passport romanised-name statistics; National Institute of Korean Language, study of
# the romanisation of surnames), for every surname of ko_KR's list.
KO_SURNAMES = {
    "김": "kim", "이": "lee", "박": "park", "최": "choi", "정": "jung", "강": "kang", "조": "cho", "윤": "yoon",
    "장": "jang", "임": "lim", "한": "han", "오": "oh", "서": "seo", "신": "shin", "권": "kwon", "황": "hwang",
    "안": "ahn", "송": "song", "류": "ryu", "전": "jeon", "홍": "hong", "고": "ko", "문": "moon", "양": "yang",
    "손": "son", "배": "bae", "백": "baek", "허": "heo", "유": "yoo", "남": "nam", "심": "shim", "노": "noh",
    "하": "ha", "곽": "kwak", "성": "sung", "차": "cha", "주": "joo", "우": "woo", "구": "koo", "민": "min",
    "진": "jin", "나": "na", "지": "ji", "엄": "um", "채": "chae", "원": "won", "천": "cheon", "방": "bang",
    "공": "kong", "현": "hyun", "함": "ham", "변": "byun", "염": "yeom", "여": "yeo", "추": "choo", "도": "do",
    "소": "so", "석": "seok", "선": "sun", "설": "seol", "마": "ma", "길": "gil", "연": "yeon", "위": "wi",
    "표": "pyo", "명": "myung", "기": "ki", "반": "ban", "왕": "wang", "금": "keum", "옥": "ok", "육": "yook",
    "인": "in", "맹": "maeng", "제": "je", "모": "mo", "탁": "tak", "국": "kook", "어": "eo", "은": "eun",
    "편": "pyun", "용": "yong", "예": "ye", "경": "kyung", "봉": "bong", "사": "sa", "부": "boo", "가": "ka",
    "복": "bok", "태": "tae", "목": "mok", "형": "hyung", "계": "kye", "피": "pi", "두": "doo", "감": "kam",
    "음": "eum", "빈": "bin", "동": "dong", "온": "on", "호": "ho", "범": "bum", "좌": "jwa", "팽": "paeng",
    "승": "seung", "간": "kan", "상": "sang", "갈": "kal", "시": "si", "서문": "seomun", "독고": "dokgo",
    "남궁": "namkoong", "황보": "hwangbo", "제갈": "jegal", "선우": "sunwoo", "사공": "sagong", "동방": "dongbang",
}


def _texts(locale: dict, code: str) -> list[tuple[str, bool]]:
    """(native text, is a surname) of the lists covered in a locale."""
    out = []
    for prov, field in COVERED.get(code, []):
        for t in locale.get(prov, {}).get(field, []):
            out.append((t, field.startswith("last_names")))
    return out


def romanised_names(code: str, locale: dict) -> list[str] | None:
    """The locale's romanised_names entries, or None for a locale that needs none. Fails the
    build (SystemExit) when a covered name has no ASCII form."""
    # Names their bearers write in Latin letters (Arabic, Persian, Hebrew, Thai, Khmer, Lao,
    # Sinhala...): romanised_written.py, which fails the build naming every name without one.
    from .romanised_written import covered_forms

    forms: dict[str, str] = covered_forms(code, locale)
    if code not in COVERED and not forms:
        return None
    missing = []
    for text, surname in _texts(locale, code):
        if text in forms:
            continue
        if code == "ja_JP":
            ascii_form = japanese(text, surname)
        else:
            ascii_form = KO_SURNAMES.get(text)
        if ascii_form is None or not _ASCII.fullmatch(ascii_form):
            missing.append(text)
            continue
        forms[text] = ascii_form
    if missing:
        raise SystemExit(f"{code}: no romanised form for {', '.join(missing[:10])}")
    return [f"{t}\t{forms[t]}" for t in sorted(forms, key=lambda t: t.encode("utf-8"))]


def add_romanised(row, locale: dict) -> None:
    entries = romanised_names(row[0], locale)
    if entries:
        locale.setdefault("internet", {})["romanised_names"] = entries
