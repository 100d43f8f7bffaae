"""Town, region and postcode that belong together.

An address shows its town, region and postcode side by side, and a reader knows at once
when they disagree (Springfield, WI 60880). So the address of a locale draws one entry that
carries the three together: the town, the region the town lies in, and a postcode pattern
of that region (its leading digits written out, `#` for the free ones). The entries are the
list of the `city_line` recipe (NUMERIFY: the town and region stand as written, the digits
are filled in), each town repeated in proportion to its population.

What ties a town to its region and postcode:

- the United States: the ZIP Code table of the `zipcodes` package (town, state, code);
- countries whose address metadata gives the postcode prefixes of each region (`sub_zips`):
  the GeoNames first-level division of each town, mapped here to the metadata's region
  keys (ADMIN1), or the region written by hand for the towns of a hand-made list (JP, CN),
  or for countries whose address names a second-level unit (Italian and Spanish provinces)
  the province whose capital is the town, or the nearest capital of the same first-level
  region where that capital is clearly the nearest (PROVINCE_CAPITALS);
- France and Germany, whose metadata has no region prefixes: the department of each
  prefecture and the leading digits of each postal zone, with its centre town, from
  general knowledge of the two postal systems; a town takes the zone of the centre that is
  clearly nearest to it within the same first-level region.

A town the sources cannot place stays out of the joined list (it is still drawn by `city`).
"""

from __future__ import annotations

import functools
import re

from . import sources as S

SLOTS = 400  # entries of a joined list: the towns repeated in proportion to their population
TOWN_SLOTS = 250  # entries of a town list


def slots(weights: list[float], total: int = SLOTS) -> list[int]:
    """How many entries each item gets: in proportion to its weight, at least one."""
    s = sum(weights) or 1.0
    return [max(1, round(total * w / s)) for w in weights]


def weighted(names: list[str], pops: list[float], total: int = SLOTS) -> list[str]:
    """The names, each repeated in proportion to its population (a uniform draw from the
    list then meets each town as often as one meets its people)."""
    out = []
    for n, k in zip(names, slots(pops, total)):
        out += [n] * k
    return out


# GeoNames first-level codes -> region keys of the address metadata.
ADMIN1 = {
    "CA": dict(zip("01 02 03 04 05 07 08 09 10 11 12 13 14".split(),
                   "AB BC MB NB NL NS ON PE QC SK YT NT NU".split())),
    "AU": dict(zip("01 02 03 04 05 06 07 08".split(), "ACT NSW NT QLD SA TAS VIC WA".split())),
    "BR": dict(zip("01 02 03 04 05 06 07 08 11 13 14 15 16 17 18 20 21 22 23 24 25 26 27 28 29 30 31".split(),
                   "AC AL AP AM BA CE DF ES MS MA MT MG PA PB PR PI RJ RN RS RO RR SC SP SE GO PE TO".split())),
    "MX": dict(zip(["%02d" % i for i in range(1, 33)],
                   "Ags. B.C. B.C.S. Camp. Chis. Chih. Coah. Col. CDMX Dgo. Gto. Gro. Hgo. Jal. Méx. Mich. Mor. "
                   "Nay. N.L. Oax. Pue. Qro. Q.R. S.L.P. Sin. Son. Tab. Tamps. Tlax. Ver. Yuc. Zac.".split())),
}

# Prefectures of the towns of the hand-made Japanese list (the metadata's region keys).
JP_PREFECTURES = {
    "北海道": "札幌 旭川 函館 帯広 釧路 苫小牧", "青森県": "青森 八戸 弘前", "岩手県": "盛岡", "宮城県": "仙台",
    "秋田県": "秋田", "山形県": "山形", "福島県": "福島 郡山 いわき", "茨城県": "水戸 つくば 日立",
    "栃木県": "宇都宮", "群馬県": "前橋 高崎 太田 伊勢崎", "埼玉県": "さいたま 川越 川口 越谷 所沢 春日部 草加 熊谷",
    "千葉県": "千葉 船橋 松戸 柏 市川 浦安", "東京都": "八王子 町田 府中 調布 立川",
    "神奈川県": "横浜 川崎 相模原 横須賀 藤沢 平塚 茅ヶ崎 厚木 鎌倉 小田原", "新潟県": "新潟 上越 長岡",
    "富山県": "富山", "石川県": "金沢", "福井県": "福井", "山梨県": "甲府", "長野県": "長野 松本", "岐阜県": "岐阜",
    "静岡県": "静岡 浜松 沼津 富士", "愛知県": "名古屋 豊橋 岡崎 豊田 一宮 春日井", "三重県": "津 四日市",
    "滋賀県": "大津", "京都府": "京都", "大阪府": "大阪 堺 高槻 枚方 東大阪 豊中 吹田",
    "兵庫県": "神戸 姫路 西宮 尼崎 明石", "奈良県": "奈良", "和歌山県": "和歌山", "鳥取県": "鳥取", "島根県": "松江",
    "岡山県": "岡山 倉敷", "広島県": "広島 福山 呉", "山口県": "下関 山口", "徳島県": "徳島", "香川県": "高松",
    "愛媛県": "松山", "高知県": "高知", "福岡県": "福岡 北九州 久留米", "佐賀県": "佐賀", "長崎県": "長崎 佐世保",
    "熊本県": "熊本", "大分県": "大分", "宮崎県": "宮崎", "鹿児島県": "鹿児島", "沖縄県": "那覇 沖縄",
}

