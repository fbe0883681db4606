/*
 * Resolves content paths and keeps one shared cache of assets, indexed by type and key together. A
 * load looks in the cache first, then runs the loader registered for that type and stores the
 * result; assets made in code enter the same cache directly.
 */
#include "engine/scene/Assets.h"

#include <cstdlib>
#include <map>
#include <typeindex>

namespace engine {
namespace {
// The environment is read once, on first use; an unset or empty variable falls back to the build's
// folder.
std::string& root() {
  static std::string r = [] {
    if (const char* env = std::getenv("ENCIERRO_CONTENT"); env && *env) return std::string(env);
    return std::string(ENCIERRO_CONTENT_DIR);
  }();
  return r;
}
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> c;
  return c;
}
}  // namespace

const std::string& Assets::contentRoot() { return root(); }
void Assets::setContentRoot(std::string r) { root() = std::move(r); }
std::string Assets::path(const std::string& relative) { return root() + "/" + relative; }

std::map<std::type_index, std::function<std::shared_ptr<Asset>(const std::string&)>>& Assets::loaders() {
  static std::map<std::type_index, std::function<std::shared_ptr<Asset>(const std::string&)>> l;
  return l;
}

std::shared_ptr<Asset> Assets::loadAny(const std::type_info& type, const std::string& key) {
  const auto cacheKey = std::make_pair(std::type_index(type), key);
  if (auto it = cache().find(cacheKey); it != cache().end()) return it->second;
  auto loader = loaders().find(std::type_index(type));
  if (loader == loaders().end()) throw ContentError("\"" + key + "\": no loader for this kind of asset");
  if (key.find("..") != std::string::npos)
    throw ContentError("\"" + key + "\": asset keys stay inside the content folder");
  std::shared_ptr<Asset> asset = loader->second(key);
  // Failures are not cached, so a later load tries again.
  if (!asset) throw ContentError("\"" + key + "\": cannot be loaded");
  asset->setKey(key);
  cache()[cacheKey] = asset;
  return asset;
}

// Replaces an existing entry; holders of the old asset keep it.
void Assets::put(const std::type_info& type, const std::string& key, std::shared_ptr<Asset> asset) {
  asset->setKey(key);
  cache()[std::make_pair(std::type_index(type), key)] = std::move(asset);
}

// Assets still held elsewhere stay alive, but the next load creates a separate object.
void Assets::clearCache() { cache().clear(); }

}  // namespace engine
