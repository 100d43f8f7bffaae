#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "draws.hpp"
#include "locale_fixture.hpp"
#include "providers/algo/dispatch.hpp"
#include "providers/algo/internet.hpp"
#include "providers/algo/internet_ascii.hpp"
#include "providers/algo/modules.hpp"
#include "rng.hpp"
#include "text.hpp"

namespace internet = vantor::providers::algo::internet;
using vantor::rng::Rng;
using vantor::testing::advanced;
using vantor::testing::draws_between;

namespace {

// No "en_US" or "en" here, so a locale without a list meets the fixed
// fallback words; "zz" is not in the store at all.
const auto* const LOCALES = ::testing::AddGlobalTestEnvironment(new vantor::testing::LocaleFixture(R"json(
{
  "t_many": {
    "company": {"companies": ["Northwind Traders", "Blue Harbor Group", "Kestrel & Finch", "Ostrava Steel", "Lumen_Labs"]},
    "person": {"first_names": ["Olivia", "Noah", "Zoë", "Mateo-Luis", "Ava"],
               "last_names": ["García", "O'Brien", "Nguyen", "de la Cruz", "Smith", "Kowalski", "Müller"]}
  },
  "t_acme": {"company": {"companies": ["Acme Widgets Ltd"]}},
  "t_lead": {"company": {"companies": ["  Acme Widgets Ltd"]}},
  "t_wide": {"company": {"companies": ["\u3000\u2003Acme\u00a0Widgets"]}},
  "t_oneil": {"company": {"companies": ["O'Neil & Sons"]}},
  "t_spaces": {"company": {"companies": ["   "]}},
  "t_empty": {"company": {"companies": [""]}},
  "t_nolist": {"company": {"companies": []}, "person": {"last_names": ["Berg"]}},
  "t_people": {"person": {"first_names": ["Anna Maria"], "last_names": ["van der Berg"]}},
  "t_script": {"person": {"first_names": ["太郎"], "last_names": ["山田"]}},
  "t_symbols": {"person": {"first_names": ["★"], "last_names": ["☆"]}},
  "ja_T": {"person": {"first_names": ["太郎"], "last_names": ["山田"]},
           "internet": {"romanised_names": ["太郎\ttaro", "山田\tyamada", "山田太郎\tyamada-taro"]}},
  "ja_U": {"person": {"first_names": ["太郎"], "last_names": ["山田"]}}
}
)json"));

struct Pinned {
  std::string_view name;
  std::string_view value;
  std::uint64_t draws;
};

// Seed 1 in "t_many", worked out with a separate SplitMix64 model of the
// formatters.
constexpr Pinned PINNED[] = {
    {"email", "avaobrien@blue.net", 5},
    {"ascii_email", "avaobrien@blue.net", 5},
    {"company_email", "avaobrien@blue.net", 5},
    {"ascii_company_email", "avaobrien@blue.net", 5},
    {"safe_email", "avaobrien@example.com", 4},
    {"ascii_safe_email", "avaobrien@example.com", 4},
    {"free_email", "avaobrien@gmail.com", 4},
    {"ascii_free_email", "avaobrien@gmail.com", 4},
    {"user_name", "avaobrien", 3},
    {"domain_word", "lumen-labs", 1},
    {"domain_name", "lumen-labs.com", 2},
    {"safe_domain_name", "example.net", 1},
    {"free_email_domain", "yahoo.com", 1},
    {"tld", "org", 1},
    {"dga", "iuiwkvchaakuanofjbeswwjgoswunvaoyl.com", 5},
    {"url", "https://www.northwind.com/", 4},
    {"uri", "https://www.northwind.com/posts/posts/app/post.php", 10},
    {"uri_page", "register", 1},
    {"uri_path", "categories/explore", 3},
    {"uri_extension", ".jsp", 1},
    {"slug", "lorem-consectetur-adipiscing-sed-lorem", 6},
    {"image_url", "https://loremflickr.com/119/515", 3},
    {"hostname", "db-67.northwind.com", 4},
    {"ipv4", "35.94.11.2", 4},
    {"ipv4_public", "74.94.11.2", 4},
    {"ipv4_private", "172.30.11.2", 4},
    {"ipv4_network_class", "b", 1},
    {"ipv6", "ec67:555e:c90b:b5b9:0280:3ca5:8575:3da8", 8},
    {"mac_address", "ce:5e:0b:b9:80:a5", 6},
    {"port_number", "60519", 1},
    {"port_number_system", "103", 1},
    {"port_number_user", "3175", 1},
    {"port_number_dynamic", "60519", 1},
    {"http_method", "TRACE", 1},
    {"http_status_code", "119", 1},
    {"http_status_code_assigned", "426", 1},
    {"iana_id", "8864976", 1},
    {"ripe_id", "ORG-FCR3-RIPE", 6},
    {"nic_handle", "FCR3-FAKE", 6},
};
static_assert(std::size(PINNED) == 39);

// Seed 1 in a locale with no lists anywhere along its chain.
constexpr Pinned PINNED_WITHOUT_LISTS[] = {
    {"email", "username@example.com", 2},
    {"ascii_email", "username@example.com", 2},
    {"company_email", "username@example.com", 2},
    {"ascii_company_email", "username@example.com", 2},
    {"safe_email", "username@example.com", 2},
    {"ascii_safe_email", "username@example.com", 2},
    {"free_email", "username@gmail.com", 2},
    {"ascii_free_email", "username@gmail.com", 2},
    {"user_name", "username", 1},
    {"domain_word", "example", 0},
    {"domain_name", "example.org", 1},
};

// The names whose value depends on locale lists (through user names and domains).
const std::set<std::string_view> READS_LOCALE = {
    "email", "ascii_email", "company_email", "ascii_company_email", "safe_email", "ascii_safe_email",
    "free_email", "ascii_free_email", "user_name", "domain_word", "domain_name", "url", "uri", "hostname"};

std::string ask(Rng& rng, std::string_view name, std::string_view locale = "t_many") {
  auto value = internet::dispatch(rng, locale, name);
  EXPECT_TRUE(value.has_value()) << name;
  return value.value_or("");
}

std::uint64_t number(std::string_view s) {
  EXPECT_FALSE(s.empty());
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) << s;
  EXPECT_TRUE(s.size() == 1 || s[0] != '0') << s;  // no leading zeros
  return std::stoull(std::string(s));
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, from)) {
    out.emplace_back(s.substr(from, at - from));
    from = at + 1;
  }
  out.emplace_back(s.substr(from));
  return out;
}

