// Opening a file, deriving the column types, and handing out record batches
// of at most batch_rows rows, each within one row group.
#include "parquet/reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

#include "parquet/arrow_schema.hpp"
#include "parquet/detail.hpp"
#include "parquet/pages.hpp"
#include "parquet/thrift.hpp"

namespace vantor::parquet {

namespace detail {

std::string physical_name(int physical) {
  static constexpr const char* kNames[] = {"BOOLEAN", "INT32",  "INT64",      "INT96",
                                           "FLOAT",   "DOUBLE", "BYTE_ARRAY", "FIXED_LEN_BYTE_ARRAY"};
  if (physical >= 0 && physical < 8) return kNames[physical];
  return "physical type " + std::to_string(physical);
}

std::string encoding_name(int encoding) {
  static constexpr const char* kNames[] = {"PLAIN",
                                           "GROUP_VAR_INT",
                                           "PLAIN_DICTIONARY",
                                           "RLE",
                                           "BIT_PACKED",
                                           "DELTA_BINARY_PACKED",
                                           "DELTA_LENGTH_BYTE_ARRAY",
                                           "DELTA_BYTE_ARRAY",
                                           "RLE_DICTIONARY",
                                           "BYTE_STREAM_SPLIT"};
  if (encoding >= 0 && encoding < 10) return kNames[encoding];
  return "encoding " + std::to_string(encoding);
}

std::string codec_name(int codec) {
  static constexpr const char* kNames[] = {"UNCOMPRESSED", "SNAPPY", "GZIP", "LZO",
                                           "BROTLI",       "LZ4",    "ZSTD", "LZ4_RAW"};
  if (codec >= 0 && codec < 8) return kNames[codec];
  return "codec " + std::to_string(codec);
}

}  // namespace detail

std::string_view column_type_name(ColumnType type) {
  switch (type) {
    case ColumnType::Utf8: return "utf8";
    case ColumnType::LargeUtf8: return "large_utf8";
    case ColumnType::Utf8View: return "utf8_view";
    case ColumnType::Binary: return "binary";
    case ColumnType::LargeBinary: return "large_binary";
    case ColumnType::Dictionary: return "dictionary";
    case ColumnType::Float32: return "float32";
    case ColumnType::Float64: return "float64";
    case ColumnType::Boolean: return "bool";
    case ColumnType::Int8: return "int8";
    case ColumnType::Int16: return "int16";
    case ColumnType::Int32: return "int32";
    case ColumnType::Int64: return "int64";
    case ColumnType::UInt8: return "uint8";
    case ColumnType::UInt16: return "uint16";
    case ColumnType::UInt32: return "uint32";
    case ColumnType::UInt64: return "uint64";
    case ColumnType::Other: return "other";
  }
  return "other";
}

namespace {

using detail::Buffer;
using detail::fail;
using detail::Physical;
using detail::Source;

class FileSource final : public Source {
 public:
  static std::unique_ptr<FileSource> open(const std::string& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) fail("cannot open file: " + std::string(std::strerror(errno)));
    auto src = std::unique_ptr<FileSource>(new FileSource(fd));
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail("cannot read file status: " + std::string(std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) fail("not a regular file");
    src->size_ = static_cast<std::uint64_t>(st.st_size);
    return src;
  }
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t size() const override { return size_; }

  const std::uint8_t* read(std::uint64_t offset, std::size_t n, Buffer& buf) override {
    std::uint8_t* dst = buf.reserve(std::max<std::size_t>(n, 1));
    std::size_t done = 0;
    while (done < n) {
      const ssize_t got = ::pread(fd_, dst + done, n - done, static_cast<off_t>(offset + done));
      if (got < 0) {
        if (errno == EINTR) continue;
        fail("read failed: " + std::string(std::strerror(errno)));
      }
      if (got == 0) fail("the file ended early; was it changed while being read?");
      done += static_cast<std::size_t>(got);
    }
    return dst;
  }

 private:
  explicit FileSource(int fd) : fd_(fd) {}
  int fd_;
  std::uint64_t size_ = 0;
};

class MemorySource final : public Source {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  const std::uint8_t* read(std::uint64_t offset, std::size_t, Buffer&) override {
    return reinterpret_cast<const std::uint8_t*>(bytes_.data()) + offset;
  }

