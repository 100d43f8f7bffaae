"""Build data/first_names.parquet: real first names by country and gender.

    pip install -r tools/names/requirements.txt   # and: apt-get install espeak-ng libicu-dev mecab-ipadic
    python3 tools/names/build_first_names.py [--out data/first_names.parquet] [--engine DIR]

One row per (country, gender, name), in the order country, gender, frequency (highest first),
name; that order fixes which name a seeded draw returns, so it is part of the output. The
file is written only when it passes the checks of report_names.py (run through the engine
module found in --engine, build/datamod/python by default); otherwise the new file is left
beside the output with the suffix ".new" and the build exits with status 1.

Where the numbers come from (details in data/SOURCES.md):
- Names, countries and ranks: names-dataset. A name is listed in the (at most ten) countries
  holding most of its bearers, with the share of its bearers in each and its rank there.
- Frequencies: the source gives ranks, not counts. We estimate a name's share of a country's
  people from its rank with a power law, share(n, c) = (rank + k)^-s / Z (Z: the sum over all
  ranks), and fit s and the offset k (best of a grid) on the source's own country shares:
  for every name listed in two or more countries, log share(c | n) = log N_c - s * log(rank(n,
  c) + k) - log G_n (G_n: the name's world-wide count), solved by alternating least squares.
  A count is that share times the country's population (GeoNames), so `frequency` reads as
  an estimated number of bearers.
- Cleaning, per country (letters.py, not_names.py, known.py): names with letters that none of
  the country's languages writes (CLDR exemplar characters), kinship words, titles,
  particles, fragments, ordinary words, nicknames, surnames, decorated spellings and Arabic
  presentation forms are dropped (a title before a name is cut off: Md Sumon is Sumon); lists
  copied into another country (Czech names in Iran, Portuguese in Mauritius, Indonesian in
  Taiwan, Israeli in Palestine) are dropped there; Latin names in China must be pinyin of
  one or two syllables. In Spanish- and Portuguese-speaking countries a name typed without
  the accent its language always writes is the accented name (Jose is José, known.py).
- Rules that hold everywhere (rules.py): an entry that is a common word of the country's
  language (wordfreq) and no first name by a second source is a word; one ranked far higher
  as a last name in the country (names-dataset's last names) is a surname, as is a name with
  a surname typed after it; a man's and a woman's name in one field are two names. Short
  forms count towards their formal name (Kasia is Katarzyna), and a name typed with and
  without its accents is one row in the spelling the country writes (Éric, İbrahim).
- Entries of no clear gender (world-wide male share between 30 % and 70 %) are kept only when
  nam_dict or known.py knows them: the source's first-name field also holds words and
  surnames.
- Gender: the share of male and female bearers. known.py corrects names both sources get
  wrong (Santosh, Aleksa). Otherwise, where the gender dictionary nam_dict has a column for the
  country (or a neighbour sharing its language, see countries.py) and marks the name there
  with a clear mark (male only or female only), that mark decides (Andrea is male in Italy,
  female in Spain); a leaning mark ("unisex, mostly female") sets the majority gender unless
  the world-wide split is clearly the other way; otherwise the source's world-wide split, in
  which a minority below a quarter is taken for noise. A row is written for each gender
  holding at least 10 % of the name's weight, with that part of the count.
- Names the source lost (it lists a name in ten countries only): Mohammed in Britain and
  India, Muhammad and Sri in Indonesia, Abebe in Ethiopia, Jean in Canada from known.py,
  and names of nam_dict's own column for the country (Peter in Denmark); in the
  United States, whose source counts lean Spanish-speaking, counts move halfway towards
  nam_dict's frequency classes (fill_and_blend).
- Countries that only nam_dict covers: its frequency digits, turned into population shares
  (sources.namdict_weight), times the population; Ukraine's, Belarus's and North
  Macedonia's romanised names are written in Cyrillic (cyrillic.py).
- Greece and Bulgaria: Latin names that romanise a native name count towards it
  (romanise.py); unaccented Greek names are their accented form.
- country_share: a row's count divided by the total count of its country's rows.
- name_ascii: the country's own Latin form where a letter-by-letter reading is wrong (Greek,
  Bulgarian, the dictionary's Cyrillic names, Japanese kanji by their reading, Arabic and
  Hebrew by a written table: romanise.py), else anyascii; phonetic: Metaphone (jellyfish) of
  name_ascii; kalvo_ipa: espeak-ng in the language of the name's script in that country
  (countries.py), normalised by ipa.py.
"""

from __future__ import annotations

import argparse
import collections
import math
import sys
import time
import unicodedata
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

import countries as C  # noqa: E402
import cyrillic as CY  # noqa: E402
import groups as G  # noqa: E402
import ipa as IPA  # noqa: E402
import known as K  # noqa: E402
import letters as L  # noqa: E402
import not_names as NN  # noqa: E402
import report_names  # noqa: E402
import romanise as R  # noqa: E402
import rules  # noqa: E402
import sources  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
PER_GENDER = 2000             # most frequent names kept per country and gender
MIN_GENDER_SHARE = 0.10       # a gender below this share of a name's weight gets no row
WORLD_MIN_SHARE = 0.25        # the same for a split read from the world-wide counts
AMBIGUOUS = (0.3, 0.7)        # male shares that mark an entry as possibly not a first name
CLEAR_WORLD = 0.85            # a world-wide share that outweighs a dictionary's lean
SUMMARY_WORLD = 0.90          # ... and the clear mark of a column summing up a region

