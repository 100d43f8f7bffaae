"""The Latin spellings people give names of Greek and Cyrillic script.

A country whose language is written in Greek or Cyrillic also has many of its names typed
in Latin letters in the source (Dimitris beside Δημήτρης, Sergey beside Сергей). Such a
Latin entry is the native name romanised, and counts towards it. `spellings` lists the
romanisations of a native name: each letter or letter group has its usual renderings (the
national systems, ELOT 743 for Greek and the Bulgarian and Russian passport systems, and
the habits of typing, Greeklish x for χ and w for ω, Bulgarian q for я), and every
combination is one spelling. Different names stay apart because every letter must match:
Dimitris is Δημήτρης and not Δημήτριος (Dimitrios), Giorgos is Γιώργος and not Γεώργιος
(Georgios); a Latin name no native name gives (George, Nick, Andrew) stays as it is.

`elot(name)` is the ELOT 743 romanisation of a Greek name (Σταύρος Stavros, Ευαγγελία
Evangelia), the name's ASCII form.
"""

from __future__ import annotations

import itertools
import re
import unicodedata

from groups import strip_accents

MAX_SPELLINGS = 1024

# Greek, longest groups first; the first rendering is ELOT 743's.
GREEK = [
    ("γγ", ("ng", "gg", "g")), ("γκ", ("gk", "g", "nk")), ("γχ", ("nch", "gch", "nh")),
    ("γξ", ("nx", "gx")), ("μπ", ("mp", "b")), ("ντ", ("nt", "d")), ("τσ", ("ts",)),
    ("τζ", ("tz", "dz", "j")),
    ("αυ", ("av", "af", "au", "ay")), ("ευ", ("ev", "ef", "eu", "ey")), ("ου", ("ou", "u")),
    ("αι", ("ai", "e")), ("ει", ("ei", "i")), ("οι", ("oi", "i")), ("υι", ("yi", "i")),
    ("γι", ("gi", "yi", "y", "gy")),
    ("α", ("a",)), ("β", ("v", "b")), ("γ", ("g", "gh", "y")), ("δ", ("d", "dh")),
    ("ε", ("e",)), ("ζ", ("z",)), ("η", ("i", "h", "e")), ("θ", ("th", "8")), ("ι", ("i", "y")),
    ("κ", ("k", "c")), ("λ", ("l",)), ("μ", ("m",)), ("ν", ("n",)), ("ξ", ("x", "ks")),
    ("ο", ("o",)), ("π", ("p",)), ("ρ", ("r",)), ("σ", ("s",)), ("ς", ("s",)),
    ("τ", ("t",)), ("υ", ("y", "i", "u")), ("φ", ("f", "ph")), ("χ", ("ch", "h", "x", "kh")),
    ("ψ", ("ps",)), ("ω", ("o", "w")),
]

# Cyrillic of Russian, Kazakh and Bulgarian names; the first rendering is the passport one.
CYRILLIC = [
    ("ий", ("iy", "y", "ii", "ij", "i")), ("ый", ("yy", "y", "iy", "ij")),
    ("ия", ("iya", "ia", "ija", "iq")), ("ья", ("ya", "ia", "iya", "ja")),
    ("ье", ("ye", "ie", "e")), ("ьи", ("yi", "ii", "i")), ("ью", ("yu", "iu", "ju")),
    ("кс", ("ks", "x")), ("ндр", ("ndr", "nder")),
    ("а", ("a",)), ("б", ("b",)), ("в", ("v", "w")), ("г", ("g",)), ("д", ("d",)),
    ("е", ("e", "ye", "ie", "je")), ("ё", ("e", "yo", "io", "jo")), ("ж", ("zh", "j", "z")),
    ("з", ("z",)), ("и", ("i", "y")), ("й", ("y", "i", "j", "")), ("к", ("k", "c", "q")),
    ("л", ("l",)), ("м", ("m",)), ("н", ("n",)), ("о", ("o",)), ("п", ("p",)),
    ("р", ("r",)), ("с", ("s",)), ("т", ("t",)), ("у", ("u", "ou")), ("ф", ("f",)),
    ("х", ("kh", "h", "ch", "x")), ("ц", ("ts", "c", "tz")), ("ч", ("ch", "c", "tch")),
    ("ш", ("sh", "s")), ("щ", ("shch", "sht", "sch", "sh")), ("ъ", ("", "a", "u", "y")),
    ("ы", ("y", "i")), ("ь", ("", "i")), ("э", ("e", "eh")), ("ю", ("yu", "iu", "ju", "you", "u")),
    ("я", ("ya", "ia", "ja", "q")),
    # Kazakh letters
    ("ә", ("a", "e", "ae")), ("ғ", ("g", "gh")), ("қ", ("k", "q")), ("ң", ("n", "ng")),
    ("ө", ("o", "oe")), ("ұ", ("u",)), ("ү", ("u", "ue")), ("һ", ("h",)), ("і", ("i",)),
]

