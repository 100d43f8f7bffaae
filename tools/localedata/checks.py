"""Checks that the place and people data of a locale reads as written in the country.

    script_checks(code, locale) -> [(check, figure, passed), ...]

`locale` is one locale of locales.json (provider -> field -> list). Every check reads the
shipped lists themselves, so a figure says what a user can draw:

- script.<field>: entries whose letters all belong to the locale's script. The script is
  CLDR's likely script of the language in the country (babel's likely subtags), Korean
  places in Hangul, Japanese in kanji and kana.
- letters.<field>: entries written only with the letters of the locale's language (a Russian
  spelling in Belarusian, a transliteration mark in English, vowel points in Hebrew).
- marks: places without Arabic vowel marks or a Latin comma inside Arabic text.
- towns.sourced: towns found among the names that the gazetteer gives for the country, or
  in the locale's own hand-written list (a suffix rule makes names that exist nowhere).
- towns.current: towns under a name that the place no longer bears, or that is not the
  place's name at all (a Soviet-era name, a common word that happens to be an alternate).
- towns.districts: entries that are an administrative unit or a city district, not a town.
- streets.own, surnames.own: streets and surnames that belong to another country (its
  landmarks, its ruling family, its national figures).
- numbers.*: house, floor and street numbers within what the country has.
"""

from __future__ import annotations

import functools
import re

from . import sources as S

# ---------------------------------------------------------------------------------------
# Script of a locale


@functools.lru_cache(maxsize=None)
def locale_script(code: str) -> str:
    """ISO 15924 script of a locale's places and names, from CLDR's likely subtags."""
    from babel.core import get_global

    likely = get_global("likely_subtags")
    lang, _, cc = code.partition("_")
    for key in (code, lang):
        full = likely.get(key)
        if full:
            parts = full.split("_")
            if len(parts) >= 2 and len(parts[1]) == 4:
                return parts[1]
    raise KeyError(code)


# The Unicode scripts whose letters a place or a name of the script may hold.
_ALLOWED = {
    "Jpan": ("Han", "Hiragana", "Katakana"),
    "Hans": ("Han",),
    "Hant": ("Han",),
    "Kore": ("Hangul",),
}
_NAMES = {"Latn": "Latin", "Cyrl": "Cyrillic", "Grek": "Greek", "Armn": "Armenian", "Hebr": "Hebrew",
          "Arab": "Arabic", "Deva": "Devanagari", "Beng": "Bengali", "Guru": "Gurmukhi", "Gujr": "Gujarati",
          "Taml": "Tamil", "Telu": "Telugu", "Knda": "Kannada", "Mlym": "Malayalam", "Sinh": "Sinhala",
          "Thai": "Thai", "Laoo": "Lao", "Mymr": "Myanmar", "Geor": "Georgian", "Ethi": "Ethiopic",
          "Khmr": "Khmer"}


@functools.lru_cache(maxsize=None)
def _script_rx(script: str):
    import regex

    names = _ALLOWED.get(script) or (_NAMES[script],)
    allowed = "".join(r"\p{Script_Extensions=%s}" % n for n in names)
    # A letter or mark outside the script; digits, spaces and punctuation are neutral.
    return regex.compile(r"[\p{L}\p{M}--[%s\p{Script=Common}\p{Script=Inherited}]]" % allowed, regex.V1)


def in_script(text: str, script: str) -> bool:
    """True when every letter of the text is of the script; Roman numerals of rulers and
    dates (Борис I) are neutral."""
    import regex

    text = re.sub(r"\b[IVXL]+\b", "", text) if script != "Latn" else text
    if not regex.search(r"\p{L}", text):
        return False
    return _script_rx(script).search(text) is None


# ---------------------------------------------------------------------------------------
# Letters of a language

# Letters of a neighbouring language written with the same alphabet.
_FOREIGN = {
    "ru": "іїєґўәғқңөұүһјљњћџђѓќѕ",
    "uk": "ыэъёўәғқңөұүһјљњћџђѓќѕ",
    "be": "ищъїєґәғқңөұүһјљњћџђѓќѕ",
    "bg": "ыэёіїєґўәғқңөұүһјљњћџђѓќѕ",
    "sr": "йщъыьэюяёіїєґўәғқңөұүһѓќѕ",
    "mk": "йщъыьэюяёіїєґўәғқңөұүһђћ",
    "mn": "әғқңұһіїєґўјљњћџђѓќѕ",
    "kk": "јљњћџђѓќѕїєґў",
    "ky": "әғқұһіїєґўјљњћџђѓќѕ",
    "tg": "әңөұүһіїєґўјљњћџђѓќѕщы",
}
# Marks that the everyday spelling of places leaves out: Arabic vowel marks and shadda,
# Hebrew points.
_POINTS = re.compile("[\u064b-\u0652\u0670\u05b0-\u05c7]")