INNER = set("'\u2019- ")
LATIN_VOWELS = set("aeiouy")
OTHER_VOWELS = set("øæœıəɛɔ")  # vowels that do not decompose to a Latin vowel (Bjørn)
# Countries whose names are syllables: two letters make a name (Li, Yu, An).
SYLLABLE_COUNTRIES = {"CN", "HK", "MO", "TW", "SG", "MY", "KR", "VN", "JP", "KH"}


def script_of(name: str) -> str | None:
    """The script of a name's letters (first word of their Unicode names), None if mixed."""
    found = None
    for ch in name:
        if not ch.isalpha():
            continue
        word = unicodedata.name(ch, "?").split()[0]
        if word in ("CJK", "KANGXI"):
            word = "CJK"
        if found is None:
            found = word
        elif word != found:
            return None
    return found


def plausible(name: str) -> bool:
    """Letters (with their combining marks: vowel signs of Indic scripts, harakat), joined
    by at most hyphens, apostrophes and spaces."""
    if not isinstance(name, str) or len(name) < 1:
        return False
    if not name[0].isalpha() or not (name[-1].isalpha() or unicodedata.category(name[-1])[0] == "M"):
        return False
    for ch in name:
        if not (ch.isalpha() or unicodedata.category(ch)[0] == "M" or ch in INNER):
            return False
    if "  " in name or "--" in name:
        return False
    letters = [ch for ch in name if ch.isalpha()]
    marks = [ch for ch in name if unicodedata.category(ch)[0] == "M"]
    script = script_of(name)
    # one letter is a name in Chinese and Korean, and a consonant with its vowel sign in
    # the Indic and South-east Asian scripts (Khmer លី, Ly)
    if len(letters) < 2 and not marks and script not in ("CJK", "HANGUL"):
        return False
    if script == "LATIN" and not has_vowel(name):
        return False  # initials and abbreviations (Mk, Bm, Hm)
    return script is not None


RANK_OFFSETS = (0, 5, 10, 20, 30, 40, 50, 60, 80, 120)


def fit_counts(nd: dict):
    """Rank offset k and exponent s (module docstring), with fit figures."""
    rows_n, rows_c, rows_r, rows_y = [], [], [], []
    cidx: dict[str, int] = {}
    nname = 0
    for v in nd.values():
        pairs = [(c, r, v["country"].get(c)) for c, r in v["rank"].items()
                 if r is not None and v["country"].get(c)]
        if len(pairs) < 2:
            continue
        for c, r, p in pairs:
            rows_n.append(nname)
            rows_c.append(cidx.setdefault(c, len(cidx)))
            rows_r.append(r)
            rows_y.append(math.log(p))
        nname += 1
    n_i = np.array(rows_n)
    c_i = np.array(rows_c)
    ranks = np.array(rows_r, dtype=np.float64)
    y = np.array(rows_y)
    nc = len(cidx)
    cnt_n = np.bincount(n_i, minlength=nname)
    cnt_c = np.bincount(c_i, minlength=nc)

    def solve(k: float):
        L = np.log(ranks + k)
        # L less its country means: the same in every step
        Lc = L - (np.bincount(c_i, weights=L, minlength=nc) / cnt_c)[c_i]
        LcLc = np.dot(Lc, Lc)
        a = np.zeros(nc)
        b = np.zeros(nname)
        s = 1.0
        for _ in range(500):
            # y = a_c - s L - b_n, one block of unknowns at a time
            b = np.bincount(n_i, weights=a[c_i] - s * L - y, minlength=nname) / cnt_n
            b -= b.mean()
            t = y + b[n_i]
            a = np.bincount(c_i, weights=t + s * L, minlength=nc) / cnt_c
            r = t - a[c_i]
            rc = r - (np.bincount(c_i, weights=r, minlength=nc) / cnt_c)[c_i]
            s_new = -float(np.dot(rc, Lc) / LcLc)
            done = abs(s_new - s) < 1e-10
            s = s_new
            if done:
                break
        a = np.bincount(c_i, weights=y + b[n_i] + s * L, minlength=nc) / cnt_c
        resid = y - (a[c_i] - s * L - b[n_i])
        return float(np.sqrt(np.mean(resid ** 2))), s

    fits = {k: solve(k) for k in RANK_OFFSETS}
    k = min(fits, key=lambda x: fits[x][0])
    rms, s = fits[k]
    table = ", ".join(f"k={kk}: {fits[kk][0]:.4f}" for kk in RANK_OFFSETS)
    return k, s, rms, len(y), nname, nc, table


def clear_gender(nd_gender: dict) -> bool:
    """Whether the world-wide split leans clearly to one gender.

    The source's first-name field also holds words, surnames and nicknames (Happy, Skov,
    "of the blue sky"); such entries show no clear gender. So a name whose world-wide split lies
    between 30 % and 70 % is kept only when the gender dictionary knows it as a first name.
    """
    pm = nd_gender.get("M") or 0.0
    pf = nd_gender.get("F") or 0.0
    return pm + pf > 0 and not (AMBIGUOUS[0] < pm / (pm + pf) < AMBIGUOUS[1])


def gender_split(name: str, country: str, nd_gender: dict, namdict: dict) -> tuple[float, float] | None:
    pm = nd_gender.get("M") or 0.0
    pf = nd_gender.get("F") or 0.0
    world = (pm / (pm + pf), pf / (pm + pf)) if pm + pf > 0 else None
    fixed = K.fixed_gender(country, name)
    if fixed == "m":
        return 1.0, 0.0
    if fixed == "f":
        return 0.0, 1.0
    if fixed == "u":
        return world if world and min(world) >= 0.2 else (0.5, 0.5)
    split = dictionary_split(name, country, world, namdict)
    if split is None:
        return None
    if split is world and world is not None:
        # the network's gender field is noisy: a minority below a quarter is taken for noise
        m, f = world
        if min(m, f) < WORLD_MIN_SHARE:
            return (1.0, 0.0) if m > f else (0.0, 1.0)
    return split


