/*
 * Turns a script into closures and runs them against one engine, in two phases. Compile looks up
 * each line's first word in the command table and lets that command's compiler check the rest, so
 * a bad word stops the run before an engine exists. Open then builds the engine, runs the start
 * hooks and starts a scene; after that Run executes the steps in order, and commands move the game
 * on through Tick. Commands must be added before Compile and start hooks before Open, and engine()
 * is usable only once Open has built the engine.
 */
#include "app/runner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/dump.h"
#include "platform/engine/scene/registry.h"

namespace app {

namespace {

/// Ticks a `seconds` command waits through a pause before it gives up: a pause nothing ends.
constexpr long kMaxPausedTicks = 100000;

}  // namespace

void CommandArgs::Expect(size_t min, size_t max, const std::string& usage) const {
  if (count() < min || count() > max) throw CommandError("usage: " + usage);
}

// The whole word must be used up: "12x" stops at the x and fails, as do "+5", an empty word and a
// value that overflows int. "-5" passes, so callers check the sign themselves.
int CommandArgs::Int(size_t i) const {
  const std::string& word = (*this)[i];
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size())
    throw CommandError("\"" + word + "\" is not a whole number");
  return value;
}

double CommandArgs::Number(size_t i) const {
  const std::string& word = (*this)[i];
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars also reads "inf" and "nan" as numbers, so the finite test is what keeps them out of
  // durations and coordinates.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw CommandError("\"" + word + "\" is not a number");
  return value;
}

void CommandTable::Add(std::string name, CommandCompiler compiler) {
  // A name added twice keeps the later compiler, so a layer can replace an engine command, which
  // the constructor has already added.
  compilers_[std::move(name)] = std::move(compiler);
}

const CommandCompiler* CommandTable::Find(const std::string& name) const {
  auto it = compilers_.find(name);
  return it == compilers_.end() ? nullptr : &it->second;
}

Runner::Runner(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
  AddEngineCommands();
}

Runner::~Runner() = default;

// Called when a step runs, not when it is compiled, so a path may name an object that an earlier
// step brought into the scene.
engine::SceneObject& Runner::Resolve(const std::string& path) {
  engine::Scene* scene = engine_->activeScene();
  engine::SceneObject* object = scene ? scene->Find(path) : nullptr;
  if (!object)
    throw CommandError("no object \"" + path + "\" in scene \"" + (scene ? scene->name() : "") +
                       "\"");
  return *object;
}

void Runner::Tick() {
  Tick(options_.frameSeconds);
}

void Runner::Tick(double seconds) {
  // The hooks go first: one that ends a pause, as the ads clock can by uncovering the game, lets
  // the frame below run in the same tick.
  for (auto& hook : tickHooks_) hook(seconds);
  engine_->SetFrameSeconds(seconds);
  engine_->Frame();
}

engine::Json Runner::Dump() {
  engine::Json state = engine::DumpEngine(*engine_);
  // Hooks run in the order they were added, after the engine's own state, so a hook that assigns
  // an existing key replaces it.
  for (auto& hook : dumpHooks_) hook(state);
  return state;
}

void Runner::PrintTrace(const std::string& line) {
  if (!options_.trace) return;
  // Frame and game time: a reader sees both the order and the pace of the run.
  char time[32];
  // Before Open there is no engine, and a line is then stamped as frame 0 at 0.00 s.
  std::snprintf(time, sizeof time, "%.2f", engine_ ? engine_->time() : 0.0);
  out_ << "frame " << (engine_ ? engine_->frameCount() : 0) << " (" << time << " s): " << line
       << "\n";
}

