"""Writes the small names files the real-name bank tests read.

Usage: make_fixtures.py OUT_DIR

Each file is written by pyarrow, an independent writer, so the tests exercise
the bank through files as real tools produce them. Rows are given as tuples
(name, name_ascii, country_code, gender, frequency, country_share, phonetic,
kalvo_ipa); None is a null cell.
"""

import json
import math
import os
import sys

import pyarrow as pa
import pyarrow.parquet as pq

COLUMNS = ["name", "name_ascii", "country_code", "gender", "frequency", "country_share", "phonetic", "kalvo_ipa"]
STRING = pa.string()
FLOAT = pa.float32()


def schema(**overrides):
    types = {c: STRING for c in COLUMNS}
    types["frequency"] = FLOAT
    types["country_share"] = FLOAT
    types.update(overrides)
    return pa.schema([(c, types[c]) for c in COLUMNS if types[c] is not None])


def table(rows, sch=None, extra=None):
    sch = sch or schema()
    data = {}
    for i, column in enumerate(COLUMNS):
        if sch.get_field_index(column) < 0:
            continue
        values = [r[i] for r in rows]
        data[column] = pa.array(values, type=STRING if pa.types.is_dictionary(sch.field(column).type) else sch.field(column).type)
        if pa.types.is_dictionary(sch.field(column).type):
            data[column] = data[column].dictionary_encode().cast(sch.field(column).type)
    t = pa.table(data, schema=sch)
    for name, values in (extra or {}).items():
        t = t.append_column(name, pa.array(values, type=STRING))
    return t


def patched(t, column, cells):
    """t with cells of a string column (row -> bytes) replaced by raw bytes.

    pyarrow checks UTF-8 when it builds strings from Python text, not when it
    views binary data as strings or writes them, so the bytes reach the file
    as they are, in a column still typed as strings.
    """
    field = t.schema.field(column)
    values = [None if v is None else v.encode() for v in t.column(column).to_pylist()]
    for i, raw in cells.items():
        values[i] = raw
    if pa.types.is_dictionary(field.type):
        distinct = list(dict.fromkeys(v for v in values if v is not None))
        indices = pa.array([None if v is None else distinct.index(v) for v in values], pa.int32())
        array = pa.DictionaryArray.from_arrays(indices, pa.array(distinct, pa.binary()).view(pa.string()))
    else:
        array = pa.array(values, pa.binary()).view(pa.string())
    return t.set_column(t.schema.get_field_index(column), field, array)


def write(out, name, t, **kwargs):
    kwargs.setdefault("compression", "zstd")
    pq.write_table(t, os.path.join(out, name), **kwargs)


def row(name, country, gender, frequency=1.0, share=0.1, phonetic=None, ipa=None, ascii=None):
    return (name, ascii, country, gender, frequency, share, phonetic, ipa)


# Every rule of the row filter and of feeding, one row (or pair of rows) each.
FILTER_ROWS = [
    row("Max", "DE", "M"),
    row("Uma", "DE", "u"),
    row("Mark", "DE", "male"),
    row("Eve", "DE", ""),
    row("Ivo", "DE", None),
    row(None, "DE", "m"),
    row("", "ZZ", "m", 1.0),
    row("Zoë", "FR", "f", 2.0, 0.5, "S", "zoe", ascii="Zoe"),
    row("Anna", "FR", "f", 1.0, 0.2, ascii="ANNA"),
    row("Nocountry", None, "f", 3.0),
    row("Blank", "", "m", 1.0),
    row("Wnull", "W", "m", None, None),
    row("Wzero", "W", "m", 0.0, 0.0),
    row("Wneg", "W", "m", -1.0, -1.0),
    row("Wnan", "W", "m", math.nan, math.nan),
    row("Ana", "ES", "m", 1.0, 0.25, "AN", "ana"),
    row("Ana", "ES", "f", 1.0, 0.5, "ANA", None),
    row("Ana", "ES", "f", 1.0, 0.125, None, "anna"),
    row("Empty", "ES", "f", 1.0, 0.1, ascii=""),
]

