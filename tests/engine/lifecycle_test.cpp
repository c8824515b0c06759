// Lifecycle order, activation, error containment and the first-active lookup.

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/task_queue.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Both roots are active and carry one Recorder each. A stands first in the data, so its events are
// expected before B's in each phase.
constexpr const char* kTwoRecorders = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder"}]},
  {"name": "B", "components": [{"type": "Recorder"}]}]})";

TEST(Lifecycle, EveryStartOfANewSceneRunsBeforeAnyUpdate) {
  Fixture f({{"S", kTwoRecorders}});
  f->Start("S");
  f.Frames(1);
  // The list is exact, so each phase has to finish for both objects before the next begins. An
  // order such as A.Create, A.Start, B.Create would fail here.
  EXPECT_THAT(Events(), ElementsAre("A.Create", "B.Create", "A.Start", "B.Start", "A.Update",
                                    "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST(Lifecycle, HandlersRunOnlyWhileActiveInTheHierarchy) {
  Fixture f({{"S", R"({"objects": [
    {"name": "Parent", "active": false, "children": [
      {"name": "Child", "components": [{"type": "Recorder"}]}]}]})"}});
  f->Start("S");
  f.Frames(2);
  // Child is not marked inactive itself. Its parent's flag alone holds back even its Create, and
  // two frames change nothing.
  EXPECT_TRUE(Events().empty());

  f.Find("Parent").SetActive(true);
  EXPECT_THAT(Events(), ElementsAre("Child.Create"));  // created at once, started next frame
  Events().clear();
  f.Frames(1);
  EXPECT_THAT(Events(), ElementsAre("Child.Start", "Child.Update", "Child.LateUpdate"));

  f.Find("Parent").SetActive(false);
  // Whatever the deactivation itself notes is dropped, so the next check covers just the frame
  // that follows.
  Events().clear();
  f.Frames(1);
  EXPECT_TRUE(Events().empty());
  f.Find("Parent").SetActive(true);
  f.Frames(1);
  EXPECT_THAT(Events(), ElementsAre("Child.Update", "Child.LateUpdate"));  // created once only
}

TEST(Lifecycle, ADisabledComponentIsCreatedButNotStartedUntilEnabled) {
  Fixture f({{"S", R"({"objects": [{"name": "A", "components": [
    {"type": "Recorder", "enabled": false}]}]})"}});
  f->Start("S");
  f.Frames(1);
  // The object is active, so being disabled holds back Start and the updates but not Create.
  EXPECT_THAT(Events(), ElementsAre("A.Create"));
  f.Find("A").components()[0]->set_enabled(true);
  f.Frames(1);
  // Events() was not cleared, so the list covers both frames: A.Create comes from the scene start,
  // the other three from the frame after enabling.
  EXPECT_THAT(Events(), ElementsAre("A.Create", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST(Lifecycle, AnActivationDuringCreationIsStartedWithTheScene) {
  Fixture f({{"S", R"({"objects": [
    {"name": "A", "components": [{"type": "Recorder", "activateOnCreate": "Late"}]},
    {"name": "Late", "active": false, "components": [{"type": "Recorder"}]}]})"}});
  f->Start("S");
  // No frame has run yet, so Start("S") alone gives all four events. Late, activated from A's
  // Create, joins the scene's own start, unlike an object activated later, which waits for the
  // next frame to start.
  EXPECT_THAT(Events(), ElementsAre("A.Create", "Late.Create", "A.Start", "Late.Start"));
}

TEST(Lifecycle, AnErrorInOneHandlerIsLoggedAndTheNextEventAndFrameGoOn) {
  Fixture f({{"S", R"({"objects": [
    {"name": "A", "components": [{"type": "Recorder", "throwIn": "Update"}]},
    {"name": "B", "components": [{"type": "Recorder"}]}]})"}});
  f->Start("S");
  f.Frames(2);
  // A comes before B in the Update pass, so two B.Update notes show that A's error ended neither
  // the pass nor the run of frames.
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "B.Update"), 2);
  // A throws in Update, yet its own LateUpdate still runs in both frames: an error costs the one
  // handler call and does not disable the component.
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "A.LateUpdate"), 2);
  const auto entries = f->log().Entries();  // the same line twice is counted, not kept twice
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_THAT(entries[0].text, HasSubstr("Recorder.Update [A]: thrown on purpose in Update"));
  EXPECT_EQ(entries[0].count, 2);
}

