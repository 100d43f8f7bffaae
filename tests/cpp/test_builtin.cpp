#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "draws.hpp"
#include "failure.hpp"
#include "providers/algo/company_tables.hpp"
#include "providers/tables.hpp"
#include "rng.hpp"
#include "vantor.hpp"

using vantor::Vantor;
using vantor::rng::Rng;
using vantor::testing::draws_between;
namespace person = vantor::providers::person;
namespace address = vantor::providers::address;
namespace internet = vantor::providers::internet;
namespace misc = vantor::providers::misc;
namespace algo_company = vantor::providers::algo::company;
using vantor::providers::WORDS;

namespace {

template <typename Table>
bool contains(const Table& table, std::string_view s) {
  return std::find(table.begin(), table.end(), s) != table.end();
}

bool full_match(const std::string& s, const char* pattern) { return std::regex_match(s, std::regex(pattern)); }

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = s.find(sep, start);
    out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// Every name of the built-in formatter table.
const std::vector<std::string> FORMAT_NAMES = {
    "bs",           "catch_phrase",    "tld",          "url",           "name",
    "city",         "ipv4",            "word",         "state",         "email",
    "uuid4",        "prefix",          "suffix",       "address",       "country",
    "company",      "postcode",        "sentence",     "last_name",     "user_name",
    "paragraph",    "hex_color",       "first_name",   "state_abbr",    "free_email",
    "color_name",   "street_name",     "city_prefix",  "city_suffix",   "domain_name",
    "domain_word",  "mac_address",     "phone_number", "street_suffix", "street_address",
    "company_suffix", "first_name_male", "building_number", "first_name_female", "secondary_address",
    "free_email_domain",
};

}  // namespace

// --- seeded values ---------------------------------------------------------

TEST(Builtin, SeedOneFirstNameAndName) {
  Rng r = Vantor::with_seed(1).rng;
  Rng start = r;
  EXPECT_EQ(Vantor::first_name(r), person::FIRST_NAMES_FEMALE[165]);
  EXPECT_EQ(draws_between(start, r), 2U);

  r = start;
  EXPECT_EQ(Vantor::name(r), std::string(person::FIRST_NAMES_FEMALE[165]) + " " + std::string(person::LAST_NAMES[235]));
  EXPECT_EQ(draws_between(start, r), 3U);
}

// Values computed outside the engine from the SplitMix64 sequence of seed 1.
TEST(Builtin, SeedOnePinnedValues) {
  struct Case {
    std::string_view name;
    std::string_view value;
  };
  for (const Case& c : {Case{"uuid4", "7eb90558-61e0-4a8b-b1e8-6cdcf75b7a4a"}, Case{"ipv4", "35.94.11.2"},
                        Case{"hex_color", "#7eb905"}, Case{"mac_address", "7e:b9:05:58:61:e0"},
                        Case{"postcode", "90518"}}) {
    Rng r = Vantor::with_seed(1).rng;
    EXPECT_EQ(Vantor::format(r, c.name).value_or("<none>"), c.value) << c.name;
  }
}

// --- the formatter table ---------------------------------------------------

TEST(BuiltinFormat, EveryNameAnswers) {
  EXPECT_EQ(FORMAT_NAMES.size(), 41U);
  EXPECT_EQ(std::set<std::string>(FORMAT_NAMES.begin(), FORMAT_NAMES.end()).size(), 41U);
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    Rng r = Rng::from_seed(seed);
    for (const auto& name : FORMAT_NAMES) {
      const auto value = Vantor::format(r, name);
      ASSERT_TRUE(value.has_value()) << name;
      EXPECT_FALSE(value->empty()) << name;
      // Templates expand fully: nothing of a placeholder is left.
      EXPECT_EQ(value->find("{{"), std::string::npos) << name << ": " << *value;
      EXPECT_EQ(value->find("}}"), std::string::npos) << name << ": " << *value;
    }
  }
}

