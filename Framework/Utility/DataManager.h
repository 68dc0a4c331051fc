#pragma once

namespace Quorin {

// A persistent store that start-up starts in two steps, one frame apart and in a fixed order:
// init in the initializer's creation frame, lateInit one frame later. A lateInit may rely on
// every other store's init.
class DataManager {
public:
    virtual ~DataManager() = default;
    virtual void init() = 0;
    virtual void lateInit() = 0;
};

}  // namespace Quorin
