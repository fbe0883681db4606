/*
 * Connects SDL's window, OpenGL context and event queue to the engine. One shared state object
 * holds the window, its context, the GL device and the last settings given to SDL, and a null
 * window makes most calls here do nothing. Opening builds window, context and device in that order
 * and hands the event pump to the input module; closing undoes this in reverse. Each pump turns
 * SDL events into input events in the engine's bottom-left pixel space, and the frame ends with a
 * swap that first applies a changed sync setting.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/impl/GlDevice.h"
#include "engine/render/impl/RenderSystem.h"
#include "engine/render/impl/WindowBackend.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<gl::Device> device;
  bool fullscreen = false;
  // The capture last applied to the window; pumpEvents() compares it with the input module's wish
  // to see whether SDL needs telling.
  bool captured = false;
  int swapInterval = -1;  // as last given to SDL; -1 before the first frame
  bool syncHolds = false;
  // Text of the last failed open(); the next real attempt clears it.
  std::string error;
};

// Built on first call, so it does not depend on the order in which static objects of other files
// are constructed.
State& state() {
  static State s;
  return s;
}

// Asks for the drawable size in pixels, which on a high-DPI display can exceed the window size. A
// zero size is ignored, so the last usable one stays.
void updateScreenSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(state().window, &w, &h);
  if (w > 0 && h > 0) Screen::setSize(w, h);
}

// Ranges map by offset, so the letters, digits and F keys of Key must stay contiguous and in SDL's
// order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
Key keyOf(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    // Both Enter keys give the same Key, so a game cannot tell them apart.
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return Key::None;
  }
}

// Window coordinates (origin top left, in window units) to screen pixels (origin bottom left).
Vec2 toScreen(int x, int y) {
  // With an 800x600 window over a 1600x1200 drawable both scales are 2: the top row y = 0 becomes
  // 1199, and y = 599 becomes 1200 - 1 - 1198 = 1.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(state().window, &ww, &wh);
  const float sx = static_cast<float>(Screen::width()) / static_cast<float>(ww > 0 ? ww : 1);
  const float sy = static_cast<float>(Screen::height()) / static_cast<float>(wh > 0 ? wh : 1);
  return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - 1 - static_cast<float>(y) * sy};
}

// SDL finger ids are 64-bit; the input module numbers fingers with ints.
int fingerOf(SDL_FingerID id) { return static_cast<int>(id & 0x7fffffff); }

// Handles one SDL event. Positions use the current Screen size, so a resize earlier in the queue
// already counts for the pointer events after it.
void translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Application::quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::quit();
      // SDL may send both events for one resize; handling both is harmless because the size is
      // read afresh.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) updateScreenSize();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // Repeats are skipped so that holding F11 does not flip the mode over and over. The key
      // still goes on to the input module below.
      if (down && !e.key.repeat && e.key.keysym.sym == SDLK_F11) Window::setFullscreen(!Window::fullscreen());
      const Key k = keyOf(e.key.keysym.sym);
      // Auto-repeat is dropped, so a held key gives one press and one release. Keys without a Key
      // value are not reported.
      if (k != Key::None && !(down && e.key.repeat)) Input::pushEvent(InputEvent::keyEvent(k, down));
      break;
    }
    case SDL_TEXTINPUT:
      // Text comes separately from key presses because SDL has already applied the keyboard layout
      // to it.
      Input::pushEvent(InputEvent::typed(e.text.text));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
      // While captured the pointer has no useful position, so movement is sent as a delta. SDL's y
      // grows downwards, hence the minus sign on yrel.
      if (state().captured)
        Input::pushEvent(InputEvent::mouseDelta({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}));
      else
        Input::pushEvent(InputEvent::mouseMove(toScreen(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // Buttons are numbered 0 left, 1 right, 2 middle; others become -1 and are dropped.
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (button < 0) break;
      // The position goes first, so that the click is handled where it happened even if no motion
      // event came before it.
      if (!state().captured) Input::pushEvent(InputEvent::mouseMove(toScreen(e.button.x, e.button.y)));
      Input::pushEvent(InputEvent::mouseButton(button, e.type == SDL_MOUSEBUTTONDOWN));
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      Input::pushEvent(InputEvent::mouseScroll({e.wheel.preciseX, e.wheel.preciseY}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions from the top left: y = 0.25 on a 720-pixel screen
      // becomes 0.75 * 720 = 540 from the bottom.
      const Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                   (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
      const int id = fingerOf(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        Input::pushEvent(InputEvent::touchDown(id, p));
      } else if (e.type == SDL_FINGERMOTION) {
        Input::pushEvent(InputEvent::touchMove(id, p));
      } else {
        // touchUp() takes only the finger, so the lifting point is filled in by hand and flagged
        // as present.
        InputEvent up = InputEvent::touchUp(id);
        up.position = p;
        up.hasPosition = true;
        Input::pushEvent(up);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Returns true at once if a window is already open, ignoring the arguments. On failure it returns
// false with the reason in lastError() and leaves no window or context behind.
bool Window::open(const std::string& title, int width, int height, bool hidden) {
  State& s = state();
  if (s.window) return true;
  s.error.clear();
  // Usable after any step: it frees only what exists, the context before its window. SDL's message
  // is copied first, since the cleanup calls could replace it.
  const auto fail = [&s](const std::string& what) {
    s.error = what + ": " + SDL_GetError();
    log::error("window: " + s.error);
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.window) SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    return false;
  };
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  // Keep the GL library loaded for the life of the process: SDL would unload it with the last
  // window, and Mesa's driver, unloaded, leaves allocations the leak checker can no longer place.
  static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!glLoaded) return fail("cannot load the OpenGL library");
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The 3-D image has its own depth buffer; the window's frame buffer only receives the picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!s.window) return fail("cannot open a window");
  s.context = SDL_GL_CreateContext(s.window);
  if (!s.context) return fail("cannot make an OpenGL 3.3 core context");
  if (SDL_GL_MakeCurrent(s.window, s.context) != 0) return fail("cannot use the OpenGL context");
  // Made last, once a context is current, so a device exists only for a window that opened fully.
  s.device = std::make_unique<gl::Device>();
  // A new context has not been given an interval yet. present() never wants a negative one, so -1
  // forces it to set the interval on the first frame.
  s.swapInterval = -1;
  s.fullscreen = false;
  updateScreenSize();
  // From now on the input module can fetch events itself; close() removes this hook before the
  // window goes.
  Input::setBackendPoll([] { Window::pumpEvents(); });
  log::info(std::string("window: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", video driver " + SDL_GetCurrentVideoDriver());
  return true;
}

// The order matters: the event hook goes first, the mouse is released while the window still
// exists, and the device is destroyed before the context its GL objects belong to. SDL video stays
// started for a later open().
void Window::close() {
  State& s = state();
  if (!s.window) return;
  Input::setBackendPoll({});
  setMouseCaptured(false);
  s.device.reset();
  SDL_GL_DeleteContext(s.context);
  SDL_DestroyWindow(s.window);
  s.context = nullptr;
  s.window = nullptr;
}

bool Window::isOpen() { return state().window != nullptr; }
const std::string& Window::lastError() { return state().error; }

void Window::setFullscreen(bool on) {
  State& s = state();
  if (!s.window) return;
  // The flag changes only if SDL accepts the switch. The size is read right away rather than
  // waiting for the resize event.
  if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) s.fullscreen = on;
  updateScreenSize();
}

bool Window::fullscreen() { return state().fullscreen; }

namespace {

// Changes only the window's side, so pumpEvents() can use it to follow a value that the input
// module already holds.
void applyCapture(bool captured) {
  State& s = state();
  s.captured = captured;
  if (!s.window) return;
  // Drivers without a pointer (offscreen) refuse relative mode; the flag still decides how motion
  // is reported.
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

}  // namespace

// Sets both sides together; otherwise the next pumpEvents() would put the input module's old value
// back.
void Window::setMouseCaptured(bool captured) {
  Input::setMouseCaptured(captured);
  applyCapture(captured);
}

bool Window::mouseCaptured() { return state().captured; }

void Window::pumpEvents() {
  if (!state().window) return;
  // The input module holds the capture the game asked for; the window follows it before reading
  // the motion that it decides the kind of.
  if (Input::mouseCaptured() != state().captured) applyCapture(Input::mouseCaptured());
  SDL_Event e;
  while (SDL_PollEvent(&e)) translate(e);
}

// Composes the picture into the device's presented target and reads that back, rather than the
// window's own buffer. Without a device, a render system or a picture, the result is empty and
// both sizes are 0.
std::vector<std::uint8_t> Window::readScreen(int& width, int& height) {
  width = height = 0;
  gl::Device* d = state().device.get();
  RenderSystem* system = RenderSystem::current();
  if (!d || !system || !system->composePicture(*d, d->presented)) return {};
  width = d->presented.width;
  height = d->presented.height;
  return gl::Device::read(d->presented);
}

bool Window::saveScreenshot(const std::string& path) {
  int w = 0, h = 0;
  const std::vector<std::uint8_t> px = readScreen(w, h);
  if (px.empty()) {
    log::error("screenshot " + path + ": no frame has been drawn");
    return false;
  }
  // The rows come bottom first; PNG wants the top row first.
  stbi_flip_vertically_on_write(1);
  // Four bytes per pixel with no row padding: a 1280-pixel row is 5120 bytes.
  const int ok = stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4);
  // The flip setting is global to stb, so it is put back for other writers.
  stbi_flip_vertically_on_write(0);
  if (!ok) {
    log::error("screenshot " + path + ": cannot write the file");
    return false;
  }
  return true;
}

namespace render {

gl::Device* device() { return state().device.get(); }

void present() {
  State& s = state();
  if (!s.window) return;
  // Negative counts are treated as 0, meaning no sync.
  const int wanted = Quality::vSyncCount() > 0 ? Quality::vSyncCount() : 0;
  if (wanted != s.swapInterval) {
    // A driver may accept the call yet keep another interval, so the value is read back.
    const bool taken = SDL_GL_SetSwapInterval(wanted) == 0 && SDL_GL_GetSwapInterval() == wanted;
    const char* driver = SDL_GetCurrentVideoDriver();
    s.syncHolds = wanted > 0 && taken && !(driver && std::string(driver) == "offscreen");
    // Stored even when refused, so the driver is not asked again each frame until the setting
    // changes.
    s.swapInterval = wanted;
  }
  SDL_GL_SwapWindow(s.window);
}

bool syncHolds() { return state().window && state().syncHolds; }

int displayRate() {
  State& s = state();
  SDL_DisplayMode mode;
  if (s.window && SDL_GetWindowDisplayMode(s.window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace render

}  // namespace engine
