#pragma once
// One JSON type for scene data and the state dump: key order as written, so dumps read stably.

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}
