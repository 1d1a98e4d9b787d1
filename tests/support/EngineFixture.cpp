/*
 * Diverts the log and the message boxes into vectors while a ReportCapture lives, and answers
 * queries from them. logLines_ and logLevels_ grow and are cleared together, so one index serves
 * both. The fixture takes the live object count at the start and compares it after draining its
 * pool.
 */
#include "support/EngineFixture.h"

#include <algorithm>

#include "engine/base/Object.h"

namespace roost::testing {

ReportCapture::ReportCapture() {
  // The setters return the receiver installed before, which the destructor puts back; nested
  // captures must therefore end in reverse order. The lambdas hold `this`, so the object has to
  // stay at its address.
  previousSink_ = setLogSink([this](LogLevel level, const std::string& line) {
    logLines_.push_back(line);
    logLevels_.push_back(level);
  });
  previousHandler_ =
      setMessageBoxHandler([this](const std::string& message, const std::string& title) {
        messages_.push_back({message, title});
      });
}

ReportCapture::~ReportCapture() {
  setLogSink(previousSink_);
  setMessageBoxHandler(previousHandler_);
}

std::vector<std::string> ReportCapture::assertions() const {
  std::vector<std::string> texts;
  for (const auto& shown : messages_) {
    if (shown.title == "Assert error") texts.push_back(shown.message);
  }
  return texts;
}

std::vector<std::string> ReportCapture::warnings() const {
  std::vector<std::string> lines;
  for (size_t i = 0; i < logLines_.size(); ++i) {
    if (logLevels_[i] != LogLevel::Diagnostic) lines.push_back(logLines_[i]);
  }
  return lines;
}

std::optional<LogLevel> ReportCapture::levelOf(const std::string& line) const {
  auto found = std::find(logLines_.begin(), logLines_.end(), line);
  // Only the first match counts: a line logged again at another level still reports the earlier
  // one.
  if (found == logLines_.end()) return std::nullopt;
  return logLevels_[static_cast<size_t>(found - logLines_.begin())];
}

bool ReportCapture::logged(const std::string& line) const {
  return std::find(logLines_.begin(), logLines_.end(), line) != logLines_.end();
}

std::string ReportCapture::lineAfter(const std::string& line) const {
  auto found = std::find(logLines_.begin(), logLines_.end(), line);
  // A last line has no successor, so it gives "" just as an unknown line does.
  if (found == logLines_.end() || found + 1 == logLines_.end()) return "";
  return *(found + 1);
}

void ReportCapture::clear() {
  logLines_.clear();
  logLevels_.clear();
  messages_.clear();
}

EngineTest::EngineTest() : liveAtStart_(Object::liveCount()) {}

void EngineTest::TearDown() {
  // Must come before the count, since objects waiting in the pool are still alive and would show
  // up as leaks.
  pool_.drain();
  if (checkObjectLeaks) {
    EXPECT_EQ(Object::liveCount(), liveAtStart_) << "objects made by the test were not freed";
  }
}

}  // namespace roost::testing
