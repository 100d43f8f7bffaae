"""Writes the Parquet reader's test files with three independent writers.

Usage: make_fixtures.py OUTDIR

For every fixture X it writes OUTDIR/X.parquet and OUTDIR/X.json. The JSON
holds what a reader must return: the row count of each non-empty row group,
and per column its name, its type (the one the file's embedded Arrow schema
declares, or without one pyarrow's reading of the Parquet schema), how its
values are stored, and every cell as the writer was given it (null for a
null cell).

It also writes, with forge.py, files whose row groups claim millions of rows
in a few bytes (forged_*.parquet), with the runs of every chunk beside them
(forged_*.runs.json), files whose pages claim or expand to more than a file
of their size may (LIMITS), and files of many columns (pa_wide_*).

Exit status 77 when a writer package is missing, so the tests can skip.
"""

import base64
import datetime
import json
import math
import os
import random
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import forge  # noqa: E402  (no writer package needed)

try:
    import duckdb
    import polars as pl
    import pyarrow as pa
    import pyarrow.compute as pc
    import pyarrow.parquet as pq
except ImportError as exc:  # pragma: no cover - depends on the machine
    print(f"missing writer package: {exc}", file=sys.stderr)
    sys.exit(77)

ROWS = 2600


def base_table(rows=ROWS, seed=20240101):
    """A names-like table with every type the reader tells apart, nulls in
    every nullable column, and values at the edges of each type."""
    rnd = random.Random(seed)
    names = ["Zoë", "Zoe", "Anna", "ANNA", "", "José", "李小龙", "Ægir", "😀 smile",
             "Maria", "Marie", "Sven", "x" * 40, "long name " * 30, "O'Brien", "a\x00b",
             "María de los Ángeles", "Jean-Baptiste-Emmanuel"]

    def pick(pool, null_rate):
        return [None if rnd.random() < null_rate else rnd.choice(pool) for _ in range(rows)]

    def mixed(draw, edges, null_rate):
        """Cells of draw(), with nulls and, one time in ten, an edge value."""
        out = []
        for _ in range(rows):
            r = rnd.random()
            if r < null_rate:
                out.append(None)
            elif r < null_rate + 0.1:
                out.append(rnd.choice(edges))
            else:
                out.append(draw())
        return out

    def floats(specials, null_rate):
        return mixed(lambda: rnd.uniform(-1e6, 1e6), specials, null_rate)

    def ints(lo, hi, null_rate):
        return mixed(lambda: rnd.randint(lo, hi), [lo, hi, 0, lo + 1, hi - 1], null_rate)

    f32_specials = [math.nan, math.inf, -math.inf, -0.0, 0.0, 1e-45, 3.4e38, -1.0]
    f64_specials = [math.nan, math.inf, -math.inf, -0.0, 0.0, 5e-324, 1.7e308, 0.1]
    # float32 cells as float32 holds them, so the expected values are exact
    f32 = [None if v is None else struct.unpack("<f", struct.pack("<f", v))[0]
           for v in floats(f32_specials, 0.05)]
    cat_pool = [f"cat-{i}" for i in range(40)] + ["", "Ünïcödé"]
    blob_pool = [bytes(rnd.randrange(256) for _ in range(rnd.randrange(0, 24))) for _ in range(50)]
    day0 = datetime.date(1970, 1, 1)

    columns = {
        "name": pa.array(pick(names, 0.06), pa.string()),
        "name_ascii": pa.array(pick(names[:6] + ["Ana"], 0.3), pa.string()),
        "country_code": pa.array(pick(["FR", "DE", "ES", "", "US", "IT", "SE"], 0.05), pa.string()),
        "gender": pa.array(pick(["m", "f", "u", "M", "male", ""], 0.05), pa.string()),
        "frequency": pa.array(f32, pa.float32()),
        "country_share": pa.array(floats(f64_specials, 0.05), pa.float64()),
        "big": pa.array(pick(names, 0.1), pa.large_string()),
        "cat32": pa.array(pick(cat_pool, 0.1), pa.string()).dictionary_encode().cast(
            pa.dictionary(pa.int32(), pa.string())),
        "cat8": pa.array(pick(cat_pool[:20], 0.1), pa.string()).dictionary_encode().cast(
            pa.dictionary(pa.int8(), pa.string())),
        "flag": pa.array(pick([True, False], 0.1), pa.bool_()),
        "i8": pa.array(ints(-128, 127, 0.05), pa.int8()),
        "i16": pa.array(ints(-32768, 32767, 0.05), pa.int16()),
        "i32": pa.array(ints(-2**31, 2**31 - 1, 0.05), pa.int32()),
        "i64": pa.array(ints(-2**63, 2**63 - 1, 0.05), pa.int64()),
        "u8": pa.array(ints(0, 255, 0.05), pa.uint8()),
        "u16": pa.array(ints(0, 65535, 0.05), pa.uint16()),
        "u32": pa.array(ints(0, 2**32 - 1, 0.05), pa.uint32()),
        "u64": pa.array(ints(0, 2**64 - 1, 0.05), pa.uint64()),
        "blob": pa.array(pick(blob_pool, 0.05), pa.binary()),
        "fixed3": pa.array(pick([b[:3].ljust(3, b"\x00") for b in blob_pool], 0.05), pa.binary(3)),
        "fixed5": pa.array(pick([b[:5].ljust(5, b"\xff") for b in blob_pool], 0.05), pa.binary(5)),
        "day": pa.array([None if v is None else day0 + datetime.timedelta(days=v)
                         for v in ints(-20000, 40000, 0.05)], pa.date32()),
        "req": pa.array([rnd.choice(names) for _ in range(rows)], pa.string()),
        "all_null": pa.array([None] * rows, pa.string()),
    }
    fields = [pa.field(k, v.type, nullable=(k != "req")) for k, v in columns.items()]
    return pa.Table.from_arrays(list(columns.values()), schema=pa.schema(fields))


