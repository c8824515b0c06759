// Scene data in, scenes out: what good data builds, and what bad data is told about.

#include "platform/engine/scene/internal/scene_loader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/errors.h"
#include "platform/engine/graphics/mesh_renderer.h"
#include "platform/engine/scene/internal/build_list.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::HasSubstr;

// Scene text goes through Build into a live scene, whose objects, references and bindings are then
// inspected; a table of broken texts takes the same path and must end in a SceneLoadError. The
// second half works on real files: the ContentFolder fixture makes a temporary folder, tests write
// a build list or a scene file into it, and BuildList::Load or ReadSceneFile reads it back. Errors
// are matched by substring, so a test fixes the place and the reason but not the whole wording.
std::unique_ptr<engine::Scene> Build(const std::string& text) {
  return SceneFromText(text);
}

TEST(SceneLoader, BuildsObjectsComponentsReferencesAndBindings) {
  // The button under "Canvas" binds to "Logic", which comes later in the array, so references can
  // be resolved only once the objects they name exist. Paths such as "Canvas/Flag" start at the
  // top of the scene, not at the object that holds the reference.
  auto scene = Build(R"({
    "sprites": ["on", "off"],
    "materials": [{"name": "red", "color": [1, 0, 0]}],
    "objects": [
      {"name": "Canvas", "tag": "UI", "position": [1, 2, 3], "children": [
        {"name": "Flag", "components": [{"type": "Image", "sprite": "on"}]},
        {"name": "Go", "active": false, "components": [
          {"type": "Button", "image": "Canvas/Flag", "interactable": false,
           "onClick": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 2}]}]}]},
      {"name": "Logic", "components": [{"type": "Recorder", "activateOnCreate": null}]},
      {"name": "Wall", "components": [{"type": "MeshRenderer", "materials": ["red"]}]}]})");
  // "Go" is inactive, yet Find must still return it.
  engine::SceneObject* go = scene->Find("Canvas/Go");
  ASSERT_NE(go, nullptr);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(scene->Find("Canvas")->tag(), "UI");
  // "Go" gives no position of its own, so its world position is that of its parent "Canvas".
  EXPECT_EQ(go->WorldPosition(), (engine::Vec3{1, 2, 3}));
  auto* button = go->GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable);
  // Comparing addresses proves that the reference leads to the very object in this scene, not to
  // an equal copy.
  EXPECT_EQ(&button->image->object(), scene->Find("Canvas/Flag"));
  EXPECT_EQ(button->image->sprite->name(), "on");
  ASSERT_EQ(button->onClick.bindings.size(), 1u);
  EXPECT_EQ(button->onClick.bindings[0].arg, 2);
  // A JSON null is a valid way to leave a reference empty; a path that matches nothing is an
  // error, as the "dangling object" row below shows.
  EXPECT_TRUE(scene->Find("Logic")->GetComponent<Recorder>()->activateOnCreate.IsEmpty());
  EXPECT_EQ(scene->Find("Wall")->GetComponent<engine::MeshRenderer>()->material()->name(), "red");
}

// One row of the error table: `what` also becomes the test's name through ParamName, and `text` is
// a complete scene document.
struct BadScene {
  const char* what;
  const char* text;
  const char* message;  // expected in the error, after "scene: [test.json] "
};

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderErrors, NameTheFileThePointerAndWhatWasExpected) {
  // The message has to be inspected, so the error is caught by hand. FAIL covers the case where
  // the bad scene loads without any error.
  try {
    Build(GetParam().text);
    FAIL() << "loaded";
  } catch (const engine::SceneLoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr(std::string("scene: [test.json] ") + GetParam().message));
  }
}

// Indexes in the expected pointers count from zero, and the pointer names the entry at fault: of
// two siblings called "A", the second is reported, as /objects/1/name. The out-of-range row uses
// 4294967296, which is 2^32 and so one more than 32 bits can hold. Its Recorder stands after the
// Button on the same object, and the error is still about `arg`, so the order of components does
// not matter to a binding. Where a row gives just a pointer, as for the slash in a name, the
// reason is left open.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLoaderErrors,
    ::testing::Values(
        BadScene{"dangling object", R"({"objects": [{"name": "A", "components": [
          {"type": "Recorder", "activateOnCreate": "Canvas/Retry"}]}]})",
                 "/objects/0/components/0/activateOnCreate: no object \"Canvas/Retry\""},
        BadScene{"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Car"}]}]})",
                 "/objects/0/components/0/type: unknown component type \"Car\""},
        BadScene{"unknown field", R"({"objects": [{"name": "A", "components": [
          {"type": "Text", "txt": "x"}]}]})",
                 "/objects/0/components/0/txt: Text has no field \"txt\""},
        BadScene{"wrong type", R"({"objects": [{"name": "A", "components": [
          {"type": "Text", "text": 3}]}]})",
                 "/objects/0/components/0/text: expected a string"},
        BadScene{"int out of range", R"({"objects": [{"name": "A", "components": [
          {"type": "Button", "onClick": [{"target": "A", "type": "Recorder", "method": "PokeWith",
            "arg": 4294967296}]}, {"type": "Recorder"}]}]})",
                 "/objects/0/components/0/onClick/0/arg: expected a 32-bit integer"},
        BadScene{"missing sprite", R"({"objects": [{"name": "A", "components": [
          {"type": "Image", "sprite": "gone"}]}]})",
                 "/objects/0/components/0/sprite: no sprite \"gone\""},
        BadScene{"component ref to wrong type", R"({"objects": [
          {"name": "A", "components": [{"type": "Button", "image": "B"}]}, {"name": "B"}]})",
                 "/objects/0/components/0/image: object \"B\" has no component"},
        BadScene{"binding arg missing", R"({"objects": [{"name": "A", "components": [
          {"type": "Recorder"}, {"type": "Button", "onClick": [
            {"target": "A", "type": "Recorder", "method": "PokeWith"}]}]}]})",
                 "/objects/0/components/1/onClick/0/arg: missing"},
        BadScene{"binding unknown method", R"({"objects": [{"name": "A", "components": [
          {"type": "Recorder"}, {"type": "Button", "onClick": [
            {"target": "A", "type": "Recorder", "method": "Win"}]}]}]})",
                 "/objects/0/components/1/onClick/0/method: Recorder has no bindable method"},
        BadScene{"binding target lacks type", R"({"objects": [{"name": "A", "components": [
          {"type": "Button", "onClick": [{"target": "A", "type": "Recorder", "method": "Poke"}]}]}]})",
                 "/objects/0/components/0/onClick/0/type: object \"A\" has no Recorder"},
        BadScene{"repeated sibling", R"({"objects": [{"name": "A"}, {"name": "A"}]})",
                 "/objects/1/name: \"A\" repeats"},
        BadScene{"slash in name", R"({"objects": [{"name": "A/B"}]})", "/objects/0/name"},
        BadScene{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
                 "/objects/0/colour: unknown key"},
        BadScene{"no objects", R"({"sprites": []})", "/objects: expected an array of objects"},
        BadScene{"bad position", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                 "/objects/0/position: expected an array of three numbers"}),
    [](const auto& info) { return ParamName(info.param.what); });

