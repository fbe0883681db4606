/*
 * Adds to the shared enemy base the second enemy's own set-up, its hand-over of a caught player
 * and its reaction to a kill. The stored settings are read at once, while the level table comes
 * through a delayed call, so the tuned values and scene events arrive only after that wait. A
 * repeated set-up goes through the same two steps.
 */
#include "game/enemies/EN_EnemigoOrl.h"

#include "engine/app/StoredSettings.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Escenas.h"
#include "game/enemies/EN_Niveles.h"
#include "game/enemies/EN_VisionOrl.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<EN_EnemigoOrl> registration("EN_EnemigoOrl", [](auto& c) {
  c.template base<EN_EnemigoBase>();
  c.field("visionOrl", &EN_EnemigoOrl::visionOrl);
  c.field("Unchained", &EN_EnemigoOrl::Unchained);
  c.field("EventEasy", &EN_EnemigoOrl::EventEasy);
  c.operation("SyncronizeLevels", &EN_EnemigoOrl::SyncronizeLevels);
  c.operation("updInfoLiorette", &EN_EnemigoOrl::updInfoLiorette);
  c.operation("AtacarKilled", &EN_EnemigoOrl::AtacarKilled);
});

EN_EnemigoOrl::EN_EnemigoOrl()
    : EN_EnemigoBase({.atrapaSinVer = true,
                      .atrapaSoloDespierto = true,
                      .registraObjetoUsado = false,
                      .abrePuertasAnimadas = false,
                      .ciegaAntesDeEntregar = true}) {}

EN_Vision* EN_EnemigoOrl::Vista() const { return visionOrl.get(); }

// ---- set-up ---------------------------------------------------------------------------------------

void EN_EnemigoOrl::start() {
  LeerAjustes();
  InicializarEnemigo();
}

void EN_EnemigoOrl::LeerAjustes() {
  // A key that is not stored leaves the field at the value it already has.
  if (engine::StoredSettings::has(ES_Claves::Nivel)) levelGame = engine::StoredSettings::getInt(ES_Claves::Nivel);
  if (engine::StoredSettings::has(ES_Claves::Unchained))
    Unchained = engine::StoredSettings::getInt(ES_Claves::Unchained);
}

void EN_EnemigoOrl::InicializarEnemigo() {
  invoke("SyncronizeLevels", kEsperaNiveles);
  TerminarInicio();
}

void EN_EnemigoOrl::updInfoLiorette() {
  LeerAjustes();
  InicializarEnemigo();
}

// Level 0 fires both events and level 1 only EventEasy; neither has a row, so the method ends
// there. Level 2 applies its row and then fires EventEasy if Unchained is 0; levels 3 and 4 only
// apply their rows.
void EN_EnemigoOrl::SyncronizeLevels() {
  if (levelGame == 0 || levelGame == 1) EventEasy.invoke();
  if (levelGame == 0) EventPractice.invoke();
  const auto valores = EN_Niveles::Segunda(levelGame);
  if (!valores) return;
  EN_Niveles::Aplicar(*this, *valores);
  if (levelGame == 2 && Unchained == 0) EventEasy.invoke();
}

// ---- catches --------------------------------------------------------------------------------------

void EN_EnemigoOrl::EntregarJugador(JG_Jugador& j) { j.Es_AtacadoOrl(); }

void EN_EnemigoOrl::AtacarKilled() {
  if (Despierto()) startRoutine(Atacar_CorrutinaIfKilledOther());
}

engine::Routine EN_EnemigoOrl::Atacar_CorrutinaIfKilledOther() {
  Voz(false);
  PausarMovimiento();
  Cegar();
  ReproducirAnimacion(AnimacionEnemigoOrl::Observar);
  co_await engine::Wait(0.515f);
  ReproducirAnimacion(AnimacionEnemigoOrl::Observar);
  co_await engine::Wait(5.5f);
  Reaparecer();
  co_await engine::Wait(1);
  RecuperarVista();
  co_await engine::Wait(8);
  invoke(kReanudar, kEsperaReanudar);
  Voz(true);
}
