#pragma once

#include <functional>
#include <string>

namespace roost {

// The debug log. Lines go to the installed sink (standard error by default);
// tests install a sink that captures them to assert on.
using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Answers the sink that was installed before, so it can be put back.
LogSink setLogSink(LogSink sink);
// printf-style formatting into a string of any length.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace roost
