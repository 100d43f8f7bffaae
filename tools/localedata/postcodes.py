"""Postcode patterns by country (`#` a digit, `%` a digit 1-9, `?` a letter; any other
character stands as written), and the spread of house numbers on streets.

Most patterns come from Google's address metadata: the country's postcode expression, its
example codes (their shape: which positions are digits, where the space or hyphen goes) and,
where the metadata has them, the postcode prefixes of its regions. Each region prefix is
written out as literal leading digits, one pattern per prefix, each widened to the same
number of literal digits so that every pattern stands for an equal share of the country's
codes. Where the metadata lists no region prefixes, RANGES gives the leading digits that the
country really uses, from general knowledge of its postal system.

Codes that hold letters from only part of the alphabet (British, Irish, Canadian, Dutch and
Maltese codes) are written out here with their letters as literals, since a `?` would draw
any of the 26.

Some countries are written out whole from lists kept here, where the metadata would draw
codes that do not exist or that no street has: Britain by its postcode districts, Australia
by its street-delivery ranges, the United States by its ZIP codes of street delivery,
Germany, China and Uzbekistan by the leading digits in use. Where the regions differ much
in size (France, Spain, Australia, China, Uzbekistan) each region's patterns are repeated
in proportion to its population (a pick from the list is uniform), from the national
statistics cited beside each table.

A country without postcodes gets NO_POSTCODE: a locale without a list of its own would draw
from the United States' list through the locale chain (an empty list is passed over the same
way), and the shipped lists hold no empty strings, so a sign that stands for "no postcode" is
the one value that draws no other country's shape.
"""

from __future__ import annotations

import re
import sre_constants
import sre_parse

from .sources import seeded

NO_POSTCODE = "—"

# House numbers of streets numbered house by house, as `building_number_formats` (a pick is
# uniform, so repeats weight). A house drawn at random on a street numbered 1..M has a
# number spread evenly over 1..M; over streets mostly a few dozen numbers long, with one in
# ten a long main road, that gives about 30 % one figure, 60 % two (fewer in each ten
# upwards), 5-6 % 100-199 and 2 % 300 or more. The locales add their letter and slash forms.
HOUSE_NUMBERS = "|".join(["%"] * 12 + ["1#"] * 6 + ["2#"] * 5 + ["3#"] * 4 + ["4#"] * 3 + ["5#"] * 2 + ["6#"] * 2
                         + ["7#", "8#", "9#"] + ["1##"] * 2 + ["%##"])
# Numbers that count 100 to a block from a base line (United States, Canada): three and four
# figures most often, five on the long roads of the suburbs (about 2 % 20000 or more).
BLOCK_NUMBERS = "|".join(["%"] * 2 + ["%#"] * 5 + ["%##"] * 14 + ["%###"] * 15 + ["1####"] * 3 + ["%####"])

# The shape of the codes where the examples of the metadata do not show it (Swedish codes
# are written with their space; the letters of Latvian and Salvadoran codes are fixed; Costa
# Rica's codes have had five digits since 2007).
TEMPLATES = {
    "SE": ["### ##"],
    "LV": ["LV-####"],
    "SV": ["CP ####"],
    "AR": ["?####???", "####"],  # CPA, and the older four digits
    "PE": ["#####"],
    "AM": ["####"],
    "CZ": ["### ##"],
    "SK": ["### ##"],
    "KH": ["######"],
    "CR": ["#####"],
}

