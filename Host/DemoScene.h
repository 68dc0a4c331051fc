#pragma once

#include <string>

namespace host {

// A small first scene that exercises routines, the store and a scene load; stands in until the
// game registers its own scenes. Returns the first scene's name.
std::string registerDemoScenes();

}  // namespace host
