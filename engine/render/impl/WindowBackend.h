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
// Whether the last swap waited for the display as asked: false when no sync was asked for, when
// the driver refused the interval, or when it has no display to wait for (the offscreen driver
// takes the interval and ignores it).
bool syncHolds();
// Frames per second of the window's display (60 when it does not say).
int displayRate();

}  // namespace engine::render