 private:
  std::string bytes_;
};

struct TopField {
  std::string name;
  ColumnType type = ColumnType::Other;
  ColumnType value_type = ColumnType::Other;
  int key_bits = 0;
  bool key_signed = true;
  bool flat = false;
  std::size_t leaf = 0;  // its leaf, when flat
};

// The type an Arrow reader gives a column from its Parquet types alone.
ColumnType parquet_type(const detail::SchemaElement& e) {
  const detail::LogicalType& lt = e.logical;
  const int ct = e.converted_type;
  auto int_type = [](int bits, bool is_signed) {
    switch (bits) {
      case 8: return is_signed ? ColumnType::Int8 : ColumnType::UInt8;
      case 16: return is_signed ? ColumnType::Int16 : ColumnType::UInt16;
      case 32: return is_signed ? ColumnType::Int32 : ColumnType::UInt32;
      case 64: return is_signed ? ColumnType::Int64 : ColumnType::UInt64;
      default: return ColumnType::Other;
    }
  };
  switch (static_cast<Physical>(e.type)) {
    case Physical::Boolean:
      return ColumnType::Boolean;
    case Physical::Float:
      return lt.kind == 0 ? ColumnType::Float32 : ColumnType::Other;
    case Physical::Double:
      return lt.kind == 0 ? ColumnType::Float64 : ColumnType::Other;
    case Physical::Int32:
    case Physical::Int64: {
      const bool wide = e.type == static_cast<int>(Physical::Int64);
      if (lt.kind == 10) return int_type(lt.int_bit_width, lt.int_signed);
      if (lt.kind != 0) return ColumnType::Other;  // dates, times, decimals, ...
      switch (ct) {
        case -1: return wide ? ColumnType::Int64 : ColumnType::Int32;
        case 11: return ColumnType::UInt8;
        case 12: return ColumnType::UInt16;
        case 13: return ColumnType::UInt32;
        case 14: return ColumnType::UInt64;
        case 15: return ColumnType::Int8;
        case 16: return ColumnType::Int16;
        case 17: return ColumnType::Int32;
        case 18: return ColumnType::Int64;
        default: return ColumnType::Other;
      }
    }
    case Physical::ByteArray:
      // STRING, ENUM and JSON annotations (logical or converted) are text.
      if (lt.kind == 1 || lt.kind == 4 || lt.kind == 12) return ColumnType::Utf8;
      if (lt.kind == 13) return ColumnType::Binary;
      if (lt.kind != 0) return ColumnType::Other;
      if (ct == 0 || ct == 4 || ct == 19) return ColumnType::Utf8;
      if (ct == -1 || ct == 20) return ColumnType::Binary;
      return ColumnType::Other;
    default:
      return ColumnType::Other;
  }
}

// Whether an embedded Arrow type can be read from this physical type.
bool fits(ColumnType t, Physical p) {
  switch (t) {
    case ColumnType::Utf8:
    case ColumnType::LargeUtf8:
    case ColumnType::Utf8View:
    case ColumnType::Binary:
    case ColumnType::LargeBinary:
      return p == Physical::ByteArray;
    case ColumnType::Float32:
      return p == Physical::Float;
    case ColumnType::Float64:
      return p == Physical::Double;
    case ColumnType::Boolean:
      return p == Physical::Boolean;
    case ColumnType::Int8:
    case ColumnType::Int16:
    case ColumnType::Int32:
    case ColumnType::UInt8:
    case ColumnType::UInt16:
    case ColumnType::UInt32:
      return p == Physical::Int32;
    case ColumnType::Int64:
    case ColumnType::UInt64:
      return p == Physical::Int64;
    case ColumnType::Other:
      return true;
    case ColumnType::Dictionary:
      return false;
  }
  return false;
}

std::string dotted(const std::vector<std::string>& path) {
  std::string s;
  for (const auto& part : path) {
    if (!s.empty()) s += '.';
    s += part;
  }
  return s;
}

}  // namespace

struct Reader::Impl {
  explicit Impl(std::unique_ptr<Source> s)
      : src(std::move(s)), limits(detail::Limits::for_file_size(static_cast<std::int64_t>(src->size()))) {
    workers.push_back(std::make_unique<detail::Scratch>());
  }

