/*
 * Checks that widgets and textures come out of content data as written: JSON scene text becomes a
 * working canvas, and image bytes become RGBA pixels. The widget tests load scene text through the
 * fixture, then look objects up by name, read their components and tap one. The texture tests
 * share a small BMP built in memory, decoded directly in one test and loaded by key from a content
 * folder under the test profile in another. Bad input has to surface as a ContentError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Data.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

using UiSceneFileTest = UiTest;

// The onClick target "#panel" refers to the object's id, while world().find takes a path of names,
// so changing an id and renaming an object affect different parts of this test.
TEST_F(UiSceneFileTest, WidgetsComeFromSceneFilesWithTheirBindings) {
  loadText(R"({ "objects": [
    { "id": "canvas", "name": "Canvas", "components": [
        { "type": "RectTransform" },
        { "type": "Canvas", "fields": { "scaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360],
                                        "matchWidthOrHeight": 1 } } ],
      "children": [
        { "id": "panel", "name": "Panel", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
            { "type": "CanvasGroup", "fields": { "alpha": 0.5 } } ] },
        { "id": "button", "name": "Boton", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                   "anchoredPosition": [10, 10], "sizeDelta": [100, 40] } },
            { "type": "Image", "fields": { "color": [1, 0, 0], "type": "Filled", "fillMethod": "Horizontal",
                                           "fillAmount": 0.5 } },
            { "type": "Button", "fields": {
                "colors": { "pressedColor": [0.5, 0.5, 0.5, 1], "fadeDuration": 0 },
                "onClick": [ { "target": "#panel", "op": "SetActive", "arg": false } ] } } ],
          "children": [
            { "name": "Texto", "components": [
                { "type": "RectTransform" },
                { "type": "Text", "fields": { "text": "Jugar", "fontSize": 20, "alignment": "MiddleCenter",
                                              "raycastTarget": false } } ] } ] },
        { "name": "Deslizador", "components": [
            { "type": "RectTransform" },
            { "type": "Slider", "fields": { "minValue": 0, "maxValue": 4, "wholeNumbers": true, "value": 2.4,
                                            "direction": "BottomToTop" } } ] },
        { "name": "Campo", "components": [
            { "type": "RectTransform" },
            { "type": "InputField", "fields": { "contentType": "IntegerNumber", "characterLimit": 6,
                                                "text": "12a3" } } ] }
      ] } ] })");
  step();
  SceneObject* panel = world().find("Canvas/Panel");
  SceneObject* button = world().find("Canvas/Boton");
  ASSERT_TRUE(panel && button);
  // The screen is 1280 x 720 and the reference 640 x 360, so matching the height gives 720 / 360 =
  // 2.
  EXPECT_FLOAT_EQ(world().find("Canvas")->getComponent<Canvas>()->scale(), 2);
  EXPECT_EQ(button->getComponent<Image>()->type, ImageType::Filled);
  EXPECT_EQ(world().find("Canvas/Boton/Texto")->getComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  // 2.4 rounds to 2 because the slider takes whole numbers; the field below drops the letter from
  // "12a3".
  EXPECT_EQ(world().find("Canvas/Deslizador")->getComponent<Slider>()->value(), 2);
  EXPECT_EQ(world().find("Canvas/Campo")->getComponent<InputField>()->text(), "123");
  // The button covers pixels 20 to 220 across and 20 to 100 up. Its label has raycastTarget off,
  // so the hit is the button itself.
  EXPECT_EQ(EventSystem::current()->raycast({30, 30}), button) << "10 units in at scale 2 is 20 pixels";
  tap({30, 30});
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UiSceneFileTest, WrongFieldValuesNameTheProblem) {
  try {
    loadText(
        R"({ "objects": [ { "name": "B", "components": [ { "type": "Image", "fields": { "type": "Sliced" } } ] } ] })");
    // Reached only when nothing was thrown; without it, silent acceptance would pass the test.
    ADD_FAILURE() << "accepted an unknown image type";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Sliced"), std::string::npos) << e.what();
  }
}

// A 2 x 2 uncompressed 24-bit BMP: bottom row red, green; top row blue, white.
std::vector<std::uint8_t> tinyBmp() {
  // One list: GCC 12 at -O3 sees a false out-of-bounds copy in inserting the rows after the header.
  return {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
          40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0,  // bottom row (BGR),
                                                               // padded to 8 bytes
          255, 0, 0, 255, 255, 255, 0, 0};                     // top row
}

TEST_F(UiSceneFileTest, TexturesDecodeBottomRowFirst) {
  const auto t = Texture::decode(tinyBmp(), "tiny");
  ASSERT_EQ(t->width, 2);
  ASSERT_EQ(t->height, 2);
  // BMP stores blue, green, red, so 0, 0, 255 in the file becomes 255, 0, 0 here. The file has no
  // alpha, so each fourth byte is 255, and the row padding is dropped.
  const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(t->pixels, expected);
  EXPECT_THROW(Texture::decode({1, 2, 3, 4}, "garbage"), ContentError);
  EXPECT_THROW(Texture::decode({}, "empty"), ContentError);
}

TEST_F(UiSceneFileTest, TexturesLoadByKeyWithOrWithoutEnding) {
  const std::string saved = Assets::contentRoot();
  const std::string root = profile() + "/content";
  std::filesystem::create_directories(root + "/textures");
  const auto bytes = tinyBmp();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before anything loads it.
  std::ofstream(root + "/textures/boton.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The cache is emptied after the switch so that nothing loaded under the old root can answer for
  // the new one.
  Assets::setContentRoot(root);
  Assets::clearCache();
  EXPECT_EQ(Assets::load<Texture>("textures/boton")->width, 2);
  EXPECT_EQ(Assets::load<Texture>("textures/boton.bmp")->height, 2);
  try {
    Assets::load<Texture>("textures/falta");
    ADD_FAILURE() << "loaded a missing texture";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("textures/falta"), std::string::npos) << e.what();
  }
  // The root is shared by the whole process, so it is put back for tests that run later.
  Assets::setContentRoot(saved);
  Assets::clearCache();
}

}  // namespace
