// ASCII forms of names for user names, domains and e-mail addresses.
//
// Sanitising keeps only ASCII letters and digits, so a name written in
// another script, or with marks, must first be written in ASCII as people of
// its country write it in an address: Schröder as schroeder, Иванов as
// ivanov, 王伟 as wangwei. ICU's transforms do most scripts; what they read
// wrongly (Japanese kanji in Mandarin, Korean surnames by the letter) the
// locale data lists beside its names.
#include "providers/algo/internet_ascii.hpp"

#include <unicode/parseerr.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "text.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::internet {
namespace {

using namespace std::string_view_literals;

// Every chain ends in plain ASCII where it can: Latin letters lose their
// marks (ß ss, ø o, ł l) and combining marks that a transform leaves behind
// go too.
constexpr std::string_view TAIL = "::Latin-ASCII; ::NFD; ::[:Nonspacing Mark:] Remove; ::NFC;";

// Indic scripts through ISO 15919, then the spellings names are written in:
// ś and ṣ as sh, c as ch (so छ is chh), vocalic r as ri, the anusvara as n
// (m before a labial). Malayalam chillu letters and the Gurmukhi tippi are
// first written as the forms the transform reads.
constexpr std::string_view INDIC =
    "ൽ > ല്; ർ > ര്; ൻ > ന്; ൺ > ണ്; ൾ > ള്; ൿ > ക്; ੰ > ਂ;"
    "::Any-Latin;"
    "r\u0325\u0304 > ri; r\u0325 > ri; ṛ > ri; ś > sh; Ś > Sh; ṣ > sh; Ṣ > Sh; c > ch; C > Ch;"
    "ṁ } [pbm] > m; ṁ > n; ṃ } [pbm] > m; ṃ > n; m\u0310 > n;"
    // The Malayalam o signs come through in their two halves.
    "ēā > ō; eā > o;";

struct Transform {
  std::string_view language;
  std::string_view rules;
};

// By the language of the locale code (the part before "_"). Languages not
// listed take Any-Latin, which picks a transform by script.
constexpr std::array<Transform, 35> TRANSFORMS = {{
    {"am", "::Amharic-Latin/BGN;"},
    {"ar", "::Arabic-Latin;"},
    {"as", INDIC},
    {"az", "ə > a; Ə > A;"},
    {"be", "::Belarusian-Latin/BGN;"},
    // The 2009 transliteration law: ъ a, щ sht, х h, й y.
    {"bg", "ъ > a; Ъ > A; щ > sht; Щ > Sht; х > h; Х > H; й > y; Й > Y; ::Bulgarian-Latin/BGN;"},
    {"bn", INDIC},
    {"de", "::de-ASCII;"},
    {"el", "::Greek-Latin/UNGEGN;"},
    {"fa", "::Persian-Latin/BGN;"},
    {"gu", INDIC},
    {"he", "::Hebrew-Latin;"},
    {"hi", INDIC},
    {"hy", "::Armenian-Latin/BGN;"},
    // Kana only: the Han transform would read kanji in Mandarin.
    {"ja", "::Hiragana-Latin; ::Katakana-Latin;"},
    {"ka", "::Georgian-Latin/BGN;"},
    {"kk", "::Kazakh-Latin/BGN;"},
    {"kn", INDIC},
    {"ko", "::Hangul-Latin;"},
    {"ky", "::Kirghiz-Latin/BGN;"},
    {"mk", "::Macedonian-Latin/BGN;"},
    {"ml", INDIC},
    {"mn", "::Mongolian-Latin/BGN;"},
    {"mr", INDIC},
    {"ne", INDIC},
    {"or", INDIC},
    {"pa", INDIC},
    {"ps", "::Pashto-Latin/BGN;"},
    {"ru", "::Russian-Latin/BGN;"},
    {"sr", "::Serbian-Latin/BGN;"},
    {"ta", INDIC},
    {"te", INDIC},
    // Tajik letters the Russian table lacks, as the Tajik Latin alphabet has them.
    {"tg", "ҳ > h; Ҳ > H; ҷ > j; Ҷ > J; қ > q; Қ > Q; ғ > gh; Ғ > Gh; ӣ > i; Ӣ > I; ӯ > u; Ӯ > U;"
           "::Russian-Latin/BGN;"},
    {"uk", "::Ukrainian-Latin/BGN;"},
    // Surnames read as surnames (单 shan, 曾 zeng).
    {"zh", "::Han-Latin/Names;"},
}};
constexpr std::string_view DEFAULT_RULES = "::Any-Latin;";

consteval bool languages_sorted() {
  for (std::size_t i = 1; i < TRANSFORMS.size(); ++i) {
    if (!(TRANSFORMS[i - 1].language < TRANSFORMS[i].language)) return false;
  }
  return true;
}
static_assert(languages_sorted());

// Languages whose written consonant carries a vowel that is not spoken at
// the end of a word: राहुल is Rahul, not Rahula.
constexpr std::array<std::string_view, 7> FINAL_VOWEL_SILENT = {"as", "bn", "gu", "hi", "mr", "ne", "pa"};

bool silent_final_vowel(std::string_view language) {
  return std::find(FINAL_VOWEL_SILENT.begin(), FINAL_VOWEL_SILENT.end(), language) != FINAL_VOWEL_SILENT.end();
}

std::string_view language_of(std::string_view locale) { return locale.substr(0, locale.find('_')); }

std::string_view rules_of(std::string_view language) {
  const auto* it = std::lower_bound(TRANSFORMS.begin(), TRANSFORMS.end(), language,
                                    [](const Transform& t, std::string_view l) { return t.language < l; });
  if (it != TRANSFORMS.end() && it->language == language) return it->rules;
  return DEFAULT_RULES;
}

// A consonant letter of Devanagari, Bengali, Gurmukhi or Gujarati, which the
// transform writes with its inherent vowel a.
bool indic_consonant(char32_t c) {
  return (c >= 0x915 && c <= 0x939) || (c >= 0x958 && c <= 0x95F) || (c >= 0x995 && c <= 0x9B9) ||
         (c >= 0x9DC && c <= 0x9DF) || (c >= 0xA15 && c <= 0xA39) || (c >= 0xA59 && c <= 0xA5E) ||
         (c >= 0xA95 && c <= 0xAB9);
}

bool indic_nukta(char32_t c) { return c == 0x93C || c == 0x9BC || c == 0xA3C || c == 0xABC; }

bool indic_virama(char32_t c) { return c == 0x94D || c == 0x9CD || c == 0xA4D || c == 0xACD; }

// The vowel is silent after a single final consonant, but spoken after a
// cluster: Rahul, but Krishna, Chandra, Mishra.
bool ends_in_bare_consonant(std::string_view word) {
  const std::vector<char32_t> cps = text::code_points(word);
  std::size_t n = cps.size();
  while (n > 0 && indic_nukta(cps[n - 1])) --n;
  if (n == 0 || !indic_consonant(cps[n - 1])) return false;
  return n < 2 || !indic_virama(cps[n - 2]);
}

// One ICU transliterator per rule set, made on first need and kept, and the
// forms already worked out: a transform takes microseconds, while a locale
// has only so many names. One lock serialises both, since a transliterator
// is not safe to share between threads.
class Transliterators {
 public:
  std::string run(std::string_view language, std::string_view word) {
    std::string key;
    key.reserve(language.size() + 1 + word.size());
    key.append(language).push_back('\x1f');
    key.append(word);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto known = done_.find(key); known != done_.end()) return known->second;
    std::string out = transform(rules_of(language), word);
    // Some transforms part syllables with spaces (王小明 wang xiao ming); a
    // word stays one word.
    std::erase_if(out, [](char c) { return c == ' '; });
    if (silent_final_vowel(language) && out.size() > 2 && out.back() == 'a' && ends_in_bare_consonant(word)) {
      out.pop_back();
    }
    // Bounded, so that a caller feeding endless new names cannot grow it
    // without end.
    if (done_.size() >= MAX_DONE) done_.clear();
    done_.emplace(std::move(key), out);
    return out;
  }