TABLES = {"GREEK": GREEK, "CYRILLIC": CYRILLIC}


def fold(text: str) -> str:
    """Lower case without accents, apostrophes or doubled letters: the form spellings are
    compared in (Vassilis and Vasilis, Assel and Asel are one spelling)."""
    text = "".join(ch for ch in strip_accents(text.lower()) if ch not in "'’ʼ")
    return re.sub(r"(.)\1", r"\1", text)


def _units(name: str, table) -> list[tuple[str, ...]] | None:
    s = name.lower()
    if table is GREEK:
        # Greek accents and diaereses are no part of the spelling; Cyrillic й and ё are
        # letters of their own
        s = strip_accents(s)
    units = []
    i = 0
    while i < len(s):
        for group, out in table:
            if s.startswith(group, i):
                units.append(out)
                i += len(group)
                break
        else:
            if s[i] in "- ":
                units.append((s[i],))
                i += 1
                continue
            return None
    return units


def spellings(name: str, script: str) -> set[str]:
    """The folded Latin spellings of a native name (empty for a script we do not know)."""
    table = TABLES.get(script)
    if table is None:
        return set()
    units = _units(name, table)
    if units is None:
        return set()
    count = 1
    for u in units:
        count *= len(u)
    if count > MAX_SPELLINGS:
        # a long name: only the first two renderings of each group, or the first
        units = [u[:2] for u in units]
        if 2 ** sum(len(u) > 1 for u in units) > MAX_SPELLINGS:
            units = [u[:1] for u in units]
    return {fold("".join(p)) for p in itertools.product(*units)}


VOICELESS = set("θκξπστφχψ")


def elot(name: str) -> str:
    """The ELOT 743 romanisation of a Greek name: the first rendering of every group, but
    αυ and ευ are af and ef before a voiceless consonant and at the end (Λευτέρης
    Lefteris), and μπ is b at the start (Μπάμπης Bampis)."""
    s = strip_accents(name.lower())
    out = []
    i = 0
    while i < len(s):
        for group, renderings in GREEK:
            if s.startswith(group, i):
                text = renderings[0]
                after = s[i + len(group):i + len(group) + 1]
                if group in ("αυ", "ευ") and (not after or after in VOICELESS):
                    text = text[0] + "f"
                elif group == "μπ" and i == 0:
                    text = "b"
                out.append(text)
                i += len(group)
                break
        else:
            if s[i] not in "- ":
                return ""
            out.append(s[i])
            i += 1
    text = "".join(out)
    return "-".join(w[:1].upper() + w[1:] for w in text.split("-"))


# --- Japanese ------------------------------------------------------------------------
# Given names written in kanji are read from the person-name entries of the IPA dictionary
# (mecab-ipadic, Debian package): 太郎 Taro, 大輔 Daisuke, 裕子 Yuko. A reading is romanised in the Hepburn spelling of passports,
# without long-vowel marks (ユウコ Yuko, ショウタ Shota).
IPADIC_NAMES = "/usr/share/mecab/dic/ipadic/Noun.name.csv"

