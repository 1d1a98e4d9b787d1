#include "GOReadyGo.h"

#include "ActionUtil.h"
#include "AudioManager.h"
#include "Globals.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kSource = "Classes/GOReadyGo";

}  // namespace

GOReadyGo* GOReadyGo::create() {
  return roost::finishCreate(new GOReadyGo(), true);
}

void GOReadyGo::setDelegate(roost::Node* delegate) {
  delegate_.set(delegate, kSource);
  pauseDelegate();
}

void GOReadyGo::pauseDelegate() {
  delegate_.pause();
  delegate_.addAbove(this, 1);
  show();
}

void GOReadyGo::resumeDelegate() {
  delegate_.resume();
  removeFromParentAndCleanup(true);
}

void GOReadyGo::show() {
  // The banner is added while the scene is still being entered itself; without
  // entering here the pictures' actions would wait for an entry that has passed.
  onEnter();
  globals::audioManager()->playEffectWithName(kEffect);
  showPicture(kReadyFrame, "ready ...", &GOReadyGo::showGo);
}

void GOReadyGo::showPicture(const char* frame, const char* logLine, void (GOReadyGo::*then)()) {
  roost::Sprite* picture = roost::Sprite::createWithSpriteFrameName(frame);
  if (picture) addChild(picture);
  roost::log("%s", logLine);
  if (!picture) {
    (this->*then)();
    return;
  }
  picture_ = picture;
  picture->setOpacity(roost::colorByte(kStartOpacity));
  picture->setScale(kStartScale);
  picture->runAction(util::actionWithCompletion(
      util::tweenTo(kPictureDuration, 1.0f, 255, util::kUnchanged), [this, then] {
        // The last step lets the parent drop the banner; it lives to the end of the call.
        roost::RefPtr<GOReadyGo> self(this);
        if (picture_) picture_->removeFromParentAndCleanup(true);
        picture_ = nullptr;
        (this->*then)();
      }));
}

void GOReadyGo::showGo() {
  showPicture(kGoFrame, "go ...", &GOReadyGo::finish);
}

void GOReadyGo::finish() {
  resumeDelegate();
}
