// libFuzzer target for the input-script reader: any bytes must give a script of events in time
// order with finite values, or be refused with a ContentError.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/scene/Data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::InputScript script =
        engine::InputScript::fromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz script");
    double last = 0;
    for (const auto& e : script.events()) {
      if (!(e.time >= last) || !std::isfinite(e.time)) std::abort();
      last = e.time;
      if (!std::isfinite(e.event.position.x) || !std::isfinite(e.event.position.y) || !std::isfinite(e.event.delta.x) ||
          !std::isfinite(e.event.delta.y))
        std::abort();
    }
  } catch (const engine::ContentError&) {
  }
  return 0;
}
