#pragma once
// PZ_PueNesk: the exit door of a level other than the main building. It counts solved puzzles and,
// once the count reaches its total (2 in every game), becomes usable: hand button offered, moved to
// the interactive layer, its collider on, PosleVipolneniya fired on every frame. Using it then fires
// Open once; everything the opening does is bound to Open in the scene.
//
// The door takes only the hand action and only once unlocked: the scene keeps it out of reach until
// then, but the pick-up key reaches whatever is in view.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

class PZ_PueNesk : public IT_Interactivo {
 public:
  static constexpr std::int32_t kPuzlesTotales = 2;

  // The scene's door: the last one created.
  inline static engine::Ref<PZ_PueNesk> puerta_Final;

  engine::Ref<engine::BoxCollider> colliderPuerta;  // switched on once unlocked
  engine::SceneEvent Open;                          // the player used the unlocked door
  engine::SceneEvent PosleVipolneniya;              // every frame on which the door is unlocked
  std::int32_t puzles_Desbloqueados = 0;
  bool finalIniciado = false;  // Open has been fired
  std::int32_t puzlesTotales = kPuzlesTotales;
  engine::Ref<engine::SceneObject> puzle1;  // activated before the first frame, as is puzle2
  engine::Ref<engine::SceneObject> puzle2;
  engine::Ref<engine::SceneObject> puzle3;  // the last three are never used
  engine::Ref<engine::SceneObject> puzle4;
  engine::Ref<engine::SceneObject> puzle5;

  void Nuevo_Puzle_Desbloqueado();
  // Whether the count has reached the total.
  bool Puerta_Desbloqueada() const { return puzles_Desbloqueados >= puzlesTotales; }

  void Interaccionar(Accion accion, bool seSolto) override;

  void awake() override;
  void start() override;
  void update() override;

 private:
  std::int32_t ObtenerPuzlesTotales() const { return kPuzlesTotales; }
  void Abrir_Puerta();
  bool desbloqueoRegistrado_ = false;
};
