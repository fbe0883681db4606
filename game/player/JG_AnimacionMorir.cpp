/*
 * Runs the death sequence as a chain of routines. Comenzar numbers the catch and starts two of
 * them side by side: Mirar, which turns the rig until its flag drops, and Zoom or
 * Aumentar_Vision2, which ends by starting Desenlace. Desenlace then starts either Diecompl for
 * the end of the game or Mostrar_Hora for the revival. The numbered routines compare their number
 * with secuencia_ after their waits and leave when a later catch has raised it. Mirar obeys its
 * flag instead, and Mostrar_Hora is stopped through the hora_ handle.
 */
#include "game/player/JG_AnimacionMorir.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/EX_CopiarTransform_Eje_Y.h"
#include "game/core/Eventos.h"
#include "game/core/MS_MusicaPersecucion.h"
#include "game/core/ST_Audio.h"
#include "game/core/SaveDataPrefs.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Voces.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Canvas_Dinamico.h"

// The strings are the names the registry knows these members by, so they need not change when a
// C++ member is renamed. savestpre is left out because start() looks it up.
static const engine::ComponentClass<JG_AnimacionMorir> registration("JG_AnimacionMorir", [](auto& c) {
  c.field("jugador", &JG_AnimacionMorir::jugador);
  c.field("enemigo", &JG_AnimacionMorir::enemigo);
  c.field("enemigoOrl", &JG_AnimacionMorir::enemigoOrl);
  c.field("camaraJugador", &JG_AnimacionMorir::camaraJugador);
  c.field("joystick", &JG_AnimacionMorir::joystick);
  c.field("camaraAnimacion", &JG_AnimacionMorir::camaraAnimacion);
  c.field("copiarEjeY", &JG_AnimacionMorir::copiarEjeY);
  c.field("animator", &JG_AnimacionMorir::animator);
  c.field("texto", &JG_AnimacionMorir::texto);
  c.field("textoDop", &JG_AnimacionMorir::textoDop);
  c.field("OnEveryNewday", &JG_AnimacionMorir::OnEveryNewday);
  c.field("OnDiePolnostyu", &JG_AnimacionMorir::OnDiePolnostyu);
  c.field("OnDiePolnostyuSecret", &JG_AnimacionMorir::OnDiePolnostyuSecret);
  c.field("_percentEnding", &JG_AnimacionMorir::_percentEnding);
  c.operation("Reproducir", &JG_AnimacionMorir::Reproducir);
  c.operation("Reproducir2", &JG_AnimacionMorir::Reproducir2);
  c.operation("ReproducirOrl", &JG_AnimacionMorir::ReproducirOrl);
  c.operation("Reiniciar", &JG_AnimacionMorir::Reiniciar);
});

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A one-shot at a point, through the scene's pool and mixer group when there is one.
void sonar(const Clip& clip, const engine::Vec3& donde, float volumen) {
  // An empty clip is skipped here, so callers pass clips from the bank without testing them.
  if (!clip) return;
  if (ST_Audio* audio = ST_Audio::audio.get()) {
    const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
    audio->ReproducirAudioEnPosicion(clip, donde, volumen, estado ? estado->audioGlobal : nullptr);
  } else {
    engine::AudioSource::playClipAtPoint(clip, donde, volumen);
  }
}

// May be null; callers test the result before reading a clip or source from it.
Sonidos* banco() {
  return Sonidos::sonidos.get();
}

// Takes the action as a member pointer, so one null-tolerant helper serves both stop and play.
void fuente(const engine::Ref<engine::AudioSource>& s, void (engine::AudioSource::*op)()) {
  if (engine::AudioSource* a = s.get()) (a->*op)();
}

void volumen(const engine::Ref<engine::AudioSource>& s, float v) {
  if (engine::AudioSource* a = s.get()) a->volume = v;
}

template <class T>
void habilitar(const engine::Ref<T>& c, bool enabled) {
  if (T* p = c.get()) p->setEnabled(enabled);
}

void campoDeVision(const engine::Ref<engine::Camera>& c, float fov) {
  if (engine::Camera* cam = c.get()) cam->fieldOfView = fov;
}

