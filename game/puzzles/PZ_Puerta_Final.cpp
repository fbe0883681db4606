/*
 * At start the difficulty fixes a total, and that many puzzle roots are switched on. Solved
 * puzzles raise a public counter; update polls it and turns the collider on once the total is
 * reached. The first interaction then starts a timed routine that stops the enemies and the
 * player, silences the mixer, plays two sounds and loads the ending scene.
 */
#include "game/puzzles/PZ_Puerta_Final.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<PZ_Puerta_Final> registration("PZ_Puerta_Final", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("audioTotal", &PZ_Puerta_Final::audioTotal);
  c.field("colliderPuerta", &PZ_Puerta_Final::colliderPuerta);
  c.field("fondoNegro", &PZ_Puerta_Final::fondoNegro);
  c.field("enemigo", &PZ_Puerta_Final::enemigo);
  c.field("enemigoOrl", &PZ_Puerta_Final::enemigoOrl);
  c.field("jugador", &PZ_Puerta_Final::jugador);
  // Registered as a field as well as raised by an operation, because update reads the count itself
  // and does not depend on Nuevo_Puzle_Desbloqueado being called.
  c.field("puzles_Desbloqueados", &PZ_Puerta_Final::puzles_Desbloqueados);
  c.field("puzle1", &PZ_Puerta_Final::puzle1);
  c.field("puzle2", &PZ_Puerta_Final::puzle2);
  c.field("puzle3", &PZ_Puerta_Final::puzle3);
  c.field("puzle4", &PZ_Puerta_Final::puzle4);
  c.field("puzle5", &PZ_Puerta_Final::puzle5);
  c.operation("Nuevo_Puzle_Desbloqueado", &PZ_Puerta_Final::Nuevo_Puzle_Desbloqueado);
  c.operation("Puerta_Desbloqueada", &PZ_Puerta_Final::Puerta_Desbloqueada);
});

namespace {
// Accepts null, so a puzzle root, enemy or cover left unset in the scene is simply skipped.
void activar(engine::SceneObject* o, bool activo) {
  if (o) o->setActive(activo);
}
}  // namespace

void PZ_Puerta_Final::awake() {
  puerta_Final = this;
  // Off already at creation, and again in start, so the door cannot be found through its collider
  // before the count is checked.
  if (engine::BoxCollider* c = colliderPuerta.get()) c->setEnabled(false);
}

// Lower numbers are harder, except 4, which asks for all five like 0. Every result lies between 2
// and 5, the range start relies on.
std::int32_t PZ_Puerta_Final::PuzlesPorDificultad(std::optional<std::int32_t> dificultad) {
  if (!dificultad) return 2;
  switch (*dificultad) {
    case 0:
      return 5;  // Extremo
    case 1:
      return 4;  // Dificil
    case 2:
      return 3;  // Normal
    case 3:
      return 2;  // Facil
    case 4:
      return 5;  // Fantasma
    default:
      return 2;
  }
}

std::int32_t PZ_Puerta_Final::ObtenerPuzlesTotales() const {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) {
    engine::log::warning("PZ_Puerta_Final: no game state in the scene; the door asks for 2 puzzles");
    return 2;
  }
  const auto dificultad = estado->dificultad();
  return PuzlesPorDificultad(dificultad ? std::optional<std::int32_t>(static_cast<std::int32_t>(*dificultad))
                                        : std::nullopt);
}

// The position in this array is the order of activation, so puzle2 comes fourth. Unset references
// stay as null entries and still take up their place.
std::array<engine::SceneObject*, 5> PZ_Puerta_Final::EnOrden() const {
  return {puzle1.get(), puzle3.get(), puzle4.get(), puzle2.get(), puzle5.get()};
}

void PZ_Puerta_Final::Desactivar_Todos() {
  for (engine::SceneObject* o : EnOrden()) activar(o, false);
}

