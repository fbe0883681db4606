// The authoring commands over scene files, and the JSON tree they edit.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/scenetool/Json.h"
#include "tools/scenetool/SceneEdit.h"

namespace {

using scenetool::Json;
using scenetool::SceneDocument;

// Checks the JSON tree first, then the editing commands that work on it, then the command line
// that wraps them. The editing tests each parse a fresh document from text, so the changes of one
// never reach another; within a test the steps build on each other, and the expected counts depend
// on that order. The counts returned are of objects changed, not objects visited. The command-line
// tests work on real files in a temporary folder and check the exit code, the messages and what is
// left on disk.
TEST(Json, WritesBackWhatItReadUntouched) {
  const std::string texto =
      "{ \"b\": 1.50, \"a\": [1e3, -0, 2.25], \"nombre\": \"mu\\u00f1eco \\\"viejo\\\"\\n\", \"nada\": null,"
      " \"si\": true }";
  const Json j = Json::parse(texto, "prueba");
  ASSERT_EQ(j.members().size(), 5u);
  EXPECT_EQ(j.members()[0].first, "b") << "members keep their order";
  // The expected text is UTF-8, where the escaped letter takes two bytes. The literal is split
  // because a hex escape takes every hex digit that follows, and "eco" begins with two of them.
  EXPECT_EQ(j.find("nombre")->asString(),
            "mu\xc3\xb1"
            "eco \"viejo\"\n");
  const std::string escrito = j.write();
  EXPECT_NE(escrito.find("1.50"), std::string::npos) << "numbers keep their text";
  EXPECT_NE(escrito.find("1e3"), std::string::npos);
  EXPECT_NE(escrito.find("-0"), std::string::npos);
  // The layout may differ from the input's, so the comparison is between the first output and a
  // second round trip: writing must be stable once the text has been written.
  EXPECT_EQ(Json::parse(escrito, "otra vez").write(), escrito);
}

TEST(Json, RejectsBrokenTextNamingTheLine) {
  struct Caso {
    const char* texto;
    const char* problema;
  };
  for (const Caso c :
       {Caso{"{\n  \"a\": 1,\n  \"b\": }", "prueba:3:8"}, Caso{"{ \"a\": 1, \"a\": 2 }", "twice"},
        Caso{"[1, 2", "expected ',' or ']'"}, Caso{"\"abc", "not closed"}, Caso{"{} {}", "after the value"},
        Caso{"01x", "after the value"}, Caso{"\"\\ud800\"", "surrogate"}}) {
    try {
      Json::parse(c.texto, "prueba");
      // ADD_FAILURE does not leave the loop, so one accepted text does not hide the remaining
      // cases.
      ADD_FAILURE() << "accepted: " << c.texto;
    } catch (const scenetool::JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.problema), std::string::npos) << e.what();
    }
  }
}

TEST(Json, NewNumbersAreWrittenInTheirShortestExactForm) {
  // The shortest digits that read back to the same double are written, and a whole number gets no
  // decimal point. The newline is part of what write() adds.
  EXPECT_EQ(Json::number(0.4 * 0.5).write(), "0.2\n");
  EXPECT_EQ(Json::number(3).write(), "3\n");
}

// A scene with every kind the static commands tell apart.
const char* const kEscena = R"({
  "objects": [
    { "id": "puerta", "name": "Puerta", "components": [ { "type": "IT_Interactivo" } ] },
    { "id": "llave", "name": "Llave", "static": true, "components": [ { "type": "IT_Recogible" } ] },
    { "id": "pared", "name": "Pared", "layer": 4 },
    { "id": "cajon", "name": "Cajon 2", "template": "tests/flow/Interactivo", "static": false },
    { "id": "apagado", "name": "Apagado", "active": false,
      "children": [ { "id": "dentro", "name": "Dentro", "components": [ { "type": "IT_Interactivo" } ] } ] },
    { "id": "luz", "name": "Luz",
      "components": [ { "type": "Light", "fields": { "intensity": 2, "color": [1, 1, 1] } },
                      { "type": "Light", "fields": { "bounceIntensity": 0.5 } } ] },
    { "id": "lista", "name": "Lista",
      "children": [ { "name": "a" }, { "name": "b" }, { "name": "c" } ] }
  ]
})";

// Gives false both for a missing mark and for one written as false. Where the difference matters,
// the tests look at the field itself.
bool estatico(SceneDocument& d, const char* id) {
  const Json* s = d.object(id).find("static");
  return s && s->asBool();
}

