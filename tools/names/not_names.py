"""Entries of the first-name field that are not first names, written per script.

The source's first-name field is whatever people typed before their surname: kinship words
("mother of", "father of"), titles, name particles left over from a split ("Francisca De"),
ordinary words and nicknames, surnames typed first, abbreviations, and names decorated with
accents or typed in Arabic presentation forms. `reason(name, country)` says which of these
an entry is, or None for a first name. The lists are written here from general knowledge of
the languages; each word is compared case-insensitively.
"""

from __future__ import annotations

import re
import unicodedata

# --- Arabic script -------------------------------------------------------------------------
# Kinship words and teknonyms: "umm" (mother of), "abu" (father of), "bint" (daughter of),
# "ibn" (son of), brother, sister, uncle, aunt, grandfather, grandmother; and ordinary words
# typed as names: "I", "flower", "perfume", "rose", "lover", "life", "moon", "angel",
# "princess", "prince", "the prince", "sadness", "hope", "loneliness", "my love", "the sword".
ARABIC_KIN = {
    "ام", "أم", "إم", "امّ", "ابو", "أبو", "ابن", "إبن", "بن", "بنت", "بت", "اخو", "أخو",
    "اخت", "أخت", "عم", "عمو", "خال", "خالو", "جد", "جدة", "جده", "جدو", "ستو", "تيتا", "بابا",
    "ماما",
}
# Teknonyms typed as one word (ابومحمد, "father of Muhammad"): abu before the names sons are
# most often given. Not abu before other words, which makes names of its own (ابوبكر Abu
# Bakr, ابوالفضل Abolfazl).
ARABIC_TEKNONYM_SONS = {
    "محمد", "علي", "احمد", "أحمد", "عمر", "يوسف", "خالد", "حسين", "حسن", "عبدالله", "محمود",
    "مصطفى", "ابراهيم", "سعد", "فهد", "ياسر", "صالح", "حمزه", "حمزة", "عبدالرحمن", "سليمان",
    "فيصل", "ناصر", "سلطان", "جود", "عبود", "عمار",
}
ARABIC_TEKNONYMS = {abu + son for abu in ("ابو", "أبو") for son in ARABIC_TEKNONYM_SONS}
ARABIC_WORDS = {
    "انا", "أنا", "وردة", "ورده", "ورد", "عطر", "عاشق", "عاشقة", "حياتي", "قمر", "ملاك",
    "اميرة", "أميرة", "امير الحب", "الامير", "البرنس", "برنس", "حزن", "حزين", "امل حياتي",
    "وحيد", "حبيبي", "حبيبتي", "السهم", "فتافيت", "زهرة", "زهره", "شمس", "ليبيا", "مصر",
    "صقر", "الطير", "سوسو", "الصراحه", "الصراحة", "مالطا", "المحترم", "الحاج", "حاج", "الشيخ",
    "شيخ", "دكتور", "مهندس", "استاذ", "أستاذ", "عبد", "ابوو", "ﺍﻡ",
    # "unknown", "man", "the boss", "the Iraqi", "the lad", "the falcon", "the rose",
    # Persian "alone"
    "مجهول", "رجل", "الزعيم", "العراقي", "الفتى", "الصقر", "الورده", "الوردة", "تنها",
    # "my mother", "maid", "my children", "captain", Sinjar (a town), "the teacher", a pet
    # name, "duck", Persian "Mr" and "hajji", "Afghan"
    "امي", "أمي", "خادمة", "خادمه", "اولادي", "أولادي", "نقيب", "شنكال", "المعلم", "دودو",
    "بطه", "بطة", "آقای", "اقای", "حاجی", "افغان",
}
# Phrases typed as a name: "praise be to God", "thank God"
ARABIC_PHRASE_WORDS = {"والحمد", "الحمد", "الحمدلله", "الله اكبر", "سبحان"}
# --- Latin script --------------------------------------------------------------------------
# The same kinship words romanised, and titles and abbreviations typed into the field.
LATIN_KIN = {
    "um", "umm", "om", "oum", "omm", "oumm", "abo", "abu", "abou", "aboo", "bint", "bent",
    "bnt", "ibn", "bin", "binti", "bte", "bt", "walad", "wuld", "ould",
}
LATIN_TITLES = {
    "mr", "mrs", "ms", "miss", "mst", "md", "mohd", "muhd", "mhd", "mhmd", "moh", "dr",
    "engr", "eng", "sir", "madam", "mam", "prof", "baby", "hajji", "haji", "hj", "hjh", "sk",
    "alhaji", "alhaja", "alh", "sheikh", "shaikh", "sheik", "pastor", "rev", "chief",
    "capt", "sgt", "lt", "col", "hon", "dato", "datuk", "tan sri", "tun", "engineer",
    "doctor", "lord", "mister", "senor", "señor", "señora", "sra", "sr", "doña",
}
# Words that are never a first name in the countries where the source has them.
LATIN_WORDS = {
    "ana",        # Arabic "I", typed in Latin letters (only in Arab countries, below)
    "love", "khmer", "pozz", "boss", "lover", "cool", "sweet", "happy",
    "smile", "angel boy", "sexy", "single", "lonely", "crazy", "official", "page", "shop",
    "store", "music", "team", "group", "online", "free", "best", "black", "white",
    # the text of an empty field, and English words typed as a name (Nigeria, Jamaica)
    "none", "null", "nan", "unknown", "comrade", "unruly", "afghan",
}
# Words of one language typed as names in its countries: Polish "unknown", "priest",
# "little", "little mushroom", "I"; Czech "family", "papaya"; Malay "Miss" and the Kelantan
# titles Wan, Mat, Zul; Ethiopian "my mother"; Spanish "Jesus" as written in Mexican Spanish
# ("Yisus"); Serbian "car service"; French and German syllables of Asian names typed alone
# (Ju, Mag, Son, Mi, Il).
LANGUAGE_WORDS = {
    "PL": {"nieznany", "nieznana", "ksiądz", "mały", "mała", "grzybek", "ja", "pan", "pani"},
    "CZ": {"rodina", "papája", "lenina", "já"},
    "SK": {"rodina", "ja"},
    "MY": {"cik", "wan", "mat", "zul", "ummu", "che"},
    "BN": {"cik", "ummu"},
    "ET": {"enate", "yoo obsaan hundaa"},
    "MX": {"yisus"},
    "RS": {"auto-servis", "auto servis"},
    "FR": {"ju", "mag"},
    "DE": {"son", "mi", "il"},
    "KR": {"ho", "ja", "ok"},
    "DZ": {"sa", "ra"},
    "HK": {"fuk"},
    "NG": {"ibn"},
    "CM": {"choupi"},
    "JM": {"mbok"},
    "ES": {"resu", "maka"},
}
# Indonesian "mother" typed by the Gulf states' Indonesian domestic workers
for _gulf in ("AE", "SA", "KW", "QA", "OM", "BH"):
    LANGUAGE_WORDS[_gulf] = {"bunda"}