std::vector<std::uint64_t> octets(std::string_view ip) {
  std::vector<std::uint64_t> out;
  for (const std::string& part : split(ip, '.')) out.push_back(number(part));
  EXPECT_EQ(out.size(), 4U) << ip;
  out.resize(4);
  return out;
}

bool is_lower_hex(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

template <typename Table>
bool contains(const Table& table, std::string_view value) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

constexpr int SEEDS = 3000;

}  // namespace

static_assert(std::is_sorted(internet::HTTP_STATUS_CODES.begin(), internet::HTTP_STATUS_CODES.end()));
static_assert(std::find(internet::HTTP_STATUS_CODES.begin(), internet::HTTP_STATUS_CODES.end(), 306U) ==
              internet::HTTP_STATUS_CODES.end());
static_assert(std::find(internet::HTTP_STATUS_CODES.begin(), internet::HTTP_STATUS_CODES.end(), 418U) ==
              internet::HTTP_STATUS_CODES.end());
static_assert(std::all_of(internet::SAFE_DOMAINS.begin(), internet::SAFE_DOMAINS.end(),
                          [](std::string_view d) { return d.size() == 11; }));

TEST(InternetTables, FixedRowsAndLengths) {
  EXPECT_EQ(std::count(internet::TLDS.begin(), internet::TLDS.begin() + 6, "com"), 6);
  EXPECT_EQ(std::vector<std::string_view>(internet::TLDS.begin() + 6, internet::TLDS.end()),
            (std::vector<std::string_view>{"biz", "info", "net", "org"}));
  EXPECT_EQ(internet::FREE_EMAIL_DOMAINS[0].size(), 9U);
  EXPECT_EQ(internet::FREE_EMAIL_DOMAINS[1].size(), 9U);
  EXPECT_EQ(internet::FREE_EMAIL_DOMAINS[2].size(), 11U);
  for (std::size_t row = 0; row < internet::IMAGE_URL_TEMPLATES.size(); ++row) {
    const std::string_view tpl = internet::IMAGE_URL_TEMPLATES[row];
    EXPECT_TRUE(tpl.starts_with("https://")) << tpl;
    EXPECT_TRUE(tpl.ends_with(row == 1 ? "/{width}x{height}" : "/{width}/{height}")) << tpl;
  }
}

