/*
 * Tests the string of birds from which the player lays: its layout, selection, size, delegates,
 * colours, random draws and error reports. A string is read back in two ways: stringColors takes
 * the colour array, while shownString takes the visibility and scale of the sprites. Scales change
 * over several frames, so a test settles the animations before it compares shown text. Random
 * tests start from fixed seeds and so repeat exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Arrayi.h"
#include "BoardTestSupport.h"
#include "Color.h"
#include "GOBird.h"
#include "GOString.h"
#include "GOStringDelegate.h"
#include "PuzzleTestSupport.h"
#include "Random.h"
#include "engine/render/Sprite.h"

namespace board_test {
namespace {

using puzzle_test::assertionSites;
using roost::Vec2;
using Sites = std::vector<std::string>;

// Writes each callback as one line, tagged with its name, into a journal that the test owns. Two
// delegates can share a journal, which then also shows the order of the calls. The journal is held
// by reference and has to outlive the delegate.
class JournalDelegate : public GOStringDelegate {
 public:
  JournalDelegate(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}
  void stringDidResetColors(GOString* string) override {
    // The colours are read inside the callback, so the entry proves that the new deal is already
    // in place when delegates are told.
    journal_.push_back(name_ + " reset " + stringColors(string));
  }
  void stringDidSetSize(GOString* string) override {
    journal_.push_back(name_ + " size " + std::to_string(string->getSize()));
  }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

using GOStringTest = BoardTest;

TEST_F(GOStringTest, ANewStringShowsItsFirstBirdLarger) {
  util::seedRandom(7);
  // Empty colours tell makeString to keep the birds the string dealt itself.
  GOString* string = makeString(4, "");
  EXPECT_EQ(string->getSize(), 4);
  // '+' is a bird at the larger scale of the next one to lay, 'o' one at the normal scale.
  EXPECT_EQ(shownString(string), "+ooo");
  EXPECT_FLOAT_EQ(string->getCellSize(), kCell);
  EXPECT_FLOAT_EQ(string->getOmniProbability(), 0.0625f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(string->colorAtIndex(i), COLOR_ORANGE);
    EXPECT_LE(string->colorAtIndex(i), COLOR_OMNI);
    EXPECT_EQ(string->birdAtIndex(i)->getColor(), string->colorAtIndex(i));
  }
  EXPECT_EQ(string->getParent(), nullptr) << "the string node itself is not drawn";
}

TEST_F(GOStringTest, BirdZeroSitsAboveTheColumnAndTheOthersBelow) {
  GOString* string = makeString();  // at (171, 218)
  // With a cell of 68 points the column is at 171 + 28.9 = 199.9. Birds 1 to 3 stand 44.2 points
  // apart, while bird 0 is 51 points above bird 1.
  const float column = 171 + 0.425f * kCell;
  const Vec2 expected[] = {
      {column, 218 + 0.425f * kCell},
      {column, 218 - 0.5f * 0.65f * kCell},
      {column, 218 - 1.5f * 0.65f * kCell},
      {column, 218 - 2.5f * 0.65f * kCell},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(string->birdPositionAtIndex(i).x, expected[i].x);
    EXPECT_FLOAT_EQ(string->birdPositionAtIndex(i).y, expected[i].y);
    EXPECT_EQ(string->birdAtIndex(i)->getSprite()->getPosition(), string->birdPositionAtIndex(i));
  }
  EXPECT_FLOAT_EQ(expected[0].y - expected[1].y, 0.75f * kCell) << "room for the larger bird";
}

TEST_F(GOStringTest, SelectingShowsTheProgressOfThePath) {
  GOString* string = makeString();
  struct Step {
    int index;
    const char* shown;
  };
  // Forward to the end, back to the start: each step is one cell laid or taken back.
  const Step steps[] = {{1, "_+oo"}, {2, "__+o"}, {3, "___+"}, {4, "____"},
                        {3, "___+"}, {2, "__+o"}, {1, "_+oo"}, {0, "+ooo"}};
  for (const Step& step : steps) {
    string->selectIndex(step.index, true);
    // Without this the scale could be read midway through a change and show as '?'.
    settle();
    EXPECT_EQ(shownString(string), step.shown) << "index " << step.index;
  }
}

TEST_F(GOStringTest, ALaidBirdShrinksAtOnceEvenWhileItWasStillGrowing) {
  GOString* string = makeString();
  string->selectIndex(1, true);
  // Two frames leave bird 1 partway through growing when the next selection lays it.
  advanceFrames(2);
  string->selectIndex(2, true);
  settle();
  EXPECT_EQ(shownString(string), "__+o");
  string->selectIndex(1, true);
  // No frame has run since the selection, so this is the scale from which the bird starts to grow
  // again.
  EXPECT_FLOAT_EQ(string->birdAtIndex(1)->getSprite()->getScale(), GOString::kBirdScale)
      << "shown again from the small size";
  settle();
  EXPECT_EQ(shownString(string), "_+oo");
}

TEST_F(GOStringTest, ShorteningHidesTheTailUntilTheNextDeal) {
  std::vector<std::string> journal;
  JournalDelegate first("first", journal);
  JournalDelegate second("second", journal);
  GOString* string = makeString();
  string->addDelegate(&first);
  string->addDelegate(&second);
  // A second registration of the same delegate has no effect: the journals below hold one entry
  // for it, in the order of first adding.
  string->addDelegate(&first);

  string->setSize(3);
  EXPECT_EQ(string->getSize(), 3);
  EXPECT_EQ(shownString(string), "+oo_");
  EXPECT_EQ(journal, (std::vector<std::string>{"first size 3", "second size 3"}));

  journal.clear();
  util::seedRandom(11);
  string->resetColors();
  EXPECT_EQ(string->getSize(), 4);
  EXPECT_TRUE(string->birdAtIndex(3)->getSprite()->isVisible());
  const std::string dealt = stringColors(string);
  // The size went back from 3 to 4, yet only the reset is reported; a deal sends no size callback.
  EXPECT_EQ(journal, (std::vector<std::string>{"first reset " + dealt, "second reset " + dealt}));

  journal.clear();
  string->removeAllDelegates();
  string->setSize(2);
  string->resetColors();
  EXPECT_TRUE(journal.empty());
}

TEST_F(GOStringTest, AColourArrayIsShownWithoutADeal) {
  std::vector<std::string> journal;
  JournalDelegate delegate("delegate", journal);
  GOString* string = makeString(4, "ogbp");
  string->addDelegate(&delegate);
  string->setSize(2);
  // Drops the entry made by setSize, so that the journal shows only what setColorArray causes.
  journal.clear();
  const int colors[] = {COLOR_OMNI, COLOR_PURPLE, COLOR_BLUE, COLOR_GREEN};
  Arrayi* array = Arrayi::create(4, colors);
  string->setColorArray(array);
  // The string keeps the very array it is given, not a copy.
  EXPECT_EQ(string->getColorArray(), array);
  EXPECT_EQ(stringColors(string), "*pbg");
  EXPECT_EQ(string->birdAtIndex(0)->getColor(), COLOR_OMNI);
  EXPECT_EQ(string->getSize(), 2) << "the size stays";
  EXPECT_TRUE(journal.empty());

  string->setColorArray(Arrayi::create(3, colors));
  EXPECT_EQ(string->getColorArray(), array) << "an array of another length is refused";
}

TEST_F(GOStringTest, AColourSetOnOneBirdIsShownOnIt) {
  GOString* string = makeString(4, "oooo");
  string->setColor(COLOR_PURPLE, 2);
  EXPECT_EQ(stringColors(string), "oopo");
  EXPECT_EQ(string->birdAtIndex(2)->getColor(), COLOR_PURPLE);
  string->setColor(COLOR_OMNI, 3, true);
  EXPECT_EQ(stringColors(string), "oop*");
  // No frame has run yet, so this is the starting scale of the animation asked for by the third
  // argument.
  EXPECT_FLOAT_EQ(string->birdAtIndex(3)->getSprite()->getScale(), 0.7f) << "growing in";
}

TEST_F(GOStringTest, EveryColourTakesTwoDraws) {
  GOString* string = makeString();
  util::seedRandom(1234);
  // Five colours at two draws each use ten numbers, so the next one must be the eleventh. A colour
  // that took one draw or three would shift every later number.
  for (int i = 0; i < 10; ++i) util::random();
  const long eleventh = util::random();
  util::seedRandom(1234);
  for (int i = 0; i < 5; ++i) string->randomColor();
  EXPECT_EQ(util::random(), eleventh);
}

TEST_F(GOStringTest, LaunchesSecondsApartDealDifferentOpenings) {
  // The app seeds with the launch time in seconds; a player who starts again a
  // few seconds later must not be dealt the same first strings.
  GOString* string = makeString(4, "");
  const long launch = 1717243200;  // a launch time, in seconds
  const int launches = 1000;
  std::set<std::string> openings;
  for (long seed = launch; seed < launch + launches; ++seed) {
    util::seedRandom(seed);
    std::string opening;
    for (int deal = 0; deal < 3; ++deal) {
      string->resetColors();
      // Three deals of four birds give an opening of 12 symbols; the set keeps equal openings
      // once, so its size counts the distinct ones.
      opening += stringColors(string);
    }
    openings.insert(opening);
  }
  // Up to ten of the thousand launches may repeat an opening.
  EXPECT_GE(openings.size(), 990u)
      << "distinct openings of 12 birds in " << launches << " launches";
}

TEST_F(GOStringTest, EachPlainColourIsAQuarterOfThePlainBirdsDealt) {
  GOString* string = makeString(4, "");
  util::seedRandom(1717243200);
  const int draws = 100000;
  int counts[kColorCount] = {};
  for (int i = 0; i < draws; ++i) ++counts[string->randomColor()];
  // Omni birds are left out of the total, so the shares are those among plain birds and each must
  // lie between 0.24 and 0.26.
  const int plain = draws - counts[COLOR_OMNI];
  for (int color = 0; color < kPlainColorCount; ++color) {
    EXPECT_NEAR(static_cast<double>(counts[color]) / plain, 0.25, 0.01) << "colour " << color;
  }
}

// For the chance per string to stay at 1/16, independent draws need a chance per bird that falls
// with the length: 0.0625 for one bird, about 0.016 for four and about 0.009 for seven.
TEST_F(GOStringTest, AboutOneStringInSixteenHoldsAnOmniBirdWhateverItsLength) {
  util::seedRandom(20240607);
  for (int length : {1, 2, 4, 7}) {
    GOString* string = makeString(length, "");
    const int deals = 8000;
    int withOmni = 0;
    for (int deal = 0; deal < deals; ++deal) {
      bool omni = false;
      // The draw stands left of the ||, so it happens for every bird. The other way round, an omni
      // bird would end the drawing for its string and change the random sequence that follows.
      for (int i = 0; i < length; ++i) omni = (string->randomColor() == COLOR_OMNI) || omni;
      withOmni += omni ? 1 : 0;
    }
    // Four standard deviations of the count around 1/16.
    EXPECT_NEAR(static_cast<double>(withOmni) / deals, 0.0625, 0.011) << "length " << length;
  }
}

TEST_F(GOStringTest, ReportsIndicesOutsideTheStringAndUnknownColours) {
  GOString* string = makeString(4, "ogbp");
  struct Case {
    const char* name;
    std::function<void()> call;
    Sites sites;
  };
  const std::string source = "Classes/GOString function:";
  // The cases share one string and run in order. Birds have indices 0 to 3, but selectIndex also
  // takes the size itself, which means that all are laid; so 5 is the value tried past the end.
  // Two bad arguments give two reports.
  const Case cases[] = {
      {"bird before the first",
       [&] { EXPECT_EQ(string->birdAtIndex(-1), nullptr); },
       {source + "birdAtIndex"}},
      {"bird after the last",
       [&] { EXPECT_EQ(string->birdAtIndex(4), nullptr); },
       {source + "birdAtIndex"}},
      {"colour after the last",
       [&] { EXPECT_EQ(string->colorAtIndex(4), kEmptyCell); },
       {source + "colorAtIndex"}},
      {"colour 5", [&] { string->setColor(5, 0); }, {source + "setColor"}},
      {"colour -1", [&] { string->setColor(kEmptyCell, 0); }, {source + "setColor"}},
      {"index 4", [&] { string->setColor(COLOR_BLUE, 4); }, {source + "setColor"}},
      {"index and colour both bad",
       [&] { string->setColor(9, -2); },
       {source + "setColor", source + "setColor"}},
      {"size 0", [&] { string->setSize(0); }, {source + "setSize"}},
      {"size 5", [&] { string->setSize(5); }, {source + "setSize"}},
      {"select -1", [&] { string->selectIndex(-1, false); }, {source + "selectIndex"}},
      {"select past the size", [&] { string->selectIndex(5, false); }, {source + "selectIndex"}},
      {"bird beyond the size is fine",
       [&] {
         // The size also stays at 2 for the next case, where selecting 3 is out of range although
         // bird 3 still exists.
         string->setSize(2);
         EXPECT_NE(string->birdAtIndex(3), nullptr);
         EXPECT_EQ(string->colorAtIndex(3), COLOR_PURPLE);
       },
       {}},
      {"select past a shortened size",
       [&] { string->selectIndex(3, false); },
       {source + "selectIndex"}},
  };
  for (const Case& c : cases) {
    // Each case is compared with its own reports only.
    reports.clear();
    c.call();
    EXPECT_EQ(assertionSites(reports), c.sites) << c.name;
  }
  string->resetColors();
  EXPECT_EQ(stringColors(string).find('.'), std::string::npos) << "nothing outside was touched";
  EXPECT_EQ(string->getSize(), 4);
}

TEST_F(GOStringTest, NeedsABirdAtLeast) {
  EXPECT_EQ(GOString::create(0), nullptr);
  EXPECT_TRUE(reports.logged("GOString: no string of 0 birds"));
}

}  // namespace
}  // namespace board_test
