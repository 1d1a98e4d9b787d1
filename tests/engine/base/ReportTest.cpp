/*
 * Checks the two ways of reporting trouble: failed checks, which show a message box and let
 * execution go on, and log lines, which reach one replaceable sink together with a level. The
 * fixture's `reports` collects both. Tests that install a sink of their own keep the one that
 * setLogSink returns and set it again afterwards, since the sink is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using ReportTest = testing::EngineTest;

TEST_F(ReportTest, FailedCheckShowsTheAssertionBoxAndExecutionGoesOn) {
  // Must stay on the line directly above the check, because the message carries the line number of
  // the check itself.
  int line = __LINE__ + 1;
  bool passed = ROOST_CHECK(1 + 1 == 3, "Classes/Example", "doThing");
  EXPECT_FALSE(passed);
  ASSERT_EQ(reports.messages().size(), 1u);
  EXPECT_EQ(reports.messages()[0].title, "Assert error");
  EXPECT_EQ(reports.messages()[0].message,
            "Classes/Example function:doThing line:" + std::to_string(line));
}

TEST_F(ReportTest, PassingCheckReportsNothing) {
  EXPECT_TRUE(ROOST_CHECK(true, "Classes/Example", "doThing"));
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(ReportTest, LogFormatsLongLinesWhole) {
  // Long enough to overrun a small fixed buffer, so a message that was cut off would fail the
  // comparison.
  std::string long_text(5000, 'x');
  log("save object to file: %s", long_text.c_str());
  ASSERT_EQ(reports.logLines().size(), 1u);
  EXPECT_EQ(reports.logLines()[0], "save object to file: " + long_text);
}

TEST_F(ReportTest, EachLineReachesTheSinkWithItsLevel) {
  log("read strings file: %s", "a");
  logWarning("Sprite: no picture %s", "b");
  logError("write failed: %s", "c");
  logAt(LogLevel::Warning, "read failed: %s", "d");
  EXPECT_EQ(reports.levelOf("read strings file: a"), LogLevel::Diagnostic);
  EXPECT_EQ(reports.levelOf("Sprite: no picture b"), LogLevel::Warning);
  EXPECT_EQ(reports.levelOf("write failed: c"), LogLevel::Error);
  EXPECT_EQ(reports.levelOf("read failed: d"), LogLevel::Warning);
  // The list holds errors as well as warnings, in the order they were logged, and leaves out the
  // diagnostic line.
  EXPECT_EQ(reports.warnings(), (std::vector<std::string>{"Sprite: no picture b", "write failed: c",
                                                          "read failed: d"}));
}

TEST_F(ReportTest, ALineSinkSeesEveryLevel) {
  std::vector<std::string> lines;
  // This kind of sink gets the text without its level. It refers to the local `lines`, so the
  // earlier sink has to be back in place before the test returns.
  const LogSink before = setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  log("one");
  logWarning("two");
  logError("three");
  setLogSink(before);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
}

// One row of the table: a level, the verbose switch and the exact text expected on standard error,
// with its line end. An empty text means that nothing is written.
struct StandardErrorCase {
  const char* name;
  LogLevel level;
  bool verbose;
  const char* written;
};

void PrintTo(const StandardErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class StandardErrorSinkTest : public testing::EngineTest,
                              public ::testing::WithParamInterface<StandardErrorCase> {};

TEST_P(StandardErrorSinkTest, ShowsDiagnosticsOnlyWhenVerbose) {
  const StandardErrorCase& c = GetParam();
  // Takes the fixture's sink out for the length of this case, so that the line really goes to
  // standard error, where the capture below picks it up.
  const LogSink capture = setLogSink(standardErrorSink());
  // The verbose switch is global, so its value is saved before the case changes it.
  const bool wasVerbose = isVerboseLog();
  setVerboseLog(c.verbose);
  ::testing::internal::CaptureStderr();
  switch (c.level) {
    case LogLevel::Diagnostic:
      log("load failed: %s", "game-setting");
      break;
    case LogLevel::Warning:
      logWarning("load failed: %s", "game-setting");
      break;
    case LogLevel::Error:
      logError("load failed: %s", "game-setting");
      break;
  }
  // Ends the capture first and then puts back both global settings, so that the comparison runs
  // with everything restored.
  const std::string written = ::testing::internal::GetCapturedStderr();
  setVerboseLog(wasVerbose);
  setLogSink(capture);
  EXPECT_EQ(written, c.written);
}

// Warnings and errors are shown whether or not the switch is on, each with its level in front.
// Only the diagnostic line depends on the switch, and it is written without a prefix.
INSTANTIATE_TEST_SUITE_P(
    Table, StandardErrorSinkTest,
    ::testing::Values(StandardErrorCase{"diagnosticQuiet", LogLevel::Diagnostic, false, ""},
                      StandardErrorCase{"diagnosticVerbose", LogLevel::Diagnostic, true,
                                        "load failed: game-setting\n"},
                      StandardErrorCase{"warningQuiet", LogLevel::Warning, false,
                                        "warning: load failed: game-setting\n"},
                      StandardErrorCase{"warningVerbose", LogLevel::Warning, true,
                                        "warning: load failed: game-setting\n"},
                      StandardErrorCase{"errorQuiet", LogLevel::Error, false,
                                        "error: load failed: game-setting\n"}),
    testing::CaseName());

}  // namespace
}  // namespace roost