def dictionary_split(name: str, country: str, world, namdict: dict) -> tuple[float, float] | None:
    col = C.COUNTRIES[country][2]
    entry = namdict.get(name) if col is not None else None
    if entry is None:
        return world
    ci = C.NAMDICT_COLUMNS.index(col)
    marks = {mark for mark, digits in entry.marks.items() if digits[ci] > 0}
    if not marks:
        return world
    # A clear mark (male only, female only) decides. The dictionary gives "unisex, mostly
    # male/female" ('?M', '?F') to many names that are all but one-gender, so such a lean only
    # sets the majority: the world-wide split stands when it agrees, else the lean's own split.
    # A column that sums up a region (Arabia/Persia, India/Sri Lanka) mixes the names of
    # many peoples; where its clear mark goes against a world-wide split of 90 % or more, the
    # mark is the dictionary's error (Devendra marked female).
    summary = col not in C.COUNTRIES
    if marks <= {"M", "1M"}:
        if summary and world and world[1] >= SUMMARY_WORLD:
            return world
        return 1.0, 0.0
    if marks <= {"F", "1F"}:
        if summary and world and world[0] >= SUMMARY_WORLD:
            return world
        return 0.0, 1.0
    # A lean against a clear world-wide split is the dictionary's error (Santosh, a man's
    # name, leans female in its Indian column).
    if marks <= {"M", "1M", "?M"}:
        if world and world[1] >= CLEAR_WORLD:
            return world
        return world if world and world[0] > 0.5 else sources.MARK_SPLIT["?M"]
    if marks <= {"F", "1F", "?F"}:
        if world and world[0] >= CLEAR_WORLD:
            return world
        return world if world and world[1] > 0.5 else sources.MARK_SPLIT["?F"]
    return world


BLEND = 0.5          # weight of the dictionary's frequency class against the source's rank
BLENDED = {"US"}     # countries whose source counts lean to one group of their people
FILL_DIGIT = 6       # dictionary classes from which a name missing from the source is added
NAMDICT_COVER = 0.9  # at most this share of a country's people is named by the dictionary
MIN_CLASS = 5        # names a frequency class needs for its median count
FILL_SHARE = 0.5     # of the people left unnamed, the share that added names may take


def fill_and_blend(c: str, weights: dict, namdict: dict, dropped: collections.Counter,
                   gap: float) -> None:
    """Corrects a country's counts with the dictionary's own column for it.

    The dictionary's frequency classes come from population statistics, so each class is
    given the median count of the names of that class the source knows in the country (a
    class with too few names takes its neighbour's median, halved or doubled per step).
    Names the dictionary rates at class 6 or more (about 0.2 % of the people) that the source
    lacks are added at their class's count: the source lists a name only in the ten countries
    holding most of its bearers (Peter in Denmark). Together they get at most `gap`: half of
    the people the source's names leave unnamed (the rest bear rare names).

    In the United States the source counts the accounts of one social network, whose users
    there lean Spanish-speaking (Jose, Juan and Carlos above Robert and William); there each
    known name's count moves halfway (geometrically) towards its class's count, and the
    names so moved keep their total."""
    ci = C.NAMDICT_COLUMNS.index(c)

    def digit(e) -> int:
        return max(d[ci] for d in e.marks.values())

    by_class = collections.defaultdict(list)
    known = {}
    for n, w in weights.items():
        e = namdict.get(n)
        d = digit(e) if e is not None else 0
        if d > 0:
            known[n] = d
            by_class[d].append(sum(w))
    medians = {d: float(np.median(v)) for d, v in by_class.items() if len(v) >= MIN_CLASS}
    if len(known) < 50 or not medians:
        return

    def class_count(d: int) -> float:
        near = min(medians, key=lambda x: (abs(x - d), -x))
        return medians[near] * 2.0 ** (d - near)

    if c in BLENDED:
        before = sum(sum(weights[n]) for n in known)
        for n, d in known.items():
            w = weights[n]
            factor = (class_count(d) / sum(w)) ** BLEND
            w[0] *= factor
            w[1] *= factor
        after = sum(sum(weights[n]) for n in known)
        for n in known:
            weights[n] = [x * before / after for x in weights[n]]
    added = {}
    for n, e in namdict.items():
        if n in weights or digit(e) < FILL_DIGIT:
            continue
        name, _ = clean_name(n, c, namdict)
        if name is None or name in weights or name in added:
            continue
        if c in rules.SURNAMES.get(name.casefold(), ()):
            continue                   # the dictionary counts a family name's word (Jesus)
        m, f = namdict_split(e, ci)
        count = class_count(digit(e))
        added[name] = [count * m / (m + f), count * f / (m + f)]
    total = sum(sum(w) for w in added.values())
    scale = min(1.0, gap / total) if total > 0 else 0.0
    for name, w in added.items():
        weights[name] = [w[0] * scale, w[1] * scale]
    dropped["added from nam_dict"] += len(added)


def rank_mass(k: float, s: float) -> float:
    """The sum over all ranks r >= 1 of (r + k)^-s: the count model's whole country."""
    r = np.arange(1, 200_001, dtype=np.float64)
    head = float(np.sum((r + k) ** -s))
    return head + (200_000.5 + k) ** (1 - s) / (s - 1)


