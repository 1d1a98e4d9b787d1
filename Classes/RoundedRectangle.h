#pragma once

#include <string>

#include "engine/widgets/Scale9Sprite.h"

// The game's stretchable rounded panel: dialog backgrounds, and the tips and
// hints that are sized around their text.
class RoundedRectangle : public roost::Scale9Sprite {
 public:
  // The panel picture in `color` at `opacity` (0 to 255), at its own size.
  // Null, with a log line, when the picture cannot be loaded.
  static RoundedRectangle* create(roost::Color3B color, uint8_t opacity);
  // The same holding `text` at font size 21 in the language's font, wrapped at
  // `width` characters (0: no wrapping), left aligned and centred on the panel,
  // which is as large as the text plus a margin all round.
  static RoundedRectangle* create(roost::Color3B color, uint8_t opacity, const std::string& text,
                                  float width);

  static constexpr const char* kPicture = "Images/rounded-rectangle.png";
  static constexpr int kFontSize = 21;
  // The margins around the text: across, and up and down for Chinese and for
  // the Latin font, whose lines come out taller.
  static constexpr float kMarginX = 22.05f;
  static constexpr float kMarginYChinese = 9.45f;
  static constexpr float kMarginYLatin = 11.55f;

 protected:
  RoundedRectangle() = default;
  bool init(roost::Color3B color, uint8_t opacity);
  bool init(roost::Color3B color, uint8_t opacity, const std::string& text, float width);
};