TEST(Internet, PinnedValuesAndDrawCounts) {
  for (const Pinned& p : PINNED) {
    SCOPED_TRACE(p.name);
    Rng rng = Rng::from_seed(1);
    const Rng before = rng;
    EXPECT_EQ(ask(rng, p.name), p.value);
    EXPECT_EQ(draws_between(before, rng), p.draws);
  }
}

TEST(Internet, FallbackWordsWithoutAnyList) {
  for (const Pinned& p : PINNED_WITHOUT_LISTS) {
    SCOPED_TRACE(p.name);
    Rng rng = Rng::from_seed(1);
    const Rng before = rng;
    EXPECT_EQ(ask(rng, p.name, "zz"), p.value);
    EXPECT_EQ(draws_between(before, rng), p.draws);
  }
  // Every pattern of the fixed words turns up, and nothing else.
  std::set<std::string> seen;
  for (int seed = 0; seed < SEEDS; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const Rng before = rng;
    const std::string user = internet::user_name(rng, "zz");
    if (user.starts_with("user") && user.size() == 6) {
      EXPECT_GE(number(user.substr(4)), 10U);
      EXPECT_EQ(draws_between(before, rng), 2U);
      seen.insert("user##");
    } else {
      EXPECT_TRUE(user == "name.user" || user == "user.name" || user == "username") << user;
      EXPECT_EQ(draws_between(before, rng), 1U);
      seen.insert(user);
    }
    Rng word_rng = Rng::from_seed(seed);
    EXPECT_EQ(internet::domain_word(word_rng, "zz"), "example");
    EXPECT_EQ(word_rng.state, Rng::from_seed(seed).state);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"name.user", "user.name", "user##", "username"}));
}

TEST(Internet, AliasesDrawExactlyLikeTheirNames) {
  constexpr std::pair<std::string_view, std::string_view> ALIASES[] = {
      {"email", "company_email"}, {"ascii_email", "company_email"}, {"ascii_company_email", "company_email"},
      {"ascii_safe_email", "safe_email"}, {"ascii_free_email", "free_email"}};
  for (int seed = 0; seed < 200; ++seed) {
    for (const auto& [alias, name] : ALIASES) {
      Rng a = Rng::from_seed(seed);
      Rng b = Rng::from_seed(seed);
      EXPECT_EQ(ask(a, alias), ask(b, name)) << alias;
      EXPECT_EQ(a.state, b.state) << alias;
    }
  }
}

TEST(Internet, NamesNotOwnedDrawNothing) {
  using namespace std::string_view_literals;
  const std::string_view not_owned[] = {
      ""sv, "Email"sv, "EMAIL", "email ", " email", "emails", "e-mail", "ascii_", "ascii_user_name", "ascii_tld",
        "ascii_domain_name", "ipv5", "ipv4_", "ip", "IPv4", "url_", "uris", "port", "port_number_", "http_status",
        "nic", "ripe", "iana", "hostnames", "domain", "mac", "word", "sentence", "md5", "address",
        "tld\0"sv};
  for (const std::string_view name : not_owned) {
    Rng rng = Rng::from_seed(3);
    EXPECT_EQ(internet::dispatch(rng, "t_many", name), std::nullopt) << name;
    EXPECT_EQ(rng.state, Rng::from_seed(3).state) << name;
  }
}

TEST(Internet, TheRouterGivesTheModulesAnswer) {
  for (const Pinned& p : PINNED) {
    Rng direct = Rng::from_seed(11);
    Rng routed = Rng::from_seed(11);
    EXPECT_EQ(vantor::providers::algo::dispatch(routed, "t_many", p.name), internet::dispatch(direct, "t_many", p.name));
    EXPECT_EQ(routed.state, direct.state) << p.name;
  }
}

TEST(Internet, OnlyUserNamesDomainsAndLinksReadTheLocale) {
  for (const Pinned& p : PINNED) {
    if (READS_LOCALE.contains(p.name)) continue;
    for (int seed = 0; seed < 50; ++seed) {
      Rng a = Rng::from_seed(seed);
      Rng b = Rng::from_seed(seed);
      EXPECT_EQ(ask(a, p.name, "t_many"), ask(b, p.name, "not a locale")) << p.name;
      EXPECT_EQ(a.state, b.state) << p.name;
    }
  }
}

