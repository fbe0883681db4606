// The view ray: the first collider hit decides; the interactive component is looked up on the object
// that owns the hit body (or the collider's own object), and nowhere else. And the view controller
// that hands the view actions to what the ray found.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Controlador.h"
#include "game/player/JG_Vision.h"
#include "tests/game/player/Registro.h"
#include "tests/support/EngineFixture.h"

namespace {

// Builds tiny scenes of one-metre boxes in front of a camera, lets a step cast the view ray, and
// reads back what it found through ElementoEnVista and the name label. ControladorTest extends the
// same scene with the click handler and a controller, so a Click travels from ES_Controles through
// the controller to the object in view, which writes it into Registro::entregas. The ray's result
// is refreshed by a step, so a scene change must be followed by one before anything is checked or
// clicked. The delivery list is shared by the whole program, which is why the constructor clears
// it.
class VisionTest : public EngineTest {
 public:
  using EngineTest::make;
  // The initialisers follow the order of the members, etiqueta and then vision, so the label
  // exists by the time the body hands its address to the view ray.
  VisionTest()
      : etiqueta(make("Etiqueta").addComponent<engine::Text>()), vision(make("Camara").addComponent<JG_Vision>()) {
    vision.distanciaMaxima = 3;
    vision.TextoNombre = &etiqueta;
    // A text that no case expects, so an empty label after a step was written by the view ray and
    // is not just the starting value.
    etiqueta.text = "sin mirar";
    Registro::entregas.clear();
  }
  // A one-metre box straight ahead of the camera, `z` metres away.
  engine::SceneObject& caja(const std::string& nombre, float z, engine::SceneObject* padre = nullptr) {
    // With a parent given, the position set next is still the place in the world, so z is the
    // distance to the box's centre and its near face is half a metre closer.
    engine::SceneObject& o = make(nombre, padre);
    o.transform().setPosition({0, 0, z});
    o.addComponent<engine::BoxCollider>();
    return o;
  }
  Registro& interactivo(engine::SceneObject& o, const std::string& nombre) {
    Registro& r = o.addComponent<Registro>();
    r.Nombre = nombre;
    return r;
  }

