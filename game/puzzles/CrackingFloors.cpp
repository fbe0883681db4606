/*
 * Looks up both enemies once in awake, then answers each step of the player with a sound at once
 * and a delayed alert. The enemy references are checked separately, so a level with one enemy
 * still alerts that one.
 */
#include "game/puzzles/CrackingFloors.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"

static const engine::ComponentClass<CrackingFloors> registration("CrackingFloors", [](auto& c) {
  c.operation("AlertarAlEnemigo", &CrackingFloors::AlertarAlEnemigo);
});

void CrackingFloors::awake() {
  enemigoOrlEscena = world().findObjectOfType<EN_EnemigoOrl>(true);
  enemigoEscena = world().findObjectOfType<EN_Enemigo>(true);
}

void CrackingFloors::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag(ES_Tags::Jugador)) return;
  // A missing sound bank or an empty creak list skips the sound alone; the step is still recorded
  // and the enemies still alerted.
  if (const Sonidos* sonidos = Sonidos::sonidos.get(); sonidos && !sonidos->crackings.empty())
    engine::AudioSource::playClipAtPoint(Utilidades::Random(sonidos->crackings), transform().position(), kVolumen);
  Eventos::Registrar(Eventos::Crujido, &object());
  // The method is named by a string, so renaming it means changing this text and the registration
  // too.
  invoke("AlertarAlEnemigo", kEsperaAlerta);
}

void CrackingFloors::AlertarAlEnemigo() {
  // The noise is placed at the board, not at the player, who may have walked on during the delay.
  const engine::Vec3 aqui = transform().position();
  if (EN_EnemigoOrl* e = enemigoOrlEscena.get()) e->Ruido(aqui, EN_EnemigoOrl::EventoEspecialOrl::EscucharCrujido);
  if (EN_Enemigo* e = enemigoEscena.get()) e->Ruido(aqui, EN_Enemigo::EventoEspecial::EscucharCrujido);
}
