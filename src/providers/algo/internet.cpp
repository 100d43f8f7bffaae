// Provider module `internet`: e-mail addresses, domains, user names, IP
// addresses, URLs and HTTP values.
#include "providers/algo/internet.hpp"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "locale.hpp"
#include "providers/algo/internet_ascii.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "text.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::internet {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// One entry of a locale list, or null (and no draw) when the chain has none.
// A reference into the store, so only the sanitised text is ever copied.
const std::string* pick_listed(rng::Rng& rng, std::string_view locale, std::string_view provider,
                               std::string_view field) {
  const std::vector<std::string>* list = Vantor::field_values(locale::engine(), locale, provider, field);
  if (list == nullptr) return nullptr;
  return &rng.pick(*list);
}

// The first run of text between Unicode white space, or the whole text when
// it holds nothing else.
std::string_view first_word(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int32_t>(text.size());
  std::int32_t start = -1;
  std::int32_t i = 0;
  while (i < n) {
    const std::int32_t at = i;
    UChar32 c;
    U8_NEXT(bytes, i, n, c);
    // A malformed byte is no white space; it only ends up dropped by sanitize.
    const bool space = c >= 0 && text::is_white_space(static_cast<char32_t>(c));
    if (start < 0) {
      if (!space) start = at;
    } else if (space) {
      return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
    }
  }
  if (start < 0) return text;
  return text.substr(static_cast<std::size_t>(start));
}

void append_octets(std::string& out, std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  fmt::format_to(std::back_inserter(out), "{}.{}.{}.{}", a, b, c, d);
}

void append_hex(std::string& out, std::uint64_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out.push_back(rng::HEX_LOWER[(value >> shift) & 15U]);
}

std::string joined(rng::Rng& rng, std::uint64_t count, const auto& table, char separator) {
  std::string out;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (i != 0) out.push_back(separator);
    out.append(rng.pick(table));
  }
  return out;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ipv4(rng::Rng& rng) {
  // Any first octet (multicast and reserved ones too); never 0 or 255 last.
  const std::uint64_t a = rng.below(255) + 1;
  const std::uint64_t b = rng.next_u64() & 255U;
  const std::uint64_t c = rng.next_u64() & 255U;
  const std::uint64_t d = rng.below(254) + 1;
  std::string out;
  append_octets(out, a, b, c, d);
  return out;
}

std::string ipv4_private(rng::Rng& rng) {
  const std::uint64_t block = rng.below(3);
  std::string out;
  if (block == 0) {
    const std::uint64_t b = rng.next_u64() & 255U;
    const std::uint64_t c = rng.next_u64() & 255U;
    const std::uint64_t d = rng.below(254) + 1;
    append_octets(out, 10, b, c, d);
  } else if (block == 1) {
    const std::uint64_t b = 16 + (rng.next_u64() & 15U);
    const std::uint64_t c = rng.next_u64() & 255U;
    const std::uint64_t d = rng.below(254) + 1;
    append_octets(out, 172, b, c, d);
  } else {
    const std::uint64_t c = rng.next_u64() & 255U;
    const std::uint64_t d = rng.below(254) + 1;
    append_octets(out, 192, 168, c, d);
  }
  return out;
}

std::string image_url(rng::Rng& rng) {
  const std::uint64_t width = rng.below(925) + 100;
  const std::uint64_t height = rng.below(925) + 100;
  const std::string_view tpl = rng.pick(IMAGE_URL_TEMPLATES);
  std::string sized = replace_all(std::string(tpl), "{width}", fmt::format("{}", width));
  return replace_all(std::move(sized), "{height}", fmt::format("{}", height));
}

std::string hostname(rng::Rng& rng, std::string_view locale) {
  const std::string_view prefix = rng.pick(HOSTNAME_PREFIXES);
  const std::uint64_t number = rng.below(99) + 1;
  const std::string domain = domain_name(rng, locale);
  return fmt::format("{}-{:02}.{}", prefix, number, domain);
}

// The two counts shared by the RIPE organisation id and the NIC handle, as
// a template of question marks (letters) and percent signs (digits 1 to 9).
std::string handle_template(rng::Rng& rng, std::string_view before, std::string_view after) {
  const std::uint64_t letters = rng.below(3) + 2;
  const std::uint64_t digits = rng.below(5) + 1;
  std::string tpl(before);
  tpl.append(letters, '?');
  tpl.append(digits, '%');
  tpl.append(after);
  return tpl;
}

std::string nic_handle(rng::Rng& rng) {
  const std::string tpl = handle_template(rng, "", "-FAKE");
  return text::to_upper(rng.bothify(tpl));
}

// The scheme and the optional "www." of url and uri, then the domain.
std::string site(rng::Rng& rng, std::string_view locale) {
  const bool https = rng.coin();
  const bool bare = rng.coin();
  const std::string domain = domain_name(rng, locale);
  return fmt::format("{}://{}{}", https ? "https" : "http", bare ? "" : "www.", domain);
}

std::string decimal(std::uint64_t n) { return fmt::format("{}", n); }

