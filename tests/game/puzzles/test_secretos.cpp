// The phone's code screen: only the code exactly as the code book shows it starts the call; the call
// runs its sounds and captions on time and sends the visitor in once per level; the picture fetches
// run only when asked, over https only, and show every failure as a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "game/core/Eventos.h"
#include "game/enemies/YsoldeNPC.h"
#include "game/puzzles/QuillomersSecrets.h"
#include "game/puzzles/TecladoNumerico.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/puzzles/BodegaFixture.h"
#include "tests/support/ImageFiles.h"

namespace {

class SecretosTest : public BodegaTest {
 protected:
  SecretosTest() {
    engine::SceneObject& pantalla = make("Telefono");
    pantalla.setActive(false);
    pantalla.transform().setPosition({4, 1.4f, 20});
    campo = &make("Campo", &pantalla).addComponent<engine::InputField>();
    campo->contentType = engine::InputContentType::Pin;
    campo->characterLimit = 6;
    superficie = &make("Superficie", &pantalla).addComponent<engine::MeshRenderer>();
    engine::SceneObject& ella = make("Visita");
    ella.setActive(false);
    visita = &ella.addComponent<YsoldeNPC>();
    visita->d1 = 0.5f;
    visita->d2 = 8;
    visita->pointStart = &make("Inicio");
    visita->pointEnd = &make("Final");
    for (int i = 0; i < YsoldeNPC::kFrases; ++i) visita->PhrasesObj.push_back(&make("Subtitulo " + std::to_string(i)));
    ella.setActive(true);
    secretos = &pantalla.addComponent<QuillomersSecrets>();
    secretos->MyInput = campo;
    secretos->UserInput = campo;
    secretos->password = libroCodigos;
    secretos->YsoldeNPc = visita;
    secretos->CallInfo = "Diga?";
    secretos->CallInfo2 = "Ahora bajo.";
    secretos->ErrorInfo = "Sin imagen";
    secretos->RendererMy = superficie;
    secretos->OndrelEvent.addListener([this] { ++aciertos; });
    secretos->ErrorBad.addListener([this] { ++fallos; });
    pantalla.setActive(true);
    step();
  }

  // Frames until `listo` or ten seconds of real time: a download runs on its own thread, and a loaded
  // machine can take longer over the loopback than any fixed number of frames.
  template <class F>
  void esperarDescarga(F listo) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!listo() && std::chrono::steady_clock::now() < fin) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void confirmar(const std::string& texto) {
    campo->setText(texto);
    secretos->CheckPassword();
  }
  // The time of the first journal entry `evento`, or -1.
  static double cuando(std::string_view evento) {
    for (const auto& e : engine::Journal::entries())
      if (e.event == evento) return e.t;
    return -1;
  }

  engine::InputField* campo = nullptr;
  engine::MeshRenderer* superficie = nullptr;
  YsoldeNPC* visita = nullptr;
  QuillomersSecrets* secretos = nullptr;
  int aciertos = 0;
  int fallos = 0;
};

TEST_F(SecretosTest, AnythingButTheExactCodeChangesNothing) {
  // A field that takes any text, so that nothing is filtered before the comparison.
  campo->contentType = engine::InputContentType::Standard;
  campo->characterLimit = 0;
  const std::string c = codigo->text;
  for (const std::string& intento :
       {"0" + c, " " + c, c + " ", "+" + c, "-" + c, c.substr(0, 5), c + "1", std::string(), std::string("000000")}) {
    SCOPED_TRACE("\"" + intento + "\"");
    secretos->USERINPUT.clear();
    campo->setTextWithoutNotify(intento);
    secretos->CheckPassword();
    EXPECT_EQ(secretos->USERINPUT, intento);
    step(30);
    EXPECT_EQ(aciertos, 0);
    EXPECT_TRUE(sonando().empty());
    EXPECT_EQ(pista(), "");
  }
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 0);
  EXPECT_FALSE(secretos->LlamadaHecha());
  // Letters typed into the field arrive upper case (the field's own type then decides).
  ASSERT_TRUE(campo->onValidateInput);
  EXPECT_EQ(campo->onValidateInput("", 0, 'q'), 'Q');
  EXPECT_EQ(campo->onValidateInput("", 0, '7'), '7');
}

