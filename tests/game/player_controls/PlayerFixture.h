#pragma once
// A player built in code the way the scenes build him (root with capsule, input, footsteps, motor,
// camera look and quick turn; head pivot and camera below), a touch HUD with a look pad, a stick and
// a run button, and static boxes to stand on. The screen is 1280 x 720 and the HUD's canvas maps one
// unit to one pixel.
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ES_Tags.h"
#include "game/player/FP_Button.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"
#include "tests/support/EngineFixture.h"

// The object height of a 2 m capsule (skin 0.08 m) standing on y = 0.
inline constexpr float kDePie = 1.08f;

class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    engine::Screen::setSize(1280, 720);
    FP_FastTurn::turn = false;
  }

  // A static box on the layer of static geometry.
  engine::SceneObject& solid(const std::string& name, engine::Vec3 center, engine::Vec3 size,
                             const std::string& tag = ES_Tags::Suelo, engine::Vec3 angles = engine::Vec3(0)) {
    engine::SceneObject& o = make(name);
    o.setTag(tag);
    o.setLayer(engine::Layers::nameToLayer(ES_Tags::Estatico));
    o.setStatic(true);
    o.transform().setPosition(center);
    o.transform().setEulerAngles(angles);
    o.addComponent<engine::BoxCollider>().size = size;
    return o;
  }
  engine::SceneObject& floor() { return solid("Suelo", {0, -0.5f, 0}, {80, 1, 80}); }

  struct Player {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* head = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::CharacterController* capsule = nullptr;
    FP_Input* input = nullptr;
    FP_FootSteps* steps = nullptr;
    FP_Controller* motor = nullptr;
    FP_CameraLook* look = nullptr;
    FP_FastTurn* turn = nullptr;
    engine::Vec3 position() const { return root->transform().position(); }
  };
  // Built inactive and switched on once wired, as a scene file wakes its objects; `wire` adds and
  // sets further components before the root wakes.
  Player player(engine::Vec3 at = {0, kDePie, 0}, bool touch = true,
                const std::function<void(Player&)>& wire = nullptr) {
    Player p;
    p.root = &make("Jugador");
    p.root->setActive(false);
    p.root->setTag(ES_Tags::Jugador);
    p.root->transform().setPosition(at);
    p.head = &make("Cabeza", p.root);
    p.head->transform().setLocalPosition({0, 0.75f, 0});
    p.camera = &make("Camara", p.head);
    p.camera->addComponent<engine::Camera>();
    p.capsule = &p.root->addComponent<engine::CharacterController>();
    p.root->addComponent<engine::AudioSource>().playOnAwake = false;
    p.input = &p.root->addComponent<FP_Input>();
    p.input->UseMobileInput = touch;
    p.steps = &p.root->addComponent<FP_FootSteps>();
    p.motor = &p.root->addComponent<FP_Controller>();
    p.look = &p.root->addComponent<FP_CameraLook>();
    p.look->PlayerHead = p.head;
    p.look->headBob.MainCamera = p.camera;
    p.turn = &p.root->addComponent<FP_FastTurn>();
    if (hud_.stick) p.input->mobileInputs.moveJoystick = hud_.stick;
    if (hud_.pad) p.input->mobileInputs.lookPad = hud_.pad;
    if (hud_.run) p.input->mobileInputs.runButton = hud_.run;
    if (wire) wire(p);
    p.root->setActive(true);
    return p;
  }

  // The touch HUD; build it before the player so that he is wired to it.
  struct Hud {
    engine::SceneObject* canvas = nullptr;
    FP_Lookpad* pad = nullptr;
    FP_Joystick* stick = nullptr;
    FP_Button* run = nullptr;
  };
  static constexpr engine::Vec2 kCentroStick{200, 200};
  static constexpr engine::Vec2 kBotonCorrer{1100, 200};
  Hud& hud() {
    engine::SceneObject& c = make("HUD");
    c.addComponent<engine::RectTransform>();
    c.addComponent<engine::Canvas>();
    hud_.canvas = &c;
    engine::SceneObject& pad = widget("PanelMirar", c, {0, 0}, {0, 0}, {1, 1}, {0, 0});
    pad.getComponent<engine::Image>()->color = {1, 1, 1, 0};
    pad.addComponent<engine::CanvasGroup>();
    hud_.pad = &pad.addComponent<FP_Lookpad>();
    engine::SceneObject& stick = widget("Joystick", c, kCentroStick, {0, 0}, {0, 0}, {200, 200});
    stick.addComponent<engine::CanvasGroup>();
    engine::SceneObject& knob = widget("Perilla", stick, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60});
    hud_.stick = &stick.addComponent<FP_Joystick>();
    hud_.stick->stick = knob.getComponent<engine::RectTransform>();
    hud_.stick->_canvas = c.getComponent<engine::RectTransform>();
    engine::SceneObject& run = widget("Correr", c, kBotonCorrer, {0, 0}, {0, 0}, {120, 120});
    run.addComponent<engine::CanvasGroup>();
    hud_.run = &run.addComponent<FP_Button>();
    return hud_;
  }

  void down(int finger, engine::Vec2 p) { engine::Input::pushEvent(engine::InputEvent::touchDown(finger, p)); }
  void move(int finger, engine::Vec2 p) { engine::Input::pushEvent(engine::InputEvent::touchMove(finger, p)); }
  void up(int finger) { engine::Input::pushEvent(engine::InputEvent::touchUp(finger)); }
  void key(const char* name, bool isDown) {
    engine::Input::pushEvent(engine::InputEvent::keyEvent(engine::keyFromName(name), isDown));
  }
  // Holds the stick with finger 0 at `coordinates` (each -1..1, times the drag radius from the centre).
  void holdStick(engine::Vec2 coordinates) {
    const engine::Vec2 at = kCentroStick + coordinates * hud_.stick->dragRadius;
    down(0, kCentroStick);
    step();
    move(0, at);
    step();
  }
  // Seconds of 60 Hz frames.
  void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }

 private:
  // A widget centred at `at` (relative to its anchor), with an image that catches taps.
  engine::SceneObject& widget(const std::string& name, engine::SceneObject& parent, engine::Vec2 at,
                              engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size) {
    engine::SceneObject& o = make(name, &parent);
    auto& r = o.addComponent<engine::RectTransform>();
    r.setAnchorMin(anchorMin);
    r.setAnchorMax(anchorMax);
    r.setPivot({0.5f, 0.5f});
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    o.addComponent<engine::Image>();
    return o;
  }
  Hud hud_;
};
