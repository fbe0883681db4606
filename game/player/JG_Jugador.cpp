/*
 * Ties the player's parts together: other code takes or releases lock reasons, and the set still
 * held decides whether the motor and the look run. A catch goes through Capturado, which ends what
 * the player was using before it takes the Captura lock, and then one of the death sequences
 * starts. Revival and vent moves both write the pose through Colocar, which works around the
 * character controller. The timed steps are a named call for the wake-up and a routine for the
 * vent.
 */
#include "game/player/JG_Jugador.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Canvas_Dinamico.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/PZ_3_Maquina.h"

// The names stand in the order of the MotivoBloqueo enumerators, so a reason added or moved there
// has to be added or moved here too.
static const engine::RegisterEnum<MotivoBloqueo> motivoNames({"Captura", "Dron", "Trampa", "Aparicion", "GiroMiedo",
                                                              "Escondite", "Escalera", "Conducto"});

static const engine::ComponentClass<JG_Jugador> registration("JG_Jugador", [](auto& c) {
  c.field("vision", &JG_Jugador::vision);
  c.field("brazo", &JG_Jugador::brazo);
  c.field("jugadorAnimacionMorir", &JG_Jugador::jugadorAnimacionMorir);
  c.field("enemigo", &JG_Jugador::enemigo);
  c.field("fp_Controller", &JG_Jugador::fp_Controller);
  c.field("fp_CameraLook", &JG_Jugador::fp_CameraLook);
  c.field("camaraJugador", &JG_Jugador::camaraJugador);
  c.field("audioListener", &JG_Jugador::audioListener);
  c.field("navMeshObstacle", &JG_Jugador::navMeshObstacle);
  c.field("audioJugador", &JG_Jugador::audioJugador);
  c.field("puntoResucitacion", &JG_Jugador::puntoResucitacion);
  c.field("camaraAnimator", &JG_Jugador::camaraAnimator);
  c.field("Muerto", &JG_Jugador::Muerto);
  c.field("Escondido", &JG_Jugador::Escondido);
  c.operation("Bloquear", &JG_Jugador::Bloquear);
  c.operation("Liberar", &JG_Jugador::Liberar);
  c.operation("BloquearMovimiento", &JG_Jugador::BloquearMovimiento);
  c.operation("DesbloquearMovimiento", &JG_Jugador::DesbloquearMovimiento);
  c.operation("BloquearMovimientoCap", &JG_Jugador::BloquearMovimientoCap);
  c.operation("DesbloquearMovimientoCap", &JG_Jugador::DesbloquearMovimientoCap);
  c.operation("DesactivarCamara", &JG_Jugador::DesactivarCamara);
  c.operation("ActivarCamara", &JG_Jugador::ActivarCamara);
  c.operation("Obstaculo", &JG_Jugador::Obstaculo);
  c.operation("Es_Atacado", &JG_Jugador::Es_Atacado);
  c.operation("Es_Atacado2", &JG_Jugador::Es_Atacado2);
  c.operation("Es_AtacadoOrl", &JG_Jugador::Es_AtacadoOrl);
  c.operation("Recolocar_Y_Despertar", &JG_Jugador::Recolocar_Y_Despertar);
  // invoke and cancelInvoke use this same string, so a rename has to reach all of them.
  c.operation("Reactivar", &JG_Jugador::Reactivar);
});

namespace {

// An empty reference is skipped, so a player set up without a listener or an obstacle can still be
// switched.
template <class T>
void habilitar(const engine::Ref<T>& c, bool enabled) {
  if (T* p = c.get()) p->setEnabled(enabled);
}

// Seconds of the vent move: the black screen holds, then fades; the hatch closes behind the player;
// he stays hidden a while after.
constexpr float kNegroConducto = 2;
constexpr float kFundidoConducto = 1;
constexpr float kEsperaCompuerta = 0.4f;
// Counted from the end of the hatch wait: 0.4 + 2.6 = 3 s, the same as 2 s of black plus 1 s of
// fade. Changing one of the four times alone breaks that match.
constexpr float kEsperaVisible = 2.6f;

// The reasons that take the look as well as the motor.
constexpr std::uint32_t kConMirada =
    (1u << static_cast<unsigned>(MotivoBloqueo::Captura)) | (1u << static_cast<unsigned>(MotivoBloqueo::Dron)) |
    (1u << static_cast<unsigned>(MotivoBloqueo::Aparicion)) | (1u << static_cast<unsigned>(MotivoBloqueo::Escondite)) |
    (1u << static_cast<unsigned>(MotivoBloqueo::Conducto));

}  // namespace

