#pragma once
// FP_Input: the one place the motor, the camera look and the hiding-spot camera read the on-screen
// controls from. It does not look at UseMobileInput itself; its readers choose between the touch
// controls and the desktop axes and keys by it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class FP_Button;
class FP_Joystick;
class FP_Lookpad;

// Wires the on-screen controls to the facade; any of them may be missing and then reads as released
// and zero.
struct Inputs {
  engine::Ref<FP_Joystick> moveJoystick;
  engine::Ref<FP_Lookpad> lookPad;
  engine::Ref<FP_Button> runButton;
  engine::Ref<FP_Button> jumpButton;
  engine::Ref<FP_Button> crouchButton;
  engine::Ref<FP_Button> shotButton;
  engine::Ref<FP_Button> reloadButton;

  static void describe(engine::StructFields<Inputs>& f);
};

class FP_Input : public engine::Component {
 public:
  bool UseMobileInput = true;  // true: touch controls; false: desktop axes, mouse and keys
  Inputs mobileInputs;

  // x strafe, z forward, each -1..1. A scene without a stick reads (0, 0, 0).
  engine::Vec3 MoveInput() const;
  // Pixels the look finger moved this frame.
  engine::Vec2 LookInput() const;
  // Pixels the finger on the shot button moved this frame.
  engine::Vec2 ShotInput() const;
  bool Shoot() const;   // shot button held
  bool Run() const;     // run button held
  bool Jump() const;    // jump button held
  bool Crouch() const;  // crouch button toggled on
  bool Reload() const;  // reload button let go this frame
};
