#pragma once
// The interface language: at creation it has the localization package load its translations,
// then follows the device's system language when it is one of 16, else applies the language the
// player picked earlier (Hindi or Malay only are remembered), else opens the language chooser.
// SetLanguage applies one of the 18 languages by its index, as the chooser's flag buttons do.

#include "platform/engine/core/component.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"

namespace game {

class SetLanguages : public engine::Component {
 public:
  engine::Ref<engine::Button> bntLanguage;
  engine::Ref<engine::SceneObject> painelEscolherIdioma;
  engine::Ref<engine::Sprite> spriteEnglish;
  engine::Ref<engine::Sprite> spritePortugues;
  engine::Ref<engine::Sprite> spriteEspanhol;
  engine::Ref<engine::Sprite> spriteFrances;
  engine::Ref<engine::Sprite> spriteItaliano;
  engine::Ref<engine::Sprite> spriteRusso;
  engine::Ref<engine::Sprite> spriteJapones;
  engine::Ref<engine::Sprite> spriteAlemanha;
  engine::Ref<engine::Sprite> spriteThailandia;
  engine::Ref<engine::Sprite> spriteIndonesia;
  engine::Ref<engine::Sprite> spriteTurquia;
  engine::Ref<engine::Sprite> spriteIndia;
  engine::Ref<engine::Sprite> spriteMalasia;
  engine::Ref<engine::Sprite> spriteArabe;
  engine::Ref<engine::Sprite> spriteAfricanes;
  engine::Ref<engine::Sprite> spriteRomenio;
  engine::Ref<engine::Sprite> spritePolonia;
  engine::Ref<engine::Sprite> spriteUcrania;

  void SetLanguage(int index);

 protected:
  void OnCreate() override;
};

}  // namespace game
