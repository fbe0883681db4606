// Level descriptions compiled into scenes: the committed scenes are what their levels compile to,
// the geometry follows the rooms and openings, parts fill the main file's places, and broken levels
// are refused with the file and the entry named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/Assets.h"
#include "tools/scenetool/Json.h"
#include "tools/scenetool/Level.h"
#include "tools/scenetool/SceneEdit.h"

namespace {

using scenetool::Json;
using ::testing::HasSubstr;

// Compiles level descriptions and checks the wall plan, the scene tree and the error texts that
// come out. One test compares the committed scenes with a fresh compile, byte for byte; the others
// write a small level and its part into a temporary folder and compile that. The valid-level tests
// use the two shared texts as they stand, while the refused cases alter one stretch of the main
// text or swap the part. Lookups by name return references into the compiled tree, so the compiled
// level has to outlive them.
std::string leer(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  // A file that is missing or empty adds no characters here, and the result is then an empty
  // string, which a comparison with a compiled scene reports as a difference.
  ss << in.rdbuf();
  return ss.str();
}

TEST(Niveles, EveryCommittedSceneIsWhatItsLevelCompilesTo) {
  const std::string carpeta = engine::Assets::contentRoot() + "/levels";
  int niveles = 0;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
    // stem() drops just the last extension: "Nivel.cosas.json" leaves "Nivel.cosas", whose
    // remaining dot marks it as a part. A part is compiled through the level that lists it, not
    // alone.
    const auto stem = e.path().stem().string();
    if (e.path().extension() != ".json" || stem.find('.') != std::string::npos) continue;  // parts: NAME.what.json
    ++niveles;
    const auto nivel = scenetool::compileLevel(e.path().string());
    const std::string escena = scenetool::levelScenePath(e.path().string(), nivel.plan.scene);
    // The comparison is on raw text, so a change in key order, number format or spacing counts as
    // a difference just as a moved wall does.
    EXPECT_EQ(leer(escena), nivel.scene.write())
        << escena << " is not what content/levels/" << e.path().filename().string()
        << " compiles to: a level is changed in its description; regenerate the scene with\n"
        << "  build/debug/tools/scenetool/scenetool level content/levels/" << e.path().filename().string();
  }
  // Without this, an empty folder would pass, since the loop would have compared nothing.
  EXPECT_GE(niveles, 1);
}

// A level of its own in a temporary folder, with optional parts beside it.
class NivelDePrueba : public ::testing::Test {
 protected:
  NivelDePrueba() {
    // mkdtemp writes the generated name over the six X's, so this must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/encierro-nivel-XXXXXX";
    dir_ = mkdtemp(pattern);
    // The folders are made up front because an ofstream does not create missing directories.
    std::filesystem::create_directories(dir_ + "/content/levels");
  }
  ~NivelDePrueba() override {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string escribir(const std::string& nombre, const std::string& texto) {
    const std::string p = dir_ + "/content/levels/" + nombre;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is returned. Writing the same name again replaces the earlier content.
    std::ofstream(p) << texto;
    return p;
  }
  std::string dir_;
};

// Two rooms one above the other on the map, a doorway with a slot between them, a stair down in the
// first and a few places.
const char* const kNivel = R"({
  "parts": ["Nivel.cosas.json"],
  "rooms": [
    {"name": "A", "area": "Zona", "rect": [0, 0, 4, 4], "floorKind": "madera", "floorMaterial": "m/suelo", "wallMaterial": "m/pared"},
    {"name": "B", "area": "Zona", "rect": [0, 4, 4, 8], "height": 4, "floorMaterial": "m/suelo", "wallMaterial": "m/pared"}
  ],
  "openings": [{"name": "P", "between": ["B", "A"], "at": [2, 4], "door": true}],
  "stairs": [{"name": "Bajada", "room": "A", "from": [1, 0, 1], "to": [1, -1, 3], "width": 1, "material": "m/escalon"}],
  "ramps": [{"name": "Rampa", "room": "B", "from": [3, 0, 5], "to": [3, 0.5, 7], "width": 1, "material": "m/rampa"}],
  "spots": [{"name": "S1", "room": "A", "position": [3, 0.5, 1], "yaw": 90, "group": "Chico"}],
  "patrol": [{"name": "PP1", "room": "B", "position": [2, 0, 6]}],
  "player": {"position": [2, 1.08, 2], "components": [{"type": "Aparicion"}]},
  "objects": [{"template": "templates/Servicios", "name": "Servicios"}],
  "events": [{"from": "Servicios", "component": "Banco", "event": "alFin", "to": "Zona/P/Puerta", "op": "SetActive", "arg": false}]
})";
// The part refers to places of both files: P and S1 come from the main text, S2 from its own
// spots. Paths may also go inside a template instance, as Zona/P/Puerta/Hoja does, although Hoja
// is written in neither text. The override and the event on Bisagra carry the same index, 1, so
// that they meet in one entry.
const char* const kParte = R"({
  "spots": [{"name": "S2", "room": "B", "position": [1, 0, 7]}],
  "objects": [
    {"at": "P", "template": "templates/Puerta", "name": "Puerta"},
    {"at": "S1", "name": "Caja", "components": [{"type": "Registro"}]},
    {"at": "S2", "name": "Luz suelta"}
  ],
  "overrides": [
    {"object": "Servicios", "component": "SaveDataPrefs", "fields": {"tpPoint": {"path": "Zona/S2"}}},
    {"object": "Zona/P/Puerta/Hoja", "component": "Bisagra", "index": 1, "enabled": false},
    {"object": "Zona/S1/Caja", "component": "Registro", "fields": {"Nombre": "Caja"}}
  ],
  "events": [
    {"from": "Zona/P/Puerta", "component": "IT_Puerta", "event": "alAbrir", "to": "Zona/S1/Caja", "op": "SetActive", "arg": true},
    {"from": "Zona/P/Puerta/Hoja", "component": "Bisagra", "index": 1, "event": "alGirar", "to": "Jugador", "op": "SetActive", "arg": true},
    {"from": "Zona/S1/Caja", "component": "Registro", "event": "alTocar", "to": "Zona/P", "op": "SetActive", "arg": true}
  ]
})";

