"""Print what data/first_names.parquet holds and check it against what is known of names.

    python3 tools/names/report_names.py [path] [--markdown] [--checks] [--engine DIR]

Without --checks: countries, names per gender, coverage of the phonetic codes and IPA, size.
With --checks, each check prints its figure and its goal, and the script exits with status 1
when a goal falls short (the names build runs the checks and fails the same way):

- letters: per country, the share of its bearers whose names use letters that none of the
  country's languages writes (CLDR exemplar characters, `letters.py`);
- borrowed: for two countries that share no language, the share of one's 100 most frequent
  names (50 per gender, weighted) that are among the other's 200; and any two countries
  whose lists are all but the same;
- not names: the share of bearers of entries that `not_names.py` rejects (kinship words,
  titles, particles, fragments, words, nicknames, surnames, presentation forms);
- facts: through the engine, the share of the names of `facts.py` whose gender
  (`infer_gender_real`) and first country (`detect_country`) are right;
- words, surnames: the share of bearers in entries that rules.py takes for words of the
  country's languages or for surnames, and the second review's examples of each;
- short forms: rows of a short form beside its formal name of that gender;
- common names: names a region bears (the Muhammad family in India, Agus and Sri in
  Indonesia, Abebe in Ethiopia, Jean in Canada) with at least their share;
- own lists: no rows for countries without name statistics of their own (LK, KG, TJ, ...);
- genders: the review's names with the gender their country gives them, and Viet Nam's
  names in both genders;
- one row: names written in two rows with and without their accents;
- counts: every country's bearers within its population; names that must be there
  (Mohammed and Muhammad in Britain and Germany, Bjørn in Norway); the English and Spanish
  names among the first 20 of the United States; names of Ukraine, Belarus and North
  Macedonia in Latin letters and unaccented Greek names beside accented ones.
"""

from __future__ import annotations

import argparse
import collections
import json
import os
import subprocess
import sys
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

REPO = Path(__file__).resolve().parents[2]
ENGINE = REPO / "build" / "datamod" / "python"

LETTERS_GOAL = 0.001      # share of a country's bearers with foreign letters
NOT_NAMES_GOAL = 0.001    # share of a country's bearers in entries that are not names
OVERLAP_GOAL = 0.50       # overlap of the top names of two countries without a language in common
SAME_LIST = 0.85          # names two top lists share (of all names in either) that make them one
FACTS_GOAL = 0.95
TOP_OVERLAP = 50          # names per gender of the list that is compared
WIDE_OVERLAP = 200        # names per gender of the list it is looked up in

# Languages whose speakers share their names: a common list is no borrowing between them.
FAMILIES = {
    "sr": "sh", "hr": "sh", "bs": "sh", "cnr": "sh", "mk": "sh", "sl": "sh",
    "da": "nordic", "nb": "nordic", "nn": "nordic", "no": "nordic", "sv": "nordic",
    "es": "iberian", "pt": "iberian", "gl": "iberian", "ca": "iberian",
    "ru": "east_slavic", "uk": "east_slavic", "be": "east_slavic",
    "hi": "hindustani", "ur": "hindustani",
}
NAMING_SHARE = 5.0  # percent of a country's people who speak a language, for that check
# Most people of the Gulf states are foreign workers, above all from South Asia (the Gulf
# censuses count 55 to 88 % non-nationals); CLDR lists only the countries' own languages.
_SOUTH_ASIAN = ("hi", "ur", "bn", "ml", "ta", "te", "ne", "si", "tl")
COMMUNITIES = {c: _SOUTH_ASIAN for c in ("AE", "BH", "KW", "OM", "QA", "SA")}
# People born in former Yugoslavia and Turkey are among the largest groups born abroad in
# Austria, Switzerland and Germany (Statistik Austria, Swiss FSO, Destatis).
COMMUNITIES.update({c: ("sr", "hr", "bs", "sq", "tr") for c in ("AT", "CH", "DE")})

# Countries whose names are all written in Cyrillic (their source romanised them).
CYRILLIC_ONLY = ("UA", "BY", "MK")
# Names that must be in a country: the source had lost them.
REQUIRED = [("GB", "Mohammed"), ("GB", "Muhammad"), ("DE", "Mohammed"), ("DE", "Muhammad"),
            ("NO", "Bjørn"), ("DK", "Bjørn"), ("SE", "Per"), ("SE", "Karl"), ("DK", "Peter")]
