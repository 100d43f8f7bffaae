// Time per kalvo::similarity::similarity call on pairs of six-segment
// transcriptions, the size of a typical first name, beside a plain equality
// test of the same pairs as the floor. Then the search's own use: one query
// against many names, by the free function, by a Prepared query's exact
// similarity and by the threshold tests (Prepared::at_least, AtLeast) at the
// search's thresholds.
//
//   ninja -C <build> kalvo_bench && <build>/kalvo/kalvo_bench [names.txt]
//
// names.txt, when given, holds one transcription per line in UTF-8 (for
// example the kalvo_ipa column of one country of first_names.parquet); every
// 16th of them is a query against all of them. Without it the sixteen names
// below are both queries and names.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "similarity.hpp"

namespace {

// Six segments each.
const std::vector<std::u32string> NAMES = {
    U"maˈɾija", U"mɐʁiˈɛl", U"ˈsoːfia", U"ʃaʁlɔt", U"t͡ʃiaɾan", U"ˈanːika", U"ɛlɛnɔʁ", U"ˈjoːhan",
    U"dɔmiŋk", U"ˈluːkas", U"ʒylijɛ", U"ˈpeːtɐɾ", U"ħasanu", U"ŋuʏəna", U"kaˈtʁin", U"ˈmaːɾko",
};

template <class F>
double ns_per_pair(F&& f, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    for (const auto& a : NAMES) {
      for (const auto& b : NAMES) f(a, b);
    }
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return took.count() / (static_cast<double>(rounds) * NAMES.size() * NAMES.size());
}

// Valid UTF-8 to scalar values (the file is ours; no checking).
std::u32string decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// ns per (query, name) pair of f(query, prepared query, name) over every
// query against every name.
template <class F>
double ns_per_scan_pair(const std::vector<std::u32string>& queries, const std::vector<std::u32string>& names, F&& f,
                        int rounds) {
  namespace ks = kalvo::similarity;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    for (const auto& q : queries) {
      // Preparing the query is part of each scan.
      const ks::Prepared prepared(q, true);
      for (const auto& name : names) f(q, prepared, name);
    }
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return took.count() / (static_cast<double>(rounds) * queries.size() * names.size());
}

}  // namespace

int main(int argc, char** argv) {
  namespace ks = kalvo::similarity;
  constexpr int ROUNDS = 20000;
  volatile float sink = 0.0f;
  volatile bool same = false;

  const double floor = ns_per_pair(
      [&](const std::u32string& a, const std::u32string& b) { same = std::u32string_view(a) == b; },
      ROUNDS);
  const double with = ns_per_pair(
      [&](const std::u32string& a, const std::u32string& b) { sink = ks::similarity(a, b, true); },
      ROUNDS);
  const double without = ns_per_pair(
      [&](const std::u32string& a, const std::u32string& b) { sink = ks::similarity(a, b, false); },
      ROUNDS);
  std::printf("pairs of 6-segment names, %zu x %zu, %d rounds\n", NAMES.size(), NAMES.size(), ROUNDS);
  std::printf("  equality (floor)           %8.1f ns\n", floor);
  std::printf("  similarity, features       %8.1f ns  (%.0fx floor)\n", with, with / floor);
  std::printf("  similarity, no features    %8.1f ns  (%.0fx floor)\n", without, without / floor);

  std::vector<std::u32string> names;
  std::vector<std::u32string> queries;
  if (argc > 1) {
    std::ifstream in(argv[1]);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) names.push_back(decode(line));
    }
    for (std::size_t i = 0; i < names.size(); i += 16) queries.push_back(names[i]);
  } else {
    names = NAMES;
    queries = NAMES;
  }
  if (names.empty()) {
    std::printf("no names in %s\n", argv[1]);
    return 1;
  }
  const int rounds = std::max<int>(1, static_cast<int>(4000000 / (queries.size() * names.size())));
  std::printf("\none query against every name: %zu queries x %zu names, %d rounds\n", queries.size(), names.size(),
              rounds);
  volatile bool kept = false;
  const double plain = ns_per_scan_pair(
      queries, names,
      [&](const std::u32string& q, const ks::Prepared&, const std::u32string& n) { sink = ks::similarity(q, n, true); },
      rounds);
  const double prepared = ns_per_scan_pair(
      queries, names,
      [&](const std::u32string&, const ks::Prepared& p, const std::u32string& n) { sink = p.similarity(n); }, rounds);
  std::printf("  similarity                 %8.1f ns\n", plain);
  std::printf("  Prepared::similarity       %8.1f ns  (%.2fx)\n", prepared, prepared / plain);
  for (const double t : {0.9299999999999999, 0.86, 0.6}) {
    const double before = ns_per_scan_pair(
        queries, names,
        [&](const std::u32string& q, const ks::Prepared&, const std::u32string& n) {
          kept = static_cast<double>(ks::similarity(q, n, true)) >= t;
        },
        rounds);
    const double after = ns_per_scan_pair(
        queries, names,
        [&](const std::u32string&, const ks::Prepared& p, const std::u32string& n) { kept = p.at_least(n, t); },
        rounds);
    // The threshold fixed with the query, as a search uses it; built once per query.
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
      for (const auto& q : queries) {
        const ks::AtLeast near(q, true, t);
        for (const auto& n : names) kept = near(n);
      }
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    const double fixed = took.count() / (static_cast<double>(rounds) * queries.size() * names.size());
    std::printf("  similarity >= %.2f         %8.1f ns\n", t, before);
    std::printf("  Prepared::at_least(%.2f)   %8.1f ns  (%.2fx)\n", t, after, after / before);
    std::printf("  AtLeast(%.2f)              %8.1f ns  (%.2fx)\n", t, fixed, fixed / before);
  }
  (void)sink;
  (void)same;
  (void)kept;
  return 0;
}
