// Sections of the drawn widgets: the radial clock, labels in both languages,
// nine-slice panels, a menu and a slider.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AudioManager.h"
#include "DemoBuilders.h"
#include "Globals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/SpriteSlider.h"

namespace demo {

using roost::Label;
using roost::Node;
using roost::Rect;
using roost::Sprite;
using roost::TextAlignment;
using roost::VerticalTextAlignment;

namespace {

constexpr float kDrainSeconds = 6;

Label* addLabel(Node* parent, const std::string& text, const char* font, int size, roost::Vec2 at,
                roost::Size box = {}, TextAlignment alignment = TextAlignment::Left) {
  Label* label = Label::create(text, font, size, box, alignment);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

}  // namespace

// The move clock of a round: the ring of "clock-fg.png" over "clock-bg.png"
// drains in the reverse direction while the seconds count down.
Node* progressRing(const Rect& area, const DemoContext& /*context*/) {
  loadGameSheets();
  Sprite* face = Sprite::createWithSpriteFrameName("clock-bg.png");
  Sprite* ringPicture = Sprite::createWithSpriteFrameName("clock-fg.png");
  if (!face || !ringPicture) return nullptr;
  Node* root = Node::create();
  const roost::Vec2 centre(area.midX(), area.midY() - 8);
  face->setPosition(centre);
  face->setScale(1.45f);
  root->addChild(face);
  roost::ProgressTimer* ring = roost::ProgressTimer::create(ringPicture);
  ring->setReverseDirection(true);
  ring->setPercentage(100);
  ring->setPosition(centre);
  ring->setScale(1.45f);
  ring->runAction(forever(roost::Sequence::create(
      {roost::ProgressFromTo::create(kDrainSeconds, 100, 0), roost::DelayTime::create(0.4f)})));
  root->addChild(ring);
  Label* seconds = addLabel(root, "6", kEnglishFont, 30, centre);
  seconds->setColor({94, 60, 36});
  // The label is rasterised again only when the shown number changes.
  root->schedule("count", [ring, seconds](float) {
    const float left = ring->getPercentage() / 100 * kDrainSeconds;
    seconds->setString(roost::formatString("%.0f", left));
  });
  return root;
}

// English and Chinese, each a title and a paragraph wrapped in a box (Chinese
// wraps between any two characters, English at spaces); the English title
// fades in and out, the Chinese one is tinted.
Node* labels(const Rect& area, const DemoContext& /*context*/) {
  Node* root = Node::create();
  const float columnWidth = area.size.width / 2 - 20;
  const float englishX = area.minX() + area.size.width / 4;
  const float chineseX = area.minX() + area.size.width * 3 / 4;
  const float titleY = area.maxY() - 34;
  const float paragraphTop = area.maxY() - 56;
  Label* title = addLabel(root, "Perch", kEnglishFont, 28, {englishX, titleY});
  title->setColor({255, 214, 120});
  title->runAction(backAndForth(roost::FadeTo::create(1.2f, 70), roost::FadeTo::create(1.2f, 255)));
  Label* english =
      addLabel(root,
               "Six or more birds of one colour that touch each other fly away. "
               "Touching corners count too!",
               kEnglishFont, 15, {englishX, paragraphTop}, {columnWidth, 0}, TextAlignment::Center);
  english->setAnchorPoint({0.5f, 1});
  addLabel(root, "开始游戏", kChineseFont, 28, {chineseX, titleY})->setColor({150, 230, 140});
  Label* chinese =
      addLabel(root, "这一列是接下来的四只鸟。用手指划过相邻的空格，把它们一格一只放到棋盘上。",
               kChineseFont, 15, {chineseX, paragraphTop}, {columnWidth, 0});
  chinese->setAnchorPoint({0.5f, 1});
  return root;
}

// Panels stretched from "Images/rounded-rectangle.png" (centre slice 8 × 8 at
// (15, 15)): one around a text, one that keeps changing its width; and the
// item bar's panel, "Images/item-bar.png".
Node* ninePatchPanels(const Rect& area, const DemoContext& /*context*/) {
  Node* root = Node::create();
  const Rect insets(15, 15, 8, 8);
  if (roost::Scale9Sprite* tip =
          roost::Scale9Sprite::create("Images/rounded-rectangle.png", insets)) {
    Label* text = Label::create("Nine slices: the corners keep their shape.", "Fonts/Unkempt.ttf",
                                15, {150, 0}, TextAlignment::Left, VerticalTextAlignment::Center);
    text->setColor({94, 60, 36});
    const roost::Size content = text->getContentSize();
    tip->setPreferredSize({content.width + 2 * 12, content.height + 2 * 8});
    tip->setColor({255, 244, 222});
    tip->setPosition(area.midX(), area.maxY() - 50);
    text->setPosition(tip->getContentSize().width / 2, tip->getContentSize().height / 2);
    tip->addChild(text);
    root->addChild(tip);
  }
  if (roost::Scale9Sprite* stretching =
          roost::Scale9Sprite::create("Images/rounded-rectangle.png", insets)) {
    stretching->setColor({110, 218, 246});
    stretching->setOpacity(210);
    stretching->setPosition(area.minX() + 72, area.minY() + 26);
    stretching->setPreferredSize({90, 30});
    auto elapsed = std::make_shared<float>(0.0f);
    stretching->schedule("stretch", [stretching, elapsed](float dt) {
      *elapsed += dt;
      stretching->setPreferredSize({90 + 35 * std::sin(*elapsed * 2.2f), 30});
    });
    root->addChild(stretching);
  }
  if (roost::Scale9Sprite* bar =
          roost::Scale9Sprite::create("Images/item-bar.png", Rect(18, 18, 6, 6))) {
    bar->setPreferredSize({36, 44});
    bar->setPosition(area.maxX() - 24, area.minY() + 30);
    root->addChild(bar);
  }
  return root;
}

// Two buttons in a menu (each plays "BUTTON" and bounces) and the settings'
// volume slider, whose filled part is cropped, not stretched.
Node* menuAndSlider(const Rect& area, const DemoContext& /*context*/) {
  loadGameSheets();
  Node* root = Node::create();
  std::vector<roost::MenuItem*> items;
  for (const char* frame : {"button-resume.png", "button-restart.png"}) {
    Sprite* normal = Sprite::createWithSpriteFrameName(frame);
    Sprite* pressed = Sprite::createWithSpriteFrameName(frame);
    if (!normal || !pressed) continue;
    pressed->setColor({210, 210, 210});
    roost::MenuItemSprite* item =
        roost::MenuItemSprite::create(normal, pressed, [](roost::MenuItem* pressedItem) {
          globals::audioManager()->playEffectWithName("BUTTON");
          const float scale = pressedItem->getScale();
          pressedItem->runAction(roost::Sequence::create(
              {roost::ScaleTo::create(0.1f, scale * 1.05f), roost::ScaleTo::create(0.1f, scale)}));
        });
    item->setScale(0.55f);
    items.push_back(item);
  }
  roost::Menu* menu = roost::Menu::create(items);
  menu->alignItemsHorizontallyWithPadding(14);
  menu->setPosition(area.midX(), area.minY() + 88);
  root->addChild(menu);

  roost::SpriteSlider* slider =
      roost::SpriteSlider::create("slider-bar.png", "slider-bar.png", "slider-thumb.png");
  if (!slider) return root;
  static_cast<Sprite*>(slider->getFill())->setColor({110, 218, 246});
  slider->setScale(0.7f);
  slider->setPosition(area.midX(), area.minY() + 40);
  slider->setValue(0.6f);
  root->addChild(slider);
  Label* value = addLabel(root, "Music 60%", kEnglishFont, 14, {area.midX(), area.minY() + 16});
  slider->setValueChangedCallback([value](roost::ControlSlider* changed) {
    value->setString(roost::formatString("Music %.0f%%", changed->getValue() * 100));
    globals::audioManager()->setMusicVolumn(changed->getValue());
  });
  return root;
}

}  // namespace demo
