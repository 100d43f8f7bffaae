#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "draws.hpp"
#include "failure.hpp"
#include "locale_fixture.hpp"
#include "providers/algo/dispatch.hpp"
#include "providers/algo/lorem.hpp"
#include "providers/algo/modules.hpp"
#include "rng.hpp"

namespace lorem = vantor::providers::algo::lorem;
using vantor::rng::Rng;
using vantor::testing::draws_between;

namespace {

struct DataSet {
  std::string_view name;
  const char* locales_json;
};

// Word lists under "la" and a few test locales; no "en_US" or "en", so a
// locale without a list of its own reads the "la" list.
constexpr DataSet WITH_LISTS{"with lists", R"json(
{
  "la": {"lorem": {"word_list": ["lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"]}},
  "t_words": {"lorem": {"word_list": ["alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota"]}},
  "t_other": {"person": {"first_names": ["Ada"]}, "lorem": {"word_list": []}},
  "t_sharp": {"lorem": {"word_list": ["ßtraße"]}},
  "t_dz": {"lorem": {"word_list": ["ǆungla"]}},
  "t_blank": {"lorem": {"word_list": [""]}},
  "t_bytes": {"lorem": {"word_list": ["é", "ünd", "çà", "ő"]}},
  "t_long": {"lorem": {"word_list": ["abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefgh"]}}
}
)json"};

// Locale data without a single word list, "la" included.
constexpr DataSet WITHOUT_LISTS{"without lists", R"json({
  "la": {"person": {"first_names": ["Gaius"]}},
  "fr_FR": {"lorem": {"word_list": []}}
})json"};

// The store is built once per process, from the data set that the first test
// to need one asks for. ctest runs every test case in a process of its own;
// when the whole program runs in one process, the cases that need the other
// data set are skipped.
bool use(const DataSet& data) {
  struct Installed {
    std::string_view name;
    vantor::testing::LocaleFixture fixture;
    explicit Installed(const DataSet& d) : name(d.name), fixture(d.locales_json) { fixture.SetUp(); }
    ~Installed() { fixture.TearDown(); }
  };
  static const Installed installed(data);
  return installed.name == data.name;
}

constexpr const char* OTHER_DATA = "this process already reads the other locale data; ctest runs each case alone";

struct Pinned {
  std::string_view name;
  std::string_view value;
  std::uint64_t draws;
};

// Seed 1 in "t_words", worked out with a separate SplitMix64 model.
constexpr Pinned PINNED[] = {
    {"word", "theta", 1},
    {"words", "theta delta gamma", 3},
    {"sentence", "Delta gamma delta zeta alpha delta alpha beta.", 9},
    {"sentences", "Delta gamma delta zeta alpha delta alpha beta.\nTheta gamma beta epsilon zeta alpha.\nGamma alpha beta delta eta.", 22},
    {"paragraph", "Gamma delta zeta alpha. Alpha beta eta theta gamma beta epsilon. Alpha gamma gamma alpha beta delta eta zeta.", 23},
    {"paragraphs", "Gamma delta zeta alpha. Alpha beta eta theta gamma beta epsilon. Alpha gamma gamma alpha beta delta eta zeta.\n\nEpsilon gamma beta zeta theta alpha beta zeta. Gamma gamma delta gamma.\n\nDelta theta zeta theta beta alpha. Zeta zeta eta iota beta alpha iota. Alpha iota theta zeta alpha gamma gamma iota.", 63},
    {"text", "Gamma delta zeta alpha. Alpha beta eta theta gamma beta epsilon. Alpha gamma gamma alpha beta delta eta zeta.\nEpsilon gamma beta zeta theta alpha beta zeta. Gamma gamma delta gamma.", 63},
    {"texts", "Gamma delta zeta alpha. Alpha beta eta theta gamma beta epsilon. Alpha gamma gamma alpha beta delta eta zeta.\nEpsilon gamma beta zeta theta alpha beta zeta. Gamma gamma delta gamma.\n\nEta gamma epsilon gamma zeta alpha. Eta iota epsilon zeta.\nIota delta delta alpha gamma iota iota. Beta delta eta gamma alpha delta eta. Zeta beta iota delta.\n\nBeta gamma theta zeta theta gamma. Beta eta alpha alpha eta theta.\nEpsilon iota epsilon iota zeta beta. Beta zeta gamma delta. Gamma gamma gamma beta delta iota eta eta.", 185},
};
static_assert(std::size(PINNED) == 8);