# Provinces of the towns of the hand-made Chinese list, with the leading two digits of the
# province's postcodes (China Post's numbering: the first two digits name the province).
CN_PROVINCES = {
    "北京市": ("10", "北京"), "上海市": ("20", "上海"), "天津市": ("30", "天津"), "重庆市": ("40", "重庆"),
    "广东省": ("51|52", "广州 深圳 东莞 佛山 惠州 中山 珠海 江门 汕头 湛江 茂名"),
    "四川省": ("6[1-4]", "成都 绵阳 宜宾 南充"), "湖北省": ("4[34]", "武汉 襄阳 宜昌 十堰"),
    "浙江省": ("3[12]", "杭州 宁波 温州 绍兴 嘉兴 金华 台州 湖州"),
    "江苏省": ("2[12]", "南京 苏州 无锡 常州 南通 徐州 扬州 盐城 淮安 镇江"), "陕西省": ("7[12]", "西安 宝鸡 咸阳"),
    "河南省": ("4[5-7]", "郑州 洛阳 南阳"), "湖南省": ("4[12]", "长沙 岳阳 衡阳 株洲"),
    "辽宁省": ("1[12]", "沈阳 大连 鞍山"), "山东省": ("2[5-7]", "青岛 济南 烟台 潍坊 临沂 淄博 济宁 威海"),
    "安徽省": ("2[34]", "合肥 芜湖 蚌埠"), "云南省": ("6[5-7]", "昆明"), "黑龙江省": ("1[56]", "哈尔滨 大庆 齐齐哈尔"),
    "福建省": ("3[56]", "福州 厦门 泉州 漳州 莆田"), "吉林省": ("13", "长春 吉林"),
    "河北省": ("0[5-7]", "石家庄 唐山 保定 邯郸 廊坊 沧州 秦皇岛"), "广西壮族自治区": ("5[34]", "南宁 柳州 桂林"),
    "贵州省": ("5[56]", "贵阳 遵义"), "江西省": ("3[34]", "南昌 赣州 九江 上饶"), "山西省": ("0[34]", "太原 大同"),
    "新疆维吾尔自治区": ("8[34]", "乌鲁木齐"), "甘肃省": ("7[34]", "兰州 天水"), "海南省": ("57", "海口 三亚"),
    "内蒙古自治区": ("0[12]", "呼和浩特 包头"), "宁夏回族自治区": ("75", "银川 吴忠"), "青海省": ("81", "西宁"),
    "西藏自治区": ("85", "拉萨"),
}

# Capitals of the provinces whose name differs from the capital's (Italy and Spain: the
# metadata's region key -> the capital's main name in the gazetteer).
PROVINCE_CAPITALS = {
    "IT": {"BT": "Barletta", "FC": "Forlì", "MS": "Massa", "MB": "Monza", "PU": "Pesaro", "VB": "Verbania",
           "SU": "Carbonia", "AQ": "L'Aquila", "FI": "Florence", "GE": "Genoa", "MI": "Milan", "NA": "Naples",
           "PD": "Padua", "RM": "Rome", "TO": "Turin", "VE": "Venice", "MN": "Mantova", "SR": "Syracuse",
           "BZ": "Bolzano", "RC": "Reggio Calabria", "RE": "Reggio nell'Emilia"},
    "ES": {"VI": "Vitoria-Gasteiz", "O": "Oviedo", "S": "Santander", "SS": "San Sebastián", "PM": "Palma",
           "C": "A Coruña", "LO": "Logroño", "GC": "Las Palmas de Gran Canaria", "NA": "Pamplona",
           "BI": "Bilbao", "L": "Lleida", "A": "Alicante", "CS": "Castelló de la Plana", "OR": "Ourense",
           "TF": "Santa Cruz de Tenerife", "V": "Valencia"},
}