# Leading digits in use, as prefix expressions, for countries whose metadata has no region
# prefixes. Only codes that start so are drawn.
RANGES = {
    "AT": "[1-9]", "CH": "[1-9]", "BE": "[1-9]", "LU": "[1-9]", "DK": "[1-9]", "HU": "[1-9]",
    "SI": "[1-9]", "BG": "[1-9]", "AL": "[1-9]", "EE": "[1-9]", "IS": "[1-9]", "PT": "[1-9]",
    "GR": "[1-8]", "CY": "[1-8]", "MK": "[1-7]", "MD": "[2-7]",
    "CZ": "[1-7]",
    "SK": "0[1-9]|8[1-9]|9",
    "SE": "[1-9]",
    "BY": "2[1-4]",
    "BA": "7|8",
    "HR": "10|2[0-3]|3[1-5]|4[02-9]|5[1-3]",
    "RS": "1[124-9]|2[1-6]|3[12]|3[4-7]",
    "KZ": "0[1-9]|1[0-6]",
    "KG": "72[0-5]",
    "TJ": "73[45]",
    "TM": "74[4-6]",
    "KH": "0[1-9]|1|2[0-5]",
    "AZ": "[1-6]",
    "GE": "0[1-9]|[1-6]",
    "AF": "[1-4]",
    "NP": "[1-5]",
    "MZ": "[1-3]",
    "LV": "LV-[1-5]",
    "PE": "0[1-9]|1|2[0-5]",
    "EC": "0[1-9]|1|2[0-4]",
    "GT": "0[1-9]|1|2[0-2]",
    "CR": "[1-7]",
    "VE": "[1-8]",
    "CL": "[1-9]",
    "SG": "0[1-9]|[1-7]|8[0-2]",
    "NZ": "0[1-9]|[1-9]",
    "DZ": "0[1-9]|[1-4]|5[0-8]",
    "JO": "1|2|7",
    "MM": "0[1-9]|1",
    "LA": "0[1-9]|1",
    "IR": "[1-9]", "IL": "[1-9]", "PK": "[1-9]", "BD": "[1-9]", "ID": "[1-9]", "NG": "[1-9]",
    "ET": "[1-9]", "MA": "[1-9]", "TN": "[1-9]", "MN": "[1-9]", "CU": "[1-9]",
}

# GhanaPost digital addresses (the country has no postcodes of the metadata's kind): region
# letters, district digits, a four-digit number.
GHANA = "GA-%##-####|AK-%##-####|GS-%##-####|CR-%##-####|GT-%##-####|GE-%##-####"

# Letters that British inward codes use (never C I K M O V).
_GB_INWARD = "ABDEFGHJLNPQRSTUWXYZ"
# Letters of Eircode unique identifiers.
_IE_LETTERS = "ACDEFHKNPRTVWXY"
# Eircode routing keys.
_IE_KEYS = ("A41 A42 A45 A63 A67 A75 A81 A82 A83 A84 A85 A86 A91 A92 A94 A96 A98 C15 D01 D02 D03 D04 D05 D06 D6W"
            " D07 D08 D09 D10 D11 D12 D13 D14 D15 D16 D17 D18 D20 D22 D24 E21 E25 E32 E34 E41 E45 E53 E91 F12 F23"
            " F26 F28 F31 F35 F42 F45 F52 F56 F91 F92 F93 F94 H12 H14 H16 H18 H23 H53 H54 H62 H65 H71 H91 K32 K34"
            " K36 K45 K56 K67 K78 N37 N39 N41 N91 P12 P14 P17 P24 P25 P31 P32 P36 P43 P47 P51 P56 P61 P67 P72 P75"
            " P81 P85 R14 R21 R32 R35 R42 R45 R51 R56 R93 R95 T12 T23 T34 T45 T56 V14 V15 V23 V31 V35 V42 V92 V93"
            " V94 V95 W12 W23 W34 W91 X35 X42 X91 Y14 Y21 Y25 Y34 Y35").split()
# Canadian codes: the letters of the second and third place, and the first letters with the
# region each belongs to; the northern territories share X and are listed by district.
_CA_LETTERS = "ABCEGHJKLMNPRSTVWXYZ"
_CA_FIRST = "ABCEGHJKLMNPRSTVY"
_CA_NORTH = ("X0A", "X0B", "X0C", "X0E", "X0G", "X1A")
# Maltese locality codes.
_MT_LOCALITIES = ("VLT FRN BKR BZN SLM STJ MSD GZR HMR QRM ZBR ZTN MST NXR SPB MLH RBT ATD LQA ZRQ BBG MXK PLA"
                  " FGR TXN ZBG SGW PBK IKL LJA VCT XRA NDR").split()
