// The selection kit: a selection is deselected and selected again every frame, the outline and
// highlight responses, and a manager missing a part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/NombresEscena.h"
#include "game/player/HighlightSelectionResponse.h"
#include "game/player/MouseScreenRayProvider.h"
#include "game/player/OutlineSelectionResponse.h"
#include "game/player/RayCastBasedTagSelector.h"
#include "game/player/SelectionManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Writes down what the selection manager does.
class Respuesta : public engine::Component, public SelectionResponse {
 public:
  // The calls in the order they came, with + for a selection and - for a deselection, so a test
  // can compare the whole sequence and not just the final state.
  std::vector<std::string> llamadas;
  void OnSelect(engine::SceneObject& s) override { llamadas.push_back("+" + s.name()); }
  void OnDeselect(engine::SceneObject& s) override { llamadas.push_back("-" + s.name()); }
};

// Sets up one tagged vase at z = 4 under the pointer, with an outline, a renderer and a material
// of its own. The tests then add a manager with the response they want and watch the vase while
// the pointer stays or leaves.
class Seleccion : public EngineTest {
 protected:
  Seleccion() {
    // The pointer positions below are in pixels of this size: 640, 360 is the exact centre of 1280
    // by 720.
    engine::Screen::setSize(1280, 720);
    loadText(R"({ "objects": [
      { "name": "Camara", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
      { "name": "Jarron", "tag": "Seleccionable", "position": [0, 0, 4],
        "components": [ { "type": "BoxCollider" }, { "type": "Outline", "fields": { "outlineWidth": 0 } },
                        { "type": "MeshRenderer", "fields": { "mesh": "primitive:box" } } ] } ] })");
    objetivo = world().find("Jarron");
    contorno = objetivo->getComponent<engine::Outline>();
    renderer = objetivo->getComponent<engine::MeshRenderer>();
    // A material made here, so a test can tell by pointer whether the renderer got this very one
    // back.
    propio = std::make_shared<engine::Material>();
    renderer->setSharedMaterial(propio);
    // The pointer in the middle of the screen, on the vase.
    engine::Input::pushEvent(engine::InputEvent::mouseMove({640, 360}));
    step();
  }
  // A manager with the provider, the tag selector and the given response, built inactive and woken whole.
  template <class R>
  R& manager() {
    engine::SceneObject& m = make("Seleccion");
    m.setActive(false);
    m.addComponent<MouseScreenRayProvider>();
    m.addComponent<RayCastBasedTagSelector>();
    // The response goes in before the manager that drives it, and the reference is returned so the
    // test can read or set its fields after waking.
    R& r = m.addComponent<R>();
    m.addComponent<SelectionManager>();
    m.setActive(true);
    return r;
  }
  // Moves the pointer near a corner, off the vase, and runs the frame in which the manager
  // notices. Callers need no step of their own.
  void apuntarFuera() {
    engine::Input::pushEvent(engine::InputEvent::mouseMove({20, 20}));
    step();
  }
  engine::SceneObject* objetivo = nullptr;
  engine::Outline* contorno = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  std::shared_ptr<engine::Material> propio;
};

// Three frames give five calls: the first selects, and the second and third each deselect and
// select again. The frame after the pointer leaves adds the deselection alone.
TEST_F(Seleccion, AnObjectUnderThePointerIsDeselectedAndSelectedAgainEveryFrame) {
  Respuesta& r = manager<Respuesta>();
  step(3);
  EXPECT_EQ(r.llamadas, (std::vector<std::string>{"+Jarron", "-Jarron", "+Jarron", "-Jarron", "+Jarron"}));
  r.llamadas.clear();
  apuntarFuera();
  EXPECT_EQ(r.llamadas, std::vector<std::string>{"-Jarron"});
}

TEST_F(Seleccion, TheOutlineIsFullWidthWhileSelected) {
  manager<OutlineSelectionResponse>();
  step();
  EXPECT_EQ(contorno->outlineWidth, OutlineSelectionResponse::kAnchoSeleccion);
  apuntarFuera();
  EXPECT_EQ(contorno->outlineWidth, 0);
  // An untagged object is not selected at all.
  objetivo->setTag("Untagged");
  engine::Input::pushEvent(engine::InputEvent::mouseMove({640, 360}));
  // The pointer is back on the vase, so the missing tag is the one thing that keeps the outline at
  // 0.
  step(2);
  EXPECT_EQ(contorno->outlineWidth, 0);
}

// Three different materials are in play, so the pointer comparison tells the vase's own from both
// the highlight and the shared default.
TEST_F(Seleccion, TheHighlightGivesTheObjectItsOwnMaterialBack) {
  auto& h = manager<HighlightSelectionResponse>();
  h.highlightMaterial = std::make_shared<engine::Material>();
  h.defaultMaterial = std::make_shared<engine::Material>();
  // Three frames, so the vase has been let go and picked up again twice before the pointer leaves;
  // its own material must survive those rounds.
  step(3);
  EXPECT_EQ(renderer->sharedMaterial(), h.highlightMaterial);
  apuntarFuera();
  EXPECT_EQ(renderer->sharedMaterial(), propio) << "not the one default material for every object";
}

// The manager here has a ray provider but neither a selector nor a response.
TEST_F(Seleccion, AManagerMissingOneOfItsPartsSwitchesItselfOffWithAWarning) {
  engine::SceneObject& m = make("Incompleto");
  m.setActive(false);
  m.addComponent<MouseScreenRayProvider>();
  auto& sm = m.addComponent<SelectionManager>();
  m.setActive(true);
  step(2);
  EXPECT_FALSE(sm.enabled());
  // Counts all the warnings in the log, after two frames, so a warning repeated per frame would
  // fail here, and so would one from anything else in the scene.
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 1u);
}

}  // namespace
