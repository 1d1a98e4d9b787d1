// Reads arbitrary bytes as an emitter file and runs the particles it describes
// for a few frames. Property besides the sanitizers: the particle count stays
// within the file's maximum, which stays within the reader's bound.
#include <cstdint>

#include "FuzzAssets.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/platform/PropertyList.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_emitter", false};

namespace {

constexpr int kFrames = 4;
constexpr float kFrame = 1.0f / 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const roost::EmitterConfig config = roost::EmitterConfig::fromDictionary(
      roost::PropertyList::dictionaryFromData(roost::FileData(data, data + size)), "input", "");
  perch_fuzz::require(
      config.maxParticles >= 0 && config.maxParticles <= roost::EmitterConfig::kMostParticles,
      "a particle count beyond the bounds");
  roost::ParticleSimulation simulation(config);
  for (int frame = 0; frame < kFrames; ++frame) {
    simulation.update(kFrame);
    perch_fuzz::require(simulation.getParticleCount() <= static_cast<size_t>(config.maxParticles),
                        "more particles than the maximum");
  }
  return 0;
}