# Dutch postcode letters (F I O Q U Y are not used, nor SA, SD and SS).
_NL_LETTERS = "ABCDEGHJKLMNPRSTVWXZ"


# The geographic postcode districts of each British area (Royal Mail's Postcode Address File,
# as the ONS Postcode Directory lists them): ranges of district numbers, and the lettered
# districts of central London. Left out: the non-geographic districts (PO boxes and large
# users such as BX, SW99, NE98, EC1P), BFPO (BF, forces mail), GIR, and the Crown
# Dependencies (GY, JE, IM), which are not in the United Kingdom.
GB_DISTRICTS = """
AB 10-16 21-25 30-39 41-45 51-56 | AL 1-10 | B 1-21 23-38 40 42-50 60-80 90-98 | BA 1-16 20-22 | BB 1-12 18
| BD 1-24 | BH 1-25 31 | BL 0-9 | BN 1-3 5-27 41-45 | BR 1-8 | BS 1-11 13-16 20-32 34-37 39-41 48 49
| BT 1-49 51-57 60-71 74-82 92-94 | CA 1-28 | CB 1-11 21-25 | CF 3 5 10 11 14 15 23 24 31-48 61-64 71 72 81-83
| CH 1-8 41-49 60-66 | CM 0-9 11-24 77 | CO 1-16 | CR 0 2-8 | CT 1-21 | CV 1-13 21-23 31-37 47 | CW 1-12
| DA 1-18 | DD 1-11 | DE 1 3-7 11-15 21-24 45 55 56 65 72-75 | DG 1-14 16 | DH 1-9 | DL 1-17 | DN 1-22 31-41
| DT 1-11 | DY 1-14 | E 1 1W 2-18 20
| EC 1A 1M 1N 1R 1V 1Y 2A 2M 2N 2R 2V 2Y 3A 3M 3N 3R 3V 4A 4M 4N 4R 4V 4Y
| EH 1-49 51-55 | EN 1-11 | EX 1-24 31-39 | FK 1-21 | FY 1-8
| G 1-5 11-15 20-23 31-34 40-46 51-53 60-69 71-78 81-84 | GL 1-20 50-56 | GU 1-35 46 47 51 52 | HA 0-9
| HD 1-9 | HG 1-5 | HP 1-23 27 | HR 1-9 | HS 1-9 | HU 1-20 | HX 1-7 | IG 1-11 | IP 1-33
| IV 1-28 30-32 36 40-49 51-56 63 | KA 1-30 | KT 1-24 | KW 1-3 5-17 | KY 1-16 | L 1-40 | LA 1-23 | LD 1-8
| LE 1-19 65 67 | LL 11-78 | LN 1-13 | LS 1-29 | LU 1-7 | M 1-9 11-35 38 40 41 43-46 50 90 | ME 1-20
| MK 1-19 40-46 | ML 1-12 | N 1 1C 2-22 | NE 1-13 15-43 45-49 61-71 | NG 1-25 31-34 | NN 1-18 29
| NP 4 7 8 10-13 15 16 18-20 22-26 44 | NR 1-35 | NW 1-11 | OL 1-16 | OX 1-7 9-18 20 25-29 33 39 44 49
| PA 1-49 60-78 80 | PE 1-38 | PH 1-26 30-44 49 50 | PL 1-35 | PO 1-22 30-41 | PR 1-9 25 26
| RG 1 2 4-10 12 14 17-31 40-42 45 | RH 1-20 | RM 1-20
| S 1-14 17 18 20 21 25 26 32 33 35 36 40-45 60-66 70-75 80 81 | SA 1-20 31-48 61-73 | SE 1-28 | SG 1-19
| SK 1-17 22 23 | SL 0-9 | SM 1-7 | SN 1-16 25 26 | SO 14-24 30-32 40-43 45 50-53 | SP 1-11 | SR 1-9
| SS 0-17 | ST 1-21 | SW 1A 1E 1H 1P 1V 1W 1X 1Y 2-20 | SY 1-25 | TA 1-24 | TD 1-15 | TF 1-13 | TN 1-40
| TQ 1-14 | TR 1-27 | TS 1-29 | TW 1-20 | UB 1-11 | W 1B 1C 1D 1F 1G 1H 1J 1K 1S 1T 1U 1W 2-14
| WA 1-16 | WC 1A 1B 1E 1H 1N 1R 1V 1X 2A 2B 2E 2H 2N 2R | WD 3-7 17-19 23-25 | WF 1-17 | WN 1-8
| WR 1-15 | WS 1-15 | WV 1-16 | YO 1 7 8 10-19 21-26 30-32 41-43 51 60-62 | ZE 1-3
"""