// Does not clamp t. The loops below test t < 1 just before they call it, so the result stays
// between a and b.
float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// The lives text appears in the first colour. The two whites differ in alpha alone, so moving from
// one to the other changes only the opacity.
const engine::Color kColorTexto(0.925f, 0.925f, 0.925f, 0.925f);
const engine::Color kBlanco(1, 1, 1, 1);
const engine::Color kBlancoClaro(1, 1, 1, 0);

}  // namespace

// Fills only the references that are still empty, so what the scene sets wins. The player comes
// first because his camera and the first enemy are read from him.
void JG_AnimacionMorir::awake() {
  if (!jugador) jugador = object().getComponentInParent<JG_Jugador>(true);
  if (!copiarEjeY) copiarEjeY = object().getComponent<EX_CopiarTransform_Eje_Y>();
  if (!animator) animator = object().getComponent<engine::Animator>();
  if (!camaraAnimacion) camaraAnimacion = object().getComponentInChildren<engine::Camera>(true);
  if (const JG_Jugador* j = jugador.get()) {
    if (!camaraJugador) camaraJugador = j->camaraJugador;
    if (!enemigo) enemigo = j->enemigo;
  }
}

void JG_AnimacionMorir::start() {
  savestpre = world().findObjectOfType<SaveDataPrefs>();
  // Read before any zoom has changed it: the zoom-out returns to this value, and a later reading
  // could catch the camera halfway. Without a camera the default of 60 stays.
  if (const engine::Camera* c = camaraAnimacion.get()) campoVisionFinal = c->fieldOfView;
  // What lives outside the player: the stick of the HUD and the lives text of the dynamic layer.
  if (!joystick) {
    if (const JG_Jugador* j = jugador.get())
      if (const FP_Input* in = j->object().getComponent<FP_Input>()) joystick = in->mobileInputs.moveJoystick;
  }
  // Last resort, a search of the whole scene, made only when neither the scene nor the player's
  // input component gave a joystick.
  if (!joystick) joystick = world().findObjectOfType<FP_Joystick>(true);
  if (!texto)
    if (const UI_Canvas_Dinamico* capa = UI_Canvas_Dinamico::canvas_dinamico.get()) texto = capa->horaActual;
}

void JG_AnimacionMorir::Reproducir() {
  // Reproducir and Reproducir2 share this flag, so neither can restart the sequence while the rig
  // is turning to the first enemy. ReproducirOrl tests its own flag and can therefore supersede a
  // sequence of the first enemy.
  if (mirandoEnemigo) return;
  Comenzar(Muerte::Primero);
}

void JG_AnimacionMorir::Reproducir2() {
  if (mirandoEnemigo) return;
  Comenzar(Muerte::Rapida);
}

void JG_AnimacionMorir::ReproducirOrl() {
  if (mirandoEnemigoOrl) return;
  Comenzar(Muerte::Orl);
}

// Lowers only the first enemy's flag. secuencia_ is left alone, so a sequence already under way
// still counts as the current one.
void JG_AnimacionMorir::Reiniciar() {
  mirandoEnemigo = false;
  campoDeVision(camaraAnimacion, campoVisionFinal);
}

void JG_AnimacionMorir::Comenzar(Muerte muerte) {
  // Raising the counter is all it takes to cancel the earlier sequence: if that one holds 3 and
  // this catch makes the counter 4, its next Vigente(3) fails. The new routines carry their own
  // copy of the number.
  const std::uint64_t secuencia = ++secuencia_;
  if (UI_Canvas* barra = UI_Canvas::canvas.get()) barra->DesactivarBotones();
  if (FP_Joystick* stick = joystick.get()) stick->ReseteaarJoystick();
  // The look sets its flag in its first step, before the death routine begins.
  if (muerte == Muerte::Orl) {
    // The order of the two starts matters, above all for the quick death below: Aumentar_Vision2
    // lowers the flag at once, and a look started after it would raise the flag again and keep
    // turning the rig.
    startRoutine(Mirar_CorrutinaOrl());
    startRoutine(Aumentar_VisionOrl(secuencia));
  } else {
    startRoutine(Mirar_Corrutina());
    startRoutine(muerte == Muerte::Rapida ? Aumentar_Vision2(secuencia) : Aumentar_Vision(secuencia));
  }
}

