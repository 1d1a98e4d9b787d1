#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace roost {

class Dictionary;

// What an emitter file describes: how many particles, how often, and how each
// one starts and ends. Units: seconds, points, points per second (squared for
// gravity), degrees (0 along +x, counter-clockwise) and degrees per second,
// colour bytes 0..255. Each member starts at the value a file without that key
// gets.
struct EmitterConfig {
  static constexpr float kForever = -1;          // duration: emit until stopped
  static constexpr float kSameAsStart = -1;      // endSize: keep the start size
  static constexpr int kMostParticles = 100000;  // larger counts are refused

  // As written in the file; empty for the built-in white 8 × 8 dot.
  std::string texture;
  // The texture next to the emitter file (empty for the dot).
  std::string texturePath;
  int maxParticles = 100;
  // Seconds of emission; negative for ever.
  float duration = kForever;
  // Particles per second; without the key, maxParticles / life (0 for a life
  // of 0), so that a full system stays full.
  float emissionRate = 100;
  float life = 1;
  float lifeVariance = 0;
  float speed = 100;
  float speedVariance = 0;
  float angle = 90;
  float angleVariance = 0;
  Vec2 gravity;
  // Half the width and height of the box particles are born in, around the emitter.
  Vec2 positionVariance;
  Color4B startColor{255, 255, 255, 255};
  Color4B startColorVariance{0, 0, 0, 0};
  Color4B endColor{255, 255, 255, 0};
  Color4B endColorVariance{0, 0, 0, 0};
  float startSize = 16;
  float startSizeVariance = 0;
  float endSize = kSameAsStart;
  float endSizeVariance = 0;
  float spin = 0;
  float spinVariance = 0;
  bool additive = false;

  // Reads the property list at `path` (resolved through FileSystem). A missing
  // or unreadable file gives the defaults (the reader logs it); every value
  // that cannot be read keeps its default with a log line naming the file
  // and the key.
  static EmitterConfig fromFile(const std::string& path);
  // The same from a dictionary already read; `source` names it in log lines
  // and `folder` (empty, or ending with "/") is where the texture lies.
  static EmitterConfig fromDictionary(const Dictionary* dictionary, const std::string& source,
                                      const std::string& folder);
};

}  // namespace roost
