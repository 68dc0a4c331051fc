#include "Framework/Ui/NotificationNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Ui/NotificationProvider.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

// One journal for all providers, so calls from different nodes keep their relative order. It lives
// as long as the process, which is why SetUp clears it.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Answers from plain fields and journals each query as "tag:call", so a test can tell a node that
// was skipped from one that was asked and said no.
class FakeProvider : public engine::Component, public NotificationProvider {
public:
    std::string tag;
    bool notice = false;
    bool enabledFlag = true;

    explicit FakeProvider(std::string t) : tag(std::move(t)) {}
    void refreshNotification() override { calls().push_back(tag + ":refresh"); }
    bool hasNotification() override {
        calls().push_back(tag + ":has");
        return notice;
    }
    bool isNotificationEnabled() override {
        calls().push_back(tag + ":enabled");
        return enabledFlag;
    }
};

// Stands in for the lobby panel: refreshes its root nodes one frame after it is enabled and after
// each record that may change a red dot.
class LobbyStandIn : public engine::Component,
                     public EventListener<CheckNotificationEvent>,
                     public EventListener<OnProductPackageRewarded> {
public:
    // Handles rather than pointers, so a root destroyed in the meantime tests false and is
    // skipped.
    std::vector<engine::Handle<NotificationNode>> roots;

    void OnEvent(CheckNotificationEvent) override { scheduleRefresh(); }
    void OnEvent(OnProductPackageRewarded) override { scheduleRefresh(); }

protected:
    void onEnable() override {
        // Listening lasts only while the component is enabled; each start here needs its matching
        // stop in onDisable.
        EventListening::StartEventListener<CheckNotificationEvent>(this);
        EventListening::StartEventListener<OnProductPackageRewarded>(this);
        scheduleRefresh();
    }
    void onDisable() override {
        EventListening::StopEventListener<CheckNotificationEvent>(this);
        EventListening::StopEventListener<OnProductPackageRewarded>(this);
    }

private:
    void scheduleRefresh() {
        // A delay of 0 still waits for the next frame, so flags changed later in the current frame
        // are seen by the refresh.
        ComponentExtensions::invokeDelayed(*this, 0, [this] {
            for (auto& root : roots)
                if (root) root->refreshNotification();
        });
    }
};

class NotificationNodeTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls().clear();
    }

    struct Built {
        NotificationNode* node;
        FakeProvider* provider;  // none for a grouping node
        engine::SceneObject* icon;
    };
    // A node with a dot (shown at the start, so a refresh that hides it is seen) and, when tagged,
    // a provider.
    Built make(const std::string& tag, bool withProvider = true, bool withIcon = true) {
        engine::Handle<engine::SceneObject> obj = engine::SceneObject::create(tag);
        // The node is added before its provider, so these tests pass only if it finds a provider
        // that arrives after it.
        Built b{obj->addComponent<NotificationNode>(), nullptr, nullptr};
        if (withProvider) b.provider = obj->addComponent<FakeProvider>(tag);
        if (withIcon) {
            b.icon = engine::SceneObject::create(tag + "-dot", obj.get()).get();
            b.node->iconAlarm = b.icon;
        }
        return b;
    }
};

TEST_F(NotificationNodeTest, LeafShowsItsProvidersNotice) {
    for (bool notice : {true, false}) {
        Built leaf = make("leaf");
        leaf.provider->notice = notice;
        // The dot starts in the opposite state, so the refresh has to write it in both rounds.
        leaf.icon->setActive(!notice);
        leaf.node->refreshNotification();
        EXPECT_EQ(leaf.node->hasNotification(), notice);
        EXPECT_EQ(leaf.icon->activeSelf(), notice);
    }
    EXPECT_FALSE(make("fresh").node->hasNotification()) << "no notice before the first refresh";
}

TEST_F(NotificationNodeTest, GroupingNodeRefreshesEveryChildInOrderAndOrsTheirNotices) {
    Built group = make("group", false);
    group.icon->setActive(false);
    std::vector<Built> children = {make("a"), make("b"), make("c")};
    children[2].provider->notice = true;
    // The order of adding is the order of refreshing.
    for (Built& child : children) group.node->addSubNode(child.node);

    group.node->refreshNotification();

    EXPECT_TRUE(group.node->hasNotification());
    EXPECT_TRUE(group.icon->activeSelf());
    EXPECT_FALSE(children[0].icon->activeSelf());
    EXPECT_TRUE(children[2].icon->activeSelf());
    // A node asks its provider whether it is enabled twice: once before going down to its children
    // and once before refreshing the provider itself. With no children in between, a leaf logs the
    // two in a row.
    EXPECT_EQ(calls(), (std::vector<std::string>{"a:enabled", "a:enabled", "a:refresh", "a:has",  //
                                                 "b:enabled", "b:enabled", "b:refresh", "b:has",  //
                                                 "c:enabled", "c:enabled", "c:refresh", "c:has"}));
}