def nested_table(rows=500, seed=7):
    rnd = random.Random(seed)
    lists = [None if rnd.random() < 0.1 else [rnd.randint(-5, 5) for _ in range(rnd.randrange(0, 4))]
             for _ in range(rows)]
    structs = [None if rnd.random() < 0.1 else {"a": rnd.choice(["p", "q", None]), "b": rnd.random()}
               for _ in range(rows)]
    return pa.table({
        "before": pa.array([f"r{i}" if i % 9 else None for i in range(rows)], pa.string()),
        "items": pa.array(lists, pa.list_(pa.int32())),
        "pair": pa.array(structs, pa.struct([("a", pa.string()), ("b", pa.float64())])),
        "after": pa.array([float(i) if i % 7 else None for i in range(rows)], pa.float32()),
    })


def timestamp_table(rows=700, seed=11):
    rnd = random.Random(seed)
    stamps = [None if rnd.random() < 0.1 else rnd.randint(-2**62, 2**62) for _ in range(rows)]
    return pa.table({"at": pa.array(stamps, pa.timestamp("ns")),
                     "label": pa.array([f"t{i}" for i in range(rows)], pa.string())})


# ---- expectations ----------------------------------------------------------

TYPE_NAMES = [
    (pa.types.is_string, "utf8"), (pa.types.is_large_string, "large_utf8"),
    (lambda t: hasattr(pa.types, "is_string_view") and pa.types.is_string_view(t), "utf8_view"),
    (pa.types.is_binary, "binary"), (pa.types.is_large_binary, "large_binary"),
    (pa.types.is_float32, "float32"), (pa.types.is_float64, "float64"),
    (pa.types.is_boolean, "bool"),
    (pa.types.is_int8, "int8"), (pa.types.is_int16, "int16"),
    (pa.types.is_int32, "int32"), (pa.types.is_int64, "int64"),
    (pa.types.is_uint8, "uint8"), (pa.types.is_uint16, "uint16"),
    (pa.types.is_uint32, "uint32"), (pa.types.is_uint64, "uint64"),
]


def type_name(t):
    for test, name in TYPE_NAMES:
        if test(t):
            return name
    return "dictionary" if pa.types.is_dictionary(t) else "other"


def storage(physical, source_type):
    if physical is None:
        return "none"
    if physical in ("BYTE_ARRAY", "FIXED_LEN_BYTE_ARRAY", "INT96"):
        t = source_type.value_type if pa.types.is_dictionary(source_type) else source_type
        return "str" if (pa.types.is_string(t) or pa.types.is_large_string(t)) else "bin"
    return {"FLOAT": "f32", "DOUBLE": "f64"}.get(physical, "int")


def int96(ns):
    """A nanosecond timestamp as Parquet's INT96: nanoseconds of the day, then
    the Julian day, both little-endian."""
    days, nanos = divmod(ns, 86_400_000_000_000)
    return struct.pack("<qi", nanos, days + 2_440_588).hex()