void Runner::AddEngineCommands() {
  commands_.Add("frames", [](const CommandArgs& a) -> Command {
    a.Expect(1, 1, "frames N");
    const int n = a.Int(0);
    if (n < 0) throw CommandError("frames takes a count of 0 or more");
    return [n](Runner& r) {
      // Counts ticks, not game frames: ticks spent in a pause use up N as well. A quit ends the
      // wait early.
      for (int i = 0; i < n && !r.engine().app().quitRequested(); ++i) r.Tick();
    };
  });
  commands_.Add("seconds", [](const CommandArgs& a) -> Command {
    a.Expect(1, 1, "seconds S");
    const double s = a.Number(0);
    if (s < 0) throw CommandError("seconds takes a duration of 0 or more");
    return [s](Runner& r) {
      // The small slack absorbs rounding: if sixty frames of 1/60 s add up to a hair under 1,
      // `seconds 1` still stops there and runs no extra frame. `seconds 0` runs no tick at all.
      const double until = r.engine().time() + s - 1e-9;
      long pausedTicks = 0;
      while (r.engine().time() < until && !r.engine().app().quitRequested()) {
        const long before = r.engine().frameCount();
        r.Tick();
        // An unchanged frame count means the tick was spent paused. Only consecutive paused ticks
        // add up, and the limit is passed at the 100001st, about 1667 s of ticks at 1/60 s each.
        pausedTicks = r.engine().frameCount() == before ? pausedTicks + 1 : 0;
        if (pausedTicks > kMaxPausedTicks)
          throw CommandError("the game stays paused (a full-screen ad covers the screen?)");
      }
    };
  });
  // Builds the compilers of three commands that differ only in name and event kind. The object and
  // its Button are looked up when the step runs, as neither need exist at compile time.
  auto pointer = [](const char* name, engine::Button::Pointer kind) {
    return [name, kind](const CommandArgs& a) -> Command {
      a.Expect(1, 1, std::string(name) + " PATH");
      const std::string path = a[0];
      return [path, kind](Runner& r) {
        engine::SceneObject& object = r.Resolve(path);
        auto* button = object.GetComponent<engine::Button>();
        if (!button) throw CommandError("\"" + path + "\" has no Button");
        r.engine().QueuePointer(*button, kind);
      };
    };
  };
  commands_.Add("click", pointer("click", engine::Button::Pointer::Click));
  commands_.Add("press", pointer("press", engine::Button::Pointer::Down));
  commands_.Add("release", pointer("release", engine::Button::Pointer::Up));
  commands_.Add("pointer", [](const CommandArgs& a) -> Command {
    const char* usage = "pointer down|move|up X Y [FINGER]";
    a.Expect(3, 4, usage);
    static const std::map<std::string, engine::PointerPhase> kPhases = {
        {"down", engine::PointerPhase::Down},
        {"move", engine::PointerPhase::Move},
        {"up", engine::PointerPhase::Up}};
    const auto phase = kPhases.find(a[0]);
    if (phase == kPhases.end()) throw CommandError(std::string("usage: ") + usage);
    const engine::Vec2 point{static_cast<float>(a.Number(1)), static_cast<float>(a.Number(2))};
    // Without FINGER the pointer is number 0, the one play gives the mouse; play numbers touches
    // from 1.
    const int finger = a.count() == 4 ? a.Int(3) : 0;
    if (finger < 0) throw CommandError("a finger is a number of 0 or more");
    const engine::ScreenPointer pointer{phase->second, point, finger};
    return [pointer](Runner& r) {
      const engine::ScreenSize screen = r.engine().screen();
      // Checked here because the screen size comes from the engine, which compiling does without.
      // Both edges count as inside: on a 1280x720 screen the point 1280 720 passes and 1281 720
      // fails.
      if (pointer.point.x < 0 || pointer.point.y < 0 || pointer.point.x > screen.width ||
          pointer.point.y > screen.height)
        throw CommandError("the point lies outside the " + std::to_string(screen.width) + "x" +
                           std::to_string(screen.height) + " screen");
      r.engine().QueuePointer(pointer);
    };
  });
  commands_.Add("call", [](const CommandArgs& a) -> Command {
    a.Expect(3, 4, "call PATH TYPE METHOD [INT]");
    const std::string path = a[0], typeName = a[1], methodName = a[2];
    // Type and method are resolved while compiling, so a misspelt name fails before the run. The
    // command keeps both pointers, so the registry's entries must stay in place until the script
    // has ended.
    const engine::ComponentType* type = engine::ComponentRegistry::Global().Find(typeName);
    if (!type) throw CommandError("unknown component type \"" + typeName + "\"");
    const engine::MethodInfo* method = type->FindMethod(methodName);
    if (!method) throw CommandError(typeName + " has no bindable method \"" + methodName + "\"");
    // Four words mean that INT was given, so this refuses both a missing argument and a
    // superfluous one.
    if (method->takesInt != (a.count() == 4))
      throw CommandError(typeName + "." + methodName +
                         (method->takesInt ? " takes an integer argument" : " takes no argument"));
    const int arg = a.count() == 4 ? a.Int(3) : 0;
    return [path, type, method, arg](Runner& r) {
      engine::Component* target = type->FindOn(r.Resolve(path));
      if (!target) throw CommandError("\"" + path + "\" has no " + type->name);
      // Traced before the dispatch, so the line stands ahead of whatever the method itself traces.
      r.engine().Trace("call: " + path + " " + type->name + "." + method->name);
      r.engine().Dispatch(*target, method->name.c_str(), [&] { method->call(*target, arg); });
    };
  });
  commands_.Add("prefs", [](const CommandArgs& a) -> Command {
    a.Expect(2, 2, "prefs KEY VALUE");
    const std::string key = a[0];
    const int value = a.Int(1);
    return [key, value](Runner&) {
      try {
        engine::Prefs::SetInt(key, value);
      } catch (const engine::PreferenceError& e) {
        // Rethrown as a CommandError so that Run reports the script line and ends with status 2.
        throw CommandError(e.what());
      }
    };
  });
  commands_.Add("dump", [](const CommandArgs& a) -> Command {
    a.Expect(0, 1, "dump [PATH]");
    // Only the full dump goes through Dump and so carries the hooks' sections; with a PATH the
    // object is printed alone.
    if (a.count() == 0) return [](Runner& r) { r.out() << engine::DumpText(r.Dump()) << "\n"; };
    const std::string path = a[0];
    return [path](Runner& r) {
      r.out() << engine::DumpText(engine::DumpObject(r.Resolve(path))) << "\n";
    };
  });
  commands_.Add("quit", [](const CommandArgs& a) -> Command {
    a.Expect(0, 0, "quit");
    // Quit only raises the request. Run tests it before each step, so the later steps are skipped
    // and the status is still 0.
    return [](Runner& r) { r.engine().app().Quit(); };
  });
}