def has_vowel(name: str) -> bool:
    for ch in unicodedata.normalize("NFD", name.casefold()):
        if ch in LATIN_VOWELS:
            return True
    return any(ch in OTHER_VOWELS for ch in name.casefold())


def decorated(name: str, country: str) -> bool:
    """Accents strewn over a name (Ähmëd, Ãhmêd): two or more accented letters, one of them
    outside the alphabets of the country's languages."""
    accented = [ch for ch in name if ch.isalpha() and unicodedata.normalize("NFD", ch) != ch]
    if len(accented) < 2:
        return False
    std = L.standard_letters(country)
    return any(ch not in std for ch in accented)


def clean_name(n: str, c: str, namdict: dict) -> tuple[str | None, str]:
    """The first name an entry of country c stands for, or None with the reason."""
    if c in CEDILLA_COUNTRIES:
        n = n.translate(COMMA_BELOW)
    if not plausible(n):
        return None, "not letters"
    why = NN.reason(n, c)
    if why == "title prefix":
        n = n.split(None, 1)[1]
        if not plausible(n):
            return None, "title"
        why = NN.reason(n, c)
    if why:
        return None, why
    if L.foreign_letters(n, c):
        return None, "foreign letters"
    if script_of(n) == "LATIN":
        if decorated(n, c):
            return None, "decorated"
        letters = [ch for ch in n if ch.isalpha()]
        if len(letters) < 3 and n not in namdict and c not in SYLLABLE_COUNTRIES:
            return None, "too short"
        if c in K.PINYIN_ONLY and (not K.is_pinyin(n, K.PINYIN_MOST)
                                   or n.casefold() in K.ENGLISH_AS_PINYIN):
            return None, "not pinyin"
        if c in K.VIETNAMESE_SPELLING_IN and K.VIETNAMESE_SPELLING.search(G.strip_accents(n).lower()):
            return None, "vietnamese"
    return n, ""


# Romanian writes s and t with a comma below; the cedilla forms of older keyboards are the
# same letters.
CEDILLA_COUNTRIES = {"RO", "MD"}
COMMA_BELOW = str.maketrans("şţŞŢ", "șțȘȚ")


def borrowed(n: str, c: str, entry: dict) -> bool:
    """Whether a name of country c comes from a list the source copied into it (known.py)."""
    lenders, neighbours, by_share = K.BORROWED.get(c, ((), (), False))
    ranks, shares = entry["rank"], entry["country"]
    lent = [shares.get(x) or 0.0 for x in lenders if ranks.get(x) is not None]
    if not lent:
        return False
    return not any(ranks.get(x) is not None
                   and (not by_share or (shares.get(x) or 0.0) >= max(lent))
                   for x in neighbours)


def merge_spellings(weights: dict, key) -> dict:
    """Sums the weights of spellings with one key into the most frequent of them."""
    groups = collections.defaultdict(list)
    for n in weights:
        groups[key(n)].append(n)
    out = {}
    for names in groups.values():
        names.sort(key=lambda n: (-sum(weights[n]), n))
        total = [sum(weights[n][i] for n in names) for i in range(2)]
        out[names[0]] = total
    return out


def own_spellings(weights: dict, c: str, nd: dict, namdict: dict) -> dict:
    """One row for a Latin name typed with and without its accents (Éric and Eric, İbrahim
    and Ibrahim, Tomáš and Tomas), with the weight of all its spellings. The most frequent
    accented spelling wins where its letters are of the country's alphabet, the source holds
    30 % of its bearers in countries of the country's official languages (writes_here), it
    holds 1 % of the name's bearers, and the country's nam_dict column does not prefer
    another spelling (dictionary_prefers); otherwise the most frequent spelling. The other
    spellings still find the row by its ASCII form."""
    std = L.standard_letters(c)
    own = official_languages(c)
    groups = collections.defaultdict(list)
    for n in weights:
        groups[rules.spelling_key(n) if script_of(n) == "LATIN" else n].append(n)
    out = {}
    for names in groups.values():
        names.sort(key=lambda n: (-sum(weights[n]), n))
        total = [sum(weights[n][i] for n in names) for i in range(2)]
        best = names[0]
        if len(names) > 1:
            native = [n for n in names if rules.accented(n) and n[:1].isupper()
                      and all(ch in std for ch in n.lower() if ch.isalpha() and not ch.isascii())
                      and writes_here(n, c, own, nd)
                      and sum(weights[n]) >= OWN_SPELLING_WEIGHT * sum(total)
                      and not dictionary_prefers(names, n, c, namdict,
                                                 sum(weights[n]) / sum(total))]
            if native:
                best = native[0]
        out[best] = total
    return out


TYPED_VARIANT = 0.1  # share of its name's bearers below which an unknown spelling is typed


def dictionary_prefers(names: list, accented: str, c: str, namdict: dict,
                       share: float) -> bool:
    """Whether the country's own column of nam_dict knows the accented spelling and rates
    another spelling of the group three classes (eight times) higher: Jan, not the Slovak
    Ján, in Czechia; or does not know it while it is rare (below)."""
    col = C.COUNTRIES[c][2]
    if col != c:
        return False
    ci = C.NAMDICT_COLUMNS.index(col)

    def digit(n: str) -> int:
        e = namdict.get(n)
        return max((d[ci] for d in e.marks.values()), default=0) if e else 0

    if accented not in namdict:
        # a rare spelling the dictionary does not know beside one it rates is a typed
        # variant (Jáňa, Zsuzsánna, Andréia in Portugal). The dictionary lacks some accented
        # names, among them all that begin with É (Éric, Élodie), so an unknown spelling
        # with its accent on the capital is not judged, nor one that holds a tenth of its
        # name's bearers (Siobhán, 18 % in Ireland)
        return accented[:1].isascii() and share < TYPED_VARIANT and any(
            digit(n) >= 3 for n in names if n != accented and not rules.accented(n))
    mine = digit(accented)
    return any(digit(n) >= mine + 3 for n in names if n != accented)