def gb_districts() -> dict[str, list[str]]:
    """Area -> its districts ("SW19", "EC1A"), from GB_DISTRICTS."""
    out = {}
    for block in GB_DISTRICTS.split("|"):
        area, *parts = block.split()
        ds = []
        for part in parts:
            lo, _, hi = part.partition("-")
            ds += [f"{area}{n}" for n in range(int(lo), int(hi) + 1)] if hi else [area + lo]
        out[area] = ds
    return out


def _gb(meta: dict) -> list[str]:
    # Every district the same share, each with its unit letters written out (two letter
    # pairs a district) since a `?` would draw letters that inward codes never use.
    rng = seeded("postcode", "GB")
    out = []
    for area, districts in gb_districts().items():
        for district in districts:
            for _ in range(2):
                out.append(f"{district} #{rng.choice(_GB_INWARD)}{rng.choice(_GB_INWARD)}")
    return out


def _ie() -> list[str]:
    rng = seeded("postcode", "IE")
    out = []
    for key in _IE_KEYS:
        for shape in ("L#L#", "L###", "L##L"):
            out.append(key + " " + "".join(rng.choice(_IE_LETTERS) if ch == "L" else ch for ch in shape))
    return out


def _ca() -> list[str]:
    rng = seeded("postcode", "CA")
    out = []
    for first in _CA_FIRST:
        for _ in range(24):
            out.append(f"{first}#{rng.choice(_CA_LETTERS)} #{rng.choice(_CA_LETTERS)}#")
    for fsa in _CA_NORTH:
        out.append(f"{fsa} #{rng.choice(_CA_LETTERS)}#")
    return out


def _mt() -> list[str]:
    return [f"{loc} %###" for loc in _MT_LOCALITIES]


def _nl() -> list[str]:
    return [f"%### {a}{b}" for a in _NL_LETTERS for b in _NL_LETTERS if a + b not in ("SA", "SD", "SS")]


def weighted(items, slots: int = 1000) -> list[str]:
    """Patterns repeated in proportion to their weights (a pick from the list is uniform),
    about `slots` entries in all and each at least once; largest remainders round."""
    total = sum(w for _, w in items)
    raw = [(p, max(1.0, slots * w / total)) for p, w in items]
    counts = [int(r) for _, r in raw]
    short = round(sum(r for _, r in raw)) - sum(counts)
    for i in sorted(range(len(raw)), key=lambda i: -(raw[i][1] - counts[i]))[:max(0, short)]:
        counts[i] += 1
    return [p for (p, _), n in zip(raw, counts) for _ in range(n)]


def _blocks(lo: int, hi: int, width: int) -> list[tuple[str, int]]:
    """The codes lo..hi as patterns of `width` digits: whole hundreds and tens as `#`, the
    rest written out, each with the number of codes it stands for."""
    out = []
    n = lo
    while n <= hi:
        for size, tail in ((100, "##"), (10, "#"), (1, "")):
            if n % size == 0 and n + size - 1 <= hi and width > len(tail):
                out.append((f"{n // size:0{width - len(tail)}d}{tail}", size))
                n += size
                break
    return out


