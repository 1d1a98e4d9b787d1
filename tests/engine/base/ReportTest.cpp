#include <gtest/gtest.h>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using ReportTest = testing::EngineTest;

TEST_F(ReportTest, FailedCheckShowsTheAssertionBoxAndExecutionGoesOn) {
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
  std::string long_text(5000, 'x');
  log("save object to file: %s", long_text.c_str());
  ASSERT_EQ(reports.logLines().size(), 1u);
  EXPECT_EQ(reports.logLines()[0], "save object to file: " + long_text);
}

}  // namespace
}  // namespace roost
