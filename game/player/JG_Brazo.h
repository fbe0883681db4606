#pragma once
// JG_Brazo: the player's visible arm. It follows the camera (its position exactly, its rotation with
// a slight lag), shows the held item or a hand-fixed object standing for it, plays the item's hold
// pose on its animator, mirrors itself for the left hand, and eases up from a lowered pose whenever a
// new item is taken.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class Renderer;
class SceneObject;
}  // namespace engine
class IT_Recogible;

// The hand that holds an item.
enum class Lado { Derecho = 0, Izquierdo = 1 };

// The hold pose of one item (a specific object, or any object of the item's exact class).
struct JG_Brazo_Contenedor {
  std::string nombrePosicionAnimacion;  // the pose's state on the arm's animator
  engine::Ref<IT_Recogible> elemento;

  static void describe(engine::StructFields<JG_Brazo_Contenedor>& f);
};

// A hand-fixed object that stands for an item, with its hold pose.
struct JG_Brazo_Contenedor_Estaticos {
  std::string nombrePosicionAnimacion;
  engine::Ref<engine::SceneObject> objeto;

  static void describe(engine::StructFields<JG_Brazo_Contenedor_Estaticos>& f);
};

class JG_Brazo : public engine::Component {
 public:
  // The arm-object name meaning "show the item itself" (items pass it when they have no hand-fixed
  // object of their own).
  inline static const std::string kSinObjetoBrazo;

  engine::Ref<engine::Animator> animator;                    // hold poses, one state per item
  engine::Ref<engine::SceneObject> brazoAnimacion;           // what the ease-up moves
  engine::Ref<engine::SceneObject> brazoAnimado;             // the arm model, shown while something is held
  engine::Ref<engine::Renderer> skinnedMeshRenderer;         // the arm's mesh
  engine::Ref<engine::SceneObject> camara;                   // the camera the arm follows
  float suavidad = 10;                                       // rotation follow rate, per second
  engine::Ref<engine::Animator> animatorBrazoMovimiento;     // one-off arm motions
  engine::Vec3 posicionInicial{0};                           // the lowered pose the ease-up starts from (local)
  engine::Vec3 rotacionInicial{0};                           // degrees
  float velocidad = 5;                                       // ease-up rate, per second
  std::vector<JG_Brazo_Contenedor> brazoElementos;           // one entry per specific item object
  std::vector<JG_Brazo_Contenedor> brazoElementosRepetidos;  // one entry per item class
  std::vector<JG_Brazo_Contenedor_Estaticos> brazoObjetosEstaticos;

  // Shows the arm holding `elemento`, or, without an item, the hand-fixed object named `objetoBrazo`.
  // An item with no entry, or a name that matches no object, leaves the arm hidden.
  void Activar(IT_Recogible* elemento, Lado lado, const std::string& objetoBrazo);
  // Hides the arm model and every hand-fixed object.
  void Desactivar();
  void ReproducirAnimacion(const std::string& animacion);
  // Hides (true) or shows (false) the arm's mesh and the carried item's.
  void Escondido(bool estado);

  void start() override;
  void lateUpdate() override;

 private:
  engine::Routine AnimacionRotar();

  engine::Vec3 posicionReposo{0};
  engine::Quat rotacionReposo{1, 0, 0, 0};
  engine::RoutineHandle rutinaRotar;
};