TEST(Lifecycle, ANullReferenceIsLoggedWithItsKindAndStopsTheHandlerThere) {
  Fixture f({{"S", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})"}});
  f->Start("S");
  auto& recorder = *f.Find("A").GetComponent<Recorder>();
  bool after = false;
  // Dispatch runs the lambda as if it were a handler of this component called Poke. The error it
  // throws is logged under that name and does not reach the test.
  f->Dispatch(recorder, "Poke", [&] {
    recorder.activateOnCreate->SetActive(true);  // empty handle
    after = true;
  });
  EXPECT_FALSE(after);
  // at(0) throws if nothing was logged, so a missing line fails the test instead of reading past
  // the end.
  EXPECT_THAT(f->log().Lines().at(0),
              HasSubstr("error: NullReferenceError in Recorder.Poke [A]: empty reference"));
}

TEST(Lookup, FindsTheFirstActiveComponentInSceneDataOrder) {
  Fixture f({{"S", R"({"objects": [
    {"name": "Off", "active": false, "components": [{"type": "Recorder"}]},
    {"name": "Root", "children": [
      {"name": "Deep", "children": [{"name": "Deeper", "components": [{"type": "Recorder"}]}]}]},
    {"name": "Later", "components": [{"type": "Recorder"}]}]})"}});
  f->Start("S");
  engine::Ref<Recorder> found = engine::FindFirstActive<Recorder>();
  ASSERT_TRUE(found);
  // The search goes depth first: Off is inactive, Root and Deep carry no Recorder, and Deeper is
  // reached before Root's sibling Later.
  EXPECT_EQ(found->object().Path(), "Root/Deep/Deeper");

  // Deeper keeps its own active flag, but an inactive ancestor is enough to take its component out
  // of the search.
  f.Find("Root/Deep").SetActive(false);
  EXPECT_EQ(engine::FindFirstActive<Recorder>()->object().Path(), "Later");
  f.Find("Later").SetActive(false);
  EXPECT_FALSE(engine::FindFirstActive<Recorder>());
}

TEST(Handles, TestFalseAfterASceneChangeAndThrowWhenUsed) {
  // S and T hold the same data, so a handle that found its target again by name or position would
  // wrongly look alive after the change.
  Fixture f({{"S", kTwoRecorders}, {"T", kTwoRecorders}});
  f->Start("S");
  engine::Ref<Recorder> cached = engine::FindFirstActive<Recorder>();
  engine::Ref<engine::SceneObject> object = &cached->object();
  ASSERT_TRUE(cached);
  f->scenes().Load("T");
  f.Frames(1);
  EXPECT_FALSE(cached);
  EXPECT_TRUE(cached.IsDestroyed());
  EXPECT_FALSE(object);
  EXPECT_THROW(cached->Poke(), engine::NullReferenceError);
  EXPECT_TRUE(engine::FindFirstActive<Recorder>());  // the new scene's
  // The new scene's first Recorder also sits on an object called A, yet the old handle must not
  // compare equal to it.
  EXPECT_FALSE(engine::FindFirstActive<Recorder>() == cached);
}

TEST(TaskQueue, TasksPostedFromAnotherThreadRunAtTheStartOfTheNextFrame) {
  Fixture f({{"S", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})"}});
  f->Start("S");
  std::thread poster([] {
    engine::TaskQueue::MainLoop().Post([] { Events().push_back("task 1"); });
    engine::TaskQueue::MainLoop().Post([] { throw engine::NullReferenceError("nobody"); });
    engine::TaskQueue::MainLoop().Post([] { Events().push_back("task 2"); });
  });
  // Joining before the frame guarantees that the three tasks are already queued when it begins.
  // Without it the frame could run first and the expected order would depend on timing.
  poster.join();
  Events().clear();
  f.Frames(1);
  // The second task throws between the two notes, so "task 2" shows that one failing task does not
  // drop those behind it. Both notes come before A.Update.
  EXPECT_THAT(Events(), ElementsAre("task 1", "task 2", "A.Update", "A.LateUpdate"));
  EXPECT_THAT(f->log().Lines().at(0), HasSubstr("NullReferenceError in main-loop task"));
}

TEST(Application, APausedApplicationAdvancesNoFrame) {
  Fixture f({{"S", kTwoRecorders}});
  f->Start("S");
  f->app().SetPaused(true);
  Events().clear();
  f.Frames(5);
  EXPECT_TRUE(Events().empty());
  // Zero also shows that Start itself counts no frame.
  EXPECT_EQ(f->frameCount(), 0);
  EXPECT_EQ(f->time(), 0);
  f->app().SetPaused(false);
  f.Frames(1);
  // The five paused calls are not made up for later: the count is 1, not 6.
  EXPECT_EQ(f->frameCount(), 1);
}

TEST(Application, SystemLanguageComesFromTheLocaleOrIsUnknown) {
  const std::pair<const char*, engine::SystemLanguage> cases[] = {
      {"es_ES.UTF-8", engine::SystemLanguage::Spanish},
      {"de_DE", engine::SystemLanguage::German},
      {"pt_BR.UTF-8", engine::SystemLanguage::Portuguese},
      {"ja_JP", engine::SystemLanguage::Japanese},
      {"ko_KR.UTF-8", engine::SystemLanguage::Unknown},
      {"hi_IN", engine::SystemLanguage::Unknown},
      {"ms_MY", engine::SystemLanguage::Unknown},
      {"zh_CN", engine::SystemLanguage::Unknown},
      {"C", engine::SystemLanguage::Unknown},
      {"", engine::SystemLanguage::Unknown},
  };
  // The encoding suffix makes no difference: "es_ES.UTF-8" gives Spanish just as "de_DE" gives
  // German. The "C" locale and an empty string name no language and give Unknown.
  for (auto [locale, language] : cases)
    EXPECT_EQ(engine::SystemLanguageFromLocale(locale), language) << locale;
  EXPECT_EQ(engine::SystemLanguageFromName("Spanish"), engine::SystemLanguage::Spanish);
  // Korean, Hindi and Malay are real languages the engine cannot name: one value for all.
  for (const char* other : {"Korean", "Hindi", "Malay", "Klingon"})
    EXPECT_EQ(engine::SystemLanguageFromName(other), engine::SystemLanguage::Unknown) << other;
  // Every language the engine names round-trips through its name.
  for (int i = 0; i <= static_cast<int>(engine::SystemLanguage::Ukrainian); ++i) {
    // The loop walks the enumerators by number from 0 up to Ukrainian, so a language added after
    // Ukrainian is not covered until the bound is moved.
    const auto language = static_cast<engine::SystemLanguage>(i);
    if (language != engine::SystemLanguage::Unknown) {
      EXPECT_EQ(engine::SystemLanguageFromName(engine::SystemLanguageName(language)), language);
    }
  }
}

}  // namespace
}  // namespace enginetest