# US names of the whole population (SSA, most given names of the 1940s to the 1990s).
US_CORE = {"James", "John", "Robert", "Michael", "William", "David", "Richard", "Joseph",
           "Thomas", "Christopher", "Mary", "Patricia", "Jennifer", "Linda", "Elizabeth",
           "Barbara", "Susan", "Jessica", "Sarah", "Karen"}
US_SPANISH = {"Jose", "José", "Juan", "Carlos", "Luis", "Jorge", "Jesus", "Jesús", "Miguel",
              "Maria", "María", "Ana", "Rosa", "Carmen", "Guadalupe"}


# The second review's examples, by the rule each breaks: none may be in the file.
REVIEW_WORDS = [
    ("MA", "None"), ("IQ", "امي"), ("IQ", "خادمة"), ("IQ", "نقيب"), ("KH", "គេហរទំព័រ"),
    ("PL", "Nieznany"), ("PL", "Ksiądz"), ("CZ", "Rodina"), ("BD", "মোঃ"), ("BD", "আমি সেই"),
    ("ET", "አልሀምዱሊላህ"), ("GE", "თბილისი"), ("MY", "Cik"), ("BD", "Abu"), ("EG", "Umm"),
    ("MA", "Oum"), ("EG", "Abo"), ("NG", "Comrade"), ("JM", "Unruly"), ("HU", "Sándorné"),
    ("HU", "Lászlóné"), ("DK", "Ole Hansen"), ("PT", "Jorge Pereira"),
    ("PL", "Katarzyna Ireneusz"), ("AF", "Afghan"), ("IR", "آقای"), ("AF", "حاجی"),
    ("AE", "Bunda"), ("BD", "Abdul"), ("PL", "Mały"), ("ET", "Enate"), ("EG", "ابوعمار"),
]
REVIEW_SURNAMES = [
    ("HU", "Nagy"), ("GH", "Owusu"), ("GH", "Osei"), ("GH", "Mensah"), ("PT", "Oliveira"),
    ("IT", "Russo"), ("IT", "Cocco"), ("RU", "Исаев"), ("AF", "Khan"), ("SA", "Syed"),
    ("SA", "Malik"), ("SA", "Khan"), ("PT", "Araujo"), ("HU", "Asztalos"), ("TN", "Ben Ali"),
    ("HU", "Szunyogh"), ("IR", "نظری"), ("IR", "رحیمی"), ("JP", "Sato"), ("JP", "山田"),
]
REVIEW_SHORT_FORMS = [
    ("PL", "Kasia"), ("PL", "Ania"), ("CZ", "Honza"), ("CZ", "Jirka"), ("MA", "Simo"),
    ("MA", "Fati"), ("TN", "Med"), ("DZ", "Sousou"), ("GE", "Gio"),
]
# (country, name, least share of the country's bearers)
COMMON = [
    ("IN", "Mohammed", 1e-3), ("IN", "Muhammad", 1e-3), ("IN", "Mohammad", 1e-3),
    ("IN", "Fatima", 5e-4), ("ID", "Agus", 1e-3), ("ID", "Muhammad", 1e-3), ("ID", "Sri", 1e-3),
    ("ID", "Nur", 1e-3), ("ID", "Putri", 1e-3), ("ET", "Abebe", 1e-3), ("ET", "Tigist", 1e-3),
    ("ET", "Almaz", 1e-3), ("CA", "Jean", 1e-3), ("UA", "Назар", 5e-4), ("UA", "Остап", 5e-4),
]
# Countries without open name statistics of their own: no invented list.
NO_OWN_SOURCE = ("LK", "KG", "TJ", "UZ", "PK", "KE", "TH", "AU")
# (country, name, gender the country gives it: "m", "f", or "mf" for either)
REVIEW_GENDERS = [
    ("EG", "Mina", "m"), ("IT", "Elia", "m"), ("IR", "Iman", "mf"), ("ID", "Yudi", "m"),
    ("ID", "Indra", "m"), ("ID", "Bima", "m"), ("BD", "Nurul", "m"), ("ID", "Agus", "m"),
    ("AM", "Jora", "m"),
]
BOTH_GENDERS_GOAL = 0.10  # share of a dictionary country's names with rows of both genders
ONE_ROW = [("FR", "Eric"), ("ES", "Maria"), ("TR", "Ibrahim"), ("CA", "Stephane"),
           ("CZ", "Tomas")]
