// Built-in English sentences and paragraphs.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "failure.hpp"
#include "providers/table_checks.hpp"
#include "providers/tables.hpp"
#include "vantor.hpp"

namespace vantor {
namespace providers {

constexpr std::array<std::string_view, 971> WORDS = {
    "a", "ability", "able", "about", "above", "accept", "according", "account", "across", "act",
    "action", "activity", "actually", "add", "address", "administration", "admit", "adult",
    "affect", "after", "again", "against", "age", "agency", "agent", "ago", "agree", "agreement",
    "ahead", "air", "all", "allow", "almost", "alone", "along", "already", "also", "although",
    "always", "American", "among", "amount", "analysis", "and", "animal", "another", "answer",
    "any", "anyone", "anything", "appear", "apply", "approach", "area", "argue", "arm", "around",
    "arrive", "art", "article", "artist", "as", "ask", "assume", "at", "attention", "attorney",
    "audience", "author", "authority", "available", "avoid", "away", "baby", "back", "bad", "bag",
    "ball", "bank", "bar", "base", "be", "beat", "beautiful", "because", "become", "bed", "before",
    "begin", "behavior", "behind", "believe", "benefit", "best", "better", "between", "beyond",
    "big", "bill", "billion", "bit", "black", "blue", "board", "body", "book", "born", "both",
    "box", "boy", "break", "bring", "brother", "budget", "build", "building", "business", "but",
    "buy", "by", "call", "camera", "campaign", "can", "candidate", "capital", "car", "card",
    "care", "career", "carry", "case", "catch", "cause", "cell", "center", "central", "century",
    "certain", "certainly", "chair", "challenge", "chance", "change", "character", "charge",
    "check", "child", "choice", "choose", "church", "citizen", "city", "civil", "claim", "class",
    "clear", "clearly", "close", "coach", "cold", "collection", "college", "color", "come",
    "commercial", "common", "community", "company", "compare", "computer", "concern", "condition",
    "conference", "Congress", "consider", "consumer", "contain", "continue", "control", "cost",
    "could", "country", "couple", "course", "court", "cover", "create", "cultural", "culture",
    "cup", "current", "customer", "cut", "dark", "data", "daughter", "day", "deal", "debate",
    "decade", "decide", "decision", "deep", "defense", "degree", "Democrat", "democratic",
    "describe", "design", "despite", "detail", "determine", "develop", "development", "difference",
    "different", "difficult", "dinner", "direction", "director", "discover", "discuss",
    "discussion", "do", "doctor", "dog", "door", "down", "draw", "dream", "drive", "drop",
    "during", "each", "early", "east", "easy", "eat", "economic", "economy", "edge", "education",
    "effect", "effort", "eight", "either", "election", "else", "employee", "end", "energy",
    "enjoy", "enough", "enter", "entire", "environment", "environmental", "especially",
    "establish", "even", "evening", "event", "ever", "every", "everybody", "everyone",
    "everything", "evidence", "exactly", "example", "executive", "exist", "expect", "experience",
    "expert", "explain", "eye", "face", "fact", "factor", "fall", "family", "far", "fast",
    "father", "federal", "feel", "feeling", "few", "field", "figure", "fill", "film", "final",
    "finally", "financial", "find", "fine", "finger", "finish", "fire", "firm", "first", "fish",
    "five", "floor", "fly", "focus", "follow", "food", "foot", "for", "force", "foreign", "forget",
    "form", "former", "forward", "four", "free", "friend", "from", "front", "full", "fund",
    "future", "game", "garden", "gas", "general", "generation", "get", "girl", "give", "glass",
    "go", "goal", "good", "government", "great", "green", "ground", "group", "grow", "growth",
    "guess", "guy", "hair", "half", "hand", "hang", "happen", "happy", "hard", "have", "he",
    "head", "health", "hear", "heart", "heat", "heavy", "help", "her", "here", "herself", "high",
    "him", "himself", "his", "history", "hold", "home", "hope", "hospital", "hot", "hotel", "hour",
    "house", "how", "however", "huge", "human", "hundred", "husband", "I", "idea", "identify",
    "if", "image", "imagine", "impact", "important", "improve", "in", "include", "including",
    "increase", "indeed", "indicate", "individual", "industry", "information", "inside", "instead",
    "institution", "interest", "interesting", "international", "interview", "into", "investment",
    "involve", "issue", "it", "item", "its", "itself", "job", "join", "just", "keep", "key", "kid",
    "kind", "kitchen", "know", "knowledge", "land", "language", "large", "last", "late", "later",
    "laugh", "law", "lawyer", "lay", "lead", "leader", "learn", "least", "leave", "left", "leg",
    "legal", "less", "let", "letter", "level", "lie", "life", "light", "like", "likely", "line",
    "list", "listen", "little", "live", "local", "long", "look", "lose", "loss", "lot", "love",
    "low", "machine", "magazine", "main", "maintain", "major", "majority", "make", "man", "manage",
    "management", "manager", "many", "market", "marriage", "material", "matter", "may", "maybe",
    "me", "mean", "measure", "media", "medical", "meet", "meeting", "member", "memory", "mention",
    "message", "method", "middle", "might", "military", "million", "mind", "minute", "miss",
    "mission", "model", "modern", "moment", "money", "month", "more", "morning", "most", "mother",
    "mouth", "move", "movement", "movie", "Mr", "Mrs", "much", "music", "must", "my", "myself",
    "name", "nation", "national", "natural", "nature", "near", "nearly", "necessary", "need",
    "network", "never", "new", "news", "newspaper", "next", "nice", "night", "no", "none", "nor",
    "north", "not", "note", "nothing", "notice", "now", "number", "occur", "of", "off", "offer",
    "office", "officer", "official", "often", "oil", "ok", "old", "on", "once", "one", "only",
    "onto", "open", "operation", "opportunity", "option", "or", "order", "organization", "other",
    "others", "our", "out", "outside", "over", "own", "owner", "page", "painting", "paper",
    "parent", "part", "participant", "particular", "particularly", "partner", "party", "pass",
    "past", "patient", "pattern", "pay", "peace", "people", "per", "perform", "performance",
    "perhaps", "period", "person", "personal", "phone", "physical", "pick", "picture", "piece",
    "place", "plan", "plant", "play", "player", "PM", "point", "police", "policy", "political",
    "politics", "poor", "popular", "population", "position", "positive", "possible", "power",
    "practice", "prepare", "present", "president", "pressure", "pretty", "prevent", "price",
    "private", "probably", "problem", "process", "produce", "product", "production",
    "professional", "professor", "program", "project", "property", "protect", "prove", "provide",
    "public", "pull", "purpose", "push", "put", "quality", "question", "quickly", "quite", "race",
    "radio", "raise", "range", "rate", "rather", "reach", "read", "ready", "real", "reality",
    "realize", "really", "reason", "receive", "recent", "recently", "recognize", "record", "red",
    "reduce", "reflect", "region", "relate", "relationship", "religious", "remain", "remember",
    "remove", "report", "represent", "Republican", "require", "research", "resource", "respond",
    "response", "responsibility", "rest", "result", "return", "reveal", "rich", "right", "rise",
    "risk", "road", "rock", "role", "room", "rule", "run", "safe", "same", "save", "say", "scene",
    "school", "science", "scientist", "score", "sea", "season", "seat", "second", "section",
    "security", "see", "seek", "seem", "sell", "send", "senior", "sense", "series", "serious",
    "serve", "service", "set", "seven", "several", "shake", "share", "she", "short", "shot",
    "should", "shoulder", "show", "side", "sign", "significant", "similar", "simple", "simply",
    "since", "sing", "single", "sister", "sit", "site", "situation", "six", "size", "skill",
    "skin", "small", "smile", "so", "social", "society", "some", "somebody", "someone",
    "something", "sometimes", "son", "song", "soon", "sort", "sound", "source", "south",
    "southern", "space", "speak", "special", "specific", "speech", "spend", "sport", "spring",
    "staff", "stage", "stand", "standard", "star", "start", "state", "statement", "station",
    "stay", "step", "still", "stock", "stop", "store", "story", "strategy", "street", "strong",
    "structure", "student", "study", "stuff", "style", "subject", "success", "successful", "such",
    "suddenly", "suggest", "summer", "support", "sure", "surface", "system", "table", "take",
    "talk", "task", "tax", "teach", "teacher", "team", "technology", "television", "tell", "ten",
    "tend", "term", "test", "than", "thank", "that", "the", "their", "them", "themselves", "then",
    "theory", "there", "these", "they", "thing", "think", "third", "this", "those", "though",
    "thought", "thousand", "three", "through", "throughout", "throw", "thus", "time", "to",
    "today", "together", "tonight", "too", "top", "total", "tough", "toward", "town", "trade",
    "traditional", "training", "travel", "treat", "treatment", "tree", "trial", "trip", "true",
    "truth", "try", "turn", "TV", "two", "type", "under", "understand", "unit", "until", "up",
    "upon", "us", "use", "usually", "value", "various", "very", "view", "visit", "voice", "vote",
    "wait", "walk", "wall", "want", "watch", "water", "way", "we", "wear", "week", "weight",
    "well", "west", "western", "what", "whatever", "when", "where", "whether", "which", "while",
    "white", "who", "whole", "whom", "whose", "why", "wide", "wife", "will", "win", "wind",
    "window", "wish", "with", "within", "without", "woman", "wonder", "word", "work", "worker",
    "world", "worry", "would", "write", "writer", "wrong", "yard", "yeah", "year", "yes", "yet",
    "you", "young", "your", "yourself",
};

namespace {

constexpr std::size_t capitalised_words() {
  std::size_t n = 0;
  for (const auto w : WORDS) n += (w[0] >= 'A' && w[0] <= 'Z') ? 1 : 0;
  return n;
}

// Other modules build file names and paths from these words, so none may hold
// a path separator, a dot or a space.
constexpr bool plain_words() {
  for (const auto w : WORDS) {
    for (const char c : w) {
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
  }
  return true;
}

}  // namespace

static_assert(checks::strictly_sorted_ignoring_case(WORDS));
static_assert(capitalised_words() == 9);
static_assert(plain_words());
static_assert(WORDS[0] == "a" && WORDS[1] == "ability" && WORDS.back() == "yourself");

namespace lorem {

// A sentence's words are built in memory; beyond these counts the result
// would run to many megabytes, which no caller has a use for, so we refuse
// rather than let an allocation fail somewhere inside.
inline constexpr std::uint64_t MAX_SENTENCE_WORDS = 1'000'000;
inline constexpr std::uint64_t MAX_PARAGRAPH_SENTENCES = 100'000;

}  // namespace lorem
}  // namespace providers

std::string Vantor::sentence(rng::Rng& rng, std::uint64_t nb_words) {
  if (nb_words > providers::lorem::MAX_SENTENCE_WORDS) {
    fail_limit(fmt::format("sentence: nb_words {} exceeds the limit of {}", nb_words,
                           providers::lorem::MAX_SENTENCE_WORDS));
  }
  const double n = static_cast<double>(nb_words);
  const auto lo = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::round(n * 0.6)));
  const auto hi = std::max<std::uint64_t>(lo, static_cast<std::uint64_t>(std::round(n * 1.4)));
  // Drawn even when lo == hi, so every sentence costs the same count draw.
  const std::uint64_t count = lo + rng.below(hi - lo + 1);

  std::string out;
  out.reserve(count * 8 + 1);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (i != 0) out.push_back(' ');
    out.append(rng.pick(providers::WORDS));
  }
  // Only a lower-case start is raised: "I", "TV" or "American" stay as they are.
  if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  out.push_back('.');
  return out;
}

std::string Vantor::paragraph(rng::Rng& rng, std::uint64_t sentences) {
  if (sentences > providers::lorem::MAX_PARAGRAPH_SENTENCES) {
    fail_limit(fmt::format("paragraph: {} sentences exceed the limit of {}", sentences,
                           providers::lorem::MAX_PARAGRAPH_SENTENCES));
  }
  const std::uint64_t count = std::max<std::uint64_t>(sentences, 1);
  std::string out;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (i != 0) out.push_back(' ');
    out += sentence(rng, 6);
  }
  return out;
}

}  // namespace vantor
