#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RoundTestSupport.h"
#include "TutorialPresentationLayer.h"
#include "engine/platform/Language.h"

namespace roost {
class Array;
class Menu;
class Scene;
}  // namespace roost

namespace tutorial_test {

using round_test::Cells;
using round_test::Rows;

// The presentation layer with three item buttons (stop watch, cut tail, omni
// egg, top to bottom) in a menu at the right edge of its play layer, standing
// in for the play layer's item bar. Each activation is recorded by item key.
class PresentationLayer : public TutorialPresentationLayer {
 public:
  static PresentationLayer* create();
  ~PresentationLayer() override;

  const std::vector<std::string>& getActivations() const { return activations_; }

 protected:
  PresentationLayer() = default;
  bool init();
  const roost::Array* getItemArray() const override { return items_; }

 private:
  roost::Array* items_ = nullptr;  // retained
  std::vector<std::string> activations_;
};

// A running scene of the headless host holding a fresh presentation layer over
// its play layer (without the ready-go banner), with the texts of the language
// given. `layer` is its play layer, so the round fixture's helpers apply.
class PresentationTest : public round_test::RoundTest {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  // Also clears the reports of setting up and marks the time.
  void start(roost::LanguageType language = roost::LanguageType::English);
  // Counts time from now on for advanceTo.
  void markTime() { markFrame_ = host.getFramesRun(); }
  // Runs whole frames until `seconds` have passed since the mark.
  void advanceTo(float seconds);
  // The children of the presentation layer with the tag, in z order.
  std::vector<roost::Node*> tagged(int tag) const;
  template <class T>
  T* onlyTagged(int tag) const {
    const std::vector<roost::Node*> nodes = tagged(tag);
    return nodes.size() == 1 ? dynamic_cast<T*>(nodes.front()) : nullptr;
  }

  PresentationLayer* presentation = nullptr;
  roost::Scene* tutorialScene = nullptr;  // retained until the end

 private:
  uint64_t markFrame_ = 0;
};

}  // namespace tutorial_test