// The conditional yields the member itself, not a copy, so the assignment lowers the very flag
// that Mirar is watching.
void JG_AnimacionMorir::Abandonar(Muerte muerte) {
  (muerte == Muerte::Orl ? mirandoEnemigoOrl : mirandoEnemigo) = false;
}

engine::Routine JG_AnimacionMorir::Mirar_Corrutina() {
  return Mirar(mirandoEnemigo, false);
}
engine::Routine JG_AnimacionMorir::Mirar_CorrutinaOrl() {
  return Mirar(mirandoEnemigoOrl, true);
}

// The flag is taken by reference to a member of this component, so that Zoom, Aumentar_Vision2,
// Abandonar or Reiniciar can end the loop from outside. The loop sees the change when it resumes
// on the next frame.
engine::Routine JG_AnimacionMorir::Mirar(bool& bandera, bool orl) {
  bandera = true;
  while (bandera) {
    // Looked up anew each frame, because the enemy may go away between frames; the rig then holds
    // its rotation while the loop waits on.
    const engine::Component* e = orl ? static_cast<const engine::Component*>(enemigoOrl.get()) : enemigo.get();
    if (e) {
      const engine::Vec3 objetivo = e->transform().position() + engine::Vec3(0, -0.1f, 0);
      const engine::Vec3 hacia = objetivo - transform().position();
      // Standing on the target point leaves no direction to look in, so the turn is skipped for
      // that frame.
      if (glm::length(hacia) > 1e-5f) {
        const engine::Quat mirar = engine::math::lookRotation(hacia, engine::math::up());
        // Covers a share of the remaining turn, not a fixed angle: at 60 frames per second that is
        // 25/60, about 0.42 of what is left each frame, so the turn starts fast and settles
        // softly.
        transform().setRotation(
            engine::math::nlerp(transform().rotation(), mirar, kRapidezMirar * engine::Time::deltaTime()));
      }
    }
    co_await engine::NextFrame();
  }
}

engine::Routine JG_AnimacionMorir::Aumentar_Vision(std::uint64_t secuencia) {
  return Zoom(Muerte::Primero, secuencia);
}
engine::Routine JG_AnimacionMorir::Aumentar_VisionOrl(std::uint64_t secuencia) {
  return Zoom(Muerte::Orl, secuencia);
}

engine::Routine JG_AnimacionMorir::Zoom(Muerte muerte, std::uint64_t secuencia) {
  const bool orl = muerte == Muerte::Orl;
  if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.get()) {
    // The rig follows the catching enemy's anchor.
    c->copiandoA = orl;
    c->copiando = !orl;
  }
  Sonidos* s = banco();
  if (s) {
    fuente(s->musicaAmbiente, &engine::AudioSource::stop);
    if (MS_MusicaPersecucion* m = s->musicaPersecucion.get()) m->Detener();
    fuente(s->sonidoFinal, &engine::AudioSource::play);
  }
  habilitar(camaraAnimacion, true);
  habilitar(camaraJugador, false);

  // The value is written before t advances, so the first frame shows 90 degrees and t = 0.5 gives
  // 67.5. The loop leaves once t reaches 1 without writing that end, hence the exact kZoomCerca
  // after it.
  for (float t = 0; t < 1;) {
    campoDeVision(camaraAnimacion, lerp(kZoomLejos, kZoomCerca, t));
    t += engine::Time::deltaTime() / kSegundosZoomIn;
    co_await engine::NextFrame();
    // This is the one exit that has to lower the flag, since the look is still running. From the
    // stab on the flag is already down, and the later exits simply return.
    if (!Vigente(secuencia)) {
      Abandonar(muerte);
      co_return;
    }
  }
  campoDeVision(camaraAnimacion, kZoomCerca);

  // The stab. The first enemy's rig stays where it is; the second enemy's keeps following him.
  if (orl) {
    mirandoEnemigoOrl = false;
  } else {
    mirandoEnemigo = false;
    if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.get()) c->copiando = false;
  }
  // The bank is fetched again after the waits, as the pointer taken before them may have gone
  // stale.
  if ((s = banco())) sonar(s->acuchillar, transform().position(), 1);
  if (engine::Animator* a = animator.get()) a->play(kEstadoAcuchillar);

  for (float t = 0; t < 1;) {
    campoDeVision(camaraAnimacion, lerp(kZoomCerca, campoVisionFinal, t));
    t += engine::Time::deltaTime() / kSegundosZoomOut;
    co_await engine::NextFrame();
    if (!Vigente(secuencia)) co_return;
  }

  if ((s = banco())) sonar(s->cuerpo_golpeando_suelo, transform().position(), 0.9f);
  if (UI_Canvas_Dinamico* capa = UI_Canvas_Dinamico::canvas_dinamico.get())
    capa->Aparecer(capa->fondoNegro, kNegroMuerte, true, kFundido);
  co_await engine::Wait(kEsperaCaida);
  if (!Vigente(secuencia)) co_return;
  // The black set at the fall holds for 6.5 s and the wait took 1.75, so the move to the revival
  // point and the camera changes start with about 4.75 s of black left.
  startRoutine(Desenlace(muerte, secuencia));
}