ONE_ROW_COUNTRIES = ("FR", "ES", "TR", "CA", "CZ", "PL", "HU", "DE", "SE", "PT", "IT")


def load(path: Path) -> dict:
    import pyarrow.parquet as pq

    return pq.read_table(path).to_pydict()


def report(path: Path, t: dict, markdown: bool) -> str:
    n = len(t["name"])
    per = collections.Counter(zip(t["country_code"], t["gender"]))
    countries = sorted({c for c, _ in per})
    ipa = collections.Counter(c for c, x in zip(t["country_code"], t["kalvo_ipa"]) if x)
    rows = collections.Counter(t["country_code"])
    lines = [
        f"{path.name}: {path.stat().st_size / 1e6:.1f} MB, {n} rows, {len(countries)} countries",
        f"phonetic codes: {sum(1 for x in t['phonetic'] if x) / n:.2%}; "
        f"IPA: {sum(1 for x in t['kalvo_ipa'] if x) / n:.2%}",
    ]
    if markdown:
        lines += ["", "| country | male | female | IPA |", "|---|---|---|---|"]
        lines += [f"| {c} | {per[(c, 'm')]} | {per[(c, 'f')]} | {ipa[c] / rows[c]:.0%} |"
                  for c in countries]
    else:
        lines += [f"{c}  m {per[(c, 'm')]:5d}  f {per[(c, 'f')]:5d}  IPA {ipa[c] / rows[c]:6.1%}"
                  for c in countries]
    return "\n".join(lines)


