// Reads a Parquet file through vantor's reader, all batches and columns.
// Driven by bench/parquet_read.py, which alternates it with pyarrow on the
// same file so both see the same machine load.
//
//   parquet_read_bench FILE [PASSES]   time PASSES passes, each into a fresh
//                                      batch; print best and median, and the
//                                      peak resident memory
//   parquet_read_bench FILE -          one pass per line read from stdin, each
//                                      answered with "wall_ms cpu_ms rows"; the
//                                      batch is kept between passes, so its
//                                      memory is warm (as a pool's would be)
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "parquet/reader.hpp"

namespace {

double cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::uint64_t check = 0;  // keeps the work observable

// Peak resident memory of this process in KiB (Linux), or -1. Unlike
// getrusage, it does not count what the parent held before exec.
long peak_rss_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// One pass: open, decode every batch. Returns the rows read.
std::int64_t pass(const std::string& path, vantor::parquet::RecordBatch& batch) {
  vantor::parquet::Reader reader = vantor::parquet::Reader::open(path);
  // VANTOR_PARQUET_BENCH_THREADS=1 times the reader on one thread;
  // VANTOR_PARQUET_BENCH_BATCH_ROWS sets the rows per batch;
  // VANTOR_PARQUET_BENCH_KEEP_DICTIONARIES=1 hands out dictionary-encoded
  // strings as dictionaries.
  if (const char* t = std::getenv("VANTOR_PARQUET_BENCH_THREADS")) reader.set_threads(static_cast<unsigned>(std::atoi(t)));
  if (const char* n = std::getenv("VANTOR_PARQUET_BENCH_BATCH_ROWS")) reader.set_batch_rows(std::atoll(n));
  if (const char* k = std::getenv("VANTOR_PARQUET_BENCH_KEEP_DICTIONARIES")) reader.set_keep_dictionaries(std::atoi(k) != 0);
  std::int64_t rows = 0;
  while (reader.next(batch)) {
    rows += batch.num_rows;
    for (const auto& c : batch.columns) check += c.data.size() + c.floats.size() + c.keys.size() + c.validity.size();
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [PASSES|-]\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  try {
    if (argc > 2 && std::string(argv[2]) == "-") {
      std::string line;
      vantor::parquet::RecordBatch batch;
      while (std::getline(std::cin, line)) {
        const double c0 = cpu_ms();
        const auto t0 = std::chrono::steady_clock::now();
        const std::int64_t rows = pass(path, batch);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = cpu_ms();
        std::printf("%.3f %.3f %lld\n", std::chrono::duration<double, std::milli>(t1 - t0).count(), c1 - c0,
                    static_cast<long long>(rows));
        std::fflush(stdout);
      }
      return check == 0 ? 1 : 0;
    }
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    std::vector<double> ms;
    std::int64_t rows = 0;
    for (int p = 0; p < passes; ++p) {
      const auto t0 = std::chrono::steady_clock::now();
      vantor::parquet::RecordBatch batch;
      rows = pass(path, batch);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("rows=%lld best_ms=%.3f median_ms=%.3f check=%llu peak_rss_kib=%ld\n", static_cast<long long>(rows),
                ms.front(), ms[ms.size() / 2], static_cast<unsigned long long>(check), peak_rss_kib());
  } catch (const vantor::parquet::Error& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