TEST_F(NotificationNodeTest, ChildrenAreRefreshedBeforeTheNodesOwnProvider) {
    Built parent = make("parent");
    Built child = make("child");
    parent.node->addSubNode(child.node);
    parent.node->refreshNotification();
    // The child's four calls fall between the parent's two enabled checks, so the parent's
    // provider is refreshed when its children are already up to date.
    EXPECT_EQ(calls(), (std::vector<std::string>{"parent:enabled", "child:enabled", "child:enabled", "child:refresh",
                                                 "child:has", "parent:enabled", "parent:refresh", "parent:has"}));
}

TEST_F(NotificationNodeTest, DisabledProviderSwitchesOffItsSubtreeWithoutRefreshingIt) {
    Built page = make("page");
    Built cell = make("cell");
    page.node->addSubNode(cell.node);
    cell.provider->notice = true;
    // A first pass with everything enabled lights both dots, so the second pass has something to
    // switch off.
    page.node->refreshNotification();
    ASSERT_TRUE(page.icon->activeSelf());
    ASSERT_TRUE(cell.icon->activeSelf());

    page.provider->enabledFlag = false;
    page.provider->notice = true;
    // Cleared so that the journal holds the second pass alone.
    calls().clear();
    page.node->refreshNotification();

    EXPECT_FALSE(page.node->hasNotification()) << "even its own notice does not count";
    EXPECT_FALSE(page.icon->activeSelf());
    EXPECT_TRUE(cell.icon->activeSelf()) << "the child keeps what it showed";
    // Both enabled checks fail: the first keeps the refresh from reaching the cell, the second
    // keeps it from the page's own provider.
    EXPECT_EQ(calls(), (std::vector<std::string>{"page:enabled", "page:enabled"}));
}

TEST_F(NotificationNodeTest, NodeWithoutDotStillPassesItsNoticeUp) {
    // The root has no provider and the leaf has no dot, so the root's dot can only light from the
    // notice passed up.
    Built root = make("root", false);
    Built hidden = make("hidden", true, false);
    hidden.provider->notice = true;
    root.node->addSubNode(hidden.node);
    root.node->refreshNotification();
    EXPECT_TRUE(hidden.node->hasNotification());
    EXPECT_TRUE(root.icon->activeSelf());
}

TEST_F(NotificationNodeTest, NoticesCombineOverSeveralLevelsAndSkipRemovedChildren) {
    Built root = make("root", false);
    Built menu = make("menu", false);
    Built gone = make("gone");
    Built deep = make("deep");
    root.node->addSubNode(menu.node);
    // The node to be removed comes before the one with the notice, so the loop has to get past it
    // to reach "deep".
    menu.node->addSubNode(gone.node);
    menu.node->addSubNode(deep.node);
    deep.provider->notice = true;
    engine::SceneObject::destroy(gone.node->owner());
    // Lets the destruction take effect before the refresh; the menu is never told to drop the
    // child.
    step();

    root.node->refreshNotification();
    EXPECT_TRUE(menu.node->hasNotification());
    EXPECT_TRUE(root.node->hasNotification());

    // The second refresh must replace the stored results. Combining them with the old ones would
    // leave both dots lit.
    deep.provider->notice = false;
    root.node->refreshNotification();
    EXPECT_FALSE(root.icon->activeSelf());
    EXPECT_FALSE(menu.icon->activeSelf());
}

TEST_F(NotificationNodeTest, LobbyRefreshesOneFrameAfterEnableAndAfterEachRecord) {
    Built root = make("root", false);
    Built leaf = make("leaf");
    root.node->addSubNode(leaf.node);
    leaf.provider->notice = true;
    root.icon->setActive(false);

    engine::Handle<engine::SceneObject> lobbyObj = engine::SceneObject::create("lobby");
    // Inactive while the component is added and given its root, so that onEnable runs at the
    // setActive(true) below and the frame it happens in is known.
    lobbyObj->setActive(false);
    auto* lobby = lobbyObj->addComponent<LobbyStandIn>();
    lobby->roots.emplace_back(root.node);
    lobbyObj->setActive(true);
    EXPECT_FALSE(root.icon->activeSelf()) << "not in the enabling frame";
    step();
    EXPECT_TRUE(root.icon->activeSelf());

    leaf.provider->notice = false;
    CheckNotificationEvent::trigger();
    // The event only schedules a refresh, so the dot still shows the old state until the next
    // frame.
    EXPECT_TRUE(root.icon->activeSelf());
    step();
    EXPECT_FALSE(root.icon->activeSelf());

    leaf.provider->notice = true;
    EventBus::TriggerEvent(OnProductPackageRewarded{});
    step();
    EXPECT_TRUE(root.icon->activeSelf());

    lobbyObj->setActive(false);
    // The notice is gone but no refresh follows, so the dot stays lit.
    leaf.provider->notice = false;
    CheckNotificationEvent::trigger();
    step();
    EXPECT_TRUE(root.icon->activeSelf()) << "a disabled lobby hears nothing";
}

}  // namespace
}  // namespace Quorin
