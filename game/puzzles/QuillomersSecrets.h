#pragma once
// QuillomersSecrets: the code screen of the cellar's wall phone. The player types the number of the
// level's code book and confirms; the right code fires OndrelEvent and plays a call (dialling,
// ringing, two caption lines), and 20 to 80 s later the visitor is sent in. One call per level: a
// later right code does nothing. A wrong code is ignored without a word.
//
// The screen can also show two pictures fetched from the web on RendererMy, each only when a scene
// event asks for it (MostrarVask, MostrarStrimer), only over https, within the engine's download
// limits; any failure shows ErrorInfo, fires ErrorBad and leaves the surface as it was.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/net/ImageDownload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class InputField;
class Renderer;
}  // namespace engine
class BookPizzaPuzzle;
class YsoldeNPC;

class QuillomersSecrets : public engine::Component {
 public:
  static constexpr float kEsperaMarcado = 0.2f;  // before the dialling
  static constexpr float kEsperaTono = 1.2f;     // dialling, then ringing
  static constexpr float kEsperaLlamada = 3.5f;  // ringing, then the first caption
  static constexpr float kEsperaTexto = 3;       // first caption, then the second
  static constexpr float kPausaMinima = 20;      // second caption to the visit, drawn in this range
  static constexpr float kPausaMaxima = 80;

  engine::Ref<engine::InputField> MyInput;    // typed characters go upper case
  engine::Ref<engine::InputField> UserInput;  // the text checked
  engine::Ref<BookPizzaPuzzle> password;
  engine::SceneEvent OndrelEvent;  // the right code
  std::string CallInfo;
  std::string CallInfo2;
  engine::Ref<YsoldeNPC> YsoldeNPc;
  std::string URLVask;
  std::string URLStrimer;
  engine::Ref<engine::Renderer> RendererMy;
  std::string ErrorInfo;
  engine::SceneEvent ErrorBad;  // a picture fetch failed

  // The bounds of the picture fetches: the engine's, over https only. Not a scene field.
  engine::ImageLimits limitesImagen = seguro();

  std::string USERINPUT;  // the text last checked
  float randTime = 0;     // the pause drawn before the visit

  void awake() override;

  // Bound to the screen's confirm button.
  void CheckPassword();
  static char SetToUpper(char c);

  // Fetch the picture at URLVask / URLStrimer onto RendererMy. A fetch of an address already on its
  // way is ignored.
  void MostrarVask();
  void MostrarStrimer();

  // Whether the right code has started the level's call.
  bool LlamadaHecha() const { return llamadaHecha_; }

 private:
  static engine::ImageLimits seguro() {
    engine::ImageLimits l;
    l.httpsOnly = true;
    return l;
  }
  engine::Routine callPhone();
  engine::Routine traerImagen(std::string url, bool& enCurso);
  void mostrar(const std::string& texto) const;
  void avisar(const std::string& campo, bool& avisado) const;

  bool llamadaHecha_ = false;
  bool vaskEnCurso_ = false;
  bool strimerEnCurso_ = false;
  bool sinEntradaAvisado_ = false;
  bool sinCodigoAvisado_ = false;
  bool sinVisitaAvisado_ = false;
  bool sinSuperficieAvisado_ = false;
};
