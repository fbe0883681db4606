#include "game/player/FP_CameraLook.h"

#include <algorithm>
#include <cmath>

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/core/Utilidades.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"

static const engine::ComponentClass<FP_CameraLook> registration("FP_CameraLook", [](auto& c) {
  c.field("PlayerHead", &FP_CameraLook::PlayerHead);
  c.field("sliderSens", &FP_CameraLook::sliderSens);
  c.field("LookSensitivity", &FP_CameraLook::LookSensitivity);
  c.field("ShootSensitivity", &FP_CameraLook::ShootSensitivity);
  c.field("minimumY", &FP_CameraLook::minimumY);
  c.field("maximumY", &FP_CameraLook::maximumY);
  c.field("Smooth", &FP_CameraLook::Smooth);
  c.field("headBob", &FP_CameraLook::headBob);
  c.operation("resetSen", &FP_CameraLook::resetSen);
});

void HeadBob::describe(engine::StructFields<HeadBob>& f) {
  // The bob cycle advances by the step time divided by the frequency.
  f.field("MainCamera", &HeadBob::MainCamera)
      .field("BobFrequency", &HeadBob::BobFrequency, engine::Range::above(0))
      .field("BobHeight", &HeadBob::BobHeight)
      .field("BobSwayAngle", &HeadBob::BobSwayAngle)
      .field("BobSideMovement", &HeadBob::BobSideMovement)
      .field("heightSpeedMultiplier", &HeadBob::heightSpeedMultiplier)
      .field("strideSpeedLengthen", &HeadBob::strideSpeedLengthen)
      .field("jumpLandMove", &HeadBob::jumpLandMove)
      .field("jumpLandTilt", &HeadBob::jumpLandTilt);
}

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

constexpr float kSensibilidadInicial = 1.75f;
// The fraction of the way to the top of the capsule the head moves each frame (not scaled by time).
constexpr float kSeguimientoCabeza = 0.45f;
constexpr float kDosPi = 6.2831853f;

}  // namespace

void FP_CameraLook::awake() {
  // The camera object carries the tag that makes it the scene's main camera.
  if (engine::SceneObject* cam = headBob.MainCamera.get()) cam->setTag("MainCamera");
}

void FP_CameraLook::start() {
  motor = object().getComponent<FP_Controller>();
  footSteps = object().getComponent<FP_FootSteps>();
  input = object().getComponent<FP_Input>();
  if (engine::SceneObject* cam = headBob.MainCamera.get()) cameraRestPosition = cam->transform().localPosition();
  engine::AudioSource* source = object().getComponent<engine::AudioSource>();
  if (!source) source = &object().addComponent<engine::AudioSource>();
  stepSource = source;
  previousPosition = transform().position();
  if (engine::StoredSettings::has(kClaveSensibilidad)) {
    const float guardada = engine::StoredSettings::getFloat(kClaveSensibilidad, LookSensitivity);
    if (guardada >= kSensibilidadMinima && guardada <= kSensibilidadMaxima) {
      LookSensitivity = guardada;
      guardada_ = LookSensitivity;
      hayGuardada_ = true;
    } else {
      engine::log::warning("the stored look sensitivity " + std::to_string(guardada) + " is outside " +
                           std::to_string(kSensibilidadMinima) + " to " + std::to_string(kSensibilidadMaxima) +
                           "; keeping " + std::to_string(LookSensitivity));
    }
  }
  if (engine::Slider* s = sliderSens.get()) s->setValue(LookSensitivity);
}

void FP_CameraLook::onEnable() {
  smoothedLook = engine::Vec2(0);
  yawInput = pitchInput = 0;
  // Looking resumes from wherever the head pivot points now.
  if (engine::SceneObject* head = PlayerHead.get())
    rotationY = -Utilidades::Angulo(head->transform().localEulerAngles().x);
}

void FP_CameraLook::onDisable() {
  // Leaving the scene, or the look switched off (the examine view, a death): the pointer is the
  // player's again. Switched back on, the look takes it once more, unless he had let it go himself.
  if (engine::Input::mouseCaptured()) {
    soltarRaton();
    mouseTaken_ = false;
  }
}

void FP_CameraLook::soltarRaton() { engine::Input::setMouseCaptured(false); }

void FP_CameraLook::seguirRaton(bool tactil) {
  if (tactil) {
    // Touch mode looks with the look pad: a mouse held for the desktop look goes back.
    if (engine::Input::mouseCaptured()) soltarRaton();
    return;
  }
  // The mouse is held while it looks, so that turning never stops at the window's edge and a click
  // never reaches the buttons. Escape lets it go, to work the buttons with the pointer (also while
  // the look is locked, as in the examine view); a click on the game view (on no widget) takes it
  // again.
  if (engine::Input::getKeyDown(engine::Key::Escape)) {
    soltarRaton();
  } else if (!engine::Input::mouseCaptured() && (!mouseTaken_ || clicEnLaVista())) {
    engine::Input::setMouseCaptured(true);
    mouseTaken_ = true;
  }
}

bool FP_CameraLook::clicEnLaVista() {
  if (!engine::Input::getPhysicalMouseButtonDown(0)) return false;
  const engine::EventSystem* eventos = engine::EventSystem::current();
  return !eventos || !eventos->isPointerOverWidget(engine::PointerEventData::kMouseId);
}

void FP_CameraLook::resetSen() {
  LookSensitivity = kSensibilidadInicial;
  if (engine::Slider* s = sliderSens.get()) s->setValue(kSensibilidadInicial);
}

