// The camera look (pitch limits, head height, the sensitivity setting) and the footstep choice.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/core/Utilidades.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec2;
using engine::Vec3;

namespace {

class LookTest : public PlayerTest {
 protected:
  // Drags finger 1 across the look pad by `perFrame` pixels for `frames` frames.
  void drag(Vec2 perFrame, int frames) {
    // The drag starts in the middle of the 1280 x 720 screen. Only the height is watched below, so
    // a sideways drag must fit in the 640 pixels to the edge, as 60 frames of 10 do.
    Vec2 at{640, 360};
    // The press gets a frame of its own, so the first move is a drag from a known point.
    down(1, at);
    step();
    for (int i = 0; i < frames; ++i) {
      at += perFrame;
      if (at.y < 10 || at.y > 710) {  // lift and start again, as a thumb does
        up(1);
        step();
        at = {640, 360};
        down(1, at);
        step();
        // Lifting uses up this turn of the loop and its movement is lost. At 12 pixels a frame, 29
        // moves reach 708 and the 30th turn lifts, so 300 frames give 290 moves.
        continue;
      }
      move(1, at);
      step();
    }
    up(1);
    step();
  }
};

TEST_F(LookTest, PitchStopsAtTheLimitsHoweverLongTheDrag) {
  floor();
  hud();
  Player p = player();
  drag({0, 12}, 300);
  // rotationY counts upwards, while the head's x angle counts downwards, so the two have opposite
  // signs.
  EXPECT_FLOAT_EQ(p.look->rotationY, 60);
  EXPECT_NEAR(Utilidades::Angulo(p.head->transform().localEulerAngles().x), -60, 1e-3f) << "looking up";
  drag({0, -12}, 400);
  EXPECT_FLOAT_EQ(p.look->rotationY, -60);
  EXPECT_NEAR(Utilidades::Angulo(p.head->transform().localEulerAngles().x), 60, 1e-3f);
  EXPECT_NEAR(p.head->transform().localEulerAngles().z, 0, 1e-3f) << "no roll";
}

TEST_F(LookTest, AHorizontalDragTurnsTheRootOnly) {
  floor();
  hud();
  Player p = player();
  drag({10, 0}, 60);
  seconds(0.5);  // the smoothing settles
  const float yaw = p.root->transform().eulerAngles().y;
  // 600 pixels at 2 degrees per ten pixels, less what the smoothing still held when the finger lifted.
  EXPECT_GT(yaw, 100);
  EXPECT_LT(yaw, 121);
  EXPECT_NEAR(p.root->transform().eulerAngles().x, 0, 1e-3f);
  // A level drag must leave the pitch at exactly zero, since the head carries the pitch and the
  // root the yaw.
  EXPECT_FLOAT_EQ(p.look->rotationY, 0);
}

TEST_F(LookTest, TheHeadKeepsNearTheTopOfTheCapsule) {
  floor();
  Player p = player();
  seconds(0.5);
  EXPECT_NEAR(p.head->transform().localPosition().y, 0.75f, 1e-3f) << "0.25 below the top of a 2 m capsule";
  p.motor->crouccch();
  seconds(1.5);
  // The head sits 0.25 below the capsule's top: standing, 1 - 0.25 = 0.75; crouched, the top is at
  // -0.5 + 0.5 = 0, which gives -0.25. The wait before each check lets the head travel there.
  EXPECT_NEAR(p.head->transform().localPosition().y, -0.25f, 0.01f) << "crouched: 1 m capsule centred 0.5 lower";
  p.motor->crouch = false;
  seconds(1.5);
  EXPECT_NEAR(p.head->transform().localPosition().y, 0.75f, 0.01f);
}

TEST_F(LookTest, WithoutControlTheViewHoldsButTheSensitivityIsStillStored) {
  floor();
  Hud& h = hud();
  engine::SceneObject& s = make("Sensibilidad", h.canvas);
  s.addComponent<engine::RectTransform>();
  auto& slider = s.addComponent<engine::Slider>();
  slider.minValue = 0.5f;
  slider.maxValue = 5;
  // The setting is stored before the player is built, because he reads it as he starts. 3.5 lies
  // inside the slider's range and differs from the default of 2.
  engine::StoredSettings::setFloat(FP_CameraLook::kClaveSensibilidad, 3.5f);
  Player p = player();
  // The slider is attached before the first full frame, and the stored value must reach it too:
  // otherwise its own value would overwrite the setting.
  p.look->sliderSens = &slider;
  step();
  EXPECT_FLOAT_EQ(p.look->LookSensitivity, 3.5f) << "read from the stored settings";
  EXPECT_FLOAT_EQ(slider.value(), 3.5f);

  p.motor->canControl = false;
  const engine::Quat before = p.root->transform().rotation();
  drag({10, 6}, 30);
  // The comparison is exact, with no tolerance: without control the drag must not touch the
  // rotation at all.
  EXPECT_EQ(p.root->transform().rotation(), before);
  // Control is still off here, so this shows that the slider is followed and stored apart from the
  // turning of the view.
  slider.setValue(1.25f);
  step();
  EXPECT_FLOAT_EQ(p.look->LookSensitivity, 1.25f);
  EXPECT_FLOAT_EQ(engine::StoredSettings::getFloat(FP_CameraLook::kClaveSensibilidad), 1.25f);
  p.look->resetSen();
  step();
  // The reset goes to 1.75, which is not the 2 that a look without a stored setting starts from.
  EXPECT_FLOAT_EQ(engine::StoredSettings::getFloat(FP_CameraLook::kClaveSensibilidad), 1.75f);
}

TEST_F(LookTest, TheDesktopLookHoldsTheMouseOnlyWhileItIsOn) {
  using engine::Input;
  using engine::InputEvent;
  floor();
  Player p = player({0, kDePie, 0}, false);
  step();
  EXPECT_TRUE(Input::mouseCaptured()) << "taken at the start";
  p.motor->canControl = false;  // the view locked, as in the examine close-up
  key("Escape", true);
  step();
  key("Escape", false);
  EXPECT_FALSE(Input::mouseCaptured()) << "Escape frees it all the same";
  p.motor->canControl = true;
  Input::pushEvent(InputEvent::mouseButton(0, true));
  step();
  Input::pushEvent(InputEvent::mouseButton(0, false));
  step();
  ASSERT_TRUE(Input::mouseCaptured());
  p.look->setEnabled(false);
  // No frame is stepped before this check: the mouse must be given back at the moment of switching
  // off. Taking it again, below, may wait for a frame.
  EXPECT_FALSE(Input::mouseCaptured()) << "a look switched off gives it back";
  p.look->setEnabled(true);
  step();
  EXPECT_TRUE(Input::mouseCaptured()) << "and takes it again when switched on";

  key("Escape", true);
  step();
  key("Escape", false);
  EXPECT_FALSE(Input::mouseCaptured());
  // Off and on again is what took the mouse back above. After Escape it must not, so the look has
  // to remember who let go; only a click ends that.
  p.look->setEnabled(false);
  p.look->setEnabled(true);
  step(3);
  EXPECT_FALSE(Input::mouseCaptured()) << "let go by the player, it stays free";

  Input::pushEvent(InputEvent::mouseMove({640, 360}));
  Input::pushEvent(InputEvent::mouseButton(0, true));
  step();
  Input::pushEvent(InputEvent::mouseButton(0, false));
  EXPECT_TRUE(Input::mouseCaptured()) << "a click on the view";
  // Destroying the player while the mouse is held must release it as well, and the frame after it
  // lets the removal take effect.
  world().destroy(*p.root);
  step();
  EXPECT_FALSE(Input::mouseCaptured()) << "leaving gives it back";
}

// A damaged or edited settings file can hold any float: one outside the slider's range would turn
// the view, and through it the player's position, into NaN.
TEST_F(LookTest, AStoredSensitivityOutsideTheSliderRangeIsNotTaken) {
  floor();
  hud();
  // 3e38 is still a finite float, so a test for infinity or NaN would let it through, but
  // multiplied by a drag of 10 pixels it overflows. The refusal has to come from the range, and
  // this test attaches no slider to take it from.
  engine::StoredSettings::setFloat(FP_CameraLook::kClaveSensibilidad, 3e38f);
  Player p = player();
  drag({10, 6}, 30);
  EXPECT_FLOAT_EQ(p.look->LookSensitivity, 2) << "the default stays";
  const Vec3 at = p.root->transform().position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_TRUE(std::isfinite(p.root->transform().eulerAngles().y));
  // Exactly one warning, although more than 30 frames have run: the bad value is reported once and
  // not on each frame.
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 1u);
}