# Australia Post's street-delivery ranges by state (its PO-box and large-volume-receiver
# ranges, NSW 1000-1999, ACT 0200-0299, VIC 8000-8999, QLD 9000-9999, SA 5800-5999,
# WA 6800-6999, TAS 7800-7999, NT 0900-0999, are left out), with each state's share of the
# population (ABS, National, state and territory population, June 2024, millions).
AU_DELIVERY = {
    "NSW": ((2000, 2599), (2619, 2899), (2921, 2999)), "ACT": ((2600, 2618), (2900, 2920)),
    "VIC": ((3000, 3999),), "QLD": ((4000, 4999),), "SA": ((5000, 5799),), "WA": ((6000, 6797),),
    "TAS": ((7000, 7799),), "NT": ((800, 899),),
}
AU_POPULATION = {"NSW": 8.48, "VIC": 6.98, "QLD": 5.59, "WA": 2.97, "SA": 1.88, "TAS": 0.58, "ACT": 0.47,
                 "NT": 0.26}


def _au() -> list[str]:
    items = []
    for state, ranges in AU_DELIVERY.items():
        blocks = [b for lo, hi in ranges for b in _blocks(lo, hi, 4)]
        codes = sum(n for _, n in blocks)
        items += [(p, AU_POPULATION[state] * n / codes) for p, n in blocks]
    return weighted(items, 1200)


# China's postcodes begin with the province's two digits (China Post's scheme); the
# province's population (National Bureau of Statistics, Seventh National Population Census
# 2020, millions) is shared evenly among its prefixes. No other two digits are in use.
CN_PREFIXES = {
    "10": 21.89, "30": 13.87, "05 06 07": 74.61, "03 04": 34.92, "01 02": 24.05, "11 12": 42.59, "13": 24.07,
    "15 16": 31.85, "20": 24.87, "21 22": 84.75, "31 32": 64.57, "23 24": 61.03, "35 36": 41.54, "33 34": 45.19,
    "25 26 27": 101.53, "45 46 47": 99.37, "43 44": 57.75, "41 42": 66.44, "51 52": 126.01, "53 54": 50.13,
    "57": 10.08, "40": 32.05, "61 62 63 64": 83.67, "55 56": 38.56, "65 66 67": 47.21, "85 86": 3.65,
    "71 72": 39.53, "73 74": 25.02, "81": 5.92, "75": 7.20, "83 84": 25.85,
}


def _cn() -> list[str]:
    items = [(f"{p}####", pop / len(ps.split())) for ps, pop in CN_PREFIXES.items() for p in ps.split()]
    return weighted(sorted(items), 1000)


# Uzbekistan's postcodes since 2005: the region's two digits (10 Tashkent city, 11 Tashkent
# region, 12 Sirdaryo, 13 Jizzakh, 14 Samarkand, 15 Fergana, 16 Namangan, 17 Andijan,
# 18 Kashkadarya, 19 Surkhandarya, 20 Bukhara, 21 Navoiy, 22 Khorezm, 23 Karakalpakstan),
# then 0 or 1 (the city's codes 100xxx only); the metadata's examples (7xxxxx) are the
# Soviet codes. Weights: resident population, 1 January 2024 (Statistics Agency under the
# President of Uzbekistan, millions, rounded).
UZ_REGIONS = {"10": 3.04, "11": 3.01, "12": 0.91, "13": 1.46, "14": 4.20, "15": 4.00, "16": 3.05, "17": 3.37,
              "18": 3.59, "19": 2.93, "20": 2.05, "21": 1.06, "22": 1.99, "23": 2.00}


def _uz() -> list[str]:
    items = []
    for r, pop in UZ_REGIONS.items():
        thirds = "0" if r == "10" else "01"
        items += [(f"{r}{t}###", pop / len(thirds)) for t in thirds]
    return weighted(items, 300)


# Germany's postal regions (the first two digits): 00, 05, 11, 43 and 62 are not in use.
DE_REGIONS = [f"{n:02d}" for n in range(1, 100) if n not in (5, 11, 43, 62)]


def _de() -> list[str]:
    return [f"{r}###" for r in DE_REGIONS]


