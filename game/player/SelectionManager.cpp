#include "game/player/SelectionManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/player/RayProvider.h"
#include "game/player/SelectionResponse.h"
#include "game/player/Selector.h"

static const engine::ComponentClass<SelectionManager> registration("SelectionManager");

void SelectionManager::awake() {
  // The three parts are components of this object; the pointers live as long as the object does.
  for (const auto& c : object().components()) {
    if (!rayProvider) rayProvider = dynamic_cast<RayProvider*>(c.get());
    if (!selector) selector = dynamic_cast<Selector*>(c.get());
    if (!response) response = dynamic_cast<SelectionResponse*>(c.get());
  }
  if (!rayProvider || !selector || !response) {
    engine::log::warning("SelectionManager " + object().path() +
                         ": needs a ray provider, a selector and a selection response on its object; switched off");
    setEnabled(false);
  }
}

void SelectionManager::update() {
  if (engine::SceneObject* anterior = currentSelection.get()) response->OnDeselect(*anterior);
  const engine::Ray ray = rayProvider->CreateRay();
  selector->Check(ray);
  currentSelection = selector->GetSelection();
  if (engine::SceneObject* nueva = currentSelection.get()) response->OnSelect(*nueva);
}
