// finishline: the game's executable.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/run.h"

int main(int argc, char** argv) {
  CLI::App cli{"finishline: a level-based 3D driving game, run headless from scripts"};
  cli.require_subcommand(1);

  app::RunOptions options;
  CLI::App* run = cli.add_subcommand("run", "Run the game headless, driven by SCRIPT");
  run->add_option("SCRIPT", options.script, "The run script")->required();
  run->add_option("--content", options.content, "The content folder (holds build.json)")
      ->capture_default_str();
  run->add_option("--prefs", options.prefs,
                  "The preference store file (default: the user's data folder)");
  run->add_option("--system-language", options.systemLanguage,
                  "The device's system language, e.g. Spanish (default: from the locale)");
  run->add_option("--dt", options.frameSeconds, "Game time per frame, in seconds")
      ->check(CLI::Range(1e-4, 1.0))
      ->capture_default_str();
  run->add_option("--load-seconds", options.loadSeconds,
                  "Minimum game time of an asynchronous scene load, in seconds")
      ->check(CLI::Range(0.0, 60.0))
      ->capture_default_str();
  run->add_flag("--trace", options.trace, "Print a line for each notable event");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = cli.exit(e);
    return status == 0 ? 0 : 2;
  }

  return app::Run(options, std::cout, std::cerr);
}