  static std::unique_ptr<Impl> create(std::unique_ptr<Source> src);
  void load_footer();
  void build_schema();
  void walk(std::size_t& idx, int depth, int def, int rep, std::vector<std::string>& path, std::size_t top);
  void apply_arrow_schema();
  void check_row_groups();
  // Byte range of a column chunk inside the file.
  void chunk_range(const detail::ColumnMetaData& m, std::uint64_t& start, std::uint64_t& len) const;
  // One leaf's part of a batch of `rows` rows of the current row group.
  void decode_leaf(detail::Scratch& w, std::size_t l, std::int64_t rows, RecordBatch& out, detail::Budget& budget);
  std::size_t threads_for(const detail::RowGroup& rg) const;
  void decode_batch(std::int64_t rows, RecordBatch& out);
  void trim(RecordBatch& out) const;
  // Each leaf's failure, if any.
  std::vector<std::exception_ptr> decode_parallel(std::size_t threads, std::int64_t rows, RecordBatch& out,
                                                  detail::Budget& budget);
  // Adds leaf l's expansion to the batch's running total, in column order;
  // throws at the first column that takes it past the budget.
  void charge(std::size_t l, std::uint64_t& total, const detail::Budget& budget) const;

  std::unique_ptr<Source> src;
  detail::Limits limits;
  std::vector<std::unique_ptr<detail::Scratch>> workers;  // the first one is the calling thread's
  unsigned threads = 1;  // the engine itself starts no threads
  std::int64_t batch_rows = 65536;  // see create()
  bool keep_dictionaries = false;
  std::uint64_t expanded = 0;  // bytes of strings expanded by the batches so far
  Buffer buffer;
  std::uint64_t data_end = 0;  // where the footer starts
  detail::FileMetaData md;
  std::vector<Field> schema;
  std::vector<TopField> fields;
  std::vector<detail::LeafPlan> leaves;
  std::vector<std::size_t> leaf_field;
  // One per leaf, each holding its place in the current row group.
  std::vector<std::unique_ptr<detail::ChunkDecoder>> decoders;
  std::size_t next_group = 0;
  // The row group being read: its index, and its rows not yet handed out.
  bool in_group = false;
  std::size_t group = 0;
  std::int64_t group_rows_left = 0;
  bool group_started = false;  // its chunks have been started
};

void Reader::Impl::load_footer() {
  const std::uint64_t size = src->size();
  if (size < 12) fail("a file of " + std::to_string(size) + " bytes is too small to be a Parquet file");
  std::uint8_t head[4];
  std::uint8_t tail[8];
  std::memcpy(head, src->read(0, 4, buffer), 4);
  std::memcpy(tail, src->read(size - 8, 8, buffer), 8);
  if (std::memcmp(tail + 4, "PARE", 4) == 0) fail("encrypted Parquet files are not supported");
  if (std::memcmp(head, "PAR1", 4) != 0 || std::memcmp(tail + 4, "PAR1", 4) != 0) {
    fail("not a Parquet file (the magic bytes are missing)");
  }
  const std::uint32_t footer = detail::load_u32(tail);
  if (footer > size - 12) fail("footer length " + std::to_string(footer) + " exceeds the file");
  data_end = size - 8 - footer;
  md = detail::parse_file_metadata(src->read(data_end, footer, buffer), footer);
  if (md.encrypted) fail("encrypted Parquet files are not supported");
}

void Reader::Impl::walk(std::size_t& idx, int depth, int def, int rep, std::vector<std::string>& path,
                        std::size_t top) {
  // Real schemas nest a handful of levels; the cap also keeps levels in a byte.
  if (depth > 64) fail("schema nested too deeply");
  if (idx >= md.schema.size()) fail("schema tree ends early");
  const detail::SchemaElement& e = md.schema[idx++];
  switch (e.repetition) {
    case 0:
      break;
    case 1:
      ++def;
      break;
    case 2:
      ++def;
      ++rep;
      break;
    default:
      fail("schema element '" + e.name + "' has an unknown repetition");
  }
  path.push_back(e.name);
  if (depth == 1) {
    TopField f;
    f.name = e.name;
    fields.push_back(std::move(f));
  }
  if (e.num_children < 0) {
    if (e.type < 0 || e.type > 7) fail("column '" + dotted(path) + "' has no valid physical type");
    const auto physical = static_cast<Physical>(e.type);
    if (physical == Physical::FixedLenByteArray && (e.type_length < 1 || e.type_length > (1 << 24))) {
      fail("column '" + dotted(path) + "' has an invalid fixed length");
    }
    detail::LeafPlan plan;
    plan.name = dotted(path);
    plan.physical = physical;
    plan.type_length = e.type_length;
    plan.max_def = def;
    plan.max_rep = rep;
    plan.flat = depth == 1 && rep == 0;
    if (plan.flat) {
      fields[top].flat = true;
      fields[top].leaf = leaves.size();
      fields[top].type = parquet_type(e);
    }
    leaves.push_back(std::move(plan));
    leaf_field.push_back(top);
  } else {
    for (int k = 0; k < e.num_children; ++k) walk(idx, depth + 1, def, rep, path, top);
  }
  path.pop_back();
}

void Reader::Impl::build_schema() {
  if (md.schema.empty()) fail("the schema is empty");
  const detail::SchemaElement& root = md.schema[0];
  if (root.num_children < 0) fail("the schema root is not a group");
  std::size_t idx = 1;
  std::vector<std::string> path;
  for (int c = 0; c < root.num_children; ++c) walk(idx, 1, 0, 0, path, fields.size());
  if (idx != md.schema.size()) fail("the schema has elements outside its tree");
  apply_arrow_schema();
  for (std::size_t l = 0; l < leaves.size(); ++l) {
    detail::LeafPlan& plan = leaves[l];
    if (!plan.flat) continue;
    const TopField& f = fields[leaf_field[l]];
    plan.dictionary_out = f.type == ColumnType::Dictionary;
    plan.zero_extend = (plan.dictionary_out ? f.value_type : f.type) == ColumnType::UInt32;
  }
  schema.reserve(fields.size());
  for (const TopField& f : fields) schema.push_back(Field{f.name, f.type});
}

void Reader::Impl::apply_arrow_schema() {
  const detail::KeyValue* entry = nullptr;
  for (const auto& kv : md.key_value_metadata) {
    if (kv.key == "ARROW:schema" && kv.value) entry = &kv;
  }
  if (entry == nullptr) return;
  const std::vector<detail::ArrowField> arrow = detail::decode_arrow_schema(*entry->value);
  if (arrow.size() != fields.size()) {
    fail("ARROW:schema has " + std::to_string(arrow.size()) + " fields, the Parquet schema " +
         std::to_string(fields.size()));
  }
  // The declared types decide, whatever the Parquet annotations say: a
  // dictionary of large strings is one (where Arrow's own reader would hand
  // back plain strings), and so are strings over byte arrays that carry no
  // UTF-8 annotation. A declared type that cannot be read from the stored
  // values (a string over numbers, say) leaves the column of no type we
  // hand out: it is decoded only to check it.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    TopField& f = fields[i];
    const detail::ArrowField& a = arrow[i];
    if (a.name != f.name) fail("ARROW:schema field '" + a.name + "' does not match column '" + f.name + "'");
    if (!f.flat) continue;
    const Physical p = leaves[f.leaf].physical;
    if (a.type == ColumnType::Dictionary) {
      if (fits(a.value_type, p)) {
        f.type = ColumnType::Dictionary;
        f.value_type = a.value_type;
        f.key_bits = a.key_bits;
        f.key_signed = a.key_signed;
      } else {
        f.type = ColumnType::Other;
      }
    } else {
      f.type = fits(a.type, p) ? a.type : ColumnType::Other;
    }
  }
}

