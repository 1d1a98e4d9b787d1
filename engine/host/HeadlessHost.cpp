/*
 * Drives the current director by hand: the constructor resets it and sets its view size and frame
 * interval, launch runs the application, and after that frames, touches and keys happen when a
 * caller asks for them. The host itself keeps just the interval, the frame count, the application
 * and the background flag. Every host works on the same current director, so two alive at once
 * would share it, and destroying either purges it for both.
 */
#include "engine/host/HeadlessHost.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace roost {

HeadlessHost::HeadlessHost(Size framePixels, float frameInterval) : frameInterval_(frameInterval) {
  Director* director = Director::current();
  // Purging comes before the size and interval are set, so that they apply to the director this
  // host goes on to use.
  director->purge();
  director->getView().setFrameSize(framePixels);
  director->setAnimationInterval(frameInterval);
}

HeadlessHost::~HeadlessHost() {
  Director::current()->purge();
}

bool HeadlessHost::launch(Application& application) {
  // Stored before the run, so background changes made during the launch already reach the
  // application. The pointer is not owned; the application must outlive later background calls.
  application_ = &application;
  return application.run();
}

void HeadlessHost::advanceFrames(int frames) {
  Director* director = Director::current();
  for (int i = 0; i < frames; ++i) {
    director->mainLoop(frameInterval_);
    ++framesRun_;
  }
}

void HeadlessHost::advanceTime(float seconds) {
  if (seconds <= 0) return;
  // The small subtraction keeps float rounding from adding a frame: a quotient of 30.00001 becomes
  // 29.99901 and rounds up to 30, not 31. A real remainder still counts, so 1.2 frames become 2.
  advanceFrames(static_cast<int>(std::ceil(seconds / frameInterval_ - 1e-3f)));
}

void HeadlessHost::touchDown(int id, Vec2 point) {
  Director::current()->getTouchDispatcher().handleTouch(id, TouchPhase::Began, point);
}

void HeadlessHost::touchMove(int id, Vec2 point) {
  Director::current()->getTouchDispatcher().handleTouch(id, TouchPhase::Moved, point);
}

void HeadlessHost::touchUp(int id, Vec2 point) {
  Director::current()->getTouchDispatcher().handleTouch(id, TouchPhase::Ended, point);
}

void HeadlessHost::touchCancel(int id, Vec2 point) {
  Director::current()->getTouchDispatcher().handleTouch(id, TouchPhase::Cancelled, point);
}

void HeadlessHost::pressBack() {
  Director::current()->dispatchBackKey();
}

void HeadlessHost::pressMenu() {
  Director::current()->dispatchMenuKey();
}

void HeadlessHost::pressKey(const KeyEvent& key) {
  Director::current()->dispatchKey(key);
}

void HeadlessHost::enterBackground() {
  // Repeated calls are ignored, so the application hears each change once. The flag changes even
  // when nothing has been launched.
  if (background_) return;
  background_ = true;
  if (application_) application_->applicationDidEnterBackground();
}

void HeadlessHost::enterForeground() {
  if (!background_) return;
  background_ = false;
  if (application_) application_->applicationWillEnterForeground();
}

Scene* HeadlessHost::getRunningScene() const {
  return Director::current()->getRunningScene();
}

}  // namespace roost
