#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"

namespace roost::testing {

struct ShownMessage {
  std::string message;
  std::string title;
};

// Captures the debug log and every message box while it lives, so tests can
// assert on the reports a behaviour makes (and on the ones it must not make).
class ReportCapture {
 public:
  ReportCapture();
  ~ReportCapture();
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;

  const std::vector<std::string>& logLines() const { return logLines_; }
  // The lines logged as warnings or errors, in order.
  std::vector<std::string> warnings() const;
  // The level `line` was logged at the first time, if it was.
  std::optional<LogLevel> levelOf(const std::string& line) const;
  const std::vector<ShownMessage>& messages() const { return messages_; }
  // Texts of the message boxes titled "Assert error", in order.
  std::vector<std::string> assertions() const;
  bool logged(const std::string& line) const;
  // The line logged right after the first `line`; "" when there is none.
  std::string lineAfter(const std::string& line) const;
  void clear();

 private:
  std::vector<std::string> logLines_;
  std::vector<LogLevel> logLevels_;  // one for each of logLines_
  std::vector<ShownMessage> messages_;
  LogSink previousSink_;
  MessageBoxHandler previousHandler_;
};

// Base fixture for engine and game tests: a release pool of the test's own,
// drained at the end, report capture, and a check that every object made by the
// test was freed. Tests that create process-wide singletons switch the check off.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  void TearDown() override;

  // Drains the test's pool now (the director does this once per frame).
  void drainPool() { pool_.drain(); }

  ReportCapture reports;
  bool checkObjectLeaks = true;

 private:
  int64_t liveAtStart_;
  AutoreleasePool pool_;
};

}  // namespace roost::testing
