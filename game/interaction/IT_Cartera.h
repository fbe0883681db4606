#pragma once
// IT_Cartera: the scene's holder of the two things the player has: the carried item and the object he
// is working (the drone, the claw machine). It owns nothing; both slots are weak handles, so a slot
// whose object has been destroyed reads as empty everywhere.
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/interaction/IT_Interactivo.h"

class IT_Cartera : public engine::Component {
 public:
  // The holder of the current scene; a later holder replaces an earlier one.
  static IT_Cartera* cartera() { return cartera_.get(); }

  // The slots' objects, or null when empty or destroyed.
  IT_Interactivo* ElementoEnCartera() const { return elementoEnCartera_.get(); }
  IT_Interactivo* ElementoEnUso() const { return elementoEnUso_.get(); }

  void Asignar_ElementoEnCartera(IT_Interactivo* i) { elementoEnCartera_ = i; }
  void Asignar_ElementoEnUso(IT_Interactivo* i) { elementoEnUso_ = i; }
  void Quitar_ElementoEnCartera() { elementoEnCartera_.reset(); }
  void Quitar_ElementoEnUso() { elementoEnUso_.reset(); }
  // Clears both slots (the drone and the claw machine call it when the player lets go of them).
  void Vaciar();

  bool ContieneAlgo() const;
  // Whether either slot holds an object of exactly the run-time class of `i` (carried slot first).
  // A derived class does not count. An empty sample matches nothing.
  bool Contiene(const IT_Interactivo* i) const;
  // The same with the class T.
  template <class T>
  bool Contiene() const {
    return contiene(typeid(T));
  }

  // The slot's object as a T; null when the slot is empty or holds something that is not a T.
  template <class T>
  T* Obtener_ElementoEnCartera() const {
    return dynamic_cast<T*>(elementoEnCartera_.get());
  }
  template <class T>
  T* Obtener_ElementoEnUso() const {
    return dynamic_cast<T*>(elementoEnUso_.get());
  }

  void awake() override;

 private:
  bool contiene(const std::type_info& clase) const;

  inline static engine::Ref<IT_Cartera> cartera_;
  engine::Ref<IT_Interactivo> elementoEnCartera_;
  engine::Ref<IT_Interactivo> elementoEnUso_;
};
