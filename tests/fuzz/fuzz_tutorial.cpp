// Reads arbitrary bytes as the tutorial texts. Properties besides the
// sanitizers: those of every keyed list (FuzzAssets.h). Texts without their
// "tutorial" dictionary show the assertion box by contract, so message boxes
// are no fault here.
#include <cstdint>
#include <string>

#include "FuzzAssets.h"
#include "Tutorial.h"
#include "TutorialItem.h"
#include "engine/base/AutoreleasePool.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_tutorial", true};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const std::string path = perch_fuzz::writeInput(data, size, "tutorial.plist");
  perch_fuzz::requireKeyedItems<TutorialItem>(Tutorial::create(path), [](const TutorialItem&) {});
  return 0;
}