class Checks:
    """Runs the checks on one file; `failed` lists the goals that fall short."""

    def __init__(self, t: dict) -> None:
        self.t = t
        self.failed: list[str] = []
        self.lines: list[str] = []
        self.rows = collections.defaultdict(lambda: collections.defaultdict(float))
        self.by_gender = collections.defaultdict(lambda: collections.defaultdict(float))
        for n, c, g, f in zip(t["name"], t["country_code"], t["gender"], t["frequency"]):
            self.rows[c][n] += f
            self.by_gender[(c, g)][n] += f
        self.total = {c: sum(v.values()) for c, v in self.rows.items()}

    def out(self, text: str) -> None:
        self.lines.append(text)

    def goal(self, ok: bool, what: str) -> None:
        if not ok:
            self.failed.append(what)

    def share_where(self, test) -> dict[str, tuple[float, list[str]]]:
        res = {}
        for c, names in self.rows.items():
            bad = sorted(((f, n) for n, f in names.items() if test(n, c)), reverse=True)
            res[c] = (sum(f for f, _ in bad) / self.total[c], [n for _, n in bad[:6]])
        return res

    def letters(self) -> None:
        import letters as L

        self.share_goal("letters", lambda n, c: bool(L.foreign_letters(n, c)), LETTERS_GOAL,
                        "in names with letters foreign to their country")

    def not_names(self) -> None:
        import not_names as NN

        self.share_goal("not names", lambda n, c: NN.reason(n, c) is not None, NOT_NAMES_GOAL,
                        "in entries that are not first names")

    def share_goal(self, name: str, flagged, goal: float, what: str) -> None:
        """Countries whose share of bearers in flagged names is above the goal, worst first."""
        res = self.share_where(flagged)
        over = sorted(((c, s, ex) for c, (s, ex) in res.items() if s > goal), key=lambda x: -x[1])
        allm = sum(s * self.total[c] for c, (s, _) in res.items()) / sum(self.total.values())
        self.out(f"{name}: {allm:.2%} of bearers {what}; {len(over)} countries above {goal:.1%} (goal: none)")
        for c, s, ex in over[:15]:
            self.out(f"    {c} {s:.2%} {' '.join(ex)}")
        self.goal(not over, name)

    def top(self, c: str, per_gender: int) -> dict[str, float]:
        out = {}
        for g in "mf":
            names = self.by_gender.get((c, g), {})
            for n, f in sorted(names.items(), key=lambda x: -x[1])[:per_gender]:
                out[n] = out.get(n, 0.0) + f
        return out

    def borrowed(self) -> None:
        import letters as L

        countries = sorted(self.rows)
        langs = {}
        for c in countries:
            spoken = [*L.languages(c, NAMING_SHARE), *COMMUNITIES.get(c, ())]
            langs[c] = {FAMILIES.get(lang.split("_")[0], lang.split("_")[0]) for lang in spoken}
        top = {c: self.top(c, TOP_OVERLAP) for c in countries}
        wide = {c: set(self.top(c, WIDE_OVERLAP)) for c in countries}
        found = []
        for a in countries:
            ta = top[a]
            total = sum(ta.values())
            if not total:
                continue
            for b in countries:
                if a == b:
                    continue
                ov = sum(f for n, f in ta.items() if n in wide[b]) / total
                shared = langs[a] & langs[b]
                # one list under two countries: the same names at the top of both
                same = len(ta.keys() & top[b].keys()) / len(ta.keys() | top[b].keys())
                if same > SAME_LIST or (not shared and ov > OVERLAP_GOAL):
                    found.append((max(ov, same), a, b, bool(shared)))
        found.sort(reverse=True)
        self.out(f"borrowed: {len(found)} country pairs whose top names overlap beyond "
                 f"{OVERLAP_GOAL:.0%} without a language in common, or share {SAME_LIST:.0%} "
                 f"of their top names (goal: none)")
        for ov, a, b, shared in found[:40]:
            self.out(f"    {a} in {b}: {ov:.0%}{' (one language)' if shared else ''}")
        self.goal(not found, "borrowed")

    def counts(self) -> None:
        import groups as G
        import sources

        pops = sources.populations()
        over = [(c, self.total[c] / pops[c]) for c in sorted(self.rows)
                if c in pops and self.total[c] > pops[c]]
        self.out(f"counts: {len(over)} countries with more bearers than people (goal: none)"
                 + ("".join(f"  {c} {r:.1f}x" for c, r in over[:10])))
        self.goal(not over, "bearers within population")
        for c in ("SE", "NO", "DK", "JP", "DE", "US", "SA", "EG"):
            if c in self.rows:
                self.out(f"    {c}: {self.total[c] / 1e6:.2f}M bearers of {pops[c] / 1e6:.1f}M people")
        sven = {c: self.rows[c].get("Sven", 0.0) for c in ("SE", "DE")}
        self.out(f"    Sven: {sven['SE']:.0f} in SE, {sven['DE']:.0f} in DE")
        missing = [f"{n} {c}" for c, n in REQUIRED if n not in self.rows.get(c, {})]
        self.out(f"required names: {len(REQUIRED) - len(missing)} of {len(REQUIRED)} there"
                 + (f"; missing: {', '.join(missing)}" if missing else "") + " (goal: all)")
        self.goal(not missing, "required names")
        us = self.top("US", 20)
        core = sorted(us.keys() & US_CORE)
        spanish = sorted(us.keys() & US_SPANISH)
        self.out(f"US top 20 per gender: {len(core)} of the 20 commonest US names "
                 f"(goal: at least 14), {len(spanish)} Spanish names ({' '.join(spanish)})")
        self.goal(len(core) >= 14, "US names")
        for c in CYRILLIC_ONLY:
            if c in self.rows:
                latin = sorted(n for n in self.rows[c] if not all(
                    "CYRILLIC" in unicodedata.name(ch, "") for ch in n if ch.isalpha()))
                self.out(f"{c}: {len(self.rows[c])} names, {len(latin)} not in Cyrillic "
                         f"(goal: none){': ' + ' '.join(latin[:8]) if latin else ''}")
                self.goal(not latin, f"{c} in Cyrillic")
        for c in ("GR", "CY"):
            names = self.rows.get(c, {})
            greek = [n for n in names if any("GREEK" in unicodedata.name(ch, "") for ch in n)]
            plain = {}
            for n in greek:
                plain.setdefault(G.strip_accents(n.lower()), []).append(n)
            dup = sum(1 for v in plain.values() if len(v) > 1)
            self.out(f"{c}: {len(greek)} names in Greek letters, {dup} written both with and "
                     f"without their accent (goal: none)")
            self.goal(dup == 0, f"{c} accents")

    def absent(self, examples) -> list[str]:
        return [f"{n} {c}" for c, n in examples if n in self.rows.get(c, {})]

    def rule_goal(self, name: str, flagged, examples, what: str) -> None:
        """A rule's share of each country's bearers (goal: none above 0.1 %) and the
        review's examples of it (goal: none left)."""
        self.share_goal(name, flagged, NOT_NAMES_GOAL, what)
        left = self.absent(examples)
        self.out(f"    the review's examples: {len(examples) - len(left)} of {len(examples)} "
                 f"gone (goal: all){': left ' + ', '.join(left) if left else ''}")
        self.goal(not left, f"{name}: examples")

    def sources(self):
        if not hasattr(self, "_sources"):
            import rules
            import sources

            nd = sources.load_names_dataset()
            namdict = sources.load_namdict()
            self._sources = (rules.Words(namdict, nd),
                             rules.Surnames(nd, rules.load_last_names(), namdict))
        return self._sources

    def words(self) -> None:
        w, _ = self.sources()
        self.rule_goal("words", w.is_word, REVIEW_WORDS,
                       "in common words of their country's languages that no second source "
                       "knows as first names")

    def surnames(self) -> None:
        _, sur = self.sources()
        self.rule_goal("surnames", lambda n, c: sur.is_surname(n, c) or sur.attached(n, c),
                       REVIEW_SURNAMES, "in entries ranked far higher as last names")

    def short_forms(self) -> None:
        import rules

        found = []
        for (c, g), names in self.by_gender.items():
            for n in names:
                target = rules.formal(n, c, "mf".index(g))
                if target and target in names:
                    found.append(f"{n}>{target} {c}")
        left = self.absent(REVIEW_SHORT_FORMS)
        self.out(f"short forms: {len(found)} rows of a short form beside its formal name "
                 f"(goal: none){': ' + ' '.join(sorted(found)[:10]) if found else ''}; the "
                 f"review's examples {len(REVIEW_SHORT_FORMS) - len(left)} of "
                 f"{len(REVIEW_SHORT_FORMS)} gone")
        self.goal(not found and not left, "short forms")

    def common(self) -> None:
        short = [f"{n} {c} {self.rows.get(c, {}).get(n, 0.0) / self.total.get(c, 1.0):.3%}"
                 for c, n, least in COMMON
                 if self.rows.get(c, {}).get(n, 0.0) < least * self.total.get(c, 1.0)]
        self.out(f"common names: {len(COMMON) - len(short)} of {len(COMMON)} with their "
                 f"share (goal: all){'; short: ' + ', '.join(short) if short else ''}")
        self.goal(not short, "common names")

    def own_lists(self) -> None:
        there = [c for c in NO_OWN_SOURCE if c in self.rows]
        self.out(f"own lists: {len(there)} countries without statistics of their own have "
                 f"rows (goal: none){': ' + ' '.join(there) if there else ''}")
        self.goal(not there, "own lists")

    def genders(self) -> None:
        wrong = []
        for c, n, want in REVIEW_GENDERS:
            m = self.by_gender.get((c, "m"), {}).get(n, 0.0)
            f = self.by_gender.get((c, "f"), {}).get(n, 0.0)
            got = "" if m + f == 0 else ("m" if m > f else "f")
            if got not in want or not got:
                wrong.append(f"{n} {c}: {got or '-'}")
        self.out(f"genders: {len(REVIEW_GENDERS) - len(wrong)} of {len(REVIEW_GENDERS)} of the "
                 f"review's names right (goal: all){'; wrong: ' + ', '.join(wrong) if wrong else ''}")
        self.goal(not wrong, "genders")
        names = self.rows.get("VN", {})
        both = [n for n in names if n in self.by_gender.get(("VN", "m"), {})
                and n in self.by_gender.get(("VN", "f"), {})]
        share = len(both) / len(names) if names else 0.0
        self.out(f"    VN: {len(both)} of {len(names)} names in both genders "
                 f"(goal: at most {BOTH_GENDERS_GOAL:.0%})")
        self.goal(share <= BOTH_GENDERS_GOAL, "genders: VN")

    def one_row(self) -> None:
        import rules
        from groups import is_latin

        pairs = collections.Counter()
        examples = {}
        for (c, g), names in self.by_gender.items():
            keys = collections.defaultdict(list)
            for n in names:
                if is_latin(n):
                    keys[rules.spelling_key(n)].append(n)
            for k, v in keys.items():
                if len(v) > 1:
                    pairs[c] += 1
                    examples.setdefault(c, "/".join(sorted(v)))
        left = self.absent(ONE_ROW)
        worst = " ".join(f"{c} {k} ({examples[c]})" for c, k in pairs.most_common(8))
        self.out(f"one row: {sum(pairs.values())} names written in two rows with and without "
                 f"accents (goal: none){': ' + worst if worst else ''}; the review's "
                 f"unaccented rows {len(ONE_ROW) - len(left)} of {len(ONE_ROW)} gone")
        self.goal(not pairs and not left, "one row")

    def facts(self, path: Path, engine: Path) -> None:
        import facts as F

        code = r"""
import json, sys
from vantor import _native as n
facts = json.loads(sys.stdin.read())
out = []
for name, gender, countries, _ in facts:
    g = n.infer_gender_real(name, countries[0])
    top = n.detect_country(name, top=1)
    out.append([g, top[0][0] if top else ""])
print(json.dumps(out))
"""
        env = dict(os.environ)
        env["PYTHONPATH"] = str(engine)
        env["VANTOR_NAMES_PARQUET"] = str(path.resolve())
        # run outside the checkout, whose own vantor directory would shadow the engine's
        done = subprocess.run([sys.executable, "-c", code], input=json.dumps(F.FACTS), env=env,
                              capture_output=True, text=True, timeout=600, cwd=str(engine))
        if done.returncode != 0:
            self.out(f"facts: the engine in {engine} did not answer: {done.stderr.strip()[-300:]}")
            self.goal(False, "facts (no engine)")
            return
        answers = json.loads(done.stdout)
        wrong_g, wrong_c = [], []
        for (name, gender, countries, _), (g, c) in zip(F.FACTS, answers):
            if not g or g not in gender:
                wrong_g.append(f"{name} {countries[0]}: {g or '-'}")
            if c not in countries:
                wrong_c.append(f"{name}: {c or '-'}")
        n = len(F.FACTS)
        gs, cs = 1 - len(wrong_g) / n, 1 - len(wrong_c) / n
        self.out(f"facts: {n} names; gender right {gs:.1%}, first country right {cs:.1%} "
                 f"(goal: {FACTS_GOAL:.0%} each)")
        self.out(f"    wrong gender: {'; '.join(wrong_g)}")
        self.out(f"    wrong country: {'; '.join(wrong_c)}")
        self.goal(gs >= FACTS_GOAL, "facts: gender")
        self.goal(cs >= FACTS_GOAL, "facts: country")


