/*
 * Tests that the array and set containers work by value: membership, duplicates and subsets follow
 * the equality of the elements and not their addresses. Cells compare by coordinates and arrays by
 * elements in order, so equality carries through to lists of paths. Sets build on this to collapse
 * equal entries and to test whether one path's cells lie within another's. Expected values are
 * therefore mostly built as fresh objects, which would fail under pointer comparison.
 */
#include <gtest/gtest.h>

#include "Index2i.h"
#include "ObjectArray.h"
#include "ObjectSet.h"
#include "PuzzleTestSupport.h"

namespace {

class ValueContainersTest : public roost::testing::EngineTest {
 protected:
  // A path of cells given as x, y pairs.
  static ObjectArray* path(std::initializer_list<std::pair<int, int>> cells) {
    ObjectArray* array = ObjectArray::create();
    for (auto [x, y] : cells) array->addObject(Index2i::create(x, y));
    return array;
  }
};

TEST_F(ValueContainersTest, ArraysAreEqualByElementsInOrder) {
  ObjectArray* a = path({{0, 0}, {0, 1}});
  struct Case {
    const char* name;
    roost::Object* other;
    bool equal;
  };
  // Holds the very same elements as the array under test, so only its class can make the
  // comparison false.
  roost::Array* plain = roost::Array::createWithArray(a);
  const Case cases[] = {
      {"itself", a, true},
      {"equal cells, other objects", path({{0, 0}, {0, 1}}), true},
      {"other order", path({{0, 1}, {0, 0}}), false},
      {"shorter", path({{0, 0}}), false},
      {"longer", path({{0, 0}, {0, 1}, {0, 2}}), false},
      {"plain engine array with the same elements", plain, false},
      {"a cell", Index2i::create(0, 0), false},
      {"null", nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(a->isEqual(c.other), c.equal) << c.name;
  EXPECT_TRUE(ObjectArray::create()->isEqual(ObjectArray::create()));
}

TEST_F(ValueContainersTest, ListsOfPathsCompareByValueToo) {
  ObjectArray* paths = ObjectArray::create();
  paths->addObject(path({{1, 1}}));
  paths->addObject(path({{2, 2}, {2, 3}}));
  ObjectArray* same = ObjectArray::create();
  same->addObject(path({{1, 1}}));
  same->addObject(path({{2, 2}, {2, 3}}));
  EXPECT_TRUE(paths->isEqual(same));
  EXPECT_TRUE(paths->containsObject(path({{2, 2}, {2, 3}})));
  // The same two cells in reverse order make a different path, because arrays compare position by
  // position.
  EXPECT_FALSE(paths->containsObject(path({{2, 3}, {2, 2}})));

  // The copy is owned by the caller and released after use. Creating from null, checked below,
  // gives an empty array instead of failing.
  ObjectArray* copy = paths->copy();
  EXPECT_TRUE(copy->isEqual(paths));
  copy->release();
  EXPECT_TRUE(ObjectArray::create(paths)->isEqual(paths));
  EXPECT_EQ(ObjectArray::create(nullptr)->count(), 0u);
}

TEST_F(ValueContainersTest, ArrayMembershipIsByValue) {
  ObjectArray* cells = path({{0, 0}, {4, 2}});
  EXPECT_TRUE(cells->containsObject(Index2i::create(4, 2)));
  EXPECT_FALSE(cells->containsObject(Index2i::create(2, 4)));
  // Null is accepted as a question and is simply not a member.
  EXPECT_FALSE(cells->containsObject(nullptr));
  EXPECT_FALSE(ObjectArray::create()->containsObject(Index2i::create(0, 0)));
}

TEST_F(ValueContainersTest, SetKeepsOneOfEachValue) {
  // Five cells with three distinct values leave three members.
  ObjectSet* set = ObjectSet::create(path({{0, 0}, {1, 1}, {0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(set->count(), 3u);
  EXPECT_TRUE(set->containsObject(Index2i::create(1, 1)));
  EXPECT_FALSE(set->containsObject(Index2i::create(1, 0)));
  // This is a new object with coordinates already present, so the count must stay at three.
  set->addObject(Index2i::create(2, 2));
  EXPECT_EQ(set->count(), 3u);

  ObjectArray* members = set->allObjects();
  EXPECT_EQ(members->count(), 3u);
  EXPECT_TRUE(members->containsObject(Index2i::create(0, 0)));

  // The test assumes nothing about which value comes first; it removes whatever member it finds
  // there.
  Index2i* member = static_cast<Index2i*>(members->objectAtIndex(0));
  set->removeObject(member);
  EXPECT_EQ(set->count(), 2u);
  EXPECT_FALSE(set->containsObject(member));
  set->removeAllObjects();
  EXPECT_EQ(set->count(), 0u);
  EXPECT_EQ(ObjectSet::create(nullptr)->count(), 0u);
}

TEST_F(ValueContainersTest, EqualPathsCollapseInASet) {
  ObjectArray* paths = ObjectArray::create();
  paths->addObject(path({{0, 0}, {0, 1}}));
  paths->addObject(path({{0, 0}, {0, 1}}));
  // Reversed cells make a different array value, so this path stays beside the single copy of the
  // first two and the count is 2.
  paths->addObject(path({{0, 1}, {0, 0}}));
  ObjectSet* set = ObjectSet::create(paths);
  EXPECT_EQ(set->count(), 2u);
}

TEST_F(ValueContainersTest, SubsetsGoByValue) {
  // The cells are added in another order than in the larger set, which must not affect the subset
  // test.
  ObjectSet* small = ObjectSet::create(path({{1, 0}, {0, 0}}));
  ObjectSet* large = ObjectSet::create(path({{0, 0}, {1, 0}, {2, 0}}));
  ObjectSet* empty = ObjectSet::create();
  EXPECT_TRUE(small->isSubsetOfSet(large));
  EXPECT_FALSE(large->isSubsetOfSet(small));
  EXPECT_TRUE(small->isSubsetOfSet(small));
  // The empty set is a subset of any set, itself included, but a filled set is never a subset of
  // it.
  EXPECT_TRUE(empty->isSubsetOfSet(small));
  EXPECT_TRUE(empty->isSubsetOfSet(empty));
  EXPECT_FALSE(small->isSubsetOfSet(empty));
  // Two sets with the same members are not equal under isEqual, so equal content has to be shown
  // by subset tests in both directions, as done for the copy below.
  EXPECT_FALSE(small->isEqual(ObjectSet::create(path({{1, 0}, {0, 0}}))));

  ObjectSet* copy = large->copy();
  EXPECT_TRUE(copy->isSubsetOfSet(large));
  EXPECT_TRUE(large->isSubsetOfSet(copy));
  // An equal cell is already in the copy, which shows that it still rejects duplicates by value.
  copy->addObject(Index2i::create(2, 0));
  EXPECT_EQ(copy->count(), 3u);
  copy->release();
}

}  // namespace
