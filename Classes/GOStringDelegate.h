#pragma once

class GOString;

// Told about changes of the string's colours and length (the items that
// shorten or recolour the string listen). Never retained by the string.
class GOStringDelegate {
 public:
  // After a new deal of colours.
  virtual void stringDidResetColors(GOString* string) = 0;
  // After the number of birds in use changed.
  virtual void stringDidSetSize(GOString* string) = 0;
  virtual ~GOStringDelegate() = default;
};