TEST(BuiltinFormat, NearMissesGiveNoneWithoutADraw) {
  std::vector<std::string> misses = {"", " ", "x", "Name", "NAME", "nam", "names", "uuid", "first-name"};
  for (const auto& name : FORMAT_NAMES) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string capital = name;
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    misses.push_back(upper);
    misses.push_back(capital);
    misses.push_back(" " + name);
    misses.push_back(name + " ");
    if (name.find('_') != std::string::npos) {
      std::string hyphen = name;
      std::replace(hyphen.begin(), hyphen.end(), '_', '-');
      misses.push_back(hyphen);
    }
  }
  for (const auto& name : misses) {
    Rng r = Rng::from_seed(7);
    const Rng before = r;
    EXPECT_FALSE(Vantor::format(r, name).has_value()) << '"' << name << '"';
    EXPECT_EQ(r.state, before.state) << '"' << name << '"';
  }
}

TEST(BuiltinFormat, FixedDrawCounts) {
  struct Case {
    std::string_view name;
    std::uint64_t draws;
  };
  for (const Case& c : {Case{"country", 0},          Case{"prefix", 2},        Case{"suffix", 1},
                        Case{"tld", 1},              Case{"word", 1},          Case{"state", 1},
                        Case{"state_abbr", 1},       Case{"postcode", 5},      Case{"last_name", 1},
                        Case{"first_name", 2},       Case{"name", 3},          Case{"color_name", 1},
                        Case{"city_prefix", 1},      Case{"city_suffix", 1},   Case{"street_suffix", 1},
                        Case{"company_suffix", 1},   Case{"first_name_male", 1}, Case{"first_name_female", 1},
                        Case{"free_email_domain", 1}, Case{"bs", 3},           Case{"catch_phrase", 3},
                        Case{"uuid4", 31},           Case{"hex_color", 6},     Case{"mac_address", 12},
                        Case{"ipv4", 4},             Case{"domain_word", 1},   Case{"domain_name", 2}}) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
      Rng r = Rng::from_seed(seed);
      const Rng before = r;
      ASSERT_TRUE(Vantor::format(r, c.name).has_value()) << c.name;
      EXPECT_EQ(draws_between(before, r), c.draws) << c.name << " seed " << seed;
    }
  }
}

TEST(BuiltinFormat, CountryIsFixed) {
  Rng r = Rng::from_seed(3);
  EXPECT_EQ(Vantor::format(r, "country"), "United States");
}

// Names that stand for an engine method give exactly what the method gives
// from the same state, and leave the same state behind.
TEST(BuiltinFormat, NamesRouteToTheirMethods) {
  using Method = std::string (*)(Rng&);
  struct Case {
    std::string_view name;
    Method method;
  };
  const Case cases[] = {
      {"url", &Vantor::url},
      {"name", &Vantor::name},
      {"ipv4", &Vantor::ipv4},
      {"email", &Vantor::email},
      {"uuid4", &Vantor::uuid4},
      {"address", &Vantor::address},
      {"company", &Vantor::company},
      {"sentence", [](Rng& r) { return Vantor::sentence(r, 6); }},
      {"last_name", &Vantor::last_name},
      {"user_name", &Vantor::user_name},
      {"paragraph", [](Rng& r) { return Vantor::paragraph(r, 3); }},
      {"hex_color", &Vantor::hex_color},
      {"first_name", &Vantor::first_name},
      {"free_email", &Vantor::free_email},
      {"domain_name", &Vantor::domain_name},
      {"domain_word", &Vantor::domain_word},
      {"mac_address", &Vantor::mac_address},
      {"phone_number", &Vantor::phone_number},
      {"building_number", &Vantor::building_number},
      {"secondary_address", &Vantor::secondary_address},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
      Rng a = Rng::from_seed(seed);
      Rng b = a;
      EXPECT_EQ(Vantor::format(a, c.name).value_or("<none>"), c.method(b)) << c.name;
      EXPECT_EQ(a.state, b.state) << c.name;
    }
  }
}

