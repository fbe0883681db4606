/*
 * Fires the shotgun and passes the hit on to whatever was struck. Interaccionar lets a press
 * through to Disparar only while Cargada is set; Disparar spends the load, casts one ray from the
 * camera and chooses the reaction by the tag of the object hit. The arm gesture and the sound
 * follow whether or not anything was hit.
 */
#include "game/puzzles/PZ_5_Arma.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/ORL_Ragdoll.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/puzzles/BrokeChain.h"
#include "game/puzzles/PZ_5_LanzarHueso.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/TamsineBonesPizda.h"

static const engine::ComponentClass<PZ_5_Arma> registration("PZ_5_Arma", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("Cargada", &PZ_5_Arma::Cargada);
  c.field("camaraJugador", &PZ_5_Arma::camaraJugador);
  c.field("enemigoRagdoll", &PZ_5_Arma::enemigoRagdoll);
  c.field("enemigoRagdollA", &PZ_5_Arma::enemigoRagdollA);
  c.field("audioSource", &PZ_5_Arma::audioSource);
});

void PZ_5_Arma::onEnable() { VisibleParaMano = true; }

void PZ_5_Arma::Interaccionar(Accion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // The release of the button is ignored, so one press gives at most one shot.
  if (accion == Accion::Disparar && !seSolto && Cargada) Disparar();
}

void PZ_5_Arma::Recoger(const std::string& ObjetoBrazo) {
  IT_Recogible::Recoger(ObjetoBrazo);
  if (UI_Canvas* barra = UI_Canvas::canvas.get()) barra->ActivarBotones({Accion::Disparar}, false);
}

void PZ_5_Arma::Disparar() {
  // Cleared before anything else, so a miss, an absent camera or a dead player still uses up the
  // load.
  Cargada = false;
  Eventos::Registrar(Eventos::Disparo, &object());
  // May be null: the ray then still counts, but there is no arm to animate. With a dead player the
  // hit is discarded, while gesture and sound still play.
  JG_Jugador* j = jugador.get();
  if (const engine::SceneObject* camara = camaraJugador.get()) {
    const engine::Vec3 origen = camara->transform().position();
    const engine::Vec3 direccion = camara->transform().forward();
    // Objects on other layers do not stop the ray. One on these layers with none of the tags
    // tested below takes the shot without reacting, and so shields what is behind it.
    const int mascara =
        engine::Layers::mask({ES_Tags::Estatico.c_str(), ES_Tags::Estatico_F.c_str(), ES_Tags::Interactivo.c_str(),
                              ES_Tags::Interactivo_C.c_str(), ES_Tags::Hueso.c_str()});
    engine::RaycastHit golpe;
    // Trigger volumes (door zones, enemy senses) are no targets: the ray goes through them.
    if (engine::Physics::raycast(origen, direccion, golpe, kAlcance, mascara, engine::QueryTriggers::Ignore) &&
        !(j && j->Muerto)) {
      engine::SceneObject& tocado = golpe.collider->object();
      // The body goes into ragdoll first and the bone is pulled second, so the tug acts on an
      // enemy that is already falling.
      if (tocado.compareTag(ES_Tags::Hueso)) {
        if (EN_Ragdoll* r = enemigoRagdoll.get()) r->Activar_Ragdoll();
        if (auto* hueso = tocado.getComponent<PZ_5_LanzarHueso>())
          hueso->Disparar(origen, direccion, kFuerzaHueso, golpe.point);
      } else if (tocado.compareTag(ES_Tags::CadenaRompible)) {
        if (auto* cadena = tocado.getComponent<BrokeChain>()) cadena->EvSh();
      }
      // The second kind of bone has its own tag, ragdoll and bone component, but gets the same
      // pull.
      if (tocado.compareTag(ES_Tags::HuesoOrl)) {
        if (ORL_Ragdoll* r = enemigoRagdollA.get()) r->Activar_Ragdoll();
        if (auto* hueso = tocado.getComponent<TamsineBonesPizda>())
          hueso->Disparar(origen, direccion, kFuerzaHueso, golpe.point);
      }
    }
  }
  if (j)
    if (JG_Brazo* brazo = j->brazo.get()) {
      // The animator is reset before the gesture is requested; the other way round the reset could
      // wipe the new animation.
      if (engine::Animator* a = brazo->animatorBrazoMovimiento.get()) a->rebind();
      brazo->ReproducirAnimacion(PZ_Textos::GestoDisparo);
    }
  if (engine::AudioSource* s = audioSource.get())
    if (const Sonidos* banco = Sonidos::sonidos.get())
      Utilidades::Reproducir(*s, banco->escopeta_disparo, kVolumen, false);
}
