#pragma once
// UI_Politica_De_Privacidad: opens the privacy-policy page in the system browser. Only an https
// address is ever opened; anything else is refused with a warning.
#include <string>

#include "engine/scene/Component.h"

class UI_Politica_De_Privacidad : public engine::Component {
 public:
  static constexpr const char* kDireccion = "https://encierro.example.org/privacidad";

  std::string direccionPolitica = kDireccion;

  void Abrir_Politica_De_Privacidad();
};
