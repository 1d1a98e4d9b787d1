#pragma once

#include <string>

#include "engine/node/ColorNode.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Vertex.h"

namespace roost {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

// A node that shows a rectangle of a texture (a whole picture, or a frame of a
// sprite sheet), tinted by its colour and opacity.
//
// The content size is the frame's untrimmed size; a trimmed frame is drawn at
// its offset inside it. The anchor is the centre. Flipping mirrors the picture
// inside the content (a trimmed frame's offset mirrors with it) without
// touching the node's transform or its children.
//
// Inside a SpriteBatchNode a sprite is drawn by the batch, in the batch's one
// draw call, with the batch's blend mode; its children must then be sprites on
// the batch's texture too (others are refused with a log line).
class Sprite : public ColorNode {
 public:
  // A sprite without a picture: draws nothing, holds children.
  static Sprite* create();
  // The whole picture of the file (through the TextureCache), or a rectangle of it.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, Rect rect);
  // A frame of the SpriteFrameCache; null, with a log line, when there is none.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, Rect rect, bool rotated = false);

  ~Sprite() override;

  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;

  Texture2D* getTexture() const { return texture_; }
  // Refused (with a log line) inside a batch when it is not the batch's texture.
  void setTexture(Texture2D* texture);

  // Rectangle in texture pixels, origin top left, upright size. The untrimmed
  // size becomes the content size; the offset goes back to none.
  void setTextureRect(Rect rect);
  void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }
  // The trimmed centre's offset from the untrimmed centre (points, y up).
  Vec2 getFrameOffset() const { return frameOffset_; }
  // Lower left corner of the shown rectangle in content space (flips included).
  Vec2 getOffsetPosition() const;

  // Shows the frame: its texture, rectangle, rotation, offset and untrimmed size.
  void setDisplayFrame(SpriteFrame* frame);
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  // A new frame of what the sprite shows now.
  SpriteFrame* displayFrame() const;

  void setFlipX(bool flip) { flipX_ = flip; }
  bool isFlipX() const { return flipX_; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipY() const { return flipY_; }

  // Used when the sprite draws itself (not inside a batch).
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  BlendMode getBlendMode() const { return blendMode_; }

  // The batch that draws this sprite (its nearest ancestor that is not a
  // sprite, when that is a batch), or null.
  SpriteBatchNode* getBatchNode() const;

  // What the sprite draws, in its content space.
  TexturedQuad quad() const;

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  Sprite();
  bool initWithTexture(Texture2D* texture, Rect rect, bool rotated);

 private:
  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool rotated_ = false;
  Vec2 frameOffset_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blendMode_ = BlendMode::Normal;
};

}  // namespace roost