# French departments with their prefecture (the leading two or three digits of the codes).
FR_DEPARTMENTS = (
    "01 Bourg-en-Bresse|02 Laon|03 Moulins|04 Digne-les-Bains|05 Gap|06 Nice|07 Privas|08 Charleville-Mézières"
    "|09 Foix|10 Troyes|11 Carcassonne|12 Rodez|13 Marseille|14 Caen|15 Aurillac|16 Angoulême|17 La Rochelle"
    "|18 Bourges|19 Tulle|21 Dijon|22 Saint-Brieuc|23 Guéret|24 Périgueux|25 Besançon|26 Valence|27 Évreux"
    "|28 Chartres|29 Quimper|30 Nîmes|31 Toulouse|32 Auch|33 Bordeaux|34 Montpellier|35 Rennes|36 Châteauroux"
    "|37 Tours|38 Grenoble|39 Lons-le-Saunier|40 Mont-de-Marsan|41 Blois|42 Saint-Étienne|43 Le Puy-en-Velay"
    "|44 Nantes|45 Orléans|46 Cahors|47 Agen|48 Mende|49 Angers|50 Saint-Lô|51 Châlons-en-Champagne|52 Chaumont"
    "|53 Laval|54 Nancy|55 Bar-le-Duc|56 Vannes|57 Metz|58 Nevers|59 Lille|60 Beauvais|61 Alençon|62 Arras"
    "|63 Clermont-Ferrand|64 Pau|65 Tarbes|66 Perpignan|67 Strasbourg|68 Colmar|69 Lyon|70 Vesoul|71 Mâcon"
    "|72 Le Mans|73 Chambéry|74 Annecy|75 Paris|76 Rouen|77 Melun|78 Versailles|79 Niort|80 Amiens"
    "|81 Albi|82 Montauban|83 Toulon|84 Avignon|85 La Roche-sur-Yon|86 Poitiers|87 Limoges|88 Épinal"
    "|89 Auxerre|90 Belfort|91 Évry|92 Nanterre|93 Bobigny|94 Créteil|95 Cergy|20 Ajaccio")

# German postal zones (the leading two digits) with a town at their centre.
DE_ZONES = (
    "01 Dresden|02 Görlitz|03 Cottbus|04 Leipzig|06 Halle (Saale)|07 Gera|08 Zwickau|09 Chemnitz|10 Berlin"
    "|14 Potsdam|15 Frankfurt (Oder)|16 Eberswalde|17 Neubrandenburg|18 Rostock|19 Schwerin|20 Hamburg"
    "|23 Lübeck|24 Kiel|25 Itzehoe|26 Oldenburg|27 Bremerhaven|28 Bremen|29 Celle|30 Hannover|31 Hildesheim"
    "|32 Herford|33 Bielefeld|34 Kassel|35 Gießen|36 Fulda|37 Göttingen|38 Braunschweig|39 Magdeburg"
    "|40 Düsseldorf|41 Mönchengladbach|42 Wuppertal|44 Dortmund|45 Essen|46 Oberhausen|47 Duisburg"
    "|48 Münster|49 Osnabrück|50 Köln|52 Aachen|53 Bonn|54 Trier|55 Mainz|56 Koblenz|57 Siegen|58 Hagen"
    "|59 Hamm|60 Frankfurt am Main|63 Offenbach|64 Darmstadt|65 Wiesbaden|66 Saarbrücken|67 Kaiserslautern"
    "|68 Mannheim|69 Heidelberg|70 Stuttgart|71 Ludwigsburg|72 Reutlingen|73 Esslingen|74 Heilbronn"
    "|75 Pforzheim|76 Karlsruhe|77 Offenburg|78 Villingen-Schwenningen|79 Freiburg|80 Munich|82 Starnberg"
    "|83 Rosenheim|84 Landshut|85 Ingolstadt|86 Augsburg|87 Kempten (Allgäu)|88 Ravensburg|89 Ulm"
    "|90 Nuremberg|91 Erlangen|92 Amberg|93 Regensburg|94 Passau|95 Bayreuth|96 Bamberg|97 Würzburg"
    "|98 Suhl|99 Erfurt")
