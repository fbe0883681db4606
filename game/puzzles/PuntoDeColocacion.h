#pragma once
// PuntoDeColocacion: the shared base of the puzzle spots of the later levels. The player uses a spot
// with the right carried item (or, for the final lock, once a scene event armed it); the spot is then
// done for good, withdraws its hand button and fires IEn at once; the scene binds whatever the level
// needs to its events. Each kind keeps only what differs: the item class it takes, whether the item is
// used up, and what Abrir does.
//
// A done spot ignores the hand action altogether: the pick-up key sends the action to whatever is in
// view, hand button or not, and a spot that took an item again would throw away an item another
// spot of the level still needs.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
}
class IT_Cartera;

class PuntoDeColocacion : public IT_Interactivo {
 public:
  // The hint of a spot used without its item, shared by the placement spots.
  inline static const std::string kPistaColocacion = "Aquí falta algo.";
  // The animator states the spots play by name.
  inline static const std::string kEstadoApertura = "Abrir";
  inline static const std::string kEstadoDesatornillar = "Desatornillar";
  inline static const std::string kEstadoSiguiente = "Siguiente";

  engine::Ref<engine::Animator> animator;  // optional
  bool _abierto = false;                   // done; nothing resets it
  std::string observacion = kPistaColocacion;
  engine::SceneEvent IEn;     // the moment the spot acts
  engine::SceneEvent IEnBef;  // `delay` seconds after WaitBeforeShow starts
  float delay = 0;            // seconds
  float delay2 = 0;           // seconds

  void Interaccionar(Accion accion, bool seSolto) override;

  // Waits `delay` seconds, then fires IEnBef once.
  engine::Routine WaitBeforeShow();
  // Waits `delay2` seconds, then the animator plays the follow-up state.
  engine::Routine WaitAnim();
  // The two routines as a scene starts them.
  void IniciarWaitBeforeShow() { startRoutine(WaitBeforeShow()); }
  void IniciarWaitAnim() { startRoutine(WaitAnim()); }

  void update() override;

 protected:
  // Whether the holder has the item this kind takes (exact class, carried or in use).
  virtual bool Acepta(const IT_Cartera& cartera) const = 0;
  // Whether the carried item is used up when the spot takes it.
  virtual bool Consume() const = 0;
  // Makes the spot act.
  virtual void Abrir() = 0;
  // Whether a use with the item also starts WaitBeforeShow (the spots of the second exit door and the
  // book spot start it from the use, the bolt spot from its Abrir).
  virtual bool EsperaAlUsar() const { return false; }

  // Marks the spot done: the hand withdrawn, recorded in the journal.
  void Resuelto();
  void Reproducir(const std::string& estado);
  // Counts one solved puzzle on the scene's second exit door; a warning when there is none.
  void ContarEnPuerta();
};
