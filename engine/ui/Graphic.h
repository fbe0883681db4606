#pragma once
// Graphic: the base of everything a canvas draws (images, texts). `enabled` shows and hides it;
// `raycastTarget` makes it catch taps for the event system, whatever its colour or alpha (a fully
// transparent image still catches them: invisible touch areas rely on that).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // A second colour multiplied into `color` when drawn, set by the colour transitions of buttons and
  // other controls, so that they never overwrite the colour the game gives the graphic.
  const Color& tint() const { return tint_; }
  void setTint(const Color& c) { tint_ = c; }
  // What the renderer draws: color times tint, alpha also times the canvas groups' alpha.
  Color drawnColor() const;

 protected:
  Graphic() = default;

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace engine
