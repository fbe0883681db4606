#pragma once
// UI_OpcionesDePrivacidad: the privacy options panel. Accepting or rejecting personalised adverts is
// written to the advert-consent record at once, and the panel goes away.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class UI_OpcionesDePrivacidad : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panelOpcionesDePrivacidad;

  void Activar_OpcionesDePrivacidad();
  void Desactivar_OpcionesDePrivacidad();
  void Boton_Aceptar();
  void Boton_Rechazar();

 private:
  void Responder(bool activado);
};