void FP_CameraLook::guardarSensibilidad() {
  // Stored only when it changed: the same stored value as writing it every frame, without the writes.
  if (hayGuardada_ && guardada_ == LookSensitivity) return;
  engine::StoredSettings::setFloat(kClaveSensibilidad, LookSensitivity);
  engine::StoredSettings::save();
  guardada_ = LookSensitivity;
  hayGuardada_ = true;
}

void FP_CameraLook::update() {
  const float dt = engine::Time::deltaTime();
  const FP_Controller* m = motor.get();
  const FP_Input* in = input.get();
  const bool tactil = in && in->UseMobileInput;
  // Whether the mouse was held since an earlier frame: only then is this frame's motion a look (what
  // arrives in the frame that takes it moved a free pointer).
  const bool mirando = engine::Input::mouseCaptured() && !tactil;
  seguirRaton(tactil);
  if (m && m->canControl) {
    if (tactil) {
      const engine::Vec2 look = in->LookInput() + in->ShotInput();
      yawInput = look.x;
      pitchInput = look.y;
    } else {
      yawInput = mirando ? engine::Input::getAxis("Mouse X") * 10 : 0;
      pitchInput = mirando ? engine::Input::getAxis("Mouse Y") * 10 : 0;
    }
    currentSensitivity = in && in->Shoot() ? ShootSensitivity : LookSensitivity;

    engine::SceneObject* head = PlayerHead.get();
    if (const engine::CharacterController* cc = m->controller.get(); head && cc) {
      engine::Transform& h = head->transform();
      engine::Vec3 p = h.localPosition();
      const float alto = cc->center.y + cc->height * 0.5f - 0.25f;
      p.y += (alto - p.y) * kSeguimientoCabeza;
      h.setLocalPosition(p);
    }

    // The turn per frame is not scaled by time (the input is pixels per frame), but the smoothing
    // is: in a paused game (no frame time) the smoothed look would freeze at its last value and the
    // view would keep turning by it every frame of the pause.
    if (dt > 0) {
      smoothedLook.x = lerp(smoothedLook.x, yawInput, Smooth * dt);
      smoothedLook.y = lerp(smoothedLook.y, pitchInput, Smooth * dt);
      transform().rotate({0, smoothedLook.x * currentSensitivity / 10, 0});
      rotationY = std::clamp(rotationY + smoothedLook.y * currentSensitivity / 10, minimumY, maximumY);
      if (head) {
        engine::Transform& h = head->transform();
        h.setLocalEulerAngles({-rotationY, h.localEulerAngles().y, 0});
      }
    }
  }
  if (const engine::Slider* s = sliderSens.get()) LookSensitivity = s->value();
  guardarSensibilidad();
}

void FP_CameraLook::fixedUpdate() {
  const float dt = engine::Time::deltaTime();
  if (dt <= 0) return;
  const engine::Vec3 position = transform().position();
  velocity = (position - previousPosition) / dt;
  velocityChange = velocity - previousVelocity;
  previousPosition = position;
  previousVelocity = velocity;

  // The landing spring, kicked by changes of vertical speed.
  springVelocity = (springVelocity - velocityChange.y - springPosition * springElastic) * springDampen;
  springPosition = std::clamp(springPosition + springVelocity * dt, -0.3f, 0.3f);
  if (std::fabs(springVelocity) < springVelocityThreshold && std::fabs(springPosition) < springPositionThreshold)
    springVelocity = springPosition = 0;

  flatSpeed = glm::length(engine::Vec2(velocity.x, velocity.z));
  strideLength = 1 + flatSpeed * headBob.strideSpeedLengthen;
  bobCycle += (flatSpeed / strideLength) * (dt / headBob.BobFrequency);

  bobFactor = std::sin(kDosPi * bobCycle);
  swayFactor = std::sin(kDosPi * bobCycle + kDosPi / 4);
  bobFactor = 1 - (1 + 0.5f * bobFactor);
  bobFactor *= bobFactor;
  bobFade = lerp(bobFade, flatSpeed < 0.1f ? 0.0f : 1.0f, dt);
  speedHeightFactor = 1 + flatSpeed * headBob.heightSpeedMultiplier;

  bobOffsetX = -headBob.BobSideMovement * swayFactor;
  bobOffsetY = bobFactor * headBob.BobHeight * bobFade * speedHeightFactor + springPosition * headBob.jumpLandMove;
  tiltX = -springPosition * headBob.jumpLandTilt;
  tiltZ = swayFactor * headBob.BobSwayAngle * bobFade;
  if (engine::SceneObject* cam = headBob.MainCamera.get()) {
    cam->transform().setLocalPosition(cameraRestPosition + engine::Vec3(bobOffsetX, bobOffsetY, 0));
    cam->transform().setLocalRotation(engine::math::euler(tiltX, 0, tiltZ));
  }

  const FP_Controller* m = motor.get();
  if (!m || !m->grounded) {
    previousGrounded = false;
    return;
  }
  FP_FootSteps* pasos = footSteps.get();
  engine::AudioSource* source = stepSource.get();
  if (previousGrounded && bobCycle > nextStepCycle) {
    nextStepCycle = bobCycle + 0.4f;
    if (pasos && source) pasos->PlayFootstepSounds(*source);
  }
  if (!previousGrounded && bobCycle > nextStepCycle) {
    nextStepCycle = bobCycle + 0.5f;
    if (pasos && source) pasos->ResetFootstepSounds(*source);
  }
  previousGrounded = true;
}
