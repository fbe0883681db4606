// A scene's own fog and ambient light, written as scene data, reach the drawing settings at its start.
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

using SceneRenderSettingsTest = EngineTest;

TEST_F(SceneRenderSettingsTest, TheSceneSetsItsFogAndAmbientAtItsStart) {
  // The settings are static and outlive a test, so the check for no fog below needs a known state
  // first.
  RenderSettings::reset();
  loadText(R"({"objects": [{"name": "Ambiente", "components": [{"type": "SceneRenderSettings", "fields": {
    "fog": true, "fogMode": "Linear", "fogColor": [0.1, 0.2, 0.3, 1], "fogDensity": 0.05,
    "fogStartDistance": 2, "fogEndDistance": 40, "ambientLight": [0.3, 0.2, 0.1, 1]}}]}]})");
  EXPECT_FALSE(RenderSettings::fog) << "not before its start";
  // The component hands its values over in this frame; loading alone has left the settings as they
  // were.
  step();
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
  EXPECT_FLOAT_EQ(RenderSettings::fogColor.y, 0.2f);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.05f);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 40.0f);
  EXPECT_FLOAT_EQ(RenderSettings::ambientLight.x, 0.3f);
  // Linear fog from 2 to 40: distance 21 lies halfway, (40 - 21) / (40 - 2) = 19 / 38 = 0.5.
  EXPECT_FLOAT_EQ(RenderSettings::fogFactor(21), 0.5f);
  // Clears the fog away for the tests that follow.
  RenderSettings::reset();
  try {
    // The name is checked while the text is read, so the error comes without a step().
    loadText(R"({"objects": [{"name": "A", "components": [{"type": "SceneRenderSettings", "fields": {"fogMode": "Niebla"}}]}]})");
    FAIL() << "an unknown fog mode was read";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown value \"Niebla\""), std::string::npos) << e.what();
  }
}