OWN_SPELLING_SHARE = 0.3   # of a spelling's bearers, the part in countries of the language
OWN_SPELLING_WEIGHT = 0.01  # of a name's bearers, the part its own spelling must hold


def writes_here(name: str, c: str, own: set, nd: dict) -> bool:
    """Whether the source holds at least 30 % of a spelling's bearers in `c` and the
    countries sharing one of its languages (Jiří: Czechia; Märtin, a decorated Martin, is
    spread over Mexico, Chile and Estonia)."""
    shares = (nd.get(name) or {}).get("country") or {}
    if not shares:
        return False
    here = sum(v or 0.0 for x, v in shares.items() if x == c or own & official_languages(x))
    return here >= OWN_SPELLING_SHARE


def official_languages(c: str) -> set[str]:
    """A country's official languages (CLDR), without the second languages many of its
    people speak: Czechia's Czech, not the Slovak, German and English of its census."""
    return {lang.split("_")[0] for lang in L.languages(c, 101.0)}


def short_forms(weights: dict, c: str) -> dict:
    """Short forms and diminutives (Kasia, Honza, Simo) count towards the formal name of
    their gender where the country has it (rules.SHORT_FORMS)."""
    out = {n: list(w) for n, w in weights.items()}
    for n in sorted(weights):
        for g in range(2):
            target = rules.formal(n, c, g)
            if target and target in out and out[target][g] > 0 and out[n][g] > 0:
                out[target][g] += out[n][g]
                out[n][g] = 0.0
    return {n: w for n, w in out.items() if sum(w) > 0}


def respell(weights: dict, spell) -> dict:
    """Sums the weights of the names that `spell` writes alike under its spelling."""
    out: dict[str, list[float]] = {}
    for n in sorted(weights):
        w = out.setdefault(spell(n), [0.0, 0.0])
        w[0] += weights[n][0]
        w[1] += weights[n][1]
    return out


def greek_key(n: str) -> str:
    """Greek names typed without their accent (Μαρια) are the accented name (Μαρία)."""
    return G.strip_accents(n).lower() if script_of(n) == "GREEK" else n


# Countries whose language is written in another script, where the source holds most names
# romanised (Dimitris beside Δημήτρης; Greece 71 %, Bulgaria 63 % of bearers), with that
# script. Not Russia or Kazakhstan, where romanised rows are a minority and carry the
# spellings people look names up by (Dmitriy, Dmitry, Dmitri: a native row has one Latin
# form), nor Serbia, which writes both scripts, nor Cyprus, whose Turkish is written in Latin.
ROMANISED_IN = {"GR": "GREEK", "BG": "CYRILLIC"}


def fold_romanised(weights: dict, c: str, script: str, moved: dict) -> dict:
    """Counts a Latin name that romanises a native name of the same country and gender
    towards the native one (Dimitris, Dimitrios and Giorgos are Δημήτρης, Δημήτριος and
    Γιώργος; George stays Latin). Only native names that get a row of that gender take
    weight; of several, the most frequent."""
    out = {n: list(w) for n, w in weights.items()}
    latin = [n for n in out if script_of(n) == "LATIN"]
    before = sum(sum(out[n]) for n in latin)
    total = sum(sum(w) for w in out.values())
    native = [n for n in out if script_of(n) == script]
    for g in range(2):
        index: dict[str, str] = {}
        # the native names that get a row of this gender (at most PER_GENDER of them)
        takers = [n for n in native
                  if out[n][g] > 0 and out[n][g] >= MIN_GENDER_SHARE * sum(out[n])]
        for n in sorted(takers, key=lambda x: (-out[x][g], x))[:PER_GENDER]:
            for key in R.spellings(n, script):
                index.setdefault(key, n)
        for n in latin:
            target = index.get(R.fold(n))
            if target is not None and out[n][g] > 0:
                out[target][g] += out[n][g]
                out[n][g] = 0.0
    out = {n: w for n, w in out.items() if sum(w) > 0}
    after = sum(sum(out[n]) for n in latin if n in out)
    moved[c] = (before / total, after / total)
    return out


# The dictionary marks nearly every Vietnamese name as a lean ("unisex, mostly male") or as
# both: it had no statistic to commit to. Vietnamese given names are gendered by use (Đức,
# Hùng men; Hương, Thủy women), so in Vietnam the lean is the name's gender (lean_gender).
LEAN_IS_GENDER = {"VN"}
VN_MAJORITY = 0.55


def lean_gender(name: str, m: float, f: float, nd: dict) -> tuple[float, float]:
    """A name the dictionary leans one way goes to that gender; one it marks for both
    (Linh, Khac) takes the gender most of the source's bearers give it (55 % or more), else
    stays with both (Thanh)."""
    if m != f:
        return (m + f, 0.0) if m > f else (0.0, m + f)
    g = (nd.get(name) or {}).get("gender") or {}
    pm, pf = g.get("M") or 0.0, g.get("F") or 0.0
    if pm + pf > 0 and max(pm, pf) / (pm + pf) >= VN_MAJORITY:
        return (m + f, 0.0) if pm > pf else (0.0, m + f)
    return m, f


