#pragma once
// YsoldeNPC: the scripted visitor. Called by YsoldeHere, she stands at her start point for 5 s, fires
// EventOpen (the scene opens her door with it), walks to her end point and, 3 s later, has her first
// phrase ready; it plays once the player comes near her. The answer buttons lead through the second
// phrase to either the farewell (she turns and walks back out) or the closing phrases with her action
// and the final event. Every physics step moves and turns her and sets her pose from the flags that
// the timed routines switch; the scene binds the door, the buttons and the props to her events.
//
// The player counts as near while his distance to her is below half of d2, measured as it is: a
// player pressed against her is as near as can be.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class YsoldeNPC : public engine::Component {
 public:
  static constexpr int kFrases = 6;
  static constexpr float kVolumenFrase = 0.3f;
  // Poses of the animator's integer parameter (the enemies' action parameter).
  enum Pose : int { Caminando = 0, DePie = 1, Accion = 2, DePieSinPizza = 3 };

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> pointStart, pointEnd;
  float SpeedMoving = 0;                                     // metres per physics step
  float SpeedRot = 0;                                        // share of the remaining turn per physics step
  float d1 = 0, d2 = 0;                                      // the range of the player distance; near is below d2 / 2
  std::vector<engine::Ref<engine::SceneObject>> PhrasesObj;  // the subtitles of phrases 0 to 5

  engine::SceneEvent EventOpen, EventClose;
  engine::SceneEvent EventAct, EventEndAct;
  engine::SceneEvent EventAftr1stPhrase, EventAftr2stPhrase;
  engine::SceneEvent EventAftr1stPhraseNoinv, EventAftr2stPhraseNoinv;
  engine::SceneEvent EventFinalEv;
  engine::SceneEvent RunAwayEv;
  engine::SceneEvent playerNerby, playerNoNerby;  // every physics step while ready

  bool idle = false;
  bool MoveEndEnter = false;
  bool RotAway = false;
  bool MoveAway = false;
  bool ActBool = false;
  bool IdleNoPizza = false;
  bool itsReady = false;
  bool fphr1 = false, fphr2 = false, fphr3 = false, fphr4 = false;

  // Starts the visit.
  void YsoldeHere();
  // The answer buttons.
  void Answer1();
  void Answer2();
  void Answer2_5();
  void RunAway();
  void ActionPizzaPiecePict();

  bool RangoValido() const { return d2 > 0 && d1 <= d2; }
  // The player within reach for her phrases.
  bool JugadorCerca() const;

  engine::Routine WalkAndStand();
  engine::Routine ActionPizzaa();
  engine::Routine RunAwayCor();
  engine::Routine Open();
  engine::Routine Close();
  engine::Routine pra1();
  engine::Routine pra2();
  engine::Routine pra3();
  engine::Routine pra4();
  engine::Routine DisableSubt1();

  void start() override;
  void fixedUpdate() override;

 private:
  // Moves toward `punto` by SpeedMoving; the pose says whether she stands on it.
  void Caminar(const engine::SceneObject& punto);
  void Girar(const engine::SceneObject& punto);
  void Posar(int pose);
  void Frase(int indice);
  void Subtitulo(int indice, bool visible);

  engine::Ref<engine::SceneObject> objPlayer;
};
