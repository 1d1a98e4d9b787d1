#pragma once

#include <optional>

#include "BoardTestSupport.h"
#include "Localization.h"
#include "RoundedRectangle.h"
#include "engine/platform/Language.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace buttons_test {

// The game's resources in a running scene of the headless host, with the
// recording audio engine of the board tests. The panel picture is loaded once
// for the whole suite, like the sheet, so that each test can still check that
// it freed what it made. Each test starts and ends in English.
class ButtonsTest : public board_test::BoardTest {
 protected:
  static void SetUpTestSuite() {
    board_test::BoardTest::SetUpTestSuite();
    roost::AutoreleasePool pool;
    roost::TextureCache::current().addImage(RoundedRectangle::kPicture);
  }

  void SetUp() override {
    setLanguage(roost::LanguageType::English);
    BoardTest::SetUp();
  }
  void TearDown() override {
    BoardTest::TearDown();
    roost::setLanguageOverride(std::nullopt);
    util::resetLocalizationForTests();
  }

  static void setLanguage(roost::LanguageType language) {
    roost::setLanguageOverride(language);
    util::resetLocalizationForTests();
  }

  // A menu at the origin of the running scene holding `item` at `at`.
  roost::Menu* showInMenu(roost::MenuItem* item, roost::Vec2 at) {
    roost::Menu* menu = roost::Menu::create({item});
    menu->setPosition(0, 0);
    item->setPosition(at);
    scene->addChild(menu);
    return menu;
  }

  // A finger that goes down and up at the same point, between frames.
  void tap(roost::Vec2 at) {
    host.touchDown(1, at);
    host.touchUp(1, at);
  }
};

}  // namespace buttons_test
