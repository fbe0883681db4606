#pragma once
// UI_Rareza_Skin: the row of rarity stars of the skin on show.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class UI_Rareza_Skin : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> estrellas;

  // Shows the first `rareza` stars and hides the rest (none for 0 or less).
  void AsignarRareza(int rareza);
};
