#pragma once

#include <gtest/gtest.h>

#include <string>

namespace roost::testing {

// Names each instance of a table of cases after the case's `name`, so that the
// test's name says which case it runs. Without it gtest numbers the instances,
// and test listings show each case as the raw bytes of its object, which
// change from build to build. Pair it with a PrintTo of the case, which is what
// a failure prints as GetParam().
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace roost::testing
