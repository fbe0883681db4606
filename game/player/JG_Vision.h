#pragma once
// JG_Vision: the view ray. Once per frame it decides which interactive object the player looks at
// (ElementoEnVista) and shows that object's name in the name label. Any collider on layerMask that is
// not interactive blocks the view of what lies behind it.
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class JG_Jugador;

class JG_Vision : public engine::Component {
 public:
  float distanciaMaxima = 2.5f;                 // metres: the length of the view ray
  int layerMask = engine::Physics::kAllLayers;  // the layers the view ray can hit
  engine::Ref<engine::Text> TextoNombre;        // the name label
  engine::Ref<JG_Jugador> jugador;              // held, not used here

  // The object in view, or null. Written only by ActualizarVision.
  IT_Interactivo* ElementoEnVista() const { return elementoEnVista_.get(); }

  // Runs the view test from `t` (this component's own transform each frame; the hiding-spot camera's
  // while the player hides). The first hit decides: the interactive component of the object that owns
  // the hit body (or of the collider's own object when there is no body), looked up on that object
  // only; none when it has none or nothing is hit.
  void ActualizarVision(const engine::Transform& t);

  void update() override;

 private:
  engine::Ref<IT_Interactivo> elementoEnVista_;
};
