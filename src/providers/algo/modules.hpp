// The 23 algorithmic provider modules, in the order the router asks them,
// each with the formatter names it owns. Each one's dispatch answers those
// names and none for every other name, without a draw or an allocation. The
// names live here rather than in the modules' own files so that the router can
// build its one table from name to module at compile time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rng.hpp"

namespace vantor::providers::algo {

// Every module's dispatch has this type.
using Dispatch = std::optional<std::string>(rng::Rng& rng, std::string_view locale, std::string_view name);

namespace barcode {
inline constexpr std::array<std::string_view, 11> FORMATTERS{
    "ean", "ean13", "ean8", "jan", "jan13", "jan8", "localized_ean", "localized_ean13", "localized_ean8", "upc_a",
    "upc_e"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace barcode

namespace credit_card {
inline constexpr std::array<std::string_view, 5> FORMATTERS{
    "credit_card_number", "credit_card_provider", "credit_card_expire", "credit_card_security_code",
    "credit_card_full"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace credit_card

namespace bank {
inline constexpr std::array<std::string_view, 6> FORMATTERS{"aba", "bban", "iban", "swift", "swift8", "swift11"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace bank

namespace color {
inline constexpr std::array<std::string_view, 11> FORMATTERS{
    "color", "hex_color", "rgb_color", "rgb_css_color", "safe_hex_color", "color_rgb", "color_rgb_float",
    "color_hsv", "color_hsl", "color_name", "safe_color_name"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace color

namespace currency {
inline constexpr std::array<std::string_view, 8> FORMATTERS{
    "currency", "currency_code", "currency_name", "currency_symbol", "cryptocurrency", "cryptocurrency_code",
    "cryptocurrency_name", "pricetag"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace currency

namespace company {
inline constexpr std::array<std::string_view, 2> FORMATTERS{"bs", "catch_phrase"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace company

namespace automotive {
inline constexpr std::array<std::string_view, 2> FORMATTERS{"license_plate", "vin"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace automotive

namespace internet {
inline constexpr std::array<std::string_view, 39> FORMATTERS{
    "email", "ascii_email", "company_email", "ascii_company_email", "safe_email", "ascii_safe_email", "free_email",
    "ascii_free_email", "user_name", "domain_word", "domain_name", "safe_domain_name", "free_email_domain", "tld",
    "dga", "url", "uri", "uri_page", "uri_path", "uri_extension", "slug", "image_url", "hostname", "ipv4",
    "ipv4_public", "ipv4_private", "ipv4_network_class", "ipv6", "mac_address", "port_number", "port_number_system",
    "port_number_user", "port_number_dynamic", "http_method", "http_status_code", "http_status_code_assigned",
    "iana_id", "ripe_id", "nic_handle"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace internet

namespace python {
inline constexpr std::array<std::string_view, 7> FORMATTERS{
    "pystr", "pyint", "pybool", "pyfloat", "pydecimal", "pytimezone", "pystr_format"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace python

namespace misc {
inline constexpr std::array<std::string_view, 16> FORMATTERS{
    "md5", "sha1", "sha256", "uuid1", "uuid4", "uuid7", "boolean", "null_boolean", "password",
    // the structured records
    "json", "xml", "csv", "tsv", "psv", "dsv", "fixed_width"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace misc

namespace file {
inline constexpr std::array<std::string_view, 6> FORMATTERS{
    "file_extension", "file_name", "file_path", "mime_type", "unix_device", "unix_partition"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace file

namespace isbn {
inline constexpr std::array<std::string_view, 2> FORMATTERS{"isbn10", "isbn13"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace isbn

namespace sbn {
inline constexpr std::array<std::string_view, 1> FORMATTERS{"sbn9"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace sbn

namespace phone_number {
inline constexpr std::array<std::string_view, 3> FORMATTERS{"phone_number", "msisdn", "country_calling_code"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace phone_number

namespace address {
inline constexpr std::array<std::string_view, 4> FORMATTERS{
    "postcode", "country_code", "current_country", "current_country_code"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace address

namespace lorem {
inline constexpr std::array<std::string_view, 8> FORMATTERS{
    "word", "words", "sentence", "sentences", "paragraph", "paragraphs", "text", "texts"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace lorem

namespace person {
inline constexpr std::array<std::string_view, 7> FORMATTERS{
    "name_male", "name_female", "name_nonbinary", "last_name_male", "last_name_female", "last_name_nonbinary",
    "suffix"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace person

namespace job {
inline constexpr std::array<std::string_view, 2> FORMATTERS{"job_male", "job_female"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace job

namespace geo {
inline constexpr std::array<std::string_view, 6> FORMATTERS{
    "latitude", "longitude", "coordinate", "latlng", "local_latlng", "location_on_land"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace geo

namespace doi {
inline constexpr std::array<std::string_view, 1> FORMATTERS{"doi"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace doi

namespace user_agent {
inline constexpr std::array<std::string_view, 9> FORMATTERS{
    "chrome", "firefox", "safari", "opera", "internet_explorer", "ios_platform_token", "mac_platform_token",
    "linux_platform_token", "android_platform_token"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace user_agent

namespace date_time {
inline constexpr std::array<std::string_view, 34> FORMATTERS{
    "date", "date_object", "year", "month", "month_name", "day_of_month", "day_of_week", "am_pm", "time",
    "time_object", "iso8601", "date_time", "date_time_ad", "unix_time", "time_delta", "timezone", "century",
    "date_of_birth", "past_date", "future_date", "past_datetime", "future_datetime", "date_between",
    "date_between_dates", "date_time_between", "date_time_between_dates", "date_this_year", "date_this_month",
    "date_time_this_year", "date_time_this_month", "date_this_decade", "date_time_this_decade", "date_this_century",
    "date_time_this_century"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace date_time

namespace passport {
inline constexpr std::array<std::string_view, 3> FORMATTERS{"passport_owner", "passport_dob", "passport_number"};
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);
}  // namespace passport

}  // namespace vantor::providers::algo
