#pragma once
// Window: the game's one window with its OpenGL 3.3 core context (SDL2). It is resizable, F11
// toggles fullscreen, closing it asks the application to quit, and its keyboard, mouse and touch
// events reach the input module each frame. Screen::width()/height() follow its drawable size.
//
// Works under X11 (also Xvfb) and without a display through SDL's offscreen driver
// (SDL_VIDEODRIVER=offscreen, EGL on Mesa's software rasteriser).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Window {
 public:
  // Opens the window. Returns false, with SDL's reason logged as an error, when no window or no
  // OpenGL 3.3 context can be made. `hidden` windows draw the same but are not shown.
  static bool open(const std::string& title, int width, int height, bool hidden = false);
  static void close();
  static bool isOpen();
  // Why the last open() failed ("" when it did not).
  static const std::string& lastError();

  static void setFullscreen(bool fullscreen);
  static bool fullscreen();
  // While captured the pointer is hidden, held in the window, and reports relative motion only
  // (mouse delta events), for looking around. The window follows Input::mouseCaptured() at every
  // event pump; this sets both at once.
  static void setMouseCaptured(bool captured);
  static bool mouseCaptured();

  // The picture the window shows (the 3-D image of the last drawn frame with the UI as it stands)
  // as a PNG file. False, with an error logged, when no frame has been drawn or the file cannot be
  // written.
  static bool saveScreenshot(const std::string& path);
  // The same picture, RGBA with 8 bits a channel, bottom row first (empty when none).
  static std::vector<std::uint8_t> readScreen(int& width, int& height);

  // Hands pending window events to the input module; the drawing module calls it at the start of
  // each frame.
  static void pumpEvents();
};

}  // namespace engine
