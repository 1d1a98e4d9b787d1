#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/node/ColorNode.h"
#include "engine/render/Vertex.h"
#include "engine/text/TextOutline.h"
#include "engine/text/TextStyle.h"

namespace roost {

class Texture2D;

// A line or a paragraph of TrueType text, drawn as one textured quad.
//
// The font is a file by the name given ("Fonts/LilitaOne.ttf"), resolved
// through FileSystem; a bare file name that is not found is looked for under
// "Fonts/" too. Sizes are points. The box ("dimensions") is the text's frame:
// a width wraps the text (spaces, and between any two Chinese characters) and
// a height of 0 grows with the text; a box of 0 × 0 fits the text. The
// alignments place the lines within the box. The content size is the box, and
// the anchor is its centre.
//
// The glyphs are white; the label's colour tints them and its opacity fades
// them. The text is laid out and rasterised into a texture of its own when it
// is made and again only when the text or a part of its style changes, at
// once, so the content size is right as soon as a setter returns. The texture
// keeps its pixels, so a lost drawing context makes it again as it was. An
// empty text, or a font that cannot be opened (logged), shows nothing.
//
// Two helps for text that has to be read wherever it stands: an outline (a
// soft band under the glyphs, see TextOutline), drawn past the box without
// changing the content size and in the same quad as the glyphs, so that text
// and band fade and tint together; and a largest width, for a text without a
// box width, which sets a text that would be wider at the largest smaller
// size that fits.
class Label : public ColorNode {
 public:
  static Label* create(const std::string& text, const std::string& fontFile, int fontSize,
                       Size dimensions = {}, TextAlignment alignment = TextAlignment::Left,
                       VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
  ~Label() override;

  const std::string& getString() const { return text_; }
  void setString(const std::string& text);
  // The name as given.
  const std::string& getFontFile() const { return fontFile_; }
  void setFontFile(const std::string& fontFile);
  int getFontSize() const { return style_.fontSize; }
  // Sizes below 1 become 1.
  void setFontSize(int fontSize);
  Size getDimensions() const { return style_.box; }
  void setDimensions(Size dimensions);
  TextAlignment getHorizontalAlignment() const { return style_.alignment; }
  void setHorizontalAlignment(TextAlignment alignment);
  VerticalTextAlignment getVerticalAlignment() const { return style_.verticalAlignment; }
  void setVerticalAlignment(VerticalTextAlignment alignment);
  // The band's colour is tinted by the label's colour like the glyphs, so a
  // dark band stays dark under any colour; black stays black.
  const TextOutline& getOutline() const { return outline_; }
  void setOutline(const TextOutline& outline);
  // 0 (the default) for none. Ignored while the box has a width: the text
  // wraps in it instead.
  float getMaxWidth() const { return maxWidth_; }
  void setMaxWidth(float maxWidth);
  // The size the text is set at: the font size, or less to keep within the
  // largest width.
  int getShownFontSize() const { return shownFontSize_; }

  // The rasterised text; null when there is nothing to show. A new texture
  // stands for a new rasterisation.
  Texture2D* getTexture() const { return texture_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  BlendMode getBlendMode() const { return blendMode_; }

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  Label();
  bool init(const std::string& text, const std::string& fontFile, int fontSize, Size dimensions,
            TextAlignment alignment, VerticalTextAlignment verticalAlignment);

 private:
  static std::string resolveFont(const std::string& fontFile);
  // Lays out and rasterises the text again; sets the content size.
  void refresh();
  // The font size, or the largest smaller one at which the text keeps within
  // the largest width.
  int fittingFontSize() const;

  std::string text_;
  std::string fontFile_;
  TextStyle style_;  // holds the resolved font path
  TextOutline outline_;
  float maxWidth_ = 0;
  int shownFontSize_ = 0;
  // How far the texture reaches past the box on every side (the outline's).
  int margin_ = 0;
  Texture2D* texture_ = nullptr;  // retained
  BlendMode blendMode_ = BlendMode::Normal;
};

}  // namespace roost
