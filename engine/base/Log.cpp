#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace roost {

namespace {

LogSink& currentSink() {
  static LogSink sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  return sink;
}

std::string vformat(const char* format, va_list arguments) {
  va_list probe;
  va_copy(probe, arguments);
  int length = std::vsnprintf(nullptr, 0, format, probe);
  va_end(probe);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

void log(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string line = vformat(format, arguments);
  va_end(arguments);
  if (currentSink()) currentSink()(line);
}

LogSink setLogSink(LogSink sink) {
  return std::exchange(currentSink(), std::move(sink));
}

std::string formatString(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = vformat(format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace roost
