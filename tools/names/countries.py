"""Countries of the names file: which source feeds each, and how its names are read aloud.

Every country row says
- `voice`: the espeak-ng language of the country's main language, used for names written
  in that language's script;
- `latin_voice`: the language used for names in Latin letters when the main language is
  written in another script (romanised names follow English or French spelling habits, or are
  read letter by letter, as Swahili spelling does almost phonemically);
- `gender_column`: the column of the gender dictionary (see sources.py) whose per-country
  gender marks decide how a name's weight is split between "m" and "f" in this country; None
  when the dictionary has no fitting column, and then the source's world-wide split is used.

Scripts other than Latin and the main one are read with the language that owns the script
(`SCRIPT_VOICES`), e.g. Cyrillic names in Kazakhstan with Kazakh, Bengali names in Oman with
Bengali. A script without an espeak-ng voice (Khmer, Thaana) gets no IPA.
"""

from __future__ import annotations

# Column labels of the gender dictionary nam_dict.txt, in file order (55 columns of one
# hexadecimal frequency digit each, starting at the 31st character of a line). A label that is
# an ISO 3166-1 alpha-2 code is a country of its own; the others summarise several countries.
NAMDICT_COLUMNS = [
    "GB", "IE", "US", "IT", "MT", "PT", "ES", "FR", "BE", "LU", "NL", "east_frisia", "DE",
    "AT", "CH", "IS", "DK", "NO", "SE", "FI", "EE", "LV", "LT", "PL", "CZ", "SK", "HU", "RO",
    "BG", "BA", "HR", "kosovo", "MK", "ME", "RS", "SI", "AL", "GR", "RU", "BY", "MD", "UA",
    "AM", "AZ", "GE", "central_asia", "TR", "arabia_persia", "IL", "CN", "india_sri_lanka",
    "JP", "KR", "VN", "other",
]