KANA = {
    "キャ": "kya", "キュ": "kyu", "キョ": "kyo", "シャ": "sha", "シュ": "shu", "ショ": "sho",
    "チャ": "cha", "チュ": "chu", "チョ": "cho", "ニャ": "nya", "ニュ": "nyu", "ニョ": "nyo",
    "ヒャ": "hya", "ヒュ": "hyu", "ヒョ": "hyo", "ミャ": "mya", "ミュ": "myu", "ミョ": "myo",
    "リャ": "rya", "リュ": "ryu", "リョ": "ryo", "ギャ": "gya", "ギュ": "gyu", "ギョ": "gyo",
    "ジャ": "ja", "ジュ": "ju", "ジョ": "jo", "ビャ": "bya", "ビュ": "byu", "ビョ": "byo",
    "ピャ": "pya", "ピュ": "pyu", "ピョ": "pyo", "ヂャ": "ja", "ヂュ": "ju", "ヂョ": "jo",
    "ア": "a", "イ": "i", "ウ": "u", "エ": "e", "オ": "o", "カ": "ka", "キ": "ki", "ク": "ku",
    "ケ": "ke", "コ": "ko", "サ": "sa", "シ": "shi", "ス": "su", "セ": "se", "ソ": "so",
    "タ": "ta", "チ": "chi", "ツ": "tsu", "テ": "te", "ト": "to", "ナ": "na", "ニ": "ni",
    "ヌ": "nu", "ネ": "ne", "ノ": "no", "ハ": "ha", "ヒ": "hi", "フ": "fu", "ヘ": "he",
    "ホ": "ho", "マ": "ma", "ミ": "mi", "ム": "mu", "メ": "me", "モ": "mo", "ヤ": "ya",
    "ユ": "yu", "ヨ": "yo", "ラ": "ra", "リ": "ri", "ル": "ru", "レ": "re", "ロ": "ro",
    "ワ": "wa", "ヰ": "i", "ヱ": "e", "ヲ": "o", "ン": "n", "ガ": "ga", "ギ": "gi", "グ": "gu",
    "ゲ": "ge", "ゴ": "go", "ザ": "za", "ジ": "ji", "ズ": "zu", "ゼ": "ze", "ゾ": "zo",
    "ダ": "da", "ヂ": "ji", "ヅ": "zu", "デ": "de", "ド": "do", "バ": "ba", "ビ": "bi",
    "ブ": "bu", "ベ": "be", "ボ": "bo", "パ": "pa", "ピ": "pi", "プ": "pu", "ペ": "pe",
    "ポ": "po", "ヴ": "vu", "ァ": "a", "ィ": "i", "ゥ": "u", "ェ": "e", "ォ": "o", "ー": "",
}


def hepburn(kana: str) -> str:
    """Passport Hepburn of a name in kana (hiragana or katakana); "" for other letters."""
    kata = "".join(chr(ord(ch) + 0x60) if "ぁ" <= ch <= "ゖ" else ch for ch in kana)
    out = []
    double = False
    i = 0
    while i < len(kata):
        if kata[i] == "ッ":
            double = True
            i += 1
            continue
        for size in (2, 1):
            part = kata[i:i + size]
            if part in KANA:
                text = KANA[part]
                if double and text:
                    text = ("t" if text.startswith("ch") else text[0]) + text
                    double = False
                out.append(text)
                i += size
                break
        else:
            return ""
    text = "".join(out)
    # long vowels are not written: Yūko, Shōta, Ōno are Yuko, Shota, Ono
    text = text.replace("ou", "o").replace("uu", "u").replace("oo", "o")
    return text[:1].upper() + text[1:]


def person_name_entries(path: str = IPADIC_NAMES):
    """(text, "姓" or "名", cost, katakana reading) of each person's name in the IPA
    dictionary; nothing without the dictionary."""
    try:
        f = open(path, encoding="euc_jp")
    except OSError:
        return
    with f:
        for line in f:
            cells = line.rstrip("\n").split(",")
            if len(cells) >= 12 and cells[6] == "人名" and cells[7] in ("姓", "名"):
                yield cells[0], cells[7], int(cells[3]), cells[11]


def given_name_readings(path: str = IPADIC_NAMES) -> dict[str, list[str]]:
    """Kanji given name: its katakana readings, lowest cost first (empty without the
    dictionary)."""
    found: dict[str, list[tuple[int, str]]] = {}
    for text, kind, cost, reading in person_name_entries(path):
        if kind == "名":
            found.setdefault(text, []).append((cost, reading))
    return {name: [r for _, r in sorted(set(rs))] for name, rs in found.items()}


