#pragma once
// FloatingUINew: the floating interaction icon of an interactive object: an image on the icon canvas
// that hovers over the object on screen while the object is ready (the sphere view probe marks it),
// closer to the player than half of d2, in front of the camera, and in plain sight of the player.
// Carryable items lower the flags when picked up and raise them when dropped.
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Renderer;
class SceneObject;
class Template;
}  // namespace engine
class SphereCast;

class FloatingUINew : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> objetoReferencia;  // the distance is measured to it
  std::shared_ptr<engine::Template> plantillaUI;      // the icon, made on the icon canvas at start
  engine::Ref<engine::Image> uiUse;                   // the icon's image
  engine::Ref<engine::CanvasGroup> canvasGroup;       // held, not used
  float d1 = 0;                                       // metres: the distance is clamped to [d1, d2]
  float d2 = 4;                                       // metres: the icon shows below d2 / 2
  float d3 = 0;                                       // not used
  bool Ready = true;                                  // the icon may show
  bool noHand = true;  // the object lies in the world; only then do the visibility callbacks move Ready
  engine::Ref<engine::Renderer> ObjItem;  // whose on-screen visibility gates Ready when MyRenderer is set
  bool MyRenderer = false;
  engine::Ref<SphereCast> Vision;
  engine::Ref<engine::SceneObject> canvass;     // the icon canvas
  float distanciaMaxima = 0;                    // recorded when the line to the player is blocked
  engine::Ref<engine::SceneObject> MainCamera;  // the line test runs to it
  float distanciaImpacto = 0;                   // the last line hit's distance, for inspection
  int layerMask = -1;                           // layers of the line test

  // Ready and the icon shown.
  void enableImage();
  // Neither ready nor in the world, and the icon hidden.
  void disableImage();
  void ActualizarVision(engine::SceneObject* t) { (void)t; }

  // Whether the icon is on screen now.
  bool Visible() const;

  void start() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  void mostrar(bool visible);
  engine::Ref<engine::SceneObject> icono_;  // the object made from plantillaUI
  bool avisado_ = false;                    // the missing canvas or player was reported once
};