void PZ_Puerta_Final::start() {
  puzles_Desbloqueados = 0;
  puzlesTotales = ObtenerPuzlesTotales();
  // Everything goes off first, so roots left active in the scene but beyond the total do not stay
  // on.
  Desactivar_Todos();
  if (engine::BoxCollider* c = colliderPuerta.get()) c->setEnabled(false);
  // The range keeps the index inside the five-entry array. Difficulty 2 gives a total of 3, which
  // switches on puzle1, puzle3 and puzle4.
  if (puzlesTotales >= 2 && puzlesTotales <= 5) {
    const auto orden = EnOrden();
    for (std::int32_t i = 0; i < puzlesTotales; ++i) activar(orden[static_cast<std::size_t>(i)], true);
  }
}

void PZ_Puerta_Final::update() {
  // Nothing else unlocks the door: the chains only count, and one of them writes the count directly.
  if (!desbloqueoPedido_ && puzles_Desbloqueados >= puzlesTotales) {
    desbloqueoPedido_ = true;
    Puerta_Desbloqueada();
  }
  const engine::BoxCollider* c = colliderPuerta.get();
  // The button follows the collider rather than the count, so it also lights when
  // Puerta_Desbloqueada is called from elsewhere.
  VisibleParaMano = c && c->enabled() && !finalIniciado;
}

void PZ_Puerta_Final::Nuevo_Puzle_Desbloqueado() { ++puzles_Desbloqueados; }

bool PZ_Puerta_Final::Puerta_Desbloqueada() {
  if (engine::BoxCollider* c = colliderPuerta.get()) c->setEnabled(true);
  return puzles_Desbloqueados >= puzlesTotales;
}

void PZ_Puerta_Final::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (finalIniciado) return;
  // Set before the routine starts, so the release of the same press, or another key, cannot start
  // a second ending.
  finalIniciado = true;
  VisibleParaMano = false;
  Abrir_Puerta();
}

void PZ_Puerta_Final::Abrir_Puerta() { startRoutine(FinalDoorEnding()); }

// Everything up to the first wait happens in one go; the waits then add 1.3 and 2.2 seconds, so
// the load comes about 3.5 seconds after the routine begins.
engine::Routine PZ_Puerta_Final::FinalDoorEnding() {
  Eventos::Registrar(Eventos::SalidaUsada, &object());
  activar(enemigo.get(), false);
  // The second enemy is not in every scene; when the scene names none, the one in play is found.
  engine::SceneObject* orl = enemigoOrl.get();
  if (!orl)
    if (EN_EnemigoOrl* e = world().findObjectOfType<EN_EnemigoOrl>()) orl = &e->object();
  activar(orl, false);
  if (JG_Jugador* j = jugador.get()) j->BloquearMovimiento();
  activar(fondoNegro.get(), true);
  // The tapes use the same parameter name. On a shared mixer, a tape that ends later reads -80
  // instead of its own -20 and leaves the silence in place.
  if (audioTotal) audioTotal->audioMixer().setFloat(kParametroVolumen, kVolumenSilencio);
  // Played at the door by temporary sources outside the silenced mixer.
  const Sonidos* banco = Sonidos::sonidos.get();
  if (banco)
    engine::AudioSource::playClipAtPoint(banco->puerta_abriendose_y_rechinando, transform().position(),
                                         kVolumenChirrido);
  co_await engine::Wait(kEsperaSegundo);
  // Looked up again because the pointer taken before the wait may no longer be valid after it.
  banco = Sonidos::sonidos.get();
  if (banco) engine::AudioSource::playClipAtPoint(banco->estas_muerto, transform().position(), kVolumenSegundo);
  co_await engine::Wait(kEsperaCarga);
  const std::string escena = kEscenaSiguiente;
  // The loading panel is optional: without it the scene is loaded directly and the game still
  // reaches its ending.
  if (ES_EscenaCargando* cargando = world().findObjectOfType<ES_EscenaCargando>()) {
    cargando->CargarEscenaAsyncronica(escena);
  } else {
    engine::log::warning("PZ_Puerta_Final: no loading panel in the scene; loading " + escena + " directly");
    world().loadScene(escena);
  }
}