def namdict_split(entry, ci: int) -> tuple[float, float]:
    m = f = 0.0
    for mark, digits in entry.marks.items():
        w = sources.namdict_weight(digits[ci])
        sm, sf = sources.MARK_SPLIT[mark]
        m += w * sm
        f += w * sf
    return m, f


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=str(REPO / "data" / "first_names.parquet"))
    ap.add_argument("--per-gender", type=int, default=PER_GENDER)
    ap.add_argument("--engine", default=str(report_names.ENGINE),
                    help="directory holding the vantor package that the checks query")
    ap.add_argument("--no-engine", action="store_true",
                    help="check without the engine (the facts check is skipped)")
    args = ap.parse_args()
    t0 = time.time()

    nd = sources.load_names_dataset()
    namdict = sources.load_namdict()
    pops = sources.populations()
    print(f"names-dataset: {len(nd)} names; nam_dict: {len(namdict)} names; "
          f"CLDR exemplars from ICU {L.icu_version()}", file=sys.stderr)

    k, s, rms, npairs, nnames, ncountries, table = fit_counts(nd)
    print(f"count model: k = {k}, s = {s:.4f}, rms residual of log share {rms:.4f} over "
          f"{npairs} pairs of {nnames} names, {ncountries} countries ({table})",
          file=sys.stderr)
    z = rank_mass(k, s)

    # --- candidates from names-dataset -------------------------------------------------
    per_country: dict[str, list[tuple[str, int]]] = collections.defaultdict(list)
    for n, v in nd.items():
        for c, r in v["rank"].items():
            if r is not None and c in C.COUNTRIES and c not in C.NAMDICT_ONLY:
                per_country[c].append((n, r))

    words = rules.Words(namdict, nd)
    surnames = rules.Surnames(nd, rules.load_last_names(), namdict)
    dropped = collections.Counter()
    latin_moved: dict[str, tuple[float, float]] = {}
    rows = []  # (country, gender, name, count)
    for c in sorted(per_country):
        cand = sorted(per_country[c], key=lambda x: (x[1], x[0]))
        col = C.COUNTRIES[c][2]
        own_column = col == c
        weights: dict[str, list[float]] = {}
        for n, r in cand:
            name, why = clean_name(n, c, namdict)
            if name is None:
                dropped[why] += 1
                continue
            if borrowed(n, c, nd[n]):
                dropped["borrowed"] += 1
                continue
            if K.diaspora_only(n, c, nd[n]["rank"]):
                dropped["diaspora of a missing country"] += 1
                continue
            if words.is_word(name, c):
                dropped["word"] += 1
                continue
            if surnames.is_surname(name, c) or surnames.attached(name, c):
                dropped["surname"] += 1
                continue
            if surnames.two_names(name, c):
                dropped["two names"] += 1
                continue
            split = gender_split(name, c, nd[n]["gender"], namdict)
            if split is None:
                dropped["no gender"] += 1
                continue
            if (name not in namdict and not clear_gender(nd[n]["gender"])
                    and K.fixed_gender(c, name) is None):
                dropped["unclear gender"] += 1
                continue
            # a name's estimated share of the country's people, times its population
            count = pops[c] * (r + k) ** -s / z
            w = weights.setdefault(name, [0.0, 0.0])
            w[0] += count * split[0]
            w[1] += count * split[1]
        # names the source lost by listing a name in ten countries only; a rank among one
        # gender is about half the rank among all of the country's names
        for mc, mn, mg, mrank, _ in K.MISSING:
            if mc == c and mn not in weights:
                count = pops[c] * (2 * mrank + k) ** -s / z
                weights[mn] = [count, 0.0] if mg == "m" else [0.0, count]
        # Jose and José, Maria Joao and Maria João: one name, typed with and without the
        # accents its language always writes
        spell = K.accent_spelling(c, C.COUNTRIES[c][1])
        if spell is not None:
            weights = respell(weights, spell)
        if own_column:
            named = sum(sum(w) for w in weights.values())
            fill_and_blend(c, weights, namdict, dropped, FILL_SHARE * max(0.0, pops[c] - named))
        if c in ("GR", "CY"):
            weights = merge_spellings(weights, greek_key)
        weights = own_spellings(weights, c, nd, namdict)
        weights = short_forms(weights, c)
        if c in ROMANISED_IN:
            weights = fold_romanised(weights, c, ROMANISED_IN[c], latin_moved)
        for g_i, g in enumerate("mf"):
            kept = [(w[g_i], n) for n, w in weights.items()
                    if w[g_i] > 0 and w[g_i] >= MIN_GENDER_SHARE * sum(w)]
            best = sorted(kept, key=lambda x: (-x[0], x[1]))[: args.per_gender]
            rows.extend((c, g, n, wt) for wt, n in best)
    print("dropped entries:", dict(dropped.most_common()), file=sys.stderr)
    for c, (before, after) in sorted(latin_moved.items()):
        print(f"{c}: bearers on Latin rows {before:.1%} before the romanised names were "
              f"counted towards their native spelling, {after:.1%} after", file=sys.stderr)
    from anyascii import anyascii
    import jellyfish

    words.common.cache_clear()

    # --- countries from nam_dict only ---------------------------------------------------
    ascii_of: dict[tuple[str, str], str] = {}
    unspelt: dict[str, list[str]] = {}
    for c in sorted(C.NAMDICT_ONLY):
        ci = C.NAMDICT_COLUMNS.index(C.NAMDICT_ONLY[c])
        weights = {}
        romanised: dict[str, dict[str, float]] = collections.defaultdict(dict)
        for n, e in namdict.items():
            m, f = namdict_split(e, ci)
            if m + f <= 0:
                continue
            fixed = K.fixed_gender(c, n)
            if fixed in ("m", "f"):
                m, f = (m + f, 0.0) if fixed == "m" else (0.0, m + f)
            roman = n
            if c in CY.COUNTRIES:
                # the dictionary romanises these countries' names; their people write
                # them in Cyrillic
                n = CY.native(c, n)
                if n is None:
                    unspelt.setdefault(c, []).append(roman)
                    continue
            name, _ = clean_name(n, c, namdict)
            if name is None:
                continue
            if c in LEAN_IS_GENDER and m > 0 and f > 0:
                m, f = lean_gender(n, m, f, nd)
            w = weights.setdefault(name, [0.0, 0.0])
            w[0] += m
            w[1] += f
            if c in CY.COUNTRIES:
                romanised[name][roman] = m + f
        for mc, mn, mg, digit, _ in K.MISSING_DICTIONARY:
            if mc == c and mn not in weights:
                w = sources.namdict_weight(digit)
                weights[mn] = [w, 0.0] if mg == "m" else [0.0, w]
        for name, spellings in romanised.items():
            # the Latin form is the spelling nearest to the country's own romanisation
            # (Mykola, not Nikolai; Viktoriya, not Victoria), else the most frequent one,
            # English spelling before German (Natalya, Natalja)
            own = CY.latin(c, name)
            best = min(spellings, key=lambda x: (
                jellyfish.levenshtein_distance(x, own) if own else 0, -spellings[x],
                any(t in x for t in ("j", "w", "sch")), x))
            if c == "BY":
                # a Russian form takes the Latin form Russia's row of it has (Dmitriy for
                # Дмитрий), so that one spelling does not count Belarus's bearers alone
                russian = R.national(name, c)
                if russian in spellings:
                    best = russian
            ascii_of[(c, name)] = anyascii(best)
        weights = own_spellings(weights, c, nd, namdict)
        weights = short_forms(weights, c)
        total = sum(sum(w) for w in weights.values())
        # the digits are shares of the people; where they add up to more than 90 % of the
        # country, the classes are read as relative only
        scale = pops[c] * min(1.0, NAMDICT_COVER / total) if total > 0 else 0.0
        for g_i, g in enumerate("mf"):
            kept = [(w[g_i] * scale, n) for n, w in weights.items()
                    if w[g_i] > 0 and w[g_i] >= MIN_GENDER_SHARE * sum(w)]
            best = sorted(kept, key=lambda x: (-x[0], x[1]))[: args.per_gender]
            rows.extend((c, g, n, wt) for wt, n in best)
    for c, names in sorted(unspelt.items()):
        print(f"{c}: {len(names)} romanised entries with no Cyrillic spelling we are sure "
              f"of, left out: {' '.join(sorted(names))}", file=sys.stderr)

    # --- shares ---------------------------------------------------------------------------
    ctotal = collections.defaultdict(float)
    for c, g, n, w in rows:
        ctotal[c] += w
    rows.sort(key=lambda r: (r[0], r[1], -r[3], r[2]))

    # --- ASCII, metaphone, IPA ----------------------------------------------------------
    latin = latin_weights(rows)
    readings = pick_readings(rows, R.given_name_readings(), latin)
    respelt = latin_forms(rows, ascii_of, readings, latin)
    for what, (done, total) in sorted(respelt.items()):
        print(f"ASCII forms of {what}: {done / total:.1%} of bearers from a reading or a "
              f"written romanisation, the rest letter by letter", file=sys.stderr)

    esp = IPA.Espeak()
    cache: dict[tuple[str, str], str] = {}
    out = {k: [] for k in ("name", "name_ascii", "country_code", "gender", "frequency",
                           "country_share", "phonetic", "kalvo_ipa")}
    no_voice = collections.Counter()
    for c, g, n, w in rows:
        ascii_form = ascii_of.get((c, n)) or R.national(n, c) or anyascii(n).strip()
        phon = jellyfish.metaphone(ascii_form) if ascii_form else ""
        key = (c, n)
        if key not in cache:
            sc = script_of(n)
            voice = C.script_voice(c, sc) if sc else None
            if c == "BY" and sc == "CYRILLIC" and set(n.lower()) & set("ищъ"):
                # a Russian form: the Belarusian voice cannot read the letters Belarusian
                # lacks and spells them out
                voice = "ru"
            text = ""
            if sc == "HEBREW" and key in ascii_of:
                # the Hebrew voice reads consonants only (משה mʃʔ): read the name's usual
                # Latin spelling the way the country's Latin names are read, so that משה and
                # Moshe sound alike
                text = esp.transcribe(ascii_form, C.script_voice(c, "LATIN"))
            elif voice and esp.has_voice(voice):
                text = esp.transcribe(n, voice)
            else:
                no_voice[(c, sc, voice)] += 1
            if not text and sc == "CJK" and c == "JP" and n in readings:
                # espeak-ng cannot read kanji, but reads the name's kana reading
                text = esp.transcribe(readings[n], "ja")
            if not text and sc == "CJK" and c in ("CN", "TW", "SG", "MY") and ascii_form:
                # espeak-ng's Mandarin dictionary lacks many characters: read the pinyin
                text = esp.transcribe(ascii_form.lower(), "cmn-latn-pinyin")
            cache[key] = text
        out["name"].append(n)
        out["name_ascii"].append(ascii_form)
        out["country_code"].append(c)
        out["gender"].append(g)
        out["frequency"].append(w)
        out["country_share"].append(w / ctotal[c])
        out["phonetic"].append(phon)
        out["kalvo_ipa"].append(cache[key])
    if no_voice:
        print("no voice:", dict(no_voice.most_common(12)), file=sys.stderr)

    target = Path(args.out)
    new = target.with_name(target.name + ".new")
    write(out, new)
    summary(out)
    print(f"done in {time.time() - t0:.1f} s; checking", file=sys.stderr)
    lines, failed = report_names.run_checks(new, None if args.no_engine else Path(args.engine),
                                            (words, surnames))
    print("\n".join(lines), file=sys.stderr)
    if failed:
        print(f"goals not met: {', '.join(failed)}; the new file is {new}", file=sys.stderr)
        sys.exit(1)
    new.replace(target)
    print(f"all goals met: wrote {target}", file=sys.stderr)


