#pragma once
// `finishline run SCRIPT`: the game headless, driven by a script, deterministically.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/json.h"

namespace app {

struct RunOptions {
  std::filesystem::path script;
  std::filesystem::path content = "content";
  /// The preference store; the user's data folder when unset.
  std::optional<std::filesystem::path> prefs;
  /// A system-language name ("Spanish"); the environment's locale when unset.
  std::optional<std::string> systemLanguage;
  /// Game time per frame, 0.0001 .. 1 seconds.
  double frameSeconds = 1.0 / 60.0;
  /// Minimum game time of an asynchronous load, 0 .. 60 seconds.
  double loadSeconds = 0;
  bool trace = false;
  /// Pixels of the screen that `screenshot` renders, pointer events at screen points meet (and
  /// play's window opens with).
  int screenWidth = 1280;
  int screenHeight = 720;

  /// What is wrong with the values ("--dt: ..."), or nothing.
  std::optional<std::string> Fault() const;
};

/// A fault of one command, at compile or at run time; the runner adds file and line.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Runner;
using Command = std::function<void(Runner&)>;

/// The words of one script line, for a command's compiler.
class CommandArgs {
 public:
  explicit CommandArgs(const ScriptLine& line) : line_(line) {}
  size_t count() const { return line_.words.size() - 1; }
  const std::string& operator[](size_t i) const { return line_.words.at(i + 1); }
  /// Fails with the usage unless the count lies in [min, max].
  void Expect(size_t min, size_t max, const std::string& usage) const;
  int Int(size_t i) const;
  double Number(size_t i) const;

 private:
  const ScriptLine& line_;
};

/// Turns a script line into a command, checking its words before anything runs.
using CommandCompiler = std::function<Command(const CommandArgs&)>;

class CommandTable {
 public:
  void Add(std::string name, CommandCompiler compiler);
  const CommandCompiler* Find(const std::string& name) const;

 private:
  std::map<std::string, CommandCompiler> compilers_;
};

/// A script turned into commands, every word of every line checked.
struct CompiledScript {
  struct Step {
    int line;
    Command command;
  };
  /// The scene a `start` line names.
  std::optional<std::string> startScene;
  std::vector<Step> steps;
};

class Runner {
 public:
  Runner(RunOptions options, std::ostream& out, std::ostream& err);
  ~Runner();

  /// Compiles the whole script, then runs it. Returns the exit status: 0 done, 2 for a script
  /// or content error (reported on `err` with file and line), 1 when the platform cannot go on
  /// (the preference store cannot be read).
  int Run();
  /// Checks every line of `script` and turns it into commands; throws ScriptError at the first
  /// fault. Needs no engine.
  CompiledScript Compile(const Script& script) const;
  /// Builds the engine on the content and the store, runs the start hooks and starts
  /// `startScene` (the build list's first scene when unset). Returns 0, or 2 with the reason on
  /// `err` (bad option values among them). Run does this itself; play calls it and then ticks the
  /// loop.
  int Open(const std::optional<std::string>& startScene);

  CommandTable& commands() { return commands_; }
  engine::Engine& engine() { return *engine_; }
  std::ostream& out() { return out_; }

  /// The object at PATH in the active scene; throws CommandError when it names nothing.
  engine::SceneObject& Resolve(const std::string& path);
  /// One pass of the loop: the tick hooks (with the frame's real time), then one frame,
  /// which does nothing while the application is paused.
  void Tick();
  /// The same with a frame time of `seconds` (play's real clock).
  void Tick(double seconds);
  const RunOptions& options() const { return options_; }
  /// Called at every tick with its seconds, paused or not (the ads SDK's clock).
  void AddTickHook(std::function<void(double)> hook) { tickHooks_.push_back(std::move(hook)); }
  /// Adds sections to the full dump.
  void AddDumpHook(std::function<void(engine::Json&)> hook) {
    dumpHooks_.push_back(std::move(hook));
  }
  /// Called once the engine exists, before the first scene starts.
  void AddStartHook(std::function<void(Runner&)> hook) { startHooks_.push_back(std::move(hook)); }
  engine::Json Dump();
  void PrintTrace(const std::string& line);

 private:
  void AddEngineCommands();

  RunOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  CommandTable commands_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::function<void(double)>> tickHooks_;
  std::vector<std::function<void(engine::Json&)>> dumpHooks_;
  std::vector<std::function<void(Runner&)>> startHooks_;
};

}  // namespace app
