// Reads arbitrary bytes as the sound catalogue and uses it as the game does:
// every effect preloaded and played by name, a piece of music started. The
// audio engine is the silent one. Properties besides the sanitizers: a random
// track index always lies among the tracks, and a name the catalogue lacks
// plays nothing.
#include <cstdint>
#include <string>

#include "AudioManager.h"
#include "FuzzAssets.h"
#include "engine/base/AutoreleasePool.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_sounds", false};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const std::string path = perch_fuzz::writeInput(data, size, "sounds.plist");
  AudioManager* audio = AudioManager::create(path, [] { return AudioVolumes{}; });
  perch_fuzz::require(audio != nullptr, "no audio manager");
  audio->preloadEffects();
  for (const auto& [name, file] : audio->getEffectFiles()) audio->playEffectWithName(name);
  audio->playRandomMusic();
  const int tracks = static_cast<int>(audio->getMusicFiles().size());
  const int index = audio->randomIndexWithin(tracks);
  perch_fuzz::require(tracks == 0 ? index == -1 : index >= 0 && index < tracks,
                      "a track index outside the tracks");
  perch_fuzz::require(audio->playEffectWithName("\x01 no effect has this name") == -1,
                      "a missing effect played");
  return 0;
}
