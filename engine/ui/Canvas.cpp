/*
 * Sizes root canvases to the screen, lays out the rects below them and gathers their graphics for
 * drawing. A canvas with another one above it takes its scale from the outermost. layoutAll()
 * compares a snapshot of what the layout depends on with the one stored after the last pass, and
 * skips canvases where nothing changed or moved.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const RegisterEnum<CanvasScaleMode> scaleModeNames({"ConstantPixelSize", "ScaleWithScreenSize"});

const ComponentClass<Canvas> registration("Canvas", [](auto& c) {
  c.field("sortingOrder", &Canvas::sortingOrder);
  c.field("scaleMode", &Canvas::scaleMode);
  c.field("scaleFactor", &Canvas::scaleFactor, Range::above(0));
  c.field("referenceResolution", &Canvas::referenceResolution);
  c.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
});

// Keeps the scale above zero, since drive() divides the screen size by it.
constexpr float kMinimumScale = 1e-4f;

// Adds an object's own graphics before those of its children. A disabled nested canvas hides its
// whole subtree; the starting canvas is not tested, as rootCanvases() lists only enabled ones.
void collect(const SceneObject& o, std::vector<Graphic*>& out, bool isRoot) {
  if (!o.activeInHierarchy()) return;
  if (!isRoot)
    if (const Canvas* nested = o.getComponent<Canvas>(); nested && !nested->enabled()) return;
  for (Graphic* g : o.getComponents<Graphic>())
    if (g->enabled()) out.push_back(g);
  for (const auto& child : o.children()) collect(*child, out, false);
}

// Parents are laid out before their children. Inactive subtrees are skipped, and the activity
// count in layoutAll() brings them in once they are activated.
void layoutTree(const SceneObject& o) {
  if (!o.activeInHierarchy()) return;
  if (const RectTransform* r = o.getComponent<RectTransform>()) r->layout();
  for (const auto& child : o.children()) layoutTree(*child);
}

// The whole tree, not only the marked part: a subtree moved in from elsewhere may carry marks
// below a parent without one.
void clearMoved(SceneObject& o) {
  o.clearDescendantMoved();
  for (const auto& child : o.children()) clearMoved(*child);
}

}  // namespace

// A disabled canvas higher up still counts, so the one below it does not become a root.
bool Canvas::isRootCanvas() const {
  for (const SceneObject* o = object().parent(); o; o = o->parent())
    if (o->getComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // Runs to the top without stopping at the first match, so the outermost canvas wins.
  for (SceneObject* o = object().parent(); o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scale() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root != this) return root->scale();
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, kMinimumScale);
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) return 1.0f;
  const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blends the two ratios as logarithms, so that double and half cancel out: with width at 2 times
  // the reference, height at 0.5 times and match 0.5, w is 1, h is -1 and the scale is 1, where a
  // plain average would give 1.25.
  return std::max(std::exp2(w + (h - w) * match), kMinimumScale);
}

void Canvas::drive(RectTransform& rect) const {
  const float s = scale();
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  rect.anchorMin_ = rect.anchorMax_ = Vec2(0);
  rect.pivot_ = Vec2(0.5f);
  // The size is in canvas units but the position in pixels: a 1920x1080 screen at scale 2 gives a
  // 960x540 rect, centred at (960, 540) with local scale 2.
  rect.sizeDelta_ = screen / s;
  rect.anchoredPosition_ = screen * 0.5f;
  Transform& t = rect.transform();
  const Vec3 centre(screen * 0.5f, 0);
  // The transform is written only where it differs, so a canvas already in place is left alone.
  if (t.position() != centre) t.setPosition(centre);
  if (t.rotation() != Quat(1, 0, 0, 0)) t.setRotation(Quat(1, 0, 0, 0));
  if (t.localScale() != Vec3(s)) t.setLocalScale(Vec3(s));
  rect.applied_ = Vec2(t.localPosition());
  rect.laidOut_ = true;
}

std::vector<Canvas*> Canvas::rootCanvases() {
  std::vector<Canvas*> out;
  World* w = World::currentOrNull();
  if (!w) return out;
  // The first canvas of each object speaks for it.
  for (Canvas* c : w->enabledComponents<Canvas>())
    if (c->object().getComponent<Canvas>() == c && c->isRootCanvas()) out.push_back(c);
  // Stable, so canvases with equal sortingOrder stay in scene order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::collectGraphics(std::vector<Graphic*>& out) const { collect(object(), out, true); }

void Canvas::layoutAll() {
  World* w = World::currentOrNull();
  if (!w) return;
  for (Canvas* c : rootCanvases()) {
    Seen now;
    now.width = Screen::width();
    now.height = Screen::height();
    now.scaleMode = c->scaleMode;
    now.scaleFactor = c->scaleFactor;
    now.matchWidthOrHeight = c->matchWidthOrHeight;
    now.referenceResolution = c->referenceResolution;
    now.structure = w->structureVersion();
    now.activity = w->activityVersion();
    // This count and the two above are not per canvas, so a change under one canvas lays out the
    // others again too.
    now.rects = RectTransform::changes();
    now.pose = c->transform().version();
    if (now == c->laidOut_ && !c->object().descendantMoved()) continue;
    layoutTree(c->object());
    // The layout's own writes are part of what it leaves behind.
    clearMoved(c->object());
    // Read again because the layout itself may have moved these; with the earlier values the next
    // call would see a difference and repeat the layout for nothing.
    now.pose = c->transform().version();
    now.rects = RectTransform::changes();
    c->laidOut_ = now;
  }
}

}  // namespace engine