 private:
  static constexpr std::size_t MAX_DONE = 1U << 16;

  std::string transform(std::string_view rules, std::string_view word) {
    auto [it, added] = cache_.try_emplace(rules);
    if (added) it->second = make(rules);
    if (it->second == nullptr) return std::string(word);
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<std::int32_t>(word.size())));
    it->second->transliterate(u);
    std::string out;
    u.toUTF8String(out);
    return out;
  }

  // Null when ICU lacks a transform the rules name: the word then stays as
  // written and sanitising drops what is not ASCII.
  static std::unique_ptr<icu::Transliterator> make(std::string_view rules) {
    std::string all(rules);
    all.append(TAIL);
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createFromRules(
        "vantor-ascii", icu::UnicodeString::fromUTF8(all), UTRANS_FORWARD, where, status));
    if (U_FAILURE(status)) return nullptr;
    return t;
  }

  std::mutex mutex_;
  absl::flat_hash_map<std::string_view, std::unique_ptr<icu::Transliterator>> cache_;
  absl::flat_hash_map<std::string, std::string> done_;
};

Transliterators& transliterators() {
  static Transliterators instance;
  return instance;
}

// The ASCII form the locale lists for this exact text, if any.
bool listed(const std::vector<std::string>* pairs, std::string_view native, std::string_view& out) {
  if (pairs == nullptr) return false;
  const auto native_of = [](const std::string& entry) { return std::string_view(entry).substr(0, entry.find('\t')); };
  const auto it = std::lower_bound(pairs->begin(), pairs->end(), native,
                                   [&](const std::string& entry, std::string_view key) { return native_of(entry) < key; });
  if (it == pairs->end() || it->find('\t') == std::string::npos || native_of(*it) != native) return false;
  out = std::string_view(*it).substr(native.size() + 1);
  return true;
}

// One word (no white space in it) in ASCII.
std::string word_form(const std::vector<std::string>* pairs, std::string_view language, std::string_view word) {
  if (is_ascii(word)) return std::string(word);
  std::string_view found;
  if (listed(pairs, word, found)) return std::string(found);
  return transliterators().run(language, word);
}

}  // namespace

std::string ascii_form(const LocaleStore& store, std::string_view locale, std::string_view text) {
  if (is_ascii(text)) return std::string(text);
  const std::vector<std::string>* pairs = Vantor::field_values(store, locale, "internet", "romanised_names");
  std::string_view found;
  if (listed(pairs, text, found)) return std::string(found);
  const std::string_view language = language_of(locale);
  // Word by word, keeping the white space between words as it stands.
  std::string out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int32_t>(text.size());
  std::int32_t word_start = 0;
  std::int32_t i = 0;
  while (i < n) {
    const std::int32_t at = i;
    UChar32 c;
    U8_NEXT(bytes, i, n, c);
    if (c >= 0 && text::is_white_space(static_cast<char32_t>(c))) {
      out += word_form(pairs, language, text.substr(word_start, at - word_start));
      out.append(text.substr(at, i - at));
      word_start = i;
    }
  }
  out += word_form(pairs, language, text.substr(word_start));
  return out;
}

}  // namespace vantor::providers::algo::internet