void Reader::Impl::chunk_range(const detail::ColumnMetaData& m, std::uint64_t& start, std::uint64_t& len) const {
  // The chunk starts at its first page, the dictionary page when it has one.
  // A chunk of an empty row group may hold only a dictionary page, with the
  // data page offset left at 0.
  if (m.total_compressed_size == 0) {
    // No pages at all, as in an empty row group's boolean column.
    start = 0;
    len = 0;
    return;
  }
  std::int64_t first = m.data_page_offset;
  if (m.dictionary_page_offset > 0 && (first <= 0 || m.dictionary_page_offset < first)) {
    first = m.dictionary_page_offset;
  }
  if (first < 4 || static_cast<std::uint64_t>(first) > data_end || m.total_compressed_size < 0 ||
      static_cast<std::uint64_t>(m.total_compressed_size) > data_end - static_cast<std::uint64_t>(first)) {
    fail("column chunk lies outside the file's data");
  }
  start = static_cast<std::uint64_t>(first);
  len = static_cast<std::uint64_t>(m.total_compressed_size);
}

void Reader::Impl::check_row_groups() {
  std::int64_t total = 0;
  for (std::size_t g = 0; g < md.row_groups.size(); ++g) {
    const detail::RowGroup& rg = md.row_groups[g];
    const std::string where = " (row group " + std::to_string(g) + ")";
    if (rg.num_rows < 0 || rg.num_rows > limits.max_rows) fail("row count out of range" + where);
    if (rg.columns.size() != leaves.size()) {
      fail("row group " + std::to_string(g) + " has " + std::to_string(rg.columns.size()) + " columns, the schema " +
           std::to_string(leaves.size()));
    }
    for (std::size_t l = 0; l < leaves.size(); ++l) {
      const detail::ColumnChunk& c = rg.columns[l];
      const std::string col = " in column '" + leaves[l].name + "'" + where;
      if (c.encrypted) fail("encrypted column" + col);
      if (c.has_file_path) fail("column data in another file is not supported" + col);
      if (!c.has_meta_data) fail("column chunk without metadata" + col);
      if (c.meta.type != static_cast<int>(leaves[l].physical)) fail("physical type differs from the schema" + col);
      if (dotted(c.meta.path_in_schema) != leaves[l].name) fail("column path differs from the schema" + col);
      std::uint64_t start = 0;
      std::uint64_t len = 0;
      try {
        chunk_range(c.meta, start, len);
      } catch (const Error& e) {
        fail(e.what() + col);
      }
    }
    total += rg.num_rows;
  }
  if (total != md.num_rows) {
    fail("row groups hold " + std::to_string(total) + " rows, the file metadata says " + std::to_string(md.num_rows));
  }
  // Each term is at most the limit + 1, so neither sum can overflow before
  // it is caught.
  std::int64_t claimed = 0;
  for (const detail::RowGroup& rg : md.row_groups) {
    for (const detail::ColumnChunk& c : rg.columns) {
      if (c.meta.codec != detail::codec::ZSTD) continue;
      claimed += std::clamp<std::int64_t>(c.meta.total_uncompressed_size, 0, limits.max_decompressed + 1);
      if (claimed > limits.max_decompressed) {
        fail("the column chunks claim more than the " + std::to_string(limits.max_decompressed) +
             " decompressed bytes a file of this size can hold");
      }
    }
  }
  std::int64_t cells = 0;
  for (const detail::RowGroup& rg : md.row_groups) {
    for (const detail::ColumnChunk& c : rg.columns) {
      cells += std::clamp<std::int64_t>(std::max(rg.num_rows, c.meta.num_values), 0, limits.max_cells + 1);
      if (cells > limits.max_cells) {
        fail("the row groups claim more than the " + std::to_string(limits.max_cells) +
             " cells a file of this size can hold");
      }
    }
  }
}