# --- Arabic and Hebrew ------------------------------------------------------------------
# Their scripts leave most vowels unwritten, so a letter-by-letter transliteration gives a
# consonant skeleton (محمد mhmd, משה msh). The common names have their usual romanisations
# here, one line per name (its spellings in the script, then its Latin spellings, the first
# the default); a row takes the Latin spelling its country's own Latin rows use most
# (Mohamed in Egypt, Mohammed in Saudi Arabia), else the first.
ARABIC = """
محمد: Mohamed Mohammed Muhammad Mohammad Mohamad Muhammed
احمد أحمد إحمد: Ahmed Ahmad
علي على علی: Ali
محمود: Mahmoud Mahmud Mahmood
خالد: Khaled Khalid
عبدالله عبد الله: Abdullah Abdallah Abdalla Abdulla
حسن: Hassan Hasan
ابراهيم إبراهيم ابراهیم: Ibrahim Ebrahim
يوسف یوسف: Youssef Yousef Yusuf Yousif Youssif Yusef
عمر: Omar Umar
حسين حسین: Hussein Hussain Hossein Husein Hussien
مصطفى مصطفي مصطفی: Mostafa Mustafa Moustafa
وليد: Walid Waleed
عبدالرحمن عبد الرحمن: Abdelrahman Abdulrahman Abdalrahman Abderrahmane
ياسر: Yasser Yasir Yaser
عادل: Adel Adil
نور: Nour Noor Nur
علاء: Alaa Ala
امير أمير امیر: Amir Ameer
عماد: Emad Imad
عمار: Ammar Amar
صالح: Saleh Salih
حسام: Hossam Hussam Husam
صلاح: Salah
جمال: Gamal Jamal
ايمن أيمن: Ayman Aymen
سعيد سعید: Saeed Said Saeid
طارق: Tarek Tariq Tarik
مهند: Mohannad Muhannad
سيد سید: Sayed Sayyid
السيد: Elsayed Alsayed Sayed
ناصر: Nasser Naser
عباس: Abbas
عصام: Essam Issam
رضا: Reda Reza Rida
فارس: Fares Faris
عبده عبدو: Abdo Abdu
اسلام إسلام: Eslam Islam
سعد: Saad
مريم مریم: Mariam Maryam Mariem Meriem
كريم: Karim Kareem
ماجد: Majed Maged Majid
هشام: Hesham Hisham
سالم: Salem
عمرو: Amr
سليمان: Suleiman Soliman Sulaiman Slimane
فيصل: Faisal Faysal
حمودي: Hamoudi Hamody
هيثم: Haitham Haytham
حيدر: Haider Hayder Haidar
اسامه أسامة اسامة: Osama Usama Oussama
عبدالعزيز عبد العزيز: Abdulaziz Abdelaziz
اسماعيل إسماعيل اسماعیل: Ismail Esmail
ادم آدم: Adam
حماده حمادة: Hamada
اشرف أشرف: Ashraf
فهد: Fahad Fahd
سامي: Sami Samy
حامد: Hamed Hamid
عثمان: Othman Osman Uthman
سمير: Samir Sameer
هاني هانى: Hany Hani
ساره سارة: Sara Sarah
عامر: Amer Aamer
محسن: Mohsen Muhsin
سلطان: Sultan
مروان: Marwan
حنين: Haneen Hanin
بشير: Bashir Bachir
قاسم: Qasim Kassem Kasim Qassim
سجاد: Sajjad Sajad
ماهر: Maher
زياد: Ziad Zyad Ziyad
وائل: Wael
كمال: Kamal
اميره أميرة اميرة: Amira Amirah Ameera
فاطمه فاطمة: Fatma Fatima Fatimah Fatema
عدنان: Adnan
عوض: Awad
ياسين: Yassin Yasin Yassine Yaseen
الطيب: Eltayeb Altayeb Tayeb
صدام: Saddam
نبيل: Nabil Nabeel
رمضان: Ramadan Ramazan
امل أمل: Amal
ياسمين: Yasmin Yasmine Yasmeen
بلال: Bilal Belal
امين أمين: Amin Ameen
مصعب: Musab Mosab
صادق: Sadiq Sadek Sadeq
وسام: Wissam Wesam Wisam
موسى موسي: Mousa Musa Moussa
مبارك: Mubarak Mobarak
زينب: Zainab Zeinab Zaynab
مازن: Mazen
جعفر: Jafar Jaafar
باسم: Basem Bassem
بسام: Bassam
حمزه حمزة: Hamza Hamzah
مجاهد: Mujahid
ريم: Reem Rim
مهدي مهدی: Mahdi Mehdi
ايمان إيمان: Eman Iman Imane
مالك: Malek Malik
اكرم أكرم: Akram
عبود: Abboud Abood
مراد: Murad Mourad
بدر: Badr Bader
يحيى يحي: Yahya
طه: Taha
انور أنور: Anwar Anouar
معاذ: Moaz Muath Muaz
شريف: Sherif Sharif
منصور: Mansour Mansoor
خليل: Khalil
هاشم: Hashem Hashim
حنان: Hanan
انس أنس: Anas
ابوبكر أبوبكر: Abubakar Aboubakr
رامي: Rami Ramy
مرتضى مرتضی: Murtada Mortada
حبيب: Habib
شهد: Shahad
حمد: Hamad
اسماء أسماء: Asmaa Asma
يونس: Younes Younis Yunus
صابر: Saber Sabir
رياض: Riyad Riad
امجد أمجد: Amjad
مجدي: Magdy Majdi
ربيع: Rabie Rabia
رائد: Raed
كرار: Karrar
عاطف: Atef
معتز: Moataz Moutaz
عيسى: Issa Eisa Isa
عبير: Abeer Abir
ريان: Rayan
جاسم: Jassim Jasem
بسمة بسمه: Basma
سامح: Sameh
ضياء: Diaa Dia
فتحي: Fathy Fathi
جلال: Galal Jalal
عبدالكريم: Abdulkarim Abdelkarim
اياد إياد: Eyad Iyad
سحر: Sahar
نايف: Naif Nayef
سامر: Samer
حاتم: Hatem
فؤاد: Fouad Fuad
مختار: Mokhtar Mukhtar
منير: Mounir Munir
فراس: Firas Feras
عبدالرحيم: Abdelrahim Abdulrahim
عبدالقادر: Abdelkader Abdulkadir
شيماء: Shaimaa Shimaa Shaima
بشار: Bashar
منى مني: Mona Muna
هبه هبة: Heba Hiba
ندى ندي: Nada
دعاء: Doaa Duaa
اسراء إسراء: Esraa Israa
منه منة: Menna Mennah
جنه جنة: Jana Janna
سما: Sama
مي: Mai May
حبيبه حبيبة: Habiba
شروق: Shrouk Shorouk
هاجر: Hagar Hajar
سلمى سلمي: Salma
دنيا: Donia Dunia Donya
سعاد: Souad Suad
رنا: Rana
رانيا: Rania
لينا: Lina
دينا: Dina
هند: Hend Hind
مروه مروة: Marwa
خديجة خديجه: Khadija Khadiga
عائشة عايشة: Aisha Aicha Aysha
امید: Omid
جاوید: Javid Jawid
فرهاد: Farhad
حمید حميد: Hamid
نجیب الله نجيب الله: Najibullah
شهزاده: Shahzada
نعمت الله: Nematullah Naimatullah
الصادق: Elsadig Alsadiq
رحمت الله: Rahmatullah
حبیب الله حبيب الله: Habibullah
بكري: Bakri
اسدالله اسد الله: Asadullah
حمیدالله حمید الله: Hamidullah
عزالدين: Ezzeldin Izzeddin
صديق: Siddiq Seddik
حازم: Hazem
عبدالسلام: Abdelsalam Abdulsalam
نادر: Nader
نقیب الله: Naqibullah
تامر: Tamer
زكريا: Zakaria Zakariya
حمدي: Hamdi Hamdy
ليث: Laith Layth
سمیع الله: Samiullah
زيد: Zaid Zeid
زهراء: Zahraa Zahra
نواف: Nawaf
جميل: Jamil Gamil
جواد: Jawad Javad
ايهاب إيهاب: Ehab Ihab
سمر: Samar
سلام: Salam
سليم: Salim Selim
معتصم: Moatasem Mutasim
میرویس: Mirwais
شعبان: Shaban
طلال: Talal
تركي: Turki
ادريس إدريس: Idris Driss
رجب: Ragab Rajab
حافظ: Hafez Hafiz
سلمان: Salman
رهف: Rahaf
عقيل: Aqeel Akil
كاظم: Kadhim Kazem
احسان الله: Ehsanullah
رضوان: Radwan Redouane Ridwan
فادي: Fadi
منتصر: Montaser Muntasir
منتظر: Muntadhar Montazer
توفيق: Tawfik Tawfiq
رعد: Raad
قصي: Qusai Kusay
عاصم: Asem Assem
بابكر: Babiker Babikir
احسان: Ehsan Ihsan
هارون: Haroun Harun
حمود: Hamoud Hamood
عدي: Uday Oday
ذبیح الله: Zabihullah
منال: Manal
نورالله نور الله: Noorullah Nurullah
نزار: Nizar
فرح: Farah
سيف: Saif Seif
شهاب: Shehab Shihab
يعقوب: Yacoub Yaqub
مها: Maha
هادي: Hadi
باسل: Basel Basil
وسيم: Waseem Wassim
سعود: Saud
عبدالمجيد: Abdelmajid Abdulmajeed
مسعود: Masoud Massoud
امان الله: Amanullah
ادهم أدهم: Adham
فاضل: Fadel Fadhil
فواز: Fawaz
روان: Rawan
عبدالوهاب: Abdelwahab Abdulwahab
وحید: Wahid Waheed
مدثر: Mudather Mudathir
داود: Dawood Daoud Dawud
بندر: Bandar
جهاد: Jihad Gehad
عزت الله: Ezatullah
نصرالدين: Nasreldin Nasreddine
جابر: Jaber Gaber
فايز: Fayez Faiz
راشد: Rashid Rashed
شادي: Shady Shadi
لؤي: Louay Loay
نوره نورة: Noura Nora
همسة: Hamsa
سفيان: Sofiane Sufyan
نصر: Nasr
نورالدين: Noureddine Nooraldeen
عبدالحميد: Abdelhamid Abdulhamid
الفاتح: Elfatih Alfatih
ممدوح: Mamdouh
ناجي: Nagy Naji
اماني أماني: Amani
يزن: Yazan
كرم: Karam
اسعد أسعد: Asaad Asad
عيد: Eid
ايه آية اية: Aya Ayah
"""

