// The bundled content as the game's code expects it: every scene of the build list loads, each
// level holds the one component of each kind that the game's lookups take, the levels agree with
// the menu's level-select buttons, the levels start in the states the driving controls assume,
// and the demo scripts play to their ends and leave the store the main road gives.
//
// The game's code tests none of this itself: a slip in the data shows only as a null reference
// in the log, a level that never opens, or a win that releases the wrong scene.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/components.h"
#include "app/run.h"
#include "app/runner.h"
#include "game/ads/ads_manager.h"
#include "game/play/car.h"
#include "game/play/finished.h"
#include "game/play/game_controller.h"
#include "game/play/obstacles.h"
#include "game/progression/game_options_controller.h"
#include "game/progression/level_manager_unlocked.h"
#include "game/progression/loading_bar_script.h"
#include "game/progression/menu_controller.h"
#include "game/progression/next_level.h"
#include "game/progression/set_languages.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/graphics/mesh_renderer.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/build_list.h"
#include "platform/engine/scene/internal/scene_loader.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/screen_switch.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_binding.h"
#include "platform/localization/localized_text.h"
#include "platform/localization/translations.h"
#include "platform/render/image_file.h"
#include "platform/render/sprite_cache.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/control_mode_mark.h"
#include "platform/vehicle/mobile_controls.h"
#include "tests/scenarios/source_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

using scenario::SourceDir;

fs::path ContentDir() {
  return SourceDir() / "content";
}

/// A car faster than this (m/s, about 250 km/h) is beyond what the bundled cars reach; the
/// finish must be deeper than the distance it covers in one physics step, or a fast car could
/// pass it between two steps without ever overlapping it.
constexpr float kFastestCar = 70;

