/*
 * Records what scenes and layers are told while a director runs them, so that tests can compare it
 * afterwards. Scenes write lines into a shared journal, which puts the events of several scenes
 * into one order, while a layer keeps plain counters. The tests own the journal; the scenes only
 * point at it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace roost::testing {

// A journal of running-state events with the frame in which they happened.
struct Journal {
  std::vector<std::string> events;
  void note(const std::string& who, const std::string& what) {
    // For example, a scene named "a" entered in frame 3 gives "a enter @3".
    events.push_back(who + " " + what + " @" +
                     std::to_string(Director::current()->getTotalFrames()));
  }
};

// A scene that writes its running-state events into a journal.
class ProbeScene : public Scene {
 public:
  static ProbeScene* create(std::string name, Journal* journal) {
    auto* scene = new ProbeScene(std::move(name), journal);
    return finishCreate(scene, scene->init());
  }
  void onEnter() override {
    // Here and in the other events the note comes before the base call, so a scene's own line
    // stands ahead of anything that call sets off.
    journal_->note(name_, "enter");
    Scene::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    journal_->note(name_, "entered");
    Scene::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    journal_->note(name_, "leaving");
    Scene::onExitTransitionDidStart();
  }
  void onExit() override {
    journal_->note(name_, "exit");
    Scene::onExit();
  }
  void cleanup() override {
    journal_->note(name_, "cleanup");
    Scene::cleanup();
  }

 private:
  ProbeScene(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  std::string name_;
  // Not owned. It must outlive the scene, because even cleanup writes to it.
  Journal* journal_;
};

// A layer that claims every touch and counts what reaches it.
class ProbeLayer : public Layer {
 public:
  static ProbeLayer* create(int priority = 0) {
    auto* layer = new ProbeLayer(priority);
    return finishCreate(layer, layer->init());
  }
  void registerWithTouchDispatcher() override;
  bool touchBegan(Touch*) override {
    ++began;
    return true;
  }
  void touchEnded(Touch*) override { ++ended; }
  void keyBackClicked() override { ++backKeys; }

  int began = 0;
  int ended = 0;
  int backKeys = 0;

 private:
  explicit ProbeLayer(int priority) : priority_(priority) {}
  // Fixed at creation and read when the layer registers for touches.
  int priority_;
};

}  // namespace roost::testing
