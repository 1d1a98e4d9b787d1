#include "support/EngineFixture.h"

#include <algorithm>

#include "engine/base/Object.h"

namespace roost::testing {

ReportCapture::ReportCapture() {
  previousSink_ = setLogSink([this](const std::string& line) { logLines_.push_back(line); });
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

bool ReportCapture::logged(const std::string& line) const {
  return std::find(logLines_.begin(), logLines_.end(), line) != logLines_.end();
}

std::string ReportCapture::lineAfter(const std::string& line) const {
  auto found = std::find(logLines_.begin(), logLines_.end(), line);
  if (found == logLines_.end() || found + 1 == logLines_.end()) return "";
  return *(found + 1);
}

void ReportCapture::clear() {
  logLines_.clear();
  messages_.clear();
}

EngineTest::EngineTest() : liveAtStart_(Object::liveCount()) {}

void EngineTest::TearDown() {
  pool_.drain();
  if (checkObjectLeaks) {
    EXPECT_EQ(Object::liveCount(), liveAtStart_) << "objects made by the test were not freed";
  }
}

}  // namespace roost::testing
