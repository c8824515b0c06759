/*
 * Draws the ad views over what the pass already holds: banners first, then, if there is one, an
 * opaque full-screen ad that covers them. Sizes are density-independent and scaled to pixels by
 * the screen's height. The close control is drawn in the rectangle AdCloseControl returns, so a
 * press tested against that function matches what is seen.
 */
#include "platform/render/ads_views.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace render {

namespace {

/// Density-independent pixels to screen pixels: a phone's 360 dp tall landscape screen.
float Density(const UiPass& ui) {
  // A height of 720 gives 2 and 1080 gives 3; below 360 it stays at 1, so the views do not shrink
  // further.
  return std::max(1.0f, ui.height() / 360.0f);
}

void Banner(UiPass& ui, const ads::ScreenViews::Banner& banner) {
  const float d = Density(ui);
  // Cut to the screen's width, so the centring below never gives a negative x.
  const float w = std::min(banner.size.width * d, static_cast<float>(ui.width()));
  const float h = banner.size.height * d;
  // y runs downwards: on a 720 px high screen a bottom banner 50 units high takes 100 px and
  // starts at 620.
  const float y = banner.position == ads::AdPosition::kTop ? 0 : ui.height() - h;
  const PixelRect strip{(ui.width() - w) / 2, y, w, h};
  ui.Fill(strip, {0.95f, 0.95f, 0.92f, 1});
  ui.Fill({strip.x, strip.y, 4 * d, strip.height}, {0.98f, 0.75f, 0.1f, 1});
  ui.Label("Test ad", {strip.x + 10 * d, strip.y, strip.width - 20 * d, strip.height}, 18 * d,
           {0.2f, 0.2f, 0.25f, 1}, Align::Center, Align::Center);
  ui.Label("Ad", {strip.x + 6 * d, strip.y + 2 * d, 20 * d, 10 * d}, 8 * d, {0.5f, 0.4f, 0, 1},
           Align::Start, Align::Start);
}

}  // namespace

PixelRect AdCloseControl(int width, int height) {
  // The same scale as Density, from a bare size because a caller may have no UiPass; change both
  // together. At 1280x720 it is 2, which puts a 72 px square at x 1184, y 24.
  const float d = std::max(1.0f, height / 360.0f);
  const float side = 36 * d;
  return {width - side - 12 * d, 12 * d, side, side};
}

void DrawAdViews(UiPass& ui, const ads::ScreenViews& views) {
  for (const auto& banner : views.banners) Banner(ui, banner);
  if (!views.fullScreen) return;

  const float d = Density(ui);
  const float w = static_cast<float>(ui.width()), h = static_cast<float>(ui.height());
  const bool video = *views.fullScreen == ads::AdKind::kRewardedVideo;
  ui.Fill({0, 0, w, h}, video ? Rgba{0.05f, 0.06f, 0.1f, 1} : Rgba{0.12f, 0.16f, 0.28f, 1});
  ui.Label(video ? "Rewarded video" : "Test interstitial ad", {0, h * 0.3f, w, 40 * d}, 28 * d,
           {1, 1, 1, 1}, Align::Center, Align::Center);

  std::string countdown;
  if (views.secondsLeft) {
    // Rounds up, so 0.2 s left still reads 1. The small subtraction keeps rounding noise, such as
    // 3.0000001, from showing as 4.
    const int left = static_cast<int>(std::ceil(*views.secondsLeft - 1e-6));
    countdown = video ? "Reward in " + std::to_string(left) + " s"
                      : "Closes in " + std::to_string(left) + " s";
  }
  ui.Label(countdown, {0, h * 0.3f + 48 * d, w, 24 * d}, 16 * d, {0.85f, 0.85f, 0.9f, 1},
           Align::Center, Align::Center);
  if (video && views.secondsLeft) {
    const double total = views.secondsShown + *views.secondsLeft;
    // 5 s shown with 15 s left fills a quarter of the bar. A total of zero counts as full, which
    // avoids dividing by it.
    const float t = total > 0 ? static_cast<float>(views.secondsShown / total) : 1.0f;
    const PixelRect bar{w * 0.2f, h * 0.62f, w * 0.6f, 6 * d};
    ui.Fill(bar, {0.3f, 0.3f, 0.35f, 1});
    ui.Fill({bar.x, bar.y, bar.width * std::clamp(t, 0.0f, 1.0f), bar.height},
            {0.98f, 0.75f, 0.1f, 1});
  }
  const PixelRect close = AdCloseControl(ui.width(), ui.height());
  ui.Fill(close, {0, 0, 0, 0.55f});
  ui.Label("\xC3\x97", close, close.height * 0.9f, {1, 1, 1, 1}, Align::Center, Align::Center);
}

}  // namespace render