# French departments (the first two digits; 20 for Corsica, 97x overseas) with their
# population (INSEE, populations légales 2021, thousands, rounded). A department's codes
# mostly end in 0 (one per distribution office); Paris is written by arrondissement.
FR_DEPARTMENTS = {
    "01": 665, "02": 527, "03": 335, "04": 166, "05": 141, "06": 1098, "07": 329, "08": 268, "09": 155,
    "10": 310, "11": 376, "12": 280, "13": 2056, "14": 700, "15": 144, "16": 352, "17": 657, "18": 298,
    "19": 240, "20": 343, "21": 535, "22": 603, "23": 115, "24": 414, "25": 545, "26": 520, "27": 600,
    "28": 431, "29": 918, "30": 753, "31": 1430, "32": 192, "33": 1655, "34": 1201, "35": 1095, "36": 218,
    "37": 612, "38": 1280, "39": 259, "40": 420, "41": 329, "42": 767, "43": 228, "44": 1460, "45": 683,
    "46": 174, "47": 332, "48": 76, "49": 820, "50": 492, "51": 566, "52": 171, "53": 307, "54": 734,
    "55": 182, "56": 763, "57": 1047, "58": 201, "59": 2611, "60": 831, "61": 278, "62": 1462, "63": 666,
    "64": 690, "65": 230, "66": 482, "67": 1150, "68": 767, "69": 1900, "70": 233, "71": 551, "72": 566,
    "73": 440, "74": 840, "75": 2133, "76": 1255, "77": 1437, "78": 1450, "79": 375, "80": 568, "81": 393,
    "82": 262, "83": 1090, "84": 563, "85": 695, "86": 439, "87": 373, "88": 359, "89": 335, "90": 140,
    "91": 1306, "92": 1625, "93": 1656, "94": 1410, "95": 1250, "971": 384, "972": 360, "973": 287,
    "974": 874, "976": 300,
}


def _fr() -> list[str]:
    items = []
    for dep, pop in FR_DEPARTMENTS.items():
        if dep == "75":
            items += [("7500%", pop * 9 / 20), ("7501#", pop * 10 / 20), ("75020", pop / 20)]
        else:
            items.append((dep + "#0" if len(dep) == 3 else dep + "##0", pop))
    return weighted(items, 1000)


# Spanish postcodes begin with the province's number (01 Álava ... 52 Melilla, in the old
# alphabetical order); provinces by population (INE, Padrón continuo, 1 January 2023,
# millions, rounded).
ES_PROVINCES = {
    "01": 0.335, "02": 0.387, "03": 1.931, "04": 0.739, "05": 0.159, "06": 0.667, "07": 1.210, "08": 5.714,
    "09": 0.357, "10": 0.388, "11": 1.246, "12": 0.590, "13": 0.492, "14": 0.773, "15": 1.128, "16": 0.196,
    "17": 0.791, "18": 0.925, "19": 0.270, "20": 0.727, "21": 0.530, "22": 0.226, "23": 0.623, "24": 0.449,
    "25": 0.444, "26": 0.320, "27": 0.326, "28": 6.871, "29": 1.717, "30": 1.552, "31": 0.664, "32": 0.305,
    "33": 1.006, "34": 0.159, "35": 1.128, "36": 0.944, "37": 0.327, "38": 1.044, "39": 0.585, "40": 0.154,
    "41": 1.948, "42": 0.089, "43": 0.831, "44": 0.134, "45": 0.709, "46": 2.628, "47": 0.519, "48": 1.154,
    "49": 0.168, "50": 0.973, "51": 0.083, "52": 0.085,
}


def _es() -> list[str]:
    return weighted([(p + "###", pop) for p, pop in ES_PROVINCES.items()], 600)


def _us(drop) -> list[str]:
    # The ZIP codes that mail is delivered to the door under (the `zipcodes` package's
    # STANDARD type, active), each once; PO-box, unique (one large user) and military codes
    # left out, and those of the regions the locale leaves out.
    import zipcodes

    return sorted({z["zip_code"] for z in zipcodes.list_all()
                   if z["zip_code_type"] == "STANDARD" and z["active"] and z["state"] not in drop})