def _lang(code: str) -> str:
    return code.split("_")[0]


# Letters of scholarly transliteration (of Arabic, Hindi, Hebrew): no place in a Latin-script
# country is written with them, unless the language's own alphabet has them.
_TRANSLIT = set("āēīōūḩḥṭḍṣẓṛṇṃṅśṁǧţʿʾḑḏḫẖ")
_OWN = {"lv": "āēīū", "lt": "ū", "pl": "ś", "en_NZ": "āēīōū"}


def letters_ok(text: str, code: str, names: bool = False) -> bool:
    """True when the text holds only letters of the locale's language. People's names in a
    Latin-script locale are let be: names travel with families (a Sánchez in Catalonia)."""
    lang = _lang(code)
    if not names and _POINTS.search(text):
        return False
    script = locale_script(code)
    if script == "Latn":
        if names:
            return True
        own = set(_OWN.get(code, _OWN.get(lang, "")))
        return not any(ch in _TRANSLIT and ch not in own for ch in text.lower())
    bad = _FOREIGN.get(lang)
    if bad:
        return not any(ch in bad for ch in text.lower())
    return True


# ---------------------------------------------------------------------------------------
# Fields

_TOKEN = re.compile(r"\{\{[a-z_]+\}\}")


def street_words(addr: dict) -> list[str]:
    """The fixed text of the street lists: whole street names and the words around the tokens."""
    out = []
    for key in ("street_name_formats", "street_prefixes", "street_suffixes"):
        for f in addr.get(key, []):
            for part in _TOKEN.split(f):
                part = part.strip(" ,-#")
                if part and re.search(r"\w", part) and not part.isdigit():
                    out.append(part)
    return out


def _fields(locale: dict) -> dict[str, list[str]]:
    p = locale.get("person", {})
    a = locale.get("address", {})
    return {
        "cities": a.get("cities", []),
        "states": a.get("states", []),
        "streets": street_words(a),
        "last_names": p.get("last_names", []),
        "first_names": p.get("first_names", []),
        "jobs": locale.get("job", {}).get("jobs", []),
    }


# Locales with no place data of their own (the word list only).
_NO_PLACES = {"la"}


# ---------------------------------------------------------------------------------------
# Towns against the gazetteer


def _plain(name: str) -> str:
    """A gazetteer name with every spelling clean-up that the build makes for some locale (no
    Arabic vowel marks or Hebrew points, no transliteration macrons, the Romanian comma
    below), and without zero-width non-joiners."""
    n = name.replace("\u200c", "")
    for lang, script in S.CLEANED:
        n = S.clean_place(n, lang, script)
    return S.plain_latin(n)


# Serbian Cyrillic letters in the Latin alphabet: the build's conversion read backwards.
_SR_CYR = {cyr: lat for lat, cyr in S.SR_CYRILLIC}


def _known(name: str, owner: dict) -> bool:
    """True when the gazetteer has the name, as written or as the build spells it (a
    Serbian name in Cyrillic for its Latin main name)."""
    if name in owner or _plain(name) in owner:
        return True
    latin = "".join(_SR_CYR.get(ch, ch) for ch in name)
    return latin != name and latin in owner


def prepare() -> None:
    """Reads the gazetteer, so that processes forked afterwards to share out the checks find
    it read instead of each reading it again."""
    S.cities_by_country(1000)


@functools.lru_cache(maxsize=None)
def _gazetteer(cc: str) -> dict[str, set]:
    """Every name and alternate name of the country's places (also as the build spells it),
    with the main names of the places that bear it."""
    owner: dict[str, set] = {}
    for c in S.cities_of(cc, 1000):
        for n in [c["name"]] + list(c.get("alternatenames", [])):
            for form in {n, _plain(n), n.replace("Ð", "Đ"), S.RENAMED.get(n, n)}:
                owner.setdefault(form, set()).add(c["name"])
    # The gazetteer's misspellings as the build corrects them.
    for (_, wrong), right in S.SPELLING.items():
        if wrong in owner:
            owner.setdefault(right, set()).update(owner[wrong])
    return owner


