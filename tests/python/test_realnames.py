"""The real-name bank from Python: draws, gender, countries and build failures."""

import pytest

from realnames_support import fixtures, run  # noqa: F401  (fixtures is a pytest fixture)


def test_queries(fixtures):
    out = run(
        """
        names = ["Four", "Nine", "One", "Even", "Fem", "Mal"]
        print(json.dumps({
            "in_g": [n.infer_gender_real(x, "G") for x in names],
            "anywhere": [n.infer_gender_real(x) for x in names],
            "claude": [n.infer_gender_real("Claude", c) for c in ("FR", "BE", None, "NL", "fr")],
            "unknown": n.infer_gender_real("Nobody"),
            "detect": n.detect_country("Claude"),
            "detect_top": n.detect_country("  CLAUDE ", top=1),
            "detect_zero": n.detect_country("Claude", 0),
            "detect_none": n.detect_country("Ghost"),
            "tuple": type(n.detect_country("Claude")[0]).__name__,
            "countries": n.available_countries(),
        }))
        """,
        names=fixtures / "gender.parquet",
    )
    assert out["in_g"] == ["u", "m", "f", "u", "f", "m"]
    assert out["anywhere"] == out["in_g"]
    assert out["claude"] == ["f", "m", "u", "u", "u"]
    assert out["unknown"] == ""
    assert out["detect"] == [["FR", 0.75], ["BE", 0.25]]
    assert out["detect_top"] == [["FR", 0.75]]
    assert out["detect_zero"] == []
    assert out["detect_none"] == []
    assert out["tuple"] == "tuple"
    assert out["countries"] == ["", "BE", "FR", "G", "de", "ÜX"]


def test_first_name_real_draws(fixtures):
    out = run(
        """
        def sequence(seed, **kwargs):
            v = Vantor(seed)
            return [v.first_name_real(**kwargs) for _ in range(40)]

        print(json.dumps({
            "male": sequence(3, gender="m"),
            "male_upper": sequence(3, gender="M"),
            "none": sequence(3),
            "unisex_text": sequence(3, gender="u"),
            "male_text": sequence(3, gender="male"),
            "t_female": sequence(5, country="T", gender="f"),
            "solo": sequence(5, country="S", gender="m"),
            "falls_back": sequence(5, country="t", gender="f"),
            "common_female": sequence(5, gender="f"),
        }))
        """,
        names=fixtures / "draw.parquet",
    )
    assert out["male"] == out["male_upper"]
    assert set(out["male"]) == {"Solo", "Other"}
    # Anything but "m" and "f" is no gender: the coin decides, as with None.
    assert out["unisex_text"] == out["none"] == out["male_text"]
    assert set(out["none"]) == {"Solo", "Other", "A", "B", "C", "D", "Anna", "Bea"}
    assert set(out["t_female"]) == {"A", "B"}
    assert out["solo"] == ["Solo"] * 40
    # Countries match exactly: "t" has no pool, the draw uses the common one.
    assert out["falls_back"] == out["common_female"]


def test_first_name_like_real(fixtures):
    out = run(
        """
        v = Vantor(11)
        print(json.dumps({
            "avoid": [v.first_name_like_real(" ANNA ", "AV") for _ in range(50)],
            "unknown": [v.first_name_like_real("Zed", "T") for _ in range(50)],
            "only": v.first_name_like_real("anna", "ONLY"),
        }))
        """,
        names=fixtures / "draw.parquet",
    )
    # Eight picks in a row of Anna, probability 1/256 each time, would give Anna.
    assert out["avoid"].count("Bea") >= 45
    assert set(out["avoid"]) <= {"Bea", "Anna"}
    assert "Zed" not in out["unknown"]
    assert out["only"] == "Anna"


def test_empty_bank(fixtures):
    out = run(
        """
        v = Vantor(1)
        print(json.dumps([v.first_name_real(), v.first_name_real("FR", "f"), v.first_name_like_real("  Anna ", "FR"),
                          n.infer_gender_real("Anna"), n.detect_country("Anna"), n.available_countries(),
                          n.homophones("Anna", "FR")]))
        """,
        names=fixtures / "no_rows.parquet",
    )
    assert out == [None, None, "  Anna ", "", [], [], []]


def test_failed_build_is_retried(fixtures, tmp_path):
    missing = tmp_path / "later.parquet"
    out = run(
        """
        import shutil
        first = failure(n.available_countries)
        second = failure(Vantor(1).first_name_real)
        shutil.copy({source!r}, {missing!r})
        print(json.dumps([first, second, n.available_countries()]))
        """.format(source=str(fixtures / "draw.parquet"), missing=str(missing)),
        names=missing,
    )
    message = "cannot open {}: No such file or directory".format(missing)
    assert out[0] == ["vantor_runtime", "EngineFailure", message]
    assert out[1] == ["vantor_runtime", "EngineFailure", message]
    assert out[2] == ["AV", "E", "MO", "ONLY", "S", "T"]


@pytest.mark.parametrize(
    "file, prefix, mention",
    [
        ("damaged.parquet", "record batch: ", ""),
        ("not_parquet.parquet", "parquet open: ", ""),
        ("no_ipa.parquet", "", "kalvo_ipa"),
        ("float64_frequency.parquet", "", "frequency"),
    ],
)
def test_build_failures_reach_python(fixtures, file, prefix, mention):
    out = run("print(json.dumps(failure(n.infer_gender_real, 'Anna')))", names=fixtures / file)
    assert out[:2] == ["vantor_runtime", "EngineFailure"]
    assert out[2].startswith(prefix) and mention in out[2], out[2]


def test_invalid_utf8_fails_every_build(fixtures):
    # The build stops at the first cell that is not UTF-8, naming its column and
    # its row in the file (from 0); nothing is stored, so each call fails alike.
    out = run(
        """
        print(json.dumps([failure(n.available_countries), failure(n.detect_country, "N12"),
                          failure(Vantor(3).first_name_real, "FR")]))
        """,
        names=fixtures / "bad_country.parquet",
    )
    message = "record batch: invalid UTF-8 in column 'country_code' (row 12)"
    assert out == [["vantor_runtime", "EngineFailure", message]] * 3


def test_empty_path(fixtures):
    out = run("print(json.dumps(failure(n.available_countries)))", names="")
    assert out == ["vantor_runtime", "EngineFailure", "cannot open : No such file or directory"]