// Returns the first child with that name, as a reference into the tree. The node must have a
// children array and each child passed on the way must have a name, since neither lookup is
// checked.
const Json& hijo(const Json& o, const std::string& nombre) {
  for (const Json& k : o.find("children")->items())
    if (k.find("name")->asString() == nombre) return k;
  // Throwing ends the test with the missing name in its report; there is no node to return a
  // reference to.
  throw std::runtime_error("no child " + nombre);
}
// Same search among the scene's top-level objects, except that an entry without a name is skipped.
const Json& raiz(const Json& escena, const std::string& nombre) {
  for (const Json& k : escena.find("objects")->items())
    if (k.find("name") && k.find("name")->asString() == nombre) return k;
  throw std::runtime_error("no root " + nombre);
}
// Reads an array field in its written order, so indexes 0, 1 and 2 of a position, rotation or
// scale are x, y and z.
std::vector<double> numeros(const Json& o, const char* clave) {
  std::vector<double> v;
  for (const Json& x : o.find(clave)->items()) v.push_back(x.asNumber());
  return v;
}

TEST_F(NivelDePrueba, WallsFollowTheRoomsAndLeaveTheDoorwayOpen) {
  // Written first because the main text names this part, and compiling reads both.
  escribir("Nivel.cosas.json", kParte);
  const auto nivel = scenetool::compileLevel(escribir("Nivel.json", kNivel));
  // The shared side z = 4 is built once, by the first room, split around the 1.4 m doorway, with a
  // lintel over it up to the higher room's ceiling.
  std::vector<scenetool::LevelWall> compartida;
  // Keeps the walls that run along x on the line z = 4; for these a0 and a1 are x values, and y0
  // and y1 are heights.
  for (const auto& w : nivel.plan.walls)
    if (w.axis == 'x' && std::abs(w.line - 4) < 1e-9) compartida.push_back(w);
  // An ASSERT, since the checks below index three pieces: left of the doorway, the lintel, right
  // of it.
  ASSERT_EQ(compartida.size(), 3u);
  // The opening names B first, but the owner follows the order of the rooms list, where A comes
  // first.
  for (const auto& w : compartida) EXPECT_EQ(w.room, "A");
  // The doorway is centred on x = 2 and 1.4 wide, so it runs from 2 - 0.7 = 1.3 to 2 + 0.7 = 2.7.
  EXPECT_DOUBLE_EQ(compartida[0].a1, 1.3);
  EXPECT_DOUBLE_EQ(compartida[1].a0, 1.3);
  EXPECT_DOUBLE_EQ(compartida[1].a1, 2.7);
  EXPECT_DOUBLE_EQ(compartida[1].y0, 2.2) << "the lintel";
  // Room B gives a height of 4, so the lintel fills 2.2 to 4.
  EXPECT_DOUBLE_EQ(compartida[1].y1, 4);
  EXPECT_DOUBLE_EQ(compartida[2].y0, 0);

  const Json& zona = raiz(nivel.scene, "Zona");
  const Json& a = hijo(zona, "A");
  EXPECT_EQ(hijo(a, "Suelo").find("tag")->asString(), "Escalera") << "wooden floors take the wooden steps' tag";
  // Room B names no floor kind and gets the plain tag.
  EXPECT_EQ(hijo(hijo(zona, "B"), "Suelo").find("tag")->asString(), "Suelo");
  // The slot stands in the doorway on the floor, facing from the first room named into the second.
  const Json& slot = hijo(zona, "P");
  // The opening's "at" pair is x and z on the map, so [2, 4] becomes x = 2, z = 4, with y at the
  // floor.
  EXPECT_EQ(numeros(slot, "position"), (std::vector<double>{2, 0, 4}));
  // B lies at z 4 to 8 and A at 0 to 4, so going from B into A means facing -z, a yaw of 180.
  // Swapping the two names would turn the slot around.
  EXPECT_EQ(numeros(slot, "rotation"), (std::vector<double>{0, 180, 0}));
  // The stair's top passes through both ends: its middle sits half its thickness below the line, and
  // it reaches 0.3 m past the lower end only.
  const Json& bajada = hijo(a, "Bajada");
  // The stair drops 1 over a run of 2, a pitch of about 26.57 degrees; going down along +z gives a
  // positive x rotation.
  const double pitch = std::atan2(1.0, 2.0);
  EXPECT_NEAR(numeros(bajada, "rotation")[0], pitch * 180 / 3.14159265358979, 1e-3);
  // Half the 0.2 thickness and half the 0.3 extension, split by the pitch: -0.5 - 0.0894 - 0.0671
  // is about -0.6565.
  EXPECT_NEAR(numeros(bajada, "position")[1], -0.5 - 0.1 * std::cos(pitch) - 0.15 * std::sin(pitch), 1e-3);
  // The same two shifts seen along z: 2 - 0.0447 + 0.1342 is about 2.0894.
  EXPECT_NEAR(numeros(bajada, "position")[2], 2 - 0.1 * std::sin(pitch) + 0.15 * std::cos(pitch), 1e-3);
  // The sloped length is the square root of 1 + 4, about 2.236; with the extension it is about
  // 2.536.
  EXPECT_NEAR(numeros(bajada, "scale")[2], std::sqrt(5.0) + 0.3, 1e-3);
  EXPECT_EQ(bajada.find("layer")->asString(), "Escalera");
  EXPECT_EQ(bajada.find("tag")->asString(), "Escalera");
  // A ramp is plain floor, and one that climbs along its way tilts the other way.
  const Json& rampa = hijo(hijo(zona, "B"), "Rampa");
  EXPECT_EQ(rampa.find("layer")->asString(), "Estatico");
  EXPECT_EQ(rampa.find("tag")->asString(), "Suelo");
  // It climbs 0.5 over 2, so the angle is about 14.04 degrees, with a minus sign.
  EXPECT_NEAR(numeros(rampa, "rotation")[0], -std::atan2(0.5, 2.0) * 180 / 3.14159265358979, 1e-3);
  // The ends are at z = 5 and z = 7, which would put the middle at 6. The extra length goes on the
  // lower end, z = 5, and pulls the middle below 6.
  EXPECT_LT(numeros(rampa, "position")[2], 6) << "reaching past its lower end, the near one";
}