# Zones of cities too big for one centre: their codes run over these digits.
DE_CITY_ZONES = {"Berlin": "1[0-4]", "Hamburg": "2[0-2]", "Munich": "8[01]", "Köln": "5[01]",
                 "Frankfurt am Main": "60"}


def _parse_pairs(text: str) -> list[tuple[str, str]]:
    return [tuple(x.split(" ", 1)) for x in text.split("|")]


# ---------------------------------------------------------------------------------------
# Regions of the metadata


@functools.lru_cache(maxsize=None)
def region_zips(cc: str) -> dict[str, str]:
    """Region key -> its postcode prefix expression (sub_zips)."""
    meta = S.address_country(cc)
    keys = meta.get("sub_keys", "").split("~") if meta.get("sub_keys") else []
    zips = meta.get("sub_zips", "").split("~") if meta.get("sub_zips") else []
    out = {k: z for k, z in zip(keys, zips) if z} if len(keys) == len(zips) else {}
    if cc == "CN":
        out = {k: v[0] for k, v in CN_PROVINCES.items()}
    return out


# Region names of hand-written region lists (Basque and Galician provinces) -> region keys.
REGION_NAMES = {"ES": {"Araba": "VI", "Bizkaia": "BI", "Gipuzkoa": "SS", "Nafarroa": "NA", "A Coruña": "C"},
                # Official names that the address metadata writes the old way.
                "RU": {"Удмуртская Республика": "Республика Удмуртия"}, "PH": {"Davao de Oro": "Compostela Valley"}}


@functools.lru_cache(maxsize=None)
def region_forms(cc: str, lang: str) -> dict[str, str]:
    """Every way the sources write a region (key, name, Latin name, ISO code, in the
    locale's language and in the default one) -> the region key."""
    out: dict[str, str] = dict(REGION_NAMES.get(cc, {}))
    for meta in (S.address_country(cc), S.address_country(cc, lang)):
        keys = meta.get("sub_keys", "").split("~") if meta.get("sub_keys") else []
        for field in ("sub_keys", "sub_names", "sub_lnames", "sub_isoids"):
            vals = meta.get(field, "").split("~") if meta.get(field) else []
            if len(vals) != len(keys):
                continue
            for k, v in zip(keys, vals):
                if v:
                    out.setdefault(v, k)
                    out.setdefault(re.sub(r"\s*\[.*?\]", "", v), k)
    return out


def shown_regions(cc: str, lang: str, states: list[str], abbr: list[str], prefix: str = "") -> dict[str, tuple]:
    """Region key -> (name, abbreviation) as the locale's lists write them."""
    forms = region_forms(cc, lang)
    full: dict[str, str] = {}
    short: dict[str, str] = {}
    for s in states:
        k = forms.get(s[len(prefix):] if prefix and s.startswith(prefix) else s)
        if k:
            full.setdefault(k, s)
    for s in abbr:
        k = forms.get(s)
        if k:
            short.setdefault(k, s)
    if len(states) == len(abbr):
        # Lists in the same order: a name the metadata does not write takes its
        # abbreviation's key.
        for s, a in zip(states, abbr):
            k = forms.get(a)
            if k and k not in full:
                full[k] = s
    return {k: (full.get(k), short.get(k)) for k in set(full) | set(short)}


# ---------------------------------------------------------------------------------------
# Towns placed in their region


def _near_unique(c: dict, centres: list[tuple[str, dict]], margin: float = 0.7):
    """The label of the centre nearest to the place when it is clearly the nearest (the
    next one at least 1/margin times as far), else None."""
    ds = sorted((S._dist_km(c, k), lab) for lab, k in centres)
    if not ds:
        return None
    if len(ds) == 1 or ds[0][0] <= margin * ds[1][0]:
        return ds[0][1]
    return None


@functools.lru_cache(maxsize=None)
def _by_main_name(cc: str) -> dict[str, dict]:
    out = {}
    for c in S.cities_of(cc, 1000):
        out.setdefault(c["name"], c)
    return out


def _centres(cc: str, pairs) -> list[tuple[str, dict]]:
    names = _by_main_name(cc)
    out = []
    for lab, town in pairs:
        c = names.get(town)
        if c is None:
            # The gazetteer's main name may be the English one: look among the alternates.
            c = next((x for x in S.cities_of(cc, 1000) if town in x.get("alternatenames", [])), None)
        if c is not None:
            out.append((lab, c))
    return out


def town_region(cc: str, rec: dict) -> str | None:
    """The metadata region key of a gazetteer town, where the sources can say it."""
    if cc in ADMIN1:
        return ADMIN1[cc].get(rec.get("admin1code"))
    if cc == "US":
        return rec.get("admin1code")
    if cc in ("IT", "ES"):
        return _province(cc, rec)
    return None


