/*
 * Picks and plays the enemy's voice lines and fades the chase music. ReproducirVoz chooses a list
 * from the pending special event or, failing that, the current action, then schedules RepetirVoz,
 * which calls it again, so the lines keep coming. The music works apart from this:
 * MusicaPersecucion sets a flag, and update moves the volume toward the level that flag asks for.
 */
#include "game/enemies/EN_Voces.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/MS_MusicaPersecucion.h"
#include "game/core/Utilidades.h"

void EN_Voces_Contenido::describe(engine::StructFields<EN_Voces_Contenido>& f) {
  f.field("patrullar", &EN_Voces_Contenido::patrullar);
  f.field("perseguir", &EN_Voces_Contenido::perseguir);
  f.field("observar", &EN_Voces_Contenido::observar);
  f.field("atacar", &EN_Voces_Contenido::atacar);
  f.field("verDron", &EN_Voces_Contenido::verDron);
  f.field("escucharMuñeco", &EN_Voces_Contenido::escucharMuñeco);
  f.field("escucharTelefono", &EN_Voces_Contenido::escucharTelefono);
  f.field("romperTelefono", &EN_Voces_Contenido::romperTelefono);
  f.field("escucharCrujido", &EN_Voces_Contenido::escucharCrujido);
}

static const engine::ComponentClass<EN_Voces> registration("EN_Voces", [](auto& c) {
  c.field("enemigo", &EN_Voces::enemigo);
  c.field("audioEnemigo", &EN_Voces::audioEnemigo);
  c.field("tiempoMinimo", &EN_Voces::tiempoMinimo, engine::Range::atLeast(0));
  c.field("tiempoMaximo", &EN_Voces::tiempoMaximo, engine::Range::atLeast(0));
  c.field("vocesEspañol", &EN_Voces::vocesEspañol);
  c.field("musicaPersecucion", &EN_Voces::musicaPersecucion);
  c.operation("RepetirVoz", &EN_Voces::RepetirVoz);
});

namespace {

// Pairs a list's name for the log with a pointer to the member, so that awake can check the lists
// in one loop. A list missing from the table gets no warning.
struct Lista {
  const char* nombre;
  std::vector<EN_Voces_Grupo> EN_Voces_Contenido::*miembro;
};
constexpr Lista kListas[] = {
    {"patrullar", &EN_Voces_Contenido::patrullar},
    {"perseguir", &EN_Voces_Contenido::perseguir},
    {"observar", &EN_Voces_Contenido::observar},
    {"atacar", &EN_Voces_Contenido::atacar},
    {"verDron", &EN_Voces_Contenido::verDron},
    {"escucharMuñeco", &EN_Voces_Contenido::escucharMuñeco},
    {"escucharTelefono", &EN_Voces_Contenido::escucharTelefono},
    {"romperTelefono", &EN_Voces_Contenido::romperTelefono},
    {"escucharCrujido", &EN_Voces_Contenido::escucharCrujido},
};

}  // namespace

void EN_Voces::awake() {
  const EN_Voces_Contenido& voces = ObtenerVoces();
  for (const Lista& l : kListas) {
    const auto& grupos = voces.*l.miembro;
    if (grupos.empty()) {
      engine::log::warning(name() + ": EN_Voces has no lines in " + l.nombre + "; those turns stay silent");
      continue;
    }
    for (std::size_t i = 0; i < grupos.size(); ++i)
      if (grupos[i].audios.empty())
        engine::log::warning(name() + ": EN_Voces line " + std::to_string(i) + " of " + l.nombre +
                             " has no takes; it stays silent");
  }
}

const std::vector<EN_Voces_Grupo>* EN_Voces::Grupos() const {
  const EN_Voces_Contenido& v = ObtenerVoces();
  // A special event takes priority over the action. Only Nulo goes on to the second switch; an
  // unknown event returns null and the turn is silent.
  switch (eventoEspecialActual) {
    case EventoEspecial::Nulo:
      break;
    case EventoEspecial::VerDron:
      return &v.verDron;
    case EventoEspecial::EscucharMuñeco:
      return &v.escucharMuñeco;
    case EventoEspecial::EscucharTelefono:
      return &v.escucharTelefono;
    case EventoEspecial::RomperTelefono:
      return &v.romperTelefono;
    case EventoEspecial::EscucharCrujido:
      return &v.escucharCrujido;
    default:
      return nullptr;
  }
  switch (accionActual) {
    case AnimacionEnemigo::Patrullar:
      return &v.patrullar;
    case AnimacionEnemigo::Observar:
      return &v.observar;
    case AnimacionEnemigo::Perseguir:
      return &v.perseguir;
    case AnimacionEnemigo::Atacar:
      return &v.atacar;
  }
  return nullptr;
}

