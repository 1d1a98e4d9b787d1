#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "RoundTestSupport.h"
#include "TutorialLayer.h"
#include "TutorialPresentationLayer.h"
#include "engine/platform/Language.h"

namespace roost {
class Array;
class Label;
class Menu;
class Scene;
}  // namespace roost

namespace tutorial_test {

using round_test::Cells;
using round_test::Rows;

// A language of the cases of a parameterised test, printed by its name.
struct Language {
  roost::LanguageType type;
};
inline constexpr Language kLanguages[] = {{roost::LanguageType::English},
                                          {roost::LanguageType::Chinese}};
const char* languageName(roost::LanguageType language);
void PrintTo(const Language& language, std::ostream* os);

// The text label of a panel; null when it has none.
roost::Label* labelOf(const roost::Node* panel);
// A square of side 2 × radius centred on the point: a round hole's box.
roost::Rect squareAround(roost::Vec2 centre, float radius);
// Equal to a hundredth of a point.
bool sameRect(const roost::Rect& a, const roost::Rect& b);

// The presentation layer with three plain item buttons (stop watch, cut tail,
// omni egg, top to bottom) in a menu over the play layer's item bar, in its
// place: a tap is recorded by item key and has no effect on the round.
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

// A scene of the headless host with a layer of the tutorial over its play
// layer, in the language given. `layer` is the play layer, so that the round
// fixture's helpers apply; `over` is the tutorial's layer.
class TutorialSceneTest : public round_test::RoundTest {
 protected:
  void TearDown() override;

  // Runs `scene` (retained until the end) with `over`, one of its children,
  // lets one frame pass, clears the reports of setting up and marks the time.
  void runScene(roost::Scene* scene, TutorialPresentationLayer* over);
  static void useLanguage(roost::LanguageType language);
  // Counts time from now on for advanceTo.
  void markTime() { markFrame_ = host.getFramesRun(); }
  // Runs whole frames until `seconds` have passed since the mark.
  void advanceTo(float seconds);
  float secondsSinceMark() const;
  // The children of the tutorial's layer with the tag, in z order.
  std::vector<roost::Node*> tagged(int tag) const;
  template <class T>
  T* onlyTagged(int tag) const {
    const std::vector<roost::Node*> nodes = tagged(tag);
    return nodes.size() == 1 ? dynamic_cast<T*>(nodes.front()) : nullptr;
  }

  roost::Scene* tutorialScene = nullptr;  // retained until the end
  TutorialPresentationLayer* over = nullptr;

 private:
  uint64_t markFrame_ = 0;
};

// A fresh presentation layer (without the ready-go banner) with the texts of
// the language given.
class PresentationTest : public TutorialSceneTest {
 protected:
  void start(roost::LanguageType language = roost::LanguageType::English);

  PresentationLayer* presentation = nullptr;
};

// The tutorial round as the scene manager makes it: a tutorial scene (which
// sets the tutorial flag) with its tutorial layer, running in the headless host
// from its first frame.
//
// The player of playTo slides each demonstrated slide at a fixed moment, a
// little after its finger shows, so that the whole script runs on a timetable
// known to the second.
class TutorialRoundTest : public TutorialSceneTest {
 protected:
  // Seconds from the start at which the player slides A and B.
  static constexpr float kSlideAAt = 5.5f;
  static constexpr float kSlideBAt = 31.0f;
  // The last panel is in; the next touch starts a round.
  static constexpr float kFinishedAt = 67.3f;

  void startTutorial(roost::LanguageType language = roost::LanguageType::English);
  // The script up to `seconds` from the start, sliding on the timetable.
  void playTo(float seconds);
  // The slide now enabled, by a finger on its cells; none enabled fails.
  void slideEnabledPath();
  // The enabled slide's cells; none when no slide is enabled.
  Cells enabledCells() const;

  TutorialLayer* tutorial = nullptr;

 private:
  int slidesPlayed_ = 0;
};

}  // namespace tutorial_test
