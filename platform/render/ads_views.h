#pragma once
// The simulated ads SDK's own views, drawn above the game: the banner strip at its edge while
// one is on screen, and the full-screen interstitial or rewarded video with its close control
// and countdown.

#include "platform/ads/screen_views.h"
#include "platform/render/ui_pass.h"

namespace render {

void DrawAdViews(UiPass& ui, const ads::ScreenViews& views);
/// The full-screen ad's close control on a screen of this size: a press there closes the ad.
PixelRect AdCloseControl(int width, int height);

}  // namespace render
