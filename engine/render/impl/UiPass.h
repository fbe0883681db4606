#pragma once
// Draws the UI canvases of a World over the picture in the bound frame buffer.
namespace engine {
class World;
namespace gl {
class Device;
}
}  // namespace engine

namespace engine::render {

void drawUi(gl::Device& device, World& world, int width, int height);

}  // namespace engine::render