def latin_weights(rows: list) -> dict[tuple[str, str], float]:
    """The bearers of each (country, name) written in Latin letters."""
    latin = collections.defaultdict(float)
    for c, g, n, w in rows:
        if script_of(n) == "LATIN":
            latin[(c, n)] += w
    return latin


def pick_readings(rows: list, readings: dict, latin: dict) -> dict[str, str]:
    """The reading of each Japanese name in kanji: of the dictionary's readings, the one
    whose Latin spelling Japan's Latin rows hold most (智子 is Tomoko far more often than
    Satoko, which the dictionary rates first), else the dictionary's first."""
    picked = {}
    for c, g, n, w in rows:
        if c == "JP" and n in readings and n not in picked:
            options = readings[n]
            picked[n] = max(options, key=lambda r: (latin.get(("JP", R.hepburn(r)), 0.0),
                                                    -options.index(r)))
    return picked


def latin_forms(rows: list, ascii_of: dict, readings: dict,
                latin: dict) -> dict[str, tuple[float, float]]:
    """Adds to `ascii_of` the Latin forms of names that a letter-by-letter transliteration
    gets wrong: Japanese given names in kanji (anyascii reads them as Chinese: 太郎 is
    TaiLang), which take their reading from the IPA dictionary; Arabic and Hebrew names,
    whose vowels the scripts leave out (محمد mhmd), which take the country's own Latin
    spelling of the name (romanise.py); `latin` holds the bearers of the Latin rows
    (latin_weights). Returns, per kind, the bearers so given a form and all bearers."""
    figures = collections.defaultdict(lambda: [0.0, 0.0])
    for c, g, n, w in rows:
        sc = script_of(n)
        if sc in ("ARABIC", "HEBREW"):
            kind = sc.lower() + " names"
            spellings = R.ROMANISED.get(n)
            if spellings and (c, n) not in ascii_of:
                ascii_of[(c, n)] = max(spellings, key=lambda x: (latin.get((c, x), 0.0),
                                                                 -spellings.index(x)))
        elif c == "JP" and sc in ("CJK", "HIRAGANA", "KATAKANA"):
            kind = "Japanese names in kanji" if sc == "CJK" else "Japanese names in kana"
            if (c, n) not in ascii_of:
                text = R.hepburn(readings.get(n, "") if sc == "CJK" else n)
                if text:
                    ascii_of[(c, n)] = text
        else:
            continue
        figures[kind][1] += w
        if (c, n) in ascii_of:
            figures[kind][0] += w
    if not readings:
        print("no IPA dictionary (apt-get install mecab-ipadic): Japanese names in kanji "
              "keep their letter-by-letter form", file=sys.stderr)
    return {k: (v[0], v[1]) for k, v in figures.items()}


