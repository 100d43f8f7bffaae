// Decoders for Parquet's integer encodings: the RLE/bit-packed hybrid (levels,
// dictionary indices, booleans), DELTA_BINARY_PACKED, and the CRC32 of pages.
// Every decoder works on a bounded span and throws Error when it runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor::parquet::detail {

// Unpacks `groups` groups of eight little-endian bit-packed values of `bit_width`
// bits (0..32) each, reading exactly groups * bit_width bytes.
void unpack_u32(const std::uint8_t* in, std::size_t groups, int bit_width, std::uint32_t* out);
void unpack_u8(const std::uint8_t* in, std::size_t groups, int bit_width, std::uint8_t* out);

// The RLE/bit-packed hybrid of `bit_width` bits (0..32) over [data, data+size).
class HybridDecoder {
 public:
  HybridDecoder(const std::uint8_t* data, std::size_t size, int bit_width);

  HybridDecoder() : HybridDecoder(nullptr, 0, 0) {}

  // Decodes exactly n values; throws when the data ends first.
  void get(std::uint32_t* out, std::size_t n);
  void get(std::uint8_t* out, std::size_t n);
  // The next stretch of at most n (n >= 1) values, `count` long (at least 1):
  // a run of one value (true; nothing is written, the value is `value`) or
  // values written to out (false). Long runs cost nothing per value.
  bool stretch(std::uint32_t* out, std::size_t n, std::size_t& count, std::uint32_t& value);
  bool stretch(std::uint8_t* out, std::size_t n, std::size_t& count, std::uint32_t& value);
  // Passes over n values without decoding them; throws when the data ends first.
  void skip(std::size_t n);
  // Passes over n values, returning how many equal `value`; `top` becomes
  // the largest value seen if that is above it. One-bit values are counted
  // from their bytes, without unpacking.
  std::size_t count(std::size_t n, std::uint32_t value, std::uint32_t& top);
  // Bytes of runs not yet started. Writers end the data with the last run
  // they need, so leftovers after the last value mean misread data.
  std::size_t unread() const { return static_cast<std::size_t>(end_ - p_); }

 private:
  template <class T>
  void get_impl(T* out, std::size_t n);
  template <class T>
  bool stretch_impl(T* out, std::size_t n, std::size_t& count, std::uint32_t& value);
  void load_group();
  bool next_run();

  const std::uint8_t* p_;
  const std::uint8_t* end_;
  int bit_width_;
  std::size_t rle_left_ = 0;
  std::uint32_t rle_value_ = 0;
  // Bit-packed run: values left and where the next group starts.
  std::size_t packed_left_ = 0;
  const std::uint8_t* packed_ = nullptr;
  const std::uint8_t* packed_end_ = nullptr;
  // One group decoded ahead when a request ends inside it.
  std::uint32_t group_[8] = {};
  std::size_t group_pos_ = 0;
  std::size_t group_len_ = 0;
};

// DELTA_BINARY_PACKED over [data, data+size). Values are produced as 64-bit
// integers with wrapping arithmetic; INT32 columns take the low 32 bits.
class DeltaDecoder {
 public:
  DeltaDecoder(const std::uint8_t* data, std::size_t size);

  std::uint64_t total() const { return total_; }
  // Decodes the next n values (n no more than the values left).
  void get(std::int64_t* out, std::size_t n);
  // Where the encoded values end; valid once every value has been read.
  const std::uint8_t* end_of_values() const { return p_; }

 private:
  void start_block();
  void load_miniblock();

  const std::uint8_t* p_;
  const std::uint8_t* end_;
  std::uint64_t block_size_ = 0;
  std::uint64_t miniblocks_ = 0;
  std::uint64_t per_miniblock_ = 0;
  std::uint64_t total_ = 0;
  std::uint64_t left_ = 0;  // values not yet returned
  std::uint64_t last_ = 0;
  bool first_pending_ = true;
  std::uint64_t min_delta_ = 0;
  const std::uint8_t* widths_ = nullptr;
  std::uint64_t miniblock_index_ = 0;
  // Current miniblock's unpacked deltas.
  std::vector<std::uint64_t> buffer_;
  std::vector<std::uint32_t> narrow_;
  std::size_t buffer_pos_ = 0;
  std::size_t buffer_len_ = 0;
};

std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

}  // namespace vantor::parquet::detail