const std::vector<std::string> LATIN = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"};

std::string ask(Rng& rng, std::string_view locale, std::string_view name) {
  auto value = lorem::dispatch(rng, locale, name);
  EXPECT_TRUE(value.has_value()) << name;
  return value.value_or("");
}

std::vector<std::string> split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, from)) {
    out.emplace_back(s.substr(from, at - from));
    from = at + sep.size();
  }
  out.emplace_back(s.substr(from));
  return out;
}

// The words of a sentence, without its period and with the first word as
// the list holds it (in these lists only the first letter differs).
std::vector<std::string> sentence_words(std::string sentence) {
  EXPECT_TRUE(sentence.ends_with(".")) << sentence;
  sentence.pop_back();
  auto words = split(sentence, " ");
  if (!words[0].empty() && words[0][0] >= 'A' && words[0][0] <= 'Z') words[0][0] = static_cast<char>(words[0][0] - 'A' + 'a');
  return words;
}

bool in(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

TEST(Lorem, PinnedValuesAndDrawCounts) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  for (const Pinned& p : PINNED) {
    SCOPED_TRACE(p.name);
    Rng rng = Rng::from_seed(1);
    EXPECT_EQ(ask(rng, "t_words", p.name), p.value);
    EXPECT_EQ(draws_between(Rng::from_seed(1), rng), p.draws);
    // The router asks this module and gives its answer, draw for draw.
    Rng routed = Rng::from_seed(1);
    EXPECT_EQ(vantor::providers::algo::dispatch(routed, "t_words", p.name), std::optional<std::string>(p.value));
    EXPECT_EQ(routed.state, rng.state);
  }
}

TEST(Lorem, NamesNotOwnedDrawNothing) {
  for (std::string_view name : {"", "lorem", "Word", "WORD", "word ", " word", "wordss", "sentence_list",
                                "paragraph ", "textss", "Text", "sentence\n", "email", "md5"}) {
    Rng rng = Rng::from_seed(3);
    EXPECT_EQ(lorem::dispatch(rng, "t_words", name), std::nullopt) << name;
    EXPECT_EQ(rng.state, Rng::from_seed(3).state) << name;
  }
}

TEST(Lorem, LocalesWithoutAListReadTheLatinOne) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  // "t_other" has an empty list, "zz" is not in the store at all.
  for (std::string_view locale : {"t_other", "zz", ""}) {
    for (int seed = 0; seed < 200; ++seed) {
      Rng rng = Rng::from_seed(seed);
      for (const std::string& w : split(ask(rng, locale, "words"), " ")) EXPECT_TRUE(in(LATIN, w)) << w;
      for (const std::string& w : sentence_words(ask(rng, locale, "sentence"))) EXPECT_TRUE(in(LATIN, w)) << w;
    }
  }
  Rng rng = Rng::from_seed(1);
  EXPECT_EQ(ask(rng, "t_other", "sentence"), "Adipiscing sit ipsum lorem consectetur consectetur lorem adipiscing.");
}

TEST(Lorem, WithoutAnyListTheWordIsLorem) {
  if (!use(WITHOUT_LISTS)) GTEST_SKIP() << OTHER_DATA;
  for (std::string_view locale : {"fr_FR", "la", "zz"}) {
    SCOPED_TRACE(locale);
    Rng rng = Rng::from_seed(8);
    EXPECT_EQ(ask(rng, locale, "word"), "lorem");
    EXPECT_EQ(ask(rng, locale, "words"), "lorem lorem lorem");
    EXPECT_EQ(rng.state, Rng::from_seed(8).state);
    std::set<std::size_t> counts;
    for (int seed = 0; seed < 200; ++seed) {
      Rng r = Rng::from_seed(seed);
      const std::string sentence = ask(r, locale, "sentence");
      EXPECT_EQ(draws_between(Rng::from_seed(seed), r), 1U);
      const auto words = split(sentence, " ");
      counts.insert(words.size());
      std::string expected = "Lorem";
      for (std::size_t i = 1; i < words.size(); ++i) expected += " lorem";
      EXPECT_EQ(sentence, expected + ".");
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{4, 5, 6, 7, 8}));
  }
}

