#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {
class Dictionary;
}
class TutorialItem;

// The texts of the tutorial's panels: one TutorialItem per entry of the texts
// file's "tutorial" dictionary, keyed by text key. The tutorial round reads
// them once, from the copy of the file in the device language.
class Tutorial : public roost::Object {
 public:
  // The neutral texts file; each language folder holds its own copy.
  static constexpr const char* kTextsFile = "Fonts/tutorial.plist";

  // Reads the property list at `path`. Without a "tutorial" dictionary (no
  // file, a damaged one, a root or an entry of another kind) the assertion box
  // is shown and there are no texts; entries that are not dictionaries are
  // skipped with a log line.
  static Tutorial* create(const std::string& path);
  ~Tutorial() override;

  // Text key → TutorialItem, in the file's order. Never null after create.
  virtual roost::Dictionary* getItemDict() const { return itemDict_; }
  virtual void setItemDict(roost::Dictionary* dictionary);

  // Null when the texts have no entry for `key`.
  TutorialItem* itemForKey(const std::string& key) const;

 protected:
  Tutorial() = default;
  void load(const std::string& path);

 private:
  roost::Dictionary* itemDict_ = nullptr;
};
