#pragma once

#include <cstdint>
#include <functional>

namespace util {

// A point in time: whole seconds since 1970-01-01 00:00 UTC, in 64 bits so
// that dates after January 2038 stay in order.
class Date {
 public:
  using TimeSource = std::function<int64_t()>;

  // The dates that the system clock gives a score: from 1970 to the end of
  // the year 9999 (23:59:59 UTC of 31 December). A saved date outside them is
  // damage.
  static constexpr int64_t kLatestSeconds = 253402300799;
  static bool isPlausible(int64_t seconds) { return seconds >= 0 && seconds <= kLatestSeconds; }

  // The current time, from the time source.
  Date();
  explicit Date(int64_t seconds) : seconds_(seconds) {}

  int64_t getSeconds() const { return seconds_; }

  bool operator<(const Date& other) const { return seconds_ < other.seconds_; }
  bool operator==(const Date& other) const { return seconds_ == other.seconds_; }

  // The system clock's time() unless replaced; tests set a clock of their own.
  // Null puts the system clock back. Answers the source it replaced.
  static TimeSource setTimeSource(TimeSource source);

 private:
  int64_t seconds_;
};

}  // namespace util
