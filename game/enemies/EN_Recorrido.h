#pragma once
// EN_Recorrido: an enemy's patrol points. The patrol state asks it for a random point; after a
// knock-down it puts the enemy back at a random patrol point that is not near the player (one point
// tried per frame), and a second later shows the body again and sends the enemy back to patrol.
//
// Every patrol point, each enemy's reappearance point and trap spot must stand on the navigation
// mesh: an enemy sent off the mesh would stand for good. The check runs before the first frame and
// logs an error naming each point that fails. Without patrol points the enemy patrols on the spot.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}
class EN_Enemigo;
class EN_EnemigoOrl;
class IKnowYouNerby;

class EN_Recorrido : public engine::Component {
 public:
  // How far (metres) a point may lie from the mesh and still count as on it.
  static constexpr float kAlcanceMalla = 0.5f;

  std::vector<engine::Ref<engine::SceneObject>> puntosRecorrido;
  engine::Ref<engine::SceneObject> kestraParent, kestraParentOrl;  // the bodies a knock-down hides

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<EN_EnemigoOrl> enemigoOrl;
  bool findPoint = false, findPointOrl = false;  // a respawn is pending
  engine::Ref<engine::SceneObject> chosenOne;
  engine::Ref<IKnowYouNerby> nerbyPoint;

  // A uniformly chosen patrol point.
  engine::Vec3 ObtenerPunto() const;
  void ObtenerPunto3() { findPoint = true; }
  void ObtenerPuntoOrl() { findPointOrl = true; }
  // The patrol point farthest from `origen` (the first of equals); the zero vector when none is
  // farther than 0.
  engine::Vec3 ObtenerPuntoMasLejano(const engine::Vec3& origen) const;

  // Names of the points (patrol points, reappearance and trap spots of the enemies) that stand off the
  // navigation mesh; each is also logged as an error.
  std::vector<std::string> ComprobarPuntos() const;

  void start() override;
  void update() override;

 private:
  engine::Routine someWait();
  engine::Routine someWaitA();
};