std::optional<std::string> RunOptions::Fault() const {
  // Written so that NaN fails every test.
  const auto within = [](double v, double low, double high) { return v >= low && v <= high; };
  // Streamed because std::to_string has six fixed decimals and would show a rejected 1e-07 as
  // 0.000000.
  const auto show = [](double v) {
    std::ostringstream text;
    text << v;
    return text.str();
  };
  if (!within(frameSeconds, 1e-4, 1))
    return "--dt: expected seconds per frame within 0.0001 .. 1, not " + show(frameSeconds);
  if (!within(loadSeconds, 0, 60))
    return "--load-seconds: expected seconds within 0 .. 60, not " + show(loadSeconds);
  return std::nullopt;
}

int Runner::Open(const std::optional<std::string>& startScene) {
  // The options are checked before anything is built, so a bad value touches neither the store nor
  // the content.
  if (const auto fault = options_.Fault()) {
    err_ << "finishline: " << *fault << "\n";
    return 2;
  }
  // Declared outside the try because the read-only notice further down names the path too.
  std::filesystem::path prefsPath;
  try {
    prefsPath = options_.prefs ? *options_.prefs : engine::DefaultPreferencePath();
    auto prefs = std::make_unique<engine::PreferenceStore>(prefsPath);
    engine::EngineSettings settings{options_.content,
                                    options_.frameSeconds,
                                    options_.loadSeconds,
                                    {options_.screenWidth, options_.screenHeight}};
    engine_ = std::make_unique<engine::Engine>(std::move(settings), std::move(prefs));
  } catch (const engine::EngineError& e) {
    err_ << "finishline: " << e.what() << "\n";
    return 2;
  }
  engine_->app().SetSystemLanguage(options_.systemLanguage
                                       ? engine::SystemLanguageFromName(*options_.systemLanguage)
                                       : engine::SystemLanguageFromEnvironment());
  // Both listeners are attached before the hooks and the first scene, so that what happens during
  // start-up is reported as well.
  engine_->SetTraceListener([this](const std::string& line) { PrintTrace(line); });
  engine_->log().SetListener([this](const std::string& line) {
    // With --trace, log lines join the trace on `out`, stamped with frame and time; otherwise they
    // go bare to `err`.
    if (options_.trace)
      PrintTrace(line);
    else
      err_ << line << "\n";
  });
  if (engine_->prefs().IsReadOnly())
    engine_->log().Write("prefs: [" + prefsPath.string() +
                         "] is read-only; nothing the game writes will be kept");
  // The hooks need the engine, yet must come before Start: localization, for one, is reset to this
  // run's content here, ahead of the first scene.
  for (auto& hook : startHooks_) hook(*this);

  try {
    engine_->Start(startScene ? *startScene : engine_->scenes().buildList().first().name);
  } catch (const engine::SceneLoadError& e) {
    err_ << "finishline: " << e.what() << "\n";
    return 2;
  }

  return 0;
}

