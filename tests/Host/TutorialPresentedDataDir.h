#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/PrefStore.h"
#include "Meta/TutorialGameplay.h"

namespace host::test {

// Makes `dataDir` a data folder as a first battle leaves it, its tutorial presented, so that a run
// on it shows the battle itself from its first frame.
inline void presentTutorial(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    ASSERT_TRUE(engine::PrefStore::open((dataDir / "preferences.db").string()));
    engine::PrefStore::setInt(std::string(Quorin::TutorialGameplay::kResourceName), 1);
    EXPECT_TRUE(engine::PrefStore::save());
    engine::PrefStore::close();
}

}  // namespace host::test
