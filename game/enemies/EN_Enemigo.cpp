/*
 * Gives the shared brain this enemy's own behaviour through the hooks the base calls. At start the
 * level table is applied and the base's set-up finishes, which schedules the first patrol. From
 * then on ActivarEstado calls VozDelEvento and AlEntrarEnEstado at each accepted state change, and
 * these pass the event and action to the voices and, on an alert, roll for a trap. A separate
 * operation sends the enemy back to its reappearance point without a catch.
 */
#include "game/enemies/EN_Enemigo.h"

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Niveles.h"
#include "game/enemies/EN_Voces.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<EN_Enemigo> registration("EN_Enemigo", [](auto& c) {
  c.template base<EN_EnemigoBase>();
  c.field("vision", &EN_Enemigo::vision);
  c.field("EventNormal", &EN_Enemigo::EventNormal);
  c.field("capcan", &EN_Enemigo::capcan);
  c.field("spawnCapcan", &EN_Enemigo::spawnCapcan);
  c.field("spawnKapkanVar", &EN_Enemigo::spawnKapkanVar, engine::Range{0, 1});
  c.operation("Animale", &EN_Enemigo::Animale);
  c.operation("spawnCapCan", &EN_Enemigo::spawnCapCan);
  c.operation("SyncronizeLevels", &EN_Enemigo::SyncronizeLevels);
  c.operation("AtacarKillOther", &EN_Enemigo::AtacarKillOther);
});

EN_Enemigo::EN_Enemigo()
    : EN_EnemigoBase({.atrapaSinVer = false,
                      .atrapaSoloDespierto = false,
                      .registraObjetoUsado = true,
                      .abrePuertasAnimadas = true,
                      .ciegaAntesDeEntregar = false}) {}

// ---- set-up ---------------------------------------------------------------------------------------

void EN_Enemigo::start() { InicializarEnemigo(); }

void EN_Enemigo::InicializarEnemigo() {
  SyncronizeLevels();
  TerminarInicio();
}

// A stored level replaces the levelGame field; without one the field's own value counts. Level 0
// fires EventPractice, level 1 fires neither event, and level 3 fires EventNormal if the table has
// a row for it. With no row, speeds, times and trap chance stay as they were.
void EN_Enemigo::SyncronizeLevels() {
  if (engine::StoredSettings::has(ES_Claves::Nivel)) levelGame = engine::StoredSettings::getInt(ES_Claves::Nivel);
  if (levelGame == 0) EventPractice.invoke();
  const auto fila = EN_Niveles::Primera(levelGame);
  if (!fila) return;
  spawnKapkanVar = fila->trampa;
  EN_Niveles::Aplicar(*this, fila->valores);
  if (levelGame >= 2) EventNormal.invoke();
}

// ---- voices and traps -----------------------------------------------------------------------------

void EN_Enemigo::VozDelEvento(EventoEspecial evento) {
  if (EN_Voces* vz = voces.get()) vz->Actualizar_EventoEspecial(evento);
}

void EN_Enemigo::AlEntrarEnEstado(EstadoEnemigo estado, bool sinVoz) {
  EN_Voces* vz = voces.get();
  switch (estado) {
    case EstadoEnemigo::Persecucion:
      if (vz) vz->Actualizar_Accion(AnimacionEnemigo::Perseguir);
      if (vz && !sinVoz) vz->ReproducirVoz(true, 100);
      break;
    case EstadoEnemigo::Alerta:
      if (vz) vz->Actualizar_Accion(AnimacionEnemigo::Observar);
      // The chance is set before the routine starts, because spawnCapCoro reads it from the field
      // after its wait.
      _percentSpawn = spawnKapkanVar;
      startRoutine(spawnCapCoro());
      if (vz && !sinVoz) vz->ReproducirVoz(false, 30);
      break;
    case EstadoEnemigo::Patrulla:
      if (vz) vz->Actualizar_Accion(AnimacionEnemigo::Patrullar);
      if (vz && !sinVoz) vz->ReproducirVoz(false, 50);
      break;
  }
}

void EN_Enemigo::spawnCapCan() { startRoutine(spawnCapCoro()); }

// The roll is drawn before the wait and compared after it: at a chance of 0.25 a roll of 0.2 drops
// the trap and 0.3 does not. Called through spawnCapCan before the first alert, the chance is
// still 0 and nothing drops.
engine::Routine EN_Enemigo::spawnCapCoro() {
  if (_neutralizado) co_return;
  const float d = engine::Random::range(0.5f, 4.0f);
  const float r = engine::Random::value();
  co_await engine::Wait(d);
  if (!(r < _percentSpawn)) co_return;
  // Read after the wait, so the trap lands where the spawn object is now; if that object is unset,
  // the last stored position is used.
  if (const engine::SceneObject* s = spawnCapcan.get()) spawnCapcanV = s->transform().position();
  if (ST_Audio* audio = ST_Audio::audio.get())
    if (const Sonidos* sonidos = Sonidos::sonidos.get()) {
      const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
      audio->ReproducirAudioEnPosicion(sonidos->BearTrap, transform().position(), 0.3f,
                                       escena ? escena->audioGlobal : nullptr);
    }
  if (capcan) world().instantiate(*capcan, spawnCapcanV, engine::Quat(1, 0, 0, 0));
}

// ---- catches --------------------------------------------------------------------------------------

void EN_Enemigo::EntregarJugador(JG_Jugador& j) { j.Es_Atacado(); }

void EN_Enemigo::AtacarKillOther() {
  if (Despierto()) startRoutine(Atacar_CorrutinaIfKilledOther());
}

// Unlike a catch, this neither fires OnKill nor touches the player. The enemy reappears after
// 0.215 + 0.3 + 5.5 = 6.015 seconds, sees again a second later, and is scheduled to resume 8 + 8
// seconds after that.
engine::Routine EN_Enemigo::Atacar_CorrutinaIfKilledOther() {
  Voz(false);
  PausarMovimiento();
  Cegar();
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  co_await engine::Wait(0.215f);
  co_await engine::Wait(0.3f);
  ReproducirAnimacion(AnimacionEnemigo::Observar);
  if (EN_Voces* vz = voces.get()) {
    vz->Actualizar_EventoEspecial(EventoEspecial::Nulo);
    vz->Actualizar_Accion(AnimacionEnemigo::Atacar);
  }
  co_await engine::Wait(5.5f);
  Reaparecer();
  co_await engine::Wait(1);
  RecuperarVista();
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  Voz(true);
}
