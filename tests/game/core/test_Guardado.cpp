// The saved-record files: the exact bytes of both default files, the round trip, missing files, and a
// table of damaged files that must all read as unreadable.
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/ES_Datos.h"
#include "game/core/Guardado.h"
#include "tests/support/EngineFixture.h"

using namespace std::string_literals;

namespace {

// ---- the two default files, byte by byte ----

// Records shared by both files: the header, the library and the wrapper up to its reference.
const std::string kCabecera =
    // SerializationHeaderRecord: type 0, RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0
    "\x00"
    "\x01\x00\x00\x00"
    "\xFF\xFF\xFF\xFF"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    // BinaryLibrary: type 12, LibraryId 2, LibraryName "Encierro" (8 bytes)
    "\x0C"
    "\x02\x00\x00\x00"
    "\x08"
    "Encierro"
    // ClassWithMembersAndTypes: type 5, ObjectId 1, Name "Archivo" (7), MemberCount 1,
    "\x05"
    "\x01\x00\x00\x00"
    "\x07"
    "Archivo"
    "\x01\x00\x00\x00"
    //   member "dato" (4), BinaryType Object (2) with no additional information, LibraryId 2
    "\x04"
    "dato"
    "\x02"
    "\x02\x00\x00\x00"
    //   value of dato: MemberReference (type 9) to IdRef 3
    "\x09"
    "\x03\x00\x00\x00"s;

// The record has ObjectId 3, the one that the reference at the end of kCabecera names, so both
// files can share that header. The s suffix covers the whole run of joined literals and keeps
// their zero bytes; a plain literal would end at the first one. The names stand in literals of
// their own because a hex escape takes every hex digit after it: in "\x08activado" the a and the c
// would belong to the number.
const std::string kAnunciosPorDefecto =
    kCabecera +
    // ClassWithMembersAndTypes: type 5, ObjectId 3, Name "ES_Anuncios_Personalizados" (26), MemberCount 1
    "\x05"
    "\x03\x00\x00\x00"
    "\x1A"
    "ES_Anuncios_Personalizados"
    "\x01\x00\x00\x00"
    //   member "activado" (8); BinaryType Primitive (0); additional information Boolean (1); LibraryId 2
    "\x08"
    "activado"
    "\x00"
    "\x01"
    "\x02\x00\x00\x00"
    //   value of activado: true
    "\x01"
    // MessageEnd: type 11
    "\x0B"s;

// Builds one array record. The id is a single byte followed by three zeros. The length is split
// into its low and high byte and two zeros: 10 gives 0A 00 00 00, and 300, which is 0x012C, gives
// 2C 01 00 00. It therefore has to stay below 65536. The elements are copied unchecked, so the
// tests can also build arrays with nine flags or with a flag that is 2.
std::string arrayDeBanderas(char id, const std::string& elementos) {
  // ArraySinglePrimitive: type 15, ObjectId, Length, PrimitiveType Boolean (1), then one byte each.
  return "\x0F"s + id + "\x00\x00\x00"s + static_cast<char>(elementos.size() & 0xFF) +
         static_cast<char>(elementos.size() >> 8) + "\x00\x00"s + "\x01"s + elementos;
}

// All six skin arrays start with this text, so in the file they differ only by their ids. The s
// suffix matters here too: without it the string would end after its first byte.
const std::string kSkinsPorDefecto = "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"s;  // skin 0 of ten unlocked

// The record comes first and holds only references; the arrays follow it in the order of those
// references, ids 4 to 10. The name with the ñ is cut after \xB1, since the e and c that follow
// would otherwise be read as more hex digits.
const std::string kDatosPorDefecto =
    kCabecera +
    // ClassWithMembersAndTypes: type 5, ObjectId 3, Name "ES_Datos" (8), MemberCount 14
    "\x05"
    "\x03\x00\x00\x00"
    "\x08"
    "ES_Datos"
    "\x0E\x00\x00\x00"
    //   member names, each with its byte count (the ñ of Muñeco takes two bytes)
    "\x0E"
    "skinsPorObjeto"
    "\x17"
    "skinsGorro_Desbloqueado"
    "\x16"
    "skinsArma_Desbloqueado"
    "\x18"
    "skinsPuerta_Desbloqueado"
    "\x19"
    "skinsMu\xC3\xB1"
    "eco_Desbloqueado"
    "\x1E"
    "skinsPantallaCine_Desbloqueado"
    "\x16"
    "skinsDron_Desbloqueado"
    "\x17"
    "skinsGorro_Seleccionado"
    "\x16"
    "skinsArma_Seleccionado"
    "\x18"
    "skinsPuerta_Seleccionado"
    "\x19"
    "skinsMu\xC3\xB1"
    "eco_Seleccionado"
    "\x1E"
    "skinsPantallaCine_Seleccionado"
    "\x16"
    "skinsDron_Seleccionado"
    "\x13"
    "cartas_Desbloqueado"
    //   BinaryTypes: Primitive, six PrimitiveArrays, six Primitives, PrimitiveArray
    "\x00"
    "\x07\x07\x07\x07\x07\x07"
    "\x00\x00\x00\x00\x00\x00"
    "\x07"
    //   additional information: Int32 (8), six Boolean (1), six Int32, Boolean
    "\x08"
    "\x01\x01\x01\x01\x01\x01"
    "\x08\x08\x08\x08\x08\x08"
    "\x01"
    //   LibraryId 2
    "\x02\x00\x00\x00"
    //   values: skinsPorObjeto 10
    "\x0A\x00\x00\x00"
    //   the six unlocked arrays: MemberReferences to 4 to 9
    "\x09\x04\x00\x00\x00"
    "\x09\x05\x00\x00\x00"
    "\x09\x06\x00\x00\x00"
    "\x09\x07\x00\x00\x00"
    "\x09\x08\x00\x00\x00"
    "\x09\x09\x00\x00\x00"
    //   the six selections: 0
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    //   cartas_Desbloqueado: MemberReference to 10
    "\x09\x0A\x00\x00\x00"s +
    // the arrays in member order: ids 4 to 9 of ten flags (0x0A), id 10 of 300 flags (0x012C)
    arrayDeBanderas(4, kSkinsPorDefecto) + arrayDeBanderas(5, kSkinsPorDefecto) + arrayDeBanderas(6, kSkinsPorDefecto) +
    arrayDeBanderas(7, kSkinsPorDefecto) + arrayDeBanderas(8, kSkinsPorDefecto) + arrayDeBanderas(9, kSkinsPorDefecto) +
    arrayDeBanderas(10, std::string(300, '\0')) +
    // MessageEnd
    "\x0B"s;

// Only a view of the string's bytes: the string must outlive it, so don't pass a temporary whose
// span is kept past the statement.
std::span<const std::uint8_t> span(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
// Turns the encoder's bytes into a string that can be compared with the constants, zero bytes
// included.
std::string texto(const std::vector<std::uint8_t>& b) {
  return std::string(b.begin(), b.end());
}

// A missing file reads as an empty string, so a match with one of the constants also shows that
// the file is there.
std::string leer(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Writes straight to the given path, without the temporary file of a normal save, so a test can
// place whatever bytes it likes there.
void escribir(const std::string& ruta, const std::string& bytes) {
  std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Only ArchivoIlegible counts as unreadable. Any other exception passes through and fails the
// test, so a huge length that ended in a failed allocation, for example, would not pass for a
// proper refusal.
template <class T>
bool legible(const std::string& bytes) {
  try {
    Guardado::Decodificar<T>(span(bytes));
    return true;
  } catch (const ArchivoIlegible&) {
    return false;
  }
}

// Replaces the first occurrence of `de` (which must be there) by `a`.
std::string cambiar(std::string s, const std::string& de, const std::string& a) {
  // Only the first match is changed, so a pattern needs enough neighbouring bytes to be met first
  // at the place that is meant.
  const auto pos = s.find(de);
  EXPECT_NE(pos, std::string::npos) << "pattern not in the file";
  // EXPECT_NE reports a missing pattern but does not stop, and replace() at npos would throw. The
  // text then comes back unchanged.
  if (pos != std::string::npos) s.replace(pos, de.size(), a);
  return s;
}

class GuardadoTest : public EngineTest {};

}  // namespace

TEST_F(GuardadoTest, DefaultFilesHaveTheExactBytesOfTheFormat) {
  // Checks the expected text itself before the encoder is compared with it: a lost s suffix would
  // have cut it at a zero byte.
  EXPECT_EQ(kAnunciosPorDefecto.size(), 116u);
  Archivo anuncios;
  // dato can hold either kind of record, so the type is named once more as the template argument
  // of Codificar.
  anuncios.dato = ES_Anuncios_Personalizados{};
  EXPECT_EQ(texto(Guardado::Codificar<ES_Anuncios_Personalizados>(anuncios)), kAnunciosPorDefecto);

  Archivo datos;
  datos.dato = ES_Datos{};
  EXPECT_EQ(texto(Guardado::Codificar<ES_Datos>(datos)), kDatosPorDefecto);

  // The files on disk are these same bytes.
  Guardado::Guardar("anuncios_personalizados", ES_Anuncios_Personalizados{});
  Guardado::Guardar("datos", ES_Datos{});
  // Reads the raw file rather than calling Cargar, so a writer and a reader that erred in the same
  // way could not hide it.
  EXPECT_EQ(leer(Guardado::Ruta() + "/anuncios_personalizados.dat"), kAnunciosPorDefecto);
  EXPECT_EQ(leer(Guardado::Ruta() + "/datos.dat"), kDatosPorDefecto);
}

TEST_F(GuardadoTest, DefaultFilesReadBackAsDefaultRecords) {
  // any_cast throws if the decoder stored another type, so the type is checked along with the
  // values.
  EXPECT_EQ(std::any_cast<ES_Datos>(Guardado::Decodificar<ES_Datos>(span(kDatosPorDefecto)).dato), ES_Datos{});
  auto anuncios = Guardado::Decodificar<ES_Anuncios_Personalizados>(span(kAnunciosPorDefecto));
  EXPECT_TRUE(std::any_cast<ES_Anuncios_Personalizados>(anuncios.dato).activado);

  // One flag changed by hand: weapon skin 3 (the second array, id 5).
  const std::string conArma3 = cambiar(kDatosPorDefecto, arrayDeBanderas(5, kSkinsPorDefecto),
                                       arrayDeBanderas(5, "\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00"s));
  const auto datos = std::any_cast<ES_Datos>(Guardado::Decodificar<ES_Datos>(span(conArma3)).dato);
  EXPECT_TRUE(datos.skinsArma_Desbloqueado[3]);
  // Flag 3 of the first array stays false, so the changed array was matched to its member by its
  // reference.
  EXPECT_FALSE(datos.skinsGorro_Desbloqueado[3]);
}

TEST_F(GuardadoTest, SavedRecordLoadsWithEqualValues) {
  ES_Datos datos;
  // The values sit at the edges: 9 is the last selection allowed and 299 the last card. The
  // negative skinsPorObjeto comes back as it was, so that field has no such range, unlike a
  // selection, for which -1 is refused.
  datos.skinsMuñeco_Desbloqueado[7] = true;
  datos.skinsDron_Seleccionado = 9;
  datos.cartas_Desbloqueado[299] = true;
  datos.skinsPorObjeto = -5;
  Guardado::Guardar("datos", datos);
  const auto cargado = Guardado::Cargar<ES_Datos>("datos");
  ASSERT_TRUE(cargado);
  EXPECT_EQ(*cargado, datos);

  // Saves false because the default is true; a load that returned a default record would be
  // noticed.
  Guardado::Guardar("anuncios_personalizados", ES_Anuncios_Personalizados{false});
  EXPECT_FALSE(Guardado::Cargar<ES_Anuncios_Personalizados>("anuncios_personalizados")->activado);
}

TEST_F(GuardadoTest, ExisteFollowsTheFirstSave) {
  EXPECT_FALSE(Guardado::Existe("datos", ".dat"));
  Guardado::Guardar("datos", ES_Datos{});
  EXPECT_TRUE(Guardado::Existe("datos", ".dat"));
  // The extension is part of the question: a saved ".dat" does not answer for ".bin".
  EXPECT_FALSE(Guardado::Existe("datos", ".bin"));
  // With a profile in use, as the fixture has here, the files lie directly in the data path.
  EXPECT_EQ(Guardado::RutaDe("datos"), engine::Application::dataPath() + "/datos.dat");
}

// Without a profile (a normal run) the files live in the game's own folder under the XDG data home,
// which is made by the first save; a data home that is not an absolute path is ignored.
TEST_F(GuardadoTest, TheDataFolderIsTheGamesOwnUnderTheXdgDataHome) {
  // Puts an environment variable back when the test ends. It keeps a copy of the text, since
  // setenv may invalidate what getenv returned, and an empty optional for a variable that was not
  // set. Unset and set to nothing are thus restored as two different states.
  struct Variable {
    const char* nombre;
    std::optional<std::string> antes;
    explicit Variable(const char* n) : nombre(n) {
      if (const char* v = std::getenv(n)) antes = v;
    }
    ~Variable() {
      if (antes) {
        setenv(nombre, antes->c_str(), 1);
      } else {
        unsetenv(nombre);
      }
    }
  };
  // Made before the first setenv, so they hold the values from before the test.
  const Variable home("HOME"), datos("XDG_DATA_HOME");
  // Reads the current profile when it is built, so it must come before useProfile("") below. Its
  // destructor sets the profile again however the test is left.
  struct Restaurar {
    std::string perfil = engine::Application::profile();
    ~Restaurar() { engine::Application::useProfile(perfil); }
  } restaurar;
  engine::Application::useProfile("");

  // profile() is the fixture's and not Application's, which was emptied just above. All folders of
  // the cases thus stay inside the test's own folder.
  const std::string base = profile() + "/entorno";
  struct Caso {
    const char* xdg;  // XDG_DATA_HOME, or null for unset
    std::string esperada;
  };
  // Only an absolute path is taken. Unset, empty and relative values all lead to .local/share
  // under HOME.
  const std::vector<Caso> casos = {
      {"/xdg", base + "/xdg/encierro"},
      {nullptr, base + "/home/.local/share/encierro"},
      {"", base + "/home/.local/share/encierro"},
      {"relativa/datos", base + "/home/.local/share/encierro"},
  };
  for (const Caso& c : casos) {
    // Each case starts with no folder at all, so Existe must cope with a missing one and Guardar
    // must create the whole path.
    std::filesystem::remove_all(base);
    setenv("HOME", (base + "/home").c_str(), 1);
    if (!c.xdg) {
      unsetenv("XDG_DATA_HOME");
    } else if (*c.xdg == '/') {
      // Puts base before an absolute value, so "/xdg" becomes a folder of the test and not one at
      // the root of the system. The empty and the relative value are passed on as they are, for
      // their form is what is being tested.
      setenv("XDG_DATA_HOME", (base + c.xdg).c_str(), 1);
    } else {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    }
    EXPECT_FALSE(Guardado::Existe("datos", ".dat")) << c.esperada;
    Guardado::Guardar("datos", ES_Datos{});
    EXPECT_EQ(Guardado::Ruta(), c.esperada);
    EXPECT_EQ(leer(c.esperada + "/datos.dat"), kDatosPorDefecto) << c.esperada;
    EXPECT_TRUE(Guardado::Existe("datos", ".dat")) << c.esperada;
  }
  // A relative path would have been resolved against the working directory, so that is where a
  // stray folder would show.
  EXPECT_FALSE(std::filesystem::exists("relativa")) << "a relative data home was used";
}

// Without HOME there is no folder of the player's own: nothing is read or written anywhere else
// (once, this was /tmp), and a save fails as a save, with its message.
TEST_F(GuardadoTest, WithoutAHomeNothingIsSavedAnywhere) {
  struct Restaurar {
    std::string perfil = engine::Application::profile();
    // A string must not be built from the null pointer that getenv gives for an unset variable,
    // hence the test first.
    std::optional<std::string> home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    ~Restaurar() {
      engine::Application::useProfile(perfil);
      // If HOME was not set before, nothing is left to do: the test itself leaves it unset.
      if (home) setenv("HOME", home->c_str(), 1);
    }
  } restaurar;
  // The profile and both variables can each lead to a data folder, so all three are taken away.
  engine::Application::useProfile("");
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Guardado::Ruta(), "");
  EXPECT_FALSE(Guardado::Existe("datos", ".dat"));
  EXPECT_THROW(Guardado::Guardar("datos", ES_Datos{}), ErrorArchivo);
  bool ilegible = false;
  // Cleared so that the count below belongs to GuardarApartando alone, whatever the calls above
  // logged.
  engine::log::clear();
  // The same failure that makes Guardar throw comes back here as false with one logged error, so a
  // caller needs no catch for it.
  EXPECT_FALSE(Guardado::GuardarApartando("datos", ES_Datos{}, ilegible));
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
}

TEST_F(GuardadoTest, LoadingAMissingKeyLogsOneErrorNamingItAndYieldsNothing) {
  // A key that was never saved yields an empty optional and does not throw, unlike a damaged file.
  EXPECT_FALSE(Guardado::Cargar<ES_Datos>("nunca_guardado"));
  ASSERT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
  EXPECT_NE(engine::log::lines().back().text.find("\"nunca_guardado\""), std::string::npos);
}

TEST_F(GuardadoTest, SavingTwiceKeepsOnlyTheSecondRecord) {
  ES_Datos primero;
  // All 300 card flags differ from the default, so anything left of the first record would show in
  // the bytes.
  primero.cartas_Desbloqueado.assign(300, true);
  Guardado::Guardar("datos", primero);
  Guardado::Guardar("datos", ES_Datos{});
  EXPECT_EQ(leer(Guardado::RutaDe("datos")), kDatosPorDefecto);
  // The temporary file must not outlive a save that went well.
  EXPECT_FALSE(std::filesystem::exists(Guardado::RutaDe("datos") + ".tmp"));
}

TEST_F(GuardadoTest, AnEmptyWrapperYieldsNothingWithoutAnError) {
  // Swaps the reference to object 3 at the end of the header for a one-byte value, then ends the
  // stream, so dato holds no record.
  const std::string vacio = cambiar(kCabecera, "\x09\x03\x00\x00\x00"s, "\x0A"s) + "\x0B"s;
  escribir(Guardado::RutaDe("datos"), vacio);
  EXPECT_FALSE(Guardado::Cargar<ES_Datos>("datos"));
  // The third outcome of Cargar: a missing key logs an error, a damaged file throws, and an empty
  // wrapper gives nothing without a message.
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 0u);
}

TEST_F(GuardadoTest, AFileOfAnotherRecordClassFailsAndIsLeftAsItIs) {
  escribir(Guardado::RutaDe("datos"), kAnunciosPorDefecto);
  EXPECT_THROW(Guardado::Cargar<ES_Datos>("datos"), ArchivoIlegible);
  // The file is well formed but holds the wrong class. Cargar only throws and moves nothing aside,
  // so the bytes stay at their path.
  EXPECT_EQ(leer(Guardado::RutaDe("datos")), kAnunciosPorDefecto);
}

TEST_F(GuardadoTest, EveryCutOfAFileIsUnreadable) {
  // Tries every proper prefix, from the empty text to the one that lacks only the final byte. For
  // the consent file of 116 bytes these are the lengths 0 to 115.
  for (std::size_t n = 0; n < kDatosPorDefecto.size(); ++n)
    EXPECT_FALSE(legible<ES_Datos>(kDatosPorDefecto.substr(0, n))) << "cut at " << n;
  for (std::size_t n = 0; n < kAnunciosPorDefecto.size(); ++n)
    EXPECT_FALSE(legible<ES_Anuncios_Personalizados>(kAnunciosPorDefecto.substr(0, n))) << "cut at " << n;
}

TEST_F(GuardadoTest, DamagedFilesAreUnreadable) {
  const std::string& d = kDatosPorDefecto;
  const std::string& a = kAnunciosPorDefecto;
  // Contains the id 5 and so occurs once in the file; the array cases below use it to swap or
  // remove exactly this array.
  const std::string arma = arrayDeBanderas(5, kSkinsPorDefecto);
  // que is printed when a case fails, as the bytes themselves would say little.
  struct Caso {
    const char* que;
    std::string bytes;
    bool datos;  // read as ES_Datos, else as ES_Anuncios_Personalizados
  };
  // Each entry starts from a readable file and damages it. The patterns carry neighbouring bytes
  // so that the first match is the right one: "Archivo\x01" reaches the member count of the
  // wrapper, where a bare \x01 would hit the header. Literals are split where a name begins with a
  // hex letter, as E does in ES_Datos. The last field picks the record type to read as, which
  // matters most for the two cases where an undamaged file is read as the other kind.
  const std::vector<Caso> casos = {
      {"empty file", "", true},
      {"another header record type", cambiar(d, "\x00\x01\x00\x00\x00\xFF"s, "\x01\x01\x00\x00\x00\xFF"s), true},
      {"header id not -1", cambiar(d, "\xFF\xFF\xFF\xFF"s, "\x01\x00\x00\x00"s), true},
      {"major version 2", cambiar(d, "\xFF\xFF\xFF\xFF\x01"s, "\xFF\xFF\xFF\xFF\x02"s), true},
      {"root id not the wrapper", cambiar(d, "\x00\x01\x00\x00\x00"s, "\x00\x07\x00\x00\x00"s), true},
      {"no library record",
       cambiar(d,
               "\x0C\x02\x00\x00\x00\x08"
               "Encierro"s,
               ""),
       true},
      {"empty library name",
       cambiar(d,
               "\x08"
               "Encierro"s,
               "\x00"s),
       true},
      {"library name longer than the file",
       cambiar(d,
               "\x08"
               "Encierro"s,
               "\xFF\x7F"
               "Encierro"s),
       true},
      {"length prefix of six groups",
       cambiar(d,
               "\x08"
               "Encierro"s,
               "\x88\x80\x80\x80\x80\x00"
               "Encierro"s),
       true},
      {"length prefix above 31 bits",
       cambiar(d,
               "\x08"
               "Encierro"s,
               "\x88\x80\x80\x80\x10"
               "Encierro"s),
       true},
      {"root class misnamed", cambiar(d, "Archivo"s, "Archivx"s), true},
      {"root class is the record itself",
       cambiar(d,
               "\x07"
               "Archivo"s,
               "\x08"
               "ES_Datos"s),
       true},
      {"wrapper with two members", cambiar(d, "Archivo\x01"s, "Archivo\x02"s), true},
      {"wrapper member misnamed",
       cambiar(d,
               "\x04"
               "dato"s,
               "\x04"
               "data"s),
       true},
      {"wrapper member of type String", cambiar(d, "dato\x02"s, "dato\x01"s), true},
      {"wrapper names another library", cambiar(d, "dato\x02\x02"s, "dato\x02\x05"s), true},
      {"reference to a missing object", cambiar(d, "\x09\x03\x00\x00\x00\x05"s, "\x09\x0B\x00\x00\x00\x05"s), true},
      {"record refers to itself", cambiar(d, "\x09\x04\x00\x00\x00"s, "\x09\x03\x00\x00\x00"s), true},
      {"record of another class",
       cambiar(d,
               "\x08"
               "ES_Datos"s,
               "\x08"
               "ES_Otros"s),
       true},
      {"one member too many", cambiar(d, "ES_Datos\x0E"s, "ES_Datos\x0F"s), true},
      {"member count far too large", cambiar(d, "ES_Datos\x0E\x00\x00\x00"s, "ES_Datos\xFF\xFF\xFF\x7F"s), true},
      {"member count negative", cambiar(d, "ES_Datos\x0E\x00\x00\x00"s, "ES_Datos\xFF\xFF\xFF\xFF"s), true},
      {"member misnamed", cambiar(d, "skinsPorObjeto"s, "skinsPorObjetO"s), true},
      {"members swapped",
       cambiar(d, "\x16skinsArma_Desbloqueado\x18skinsPuerta_Desbloqueado"s,
               "\x18skinsPuerta_Desbloqueado\x16skinsArma_Desbloqueado"s),
       true},
      {"member name without its second byte of n",
       cambiar(d,
               "\x19"
               "skinsMu\xC3\xB1"
               "eco_D"s,
               "\x18"
               "skinsMun"
               "eco_D"s),
       true},
      {"array member typed as primitive", cambiar(d, "\x00\x07\x07"s, "\x00\x00\x07"s), true},
      {"int member typed as Int64", cambiar(d, "\x08\x01\x01"s, "\x09\x01\x01"s), true},
      {"record names another library", cambiar(d, "\x01\x02\x00\x00\x00\x0A"s, "\x01\x03\x00\x00\x00\x0A"s), true},
      {"array value not a reference", cambiar(d, "\x09\x04\x00\x00\x00"s, "\x0A\x04\x00\x00\x00"s), true},
      {"two members refer to one array", cambiar(d, "\x09\x05\x00\x00\x00"s, "\x09\x04\x00\x00\x00"s), true},
      {"array under another id", cambiar(d, arma, arrayDeBanderas(11, kSkinsPorDefecto)), true},
      {"array of bytes", cambiar(d, arma, cambiar(arma, "\x0A\x00\x00\x00\x01"s, "\x0A\x00\x00\x00\x02"s)), true},
      {"array flag that is 2", cambiar(d, arma, arrayDeBanderas(5, "\x01\x02\x00\x00\x00\x00\x00\x00\x00\x00"s)), true},
      {"array of nine flags", cambiar(d, arma, arrayDeBanderas(5, "\x01\x00\x00\x00\x00\x00\x00\x00\x00"s)), true},
      {"array of eleven flags", cambiar(d, arma, arrayDeBanderas(5, "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"s)),
       true},
      {"array length beyond the file", cambiar(d, arma, cambiar(arma, "\x0A\x00\x00\x00"s, "\x00\x10\x00\x00"s)), true},
      {"array length negative", cambiar(d, arma, cambiar(arma, "\x0A\x00\x00\x00"s, "\xFF\xFF\xFF\xFF"s)), true},
      {"array length huge", cambiar(d, arma, cambiar(arma, "\x0A\x00\x00\x00"s, "\xFF\xFF\xFF\x7F"s)), true},
      {"299 card flags",
       cambiar(d, arrayDeBanderas(10, std::string(300, '\0')), arrayDeBanderas(10, std::string(299, '\0'))), true},
      {"selection 10", cambiar(d, "\x09\x09\x00\x00\x00\x00\x00\x00\x00"s, "\x09\x09\x00\x00\x00\x0A\x00\x00\x00"s),
       true},
      {"selection -1", cambiar(d, "\x09\x09\x00\x00\x00\x00\x00\x00\x00"s, "\x09\x09\x00\x00\x00\xFF\xFF\xFF\xFF"s),
       true},
      {"an array missing", cambiar(d, arrayDeBanderas(10, std::string(300, '\0')), ""), true},
      {"arrays out of order",
       cambiar(cambiar(d, arma, "#"), arrayDeBanderas(4, kSkinsPorDefecto),
               arma + arrayDeBanderas(4, kSkinsPorDefecto)),
       true},
      {"no message end", d.substr(0, d.size() - 1) + "\x0C"s, true},
      {"a byte after the message end", d + "\x00"s, true},
      {"a second stream after the first", d + d, true},
      {"boolean member that is 2", cambiar(a, "\x02\x00\x00\x00\x01\x0B"s, "\x02\x00\x00\x00\x02\x0B"s), false},
      {"boolean member typed as Int32", cambiar(a, "activado\x00\x01"s, "activado\x00\x08"s), false},
      {"consent file read as skins", a, true},
      {"skin file read as consent", d, false},
  };
  for (const Caso& c : casos) {
    // The type is a template argument, so the choice made at run time needs both calls spelled
    // out.
    const bool ok = c.datos ? legible<ES_Datos>(c.bytes) : legible<ES_Anuncios_Personalizados>(c.bytes);
    EXPECT_FALSE(ok) << c.que;
  }
  // The unchanged files still read, so the cases above fail for their own damage.
  EXPECT_TRUE(legible<ES_Datos>(d));
  EXPECT_TRUE(legible<ES_Anuncios_Personalizados>(a));
}

TEST_F(GuardadoTest, AFileTooLargeIsRefusedBeforeItIsRead) {
  // Starts with a whole valid record and then goes past kMaxFichero by exactly that record's size.
  escribir(Guardado::RutaDe("datos"), kDatosPorDefecto + std::string(Guardado::kMaxFichero, '\0'));
  EXPECT_THROW(Guardado::Cargar<ES_Datos>("datos"), ArchivoIlegible);
}

TEST_F(GuardadoTest, ASaveStoppedAfterItsTemporaryFileLeavesTheOldFileLoadable) {
  // The old and the new record differ in separate fields, so a comparison tells without doubt
  // which of the two was loaded.
  ES_Datos viejo;
  viejo.skinsArma_Desbloqueado[3] = true;
  Guardado::Guardar("datos", viejo);
  // What a crash between the flushed temporary file and the rename leaves behind.
  ES_Datos nuevo;
  nuevo.skinsArma_Seleccionado = 4;
  Archivo a;
  a.dato = nuevo;
  // The temporary file is complete and readable. A loader that looked at it would return nuevo, so
  // the next check shows that only the final path counts.
  escribir(Guardado::RutaDe("datos") + Guardado::kSufijoTemporal, texto(Guardado::Codificar<ES_Datos>(a)));
  EXPECT_EQ(Guardado::Cargar<ES_Datos>("datos"), viejo);
  // And the next save goes through.
  Guardado::Guardar("datos", nuevo);
  // The leftover file does not block the save: it is written over and is gone from its name
  // afterwards.
  EXPECT_EQ(Guardado::Cargar<ES_Datos>("datos"), nuevo);
  EXPECT_FALSE(std::filesystem::exists(Guardado::RutaDe("datos") + Guardado::kSufijoTemporal));
}

TEST_F(GuardadoTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileWhole) {
  ES_Datos viejo;
  viejo.skinsGorro_Seleccionado = 2;
  Guardado::Guardar("datos", viejo);

  // Files may grow to 100 bytes only: the write of the new file fails half way, as on a full disk.
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  rlimit limite = antes;
  // The 300 card flags alone exceed 100 bytes, so the write is bound to stop part way. Only the
  // soft limit changes, which allows the old value to be set again below.
  limite.rlim_cur = 100;
  // Without this the signal for a file over its limit would end the process before Guardar could
  // report anything.
  auto* senal = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool fallo = false;
  try {
    Guardado::Guardar("datos", ES_Datos{});
  } catch (const ErrorArchivo&) {
    // The outcome is only noted here and checked further down, once the limit and the signal
    // handling are back to normal.
    fallo = true;
  }
  setrlimit(RLIMIT_FSIZE, &antes);
  signal(SIGXFSZ, senal);

  EXPECT_TRUE(fallo);
  // The new bytes go to the temporary file first, so a write that fails has not yet touched the
  // old one.
  EXPECT_EQ(Guardado::Cargar<ES_Datos>("datos"), viejo);
  // The half-written temporary file is removed as part of the failed save.
  EXPECT_FALSE(std::filesystem::exists(Guardado::RutaDe("datos") + Guardado::kSufijoTemporal));
}
