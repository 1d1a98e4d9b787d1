#pragma once

#include <string>

#include "TestSheet.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost::testing {

// The test sheet written to a temporary folder; the frame and texture caches
// are emptied at the end, so no test leaves frames or textures to the next.
// No drawing context is needed: textures reach the GPU only when drawn.
class SheetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sheetPath = writeTestSheet(dir);
  }
  void TearDown() override {
    SpriteFrameCache::current().removeSpriteFrames();
    TextureCache::current().removeAllTextures();
    EngineTest::TearDown();
  }
  bool loggedContaining(const std::string& part) const {
    for (const std::string& line : reports.logLines()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  TempDir dir;
  std::string sheetPath;
};

}  // namespace roost::testing
