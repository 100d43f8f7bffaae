"""Hand-made Parquet files whose row groups claim many rows in a few bytes,
and (forge_columns) files of any string columns, whose pages may be zstd
frames that decompress to much from little.

A run of the RLE/bit-packed hybrid costs a few bytes whatever its length, so a
column chunk of one page can hold a run of millions of nulls (or of one
dictionary index). Real writers never make such files, but a reader must read
them without holding a whole row group at once. No Parquet library is needed:
the footer and page headers are written here in Thrift's compact protocol, and
zstd frames as raw and RLE blocks.

    forge.py PATH ROWS[,ROWS...] [--kind nulls|one-value|mixed] [--pad-to BYTES]

ROWS is one count per row group; the file is padded to the size the reader
asks of a file claiming so many rows. --pad-to pads it to that size,
and ROWS "max" claims the most rows a row group of a file that size may have.
"""

import argparse
import json
import struct

# The names file's columns: (name, is_float).
COLUMNS = [("name", False), ("name_ascii", False), ("country_code", False), ("gender", False),
           ("frequency", True), ("country_share", True), ("phonetic", False), ("kalvo_ipa", False)]

# One value per column for the "one-value" kind.
ONE_VALUE = {"name": "Ann", "name_ascii": "Ann", "country_code": "SE", "gender": "f", "frequency": 1.5,
             "country_share": 0.25, "phonetic": "AN", "kalvo_ipa": "an"}

T_I32, T_I64, T_BINARY, T_LIST, T_STRUCT = 5, 6, 8, 9, 12


def max_claim(file_size):
    """The largest row count the reader accepts for a row group of a file of
    file_size bytes."""
    return min(2**31 - 1, file_size * 1024 + (1 << 20))


def uleb(v):
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def zigzag(v):
    return uleb((v << 1) ^ (v >> 63))


class Struct:
    """A Thrift compact struct, its fields added in increasing id order."""

    def __init__(self):
        self.out = bytearray()
        self.last = 0

    def _head(self, fid, ftype):
        delta = fid - self.last
        if 0 < delta <= 15:
            self.out.append((delta << 4) | ftype)
        else:
            self.out.append(ftype)
            self.out += zigzag(fid)
        self.last = fid

    def i32(self, fid, v):
        self._head(fid, T_I32)
        self.out += zigzag(v)
        return self

    def i64(self, fid, v):
        self._head(fid, T_I64)
        self.out += zigzag(v)
        return self

    def string(self, fid, s):
        data = s.encode() if isinstance(s, str) else s
        self._head(fid, T_BINARY)
        self.out += uleb(len(data)) + data
        return self

    def struct(self, fid, s):
        self._head(fid, T_STRUCT)
        self.out += s.bytes()
        return self

    def list(self, fid, elem_type, items):
        self._head(fid, T_LIST)
        n = len(items)
        self.out.append((n << 4) | elem_type if n < 15 else 0xF0 | elem_type)
        if n >= 15:
            self.out += uleb(n)
        for item in items:
            if elem_type == T_STRUCT:
                self.out += item.bytes()
            elif elem_type == T_I32:
                self.out += zigzag(item)
            else:
                data = item.encode()
                self.out += uleb(len(data)) + data
        return self

    def bytes(self):
        return bytes(self.out) + b"\x00"