TEST(InternetSanitize, KeepsLowerCaseLettersDigitsAndHyphens) {
  constexpr std::pair<std::string_view, std::string_view> CASES[] = {
      {"", ""},
      {"Acme", "acme"},
      {"O'Neil & Sons", "oneil--sons"},
      {"van der Berg", "van-der-berg"},
      {"snake_case-and kebab", "snake-case-and-kebab"},
      {"R2-D2", "r2-d2"},
      {"Zoë Müller", "zo-mller"},
      {"Ñandú", "and"},
      {"山田", ""},
      {"a.b,c;d!e@f", "abcdef"},
      {"tab\tnew\nline", "tabnewline"},
      {"non\u00a0breaking", "nonbreaking"},
      {"   ", "---"},
  };
  for (const auto& [in, out] : CASES) EXPECT_EQ(internet::sanitize(in), out) << in;
}

TEST(InternetDomainWord, FirstWordOfTheCompanyOrSurname) {
  constexpr std::pair<std::string_view, std::string_view> CASES[] = {
      {"t_acme", "acme"},    // Acme Widgets Ltd
      {"t_lead", "acme"},    // the same with two leading spaces
      {"t_wide", "acme"},    // ideographic and em spaces before, a no-break space after
      {"t_oneil", "oneil"},  // O'Neil & Sons
      {"t_spaces", "---"},   // only spaces: the whole text
      {"t_empty", "example"},  // nothing to sanitise: the fixed word
      {"t_nolist", "berg"},    // an empty company list counts as none
      {"t_people", "van"},     // van der Berg, no companies
      {"t_script", "shantian"},  // a language without its own transform reads Han as Mandarin
      {"ja_T", "yamada"},      // the locale's own romanised form
      {"ja_U", "example"},     // kanji are not read in Mandarin for Japanese
      {"t_symbols", "example"},
  };
  for (const auto& [locale, word] : CASES) {
    SCOPED_TRACE(locale);
    Rng rng = Rng::from_seed(4);
    EXPECT_EQ(internet::domain_word(rng, locale), word);
    EXPECT_EQ(draws_between(Rng::from_seed(4), rng), 1U);
    Rng again = Rng::from_seed(4);
    const std::string domain = internet::domain_name(again, locale);
    EXPECT_EQ(draws_between(Rng::from_seed(4), again), 2U);
    EXPECT_TRUE(domain.starts_with(std::string(word) + ".")) << domain;
    EXPECT_TRUE(contains(internet::TLDS, std::string_view(domain).substr(word.size() + 1))) << domain;
  }
}

TEST(InternetUserName, WholeNamesSanitised) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 200; ++seed) {
    Rng rng = Rng::from_seed(seed);
    std::string user = internet::user_name(rng, "t_people");
    if (user.starts_with("anna-maria") && user.size() == 12) user = "anna-maria##";
    seen.insert(user);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"van-der-berg.anna-maria", "anna-maria.van-der-berg", "anna-maria##",
                                         "anna-mariavan-der-berg"}));
}

TEST(InternetUserName, NamesThatLeaveNothingTakeTheFixedWords) {
  // Seeds 0 to 3 take patterns 0, 3, 0 and 3, with the draws of names found.
  constexpr std::string_view EMAILS[] = {"name.user@example.com", "username@example.net", "name.user@example.org",
                                         "username@example.com"};
  for (int seed = 0; seed < 4; ++seed) {
    Rng rng = Rng::from_seed(seed);
    EXPECT_EQ(internet::company_email(rng, "t_symbols"), EMAILS[seed]);
    EXPECT_EQ(draws_between(Rng::from_seed(seed), rng), 5U);
  }
  const std::set<std::string> PATTERNS = {"name.user", "user.name", "username"};
  for (int seed = 0; seed < 300; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string user = internet::user_name(rng, "t_symbols");
    EXPECT_TRUE(PATTERNS.contains(user) || (user.size() == 6 && user.starts_with("user") && number(user.substr(4)) >= 10))
        << user;
  }
}