TEST_F(LookTest, ABobFrequencyOfZeroIsRefusedInAScene) {
  try {
    loadText(R"({"objects": [{"name": "Jugador", "components": [{"type": "FP_CameraLook", "fields": {"headBob": {"BobFrequency": 0}}}]}]})");
    // This is reached only if the load did not throw. An exception of another type is not caught
    // here and fails the test as well.
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    // The message must name the field and the value found, so that the fault can be located in the
    // scene file.
    EXPECT_NE(std::string(e.what()).find("field \"headBob\": must be more than 0, found 0"), std::string::npos) << e.what();
  }
}

class FootstepTest : public PlayerTest {
 protected:
  // Each clip is an object of its own with a numbered name, so the tests can tell clips apart by
  // pointer.
  std::vector<std::shared_ptr<engine::AudioClip>> clips(const std::string& base, int n) {
    std::vector<std::shared_ptr<engine::AudioClip>> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::AudioClip::synthesized(base + std::to_string(i), 0.2));
    return out;
  }
};

TEST_F(FootstepTest, AClipIsNeverHeardTwiceInARowAndEveryClipComesUp) {
  floor();
  Player p = player();
  const auto piedra = clips("piedra", 3);
  // The set for another surface comes first, so a choice that ignored the surface tag and took the
  // first set would be caught.
  p.steps->footsteps = {Footsteps{"Madera", clips("madera", 3)}, Footsteps{ES_Tags::Suelo, piedra}};
  // The player needs time to stand on the floor before the motor can report its tag, which the
  // choice of clips depends on.
  seconds(0.5);
  ASSERT_EQ(p.motor->SurfaceTag(), ES_Tags::Suelo);
  // A source apart from the player's own keeps the clips chosen here separate from any his own
  // movement might set.
  auto& source = make("Fuente").addComponent<engine::AudioSource>();
  std::set<engine::AudioClip*> heard;
  std::shared_ptr<engine::AudioClip> last;
  for (int i = 0; i < 200; ++i) {
    p.steps->PlayFootstepSounds(source);
    ASSERT_TRUE(source.clip);
    ASSERT_NE(source.clip, last) << "step " << i;
    EXPECT_TRUE(std::find(piedra.begin(), piedra.end(), source.clip) != piedra.end()) << "only the floor's clips";
    last = source.clip;
    heard.insert(source.clip.get());
  }
  EXPECT_EQ(heard.size(), 3u);
  // The first step after a landing replays the last one.
  p.steps->ResetFootstepSounds(source);
  EXPECT_EQ(source.clip, last);
}