TEST(BuiltinFormat, TablePicksUseTheirRows) {
  Rng r = Rng::from_seed(21);
  for (int i = 0; i < 300; ++i) {
    EXPECT_TRUE(contains(address::STATES, *Vantor::format(r, "state")));
    EXPECT_TRUE(contains(address::STATE_ABBRS, *Vantor::format(r, "state_abbr")));
    EXPECT_TRUE(contains(person::SUFFIXES, *Vantor::format(r, "suffix")));
    EXPECT_TRUE(contains(misc::COLOR_NAMES, *Vantor::format(r, "color_name")));
    EXPECT_TRUE(contains(address::STREET_SUFFIXES, *Vantor::format(r, "street_suffix")));
    EXPECT_TRUE(contains(WORDS, *Vantor::format(r, "word")));
    EXPECT_TRUE(contains(internet::FREE_EMAIL_DOMAINS, *Vantor::format(r, "free_email_domain")));
  }
}

TEST(BuiltinFormat, PrefixFollowsItsCoin) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    const bool female = peek.coin();
    const std::uint64_t d = peek.next_u64();
    const std::string expected(female ? person::PREFIXES_FEMALE[d & 3] : person::PREFIXES_MALE[d & 1]);
    EXPECT_EQ(Vantor::format(r, "prefix"), expected);
  }
}

TEST(BuiltinFormat, PhrasesTakeOneWordPerList) {
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    const std::string bs = *Vantor::format(r, "bs");
    const auto a = algo_company::BS_WORDS.first[peek.next_u64() % 60];
    const auto b = algo_company::BS_WORDS.second[peek.next_u64() % 64];
    const auto c = algo_company::BS_WORDS.third[peek.next_u64() % 44];
    EXPECT_EQ(bs, std::string(a) + " " + std::string(b) + " " + std::string(c));

    const std::string phrase = *Vantor::format(r, "catch_phrase");
    const auto x = algo_company::CATCH_PHRASE_WORDS.first[peek.next_u64() % 100];
    const auto y = algo_company::CATCH_PHRASE_WORDS.second[peek.next_u64() % 101];
    const auto z = algo_company::CATCH_PHRASE_WORDS.third[peek.next_u64() % 104];
    EXPECT_EQ(phrase, std::string(x) + " " + std::string(y) + " " + std::string(z));
  }
}

// --- the template expander -------------------------------------------------

TEST(BuiltinParse, TextWithoutPlaceholdersIsCopiedWithoutADraw) {
  struct Case {
    std::string_view tpl;
    std::string_view out;
  };
  for (const Case& c : {Case{"", ""}, Case{"plain text", "plain text"}, Case{"{", "{"}, Case{"}}", "}}"},
                        Case{"a { b } c", "a { b } c"}, Case{"{{last_name", "{{last_name"},
                        Case{"x {{ last_name }", "x {{ last_name }"}, Case{"{{nope}}", "{{nope}}"},
                        Case{"{{ nope\t}}", "{{nope}}"}, Case{"{{}}", "{{}}"}, Case{"{{   }}", "{{}}"},
                        Case{"{{Last_Name}}", "{{Last_Name}}"}, Case{"{{last-name}}", "{{last-name}}"},
                        Case{"{{{last_name}}", "{{{last_name}}"}, Case{"caf\u00e9 {{ x }}", "caf\u00e9 {{x}}"},
                        Case{"{{a}}{{b", "{{a}}{{b"}}) {
    Rng r = Rng::from_seed(4);
    const Rng before = r;
    EXPECT_EQ(Vantor::parse(r, c.tpl), c.out) << '"' << c.tpl << '"';
    EXPECT_EQ(r.state, before.state) << '"' << c.tpl << '"';
  }
}

TEST(BuiltinParse, TrimmedNamesResolve) {
  // ASCII blanks and other Unicode White_Space (no-break space, ideographic space).
  for (std::string_view tpl : {"{{last_name}}", "{{ last_name }}", "{{\tlast_name\n}}",
                               "{{\u00a0last_name\u3000}}", "{{\u2003last_name}}"}) {
    Rng a = Rng::from_seed(12);
    Rng b = a;
    EXPECT_EQ(Vantor::parse(a, tpl), Vantor::last_name(b)) << tpl;
    EXPECT_EQ(a.state, b.state) << tpl;
  }
}