// A death sequence set in the scene wins over the search in the children. The player's camera is
// published both as his own and as the main one, the one that MouseScreenRayProvider reads.
// Without a scene state at this moment, nothing is published.
void JG_Jugador::awake() {
  if (!jugadorAnimacionMorir) jugadorAnimacionMorir = object().getComponentInChildren<JG_AnimacionMorir>(true);
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get()) {
    estado->camaraJugador = camaraJugador;
    estado->camaraPrincipal = camaraJugador;
    estado->audioListenerJugador = audioListener;
  }
}

// Reasons are bits, not counts: taking one twice holds it once, and a single Liberar drops it.
void JG_Jugador::Bloquear(MotivoBloqueo motivo) {
  motivos_ |= bit(motivo);
  Aplicar();
}

// The early return also keeps a stray release from reaching Aplicar, which would rewrite the motor
// and the look if something else had switched them directly.
void JG_Jugador::Liberar(MotivoBloqueo motivo) {
  if (!Bloqueado(motivo)) return;
  motivos_ &= ~bit(motivo);
  Aplicar();
}

// Example: Captura (bit 0) and Trampa (bit 2) make motivos_ 5, so the motor and the look are both
// off. Releasing Captura leaves 4, which is not in kConMirada: the look comes back while the motor
// stays off.
void JG_Jugador::Aplicar() {
  // Only a change is written: enabling the motor clears its input and velocity.
  const bool motor = motivos_ == 0, mirada = (motivos_ & kConMirada) == 0;
  if (FP_Controller* m = fp_Controller.get(); m && m->enabled() != motor) m->setEnabled(motor);
  if (FP_CameraLook* l = fp_CameraLook.get(); l && l->enabled() != mirada) l->setEnabled(mirada);
}

// Leaves the lock reasons alone: switching the view does not stop the player from moving.
void JG_Jugador::DesactivarCamara() {
  habilitar(camaraJugador, false);
  habilitar(audioListener, false);
}

void JG_Jugador::ActivarCamara() {
  habilitar(camaraJugador, true);
  habilitar(audioListener, true);
}

void JG_Jugador::Obstaculo(bool estado) { habilitar(navMeshObstacle, estado); }

// Capturado comes first, so the player is already frozen when the death sequence starts. It also
// cancels a pending Reactivar, which could otherwise set Reactivado again after it is cleared
// here.
void JG_Jugador::Es_Atacado() {
  Capturado();
  if (JG_AnimacionMorir* muerte = jugadorAnimacionMorir.get()) muerte->Reproducir();
  Reactivado = false;
}

void JG_Jugador::Es_Atacado2() {
  Capturado();
  if (JG_AnimacionMorir* muerte = jugadorAnimacionMorir.get()) muerte->Reproducir2();
  Reactivado = false;
}

void JG_Jugador::Es_AtacadoOrl() {
  Capturado();
  if (JG_AnimacionMorir* muerte = jugadorAnimacionMorir.get()) muerte->ReproducirOrl();
  Reactivado = false;
}

void JG_Jugador::Capturado() {
  // Once SinVidas holds, further catches are no longer counted, but the rest of the sequence still
  // runs.
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get(); estado && !estado->SinVidas()) estado->SumarVida();
  if (const IT_Cartera* cartera = IT_Cartera::cartera(); cartera && cartera->Contiene<DR_Dron>()) {
    // Whichever slot holds it: the drone is in use while driven, carried otherwise.
    DR_Dron* dron = cartera->Obtener_ElementoEnUso<DR_Dron>();
    if (!dron) dron = cartera->Obtener_ElementoEnCartera<DR_Dron>();
    // A drone that is merely carried is left as it is; just the one being driven is stopped.
    if (dron && dron->Usando()) dron->DejarDeManejar();
  }
  // Caught at the claw machine: the use ends first, so that the player's body, camera and on-foot
  // buttons are back before the death sequence.
  if (const IT_Cartera* cartera = IT_Cartera::cartera())
    if (PZ_3_Maquina* maquina = cartera->Obtener_ElementoEnUso<PZ_3_Maquina>(); maquina && maquina->EnUso())
      maquina->DejarDeUsar();
  // A wake-up left from an earlier revival would end this catch's wait for one.
  cancelInvoke("Reactivar");
  // Taken after the drone and the machine have ended: whatever they switch back on, this leaves
  // the motor and the look off. Other reasons stay held beside it.
  Bloquear(MotivoBloqueo::Captura);
  // Registered after the lock, so whoever reacts to the event finds the player already blocked.
  Eventos::Registrar(Eventos::Atrapado, &object());
}