// Sounds at +0.2 s and +1.4 s, captions at +4.9 s and +7.9 s, the visitor 7.9 s + randTime after the
// confirmation; a second right code, during the call or after the visit, sends nobody.
TEST_F(SecretosTest, TheRightCodeCallsAndSendsTheVisitorOnce) {
  const double t0 = engine::Time::time();
  confirmar(codigo->text);
  EXPECT_EQ(aciertos, 1);
  auto en = [&](double t) {
    while (engine::Time::time() - t0 < t) step();
  };
  en(0.15);
  EXPECT_TRUE(sonando().empty());
  en(0.25);
  EXPECT_EQ(sonando(), std::vector<Sonido>{Sonido("PhoneNabor", 0.3f)});
  en(1.45);
  EXPECT_EQ(sonando(), std::vector<Sonido>{Sonido("PhoneGudok", 0.3f)});
  confirmar(codigo->text);
  en(4.9 + 0.3);
  EXPECT_EQ(pista(), "Diga?");
  en(7.9 + 0.3);
  EXPECT_EQ(pista(), "Ahora bajo.");
  EXPECT_GE(secretos->randTime, 20);
  EXPECT_LE(secretos->randTime, 80);
  en(7.9 + secretos->randTime + 0.1);
  ASSERT_EQ(veces(Eventos::VisitaEnviada, "Visita"), 1);
  EXPECT_NEAR(cuando(Eventos::VisitaEnviada) - t0, 7.9 + secretos->randTime, 0.05);
  confirmar(codigo->text);
  en(7.9 + 80 + 1);
  EXPECT_EQ(aciertos, 1);
  EXPECT_EQ(veces(Eventos::CodigoConfirmado), 1);
  EXPECT_EQ(veces(Eventos::VisitaEnviada), 1);
  EXPECT_EQ(avisos(), "");
}

// The one five-digit code fits the six-digit field: typed on the keypad, it opens like any other.
TEST_F(SecretosTest, TheFiveDigitCodeIsTypedOnTheKeypad) {
  codigo->text = "99999";
  auto& teclado = make("Teclado").addComponent<TecladoNumerico>();
  teclado.campo = campo;
  for (int d : {9, 9, 9, 9, 1}) teclado.Pulsar(d);
  teclado.Borrar();
  teclado.Pulsar(9);
  teclado.Pulsar(10);  // not a digit
  EXPECT_EQ(campo->text(), "99999");
  secretos->CheckPassword();
  EXPECT_EQ(aciertos, 1);
  for (int i = 0; i < 3; ++i) teclado.Pulsar(4);
  EXPECT_EQ(campo->text(), "999994") << "the field's limit holds";
}

// Every failed fetch shows the error caption, fires ErrorBad once and keeps the surface's texture;
// a plain http address is refused before any connection.
TEST_F(SecretosTest, EveryFailedFetchShowsTheErrorAndKeepsThePicture) {
  const auto antes = superficie->material()->mainTexture;
  auto esperar = [&](int fallosAntes) {
    esperarDescarga([&] { return fallos != fallosAntes; });
    step(20);
  };
  {
    LoopbackServer servidor({httpReply("200 OK", "x")});
    secretos->URLVask = servidor.url("/vask.png");
    secretos->MostrarVask();
    esperar(0);
    EXPECT_EQ(fallos, 1);
    EXPECT_EQ(pista(), "Sin imagen");
    EXPECT_EQ(servidor.connections(), 0) << "http is refused before any connection";
  }
  secretos->URLStrimer = "";
  secretos->MostrarStrimer();
  esperar(1);
  EXPECT_EQ(fallos, 2) << "an empty address is a failure too";
  // The loopback server speaks plain HTTP: lift the scheme limit to reach the other failures.
  secretos->limitesImagen.httpsOnly = false;
  const struct {
    const char* nombre;
    std::string respuesta;
  } casos[] = {{"not found", httpReply("404 Not Found", "no")}, {"not a picture", httpReply("200 OK", "<html>")}};
  int n = 2;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    LoopbackServer servidor({c.respuesta});
    secretos->URLVask = servidor.url("/vask.png");
    secretos->MostrarVask();
    secretos->MostrarVask();  // already on its way: ignored
    esperar(n);
    EXPECT_EQ(fallos, ++n);
    EXPECT_EQ(servidor.connections(), 1);
  }
  EXPECT_EQ(superficie->material()->mainTexture, antes);
  EXPECT_EQ(aciertos, 0);
}

TEST_F(SecretosTest, AFetchedPictureBecomesTheSurfacesTexture) {
  secretos->limitesImagen.httpsOnly = false;
  const auto png = encierro::test::writePng(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
  LoopbackServer servidor({httpReply("200 OK", std::string(png.begin(), png.end()))});
  secretos->URLStrimer = servidor.url("/strimer.png");
  secretos->MostrarStrimer();
  esperarDescarga([&] { return superficie->material()->mainTexture != nullptr; });
  auto textura = std::dynamic_pointer_cast<engine::Texture>(superficie->material()->mainTexture);
  ASSERT_TRUE(textura);
  EXPECT_EQ(textura->width, 2);
  EXPECT_EQ(fallos, 0);
}

}  // namespace
