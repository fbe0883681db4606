/*
 * Exposes the skin lists to the scene and looks up one entry by kind and index. The lookup first
 * picks the kind's list, then tests the index against that list's real length, which the scene
 * decides.
 */
#include "game/core/ES_Datos_Contenido.h"

static const engine::ComponentClass<ES_Datos_Contenido> registration("ES_Datos_Contenido", [](auto& c) {
  c.field("skinsGorro", &ES_Datos_Contenido::skinsGorro);
  c.field("skinsArma", &ES_Datos_Contenido::skinsArma);
  c.field("skinsPuerta", &ES_Datos_Contenido::skinsPuerta);
  c.field("skinsMuñeco", &ES_Datos_Contenido::skinsMuñeco);
  c.field("skinsPantallaCine", &ES_Datos_Contenido::skinsPantallaCine);
  c.field("skinsDron", &ES_Datos_Contenido::skinsDron);
  c.field("poderes", &ES_Datos_Contenido::poderes);
  c.field("huevosDeOro", &ES_Datos_Contenido::huevosDeOro);
});

const ES_Skin_Contenedor* ES_Datos_Contenido::ObtenerSkin_Contenedor(int index, TipoSkin tipoSkin) const {
  // Stays null when no case matches, which the test below turns into a null result.
  const std::vector<ES_Skin_Contenedor>* skins = nullptr;
  switch (tipoSkin) {
    case TipoSkin::Gorro:
      skins = &skinsGorro;
      break;
    case TipoSkin::Arma:
      skins = &skinsArma;
      break;
    case TipoSkin::Puerta:
      skins = &skinsPuerta;
      break;
    case TipoSkin::Muñeco:
      skins = &skinsMuñeco;
      break;
    case TipoSkin::PantallaCine:
      skins = &skinsPantallaCine;
      break;
    case TipoSkin::Dron:
      skins = &skinsDron;
      break;
  }
  // The negative test comes before the cast, which would turn -1 into a huge unsigned number. With
  // four entries, 3 is found and 4 gives null.
  if (!skins || index < 0 || static_cast<std::size_t>(index) >= skins->size()) return nullptr;
  // Points into the list itself, so the pointer is good only while that list is neither resized
  // nor destroyed.
  return &(*skins)[static_cast<std::size_t>(index)];
}