// A null rotacion or angulosLocales leaves that part of the pose alone. If both were given, the
// local angles would win, as they are written last.
void JG_Jugador::Colocar(const engine::Vec3& posicion, const engine::Quat* rotacion,
                         const engine::Vec3* angulosLocales) {
  // The controller owns the position while enabled and takes a position written while it is off.
  engine::CharacterController* cc = object().getComponent<engine::CharacterController>();
  // Remembered so that a controller that was already off is not switched on by the move.
  const bool activo = cc && cc->enabled();
  if (activo) cc->setEnabled(false);
  transform().setPosition(posicion);
  if (rotacion) transform().setRotation(*rotacion);
  if (angulosLocales) transform().setLocalEulerAngles(*angulosLocales);
  if (activo) cc->setEnabled(true);
}

// Without a revival point the player stays where he is, but he still stands up and the wake-up is
// still scheduled. Reactivar sets just the flag: the Captura lock lasts until Liberar is called
// for it.
void JG_Jugador::Recolocar_Y_Despertar() {
  if (const engine::SceneObject* punto = puntoResucitacion.get()) {
    const engine::Quat rotacion = punto->transform().rotation();
    Colocar(punto->transform().position(), &rotacion, nullptr);
  }
  if (FP_Controller* motor = fp_Controller.get()) motor->Cancel_Crouch();
  invoke("Reactivar", kEsperaReactivar);
}

void JG_Jugador::Recolocar_Conducto(engine::Ref<engine::SceneObject> origen, engine::Ref<engine::SceneObject> final) {
  if (_recolocando) return;
  startRoutine(C_Recolocar_Conducto(std::move(origen), std::move(final)));
}

// The references are taken by value because the routine outlives the call that starts it;
// parameters held by reference could dangle after the first wait.
engine::Routine JG_Jugador::C_Recolocar_Conducto(engine::Ref<engine::SceneObject> origen,
                                                 engine::Ref<engine::SceneObject> final) {
  _recolocando = true;
  Escondido = true;
  if (UI_Canvas_Dinamico* pantalla = UI_Canvas_Dinamico::canvas_dinamico.get())
    pantalla->Aparecer(pantalla->fondoNegro, kNegroConducto, true, kFundidoConducto);

  // No wait lies between this and the matching Liberar, so the lock spans just the placement and
  // not the black screen.
  Bloquear(MotivoBloqueo::Conducto);
  if (const engine::SceneObject* salida = final.get()) {
    // The root takes only the yaw, which keeps the body upright, and the pitch goes to the head.
    // An exit with local yaw 90 and world pitch 20 gives the root (0, 90, 0) and the head (20, 0,
    // 0).
    const engine::Vec3 angulos(0, salida->transform().localEulerAngles().y, 0);
    Colocar(salida->transform().position(), nullptr, &angulos);
    // The head pivot is the root's first child; it takes the exit's pitch.
    if (transform().childCount() > 0)
      transform().child(0).setLocalEulerAngles({salida->transform().eulerAngles().x, 0, 0});
  }
  // Unlocking resets the motor's input and velocity and makes the look take its pitch from the head.
  Liberar(MotivoBloqueo::Conducto);

  co_await engine::Wait(kEsperaCompuerta);
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* sonidos = Sonidos::sonidos.get();
  // These are looked up after the wait, since objects can go away during it. The sound plays at
  // the entrance, so without `origen` there is no place for it and it is skipped.
  if (audio && sonidos && origen) {
    const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
    audio->ReproducirAudioEnPosicion(sonidos->cerrar_compuerta, origen->transform().position(), 1,
                                     estado ? estado->audioGlobal : nullptr);
  }
  _recolocando = false;

  co_await engine::Wait(kEsperaVisible);
  if (EN_Enemigo* e = enemigo.get())
    if (EN_Vision* v = e->vision.get()) v->_perderDeVista = false;
  Escondido = false;
}
