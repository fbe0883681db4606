#pragma once
// EC_Camara: a hiding spot's camera, enabled while the player hides there. It becomes the scene's main
// camera, silences the player's listener (the spot camera carries its own), lets the player look
// around within its limits and drives the view ray, so that the name label follows the hiding view.
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
class FP_Controller;
class FP_Input;
class JG_Jugador;
class JG_Vision;

class EC_Camara : public engine::Component {
 public:
  static constexpr float kSinLimite = std::numeric_limits<float>::infinity();

  engine::Ref<JG_Jugador> jugadorEscena;     // found at creation
  engine::Ref<FP_Controller> controladorFP;  // found at creation
  engine::Ref<FP_Input> entrada;             // found at creation
  engine::Ref<JG_Vision> visionJugador;      // found at creation
  engine::Ref<engine::Camera> camaraPropia;  // this object's camera
  engine::Vec2 miradaInicial{0};             // (pitch, yaw) degrees the camera starts from
  engine::Vec2 entradaSuavizada{0};          // the smoothed look input
  float sensibilidadActual = 0;
  float entradaX = 0, entradaY = 0;  // this frame's raw look input
  bool activa = false;
  float giroY = 0;  // yaw, degrees
  float giroX = 0;  // pitch amount, degrees; the camera's x angle is its negative
  float sensibilidad = 1;
  // Yaw and pitch limits, degrees; +infinity in either bound of an axis leaves that axis free.
  float minimoX = kSinLimite, maximoX = kSinLimite;
  float minimoY = kSinLimite, maximoY = kSinLimite;
  float suavidad = 10;  // per second

  void Activar();
  void Desactivar();

  void awake() override;
  void onEnable() override { Activar(); }
  void onDisable() override { Desactivar(); }
  void update() override;
  // The view ray runs after every frame update, so the hiding view wins over the player's own ray
  // whatever the scene order.
  void lateUpdate() override;
};
