/*
 * Hands the target frame rate to the application when the component starts.
 */
#include "game/core/fps.h"

#include "engine/app/Application.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<fps> registration("fps");

void fps::start() { engine::Application::setTargetFrameRate(kFotogramasPorSegundo); }
