/*
 * Acts through shared state: the preset goes into the vehicle package's global settings, the mode
 * unchanged to SetMobileControlMode.
 */
#include "game/progression/game_options_controller.h"

#include "game/progression/mobile_control_choice.h"
#include "platform/vehicle/global_settings.h"

namespace game {

void GameOptionsController::OnStart() {
  vehicle::GlobalSettings::Get().behaviourPreset = vehicle::BehaviourPreset::Simulator;
}

void GameOptionsController::SetMobileController(int mode) {
  SetMobileControlMode(mode);
}

}  // namespace game
