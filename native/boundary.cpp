#include "boundary.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <source_location>
#include <string_view>
#include <unistd.h>

#include "failure.hpp"
#include "pyref.hpp"

namespace vantor_native {
namespace {

std::atomic<std::uint64_t> next_thread_id{1};

constexpr const char* ENGINE_FAILURE_NAME = "vantor_runtime.EngineFailure";
constexpr const char* ENGINE_FAILURE_DOC =
    "Raised when the vantor engine fails: an unreadable or malformed data file, an unknown "
    "homophone method, or an instance used on a thread other than the one that created it.\n\n"
    "Like SystemExit, it derives from BaseException rather than Exception, so that it usually "
    "propagates all the way up and ends the interpreter instead of being swallowed by a broad "
    "`except Exception`.";

// Created by the first failure of the process, kept until it ends; every
// access happens with the global interpreter lock held.
PyObject* engine_failure_type = nullptr;

PyObject* get_engine_failure_type() {
  if (engine_failure_type == nullptr) {
    engine_failure_type =
        PyErr_NewExceptionWithDoc(ENGINE_FAILURE_NAME, ENGINE_FAILURE_DOC, PyExc_BaseException, nullptr);
  }
  return engine_failure_type;
}

// The compiler records absolute source paths; the report is easier to read
// relative to the source tree, which is where this very file sits in native/.
std::string_view source_path(std::string_view path) {
  constexpr std::string_view self = __FILE__;
  constexpr std::string_view tail = "native/boundary.cpp";
  if (self.size() >= tail.size() && self.substr(self.size() - tail.size()) == tail) {
    const std::string_view root = self.substr(0, self.size() - tail.size());
    if (!root.empty() && path.substr(0, root.size()) == root) return path.substr(root.size());
  }
  return path;
}

bool backtrace_wanted() {
  const char* wanted = std::getenv("VANTOR_BACKTRACE");
  return wanted != nullptr && *wanted != '\0' && std::string_view(wanted) != "0";
}

const char* thread_name() { return ::gettid() == ::getpid() ? "main" : "<unnamed>"; }

// The short report on standard error, written where the failure surfaces so
// that it is seen even when Python code catches the exception later.
void write_report(std::string_view message, const std::source_location* where, const std::string* backtrace) {
  std::string report = "\nthread '";
  report += thread_name();
  report += "' (";
  report += thread_id_text(current_thread_id());
  report += ") failed";
  if (where != nullptr) {
    report += " at ";
    report += source_path(where->file_name());
    report += ':';
    report += std::to_string(where->line());
    report += ':';
    report += std::to_string(where->column());
  }
  report += ":\n";
  report += message;
  report += '\n';
  if (backtrace != nullptr) {
    if (!backtrace->empty()) {
      report += "stack backtrace:\n";
      report += *backtrace;
    } else if (backtrace_wanted()) {
      report += "note: no backtrace could be captured for this failure\n";
    } else {
      report += "note: run with `VANTOR_BACKTRACE=1` environment variable to display a backtrace\n";
    }
  }
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
}

// A limit of ours that a request went past is the caller's to mend, like any
// other bad argument value: a plain ValueError with the message, which Python
// code catches or reports as it does any exception, so no report of our own.
void raise_value_error(std::string_view message) {
  Ref text(PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace"));
  if (!text) return;
  PyErr_SetObject(PyExc_ValueError, text.get());
}

void raise_engine_failure(std::string_view message) {
  PyObject* type = get_engine_failure_type();
  if (type == nullptr) return;  // the interpreter's error from creating the type stays set
  Ref text(PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace"));
  if (!text) return;
  Ref exc(PyObject_CallFunctionObjArgs(type, text.get(), nullptr));
  if (!exc) return;
  PyErr_SetObject(type, exc.get());
}

}  // namespace

std::uint64_t assign_thread_id() noexcept {
  const std::uint64_t id = next_thread_id.fetch_add(1, std::memory_order_relaxed);
  t_thread_id = id;
  return id;
}

std::string thread_id_text(std::uint64_t id) { return "ThreadId(" + std::to_string(id) + ")"; }

void set_error_from_current_exception() noexcept {
  try {
    try {
      throw;
    } catch (const PyErrorSet&) {
      // The Python error is already set.
    } catch (const vantor::LimitFailure& limit) {
      raise_value_error(limit.what());
    } catch (const vantor::Failure& failure) {
      write_report(failure.what(), &failure.where(), &failure.backtrace());
      raise_engine_failure(failure.what());
    } catch (const std::bad_alloc&) {
      PyErr_NoMemory();
    } catch (const std::exception& other) {
      // Not one of ours (a library below the engine threw): no position and no
      // backtrace to offer, but it still must not cross into the interpreter.
      write_report(other.what(), nullptr, nullptr);
      raise_engine_failure(other.what());
    } catch (...) {
      write_report("unknown internal failure", nullptr, nullptr);
      raise_engine_failure("unknown internal failure");
    }
  } catch (...) {
    // Building the report itself ran out of memory.
    PyErr_NoMemory();
  }
}

}  // namespace vantor_native
