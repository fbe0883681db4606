#pragma once
// ES_Datos_Contenido: the scene's skin content. Element i of a kind's array describes skin i of that
// kind; the arrays follow TipoSkin. All values are set in the scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Datos.h"
#include "game/core/ES_Skin_Contenedor.h"

// Content lists that no logic reads.
struct ES_Poder_Contenedor {
  std::string nombre;
  std::int32_t rareza = 0;
  static void describe(engine::StructFields<ES_Poder_Contenedor>& f) {
    f.field("nombre", &ES_Poder_Contenedor::nombre);
    f.field("rareza", &ES_Poder_Contenedor::rareza);
  }
};
struct ES_HuevosDeOro_Contenedor {
  std::string nombre;
  std::int32_t rareza = 0;
  static void describe(engine::StructFields<ES_HuevosDeOro_Contenedor>& f) {
    f.field("nombre", &ES_HuevosDeOro_Contenedor::nombre);
    f.field("rareza", &ES_HuevosDeOro_Contenedor::rareza);
  }
};

class ES_Datos_Contenido : public engine::Component {
 public:
  std::vector<ES_Skin_Contenedor> skinsGorro;
  std::vector<ES_Skin_Contenedor> skinsArma;
  std::vector<ES_Skin_Contenedor> skinsPuerta;
  std::vector<ES_Skin_Contenedor> skinsMuñeco;
  std::vector<ES_Skin_Contenedor> skinsPantallaCine;
  std::vector<ES_Skin_Contenedor> skinsDron;
  std::vector<ES_Poder_Contenedor> poderes;
  std::vector<ES_HuevosDeOro_Contenedor> huevosDeOro;

  // Skin `index` of a kind; null for a kind outside TipoSkin or an index outside its array.
  const ES_Skin_Contenedor* ObtenerSkin_Contenedor(int index, TipoSkin tipoSkin) const;
};
