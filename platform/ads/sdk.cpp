/*
 * Puts a public face on the core: apart from the process-wide lookup, each operation is handed
 * straight to it, and the core does the checks, locking and thread hand-over. The SDK holds its
 * core by shared pointer while the ad handles hold it weakly, so destroying the SDK stops the
 * thread first and then drops that ownership.
 */
#include "platform/ads/sdk.h"

#include <atomic>
#include <utility>

#include "platform/ads/sdk_core.h"

namespace ads {

Sdk::Sdk(const Settings& settings) : core_(detail::Core::Create(settings)) {}

// Join before letting go of the core: a handle's call on the SDK thread may still hold it.
Sdk::~Sdk() {
  core_->Shutdown();
}

namespace {
std::atomic<Sdk*> g_installed{nullptr};
}  // namespace

Sdk& Sdk::Process() {
  // An installed SDK is looked up first, so the built-in one, and its thread, is not built while
  // another stands in for it.
  if (Sdk* installed = g_installed.load()) return *installed;
  static Sdk process;
  return process;
}

void Sdk::InstallProcess(Sdk* sdk) {
  // Only the pointer is kept: the caller still owns the SDK and must install another, or nullptr,
  // before destroying it.
  g_installed.store(sdk);
}

void Sdk::Initialize(std::string_view app_id) {
  core_->Initialize(app_id);
}

std::shared_ptr<BannerView> Sdk::CreateBanner(std::string unit_id, AdSize size,
                                              AdPosition position) {
  return core_->CreateBanner(std::move(unit_id), size, position);
}

std::shared_ptr<InterstitialAd> Sdk::CreateInterstitial(std::string unit_id) {
  return core_->CreateInterstitial(std::move(unit_id));
}

std::shared_ptr<RewardedVideoAd> Sdk::RewardedVideo() const {
  return core_->rewarded_video();
}

void Sdk::SetCoverHandler(CoverHandler handler) {
  core_->SetCoverHandler(std::move(handler));
}

void Sdk::SetTraceHandler(TraceHandler handler) {
  core_->SetTraceHandler(std::move(handler));
}

void Sdk::AdvanceClock(double seconds) {
  core_->AdvanceClock(seconds);
}

void Sdk::Configure(const Settings& settings) {
  core_->Configure(settings);
}

void Sdk::SetMode(Mode mode) {
  core_->SetMode(mode);
}

Mode Sdk::mode() const {
  return core_->mode();
}

int Sdk::Fill(AdKind kind) {
  return core_->CompleteLoads(kind, /*filled=*/true);
}

int Sdk::NoFill(AdKind kind) {
  return core_->CompleteLoads(kind, /*filled=*/false);
}

bool Sdk::CloseFullScreenAd() {
  return core_->CloseFullScreenAd();
}

void Sdk::DeliverReward() {
  core_->DeliverReward(core_->default_reward());
}

void Sdk::DeliverReward(const Reward& reward) {
  core_->DeliverReward(reward);
}

nlohmann::json Sdk::State() const {
  return core_->State();
}

ScreenViews Sdk::Views() const {
  return core_->Views();
}

}  // namespace ads
