/*
 * Compares text objects by content and reads numbers and truth values out of their text.
 */
#include "engine/base/String.h"

#include <cstdlib>

namespace roost {

String* String::create(std::string text) {
  return finishCreate(new String(std::move(text)), true);
}

bool String::isEqual(const Object* other) const {
  if (other == this) return true;
  // The cast gives null for a null pointer as well as for another class, so both compare unequal.
  auto* text = dynamic_cast<const String*>(other);
  return text && text->text_ == text_;
}

int String::intValue() const {
  return std::atoi(text_.c_str());
}

double String::doubleValue() const {
  return std::atof(text_.c_str());
}

bool String::boolValue() const {
  // These spellings match with their exact case; other text goes through atof, so "True" is false
  // and "0.5" is true.
  if (text_ == "true" || text_ == "YES" || text_ == "yes") return true;
  return doubleValue() != 0.0;
}

}  // namespace roost
