/*
 * Turns printf-style calls into one finished string and hands it, with its level, to a single
 * process-wide sink that can be swapped at run time. The public logging functions differ only in
 * the level they pass to emit, which formats through vformat and then calls whatever currentSink
 * holds. The verbose flag filters only inside the standard-error writer, so another sink receives
 * diagnostics whatever the flag says.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace roost {

namespace {

bool verbose = false;

void writeToStandardError(LogLevel level, const std::string& line) {
  switch (level) {
    case LogLevel::Diagnostic:
      if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
      break;
    case LogLevel::Warning:
      std::fprintf(stderr, "warning: %s\n", line.c_str());
      break;
    case LogLevel::Error:
      std::fprintf(stderr, "error: %s\n", line.c_str());
      break;
  }
}

// The function-local static is built on first use, so a log call made while other globals are
// still being constructed finds a working sink.
LogSink& currentSink() {
  static LogSink sink = writeToStandardError;
  return sink;
}

std::string vformat(const char* format, va_list arguments) {
  // A vsnprintf pass uses up its va_list, so the measuring pass runs on a copy and the caller's
  // list stays fresh for the writing pass.
  va_list probe;
  va_copy(probe, arguments);
  int length = std::vsnprintf(nullptr, 0, format, probe);
  va_end(probe);
  // Negative means a formatting error and zero means empty text; both answer an empty string.
  if (length <= 0) return {};
  // One byte more than the text for the terminator: "abc" measures 3, is written into 4 bytes and
  // read back as 3.
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

void emit(LogLevel level, const char* format, va_list arguments) {
  const std::string line = vformat(format, arguments);
  // An empty sink silences the log, though the line has been formatted by then.
  if (currentSink()) currentSink()(level, line);
}

}  // namespace

void log(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(LogLevel::Diagnostic, format, arguments);
  va_end(arguments);
}

void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(LogLevel::Warning, format, arguments);
  va_end(arguments);
}

void logError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(LogLevel::Error, format, arguments);
  va_end(arguments);
}

void logAt(LogLevel level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(level, format, arguments);
  va_end(arguments);
}

LogSink standardErrorSink() {
  return writeToStandardError;
}

LogSink setLogSink(LogSink sink) {
  return std::exchange(currentSink(), std::move(sink));
}

LogSink setLogSink(std::function<void(const std::string& line)> sink) {
  // Wrapped in the lambda below, an empty function would look like a usable sink and throw on the
  // first line, so it is passed on as an empty LogSink.
  if (!sink) return setLogSink(LogSink());
  return setLogSink(
      [sink = std::move(sink)](LogLevel /*level*/, const std::string& line) { sink(line); });
}

void setVerboseLog(bool on) {
  verbose = on;
}

bool isVerboseLog() {
  return verbose;
}

std::string formatString(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = vformat(format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace roost