  engine::Text& etiqueta;
  JG_Vision& vision;
};

// With the centre at 2 m the near face is at 1.5 m, inside the 3 m reach. Losing the object must
// clear the label too, not leave the old name on screen.
TEST_F(VisionTest, TheObjectInReachIsInViewWithItsName) {
  engine::SceneObject& puerta = caja("Puerta", 2);
  Registro& r = interactivo(puerta, "Puerta roja");
  step();
  EXPECT_EQ(vision.ElementoEnVista(), &r);
  EXPECT_EQ(etiqueta.text, "Puerta roja");

  puerta.transform().setPosition({0, 0, 4});  // its near face at 3.5 m, past the ray's 3 m
  step();
  EXPECT_EQ(vision.ElementoEnVista(), nullptr);
  EXPECT_EQ(etiqueta.text, "");
}

TEST_F(VisionTest, WhatTheRayHitsDecides) {
  struct Caso {
    const char* nombre;
    void (*montar)(VisionTest&);
    const char* esperado;  // the name of the object whose component is in view, or null
  };
  // The boxes are placed so that distance never decides a case: the front one at 1 m has its near
  // face at 0.5 m, and the one behind at 2.5 m has it at 2 m, both within 3 m. What differs is the
  // hierarchy, the body and the layer.
  const Caso casos[] = {
      {"a plain collider in front blocks the view",
       [](VisionTest& t) {
         t.caja("Pared", 1);
         t.interactivo(t.caja("Detras", 2.5f), "Detras");
       },
       nullptr},
      {"a collider on a child, no body: looked up on the child only",
       [](VisionTest& t) {
         engine::SceneObject& padre = t.make("Padre");
         t.interactivo(padre, "Padre");
         t.caja("Hijo", 2, &padre);
       },
       nullptr},
      {"a collider on a child of a body: the body's owner",
       [](VisionTest& t) {
         engine::SceneObject& padre = t.make("Padre");
         // Kinematic, so gravity does not pull the parent and its child out of the ray's line
         // during the step.
         padre.addComponent<engine::RigidBody>().isKinematic = true;
         t.interactivo(padre, "Padre");
         t.caja("Hijo", 2, &padre);
       },
       "Padre"},
      {"a layer outside the mask is seen through",
       [](VisionTest& t) {
         t.caja("Cristal", 1).setLayer(4);
         // Clears bit 4 and leaves the others set, so the box on layer 4 is ignored and the ray
         // goes on to the one behind it.
         t.vision.layerMask = ~(1 << 4);
         t.interactivo(t.caja("Detras", 2.5f), "Detras");
       },
       "Detras"},
  };
  for (const Caso& c : casos) {
    // The camera and the label survive because vision and etiqueta are references into them. The
    // step that follows comes before the next scene is built, so boxes of the last case cannot
    // stand in its way.
    for (const auto& raiz : world().roots())
      if (raiz->name() != "Camara" && raiz->name() != "Etiqueta") world().destroy(*raiz);
    // A case may narrow the mask, and the same vision serves them all, so it is put back before
    // each one.
    vision.layerMask = engine::Physics::kAllLayers;
    step();
    c.montar(*this);
    step();
    IT_Interactivo* enVista = vision.ElementoEnVista();
    if (!c.esperado) {
      EXPECT_EQ(enVista, nullptr) << c.nombre;
      EXPECT_EQ(etiqueta.text, "") << c.nombre;
    } else {
      // The ASSERT leaves the test here on null, before the next line would dereference it.
      ASSERT_NE(enVista, nullptr) << c.nombre;
      EXPECT_EQ(enVista->name(), c.esperado) << c.nombre;
      EXPECT_EQ(etiqueta.text, c.esperado) << c.nombre;
    }
  }
}

// An empty label is also what a miss gives, so the label alone cannot tell the two apart;
// ElementoEnVista does.
TEST_F(VisionTest, AnEmptyNameShowsAnEmptyLabel) {
  Registro& r = interactivo(caja("Caja", 2), "");
  step();
  EXPECT_EQ(vision.ElementoEnVista(), &r);
  EXPECT_EQ(etiqueta.text, "");
}

TEST_F(VisionTest, ADestroyedObjectIsNoLongerInViewWithoutAnotherRay) {
  engine::SceneObject& caja2 = caja("Caja", 2);
  interactivo(caja2, "Caja");
  step();
  // Nothing runs the ray again: the held reference alone must read empty.
  vision.setEnabled(false);
  world().destroy(caja2);
  step();
  EXPECT_EQ(vision.ElementoEnVista(), nullptr);
}

// The view ray comes from the base fixture and is finished before these members are made, so the
// constructor body can wire it to the controller.
class ControladorTest : public VisionTest {
 protected:
  ControladorTest()
      : controles(make("Controles").addComponent<ES_Controles>()),
        controlador(make("Jugador").addComponent<JG_Controlador>()) {
    controlador.vision = &vision;
  }
  ES_Controles& controles;
  JG_Controlador& controlador;
};

TEST_F(ControladorTest, ViewActionsGoToTheObjectInView) {
  interactivo(caja("Puerta", 2), "Puerta");
  step();
  controles.Click(Accion::Recoger, false);
  controles.Click(Accion::Conducto, false);
  EXPECT_EQ(Registro::entregas, (Entregas{{"Puerta", Accion::Recoger, false}, {"Puerta", Accion::Conducto, false}}));

  Registro::entregas.clear();
  // Half a turn about Y points the camera down -Z, which leaves the door at z = 2 behind it.
  vision.transform().setLocalEulerAngles({0, 180, 0});
  step();
  controles.Click(Accion::Recoger, false);
  EXPECT_TRUE(Registro::entregas.empty()) << "nothing in view";
}

// The two cameras look opposite ways, the first at Puerta on z = 2 and the second at Ventana on z
// = -2, so the name in the delivery tells which controller handled the click.
TEST_F(ControladorTest, TheLastControllerOwnsTheHandlerAndAGoneOneIsNotReached) {
  interactivo(caja("Puerta", 2), "Puerta");
  JG_Vision& otraVision = make("OtraCamara").addComponent<JG_Vision>();
  otraVision.transform().setLocalEulerAngles({0, 180, 0});
  interactivo(caja("Ventana", -2), "Ventana");
  JG_Controlador& otro = make("OtroJugador").addComponent<JG_Controlador>();
  otro.vision = &otraVision;
  step();
  controles.Click(Accion::Entrar, false);
  EXPECT_EQ(Registro::entregas, (Entregas{{"Ventana", Accion::Entrar, false}}));

  world().destroy(otro.object());
  step();
  Registro::entregas.clear();
  controles.Click(Accion::Entrar, false);
  // Puerta is still in front of the first camera, so an empty list means the handler did not fall
  // back to the first controller when the second one went.
  EXPECT_TRUE(Registro::entregas.empty());
}

}  // namespace