TEST(SceneEdit, StaticMarksInteractiveObjectsButNotCarryableItems) {
  auto d = SceneDocument::fromText(kEscena, "escena");
  EXPECT_EQ(scenetool::markInteractive(d, true), 3);  // puerta, cajon (by its template), dentro
  EXPECT_TRUE(estatico(d, "puerta"));
  EXPECT_TRUE(estatico(d, "cajon"));
  EXPECT_TRUE(estatico(d, "dentro")) << "inactive objects count too";
  EXPECT_TRUE(estatico(d, "llave")) << "items are left as they were";
  EXPECT_FALSE(estatico(d, "pared"));

  // The same three objects change back; Llave is again passed over and keeps its mark.
  EXPECT_EQ(scenetool::markInteractive(d, false), 3);
  EXPECT_EQ(d.object("puerta").find("static"), nullptr) << "the default is left out";
  ASSERT_NE(d.object("cajon").find("static"), nullptr) << "a template instance says it: its template may not";
  EXPECT_FALSE(estatico(d, "cajon"));
  EXPECT_TRUE(estatico(d, "llave"));

  // Unlike markInteractive, this one reaches carryable items. The count is 1 because Llave is the
  // only interactive object still static.
  EXPECT_EQ(scenetool::forceInteractiveDynamic(d), 1);
  EXPECT_FALSE(estatico(d, "llave"));
}

TEST(SceneEdit, StaticActiveLeavesInactiveObjectsAlone) {
  auto d = SceneDocument::fromText(kEscena, "escena");
  // puerta, pared, cajon, luz, lista and its three children; llave is static already.
  EXPECT_EQ(scenetool::markActiveStatic(d), 8);
  EXPECT_FALSE(estatico(d, "apagado"));
  EXPECT_FALSE(estatico(d, "dentro")) << "inside an inactive parent";
  EXPECT_TRUE(estatico(d, "pared"));

  // The eight marked above plus Llave, which was static from the start.
  EXPECT_EQ(scenetool::clearStatic(d), 9);
  for (const auto& e : d.objects()) EXPECT_EQ(e.node->find("static") && e.node->find("static")->asBool(), false);

  // The scene has eleven objects, counting nested and inactive ones, and none is static after the
  // clearing.
  EXPECT_EQ(scenetool::setAllStatic(d, true), 11);
  for (const auto& e : d.objects()) EXPECT_TRUE(e.node->find("static")->asBool()) << e.path;
}

// An instance that leaves "static" or "active" out has its template's: Cajon's template is static,
// Apagado's inactive.
TEST(SceneEdit, TemplateInstancesHaveTheirTemplatesMarks) {
  auto d = SceneDocument::fromText(R"({ "objects": [
    { "id": "cajon", "name": "Cajon", "template": "tests/flow/Interactivo" },
    { "id": "apagado", "name": "Apagado", "template": "tests/flow/Apagado",
      "children": [ { "id": "hijo", "name": "Hijo" } ] },
    { "id": "encendido", "name": "Encendido", "template": "tests/flow/Apagado", "active": true } ] })",
                                   "plantillas");
  // Only Encendido changes: Cajon is static already through its template, Apagado is inactive,
  // Hijo is inside it, and Encendido overrides its template's inactive mark.
  EXPECT_EQ(scenetool::markActiveStatic(d), 1);
  EXPECT_FALSE(estatico(d, "apagado")) << "inactive through its template";
  EXPECT_FALSE(estatico(d, "hijo"));
  EXPECT_TRUE(estatico(d, "encendido"));

  // Encendido, marked just above, and Cajon, whose mark comes from its template and so counts as
  // set.
  EXPECT_EQ(scenetool::clearStatic(d), 2);
  ASSERT_NE(d.object("cajon").find("static"), nullptr) << "static through its template: cleared in its entry";
  EXPECT_FALSE(estatico(d, "cajon"));
  EXPECT_FALSE(estatico(d, "encendido"));
}

TEST(SceneEdit, ScaleLightsMultipliesBothIntensitiesFromTheirDefaults) {
  auto d = SceneDocument::fromText(kEscena, "escena");
  // The first factor is for intensity, the second for bounceIntensity; two lights change, both on
  // the same object.
  EXPECT_EQ(scenetool::scaleLights(d, 0.5, 3), 2);
  const Json& comps = *d.object("luz").find("components");
  EXPECT_DOUBLE_EQ(comps.items()[0].find("fields")->find("intensity")->asNumber(), 1.0);
  // This light does not give a bounceIntensity, so the default of 1 is scaled and written: 1 * 3 =
  // 3.
  EXPECT_DOUBLE_EQ(comps.items()[0].find("fields")->find("bounceIntensity")->asNumber(), 3.0);
  // The second light leaves out intensity instead: 1 * 0.5 = 0.5. Its own bounce of 0.5 becomes
  // 1.5.
  EXPECT_DOUBLE_EQ(comps.items()[1].find("fields")->find("intensity")->asNumber(), 0.5);
  EXPECT_DOUBLE_EQ(comps.items()[1].find("fields")->find("bounceIntensity")->asNumber(), 1.5);
  EXPECT_NE(comps.items()[0].find("fields")->find("color"), nullptr) << "other fields stay";
}

TEST(SceneEdit, ResetLayersPutsEveryObjectOnTheDefaultLayer) {
  auto d = SceneDocument::fromText(kEscena, "escena");
  EXPECT_EQ(scenetool::resetLayers(d), 1);
  EXPECT_EQ(d.object("pared").find("layer"), nullptr);
  // A template instance gets the default layer written out, while Pared just loses the field, the
  // same distinction as with "static".
  EXPECT_EQ(d.object("cajon").find("layer")->asString(), "Default");
}

