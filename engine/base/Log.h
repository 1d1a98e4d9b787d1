#pragma once

#include <functional>
#include <string>

namespace roost {

// The debug log. Every line has a level: diagnostics tell what the program
// does (a file read, a scene built), warnings that something went wrong and
// was got round (a missing picture, a refused value, a damaged save file),
// errors that something was lost or cannot work (a save not written, a
// program that does not build).
enum class LogLevel { Diagnostic, Warning, Error };

// Lines go to the installed sink with their level, the text unchanged. The sink
// at start writes to standard error: warnings and errors always (marked
// "warning: " and "error: "), diagnostics only while the log is verbose. Tests
// install a sink that captures the lines to assert on.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line at a level the caller decides.
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Answers the sink that was installed before, so it can be put back.
LogSink setLogSink(LogSink sink);
// A sink for the lines alone, whatever their level.
LogSink setLogSink(std::function<void(const std::string& line)> sink);
// The sink the log starts with.
LogSink standardErrorSink();
// Whether the standard-error sink shows diagnostics too; off at start.
void setVerboseLog(bool verbose);
bool isVerboseLog();
// printf-style formatting into a string of any length.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace roost
