#pragma once
// Canvas: the root of a tree of widgets drawn over the screen (overlay), on top of every camera.
//
// A root canvas (one with no Canvas above it) owns its RectTransform: it covers the whole screen,
// pivot in the middle, and maps one canvas unit to scale() pixels, so widgets keep their look on
// every screen size:
//   - ConstantPixelSize: scale() = scaleFactor;
//   - ScaleWithScreenSize: the scale that fits referenceResolution to the screen, blended between
//     fitting the width (matchWidthOrHeight 0) and the height (1) on a logarithmic scale, so that
//     0.5 on a screen twice as wide and as high as the reference gives 2.
// A Canvas below another one only groups widgets. Root canvases are drawn in increasing sortingOrder,
// equal orders in scene order; a disabled canvas draws nothing and catches no taps. A root canvas
// object should be a root of the scene (or under unscaled, unrotated parents).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1;                // ConstantPixelSize: pixels per canvas unit
  Vec2 referenceResolution{800, 600};  // ScaleWithScreenSize: the screen the layout was made for, pixels
  float matchWidthOrHeight = 0;         // ScaleWithScreenSize: 0 width ... 1 height

  bool isRootCanvas() const;
  // Pixels per canvas unit (for a nested canvas, that of its root).
  float scale() const;
  Canvas* rootCanvas();

  // Enabled root canvases on active objects, in drawing order (first drawn first).
  static std::vector<Canvas*> rootCanvases();
  // The enabled graphics of this canvas's tree on active objects, in drawing order: each object before
  // its children, children in sibling order, components in order; disabled nested canvases are skipped.
  void collectGraphics(std::vector<Graphic*>& out) const;
  // Lays out every RectTransform of every root canvas, parents first; a canvas tree in which nothing
  // changed since its last layout (the screen, the canvas's values, the scene's structure and
  // activity, rectangles and transforms in the tree) is left as it is.
  static void layoutAll();

 private:
  friend class RectTransform;
  void drive(RectTransform& rect) const;
  // What the last layout of this tree saw.
  struct Seen {
    int width = -1, height = -1;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 0, matchWidthOrHeight = 0;
    Vec2 referenceResolution{0};
    std::uint64_t structure = 0, activity = 0, rects = 0, pose = 0;
    bool operator==(const Seen&) const = default;
  };
  Seen laidOut_;
};

}  // namespace engine