TEST(SceneEdit, NamesAreNumberedFromOneInOrder) {
  auto d = SceneDocument::fromText(kEscena, "escena");
  // The parent is given by its path of names, and the children are numbered with an underscore,
  // which numberObjects below does not add.
  EXPECT_EQ(scenetool::renameChildren(d, "Lista", "Pagina"), 3);
  const auto& hijos = d.object("lista").find("children")->items();
  EXPECT_EQ(hijos[0].find("name")->asString(), "Pagina_1");
  EXPECT_EQ(hijos[2].find("name")->asString(), "Pagina_3");

  // In the order given, not in file order; paths name the objects as they were before.
  EXPECT_EQ(scenetool::numberObjects(d, "N", {"pared", "Puerta", "Apagado/Dentro"}), 3);
  EXPECT_EQ(d.object("pared").find("name")->asString(), "N1");
  EXPECT_EQ(d.object("puerta").find("name")->asString(), "N2");
  EXPECT_EQ(d.object("dentro").find("name")->asString(), "N3");
  // An unknown object is an error, not an entry to skip.
  EXPECT_THROW(scenetool::numberObjects(d, "N", {"NoExiste"}), scenetool::JsonError);
}

class ScenetoolRun : public ::testing::Test {
 protected:
  ScenetoolRun() {
    char plantilla[] = "/tmp/scenetool-test-XXXXXX";
    dir_ = mkdtemp(plantilla);
  }
  ~ScenetoolRun() override { std::filesystem::remove_all(dir_); }
  std::string escribir(const std::string& nombre, const std::string& texto) {
    const auto p = (dir_ / nombre).string();
    // The temporary stream closes at the end of the statement, so a command run next finds the
    // whole text.
    std::ofstream(p) << texto;
    return p;
  }
  static std::string leer(const std::string& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs the tool in this process with captured output. Both streams are emptied first, so a check
  // on a message cannot be satisfied by an earlier call.
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return scenetool::run(args, out_, err_);
  }
  std::filesystem::path dir_;
  std::ostringstream out_, err_;
};

TEST_F(ScenetoolRun, ChangesTheFileInPlaceOrWritesElsewhere) {
  const auto escena = escribir("escena.json", kEscena);
  // Without --out the scene file itself is rewritten.
  ASSERT_EQ(run({"static", escena}), 0) << err_.str();
  EXPECT_NE(out_.str().find("3 objects changed"), std::string::npos) << out_.str();
  auto cambiada = SceneDocument::load(escena);
  EXPECT_TRUE(estatico(cambiada, "puerta"));

  // Taken after the first command, so that it holds the already edited text; the next command must
  // leave exactly this in place and put its result in the other file.
  const std::string antes = leer(escena);
  const auto otro = (dir_ / "otro.json").string();
  ASSERT_EQ(run({"reset-layers", escena, "--out", otro}), 0) << err_.str();
  EXPECT_EQ(leer(escena), antes);
  EXPECT_EQ(SceneDocument::load(otro).object("pared").find("layer"), nullptr);
}

TEST_F(ScenetoolRun, BadInputIsReportedAndLosesNothing) {
  const auto roto = escribir("roto.json", "{ \"objects\": [ { \"name\": \"a\" } ");
  EXPECT_EQ(run({"static", roto}), 1);
  EXPECT_NE(err_.str().find("roto.json:1:"), std::string::npos) << err_.str();
  EXPECT_EQ(leer(roto), "{ \"objects\": [ { \"name\": \"a\" } ");

  // Valid JSON, but with no "objects" list it is refused as a scene.
  const auto noEscena = escribir("otro.json", "{ \"a\": 1 }");
  EXPECT_EQ(run({"static", noEscena}), 1);
  EXPECT_NE(err_.str().find("not a scene"), std::string::npos);

  EXPECT_EQ(run({"static", (dir_ / "falta.json").string()}), 1);
  EXPECT_NE(err_.str().find("cannot be read"), std::string::npos);

  const auto escena = escribir("escena.json", kEscena);
  // Exit code 2 is for a command line that makes no sense: no file, an unknown command, a bad
  // value, a factor that is not a number, a missing argument, --out without a path. Code 1 is for
  // input that could not be processed. The first entry spells out its type so that the list's
  // element type can be deduced.
  for (const std::vector<std::string>& malos : {std::vector<std::string>{"static"},
                                                {"volar", escena},
                                                {"set-static", escena, "quizas"},
                                                {"scale-lights", escena, "x", "1"},
                                                {"rename-children", escena, "Lista"},
                                                {"static", escena, "--out"}})
    EXPECT_EQ(run(malos), 2);
  EXPECT_EQ(leer(escena), kEscena);
  // The command line is well formed here and the object is what is missing, hence 1 and not 2; the
  // file must still be untouched.
  EXPECT_EQ(run({"rename-children", escena, "NoExiste", "N"}), 1);
  EXPECT_EQ(leer(escena), kEscena);
}

}  // namespace