# code: (voice, latin_voice, gender_column)
COUNTRIES: dict[str, tuple[str, str, str | None]] = {
    "AE": ("ar", "sw", "arabia_persia"),
    "AF": ("fa", "sw", "arabia_persia"),
    "AL": ("sq", "sq", "AL"),
    "AM": ("hy", "sw", "AM"),
    "AO": ("pt", "pt", "PT"),
    "AR": ("es-419", "es-419", "ES"),
    "AT": ("de", "de", "AT"),
    "AZ": ("az", "az", "AZ"),
    "BA": ("bs", "bs", "BA"),
    "BD": ("bn", "en-gb", "india_sri_lanka"),
    "BE": ("nl", "nl", "BE"),
    "BF": ("fr-fr", "fr-fr", "FR"),
    "BG": ("bg", "sw", "BG"),
    "BH": ("ar", "sw", "arabia_persia"),
    "BI": ("fr-fr", "fr-fr", "FR"),
    "BN": ("ms", "ms", None),
    "BO": ("es-419", "es-419", "ES"),
    "BR": ("pt-br", "pt-br", "PT"),
    "BW": ("tn", "tn", None),
    "BY": ("be", "sw", "BY"),
    "CA": ("en-us", "en-us", "US"),
    "CH": ("de", "de", "CH"),
    "CL": ("es-419", "es-419", "ES"),
    "CM": ("fr-fr", "fr-fr", "FR"),
    "CN": ("cmn", "en-us", "CN"),
    "CO": ("es-419", "es-419", "ES"),
    "CR": ("es-419", "es-419", "ES"),
    "CY": ("el", "sw", "GR"),
    "CZ": ("cs", "cs", "CZ"),
    "DE": ("de", "de", "DE"),
    "DJ": ("fr-fr", "fr-fr", "arabia_persia"),
    "DK": ("da", "da", "DK"),
    "DZ": ("ar", "fr-fr", "arabia_persia"),
    "EC": ("es-419", "es-419", "ES"),
    "EE": ("et", "et", "EE"),
    "EG": ("ar", "sw", "arabia_persia"),
    "ES": ("es", "es", "ES"),
    "ET": ("am", "sw", None),
    "FI": ("fi", "fi", "FI"),
    "FJ": ("en-gb", "en-gb", None),
    "FR": ("fr-fr", "fr-fr", "FR"),
    "GB": ("en-gb", "en-gb", "GB"),
    "GE": ("ka", "sw", "GE"),
    "GH": ("en-gb", "en-gb", None),
    "GR": ("el", "sw", "GR"),
    "GT": ("es-419", "es-419", "ES"),
    "HK": ("yue", "en-gb", "CN"),
    "HN": ("es-419", "es-419", "ES"),
    "HR": ("hr", "hr", "HR"),
    "HT": ("ht", "ht", "FR"),
    "HU": ("hu", "hu", "HU"),
    "ID": ("id", "id", None),
    "IE": ("en-gb", "en-gb", "IE"),
    "IL": ("he", "sw", "IL"),
    "IN": ("hi", "en-gb", "india_sri_lanka"),
    "IQ": ("ar", "sw", "arabia_persia"),
    "IR": ("fa", "sw", "arabia_persia"),
    "IS": ("is", "is", "IS"),
    "IT": ("it", "it", "IT"),
    "JM": ("en-029", "en-029", "GB"),
    "JO": ("ar", "sw", "arabia_persia"),
    "JP": ("ja", "sw", "JP"),
    "KH": ("km", "sw", None),
    "KR": ("ko", "sw", "KR"),
    "KW": ("ar", "sw", "arabia_persia"),
    "KZ": ("kk", "sw", "central_asia"),
    "LB": ("ar", "fr-fr", "arabia_persia"),
    "LK": ("si", "en-gb", "india_sri_lanka"),
    "LT": ("lt", "lt", "LT"),
    "LU": ("lb", "lb", "LU"),
    "LV": ("lv", "lv", "LV"),
    "LY": ("ar", "sw", "arabia_persia"),
    "MA": ("ar", "fr-fr", "arabia_persia"),
    "MD": ("ro", "ro", "MD"),
    "ME": ("sr", "sr", "ME"),
    "MK": ("mk", "sw", "MK"),
    "MO": ("yue", "en-gb", "CN"),
    "MT": ("mt", "mt", "MT"),
    "MU": ("fr-fr", "fr-fr", "FR"),
    "MV": ("dv", "en-gb", "india_sri_lanka"),
    "MX": ("es-419", "es-419", "ES"),
    "MY": ("ms", "ms", None),
    "NA": ("en-gb", "en-gb", None),
    "NG": ("en-gb", "en-gb", None),
    "NL": ("nl", "nl", "NL"),
    "NO": ("nb", "nb", "NO"),
    "OM": ("ar", "sw", "arabia_persia"),
    "PA": ("es-419", "es-419", "ES"),
    "PE": ("es-419", "es-419", "ES"),
    "PH": ("en-us", "en-us", None),
    "PL": ("pl", "pl", "PL"),
    "PR": ("es-419", "es-419", "ES"),
    "PS": ("ar", "sw", "arabia_persia"),
    "PT": ("pt", "pt", "PT"),
    "QA": ("ar", "sw", "arabia_persia"),
    "RO": ("ro", "ro", "RO"),
    "RS": ("sr", "sr", "RS"),
    "RU": ("ru", "sw", "RU"),
    "SA": ("ar", "sw", "arabia_persia"),
    "SD": ("ar", "sw", "arabia_persia"),
    "SE": ("sv", "sv", "SE"),
    "SG": ("en-gb", "en-gb", None),
    "SI": ("sl", "sl", "SI"),
    "SK": ("sk", "sk", "SK"),
    "SV": ("es-419", "es-419", "ES"),
    "SY": ("ar", "sw", "arabia_persia"),
    "TM": ("tk", "tk", "central_asia"),
    "TN": ("ar", "fr-fr", "arabia_persia"),
    "TR": ("tr", "tr", "TR"),
    "TW": ("cmn", "en-us", "CN"),
    "UA": ("uk", "sw", "UA"),
    "US": ("en-us", "en-us", "US"),
    "UY": ("es-419", "es-419", "ES"),
    "VN": ("vi", "vi", "VN"),
    "YE": ("ar", "sw", "arabia_persia"),
    "ZA": ("en-gb", "en-gb", None),
}

