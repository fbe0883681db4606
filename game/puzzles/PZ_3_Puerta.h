#pragma once
// PZ_3_Puerta: the scanner door beside the cinema. Its light shows the toys' colours in turn and lingers
// on the right toy's. With the player near and a toy in hand its lid opens; used with a toy it seats the
// toy and turns it for three seconds, then opens and counts puzzle 3, or throws the toy out with a noise
// the enemy hears.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine
class EN_Enemigo;
class PZ_3_Peluche;
class PZ_3_Peluches;

class PZ_3_Puerta : public IT_Interactivo {
 public:
  static constexpr std::int32_t kNumeroPuzle = 3;
  static constexpr float kDistanciaTapa = 2;    // the lid opens for a player nearer than this
  static constexpr float kDuracionEscaneo = 3;  // seconds a toy turns in the scanner
  static constexpr float kGiroEscaneo = 30;     // degrees per second of the seat
  static constexpr float kGiroResuelta = -110;  // degrees per second of the light once solved
  static constexpr float kColorSeleccionado = 0.5f;
  static constexpr float kColorOtro = 0.35f;
  static constexpr std::size_t kIndiceColorResuelta = 2;
  inline static const engine::Vec3 kVelocidadRechazo{-3, 0, 0};
  // The animator's integer parameter: 0 lid closed, 1 lid open, 2 door open.
  inline static const std::string kParametro = "Estado";
  inline static const std::string kPista = "Un escáner. Parece que espera algo con forma de muñeco.";

  std::int32_t pelucheSeleccionado = -1;
  std::vector<std::shared_ptr<engine::Material>> materialesDesordenados;
  engine::Ref<engine::SceneObject> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::MeshRenderer> luz;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PZ_3_Peluches> peluches;
  engine::Ref<engine::SceneObject> posicionPeluche;  // the seat of the scanned toy

  bool Resuelta() const { return resuelta; }
  bool TapaAbierta() const { return tapaAbierta; }
  bool Escaneando() const { return escaneando; }

  void Interaccionar(Accion accion, bool seSolto) override;
  void start() override;
  void update() override;

 private:
  void AbrirTapa();
  void CerrarTapa();
  void Escanear();
  void Parpadear();
  engine::Routine C_Escanear();
  engine::Routine C_Parpadear();

  bool escaneando = false;
  bool tapaAbierta = false;
  bool resuelta = false;
  engine::RoutineHandle rutinaEscaneo;
  engine::Ref<PZ_3_Peluche> pelucheEscaneado;
  std::string pista = kPista;
};