# Pools for the draw arithmetic and the fallbacks.
DRAW_ROWS = [
    row("A", "T", "f", 2.0),
    row("B", "T", "f", 3.0),
    row("C", "E", "f", 2.0),
    row("D", "E", "f", 2.0),
    row("Solo", "S", "m", 5.0),
    row("Anna", "AV", "f", 1.0),
    row("Bea", "AV", "f", 1.0),
    row("Anna", "ONLY", "f", 1.0),
    row("Other", "MO", "m", 1.0),
]

# Gender sums (male, female) of the inference table, and country sums.
GENDER_ROWS = []
for label, (m, f) in {"Four": (4, 1), "Nine": (9, 1), "One": (1, 9), "Even": (1, 1), "Fem": (0, 5), "Mal": (5, 0)}.items():
    if m:
        GENDER_ROWS.append(row(label, "G", "m", float(m)))
    if f:
        GENDER_ROWS.append(row(label, "G", "f", float(f)))
GENDER_ROWS += [
    # Female in FR, male in BE, unisex over all countries.
    row("Claude", "FR", "f", 3.0),
    row("Claude", "BE", "m", 1.0),
    row("Dom", "de", "m", 1.0),
    row("Nil", "", "f", 1.0),
    # Bytes 0xC3 0x9C: after every ASCII code in byte order.
    row("Uwe", "ÜX", "m", 1.0),
    row("Ghost", None, "m", 2.0),
]

# Same-sounding names in the country HX.
HOMOPHONE_ROWS = [
    # metaphone: the group JN, and Jonx whose first row carries another code.
    row("Jon", "HX", "m", 1.0, 0.2, "JN", "jɔn"),
    row("John", "HX", "m", 1.0, 0.3, "JN", "dʒɔn"),
    row("Joan", "HX", "f", 1.0, 0.1, "JN", "dʒoʊn"),
    row("Jonx", "HX", "m", 1.0, 0.05, "JNX", None),
    row("Jonx", "HX", "f", 1.0, 0.05, "JN", None),
    # levenshtein around sofia
    row("Sofia", "HX", "f", 1.0, 0.4, "SF", None),
    row("Sofie", "HX", "f", 1.0, 0.1, "SF", None),
    row("Zofia", "HX", "f", 1.0, 0.1, "SF", None),
    row("Sophia", "HX", "f", 1.0, 0.2, "SF", None),
    row("Sophie", "HX", "f", 1.0, 0.2, "SF", None),
    row("Sofiå", "HX", "f", 1.0, 0.05, None, None, ascii=""),
    # ipa around pia
    row("Pia", "HX", "f", 1.0, 0.3, None, "pia"),
    row("Bia", "HX", "f", 1.0, 0.2, None, "bia"),
    row("Pio", "HX", "m", 1.0, 0.1, None, "pio"),
    row("Pa", "HX", "m", 1.0, 0.1, None, "pa"),
    row("Kia", "HX", "f", 1.0, 0.1, None, "kʏa"),
    row("Mimi", "HX", "f", 1.0, 0.1, None, "mimi"),
    row("Piia", "HX", "f", 1.0, 0.1, None, "piːa"),
    row("Tipa", "HX", "f", 1.0, 0.1, None, "tipa"),
    # The same code with and without a transcription, for balanced.
    row("Mila", "HX", "f", 1.0, 0.2, "ML", None),
    row("Milla", "HX", "f", 1.0, 0.2, "ML", None),
    row("Myla", "HX", "f", 1.0, 0.1, "ML", None),
    row("Mola", "HX", "f", 1.0, 0.1, "MLX", None),
    # Two names of equal share in one group, for ties.
    row("Tie", "HX", "m", 1.0, 0.5, "TT", None),
    row("Tye", "HX", "m", 1.0, 0.5, "TT", None),
    # Only itself.
    row("Lone", "HX", "m", 1.0, 0.7, "LN", "loʊn"),
    # Not in HX.
    row("Pia", "OT", "f", 1.0, 0.3, "P", "pia"),
]

