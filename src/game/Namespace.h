#pragma once

namespace engine {}

/// The game is written in the engine's words.
namespace zentavio {
using namespace engine;
}
