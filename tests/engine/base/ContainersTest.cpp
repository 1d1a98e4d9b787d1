/*
 * Checks the reference-counted containers and the string object: who owns an element, what counts
 * as the same element and in which order keys come back. Objects made with create() belong to the
 * autorelease pool, so the tests release only the result of copy() themselves.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using ContainersTest = testing::EngineTest;

TEST_F(ContainersTest, ArrayRetainsItsElementsAndReleasesThemOnRemoval) {
  Array* array = Array::create();
  String* text = String::create("a");
  array->addObject(text);
  array->insertObject(String::create("b"), 0);
  // One reference is the pool's and one is the array's. Inserting another element in front changes
  // neither.
  EXPECT_EQ(text->retainCount(), 2u);
  ASSERT_EQ(array->count(), 2u);
  EXPECT_EQ(objectAt<String>(array, 0)->getString(), "b");
  // An index past the end answers null, so callers can probe without checking the count first.
  EXPECT_EQ(array->objectAtIndex(5), nullptr);
  array->removeObject(text);
  EXPECT_EQ(text->retainCount(), 1u);
  EXPECT_EQ(array->count(), 1u);
}

TEST_F(ContainersTest, ArrayMembershipIsByIdentity) {
  Array* array = Array::create();
  array->addObject(String::create("a"));
  EXPECT_FALSE(array->containsObject(String::create("a")));
  EXPECT_EQ(array->indexOfObject(String::create("a")), Array::npos);
}

TEST_F(ContainersTest, ArrayAddingItselfCopiesTheElementsOnce) {
  Array* array = Array::create();
  array->addObject(String::create("a"));
  // The array grows while it is also the source. A loop that checked the live count at each step
  // would not end, so the elements to add have to be settled first: 1 becomes 2.
  array->addObjectsFromArray(array);
  EXPECT_EQ(array->count(), 2u);
}

TEST_F(ContainersTest, SetKeepsEachObjectOnce) {
  Set* set = Set::create();
  String* text = String::create("a");
  set->addObject(text);
  set->addObject(text);
  set->addObject(String::create("a"));  // an equal but distinct object is another member
  EXPECT_EQ(set->count(), 2u);
  EXPECT_TRUE(set->containsObject(text));
  set->removeObject(text);
  EXPECT_FALSE(set->containsObject(text));
  EXPECT_EQ(set->allObjects()->count(), 1u);
}

TEST_F(ContainersTest, DictionaryKeepsFirstInsertionOrderAndReplacesInPlace) {
  Dictionary* dictionary = Dictionary::create();
  dictionary->setObject(String::create("1"), "b");
  dictionary->setObject(String::create("2"), "a");
  dictionary->setObject(String::create("3"), "b");
  // The third call finds the key b in use: its value becomes 3, but the key keeps its place before
  // a.
  EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(objectForKey<String>(dictionary, "b")->getString(), "3");
  EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
  dictionary->removeObjectForKey("b");
  EXPECT_EQ(dictionary->count(), 1u);
}

TEST_F(ContainersTest, StringConversionsFollowLeadingDigits) {
  EXPECT_EQ(String::create("12abc")->intValue(), 12);
  EXPECT_EQ(String::create("abc")->intValue(), 0);
  EXPECT_DOUBLE_EQ(String::create("1.5")->doubleValue(), 1.5);
  EXPECT_TRUE(String::create("true")->boolValue());
  EXPECT_FALSE(String::create("false")->boolValue());
  // Strings compare by text here, unlike the searches in Array and Set, which compare addresses.
  EXPECT_TRUE(String::create("x")->isEqual(String::create("x")));
}

TEST_F(ContainersTest, CopiesHoldTheSameElements) {
  Array* array = Array::create();
  array->addObject(String::create("a"));
  Array* copy = array->copy();
  EXPECT_EQ(copy->count(), 1u);
  // The copy is shallow: both arrays hold the same object, not two equal ones.
  EXPECT_EQ(copy->objectAtIndex(0), array->objectAtIndex(0));
  // The caller owns the result of copy(), so it is released here and not by the pool.
  copy->release();
}

}  // namespace
}  // namespace roost
