/*
 * Checks the typed code against the code book and, on the first match, runs the phone call as a
 * timed routine that ends by sending the visitor. Separately, it downloads pictures onto one
 * surface, each address with its own in-progress flag. The waits sit in routines, so the methods
 * that start them do not block; flags on the object stop a second call and repeated warnings about
 * an empty field.
 */
#include "game/puzzles/QuillomersSecrets.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/core/Eventos.h"
#include "game/enemies/YsoldeNPC.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"
#include "game/puzzles/BookPizzaPuzzle.h"
#include "game/puzzles/RecogidaBodega.h"

static const engine::ComponentClass<QuillomersSecrets> registration("QuillomersSecrets", [](auto& c) {
  c.field("MyInput", &QuillomersSecrets::MyInput);
  c.field("UserInput", &QuillomersSecrets::UserInput);
  c.field("password", &QuillomersSecrets::password);
  c.field("OndrelEvent", &QuillomersSecrets::OndrelEvent);
  c.field("CallInfo", &QuillomersSecrets::CallInfo);
  c.field("CallInfo2", &QuillomersSecrets::CallInfo2);
  c.field("YsoldeNPc", &QuillomersSecrets::YsoldeNPc);
  c.field("URLVask", &QuillomersSecrets::URLVask);
  c.field("URLStrimer", &QuillomersSecrets::URLStrimer);
  c.field("RendererMy", &QuillomersSecrets::RendererMy);
  c.field("ErrorInfo", &QuillomersSecrets::ErrorInfo);
  c.field("ErrorBad", &QuillomersSecrets::ErrorBad);
  c.operation("CheckPassword", &QuillomersSecrets::CheckPassword);
  c.operation("MostrarVask", &QuillomersSecrets::MostrarVask);
  c.operation("MostrarStrimer", &QuillomersSecrets::MostrarStrimer);
});

void QuillomersSecrets::awake() {
  if (engine::InputField* campo = MyInput.get())
    campo->onValidateInput = [](const std::string&, int, char c) { return SetToUpper(c); };
}

// std::toupper is undefined for negative values other than EOF, so a char that may be signed goes
// through unsigned char first. 'a' becomes 'A'; digits stay as they are.
char QuillomersSecrets::SetToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

void QuillomersSecrets::CheckPassword() {
  const engine::InputField* campo = UserInput.get();
  const BookPizzaPuzzle* libro = password.get();
  if (!campo) return avisar("UserInput", sinEntradaAvisado_);
  if (!libro) return avisar("password", sinCodigoAvisado_);
  // USERINPUT keeps the last text even when it is wrong. The comparison is exact, so case and
  // spaces count.
  USERINPUT = campo->text();
  if (USERINPUT != libro->Codigo() || llamadaHecha_) return;
  // Set before the event and the routine, so a listener of OndrelEvent that confirms again cannot
  // start a second call.
  llamadaHecha_ = true;
  engine::log::info("QuillomersSecrets " + object().path() + ": the code is right, the call begins");
  Eventos::Registrar(Eventos::CodigoConfirmado, &object());
  OndrelEvent.invoke();
  startRoutine(callPhone());
}

// The fixed waits add up to 0.2 + 1.2 + 3.5 + 3 = 7.9 s, so with a pause of 20 to 80 s the visitor
// comes about 27.9 to 87.9 s after the right code. An empty YsoldeNPc is only noticed at the end,
// once the call has played.
engine::Routine QuillomersSecrets::callPhone() {
  co_await engine::Wait(kEsperaMarcado);
  RecogidaBodega::Sonar(&Sonidos::PhoneNabor, transform().position());
  co_await engine::Wait(kEsperaTono);
  RecogidaBodega::Sonar(&Sonidos::PhoneGudok, transform().position());
  co_await engine::Wait(kEsperaLlamada);
  mostrar(CallInfo);
  co_await engine::Wait(kEsperaTexto);
  mostrar(CallInfo2);
  randTime = engine::Random::range(kPausaMinima, kPausaMaxima);
  co_await engine::Wait(randTime);
  YsoldeNPC* visita = YsoldeNPc.get();
  if (!visita) {
    avisar("YsoldeNPc", sinVisitaAvisado_);
    co_return;
  }
  Eventos::Registrar(Eventos::VisitaEnviada, &visita->object());
  visita->YsoldeHere();
}

void QuillomersSecrets::MostrarVask() {
  if (!vaskEnCurso_) startRoutine(traerImagen(URLVask, vaskEnCurso_));
}

void QuillomersSecrets::MostrarStrimer() {
  if (!strimerEnCurso_) startRoutine(traerImagen(URLStrimer, strimerEnCurso_));
}

// `url` is taken by value so the routine owns its text across the wait; `enCurso` refers to a flag
// of this object, which has to outlive the routine.
engine::Routine QuillomersSecrets::traerImagen(std::string url, bool& enCurso) {
  enCurso = true;
  // Held here: when the routine ends with the scene, dropping the request stops its transfer.
  const std::shared_ptr<engine::ImageRequest> pedido = engine::ImageDownload::start(url, limitesImagen);
  const engine::ImageRequest* p = pedido.get();
  co_await engine::Until([p] { return p->done(); });
  // Cleared before the result is looked at, so a failed fetch can be asked for again.
  enCurso = false;
  if (!pedido->ok()) {
    mostrar(ErrorInfo);
    ErrorBad.invoke();
    co_return;
  }
  engine::Renderer* superficie = RendererMy.get();
  if (!superficie) {
    avisar("RendererMy", sinSuperficieAvisado_);
    co_return;
  }
  superficie->material()->mainTexture = pedido->texture();
}

void QuillomersSecrets::mostrar(const std::string& texto) const {
  if (UI_Canvas* barra = UI_Canvas::canvas.get())
    if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(texto);
}

void QuillomersSecrets::avisar(const std::string& campo, bool& avisado) const {
  RecogidaBodega::AvisarVacio(object(), className(), campo, avisado);
}