# Name particles: never a first name alone, and a multi-word entry ending in one is the
# front of a name cut in the wrong place ("Francisca De").
PARTICLES = {
    "de", "del", "de la", "da", "das", "do", "dos", "di", "du", "van", "von", "der", "den",
    "ter", "te", "le", "la", "el", "al", "bin", "binti", "y", "e", "and", "et", "mac", "mc",
    "st", "a/l", "a/p", "s/o", "d/o",
}
# Vietnamese middle names: Văn marks men, Thị women; a first name follows them.
VIETNAMESE_MIDDLE = {"van", "văn", "thi", "thị"}
# Surnames typed as first names. Chinese (pinyin, Cantonese, Hokkien/Teochew and Wade-Giles
# spellings) in the countries with Chinese names, Vietnamese everywhere. Syllables that are
# common in given names as well are left alone, surnames or not (Lin, Yu, Yan, Ming, Xiao,
# Man, Yang; Wei, Li, He, Hu, Ma, Ye).
CHINESE_SURNAMES = {
    "wang", "zhang", "liu", "chen", "huang", "zhao", "wu", "zhou", "xu", "sun", "zhu", "guo",
    "gao", "luo", "zheng", "liang", "xie", "song", "tang", "han", "feng", "deng", "cao",
    "peng", "zeng", "tian", "dong", "pan", "jiang", "cai", "du", "su", "lu", "ding", "ren",
    "shen", "yao", "cui", "zhong", "tan", "fan", "yuan",
    "chan", "wong", "lee", "lam", "cheung", "leung", "ho", "ng", "lau", "tsang", "fung",
    "yeung", "cheng", "kwok", "chow", "tse", "lai", "lo", "yip", "chu", "mak", "kwan", "siu",
    "choi", "tam", "fong", "law", "poon", "chung", "hui", "yuen", "leong", "cheong", "ieong",
    "chong", "lim", "goh", "ong", "teo", "koh", "chua", "ang", "tay", "yeo", "low", "toh",
    "seah", "sim", "foo", "heng", "khoo", "quek", "chang", "hsu", "tsai", "chou", "hsieh",
    "kuo", "tseng", "hung", "chiu", "yeh", "kao", "chiang", "shih", "liao", "tsao",
    "chao", "kang", "au", "kok", "loh", "ooi", "yap", "wee", "tee", "kwong",
}
VIETNAMESE_SURNAMES = {
    "nguyen", "nguyễn", "tran", "trần", "pham", "phạm", "hoang", "hoàng", "huynh", "huỳnh",
    "phan", "vu", "vũ", "vo", "võ", "dang", "đặng", "bui", "bùi", "đỗ", "ngo", "ngô",
    "duong", "dương",
}
# Hokkien and Cantonese familiar prefixes (Ah Kow, Ah Mei): no name without what follows.
CHINESE_PREFIXES = {"ah", "a"}
CHINESE_COUNTRIES = {"CN", "HK", "MO", "TW", "SG", "MY"}
# Nicknames and pet words typed as names (Spanish and Portuguese speaking countries).
NICKNAMES = {
    "lupita", "potrillo", "catrachita", "catracho", "catracha", "renesito", "mafer", "chuy",
    "lalo", "memo", "beto", "chucho", "pancho", "nacho", "toño", "pepito", "juanito",
    "carlitos", "luisito", "jorgito", "chiquita", "chiquito", "flaca", "flaco", "gordo",
    "gorda", "negra", "negro", "nena", "nene", "chino", "chikis", "pollo", "mija", "mijo",
    "princesa", "bebe", "bebé", "güera", "güero", "guera", "guero", "mami",
    "papi", "tia", "tio", "tía", "tío", "abuela", "abuelo", "mama", "papa", "mamá", "papá",
}
# Short forms that Spanish speakers use for a name but do not register: Mary for María,
# Gaby for Gabriela, Paco and Paqui for Francisco and Francisca, Javi for Javier,
# Loli for Dolores, Pepe for José, Manolo for Manuel, Rafa for Rafael, Kike for Enrique,
# Conchi for Concepción, Pili for Pilar, Charo for Rosario, Montse for Montserrat. Mary is
# a registered name in English-speaking countries, so these apply in Spanish-speaking ones.
SPANISH_NICKNAMES = {
    "mary", "gaby", "paco", "paqui", "javi", "loli", "pepe", "manolo", "rafa", "kike",
    "quique", "conchi", "pili", "charo", "montse",
}
# Pet names typed in Arab countries, in Latin letters and in Arabic (Lolo, Shosho, Tota,
# Fofo, Mero, Dody, Nona: doubled syllables of Layla, Shaimaa, Fatma, Amira ...), and the
# English word Princess.
ARAB_PET_NAMES = {
    "lolo", "shosho", "soso", "tota", "toto", "fofo", "mero", "dody", "nona", "koko", "zizo",
    "bebo", "princess", "لولو", "شوشو", "توتا", "توتو", "فوفو", "ميرو", "نونا", "ديدي", "زيزو",
    "بيبو", "كوكو", "ميدو", "ميمي", "توته", "نونه",
}
# The first syllable of a French name cut off (So for Sophie, Sa for Sarah, Cé for Céline).
FRENCH_FRAGMENTS = {"so", "sa", "cé"}
FRENCH_COUNTRIES = {"FR", "BE", "CH", "LU"}
# Malay, Indonesian and Javanese kinship words (mother, older and younger sibling, girl,
# brother; Javanese mbok "mother", the address of an older woman).
MALAY_KIN = {"bunda", "mas", "neng", "umi", "dek", "adek", "kak", "abang", "bang", "teh",
             "mbok"}