TEST_F(NivelDePrueba, PartsFillThePlacesAndEventsBecomeFieldsOrOverrides) {
  escribir("Nivel.cosas.json", kParte);
  const std::string ruta = escribir("Nivel.json", kNivel);
  const auto nivel = scenetool::compileLevel(ruta);
  const Json& objetos = *nivel.scene.find("objects");
  EXPECT_EQ(objetos.items().at(0).find("name")->asString(), "Servicios") << "objects without a place come first";
  EXPECT_EQ(objetos.items().back().find("name")->asString(), "Jugador");
  const Json* suyos = objetos.items().back().find("components");
  // Stops here when the list is missing, because the next line dereferences it.
  ASSERT_NE(suyos, nullptr) << "the player entry's components go onto the player's root";
  EXPECT_EQ(suyos->items().at(0).find("type")->asString(), "Aparicion");

  const Json& zona = raiz(nivel.scene, "Zona");
  const Json& puerta = hijo(hijo(zona, "P"), "Puerta");
  // "at" is an instruction to the compiler: it decides the parent and is not copied into the
  // scene.
  EXPECT_EQ(puerta.find("at"), nullptr);
  // Into a template instance: overrides, one per component and path, bindings gathered.
  const Json& sobre = *puerta.find("overrides");
  // Three entries of the part aim into this instance, one override and two events. The two on
  // Bisagra share component, index and path, so two overrides remain.
  ASSERT_EQ(sobre.items().size(), 2u);
  // The reference return type matters: a copy would be gone at the end of the statement, leaving
  // the binding taken below dangling. Searching by component alone is enough because the two
  // entries differ in it.
  auto deClase = [&](const char* clase) -> const Json& {
    for (const Json& o : sobre.items())
      if (o.find("component")->asString() == clase) return o;
    throw std::runtime_error(std::string("no override of ") + clase);
  };
  // The component sits on the instance's own root, so no inner path is written.
  EXPECT_EQ(deClase("IT_Puerta").find("path"), nullptr);
  const Json& enlace = deClase("IT_Puerta").find("fields")->find("alAbrir")->items().at(0);
  // A binding's target keeps its full path from the scene root, unlike the override's path below,
  // which is relative to the instance: Zona/P/Puerta/Hoja shrinks to Hoja.
  EXPECT_EQ(enlace.find("target")->find("path")->asString(), "Zona/S1/Caja");
  EXPECT_EQ(deClase("Bisagra").find("path")->asString(), "Hoja");
  EXPECT_EQ(deClase("Bisagra").find("index")->asNumber(), 1);
  EXPECT_FALSE(deClase("Bisagra").find("enabled")->asBool()) << "a part's override and an event share the entry";
  EXPECT_TRUE(deClase("Bisagra").find("fields")->find("alGirar"));
  // On an object written out: its component's field.
  const Json& caja = hijo(hijo(zona, "S1"), "Caja");
  // The part wrote Registro without fields, so both the override and the event have to create or
  // extend this object in place.
  const Json& registro = *caja.find("components")->items()[0].find("fields");
  EXPECT_EQ(registro.find("alTocar")->items().size(), 1u);
  EXPECT_EQ(registro.find("Nombre")->asString(), "Caja");
  // A part sets fields of an instance the main file placed.
  const Json& servicios = *raiz(nivel.scene, "Servicios").find("overrides");
  // One entry comes from the part's override and one from the main file's event. The override
  // stands first even though the event is in the main file.
  ASSERT_EQ(servicios.items().size(), 2u);
  EXPECT_EQ(servicios.items()[0].find("fields")->find("tpPoint")->find("path")->asString(), "Zona/S2");
  EXPECT_EQ(servicios.items()[1].find("component")->asString(), "Banco");
  // A part's spot holds what the part put there.
  EXPECT_EQ(hijo(hijo(zona, "S2"), "Luz suelta").find("name")->asString(), "Luz suelta");
  // The comparison with the committed scenes depends on this: output that varied between runs
  // could not match a stored file.
  EXPECT_EQ(scenetool::compileLevel(ruta).scene.write(), nivel.scene.write()) << "the same text every time";

  // The command writes the scene and the map.
  std::ostringstream out, err;
  const std::string escena = dir_ + "/salida.json", mapa = dir_ + "/mapa.png";
  // Zero is the exit code for success; on anything else the command's own error text is shown, and
  // the file checks below are not reached.
  ASSERT_EQ(scenetool::run({"level", ruta, "--out", escena, "--map", mapa}, out, err), 0) << err.str();
  EXPECT_EQ(leer(escena), nivel.scene.write());
  // Checks no pixels, just that the map has more than a token amount of data.
  EXPECT_GT(std::filesystem::file_size(mapa), 1000u);
}

