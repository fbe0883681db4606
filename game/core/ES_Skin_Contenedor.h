#pragma once
// ES_Skin_Contenedor: what one skin looks like and how likely a chest is to give it. Scene data.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/Texture.h"

struct ES_Skin_Contenedor {
  std::string nombre;
  std::string descripcion;
  std::int32_t rareza = 0;                   // stars shown on the skin screens
  std::shared_ptr<engine::Texture> textura;  // put on the object's materials as their main texture
  float probabilidad = 0;                    // weight in a chest's draw

  static void describe(engine::StructFields<ES_Skin_Contenedor>& f);
};
