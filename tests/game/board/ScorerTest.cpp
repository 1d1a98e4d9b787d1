/*
 * Plays scored moves on a real board and follows the points from the cleared paths to the total.
 * score() works in two stages: at once it tells the delegate, empties the paths' cells, plays the
 * sounds and adds one label per path as a child of the scorer; over the next frames each label
 * flies to the picture and only on landing adds its points. The move's end is reported with its
 * last label. Times are counted from makeScorer(), so a test that checks the flight calls score()
 * before it runs any frame. The remaining tests cover the colour of a path and the layout of the
 * total as digits are added.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOScorer.h"
#include "GOScorerDelegate.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "PuzzleTestSupport.h"
#include "Score.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace board_test {
namespace {

using puzzle_test::rowsFromBoard;
using roost::Vec2;

const Rows kEmpty(7, ".......");
// Away from the origin on purpose: a position left in the scene's coordinates would then miss the
// expected one by this offset.
const Vec2 kScorerPlace(120, 440);
// The slack around a moment when something starts or ends, as actions advance only frame by frame.
constexpr float kFrame = 1.0f / 60;
const char* const kVanishSound = "Sounds/effects/path-vanish.wav";

// The cells (x0, y) … (x1, y) of one row.
Cells rowCells(int y, int x0, int x1) {
  Cells cells;
  // Both ends are included: (0, 0, 5) gives six cells. With x0 above x1 the result is empty.
  for (int x = x0; x <= x1; ++x) cells.emplace_back(x, y);
  return cells;
}

// The paths of one move.
ObjectArray* moveOf(const std::vector<Cells>& paths) {
  ObjectArray* move = ObjectArray::create();
  // The order of the paths is kept and decides the order in which their labels land.
  for (const Cells& cells : paths) move->addObject(pathOf(cells));
  return move;
}

// The first list is taken by value, so the caller's cells stay as they are.
Cells joined(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct DelegateRecord : GOScorerDelegate {
  void scorerWillBeginScoring(GOScorer* scorer) override { heard(scorer, "begin"); }
  void scorerDidFinishScoring(GOScorer* scorer) override { heard(scorer, "end"); }
  // Both lists grow together, so scorers[i] is the sender of events[i].
  void heard(GOScorer* scorer, const char* event) {
    events.push_back(event);
    scorers.push_back(scorer);
  }
  std::vector<std::string> events;
  std::vector<GOScorer*> scorers;
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class GOScorerTest : public BoardTest {
 protected:
  GOScorer* makeScorer(GOBoard* board) {
    GOScorer* scorer = GOScorer::create(board);
    scorer->setPosition(kScorerPlace);
    scorer->setDelegate(&record);
    scene->addChild(scorer);
    // Time counts from here, not from score(). The two agree only as long as no frame runs between
    // them.
    markStart();
    return scorer;
  }
  // The score labels in flight: the scorer's children but its own two.
  static std::vector<roost::Label*> flyingLabels(const GOScorer* scorer) {
    std::vector<roost::Label*> labels;
    for (roost::Object* child : *scorer->getChildren()) {
      // Everything but the picture and the total is taken for a label in flight. The cast holds
      // only while the scorer adds no other kind of child.
      if (child != scorer->getImage() && child != scorer->getLabel()) {
        labels.push_back(static_cast<roost::Label*>(child));
      }
    }
    return labels;
  }

  DelegateRecord record;
};

TEST_F(GOScorerTest, ANewScorerShowsABreathingPictureAndATotalOfNought) {
  GOScorer* scorer = makeScorer(makeBoard());
  roost::Sprite* image = scorer->getImage();
  roost::Label* total = scorer->getLabel();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(image->getParent(), scorer);
  EXPECT_EQ(total->getParent(), scorer);
  EXPECT_TRUE(image->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName("score-total.png")));
  EXPECT_EQ(total->getFontFile(), "Fonts/AppleCasualNum.ttf");
  EXPECT_EQ(total->getFontSize(), 30);
  EXPECT_EQ(total->getString(), "0");
  EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), 0);
  // One digit: a width of (1 + 1) × 8.4.
  EXPECT_FLOAT_EQ(scorer->getLabelWidth(), 16.8f);
  // The total is centred half its width, 8.4, to the right of the scorer's origin. The picture's
  // centre lies the same distance plus 21 to the left, so both move apart as the width grows.
  expectNear(total->getPosition(), {8.4f, 0});
  expectNear(image->getPosition(), {-21 - 8.4f, 6});

  // One breath takes 3 s, down to 0.97 and back to 1. The check at 4.5 s falls into the second
  // breath and shows that it repeats.
  advanceTo(1.5f);
  EXPECT_NEAR(image->getScale(), 0.97f, 1e-3f);
  advanceTo(3.0f);
  EXPECT_NEAR(image->getScale(), 1.0f, 1e-3f);
  advanceTo(4.5f);
  EXPECT_NEAR(image->getScale(), 0.97f, 1e-3f) << "for ever";
  EXPECT_TRUE(record.events.empty());
}

// One move and what it must lead to. The texts, colours and totals run parallel to the paths, with
// one entry for each.
struct MoveCase {
  const char* name;
  Rows board;
  std::vector<Cells> paths;
  std::vector<std::string> texts;
  std::vector<Color> colors;
  // The total after each label has landed.
  std::vector<float> totals;
};

TEST_F(GOScorerTest, EveryPathVanishesAtOnceAndItsLabelAddsItsPointsOnLanding) {
  // A path is worth its number of cells times the number of paths in the move. Six and seven cells
  // give 6 × 2 = 12 and 7 × 2 = 14, so the total goes from 12 to 26; three paths of six give 18
  // each. A single path carries no factor in its text.
  const MoveCase cases[] = {
      {"one group of six",
       {".......", ".......", ".......", ".......", ".......", ".......", "gggggg."},
       {rowCells(0, 0, 5)},
       {"+6"},
       {COLOR_GREEN},
       {6}},
      {"one group of eight",
       {".......", ".......", ".......", ".......", ".......", "o......", "ooooooo"},
       {joined(rowCells(0, 0, 6), {{0, 1}})},
       {"+8"},
       {COLOR_ORANGE},
       {8}},
      {"six and seven",
       {".......", ".......", ".......", ".......", "ooooooo", ".......", "gggggg."},
       {rowCells(0, 0, 5), rowCells(2, 0, 6)},
       {"+6x2", "+7x2"},
       {COLOR_GREEN, COLOR_ORANGE},
       {12, 26}},
      {"six and nine",
       {".......", ".......", ".......", "oo.....", "ooooooo", ".......", "bbbbbb."},
       {rowCells(0, 0, 5), joined(rowCells(2, 0, 6), rowCells(3, 0, 1))},
       {"+6x2", "+9x2"},
       {COLOR_BLUE, COLOR_ORANGE},
       {12, 30}},
      {"three of six",
       {".......", ".......", "pppppp.", ".......", "bbbbbb.", ".......", "gggggg."},
       {rowCells(0, 0, 5), rowCells(2, 0, 5), rowCells(4, 0, 5)},
       {"+6x3", "+6x3", "+6x3"},
       {COLOR_GREEN, COLOR_BLUE, COLOR_PURPLE},
       {18, 36, 54}},
  };
  GOScorer* previous = nullptr;
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    record = DelegateRecord();
    // The scorer of the case before leaves the scene first, because both report to the same
    // record.
    if (previous) previous->removeFromParent();
    GOBoard* board = makeBoard(c.board);
    GOScorer* scorer = makeScorer(board);
    previous = scorer;
    // The audio record runs on through all cases, so only the difference belongs to this move.
    const size_t soundsBefore = timesPlayed(kVanishSound);
    ObjectArray* paths = moveOf(c.paths);
    const int n = static_cast<int>(c.paths.size());

    scorer->score(paths);

    // No frame has run yet: whatever is checked up to the flight is done inside score() itself.
    EXPECT_EQ(record.events, std::vector<std::string>{"begin"});
    EXPECT_EQ(rowsFromBoard(board->getColorMatrix()), kEmpty) << "emptied at once";
    EXPECT_EQ(timesPlayed(kVanishSound) - soundsBefore, c.paths.size()) << "one sound per path";
    const std::vector<roost::Label*> labels = flyingLabels(scorer);
    ASSERT_EQ(labels.size(), c.paths.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(i);
      const roost::Label* label = labels[i];
      EXPECT_EQ(label->getString(), c.texts[i]);
      EXPECT_EQ(label->getFontFile(), "Fonts/AppleCasualNum.ttf");
      EXPECT_EQ(label->getFontSize(), 24);
      EXPECT_EQ(label->getColor(), COLOR3B(c.colors[i]));
      // The label is a child of the scorer, so the path's centre on the board has to be reduced by
      // the scorer's own place.
      expectNear(label->getPosition(),
                 board->positionOfPath(roost::objectAt<roost::Array>(paths, i)) - kScorerPlace);
      // A label starts with scale and opacity at 0 and so cannot be seen until its flight begins.
      EXPECT_FLOAT_EQ(label->getScale(), 0);
      EXPECT_EQ(label->getOpacity(), 0);
    }

    // Label i lands (i × 0.5 + 0.6) s after the move and only then adds its points.
    float landed = 0;
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(testing::Message() << "label " << i);
      // The labels follow each other by half a second and each flies for 0.6 s, so they land at
      // 0.6, 1.1 and 1.6 s.
      const float landing = static_cast<float>(i) * 0.5f + 0.6f;
      // Two frames before the landing the points must still be missing, and two frames after it
      // they must be there. This ties the total to the landing and not to the start of the flight.
      advanceTo(landing - 2 * kFrame);
      EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), landed);
      EXPECT_EQ(flyingLabels(scorer).size(), static_cast<size_t>(n - i));
      EXPECT_EQ(record.events.size(), 1u) << "no end before the last label";
      advanceTo(landing + 2 * kFrame);
      landed = c.totals[static_cast<size_t>(i)];
      EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), landed);
      EXPECT_EQ(scorer->getLabel()->getString(), scorer->getScore()->description());
      EXPECT_EQ(scorer->getLabel()->getColor(), COLOR3B(c.colors[static_cast<size_t>(i)]))
          << "the total takes the colour of the path just added";
      EXPECT_EQ(flyingLabels(scorer).size(), static_cast<size_t>(n - i - 1));
    }
    EXPECT_EQ(record.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(record.scorers, (std::vector<GOScorer*>{scorer, scorer}));
    // For three paths this is 4.5 s, long after the last landing at 1.6 s, so a second end or
    // points added twice would have shown by then.
    advanceTo(static_cast<float>(n) * 0.5f + 3);
    EXPECT_EQ(record.events.size(), 2u) << "the end is heard once";
    EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), c.totals.back());
  }
}

TEST_F(GOScorerTest, AFlyingLabelGrowsSettlesAndShrinksOntoThePicture) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", ".......", ".......", "pppppp."});
  GOScorer* scorer = makeScorer(board);
  scorer->score(moveOf({rowCells(0, 0, 5)}));
  roost::Label* label = flyingLabels(scorer).at(0);
  const Vec2 start = label->getPosition();
  // Taken before the landing. It stays right because a total going from 0 to 6 keeps its one digit
  // and the picture does not slide.
  const Vec2 picture = scorer->getImage()->getPosition();

  // The flight has three steps: 0.2 s of growing past full size to 1.1, 0.1 s of settling to 1 and
  // fading to 200, and 0.3 s of travel. Until 0.3 s the label stays at its start.
  advanceTo(0.2f);
  EXPECT_NEAR(label->getScale(), 1.1f, 1e-3f);
  EXPECT_EQ(label->getOpacity(), 255);
  expectNear(label->getPosition(), start);
  advanceTo(0.3f);
  EXPECT_NEAR(label->getScale(), 1.0f, 1e-3f);
  EXPECT_EQ(label->getOpacity(), 200);
  expectNear(label->getPosition(), start);
  advanceTo(0.45f);
  // Half way through the last step: scale and opacity half way, the place
  // still near the start (an exponential ease-in starts slowly).
  EXPECT_NEAR(label->getScale(), 0.95f, 0.01f);
  // With 200 at the start of the step, 150 half way means that it ends at 100; the scale likewise
  // goes from 1 to 0.9.
  EXPECT_NEAR(label->getOpacity(), 150, 3);
  // The share of the way covered so far. An exponential ease-in has done about 2^-5, or 0.03, at
  // half time, while an even movement would be at 0.5 and fail the limit of 0.1.
  const float travelled = (label->getPosition() - start).length() / (picture - start).length();
  EXPECT_LT(travelled, 0.1f);
  advanceTo(0.6f - kFrame);
  EXPECT_NE(label->getParent(), nullptr);
  // From the landing on the label has left the scorer and may be freed, so the pointer is not used
  // again and only the list of children is asked.
  advanceTo(0.6f + kFrame);
  EXPECT_TRUE(flyingLabels(scorer).empty());
  // The total pulses once on landing.
  advanceTo(0.7f);
  // 0.1 s after the landing the total is near the top of its pulse, and by 1 s it is back at its
  // normal size.
  EXPECT_GT(scorer->getLabel()->getScale(), 1.05f);
  advanceTo(1.0f);
  EXPECT_NEAR(scorer->getLabel()->getScale(), 1.0f, 1e-3f);
}

TEST_F(GOScorerTest, AMoveWithoutPathsBeginsAndEndsAtOnceAndChangesNothing) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", ".......", ".......", "gggggg."});
  GOScorer* scorer = makeScorer(board);
  const Rows before = rowsFromBoard(board->getColorMatrix());
  // An empty move and a null one must act alike. The cast gives both entries one type, without
  // which the list's type could not be deduced.
  for (const ObjectArray* paths : {ObjectArray::create(), static_cast<ObjectArray*>(nullptr)}) {
    record = DelegateRecord();
    scorer->score(paths);
    // Both events come inside score(), with no label to wait for, so a caller that waits for the
    // end is not left hanging.
    EXPECT_EQ(record.events, (std::vector<std::string>{"begin", "end"}));
  }
  EXPECT_EQ(rowsFromBoard(board->getColorMatrix()), before);
  // The two children are the picture and the total, so no label was added.
  EXPECT_EQ(scorer->getChildrenCount(), 2u);
  EXPECT_EQ(timesPlayed(kVanishSound), 0u);
  advanceTo(1);
  EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), 0);
  EXPECT_EQ(record.events.size(), 2u);
}

TEST_F(GOScorerTest, LabelsOfAnEarlierMoveStillLandWhileTheNextMoveIsScored) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", "bbbbbbb", ".......", "gggggg."});
  GOScorer* scorer = makeScorer(board);
  scorer->score(moveOf({rowCells(0, 0, 5)}));
  advanceTo(0.3f);
  // The second move starts at 0.3 s, so its label lands at 0.9 s, after the first one at 0.6 s.
  // Each move has one path and thus no factor: the total is 6 and then 6 + 7 = 13.
  scorer->score(moveOf({rowCells(2, 0, 6)}));
  EXPECT_EQ(record.events, (std::vector<std::string>{"begin", "begin"}));
  advanceTo(0.7f);
  EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), 6);
  EXPECT_EQ(record.events, (std::vector<std::string>{"begin", "begin", "end"}));
  advanceTo(1.0f);
  EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), 13);
  // Each move reports its own end when its last label lands; a later move neither swallows nor
  // delays the end of an earlier one.
  EXPECT_EQ(record.events, (std::vector<std::string>{"begin", "begin", "end", "end"}));
}

TEST_F(GOScorerTest, WorksWithoutADelegate) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", ".......", ".......", "gggggg."});
  GOScorer* scorer = makeScorer(board);
  scorer->setDelegate(nullptr);
  scorer->score(moveOf({rowCells(0, 0, 5)}));
  // The empty move reports its end by another route than a landing label, so both have to cope
  // with no delegate.
  scorer->score(ObjectArray::create());
  advanceTo(1);
  EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), 6);
  EXPECT_TRUE(record.events.empty());
}

TEST_F(GOScorerTest, APathOfOmniBirdsOnlyIsWhite) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", "**g****", ".......", "******."});
  GOScorer* scorer = makeScorer(board);
  struct Case {
    const char* name;
    Cells cells;
    roost::Color3B color;
  };
  const Case cases[] = {
      {"omni only", rowCells(0, 0, 5), {255, 255, 255}},
      {"omni and a plain colour", rowCells(2, 0, 6), COLOR3B(COLOR_GREEN)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The colour is read from the birds on the board, so it has to be asked before score() empties
    // their cells. One plain bird among omni birds is enough to decide it, wherever it stands in
    // the path.
    EXPECT_EQ(scorer->colorOfPath(pathOf(c.cells)), c.color);
  }
  scorer->score(moveOf({rowCells(0, 0, 5)}));
  EXPECT_EQ(flyingLabels(scorer).at(0)->getColor(), (roost::Color3B{255, 255, 255}));
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GOScorerTest, ThePathsCentreIsInTheScorersCoordinates) {
  GOBoard* board = makeBoard();
  GOScorer* scorer = makeScorer(board);
  // The cells need not touch: the middle between columns 0 and 2 is the place of the bird in
  // column 1.
  ObjectArray* path = pathOf({{0, 0}, {2, 0}});
  expectNear(scorer->positionOfPath(path), board->birdPositionAtIndex(1, 0) - kScorerPlace);
}

TEST_F(GOScorerTest, TheTotalMakesRoomForEachNewDigit) {
  GOScorer* scorer = makeScorer(makeBoard());
  roost::Sprite* image = scorer->getImage();
  roost::Label* total = scorer->getLabel();

  // From 0 to 6 the width stays and the picture does not move.
  scorer->addScore(6, COLOR3B(COLOR_BLUE));
  EXPECT_EQ(total->getString(), "6");
  EXPECT_EQ(total->getColor(), COLOR3B(COLOR_BLUE));
  // The number of digits is the same, so no slide may have been started for the picture.
  EXPECT_EQ(image->getActionByTag(0x5c01), nullptr);
  expectNear(image->getPosition(), {-21 - 8.4f, 6});

  // A restored score lays out afresh: everything jumps.
  Score* restored = Score::create(95);
  scorer->setScore(restored);
  EXPECT_EQ(scorer->getScore(), restored);
  EXPECT_EQ(total->getString(), "95");
  // The width is always one digit more than is shown: two digits give 3 × 8.4 = 25.2.
  EXPECT_FLOAT_EQ(scorer->getLabelWidth(), 3 * 8.4f);
  expectNear(total->getPosition(), {1.5f * 8.4f, 0});
  expectNear(image->getPosition(), {-21 - 1.5f * 8.4f, 6});

  // 95 to 101: the picture slides 4.2 to the left in 0.3 s, the total 4.2 right.
  scorer->addScore(6, COLOR3B(COLOR_ORANGE));
  EXPECT_EQ(total->getString(), "101");
  EXPECT_FLOAT_EQ(scorer->getLabelWidth(), 4 * 8.4f);
  expectNear(total->getPosition(), {2 * 8.4f, 0});
  // Right after the call the total is at its new place, but the picture is still at the old one,
  // because its slide needs frames to run.
  expectNear(image->getPosition(), {-21 - 1.5f * 8.4f, 6});
  // No frame has run since makeScorer(), so this is half of the 0.3 s slide: the picture is half
  // way between 1.5 and 2 digits' width.
  advanceTo(0.15f);
  expectNear(image->getPosition(), {-21 - 1.75f * 8.4f, 6});
  advanceTo(0.3f + kFrame);
  expectNear(image->getPosition(), {-21 - 2 * 8.4f, 6});

  // No score gives a new one of 0.
  scorer->setScore(nullptr);
  ASSERT_NE(scorer->getScore(), nullptr);
  EXPECT_FLOAT_EQ(scorer->getScore()->getValue(), 0);
  EXPECT_EQ(total->getString(), "0");
  // Back to one digit, the picture jumps straight to its first place, as for any score that is set
  // and not added.
  expectNear(image->getPosition(), {-21 - 8.4f, 6});
}

// The play layer ends the total's room at its clock, 61 to the right of the scorer.
TEST_F(GOScorerTest, AWideTotalIsKeptInItsRoomWhileShortOnesKeepTheirPlace) {
  GOScorer* scorer = makeScorer(makeBoard());
  // The limit is in the scorer's own coordinates, like the label's box checked below.
  scorer->setLabelRoomRight(61);
  roost::Label* total = scorer->getLabel();
  const float pictureHalf = scorer->getImage()->getContentSize().width / 2;

  scorer->setScore(Score::create(95));
  // Two digits fit, so the total stays centred at half its width and keeps the full font size.
  expectNear(total->getPosition(), {1.5f * 8.4f, 0});
  EXPECT_EQ(total->getShownFontSize(), GOScorer::kTotalFontSize);

  for (float value : {99999.0f, 100000.0f, 999999.0f}) {
    SCOPED_TRACE(value);
    scorer->setScore(Score::create(value));
    // The width follows the digits and not the shrunken font: five digits give 6 × 8.4 = 50.4, six
    // give 58.8. The picture is placed by it as usual, and the total is then fitted between the
    // picture's right edge and the limit.
    const float width = scorer->getLabelWidth();
    expectNear(scorer->getImage()->getPosition(), {-21 - width / 2, 6});
    const roost::Rect box = total->boundingBox();
    // The picture's centre plus half its width is its right edge. The small allowance takes up
    // float rounding.
    EXPECT_GE(box.minX(), -21 - width / 2 + pictureHalf - 1e-3f) << "clear of the picture";
    EXPECT_LE(box.maxX(), 61 + 1e-3f) << "clear of the clock";
    EXPECT_LT(total->getShownFontSize(), GOScorer::kTotalFontSize);
  }

  // Without a room on the right the total is set at full size, right of the picture.
  scorer->setLabelRoomRight(std::numeric_limits<float>::infinity());
  EXPECT_EQ(total->getShownFontSize(), GOScorer::kTotalFontSize);
  EXPECT_GE(total->boundingBox().minX(), -21 - scorer->getLabelWidth() / 2 + pictureHalf - 1e-3f);
}

TEST_F(GOScorerTest, AnyFiniteScoreFromAFileGetsRoomForEveryDigitItShows) {
  GOScorer* scorer = makeScorer(makeBoard());
  // Past the largest whole number of 64 bits, up to the largest float.
  for (float value : {1e19f, 3e38f, std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(value);
    // 1e19 is above 2^63 − 1, about 9.2e18, so the text cannot be made by way of a signed 64-bit
    // integer.
    scorer->setScore(Score::create(value));
    const std::string shown = scorer->getLabel()->getString();
    // A text in exponent form, such as 1e+19, would have only a few characters and fail here;
    // written out, the smallest of these values has 20 digits.
    EXPECT_GE(shown.size(), 19u);
    // The room is worked out from the text really shown, so no digit is left without its 8.4.
    EXPECT_FLOAT_EQ(scorer->getLabelWidth(), static_cast<float>(shown.size() + 1) * 8.4f);
  }
}

}  // namespace
}  // namespace board_test
