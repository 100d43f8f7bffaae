"""What the tests of the shipped locale data share: where the locale file is (this checkout's,
or the one VANTOR_LOCALES_JSON names, such as a fresh build), and the data tools of tools/ on
the import path."""

import json
import os
import pathlib
import sys

import pytest

REPO = pathlib.Path(__file__).resolve().parents[2]
LOCALES = pathlib.Path(os.environ.get("VANTOR_LOCALES_JSON") or REPO / "data" / "locales.json")
TOOLS = str(REPO / "tools")


def data_tools(*packages):
    """Makes tools/ importable, after skipping the test when a package the data tools need
    is not installed (the project's test environment has none of them)."""
    for package in packages:
        pytest.importorskip(package)
    if TOOLS not in sys.path:
        sys.path.insert(0, TOOLS)


def read_locales():
    if not LOCALES.exists():
        pytest.skip("the shipped locale files are not in this checkout")
    with open(LOCALES, encoding="utf-8") as f:
        return json.load(f)
