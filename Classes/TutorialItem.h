#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {
class Dictionary;
}

// One text of the tutorial: the panel's text and how wide its lines may run,
// already in the language of the texts file.
class TutorialItem : public roost::Object {
 public:
  // Reads "text" and "line-limit" from `entry` (an entry of the texts file).
  // A missing text is empty; a missing or empty line limit is 0. Values of the
  // wrong kind give the same defaults with a log line.
  static TutorialItem* create(const std::string& key, const roost::Dictionary* entry);

  virtual std::string getKey() const { return key_; }
  virtual std::string getText() const { return text_; }
  // The width of a text line in units of the font size; 0: not wrapped.
  virtual int getLineLimit() const { return lineLimit_; }

 protected:
  TutorialItem(const std::string& key, const roost::Dictionary* entry);

 private:
  // How the log lines about a damaged entry name it.
  std::string owner() const;

  std::string key_;
  std::string text_;
  int lineLimit_;
};
