#pragma once
// FP_Joystick: the on-screen movement stick. A finger pressed on it drags the knob, which stays
// within dragRadius canvas units of the centre; the knob's offset over the radius is the stick's
// coordinates. Released, the knob returns to the centre within a few physics steps. Several fingers
// work at once: the stick takes pointer events only for the presses that land on it.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

// The opacity of the stick while idle and while held.
struct AlphaControll {
  float idleAlpha = 0.5f;
  float pressedAlpha = 1;

  static void describe(engine::StructFields<AlphaControll>& f);
};

class FP_Joystick : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::DragHandler,
                    public engine::PointerUpHandler,
                    public engine::InitializePotentialDragHandler {
 public:
  // A list of listeners that can be added and removed one by one.
  template <class... A>
  class Evento {
   public:
    using Id = int;
    Id add(std::function<void(A...)> listener) {
      listeners_.emplace_back(next_, std::move(listener));
      return next_++;
    }
    void remove(Id id) {
      std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void invoke(A... args) const {
      const auto copy = listeners_;  // a listener may remove itself
      for (const auto& l : copy) l.second(args...);
    }

   private:
    std::vector<std::pair<Id, std::function<void(A...)>>> listeners_;
    Id next_ = 1;
  };

  engine::Ref<engine::RectTransform> stick;  // the movable knob
  float returnRate = 15;                     // drag radii per second at which a released knob returns
  float dragRadius = 65;                     // canvas units
  AlphaControll colorAlpha;
  engine::Ref<engine::RectTransform> _canvas;  // the rectangle a touch is projected onto

  Evento<FP_Joystick&, engine::Vec2> OnStartJoystickMovement;
  Evento<FP_Joystick&, engine::Vec2> OnJoystickMovement;
  Evento<FP_Joystick&> OnEndJoystickMovement;

  // The knob's offset over dragRadius: each component in -1..1, the length at most 1.
  engine::Vec2 Coordinates() const;
  // (Coordinates.x, 0, Coordinates.y).
  engine::Vec3 MoveInput() const;
  // Moves the knob under the pointer, kept within dragRadius, and returns its offset in canvas units.
  engine::Vec2 GetJoystickOffset(const engine::PointerEventData& eventData);
  // Turns `transformToRotate` toward the stick's direction in the ground plane, by speed x frame time
  // of the way; nothing while the stick is centred.
  void Rotate(engine::Transform& transformToRotate, float speed) const;
  void Enable(bool enable) { inputEnabled = enable; }
  bool IsPressed() const { return pressed; }
  // Centres the knob at once; the press and the return are left as they are.
  void ReseteaarJoystick();

  void start() override;
  void fixedUpdate() override;
  void onPointerDown(engine::PointerEventData& eventData) override;
  void onDrag(engine::PointerEventData& eventData) override;
  void onPointerUp(engine::PointerEventData& eventData) override;
  // The knob follows the finger from its first pixel, with no drag threshold.
  void onInitializePotentialDrag(engine::PointerEventData& eventData) override;

 private:
  bool returning = false;
  bool pressed = false;
  bool inputEnabled = true;
  engine::Vec3 touchWorldPoint{0};
  engine::Vec2 knobOffset{0};
  engine::Ref<engine::CanvasGroup> group_;
};
