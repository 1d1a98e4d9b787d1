/*
 * Checks the life of reference-counted objects: creation into the current pool, release when that
 * pool drains, nested pools, and the helper that replaces a retained field. Probe adds one to a
 * counter in the test when it is destroyed, so a test can tell that an object is gone without
 * touching it.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Object.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using ObjectTest = testing::EngineTest;

class Probe : public Object {
 public:
  // With `ok` true the new object comes back owned by the pool; with false it is freed at once and
  // the answer is null.
  static Probe* create(bool ok, int* destroyed) { return finishCreate(new Probe(destroyed), ok); }
  ~Probe() override { ++*destroyed_; }

 private:
  explicit Probe(int* destroyed) : destroyed_(destroyed) {}
  // Points to a local variable of the test, so each probe has to be gone before its test returns.
  int* destroyed_;
};

TEST_F(ObjectTest, CreateHandsTheObjectToThePoolUntilItIsDrained) {
  int destroyed = 0;
  Probe* probe = Probe::create(true, &destroyed);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->retainCount(), 1u);
  // Brings the count to 2, so that the drain, which gives up the pool's reference, leaves 1.
  probe->retain();
  drainPool();
  EXPECT_EQ(destroyed, 0) << "a retained object outlives the drain";
  EXPECT_EQ(probe->retainCount(), 1u);
  probe->release();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, FailedInitialisationAnswersNullAndFreesTheObject) {
  int destroyed = 0;
  EXPECT_EQ(Probe::create(false, &destroyed), nullptr);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, NestedPoolsDrainOnlyTheirOwnObjects) {
  int destroyed = 0;
  Probe* outer = Probe::create(true, &destroyed);
  {
    // Becomes the current pool until the block ends, so the next probe goes here and not to the
    // fixture's pool.
    AutoreleasePool inner;
    Probe* probe = Probe::create(true, &destroyed);
    EXPECT_TRUE(inner.contains(probe));
    EXPECT_EQ(&AutoreleasePool::current(), &inner);
  }
  EXPECT_EQ(destroyed, 1) << "the inner pool released its object when it ended";
  EXPECT_EQ(outer->retainCount(), 1u);
  drainPool();
  EXPECT_EQ(destroyed, 2);
}

TEST_F(ObjectTest, DrainReleasesObjectsAutoreleasedWhileDraining) {
  // An array that is the only owner of an autoreleased object: freeing the array
  // during the drain must not leave the pool with dangling entries.
  int destroyed = 0;
  Array* array = Array::create();
  Probe* probe = Probe::create(true, &destroyed);
  array->addObject(probe);
  // The probe is held by both the pool and the array, and both let go during this drain. It must
  // be destroyed exactly once.
  drainPool();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, AssignRetainedKeepsCountsBalanced) {
  int destroyed = 0;
  Probe* field = nullptr;
  Probe* first = Probe::create(true, &destroyed);
  assignRetained(field, first);
  assignRetained(field, first);  // the same object: no change
  // The pool and the field hold one reference each. Had the repeated assignment retained again,
  // this would be 3.
  EXPECT_EQ(first->retainCount(), 2u);
  Probe* second = Probe::create(true, &destroyed);
  assignRetained(field, second);
  EXPECT_EQ(first->retainCount(), 1u);
  // Clearing the field gives up its reference to `second`. Both probes now belong to the pool
  // alone, so the drain destroys both.
  assignRetained(field, static_cast<Probe*>(nullptr));
  drainPool();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace roost