@functools.lru_cache(maxsize=None)
def _province_centres(cc: str) -> tuple:
    caps = PROVINCE_CAPITALS[cc]
    names = S.address_country(cc).get("sub_names", "").split("~")
    keys = S.address_country(cc).get("sub_keys", "").split("~")
    pairs = [(k, caps.get(k, n)) for k, n in zip(keys, names)]
    return tuple(_centres(cc, pairs))


def _province(cc: str, rec: dict) -> str | None:
    centres = _province_centres(cc)
    for k, c in centres:
        if c["geonameid"] == rec["geonameid"]:
            return k
    same = [(k, c) for k, c in centres if c.get("admin1code") == rec.get("admin1code")]
    return _near_unique(rec, same)


@functools.lru_cache(maxsize=None)
def _zone_centres(cc: str) -> tuple:
    return tuple(_centres(cc, _parse_pairs(FR_DEPARTMENTS if cc == "FR" else DE_ZONES)))


def town_zone(cc: str, rec: dict) -> str | None:
    """Leading postcode digits of a French or German town (its department or postal zone)."""
    if rec["name"] in DE_CITY_ZONES and cc == "DE":
        return DE_CITY_ZONES[rec["name"]]
    centres = _zone_centres(cc)
    for lab, c in centres:
        if c["geonameid"] == rec["geonameid"]:
            return lab
    same = [(lab, c) for lab, c in centres if c.get("admin1code") == rec.get("admin1code")]
    if cc == "DE":
        # A zone reaches some forty kilometres from its centre town.
        same = [(lab, c) for lab, c in same if S._dist_km(rec, c) < 45]
    return _near_unique(rec, same, 0.6)


# ---------------------------------------------------------------------------------------
# Postcode patterns of a prefix


def patterns_for(prefix_expr: str, formats: list[str], cc: str) -> list[str]:
    """The locale's postcode patterns that make only codes of the prefix expression, each
    narrowed to it (a pattern '2####' for the prefix '2[12]' gives '21###' and '22###')."""
    from . import postcodes as P

    prefixes = P.expand_prefix(prefix_expr)
    rx = re.compile("(?:%s)" % prefix_expr)
    out = []
    for f in formats:
        for p in prefixes:
            placed = P._place(p, f)
            if placed is None:
                continue
            # The pattern's own literal digits may already say more than the prefix.
            probe = placed.replace("#", "0").replace("%", "1")
            if rx.match(probe.replace(" ", "").replace("-", "")) or rx.match(probe):
                out.append(placed)
    if not out:
        meta = S.address_country(cc)
        for t in P.TEMPLATES.get(cc) or P.examples_templates(meta):
            for p in prefixes:
                placed = P._place(p, t)
                if placed is not None:
                    out.append(placed.replace("?", "A"))
    return list(dict.fromkeys(out))


# ---------------------------------------------------------------------------------------
# US ZIP codes


@functools.lru_cache(maxsize=None)
def us_zips() -> dict[tuple[str, str], list[str]]:
    """(town in lower case, state) -> the town's standard ZIP codes in use."""
    import zipcodes

    out: dict[tuple[str, str], list[str]] = {}
    for z in zipcodes.list_all():
        if z.get("zip_code_type") != "STANDARD" or not z.get("active"):
            continue
        out.setdefault((z["city"].lower(), z["state"]), []).append(z["zip_code"])
        for alt in z.get("acceptable_cities") or []:
            out.setdefault((alt.lower(), z["state"]), []).append(z["zip_code"])
    return {k: sorted(set(v)) for k, v in out.items()}


# ---------------------------------------------------------------------------------------
# The joined part of an address

_FIELDS = re.compile(r"\{\{(city|state|state_abbr|postcode|street_address)\}\}")
_UNSAFE = set("#%$!@?")  # characters the digit filling replaces: a town holding one would change


class Town:
    """A town of the locale's list with what the sources say of it."""

    def __init__(self, name: str, rec: dict | None, pop: float):
        self.name, self.rec, self.pop = name, rec, pop


def _hand_region(cc: str, name: str) -> str | None:
    bare = re.sub("市$", "", name)
    if cc == "JP":
        return next((k for k, towns in JP_PREFECTURES.items() if bare in towns.split()), None)
    if cc == "CN":
        return next((k for k, (_, towns) in CN_PROVINCES.items() if bare in towns.split()), None)
    return None