TEST(InternetUserName, NamesInTheirCountrysAsciiForm) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 100; ++seed) {
    Rng rng = Rng::from_seed(seed);
    std::string user = internet::user_name(rng, "ja_T");
    if (user.starts_with("taro") && user.size() == 6) user = "taro##";
    seen.insert(user);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"yamada.taro", "taro.yamada", "taro##", "taroyamada"}));
}

// Each name as its country writes it in ASCII, through the sanitising that
// follows. Text that is ASCII already is never touched.
TEST(InternetAsciiForm, AsTheCountryRomanises) {
  struct Case {
    std::string_view locale, text, sanitised;
  };
  constexpr Case CASES[] = {
      {"de_T", "Schröder", "schroeder"},
      {"de_T", "Groß", "gross"},
      {"fr_T", "Déborah", "deborah"},
      {"sv_T", "Lindström", "lindstrom"},
      {"tr_T", "Öztürk", "ozturk"},
      {"no_T", "Bjørn", "bjorn"},
      {"pl_T", "Łukasz", "lukasz"},
      {"is_T", "Þór", "thor"},
      {"vi_T", "Nguyễn Đức", "nguyen-duc"},
      {"az_T", "Məmmədov", "mammadov"},
      {"ru_T", "Александр Щукин", "aleksandr-shchukin"},
      {"uk_T", "Олександр", "oleksandr"},
      {"bg_T", "Димитър Христов", "dimitar-hristov"},
      {"sr_T", "Јовановић", "jovanovic"},
      {"tg_T", "Раҳмонов", "rahmonov"},
      {"el_T", "Γεώργιος", "georgios"},
      {"hy_T", "Երևան", "yerevan"},
      {"ka_T", "გიორგი", "giorgi"},
      {"zh_T", "王小明", "wangxiaoming"},
      {"zh_T", "单", "shan"},  // the surname, not the word
      {"ko_T", "민준", "minjun"},
      {"ja_T", "さくら", "sakura"},
      {"ja_T", "山田太郎", "yamada-taro"},  // the whole text is listed
      {"ja_T", "山田 太郎", "yamada-taro"},  // each word is
      {"ja_U", "山田", ""},
      {"hi_T", "राहुल शर्मा", "rahul-sharma"},
      {"hi_T", "कृष्ण", "krishna"},  // a final cluster keeps its vowel
      {"hi_T", "चंद्र", "chandra"},
      {"pa_T", "ਸਿੰਘ", "singh"},
      {"ml_T", "തോമസ്", "tomas"},
      {"ta_T", "முருகன்", "murukan"},
      {"am_T", "አበበ", "abebe"},
      {"xx", "O'Neil & Sons", "oneil--sons"},
  };
  for (const Case& c : CASES) {
    EXPECT_EQ(internet::sanitize(internet::ascii_form(vantor::locale::engine(), c.locale, c.text)), c.sanitised)
        << c.locale << " " << c.text;
  }
  for (std::string_view ascii : {"O'Neil & Sons", "  spaced  ", "Tab\there", ""}) {
    EXPECT_EQ(internet::ascii_form(vantor::locale::engine(), "ru_T", ascii), ascii);
  }
}

TEST(InternetEmail, PartsInOrderAndAlreadyLowerCase) {
  for (int seed = 0; seed < 500; ++seed) {
    Rng rng = Rng::from_seed(seed);
    Rng parts = rng;
    const std::string email = internet::company_email(rng, "t_many");
    const std::string user = internet::user_name(parts, "t_many");
    const std::string domain = internet::domain_name(parts, "t_many");
    EXPECT_EQ(email, user + "@" + domain);
    EXPECT_EQ(rng.state, parts.state);
    EXPECT_EQ(vantor::text::to_lower(email), email);

    Rng safe = Rng::from_seed(seed);
    const std::string safe_email = internet::safe_email(safe, "t_many");
    EXPECT_TRUE(safe_email.starts_with(user + "@"));
    EXPECT_TRUE(contains(internet::SAFE_DOMAINS, std::string_view(safe_email).substr(user.size() + 1)));
    Rng free = Rng::from_seed(seed);
    const std::string free_email = internet::free_email(free, "t_many");
    EXPECT_TRUE(free_email.starts_with(user + "@"));
    EXPECT_TRUE(contains(internet::FREE_EMAIL_DOMAINS, std::string_view(free_email).substr(user.size() + 1)));
    EXPECT_EQ(vantor::text::to_lower(free_email), free_email);
  }
}

