/*
 * Moves the player in and out of a hiding spot and runs the scare. The trigger volume offers the
 * hide button, its click leads to Entrar, and Entrar offers the leave button that leads to Salir.
 * Thump records whether he hides here and keeps hiding and uncovering paired. The scare is a
 * routine that reaches the other steps through flags: ready makes update turn the first child, and
 * Ataca makes fixedUpdate start the enemy's catch.
 */
#include "game/interaction/EC_Collider.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Vision.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<EC_Collider> registration("EC_Collider", [](auto& c) {
  c.field("vision", &EC_Collider::vision);
  c.field("Hide", &EC_Collider::Hide);
  c.field("unhide", &EC_Collider::unhide);
  c.field("killing", &EC_Collider::killing);
  c.field("Akilling", &EC_Collider::Akilling);
  c.field("hide", &EC_Collider::hide);
  c.field("Unhide", &EC_Collider::Unhide);
  c.field("Hespera", &EC_Collider::Hespera);
  c.field("Hesperaparent", &EC_Collider::Hesperaparent);
  c.field("blackBack", &EC_Collider::blackBack);
  c.field("AnimatorHespera", &EC_Collider::AnimatorHespera);
  c.operation("Entrar", &EC_Collider::Entrar);
  c.operation("Salir", &EC_Collider::Salir);
});

namespace {

void mostrar(const engine::Ref<engine::SceneObject>& o, bool activo) {
  if (engine::SceneObject* p = o.get()) p->setActive(activo);
}

// The button is a component, so the object that carries it is what gets switched.
void mostrar(const engine::Ref<engine::Button>& b, bool activo) {
  if (engine::Button* p = b.get()) p->object().setActive(activo);
}

// Takes a pointer to the member rather than the clip, so that the sound bank is read only after it
// is known to exist.
void sonar(const Sonidos::Clip Sonidos::*clip, const engine::Vec3& donde, float volumen) {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* sonidos = Sonidos::sonidos.get();
  if (!audio || !sonidos) return;
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(sonidos->*clip, donde, volumen, estado ? estado->audioGlobal : nullptr);
}

}  // namespace

void EC_Collider::awake() {
  jugadorEscena = world().findObjectOfType<JG_Jugador>(true);
  enemigoEscena = world().findObjectOfType<EN_Enemigo>(true);
  enemigoOrlEscena = world().findObjectOfType<EN_EnemigoOrl>(true);
  if (transform().childCount() > 0) primerHijo = &transform().child(0).object();
}

void EC_Collider::Escuchar(engine::Button* boton, int& id, void (EC_Collider::*op)()) {
  // An id other than 0 means we already listen; without this test a second entry into the volume
  // would add a second listener, and one click would call the operation twice.
  if (!boton || id != 0) return;
  // The listener keeps a Ref and looks the spot up at each click, doing nothing when the lookup
  // gives null.
  engine::Ref<EC_Collider> yo(this);
  id = boton->onClick.addListener([yo, op] {
    if (EC_Collider* spot = yo.get()) (spot->*op)();
  });
}

void EC_Collider::Callar(engine::Button* boton, int& id) {
  if (boton && id != 0) boton->onClick.removeListener(id);
  // Reset even when the button is gone, so that Escuchar can register again later.
  id = 0;
}

void EC_Collider::onTriggerEnter(engine::Collider& otro) {
  if (!otro.object().compareTag(ES_Tags::PresenciaJugador)) return;
  mostrar(hide, true);
  Escuchar(hide.get(), idHide_, &EC_Collider::Entrar);
}

void EC_Collider::onTriggerExit(engine::Collider& otro) {
  if (!otro.object().compareTag(ES_Tags::PresenciaJugador)) return;
  mostrar(hide, false);
  // The leave button stays ours while he hides: leaving the volume is not leaving the spot.
  Callar(hide.get(), idHide_);
}

void EC_Collider::onDisable() {
  // A spot switched off hears no button any more, shared or not.
  Callar(hide.get(), idHide_);
  Callar(Unhide.get(), idUnhide_);
}

void EC_Collider::Entrar() {
  if (Thump) return;  // already hiding here
  Thump = true;
  if (JG_Jugador* j = jugadorEscena.get()) j->Esconder(MotivoEscondido::Escondite);
  sonar(&Sonidos::agarrarObjeto_1, transform().position(), 0.15f);
  Eventos::Registrar(Eventos::Escondido, &object());
  Hide.invoke();
  mostrar(hide, false);
  Callar(hide.get(), idHide_);
  mostrar(Unhide, true);
  Escuchar(Unhide.get(), idUnhide_, &EC_Collider::Salir);
  const EN_Vision* v = vision.get();
  // The scare needs a sensor that has not lost sight of him at the moment of hiding; being seen
  // later does not start it. The handle keeps a second scare from starting while one still runs.
  if (v && !v->_perdidoDeVista && !susto_.running()) susto_ = startRoutine(TebePizda());
}

void EC_Collider::Salir() {
  // Salir can also come from the scene, the scare or update when nobody hides here. The old value
  // limits Descubrir and the log entry to a real departure, while the buttons are hidden and
  // unhide fires on every call.
  const bool estaba = Thump;
  Thump = false;
  if (estaba)
    if (JG_Jugador* j = jugadorEscena.get()) j->Descubrir(MotivoEscondido::Escondite);
  mostrar(hide, false);
  mostrar(Unhide, false);
  Callar(Unhide.get(), idUnhide_);
  if (estaba) Eventos::Registrar(Eventos::SalioDelEscondite, &object());
  unhide.invoke();
}

// Counted from hiding, the figure shows at 3 s, the black screen at 4.9 s, and the screen clears
// at 6.4 s.
engine::Routine EC_Collider::TebePizda() {
  co_await engine::Wait(kEsperaFigura);
  killing.invoke();
  mostrar(Hespera, true);
  if (engine::Animator* a = AnimatorHespera.get()) a->play(kEstadoSusto);
  ready = true;
  sonar(&Sonidos::Bedscreamer, transform().position(), 0.15f);

  co_await engine::Wait(kEsperaNegro);
  mostrar(blackBack, true);
  Ataca = true;
  mostrar(Hespera, false);
  Akilling.invoke();
  // Called while the screen is black, which covers the change back from the hiding view.
  Salir();

  co_await engine::Wait(kDuracionNegro);
  mostrar(blackBack, false);
}

void EC_Collider::update() {
  if (ready) {
    engine::SceneObject* hijo = primerHijo.get();
    const engine::SceneObject* mira = Hesperaparent.get();
    if (hijo && mira) hijo->transform().lookAt(mira->transform().position());
  }
  const EN_EnemigoOrl* orl = enemigoOrlEscena.get();
  // An attack by this enemy ends the hiding. Salir clears Thump, so the call is not repeated on
  // the next frame.
  if (Thump && orl && orl->_atacando) Salir();
}

void EC_Collider::fixedUpdate() {
  if (!Ataca) return;
  // Cleared before the start so that one request gives one catch. The routine is started on the
  // enemy, which makes the enemy, not this spot, its owner.
  Ataca = false;
  if (EN_Enemigo* e = enemigoEscena.get()) e->startRoutine(e->Atacar_Corrutina2());
}