def cells(column, kind):
    if kind == "none":
        return None
    if pa.types.is_timestamp(column.type) and kind == "bin":
        return [None if v is None else int96(v) for v in pc.cast(column, pa.int64()).to_pylist()]
    if pa.types.is_dictionary(column.type):
        column = column.cast(column.type.value_type)
    if pa.types.is_date32(column.type):
        column = pc.cast(column, pa.int32())
    values = column.to_pylist()
    if kind == "bin":
        return [None if v is None else v.hex() for v in values]
    if kind == "int":
        return [None if v is None else int(v) for v in values]
    return values


def declared_schema(md):
    """The file's embedded Arrow schema, or None."""
    encoded = (md.metadata or {}).get(b"ARROW:schema")
    if encoded is None:
        return None
    message = base64.b64decode(encoded)
    if message[:4] != b"\xff\xff\xff\xff":
        message = b"\xff\xff\xff\xff" + message  # framing of Arrow before 0.15
    return pa.ipc.read_schema(pa.py_buffer(message))


def expectation(path, source):
    """What reading `path` must give: the types its embedded Arrow schema
    declares (pyarrow's reading of the Parquet schema when it has none), and
    the cells of the table the writer was handed."""
    pf = pq.ParquetFile(path)
    md = pf.metadata
    arrow = declared_schema(md) or pf.schema_arrow
    leaves = {}
    for i in range(md.num_columns):
        col = pf.schema.column(i)
        if col.max_repetition_level == 0 and "." not in col.path:
            leaves[col.path] = col.physical_type
    columns = []
    for field in arrow:
        t = field.type
        kind = storage(leaves.get(field.name), source.schema.field(field.name).type)
        entry = {"name": field.name, "type": type_name(t), "storage": kind,
                 "values": cells(source.column(field.name).combine_chunks(), kind)}
        if pa.types.is_dictionary(t):
            entry["key_bits"] = t.index_type.bit_width
            entry["key_signed"] = pa.types.is_signed_integer(t.index_type)
            entry["value_type"] = type_name(t.value_type)
        columns.append(entry)
    batches = [md.row_group(g).num_rows for g in range(md.num_row_groups)]
    return {"batches": [n for n in batches if n > 0], "num_rows": md.num_rows,
            "has_arrow_schema": b"ARROW:schema" in (md.metadata or {}), "columns": columns}


# ---- writers ---------------------------------------------------------------

def pyarrow_writer(**options):
    def write(table, path):
        pq.write_table(table, path, **options)
    return write


def duckdb_writer(options):
    def write(table, path):
        con = duckdb.connect()
        con.register("source", table)
        con.execute(f"COPY (SELECT * FROM source) TO '{path}' (FORMAT parquet, {options})")
        con.close()
    return write


def polars_writer(**options):
    def write(table, path):
        pl.from_arrow(table).write_parquet(path, **options)
    return write


DELTA_COLUMNS = {
    "name": "DELTA_BYTE_ARRAY", "name_ascii": "DELTA_LENGTH_BYTE_ARRAY", "big": "DELTA_BYTE_ARRAY",
    "req": "DELTA_LENGTH_BYTE_ARRAY", "blob": "DELTA_LENGTH_BYTE_ARRAY",
    "i8": "DELTA_BINARY_PACKED", "i16": "DELTA_BINARY_PACKED", "i32": "DELTA_BINARY_PACKED",
    "i64": "DELTA_BINARY_PACKED", "u32": "DELTA_BINARY_PACKED", "u64": "DELTA_BINARY_PACKED",
    "day": "DELTA_BINARY_PACKED", "frequency": "BYTE_STREAM_SPLIT", "country_share": "BYTE_STREAM_SPLIT",
    "u8": "BYTE_STREAM_SPLIT", "u16": "BYTE_STREAM_SPLIT",
    "fixed3": "DELTA_BYTE_ARRAY", "fixed5": "BYTE_STREAM_SPLIT",
}

