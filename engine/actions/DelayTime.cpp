/*
 * Builds the delay; the waiting itself is done by ActionInterval's clock.
 */
#include "engine/actions/DelayTime.h"

namespace roost {

DelayTime* DelayTime::create(float duration) {
  return finishCreate(new DelayTime(duration), true);
}

}  // namespace roost
