#pragma once
// PZ_4_Ouija: the ouija board. Its missing pieces are brought one by one; once whole, each use walks
// the planchette over three symbols, one from each group, which spell the code door's code. The code
// is drawn when the scene starts, from the symbol spots' one-character names.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}
class PZ_4_Puerta;
class PZ_4_TrozoOuija;

class PZ_4_Ouija : public IT_Interactivo {
 public:
  using Puntos = std::vector<engine::Ref<engine::SceneObject>>;
  static constexpr float kTiempoMinimo = 0.05f;  // seconds: the shortest move or pause accepted

  std::vector<engine::Ref<PZ_4_TrozoOuija>> trozosScript;  // the loose pieces; piece i shows slot i
  Puntos trozosTablero;                                    // the board's slots, inactive until filled
  engine::Ref<engine::SceneObject> visorOuija;             // the planchette, a sibling of the spots
  Puntos letras_1, letras_2, numeros;                      // the symbol spots, named by their symbol
  float tiempoMovimiento = 0;                              // seconds of one planchette move (> 0)
  float tiempoSobreLetra = 0;                              // seconds on a symbol between moves
  engine::Ref<PZ_4_Puerta> puerta;
  engine::SceneEvent OnComletePict;  // at the start of every walk
  engine::SceneEvent OnLastPeace;    // once, when the board becomes whole
  std::string observacion;

  void Interaccionar(Accion accion, bool seSolto) override;
  void AsignarTrozo();
  void ActivarTrozo(std::int32_t trozo);
  void OuijaCompletada();
  void RecorrerTablero();

  bool Completada() const { return completada; }
  bool Recorriendo() const { return recorriendo; }
  std::int32_t TrozosColocados() const { return trozosColocados; }
  // The three spots the walk visits, in order.
  std::vector<engine::SceneObject*> Objetivos() const;

  void onEnable() override;
  void start() override;

 private:
  engine::Routine RutinaRecorrido();

  Puntos letras1Mezcladas, letras2Mezcladas, numerosMezclados;
  bool completada = false;
  std::int32_t trozosColocados = 0;
  engine::RoutineHandle rutinaRecorrido;
  bool recorriendo = false;
};
