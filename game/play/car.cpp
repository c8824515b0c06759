/*
 * Shows or hides a light by activating its scene object, keeping no state of its own.
 */
#include "game/play/car.h"

namespace game {

void Car::BrakeOn() {
  brakeLight->SetActive(true);
}

void Car::BrakeOFF() {
  brakeLight->SetActive(false);
}

void Car::ReverseLightOn() {
  reverseLight->SetActive(true);
}

void Car::ReverseLightOff() {
  reverseLight->SetActive(false);
}

}  // namespace game
