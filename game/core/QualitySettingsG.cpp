/*
 * Stores the picked quality index and, at scene start, turns the stored index into a platform
 * level and scene events. The button operations go through Guardar, which touches neither
 * `quailityIndex` nor the platform; Synchr is the one place that applies anything.
 */
#include "game/core/QualitySettingsG.h"

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Escenas.h"

static const engine::ComponentClass<QualitySettingsG> registration("QualitySettingsG", [](auto& c) {
  c.field("quailityIndex", &QualitySettingsG::quailityIndex);
  c.field("OnLowSup", &QualitySettingsG::OnLowSup);
  c.field("OnLow", &QualitySettingsG::OnLow);
  c.field("OnMed", &QualitySettingsG::OnMed);
  c.field("OnHigh", &QualitySettingsG::OnHigh);
  c.field("Onultra", &QualitySettingsG::Onultra);
  c.field("OnNoultra", &QualitySettingsG::OnNoultra);
  c.operation("SuperLow", &QualitySettingsG::SuperLow);
  c.operation("Low", &QualitySettingsG::Low);
  c.operation("Middle", &QualitySettingsG::Middle);
  c.operation("High", &QualitySettingsG::High);
  c.operation("Ultra", &QualitySettingsG::Ultra);
  c.operation("Synchr", &QualitySettingsG::Synchr);
});

void QualitySettingsG::start() { Synchr(); }

void QualitySettingsG::Guardar(std::int32_t indice) {
  engine::StoredSettings::setInt(ES_Claves::Calidad, indice);
  engine::StoredSettings::save();
}

void QualitySettingsG::SuperLow() { Guardar(0); }
void QualitySettingsG::Low() { Guardar(1); }
void QualitySettingsG::Middle() { Guardar(3); }
void QualitySettingsG::High() { Guardar(4); }
void QualitySettingsG::Ultra() { Guardar(5); }

void QualitySettingsG::Synchr() {
  // Without a stored choice, the index set in the scene is used.
  if (engine::StoredSettings::has(ES_Claves::Calidad))
    quailityIndex = engine::StoredSettings::getInt(ES_Claves::Calidad);
  const engine::SceneEvent* reaccion = nullptr;
  switch (quailityIndex) {
    case 0:
      reaccion = &OnLowSup;
      break;
    case 1:
      reaccion = &OnLow;
      break;
    case 3:
      reaccion = &OnMed;
      break;
    case 4:
      reaccion = &OnHigh;
      break;
    case 5:
      // Level 5 leaves early so that OnNoultra does not fire with Onultra.
      engine::Quality::setLevel(5);
      Onultra.invoke();
      return;
    // An index of 2 leaves even the platform level as it was.
    default:  // 2 and anything else: nothing changes
      return;
  }
  // Every case that gets here has set `reaccion`; a new case must do so too, or the last line
  // dereferences null. Stored 3 gives level 3, then OnNoultra, then OnMed.
  engine::Quality::setLevel(quailityIndex);
  OnNoultra.invoke();
  reaccion->invoke();
}
