/*
 * Swaps the scene's view to this camera while the component is enabled and swaps it back on
 * disable. Activar and Desactivar change the shared ES_EstadoEscena, which holds the main camera
 * and the player's listener. In between, update turns smoothed look input into a limited rotation,
 * and lateUpdate passes the resulting transform to JG_Vision. The references found in awake are
 * needed by all of these steps.
 */
#include "game/interaction/EC_Camara.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_Input.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"

static const engine::ComponentClass<EC_Camara> registration("EC_Camara", [](auto& c) {
  c.field("miradaInicial", &EC_Camara::miradaInicial);
  c.field("sensibilidad", &EC_Camara::sensibilidad);
  c.field("minimoX", &EC_Camara::minimoX);
  c.field("maximoX", &EC_Camara::maximoX);
  c.field("minimoY", &EC_Camara::minimoY);
  c.field("maximoY", &EC_Camara::maximoY);
  c.field("suavidad", &EC_Camara::suavidad);
});

void EC_Camara::awake() {
  jugadorEscena = world().findObjectOfType<JG_Jugador>(true);
  controladorFP = world().findObjectOfType<FP_Controller>(true);
  entrada = world().findObjectOfType<FP_Input>(true);
  visionJugador = world().findObjectOfType<JG_Vision>(true);
  camaraPropia = object().getComponent<engine::Camera>();
}

void EC_Camara::Activar() {
  activa = true;
  giroY = miradaInicial.y;
  // Negated because update writes -giroX as the x angle: a starting pitch of 20 is stored as -20
  // and comes out as 20 again.
  giroX = -miradaInicial.x;
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get()) {
    estado->camaraPrincipal = camaraPropia;
    if (engine::AudioListener* oido = estado->audioListenerJugador.get()) oido->setEnabled(false);
  }
}

void EC_Camara::Desactivar() {
  if (FP_Controller* motor = controladorFP.get()) {
    motor->inputX = 0;
    motor->inputZ = 0;
  }
  activa = false;
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get()) {
    estado->camaraPrincipal = estado->camaraJugador;
    if (engine::AudioListener* oido = estado->audioListenerJugador.get()) oido->setEnabled(true);
  }
}

void EC_Camara::update() {
  const FP_Input* in = entrada.get();
  if (in && in->UseMobileInput) {
    const engine::Vec2 mirada = in->LookInput() + in->ShotInput();
    entradaX = mirada.x;
    entradaY = mirada.y;
  } else {
    // The factor of 10 cancels the division by 10 below, so at sensibilidad 1 one unit of mouse
    // axis adds up to one degree; touch input gets a tenth of that.
    entradaX = engine::Input::getAxis("Mouse X") * 10;
    entradaY = engine::Input::getAxis("Mouse Y") * 10;
  }
  sensibilidadActual = sensibilidad;
  const float dt = engine::Time::deltaTime();
  // At suavidad 10 a frame of 0.02 s closes 0.2 of the gap to the raw input. The cap at 1 keeps a
  // long frame, such as 0.2 s giving 2, from overshooting it.
  entradaSuavizada = glm::mix(entradaSuavizada, engine::Vec2(entradaX, entradaY), std::min(1.0f, suavidad * dt));
  giroY += entradaSuavizada.x * sensibilidad / 10;
  giroX += entradaSuavizada.y * sensibilidad / 10;
  // Written out rather than std::clamp, which a scene with the bounds swapped would make undefined.
  if (minimoX != kSinLimite && maximoX != kSinLimite) giroY = std::min(std::max(giroY, minimoX), maximoX);
  // The Y limits apply to giroX before its sign is turned: a minimoY of -30 lets the camera's x
  // angle rise to 30.
  if (minimoY != kSinLimite && maximoY != kSinLimite) giroX = std::min(std::max(giroX, minimoY), maximoY);
  transform().setLocalEulerAngles({-giroX, giroY, 0});
}

void EC_Camara::lateUpdate() {
  if (!activa) return;
  if (JG_Vision* v = visionJugador.get()) v->ActualizarVision(transform());
}