HAND = {"GB": _gb, "IE": lambda meta: _ie(), "CA": lambda meta: _ca(), "MT": lambda meta: _mt(),
        "NL": lambda meta: _nl(), "GH": lambda meta: GHANA.split("|"), "AU": lambda meta: _au(),
        "CN": lambda meta: _cn(), "UZ": lambda meta: _uz(), "DE": lambda meta: _de(), "FR": lambda meta: _fr(),
        "ES": lambda meta: _es()}


# ---------------------------------------------------------------------------------------
# Region prefixes written out


def _expand(items) -> list[str]:
    """Every string of a finite expression, with `#` for a place that takes any digit."""
    outs = [""]
    for op, av in items:
        if op == sre_constants.LITERAL:
            alts = [chr(av)]
        elif op == sre_constants.IN:
            chars = set()
            for iop, iav in av:
                if iop == sre_constants.LITERAL:
                    chars.add(chr(iav))
                elif iop == sre_constants.RANGE:
                    chars.update(chr(c) for c in range(iav[0], iav[1] + 1))
                elif iop == sre_constants.CATEGORY and iav == sre_constants.CATEGORY_DIGIT:
                    chars.update("0123456789")
                else:
                    raise ValueError(f"postcode prefix: {iop}")
            alts = ["#"] if set("0123456789") <= chars else sorted(chars)
        elif op == sre_constants.CATEGORY and av == sre_constants.CATEGORY_DIGIT:
            alts = ["#"]
        elif op == sre_constants.BRANCH:
            alts = [s for branch in av[1] for s in _expand(branch)]
        elif op == sre_constants.SUBPATTERN:
            alts = _expand(av[-1])
        elif op in (sre_constants.MAX_REPEAT, sre_constants.MIN_REPEAT):
            lo, hi, sub = av
            one = _expand(sub)
            alts = []
            for k in range(lo, hi + 1):
                part = [""]
                for _ in range(k):
                    part = [a + b for a in part for b in one]
                alts += part
        elif op == sre_constants.AT:
            continue
        else:
            raise ValueError(f"postcode prefix: {op}")
        outs = [a + b for a in outs for b in alts]
    return outs


def expand_prefix(expr: str) -> list[str]:
    return sorted(set(_expand(sre_parse.parse(expr))))


def _place(prefix: str, template: str) -> str | None:
    """The template with its leading places taken by the prefix, or None where they do not
    fit (a letter where the template has a digit, a 0 where it has a 1-9)."""
    out = []
    i = 0
    for t in template:
        if i >= len(prefix):
            out.append(t)
            continue
        p = prefix[i]
        if t in "#%":
            if p == "#":
                out.append(t)
            elif p.isdigit() and not (t == "%" and p == "0"):
                out.append(p)
            else:
                return None
            i += 1
        elif t == "?":
            if not p.isalpha():
                return None
            out.append(p)
            i += 1
        elif t == p:
            out.append(t)
            i += 1
        elif not t.isalnum():
            out.append(t)  # a space or hyphen of the template that the prefix does not write
        else:
            return None
    return "".join(out) if i >= len(prefix) else None


def _literal_lead(pattern: str) -> int:
    """How many of the pattern's leading code places are written out."""
    n = 0
    for ch in pattern:
        if ch in "#%?":
            break
        if ch.isalnum():
            n += 1
    return n


def _widen(pattern: str) -> list[str]:
    """The pattern with its first free digit written out, one pattern per digit."""
    for i, ch in enumerate(pattern):
        if ch in "#%":
            digits = "123456789" if ch == "%" else "0123456789"
            return [pattern[:i] + d + pattern[i + 1:] for d in digits]
        if ch == "?":
            return [pattern]
    return [pattern]


def _fill(pattern: str, rng) -> str:
    # As the engine does: digits, then letters from both cases, then upper case.
    return "".join(rng.choice("0123456789") if ch == "#" else rng.choice("123456789") if ch == "%"
                   else rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") if ch == "?"
                   else ch for ch in pattern).upper()