TEST(Lorem, SentencesOfFourToEightWordsParagraphsOfTwoToFourSentences) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  const std::vector<std::string> greek = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota"};
  std::set<std::size_t> word_counts;
  std::set<std::size_t> sentence_counts;
  for (int seed = 0; seed < 1000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string sentence = lorem::make_sentence(rng, "t_words", 6);
    const auto words = sentence_words(sentence);
    EXPECT_TRUE(sentence[0] >= 'A' && sentence[0] <= 'Z') << sentence;
    for (const std::string& w : words) EXPECT_TRUE(in(greek, w)) << sentence;
    word_counts.insert(words.size());
    EXPECT_EQ(draws_between(Rng::from_seed(seed), rng), 1 + words.size());

    const std::string paragraph = lorem::make_paragraph(rng, "t_words", 3);
    sentence_counts.insert(static_cast<std::size_t>(std::count(paragraph.begin(), paragraph.end(), '.')));
    EXPECT_EQ(paragraph.find(". ") == std::string::npos, std::count(paragraph.begin(), paragraph.end(), '.') == 1);
  }
  EXPECT_EQ(word_counts, (std::set<std::size_t>{4, 5, 6, 7, 8}));
  EXPECT_EQ(sentence_counts, (std::set<std::size_t>{2, 3, 4}));
}

TEST(Lorem, FirstCharacterTakesItsFullUpperCaseForm) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  struct Case {
    std::string_view locale;
    std::string_view sentence;  // seed 1: eight words
  };
  constexpr Case CASES[] = {
      // The sharp s grows into two letters; the rest of the word keeps its own.
      {"t_sharp", "SStraße ßtraße ßtraße ßtraße ßtraße ßtraße ßtraße ßtraße."},
      // Upper case, not title case: the digraph becomes Ǆ rather than ǅ.
      {"t_dz", "Ǆungla ǆungla ǆungla ǆungla ǆungla ǆungla ǆungla ǆungla."},
      // An empty first word leaves the sentence alone: spaces and a period.
      {"t_blank", "       ."},
  };
  for (const Case& c : CASES) {
    Rng rng = Rng::from_seed(1);
    EXPECT_EQ(ask(rng, c.locale, "sentence"), c.sentence);
    EXPECT_EQ(draws_between(Rng::from_seed(1), rng), 9U);
  }
}

TEST(Lorem, RepeatedItemsAreMadeInOrderWithTheirSeparators) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  for (int seed = 0; seed < 100; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string words = ask(rng, "t_words", "words");
    const std::string sentences = ask(rng, "t_words", "sentences");
    const std::string paragraphs = ask(rng, "t_words", "paragraphs");
    const std::string texts = ask(rng, "t_words", "texts");

    Rng one = Rng::from_seed(seed);
    std::string expected_words = lorem::pick_word(one, "t_words");
    for (int i = 0; i < 2; ++i) expected_words.append(" ").append(lorem::pick_word(one, "t_words"));
    std::vector<std::string> expected_sentences, expected_paragraphs, expected_texts;
    for (int i = 0; i < 3; ++i) expected_sentences.push_back(lorem::make_sentence(one, "t_words", 6));
    for (int i = 0; i < 3; ++i) expected_paragraphs.push_back(lorem::make_paragraph(one, "t_words", 3));
    for (int i = 0; i < 3; ++i) expected_texts.push_back(lorem::text(one, "t_words"));

    EXPECT_EQ(words, expected_words);
    EXPECT_EQ(split(sentences, "\n"), expected_sentences);
    EXPECT_EQ(split(paragraphs, "\n\n"), expected_paragraphs);
    EXPECT_EQ(split(texts, "\n\n"), expected_texts);
    EXPECT_EQ(rng.state, one.state);
  }
}