# Rows with a gender and a name only here and there among 300, at the edges
# of 64-row blocks and of 128-row groups; one more has a gender but no name.
SPARSE_FEMALE = [0, 63, 64, 127, 128, 255, 256, 299]
SPARSE_ROWS = []
for i in range(300):
    gender = "f" if i in SPARSE_FEMALE else "m" if i == 130 else "f" if i == 65 else None
    SPARSE_ROWS.append(row(None if i == 65 else "R%03d" % i, "SP" if i == 130 else None, gender))

# Runs of one row repeated, of lengths around the 64-row blocks, each run
# feeding something else: a later run of the same pair with another
# transcription or code, rows left out, null cells, a second key, no country.
# Frequencies like 0.1 round at every step, so any change in the order of
# the additions shows in the sums.
RUN_ROWS = (
    [row("Ann", "SE", "f", 0.1, 0.3, "AN", "an")] * 200
    + [row("Ann", "SE", "x", 0.1, 0.3, "AN", "an")] * 70
    + [row("Ann", "SE", "f", 0.7, 0.1, "AN", "ann")] * 130
    + [row("Ann", "SE", "f", 0.3, 0.1, "AM", "an")] * 64
    + [row("Ann", "SE", "f", None, None, "AM", None)] * 100
    + [row(None, "SE", "f")] * 65
    + [row("Bo", "NO", "m", 0.1, 0.2, "B", "bu", ascii="BOO")] * 129
    + [row("Bo", None, "m", 0.1)] * 80
    + [row("Ann", "SE", "f", 0.1, 0.3, "AN", "an")] * 63
    + [row("Åsa", "SE", "f", 0.2, 0.1, "AS", "oːsa", ascii="Asa")] * 1
    + [row("Åsa", "SE", "f", 0.2, 0.1, "AS", "oːsa", ascii="Asa")] * 66
)

# Twenty valid rows for the files with invalid UTF-8.
UTF8_ROWS = [row("N%02d" % i, "FR", "mf"[i % 2], 1.0 + i, 0.1, "N", "n%d" % i, ascii="N%02d" % i) for i in range(20)]

BALANCED_PARAMS = {
    "_default": {"w_ipa": 0.3, "min": 0.55, "cap": 2},
    "countries": {"HS": {"w_ipa": 0.3, "min": 0.99, "cap": 2}},
}