/// Every component of type T that the game's lookups can find: enabled, on an object active in
/// the hierarchy, in the engine's search order.
template <class T>
std::vector<T*> Active(const engine::Scene& scene) {
  std::vector<T*> found;
  scene.ForEachObject([&](engine::SceneObject& object, bool active) {
    if (active)
      for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> All(const engine::Scene& scene) {
  std::vector<T*> found;
  scene.ForEachObject([&](engine::SceneObject& object, bool) {
    for (const auto& c : object.components())
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return true;
  });
  return found;
}

/// Whether `event` runs METHOD of TYPE on the object at `target`.
bool Binds(const engine::UiEvent& event, const engine::SceneObject& target, const std::string& type,
           const std::string& method) {
  return std::any_of(event.bindings.begin(), event.bindings.end(), [&](const auto& b) {
    return b.target && b.target.Peek() == &target && b.type == type && b.method == method;
  });
}

/// The build list and every scene of it, built as the loader builds them, once for all tests.
class Content : public ::testing::Test {
 protected:
  struct Loaded {
    std::optional<engine::BuildList> list;
    std::map<std::string, std::unique_ptr<engine::Scene>> scenes;
    std::vector<std::string> errors;
  };

  static void SetUpTestSuite() {
    app::RegisterAllComponents();
    content_ = new Loaded;
    try {
      content_->list = engine::BuildList::Load(ContentDir());
    } catch (const engine::SceneLoadError& e) {
      content_->errors.push_back(e.what());
      return;
    }
    for (const auto& entry : content_->list->scenes()) {
      try {
        content_->scenes[entry.name] =
            engine::BuildScene(engine::ReadSceneFile(entry.file), entry.name, entry.label);
      } catch (const engine::SceneLoadError& e) {
        content_->errors.push_back(e.what());
      }
    }
  }
  static void TearDownTestSuite() {
    delete content_;
    content_ = nullptr;
  }

  static const engine::BuildList& List() {
    if (!content_->list) throw std::runtime_error("the build list did not load");
    return *content_->list;
  }
  static const engine::Scene& Menu() { return Scene(List().first().name); }
  static const engine::Scene& Scene(const std::string& name) {
    auto it = content_->scenes.find(name);
    if (it == content_->scenes.end()) throw std::runtime_error("scene " + name + " did not load");
    return *it->second;
  }
  /// Every scene after the menu is a level.
  static std::vector<std::string> Levels() {
    std::vector<std::string> names;
    for (const auto& entry : List().scenes())
      if (&entry != &List().first()) names.push_back(entry.name);
    return names;
  }

  static Loaded* content_;
};

Content::Loaded* Content::content_ = nullptr;

TEST_F(Content, EveryBuildListSceneLoadsAndTheMenuComesFirst) {
  for (const std::string& error : content_->errors) ADD_FAILURE() << error;
  ASSERT_TRUE(content_->list);
  EXPECT_EQ(List().first().name, "Menu");
  EXPECT_GE(Levels().size(), 3u);
}

TEST_F(Content, EverySpriteASceneNamesHasItsImage) {
  // scripts/make-sprites draws them; the renderer would show a placeholder instead.
  for (const auto& entry : List().scenes())
    for (const auto& sprite : Scene(entry.name).sprites()) {
      const std::string& name = sprite->name();
      EXPECT_TRUE(render::SpriteCache::IsSafeName(name)) << entry.name << ": " << name;
      render::RgbaImage image;
      std::string error;
      EXPECT_TRUE(render::ReadImage(ContentDir() / "sprites" / (name + ".png"), image, error))
          << entry.name << " names sprite \"" << name << "\": sprites/" << name
          << ".png: " << error;
    }
}

TEST_F(Content, EachSceneHoldsTheOneComponentOfEachKindItsLookupsTake) {
  // The lookups behind Instance take the first active component they find: a second one would
  // be silently ignored, a missing one stops every operation that needs it.
  const engine::Scene& menu = Menu();
  EXPECT_EQ(Active<game::LoadingBarScript>(menu).size(), 1u);
  EXPECT_EQ(Active<game::AdsManager>(menu).size(), 1u);
  EXPECT_EQ(Active<game::GameController>(menu).size(), 0u);
  EXPECT_EQ(Active<game::MenuController>(menu).size(), 1u);
  for (const std::string& name : Levels()) {
    SCOPED_TRACE(name);
    const engine::Scene& level = Scene(name);
    EXPECT_EQ(Active<game::GameController>(level).size(), 1u);
    EXPECT_EQ(Active<game::Car>(level).size(), 1u);
    EXPECT_EQ(Active<game::NextLevel>(level).size(), 1u);
    EXPECT_EQ(Active<game::LoadingBarScript>(level).size(), 1u);
    EXPECT_EQ(Active<game::AdsManager>(level).size(), 1u);
  }
}

TEST_F(Content, LevelsAgreeWithTheMenusLevelSelectButtons) {
  std::set<std::string> sceneNames;
  for (const auto& entry : List().scenes()) sceneNames.insert(entry.name);

  // The menu's buttons by level number: the scene each one loads.
  std::map<int, std::string> buttonScene;
  std::set<std::string> groups;
  const auto buttons = All<game::LevelManagerUnlocked>(Menu());
  ASSERT_FALSE(buttons.empty());
  for (const game::LevelManagerUnlocked* b : buttons) {
    SCOPED_TRACE(b->object().Path());
    groups.insert(b->nomeLevel);
    ASSERT_TRUE(b->scene);
    EXPECT_TRUE(sceneNames.count(b->scene->sceneName)) << b->scene->sceneName;
    EXPECT_TRUE(buttonScene.emplace(b->Level, b->scene->sceneName).second)
        << "two buttons for level " << b->Level;
    // Only the click reaches MudarCena, and the badge shows only once the level is completed.
    const auto* button = b->object().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Binds(button->onClick, b->object(), "LevelManagerUnlocked", "MudarCena"));
    ASSERT_TRUE(b->levelComplete);
    EXPECT_FALSE(b->levelComplete->activeSelf());
  }
  ASSERT_EQ(groups.size(), 1u) << "one level group";
  const std::string group = *groups.begin();
  // A fresh store reads the unlock level as 0: without a button numbered 0 or below, no level
  // of the game ever opens.
  EXPECT_LE(buttonScene.begin()->first, 0) << "no level is open on a fresh store";

  std::set<std::string> levelsWithButtons;
  for (const auto& [number, scene] : buttonScene) levelsWithButtons.insert(scene);
  for (const std::string& name : Levels()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(levelsWithButtons.count(name)) << "no button loads this level";
    const auto records = Active<game::NextLevel>(Scene(name));
    ASSERT_EQ(records.size(), 1u);
    const game::NextLevel& record = *records.front();
    EXPECT_EQ(record.nomeLevel, group);
    ASSERT_TRUE(buttonScene.count(record.currentLevel)) << "level " << record.currentLevel;
    EXPECT_EQ(buttonScene[record.currentLevel], name);
    ASSERT_TRUE(buttonScene.count(record.nextLevel)) << "next level " << record.nextLevel;
    EXPECT_EQ(buttonScene[record.nextLevel], record.nextLevelName);
    EXPECT_TRUE(sceneNames.count(record.nextLevelName)) << record.nextLevelName;
  }
}

TEST_F(Content, LevelsStartInTheStatesTheGameExpects) {
  for (const std::string& name : Levels()) {
    SCOPED_TRACE(name);
    const engine::Scene& level = Scene(name);
    const auto controllers = Active<game::GameController>(level);
    const auto cars = Active<game::Car>(level);
    ASSERT_EQ(controllers.size(), 1u);
    ASSERT_EQ(cars.size(), 1u);
    const game::GameController& gc = *controllers.front();
    const game::Car& car = *cars.front();

    // Every editor-set reference is set: an empty one is a null reference at its first use.
    for (bool set : {bool(gc.fade),          bool(gc.panelFinished),
                     bool(gc.panelGameOver), bool(gc.debugText),
                     bool(gc.bnt4X4),        bool(gc.bntGearD),
                     bool(gc.bntGearR),      bool(gc.brake),
                     bool(gc.gas),           bool(gc.bntNextLevelAds),
                     bool(gc.on4x4),         bool(gc.off4x4),
                     bool(gc.gasNormal),     bool(gc.gasPressed),
                     bool(gc.brakeNormal),   bool(gc.brakePressed),
                     bool(gc.matTemp),       bool(car.carController),
                     bool(car.brakeLight),   bool(car.reverseLight)})
      ASSERT_TRUE(set) << "an editor-set reference of GameController or Car is empty";
    for (const auto* b : {&gc.bnt4X4, &gc.brake, &gc.gas})
      ASSERT_TRUE((*b)->image) << (*b)->object().Path() << " has no image";

    // Code never hides the outcome panels, and the driving operations assume these first states.
    EXPECT_FALSE(gc.panelFinished->activeSelf());
    EXPECT_FALSE(gc.panelGameOver->activeSelf());
    EXPECT_TRUE(gc.bntGearD->object().ActiveInHierarchy());
    EXPECT_FALSE(gc.bntGearR->object().activeSelf());
    EXPECT_FALSE(car.brakeLight->activeSelf());
    EXPECT_FALSE(car.reverseLight->activeSelf());
    EXPECT_EQ(gc.gas->image->sprite.Peek(), gc.gasNormal.Peek());
    EXPECT_EQ(gc.brake->image->sprite.Peek(), gc.brakeNormal.Peek());
    const vehicle::CarController& controller = *car.carController;
    if (controller.drivetrain == vehicle::Drivetrain::AllWheel)
      EXPECT_EQ(gc.bnt4X4->image->sprite.Peek(), gc.on4x4.Peek());
    else
      EXPECT_EQ(gc.bnt4X4->image->sprite.Peek(), gc.off4x4.Peek());

    // The car the outcomes stop is the one whose tag the finish and the obstacles test.
    EXPECT_EQ(controller.object().tag(), "Player");
    EXPECT_NE(controller.object().GetComponent<engine::RigidBody>(), nullptr);
    // The package's on-screen gas and brake feed that car.
    ASSERT_TRUE(controller.controls);
    const engine::SceneObject& controls = controller.controls->object();
    EXPECT_TRUE(Binds(gc.gas->onPress, controls, "MobileControls", "GasDown"));
    EXPECT_TRUE(Binds(gc.gas->onRelease, controls, "MobileControls", "GasUp"));
    EXPECT_TRUE(Binds(gc.brake->onPress, controls, "MobileControls", "BrakeDown"));
    EXPECT_TRUE(Binds(gc.brake->onRelease, controls, "MobileControls", "BrakeUp"));
    // Beside them, the game's own feedback; the gear pair is one toggle showing the current gear.
    const engine::SceneObject& self = gc.object();
    EXPECT_TRUE(Binds(gc.gas->onPress, self, "GameController", "GasDown"));
    EXPECT_TRUE(Binds(gc.gas->onRelease, self, "GameController", "GasUp"));
    EXPECT_TRUE(Binds(gc.brake->onPress, self, "GameController", "BreakLightDown"));
    EXPECT_TRUE(Binds(gc.brake->onRelease, self, "GameController", "BreakLightUp"));
    EXPECT_TRUE(Binds(gc.bntGearD->onClick, self, "GameController", "SetGearR"));
    EXPECT_TRUE(Binds(gc.bntGearR->onClick, self, "GameController", "SetGearD"));
    EXPECT_TRUE(Binds(gc.bnt4X4->onClick, self, "GameController", "Active4x4Car"));

    // The next level after a video is offered only while a video is loaded, so its press shows
    // one; the other outcome buttons change scene.
    const auto ads = Active<game::AdsManager>(level);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_TRUE(Binds(gc.bntNextLevelAds->onClick, ads.front()->object(), "AdsManager",
                      "ShowVideoRewarded"));
    // "Panel.Method" for each controller method a button of an outcome panel calls.
    std::set<std::string> panelMethods;
    for (const engine::SceneObject* panel : {gc.panelFinished.Peek(), gc.panelGameOver.Peek()})
      for (const auto& child : panel->children())
        if (const auto* button = child->GetComponent<engine::Button>())
          for (const auto& b : button->onClick.bindings)
            if (b.target.Peek() == &gc.object())
              panelMethods.insert(panel->name() + "." + b.method);
    EXPECT_THAT(panelMethods, ::testing::IsSupersetOf({gc.panelFinished->name() + ".GoNextLevel",
                                                       gc.panelFinished->name() + ".GoMenu",
                                                       gc.panelGameOver->name() + ".ReloadScene",
                                                       gc.panelGameOver->name() + ".GoMenu"}));
  }
}

TEST_F(Content, TheMenuOpensAndClosesTheOptionsWhoseButtonsChooseAndMarkEachControlMode) {
  const engine::Scene& menu = Menu();
  const auto menus = Active<game::MenuController>(menu);
  ASSERT_EQ(menus.size(), 1u);
  const engine::SceneObject& screen = menus.front()->object();
  const auto options = All<game::GameOptionsController>(menu);
  ASSERT_EQ(options.size(), 1u);
  const engine::SceneObject& optionsScreen = options.front()->object();
  EXPECT_FALSE(optionsScreen.activeSelf()) << "the options are closed until opened";

  // "show" or "hide", by object, of every screen switch on a button of the given screen.
  auto switches = [](const engine::SceneObject& from) {
    std::map<const engine::SceneObject*, std::string> effect;
    for (const auto& child : from.children()) {
      const auto* button = child->GetComponent<engine::Button>();
      const auto* change = child->GetComponent<engine::ScreenSwitch>();
      if (!button || !change || !Binds(button->onClick, *child, "ScreenSwitch", "Switch")) continue;
      for (const auto& o : change->show) effect[o.Peek()] = "show";
      for (const auto& o : change->hide) effect[o.Peek()] = "hide";
    }
    return effect;
  };
  auto opened = switches(screen);
  EXPECT_EQ(opened[&optionsScreen], "show");
  EXPECT_EQ(opened[&screen], "hide");
  auto closed = switches(optionsScreen);
  EXPECT_EQ(closed[&optionsScreen], "hide");
  EXPECT_EQ(closed[&screen], "show");
  for (const auto& [object, effect] : opened)
    EXPECT_NE(closed[object], effect) << object->Path() << ": back does not undo the opening";

  bool quits = false;
  for (const auto& child : screen.children())
    if (const auto* button = child->GetComponent<engine::Button>())
      quits = quits || Binds(button->onClick, screen, "MenuController", "QuitGame");
  EXPECT_TRUE(quits) << "no quit button";

  // One button per mode 0..3, each choosing its mode and marking it while it is the current one.
  std::set<int> modes;
  for (const auto* mark : All<vehicle::ControlModeMark>(menu)) {
    SCOPED_TRACE(mark->object().Path());
    const auto* button = mark->object().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.bindings.size(), 1u);
    const engine::UiBinding& b = button->onClick.bindings.front();
    EXPECT_EQ(b.target.Peek(), &optionsScreen);
    EXPECT_EQ(b.method, "SetMobileController");
    EXPECT_EQ(b.arg, mark->mode);
    ASSERT_TRUE(mark->mark);
    EXPECT_FALSE(mark->mark->activeSelf()) << "the mark follows the mode from the start on";
    EXPECT_TRUE(modes.insert(mark->mode).second) << "two buttons for mode " << mark->mode;
  }
  EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Content, FinishAndObstaclesAreWhatTheirContactTestsNeed) {
  for (const std::string& name : Levels()) {
    SCOPED_TRACE(name);
    const engine::Scene& level = Scene(name);
    const auto finishes = Active<game::Finished>(level);
    ASSERT_EQ(finishes.size(), 1u);
    const auto* trigger = finishes.front()->object().GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_GT(std::min(trigger->size.x, trigger->size.z),
              kFastestCar * engine::PhysicsWorld::kFixedStep);

    const auto obstacles = Active<game::Obstacles>(level);
    EXPECT_GE(obstacles.size(), 2u);
    const auto& hit = Active<game::GameController>(level).front()->matTemp;
    std::set<const engine::Material*> own;
    for (const game::Obstacles* o : obstacles) {
      SCOPED_TRACE(o->object().Path());
      EXPECT_NE(o->object().GetComponent<engine::BoxCollider>(), nullptr);
      const auto* renderer = o->object().GetComponent<engine::MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      ASSERT_TRUE(o->matOriginal);
      // The blink ends on matOriginal: it must be what the obstacle showed before the hit.
      EXPECT_EQ(renderer->material().Peek(), o->matOriginal.Peek());
      EXPECT_NE(o->matOriginal.Peek(), hit.Peek());
      EXPECT_TRUE(own.insert(o->matOriginal.Peek()).second) << "shares its material";
    }
  }
}

// ---- the interface language ------------------------------------------------------------------

/// The chooser's languages, in the order of SetLanguage's index.
const char* const kLanguageCodes[] = {"eng", "pt-br", "es", "fr", "it", "rus", "jp", "gr", "thai",
                                      "ido", "tr",    "hi", "ms", "ar", "af",  "ro", "pl", "uk"};

localization::Translations BundledTranslations() {
  return localization::Translations::ReadFile((ContentDir() / "Localization.json").string(),
                                              "Localization.json");
}

TEST_F(Content, TheTranslationsHaveANonEmptyTextForEveryKeyInEachOfThe18Languages) {
  const localization::Translations translations = BundledTranslations();
  EXPECT_THAT(translations.languages(), ::testing::ElementsAreArray(kLanguageCodes));
  ASSERT_FALSE(translations.texts().empty());
  for (const auto& [key, texts] : translations.texts())
    for (const char* code : kLanguageCodes) {
      auto it = texts.find(code);
      EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key << " has no " << code << " text";
    }
}

TEST_F(Content, EveryTextAPlayerReadsIsLocalizedByAKeyTheTranslationsHold) {
  const localization::Translations translations = BundledTranslations();
  for (const auto& entry : List().scenes()) {
    SCOPED_TRACE(entry.name);
    const engine::Scene& scene = Scene(entry.name);
    // The texts the game writes itself: the level's debug text and the loading percentage.
    std::set<const engine::Text*> written;
    for (const auto* gc : All<game::GameController>(scene)) written.insert(gc->debugText.Peek());
    for (const auto* panel : All<game::LoadingBarScript>(scene))
      written.insert(panel->loadingText.Peek());
    for (const auto* text : All<engine::Text>(scene)) {
      if (written.count(text) || text->text == "finishline") continue;  // the game's own name
      const auto* localized = text->object().GetComponent<localization::LocalizedText>();
      if (!localized) {
        ADD_FAILURE() << text->object().Path() << " shows \"" << text->text
                      << "\" without a LocalizedText";
        continue;
      }
      EXPECT_TRUE(translations.HasKey(localized->key))
          << text->object().Path() << ": no key \"" << localized->key << "\"";
    }
  }
}

TEST_F(Content, TheMenuOffersEachLanguageByItsFlagAndTheChooserClosesAfterAPick) {
  const auto languages = Active<game::SetLanguages>(Menu());
  ASSERT_EQ(languages.size(), 1u);
  const game::SetLanguages& picker = *languages.front();
  ASSERT_TRUE(picker.bntLanguage);
  ASSERT_TRUE(picker.bntLanguage->image);
  ASSERT_TRUE(picker.painelEscolherIdioma);
  const engine::SceneObject& chooser = *picker.painelEscolherIdioma;
  EXPECT_FALSE(chooser.activeSelf()) << "a chooser that starts open shows in every case";
  // Whether a click runs a screen switch that shows (or hides) the chooser.
  const auto switches = [&](const engine::UiEvent& event, bool shows) {
    return std::any_of(event.bindings.begin(), event.bindings.end(), [&](const auto& b) {
      const auto* s = b.target ? b.target->template GetComponent<engine::ScreenSwitch>() : nullptr;
      if (!s || b.type != "ScreenSwitch" || b.method != "Switch") return false;
      const auto& list = shows ? s->show : s->hide;
      return std::any_of(list.begin(), list.end(),
                         [&](const auto& o) { return o.Peek() == &chooser; });
    });
  };
  EXPECT_TRUE(switches(picker.bntLanguage->onClick, /*shows=*/true));

  const engine::Ref<engine::Sprite> game::SetLanguages::*flags[] = {
      &game::SetLanguages::spriteEnglish,    &game::SetLanguages::spritePortugues,
      &game::SetLanguages::spriteEspanhol,   &game::SetLanguages::spriteFrances,
      &game::SetLanguages::spriteItaliano,   &game::SetLanguages::spriteRusso,
      &game::SetLanguages::spriteJapones,    &game::SetLanguages::spriteAlemanha,
      &game::SetLanguages::spriteThailandia, &game::SetLanguages::spriteIndonesia,
      &game::SetLanguages::spriteTurquia,    &game::SetLanguages::spriteIndia,
      &game::SetLanguages::spriteMalasia,    &game::SetLanguages::spriteArabe,
      &game::SetLanguages::spriteAfricanes,  &game::SetLanguages::spriteRomenio,
      &game::SetLanguages::spritePolonia,    &game::SetLanguages::spriteUcrania};
  // Each index has its flag, and exactly one button of the chooser shows that flag, applies
  // that index and closes the chooser.
  for (int index = 0; index < 18; ++index) {
    const std::string flag = std::string("flag_") + kLanguageCodes[index];
    SCOPED_TRACE(flag);
    ASSERT_TRUE(picker.*flags[index]);
    EXPECT_EQ((picker.*flags[index])->name(), flag);
    int buttons = 0;
    for (const auto& child : chooser.children()) {
      const auto* button = child->GetComponent<engine::Button>();
      if (!button || !button->image || !button->image->sprite ||
          button->image->sprite->name() != flag)
        continue;
      ++buttons;
      ASSERT_EQ(button->onClick.bindings.size(), 2u);
      const engine::UiBinding& pick = button->onClick.bindings[0];
      EXPECT_EQ(pick.target.Peek(), &picker.object());
      EXPECT_EQ(pick.method, "SetLanguage");
      EXPECT_EQ(pick.arg, index);
      EXPECT_TRUE(switches(button->onClick, /*shows=*/false));
    }
    EXPECT_EQ(buttons, 1);
  }
}

/// Runs `script` on the bundled content and the store at `store`; returns its dumps.
std::vector<nlohmann::json> RunMenu(const fs::path& dir, const std::string& script,
                                    const std::string& systemLanguage, const fs::path& store) {
  const fs::path file = dir / "menu.script";
  std::ofstream(file) << script;
  app::RunOptions options;
  options.script = file;
  options.content = ContentDir();
  options.prefs = store;
  options.systemLanguage = systemLanguage;
  std::ostringstream out, err;
  EXPECT_EQ(app::Run(options, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

/// The localized texts of a dump that are on screen, each checked against the translations in
/// `code`; returns how many there were.
int ExpectAllTextsIn(const nlohmann::json& dump, const std::string& code) {
  const localization::Translations translations = BundledTranslations();
  int checked = 0;
  for (const auto& object : dump["objects"]) {
    if (!object["activeInHierarchy"].get<bool>()) continue;
    std::optional<std::string> key, text;
    for (const auto& c : object["components"]) {
      if (c["type"] == "LocalizedText") key = c["key"];
      if (c["type"] == "Text") text = c["text"];
    }
    if (!key) continue;
    ++checked;
    EXPECT_EQ(text, translations.Find(*key, code)) << object["path"] << " in " << code;
  }
  return checked;
}

/// Runs on a store of its own in a temporary folder.
class MenuRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterAllComponents();
    dir_ = fs::temp_directory_path() /
           ("finishline-menu-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

struct Pick {
  const char* chooserButton;
  const char* code;
  /// What the menu opens with after a restart: the pick when it is remembered, else the chooser.
  bool remembered;
};

void PrintTo(const Pick& pick, std::ostream* os) {
  *os << pick.chooserButton;
}

class LanguageChoice : public MenuRuns, public ::testing::WithParamInterface<Pick> {};

TEST_P(LanguageChoice, APickChangesEveryTextAtOnceAndSurvivesARestartOnlyForHindiAndMalay) {
  const Pick& pick = GetParam();
  const fs::path store = dir_ / (std::string(pick.code) + ".db");
  // Korean is no language the engine can name, and nothing is remembered: the chooser opens.
  auto dumps = RunMenu(dir_,
                       std::string("frames 1\ndump\nclick \"Canvas/LanguageChooser/") +
                           pick.chooserButton + "\"\nframes 1\ndump\n",
                       "Korean", store);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["localization"]["language"], "eng");
  EXPECT_GT(ExpectAllTextsIn(dumps[0], "eng"), 0);
  const auto chooserOpen = [](const nlohmann::json& dump) {
    for (const auto& object : dump["objects"])
      if (object["path"] == "Canvas/LanguageChooser") return object["activeSelf"].get<bool>();
    throw std::runtime_error("no chooser in the dump");
  };
  EXPECT_TRUE(chooserOpen(dumps[0]));
  EXPECT_EQ(dumps[1]["localization"]["language"], pick.code);
  EXPECT_GE(ExpectAllTextsIn(dumps[1], pick.code), 3);  // the level buttons at least
  EXPECT_FALSE(chooserOpen(dumps[1]));

  // A restart on the same store.
  dumps = RunMenu(dir_, "frames 1\ndump\n", "Korean", store);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(chooserOpen(dumps[0]), !pick.remembered);
  const std::string code = pick.remembered ? pick.code : "eng";
  EXPECT_EQ(dumps[0]["localization"]["language"], code);
  ExpectAllTextsIn(dumps[0], code);
}

INSTANTIATE_TEST_SUITE_P(Picks, LanguageChoice,
                         ::testing::Values(Pick{"Hindi", "hi", true}, Pick{"Malay", "ms", true},
                                           Pick{"Arabic", "ar", false},
                                           Pick{"Japanese", "jp", false}),
                         [](const auto& info) { return std::string(info.param.chooserButton); });

TEST_F(MenuRuns, TheMenuShowsTheSystemLanguageOrTheChooser) {
  const std::pair<const char*, const char*> cases[] = {
      {"Spanish", "es"}, {"German", "gr"}, {"Japanese", "jp"}, {"Korean", nullptr}};
  for (auto [system, code] : cases) {
    SCOPED_TRACE(system);
    const auto dumps = RunMenu(dir_, "frames 1\ndump\n", system, dir_ / "prefs.db");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["localization"]["language"], code ? code : "eng");
    EXPECT_GT(ExpectAllTextsIn(dumps[0], code ? code : "eng"), 0);
    EXPECT_EQ(dumps[0]["log"].size(), 0u);
  }
}

// ---- the demo scripts, as scripts/play runs them ----------------------------------------------

/// What the store holds after each demo when they run in file order on one store, as
/// scripts/play runs them, and a trace line that shows the demo reached its point.
struct DemoOutcome {
  const char* demo;
  std::vector<std::pair<std::string, int>> store;
  const char* traceLine;
};

const DemoOutcome kOutcomes[] = {
    // The main road: level 1 won (level 2 released, level 1 completed), level 2 crashed,
    // retried and won (level 3 released, level 2 completed); three interstitial requests.
    {"01-main-road", {{"Road", 2}, {"Road0", 1}, {"Road1", 1}, {"ads", 3}}, "scene: loaded Menu"},
    // The sixth request since the counter's zero shows the interstitial and restarts the count.
    {"02-sixth-interstitial",
     {{"Road", 2}, {"Road0", 1}, {"Road1", 1}, {"ads", 0}},
     "ads: ad shown: interstitial"},
    // The last level won completes it; its next level is level 1, already released.
    {"03-last-level",
     {{"Road", 2}, {"Road0", 1}, {"Road1", 1}, {"Road2", 1}, {"ads", 0}},
     "scene: loaded Level1"},
    // The steering wheel chosen on the options screen and stored; level 1 won again, the way to
    // the menu counts one interstitial request, and the quit ends the run.
    {"04-steering-wheel",
     {{"Road", 2}, {"Road0", 1}, {"Road1", 1}, {"Road2", 1}, {"ads", 1}, {"controlType", 2}},
     "ui: click Canvas/MenuScreen/Quit -> MenuController.QuitGame()"},
    // The follow camera through its eight views on level 1, won again: nothing new to store.
    {"05-camera-views",
     {{"Road", 2}, {"Road0", 1}, {"Road1", 1}, {"Road2", 1}, {"ads", 1}, {"controlType", 2}},
     "camera: fixed (cycle position 3)"},
};

class Demos : public ::testing::Test {
 protected:
  // The demos' screenshots go to paths relative to the current folder (scripts/play runs them
  // from the repository's root): here they land in the test's own folder.
  void SetUp() override {
    app::RegisterAllComponents();
    content_ = ContentDir();
    dir_ = fs::temp_directory_path() / ("finishline-demos-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  fs::path content_, dir_, previous_;
};

TEST_F(Demos, PlayToTheirEndsWithoutErrorsAndLeaveTheStoreTheirRoadGives) {
  std::vector<fs::path> demos;
  for (const auto& entry : fs::directory_iterator(content_ / "demos"))
    if (entry.path().extension() == ".script") demos.push_back(entry.path());
  std::sort(demos.begin(), demos.end());
  ASSERT_FALSE(demos.empty());

  const fs::path store = dir_ / "prefs.db";
  for (const fs::path& demo : demos) {
    SCOPED_TRACE(demo.filename().string());
    app::RunOptions options;
    options.script = demo;
    options.content = content_;
    options.prefs = store;
    options.loadSeconds = 1;
    options.trace = true;
    std::ostringstream out, err;
    const int status = app::Run(options, out, err);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_THAT(out.str(), Not(HasSubstr("error:")));
    EXPECT_EQ(err.str(), "");

    const std::string name = demo.stem().string();
    for (const DemoOutcome& expected : kOutcomes)
      if (name == expected.demo) {
        EXPECT_THAT(out.str(), HasSubstr(expected.traceLine));
        EXPECT_EQ(engine::PreferenceStore(store).All(), expected.store);
      }
  }
  for (const char* shot :
       {"01-menu", "02-loading", "03-level-start", "04-finish-panel", "05-game-over"})
    EXPECT_TRUE(fs::exists(dir_ / "build/play" / (std::string(shot) + ".png"))) << shot;
}

}  // namespace

// ---- the follow camera on a bundled level
// --------------------------------------------------------

/// The follow camera's dump entry and its object's, from one dump of the whole state.
struct CameraDump {
  double time = 0;
  engine::Json rig;
  engine::Json camera;
};

std::vector<CameraDump> CameraDumps(const std::string& out) {
  std::vector<CameraDump> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const engine::Json state = engine::Json::parse(line);
    CameraDump dump{state["time"].get<double>(), nullptr, nullptr};
    for (const auto& object : state["objects"])
      for (const auto& c : object["components"])
        if (c["type"] == "FollowCamera") dump.rig = object, dump.camera = c;
    dumps.push_back(std::move(dump));
  }
  return dumps;
}

engine::Json WorldPosition(const std::string& out, size_t dumpIndex, const std::string& path) {
  std::istringstream lines(out);
  std::string line;
  for (size_t i = 0; i <= dumpIndex; ++i) std::getline(lines, line);
  const engine::Json state = engine::Json::parse(line);
  for (const auto& object : state["objects"])
    if (object["path"] == path) return object["position"];
  return nullptr;
}

TEST(CameraViews, ButtonAndKeyCycleEveryViewAndTheAutomaticChangeComesEveryTenSeconds) {
  app::RegisterAllComponents();
  const fs::path dir =
      fs::temp_directory_path() / ("finishline-camera-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  app::RunOptions options;
  options.script = SourceDir() / "tests/scenarios/camera_views.script";
  options.content = ContentDir();
  options.prefs = dir / "prefs.db";
  std::ostringstream out, err;
  ASSERT_EQ(app::Run(options, out, err), 0) << err.str();
  fs::remove_all(dir);
  EXPECT_EQ(err.str(), "");

  struct Expected {
    const char* view;
    int cyclePosition;
    const char* rootParent;  // "" for a root of the scene
  };
  const Expected expected[] = {{"chase", 0, ""},
                               {"hood", 1, "Car/HoodCamera"},
                               {"wheel", 2, "Car/WheelCamera"},
                               {"fixed", 3, "TrackCameras/Fixed1"},
                               {"cinematic", 4, "TrackCameras/Cinematic1"},
                               {"CAM1", 5, "Car/Cam1"},
                               {"CAM2", 6, "Car/Cam2"},
                               {"top", 7, ""},
                               {"chase", 0, ""},
                               // The automatic change, switched on in the chase view: at 10 s, not
                               // at 15 s, at 20 s, at 30 s.
                               {"hood", 1, "Car/HoodCamera"},
                               {"hood", 1, "Car/HoodCamera"},
                               {"wheel", 2, "Car/WheelCamera"},
                               {"fixed", 3, "TrackCameras/Fixed1"}};
  const std::vector<CameraDump> dumps = CameraDumps(out.str());
  ASSERT_EQ(dumps.size(), std::size(expected));
  for (size_t i = 0; i < dumps.size(); ++i) {
    SCOPED_TRACE("dump " + std::to_string(i) + " at " + std::to_string(dumps[i].time) + " s");
    const engine::Json& camera = dumps[i].camera;
    ASSERT_TRUE(camera.is_object());
    EXPECT_EQ(camera["viewName"], expected[i].view);
    EXPECT_EQ(camera["cyclePosition"], expected[i].cyclePosition);
    EXPECT_EQ(camera["car"], "Car");
    EXPECT_EQ(camera["mounts"], (engine::Json{{"Cam1", "Car/Cam1"}, {"Cam2", "Car/Cam2"}}));
    const std::string parent = expected[i].rootParent;
    EXPECT_EQ(camera["rootParent"], parent.empty() ? engine::Json(nullptr) : engine::Json(parent));
    if (!parent.empty()) {
      // On its object: the rig stands where that object stands.
      const engine::Json at = WorldPosition(out.str(), i, parent);
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(dumps[i].rig["position"][axis].get<double>(), at[axis].get<double>(), 1e-4);
    }
  }
  EXPECT_NEAR(dumps[9].time - dumps[8].time, 10, 1e-6);
}
