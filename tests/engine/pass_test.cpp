// The frame passes: which components take part, in which order, and when changes made while a
// pass runs take effect.

#include <gmock/gmock.h>

#include <functional>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

/// Notes its creation, start and per-frame step in Events(); `onUpdate` runs after the note.
class Actor : public engine::Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void OnCreate() override { Events().push_back(object().name() + ".Create"); }
  void OnStart() override { Events().push_back(object().name() + ".Start"); }
  void OnUpdate() override {
    Events().push_back(object().name() + ".Update");
    if (onUpdate) onUpdate();
  }
};

class FixedActor : public Actor {
 protected:
  void OnFixedUpdate() override {}
};

/// Its late handler is private: the engine cannot see it and visits it in every pass.
class Hidden : public engine::Component {
 private:
  void OnLateUpdate() override { Events().push_back(object().name() + ".LateUpdate"); }
};

class Sealed final : public engine::Component {};

static_assert(engine::PassesOf<engine::Component>() == 0);
static_assert(engine::PassesOf<Actor>() == engine::kUpdatePass);
static_assert(engine::PassesOf<FixedActor>() == (engine::kUpdatePass | engine::kFixedUpdatePass));
static_assert(engine::PassesOf<Hidden>() == engine::kLateUpdatePass);
static_assert(engine::PassesOf<Sealed>() == engine::kEveryPass);

struct CodeBuilt {
  CodeBuilt()
      : engine(std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory())),
        owned(std::make_unique<engine::Scene>("S")),
        scene(*owned) {
    Events().clear();
  }
  /// Installs the scene and forgets what its creation and start noted.
  void Start() {
    engine.Start(std::move(owned));
    Events().clear();
  }
  std::vector<std::string> Frame() {
    Events().clear();
    engine.Frame();
    return Events();
  }
  engine::Engine engine;
  std::unique_ptr<engine::Scene> owned;
  engine::Scene& scene;
};

TEST(Passes, FollowSceneOrderThroughActivationsAddedComponentsAndReparenting) {
  CodeBuilt s;
  engine::SceneObject& a = s.scene.CreateRoot("A");
  a.AddComponent<Actor>();
  engine::SceneObject& b = s.scene.CreateRoot("B");
  b.SetActive(false);
  b.AddChild("B1").AddComponent<Actor>();
  engine::SceneObject& c = s.scene.CreateRoot("C");
  c.AddComponent<Actor>();
  s.Start();
  EXPECT_THAT(s.Frame(), ElementsAre("A.Update", "C.Update"));

  b.SetActive(true);
  engine::SceneObject& a1 = a.AddChild("A1");
  a1.AddComponent<Actor>();
  a.SetParent(&c, /*keepWorldPose=*/false);  // roots B, C; A and A1 now below C
  EXPECT_THAT(s.Frame(), ElementsAre("B1.Start", "A1.Start", "B1.Update", "C.Update", "A.Update",
                                     "A1.Update"));

  b.SetParent(&a1, /*keepWorldPose=*/false);
  a.SetActive(false);  // A, A1, B and B1 leave the passes
  EXPECT_THAT(s.Frame(), ElementsAre("C.Update"));
  a.SetActive(true);
  EXPECT_THAT(s.Frame(), ElementsAre("C.Update", "A.Update", "A1.Update", "B1.Update"));
}

TEST(Passes, ChangesMadeDuringAPassTakeEffectFromTheNextPass) {
  CodeBuilt s;
  Actor& p = s.scene.CreateRoot("P").AddComponent<Actor>();
  engine::SceneObject& q = s.scene.CreateRoot("Q");
  q.AddComponent<Actor>();
  Actor& r = s.scene.CreateRoot("R").AddComponent<Actor>();
  engine::SceneObject& late = s.scene.CreateRoot("Late");
  late.SetActive(false);
  late.AddComponent<Actor>();
  s.Start();
  EXPECT_THAT(s.Frame(), ElementsAre("P.Update", "Q.Update", "R.Update"));

  r.set_enabled(false);
  p.onUpdate = [&] {
    q.SetActive(false);    // later in this pass: skipped
    r.set_enabled(true);   // was disabled when the pass began: waits for the next one
    late.SetActive(true);  // created now, started at the next frame
  };
  EXPECT_THAT(s.Frame(), ElementsAre("P.Update", "Late.Create"));
  EXPECT_THAT(s.Frame(), ElementsAre("Late.Start", "P.Update", "R.Update", "Late.Update"));
}

TEST(Passes, AComponentWhoseHandlerTheEngineCannotSeeStillRuns) {
  CodeBuilt s;
  s.scene.CreateRoot("H").AddComponent<Hidden>();
  s.Start();
  EXPECT_THAT(s.Frame(), ElementsAre("H.LateUpdate"));
}

TEST(Passes, ARegisteredTypeTakesItsPassesFromItsHandlers) {
  RegisterTestComponents();
  const engine::ComponentType* recorder = engine::ComponentRegistry::Global().Find("Recorder");
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->passes, engine::kUpdatePass | engine::kLateUpdatePass);
}

}  // namespace
}  // namespace enginetest