@functools.lru_cache(maxsize=None)
def _hand_towns(code: str) -> frozenset:
    """Towns that the hand-written tables give for the locale."""
    from .countries import COUNTRIES, LOCALE_OVERRIDES

    over = LOCALE_OVERRIDES.get(code, {})
    cc = code.split("_")[1] if "_" in code else ""
    out = set()
    for key in ("cities", "extra_cities"):
        v = over.get(key)
        if isinstance(v, str):
            out.update(x.strip() for x in v.split("|") if x.strip())
        elif v:
            out.update(v)
    for src in (COUNTRIES.get(cc, {}).get("city_names", {}), over.get("city_names", {})):
        out.update(src.values())
    out.update(over.get("city_rename", {}).values())
    return frozenset(out)


# Names that places bore before they were renamed (kept apart from the gazetteer, which
# lists them among the alternates), and common words that stand there as alternates.
FORMER = {
    "RU": "Горький|Брежнев|Орджоникидзе|Калинин|Куйбышев|Свердловск|Ленинград|Ставрополь-на-Волге|Андропов"
          "|Устинов|Жданов|Загорск|Фрунзе|Ворошиловград|Молотов|Чкалов|Щербаков|Москова|Казан|Перм|Тюмен",
    "UA": "Кіровоград|Стаханов|Хрущов|Дніпропетровськ|Дзержинськ|Артемівськ|Червоноармійськ|Комсомольськ"
          "|Іллічівськ|Красноармійськ|Орджонікідзе|Жданов|Ворошиловград|Кіровське|Котовськ|Жовтневе"
          "|Куйбишеве|Радянське|Ленінське|Цюрупинськ|Щорс|Красний Лиман|Дніпродзержинськ|Новоград-Волинський"
          "|Переяслав-Хмельницький|Франківськ|Південна столиця|Південна Пальміра|Донбас-сіті|Свердловськ|Іскоростень"
          "|Володимир-Волинський",
    # Russian and Ukrainian spellings of Belarusian towns.
    "BY": "Светлогорск|Дятлово|Калинковичи|Новогрудок|Новополоцк|Полоцк|Бобруйск|Солігорськ|Логойск|Фаниполь"
          "|Новолукомль|Асіпоповічы|Городок|Червень|Вороново|Россоны|Коханово|Ошмяны|Круглое",
    "MN": "Улан Батор|Улан-Батор|Кобдо|Улясутай|Үлиәстай",
    "KZ": "Целиноград|Акмола|Гурьев|Шевченко|Семипалатинск|Талды-Курган|Нұр-Сұлтан|Усть-Каменогорск"
          # Russian spellings of towns that have a Kazakh name.
          "|Темиртау|Сарқант|Степногорск|Жетысай|Иссиқ|Урджар|Державинск|Индербор|Темирлановка|Саксаульский"
          "|Иртышск|Фёдоровка|Осакаровка|Ленгер|Булаево|Шубарши|Емба|Байганин|Луговой",
    # Moldovan towns under a Ukrainian or Russian form, or without their letters.
    "MD": "Hryhoriopol|Chisinau|Kishinev|Grigoriopol'|Dubossary|Rybnitsa|Kamenka",
    "TJ": "Қӯрғонтеппа|Ленинобод|Курган-Тюбе|Сталинобод",
    "MA": "سلطات",
    "JP": "東京市|磐城市|湖東市",
    "IN": "इलाहाबाद|होशंगाबाद|गुड़गाँव|Allahabad|Hoshangabad|Gurgaon|Bangalore|Bombay|Madras|Calcutta|Poona"
          "|Baroda|Trivandrum",
}


# Words that mark an administrative unit or a city district rather than a town.
_DISTRICT_WORDS = re.compile(
    r"(জেলা|دائرة|\(البلدية\)|البلدية|والاية|ولاية|منطقة|District|Borough|Zone|Quarter|\bzone\b"
    r"|район|раён|мікрорайон|микрорайон|Салтівка|округ|\(Arctic|\(stolitsa\)|Region\b|Regional\b"
    r"|Municipality|Gobierno|Departamento|Provincia de|^Општина |\(poblacion\)|\(Kreis|County Borough|^Sector \d"
    r"|^علاقه|[٠-٩]|\d$)")