TEST(BuiltinParse, PlaceholdersResolveLeftToRight) {
  Rng a = Rng::from_seed(30);
  Rng b = a;
  const std::string out = Vantor::parse(a, "<{{first_name_male}}|{{ nope }}|{{last_name}}>{{");
  const std::string male(b.pick(person::FIRST_NAMES_MALE));
  const std::string last(b.pick(person::LAST_NAMES));
  EXPECT_EQ(out, "<" + male + "|{{nope}}|" + last + ">{{");
  EXPECT_EQ(a.state, b.state);
}

// --- the engine methods ----------------------------------------------------

TEST(BuiltinAddress, Shape) {
  const std::regex street(R"(\d{3,5} \S.*?( (Apt\.|Suite) \d{3})?)");
  bool saw_secondary = false, saw_plain = false, saw_leading_zero = false;
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    const bool with_secondary = peek.coin();
    const std::string a = Vantor::address(r);
    ASSERT_EQ(std::count(a.begin(), a.end(), '\n'), 1) << a;
    const auto lines = split(a, '\n');
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, street)) << a;
    const bool has_secondary = m[1].matched;
    EXPECT_EQ(has_secondary, with_secondary) << a;
    (has_secondary ? saw_secondary : saw_plain) = true;

    std::smatch tail;
    ASSERT_TRUE(std::regex_match(lines[1], tail, std::regex(R"((.+), ([A-Z]{2}) (\d{5}))"))) << a;
    EXPECT_TRUE(contains(address::STATE_ABBRS, tail[2].str())) << a;
    if (tail[3].str()[0] == '0') saw_leading_zero = true;
  }
  EXPECT_TRUE(saw_secondary);
  EXPECT_TRUE(saw_plain);
  EXPECT_TRUE(saw_leading_zero);
}

TEST(BuiltinAddress, Parts) {
  Rng r = Rng::from_seed(8);
  std::set<std::size_t> lengths;
  for (int i = 0; i < 500; ++i) {
    const Rng before = r;
    const std::string b = Vantor::building_number(r);
    lengths.insert(b.size());
    EXPECT_TRUE(full_match(b, R"(\d{3,5})")) << b;
    EXPECT_EQ(draws_between(before, r), 1 + b.size());

    const std::string s = Vantor::secondary_address(r);
    EXPECT_TRUE(full_match(s, R"((Apt\.|Suite) \d{3})")) << s;

    const std::string street = *Vantor::format(r, "street_name");
    EXPECT_TRUE(contains(address::STREET_SUFFIXES, split(street, ' ').back())) << street;
    EXPECT_FALSE(Vantor::format(r, "city")->empty());
  }
  EXPECT_EQ(lengths, (std::set<std::size_t>{3, 4, 5}));
}

TEST(BuiltinCompany, OneOfThreeShapes) {
  const std::regex shapes[] = {
      std::regex(R"((\S+) (Inc|and Sons|LLC|Group|PLC|Ltd))"),
      std::regex(R"((\S+)-(\S+))"),
      std::regex(R"((\S+), (\S+) and (\S+))"),
  };
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    const std::size_t row = peek.next_u64() % 3;
    const std::string c = Vantor::company(r);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(c, m, shapes[row])) << c;
    // Group 1 of the first shape is a last name; the suffix is its own group.
    const std::size_t names = row == 0 ? 1 : m.size() - 1;
    for (std::size_t g = 1; g <= names; ++g) EXPECT_TRUE(contains(person::LAST_NAMES, m[g].str())) << c;
  }
}

TEST(BuiltinInternet, Normalize) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  for (const Case& c : {Case{"O'Brien", "obrien"}, Case{"Jean-Luc 2", "jeanluc2"}, Case{"Zo\u00e9", "zo"},
                        Case{"", ""}, Case{"--", ""}, Case{"ABCxyz019", "abcxyz019"}}) {
    EXPECT_EQ(internet::normalize(c.in), c.out) << c.in;
  }
}

