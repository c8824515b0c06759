// Scene switches: at once at the frame boundary, asynchronous with progress, unknown names,
// and scene data that fails to load.

#include <gmock/gmock.h>

#include "platform/engine/core/runtime.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::HasSubstr;

// Scenes are requested through the static calls of engine::Scenes, while the fixture supplies
// their data by name and steps the frames in which a request is carried out. Until then the old
// scene stays active and its objects stay alive. Tests check the active name, the operation's
// state and a Ref to a component of the old scene, which turns false once that component is gone.
constexpr const char* kScene =
    R"({"objects": [{"name": "Here", "components": [{"type": "Recorder"}]}]})";

/// A recorder method that loads another scene from inside a handler.
TEST(SceneSwitch, LoadingAtOnceTakesEffectAtTheNextFrameBoundary) {
  Fixture f({{"A", kScene}, {"B", kScene}});
  f->Start("A");
  engine::Ref<Recorder> a = engine::FindFirstActive<Recorder>();
  engine::Scenes::Load("B");
  EXPECT_EQ(engine::Scenes::ActiveName(), "A");
  EXPECT_TRUE(a);  // not in the middle of a handler
  // Both scenes have an object called "Here", so older entries must go before the new scene's can
  // be told apart.
  Events().clear();
  f.Frames(1);
  EXPECT_EQ(engine::Scenes::ActiveName(), "B");
  EXPECT_FALSE(a);
  EXPECT_THAT(Events(), ::testing::ElementsAre("Here.Create", "Here.Start", "Here.Update",
                                               "Here.LateUpdate"));
}

TEST(SceneSwitch, AnAsynchronousLoadReportsProgressOverItsMinimumThenSwitches) {
  Fixture f({{"A", kScene}, {"B", kScene}}, /*minLoadSeconds=*/0.5);
  f->Start("A");
  auto op = engine::Scenes::LoadAsync("B");
  ASSERT_TRUE(op);
  EXPECT_EQ(op->progress(), 0.0f);
  f.Frames(15);  // 0.25 s of 0.5
  // Progress climbs to 0.9 over the minimum time: 0.25 / 0.5 * 0.9 = 0.45. The value 1 is kept for
  // a finished load.
  EXPECT_NEAR(op->progress(), 0.45f, 1e-5);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine::Scenes::ActiveName(), "A");
  // 29 frames make about 0.483 s, just short of the minimum; the 30th reaches 0.5 s.
  f.Frames(14);
  EXPECT_LT(op->progress(), 0.9f);
  f.Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine::Scenes::ActiveName(), "B");
}

TEST(SceneSwitch, AnUnknownNameGivesNoOperationAndChangesNothing) {
  Fixture f({{"A", kScene}});
  f->Start("A");
  EXPECT_EQ(engine::Scenes::LoadAsync("Nowhere"), nullptr);
  EXPECT_EQ(engine::Scenes::LoadAsync(""), nullptr);
  engine::Scenes::Load("Nowhere");
  f.Frames(2);
  EXPECT_EQ(engine::Scenes::ActiveName(), "A");
  EXPECT_THAT(f->log().Lines().at(0), HasSubstr("no scene \"Nowhere\""));
}

TEST(SceneSwitch, SceneDataThatFailsToLoadLeavesTheCurrentSceneAndLogsWhy) {
  Fixture f({{"A", kScene},
             {"Bad", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})"}});
  f->Start("A");
  engine::Ref<Recorder> a = engine::FindFirstActive<Recorder>();
  // The name is known, so there is an operation even though its data is bad, and a failed load
  // must still finish it or a waiting caller would never go on.
  auto op = engine::Scenes::LoadAsync("Bad");
  f.Frames(2);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine::Scenes::ActiveName(), "A");
  EXPECT_TRUE(a);
  EXPECT_THAT(f->log().Lines().at(0),
              HasSubstr("scene: [Bad] /objects/0/components/0/type: unknown component type"));
}

TEST(SceneSwitch, TwoLoadsOfTheSameSceneBothFinish) {
  Fixture f({{"A", kScene}, {"B", kScene}}, 0.1);
  f->Start("A");
  auto first = engine::Scenes::LoadAsync("B");
  auto second = engine::Scenes::LoadAsync("B");
  // Six frames are 0.1 s, one minimum load time, so the two loads must overlap rather than run one
  // after the other.
  f.Frames(6);
  EXPECT_TRUE(first->isDone());
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(engine::Scenes::ActiveName(), "B");
}

}  // namespace
}  // namespace enginetest