// Has no zoom and leaves both cameras as they are; the stab and the fall sound together, and the
// lives test follows 1.75 s after the catch.
engine::Routine JG_AnimacionMorir::Aumentar_Vision2(std::uint64_t secuencia) {
  if (Sonidos* s = banco()) {
    fuente(s->musicaAmbiente, &engine::AudioSource::stop);
    if (MS_MusicaPersecucion* m = s->musicaPersecucion.get()) m->Detener();
    fuente(s->sonidoFinal, &engine::AudioSource::play);
  }
  // The look has turned the rig by one step; it ends on the next frame.
  mirandoEnemigo = false;
  if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.get()) c->copiando = false;
  if (Sonidos* s = banco()) {
    sonar(s->acuchillar, transform().position(), 1);
    sonar(s->cuerpo_golpeando_suelo, transform().position(), 0.9f);
  }
  if (UI_Canvas_Dinamico* capa = UI_Canvas_Dinamico::canvas_dinamico.get())
    capa->Aparecer(capa->fondoNegro, kNegroMuerte, true, kFundido);
  co_await engine::Wait(kEsperaCaida);
  if (!Vigente(secuencia)) co_return;
  startRoutine(Desenlace(Muerte::Rapida, secuencia));
}

engine::Routine JG_AnimacionMorir::Desenlace(Muerte muerte, std::uint64_t secuencia) {
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  // Without a scene state the lives cannot be tested, and the sequence goes on to the revival.
  if (estado && estado->SinVidas()) {
    // The end of the game: the view stays as it is and the buttons stay hidden.
    if (UI_Canvas_Dinamico* capa = UI_Canvas_Dinamico::canvas_dinamico.get())
      capa->Aparecer(capa->fondoNegro, kNegroFinal, true, kFundido);
    startRoutine(Diecompl());
    if (EN_Enemigo* e = enemigo.get()) e->object().setActive(false);
    co_return;
  }

  // The revival.
  if (hora_) stopRoutine(hora_);
  hora_ = startRoutine(Mostrar_Hora());
  Sonidos* s = banco();
  JG_Jugador* j = jugador.get();
  if (s && j) sonar(s->suspenso_1, j->transform().position(), 1);
  if (s) {
    volumen(s->vocesAmbiente, 0.12f);
    volumen(s->musicaAmbiente, 0.1f);
    fuente(s->musicaAmbiente, &engine::AudioSource::play);
    if (MS_MusicaPersecucion* m = s->musicaPersecucion.get()) {
      m->volumen = 0;
      m->CambiarDeAudio();
      m->Reproducir();
    }
  }
  if (EN_Enemigo* e = enemigo.get())
    if (EN_Voces* v = e->voces.get()) v->_musicaActivada = false;
  if (j) {
    j->Recolocar_Y_Despertar();
    if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.get(); c && j->puntoResucitacion)
      c->AsignarTransform(j->puntoResucitacion->transform());
    // The head pivot faces the body's way (its local rotation, not its world rotation: the revival
    // point may be turned, and the look keeps the head's own yaw).
    if (j->transform().childCount() > 0) j->transform().child(0).setLocalRotation(engine::Quat(1, 0, 0, 0));
    Eventos::Registrar(Eventos::Revivido, &j->object());
  }
  // The zoom deaths get the player's camera back now, while the screen is still black; the death
  // camera goes off only after he has woken.
  if (muerte != Muerte::Rapida) habilitar(camaraJugador, true);

  if (!j) co_return;
  // The wait also ends when the sequence is superseded or the player is gone, since Reactivado
  // might then never come. The test after it tells these cases from a real awakening.
  co_await engine::Until([this, secuencia] {
    const JG_Jugador* jj = jugador.get();
    return !Vigente(secuencia) || !jj || jj->Reactivado;
  });
  if (!Vigente(secuencia) || !(j = jugador.get())) co_return;
  j->Liberar(MotivoBloqueo::Captura);
  co_await engine::Wait(kEsperaDespertar);
  if (!Vigente(secuencia)) co_return;

  habilitar(camaraAnimacion, false);
  if (EX_CopiarTransform_Eje_Y* c = copiarEjeY.get()) {
    c->copiando = muerte != Muerte::Orl;
    c->copiandoA = false;
  }
  // The quick death never turns this camera off, but a zoom death it superseded may have, and a
  // superseded sequence does not restore it.
  if (muerte == Muerte::Rapida) habilitar(camaraJugador, true);
  if (UI_Canvas* barra = UI_Canvas::canvas.get()) barra->ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);

  // Halfway through, at t = 0.5, the ambient voices are at 0.06.
  for (float t = 0; t < 1;) {
    if ((s = banco())) volumen(s->vocesAmbiente, lerp(0.12f, 0, t));
    t += engine::Time::deltaTime() / kSegundosVoces;
    co_await engine::NextFrame();
    if (!Vigente(secuencia)) co_return;
  }
}