def rle_runs(runs, bit_width):
    """The hybrid's RLE runs of (count, value)."""
    out = bytearray()
    for count, value in runs:
        out += uleb(count << 1) + value.to_bytes((bit_width + 7) // 8, "little")
    return bytes(out)


def page(header_fields, body):
    h = Struct().i32(1, header_fields["type"]).i32(2, len(body)).i32(3, len(body))
    h.struct(header_fields["field"], header_fields["header"])
    return h.bytes() + body


def data_page(num_values, encoding, levels, values):
    defs = rle_runs(levels, 1)
    header = Struct().i32(1, num_values).i32(2, encoding).i32(3, 3).i32(4, 3)
    return page({"type": 0, "field": 5, "header": header}, struct.pack("<I", len(defs)) + defs + values)


def dictionary_page(values, is_float):
    body = b"".join(struct.pack("<f", v) if is_float else struct.pack("<I", len(v.encode())) + v.encode()
                    for v in values)
    header = Struct().i32(1, len(values)).i32(2, 0)
    return page({"type": 2, "field": 7, "header": header}, body)


def column_runs(kind, rows, column):
    """(level runs, index runs, dictionary) of one column chunk."""
    if kind == "nulls" or rows == 0:
        return [(rows, 0)] if rows else [], [], []
    if kind == "one-value":
        return [(rows, 1)], [(rows, 0)], [ONE_VALUE[column]]
    # "mixed": long and short runs of nulls and values, the values themselves
    # runs over a two-entry dictionary, so batches see every kind of stretch.
    levels, indices, left, k = [], [], rows, 0
    # Long runs grow with the claim, so that any claim fits in a few runs.
    s = max(1, rows // 50_000_000)
    pattern = [(70_001 * s, 0), (3, 1), (5, 0), (100_000 * s, 1), (1, 0), (9, 1), (40_000 * s, 0), (65_536 * s, 1)]
    while left > 0:
        count, level = pattern[k % len(pattern)]
        count = min(count, left)
        levels.append((count, level))
        if level:
            # Index runs that do not line up with the level runs.
            first = count // 3
            for n, i in ((first, k % 2), (count - first, (k + 1) % 2)):
                if n:
                    indices.append((n, i))
        left -= count
        k += 1
    value = ONE_VALUE[column]
    other = value * 2 if isinstance(value, str) else -value
    return levels, indices, [value, other]


def build(row_counts, kind, pad, tweak=None):
    """The file's bytes with `pad` zero bytes after the last page, and the
    runs of every column chunk. tweak(column, levels, indices, dictionary),
    when given, returns them changed: a page that disagrees with its chunk."""
    body = bytearray(b"PAR1")
    groups = []
    layout = []
    for rows in row_counts:
        chunks = []
        runs = {}
        for name, is_float in COLUMNS:
            levels, indices, dictionary = column_runs(kind, rows, name)
            if tweak:
                levels, indices, dictionary = tweak(name, levels, indices, dictionary)
            runs[name] = {"levels": levels, "indices": indices, "dictionary": dictionary}
            page_rows = sum(count for count, _ in levels)
            start = len(body)
            dict_offset = None
            if dictionary:
                dict_offset = start
                body += dictionary_page(dictionary, is_float)
            data_offset = len(body)
            if indices:
                values = bytes([8]) + rle_runs(indices, 8)
                body += data_page(page_rows, 8, levels, values)  # RLE_DICTIONARY
            else:
                body += data_page(page_rows, 0, levels, b"")  # PLAIN, no values to hold
            size = len(body) - start
            meta = Struct().i32(1, 4 if is_float else 6).list(2, T_I32, [0, 3, 8] if dictionary else [0, 3])
            meta.list(3, T_BINARY, [name]).i32(4, 0).i64(5, rows).i64(6, size).i64(7, size)
            meta.i64(9, data_offset)
            if dict_offset is not None:
                meta.i64(11, dict_offset)
            chunks.append(Struct().i64(2, start).struct(3, meta))
        groups.append(Struct().list(1, T_STRUCT, chunks).i64(2, 0).i64(3, rows))
        layout.append(runs)
    body += b"\x00" * pad  # no chunk points at the padding
    schema = [Struct().string(4, "schema").i32(5, len(COLUMNS))]
    for name, is_float in COLUMNS:
        e = Struct().i32(1, 4 if is_float else 6).i32(3, 1).string(4, name)
        if not is_float:
            e.i32(6, 0).struct(10, Struct().struct(1, Struct()))  # UTF8 / STRING
        schema.append(e)
    md = Struct().i32(1, 2).list(2, T_STRUCT, schema).i64(3, sum(row_counts)).list(4, T_STRUCT, groups)
    md.string(6, "vantor forge")
    footer = md.bytes()
    return bytes(body) + footer + struct.pack("<I", len(footer)) + b"PAR1", layout


def forge(row_counts, kind="nulls", pad_to=0, tweak=None):
    """The file's bytes, padded to pad_to bytes, and the runs of
    every column chunk (for tests that check what is read)."""
    data, layout = build(row_counts, kind, 0, tweak)
    # A claim needs a file of some size (see max_claim): pad to it.
    need = max([0] + [-(-(rows - (1 << 20)) // 1024) for rows in row_counts])
    if need > max(pad_to, len(data)):
        pad_to = need
    if len(data) < pad_to:
        data, layout = build(row_counts, kind, pad_to - len(data), tweak)
    return data, layout


# ---- zstd pages and files of any columns -------------------------------------
#
# Files that make a reader decompress or expand much from little: zstd frames
# whose RLE blocks turn 4 bytes into up to 128 KiB each, written here block by
# block (raw and RLE blocks need no compressor), pages whose headers claim what
# the frames hold, or more, and dictionaries of long values that every row
# refers to.

ZSTD_BLOCK = 128 * 1024


def zstd_frame(parts):
    """A zstd frame of `parts` in order: bytes, kept as raw blocks, or
    (byte value, count) pairs, as RLE blocks of up to 128 KiB. The frame
    header gives the content size."""
    total = sum(len(p) if isinstance(p, (bytes, bytearray)) else p[1] for p in parts)
    # Content size in 8 bytes; a window of 128 KiB, so blocks may be as large.
    out = bytearray(struct.pack("<I", 0xFD2FB528)) + bytes([0xC0, 0x38]) + struct.pack("<Q", total)
    blocks = []
    for p in parts:
        if isinstance(p, (bytes, bytearray)):
            blocks += [(0, bytes(p[i:i + ZSTD_BLOCK]), len(p[i:i + ZSTD_BLOCK])) for i in range(0, len(p), ZSTD_BLOCK)]
        else:
            value, count = p
            for i in range(0, count, ZSTD_BLOCK):
                blocks.append((1, bytes([value]), min(ZSTD_BLOCK, count - i)))
    blocks = blocks or [(0, b"", 0)]
    for i, (kind, content, size) in enumerate(blocks):
        last = 1 if i == len(blocks) - 1 else 0
        out += (last | (kind << 1) | (size << 3)).to_bytes(3, "little") + content
    return bytes(out)


def parts_size(parts):
    return sum(len(p) if isinstance(p, (bytes, bytearray)) else p[1] for p in parts)


class Page:
    """A page's bytes (header and body) and the uncompressed size its header
    gives."""

    def __init__(self, data, usize, header):
        self.data, self.usize, self.header = data, usize, header


def zpage(ptype, field, sub, parts, compress, claim=None):
    """A page of type ptype whose header struct `sub` goes in field `field`,
    its body `parts` (zstd_frame's kinds) compressed or as they are; claim
    replaces the uncompressed size the header gives."""
    if compress:
        body = zstd_frame(parts)
    else:
        body = b"".join(p if isinstance(p, (bytes, bytearray)) else bytes([p[0]]) * p[1] for p in parts)
    usize = parts_size(parts) if claim is None else claim
    header = Struct().i32(1, ptype).i32(2, usize).i32(3, len(body)).struct(field, sub).bytes()
    return Page(header + body, usize, len(header))


def values_page(num_values, encoding, parts, compress, nulls=None, claim=None):
    """A v1 data page of num_values values in `parts`; with nulls (a list of
    (count, level) runs) the column is optional and the page starts with
    those definition levels."""
    if nulls is not None:
        defs = rle_runs(nulls, 1)
        parts = [struct.pack("<I", len(defs)) + defs] + list(parts)
    sub = Struct().i32(1, num_values).i32(2, encoding).i32(3, 3).i32(4, 3)
    return zpage(0, 5, sub, parts, compress, claim)


def strings_dictionary_page(parts, count, compress, claim=None):
    """A dictionary page of `count` PLAIN strings held in `parts`."""
    return zpage(2, 7, Struct().i32(1, count).i32(2, 0), parts, compress, claim)


def index_runs(runs, bit_width=8):
    """An RLE_DICTIONARY value section: the index width, then RLE runs."""
    return bytes([bit_width]) + rle_runs(runs, bit_width)


class Chunk:
    """One column chunk: its pages, its level count, whether the first page
    is a dictionary page, and the uncompressed size its metadata claims (by
    default, as writers count it, the pages' uncompressed sizes and their
    headers)."""

    def __init__(self, pages, num_values, dictionary=False, claim=None):
        self.body = b"".join(p.data for p in pages)
        self.num_values = num_values
        self.dictionary = dictionary
        self.claim = claim if claim is not None else sum(p.usize + p.header for p in pages)


def forge_columns(columns, groups, codec=6):
    """A file of flat columns: columns is a list of (name, optional) string
    columns (BYTE_ARRAY annotated as UTF-8), groups a list of (rows, chunks)
    with one Chunk per column; codec 6 is zstd, 0 none."""
    body = bytearray(b"PAR1")
    row_groups = []
    for rows, chunks in groups:
        metas = []
        for (name, _), chunk in zip(columns, chunks):
            start = len(body)
            body += chunk.body
            encodings = [0, 3, 8] if chunk.dictionary else [0, 3]
            meta = Struct().i32(1, 6).list(2, T_I32, encodings).list(3, T_BINARY, [name]).i32(4, codec)
            meta.i64(5, chunk.num_values).i64(6, chunk.claim).i64(7, len(chunk.body)).i64(9, start)
            if chunk.dictionary:
                meta.i64(11, start)
            metas.append(Struct().i64(2, start).struct(3, meta))
        row_groups.append(Struct().list(1, T_STRUCT, metas).i64(2, 0).i64(3, rows))
    schema = [Struct().string(4, "schema").i32(5, len(columns))]
    for name, optional in columns:
        e = Struct().i32(1, 6).i32(3, 1 if optional else 0).string(4, name).i32(6, 0)
        schema.append(e.struct(10, Struct().struct(1, Struct())))
    md = Struct().i32(1, 2).list(2, T_STRUCT, schema).i64(3, sum(r for r, _ in groups))
    md.list(4, T_STRUCT, row_groups).string(6, "vantor forge")
    footer = md.bytes()
    return bytes(body) + footer + struct.pack("<I", len(footer)) + b"PAR1"


def padded(data, size):
    """data grown to `size` bytes by zero bytes before the footer, which no
    chunk points at: a larger file may claim more."""
    if len(data) >= size:
        return data
    footer_len = struct.unpack("<I", data[-8:-4])[0]
    at = len(data) - 8 - footer_len
    return data[:at] + b"\x00" * (size - len(data)) + data[at:]


def empty_strings(count):
    """PLAIN data of `count` empty strings: zero bytes, as an RLE run."""
    return [(0, 4 * count)]


def long_string(length, byte=ord("a")):
    """One PLAIN string of `length` equal bytes."""
    return [struct.pack("<I", length), (byte, length)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("path")
    ap.add_argument("rows", help="rows per row group, comma-separated; 'max' for the largest claim")
    ap.add_argument("--kind", choices=["nulls", "one-value", "mixed"], default="nulls")
    ap.add_argument("--pad-to", type=int, default=0)
    ap.add_argument("--runs", help="also write the runs of every chunk to this JSON file")
    args = ap.parse_args()
    counts = [max_claim(args.pad_to) if r == "max" else int(r) for r in args.rows.split(",")]
    data, layout = forge(counts, args.kind, args.pad_to)
    with open(args.path, "wb") as f:
        f.write(data)
    if args.runs:
        with open(args.runs, "w", encoding="utf-8") as f:
            json.dump(layout, f)
    print(f"{args.path}: {len(data)} bytes, row groups of {counts} rows")


if __name__ == "__main__":
    main()