def _all_valid(pattern: str, rng, valid) -> bool:
    """Whether every one of 40 codes filled in from the pattern is valid."""
    return all(valid(_fill(pattern, rng)) for _ in range(40))


def examples_templates(meta: dict) -> list[str]:
    out = []
    for ex in (e.strip() for e in meta.get("zipex", "").split(",")):
        if ex:
            t = "".join("#" if ch.isdigit() else "?" if ch.isalpha() else ch for ch in ex)
            if t not in out:
                out.append(t)
    return out


def from_prefixes(cc: str, prefixes: list[str], templates: list[str], valid) -> list[str]:
    """One pattern per prefix and template, widened to equal shares, kept when every code it
    makes is valid; a pattern that makes some invalid codes is split by its next digit."""
    rng = seeded("postcode-fill", cc)

    out = []
    for tpl in templates:
        placed = sorted({p for p in (_place(x, tpl) for x in prefixes) if p is not None})
        if not placed:
            continue
        width = min(3, max(_literal_lead(p) for p in placed))
        while True:
            grown = []
            for p in placed:
                grown += _widen(p) if _literal_lead(p) < width else [p]
            if len(grown) > 1500 and width > 1:
                width -= 1
                continue
            break
        for p in grown:
            todo, depth = [p], 0
            while todo and depth <= 2:
                nxt = []
                for q in todo:
                    if _all_valid(q, rng, valid):
                        out.append(q)
                    elif depth < 2:
                        nxt += [w for w in _widen(q) if w != q]
                todo, depth = nxt, depth + 1
    return sorted(set(out))


def from_examples(cc: str, meta: dict, valid) -> list[str]:
    """Each example code with its digits replaced by `#` (by `%`, 1-9, for a first digit that
    no example leaves at 0), kept when every code it makes is valid; where a plain pattern
    would make invalid codes, the leading digits of the example stay."""
    rng = seeded("postcode", cc)
    examples = [e.strip() for e in meta.get("zipex", "").split(",") if e.strip()]
    lead_zero = any(ex[0] == "0" for ex in examples)

    good = []
    for ex in examples:
        digits = [i for i, ch in enumerate(ex) if ch.isdigit()]
        for keep in range(0, len(digits) + 1):
            chars = list(ex)
            for n, i in enumerate(digits):
                if n >= keep:
                    chars[i] = "#"
            pat = "".join(chars)
            if keep == 0 and not lead_zero:
                pat = pat.replace("#", "%", 1)
            if _all_valid(pat, rng, valid):
                good.append(pat)
                break
    return list(dict.fromkeys(good))


def validator(meta: dict, prefixes: list[str] | None):
    whole = re.compile(meta["zip"])
    pre = [re.compile(p) for p in prefixes] if prefixes else None
    return lambda code: bool(whole.fullmatch(code)) and (pre is None or any(p.match(code) for p in pre))


def postcode_formats(cc: str, meta: dict, drop=()) -> list[str]:
    """The postcode patterns of a country; [] for a country without postcodes. `drop` names
    regions (metadata keys) whose codes the locale leaves out."""
    if cc == "US":
        return _us(drop)
    if cc in HAND:
        return HAND[cc](meta)
    if not meta.get("zip"):
        return []
    subs = meta.get("sub_zips", "").split("~") if meta.get("sub_zips") else []
    keys = meta.get("sub_keys", "").split("~") if meta.get("sub_keys") else []
    if subs and len(keys) == len(subs):
        subs = [z for k, z in zip(keys, subs) if k not in drop]
    subs = [z for z in subs if z]
    if not subs and cc in RANGES:
        subs = RANGES[cc].split("|")
    if not subs:
        return from_examples(cc, meta, validator(meta, None))
    prefixes = sorted({p for z in subs for p in expand_prefix(z)})
    templates = TEMPLATES.get(cc) or examples_templates(meta)
    return from_prefixes(cc, prefixes, templates, validator(meta, subs))