void Reader::Impl::decode_leaf(detail::Scratch& w, std::size_t l, std::int64_t rows, RecordBatch& out,
                               detail::Budget& budget) {
  const detail::RowGroup& rg = md.row_groups[group];
  const detail::LeafPlan& plan = leaves[l];
  const detail::ColumnMetaData& meta = rg.columns[l].meta;
  detail::ChunkDecoder& decoder = *decoders[l];
  try {
    if (!group_started) {
      std::uint64_t start = 0;
      std::uint64_t len = 0;
      chunk_range(meta, start, len);
      decoder.start(plan, meta.codec, *src, start, static_cast<std::size_t>(len), rg.num_rows, meta.num_values,
                    meta.total_uncompressed_size);
    }
    if (rows > 0) {
      Column& c = out.columns[leaf_field[l]];
      const bool keep = keep_dictionaries && plan.flat && fields[leaf_field[l]].type == ColumnType::Utf8;
      if (decoder.read(rows, c, w, keep, budget)) {
        // Strings as a dictionary<int32, string> column would come.
        c.type = ColumnType::Dictionary;
        c.dictionary_key_bits = 32;
        c.dictionary_key_signed = true;
        c.dictionary_value_type = ColumnType::Utf8;
      }
    }
    if (rows == group_rows_left) decoder.finish(w);
  } catch (const Error& e) {
    fail(std::string(e.what()) + " in column '" + plan.name + "' (row group " + std::to_string(group) + ")");
  }
}

