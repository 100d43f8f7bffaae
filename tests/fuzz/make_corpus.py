"""Writes the seed corpora of the fuzz targets from small cuts of the real data.

Usage: make_corpus.py OUT_DIR

OUT_DIR/locale/        locales.json text, a NUL byte, recipes.json text
OUT_DIR/bal_params/    balanced_params.json texts
OUT_DIR/parquet/       first_names.parquet files (read by fuzz_name_bank and fuzz_parquet)

Every seed is small (a few KiB) so that mutations stay cheap: a few locales and
providers with their lists cut to a few entries, a few countries of parameters,
a few dozen real name rows written by pyarrow in the layouts real files use
(dictionary pages or plain, zstd or none, data pages v1 or v2, one or several
row groups) and in the types the bank reads or refuses.
"""

import datetime
import json
import os
import sys

import pyarrow as pa
import pyarrow.compute as pc
import pyarrow.parquet as pq

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def put(out, name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- locales


def cut_locale(locales, code, providers, per_field=3):
    """The locale's given providers, every list cut to its first entries."""
    source = locales[code]
    return {p: {f: values[:per_field] for f, values in source[p].items()} for p in providers if p in source}


def cut_recipes(recipes, groups=None):
    return {g: entries for g, entries in recipes.items() if groups is None or g in groups}


# Every recipe kind, templates that refer to themselves and to each other,
# spacing inside the braces, a pair never closed, and the postcode rule.
CRAFTED_LOCALES = {
    "xx_XX": {
        "person": {
            "formats": ["{{first_name}} {{ last_name }}", "{{prefix}} {{first_name}}", "{{name}} {{name}}"],
            "first_names": ["Ada", "Zoë"],
            "last_names": ["Lovelace", "Ünal"],
            "prefixes": ["Dr."],
        },
        "address": {
            "address_formats": ["{{street_address}}, {{postcode}} {{city}}", "{{city}} {{ unclosed"],
            "street_address_formats": ["{{building_number}} {{street_name}}"],
            "street_name_formats": ["{{last_name}} {{street_suffix}}"],
            "building_number_formats": ["##", "%#?"],
            "postcode_formats": ["??# #??", "#####"],
            "cities": ["Springfield"],
            "street_suffixes": ["Street"],
        },
        "misc": {"loops": ["{{loop}}{{loop}}", "x"], "codes": ["??-##", "^^"],
                 "triples": ["{{triple}}{{triple}}{{triple}}"],
                 "pings": ["<{{pong}}{{pong}}>"], "pongs": ["[{{ping}}{{ping}}]"]},
    },
    "en": {"person": {"first_names": ["Fallback"], "last_names": ["Chain"]}},
}
CRAFTED_RECIPES = {
    "person": [
        {"name": "name", "kind": "FORMAT", "field": "formats", "value": ""},
        {"name": "first_name", "kind": "CHOICE", "field": "first_names", "value": ""},
        {"name": "last_name", "kind": "CHOICE", "field": "last_names", "value": ""},
        {"name": "prefix", "kind": "CHOICE", "field": "prefixes", "value": ""},
    ],
    "address": [
        {"name": "address", "kind": "FORMAT", "field": "address_formats", "value": ""},
        {"name": "street_address", "kind": "FORMAT", "field": "street_address_formats", "value": ""},
        {"name": "street_name", "kind": "FORMAT", "field": "street_name_formats", "value": ""},
        {"name": "building_number", "kind": "NUMERIFY", "field": "building_number_formats", "value": ""},
        {"name": "postcode", "kind": "ALGORITHMIC", "field": "postcode_formats", "value": ""},
        {"name": "city", "kind": "CHOICE", "field": "cities", "value": ""},
        {"name": "street_suffix", "kind": "CHOICE", "field": "street_suffixes", "value": ""},
    ],
    "misc": [
        {"name": "loop", "kind": "FORMAT", "field": "loops", "value": ""},
        {"name": "code", "kind": "BOTHIFY", "field": "codes", "value": ""},
        {"name": "triple", "kind": "FORMAT", "field": "triples", "value": ""},
        {"name": "ping", "kind": "FORMAT", "field": "pings", "value": ""},
        {"name": "pong", "kind": "FORMAT", "field": "pongs", "value": ""},
        {"name": "fixed", "kind": "CONSTANT", "field": "", "value": "always"},
        {"name": "odd", "kind": "SOMETHING_ELSE", "field": "codes", "value": ""},
        {"name": "isbn13", "kind": "ALGORITHMIC", "field": "", "value": ""},
    ],
}


def locale_seeds(out):
    with open(os.path.join(DATA, "locales.json"), encoding="utf-8") as f:
        locales = json.load(f)
    with open(os.path.join(DATA, "recipes.json"), "rb") as f:
        recipes_text = f.read()
    recipes = json.loads(recipes_text)
    seeds = {
        "en_US_person": (
            {"en_US": cut_locale(locales, "en_US", ["person"])},
            compact(cut_recipes(recipes, ["person"])),
        ),
        "en_US_de_DE_address": (
            {c: cut_locale(locales, c, ["address", "person"]) for c in ("en_US", "de_DE")},
            compact(cut_recipes(recipes, ["address", "person"])),
        ),
        "fallback_chain": (
            {c: cut_locale(locales, c, ["person", "company"], 2) for c in ("fr_FR", "en_US", "en")},
            compact(cut_recipes(recipes)),
        ),
        "ja_JP_all": (
            {"ja_JP": cut_locale(locales, "ja_JP", list(locales["ja_JP"]), 2)},
            recipes_text,  # as the file is written, with its indentation
        ),
        "en_GB_postcode": (
            {"en_GB": cut_locale(locales, "en_GB", ["address"], 4)},
            compact(cut_recipes(recipes, ["address"])),
        ),
        "crafted": (CRAFTED_LOCALES, compact(CRAFTED_RECIPES)),
    }
    for name, (locale_value, recipes_bytes) in seeds.items():
        put(out, name, compact(locale_value) + b"\0" + recipes_bytes)
    # The general reader's ground: indentation, escapes, a repeated key.
    pretty = json.dumps(CRAFTED_LOCALES, indent=1, ensure_ascii=True).encode("ascii")
    put(out, "crafted_pretty", pretty + b"\0" + json.dumps(CRAFTED_RECIPES, indent=2).encode("ascii"))
    escaped = (b'{"en_US":{"person":{"first_names":["A\\u00e9\\n\\"q\\"","\\ud83d\\ude00"],'
               b'"first_names":["again"]}}}')
    put(out, "escapes", escaped + b"\0" + compact(cut_recipes(recipes, ["person"])))
    put(out, "empty", b"{}\0{}")
    # Recipes the lenient parse skips: wrong types, missing members, a non-array group.
    put(out, "lenient_recipes",
        b'{"en_US":{"job":{"jobs":["Smith"]}}}\0'
        b'{"job":[{"name":"job","kind":"CHOICE","field":"jobs","value":""},{"name":1},{"kind":"CHOICE"},7],'
        b'"other":{"name":"x"},"job2":[{"name":"job","kind":"CONSTANT","value":"late","extra":[[{}]]}]}')


# ---------------------------------------------------------------- balanced_params.json


def bal_params_seeds(out):
    with open(os.path.join(DATA, "balanced_params.json"), "rb") as f:
        text = f.read()
    put(out, "real", text)
    params = json.loads(text)
    some = dict(list(params["countries"].items())[:3])
    put(out, "cut", compact({"_default": params["_default"], "countries": some}))
    put(out, "fixture", compact({"_default": {"w_ipa": 0.3, "min": 0.55, "cap": 2},
                                 "countries": {"HS": {"w_ipa": 0.3, "min": 0.99, "cap": 2}}}))
    # Values the rules replace key by key: signs, fractions, exponents, wrong
    # types, a repeated key, nesting where a number belongs.
    put(out, "odd_values",
        b'{"_default":{"cap":-1,"min":"0.5","w_ipa":1e0},"countries":{"DE":{"cap":2.0,"min":-0,"w_ipa":null},'
        b'"FR":{"cap":18446744073709551615,"cap":3,"min":[1],"w_ipa":{"x":1}},"ES":7,"":{}}}')
    put(out, "no_default", b'{"countries":{"IT":{"cap":1,"min":0.8,"w_ipa":0.5}}}')
    put(out, "not_an_object", b'[1,2,3]')
    put(out, "truncated", text[: len(text) // 3])


# ---------------------------------------------------------------- first_names.parquet


def name_rows():
    """A few dozen real rows: both genders of three countries, with and
    without transcriptions and ASCII forms, and a few nulls."""
    table = pq.read_table(os.path.join(DATA, "first_names.parquet"))
    picked = []
    for country in ("DE", "FR", "ES"):
        mask = pc.equal(pc.cast(table["country_code"], pa.string()), country)
        rows = table.filter(mask)
        for gender in ("m", "f"):
            g = rows.filter(pc.equal(pc.cast(rows["gender"], pa.string()), gender))
            picked.append(g.slice(0, 5))
    small = pa.concat_tables(picked).combine_chunks()
    # Nulls where the bank must skip a row or fall back.
    ascii_ = small["name_ascii"].to_pylist()
    ascii_[0] = None
    freq = small["frequency"].to_pylist()
    freq[1] = None
    return small.set_column(small.schema.get_field_index("name_ascii"), "name_ascii",
                            pa.array(ascii_, pa.string())) \
                .set_column(small.schema.get_field_index("frequency"), "frequency",
                            pa.array(freq, pa.float32()))


def plain_strings(table):
    """Dictionary columns decoded to plain strings."""
    fields = []
    columns = []
    for field, column in zip(table.schema, table.columns):
        if pa.types.is_dictionary(field.type):
            column = pc.cast(column, field.type.value_type)
            field = pa.field(field.name, field.type.value_type)
        fields.append(field)
        columns.append(column)
    return pa.Table.from_arrays(columns, schema=pa.schema(fields))


def parquet_seeds(out):
    table = name_rows()
    plain = plain_strings(table)
    write = lambda name, t, **kw: pq.write_table(t, os.path.join(out, name + ".parquet"), **kw)
    # The layouts real writers produce.
    for dictionary in (True, False):
        for codec in ("zstd", "none"):
            for version in ("1.0", "2.0"):
                name = "%s_%s_v%s" % ("dict" if dictionary else "plain", codec, version[0])
                write(name, table, use_dictionary=dictionary, compression=codec, data_page_version=version)
    write("strings_row_groups", plain, row_group_size=7, compression="zstd")
    write("checksums_small_pages", table, write_page_checksum=True, data_page_size=128, compression="none")
    write("no_arrow_schema", plain, store_schema=False, compression="zstd")
    write("no_rows", table.slice(0, 0), compression="zstd")
    # Types the bank refuses or reads as null.
    write("float64_frequency", plain.set_column(4, "frequency", pc.cast(plain["frequency"], pa.float64())),
          compression="zstd")
    write("large_name", plain.set_column(0, "name", pc.cast(plain["name"], pa.large_string())), compression="none")
    write("no_ipa", plain.drop(["kalvo_ipa"]), compression="zstd")
    # Columns the bank skips but the reader decodes all the same: the other
    # physical types, nesting, and the encodings beyond dictionary and plain.
    n = plain.num_rows
    extra = plain
    for name, values, type_ in (
        ("count", [i * 7 - 40 for i in range(n)], pa.int32()),
        ("big", [None if i % 5 == 0 else i << 40 for i in range(n)], pa.int64()),
        ("flag", [i % 3 == 0 for i in range(n)], pa.bool_()),
        ("day", [datetime.date(2000, 1, 1) + datetime.timedelta(days=i) for i in range(n)], pa.date32()),
        ("blob", [bytes([i, 255 - i]) for i in range(n)], pa.binary()),
        ("code", [b"%03d" % i for i in range(n)], pa.binary(3)),
        ("items", [list(range(i % 4)) if i % 6 else None for i in range(n)], pa.list_(pa.int16())),
        ("pair", [{"a": str(i), "b": i / 2} for i in range(n)], pa.struct([("a", pa.string()), ("b", pa.float64())])),
        ("at", [i * 1_000_000_007 for i in range(n)], pa.timestamp("ns")),
    ):
        extra = extra.append_column(name, pa.array(values, type_))
    write("extra_columns", extra, compression="zstd")
    write("extra_columns_delta", extra, use_dictionary=False, compression="none", data_page_version="2.0",
          column_encoding={"name": "DELTA_BYTE_ARRAY", "phonetic": "DELTA_LENGTH_BYTE_ARRAY",
                           "count": "DELTA_BINARY_PACKED", "big": "DELTA_BINARY_PACKED",
                           "frequency": "BYTE_STREAM_SPLIT"})
    write("extra_columns_int96", extra, compression="zstd", use_deprecated_int96_timestamps=True)
    # Many rows in few bytes: one page of nulls per column, its count a varint
    # or two away from one that would cost gigabytes to decode.
    nulls = pa.Table.from_arrays([pa.nulls(100_000, f.type) for f in plain.schema], schema=plain.schema)
    for version in ("1.0", "2.0"):
        write("all_null_v" + version[0], nulls, compression="none", write_statistics=False,
              max_rows_per_page=100_000, data_page_version=version)


def main(out):
    for sub, make in (("locale", locale_seeds), ("bal_params", bal_params_seeds), ("parquet", parquet_seeds)):
        path = os.path.join(out, sub)
        os.makedirs(path, exist_ok=True)
        make(path)
    for sub in ("locale", "bal_params", "parquet"):
        path = os.path.join(out, sub)
        sizes = [os.path.getsize(os.path.join(path, f)) for f in os.listdir(path)]
        print("%-10s %2d seeds, largest %d bytes" % (sub, len(sizes), max(sizes)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1])
