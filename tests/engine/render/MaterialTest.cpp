/*
 * Tests materials from their JSON text to their use by renderers, together with the global fog
 * settings. The first tests parse or load a material and check its values, or check that bad text
 * is refused with a message that names the file and the fault. The renderer tests follow one rule:
 * a shared material stays untouched because material() hands out a private copy. The last ones
 * load scene text that refers to content by key and check the static render settings, which
 * outlive a single object or test.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Data.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(MaterialFile, ReadsShaderColourAndNamedParameters) {
  // The colour has three numbers here, and the missing alpha becomes 1.
  const auto m = Material::parse(R"({
    "shader": "Effects/TapeNoise", "color": [1, 0.5, 0],
    "floats": { "_VerticalOffset": 0.076, "_ColorOffset": 0.0108 },
    "colors": { "_ScanLinesColor": [0, 0, 0, 0.5] } })",
                                 "test.material.json");
  EXPECT_EQ(m->shader, "Effects/TapeNoise");
  EXPECT_EQ(m->color, Color(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(m->getFloat("_VerticalOffset"), 0.076f);
  EXPECT_FLOAT_EQ(m->getFloat("_ColorOffset"), 0.0108f);
  EXPECT_EQ(m->getColor("_ScanLinesColor"), Color(0, 0, 0, 0.5f));
  // An unset value reads as 0, so hasFloat is the way to tell it from one that was set to 0.
  EXPECT_FLOAT_EQ(m->getFloat("_Unset"), 0.0f);
  EXPECT_FALSE(m->hasFloat("_Unset"));
}

TEST(MaterialFile, LoadsFromContentByKeyWithOrWithoutItsEnding) {
  // Both spellings of the key have to lead to the same file.
  const auto a = Material::load("render/tests/red");
  const auto b = Material::load("render/tests/red.material.json");
  EXPECT_EQ(a->shader, "Unlit");
  EXPECT_EQ(a->color, Color(1, 0, 0, 1));
  EXPECT_EQ(b->color, a->color);
}

struct BadMaterial {
  const char* json;
  const char* expected;
};

class BadMaterialFile : public ::testing::TestWithParam<BadMaterial> {};

TEST_P(BadMaterialFile, NamesTheFileAndTheProblem) {
  try {
    Material::parse(GetParam().json, "bad.material.json");
    // Reached only when the bad text was accepted. Without it such a case would pass without
    // checking anything.
    FAIL() << "parsed";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("bad.material.json"), std::string::npos) << message;
    // Looks for a part of the message, so the wording around it may change while the cause stays
    // named.
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
  }
}

// Covers broken JSON, a wrong outer type, wrong value types, a misspelt member, and names of a
// shader and a texture that do not exist. A misspelt member is an error and is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMaterialFile,
    ::testing::Values(BadMaterial{R"({"shader": "NoSuchShader"})", "no shader \"NoSuchShader\""},
                      BadMaterial{R"({"color": [1, 0]})", "\"color\": expected 3 or 4 numbers"},
                      BadMaterial{R"({"floats": {"_X": "high"}})", "\"floats\"._X: expected a number"},
                      BadMaterial{R"({"colour": [1, 0, 0]})", "unknown member \"colour\""},
                      BadMaterial{R"({"shader": "Unlit",)", "not valid JSON"},
                      BadMaterial{R"([1, 2])", "expected an object"},
                      BadMaterial{R"({"mainTexture": "render/tests/no_such_image"})", "\"mainTexture\": texture"}));

class RendererMaterials : public EngineTest {};

TEST_F(RendererMaterials, OwnCopyIsMadeOnFirstUseAndLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>("Unlit");
  shared->color = {0, 1, 0, 1};
  SceneObject& a = make("A");
  SceneObject& b = make("B");
  auto& ra = a.addComponent<MeshRenderer>();
  auto& rb = b.addComponent<MeshRenderer>();
  ra.setSharedMaterial(shared);
  rb.setSharedMaterial(shared);

  // The first call makes the copy and puts it in place of the shared material on this renderer
  // only. The second object keeps the original.
  auto own = ra.material();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(ra.material(), own) << "the same copy every time";
  own->color = {1, 0, 0, 1};
  own->setFloat("_Glow", 2);
  EXPECT_EQ(shared->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(shared->hasFloat("_Glow"));
  EXPECT_EQ(rb.sharedMaterial(), shared);
  EXPECT_EQ(ra.sharedMaterial(), own) << "the copy is now what the renderer draws with";

  // Putting the shared material back also ends the use of the old copy, so the next material()
  // call has to make another one and not hand out the shared object.
  ra.setSharedMaterial(shared);
  EXPECT_EQ(ra.sharedMaterial(), shared);
  EXPECT_NE(ra.material(), shared) << "a new copy after the shared one was put back";
}

TEST_F(RendererMaterials, RendererWithoutMaterialGetsAWhiteOne) {
  auto& r = make("A").addComponent<MeshRenderer>();
  EXPECT_FALSE(r.sharedMaterial());
  // With nothing to copy, the call makes a default material and does not return null.
  auto m = r.material();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->color, Color(1, 1, 1, 1));
  EXPECT_EQ(m->shader, "Standard");
}

TEST_F(RendererMaterials, SceneFileSetsMeshAndMaterials) {
  auto objects = loadText(R"({ "objects": [ { "name": "Caja", "components": [
    { "type": "MeshRenderer", "fields": { "mesh": "primitive:box", "materials": ["render/tests/red"] } } ] } ] })");
  ASSERT_EQ(objects.size(), 1u);
  auto* r = objects[0]->getComponent<MeshRenderer>();
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->mesh);
  EXPECT_EQ(r->mesh->key(), "primitive:box");
  // The list under "materials" in the scene file arrives as the renderer's shared material.
  ASSERT_TRUE(r->sharedMaterial());
  EXPECT_EQ(r->sharedMaterial()->color, Color(1, 0, 0, 1));
}

TEST_F(RendererMaterials, SceneFileGivesACameraARenderTextureFromContent) {
  auto objects = loadText(R"({ "objects": [ { "name": "Camara", "components": [
    { "type": "Camera", "fields": { "targetTexture": "render/tests/screen" } } ] } ] })");
  auto* camera = objects.at(0)->getComponent<Camera>();
  ASSERT_TRUE(camera && camera->targetTexture);
  EXPECT_EQ(camera->targetTexture->width, 64);
  EXPECT_EQ(camera->targetTexture->height, 32);
  // The file exists but describes a material, so asking for it as a render texture has to throw
  // and not give a texture with default sizes.
  EXPECT_THROW(Assets::load<RenderTexture>("render/tests/red.material.json"), ContentError);
}

TEST_F(RendererMaterials, SceneChangeRestoresTheDefaultFog) {
  RenderSettings::fog = true;
  // Differs from the default of 0.01, so the check after the load shows that the value was really
  // put back.
  RenderSettings::fogDensity = 0.96f;
  world().loadSceneNow("render/tests/empty_scene.json");
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
}

TEST(FogFactor, FollowsTheModeAndDensity) {
  // The settings are static and this test has no fixture, so it clears them first, and again at
  // the end so that its fog does not reach later tests.
  RenderSettings::reset();
  EXPECT_FLOAT_EQ(RenderSettings::fogFactor(100), 1.0f) << "fog off";
  RenderSettings::fog = true;
  RenderSettings::fogDensity = 0.05f;
  RenderSettings::fogMode = FogMode::Exponential;
  // 0.05 * 10 = 0.5 goes into the exponent. The squared mode below uses 0.5 * 0.5 = 0.25, which
  // leaves more of the colour at this distance.
  EXPECT_NEAR(RenderSettings::fogFactor(10), std::exp(-0.5f), 1e-6f);
  RenderSettings::fogMode = FogMode::ExponentialSquared;
  EXPECT_NEAR(RenderSettings::fogFactor(10), std::exp(-0.25f), 1e-6f);
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 10;
  RenderSettings::fogEndDistance = 30;
  // Halfway between start and end: (30 - 20) / (30 - 10) = 0.5.
  EXPECT_NEAR(RenderSettings::fogFactor(20), 0.5f, 1e-6f);
  // Past the end the formula alone would give (30 - 40) / 20 = -0.5, so the factor has to be held
  // at 0.
  EXPECT_FLOAT_EQ(RenderSettings::fogFactor(40), 0.0f);
  RenderSettings::reset();
}

}  // namespace