# Countries whose names come only from the gender dictionary, with the column that holds them.
# Its "central_asia" column summarises Kazakhstan, Kyrgyzstan, Tajikistan, Turkmenistan and
# Uzbekistan and holds mostly Russian names in Latin letters; it would give Kyrgyzstan,
# Tajikistan and Uzbekistan one and the same list, which is none of theirs, so they have no
# names (Kazakhstan and Turkmenistan come from the main source). Sri Lanka has none for the
# same reason: the "india_sri_lanka" column gives it India's Hindi and Punjabi names
# (Kumar, Balwinder, Surinder), not its Sinhala and Tamil ones.
NAMDICT_ONLY = {
    "AM": "AM", "BA": "BA", "BY": "BY", "LV": "LV", "ME": "ME",
    "MK": "MK", "RO": "RO", "SK": "SK", "UA": "UA", "VN": "VN",
}

# The language that owns a script, for names written in a script other than Latin and the
# country's main one. Cyrillic is read with the country's own Cyrillic language when it has one.
SCRIPT_VOICES = {
    "ARABIC": "ar", "ARMENIAN": "hy", "BENGALI": "bn", "CJK": "cmn", "CYRILLIC": "ru",
    "DEVANAGARI": "hi", "ETHIOPIC": "am", "GEORGIAN": "ka", "GREEK": "el", "GUJARATI": "gu",
    "GURMUKHI": "pa", "HANGUL": "ko", "HEBREW": "he", "HIRAGANA": "ja", "KANNADA": "kn",
    "KATAKANA": "ja", "MALAYALAM": "ml", "MYANMAR": "my", "SINHALA": "si", "TAMIL": "ta",
    "TELUGU": "te", "THAI": "th",
}

# The script each main voice writes in (voices absent here write Latin).
VOICE_SCRIPTS = {
    "am": "ETHIOPIC", "ar": "ARABIC", "be": "CYRILLIC", "bg": "CYRILLIC", "bn": "BENGALI",
    "cmn": "CJK", "dv": "THAANA", "el": "GREEK", "fa": "ARABIC", "he": "HEBREW",
    "hi": "DEVANAGARI", "hy": "ARMENIAN", "ja": "CJK", "ka": "GEORGIAN", "kk": "CYRILLIC",
    "km": "KHMER", "ko": "HANGUL", "ky": "CYRILLIC", "mk": "CYRILLIC", "ru": "CYRILLIC",
    "si": "SINHALA", "tg": "CYRILLIC", "uk": "CYRILLIC", "yue": "CJK",
}

# Japanese is written in kanji and both kana; all three belong to the Japanese voice.
VOICE_EXTRA_SCRIPTS = {"ja": {"HIRAGANA", "KATAKANA"}}

# espeak-ng has no voice for these; a name in their script gets no IPA.
MISSING_VOICES = {"dv", "km"}


def script_voice(country: str, script: str) -> str | None:
    """The espeak-ng language that reads a name of `script` in `country`, or None."""
    voice, latin_voice, _ = COUNTRIES[country]
    if script == "LATIN":
        return latin_voice
    main_script = VOICE_SCRIPTS.get(voice, "LATIN")
    if script == main_script or script in VOICE_EXTRA_SCRIPTS.get(voice, ()):
        return None if voice in MISSING_VOICES else voice
    if script == "CJK" and country in ("HK", "MO"):
        return "yue"
    if script == "CJK" and country == "JP":
        return "ja"
    if script == "ARABIC" and voice == "fa":
        return "fa"
    return SCRIPT_VOICES.get(script)