HEBREW = """
משה: Moshe
יוסי: Yossi Yosi
אבי: Avi
דוד: David
רחל: Rachel Rahel
אלי: Eli
חיים: Haim Chaim
דניאל: Daniel
יעקב: Yaakov Yakov Jacob
אתי: Eti Etti
שרה: Sara Sarah
יוסף: Yosef Yossef Joseph
שמעון: Shimon
אורי: Ori Uri
מיכל: Michal
מאיר: Meir
יצחק: Yitzhak Itzhak Yitzchak
איציק: Itzik
שי: Shai Shay
מחמד מוחמד: Mohammad Muhammad Mohamed Mohammed
חנה: Hana Hanna Chana
ליאור: Lior
יעל: Yael
אסתר: Esther Ester
אילנה: Ilana
יהודה: Yehuda
אחמד: Ahmad Ahmed
שלמה: Shlomo
אברהם: Avraham Abraham
מרים: Miriam
ישראל: Israel Yisrael
מיכאל: Michael
אמיר: Amir
שלומי: Shlomi
מוטי: Moti Motti
יפה: Yafa Yaffa
נועם: Noam
איתי: Itay Itai
ענת: Anat
מירי: Miri
לאה: Lea Leah
יהודית: Yehudit
יובל: Yuval
אילן: Ilan
רועי: Roy Roee Roi
אורלי: Orly Orli
עומר: Omer
מזל: Mazal
נועה: Noa
עמית: Amit
רותי: Ruti
דליה: Dalia
רונית: Ronit
שמואל: Shmuel
עדן: Eden
קובי: Kobi
רבקה: Rivka
גיא: Guy
תמר: Tamar
יאיר: Yair
זהבה: Zehava
אורית: Orit
דני: Dani Danny
שרית: Sarit
עליזה: Aliza
אריאל: Ariel
שלום: Shalom
אייל: Eyal
מירב: Merav
שירה: Shira
שושנה: Shoshana
ניסים: Nissim
קרן: Keren
איריס: Iris
בני: Beni Benny
גלית: Galit
הילה: Hila
עידן: Idan
אלון: Alon
ליאת: Liat
לימור: Limor
רחלי: Racheli
סיגל: Sigal
מאיה: Maya Maia
רון: Ron
תומר: Tomer
יניב: Yaniv
סימה: Sima
מחמוד: Mahmoud
טלי: Tali
עידו: Ido
ציפי: Tzipi Zipi
רמי: Rami
פנינה: Pnina
מאור: Maor
נורית: Nurit
נתנאל: Netanel
נטלי: Natali Natalie
אורן: Oren
דינה: Dina
אריה: Arie Arieh
מיטל: Meital Maytal
אסף: Asaf
חגית: Hagit
אופיר: Ofir
רונן: Ronen
ורד: Vered
אהרון: Aharon Aaron
רפי: Rafi
ציון: Zion Tzion
אביבה: Aviva
שני: Shani
יגאל: Yigal Igal
אליהו: Eliyahu
דודו: Dudu
אפרת: Efrat
ניר: Nir
טל: Tal
גל: Gal
שחר: Shahar
עדי: Adi
דנה: Dana
שרון: Sharon
רותם: Rotem
שיר: Shir
מורן: Moran
ספיר: Sapir
מעיין: Maayan
הדר: Hadar
חן: Chen Hen
סיון: Sivan
שירן: Shiran
מתן: Matan
אלעד: Elad
אביב: Aviv
"""


