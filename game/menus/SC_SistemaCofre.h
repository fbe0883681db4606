#pragma once
// SC_SistemaCofre: the draw of a reward chest. The kind is chosen uniformly among the kinds that still
// have a locked skin, and within it a locked skin in proportion to its weight.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ES_Skin_Contenedor.h"

class UI_VisualizadorSkins;

enum class PillColor : std::int32_t { Roja = 0, Azul = 1, Amarilla = 2 };

struct SkinSlot {
  std::int32_t index = 0;  // the skin's index within its kind, 0 to 9
  bool valor = false;      // unlocked when the pool was built
  float probabilidad = 0;  // draw weight
};

struct SkinCategoryPool {
  std::int32_t index = 0;  // the TipoSkin value of the kind
  std::vector<SkinSlot> skinsEstados;
  std::vector<float> ObtenerProbabilidades() const;
};

class SC_SistemaCofre : public engine::Component {
 public:
  std::vector<SkinCategoryPool> categorias;
  engine::Ref<UI_VisualizadorSkins> visualizador;

  void awake() override;
  void start() override { Actualizar_Datos(); }

  // Unlocks one locked skin, fills `skin_Informaicion` with it and gives its content; nothing (and no
  // change) when every skin is already unlocked.
  std::optional<ES_Skin_Contenedor> GenerarSkin(PremioSkin* skin_Informaicion);
  void Actualizar_Datos();
  static bool Esta_Todo_Desbloqueado(const std::vector<SkinSlot>& lista);
  PillColor GenerarPildora() const;
};