CompiledScript Runner::Compile(const Script& script) const {
  CompiledScript compiled;
  for (const ScriptLine& line : script.lines) {
    // Relies on each ScriptLine holding at least one word; front() on an empty list is undefined.
    const std::string& name = line.words.front();
    try {
      CommandArgs args(line);
      if (name == "start") {
        // Compares addresses, which works because `line` refers into script.lines; with a copy
        // even the first line would be refused. A second `start` fails here too.
        if (&line != &script.lines.front())
          throw CommandError("start must be the first command of the script");
        args.Expect(1, 1, "start SCENE");
        // Makes no step: the name is only handed to Open, and whether such a scene exists shows
        // when the engine starts it.
        compiled.startScene = args[0];
        continue;
      }
      const CommandCompiler* compiler = commands_.Find(name);
      if (!compiler) throw CommandError("unknown command \"" + name + "\"");
      // `args` lives for this pass of the loop only and merely refers to the line, so a compiler
      // must copy the words its command needs later.
      compiled.steps.push_back({line.number, (*compiler)(args)});
    } catch (const CommandError& e) {
      throw ScriptError(script.file, line.number, e.what());
    }
  }
  return compiled;
}

int Runner::Run() {
  CompiledScript program;
  Script script;
  try {
    script = Script::Read(options_.script);
    program = Compile(script);
  } catch (const ScriptError& e) {
    err_ << "finishline: " << e.what() << "\n";
    return 2;
  }

  // `start` has no step of its own; its scene, or none, takes effect here, once the whole script
  // has compiled.
  if (const int status = Open(program.startScene); status != 0) return status;

  for (const CompiledScript::Step& step : program.steps) {
    if (engine_->app().quitRequested()) break;
    const auto where = [&] { return script.file + ":" + std::to_string(step.line) + ": "; };
    try {
      step.command(*this);
    } catch (const CommandError& e) {
      // Status 2 blames the script line, while an EngineError below gives 1. Other exceptions
      // leave Run and are for the caller to handle.
      err_ << "finishline: " << where() << e.what() << "\n";
      return 2;
    } catch (const engine::EngineError& e) {
      // The platform cannot go on (a store another process holds locked, a damaged page): the
      // script is not at fault, and nothing it has not reached runs.
      err_ << "finishline: " << where() << e.what() << "; the run stops here\n";
      return 1;
    }
  }
  out_.flush();
  return 0;
}

}  // namespace app