# Town names that are a district of a bigger town (known from general knowledge of the cities).
DISTRICTS = {
    "CA": "Etobicoke|Scarborough|North York|York|East York|Metrotown|Lachine|LaSalle|Saint-Laurent|Verdun"
          "|Anjou|Montréal-Nord|Pierrefonds|Saint-Léonard|Outremont|Ahuntsic|Rosemont|Nepean|Kanata|Orléans"
          "|Gloucester|Sainte-Foy|Charlesbourg|Beauport|Jacques-Cartier|Fleurimont",
    "QA": "المطار العتيق|الثمامة|مدينة خليفة|الدفنة|المرخية|المنصورة|الغرافة|السد|الوعب|المعمورة|بن محمود",
    "AE": "مصفح|مدينة خليفة أ|مدينة خليفة ب|مدينة خليفة|الشامخة|بني ياس|المرور",
    "UA": "Салтівка|Ч|Оболонь|Троєщина|Виноградар|Дарниця|Борщагівка|Соцмісто|Текстильник|Каменец-Подольский",
    "JP": "杉並市|文京市|世田谷市|練馬市|大田市|足立市|江戸川市|板橋市|中野市|豊島市|北市|荒川市|台東市|墨田市"
          "|江東市|品川市|目黒市|渋谷市|新宿市|港市|中央市|千代田市|葛飾市|杉並|文京|世田谷|練馬|足立|江戸川",
    "CN": "浦西市|浦东市|浦阳市|浦西|浦东",
}


# Towns of another region that the gazetteer files under the locale's own (a locale of a
# language of part of a country takes that part's towns).
OUTSIDE = {
    "bn_IN": "লোয়াবাদ|মুরি|ধানবাদ|ঝরিয়া|সিন্দ্রি|বোকারো|রাঁচি|জামশেদপুর|চাস|দেওঘর|হাজারিবাগ|গিরিডি",
}


# ---------------------------------------------------------------------------------------
# Streets and surnames of another country

# Streets that name a landmark or a figure of one country, or the street stock of one
# country, found in another country's list.
STREET_MARKS = {
    "ميدان التحرير": "EG", "شارع النيل": "EG", "شارع المعز": "EG",
    "شارع الملك عبد العزيز": "SA", "شارع الرشيد": "IQ PS",
    "Calle Hidalgo": "MX", "Calle Morelos": "MX", "Avenida Juárez": "MX", "Privada": "MX",
    "Avenida Insurgentes": "MX", "Avenida Rivadavia": "AR", "Avenida Corrientes": "AR", "Avenida Santa Fe": "AR",
    "Mill Lane": "GB", "London Road": "GB", "High Street": "GB IE NZ AU MT", "Station Road": "GB IE IN PK",
    "Church Lane": "GB", "Manor Road": "GB", "Victoria Road": "GB AU", "School Lane": "GB",
    "Maple Avenue": "US", "Walnut Street": "US", "Sunset Boulevard": "US", "Cedar Lane": "US",
    "Elm Street": "US", "Washington Street": "US",
    "rue du Château": "FR BE CH LU MC",
    "Κηφισίας": "GR", "Πανεπιστημίου": "GR", "Σταδίου": "GR", "Ακαδημίας": "GR",
    "Zürcherstrasse": "CH", "Rua Augusta": "PT", "Avenida da Liberdade": "PT", "মিরপুর রোড": "BD",
}
# Surnames that belong to one country: its ruling family, its national figures.
SURNAME_MARKS = {
    "آل نهيان": "AE", "آل مكتوم": "AE", "آل ثاني": "QA", "آل سعود": "SA", "آل خليفة": "BH", "آل صباح": "KW",
    "البوسعيدي": "OM", "بوتفليقة": "DZ", "بنكيران": "MA", "بوعزيزي": "TN",
}
# First names that one country's naming marks as its own: the Tamil names of Sri Lanka
# (compounds in -thurai, -ratnam, -pillai, -lingam, -rajah, -singam, -thamby, -nnappu) that a
# column shared by India and Sri Lanka brings into India's list.
FIRST_NAME_MARKS = {
    "LK": r"^(\w+(thurai|ratnam|pillai|lingam|rajah|thamby|nnappu|singam|ampalam)|Kandiah|Ponniah|Selliah"
          r"|Sinniah|Thambiah|Rasiah|Chelliah|Suppiah|Kanthiah|Murugesu|Karthigesu|Markandu|Muthukumaru|Thambu|Kanagasabai"
          r"|Sathasivam|Thayaparan|Sritharan|Uthayakumar|Satheeskumar|Sivanesan|Aravinthan|Jeyakumar"
          r"|Jeyakumari|Arulanantham|Arunasalam|Sellan|Selladurai|Kanapathipillai|Thambirajah|Elayathamby)$",
}


