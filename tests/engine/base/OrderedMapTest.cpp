// The map behind Dictionary: file order kept, keys found through the index.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace roost {
namespace {

// Counts the key comparisons that the index makes.
struct CountingEqual {
  static inline size_t comparisons = 0;
  bool operator()(const std::string& a, const std::string& b) const {
    ++comparisons;
    return a == b;
  }
};

using CountingMap = OrderedMap<int, CountingEqual>;

std::vector<std::string> keysOf(const CountingMap& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// A property list of n keys is read by setting each key once, after looking
// whether it is there. Compared one by one, that is n × (n − 1) / 2 key
// comparisons (50 million for 10,000 keys); the index compares a key only with
// the keys of its hash.
TEST(OrderedMapTest, BuildingAndSearchingComparesKeysInProportionToTheirCount) {
  constexpr int kKeys = 10000;
  CountingMap map;
  CountingEqual::comparisons = 0;
  for (int i = 0; i < kKeys; ++i) map.tryEmplace("key-" + std::to_string(i), i);
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_NE(map.find("key-" + std::to_string(i)), nullptr);
    EXPECT_EQ(map.find("absent-" + std::to_string(i)), nullptr);
  }
  EXPECT_LT(CountingEqual::comparisons, size_t{4} * kKeys);
  EXPECT_EQ(map.size(), size_t{kKeys});
}

TEST(OrderedMapTest, KeepsTheOrderOfFirstSettingThroughReplacementAndRemoval) {
  CountingMap map;
  for (const char* key : {"c", "a", "d", "b"}) map.tryEmplace(key, 1);
  auto [kept, added] = map.tryEmplace("a", 2);
  EXPECT_FALSE(added);
  EXPECT_EQ(*kept, 1);
  *kept = 3;

  int removed = 0;
  EXPECT_TRUE(map.erase("c", &removed));
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(map.erase("c"));
  EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "d", "b"}));
  // The entries after a removed one are still found where they moved to.
  ASSERT_NE(map.find("a"), nullptr);
  EXPECT_EQ(*map.find("a"), 3);
  map.tryEmplace("c", 4);
  EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "d", "b", "c"}));
  EXPECT_EQ(*map.find("b"), 1);
  EXPECT_EQ(*map.find("c"), 4);

  const std::vector<CountingMap::Entry> taken = map.takeAll();
  EXPECT_EQ(taken.size(), 4u);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find("a"), nullptr);
}

}  // namespace
}  // namespace roost