def main(out):
    os.makedirs(out, exist_ok=True)
    write(out, "filter.parquet", table(FILTER_ROWS))
    write(out, "draw.parquet", table(DRAW_ROWS))
    write(out, "gender.parquet", table(GENDER_ROWS))
    hs = [r[:2] + ("HS",) + r[3:] for r in HOMOPHONE_ROWS if r[2] == "HX"]
    write(out, "homophones.parquet", table(HOMOPHONE_ROWS + hs))
    with open(os.path.join(out, "balanced_params.json"), "w") as f:
        json.dump(BALANCED_PARAMS, f)

    # Several small row groups, uncompressed, dictionary-encoded pages: the
    # pools must still follow file order across batches.
    write(out, "row_groups.parquet", table(DRAW_ROWS), row_group_size=2, compression="none", use_dictionary=True)
    # Strings typed as dictionaries with 32-bit keys are read; with 8-bit keys
    # they read as null, which drops every row when it is the name.
    dict32 = pa.dictionary(pa.int32(), pa.string())
    write(out, "dict32.parquet", table(DRAW_ROWS, schema(name=dict32, country_code=dict32, gender=dict32)))
    write(out, "dict8_name.parquet", table(DRAW_ROWS, schema(name=pa.dictionary(pa.int8(), pa.string()))))
    write(out, "large_name.parquet", table(DRAW_ROWS, schema(name=pa.large_string())))
    write(out, "large_country.parquet", table(DRAW_ROWS, schema(country_code=pa.large_string())))
    write(out, "float64_frequency.parquet", table(DRAW_ROWS, schema(frequency=pa.float64())))
    write(out, "float64_share.parquet", table(DRAW_ROWS, schema(country_share=pa.float64())))
    write(out, "float64_both_no_ipa.parquet", table(DRAW_ROWS, schema(frequency=pa.float64(), kalvo_ipa=None)))
    write(out, "no_ipa.parquet", table(DRAW_ROWS, schema(kalvo_ipa=None)))
    write(out, "no_ipa_no_rows.parquet", table([], schema(kalvo_ipa=None)))
    write(out, "no_rows.parquet", table([]))
    # Columns in another order, plus columns the bank does not use.
    shuffled = table(DRAW_ROWS, extra={"notes": ["n%d" % i for i in range(len(DRAW_ROWS))]})
    shuffled = shuffled.select(["notes"] + list(reversed(COLUMNS)))
    write(out, "shuffled.parquet", shuffled)

    # One damaged column chunk, in a column nothing reads: the footer stays
    # intact, so only decoding the batch fails.
    path = os.path.join(out, "damaged.parquet")
    t = table(DRAW_ROWS, extra={"notes": ["note number %d" % i for i in range(len(DRAW_ROWS))]})
    pq.write_table(t, path, compression="zstd")
    meta = pq.ParquetFile(path).metadata
    chunk = meta.row_group(0).column(t.schema.get_field_index("notes"))
    start = chunk.dictionary_page_offset or chunk.data_page_offset
    with open(path, "r+b") as f:
        f.seek(start)
        f.write(b"\xff" * chunk.total_compressed_size)

    # Every string column typed as a dictionary with 32-bit keys.
    all_dict32 = schema(**{c: dict32 for c in COLUMNS if c not in ("frequency", "country_share")})
    write(out, "homophones_dict32.parquet", table(HOMOPHONE_ROWS + hs, all_dict32))
    write(out, "filter_dict32.parquet", table(FILTER_ROWS, all_dict32))
    write(out, "sparse.parquet", table(SPARSE_ROWS), row_group_size=128)
    # The runs read in batches, and one row per row group (so one row per
    # batch) as the reference.
    write(out, "runs.parquet", table(RUN_ROWS))
    write(out, "runs_dict32.parquet", table(RUN_ROWS, all_dict32))
    write(out, "runs_row_by_row.parquet", table(RUN_ROWS), row_group_size=1)
    write(out, "no_gender.parquet", table([row("R%d" % i, "NG", None) for i in range(70000)]), row_group_size=65536)

    # Cells that are not UTF-8, each file with the column, the first bad row
    # and the bytes.
    utf8 = table(UTF8_ROWS)
    write(out, "bad_country.parquet", patched(utf8, "country_code", {12: b"F\xd2", 15: b"\xff"}), row_group_size=8)
    write(out, "bad_country_dict.parquet", patched(table(UTF8_ROWS, schema(country_code=dict32)), "country_code",
                                                   {5: b"F\xd2", 9: b"F\xd2"}), row_group_size=4)
    write(out, "bad_name_split.parquet", patched(utf8, "name", {3: b"N\xc3", 4: b"\xa9N"}))
    write(out, "bad_ascii_overlong.parquet", patched(utf8, "name_ascii", {7: b"\xc0\xaf"}))
    write(out, "bad_phonetic_surrogate.parquet", patched(utf8, "phonetic", {0: b"\xed\xa0\x80"}))
    skipped = table([r[:3] + ("x" if i == 2 else r[3],) + r[4:] for i, r in enumerate(UTF8_ROWS)])
    write(out, "bad_ipa_skipped_row.parquet", patched(skipped, "kalvo_ipa", {2: b"\xe2\x82"}))
    write(out, "bad_gender_float64_frequency.parquet",
          patched(table(UTF8_ROWS, schema(frequency=pa.float64())), "gender", {1: b"\xff"}))

    with open(os.path.join(out, "not_parquet.parquet"), "wb") as f:
        f.write(b"this is not a parquet file at all")


if __name__ == "__main__":
    main(sys.argv[1])
