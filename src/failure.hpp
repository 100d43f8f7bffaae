// The engine's failure types. The engine throws them; only the failure
// boundary of the Python module catches them and turns them into exceptions.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace vantor {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message,
                   std::source_location where = std::source_location::current());

  const std::source_location& where() const noexcept { return where_; }
  // Symbolised frames captured at the throw, or empty unless VANTOR_BACKTRACE is set.
  const std::string& backtrace() const noexcept { return backtrace_; }

 private:
  std::source_location where_;
  std::string backtrace_;
};

[[noreturn]] inline void fail(const std::string& message,
                              std::source_location where = std::source_location::current()) {
  throw Failure(message, where);
}

// A request past a limit we set ourselves (a count or a size the engine
// refuses to build) rather than anything wrong with the engine or its data:
// the caller's to change, so the module raises it as an ordinary ValueError.
// It is a Failure still, so code that stops at any failure stops at this one.
class LimitFailure : public Failure {
 public:
  using Failure::Failure;
};

[[noreturn]] inline void fail_limit(const std::string& message,
                                    std::source_location where = std::source_location::current()) {
  throw LimitFailure(message, where);
}

}  // namespace vantor