// The fixed words that stand in for a missing list also stand in for a name
// that leaves nothing once sanitised, so no address begins with its at sign.
constexpr std::string_view FALLBACK_FIRST = "user";
constexpr std::string_view FALLBACK_LAST = "name";
constexpr std::string_view FALLBACK_DOMAIN_WORD = "example";

// A name in ASCII, sanitised, or the fixed word when nothing is left.
std::string ascii_part(std::string_view locale, std::string_view name, std::string_view fallback) {
  // Most names are ASCII already: sanitised as they stand, with no copy.
  std::string part = is_ascii(name) ? sanitize(name) : sanitize(ascii_form(locale::engine(), locale, name));
  if (part.empty()) part = fallback;
  return part;
}

}  // namespace

std::string sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out.push_back(c);
    } else if (c == ' ' || c == '-' || c == '_') {
      out.push_back('-');
    }
    // Anything else, every byte of a non-ASCII character included, is dropped.
  }
  return out;
}

std::string domain_word(rng::Rng& rng, std::string_view locale) {
  const std::string* entry = pick_listed(rng, locale, "company", "companies");
  if (entry == nullptr) entry = pick_listed(rng, locale, "person", "last_names");
  // Only the first word of a company or surname names the domain: "Acme
  // Widgets Ltd" gives acme, "van der Berg" gives van.
  return ascii_part(locale, entry != nullptr ? first_word(*entry) : "", FALLBACK_DOMAIN_WORD);
}

std::string domain_name(rng::Rng& rng, std::string_view locale) {
  const std::string word = domain_word(rng, locale);
  const std::string_view tld = rng.pick(TLDS);
  return fmt::format("{}.{}", word, tld);
}

std::string user_name(rng::Rng& rng, std::string_view locale) {
  const std::string* first_entry = pick_listed(rng, locale, "person", "first_names");
  const std::string* last_entry = pick_listed(rng, locale, "person", "last_names");
  // Whole names, inner spaces becoming hyphens: "van der Berg" gives van-der-berg.
  const std::string first = ascii_part(locale, first_entry != nullptr ? std::string_view(*first_entry) : "", FALLBACK_FIRST);
  const std::string last = ascii_part(locale, last_entry != nullptr ? std::string_view(*last_entry) : "", FALLBACK_LAST);
  switch (rng.next_u64() & 3U) {
    case 0: return fmt::format("{}.{}", last, first);
    case 1: return fmt::format("{}.{}", first, last);
    case 2: {
      const std::uint64_t number = rng.below(90) + 10;
      return fmt::format("{}{}", first, number);
    }
    default: return first + last;
  }
}

// The addresses are not lower-cased at the end: every part is already
// lower-case ASCII (sanitised names and the lower-case tables).
std::string company_email(rng::Rng& rng, std::string_view locale) {
  const std::string user = user_name(rng, locale);
  const std::string domain = domain_name(rng, locale);
  return fmt::format("{}@{}", user, domain);
}

std::string safe_email(rng::Rng& rng, std::string_view locale) {
  const std::string user = user_name(rng, locale);
  const std::string_view domain = rng.pick(SAFE_DOMAINS);
  return fmt::format("{}@{}", user, domain);
}

std::string free_email(rng::Rng& rng, std::string_view locale) {
  const std::string user = user_name(rng, locale);
  const std::string_view domain = rng.pick(FREE_EMAIL_DOMAINS);
  return fmt::format("{}@{}", user, domain);
}

std::string dga(rng::Rng& rng) {
  std::uint64_t year = rng.below(9999) + 1;
  std::uint64_t month = rng.below(12) + 1;
  std::uint64_t day = rng.below(30) + 1;
  const std::string_view tld = rng.pick(TLDS);
  const std::uint64_t length = rng.below(62) + 2;
  // The masks keep the three below 2^49, 2^36 and 2^44: nothing overflows.
  std::string out;
  out.reserve(length + 1 + tld.size());
  for (std::uint64_t i = 0; i < length; ++i) {
    year = ((year & 0xFFFFFFF0U) << 17) ^ ((year ^ (year << 3)) >> 11);
    month = ((month & 0xFFFFFFF8U) << 4) ^ ((month ^ (month << 2)) >> 25);
    day = ((day & 0xFFFFFFFEU) << 12) ^ ((day ^ (day << 13)) >> 19);
    out.push_back(static_cast<char>('a' + (year ^ month ^ day) % 25));
  }
  out.push_back('.');
  out.append(tld);
  return out;
}

std::string url(rng::Rng& rng, std::string_view locale) { return site(rng, locale) + "/"; }

std::string uri(rng::Rng& rng, std::string_view locale) {
  const std::string host = site(rng, locale);
  const std::string path = uri_path(rng);
  const std::string page = uri_page(rng);
  const std::string extension = uri_extension(rng);
  return fmt::format("{}/{}/{}{}", host, path, page, extension);
}

std::string uri_page(rng::Rng& rng) { return std::string(rng.pick(URI_PAGES)); }

std::string uri_path(rng::Rng& rng) {
  const std::uint64_t count = rng.below(3) + 1;
  return joined(rng, count, URI_PATHS, '/');
}

