// Internal pieces of the Parquet reader shared between its source files. Not
// part of the interface: only reader.hpp is.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "parquet/reader.hpp"

namespace vantor::parquet::detail {

[[noreturn]] inline void fail(const std::string& message) { throw Error(message); }

// Little-endian loads from unaligned memory; the caller has checked the bounds.
inline std::uint32_t load_u32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline std::uint64_t load_u64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Parquet enums, with the values of the format's Thrift definitions.
enum class Physical : std::int8_t {
  Boolean = 0,
  Int32 = 1,
  Int64 = 2,
  Int96 = 3,
  Float = 4,
  Double = 5,
  ByteArray = 6,
  FixedLenByteArray = 7,
};

namespace encoding {
inline constexpr int PLAIN = 0;
inline constexpr int PLAIN_DICTIONARY = 2;
inline constexpr int RLE = 3;
inline constexpr int BIT_PACKED = 4;
inline constexpr int DELTA_BINARY_PACKED = 5;
inline constexpr int DELTA_LENGTH_BYTE_ARRAY = 6;
inline constexpr int DELTA_BYTE_ARRAY = 7;
inline constexpr int RLE_DICTIONARY = 8;
inline constexpr int BYTE_STREAM_SPLIT = 9;
}  // namespace encoding

namespace codec {
inline constexpr int UNCOMPRESSED = 0;
inline constexpr int ZSTD = 6;
}  // namespace codec

namespace page_type {
inline constexpr int DATA_PAGE = 0;
inline constexpr int INDEX_PAGE = 1;
inline constexpr int DICTIONARY_PAGE = 2;
inline constexpr int DATA_PAGE_V2 = 3;
}  // namespace page_type

std::string physical_name(int physical);
std::string encoding_name(int encoding);
std::string codec_name(int codec);

// How much one damaged file may make us allocate. Real files stay far below
// these; a few bytes of forged header must not buy gigabytes.
struct Limits {
  // Rows (and level entries) one column chunk may decode.
  std::int64_t max_rows = 0;
  // Bytes of strings one column chunk may produce after dictionary expansion.
  std::int64_t max_output_bytes = 0;
  // Cells (rows, or levels where there are more, summed over every column
  // chunk) the whole file may decode. Batches bound the memory a claim can
  // buy, this the time: a run of nulls costs a few bytes whatever its
  // length, but every row it claims is still handed out. Files as writers
  // make them hold far more than a byte per 8192 cells over the whole file,
  // even where some columns are nothing but nulls.
  std::int64_t max_cells = 0;
  // Decompressed bytes the zstd column chunks of the file may claim in all
  // (their metadata's uncompressed sizes, which each chunk's pages are held
  // to). Pages are what a reader holds while it reads them, and what plain
  // values are copied from, so this bounds both; writers' pages compress a
  // few times, rarely past 32, and small files get 32 MiB whatever they hold.
  std::int64_t max_decompressed = 0;
  // Bytes of strings a batch's columns may make beyond what their pages
  // hold: values expanded from dictionaries (one value for many rows), the
  // dictionary each batch of a dictionary column carries, and values that
  // repeat their predecessor's prefix. Shared by the columns of a batch, so
  // one column may take it all; what pages hold is bounded above.
  std::int64_t max_batch_expansion = 0;
  // The same over the whole file. Memory is bounded by the batch's share
  // above; this bounds the time that expanding takes, however many batches
  // it is spread over: expanded bytes are written at some 5 GB/s, so a file
  // of 1 MiB takes a few seconds at most.
  std::int64_t max_expansion = 0;

  // Bytes one page may decompress to from `compressed` bytes. Writers make
  // pages of about 1 MiB, so any ratio fits under the 16 MiB; larger pages
  // compress like the data in them, far below 128. A zstd frame of RLE
  // blocks can claim 32768 times its size, which would buy 2 GiB for a
  // 64 KiB page.
  static std::int64_t max_page_bytes(std::int64_t compressed) { return (std::int64_t{1} << 24) + 128 * compressed; }

  static Limits for_file_size(std::int64_t file_size) {
    Limits l;
    l.max_rows = std::min<std::int64_t>(INT32_MAX, file_size * 1024 + (std::int64_t{1} << 20));
    l.max_output_bytes = std::min<std::int64_t>(std::int64_t{1} << 40,
                                                file_size * 4096 + (std::int64_t{1} << 26));
    l.max_cells = std::min<std::int64_t>(std::int64_t{1} << 50, file_size * 8192 + (std::int64_t{1} << 26));
    l.max_decompressed = std::min<std::int64_t>(std::int64_t{1} << 44, file_size * 32 + (std::int64_t{1} << 25));
    l.max_batch_expansion = std::min<std::int64_t>(std::int64_t{1} << 44, file_size * 16 + (std::int64_t{1} << 25));
    l.max_expansion = std::min<std::int64_t>(std::int64_t{1} << 48, file_size * 4096 + (std::int64_t{1} << 34));
    return l;
  }
};

}  // namespace vantor::parquet::detail
