/*
 * Turns an emitter's property list into an EmitterConfig. The config starts out holding its
 * defaults, and a reader bound to the dictionary and a name for log lines then goes through the
 * keys one by one, overwriting a field only when its value parses and lies in range. A missing key
 * is passed over silently, while an unusable value is logged. The order of reading matters in one
 * place: the default emission rate is worked out from the particle count and life already read.
 */
#include "engine/particles/EmitterConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"

namespace roost {
namespace {

// Reads the values of one file, logging each one it cannot use.
class ConfigReader {
 public:
  ConfigReader(const Dictionary* dictionary, const std::string& source)
      : dictionary_(dictionary), source_(source) {}

  void readText(const char* key, std::string& field) const {
    if (const String* value = valueFor(key)) field = value->getString();
  }

  // Without `lowest`, every finite number passes. With 0 as the limit, "-1" is logged and the
  // field keeps what it held.
  void readFloat(const char* key, float& field,
                 float lowest = std::numeric_limits<float>::lowest()) const {
    const String* value = valueFor(key);
    if (!value) return;
    float number = 0;
    if (parseFloat(value->getString(), number) && number >= lowest) {
      field = number;
    } else {
      reject(key, value->getString());
    }
  }

  void readCount(const char* key, int& field, int most) const {
    const String* value = valueFor(key);
    if (!value) return;
    float number = 0;
    // Counts are parsed as floats, so "1e3" and "12.0" are accepted as 1000 and 12, while "2.5"
    // fails the floor test. The range is checked before the cast, which keeps the conversion to
    // int defined.
    if (parseFloat(value->getString(), number) && number >= 0 &&
        number <= static_cast<float>(most) && std::floor(number) == number) {
      field = static_cast<int>(number);
    } else {
      reject(key, value->getString());
    }
  }

  // "{x,y}"
  void readPoint(const char* key, Vec2& field) const {
    const String* value = valueFor(key);
    if (!value) return;
    const std::string& text = value->getString();
    const size_t open = text.find('{');
    const size_t comma = text.find(',');
    const size_t close = text.find('}');
    float x = 0;
    float y = 0;
    // The order of the three marks is checked before the substrings are cut, since their lengths
    // come from subtracting positions. "{10, 20}" gives "10" and " 20", both readable; "{1,2,3}"
    // fails because "2,3" is not one number.
    if (open != std::string::npos && comma != std::string::npos && close != std::string::npos &&
        open < comma && comma < close && isBlank(text, 0, open) &&
        isBlank(text, close + 1, text.size()) &&
        parseFloat(text.substr(open + 1, comma - open - 1), x) &&
        parseFloat(text.substr(comma + 1, close - comma - 1), y)) {
      field = {x, y};
    } else {
      reject(key, text);
    }
  }

  // "r,g,b,a", each a whole number 0..255.
  void readColor(const char* key, Color4B& field) const {
    const String* value = valueFor(key);
    if (!value) return;
    const std::string& text = value->getString();
    // Channels are collected here first, so a bad one leaves the whole colour at its default
    // instead of changing part of it.
    unsigned char bytes[4] = {};
    size_t begin = 0;
    bool valid = true;
    for (int i = 0; i < 4 && valid; ++i) {
      // The last part runs to the end, so a fifth part makes it unreadable.
      const size_t comma = i < 3 ? text.find(',', begin) : text.size();
      float number = 0;
      // A missing comma is caught before the substring is taken and ends the loop: "255,128,0"
      // stops at its third part.
      valid = comma != std::string::npos && parseFloat(text.substr(begin, comma - begin), number) &&
              number >= 0 && number <= 255 && std::floor(number) == number;
      if (valid) bytes[i] = static_cast<unsigned char>(number);
      begin = comma + 1;
    }
    if (valid) {
      field = {bytes[0], bytes[1], bytes[2], bytes[3]};
    } else {
      reject(key, text);
    }
  }

  void readFlag(const char* key, bool& field) const {
    const String* value = valueFor(key);
    if (!value) return;
    const std::string& text = value->getString();
    // The match is exact: "True" or a "1" with a blank beside it is rejected, unlike numbers,
    // which may have blanks around them.
    if (text == "1" || text == "true") {
      field = true;
    } else if (text == "0" || text == "false") {
      field = false;
    } else {
      reject(key, text);
    }
  }

