// Routine timing: first step at once, next-frame, seconds and physics-step waits, and the end
// of a routine with its owner or with an error.

#include <gmock/gmock.h>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::Wait;
using ::testing::ElementsAre;

// Every test here starts scene "S", hangs scripted routines on the one component of its "Owner"
// object, advances time in whole frames and compares the event log. An entry names the routine,
// the step it reached and, after "@", a frame number, so one comparison pins both order and
// timing. A frame lasts 1/60 s, which turns waits in seconds into frame counts.
constexpr const char* kOwner =
    R"({"objects": [{"name": "Owner", "components": [{"type": "Text"}]}]})";

struct RoutineTest : ::testing::Test {
  // Both scenes hold the same data, so loading "T" replaces the "Owner" of "S" with a new object
  // of that name.
  RoutineTest() : f({{"S", kOwner}, {"T", kOwner}}) { f->Start("S"); }
  Fixture f;
  // `steps` are successive yields. Step 0 runs before the first of them, so n yields log n + 1
  // steps. With `throwAtEnd` the error comes after the last step is logged.
  void Start(std::string name, std::vector<engine::Yield> steps, bool throwAtEnd = false) {
    f.Find("Owner").components()[0]->StartRoutine(
        std::make_unique<ScriptedRoutine>(std::move(name), std::move(steps), throwAtEnd));
  }
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndANextFrameYieldResumesOncePerFrame) {
  Start("r", {std::nullopt, std::nullopt});
  EXPECT_THAT(Events(), ElementsAre("routine r 0 @0"));
  f.Frames(3);
  EXPECT_THAT(Events(), ElementsAre("routine r 0 @0", "routine r 1 @1", "routine r 2 @2"));
}

TEST_F(RoutineTest, ASecondsWaitCountsGameTimeAndNotPausedTime) {
  Start("r", {Wait::ForSeconds(0.3f)});
  f->app().SetPaused(true);
  f.Frames(100);
  f->app().SetPaused(false);
  f.Frames(17);  // 17/60 s < 0.3 s
  EXPECT_EQ(Events().size(), 1u);
  f.Frames(1);  // 18/60 s = 0.3 s, despite 0.3f being a hair above 0.3
  EXPECT_THAT(Events().back(), "routine r 1 @18");
}

TEST_F(RoutineTest, APhysicsWaitResumesAfterTheNextPhysicsStep) {
  // At 60 frames a second, a 0.02 s step first falls due in frame 2.
  Start("r", {Wait::ForPhysicsStep(), Wait::ForPhysicsStep()});
  f.Frames(1);
  EXPECT_EQ(Events().size(), 1u);
  f.Frames(1);
  EXPECT_EQ(Events().back(), "routine r 1 @2");
  // Frame 3 ends at 0.05 s, past the second physics step at 0.04 s.
  f.Frames(1);
  EXPECT_EQ(Events().back(), "routine r 2 @3");
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
  Start("first", {Wait::ForSeconds(0.1f), std::nullopt});
  Start("second", {Wait::ForSeconds(0.1f), std::nullopt});
  Events().clear();
  // The 0.1 s wait ends in frame 6 (6/60 s), and the next-frame yield after it in frame 7.
  f.Frames(7);
  EXPECT_THAT(Events(), ElementsAre("routine first 1 @6", "routine second 1 @6",
                                    "routine first 2 @7", "routine second 2 @7"));
}

TEST_F(RoutineTest, ARoutineEndsWithoutAFurtherResumeWhenItsOwnerIsDestroyed) {
  Start("frame", {std::nullopt, std::nullopt, std::nullopt});
  Start("physics", {Wait::ForPhysicsStep()});
  // The switch happens in the first of the frames below, so both routines are still waiting at
  // this point.
  f->scenes().Load("T");
  Events().clear();
  f.Frames(5);
  EXPECT_TRUE(Events().empty());
}

TEST_F(RoutineTest, AStepThatThrowsEndsTheRoutineAndIsLogged) {
  Start("r", {std::nullopt}, /*throwAtEnd=*/true);
  f.Frames(3);
  EXPECT_THAT(Events(), ElementsAre("routine r 0 @0", "routine r 1 @1"));
  ASSERT_EQ(f->log().Lines().size(), 1u);
  EXPECT_THAT(f->log().Lines()[0], ::testing::HasSubstr("ScriptedRoutine"));
}

}  // namespace
}  // namespace enginetest