void EN_Voces::ReproducirVoz(bool forzarVoz, float probabilidad) {
  // The value is only logged, not corrected: above 100 it passes the roll below just as 100 does.
  if (probabilidad > 100) engine::log::error(name() + ": voice chance above 100 percent");
  engine::AudioSource* fuente = audioEnemigo.get();
  const bool hablando = fuente && fuente->isPlaying();
  const EN_Enemigo* e = enemigo.get();
  // A refused call returns before cancelInvoke, so a repeat already scheduled still stands and the
  // special event stays pending.
  if ((hablando && !forzarVoz) || (e && e->_neutralizado)) return;
  // The roll is a whole number from 1 to 100. A chance of 30 passes for 1 to 30, 0 never passes
  // and 100 always does.
  if (probabilidad < static_cast<float>(engine::Random::range(1, 101))) return;
  cancelInvoke(kRepetir);

  std::shared_ptr<engine::AudioClip> clip;
  if (const auto* grupos = Grupos(); grupos && !grupos->empty()) {
    // The group is drawn first and the take within it second, so a group with many takes is no
    // likelier than one with few.
    const EN_Voces_Grupo& g =
        (*grupos)[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(grupos->size())))];
    clip = Utilidades::Random(g.audios);
  }
  if (fuente) {
    fuente->clip = clip;
    if (clip)
      fuente->play();
    else
      fuente->stop();  // no line: whatever was still playing ends too
  }
  // The event serves one turn; the scheduled repeat then goes by the action unless a new event is
  // set.
  eventoEspecialActual = EventoEspecial::Nulo;
  // The repeat is scheduled even after a silent turn, so an empty list does not end the chain.
  ProgramarRepeticion();
}

void EN_Voces::RepetirVoz() {
  const engine::AudioSource* fuente = audioEnemigo.get();
  if (fuente && fuente->isPlaying()) {
    ProgramarRepeticion();  // ReproducirVoz would refuse and schedule nothing: keep the chain alive
    return;
  }
  // A chance of 100 always passes the roll. While _neutralizado holds, though, the call returns
  // without scheduling, and the chain rests until something else asks for a line.
  ReproducirVoz(false, 100);
}

void EN_Voces::ProgramarRepeticion() {
  // Cancelling first keeps a single repeat pending however often this is called.
  cancelInvoke(kRepetir);
  // The two times may be set in either order: 12 and 5 still give a wait between 5 and 12.
  const float minimo = std::min(tiempoMinimo, tiempoMaximo);
  const float maximo = std::max(tiempoMinimo, tiempoMaximo);
  invoke(kRepetir, engine::Random::range(minimo, maximo));
}

void EN_Voces::MusicaPersecucion(bool activado) {
  // The track changes only when the music goes from off to on; repeated calls with true leave it
  // playing.
  if (activado && !_musicaActivada)
    if (MS_MusicaPersecucion* m = musicaPersecucion.get()) m->CambiarDeAudio();
  _musicaActivada = activado;
}

void EN_Voces::update() {
  MS_MusicaPersecucion* m = musicaPersecucion.get();
  if (!m) return;
  const float objetivo = _musicaActivada ? kVolumenPersecucion : 0.0f;
  const float rapidez = _musicaActivada ? kRapidezSubida : kRapidezBajada;
  // The volume covers this share of the remaining gap each frame. At a rate of 2, a 0.1 s frame
  // closes 20 percent; a 0.6 s frame would give 1.2, and the clamp makes it land on the target
  // instead of passing it.
  const float t = std::clamp(rapidez * engine::Time::deltaTime(), 0.0f, 1.0f);
  m->volumen += (objetivo - m->volumen) * t;
}
