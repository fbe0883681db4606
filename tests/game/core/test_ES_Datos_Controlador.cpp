// The skin store and the advert-consent holder: first start, changes that reach the file, queries
// outside the ranges, and what an unreadable file does.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ES_Anuncios_Controlador.h"
#include "game/core/ES_Datos_Controlador.h"
#include "game/core/Guardado.h"
#include "tests/support/EngineFixture.h"

namespace {

// Binary mode hands the bytes back unchanged. A missing file gives an empty string, so a match
// with non-empty text also shows that the file exists.
std::string leer(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Truncates first, so no tail of longer old content remains. The stream closes on return and the
// bytes are there for the next reader. It makes no folder: the one in the path must exist.
void escribir(const std::string& ruta, const std::string& bytes) {
  std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The same text is looked for again in the ".bad" file, which shows that the damaged bytes were
// moved unchanged.
const std::string kBasura = "not a saved record";

class SkinStoreTest : public EngineTest {
 protected:
  std::string ruta() const { return Guardado::RutaDe("datos"); }
  // Decodes the file anew on each call, past the store's own memory. If nothing was loaded,
  // value() throws and the test fails.
  ES_Datos enDisco() const { return Guardado::Cargar<ES_Datos>("datos").value(); }
  // Each test gets a new fixture, so the store starts out uninitialised every time.
  ES_Datos_Controlador store;
};

class ConsentTest : public EngineTest {
 protected:
  std::string ruta() const { return Guardado::RutaDe("anuncios_personalizados"); }
  bool enDisco() const {
    return Guardado::Cargar<ES_Anuncios_Personalizados>("anuncios_personalizados").value().activado;
  }
};

}  // namespace

TEST_F(SkinStoreTest, FirstStartWritesTheDefaultRecord) {
  EXPECT_FALSE(std::filesystem::exists(ruta()));
  store.Inicializar();
  const ES_Datos datos = enDisco();
  EXPECT_EQ(datos, ES_Datos{});
  EXPECT_EQ(datos.skinsPorObjeto, 10);
  for (int t = 0; t < 6; ++t) {
    const auto tipo = static_cast<TipoSkin>(t);
    EXPECT_TRUE(store.Consultar_Skin_Desbloqueada(0, tipo));
    // Of the ten skins of a kind only number 0 starts unlocked; it is also the selected one.
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(store.Consultar_Skin_Desbloqueada(i, tipo));
    EXPECT_EQ(store.Consultar_Skin_Seleccionada(tipo), 0);
  }
  // Guardado::Cargar logs an error for a missing key, so a first start has to get by without that
  // message.
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 0u);
}

TEST_F(SkinStoreTest, UnlockingAndSelectingReachTheFileAndDoNotTouchEachOther) {
  store.Inicializar();
  store.Registrar_Skin(3, TipoSkin::Arma, AccionSkin::Desbloquear);
  EXPECT_TRUE(store.Consultar_Skin_Desbloqueada(3, TipoSkin::Arma));
  // Registrar_Skin saves within the call: the line above reads the memory, this one the file.
  EXPECT_TRUE(enDisco().skinsArma_Desbloqueado[3]);
  EXPECT_EQ(store.Consultar_Skin_Seleccionada(TipoSkin::Arma), 0);

  // Selecting does not test that the skin is unlocked.
  store.Registrar_Skin(5, TipoSkin::Gorro, AccionSkin::Seleccionar);
  EXPECT_EQ(store.Consultar_Skin_Seleccionada(TipoSkin::Gorro), 5);
  EXPECT_FALSE(store.Consultar_Skin_Desbloqueada(5, TipoSkin::Gorro));
  EXPECT_EQ(enDisco().skinsGorro_Seleccionado, 5);

  // A restart reads both back.
  ES_Datos_Controlador otro;
  otro.Inicializar();
  // otro has its own record, so skin 3 and selection 5 can only have come from the file.
  EXPECT_TRUE(otro.Consultar_Skin_Desbloqueada(3, TipoSkin::Arma));
  EXPECT_EQ(otro.Consultar_Skin_Seleccionada(TipoSkin::Gorro), 5);
}

TEST_F(SkinStoreTest, AllSkinsUnlockedOnlyWithTheLastOfTheSixty) {
  store.Inicializar();
  for (int t = 0; t < 6; ++t)
    for (int i = 0; i < 10; ++i) {
      // Leaves out skin 9 of kind 5, so 59 of the 60 skins are unlocked and section 5 lacks one.
      if (t == 5 && i == 9) continue;
      store.Registrar_Skin(i, static_cast<TipoSkin>(t), AccionSkin::Desbloquear);
    }
  EXPECT_TRUE(store.Consultar_Seccion_Desbloqueada(0));
  EXPECT_FALSE(store.Consultar_Seccion_Desbloqueada(5));
  // This test makes no game state, so the answer comes from this store's own record.
  EXPECT_FALSE(store.Consultar_Todas_Las_Skins_Desbloqueadas());
  store.Registrar_Skin(9, TipoSkin::Dron, AccionSkin::Desbloquear);
  EXPECT_TRUE(store.Consultar_Todas_Las_Skins_Desbloqueadas());
}

TEST_F(SkinStoreTest, KindsAndIndicesOutsideTheirRanges) {
  store.Inicializar();
  // The kinds run from 0 to 5, so 6 is the first value past them.
  const auto fuera = static_cast<TipoSkin>(6);
  // An unknown section counts as unlocked, while an unknown skin below counts as locked. Neither
  // answer tells a caller that its argument was in range.
  EXPECT_TRUE(store.Consultar_Seccion_Desbloqueada(6));
  EXPECT_TRUE(store.Consultar_Seccion_Desbloqueada(-1));
  EXPECT_FALSE(store.Consultar_Skin_Desbloqueada(0, fuera));
  EXPECT_EQ(store.Consultar_Skin_Seleccionada(fuera), 0);
  EXPECT_FALSE(store.Consultar_Skin_Desbloqueada(10, TipoSkin::Gorro));
  EXPECT_FALSE(store.Consultar_Skin_Desbloqueada(-1, TipoSkin::Gorro));

  // Out-of-range requests change nothing, yet the store still saves.
  const ES_Datos antes = store.datos;
  struct Caso {
    int index;
    TipoSkin tipo;
    AccionSkin accion;
  };
  // Each case breaks one argument and keeps the others valid: the index just above, just below and
  // far outside 0 to 9, then the kind, then the action.
  for (const Caso& c :
       {Caso{10, TipoSkin::Gorro, AccionSkin::Seleccionar}, Caso{-1, TipoSkin::Dron, AccionSkin::Desbloquear},
        Caso{1000000, TipoSkin::Arma, AccionSkin::Desbloquear}, Caso{2, fuera, AccionSkin::Desbloquear},
        Caso{2, TipoSkin::Puerta, static_cast<AccionSkin>(7)}}) {
    // With the file gone, enDisco() below finds a record only if this very call wrote one.
    std::filesystem::remove(ruta());
    store.Registrar_Skin(c.index, c.tipo, c.accion);
    EXPECT_EQ(store.datos, antes) << c.index;
    EXPECT_EQ(enDisco(), antes) << c.index;
  }
}

TEST_F(SkinStoreTest, OnlyTheFirstInitialisationLoads) {
  ES_Datos guardado;
  guardado.skinsPuerta_Desbloqueado[4] = true;
  Guardado::Guardar("datos", guardado);
  store.Inicializar();
  EXPECT_TRUE(store.Consultar_Skin_Desbloqueada(4, TipoSkin::Puerta));

  // Changes the file behind the store's back. A second load would turn flag 4 false again, so the
  // flag that stays true shows that the memory is kept.
  Guardado::Guardar("datos", ES_Datos{});
  store.Inicializar();
  EXPECT_TRUE(store.Consultar_Skin_Desbloqueada(4, TipoSkin::Puerta));
}

TEST_F(SkinStoreTest, AnUnreadableFileKeepsTheDefaultsAndIsKeptAsideAtOnce) {
  escribir(ruta(), kBasura);
  store.Inicializar();
  EXPECT_EQ(store.datos, ES_Datos{});
  // Must be an ASSERT: back() on an empty log is undefined.
  ASSERT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
  EXPECT_NE(engine::log::lines().back().text.find("\"datos\""), std::string::npos);
  EXPECT_NE(engine::log::lines().back().text.find("datos.dat.bad"), std::string::npos);
  EXPECT_EQ(leer(ruta() + ".bad"), kBasura);

  // The damaged file has left its path, so the next change writes a whole new record there.
  store.Registrar_Skin(2, TipoSkin::Dron, AccionSkin::Desbloquear);
  EXPECT_TRUE(enDisco().skinsDron_Desbloqueado[2]);

  // Later saves leave the kept file alone.
  store.Registrar_Skin(3, TipoSkin::Dron, AccionSkin::Desbloquear);
  EXPECT_EQ(leer(ruta() + ".bad"), kBasura);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
}

TEST_F(SkinStoreTest, ASecondDamagedFileIsKeptBesideTheFirst) {
  escribir(ruta() + ".bad", "the first damaged file");
  escribir(ruta(), kBasura);
  store.Inicializar();
  EXPECT_EQ(leer(ruta() + ".bad"), "the first damaged file");
  // The second name ends in ".2"; ".bad" itself counts as the first.
  EXPECT_EQ(leer(ruta() + ".bad.2"), kBasura);
  // The file is moved, not copied, and no default record takes its place until something is
  // registered.
  EXPECT_FALSE(std::filesystem::exists(ruta()));
}

TEST_F(SkinStoreTest, PastNineKeptFilesTheNewestKeptOneIsReplaced) {
  escribir(ruta() + ".bad", "1");
  // Together with ".bad" this fills every place for kept files, each holding its own number as
  // text.
  for (int n = 2; n <= Guardado::kMaxApartados; ++n) escribir(ruta() + ".bad." + std::to_string(n), std::to_string(n));
  escribir(ruta(), kBasura);
  store.Inicializar();
  EXPECT_EQ(leer(ruta() + ".bad"), "1");
  EXPECT_EQ(leer(ruta() + ".bad.8"), "8");
  // The last place held "9". Only that one is overwritten; the older files keep their numbers.
  EXPECT_EQ(leer(ruta() + ".bad.9"), kBasura);
}

TEST_F(SkinStoreTest, ARecordWithOutOfRangeValuesIsUnreadable) {
  ES_Datos raro;
  raro.skinsMuñeco_Seleccionado = 12;
  Guardado::Guardar("datos", raro);  // the writer takes it; the reader must not
  store.Inicializar();
  // The 12 is not clamped to 9: the selection reads as the default 0.
  EXPECT_EQ(store.Consultar_Skin_Seleccionada(TipoSkin::Muñeco), 0);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
}

TEST_F(SkinStoreTest, AFailedSaveIsLoggedAndTheRecordInMemoryStays) {
  store.Inicializar();
  // Files may grow to 100 bytes only, as on a full disk: the write fails whoever runs the test.
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  // Copies the old limits and lowers only the soft one, so it can be raised again later without
  // special rights.
  rlimit limite = antes;
  limite.rlim_cur = 100;
  // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error instead.
  auto* senal = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  store.Registrar_Skin(6, TipoSkin::PantallaCine, AccionSkin::Desbloquear);
  // The limit goes back before the checks, since it holds for every file the process writes, the
  // later save included.
  setrlimit(RLIMIT_FSIZE, &antes);
  signal(SIGXFSZ, senal);
  EXPECT_TRUE(store.Consultar_Skin_Desbloqueada(6, TipoSkin::PantallaCine));
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
  // Memory and file now differ: skin 6 is unlocked in the store, while the file still holds the
  // default record.
  EXPECT_EQ(enDisco(), ES_Datos{});

  // The flag is already set in memory, yet the call saves again, which brings the file up to date.
  store.Registrar_Skin(6, TipoSkin::PantallaCine, AccionSkin::Desbloquear);
  EXPECT_TRUE(enDisco().skinsPantallaCine_Desbloqueado[6]);
}

TEST_F(ConsentTest, FirstStartWritesConsentAtOnce) {
  ES_Anuncios_Controlador holder;
  holder.Inicializar();
  // Also shows that the file exists, as enDisco() throws without one.
  EXPECT_TRUE(enDisco());
  EXPECT_TRUE(holder.anunciosPersonalizados.activado);
}

TEST_F(ConsentTest, ARejectionSurvivesARestart) {
  {
    // The block ends this holder's life, so the next one can learn of the rejection only from the
    // file.
    ES_Anuncios_Controlador holder;
    holder.Inicializar();
    holder.Establecer_GDPR(false);
    // Checked while the holder still lives: the write must not wait for its destruction.
    EXPECT_FALSE(enDisco());
  }
  ES_Anuncios_Controlador despues;
  despues.Inicializar();
  EXPECT_FALSE(despues.anunciosPersonalizados.activado);
  EXPECT_FALSE(enDisco());
}

TEST_F(ConsentTest, ASecondInitialisationNeitherLoadsNorWrites) {
  ES_Anuncios_Controlador holder;
  holder.Inicializar();
  std::filesystem::remove(ruta());
  holder.Inicializar();
  // A second call that saved would have brought the file back.
  EXPECT_FALSE(std::filesystem::exists(ruta()));

  // A rejection on disk that a second load would pick up; activado staying true shows that none
  // took place.
  Guardado::Guardar("anuncios_personalizados", ES_Anuncios_Personalizados{false});
  holder.Inicializar();
  EXPECT_TRUE(holder.anunciosPersonalizados.activado);
}

TEST_F(ConsentTest, AnUnreadableFileKeepsConsentAndIsKeptAside) {
  escribir(ruta(), kBasura);
  ES_Anuncios_Controlador holder;
  holder.Inicializar();
  EXPECT_TRUE(holder.anunciosPersonalizados.activado);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(leer(ruta() + ".bad"), kBasura);
  // The rejection goes into a new file at the normal path, and the kept one stays as it was.
  holder.Establecer_GDPR(false);
  EXPECT_EQ(leer(ruta() + ".bad"), kBasura);
  EXPECT_FALSE(enDisco());
}
