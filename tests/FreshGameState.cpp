#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/SettingsStore.h"
#include "Helper/UserProfile.h"

// The game keeps some state in statics that live as long as the process. Every test starts from
// what a fresh process holds, so a test passes or fails alike alone and in one run with all the
// others.
namespace {

void resetGameStatics() {
    using namespace Quorin;
    SettingsStore::soundFx = 1;
    SettingsStore::music = 1;
    SettingsStore::isVibrationEnabled = true;
    SettingsStore::sessionCount = 0;
    UserProfile::releaseMainUser();
    // The host's registry lives on; a test's own registry must become the instance.
    PersistenceAsset::releaseInstance();
    Device::reset();
    engine::Application::reset();
    engine::Screen::reset();
}

class FreshGameState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetGameStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetGameStatics(); }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
    return true;
}();

}  // namespace
