#pragma once
// BasseinPokrivaloPuzzle: the pool cover. Until four stones are done a press only shows `Info`; then
// it fills like a stone while anything interactive is in view, sets its animator's step parameter to
// 0 at half full and to 1 when full, and fires `completed` on every physics step of the following
// 2 s. It also pulls the player to a set pose near it (playerTeleport, started by TeleportInSka).
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/puzzles/CirculoProgreso.h"

namespace engine {
class Animator;
class CharacterController;
class Image;
class SceneObject;
}  // namespace engine
class JG_Vision;

class BasseinPokrivaloPuzzle : public IT_Interactivo {
 public:
  static constexpr std::int32_t kPiedras = 4;
  static constexpr float kPasoTp = 0.2f;      // share of the way to the pose per physics step
  static constexpr float kDuracionTp = 0.2f;  // seconds of the pull
  static constexpr float kDesarme = 2;
  static constexpr float kVolumen = 0.3f;
  // The animator's integer parameter that drives the cover's two steps.
  inline static const std::string kParametroPaso = "Paso";

  bool ready = false;
  bool crcleReady = false;
  bool crcleReady2 = true;
  bool ZeroPush = true;
  bool firstPush = false;
  bool secondPush = false;
  engine::SceneEvent completed;  // every physics step of the second push
  engine::Ref<JG_Vision> vision;
  engine::Ref<engine::Image> circle;
  float Speed = 1;
  bool visibleParaMano = true;
  std::int32_t StonesAmount = 0;
  bool endedStones = false;
  engine::Ref<engine::Animator> animator;  // optional
  std::string Info;                        // hint while stones are missing
  bool soundPlEn = true;
  engine::Ref<engine::SceneObject> Player;  // the player's root, pulled by the teleport
  engine::Ref<engine::SceneObject> point1;  // the pose it is pulled to
  engine::Ref<engine::CharacterController> player;
  bool lerpTp = false;

  void Interaccionar(Accion accion, bool seSolto) override;
  void Completado();
  engine::Routine waiie();
  void Iniciarwaiie();
  void playerTeleport() { startRoutine(PlayerTp()); }

  float Relleno() const { return progreso_.relleno; }

  void awake() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  engine::Routine PlayerTp();
  void Paso(int valor);
  CirculoProgreso progreso_;
  engine::RoutineHandle desarme_;
};
