"""Tests of the written groups and of the measure the balanced tuner of tools/names/ optimises."""

from __future__ import annotations

import sys
import types
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "names"))

import groups as G  # noqa: E402
import sound_groups as S  # noqa: E402
import tune_balanced as T  # noqa: E402


def rows(country: str, *names: str) -> list[dict]:
    return [{"name": n, "country_code": country} for n in names]


@pytest.fixture
def written(monkeypatch):
    """groups.written() over a small hand-made table instead of the shipped one."""
    table = types.SimpleNamespace(
        COUNTRIES={"en": ["GB", "US"]},
        SAME={"en": """
            Stephen Steven
            Steven Stephon
            Sean Shaun Shawn
            Aidan Aiden
        """},
        GENDER={"en": """
            Michael Michelle
            Stephen Stephon
        """},
        CLOSE={"en": "Jeffrey Jerry\n"},
    )
    monkeypatch.setattr(G, "W", table)
    return G.written


def test_written_groups_merge_lines_and_keep_present_names(written):
    groups, pairs = written(rows("GB", "Stephen", "Steven", "Stephon", "Sean", "SHAUN", "Aidan")
                            + rows("US", "Sean", "Shawn", "Michael", "Michelle", "Jerry"))
    got = {(g["country"], tuple(g["names"])) for g in groups}
    assert got == {
        # two lines sharing Steven are one group
        ("GB", ("Stephen", "Stephon", "Steven")),
        # matched without regard to case, written as the row is
        ("GB", ("SHAUN", "Sean")),
        ("US", ("Sean", "Shawn")),
    }  # Aidan alone in GB is no group
    assert all(g["kind"] == "sound" for g in groups)
    # a pair inside a group is dropped; Jeffrey is not a US row
    assert [(p["country"], p["kind"], p["names"]) for p in pairs] == \
        [("US", "gender", ["Michael", "Michelle"])]


def test_written_split_is_the_same_in_every_country(written):
    groups, _ = written(rows("GB", "Sean", "Shaun", "Shawn") + rows("US", "Sean", "Shawn"))
    assert len(groups) == 2 and len({g["split"] for g in groups}) == 1


def test_shipped_tables_are_consistent():
    assert set(S.COUNTRIES) == set(S.SAME) == set(S.GENDER) == set(S.CLOSE)
    for lang in S.COUNTRIES:
        same = {}
        for i, line in enumerate(G._lines(S.SAME[lang])):
            assert len(line) >= 2 and len({n.casefold() for n in line}) == len(line), line
            for n in line:
                same.setdefault(n.casefold(), set()).add(i)
        for table in (S.GENDER, S.CLOSE):
            for line in G._lines(table[lang]):
                assert len(line) == 2, line
                a, b = (n.casefold() for n in line)
                assert a != b and not (same.get(a, set()) & same.get(b, set())), (lang, line)


def query(kind, expect, split="test", country="GB"):
    top = T.DIFFERENT_TOP if kind in T.DIFFERENT_KINDS else T.TOP
    return {"q": "x", "country": country, "expect": expect, "kind": kind, "split": split,
            "top": top}


def test_score_weighs_kinds_equally_and_counts_different_names():
    qs = [
        query("accent", ["a"]),            # found
        query("accent", ["a"]),            # found
        query("sound", ["a", "b"]),        # one of two
        query("gender", ["m"]),            # offered
        query("close", ["n"]),             # not offered
        query("close", ["n"]),             # not offered
        query("close", ["n"]),             # not offered
    ]
    hits = [[1, 3], [1, 1], [1, 4], [1, 5], [0, 5], [0, 0], [0, 2]]
    s = T.score(qs, hits, range(len(qs)))
    assert s["recall_by_kind"] == {"accent": 1.0, "sound": 0.5}
    assert s["recall"] == pytest.approx(0.75)
    assert s["recall_pooled"] == pytest.approx(3 / 4)
    assert s["different"] == pytest.approx(0.25)
    assert s["different_by_kind"] == {"gender": 1.0, "close": 0.0}
    assert s["objective"] == pytest.approx(0.75 - T.PENALTY * (0.25 - T.GOAL_DIFFERENT))
    assert s["outside_group"] == pytest.approx((2 + 0 + 3) / 8)
    assert not T.goal_met(s)
    # only the picked queries count
    assert T.score(qs, hits, [0, 4])["recall"] == 1.0
    assert T.score(qs, hits, [0, 4])["different"] == 0.0


@pytest.mark.parametrize("recall, different, met", [
    (0.90, 0.05, True), (0.95, 0.0, True), (0.89, 0.0, False), (1.0, 0.051, False)])
def test_goal(recall, different, met):
    assert T.goal_met({"recall": recall, "different": different}) is met


def test_queries_limit_spelling_groups_only():
    n = T.GROUPS_PER_KIND + 3
    groups = ([{"country": "GB", "kind": "accent", "names": [f"a{i}", f"á{i}"], "split": "tune"}
               for i in range(n)]
              + [{"country": "GB", "kind": "sound", "names": [f"s{i}", f"z{i}"], "split": "tune"}
                 for i in range(n)])
    pairs = [{"country": "GB", "kind": "gender", "names": ["Michael", "Michelle"], "split": "test"}]
    qs = T.queries(groups, pairs)
    kinds = [q["kind"] for q in qs]
    assert kinds.count("accent") == 2 * T.GROUPS_PER_KIND
    assert kinds.count("sound") == 2 * n
    different = [q for q in qs if q["kind"] == "gender"]
    assert [(q["q"], q["expect"], q["top"]) for q in different] == [
        ("Michael", ["Michelle"], T.DIFFERENT_TOP), ("Michelle", ["Michael"], T.DIFFERENT_TOP)]
    assert all(q["top"] == T.TOP for q in qs if q["kind"] in T.SAME_KINDS)
