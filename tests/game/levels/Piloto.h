#pragma once
// A pilot for headless runs of a whole level by scripted input. It plays the game the way a player
// at the keyboard does, one frame at a time: mouse motion to turn (read back from the player's yaw
// and the camera's pitch, so that it steers until it faces the target), W to walk toward a point, F
// for the hand action, Escape and the pointer for the on-screen buttons. It reads the scene to decide
// (where an item lies, whether a panel is up), never to change it, and keeps every event it sent, so
// the run can be written out as an input script that the executable replays on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

class Piloto {
 public:
  explicit Piloto(SceneRun& run) : run_(run) {}

  engine::World& world() { return run_.world(); }
  // The run's events as an input script.
  std::string guion() const { return "{ \"events\": [\n" + eventos_.str() + "\n] }\n"; }

  // One frame, with `enviar` pushed at its start.
  void frame(const std::vector<std::pair<engine::InputEvent, std::string>>& enviar = {}) {
    const double t = engine::Time::unscaledTime() + 0.5 / 60.0;
    for (const auto& [evento, texto] : enviar) {
      engine::Input::pushEvent(evento);
      char tt[32];
      std::snprintf(tt, sizeof tt, "%.4f", t);
      eventos_ << (primero_ ? "  " : ",\n  ") << "{\"t\": " << tt << ", " << texto << "}";
      primero_ = false;
    }
    run_.frames(1);
    if (cadaFrame) cadaFrame();
  }
  void esperar(double segundos) {
    for (int i = 0, n = static_cast<int>(segundos * 60 + 0.5); i < n; ++i) frame();
  }
  // Frames until `listo` holds; false (and a test failure naming `paso`) after `plazo` seconds.
  bool hasta(const std::function<bool()>& listo, double plazo, const std::string& paso) {
    for (int i = 0, n = static_cast<int>(plazo * 60); i < n; ++i) {
      if (listo()) return true;
      frame();
    }
    if (listo()) return true;
    ADD_FAILURE() << "step \"" << paso << "\" not done within " << plazo << " s";
    return false;
  }

  static std::pair<engine::InputEvent, std::string> tecla(const char* nombre, bool abajo) {
    return {engine::InputEvent::keyEvent(engine::keyFromName(nombre), abajo),
            std::string("\"key\": \"") + nombre + "\", \"down\": " + (abajo ? "true" : "false")};
  }
  static std::pair<engine::InputEvent, std::string> delta(float dx, float dy) {
    std::ostringstream s;
    s << "\"mouse\": \"delta\", \"dx\": " << dx << ", \"dy\": " << dy;
    return {engine::InputEvent::mouseDelta({dx, dy}), s.str()};
  }
  static std::pair<engine::InputEvent, std::string> raton(float x, float y) {
    std::ostringstream s;
    s << "\"mouse\": \"move\", \"x\": " << x << ", \"y\": " << y;
    return {engine::InputEvent::mouseMove({x, y}), s.str()};
  }
  static std::pair<engine::InputEvent, std::string> boton(bool abajo) {
    return {engine::InputEvent::mouseButton(0, abajo),
            std::string("\"mouse\": \"") + (abajo ? "down" : "up") + "\", \"button\": 0"};
  }

  // A key tapped: down for one frame, then up.
  void pulsar(const char* nombre) {
    frame({tecla(nombre, true)});
    frame({tecla(nombre, false)});
  }
  // A click of the free pointer on the centre of a widget.
  void clic(engine::SceneObject& widget) {
    engine::Vec3 esquinas[4];
    widget.getComponent<engine::RectTransform>()->worldCorners(esquinas);
    const float x = std::round((esquinas[0].x + esquinas[2].x) / 2),
                y = std::round((esquinas[0].y + esquinas[2].y) / 2);
    frame({raton(x, y)});
    frame({boton(true)});
    frame({boton(false)});
  }
  // A click on the game view, away from every widget: the look takes the mouse again.
  void clicEnLaVista() {
    frame({raton(640, 520)});
    frame({boton(true)});
    frame({boton(false)});
    frame();
  }

