/*
 * Drives the lever through two flags that only go from false to true. A use without a battery
 * shows the hint, a use with one places it, and the next use pulls the lever, opens the bolted
 * door and schedules the door's sound.
 */
#include "game/puzzles/PZ_Palanca.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_Bateria.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_Palanca> registration("PZ_Palanca", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("puerta", &PZ_Palanca::puerta);
  c.field("animator", &PZ_Palanca::animator);
  c.field("bateria", &PZ_Palanca::bateria);
  c.field("audioSourcePuerta", &PZ_Palanca::audioSourcePuerta);
  c.operation("ReproducirSonido", &PZ_Palanca::ReproducirSonido);
});

namespace {

// The lever's own sounds are the engine's play-at-point one-shots, outside the sound pool.
void sonarEnPunto(Sonidos::Clip Sonidos::*clip, const engine::Vec3& posicion, float volumen) {
  if (const Sonidos* banco = Sonidos::sonidos.get(); banco && banco->*clip)
    engine::AudioSource::playClipAtPoint(banco->*clip, posicion, volumen);
}

}  // namespace

void PZ_Palanca::start() { pista = PZ_Textos::PalancaSinBateria; }

// The button stays lit even before a battery is placed, so the player can try the lever and get
// the hint.
void PZ_Palanca::update() { VisibleParaMano = !bajada; }

void PZ_Palanca::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  IT_Cartera* cartera = IT_Cartera::cartera();
  const bool conBateria = cartera && cartera->Contiene<PZ_Bateria>();
  // Placing the battery returns at once, so the pull takes a separate press. cartera cannot be
  // null inside this block because conBateria already required it. Once the box is filled, another
  // carried battery is not consumed and the press goes on to the pull.
  if (conBateria && !bateriaColocada) {
    if (auto* llevado = cartera->Obtener_ElementoEnCartera<IT_Recogible>()) llevado->Suprimir();
    if (engine::SceneObject* b = bateria.get()) b->setActive(true);
    sonarEnPunto(&Sonidos::colocarObjeto, transform().position(), 0.3f);
    bateriaColocada = true;
    Eventos::Registrar(Eventos::BateriaColocada, &object());
    return;
  }
  if (!bateriaColocada) {
    Puzles::Pista(pista);
    return;
  }
  // A lowered lever stops here; otherwise each press would replay the animation, reopen the door
  // and record the event again.
  if (bajada) return;
  if (engine::Animator* a = animator.get()) a->play(PZ_Textos::EstadoBajarPalanca);
  if (IT_Puerta* p = puerta.get()) p->Abrir_PuertaConCerrojo();
  // The string must stay equal to the operation name registered above.
  invoke("ReproducirSonido", kEsperaSonidoPuerta);
  sonarEnPunto(&Sonidos::bajar_palanca, transform().position(), 0.2f);
  bajada = true;
  Eventos::Registrar(Eventos::PalancaBajada, &object());
}

void PZ_Palanca::ReproducirSonido() {
  if (engine::AudioSource* s = audioSourcePuerta.get()) s->play();
}