MALAY_COUNTRIES = {"ID", "MY", "BN", "SG", "TW"}
# Khmer kinship words and words: older sibling, mum, grandmother, uncle, child, younger
# sibling/darling, boy, human, love, owner, elder sister, Mr, dad, aunt, life, agriculture.
KHMER_WORDS = {
    "បង", "ម៉ាក់", "យាយ", "ពូ", "ក្មេង", "កូន", "អូន", "ប្រុស", "មនុស្ស", "ស្រលាញ់",
    "ម្ចាស់", "ចែ", "លោក", "ប៉ា", "អ៊ុំ", "អា", "ជីវិត", "កសិកម្ម", "តា", "មីង", "ពុក",
    "ម៉ែ", "ស្រី", "bong", "mak", "oun", "pu", "yeay", "srey",
}
# Words in other scripts: Khmer "website", "not", "little kid"; Bengali "Md." (the
# abbreviation of Mohammad), "I am that", "darkness"; Amharic "praise be to God"; Georgian
# "Tbilisi" and "African braids"; Russian "Nadi" (a clipped Nadya) and the misspelt Сегей.
OTHER_SCRIPT_WORDS = {
    "គេហរទំព័រ", "មិន", "ក្មេងតូច", "kon srey", "মোঃ", "মো:", "মোঃ", "আমি সেই", "অন্ধকার",
    "አልሀምዱሊላህ", "თბილისი", "აფრიკული ნაწნავები", "сегей", "γιαννησ",
}
# Words that begin names and are none alone: "servant of" (Abdul Karim), "father of",
# "mother of" (Umme Kulsum), "light of" (Nurul Islam is a name, Nurul alone is one too, so
# it is not here).
UNNAMED_ALONE = {"abdul", "abdel", "abd", "abu", "umm", "umme", "oum", "abo", "ummu"}
# Hungarian names that end in -né without being a married form (Sándorné, "wife of Sándor")
HUNGARIAN_NE = {"rené", "irené", "ilené"}
# Countries whose people speak Arabic: the romanised kinship words and "Ana" apply there.
ARAB_COUNTRIES = {
    "AE", "BH", "DJ", "DZ", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "PS", "QA", "SA",
    "SD", "SY", "TN", "YE",
}
# Words that are names in some countries: Love is a Swedish and Norwegian man's name, "Al" a
# short form of Albert and Alan in English.
ENGLISH_COUNTRIES = {"US", "GB", "CA", "IE", "AU", "NZ", "ZA", "JM", "PH", "NA", "FJ"}
NAME_IN = {"love": {"SE", "NO", "DK"}, "al": ENGLISH_COUNTRIES, "bin": CHINESE_COUNTRIES}
# Countries where the romanised Arabic kinship words (Um, Abu, Bint) are typed as names;
# elsewhere Om is a Hindu name and Abu begins Bangladeshi names (Abu Sayed).
KIN_COUNTRIES = ARAB_COUNTRIES | {"IL", "TR", "CY", "MT", "IR", "AF"}
# Abu Bakr is a name of its own, not "father of Bakr".
WHOLE_NAMES = {"abu bakr", "abu bakar", "abu baker", "abu bakir", "ابو بكر", "أبو بكر"}
# Arabic letters in their contextual shapes (presentation forms) instead of the letters.
PRESENTATION_FORMS = ((0xFB50, 0xFDFF), (0xFE70, 0xFEFF))
_PRESENTATION = re.compile("[" + "".join(f"{chr(lo)}-{chr(hi)}" for lo, hi in PRESENTATION_FORMS)
                           + "]")