FIXTURES = {
    # pyarrow: dictionary on and off, data pages 1.0 and 2.0, zstd and none.
    "pa_dict_v1_zstd": (base_table, pyarrow_writer(
        use_dictionary=True, data_page_version="1.0", compression="zstd", row_group_size=1000)),
    "pa_dict_v2_none": (base_table, pyarrow_writer(
        use_dictionary=True, data_page_version="2.0", compression="none", row_group_size=700)),
    "pa_plain_v1_none": (base_table, pyarrow_writer(
        use_dictionary=False, data_page_version="1.0", compression="none", row_group_size=1000)),
    "pa_plain_v2_zstd": (base_table, pyarrow_writer(
        use_dictionary=False, data_page_version="2.0", compression="zstd", row_group_size=900)),
    # Small pages and a small dictionary limit: many pages per chunk, and
    # chunks that fall back from dictionary to plain pages midway.
    "pa_fallback": (base_table, pyarrow_writer(
        use_dictionary=True, compression="zstd", data_page_size=600, dictionary_pagesize_limit=300,
        write_batch_size=64, row_group_size=1300)),
    # No embedded Arrow schema: types come from the Parquet annotations.
    "pa_no_arrow_schema": (base_table, pyarrow_writer(
        store_schema=False, compression="zstd", row_group_size=1000)),
    "pa_checksum_v2": (base_table, pyarrow_writer(
        write_page_checksum=True, data_page_version="2.0", compression="zstd", row_group_size=1000)),
    "pa_delta": (base_table, pyarrow_writer(
        use_dictionary=False, column_encoding=DELTA_COLUMNS, compression="zstd", row_group_size=1000)),
    "pa_nested": (nested_table, pyarrow_writer(compression="zstd", row_group_size=200)),
    "pa_int96": (timestamp_table, pyarrow_writer(
        compression="zstd", use_deprecated_int96_timestamps=True, row_group_size=300)),
    "pa_empty": (lambda: base_table().slice(0, 0), pyarrow_writer(compression="zstd")),
    # The same table through DuckDB and polars.
    "duckdb_v1": (base_table, duckdb_writer("COMPRESSION zstd, ROW_GROUP_SIZE 1000")),
    "duckdb_v2": (base_table, duckdb_writer("COMPRESSION zstd, ROW_GROUP_SIZE 1000, PARQUET_VERSION V2")),
    "duckdb_none": (base_table, duckdb_writer("COMPRESSION uncompressed")),
    "polars_zstd": (base_table, polars_writer(compression="zstd", row_group_size=1000)),
    "polars_small_pages": (base_table, polars_writer(
        compression="uncompressed", row_group_size=1100, data_page_size=500)),
}

def embedded_schema_writer(make_value):
    """pyarrow without its own schema entry, carrying make_value(table) under
    ARROW:schema instead."""
    def write(table, path):
        with pq.ParquetWriter(path, table.schema, store_schema=False, compression="zstd") as w:
            w.write_table(table)
            w.add_key_value_metadata({"ARROW:schema": make_value(table).decode("ascii")})
    return write


def legacy_ipc_schema(table):
    # IPC messages before Arrow 0.15 had no 0xFFFFFFFF continuation marker.
    message = table.schema.serialize().to_pybytes()
    assert message[:4] == b"\xff\xff\xff\xff"
    return base64.b64encode(message[4:])


FIXTURES["pa_legacy_ipc_schema"] = (base_table, embedded_schema_writer(legacy_ipc_schema))


def dictionary_table(rows=900, seed=3):
    """Dictionary columns over values of several types, as pyarrow writes them."""
    rnd = random.Random(seed)
    pool = ["Zoë", "Anna", "", "José", "李小龙", "x" * 40]

    def dictionary(index_type, value_type):
        cells = [None if rnd.random() < 0.1 else rnd.choice(pool) for _ in range(rows)]
        values = pa.array(cells, pa.string())
        if pa.types.is_binary(value_type):
            values = values.cast(pa.binary())
        return values.dictionary_encode().cast(pa.dictionary(index_type, value_type))

    return pa.table({
        "dict_string": dictionary(pa.int32(), pa.string()),
        "dict_large": dictionary(pa.int32(), pa.large_string()),
        "dict_binary": dictionary(pa.int32(), pa.binary()),
        "dict16_large": dictionary(pa.int16(), pa.large_string()),
        "name": pa.array([rnd.choice(pool) for _ in range(rows)], pa.string()),
    })


# Types pyarrow cannot write as such: the file holds plain UTF-8 dictionary
# pages (or un-annotated byte arrays), its embedded schema declares them.
DECLARED = {
    "dict_view": pa.dictionary(pa.int32(), pa.string_view()),
    "dict_unannotated": pa.dictionary(pa.int32(), pa.string()),
    "utf8_unannotated": pa.string(),
    "dict_string": pa.dictionary(pa.int32(), pa.string()),
}


