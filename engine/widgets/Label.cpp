/*
 * Turns text into a texture when something changes and draws that texture as a single quad each
 * frame. The setters return early on an unchanged value; otherwise they store it and call
 * `refresh`, which picks the font size, rasterizes, adds the outline, swaps the texture and sets
 * the content size. `style_` keeps the size that was asked for, while `shownFontSize_` holds the
 * one in use, which may be smaller.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextRasterizer.h"

namespace roost {

namespace {
constexpr const char* kFontFolder = "Fonts/";
}  // namespace

Label::Label() {
  setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() {
  // `texture_` is a plain pointer whose reference is managed by hand: `refresh` takes it with
  // `assignRetained`, and the last one is given back here.
  if (texture_) texture_->release();
}

Label* Label::create(const std::string& text, const std::string& fontFile, int fontSize,
                     Size dimensions, TextAlignment alignment,
                     VerticalTextAlignment verticalAlignment) {
  auto* label = new Label();
  return finishCreate(
      label, label->init(text, fontFile, fontSize, dimensions, alignment, verticalAlignment));
}

bool Label::init(const std::string& text, const std::string& fontFile, int fontSize,
                 Size dimensions, TextAlignment alignment,
                 VerticalTextAlignment verticalAlignment) {
  // The fields are filled directly, not through the setters, so the text is rasterized once and
  // not once per field.
  text_ = text;
  fontFile_ = fontFile;
  style_.fontPath = resolveFont(fontFile);
  style_.fontSize = std::max(fontSize, 1);
  style_.box = dimensions;
  style_.alignment = alignment;
  style_.verticalAlignment = verticalAlignment;
  refresh();
  return true;
}

std::string Label::resolveFont(const std::string& fontFile) {
  FileSystem* files = FileSystem::current();
  // A name that exists as given, or has a slash in it, is used as it is. A bare "a.ttf" becomes
  // "Fonts/a.ttf" if that file exists, and otherwise is resolved under its own name.
  if (files->isFileExist(fontFile) || fontFile.find('/') != std::string::npos) {
    return files->fullPathForFilename(fontFile);
  }
  const std::string inFolder = kFontFolder + fontFile;
  return files->fullPathForFilename(files->isFileExist(inFolder) ? inFolder : fontFile);
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  refresh();
}

void Label::setFontFile(const std::string& fontFile) {
  if (fontFile == fontFile_) return;
  fontFile_ = fontFile;
  style_.fontPath = resolveFont(fontFile);
  refresh();
}

void Label::setFontSize(int fontSize) {
  // Clamped before the comparison, so asking for 0 when the size is already 1 rasterizes nothing.
  fontSize = std::max(fontSize, 1);
  if (fontSize == style_.fontSize) return;
  style_.fontSize = fontSize;
  refresh();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions == style_.box) return;
  style_.box = dimensions;
  refresh();
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
  if (alignment == style_.alignment) return;
  style_.alignment = alignment;
  refresh();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
  if (alignment == style_.verticalAlignment) return;
  style_.verticalAlignment = alignment;
  refresh();
}

void Label::setOutline(const TextOutline& outline) {
  if (outline == outline_) return;
  outline_ = outline;
  refresh();
}

void Label::setMaxWidth(float maxWidth) {
  // Zero stands for no limit, and negative widths are turned into it.
  maxWidth = std::max(maxWidth, 0.0f);
  if (maxWidth == maxWidth_) return;
  maxWidth_ = maxWidth;
  refresh();
}

int Label::fittingFontSize() const {
  int size = style_.fontSize;
  // The limit has no effect on a label whose box has a width of its own.
  if (maxWidth_ <= 0 || style_.box.width > 0) return size;
  // Works on a copy so that `style_` keeps the requested size, and a shorter text later can grow
  // back to it.
  TextStyle style = style_;
  TextLayout layout = TextRasterizer::layout(text_, style);
  // Without a font the width says nothing about the size, so the loop does not run. At size 1 it
  // stops even if the text is still too wide.
  while (layout.fontFound && static_cast<float>(layout.width) > maxWidth_ && size > 1) {
    // Widths grow about as the size does; the guess is checked, and a step
    // down is taken when it still does not fit.
    const int guess =
        static_cast<int>(static_cast<float>(size) * maxWidth_ / static_cast<float>(layout.width));
    // Size 40 at width 300 with a limit of 150 tries 20; if that measures 152, the next try is 19.
    // The upper bound makes each pass smaller, so the loop must end.
    size = std::clamp(guess, 1, size - 1);
    style.fontSize = size;
    layout = TextRasterizer::layout(text_, style);
  }
  return size;
}

void Label::refresh() {
  TextStyle style = style_;
  style.fontSize = shownFontSize_ = fittingFontSize();
  TextImage image = TextRasterizer::rasterize(text_, style, true);
  // Measured before the outline is added, so an outline does not change the content size or the
  // label's placing.
  const Size box(static_cast<float>(image.width), static_cast<float>(image.height));
  // Reset each time, or a label whose outline was switched off would still be drawn shifted.
  margin_ = 0;
  if (outline_.enabled() && !image.empty()) {
    image = drawOutlineUnder(image, outline_);
    margin_ = outline_.margin();
  }
  Texture2D* texture = nullptr;
  // An empty image (no text, or no font) would be refused with a log line.
  if (!image.empty()) {
    texture = Texture2D::createWithPixels(image.pixels.data(), image.width, image.height,
                                          Texture2D::Alpha::Premultiplied);
  }
  // With an empty image this stores null, so the old text is dropped and `draw` returns early.
  assignRetained(texture_, texture);
  // The image is the laid-out box; a missing font lays out as 0 × 0, and the
  // box given still holds then.
  setContentSize({std::max(box.width, style_.box.width), std::max(box.height, style_.box.height)});
}

void Label::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer || !texture_) return;
  const Color3B color = getColor();
  SpriteQuadSource source;
  source.textureSize = texture_->getContentSize();
  source.rect = {0, 0, source.textureSize.width, source.textureSize.height};
  // With a margin of 3 the quad starts at (−3, −3), which leaves the outline's border outside the
  // content rectangle.
  source.origin = {-static_cast<float>(margin_), -static_cast<float>(margin_)};
  // Colour and opacity are read at each draw, so changing them needs no `refresh`.
  source.color = {color.r, color.g, color.b, getOpacity()};
  const TexturedQuad quad = makeSpriteQuad(source);
  renderer->drawTexturedQuads(texture_, &quad, 1, nodeToWorld, blendMode_);
}

}  // namespace roost
