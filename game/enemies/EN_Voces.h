#pragma once
// EN_Voces: an enemy's voice lines and the fading of the chase music. The enemy tells it what it is
// doing (an action) and what special thing happened (an event); asked for a line with a chance, it
// plays a random take of a random line from the event's group, or else the action's. It repeats a
// line at random intervals, and every frame eases the chase music toward loud while the enemy sees
// the player and toward silence otherwise.
//
// An empty group list or a line without takes is "no line": the source goes quiet, the event is
// still used up and the repeat still scheduled. Empty lists are reported once, when the component
// wakes. A voice component without its enemy counts as one whose enemy is up.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/enemies/EN_Enemigo.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class MS_MusicaPersecucion;

// One voice line, in one or more takes.
struct EN_Voces_Grupo {
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  static void describe(engine::StructFields<EN_Voces_Grupo>& f) { f.field("audios", &EN_Voces_Grupo::audios); }
};

// The lines of each action and each special event.
struct EN_Voces_Contenido {
  std::vector<EN_Voces_Grupo> patrullar, perseguir, observar, atacar, verDron, escucharMuñeco, escucharTelefono,
      romperTelefono, escucharCrujido;
  static void describe(engine::StructFields<EN_Voces_Contenido>& f);
};

class EN_Voces : public engine::Component {
 public:
  using AnimacionEnemigo = EN_Enemigo::AnimacionEnemigo;
  using EventoEspecial = EN_Enemigo::EventoEspecial;

  // The operation the repeat schedules by name.
  static constexpr const char* kRepetir = "RepetirVoz";
  // Chase music: target volume and rate per second while the enemy sees the player, and after.
  static constexpr float kVolumenPersecucion = 0.2f;
  static constexpr float kRapidezSubida = 3;
  static constexpr float kRapidezBajada = 0.5f;

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::AudioSource> audioEnemigo;
  float tiempoMinimo = 0, tiempoMaximo = 0;  // bounds of the delay of the repeat, seconds
  EN_Voces_Contenido vocesEspañol;
  engine::Ref<MS_MusicaPersecucion> musicaPersecucion;

  bool _musicaActivada = false;  // the chase music should swell
  AnimacionEnemigo accionActual = AnimacionEnemigo::Patrullar;
  EventoEspecial eventoEspecialActual = EventoEspecial::Nulo;

  // Maybe plays one line; `probabilidad` is a percentage.
  void ReproducirVoz(bool forzarVoz, float probabilidad);
  // The scheduled repeat: a line unless one is still playing, in which case it waits for a later turn.
  void RepetirVoz();
  void Actualizar_Accion(AnimacionEnemigo accion) { accionActual = accion; }
  void Actualizar_EventoEspecial(EventoEspecial eventoEspecial) { eventoEspecialActual = eventoEspecial; }
  void MusicaPersecucion(bool activado);

  void awake() override;
  void update() override;

 private:
  const EN_Voces_Contenido& ObtenerVoces() const { return vocesEspañol; }
  // The group list for the current event, or else the current action; null for a value outside both.
  const std::vector<EN_Voces_Grupo>* Grupos() const;
  void ProgramarRepeticion();
};