TEST(InternetPorts, StayInTheirRanges) {
  struct Range {
    std::string_view name;
    std::uint64_t lo, hi;
  };
  constexpr Range RANGES[] = {{"port_number", 0, 65535},
                              {"port_number_system", 0, 1023},
                              {"port_number_user", 1024, 49151},
                              {"port_number_dynamic", 49152, 65535},
                              {"http_status_code", 100, 599},
                              {"iana_id", 1, 8888888}};
  for (const Range& r : RANGES) {
    std::uint64_t lo = UINT64_MAX;
    std::uint64_t hi = 0;
    for (int seed = 0; seed < 20000; ++seed) {
      Rng rng = Rng::from_seed(seed);
      const std::uint64_t n = number(ask(rng, r.name));
      lo = std::min(lo, n);
      hi = std::max(hi, n);
      EXPECT_EQ(draws_between(Rng::from_seed(seed), rng), 1U);
    }
    EXPECT_GE(lo, r.lo) << r.name;
    EXPECT_LE(hi, r.hi) << r.name;
  }
  // The masked ones reach both ends of their ranges often enough to see.
  std::set<std::uint64_t> system;
  for (int seed = 0; seed < 20000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    system.insert(number(internet::port_number_system(rng)));
  }
  EXPECT_TRUE(system.contains(0) && system.contains(1023));
}

TEST(InternetHttp, MethodsAndAssignedCodesComeFromTheTables) {
  for (int seed = 0; seed < 500; ++seed) {
    Rng rng = Rng::from_seed(seed);
    EXPECT_TRUE(contains(internet::HTTP_METHODS, ask(rng, "http_method")));
    const std::uint64_t code = number(ask(rng, "http_status_code_assigned"));
    EXPECT_NE(std::find(internet::HTTP_STATUS_CODES.begin(), internet::HTTP_STATUS_CODES.end(), code),
              internet::HTTP_STATUS_CODES.end());
    EXPECT_TRUE(contains(internet::NETWORK_CLASSES, ask(rng, "ipv4_network_class")));
  }
}

TEST(InternetIpv4, AnyFirstOctetNeverZeroOr255Last) {
  std::set<std::uint64_t> firsts;
  for (int seed = 0; seed < 20000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const auto o = octets(ask(rng, "ipv4"));
    EXPECT_EQ(draws_between(Rng::from_seed(seed), rng), 4U);
    EXPECT_TRUE(o[0] >= 1 && o[0] <= 255 && o[1] <= 255 && o[2] <= 255 && o[3] >= 1 && o[3] <= 254);
    firsts.insert(o[0]);
  }
  EXPECT_TRUE(firsts.contains(255) && firsts.contains(224) && firsts.contains(127));
}

TEST(InternetIpv4, PublicAddressesAvoidTheReservedRanges) {
  for (int seed = 0; seed < 20000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const auto o = octets(internet::ipv4_public(rng));
    const std::uint64_t draws = draws_between(Rng::from_seed(seed), rng);
    EXPECT_EQ(draws % 4, 0U);
    EXPECT_TRUE(o[0] >= 1 && o[0] <= 223) << o[0];
    EXPECT_NE(o[0], 10U);
    EXPECT_NE(o[0], 127U);
    EXPECT_FALSE(o[0] == 169 && o[1] == 254);
    EXPECT_FALSE(o[0] == 172 && o[1] >= 16 && o[1] <= 31);
    EXPECT_FALSE(o[0] == 192 && (o[1] == 0 || o[1] == 168));
    EXPECT_TRUE(o[3] >= 1 && o[3] <= 254);
  }
  // Seed 58 first draws 127.32.54.3, which is rejected; its second attempt stands.
  Rng rng = Rng::from_seed(58);
  EXPECT_EQ(internet::ipv4_public(rng), "125.158.114.25");
  EXPECT_EQ(draws_between(Rng::from_seed(58), rng), 8U);
}

