#pragma once
// UI_Agacharse: the crouch button. A tap crouches a standing player, and stands a crouched one up
// only where there is head room; the button's picture shows which of the two he is asking for,
// whichever control asked (this button, the crouch key, a scene event, the player put back on his
// feet).
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine
class FP_Controller;

class UI_Agacharse : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::Ref<FP_Controller> controlador;
  engine::Ref<engine::Image> imagen;
  std::shared_ptr<engine::Texture> hombreParado;    // the standing picture
  std::shared_ptr<engine::Texture> hombreAgachado;  // the crouching picture

 private:
  void mostrarEstado();

  void onEnable() override;
  void update() override;
  void onPointerDown(engine::PointerEventData& eventData) override;
};