def _spellings_table(text: str) -> dict[str, tuple[str, ...]]:
    out: dict[str, tuple[str, ...]] = {}
    for line in text.strip().splitlines():
        native, latin = line.split(":")
        for n in _native_names(native):
            if n in out:
                raise ValueError(f"{n} is listed twice")
            out[n] = tuple(latin.split())
    return out


def _native_names(text: str) -> list[str]:
    # native spellings are separated by spaces; a few names are two words (عبد الله,
    # نجیب الله)
    words = text.split()
    names = []
    i = 0
    while i < len(words):
        if words[i] == "عبد" and i + 1 < len(words):
            names.append(words[i] + " " + words[i + 1])
            i += 2
        elif i + 1 < len(words) and words[i + 1] == "الله":
            names.append(words[i] + " الله")
            i += 2
        else:
            names.append(words[i])
            i += 1
    return names


ROMANISED = {**_spellings_table(ARABIC), **_spellings_table(HEBREW)}


# Bulgaria's transliteration law (2009), which its passports follow: ъ is a (Димитър
# Dimitar), х is h (Христо Hristo), щ is sht, and ия at the end is ia (Мария Maria).
BULGARIAN = dict(zip("абвгдежзийклмнопрстуфхцчшщъьюя", [
    "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r", "s",
    "t", "u", "f", "h", "ts", "ch", "sh", "sht", "a", "y", "yu", "ya"]))


def bulgarian(name: str) -> str:
    out = []
    for word in name.lower().split("-"):
        if word.endswith("ия"):
            word = word[:-2]
            tail = "ia"
        else:
            tail = ""
        letters = [BULGARIAN.get(ch) for ch in word]
        if None in letters:
            return ""
        text = "".join(letters) + tail
        out.append(text[:1].upper() + text[1:])
    return "-".join(out)


def national(name: str, country: str) -> str:
    """The Latin form a country's own system gives a name of its script: ELOT 743 for
    Greek, the transliteration law for Bulgarian; other Cyrillic letter by letter without
    the apostrophes that mark soft and hard signs (Игорь Igor, Асель Asel), as passports
    write them; "" for other scripts."""
    script = {unicodedata.name(ch, "").split(" ")[0] for ch in name if ch.isalpha()}
    if script == {"GREEK"}:
        return elot(name)
    if script == {"CYRILLIC"}:
        if country == "BG":
            return bulgarian(name)
        from anyascii import anyascii

        return anyascii(name).replace("'", "").strip()
    return ""