def declared_table():
    t = dictionary_table(rows=700, seed=4)
    column = t.column("dict_string").combine_chunks()
    return pa.table({
        "dict_view": column, "dict_unannotated": column,
        "utf8_unannotated": column.cast(pa.string()), "dict_string": column,
    })


def declared_writer(table, path):
    stored = table.set_column(1, "dict_unannotated", table.column(1).cast(pa.dictionary(pa.int32(), pa.binary())))
    stored = stored.set_column(2, "utf8_unannotated", stored.column(2).cast(pa.binary()))
    declared = pa.schema([pa.field(name, t) for name, t in DECLARED.items()])
    with pq.ParquetWriter(path, stored.schema, store_schema=False, compression="zstd") as w:
        w.write_table(stored)
        w.add_key_value_metadata({"ARROW:schema": base64.b64encode(declared.serialize().to_pybytes()).decode()})


FIXTURES["pa_dictionary_values"] = (dictionary_table, pyarrow_writer(compression="zstd", row_group_size=400))
FIXTURES["pa_declared_types"] = (declared_table, declared_writer)

# Row groups claiming many rows in a few bytes: (row counts, kind).
FORGED = {
    "forged_nulls": ([10_000_000], "nulls"),
    "forged_one_value": ([0, 3_000_000, 5], "one-value"),
    "forged_mixed": ([1_000_003, 70_000], "mixed"),
}
# Two row groups at the largest claim a 64 KiB file may make for one: more
# cells than the whole file may claim.
FORGED_REFUSED = {"forged_too_many_cells": ([forge.max_claim(1 << 16)] * 2, 1 << 16)}


def tweak_column(column, change):
    """A forge.py tweak that changes only `column`'s runs."""
    def tweak(name, levels, indices, dictionary):
        return change(levels, indices, dictionary) if name == column else (levels, indices, dictionary)
    return tweak


# One page of 200,000 rows per column, one column's page damaged: (column,
# change of its runs).
FORGED_DAMAGED = {
    # A row short of its row group: found when the batch past the page's
    # end asks for it.
    "forged_short_chunk": ("kalvo_ipa", lambda lv, ix, d: ([(199_999, 1)], [(199_999, 0)], d)),
    # One value too many for the chunk, found with the page.
    "forged_long_page": ("gender", lambda lv, ix, d: ([(200_001, 1)], [(200_001, 0)], d)),
    # An index past the one-entry dictionary, in the page's second run.
    "forged_index_beyond": ("country_code", lambda lv, ix, d: (lv, [(150_000, 0), (50_000, 3)], d)),
}

# Files that would make the reader decompress or expand much from little,
# padded to 64 KiB (the limits follow the file's size): name -> bytes.
LIMIT_SIZE = 1 << 16