TEST(BuiltinInternet, UserNameForms) {
  std::set<int> forms;
  for (std::uint64_t seed = 0; seed < 1000; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    peek.coin();
    peek.next_u64();
    peek.next_u64();
    const int form = static_cast<int>(peek.next_u64() & 3);
    forms.insert(form);
    const Rng before = r;
    const std::string u = Vantor::user_name(r);
    EXPECT_EQ(draws_between(before, r), form == 2 ? 5U : 4U);
    EXPECT_TRUE(full_match(u, "[a-z0-9.]+")) << u;
    EXPECT_LE(std::count(u.begin(), u.end(), '.'), 1) << u;
    EXPECT_EQ(std::count(u.begin(), u.end(), '.'), form <= 1 ? 1 : 0) << u;
    std::smatch m;
    const bool has_year = std::regex_match(u, m, std::regex(R"([a-z]+(\d{4}))"));
    EXPECT_EQ(has_year, form == 2) << u;
    if (has_year) {
      const int year = std::stoi(m[1].str());
      EXPECT_GE(year, 1900);
      EXPECT_LE(year, 2020);
    }
  }
  EXPECT_EQ(forms, (std::set<int>{0, 1, 2, 3}));
}

TEST(BuiltinInternet, AddressesAndDomains) {
  const char* tld = "(com|biz|info|net|org)";
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    Rng r = Rng::from_seed(seed);
    EXPECT_TRUE(full_match(Vantor::domain_word(r), "[a-z]+"));
    EXPECT_TRUE(full_match(Vantor::domain_name(r), (std::string("[a-z]+\\.") + tld).c_str()));
    EXPECT_TRUE(full_match(Vantor::email(r), (std::string("[a-z0-9.]+@[a-z]+\\.") + tld).c_str()));
    const std::string free = Vantor::free_email(r);
    EXPECT_TRUE(contains(internet::FREE_EMAIL_DOMAINS, free.substr(free.find('@') + 1))) << free;

    Rng peek = r;
    const bool https = peek.coin();
    const std::string url = Vantor::url(r);
    EXPECT_TRUE(full_match(url, (std::string(https ? "https" : "http") + "://www\\.[a-z]+\\." + tld + "/").c_str()))
        << url;
  }
}

TEST(BuiltinInternet, Ipv4Bounds) {
  std::set<int> first, last;
  for (std::uint64_t seed = 0; seed < 5000; ++seed) {
    Rng r = Rng::from_seed(seed);
    const auto fields = split(Vantor::ipv4(r), '.');
    ASSERT_EQ(fields.size(), 4U);
    std::vector<int> v;
    for (const auto& f : fields) v.push_back(std::stoi(f));
    EXPECT_GE(v[0], 1);
    EXPECT_LE(v[0], 255);
    EXPECT_GE(v[3], 1);
    EXPECT_LE(v[3], 254);
    for (int i : {1, 2}) {
      EXPECT_GE(v[i], 0);
      EXPECT_LE(v[i], 255);
    }
    first.insert(v[0]);
    last.insert(v[3]);
  }
  EXPECT_EQ(first.count(0), 0U);
  EXPECT_EQ(last.count(0) + last.count(255), 0U);
}

TEST(BuiltinMisc, Uuid4ShapeAndDrawOrder) {
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<char> variants;
  for (std::uint64_t seed = 0; seed < 500; ++seed) {
    Rng r = Rng::from_seed(seed);
    const Rng before = r;
    const std::string u = Vantor::uuid4(r);
    EXPECT_TRUE(std::regex_match(u, shape)) << u;
    EXPECT_EQ(draws_between(before, r), 31U);
    // The variant is the sixteenth draw, after 8 + 4 + 3 digits.
    Rng peek = vantor::testing::advanced(before, 15);
    EXPECT_EQ(u[19], misc::UUID_VARIANTS[peek.next_u64() & 3][0]) << u;
    variants.insert(u[19]);
  }
  EXPECT_EQ(variants, (std::set<char>{'8', '9', 'a', 'b'}));
}

