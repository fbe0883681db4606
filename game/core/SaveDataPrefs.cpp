/*
 * Sets the main scene up from stored numbers. start reads the level flag, fires its event and
 * schedules SyncronizeLevelsunch, which reads the level and the `Unchained` switch and fires the
 * events that belong to them. A stored value replaces the scene's own only when its key exists.
 * The other operations write settings, move the player or leave the scene. The flag's key is
 * shared: SceneCellarManager writes it too, and SecretLightPref reads it.
 */
#include "game/core/SaveDataPrefs.h"

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_VisionOrl.h"
#include "game/enemies/EN_Voces.h"

static const engine::ComponentClass<SaveDataPrefs> registration("SaveDataPrefs", [](auto& c) {
  c.field("on", &SaveDataPrefs::on);
  c.field("Unchained", &SaveDataPrefs::Unchained);
  c.field("levelGame", &SaveDataPrefs::levelGame);
  c.field("OnEnable", &SaveDataPrefs::OnEnable);
  c.field("amazonkaDisablenta", &SaveDataPrefs::amazonkaDisablenta);
  c.field("EventDisable", &SaveDataPrefs::EventDisable);
  c.field("normls", &SaveDataPrefs::normls);
  c.field("hard", &SaveDataPrefs::hard);
  c.field("extr", &SaveDataPrefs::extr);
  c.field("tpPoint", &SaveDataPrefs::tpPoint);
  c.field("Player", &SaveDataPrefs::Player);
  c.field("Jgdr", &SaveDataPrefs::Jgdr);
  c.field("OrlAni", &SaveDataPrefs::OrlAni);
  c.field("Glazki", &SaveDataPrefs::Glazki);
  c.field("enemigoORlV", &SaveDataPrefs::enemigoORlV);
  c.field("voices", &SaveDataPrefs::voices);
  c.field("enemigoAs", &SaveDataPrefs::enemigoAs);
  c.field("enemigo", &SaveDataPrefs::enemigo);
  c.operation("SynchroneLevels", &SaveDataPrefs::SynchroneLevels);
  c.operation("SyncronizeLevelsunch", &SaveDataPrefs::SyncronizeLevelsunch);
  c.operation("enableLiorette", &SaveDataPrefs::enableLiorette);
  c.operation("On", &SaveDataPrefs::On);
  c.operation("Off", &SaveDataPrefs::Off);
  c.operation("ClPrefs", &SaveDataPrefs::ClPrefs);
  c.operation("unchain", &SaveDataPrefs::unchain);
  c.operation("TPPlayerToSecretRoof", &SaveDataPrefs::TPPlayerToSecretRoof);
  c.operation("toMainMenu", &SaveDataPrefs::toMainMenu);
  c.operation("toCellar", &SaveDataPrefs::toCellar);
  c.operation("reloadScene", &SaveDataPrefs::reloadScene);
});

namespace {
void guardar(const std::string& clave, std::int32_t valor) {
  engine::StoredSettings::setInt(clave, valor);
  engine::StoredSettings::save();
}
}  // namespace

void SaveDataPrefs::start() {
  if (engine::StoredSettings::has(ES_Claves::BanderaNivel))
    on = engine::StoredSettings::getInt(ES_Claves::BanderaNivel);
  // Only start tests the flag, so calling On later in the scene does not fire this event.
  if (on == 1) OnEnable.invoke();
  SynchroneLevels();
  amazonkaDisablenta.invoke();
}

// The method is called by its name as text, which must stay equal to the operation name registered
// above; the compiler does not check it.
void SaveDataPrefs::SynchroneLevels() { invoke("SyncronizeLevelsunch", kEsperaPreparacion); }

void SaveDataPrefs::SyncronizeLevelsunch() {
  if (engine::StoredSettings::has(ES_Claves::Nivel)) levelGame = engine::StoredSettings::getInt(ES_Claves::Nivel);
  if (engine::StoredSettings::has(ES_Claves::Unchained))
    Unchained = engine::StoredSettings::getInt(ES_Claves::Unchained);
  const bool suelto = Unchained == 1;
  switch (levelGame) {
    case 0:
    case 1:
      // Levels 0 and 1 never call enableLiorette, so the second enemy stays as the scene has it.
      if (suelto) EventDisable.invoke();
      break;
    case 2:
      // Here the level's event comes before EventDisable, while levels 3 and 4 fire theirs last.
      // The order matters if both events touch the same object, since the later one then decides.
      normls.invoke();
      if (suelto) {
        EventDisable.invoke();
        enableLiorette();
      }
      break;
    case 3:
      if (suelto) {
        EventDisable.invoke();
        enableLiorette();
      }
      hard.invoke();
      break;
    case 4:
      if (suelto) {
        EventDisable.invoke();
        enableLiorette();
      }
      extr.invoke();
      break;
    // These levels fire nothing, even with `Unchained` at 1.
    default:  // 20, the final-escape level, among others
      break;
  }
}

// Each reference is tested on its own, so a scene that lacks one part still gets the others
// switched on.
void SaveDataPrefs::enableLiorette() {
  if (OrlAni) OrlAni->setActive(true);
  if (Glazki) Glazki->setActive(true);
  if (enemigoORlV) enemigoORlV->setEnabled(true);
  if (voices) voices->setEnabled(true);
  if (enemigoAs) enemigoAs->setEnabled(true);
  if (enemigo) enemigo->setEnabled(true);
}

void SaveDataPrefs::On() {
  on = 1;
  guardar(ES_Claves::BanderaNivel, on);
}

void SaveDataPrefs::Off() {
  on = 0;
  guardar(ES_Claves::BanderaNivel, on);
}

void SaveDataPrefs::ClPrefs() {
  // Removing the key is not the same as storing 0: the next start finds nothing and keeps the
  // value the scene gives `on`. The current `on` does not change either.
  engine::StoredSettings::remove(ES_Claves::BanderaNivel);
  engine::StoredSettings::save();
}

void SaveDataPrefs::unchain() {
  // Nothing is switched on here. The new value counts when SyncronizeLevelsunch next runs, which
  // is still in this scene if the set-up wait has not ended.
  Unchained = 1;
  guardar(ES_Claves::Unchained, Unchained);
}

void SaveDataPrefs::TPPlayerToSecretRoof() { startRoutine(Teletransportar()); }

engine::Routine SaveDataPrefs::Teletransportar() {
  // The controller owns its object's position while enabled, so it is off while the player moves.
  if (Jgdr) Jgdr->setEnabled(false);
  if (Player && tpPoint) Player->transform().setPosition(tpPoint->transform().position());
  // The controller stays off for 0.1 s after the move, then takes over from the new position.
  co_await engine::Wait(kEsperaTeletransporte);
  if (Jgdr) Jgdr->setEnabled(true);
}

// Every way out of a scene sets the time scale back to 1: the pause leaves it at 0.
void SaveDataPrefs::toMainMenu() {
  engine::Time::setTimeScale(1);
  ES_EscenaCargando::CargarConPanel(ES_Escenas::Menu);
}

void SaveDataPrefs::toCellar() {
  engine::Time::setTimeScale(1);
  ES_EscenaCargando::CargarConPanel(ES_Escenas::Bodega);
}

void SaveDataPrefs::reloadScene() {
  engine::Time::setTimeScale(1);
  // Reloads the active scene directly, without the loading panel the other two exits use.
  world().loadScene(world().activeSceneIndex());
}