TEST(InternetIpv4, PrivateAddressesInTheThreeBlocks) {
  std::set<int> blocks;
  for (int seed = 0; seed < 20000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string ip = ask(rng, "ipv4_private");
    const auto o = octets(ip);
    const std::uint64_t draws = draws_between(Rng::from_seed(seed), rng);
    EXPECT_TRUE(o[3] >= 1 && o[3] <= 254) << ip;
    if (o[0] == 10) {
      blocks.insert(0);
      EXPECT_EQ(draws, 4U);
    } else if (o[0] == 172) {
      blocks.insert(1);
      EXPECT_TRUE(o[1] >= 16 && o[1] <= 31) << ip;
      EXPECT_EQ(draws, 4U);
    } else {
      blocks.insert(2);
      EXPECT_TRUE(o[0] == 192 && o[1] == 168) << ip;
      EXPECT_EQ(draws, 3U);
    }
  }
  EXPECT_EQ(blocks.size(), 3U);
}

TEST(InternetIpv6AndMac, FixedWidthLowerCaseHex) {
  for (int seed = 0; seed < 5000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string v6 = internet::ipv6(rng);
    ASSERT_EQ(v6.size(), 39U) << v6;
    for (const std::string& group : split(v6, ':')) EXPECT_TRUE(group.size() == 4 && is_lower_hex(group)) << v6;
    const std::string mac = internet::mac_address(rng);
    ASSERT_EQ(mac.size(), 17U) << mac;
    for (const std::string& octet : split(mac, ':')) EXPECT_TRUE(octet.size() == 2 && is_lower_hex(octet)) << mac;
    EXPECT_EQ(std::stoi(mac.substr(0, 2), nullptr, 16) % 2, 0) << mac;
  }
}

TEST(InternetDga, LettersAToYOfTwoToSixtyThree) {
  std::set<std::size_t> lengths;
  for (int seed = 0; seed < 5000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string label = internet::dga(rng);
    EXPECT_EQ(draws_between(Rng::from_seed(seed), rng), 5U);
    const std::size_t dot = label.find('.');
    ASSERT_NE(dot, std::string::npos) << label;
    EXPECT_TRUE(contains(internet::TLDS, std::string_view(label).substr(dot + 1))) << label;
    const std::string letters = label.substr(0, dot);
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'a' && c <= 'y'; })) << label;
    lengths.insert(letters.size());
  }
  EXPECT_EQ(*lengths.begin(), 2U);
  EXPECT_EQ(*lengths.rbegin(), 63U);
}

TEST(InternetLinks, UrlUriAndTheirPieces) {
  for (int seed = 0; seed < 2000; ++seed) {
    SCOPED_TRACE(seed);
    Rng rng = Rng::from_seed(seed);
    const std::string url = internet::url(rng, "t_many");
    EXPECT_TRUE(url.starts_with("http://") || url.starts_with("https://")) << url;
    EXPECT_TRUE(url.ends_with(".com/") || url.ends_with(".biz/") || url.ends_with(".info/") ||
                url.ends_with(".net/") || url.ends_with(".org/"))
        << url;

    const std::string path = internet::uri_path(rng);
    EXPECT_FALSE(path.starts_with("/") || path.ends_with("/")) << path;
    const auto words = split(path, '/');
    EXPECT_TRUE(words.size() >= 1 && words.size() <= 3) << path;
    for (const std::string& w : words) EXPECT_TRUE(contains(internet::URI_PATHS, w)) << path;

    const std::string slug = internet::slug(rng);
    const auto slug_words = split(slug, '-');
    // "wp-content" is no slug word, so the hyphens count the words.
    EXPECT_TRUE(slug_words.size() >= 2 && slug_words.size() <= 5) << slug;
    for (const std::string& w : slug_words) EXPECT_TRUE(contains(internet::SLUG_WORDS, w)) << slug;

    const Rng before_uri = rng;
    const std::string uri = internet::uri(rng, "t_many");
    const std::string rest = uri.substr(uri.find("://") + 3);
    const std::size_t slashes = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '/'));
    EXPECT_TRUE(slashes >= 2 && slashes <= 4) << uri;
    const std::string last = rest.substr(rest.rfind('/') + 1);
    const std::size_t dot = last.find('.');
    ASSERT_NE(dot, std::string::npos) << uri;
    EXPECT_TRUE(contains(internet::URI_PAGES, last.substr(0, dot))) << uri;
    EXPECT_TRUE(contains(internet::URI_EXTENSIONS, last.substr(dot))) << uri;
    // Two coins, the domain (two draws here), the path, the page, the extension.
    EXPECT_EQ(draws_between(before_uri, rng), 2 + 2 + 1 + (slashes - 1) + 1 + 1) << uri;
  }
}

