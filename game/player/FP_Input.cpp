#include "game/player/FP_Input.h"

#include "game/player/FP_Button.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"

static const engine::ComponentClass<FP_Input> registration("FP_Input", [](auto& c) {
  c.field("UseMobileInput", &FP_Input::UseMobileInput);
  c.field("mobileInputs", &FP_Input::mobileInputs);
});

void Inputs::describe(engine::StructFields<Inputs>& f) {
  f.field("moveJoystick", &Inputs::moveJoystick)
      .field("lookPad", &Inputs::lookPad)
      .field("runButton", &Inputs::runButton)
      .field("jumpButton", &Inputs::jumpButton)
      .field("crouchButton", &Inputs::crouchButton)
      .field("shotButton", &Inputs::shotButton)
      .field("reloadButton", &Inputs::reloadButton);
}

engine::Vec3 FP_Input::MoveInput() const {
  const FP_Joystick* stick = mobileInputs.moveJoystick.get();
  return stick ? stick->MoveInput() : engine::Vec3(0);
}

engine::Vec2 FP_Input::LookInput() const {
  const FP_Lookpad* pad = mobileInputs.lookPad.get();
  return pad ? pad->LookInput() : engine::Vec2(0);
}

engine::Vec2 FP_Input::ShotInput() const {
  const FP_Button* b = mobileInputs.shotButton.get();
  return b ? b->MoveInput() : engine::Vec2(0);
}

bool FP_Input::Shoot() const {
  const FP_Button* b = mobileInputs.shotButton.get();
  return b && b->IsPressed();
}

bool FP_Input::Run() const {
  const FP_Button* b = mobileInputs.runButton.get();
  return b && b->IsPressed();
}

bool FP_Input::Jump() const {
  const FP_Button* b = mobileInputs.jumpButton.get();
  return b && b->IsPressed();
}

bool FP_Input::Crouch() const {
  const FP_Button* b = mobileInputs.crouchButton.get();
  return b && b->Toggle();
}

bool FP_Input::Reload() const {
  const FP_Button* b = mobileInputs.reloadButton.get();
  return b && b->OnRelease();
}