// One way to break the level. An empty original leaves the main text alone and an empty part keeps
// the shared one. Pointers must not be null, since the test dereferences them.
struct NivelRoto {
  const char* que;
  const char* cambio;  // replaces `original` in the main file ...
  const char* original;
  const char* parte;  // ... and the part file
  // A piece of the expected message, not necessarily all of it.
  const char* mensaje;
};

// Joins the temporary folder with the case parameter; each case gets a fixture, and so a folder,
// of its own.
class NivelesRotos : public NivelDePrueba, public ::testing::WithParamInterface<NivelRoto> {};

TEST_P(NivelesRotos, AreRefusedNamingTheFileAndTheEntry) {
  const auto& c = GetParam();
  std::string nivel = kNivel;
  // Replaces the first match only. If the original text no longer occurs in the shared level,
  // replace throws out_of_range outside the try, so an outdated case fails and does not compile an
  // unbroken level.
  if (*c.original) nivel.replace(nivel.find(c.original), std::string(c.original).size(), c.cambio);
  escribir("Nivel.cosas.json", *c.parte ? c.parte : kParte);
  const std::string ruta = escribir("Nivel.json", nivel);
  try {
    scenetool::compileLevel(ruta);
    // FAIL returns from the test, so the command is not run for a level that compiled by mistake.
    FAIL() << "compiled a broken level: " << c.que;
  } catch (const scenetool::JsonError& e) {
    EXPECT_THAT(e.what(), HasSubstr(c.mensaje)) << e.what();
  }
  std::ostringstream out, err;
  // The command must turn the same error into exit code 1.
  EXPECT_EQ(scenetool::run({"level", ruta, "--out", dir_ + "/s.json", "--map", dir_ + "/m.png"}, out, err), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/s.json")) << "nothing is written for a broken level";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NivelesRotos,
    ::testing::Values(
        NivelRoto{"unknown spot in a part", "", "", R"({"objects": [{"at": "S9", "name": "Cajon"}]})",
                  "Nivel.cosas.json: object \"Cajon\": no spot, door slot, point, room or area \"S9\" in Nivel.json, "
                  "Nivel.cosas.json"},
        NivelRoto{"a part's name taken", "", "", R"({"spots": [{"name": "S1", "room": "A", "position": [1, 0, 1]}]})",
                  "Nivel.cosas.json: spot \"S1\": the name \"S1\" is already used in Nivel.json"},
        NivelRoto{"no shared wall", R"("at": [2, 0])", R"("at": [2, 4])", "",
                  "opening \"P\": rooms \"B\" and \"A\" share no wall"},
        NivelRoto{"doorway wider than the wall", R"("at": [3.5, 4])", R"("at": [2, 4])", "", "share no wall"},
        NivelRoto{"unknown floor kind", R"("floorKind": "hielo")", R"("floorKind": "madera")", "",
                  "room \"A\": unknown floor kind \"hielo\""},
        NivelRoto{"unknown room", R"("room": "C", "position": [3, 0.5, 1])", R"("room": "A", "position": [3, 0.5, 1])",
                  "", "Nivel.json: spot \"S1\": no room \"C\""},
        NivelRoto{"too steep", R"("to": [1, -3, 3])", R"("to": [1, -1, 3])", "",
                  "stair \"Bajada\": steeper than 40 degrees"},
        NivelRoto{"unknown key", R"("rect": [0, 0, 4, 4], "heigth": 3)", R"("rect": [0, 0, 4, 4])", "",
                  "room \"A\": unknown key \"heigth\""},
        NivelRoto{"event from nowhere", R"("from": "Nadie")", R"("from": "Servicios")", "",
                  "event from \"Nadie\": no object at that path"},
        NivelRoto{"override of a missing component", "", "",
                  R"({"overrides": [{"object": "Zona/S1", "component": "Luz"}]})",
                  "Nivel.cosas.json: override of \"Zona/S1\": the object has no component Luz"},
        NivelRoto{"no rooms", R"("rooms": [])", R"("rooms": [
    {"name": "A", "area": "Zona", "rect": [0, 0, 4, 4], "floorKind": "madera", "floorMaterial": "m/suelo", "wallMaterial": "m/pared"},
    {"name": "B", "area": "Zona", "rect": [0, 4, 4, 8], "height": 4, "floorMaterial": "m/suelo", "wallMaterial": "m/pared"}
  ])",
                  "", "Nivel.json: a level needs at least one room"},
        NivelRoto{"not json", "{", R"({
  "parts")",
                  "", "Nivel.json:1"}));

}  // namespace
