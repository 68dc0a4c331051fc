#pragma once

#include "Framework/Utility/SingletonBehaviour.h"

namespace Quorin {

// Keeps a scene object through scene changes when authored persistent; all its behaviour is the
// base's. Its instance is shared by the whole class, so any two persistent ones exclude each other.
class DontDestroyOnLoad : public SingletonBehaviour<DontDestroyOnLoad> {
public:
    using SingletonBehaviour::SingletonBehaviour;
};

}  // namespace Quorin
