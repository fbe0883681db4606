#pragma once
// What the drawing passes need from the window: its GL objects and the swap.
namespace engine::gl {
class Device;
}

namespace engine::render {

// Null while no window is open.
gl::Device* device();
// Shows the window's frame buffer (after the frame is drawn into it), with the sync interval of
// Quality::vSyncCount().
void present();

}  // namespace engine::render