 private:
  static bool isBlank(const std::string& text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (text[i] != ' ' && text[i] != '\t') return false;
    }
    return true;
  }

  // The whole text must be one finite number, blanks around it allowed.
  static bool parseFloat(const std::string& text, float& number) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtof reports overflow through errno but never resets it, so a stale ERANGE would otherwise
    // reject a good number.
    errno = 0;
    const float parsed = std::strtof(begin, &end);
    // `end == begin` means no digits were found, as with empty text. The finite test is needed
    // because strtof also accepts words such as "inf" and "nan".
    if (end == begin || errno == ERANGE || !std::isfinite(parsed)) return false;
    // strtof skips leading blanks itself and stops at the first character it cannot use, so the
    // rest is checked here: "12 " passes, "12px" does not.
    if (!isBlank(text, static_cast<size_t>(end - begin), text.size())) return false;
    number = parsed;
    return true;
  }

  // A value of the key that is not text is as unreadable as bad text.
  const String* valueFor(const char* key) const {
    // With no dictionary each key counts as missing, so the whole config comes out as defaults
    // without a log line from here.
    if (!dictionary_) return nullptr;
    Object* object = dictionary_->objectForKey(key);
    if (!object) return nullptr;
    const auto* text = dynamic_cast<const String*>(object);
    if (!text) reject(key, "(not a text value)");
    return text;
  }

  void reject(const char* key, const std::string& text) const {
    logWarning("EmitterConfig: %s: cannot read %s \"%s\"; using the default", source_.c_str(), key,
               text.c_str());
  }

  // Both members are borrowed, so a reader must not outlive the dictionary and string it was built
  // with.
  const Dictionary* dictionary_;
  const std::string& source_;
};

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/",
  // and a bare file name gives an empty folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

EmitterConfig EmitterConfig::fromFile(const std::string& path) {
  // The resolved path serves only to locate the texture's folder; the property list reader and the
  // log lines get `path` as the caller wrote it.
  const std::string fullPath = FileSystem::current()->fullPathForFilename(path);
  return fromDictionary(PropertyList::dictionaryFromFile(path), path, folderOf(fullPath));
}

EmitterConfig EmitterConfig::fromDictionary(const Dictionary* dictionary, const std::string& source,
                                            const std::string& folder) {
  EmitterConfig config;
  const ConfigReader reader(dictionary, source);
  reader.readText("texture", config.texture);
  // Without a texture name the path stays empty too; appending anyway would leave a bare folder in
  // it.
  if (!config.texture.empty()) {
    config.texturePath =
        FileSystem::isAbsolutePath(config.texture) ? config.texture : folder + config.texture;
  }
  reader.readCount("maxParticles", config.maxParticles, kMostParticles);
  reader.readFloat("duration", config.duration);
  reader.readFloat("life", config.life, 0);
  reader.readFloat("lifeVariance", config.lifeVariance);
  // Must follow the reads of maxParticles and life and precede that of emissionRate. 200 particles
  // living 4 seconds give 50 per second, which also stands when the file's own rate is unreadable.
  // The test keeps a life of 0 from dividing.
  config.emissionRate = config.life > 0 ? static_cast<float>(config.maxParticles) / config.life : 0;
  reader.readFloat("emissionRate", config.emissionRate, 0);
  reader.readFloat("speed", config.speed);
  reader.readFloat("speedVariance", config.speedVariance);
  reader.readFloat("angle", config.angle);
  reader.readFloat("angleVariance", config.angleVariance);
  reader.readPoint("gravity", config.gravity);
  reader.readPoint("positionVariance", config.positionVariance);
  reader.readColor("startColor", config.startColor);
  reader.readColor("startColorVariance", config.startColorVariance);
  reader.readColor("endColor", config.endColor);
  reader.readColor("endColorVariance", config.endColorVariance);
  reader.readFloat("startSize", config.startSize);
  reader.readFloat("startSizeVariance", config.startSizeVariance);
  reader.readFloat("endSize", config.endSize);
  reader.readFloat("endSizeVariance", config.endSizeVariance);
  reader.readFloat("spin", config.spin);
  reader.readFloat("spinVariance", config.spinVariance);
  reader.readFlag("additive", config.additive);
  return config;
}

}  // namespace roost
