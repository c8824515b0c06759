#include "app/ads_host.h"

#include "app/runner.h"
#include "platform/ads/command.h"

namespace app {

AdsHost::AdsHost(Runner& runner) : sdk_(std::make_unique<ads::Sdk>()) {
  ads::Sdk::InstallProcess(sdk_.get());
  ads::Sdk& sdk = *sdk_;

  // Both handlers run on the SDK thread while the main loop waits in the SDK call that made
  // them due (a show, a clock step, a script word), so they never race the frame.
  runner.AddStartHook([&sdk](Runner& r) {
    engine::Application& app = r.engine().app();
    sdk.SetCoverHandler([&app](bool covered) { app.SetPaused(covered); });
    sdk.SetTraceHandler([&r](const std::string& line) { r.PrintTrace("ads: " + line); });
  });
  runner.AddTickHook([&sdk](double seconds) { sdk.AdvanceClock(seconds); });
  runner.AddDumpHook([&sdk](engine::Json& state) {
    state["ads"] = engine::Json::parse(
        sdk.State().dump(-1, ' ', false, engine::Json::error_handler_t::replace));
  });
  runner.commands().Add("ads", [&sdk](const CommandArgs& a) -> Command {
    std::vector<std::string> words;
    for (size_t i = 0; i < a.count(); ++i) words.push_back(a[i]);
    ads::ParsedCommand parsed = ads::ParseCommand(words);
    if (!parsed.run) throw CommandError(parsed.error);
    return [&sdk, run = std::move(parsed.run)](Runner&) { run(sdk); };
  });
}

AdsHost::~AdsHost() {
  ads::Sdk::InstallProcess(nullptr);
  sdk_->SetCoverHandler({});
  sdk_->SetTraceHandler({});
}

}  // namespace app