TEST(BuiltinMisc, PhoneNumbersFollowThePatterns) {
  for (std::uint64_t seed = 0; seed < 500; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    const std::string_view pattern = misc::PHONE_PATTERNS[peek.next_u64() % 25];
    const Rng before = r;
    const std::string p = Vantor::phone_number(r);
    ASSERT_EQ(p.size(), pattern.size()) << p;
    std::uint64_t digits = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (pattern[i] == '#') {
        EXPECT_TRUE(p[i] >= '0' && p[i] <= '9') << p;
        ++digits;
      } else if (pattern[i] == '$') {
        EXPECT_TRUE(p[i] >= '2' && p[i] <= '9') << p;
        ++digits;
      } else {
        EXPECT_EQ(p[i], pattern[i]) << p;
      }
    }
    EXPECT_EQ(draws_between(before, r), 1 + digits);
  }
}

TEST(BuiltinMisc, ColoursAndMacs) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    Rng r = Rng::from_seed(seed);
    EXPECT_TRUE(full_match(Vantor::hex_color(r), "#[0-9a-f]{6}"));
    EXPECT_TRUE(full_match(Vantor::mac_address(r), "([0-9a-f]{2}:){5}[0-9a-f]{2}"));
  }
}

// Composite generators make their parts' draws in the documented order.
TEST(BuiltinComposition, PartsInOrder) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    const Rng start = Rng::from_seed(seed);
    auto check = [&](std::string_view what, std::string (*method)(Rng&), auto expected_of) {
      Rng r = start;
      Rng peek = start;
      const std::string got = method(r);
      const std::string expected = expected_of(peek);
      EXPECT_EQ(got, expected) << what << " seed " << seed;
      EXPECT_EQ(r.state, peek.state) << what << " seed " << seed;
    };
    check("address", &Vantor::address, [](Rng& p) {
      const bool secondary = p.coin();
      std::string street = Vantor::parse(p, address::STREET_ADDRESS_TEMPLATES[secondary ? 1 : 0]);
      std::string city = Vantor::parse(p, address::CITY_TEMPLATES[p.next_u64() & 3]);
      std::string state(address::STATE_ABBRS[p.next_u64() % 51]);
      std::string zip = p.numerify("#####");
      return street + "\n" + city + ", " + state + " " + zip;
    });
    check("company", &Vantor::company,
          [](Rng& p) { return Vantor::parse(p, vantor::providers::company::COMPANY_TEMPLATES[p.next_u64() % 3]); });
    check("email", &Vantor::email, [](Rng& p) {
      std::string user = Vantor::user_name(p);
      return user + "@" + Vantor::domain_name(p);
    });
    check("free_email", &Vantor::free_email, [](Rng& p) {
      std::string user = Vantor::user_name(p);
      return user + "@" + std::string(internet::FREE_EMAIL_DOMAINS[p.next_u64() % 3]);
    });
    check("domain_name", &Vantor::domain_name, [](Rng& p) {
      std::string word = internet::normalize(person::LAST_NAMES[p.next_u64() % 400]);
      return word + "." + std::string(internet::TLDS[p.next_u64() % 10]);
    });
    check("url", &Vantor::url, [](Rng& p) {
      const std::string scheme = p.coin() ? "https" : "http";
      return scheme + "://www." + Vantor::domain_name(p) + "/";
    });
    check("user_name", &Vantor::user_name, [](Rng& p) {
      std::string f = internet::normalize(Vantor::first_name(p));
      std::string l = internet::normalize(person::LAST_NAMES[p.next_u64() % 400]);
      switch (p.next_u64() & 3) {
        case 0: return f + "." + l;
        case 1: return l + "." + f;
        case 2: return f + std::to_string(1900 + p.next_u64() % 121);
        default: return f + l;
      }
    });
    check("building_number", &Vantor::building_number,
          [](Rng& p) { return p.numerify(address::BUILDING_NUMBER_PATTERNS[p.next_u64() % 3]); });
    check("first_name", &Vantor::first_name, [](Rng& p) {
      const bool female = p.coin();
      return std::string(female ? person::FIRST_NAMES_FEMALE[p.next_u64() % 381]
                                : person::FIRST_NAMES_MALE[p.next_u64() % 322]);
    });
  }
}

