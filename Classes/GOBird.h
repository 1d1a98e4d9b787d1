#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace roost {
class Sprite;
}

// One bird on screen: a sprite of the game sheet whose frame shows the bird's
// colour, with the animations for appearing and vanishing.
//
// The bird node itself is never drawn. Its sprite lives in the shared batch node
// of the game sheet (added when the bird is made), so that every bird of a scene
// is drawn in one call; position and visibility are those of the sprite. The
// bird retains its sprite; the batch node keeps it on screen.
//
// Colours are a Color (0 to 4) or kEmptyCell (-1), which hides the sprite.
class GOBird : public roost::Node {
 public:
  static constexpr const char* kSheet = "Sheets/game-scene.plist";
  static constexpr const char* kVanishEmitter = "Emitters/vanish.plist";

  // The sprite starts with the orange frame when the colour is kEmptyCell.
  static GOBird* create(int color);
  ~GOBird() override;

  // Both move the node and its sprite together, so that the node's position
  // always reads the sprite's.
  using roost::Node::setPosition;
  void setPosition(roost::Vec2 position) override;
  // Shows or hides the sprite (and marks the node the same way).
  void setVisible(bool visible) override;

  virtual int getColor() const { return color_; }
  virtual roost::Sprite* getSprite() const { return sprite_; }
  virtual void setSprite(roost::Sprite* sprite);

  // kEmptyCell hides the sprite; a colour shows it with that colour's frame,
  // growing in from scale 0.7 and opacity 100 over 0.1 s when animated. A
  // colour set while the bird vanishes ends the vanishing first, so that the
  // new colour stays. An unknown colour is logged and taken as kEmptyCell.
  void setColor(int color, bool animated);
  // The sprite's scale, reached in 0.1 s when animated; a later call replaces
  // an animation that has not finished.
  using roost::Node::setScale;
  void setScale(float scale, bool animated);

  // The width of the sprite's content (the grid pitch of boards and strings).
  float getSize() const;
  // A square of side getSize() centred on the sprite.
  roost::Rect getRect() const;

  // Swells, puffs feathers, shrinks, fades and tilts, then empties itself and
  // is ready for a new colour: 0.4 s. The colour reads the old value until then.
  void vanish();
  bool isVanishing() const;

  // The frame of each colour; null for anything else.
  static const char* frameNameOfColor(int color);

 protected:
  GOBird() = default;
  bool init(int color);

 private:
  // Ends a vanishing in progress and puts the sprite back as it would be after it.
  void stopVanishing();
  void emitFeathers();
  void finishVanishing();

  int color_ = -1;
  roost::Sprite* sprite_ = nullptr;  // retained
};
