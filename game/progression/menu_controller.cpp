/*
 * Forwards the menu's buttons to the shared control-mode choice and to the application, and asks
 * the ads manager for a banner at start.
 */
#include "game/progression/menu_controller.h"

#include "game/ads/ads_manager.h"
#include "game/progression/mobile_control_choice.h"
#include "platform/engine/core/runtime.h"

namespace game {

void MenuController::OnStart() {
  AdsManager::Instance()->RequestBanner();
}

void MenuController::SetMobileController(int mode) {
  SetMobileControlMode(mode);
}

void MenuController::QuitGame() {
  engine::App().Quit();
}

void MenuController::SelectLevel(int /*level*/) {}

}  // namespace game
