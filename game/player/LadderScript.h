#pragma once
// LadderScript: on the player root, beside his capsule. Inside a ladder volume (a trigger with the
// ladder tag) the climb button shows; while it is held the player rises, his motor held by the
// Escalera lock (he can still look around), and the rise goes through the capsule's own move so that
// the volume keeps seeing him. Letting go, or leaving the volume, gives the motor back.
//
// The rise of one 60 Hz frame is 1 / ladderHeight metres (60 / ladderHeight metres a second), scaled
// by frame time so that the climb takes as long at every frame rate.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class CapsuleCollider;
class CharacterController;
class Collider;
class Transform;
}  // namespace engine
class JG_Jugador;

class LadderScript : public engine::Component {
 public:
  // The tag of the ladder volumes.
  inline static const std::string kTagEscalera = "Ladder";
  static constexpr float kFotogramasPorSegundo = 60;

  bool insideLadder = false;
  bool buttonpressed = false;
  float ladderHeight = 30;  // 2 m/s; zero or less does not climb
  engine::Ref<engine::CharacterController> playerInput;
  engine::Ref<engine::SceneObject> playerG;
  engine::Ref<engine::Button> buttonLadder;
  engine::Ref<engine::SceneObject> ButtonObject;  // the climb button, shown while inside
  engine::Ref<engine::CapsuleCollider> capsCol;   // switched on while inside

  // The climb button's press and release.
  virtual void ButtonObj();
  void ButtonDisObj();

  bool Trepando() const { return trepando_; }

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 protected:
  // The volumes this climber reacts to.
  virtual bool EsEscalera(const engine::Collider& other) const;
  virtual bool UsaCapsula() const { return true; }

 private:
  // Holds or gives back the motor, once per change.
  void Trepar(bool trepar);

  bool trepando_ = false;
  bool avisado_ = false;  // the refused ladderHeight was reported
  engine::Ref<JG_Jugador> jugador_;
};
