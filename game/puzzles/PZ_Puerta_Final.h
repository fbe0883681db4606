#pragma once
// PZ_Puerta_Final: the building's exit door. Before the first frame it decides how many of the five
// numbered puzzles this game asks for (by the difficulty) and switches on exactly those roots, in the
// order 1, 3, 4, 2, 5. Each solved puzzle adds one to its count; once the count reaches the total the
// door unlocks itself (its collider comes on, so the view ray finds it, and the hand button lights).
// Used, it plays the ending: both enemies off, the player held, a black cover, the game's mixer
// silenced, two clips at the door and then the ending scene.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/core/ES_Escenas.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioMixerGroup;
class BoxCollider;
class SceneObject;
}  // namespace engine
class JG_Jugador;

class PZ_Puerta_Final : public IT_Interactivo {
 public:
  // The mixer's exposed volume the ending turns down, to this many decibels.
  static constexpr const char* kParametroVolumen = "VolumenGeneral";
  static constexpr float kVolumenSilencio = -80;
  static constexpr float kVolumenChirrido = 0.3f;
  static constexpr float kVolumenSegundo = 0.4f;
  static constexpr float kEsperaSegundo = 1.3f;  // seconds from the creak to the second clip
  static constexpr float kEsperaCarga = 2.2f;    // seconds from the second clip to the load
  // The scene the ending loads.
  inline static const std::string& kEscenaSiguiente = ES_Escenas::Final;

  // The scene's exit door, set when the door is created.
  inline static engine::Ref<PZ_Puerta_Final> puerta_Final;

  std::shared_ptr<engine::AudioMixerGroup> audioTotal;  // a group of the mixer the ending silences
  engine::Ref<engine::BoxCollider> colliderPuerta;      // off until the door unlocks
  engine::Ref<engine::SceneObject> fondoNegro;          // the black cover of the ending
  engine::Ref<engine::SceneObject> enemigo;             // the first enemy, switched off by the ending
  engine::Ref<engine::SceneObject> enemigoOrl;          // the second enemy (the one in play when unset)
  engine::Ref<JG_Jugador> jugador;                      // held still by the ending
  std::int32_t puzles_Desbloqueados = 0;                // puzzles solved in this scene; nothing caps it
  engine::Ref<engine::SceneObject> puzle1, puzle2, puzle3, puzle4, puzle5;

  // Adds one solved puzzle.
  void Nuevo_Puzle_Desbloqueado();
  // Turns the collider on (whatever the count) and answers whether the count has reached the total.
  bool Puerta_Desbloqueada();
  // Any action starts the ending, once.
  void Interaccionar(Accion accion, bool seSolto) override;

  std::int32_t PuzlesTotales() const { return puzlesTotales; }
  bool FinalIniciado() const { return finalIniciado; }
  // How many puzzles a difficulty asks for; no value, or one outside the table, asks for 2.
  static std::int32_t PuzlesPorDificultad(std::optional<std::int32_t> dificultad);

  // Keeps the applied button set: the door's creation step is its own.
  void awake() override;
  void start() override;
  void update() override;

 private:
  std::int32_t ObtenerPuzlesTotales() const;
  void Desactivar_Todos();
  void Abrir_Puerta();
  engine::Routine FinalDoorEnding();
  std::array<engine::SceneObject*, 5> EnOrden() const;

  bool finalIniciado = false;
  std::int32_t puzlesTotales = 0;
  bool desbloqueoPedido_ = false;  // the door's own unlock has run
};
