/*
 * Runs a two-state cycle on show and nextToggleTime: each change of state writes both, and update
 * reads them to decide which change may come next. While hidden, update tries Aparecer, which
 * draws a spot and may refuse it; while shown, it turns the ghost to the player and waits for him
 * to look away before calling Desaparecer. The level is applied at start, ahead of the first draw
 * of a hidden time. Without a player object the cycle stands still.
 */
#include "game/enemies/GauntherGhost.h"

#include <algorithm>

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/player/Fear.h"

static const engine::ComponentClass<GauntherGhost> registration("GauntherGhost", [](auto& c) {
  c.field("show", &GauntherGhost::show);
  c.field("showTime", &GauntherGhost::showTime, engine::Range::atLeast(0));
  c.field("hideTimerLow", &GauntherGhost::hideTimerLow, engine::Range::atLeast(0));
  c.field("hideTimerHigh", &GauntherGhost::hideTimerHigh, engine::Range::atLeast(0));
  c.field("minDistance", &GauntherGhost::minDistance, engine::Range::atLeast(0));
  c.field("maxDistance", &GauntherGhost::maxDistance, engine::Range::atLeast(0));
  c.field("backAngle", &GauntherGhost::backAngle, engine::Range{0, 180});
  c.field("scareForce", &GauntherGhost::scareForce);
  c.field("sound_scream", &GauntherGhost::sound_scream);
  c.field("sound_gone", &GauntherGhost::sound_gone);
  c.field("Morvesska", &GauntherGhost::Morvesska);
  c.field("levelGame", &GauntherGhost::levelGame);
  c.field("onPract", &GauntherGhost::onPract);
  c.field("forceAppear", &GauntherGhost::forceAppear);
});

void GauntherGhost::start() {
  fear = world().findObjectOfType<Fear>();
  audio_ = object().getComponent<engine::AudioSource>();
  // Has to come before TiempoOculto below, because the level's row replaces the bounds that the
  // first hidden time is drawn from.
  SyncronizeLevels();
  Mostrar(show);
  // A ghost that starts shown has not been through Aparecer: it stands where the scene put it,
  // with no scream and no scare, until its first disappearance.
  nextToggleTime = engine::Time::time() + (show ? showTime : TiempoOculto());
  playerTransform = world().findWithTag(ES_Tags::Jugador);
}

void GauntherGhost::SyncronizeLevels() {
  if (engine::StoredSettings::has(ES_Claves::Nivel)) levelGame = engine::StoredSettings::getInt(ES_Claves::Nivel);
  struct Fila {
    float fatal, bajo, alto;
  };
  // One row for each of the levels 1 to 4, so level 3 reads row 2: fear kills at 7 and the hidden
  // time lies between 25 and 60 seconds.
  static constexpr Fila kNiveles[] = {{15, 60, 90}, {10, 30, 80}, {7, 25, 60}, {4.5f, 25, 45}};
  if (levelGame == 0) {
    onPract.invoke();
    return;
  }
  // Another level number keeps the hide timers and the fear limit already set; the test also keeps
  // the index below inside the table.
  if (levelGame < 1 || levelGame > 4) return;
  const Fila& f = kNiveles[levelGame - 1];
  if (Fear* m = fear.get()) m->fatalLevel = f.fatal;
  hideTimerLow = f.bajo;
  hideTimerHigh = f.alto;
}

double GauntherGhost::TiempoOculto() const {
  // A range written the wrong way round is read as the same range.
  const float bajo = std::min(hideTimerLow, hideTimerHigh), alto = std::max(hideTimerLow, hideTimerHigh);
  // Bounds of 80 and 30 are drawn as 30 to 80.
  return engine::Random::range(bajo, alto);
}

void GauntherGhost::Mostrar(bool visible) {
  if (engine::SceneObject* m = Morvesska.get()) m->setActive(visible);
}

void GauntherGhost::update() {
  const engine::SceneObject* jugador = playerTransform.get();
  if (!jugador) return;
  const engine::Vec3 alJugador = jugador->transform().position();
  if (show) {
    // The first argument points from the player to the ghost, to be compared with the way he
    // faces. An expired timer alone is not enough: the ghost stays for as long as he looks at it.
    if (engine::Time::time() > nextToggleTime &&
        !Fear::LooksAtGhost(transform().position() - alJugador, jugador->transform().forward())) {
      Desaparecer();
      return;
    }
    transform().lookAt(alJugador);
    return;
  }
  if (engine::Time::time() > nextToggleTime || forceAppear) {
    forceAppear = false;
    Aparecer();
  }
}

bool GauntherGhost::Aparecer() {
  // Dereferenced without a test because update, the caller, has already returned when there is no
  // player.
  const engine::SceneObject& jugador = *playerTransform.get();
  const float d = engine::Random::range(minDistance, maxDistance);
  const float a = engine::Random::range(-backAngle, backAngle);
  // The player's backward direction turned about the vertical axis: an angle of 0 is straight
  // behind him, and a backAngle of 45 allows up to 45 degrees to either side.
  const engine::Vec3 direccion = engine::math::angleAxis(a, engine::math::up()) * -jugador.transform().forward();
  const engine::Vec3 desde = jugador.transform().position();
  // Leaves before any state has changed, so an expired timer stays expired and the next frame
  // draws a new distance and angle.
  if (engine::Physics::raycast(desde, direccion, d)) return false;

  show = true;
  nextToggleTime = engine::Time::time() + showTime;
  Mostrar(true);
  if (engine::AudioSource* s = audio_.get()) {
    s->loop = true;
    s->clip = sound_scream;
    s->play();
  }
  transform().setPosition(desde + direccion * d);
  transform().lookAt(desde);
  Eventos::Registrar(Eventos::FantasmaAparece, &object());
  if (Fear* miedo = jugador.getComponent<Fear>()) {
    engine::Ref<GauntherGhost> yo(this);
    // The callback outlives this call, so it holds a Ref and tests it each time: it answers false
    // once the ghost is gone or hidden.
    miedo->Scare(transform().position(), scareForce, [yo] {
      const GauntherGhost* g = yo.get();
      return g && g->show;
    });
  }
  return true;
}

void GauntherGhost::Desaparecer() {
  show = false;
  if (engine::AudioSource* s = audio_.get()) {
    // The scream was set to loop; without this the vanishing sound would repeat as well.
    s->loop = false;
    s->stop();
    s->clip = sound_gone;
    s->play();
  }
  nextToggleTime = engine::Time::time() + TiempoOculto();
  Mostrar(false);
  Eventos::Registrar(Eventos::FantasmaDesaparece, &object());
}
