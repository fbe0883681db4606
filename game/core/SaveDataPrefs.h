#pragma once
// SaveDataPrefs: the main game scene's level set-up. At start it fires the level flag's event, and one
// second later the scene events that set the chosen level up (which enemies and objects are active),
// switching the second enemy on when the level and the `Unchained` switch call for it. It also owns
// the level flag, the teleport to the hidden roof and three scene changes (bound to buttons and
// scene events).
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class CharacterController;
}  // namespace engine

class EN_EnemigoOrl;
class EN_Voces;
class EN_VisionOrl;

class SaveDataPrefs : public engine::Component {
 public:
  static constexpr float kEsperaPreparacion = 1;  // seconds from start to the level set-up
  static constexpr float kEsperaTeletransporte = 0.1f;

  std::int32_t on = 0;         // the level flag as last read or written
  std::int32_t Unchained = 0;  // the switch as last read or written
  std::int32_t levelGame = 0;  // the level number as last read

  engine::SceneEvent OnEnable;            // at start, when the level flag is 1
  engine::SceneEvent amazonkaDisablenta;  // at every start
  engine::SceneEvent EventDisable;
  engine::SceneEvent normls, hard, extr;  // levels 2, 3 and 4

  engine::Ref<engine::SceneObject> tpPoint, Player;
  engine::Ref<engine::CharacterController> Jgdr;  // off while the player is moved
  // The second enemy: body and eyes, sight, voices, sound source and brain.
  engine::Ref<engine::SceneObject> OrlAni, Glazki;
  engine::Ref<EN_VisionOrl> enemigoORlV;
  engine::Ref<EN_Voces> voices;
  engine::Ref<engine::AudioSource> enemigoAs;
  engine::Ref<EN_EnemigoOrl> enemigo;

  void start() override;

  void SynchroneLevels();
  void SyncronizeLevelsunch();
  void enableLiorette();
  void On();
  void Off();
  void ClPrefs();
  void unchain();
  void TPPlayerToSecretRoof();
  void toMainMenu();
  void toCellar();
  void reloadScene();

 private:
  engine::Routine Teletransportar();
};
