#include "engine/platform/sdl/sdl_backend.h"

namespace platform {

std::unique_ptr<Backend> CreateSdlBackend(const RunOptions&, std::string& error) {
  error = "the display back end is not built yet; run with --headless";
  return nullptr;
}

}  // namespace platform