engine::Routine JG_AnimacionMorir::Mostrar_Hora() {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  // Counts catches: at 2 the text reads "Noche 2", and at 5 textoDop appears with it. Without a
  // scene state the count is 0.
  const int vidas = estado ? estado->Vidas() : 0;
  const bool aviso = vidas == kCapturasAviso;
  if (engine::Text* t = texto.get()) {
    t->text = kPrefijoVidas + std::to_string(vidas);
    t->color = kColorTexto;
    t->setEnabled(true);
  }
  if (engine::Animator* a = animator.get()) a->play(kEstadoHora);
  if (engine::Text* t = textoDop.get(); t && aviso) {
    t->color = kColorTexto;
    t->setEnabled(true);
  }

  co_await engine::Wait(kEsperaNuevoDia);
  // Fires about 6.25 s after the fall (1.75 + 4.5), just before the 6.5 s of black run out.
  OnEveryNewday.invoke();

  // One progress for both texts: at five catches they take turns frame by frame.
  for (float t = 0; t < 1;) {
    // At t = 0.4 the alpha is 0.6. With both texts showing, each is written every other frame, yet
    // the fade still lasts 1.25 s because both steps advance the same t.
    if (engine::Text* x = texto.get()) x->color = kBlanco + (kBlancoClaro - kBlanco) * t;
    t += engine::Time::deltaTime() / kSegundosTexto;
    co_await engine::NextFrame();
    if (aviso) {
      if (engine::Text* x = textoDop.get()) x->color = kBlanco + (kBlancoClaro - kBlanco) * t;
      t += engine::Time::deltaTime() / kSegundosTexto;
      co_await engine::NextFrame();
    }
  }
  habilitar(texto, false);
  habilitar(textoDop, false);
}

engine::Routine JG_AnimacionMorir::Diecompl() {
  const float r = engine::Random::value();
  const SaveDataPrefs* prefs = savestpre.get();
  // The secret end needs both a lucky draw and Unchained at 1: with _percentEnding at 0.25, a draw
  // of 0.1 passes and 0.25 does not. The choice is settled before the wait and carried across it
  // as a plain bool.
  const bool secreto = r < _percentEnding && prefs && prefs->Unchained == 1;
  co_await engine::Wait(kEsperaFin);
  Eventos::Registrar(Eventos::FinDelJuego, jugador ? &jugador->object() : &object(), secreto ? "secret" : "normal");
  (secreto ? OnDiePolnostyuSecret : OnDiePolnostyu).invoke();
}
