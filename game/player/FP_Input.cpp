/*
 * Answers movement, look and button queries by forwarding them to the wired on-screen controls,
 * and switches between touch and desktop mode by the device used last. Enabled instances sit in a
 * shared list kept by onEnable() and onDisable(); a subsystem walks it at the start of the frame
 * and calls followDevice(), which updates UseMobileInput and applies it to the controls' group.
 */
#include "game/player/FP_Input.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/FP_Button.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"

static const engine::ComponentClass<FP_Input> registration("FP_Input", [](auto& c) {
  c.field("UseMobileInput", &FP_Input::UseMobileInput);
  c.field("mobileInputs", &FP_Input::mobileInputs);
  c.field("mobileControls", &FP_Input::mobileControls);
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

namespace {

std::vector<engine::Ref<FP_Input>>& activos() {
  static std::vector<engine::Ref<FP_Input>> list;
  return list;
}

// Between the input (10) and the UI event system (20).
class SeguirDispositivo : public engine::Subsystem {
 public:
  explicit SeguirDispositivo(engine::World&) {}
  void beginFrame() override {
    // Walks a copy, so that a component enabled or disabled during the loop cannot invalidate the
    // iteration.
    const auto copia = activos();
    for (const auto& r : copia)
      if (FP_Input* in = r.get()) in->followDevice();
  }
};
const engine::SubsystemClass<SeguirDispositivo> subsistema(15);

}  // namespace

void FP_Input::start() { mostrarControlesTactiles(); }

void FP_Input::onEnable() { activos().emplace_back(this); }

void FP_Input::onDisable() {
  // The same pass drops references whose component is gone, so the list does not collect dead
  // entries.
  std::erase_if(activos(), [this](const engine::Ref<FP_Input>& r) { return !r || r.get() == this; });
}

void FP_Input::followDevice() {
  const engine::InputDevice usado = engine::Input::lastDevice();
  // Acts only when the device changes, so a UseMobileInput value written by other code holds until
  // the player switches. A device that is neither of the two below is remembered but leaves the
  // flag as it was.
  if (usado != dispositivoVisto_) {
    dispositivoVisto_ = usado;
    if (usado == engine::InputDevice::Touch) UseMobileInput = true;
    if (usado == engine::InputDevice::KeyboardMouse) UseMobileInput = false;
  }
  // Applied on every call, not just on a device change, so that a flag written elsewhere also
  // reaches the group.
  mostrarControlesTactiles();
}

void FP_Input::mostrarControlesTactiles() {
  engine::CanvasGroup* g = mobileControls.get();
  if (!g) return;
  g->alpha = UseMobileInput ? 1.0f : 0.0f;
  g->interactable = UseMobileInput;
  g->blocksRaycasts = UseMobileInput;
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
  // Unlike run and jump, this reads the button's latched state, so crouching can last after the
  // finger lifts.
  return b && b->Toggle();
}

bool FP_Input::Reload() const {
  const FP_Button* b = mobileInputs.reloadButton.get();
  return b && b->OnRelease();
}
