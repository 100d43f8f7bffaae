// Provider module `lorem`: lorem words, sentences, paragraphs and texts.
#include "providers/algo/lorem.hpp"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "failure.hpp"
#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "text.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::lorem {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// The formatters that repeat an item make this many.
constexpr int ITEMS = 3;

// The first character of a word in its full upper-case form, which may be
// longer ("ß" becomes "SS"); the rest of the word is left as it is.
void capitalise(std::string& word) {
  if (word.empty()) return;
  const auto lead = static_cast<unsigned char>(word[0]);
  if (lead < 0x80) {
    if (lead >= 'a' && lead <= 'z') word[0] = static_cast<char>(lead - 'a' + 'A');
    return;
  }
  std::int32_t end = 0;
  UChar32 c;
  U8_NEXT(reinterpret_cast<const std::uint8_t*>(word.data()), end, static_cast<std::int32_t>(word.size()), c);
  if (c < 0) return;  // not a character: nothing to map
  const auto length = static_cast<std::size_t>(end);
  word.replace(0, length, text::to_upper(std::string_view(word).substr(0, length)));
}

// Generates ITEMS values one after the other and joins them.
template <typename Make>
std::string repeated(std::string_view separator, Make make) {
  std::string out = make();
  for (int i = 1; i < ITEMS; ++i) {
    out.append(separator);
    out.append(make());
  }
  return out;
}

}  // namespace

std::uint64_t varied_count(rng::Rng& rng, std::uint64_t nominal) {
  if (nominal > MAX_SENTENCE_WORDS) {
    fail_limit(fmt::format("lorem: a count of {} exceeds the limit of {}", nominal, MAX_SENTENCE_WORDS));
  }
  const double n = static_cast<double>(nominal);
  // std::round rounds halves away from zero.
  const auto lo = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::round(n * 0.6)));
  const auto hi = std::max<std::uint64_t>(lo, static_cast<std::uint64_t>(std::round(n * 1.4)));
  return lo + rng.below(hi - lo + 1);
}

const WordList* word_list(std::string_view locale) {
  const LocaleStore& store = locale::engine();
  if (const WordList* words = Vantor::field_values(store, locale, "lorem", "word_list")) return words;
  return Vantor::field_values(store, "la", "lorem", "word_list");
}

std::string pick_word(rng::Rng& rng, const WordList* words) {
  if (words == nullptr) return std::string(FALLBACK_WORD);
  return rng.pick(*words);
}

std::string make_sentence(rng::Rng& rng, const WordList* words, std::uint64_t nb_words) {
  const std::uint64_t count = varied_count(rng, nb_words);
  // Only the first word is raised, before the others join it: an empty first
  // word leaves the sentence as it is.
  std::string out = pick_word(rng, words);
  capitalise(out);
  for (std::uint64_t i = 1; i < count; ++i) {
    out.push_back(' ');
    out.append(pick_word(rng, words));
  }
  out.push_back('.');
  return out;
}

std::string make_paragraph(rng::Rng& rng, const WordList* words, std::uint64_t nb_sentences) {
  if (nb_sentences > MAX_PARAGRAPH_SENTENCES) {
    fail_limit(fmt::format("lorem: {} sentences exceed the limit of {}", nb_sentences, MAX_PARAGRAPH_SENTENCES));
  }
  const std::uint64_t count = varied_count(rng, nb_sentences);
  std::string out;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (i != 0) out.push_back(' ');
    out.append(make_sentence(rng, words, SENTENCE_WORDS));
  }
  return out;
}

std::string text(rng::Rng& rng, const WordList* words) {
  // The first paragraph always stands, however long; each further one needs
  // its line feed and itself to fit within the limit, and the first that
  // does not fit ends the text (its draws are spent all the same).
  std::string out = make_paragraph(rng, words, PARAGRAPH_SENTENCES);
  while (out.size() < TEXT_LIMIT) {
    const std::string next = make_paragraph(rng, words, PARAGRAPH_SENTENCES);
    if (out.size() + 1 + next.size() > TEXT_LIMIT) break;
    out.push_back('\n');
    out.append(next);
  }
  return out;
}

std::string pick_word(rng::Rng& rng, std::string_view locale) { return pick_word(rng, word_list(locale)); }

std::string make_sentence(rng::Rng& rng, std::string_view locale, std::uint64_t nb_words) {
  return make_sentence(rng, word_list(locale), nb_words);
}

std::string make_paragraph(rng::Rng& rng, std::string_view locale, std::uint64_t nb_sentences) {
  return make_paragraph(rng, word_list(locale), nb_sentences);
}

std::string text(rng::Rng& rng, std::string_view locale) { return text(rng, word_list(locale)); }

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  const int which = NAMES.find(name);
  if (which < 0) return std::nullopt;
  const WordList* words = word_list(locale);
  switch (which) {
    case NAMES["word"]: return pick_word(rng, words);
    case NAMES["words"]: return repeated(" ", [&] { return pick_word(rng, words); });
    case NAMES["sentence"]: return make_sentence(rng, words, SENTENCE_WORDS);
    case NAMES["sentences"]: return repeated("\n", [&] { return make_sentence(rng, words, SENTENCE_WORDS); });
    case NAMES["paragraph"]: return make_paragraph(rng, words, PARAGRAPH_SENTENCES);
    case NAMES["paragraphs"]:
      return repeated("\n\n", [&] { return make_paragraph(rng, words, PARAGRAPH_SENTENCES); });
    case NAMES["text"]: return text(rng, words);
    case NAMES["texts"]: return repeated("\n\n", [&] { return text(rng, words); });
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::lorem