void Reader::Impl::charge(std::size_t l, std::uint64_t& total, const detail::Budget& budget) const {
  const std::uint64_t limit = budget.limit();
  // total is within the limit until the last call, so this cannot wrap.
  total += std::min(decoders[l]->expanded(), limit + 1);
  if (total <= limit) return;
  const auto batch_limit = static_cast<std::uint64_t>(limits.max_batch_expansion);
  const std::string what =
      limit == batch_limit
          ? std::to_string(batch_limit) + " bytes a batch of a file of this size may hold"
          : std::to_string(limits.max_expansion) + " bytes the batches of a file of this size may make";
  fail("expanded strings exceed the " + what + " in column '" + leaves[l].name + "' (row group " +
       std::to_string(group) + ")");
}

template <class T>
void release(T& v) {
  T().swap(v);
}

// A batch's columns keep their memory for the next batch, which then reuses
// it warm. Kept memory adds up over columns, though: one column's large
// batch, then another's in a later row group, and so on. So what is kept is
// bounded by what one batch may expand to, the largest buffers given back
// first; batches of files as writers make them stay far below.
void Reader::Impl::trim(RecordBatch& out) const {
  auto held = [](const Column& c) {
    return c.validity.capacity() + c.data.capacity() + 8 * c.offsets.capacity() + 4 * c.keys.capacity() +
           4 * c.floats.capacity() + 8 * c.doubles.capacity() + 8 * c.ints.capacity();
  };
  std::vector<std::pair<std::size_t, Column*>> sizes;
  std::size_t total = 0;
  for (Column& c : out.columns) {
    sizes.emplace_back(held(c), &c);
    total += sizes.back().first;
  }
  const auto keep = static_cast<std::size_t>(limits.max_batch_expansion);
  if (total <= keep) return;
  std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [bytes, c] : sizes) {
    if (total <= keep) break;
    release(c->validity);
    release(c->offsets);
    release(c->data);
    release(c->keys);
    release(c->floats);
    release(c->doubles);
    release(c->ints);
    total -= bytes;
  }
}

// The columns of one batch, on one thread or several. A failure is the first
// in column order: a column's own (damage, limits), or the first column whose
// expansion takes the batch's total past its budget.
void Reader::Impl::decode_batch(std::int64_t rows, RecordBatch& out) {
  const auto file_left = static_cast<std::uint64_t>(limits.max_expansion) - expanded;
  detail::Budget budget(std::min(static_cast<std::uint64_t>(limits.max_batch_expansion), file_left));
  std::uint64_t total = 0;
  const std::size_t count = threads_for(md.row_groups[group]);
  if (count > 1) {
    const std::vector<std::exception_ptr> errors = decode_parallel(count, rows, out, budget);
    for (std::size_t l = 0; l < leaves.size(); ++l) {
      if (errors[l]) std::rethrow_exception(errors[l]);
      charge(l, total, budget);
    }
  } else {
    for (std::size_t l = 0; l < leaves.size(); ++l) {
      decode_leaf(*workers[0], l, rows, out, budget);
      charge(l, total, budget);
    }
  }
  expanded += total;
}

std::size_t Reader::Impl::threads_for(const detail::RowGroup& rg) const {
  if (threads == 1 || leaves.size() < 2) return 1;
  std::size_t cap = threads;
  if (cap == 0) {
    // Starting threads costs tens of microseconds each: worth it only for
    // row groups of some size.
    std::int64_t bytes = 0;
    for (const detail::ColumnChunk& c : rg.columns) bytes += c.meta.total_compressed_size;
    if (bytes < (std::int64_t{1} << 20)) return 1;
    cap = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  }
  return std::min(cap, leaves.size());
}