TEST(LoremText, ParagraphsUpToTwoHundredBytes) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  int exactly_full = 0;
  int single = 0;
  for (std::string_view locale : {"t_words", "t_bytes"}) {
    for (int seed = 0; seed < 3000; ++seed) {
      SCOPED_TRACE(seed);
      Rng rng = Rng::from_seed(seed);
      const std::string text = ask(rng, locale, "text");
      EXPECT_FALSE(text.starts_with("\n") || text.ends_with("\n"));
      const auto parts = split(text, "\n");

      // The same paragraphs, made one by one from the same state.
      Rng replay = Rng::from_seed(seed);
      for (const std::string& part : parts) EXPECT_EQ(lorem::make_paragraph(replay, locale, 3), part);
      if (parts.size() == 1) {
        ++single;
      } else {
        EXPECT_LE(text.size(), lorem::TEXT_LIMIT);
      }
      if (text.size() >= lorem::TEXT_LIMIT) {
        // Full: no paragraph was made after the last one taken.
        exactly_full += text.size() == lorem::TEXT_LIMIT && parts.size() > 1;
        EXPECT_EQ(rng.state, replay.state);
      } else {
        // One more paragraph was made, did not fit, and was dropped.
        const std::string dropped = lorem::make_paragraph(replay, locale, 3);
        EXPECT_GT(text.size() + 1 + dropped.size(), lorem::TEXT_LIMIT);
        EXPECT_EQ(rng.state, replay.state);
      }
    }
  }
  EXPECT_GT(exactly_full, 0);
  EXPECT_GT(single, 0);
}

TEST(LoremText, ALongFirstParagraphStandsAlone) {
  if (!use(WITH_LISTS)) GTEST_SKIP() << OTHER_DATA;
  for (int seed = 0; seed < 100; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string text = ask(rng, "t_long", "text");
    Rng replay = Rng::from_seed(seed);
    EXPECT_EQ(text, lorem::make_paragraph(replay, "t_long", 3));
    EXPECT_GT(text.size(), lorem::TEXT_LIMIT);
    EXPECT_EQ(rng.state, replay.state);
  }
}

TEST(LoremText, WithoutAnyListStillParagraphsOfLorem) {
  if (!use(WITHOUT_LISTS)) GTEST_SKIP() << OTHER_DATA;
  for (int seed = 0; seed < 200; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string text = ask(rng, "zz", "text");
    EXPECT_LE(text.size(), lorem::TEXT_LIMIT);
    for (const std::string& paragraph : split(text, "\n")) {
      for (const std::string& sentence : split(paragraph, ". ")) {
        EXPECT_TRUE(sentence.starts_with("Lorem")) << text;
        EXPECT_EQ(sentence.find("Lorem", 1), std::string::npos) << text;
      }
    }
  }
}

TEST(LoremCounts, VariedAroundTheNominalCount) {
  struct Case {
    std::uint64_t nominal, lo, hi;
  };
  constexpr Case CASES[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 3}, {3, 2, 4}, {5, 3, 7}, {6, 4, 8}, {10, 6, 14}};
  for (const Case& c : CASES) {
    std::set<std::uint64_t> seen;
    for (int seed = 0; seed < 2000; ++seed) {
      Rng rng = Rng::from_seed(seed);
      const Rng before = rng;
      const std::uint64_t draw = Rng(before).next_u64();
      const std::uint64_t n = lorem::varied_count(rng, c.nominal);
      EXPECT_EQ(n, c.lo + draw % (c.hi - c.lo + 1)) << c.nominal;
      EXPECT_EQ(draws_between(before, rng), 1U) << c.nominal;  // also when lo == hi
      seen.insert(n);
    }
    EXPECT_EQ(*seen.begin(), c.lo) << c.nominal;
    EXPECT_EQ(*seen.rbegin(), c.hi) << c.nominal;
    EXPECT_EQ(seen.size(), c.hi - c.lo + 1) << c.nominal;
  }
}

TEST(LoremCounts, HugeCountsAreRefused) {
  const lorem::WordList words = {"a"};
  Rng rng = Rng::from_seed(1);
  EXPECT_THROW(lorem::varied_count(rng, lorem::MAX_SENTENCE_WORDS + 1), vantor::LimitFailure);
  EXPECT_THROW(lorem::make_sentence(rng, &words, UINT64_MAX), vantor::LimitFailure);
  EXPECT_THROW(lorem::make_paragraph(rng, &words, lorem::MAX_PARAGRAPH_SENTENCES + 1), vantor::LimitFailure);
  EXPECT_EQ(rng.state, Rng::from_seed(1).state);
  // Sentences of one word: nominal 0 and 1 both give exactly one.
  EXPECT_EQ(lorem::make_sentence(rng, &words, 0), "A.");
  EXPECT_EQ(lorem::make_sentence(rng, nullptr, 1), "Lorem.");
}
