#pragma once

namespace roost {

// The one assertion report of the program: formats "%s function:%s line:%d"
// with the source, function and line, shows it in a message box titled
// "Assert error", and returns so that execution goes on.
void reportAssertion(const char* source, const char* function, int line);

}  // namespace roost

// Reports when `condition` is false and evaluates to the condition, so callers
// can also bail out: `if (!ROOST_CHECK(i >= 0, kSource, "valueAt")) return 0;`
#define ROOST_CHECK(condition, source, function) \
  ((condition) ? true : (::roost::reportAssertion((source), (function), __LINE__), false))
