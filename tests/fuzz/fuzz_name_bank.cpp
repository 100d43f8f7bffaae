// The whole name-bank build from a fuzzed first_names.parquet, read through a
// path as the engine reads it (a memory file under /proc/self/fd), then the
// questions the bank answers, over names and countries the bank holds.
//
// Failure is the one expected way out of the build; the queries on a bank
// built, with valid arguments, are expected to answer.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "failure.hpp"
#include "fuzz_support.hpp"
#include "realnames/name_bank.hpp"

namespace {

using vantor::realnames::NameBank;

constexpr std::uint64_t SEED = 20240601;

struct MemoryFile {
  int fd = -1;
  ~MemoryFile() {
    if (fd >= 0) ::close(fd);
  }
};

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

void query(const NameBank& bank) {
  const std::vector<std::string> countries = bank.countries();
  std::vector<std::optional<std::string_view>> where{std::nullopt, std::string_view("ZZ")};
  for (std::size_t i = 0; i < countries.size() && i < 2; ++i) where.emplace_back(countries[i]);

  vantor::rng::Rng rng = vantor::rng::Rng::from_seed(SEED);
  std::vector<std::string> names{"Maria", "  ANNA ", ""};
  for (const auto& country : where) {
    for (const char gender : {'m', 'f'}) {
      if (auto drawn = bank.draw(rng, country, gender, std::nullopt)) names.push_back(*drawn);
      if (auto drawn = bank.draw(rng, country, gender, std::string_view(names.back()))) names.push_back(*drawn);
    }
  }

  for (const std::string& name : names) {
    for (const auto& country : where) (void)bank.infer(name, country);
    (void)bank.detect_country(name, 5);
    (void)bank.detect_country(name, 0);
    for (const auto& country : where) {
      if (!country) continue;
      for (const char* method : {"metaphone", "ipa", "levenshtein", "balanced"}) {
        (void)bank.homophones(name, *country, method, 5, true, std::nullopt);
        (void)bank.homophones(name, *country, method, 3, false, std::uint64_t{2});
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFile file{::memfd_create("first_names.parquet", MFD_CLOEXEC)};
  if (file.fd < 0 || !write_all(file.fd, data, size)) vantor_fuzz::finding("cannot write the memory file");
  std::optional<NameBank> bank;
  try {
    bank.emplace(NameBank::load_from("/proc/self/fd/" + std::to_string(file.fd)));
  } catch (const vantor::Failure&) {
    return 0;
  }
  try {
    query(*bank);
  } catch (const vantor::Failure& e) {
    vantor_fuzz::finding(std::string("a query on a built bank failed: ") + e.what());
  }
  return 0;
}
