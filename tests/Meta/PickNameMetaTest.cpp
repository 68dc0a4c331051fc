/*
 * Checks when the lobby asks the player for a name and when it leaves them alone. The fixture
 * loads a fresh user profile over a temporary preference store and registers a spy for the profile
 * update event. Each test creates the component on a bare object, advances time in frames and then
 * asks the hub whether the popup is up.
 */
#include "Meta/PickNameMeta.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/UserProfile.h"
#include "Popup/PopupNickName.h"
#include "tests/Framework/Ui/PopupFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin::test {
namespace {

class ProfileWidgetSpy : public EventListener<OnUserDataUpdated> {
public:
    int heard = 0;
    void OnEvent(OnUserDataUpdated) override { ++heard; }
};

class PickNameMetaTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The store member exists before SetUp() runs, so the release and init here load the
        // profile from it and drop one left by an earlier test.
        UserProfile::releaseMainUser();
        UserProfile::initMainUser();
        EventBus::AddListener<OnUserDataUpdated>(&spy);
    }
    void TearDown() override {
        // The bus was given the address of a fixture member, so the spy must be taken off before
        // the fixture is destroyed.
        EventBus::RemoveListener<OnUserDataUpdated>(&spy);
        UserProfile::releaseMainUser();
        HubTest::TearDown();
    }
    PickNameMeta* makeLobby() { return SceneObject::create("Lobby")->addComponent<PickNameMeta>(); }
    bool nickNameShown() const { return hub->isAlreadyShown<PopupNickName>(); }
    // The division is cut to whole frames and one is added so the time is surely reached: with
    // 0.03 s frames, 0.1 s becomes 3 + 1 frames, or 0.12 s.
    static void stepSeconds(double seconds) { engine::Runtime::stepFrames(static_cast<int>(seconds / kFrame) + 1, kFrame); }

    TempPrefStore store;
    ProfileWidgetSpy spy;
};

TEST_F(PickNameMetaTest, AFreshInstallIsAskedAfterOneSecondAndTheCloseRefreshesTheProfile) {
    engine::Handle<PickNameMeta> meta = makeLobby();
    engine::Runtime::stepFrames(110, kFrame);
    EXPECT_FALSE(nickNameShown()) << "not before a second has passed";
    stepSeconds(0.1);
    ASSERT_TRUE(nickNameShown());

    UserProfile::saveUsername("Mira");
    hub->popupCache().at("Quorin::PopupNickName")->getComponent<PopupNickName>()->Close();
    step(2);
    // One event in total, counted over both the saving of the name and the close.
    EXPECT_EQ(spy.heard, 1);

    // The next visit finds the name and asks nothing.
    engine::Handle<PickNameMeta> later = makeLobby();
    stepSeconds(1.1);
    EXPECT_FALSE(later) << "removed itself";
    EXPECT_FALSE(nickNameShown());
}

TEST_F(PickNameMetaTest, ASavedNameAfterARestartIsNotAskedAgain) {
    UserProfile::saveUsername("Mira");
    store.reopen();
    // Reloading the profile makes the name come from the reopened store and not from the object
    // still in memory.
    UserProfile::releaseMainUser();
    UserProfile::initMainUser();
    engine::Handle<PickNameMeta> meta = makeLobby();
    stepSeconds(1.1);
    EXPECT_FALSE(meta);
    EXPECT_FALSE(nickNameShown());
    EXPECT_EQ(UserProfile::mainUser()->username, "Mira");
}

}  // namespace
}  // namespace Quorin::test
