/*
 * Works out each frame whether the player is in sight and passes the result on. CalcularVision
 * tests the view cone first, then casts the sight line, and reaches the enemy only through the
 * virtual ObjetoEnemigo and AvisarEnemigo, so a subclass can serve another enemy with the same
 * logic. Flags kept between frames limit the journal to changes, while the enemy is told of the
 * player's position on every frame of a sighting.
 */
#include "game/enemies/EN_Vision.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_AudioHD.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<EN_Vision> registration("EN_Vision", [](auto& c) {
  c.field("enemigo", &EN_Vision::enemigo);
  c.field("jugador", &EN_Vision::jugador);
  c.field("ojos", &EN_Vision::ojos);
  c.field("gradosDeVision", &EN_Vision::gradosDeVision);
  c.field("distanciaMaxima", &EN_Vision::distanciaMaxima);
  c.field("_perdidoDeVista", &EN_Vision::_perdidoDeVista);
  c.field("_ignorarJugador", &EN_Vision::_ignorarJugador);
  c.field("_perderDeVista", &EN_Vision::_perderDeVista);
  c.field("layer", &EN_Vision::layer);
  c.operation("Invis", &EN_Vision::Invis);
});

static const engine::ComponentClass<EN_Sensor> registrationSensor("EN_Sensor", [](auto& c) {
  c.field("enemigo", &EN_Sensor::enemigo);
});

namespace {

// The heading (degrees about the vertical) of a rotation.
float guinada(const engine::Quat& q) {
  const engine::Vec3 f = q * engine::Vec3(0, 0, 1);
  return std::atan2(f.x, f.z) * engine::math::kRadToDeg;
}

}  // namespace

// Each reason owns one bit, so taking it twice equals taking it once. With Dificultad (2) and
// Captura (4) held the mask is 6; releasing Captura leaves 2, and the player stays ignored.
void EN_Vision::Ignorar(MotivoIgnorar motivo, bool activo) {
  if (activo)
    motivos_ |= bit(motivo);
  else
    motivos_ &= ~bit(motivo);
}

bool EN_Vision::EnRangoDeVision() const {
  const JG_Jugador* j = jugador.get();
  if (!j) return false;
  const engine::Vec3 d = j->transform().position() - transform().position();
  const float a = std::atan2(d.x, d.z) * engine::math::kRadToDeg;  // the heading toward the player
  const float propia = guinada(transform().rotation());
  // Adding 540 keeps the dividend from going negative, since fmod keeps its sign. For headings 170
  // and -170, 340 + 540 = 880, which leaves 160, and minus 180 gives -20: the short way round.
  float diferencia = std::fmod(a - propia + 540.0f, 360.0f) - 180.0f;  // on the circle, -180 to 180
  return std::abs(diferencia) <= gradosDeVision;
}

// _perdidoDeVista is left alone, so the same loss is not raised again before a new sighting.
void EN_Vision::ObjetivoAlcanzado() {
  jugadorPerdido_ = false;
  objetivoPerdido_.reset();
}

void EN_Vision::CalcularVision() {
  JG_Jugador* j = jugador.get();
  const engine::SceneObject* o = ojos.get();
  const engine::Camera* camara = j ? j->camaraJugador.get() : nullptr;
  if (!j || !o || !camara) return;
  // Outside the cone nothing changes, whatever the sight line would meet, so the line is cast only
  // inside it; a line that meets nothing changes nothing either.
  if (!EnRangoDeVision()) return;
  engine::RaycastHit hit;
  if (!engine::Physics::linecast(o->transform().position(), camara->transform().position(), hit, layer,
                                 engine::QueryTriggers::Ignore))
    return;

  const engine::SceneObject* tocado = hit.object();
  // If any of these conditions fails, the case is handled as a loss below, even when the line does
  // reach the player.
  if (tocado && tocado->compareTag(ES_Tags::Jugador) && !_perderDeVista && !IgnorandoJugador() && !j->Escondido) {
    // This test must come before the flag is set, or the start of a sighting would never be
    // recorded.
    if (!jugadorEnVista_ && ObjetoEnemigo()) Eventos::Registrar(Eventos::JugadorVisto, ObjetoEnemigo());
    jugadorEnVista_ = true;
    jugadorPerdido_ = false;
    _perdidoDeVista = false;
    objetivoPerdido_.reset();
    AvisarEnemigo(j->transform().position());
    return;
  }
  jugadorEnVista_ = false;
  // The flag starts true, so by default no loss is reported before a first sighting.
  if (!_perdidoDeVista) {
    _perdidoDeVista = true;
    jugadorPerdido_ = true;
    if (ObjetoEnemigo()) Eventos::Registrar(Eventos::JugadorPerdido, ObjetoEnemigo());
  }
}

void EN_Vision::update() { CalcularVision(); }

const engine::SceneObject* EN_Vision::ObjetoEnemigo() const { return enemigo ? &enemigo->object() : nullptr; }

void EN_Vision::AvisarEnemigo(const engine::Vec3& posicion) {
  if (EN_Enemigo* e = enemigo.get()) e->Ruido(posicion, EN_Enemigo::EventoEspecial::Nulo);
}

void EN_Sensor::update() {
  const EN_Enemigo* e = enemigo.get();
  if (!e) return;
  if (ST_AudioHD* a = e->audioHD.get(); a && !a->enabled()) a->setEnabled(true);
}
