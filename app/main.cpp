// finishline: the game's executable.

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "app/play.h"
#include "app/run.h"
#include "app/screen_size.h"

namespace {

/// The options run and play share: content, store, system language and screen size.
void AddGameOptions(CLI::App& command, app::RunOptions& options) {
  command.add_option("--content", options.content, "The content folder (holds build.json)")
      ->capture_default_str();
  command.add_option("--prefs", options.prefs,
                     "The preference store file (default: the user's data folder)");
  command.add_option("--system-language", options.systemLanguage,
                     "The device's system language, e.g. Spanish (default: from the locale)");
  command
      .add_option_function<std::string>(
          "--size",
          [&options](const std::string& text) {
            const auto size = app::ParseScreenSize(text);
            if (!size)
              throw CLI::ValidationError("--size", "expected WxH in pixels, each 1.." +
                                                       std::to_string(app::kMaxScreenSide));
            options.screenWidth = size->width;
            options.screenHeight = size->height;
          },
          "The screen, WxH in pixels: screenshots, pointer events at screen points, the "
          "window (default 1280x720)")
      ->type_name("WxH");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"finishline: a level-based 3D driving game"};
  cli.require_subcommand(1);

  app::RunOptions options;
  CLI::App* run = cli.add_subcommand("run", "Run the game headless, driven by SCRIPT");
  run->add_option("SCRIPT", options.script, "The run script")->required();
  AddGameOptions(*run, options);
  // The runner checks the values (a range check lets NaN through).
  run->add_option("--dt", options.frameSeconds, "Game time per frame, in seconds (0.0001 .. 1)")
      ->capture_default_str();
  run->add_option("--load-seconds", options.loadSeconds,
                  "Minimum game time of an asynchronous scene load, in seconds (0 .. 60)")
      ->capture_default_str();
  run->add_flag("--trace", options.trace, "Print a line for each notable event");

  app::PlayOptions play;
  play.run.loadSeconds = 1;
  CLI::App* playCommand = cli.add_subcommand("play", "Play the game in a window");
  AddGameOptions(*playCommand, play.run);
  playCommand->add_flag("--fullscreen", play.fullscreen, "Fill the screen");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = cli.exit(e);
    return status == 0 ? 0 : 2;
  }

  // The runner reports every fault of the input itself; what reaches here is the platform's
  // own, and still ends with a message and a status, never an abort.
  try {
    if (playCommand->parsed()) return app::Play(play, std::cout, std::cerr);
    return app::Run(options, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "finishline: internal error: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "finishline: internal error: something that is not a std::exception was thrown\n";
  }
  return 1;
}
