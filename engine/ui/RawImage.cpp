/*
 * Registers RawImage with its serialized fields, taking in Graphic's fields before adding its own
 * two.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Registry.h"

namespace engine {
namespace {
const ComponentClass<RawImage> registration("RawImage", [](auto& c) {
  c.template base<Graphic>();
  c.field("texture", &RawImage::texture);
  c.field("uvRect", &RawImage::uvRect);
});
}  // namespace
}  // namespace engine
