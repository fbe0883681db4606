// The first enemy in Juego, headless, chasing a player it sees (its reach set to 0 so that it never
// catches him): its own frame (sight line, per-frame steps, the agent's destination) with the
// allocations it makes, and the path and sight queries it makes each frame against the same queries
// made straight on Detour and Bullet (results checked equal). Goals: the queries at most 1.1 times
// the direct calls; at most one path query and no allocation per frame in steady state.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/impl/TiledNavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/impl/PhysicsSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/player/JG_Jugador.h"

namespace {
std::atomic<long> asignaciones{0};
}

// The replacements below pair malloc with free by design; GCC cannot see that they replace the
// global pair and warns about each other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++asignaciones;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::Vec3;

// Juego with the player at the foot of the basement stair, seen and chased by the first enemy.
class Persecucion {
 public:
  Persecucion() {
    char pattern[] = "/tmp/encierro-banco-enemigo-XXXXXX";
    perfil_ = mkdtemp(pattern);
    engine::Application::setHeadless(true);
    engine::Application::useProfile(perfil_);
    engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
    engine::Random::seed(1);
    engine::log::setEcho(false);
    world_ = std::make_unique<engine::World>();
    world_->setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
    world_->loadSceneNow("Juego");
    enemigo = world_->findObjectOfType<EN_Enemigo>();
    jugador = world_->findObjectOfType<JG_Jugador>();
    if (!enemigo || !jugador) return;
    enemigo->distanciaMinimaAtacar = 0;
    auto* cc = jugador->object().getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador->transform().setPosition({0, -3.5f + 1.08f, 33});
    cc->setEnabled(true);
    for (int i = 0; i < 30; ++i) world_->runFrame(1.0 / 60.0);
  }
  ~Persecucion() {
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(perfil_, ec);
  }
  bool persigue() const { return enemigo && enemigo->vision->JugadorEnVista() && enemigo->PersiguiendoAlJugador(); }
  engine::World& world() { return *world_; }
  EN_Enemigo* enemigo = nullptr;
  JG_Jugador* jugador = nullptr;

 private:
  std::string perfil_;
  std::unique_ptr<engine::World> world_;
};

// The enemy's own work of one frame: the sight test (which reports the sighting as a noise), the
// brain's steps (destination, reach, doors). The agent's walk is the navigation subsystem's.
void BM_EnemigoPersiguiendo(benchmark::State& state) {
  Persecucion p;
  if (!p.persigue()) {
    state.SkipWithError("the enemy does not chase the player in sight");
    return;
  }
  EN_Vision& vision = *p.enemigo->vision;
  for (int i = 0; i < 10; ++i) {  // steady state
    vision.CalcularVision();
    p.enemigo->update();
  }
  const long antes = asignaciones.load();
  const std::uint64_t caminosAntes = engine::navimpl::TiledNavMesh::searches();
  for (auto _ : state) {
    vision.CalcularVision();
    p.enemigo->update();
  }
  const auto porFrame = [&](double n) { return n / static_cast<double>(state.iterations()); };
  state.counters["allocations/frame"] = porFrame(static_cast<double>(asignaciones.load() - antes));
  state.counters["path queries/frame"] =
      porFrame(static_cast<double>(engine::navimpl::TiledNavMesh::searches() - caminosAntes));
  if (!p.persigue()) state.SkipWithError("the chase ended during the measure");
}
BENCHMARK(BM_EnemigoPersiguiendo)->Unit(benchmark::kMicrosecond);

// The queries of one chasing frame through the engine: the path the agent's destination plans (the
// one path query of the frame) and the sight line from the eyes to the camera.
struct Consultas {
  Vec3 desde, hacia, ojos, camara;
  int mascara = 0;
};

Consultas consultas(Persecucion& p) {
  Consultas c;
  c.desde = p.enemigo->agente->nextPosition();
  c.hacia = p.jugador->transform().position();
  c.ojos = p.enemigo->vision->ojos->transform().position();
  c.camara = p.jugador->camaraJugador->transform().position();
  c.mascara = p.enemigo->vision->layer;
  return c;
}

