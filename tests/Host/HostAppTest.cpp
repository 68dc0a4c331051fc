#include "Host/HostApp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/Application.h"
#include "Host/DemoScene.h"

namespace host {

namespace fs = std::filesystem;

TEST(HostApp, DemoRunsUntilItQuitsAndKeepsItsStoreAcrossRuns) {
    fs::path dir = fs::temp_directory_path() / ("quorin-host-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    HostOptions o;
    o.dataDir = dir.string();
    for (int run = 1; run <= 2; ++run) {
        engine::Runtime::reset();
        engine::Application::reset();
        EXPECT_EQ(HostApp(o).run(registerDemoScenes), 0);
        EXPECT_TRUE(engine::Application::quitRequested());
    }
    ASSERT_TRUE(engine::PrefStore::open((dir / "preferences.db").string()));
    EXPECT_EQ(engine::PrefStore::getInt("demo.runs"), 2);
    engine::PrefStore::close();
    engine::Runtime::reset();
    engine::Application::reset();
    fs::remove_all(dir);
}

TEST(HostApp, ContentDirDefaultsToTheProjectFolder) {
    EXPECT_EQ(HostApp::resolveContentDir("/x"), "/x");
    EXPECT_TRUE(fs::is_directory(HostApp::resolveContentDir("")));
}

}  // namespace host