def write(cols: dict, path: Path) -> None:
    import pyarrow as pa
    import pyarrow.parquet as pq

    dict_str = pa.dictionary(pa.int32(), pa.utf8())
    schema = pa.schema([
        ("name", pa.utf8()),
        ("name_ascii", pa.utf8()),
        ("country_code", dict_str),
        ("gender", dict_str),
        ("frequency", pa.float32()),
        ("country_share", pa.float32()),
        ("phonetic", pa.utf8()),
        ("kalvo_ipa", pa.utf8()),
    ])
    arrays = []
    for f in schema:
        vals = cols[f.name]
        if pa.types.is_dictionary(f.type):
            arrays.append(pa.array(vals, pa.utf8()).dictionary_encode().cast(f.type))
        else:
            arrays.append(pa.array(vals, f.type))
    table = pa.Table.from_arrays(arrays, schema=schema)
    path.parent.mkdir(parents=True, exist_ok=True)
    pq.write_table(table, path, compression="zstd", compression_level=19,
                   row_group_size=65536, store_schema=True, write_statistics=False)


def summary(cols: dict) -> None:
    n = len(cols["name"])
    per = collections.Counter(zip(cols["country_code"], cols["gender"]))
    countries = sorted({c for c, _ in per})
    with_ipa = sum(1 for x in cols["kalvo_ipa"] if x)
    with_ph = sum(1 for x in cols["phonetic"] if x)
    print(f"{n} rows, {len(countries)} countries; phonetic codes {with_ph / n:.1%}, "
          f"IPA {with_ipa / n:.1%}", file=sys.stderr)
    print(" ".join(f"{c}:{per[(c, 'm')]}/{per[(c, 'f')]}" for c in countries), file=sys.stderr)


if __name__ == "__main__":
    main()