std::string uri_extension(rng::Rng& rng) { return std::string(rng.pick(URI_EXTENSIONS)); }

std::string slug(rng::Rng& rng) {
  const std::uint64_t count = (rng.next_u64() & 3U) + 2;
  return joined(rng, count, SLUG_WORDS, '-');
}

std::string ipv4_public(rng::Rng& rng) {
  for (;;) {
    // Every attempt spends its four draws, rejected or not.
    const std::uint64_t a = rng.below(223) + 1;
    const std::uint64_t b = rng.next_u64() & 255U;
    const std::uint64_t c = rng.next_u64() & 255U;
    const std::uint64_t d = rng.below(254) + 1;
    const bool reserved = a == 10 || a == 127 || (a == 169 && b == 254) || (a == 172 && b >= 16 && b <= 31) ||
                          (a == 192 && (b == 0 || b == 168));
    if (reserved) continue;
    std::string out;
    append_octets(out, a, b, c, d);
    return out;
  }
}

std::string ipv6(rng::Rng& rng) {
  std::string out;
  out.reserve(39);
  for (int group = 0; group < 8; ++group) {
    if (group != 0) out.push_back(':');
    append_hex(out, rng.next_u64() & 0xFFFFU, 4);
  }
  return out;
}

std::string mac_address(rng::Rng& rng) {
  std::string out;
  out.reserve(17);
  // An even first octet: a unicast address.
  append_hex(out, (rng.next_u64() & 0x7FU) * 2, 2);
  for (int octet = 1; octet < 6; ++octet) {
    out.push_back(':');
    append_hex(out, rng.next_u64() & 0xFFU, 2);
  }
  return out;
}

std::string port_number(rng::Rng& rng) { return decimal(rng.next_u64() & 0xFFFFU); }
std::string port_number_system(rng::Rng& rng) { return decimal(rng.next_u64() & 0x3FFU); }
std::string port_number_user(rng::Rng& rng) { return decimal(rng.below(48128) + 1024); }
std::string port_number_dynamic(rng::Rng& rng) { return decimal(49152 + (rng.next_u64() & 0x3FFFU)); }

std::string http_method(rng::Rng& rng) { return std::string(rng.pick(HTTP_METHODS)); }
std::string http_status_code(rng::Rng& rng) { return decimal(rng.below(500) + 100); }

std::string ripe_id(rng::Rng& rng) {
  const std::string tpl = handle_template(rng, "ORG-", "-RIPE");
  // Digits first, then letters, although the letters stand first.
  const std::string numbered = rng.numerify(tpl);
  return text::to_upper(rng.lexify(numbered, rng::LETTERS));
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["email"]:
    case NAMES["ascii_email"]:
    case NAMES["company_email"]:
    case NAMES["ascii_company_email"]: return company_email(rng, locale);
    case NAMES["safe_email"]:
    case NAMES["ascii_safe_email"]: return safe_email(rng, locale);
    case NAMES["free_email"]:
    case NAMES["ascii_free_email"]: return free_email(rng, locale);
    case NAMES["user_name"]: return user_name(rng, locale);
    case NAMES["domain_word"]: return domain_word(rng, locale);
    case NAMES["domain_name"]: return domain_name(rng, locale);
    case NAMES["safe_domain_name"]: return std::string(rng.pick(SAFE_DOMAINS));
    case NAMES["free_email_domain"]: return std::string(rng.pick(FREE_EMAIL_DOMAINS));
    case NAMES["tld"]: return std::string(rng.pick(TLDS));
    case NAMES["dga"]: return dga(rng);
    case NAMES["url"]: return url(rng, locale);
    case NAMES["uri"]: return uri(rng, locale);
    case NAMES["uri_page"]: return uri_page(rng);
    case NAMES["uri_path"]: return uri_path(rng);
    case NAMES["uri_extension"]: return uri_extension(rng);
    case NAMES["slug"]: return slug(rng);
    case NAMES["image_url"]: return image_url(rng);
    case NAMES["hostname"]: return hostname(rng, locale);
    case NAMES["ipv4"]: return ipv4(rng);
    case NAMES["ipv4_public"]: return ipv4_public(rng);
    case NAMES["ipv4_private"]: return ipv4_private(rng);
    case NAMES["ipv4_network_class"]: return std::string(rng.pick(NETWORK_CLASSES));
    case NAMES["ipv6"]: return ipv6(rng);
    case NAMES["mac_address"]: return mac_address(rng);
    case NAMES["port_number"]: return port_number(rng);
    case NAMES["port_number_system"]: return port_number_system(rng);
    case NAMES["port_number_user"]: return port_number_user(rng);
    case NAMES["port_number_dynamic"]: return port_number_dynamic(rng);
    case NAMES["http_method"]: return http_method(rng);
    case NAMES["http_status_code"]: return http_status_code(rng);
    case NAMES["http_status_code_assigned"]: return decimal(rng.pick(HTTP_STATUS_CODES));
    case NAMES["iana_id"]: return decimal(rng.below(8888888) + 1);
    case NAMES["ripe_id"]: return ripe_id(rng);
    case NAMES["nic_handle"]: return nic_handle(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::internet