// Each chunk decodes into its own Column (or its worker's scratch), so the
// chunks of a row group are independent; the largest go first.
std::vector<std::exception_ptr> Reader::Impl::decode_parallel(std::size_t count, std::int64_t rows, RecordBatch& out,
                                                              detail::Budget& budget) {
  const detail::RowGroup& rg = md.row_groups[group];
  std::vector<std::size_t> order(leaves.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return rg.columns[a].meta.total_compressed_size > rg.columns[b].meta.total_compressed_size;
  });
  while (workers.size() < count) workers.push_back(std::make_unique<detail::Scratch>());
  std::atomic<std::size_t> next_leaf{0};
  std::vector<std::exception_ptr> errors(leaves.size());
  auto run = [&](detail::Scratch* w) {
    for (;;) {
      const std::size_t k = next_leaf.fetch_add(1);
      if (k >= order.size()) return;
      try {
        decode_leaf(*w, order[k], rows, out, budget);
      } catch (...) {
        errors[order[k]] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(count - 1);
  for (std::size_t i = 1; i < count; ++i) {
    try {
      pool.emplace_back(run, workers[i].get());
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running share the work
    }
  }
  run(workers[0].get());
  for (std::thread& t : pool) t.join();
  return errors;
}

// ---------------------------------------------------------------------------

Reader::Reader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
Reader::~Reader() = default;

std::unique_ptr<Reader::Impl> Reader::Impl::create(std::unique_ptr<Source> src) {
  auto impl = std::make_unique<Impl>(std::move(src));
  impl->load_footer();
  impl->build_schema();
  impl->check_row_groups();
  // A batch holds 8 or more bytes per cell (offsets, numbers) whatever the
  // file: files of many columns get fewer rows per batch by default, so that
  // no batch is made of more than 2^22 cells.
  const auto flat = static_cast<std::int64_t>(
      std::count_if(impl->leaves.begin(), impl->leaves.end(), [](const detail::LeafPlan& p) { return p.flat; }));
  if (flat > 64) impl->batch_rows = std::max<std::int64_t>(1, (std::int64_t{1} << 22) / flat);
  impl->decoders.reserve(impl->leaves.size());
  for (std::size_t l = 0; l < impl->leaves.size(); ++l) {
    impl->decoders.push_back(std::make_unique<detail::ChunkDecoder>(impl->limits));
  }
  return impl;
}

Reader Reader::open(const std::string& path) { return Reader(Impl::create(FileSource::open(path))); }

Reader Reader::from_memory(std::string bytes) {
  return Reader(Impl::create(std::make_unique<MemorySource>(std::move(bytes))));
}

void Reader::set_threads(unsigned n) { impl_->threads = n; }

void Reader::set_keep_dictionaries(bool on) { impl_->keep_dictionaries = on; }

void Reader::set_batch_rows(std::int64_t n) {
  if (n < 1) throw Error("a batch holds at least one row, not " + std::to_string(n));
  impl_->batch_rows = n;
}

const std::vector<Field>& Reader::schema() const { return impl_->schema; }
std::int64_t Reader::num_rows() const { return impl_->md.num_rows; }
std::size_t Reader::num_row_groups() const { return impl_->md.row_groups.size(); }

bool Reader::next(RecordBatch& out) {
  Impl& m = *impl_;
  for (;;) {
    if (!m.in_group) {
      if (m.next_group == m.md.row_groups.size()) break;
      m.group = m.next_group++;
      m.group_rows_left = m.md.row_groups[m.group].num_rows;
      m.group_started = false;
      m.in_group = true;
    }
    const std::int64_t rows = std::min(m.batch_rows, m.group_rows_left);
    out.num_rows = rows;
    out.columns.resize(m.fields.size());
    m.trim(out);
    for (std::size_t f = 0; f < m.fields.size(); ++f) {
      const TopField& tf = m.fields[f];
      Column& c = out.columns[f];
      c.name = tf.name;
      c.type = tf.type;
      c.dictionary_key_bits = tf.key_bits;
      c.dictionary_key_signed = tf.key_signed;
      c.dictionary_value_type = tf.value_type;
      if (!tf.flat) {
        // Nested columns are checked, not handed out.
        detail::clear_values(c);
        c.length = rows;
      }
    }
    try {
      m.decode_batch(rows, out);
    } catch (...) {
      // The row group is given up; a further call goes on with the next.
      m.in_group = false;
      throw;
    }
    m.group_started = true;
    m.group_rows_left -= rows;
    if (m.group_rows_left == 0) m.in_group = false;
    if (rows == 0) continue;  // checked; an empty batch tells nothing
    return true;
  }
  out.num_rows = 0;
  out.columns.clear();
  return false;
}

const Column& RecordBatch::column(std::string_view name) const {
  for (const Column& c : columns) {
    if (c.name == name) return c;
  }
  throw Error("column '" + std::string(name) + "' not found in schema");
}

}  // namespace vantor::parquet