# ---------------------------------------------------------------------------------------
# Numbers

def _max_number(pattern: str) -> list[int]:
    """Largest value of each number that a pattern draws ("1%#" up to 199)."""
    return [int(re.sub("[%#]", "9", run)) for run in re.findall(r"[0-9]*[%#]+", pattern)]


_FLOOR = re.compile(r"([0-9]*[%#]+)\s*(?:층|樓|楼|階)|(?:الطابق|קומה|этаж|поверх|[Pp]iso|étage|[Ff]loor|Level|kat"
                    r"|Stock|patro|piętro)\s*([0-9]*[%#]+)")


def number_checks(code: str, addr: dict) -> list[tuple[str, str, bool]]:
    out = []
    # House numbers: four figures at most, five where numbers count the distance along a
    # road (North America).
    b = addr.get("building_number_formats", [])
    top = max((m for f in b for m in _max_number(f)), default=0)
    out.append(("numbers.house", f"max {top}", top <= (99999 if code.split("_")[1] in ("US", "CA") else 9999)))
    # Floors: the tallest buildings have about 160 floors; a residential address rarely goes
    # beyond 60. Two figures at most, and a first figure 1-6 where two figures are drawn.
    worst = 0
    for f in addr.get("secondary_address_formats", []) + addr.get("street_address_formats", []):
        for m in _FLOOR.finditer(f):
            run = m.group(1) or m.group(2)
            worst = max(worst, int(re.sub("[%#]", "9", run)))
    out.append(("numbers.floor", f"max {worst}", worst <= 60))
    # Grid addresses ("Calle 45 # 12-34") take the street's and the cross street's numbers
    # from the house numbers: the grids of the largest cities run to about 250.
    # Numbered wards (Vietnamese "Phường 7") run to about 30 in the cities that number them.
    wards = [m for f in addr.get("secondary_address_formats", []) + addr.get("street_address_formats", [])
             for m in _max_number(f) if re.match(r"Phường\s*[0-9]*[%#]", f)]
    if wards:
        out.append(("numbers.ward", f"max {max(wards)}", max(wards) <= 30))
    grid = [f for f in addr.get("street_address_formats", []) if "{{building_number}}-{{building_number}}" in f]
    if grid:
        out.append(("numbers.grid", f"max {top}", top <= 250))
    return out


# ---------------------------------------------------------------------------------------


def _share(items: list[str], ok) -> tuple[int, int, list[str]]:
    bad = [x for x in items if not ok(x)]
    return len(items) - len(bad), len(items), bad


def _fig(good: int, total: int, bad: list[str]) -> str:
    pct = 100.0 * good / total if total else 100.0
    s = f"{good}/{total} ({pct:.0f}%)"
    if bad:
        s += " e.g. " + ", ".join(bad[:3])
    return s


