#pragma once
// FP_CameraLook: turns the player with the look input (yaw on the root, pitch on the head pivot, both
// smoothed), keeps the head near the top of the capsule as it crouches, and on every physics step
// bobs and tilts the camera with the walk, springs it on landings and times the footsteps. The look
// sensitivity is the user's setting: shown on the settings slider and kept in the stored settings.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class SceneObject;
class Slider;
}  // namespace engine
class FP_Controller;
class FP_FootSteps;
class FP_Input;

// How the camera bobs and springs; edited in the scene.
struct HeadBob {
  engine::Ref<engine::SceneObject> MainCamera;  // the camera that bobs, below the head pivot
  float BobFrequency = 1.5f;         // metres of stride per bob cycle, at a standstill stride
  float BobHeight = 0.3f;            // metres
  float BobSwayAngle = 0.5f;         // degrees of roll
  float BobSideMovement = 0.05f;     // metres
  float heightSpeedMultiplier = 0.35f;
  float strideSpeedLengthen = 0.35f;
  float jumpLandMove = 1;            // metres of camera drop per unit of spring
  float jumpLandTilt = 10;           // degrees of pitch per unit of spring

  static void describe(engine::StructFields<HeadBob>& f);
};

class FP_CameraLook : public engine::Component {
 public:
  // The stored-settings key of the look sensitivity (a float).
  inline static const std::string kClaveSensibilidad = "SensibilidadMirar";
  // The sensitivities the settings slider offers; a stored value outside them (a damaged or
  // edited file) is not taken, since a huge one turns the view, and the player, into NaN.
  static constexpr float kSensibilidadMinima = 0;
  static constexpr float kSensibilidadMaxima = 20;

  engine::Ref<engine::SceneObject> PlayerHead;  // the head pivot that pitches
  engine::Ref<engine::Slider> sliderSens;       // the sensitivity slider of the settings screen
  float LookSensitivity = 2;   // degrees per ten input units
  float ShootSensitivity = 1;  // the same while the shot button is held
  float minimumY = -60;        // pitch limits, degrees
  float maximumY = 60;
  float Smooth = 25;           // per second
  float rotationY = 0;         // pitch in degrees, positive looks up
  HeadBob headBob;

  // Back to the default sensitivity, on the slider too (for a reset control of the settings screen).
  void resetSen();

  void awake() override;
  void start() override;
  void onEnable() override;
  // Gives the mouse back if the look held it.
  void onDisable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void guardarSensibilidad();
  void soltarRaton();
  // Takes, keeps or lets go of the mouse by the controls in use, Escape and clicks on the view.
  void seguirRaton(bool tactil);
  // The physical mouse's left button went down this frame over the game view, not over a widget.
  static bool clicEnLaVista();

  engine::Vec2 smoothedLook{0};
  float currentSensitivity = 0;
  engine::Vec3 cameraRestPosition{0};
  float nextStepCycle = 0.5f;
  float bobCycle = 0;
  float bobFade = 0;
  float springPosition = 0;
  float springVelocity = 0;
  float springElastic = 1.1f;
  float springDampen = 0.8f;
  float springVelocityThreshold = 0.05f;
  float springPositionThreshold = 0.05f;
  engine::Vec3 previousPosition{0};
  engine::Vec3 previousVelocity{0};
  engine::Vec3 velocity{0};
  engine::Vec3 velocityChange{0};
  bool previousGrounded = true;
  float flatSpeed = 0;
  float strideLength = 0;
  float bobFactor = 0;
  float swayFactor = 0;
  float speedHeightFactor = 0;
  float bobOffsetX = 0;
  float bobOffsetY = 0;
  float tiltX = 0;
  float tiltZ = 0;
  float yawInput = 0;
  float pitchInput = 0;
  engine::Ref<engine::AudioSource> stepSource;
  engine::Ref<FP_Input> input;
  engine::Ref<FP_Controller> motor;
  engine::Ref<FP_FootSteps> footSteps;
  float guardada_ = -1;  // the sensitivity last written to the stored settings
  bool hayGuardada_ = false;
  bool mouseTaken_ = false;  // the desktop look has taken the mouse (again after being switched off)
};