def run_checks(path: Path, engine: Path | None, rule_sources=None) -> tuple[list[str], list[str]]:
    """`rule_sources`: the (rules.Words, rules.Surnames) a caller has built already; read
    from the sources otherwise."""
    ch = Checks(load(path))
    if rule_sources is not None:
        ch._sources = rule_sources
    ch.letters()
    ch.not_names()
    ch.borrowed()
    ch.counts()
    ch.words()
    ch.surnames()
    ch.short_forms()
    ch.common()
    ch.own_lists()
    ch.genders()
    ch.one_row()
    if engine is not None:
        ch.facts(path, engine)
    return ch.lines, ch.failed


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("path", nargs="?", default=str(REPO / "data" / "first_names.parquet"))
    ap.add_argument("--markdown", action="store_true")
    ap.add_argument("--checks", action="store_true", help="check the file; exit 1 on a shortfall")
    ap.add_argument("--engine", default=str(ENGINE),
                    help="directory holding the vantor package used for the facts check")
    ap.add_argument("--no-engine", action="store_true", help="skip the facts check")
    args = ap.parse_args()
    path = Path(args.path)
    if not args.checks:
        print(report(path, load(path), args.markdown))
        return
    lines, failed = run_checks(path, None if args.no_engine else Path(args.engine))
    print("\n".join(lines))
    if failed:
        print(f"goals not met: {', '.join(failed)}")
        sys.exit(1)
    print("all goals met")


if __name__ == "__main__":
    main()