TEST_F(FootstepTest, SetsOfOneOrNoClipsAndUnknownSurfaces) {
  floor();
  Player p = player();
  const auto solo = clips("solo", 1);
  seconds(0.5);
  auto& source = make("Fuente").addComponent<engine::AudioSource>();

  // The silent cases come before the set of one, because they are read from an empty `clip`: once
  // a clip has been set on this source, silence would no longer show.
  p.steps->footsteps = {Footsteps{ES_Tags::Suelo, {}}};
  p.steps->PlayFootstepSounds(source);
  p.steps->ResetFootstepSounds(source);
  EXPECT_FALSE(source.clip) << "an empty set is silent";

  p.steps->footsteps = {Footsteps{"Alfombra", clips("alfombra", 3)}};
  p.steps->PlayFootstepSounds(source);
  EXPECT_FALSE(source.clip) << "no set for this surface";

  p.steps->footsteps = {Footsteps{ES_Tags::Suelo, solo}};
  for (int i = 0; i < 3; ++i) {
    p.steps->PlayFootstepSounds(source);
    // With a single clip the rule against repeats has to give way, or the second step would have
    // nothing to play.
    EXPECT_EQ(source.clip, solo[0]) << "a set of one plays its clip";
  }
}

TEST_F(FootstepTest, WalkingPlaysStepsOnTheObjectsSource) {
  floor();
  hud();
  Player p = player();
  const auto piedra = clips("piedra", 3);
  p.steps->footsteps = {Footsteps{ES_Tags::Suelo, piedra}};
  seconds(0.5);
  engine::AudioSource* steps = p.root->getComponent<engine::AudioSource>();
  ASSERT_FALSE(steps->clip);
  holdStick({0, 1});
  std::set<engine::AudioClip*> heard;
  int changes = 0;
  engine::AudioClip* last = nullptr;
  for (int i = 0; i < 180; ++i) {
    step();
    // A change of clip can stand for a step because the same clip is not chosen twice in a row.
    // `last` starts as null, so a clip already set while the stick was being pushed counts as the
    // first.
    if (steps->clip.get() != last) {
      ++changes;
      last = steps->clip.get();
      heard.insert(last);
    }
  }
  // 18 m in 3 s with a stride of 1 + 6 x 0.35 = 3.1 m per bob cycle over 1.5: a step every 0.4 cycle.
  EXPECT_GE(changes, 6);
  EXPECT_LE(changes, 12);
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
