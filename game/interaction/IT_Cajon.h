#pragma once
// IT_Cajon: a sliding drawer. A tap opens or closes it; each frame it eases a little further along
// its axis toward the open or closed position, so it never snaps and a second tap turns it back from
// wherever it is. A spawn spot inside it has its item switched on at every use.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/OJ_Posicion.h"

class IT_Cajon : public IT_Interactivo {
 public:
  enum class Eje : std::int32_t { X = 0, Y = 1, Z = 2 };
  static constexpr float kRapidez = 5;  // the share of the remaining way covered per second
  static constexpr float kVolumen = 0.6f;

  Eje eje = Eje::Y;      // the local axis it slides along
  float recorrido = 0;   // travel, local units
  bool positivo = true;  // slides toward +recorrido (else -recorrido)
  bool cajonAbierto = false;
  engine::Vec3 posicionCerrada{0};    // local position before the first frame
  engine::Ref<OJ_Posicion> posicion;  // optional spawn spot inside

  // The local position it is heading for now.
  engine::Vec3 Destino() const;

  void Interaccionar(Accion accion, bool seSolto) override;
  void onEnable() override;
  void start() override;
  void update() override;
};