def place(cc: str, town: Town, pc_formats: list[str]) -> tuple[str | None, list[str]]:
    """(region key, postcode patterns) of a town; None and [] where the sources cannot say."""
    key = _hand_region(cc, town.name) if cc in ("JP", "CN") else (
        town_region(cc, town.rec) if town.rec is not None else None)
    if cc == "US":
        if key is None:
            return None, []
        zips = us_zips()
        found = zips.get((town.name.lower(), key)) or zips.get((re.sub(" City$", "", town.name).lower(), key))
        return key, list(found or [])
    if cc in HAND_ZONES:
        zone = HAND_ZONES[cc].get(town.name)
        if not zone:
            return None, []
        return None, gb_patterns(zone, pc_formats) if cc == "GB" else patterns_for(zone, pc_formats, cc)
    if cc in ("FR", "DE"):
        zone = town_zone(cc, town.rec) if town.rec is not None else None
        return None, patterns_for(zone, pc_formats, cc) if zone else []
    expr = region_zips(cc).get(key) if key else None
    return key, patterns_for(expr, pc_formats, cc) if expr else []


def joined(code: str, cc: str, lang: str, towns: list[Town], states: list[str], abbr: list[str],
           formats: list[str], pc_formats: list[str], state_prefix: str = ""):
    """(address formats, city_line entries) for a locale whose address shows two of town,
    region and postcode, or None where the sources cannot tie them together.

    Where the parts stand together in the layout they become one `{{city_line}}` whose
    entries carry them; where the street stands between them (Hungary, Korea, Iran), the
    address formats themselves carry the town and its postcode, filled in here."""
    spans = []
    for t in formats:
        ms = [m for m in _FIELDS.finditer(t) if m.group(1) != "street_address"]
        kinds = {("region" if m.group(1).startswith("state") else m.group(1)) for m in ms}
        if len(kinds) < 2:
            return None
        lo, hi = ms[0].start(), ms[-1].end()
        inner = "{{street_address}}" in t[lo:hi]
        spans.append((t, lo, hi, inner, kinds))
    regions = shown_regions(cc, lang, states, abbr, state_prefix)
    placed = []
    for town in towns:
        if _UNSAFE & set(town.name):
            continue
        key, pats = place(cc, town, pc_formats)
        shown = regions.get(key) if key else None
        need = spans[0][4]
        if "region" in need and not shown:
            continue
        if "postcode" in need and not pats:
            continue
        placed.append((town, key, shown, pats))
    if len({p[0].name for p in placed}) < 8:
        return None
    rng = S.seeded("city-line", code)
    lines, outs = [], []
    per = max(1, SLOTS // len(spans))
    for t, lo, hi, inner, kinds in spans:
        layout = t[lo:hi] if not inner else t
        entries = []
        counts = slots([p[0].pop for p in placed], per)
        for (town, key, shown, pats), k in zip(placed, counts):
            for i in range(k):
                pc = pats[(i * 7 + len(entries)) % len(pats)] if pats else ""
                pc = "".join(rng.choice("ABCDEFGHJKLMNPRSTUVWXYZ") if ch == "?" else ch for ch in pc)
                if inner:
                    pc = "".join(rng.choice("0123456789") if ch == "#" else rng.choice("123456789") if ch == "%"
                                 else ch for ch in pc)
                full, short = shown or (None, None)
                if full == town.name and ("{{state}}{{city}}" in layout or "{{city}}{{state}}" in layout):
                    full = short = ""  # a municipality of its own (北京市), named once
                e = (layout.replace("{{city}}", town.name).replace("{{state_abbr}}", short or full or "")
                     .replace("{{state}}", full or short or "").replace("{{postcode}}", pc))
                entries.append(e)
        if inner:
            outs += entries
        else:
            outs.append(t[:lo] + "{{city_line}}" + t[hi:])
            lines += entries
    return outs, lines


def hand_record(cc: str, name: str) -> dict | None:
    """The gazetteer place of a town of a hand-made list: the largest that bears the name
    (or the name without its administrative suffix) among its names."""
    bare = re.sub("(市|特別市|广域市|광역시|특별시|특별자치시|시)$", "", name)
    for c in S.cities_of(cc, 1000):
        alts = c.get("alternatenames", [])
        if name in alts or bare in alts or c["name"] in (name, bare):
            return c
    return None


def hand_town(cc: str, name: str) -> Town:
    rec = hand_record(cc, name)
    return Town(name, rec, float(rec["population"]) if rec else 0.0)


def supported(cc: str) -> bool:
    """Whether the sources here can place a town of the country in its region or postcode
    zone."""
    return cc in ADMIN1 or cc in PROVINCE_CAPITALS or cc in HAND_ZONES or cc in ("US", "JP", "CN", "FR", "DE")


# Postcode areas of British towns and the leading two digits of Dutch ones (the post town's
# area letters; the zone of the Dutch town), from general knowledge of the two systems.
_GB_AREAS = (
    "London E|EC|N|NW|SE|SW|W|WC;Birmingham B;Glasgow G;Manchester M;Sheffield S;Leeds LS;Edinburgh EH"
    ";Liverpool L;Bristol BS;Cardiff CF;Leicester LE;Bradford BD;Belfast BT;Coventry CV;Birkenhead CH"
    ";Nottingham NG;Reading RG;Kingston upon Hull HU;Preston PR;Swansea SA;Newcastle upon Tyne NE"
    ";Southend-on-Sea SS;Brighton BN;Derby DE;Southampton SO;Wolverhampton WV;Plymouth PL;Stoke-on-Trent ST"
    ";Milton Keynes MK;Northampton NN;Oldham OL;Luton LU;Portsmouth PO;Swindon SN;Dudley DY;Aberdeen AB"
    ";St Helens WA;Ipswich IP;Wigan WN;Warrington WA;Walsall WS;Mansfield NG;Sunderland SR;Slough SL"
    ";Bournemouth BH;Peterborough PE;Oxford OX;Newport NP;York YO;Telford TF;Poole BH;Burnley BB"
    ";Huddersfield HD;Dundee DD;Blackburn BB;Cambridge CB;Blackpool FY;Basildon SS;Norwich NR"
    ";Middlesbrough TS;Bolton BL;Stockport SK;High Wycombe HP;Gloucester GL;Exeter EX;Colchester CO"
    ";Salford M;Newcastle under Lyme ST;Solihull B;Crawley RH;Burton upon Trent DE;Cheltenham GL;Rotherham S"
    ";Worthing BN;Doncaster DN;Chesterfield S;Chelmsford CM;Sutton Coldfield B;Wakefield WF;Basingstoke RG"
    ";Maidstone ME;Bedford MK;Woking GU;Lincoln LN;Eastbourne BN;Worcester WR;Bath BA;Gillingham ME"
    ";Rochdale OL;Hemel Hempstead HP;Harlow CM;Hastings TN;Darlington DL;Stevenage SG;Southport PR;Chester CH"
    ";Grays RM;Harrogate HG;Hartlepool TS;Nuneaton CV;Redditch B;Grimsby DN;Cannock WS;St Albans AL"
    ";South Shields NE;Derry BT;Weston-super-Mare BS;Halifax HX;Tamworth B;Gosport PO;Scunthorpe DN"
    ";Chatham ME;Stockton-on-Tees TS;Carlisle CA;Rugby CV;Gateshead NE;Lisburn BT;Paisley PA;Shrewsbury SY"
    ";Crewe CW;Bracknell RG;East Kilbride G;Hove BN;Aylesbury HP;Guildford GU;Barnsley S;Lowestoft NR"
    ";Maidenhead SL;Stafford ST;Royal Tunbridge Wells TN;Corby NN;Paignton TQ;Washington NE;Folkestone CT"
    ";Wrexham LL;Torquay TQ;Loughborough LE;Taunton TA;Waterlooville PO;Bognor Regis PO;Newtownabbey BT"
    ";Great Yarmouth NR;Ellesmere Port CH;Ellesmere Port Town CH;Buckley CH;Newcastle NE;Sutton SM"
    ";Inverness IV;Perth PH;Stirling FK;Falkirk FK;Kilmarnock KA;Motherwell ML;Dumfries DG;Kirkcaldy KY"
    ";Durham DH;Hereford HR;Truro TR;Salisbury SP;Canterbury CT;Lancaster LA;Kendal LA;Llandudno LL"
    ";Galashiels TD;Croydon CR;Bromley BR;Romford RM;Ilford IG;Enfield EN;Harrow HA;Uxbridge UB;Dartford DA"
    ";Kingston upon Thames KT;Twickenham TW;Watford WD;Wembley HA;Livingston EH;Hamilton ML;Cumbernauld G"
    ";Dunfermline KY;Ayr KA;Bangor LL;Merthyr Tydfil CF;Barry CF;Caerphilly CF;Bridgend CF;Neath SA;Llanelli SA")
_NL_ZONES = (
    "Rotterdam 30|31;Amsterdam 10|11;Den Haag 25;'s-Gravenhage 25;Utrecht 35;Groningen 97;Eindhoven 56"
    ";Tilburg 50;Breda 48;Nijmegen 65;Almere Stad 13;Almere 13;Haarlem 20;Arnhem 68;'s-Hertogenbosch 52"
    ";Den Bosch 52;Enschede 75;Zaanstad 15;Zaandam 15;Amersfoort 38;Apeldoorn 73;Hoofddorp 21;Zwolle 80"
    ";Leeuwarden 89;Maastricht 62;Leiden 23;Dordrecht 33;Zoetermeer 27;Venlo 59;Deventer 74;Delft 26"
    ";Alkmaar 18;Heerlen 64;Hilversum 12;Hengelo 75;Purmerend 14;Lelystad 82;Roosendaal 47;Oss 53"
    ";Spijkenisse 32;Helmond 57;Vlaardingen 31;Almelo 76;Gouda 28;Alphen aan den Rijn 24;Hoorn 16;Assen 94"
    ";Ede 67;Bergen op Zoom 46;Nieuwegein 34;Veenendaal 39;Zeist 37;Den Helder 17;Emmen 78;Oosterhout 49"
    ";Doetinchem 70;Kerkrade 64;Kampen 82;Weert 60;Woerden 34;Sittard 61;Heerhugowaard 17;Middelburg 43"
    ";Emmeloord 83;Zwijndrecht 33;Waalwijk 51;Vlissingen 43;Ridderkerk 29;Drachten 92;Soest 37;Roermond 60"
    ";Heerenveen 84;Huizen 12;Tiel 40;Harderwijk 38;Hoogeveen 79;Nijkerk 38;Beverwijk 19;Goes 44;Zutphen 72"
    ";Wageningen 67;Gorinchem 42;Uden 54;Sneek 86;Geleen 61;Maassluis 31;Wijchen 66;Oldenzaal 75;Bussum 14"
    ";Meppel 79;Winterswijk 71;Delfzijl 99;Veendam 96;Dronten 82;Terneuzen 45;Culemborg 41;Zevenaar 69"
    ";Wassenaar 22;Urk 83;Lisse 21;Aalsmeer 14")
HAND_ZONES = {cc: {t: z for t, z in (x.rsplit(" ", 1) for x in text.split(";"))}
              for cc, text in (("GB", _GB_AREAS), ("NL", _NL_ZONES))}


def gb_patterns(areas: str, formats: list[str]) -> list[str]:
    """British patterns of exactly these areas (L is Liverpool's, not the LS of Leeds)."""
    rx = re.compile("(?:%s)[0-9%%#]" % areas)
    return [f for f in formats if rx.match(f)]


def loose_lines(code: str, formats: list[str], cities: list[str], states: list[str], abbr: list[str],
                pc_formats: list[str], count: int = 100) -> list[str]:
    """`city_line` entries of a locale whose parts the sources cannot tie together: town,
    region and postcode drawn apart, as `city`, `state` and `postcode` are, in the locale's
    own layout (without a list of its own the locale would draw the United States' lines)."""
    for t in formats:
        ms = [m for m in _FIELDS.finditer(t) if m.group(1) != "street_address"]
        if not ms or "{{street_address}}" in t[ms[0].start():ms[-1].end()]:
            continue
        layout = t[ms[0].start():ms[-1].end()]
        rng = S.seeded("city-line-loose", code)
        out = []
        for _ in range(count):
            town = rng.choice(cities)
            if _UNSAFE & set(town):
                continue
            pc = rng.choice(pc_formats) if pc_formats else ""
            pc = "".join(rng.choice("ABCDEFGHJKLMNPRSTUVWXYZ") if ch == "?" else ch for ch in pc)
            e = layout.replace("{{city}}", town).replace("{{postcode}}", pc)
            e = e.replace("{{state_abbr}}", rng.choice(abbr or states or [""]))
            e = e.replace("{{state}}", rng.choice(states or abbr or [""]))
            out.append(e)
        return out
    return []


@functools.lru_cache(maxsize=None)
def town_floor(cc: str) -> float:
    """People a place needs to count as a town of the country: 5,000, or half the size of
    the country's tenth largest place where even that is smaller (Liechtenstein, Malta)."""
    rows = S.cities_of(cc, 1000)
    tenth = rows[9]["population"] if len(rows) >= 10 else (rows[-1]["population"] if rows else 0)
    return min(5000.0, tenth / 2)
