#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {

// Text as an object, so that it can live in arrays and dictionaries.
// Property-list values of every scalar type arrive as String (see PropertyList).
class String : public Object {
 public:
  static String* create(std::string text);

  String* copy() const override { return new String(text_); }
  bool isEqual(const Object* other) const override;

  const std::string& getString() const { return text_; }
  const char* getCString() const { return text_.c_str(); }
  // Leading-digits conversions in the manner of atoi/atof; 0 without digits.
  int intValue() const;
  double doubleValue() const;
  // "true"/"YES"/non-zero numbers are true.
  bool boolValue() const;

 protected:
  explicit String(std::string text) : text_(std::move(text)) {}

 private:
  std::string text_;
};

}  // namespace roost
