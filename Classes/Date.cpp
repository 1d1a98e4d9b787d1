/*
 * Reads the current time through one replaceable function shared by the whole program; as a
 * function-local static it is ready at its first use, even during static initialisation.
 */
#include "Date.h"

#include <ctime>
#include <utility>

namespace util {

namespace {

int64_t systemSeconds() {
  return static_cast<int64_t>(std::time(nullptr));
}

Date::TimeSource& timeSource() {
  static Date::TimeSource source = systemSeconds;
  return source;
}

}  // namespace

Date::Date() : seconds_(timeSource()()) {}

Date::TimeSource Date::setTimeSource(TimeSource source) {
  if (!source) source = systemSeconds;
  return std::exchange(timeSource(), std::move(source));
}

}  // namespace util