// Gives each test a real folder of its own with an empty "scenes" folder inside and no build.json.
class ContentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart, and the test name keeps tests within one run
    // apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("finishline-content-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left; a missing folder is
    // no error here.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the link to /etc made
  // below is removed without touching its target. It also accepts a folder that the test has
  // already deleted.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Replaces any earlier content. The temporary stream closes at the end of the statement, so the
  // text is on file before a loader reads it. The parent folder must already exist.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative) << text;
  }
  // Returns the error text, or "loaded" when there was no error, so that a failed HasSubstr check
  // shows plainly that bad data was accepted.
  std::string LoadError() {
    try {
      engine::BuildList::Load(dir_);
    } catch (const engine::SceneLoadError& e) {
      return e.what();
    }
    return "loaded";
  }
  std::filesystem::path dir_;
};

TEST_F(ContentFolder, TheBuildListMapsNamesToFilesInsideTheFolder) {
  Write("build.json", R"({"scenes": [{"name": "Menu", "file": "scenes/menu.json"},
                                      {"name": "L1", "file": "scenes/l1.json"}]})");
  // Neither scene file has been written, so loading the list must not depend on the files being
  // there.
  const engine::BuildList list = engine::BuildList::Load(dir_);
  // The first scene is the first entry in file order.
  EXPECT_EQ(list.first().name, "Menu");
  ASSERT_NE(list.Find("L1"), nullptr);
  EXPECT_EQ(list.Find("L1")->label, "scenes/l1.json");
  // Find takes a scene's name, not a path, so a path-like string finds nothing.
  EXPECT_EQ(list.Find("../L1"), nullptr);
}

TEST_F(ContentFolder, ABadBuildListIsAClearError) {
  // SetUp writes no build.json, so this first check covers the absent file.
  EXPECT_THAT(LoadError(), HasSubstr("build.json] cannot be read"));
  Write("build.json", "{\"scenes\": [");
  EXPECT_THAT(LoadError(), HasSubstr("not valid JSON"));
  Write("build.json", R"({"scenes": [{"name": "A", "file": "../../etc/passwd"}]})");
  EXPECT_THAT(LoadError(), HasSubstr("/scenes/0/file: \"../../etc/passwd\" is outside"));
  Write("build.json", R"({"scenes": [{"name": "A", "file": "/etc/passwd"}]})");
  EXPECT_THAT(LoadError(), HasSubstr("is outside"));
  // The path "scenes/link/passwd" is relative and has no "..", yet it leads out of the folder
  // through the link. Checking the text of the path would not be enough; links have to be
  // resolved.
  std::filesystem::create_symlink("/etc", dir_ / "scenes" / "link");
  Write("build.json", R"({"scenes": [{"name": "A", "file": "scenes/link/passwd"}]})");
  EXPECT_THAT(LoadError(), HasSubstr("is outside"));
  // The files differ, so the repeated name alone causes the error.
  Write("build.json", R"({"scenes": [{"name": "A", "file": "a"}, {"name": "A", "file": "b"}]})");
  EXPECT_THAT(LoadError(), HasSubstr("/scenes/1/name: scene \"A\" repeats"));
  Write("build.json", R"({"scenes": []})");
  EXPECT_THAT(LoadError(), HasSubstr("at least one scene"));
  // This case comes last because the writes above need the folder.
  std::filesystem::remove_all(dir_);
  EXPECT_THAT(LoadError(), HasSubstr("is not a folder"));
}

TEST_F(ContentFolder, ASceneFileWithBadJsonNamesTheByte) {
  // Bytes count from one: the opening bracket of the array is byte 13, and the brace that cannot
  // follow it is byte 14.
  Write("scenes/a.json", "{\"objects\": [}");
  try {
    engine::ReadSceneFile(dir_ / "scenes/a.json");
    FAIL();
  } catch (const engine::SceneLoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("not valid JSON at byte 14"));
  }
}

}  // namespace
}  // namespace enginetest
