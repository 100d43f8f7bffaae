// Provider module `file`: file extensions, names and paths built from English
// words, media types, and Unix block devices and partitions. Built-in tables
// only; the locale is ignored.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "providers/tables.hpp"

namespace vantor::providers::algo::file {
namespace {

using Category = std::span<const std::string_view>;

// A category is drawn first and an entry of it second, so every category has
// the same weight whatever its length.
constexpr std::array<std::string_view, 3> AUDIO_EXTENSIONS = {"flac", "mp3", "wav"};
constexpr std::array<std::string_view, 6> IMAGE_EXTENSIONS = {"bmp", "gif", "jpeg", "jpg", "png", "tiff"};
constexpr std::array<std::string_view, 13> OFFICE_EXTENSIONS = {
    "doc", "docx", "xls", "xlsx", "ppt", "pptx", "odt", "ods", "odp", "pages", "numbers", "key", "pdf"};
constexpr std::array<std::string_view, 6> TEXT_EXTENSIONS = {"css", "csv", "html", "js", "json", "txt"};
constexpr std::array<std::string_view, 4> VIDEO_EXTENSIONS = {"mp4", "avi", "mov", "webm"};

constexpr std::array<Category, 5> FILE_EXTENSIONS = {
    AUDIO_EXTENSIONS, IMAGE_EXTENSIONS, OFFICE_EXTENSIONS, TEXT_EXTENSIONS, VIDEO_EXTENSIONS};

constexpr std::array<std::string_view, 19> APPLICATION_TYPES = {
    "application/atom+xml",   "application/ecmascript", "application/EDI-X12",    "application/EDIFACT",
    "application/json",       "application/javascript", "application/octet-stream", "application/ogg",
    "application/pdf",        "application/postscript", "application/rdf+xml",    "application/rss+xml",
    "application/soap+xml",   "application/font-woff",  "application/xhtml+xml",  "application/xml-dtd",
    "application/xop+xml",    "application/zip",        "application/gzip"};
constexpr std::array<std::string_view, 9> AUDIO_TYPES = {
    "audio/basic", "audio/L24",    "audio/mp4",              "audio/mpeg",    "audio/ogg",
    "audio/vorbis", "audio/vnd.rn-realaudio", "audio/vnd.wave", "audio/webm"};
constexpr std::array<std::string_view, 7> IMAGE_TYPES = {
    "image/gif", "image/jpeg", "image/pjpeg", "image/png", "image/svg+xml", "image/tiff", "image/vnd.microsoft.icon"};
constexpr std::array<std::string_view, 4> MESSAGE_TYPES = {
    "message/http", "message/imdn+xml", "message/partial", "message/rfc822"};
constexpr std::array<std::string_view, 7> MODEL_TYPES = {
    "model/example", "model/iges", "model/mesh", "model/vrml", "model/x3d+binary", "model/x3d+vrml", "model/x3d+xml"};
constexpr std::array<std::string_view, 6> MULTIPART_TYPES = {
    "multipart/mixed",     "multipart/alternative", "multipart/related",
    "multipart/form-data", "multipart/signed",      "multipart/encrypted"};
constexpr std::array<std::string_view, 8> TEXT_TYPES = {
    "text/cmd", "text/css", "text/csv", "text/html", "text/javascript", "text/plain", "text/vcard", "text/xml"};
constexpr std::array<std::string_view, 8> VIDEO_TYPES = {
    "video/mpeg", "video/mp4",        "video/ogg",      "video/quicktime",
    "video/webm", "video/x-matroska", "video/x-ms-wmv", "video/x-flv"};

// Eight categories, so the category draw is masked with & 7.
constexpr std::array<Category, 8> MIME_TYPES = {APPLICATION_TYPES, AUDIO_TYPES, IMAGE_TYPES, MESSAGE_TYPES,
                                                MODEL_TYPES,       MULTIPART_TYPES, TEXT_TYPES, VIDEO_TYPES};

constexpr std::array<std::string_view, 3> UNIX_DEVICE_PREFIXES = {"sd", "vd", "xvd"};
constexpr std::string_view SMALL_LETTERS = "abcdefghijklmnopqrstuvwxyz";

constexpr NameTable NAMES(FORMATTERS);

std::string_view extension(rng::Rng& rng) {
  const Category category = rng.pick(FILE_EXTENSIONS);
  return rng.pick(category);
}

std::string file_name(rng::Rng& rng) {
  const std::string_view word = rng.pick(WORDS);
  const std::string_view ext = extension(rng);
  std::string out;
  out.reserve(word.size() + 1 + ext.size());
  out.append(word).append(".").append(ext);
  return out;
}

// The directory word is drawn last but stands first.
std::string file_path(rng::Rng& rng) {
  const std::string_view file_word = rng.pick(WORDS);
  const std::string_view ext = extension(rng);
  const std::string_view dir_word = rng.pick(WORDS);
  std::string out;
  out.reserve(dir_word.size() + file_word.size() + ext.size() + 3);
  out.append("/").append(dir_word).append("/").append(file_word).append(".").append(ext);
  return out;
}

std::string mime_type(rng::Rng& rng) {
  const Category category = MIME_TYPES[rng.next_u64() & 7U];
  return std::string(rng.pick(category));
}

std::string unix_device(rng::Rng& rng) {
  const std::string_view prefix = rng.pick(UNIX_DEVICE_PREFIXES);
  const char letter = rng.pick(SMALL_LETTERS);
  std::string out = "/dev/";
  out.append(prefix).push_back(letter);
  return out;
}

std::string unix_partition(rng::Rng& rng) {
  std::string out = unix_device(rng);
  out.push_back(rng.digit());
  return out;
}

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["file_extension"]: return std::string(extension(rng));
    case NAMES["file_name"]: return file_name(rng);
    case NAMES["file_path"]: return file_path(rng);
    case NAMES["mime_type"]: return mime_type(rng);
    case NAMES["unix_device"]: return unix_device(rng);
    case NAMES["unix_partition"]: return unix_partition(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::file
