/*
 * Registers Text with its own fields on top of those of Graphic.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Registry.h"

namespace engine {
namespace {
// Keep the names in the order of TextAnchor's values: nothing else here ties them together.
const RegisterEnum<TextAnchor> anchorNames({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});

const ComponentClass<Text> registration("Text", [](auto& c) {
  c.template base<Graphic>();
  c.field("text", &Text::text);
  c.field("font", &Text::font);
  c.field("fontSize", &Text::fontSize, Range::above(0));
  c.field("alignment", &Text::alignment);
});
}  // namespace
}  // namespace engine
