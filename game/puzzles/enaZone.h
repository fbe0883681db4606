#pragma once
// enaZone: switches an object on whenever the player walks into this trigger (never off).
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

class enaZone : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> EnableyshiyObject;
  std::string texto = "Zona";  // not read

  void onTriggerEnter(engine::Collider& other) override;
};
