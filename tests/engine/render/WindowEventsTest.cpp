// The window's SDL events as the input module and the application see them. Events are put on
// SDL's queue by hand, as the window system would.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class WindowEvents : public EngineTest {
 protected:
  // The window is opened once and shared by these tests, so each starts by emptying SDL's queue;
  // events left over from the opening or an earlier test would otherwise be handled in its first
  // step().
  void SetUp() override {
    static const bool opened = Window::open("render tests", 160, 120, true);
    if (!opened) GTEST_SKIP() << "no window can be made here: " << Window::lastError();
    Screen::setSize(160, 120);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // Capture and the quit request are static state that would carry over into the next test.
  void TearDown() override {
    Window::setMouseCaptured(false);
    Application::clearQuit();
  }
  // SDL copies the event into its queue, so the address of a parameter is enough.
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static SDL_Event key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    return e;
  }
  // Position and relative motion both in SDL's sense, with y growing downwards.
  static SDL_Event motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
  }
};

TEST_F(WindowEvents, KeysReachTheInputByName) {
  push(key(SDLK_w, true));
  push(key(SDLK_LSHIFT, true));
  step();
  EXPECT_TRUE(Input::getKeyDown("W"));
  EXPECT_TRUE(Input::getKey("LeftShift"));
  push(key(SDLK_w, false));
  step();
  EXPECT_TRUE(Input::getKeyUp("W"));
}

TEST_F(WindowEvents, PointerPositionsTurnToPixelsFromTheBottomLeft) {
  push(motion(10, 20, 0, 0));
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.x = 10;
  down.button.y = 20;
  push(down);
  step();
  // Rows run from 0 to 119, hence the extra 1: row 20 from the top is 120 - 1 - 20 = 99 from the
  // bottom.
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 120 - 1 - 20));
  // SDL numbers the right button 3; the input module calls it 1.
  EXPECT_TRUE(Input::getMouseButtonDown(1));
}

TEST_F(WindowEvents, CapturedPointerReportsOnlyMotionWithYUp) {
  Window::setMouseCaptured(true);
  EXPECT_TRUE(Window::mouseCaptured());
  push(motion(50, 50, 12, 3));
  step();
  EXPECT_EQ(Input::mouseDelta(), Vec2(12, -3));
}

TEST_F(WindowEvents, TheWindowFollowsTheCaptureTheInputHolds) {
  Input::setMouseCaptured(true);  // as the game asks for it, through the input module
  push(motion(50, 50, 12, 3));
  // The window takes up the request within this step, and the motion queued for the same frame
  // already counts as relative.
  step();
  EXPECT_TRUE(Window::mouseCaptured());
  EXPECT_EQ(Input::mouseDelta(), Vec2(12, -3)) << "relative motion only";
  Input::setMouseCaptured(false);
  push(motion(60, 50, 10, 0));
  step();
  EXPECT_FALSE(Window::mouseCaptured());
  EXPECT_EQ(Input::mousePosition(), Vec2(60, 120 - 1 - 50)) << "a free pointer again";
}

TEST_F(WindowEvents, F11TogglesFullscreen) {
  // The key inverts the state, so the expectations below hold only from a windowed start.
  ASSERT_FALSE(Window::fullscreen());
  push(key(SDLK_F11, true));
  // The release must not toggle as well, or this step would end windowed again.
  push(key(SDLK_F11, false));
  step();
  EXPECT_TRUE(Window::fullscreen());
  push(key(SDLK_F11, true));
  step();
  EXPECT_FALSE(Window::fullscreen());
}

TEST_F(WindowEvents, ClosingTheWindowAsksTheApplicationToQuit) {
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  push(close);
  step();
  // Closing only raises a request; the window is still there for the next test.
  EXPECT_TRUE(Application::quitRequested());
}

// Leaves the window open again for the other tests of the program.
TEST(WindowLifetime, ClosesAndOpensAgainWithAFreshContext) {
  // Makes sure there is a window to close, also when this test runs alone.
  if (!Window::open("render tests", 160, 120, true)) GTEST_SKIP() << Window::lastError();
  Window::close();
  EXPECT_FALSE(Window::isOpen());
  // The fixture above keeps its result in a static and will not open the window a second time, so
  // it has to be open when this test ends.
  EXPECT_TRUE(Window::open("render tests", 160, 120, true));
  EXPECT_TRUE(Window::isOpen());
}

}  // namespace
