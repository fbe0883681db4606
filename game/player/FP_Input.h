#pragma once
// FP_Input: the one place the motor, the camera look and the hiding-spot camera read the on-screen
// controls from. Its queries do not look at UseMobileInput; its readers choose between the touch
// controls and the desktop axes and keys by it. The flag follows the player's hands: a finger on the
// screen chooses the touch controls, a key, a mouse button or a moved mouse the desktop ones (until
// then the scene's value holds). The touch controls' group is shown and catches taps only in touch
// mode, so that on the desktop the pointer reaches the game view through the look pad.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class CanvasGroup;
enum class InputDevice;
}  // namespace engine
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
  // The group over the touch controls (stick, look pad, their buttons); may be missing.
  engine::Ref<engine::CanvasGroup> mobileControls;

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

  void start() override;
  void onEnable() override;
  void onDisable() override;
  // Follows the device the player used last and shows or hides the touch controls by it. Runs for
  // every enabled FP_Input in the input step, after the input and before the UI event system reads
  // the pointers, so that the finger that chose touch mode already lands on controls that catch it.
  void followDevice();

 private:
  void mostrarControlesTactiles();
  engine::InputDevice dispositivoVisto_{};  // the device last followed (none at first)
};
