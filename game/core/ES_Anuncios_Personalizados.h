#pragma once
// ES_Anuncios_Personalizados: the saved advert-consent record ("anuncios_personalizados.dat").
#include "game/core/Guardado.h"

class ES_Anuncios_Personalizados {
 public:
  static constexpr const char* kNombreClase = "ES_Anuncios_Personalizados";

  bool activado = true;  // personalised adverts allowed

  bool Valido() const { return true; }
  static void Describir(Guardado::Campos<ES_Anuncios_Personalizados>& c);

  bool operator==(const ES_Anuncios_Personalizados&) const = default;
};
