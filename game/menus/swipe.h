#pragma once
// swipe: the level list's page selector, on the object whose children are the pages. The pages lie
// at evenly spaced positions from 0 (first) to 1 (last) along the list's scroll bar; while the
// pointer is up the bar eases to the page whose band holds `scroll_pos`, and that page and its
// indicator grow while the others shrink. A tap on a page button glides the list there for a second.
// A list of fewer than two pages has no positions: it never snaps nor highlights.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}

class swipe : public engine::Component {
 public:
  static constexpr float kDuracionDeslizar = 1.0f;  // seconds of a glide after a tap
  static constexpr float kPasoAjuste = 0.1f;        // share of the remaining way per frame

  std::vector<engine::Color> colors{{1, 1, 1, 0.4f}, {1, 1, 1, 1}};  // other pages', centred page's indicator
  engine::Ref<engine::SceneObject> scrollbar;
  engine::Ref<engine::SceneObject> imageContent;
  float scroll_pos = 0;  // the list position the selector aims at, 0 (first page) to 1 (last)
  std::vector<float> posiciones;
  bool deslizando = false;
  float time = 0;
  engine::Ref<engine::Button> botonPulsado;
  std::int32_t btnNumber = 0;
  float scaleImages = 1;

  void update() override;

  void WhichBtnClicked(engine::Ref<engine::Button> btn);

  // The page whose band (its position ± half a step, open at both ends) holds `valor`; -1 for none.
  int PaginaEn(float valor) const;
};