def page_at_bound(extra):
    """One zstd page of empty strings claiming the most a page of its size
    may (16 MiB + 128 bytes a compressed byte), plus `extra` bytes; its
    frame holds exactly the most."""
    csize = 0
    while True:  # the frame's size and the bound depend on each other
        usize = (1 << 24) + 128 * csize
        frame = forge.zstd_frame(forge.empty_strings(usize // 4))
        if len(frame) == csize:
            break
        csize = len(frame)
    rows = usize // 4
    page = forge.values_page(rows, 0, forge.empty_strings(rows), True, claim=usize + extra)
    return forge.forge_columns([("s", False)], [(rows, [forge.Chunk([page], rows)])])


def chunk_claim():
    """Two pages of 1 MiB each in a chunk whose metadata claims 1.5 MiB."""
    rows = (1 << 20) // 4
    pages = [forge.values_page(rows, 0, forge.empty_strings(rows), True) for _ in range(2)]
    return forge.forge_columns([("s", False)], [(2 * rows, [forge.Chunk(pages, 2 * rows, claim=3 << 19)])])


def file_claim():
    """Two chunks of one empty string each, claiming together 2 bytes more
    than a file of LIMIT_SIZE bytes may: 32 MiB + 32 bytes a byte of file."""
    half = ((1 << 25) + 32 * LIMIT_SIZE) // 2 + 1
    chunk = forge.Chunk([forge.values_page(1, 0, forge.empty_strings(1), True)], 1, claim=half)
    return forge.forge_columns([("a", False), ("b", False)], [(1, [chunk, chunk])])


def pyarrow_bytes(table, **options):
    sink = pa.BufferOutputStream()
    pq.write_table(table, sink, compression="zstd", **options)
    return sink.getvalue().to_pybytes()


LIMITS = {
    "forged_page_at_bound": lambda: page_at_bound(0),
    "forged_page_past_bound": lambda: page_at_bound(4),
    "forged_chunk_claim": chunk_claim,
    "forged_file_claim": file_claim,
    # Two dictionary columns of one 20,000-byte value in 1000 rows: each
    # expands to 20 MB, together past what one batch may hold.
    "pa_two_long_values": lambda: pyarrow_bytes(pa.table({
        "c0": pa.array(["x" * 20_000] * 1000), "c1": pa.array(["y" * 20_000] * 998 + [None, None])})),
    # Values that repeat the one before as their prefix: 40 MB from a few bytes.
    "pa_long_prefixes": lambda: pyarrow_bytes(pa.table({"s": pa.array(["x" * 20_000] * 2000)}),
                                              use_dictionary=False, column_encoding={"s": "DELTA_BYTE_ARRAY"}),
}

# Files of many columns: their default batches hold fewer rows.
WIDE = {f"pa_wide_{columns}": (columns, rows) for columns, rows in ((64, 50_000), (65, 70_000), (100, 50_000))}

# Files the reader must refuse, with no expectation beyond the error.
REFUSED = {
    "pa_schema_not_base64": (base_table, embedded_schema_writer(lambda t: b"not base64 at all!")),
    "pa_schema_truncated": (base_table, embedded_schema_writer(
        lambda t: base64.b64encode(t.schema.serialize().to_pybytes()[:60]))),
    "pa_schema_wrong_fields": (base_table, embedded_schema_writer(
        lambda t: base64.b64encode(t.select(["name", "gender"]).schema.serialize().to_pybytes()))),
    "pa_snappy": (base_table, pyarrow_writer(compression="snappy")),
    "pa_gzip": (base_table, pyarrow_writer(compression="gzip")),
}

# Small files for the damage test: checksummed pages, so damage inside a page
# is always noticed.
ROBUST = {
    "robust_v1_zstd": pyarrow_writer(write_page_checksum=True, compression="zstd", row_group_size=70),
    "robust_v2_none": pyarrow_writer(write_page_checksum=True, compression="none", data_page_version="2.0",
                                     row_group_size=70),
}


def robust_table():
    t = base_table(rows=200, seed=5)
    return t.select(["name", "country_code", "frequency", "cat32", "cat8", "i64", "flag", "req"])


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, (make, write) in FIXTURES.items():
        table = make()
        path = os.path.join(out, name + ".parquet")
        write(table, path)
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(expectation(path, table), f, ensure_ascii=False)
    for name, (make, write) in REFUSED.items():
        write(make(), os.path.join(out, name + ".parquet"))
    # One damaged page, in the second row group of a column nobody reads.
    source = os.path.join(out, "pa_dict_v1_zstd.parquet")
    chunk = pq.ParquetFile(source).metadata.row_group(1).column(base_table().schema.get_field_index("blob"))
    data = bytearray(open(source, "rb").read())
    data[chunk.data_page_offset:chunk.data_page_offset + 8] = b"\xff" * 8
    with open(os.path.join(out, "pa_damaged_blob.parquet"), "wb") as f:
        f.write(data)
    for name, write in ROBUST.items():
        table = robust_table()
        path = os.path.join(out, name + ".parquet")
        write(table, path)
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(expectation(path, table), f, ensure_ascii=False)
    for name, (rows, kind) in FORGED.items():
        data, runs = forge.forge(rows, kind)
        with open(os.path.join(out, name + ".parquet"), "wb") as f:
            f.write(data)
        with open(os.path.join(out, name + ".runs.json"), "w", encoding="utf-8") as f:
            json.dump(runs, f)
    for name, (rows, size) in FORGED_REFUSED.items():
        with open(os.path.join(out, name + ".parquet"), "wb") as f:
            f.write(forge.forge(rows, "nulls", size)[0])
    for name, make in LIMITS.items():
        with open(os.path.join(out, name + ".parquet"), "wb") as f:
            f.write(forge.padded(make(), LIMIT_SIZE))
    for name, (columns, rows) in WIDE.items():
        table = pa.table({f"c{i}": pa.array([i % 7] * rows, pa.int8()) for i in range(columns)})
        pq.write_table(table, os.path.join(out, name + ".parquet"), compression="zstd")
    for name, (column, change) in FORGED_DAMAGED.items():
        with open(os.path.join(out, name + ".parquet"), "wb") as f:
            f.write(forge.forge([200_000], "one-value", 0, tweak_column(column, change))[0])


if __name__ == "__main__":
    main()