  // The player's root and camera in the running scene.
  engine::SceneObject& jugador() { return *world().find("Jugador"); }
  engine::SceneObject& camara() { return jugador().transform().find("Cabeza/Camara")->object(); }

  // Turns until the camera looks at `p` (within a degree), at most `plazo` seconds.
  bool mirar(engine::Vec3 p, double plazo = 3) {
    for (int i = 0, n = static_cast<int>(plazo * 60); i < n; ++i) {
      const auto [dy, dp] = error(p);
      if (std::abs(dy) < 1 && std::abs(dp) < 1) return true;
      frame({giro(dy, dp)});
    }
    ADD_FAILURE() << "could not face " << p.x << " " << p.y << " " << p.z;
    return false;
  }
  // Walks (W held, turning on the way) until the root is within `radio` of `p` on the floor plane.
  bool caminar(engine::Vec3 p, float radio = 0.3f, double plazo = 20) {
    bool andando = false;
    for (int i = 0, n = static_cast<int>(plazo * 60); i < n; ++i) {
      const engine::Vec3 yo = jugador().transform().position();
      const float d = std::hypot(p.x - yo.x, p.z - yo.z);
      if (d < radio) {
        if (andando) frame({tecla("W", false)});
        return true;
      }
      const auto [dy, dp] = error({p.x, camara().transform().position().y, p.z});
      std::vector<std::pair<engine::InputEvent, std::string>> enviar;
      if (std::abs(dy) > 0.5f) enviar.push_back(giro(dy, dp));
      const bool andar = std::abs(dy) < 20;
      if (andar != andando) enviar.push_back(tecla("W", andar));
      andando = andar;
      frame(enviar);
    }
    if (andando) frame({tecla("W", false)});
    const engine::Vec3 yo = jugador().transform().position();
    ADD_FAILURE() << "could not reach " << p.x << " " << p.z << " from " << yo.x << " " << yo.y << " " << yo.z
                  << (engine::Input::mouseCaptured() ? " (mouse held)" : " (mouse free)") << " at "
                  << engine::Time::unscaledTime() << " yaw error "
                  << error({p.x, camara().transform().position().y, p.z}).first
                  << (alFallar ? alFallar() : std::string());
    return false;
  }
  // Walks through a list of points.
  bool ruta(const std::vector<engine::Vec3>& puntos) {
    for (const engine::Vec3& p : puntos)
      if (!caminar(p)) return false;
    return true;
  }

  // What a failed walk adds to its message.
  std::function<std::string()> alFallar;
  // Runs on every frame (the level's interruptions: an apparition to answer).
  std::function<void()> cadaFrame;

 private:
  // Yaw and pitch errors in degrees from the camera to `p` (positive: turn right, look up).
  std::pair<float, float> error(engine::Vec3 p) {
    const engine::Transform& cam = camara().transform();
    const engine::Vec3 d = p - cam.position();
    const float yawObjetivo = glm::degrees(std::atan2(d.x, d.z));
    const float pitchObjetivo = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    const engine::Vec3 f = cam.forward();
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    const float pitch = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    float dy = yawObjetivo - yaw;
    while (dy > 180) dy -= 360;
    while (dy < -180) dy += 360;
    return {dy, pitchObjetivo - pitch};
  }
  static std::pair<engine::InputEvent, std::string> giro(float dy, float dp) {
    // The look turns 0.2 degrees per unit of motion and eases toward it: a share of the error per
    // frame steers without overshooting.
    const float kx = std::round(std::clamp(dy * 1.2f, -150.0f, 150.0f));
    const float ky = std::round(std::clamp(dp * 1.2f, -150.0f, 150.0f));
    return delta(kx, ky);
  }

  SceneRun& run_;
  std::ostringstream eventos_;
  bool primero_ = true;
};
