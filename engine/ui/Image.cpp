/*
 * Registers Image and its enums for scene files, on top of the fields of Graphic.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Registry.h"

namespace engine {
namespace {
// Names are matched by position, so they must keep the order of the enumerators: Filled is value
// 1, the second name.
const RegisterEnum<ImageType> typeNames({"Simple", "Filled"});
const RegisterEnum<FillMethod> fillNames({"Horizontal", "Vertical", "Radial360"});

const ComponentClass<Image> registration("Image", [](auto& c) {
  c.template base<Graphic>();
  c.field("sprite", &Image::sprite);
  c.field("type", &Image::type);
  c.field("fillMethod", &Image::fillMethod);
  c.field("fillOrigin", &Image::fillOrigin);
  c.field("fillClockwise", &Image::fillClockwise);
  c.field("fillAmount", &Image::fillAmount);
});
}  // namespace
}  // namespace engine