SPANISH_COUNTRIES = {
    "AR", "BO", "CL", "CO", "CR", "EC", "ES", "GT", "HN", "MX", "PA", "PE", "PR", "SV", "UY",
}


def _fold(s: str) -> str:
    return unicodedata.normalize("NFC", s).casefold()


def script_of(name: str) -> str | None:
    for ch in name:
        if ch.isalpha():
            word = unicodedata.name(ch, "?").split()[0]
            return "CJK" if word in ("CJK", "KANGXI") else word
    return None


def reason(name: str, country: str) -> str | None:
    """Why `name` in `country` is not a first name, or None when it is one.

    "title prefix" marks a title before a name (Md Sumon, Hj Ahmad): the builder keeps the
    name that follows."""
    if _PRESENTATION.search(name):
        return "presentation form"
    key = _fold(name).strip()
    words = key.replace("-", " ").split()
    if not words:
        return "empty"
    script = script_of(name)
    if country in NAME_IN.get(key, ()):
        return None
    if key in WHOLE_NAMES:
        return None
    if key in ARAB_PET_NAMES and country in ARAB_COUNTRIES:
        return "nickname"
    if key in LANGUAGE_WORDS.get(country, ()):
        return "word"
    if key in OTHER_SCRIPT_WORDS:
        return "word"
    if key in UNNAMED_ALONE:
        return "fragment"
    if country == "HU" and key.endswith("né") and len(key) > 5 and key not in HUNGARIAN_NE:
        return "married form"
    if script == "ARABIC":
        if key in ARABIC_TEKNONYMS or key in ARABIC_KIN or words[0] in ARABIC_KIN:
            return "kinship word"
        if any(w in ARABIC_PHRASE_WORDS for w in words):
            return "phrase"
        return "word" if key in ARABIC_WORDS else None
    if script == "KHMER":
        return "kinship word" if key in KHMER_WORDS else None
    if script != "LATIN":
        return None
    if key in VIETNAMESE_MIDDLE:
        return "middle name"
    if key in PARTICLES:
        return "particle"
    if key in LATIN_TITLES:
        return "title"
    spaced = key.split()
    if len(spaced) > 1 and spaced[0] in LATIN_TITLES:
        return "title prefix"
    # Filipino names join a letter with a hyphen (Jay-R); Balinese ones start with the
    # particle I (men) or Ni (women): both are whole given names.
    parts = spaced if country == "PH" else words
    if len(parts) > 1 and (parts[-1] in PARTICLES or len(parts[-1]) == 1):
        return "fragment"
    if len(parts) > 1 and len(parts[0]) == 1 and not (country == "ID" and parts[0] == "i"):
        return "fragment"
    if country in KIN_COUNTRIES and words[0] in LATIN_KIN:
        return "kinship word"
    if key in LATIN_WORDS and (key != "ana" or country in ARAB_COUNTRIES):
        return "word"
    if key in KHMER_WORDS and country == "KH":
        return "kinship word"
    if key in VIETNAMESE_SURNAMES:
        return "surname"
    if country in CHINESE_COUNTRIES and key in CHINESE_SURNAMES:
        return "surname"
    if country in CHINESE_COUNTRIES and key in CHINESE_PREFIXES:
        return "particle"
    if key in NICKNAMES and (country in SPANISH_COUNTRIES or country == "US"):
        return "nickname"
    if key in FRENCH_FRAGMENTS and country in FRENCH_COUNTRIES:
        return "fragment"
    if key in SPANISH_NICKNAMES and country in SPANISH_COUNTRIES:
        return "nickname"
    if key == "vicky" and country in ("IN", "BD", "LK"):
        return "nickname"
    # the English pet name (daknam) Bengalis go by beside their registered name: the source
    # ranks Angel 19th of all Bangladesh's first names, far above Fatema (83rd), the
    # commonest registered woman's name
    if key == "angel" and country == "BD":
        return "nickname"
    if key in MALAY_KIN and country in MALAY_COUNTRIES:
        return "kinship word"
    return None