def script_checks(code: str, locale: dict) -> list[tuple[str, str, bool]]:
    """Every check of a locale as (name, figure, passed)."""
    if code in _NO_PLACES or "_" not in code:
        return []
    if "address" not in locale or "person" not in locale:
        return []
    cc = code.split("_")[1]
    script = locale_script(code)
    out = []
    fields = _fields(locale)
    for field, items in fields.items():
        if not items:
            continue
        # Job titles and people's names in the Latin alphabet are usual in a few scripts'
        # countries' lists (none here); places must be in the script.
        good, total, bad = _share(items, lambda x: in_script(x, script))
        out.append((f"script.{field}", _fig(good, total, bad), good == total))
    for field in ("cities", "states", "streets", "last_names", "first_names"):
        items = fields[field]
        if not items:
            continue
        good, total, bad = _share(items, lambda x: letters_ok(x, code, field.endswith("_names")))
        out.append((f"letters.{field}", _fig(good, total, bad), good == total))
    # Arabic text takes the Arabic comma; a Latin one shows a join made for another script.
    if script == "Arab":
        texts = fields["cities"] + fields["states"] + fields["streets"] + locale["address"].get("address_formats", []) \
            + locale["address"].get("street_address_formats", [])
        bad = [t for t in texts if "," in t]
        out.append(("marks.comma", f"{len(bad)} with a Latin comma" + (f" e.g. {bad[0]!r}" if bad else ""), not bad))
    # Towns against the gazetteer.
    cities = fields["cities"]
    owner = _gazetteer(cc)
    hand = _hand_towns(code)
    invented = [c for c in cities if not _known(c, owner) and c not in hand]
    out.append(("towns.sourced", _fig(len(cities) - len(invented), len(cities), invented), not invented))
    former = set(_split(FORMER.get(cc, "")))
    stale = [c for c in cities if c in former]
    stale += [c for c in cities if c not in hand and c not in former
              and _unlike_main(c, owner.get(c) or owner.get(_plain(c), ()), script, code.split("_")[0])]
    out.append(("towns.current", _fig(len(cities) - len(stale), len(cities), stale), not stale))
    districts = set(_split(DISTRICTS.get(cc, "")))
    dist = [c for c in cities if c in districts or _DISTRICT_WORDS.search(c) or (cc == "UA" and _raion(c))]
    st = [s for s in fields["states"] if _DISTRICT_WORDS.search(s) and "Region" in s]
    out.append(("towns.districts", _fig(len(cities) - len(dist), len(cities), dist + st), not dist and not st))
    # Streets and surnames of another country.
    sw = locale["address"].get("street_name_formats", []) + locale["address"].get("street_prefixes", [])
    foreign = [s for s in sw for mark, where in STREET_MARKS.items()
               if (s == mark or s.startswith(mark + " ")) and cc not in where.split()]
    out.append(("streets.own", _marks_fig(foreign), not foreign))
    sn = fields["last_names"]
    foreign = [s for s in sn if s in SURNAME_MARKS and SURNAME_MARKS[s] != cc]
    out.append(("surnames.own", _marks_fig(foreign), not foreign))
    foreign = [n for n in fields["first_names"] for where, rx in FIRST_NAME_MARKS.items()
               if where != cc and re.search(rx, n)]
    out.append(("first_names.own", _marks_fig(foreign), not foreign))
    outside = set(_split(OUTSIDE.get(code, "")))
    elsewhere = [c for c in cities if c in outside]
    out.append(("towns.region", _fig(len(cities) - len(elsewhere), len(cities), elsewhere), not elsewhere))
    out.extend(number_checks(code, locale["address"]))
    from .checks_nonbinary import nonbinary_checks  # names of both sexes, romanised names

    out.extend(nonbinary_checks(code, locale))
    return out


# City districts of Ukraine are named by an adjective ("Деснянський"); the towns so named
# are few.
_ADJ_TOWNS = {"Хмельницький", "Кропивницький", "Шептицький"}


def _raion(name: str) -> bool:
    return " " not in name and "-" not in name and name not in _ADJ_TOWNS and bool(
        re.search("(ський|цький)$", name))


def _marks_fig(foreign: list[str]) -> str:
    return f"{len(foreign)} of another country" + (f" e.g. {', '.join(foreign[:3])}" if foreign else "")


def _split(text: str) -> list[str]:
    return [t for t in text.split("|") if t]


# Languages whose towns were renamed after 1991 into names of their own that the gazetteer's
# main (Russian-derived) name does not follow: the former names are listed by hand.
_OWN_LETTERS = {"kk", "ky", "tg", "mn", "uz", "tk", "az"}


def _unlike_main(name: str, mains, script: str, lang: str = "") -> bool:
    """True when a town drawn from the gazetteer reads nothing like any place's main name
    (a former name, or a word that stands among the alternates). Only scripts whose
    gazetteer main name is a romanisation of the local name: elsewhere it is often an
    English exonym (Cairo, Corfu), and the former names are listed by hand."""
    if not mains or script not in S.ROMANISED or lang in _OWN_LETTERS:
        return False
    from difflib import SequenceMatcher

    from anyascii import anyascii

    a = anyascii(name).lower().replace("'", "")
    best = max(SequenceMatcher(None, a, anyascii(m).lower().replace("'", "")).ratio() for m in mains)
    return best < 0.4