TEST(InternetLinks, WwwAndSchemeFollowTheirCoins) {
  std::set<std::string> starts;
  for (int seed = 0; seed < 200; ++seed) {
    Rng rng = Rng::from_seed(seed);
    Rng coins = rng;
    const bool https = coins.coin();
    const bool bare = coins.coin();
    const std::string url = internet::url(rng, "t_acme");
    const std::string start = std::string(https ? "https" : "http") + "://" + (bare ? "" : "www.") + "acme.";
    EXPECT_TRUE(url.starts_with(start)) << url;
    starts.insert(start);
  }
  EXPECT_EQ(starts.size(), 4U);
}

TEST(InternetHostname, TwoDigitNumberThenTheDomain) {
  Rng rng = Rng::from_seed(0);
  EXPECT_EQ(ask(rng, "hostname"), "srv-02.lumen-labs.info");
  std::set<std::string> numbers;
  for (int seed = 0; seed < 3000; ++seed) {
    Rng r = Rng::from_seed(seed);
    const std::string host = ask(r, "hostname", "t_acme");
    const std::size_t dash = host.find('-');
    ASSERT_NE(dash, std::string::npos);
    EXPECT_TRUE(contains(internet::HOSTNAME_PREFIXES, host.substr(0, dash))) << host;
    const std::string digits = host.substr(dash + 1, 2);
    EXPECT_EQ(host[dash + 3], '.') << host;
    EXPECT_TRUE(digits >= "01" && digits <= "99") << host;
    numbers.insert(digits);
    EXPECT_TRUE(host.substr(dash + 4).starts_with("acme.")) << host;
  }
  EXPECT_EQ(numbers.size(), 99U);
}

TEST(InternetImageUrl, SizesInThePath) {
  for (int seed = 0; seed < 2000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string url = ask(rng, "image_url");
    EXPECT_EQ(url.find('{'), std::string::npos) << url;
    const std::string size = url.substr(url.find('/', 8) + 1);
    const std::size_t sep = size.find_first_of("/x");
    ASSERT_NE(sep, std::string::npos) << url;
    const std::uint64_t width = number(size.substr(0, sep));
    const std::uint64_t height = number(size.substr(sep + 1));
    EXPECT_TRUE(width >= 100 && width <= 1024 && height >= 100 && height <= 1024) << url;
  }
}

TEST(InternetRegistryIds, UpperCaseHandlesOfLettersThenNonZeroDigits) {
  // Seed 32 draws the longest counts: four letters and five digits.
  Rng rng = Rng::from_seed(32);
  EXPECT_EQ(internet::ripe_id(rng), "ORG-QHMB11492-RIPE");
  EXPECT_EQ(draws_between(Rng::from_seed(32), rng), 11U);
  Rng nic = Rng::from_seed(32);
  EXPECT_EQ(ask(nic, "nic_handle"), "QHMB11492-FAKE");

  for (int seed = 0; seed < 3000; ++seed) {
    for (const bool ripe : {true, false}) {
      Rng r = Rng::from_seed(seed);
      std::string id = ask(r, ripe ? "ripe_id" : "nic_handle");
      const std::uint64_t draws = draws_between(Rng::from_seed(seed), r);
      const std::string_view head = ripe ? "ORG-" : "";
      const std::string_view tail = ripe ? "-RIPE" : "-FAKE";
      ASSERT_TRUE(id.starts_with(head) && id.ends_with(tail)) << id;
      const std::string body = id.substr(head.size(), id.size() - head.size() - tail.size());
      const std::size_t letters = body.find_first_of("123456789");
      ASSERT_NE(letters, std::string::npos) << id;
      EXPECT_TRUE(letters >= 2 && letters <= 4) << id;
      EXPECT_TRUE(std::all_of(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(letters),
                              [](char c) { return c >= 'A' && c <= 'Z'; }))
          << id;
      const std::size_t digits = body.size() - letters;
      EXPECT_TRUE(digits >= 1 && digits <= 5) << id;
      EXPECT_TRUE(std::all_of(body.begin() + static_cast<std::ptrdiff_t>(letters), body.end(),
                              [](char c) { return c >= '1' && c <= '9'; }))
          << id;
      EXPECT_EQ(draws, 2 + letters + digits) << id;
    }
  }
}