// --- sentences ---------------------------------------------------------------

TEST(BuiltinLorem, WordCountsAndDraws) {
  struct Case {
    std::uint64_t nb_words;
    std::uint64_t lo;
    std::uint64_t hi;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 1, 3}, Case{6, 4, 8}, Case{10, 6, 14},
                        Case{100, 60, 140}}) {
    std::set<std::uint64_t> seen;
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
      Rng r = Rng::from_seed(seed);
      const Rng before = r;
      const std::string s = Vantor::sentence(r, c.nb_words);
      ASSERT_EQ(s.back(), '.') << s;
      const auto words = split(std::string_view(s).substr(0, s.size() - 1), ' ');
      EXPECT_GE(words.size(), c.lo) << c.nb_words;
      EXPECT_LE(words.size(), c.hi) << c.nb_words;
      // One draw for the count, even when only one count is possible, then one per word.
      EXPECT_EQ(draws_between(before, r), 1 + words.size()) << c.nb_words;
      seen.insert(words.size());
    }
    EXPECT_EQ(seen.size(), c.hi - c.lo + 1) << c.nb_words;
  }
}

TEST(BuiltinLorem, WordsAndCapital) {
  std::set<std::string> capital_starts;
  for (std::uint64_t seed = 0; seed < 20000; ++seed) {
    Rng r = Rng::from_seed(seed);
    Rng peek = r;
    const std::uint64_t count = 4 + peek.next_u64() % 5;
    std::string expected;
    for (std::uint64_t i = 0; i < count; ++i) {
      if (i != 0) expected.push_back(' ');
      expected.append(WORDS[peek.next_u64() % 971]);
    }
    const std::string first_word = expected.substr(0, expected.find(' '));
    if (std::isupper(static_cast<unsigned char>(first_word[0]))) capital_starts.insert(first_word);
    expected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[0])));
    expected.push_back('.');
    ASSERT_EQ(Vantor::sentence(r, 6), expected);
  }
  // Words that start with a capital keep it, and only the first letter is raised.
  for (const auto& w : capital_starts) EXPECT_TRUE(contains(WORDS, w)) << w;
  EXPECT_FALSE(capital_starts.empty());
}

TEST(BuiltinLorem, Paragraphs) {
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    Rng r = Rng::from_seed(seed);
    const std::string one = Vantor::paragraph(r, 0);
    EXPECT_EQ(std::count(one.begin(), one.end(), '.'), 1) << one;
    EXPECT_EQ(one.back(), '.');
    const std::string three = *Vantor::format(r, "paragraph");
    EXPECT_EQ(std::count(three.begin(), three.end(), '.'), 3) << three;
    EXPECT_EQ(three.find(".."), std::string::npos);
    EXPECT_EQ(three.find("  "), std::string::npos);
  }
}