void BM_ConsultasDelMotor(benchmark::State& state) {
  Persecucion p;
  if (!p.persigue()) {
    state.SkipWithError("the enemy does not chase the player in sight");
    return;
  }
  const Consultas c = consultas(p);
  engine::NavPath camino;
  engine::RaycastHit hit;
  engine::NavAgent& agente = *p.enemigo->agente;
  const bool camino_ = state.range(0) != 2, rayo_ = state.range(0) != 1;
  for (auto _ : state) {
    if (camino_) agente.setDestination(c.hacia);
    if (rayo_)
      benchmark::DoNotOptimize(
          engine::Physics::linecast(c.ojos, c.camara, hit, c.mascara, engine::QueryTriggers::Ignore));
  }
  if (!rayo_) engine::Physics::linecast(c.ojos, c.camara, hit, c.mascara, engine::QueryTriggers::Ignore);
  agente.calculatePath(c.hacia, camino);
  state.counters["corners"] = static_cast<double>(camino.corners().size());
  state.counters["hit m"] = hit.distance;
}
// 0: both queries; 1: the path alone; 2: the sight line alone.
BENCHMARK(BM_ConsultasDelMotor)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A ray callback that skips triggers, as the sight line does.
struct RayoSinDisparadores : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
};

void BM_ConsultasDirectas(benchmark::State& state) {
  Persecucion p;
  if (!p.persigue()) {
    state.SkipWithError("the enemy does not chase the player in sight");
    return;
  }
  const Consultas c = consultas(p);
  const engine::navimpl::TiledNavMesh& malla = engine::Navigation::current()->mesh()->backend();
  const dtNavMeshQuery* q = malla.query();
  dtQueryFilter filtro;
  const Vec3 alcance = malla.reach();
  dtPolyRef inicio = 0, fin = 0;
  float puntoInicio[3], puntoFin[3];
  q->findNearestPoly(&c.desde.x, &alcance.x, &filtro, &inicio, puntoInicio);
  std::vector<dtPolyRef> polys(engine::navimpl::TiledNavMesh::kMaxPathPolys);
  std::vector<float> esquinas;
  int nEsquinas = 0;
  btDiscreteDynamicsWorld& mundo = engine::physics::PhysicsSystem::current().bullet();
  const btVector3 a(c.ojos.x, c.ojos.y, c.ojos.z), b(c.camara.x, c.camara.y, c.camara.z);
  float distancia = 0;
  const bool camino_ = state.range(0) != 2, rayo_ = state.range(0) != 1;
  auto consultar = [&] {
    q->findNearestPoly(&c.hacia.x, &alcance.x, &filtro, &fin, puntoFin);
    int n = 0;
    q->findPath(inicio, fin, puntoInicio, puntoFin, &filtro, polys.data(), &n, static_cast<int>(polys.size()));
    esquinas.resize(static_cast<std::size_t>(n + 2) * 3);
    q->findStraightPath(puntoInicio, puntoFin, polys.data(), n, esquinas.data(), nullptr, nullptr, &nEsquinas, n + 2,
                        0);
  };
  auto mirar = [&] {
    RayoSinDisparadores rayo(a, b);
    mundo.rayTest(a, b, rayo);
    distancia = rayo.hasHit() ? (b - a).length() * rayo.m_closestHitFraction : -1;
  };
  for (auto _ : state) {
    if (camino_) consultar();
    if (rayo_) mirar();
    benchmark::DoNotOptimize(distancia);
  }
  if (!camino_) consultar();
  if (!rayo_) mirar();
  // The same answers as the engine's, or the ratio means nothing.
  engine::NavPath camino;
  engine::RaycastHit hit;
  p.enemigo->agente->calculatePath(c.hacia, camino);
  engine::Physics::linecast(c.ojos, c.camara, hit, c.mascara, engine::QueryTriggers::Ignore);
  if (static_cast<int>(camino.corners().size()) != nEsquinas || std::abs(hit.distance - distancia) > 1e-4f)
    state.SkipWithError("the direct queries answer differently from the engine's");
  state.counters["corners"] = nEsquinas;
  state.counters["hit m"] = distancia;
}
BENCHMARK(BM_ConsultasDirectas)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
