// Thread identifiers and the failure boundary: every entry of the module runs
// its body through `guard`, so no C++ exception ever reaches the interpreter.
#pragma once

#include <Python.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace vantor_native {

// --- thread identifiers
// Positive, never reused, handed out from 1 in the order threads first ask.
// Constant-initialised, so reading it needs no thread_local init wrapper: the
// owner check on every method call is a plain TLS load.
inline thread_local std::uint64_t t_thread_id = 0;

std::uint64_t assign_thread_id() noexcept;

inline std::uint64_t current_thread_id() noexcept {
  const std::uint64_t id = t_thread_id;
  if (id != 0) [[likely]] return id;
  return assign_thread_id();
}

// "ThreadId(7)"
std::string thread_id_text(std::uint64_t id);

// --- the failure boundary
// Translates the exception being handled (call only inside a catch block):
// PyErrorSet leaves the already-set Python error; vantor::LimitFailure raises
// ValueError; any other vantor::Failure or std::exception writes the
// standard-error report and raises vantor_runtime.EngineFailure;
// std::bad_alloc raises MemoryError.
void set_error_from_current_exception() noexcept;

template <typename Body>
PyObject* guard(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    set_error_from_current_exception();
    return nullptr;
  }
}

template <typename Body>
int guard_status(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    set_error_from_current_exception();
    return -1;
  }
}

}  // namespace vantor_native