TEST(BuiltinLorem, HugeCountsAreRefusedBeforeAnyDraw) {
  for (std::uint64_t n : {std::uint64_t{1'000'001}, std::uint64_t{1} << 40, ~std::uint64_t{0}}) {
    Rng r = Rng::from_seed(1);
    const Rng before = r;
    EXPECT_THROW(Vantor::sentence(r, n), vantor::LimitFailure);
    EXPECT_THROW(Vantor::paragraph(r, n), vantor::LimitFailure);
    EXPECT_EQ(r.state, before.state);
  }
  Rng r = Rng::from_seed(1);
  const std::string big = Vantor::sentence(r, 1'000'000);
  EXPECT_GE(std::count(big.begin(), big.end(), ' '), 599'999);
}

// --- table contents --------------------------------------------------------

TEST(BuiltinTables, FixedRows) {
  EXPECT_EQ((std::vector<std::string_view>(person::FIRST_NAMES_MALE.begin(), person::FIRST_NAMES_MALE.begin() + 4)),
            (std::vector<std::string_view>{"Aaron", "Adam", "Adrian", "Alan"}));
  EXPECT_EQ((std::vector<std::string_view>(person::FIRST_NAMES_MALE.end() - 4, person::FIRST_NAMES_MALE.end())),
            (std::vector<std::string_view>{"Willie", "Wyatt", "Xavier", "Zachary"}));
  EXPECT_EQ((std::vector<std::string_view>(person::FIRST_NAMES_FEMALE.begin(), person::FIRST_NAMES_FEMALE.begin() + 4)),
            (std::vector<std::string_view>{"April", "Abigail", "Adriana", "Adrienne"}));
  EXPECT_EQ((std::vector<std::string_view>(person::FIRST_NAMES_FEMALE.end() - 4, person::FIRST_NAMES_FEMALE.end())),
            (std::vector<std::string_view>{"Yolanda", "Yvette", "Yvonne", "Zoe"}));
  EXPECT_EQ((std::vector<std::string_view>(person::LAST_NAMES.begin(), person::LAST_NAMES.begin() + 10)),
            (std::vector<std::string_view>{"Smith", "Johnson", "Williams", "Brown", "Jones", "Miller", "Davis",
                                           "Garcia", "Rodriguez", "Wilson"}));
  EXPECT_EQ((std::vector<std::string_view>(person::LAST_NAMES.end() - 5, person::LAST_NAMES.end())),
            (std::vector<std::string_view>{"Singh", "Yang", "Figueroa", "Harmon", "Newton"}));
  EXPECT_EQ((std::vector<std::string_view>(address::STREET_SUFFIXES.begin(), address::STREET_SUFFIXES.begin() + 4)),
            (std::vector<std::string_view>{"Alley", "Avenue", "Branch", "Bridge"}));
  EXPECT_EQ((std::vector<std::string_view>(address::STREET_SUFFIXES.end() - 4, address::STREET_SUFFIXES.end())),
            (std::vector<std::string_view>{"Way", "Ways", "Well", "Wells"}));
  EXPECT_EQ(address::STATES.front(), "Alabama");
  EXPECT_EQ(address::STATES.back(), "Wyoming");
  EXPECT_EQ(address::STATE_ABBRS[8], "DC");
  EXPECT_EQ((std::vector<std::string_view>(WORDS.end() - 3, WORDS.end())),
            (std::vector<std::string_view>{"young", "your", "yourself"}));

  std::vector<std::string_view> capitals;
  for (const auto w : WORDS) {
    if (std::isupper(static_cast<unsigned char>(w[0]))) capitals.push_back(w);
  }
  EXPECT_EQ(capitals, (std::vector<std::string_view>{"American", "Congress", "Democrat", "I", "Mr", "Mrs", "PM",
                                                     "Republican", "TV"}));

  std::vector<std::string_view> doubled;
  for (std::size_t i = 1; i < address::STREET_SUFFIXES.size(); ++i) {
    if (address::STREET_SUFFIXES[i] == address::STREET_SUFFIXES[i - 1]) doubled.push_back(address::STREET_SUFFIXES[i]);
  }
  EXPECT_EQ(doubled.size(), 30U);
  for (std::string_view w : {"Drive", "Island", "Road", "Street"}) EXPECT_TRUE(contains(doubled, w)) << w;

  EXPECT_EQ(algo_company::BS_WORDS.first[0], "implement");
  EXPECT_EQ(algo_company::BS_WORDS.second[0], "clicks-and-mortar");
  EXPECT_EQ(algo_company::BS_WORDS.third[0], "synergies");
  EXPECT_EQ(algo_company::CATCH_PHRASE_WORDS.first[0], "Adaptive");
  EXPECT_EQ(algo_company::CATCH_PHRASE_WORDS.second[0], "24hour");
  EXPECT_EQ(algo_company::CATCH_PHRASE_WORDS.third[0], "ability");
  EXPECT_EQ(algo_company::CATCH_PHRASE_WORDS.second.back(), "zero tolerance");
}
