/*
 * Runs the host inside the test process through HostApp, and as the real binary through a shell
 * command, and judges it by its exit code, its output and what it leaves in its data folder.
 * Folders are named by process id and removed before and after use. The engine keeps its state in
 * statics, so a test that runs the host in-process resets Runtime and Application afterwards, and
 * closes the preference store if it opened one itself. The binary tests need no reset, as each run
 * is a process of its own.
 */
#include "Host/HostApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sqlite3.h>

#include "Engine/FileLock.h"
#include "Engine/Log.h"
#include "Engine/ContentFiles.h"
#include "Engine/Looks.h"
#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Host/DemoScene.h"

namespace host {

namespace fs = std::filesystem;

TEST(HostApp, DemoRunsUntilItQuitsAndKeepsItsStoreAcrossRuns) {
    fs::path dir = fs::temp_directory_path() / ("quorin-host-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    HostOptions o;
    o.dataDir = dir.string();
    for (int run = 1; run <= 2; ++run) {
        // The first run ends with a quit request, which is static state and must not carry over
        // into the second.
        engine::Runtime::reset();
        engine::Application::reset();
        EXPECT_EQ(HostApp(o).run(registerDemoScenes), 0);
        EXPECT_TRUE(engine::Application::quitRequested());
    }
    // Opened again to read what the host left on disk. A count of 2 means that the second run
    // found the first run's value and added to it.
    ASSERT_TRUE(engine::PrefStore::open((dir / "preferences.db").string()));
    EXPECT_EQ(engine::PrefStore::getInt("demo.runs"), 2);
    engine::PrefStore::close();
    engine::Runtime::reset();
    engine::Application::reset();
    fs::remove_all(dir);
}

// Quits at the second frame it runs; every quit notice it gets is counted in the store.
class QuitCounter : public engine::Component {
public:
    // Static, so the test can read it after the scene and its components are gone. It must be set
    // to 0 before a run.
    static inline int frames = 0;

protected:
    void onFrame() override {
        if (++frames == 2) engine::Application::quit();
    }
    void onApplicationQuit() override {
        // Adds to the stored number instead of writing 1, so a second notice would show as 2.
        engine::PrefStore::setInt("quit.notices", engine::PrefStore::getInt("quit.notices") + 1);
    }
};

// The quit notice reaches each enabled component on an active object once, after the last frame
// and before the final save, so what a quit handler stores is kept.
TEST(HostApp, QuitNoticeRunsOnceBeforeTheLastSave) {
    fs::path dir = fs::temp_directory_path() / ("quorin-quit-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    HostOptions o;
    o.dataDir = dir.string();
    // A cap well above the two frames needed: if the quit did not work, the run would still end
    // and the frame count would give it away.
    o.frames = 100;
    engine::Runtime::reset();
    engine::Application::reset();
    QuitCounter::frames = 0;
    // The function handed to run() registers the scenes and returns the name of the one to start
    // with.
    const auto scenes = [] {
        engine::SceneManager::registerScene("Quit", [] {
            engine::SceneObject::create("on")->addComponent<QuitCounter>();
            engine::SceneObject::create("disabled")->addComponent<QuitCounter>()->setEnabled(false);
            engine::SceneObject::create("inactive")->addComponent<QuitCounter>()->owner()->setActive(false);
        });
        return std::string("Quit");
    };
    EXPECT_EQ(HostApp(o).run(scenes), 0);
    // All three components share this count. It ends at 2 because just one of them gets frames and
    // none follow the quit.
    EXPECT_EQ(QuitCounter::frames, 2);
    ASSERT_TRUE(engine::PrefStore::open((dir / "preferences.db").string()));
    EXPECT_EQ(engine::PrefStore::getInt("quit.notices"), 1);
    engine::PrefStore::close();
    engine::Runtime::reset();
    engine::Application::reset();
    fs::remove_all(dir);
}

// Every save of the run fails, as on a full disk: each is reported and the run ends non-zero.
TEST(HostApp, AFailedSaveIsReportedAndQuittingWithItExitsNonZero) {
    fs::path dir = fs::temp_directory_path() / ("quorin-host-unsaved-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    HostOptions o;
    o.dataDir = dir.string();
    // Must be the same path the host builds from its data folder, because the callback below opens
    // this file on its own.
    const std::string store = (dir / "preferences.db").string();
    engine::Runtime::reset();
    engine::Application::reset();
    // With the log off, the messages looked for below have to come from the host's own error
    // output.
    engine::Log::setEnabled(false);
    ::testing::internal::CaptureStderr();
    const int code = HostApp(o).run([&] {
        // Done inside the callback because the host has opened its store by then and the prefs
        // table exists for the trigger to attach to. The second connection is closed before the
        // scenes start.
        sqlite3* db = nullptr;
        sqlite3_open(store.c_str(), &db);
        // Each insert into prefs now aborts with the text "disk full", while reads still work, so
        // the run goes on and only its saves fail.
        sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return registerDemoScenes();
    });
    const std::string shown = ::testing::internal::GetCapturedStderr();
    // The setting is static and would stay off for later tests.
    engine::Log::setEnabled(true);
    EXPECT_EQ(code, HostApp::kExitUnsaved);
    // The report has to name both the store's path and, below, the reason SQLite gave.
    EXPECT_NE(shown.find("save to " + store + " failed"), std::string::npos) << shown;
    EXPECT_NE(shown.find("disk full"), std::string::npos) << shown;
    EXPECT_NE(shown.find("quitting with changes that could not be saved"), std::string::npos) << shown;
    engine::Runtime::reset();
    engine::Application::reset();
    fs::remove_all(dir);
}

// A disk that fails every read of a healthy store: the host says so and stops with an error,
// and the store stays where it was, as it was.
TEST(HostApp, AStoreThatCannotBeReadStopsTheHostAndStaysAsItWas) {
    fs::path dir = fs::temp_directory_path() / ("quorin-host-ioerr-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path store = dir / "preferences.db";
    // A sound store is made, saved and closed first, so the failure later comes from the hook and
    // not from the file.
    ASSERT_TRUE(engine::PrefStore::open(store.string()));
    engine::PrefStore::setInt("kept", 7);
    ASSERT_TRUE(engine::PrefStore::save());
    engine::PrefStore::close();
    // Reads the whole file in binary mode, so the content before and after the run can be compared
    // byte for byte.
    const auto bytes = [&store] {
        std::ifstream in(store, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();

    // The hook ignores where it is called from and answers with a read error each time. It is
    // static, so it has to be removed before the store is opened again below.
    engine::PrefStore::setFaultHook([](engine::PrefStore::FaultSite, const std::string&) { return SQLITE_IOERR_READ; });
    HostOptions o;
    o.dataDir = dir.string();
    // Stays false if the host gives up before it asks for its scenes.
    bool started = false;
    ::testing::internal::CaptureStderr();
    const int exitCode = HostApp(o).run([&] {
        started = true;
        return registerDemoScenes();
    });
    const std::string shown = ::testing::internal::GetCapturedStderr();
    engine::PrefStore::setFaultHook({});
    EXPECT_NE(exitCode, 0);
    EXPECT_FALSE(started);
    EXPECT_NE(shown.find("cannot open the preference store " + store.string()), std::string::npos) << shown;
    // Compared inside EXPECT_TRUE, so a failure does not print the binary database.
    EXPECT_TRUE(bytes() == before);
    // A read error says nothing about the file's content, so no renamed store may turn up in the
    // folder.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".unreadable-"), std::string::npos) << entry.path();
    ASSERT_TRUE(engine::PrefStore::open(store.string()));
    EXPECT_EQ(engine::PrefStore::getInt("kept"), 7);
    engine::PrefStore::close();
    engine::Runtime::reset();
    engine::Application::reset();
    fs::remove_all(dir);
}

TEST(HostApp, ASecondCopyRefusesADataFolderInUse) {
    fs::path dir = fs::temp_directory_path() / ("quorin-host-inuse-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The folder has to exist before a lock file can be made in it.
    fs::create_directories(dir);
    std::unique_ptr<engine::FileLock> firstCopy;
    std::string reason;
    // The test plays the first copy by holding the lock on the very file the host will try.
    ASSERT_EQ(engine::FileLock::tryAcquire((dir / HostApp::kLockFileName).string(), firstCopy, reason),
              engine::FileLock::Result::Acquired);
    HostOptions o;
    o.dataDir = dir.string();
    bool started = false;
    ::testing::internal::CaptureStderr();
    EXPECT_NE(HostApp(o).run([&] {
        started = true;
        return registerDemoScenes();
    }),
              0);
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(started);
    EXPECT_NE(shown.find("the data folder " + dir.string() + " is in use by another copy"), std::string::npos)
        << shown;
    // Shows the order inside the host: the lock is taken before the store is opened or created.
    EXPECT_FALSE(fs::exists(dir / "preferences.db")) << "the store is never touched";

    // Destroying the lock object releases it. This has to come before the next run, which uses the
    // same folder and options.
    firstCopy.reset();
    engine::Runtime::reset();
    engine::Application::reset();
    EXPECT_EQ(HostApp(o).run(registerDemoScenes), 0) << "free again once the first copy is gone";
    engine::Runtime::reset();
    engine::Application::reset();
    fs::remove_all(dir);
}

TEST(HostApp, ContentDirDefaultsToTheProjectFolder) {
    // A given path comes back as it is, without a check that it exists; an empty one selects the
    // project's content.
    EXPECT_EQ(HostApp::resolveContentDir("/x"), "/x");
    EXPECT_TRUE(fs::is_directory(HostApp::resolveContentDir("")));
}

}  // namespace host

namespace host {

// The real binary refuses a broken content pack and names the place.
TEST(HostBinary, RefusesBrokenContent) {
    fs::path dir = fs::temp_directory_path() / ("quorin-badcontent-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "content");
    // Starts from a copy of the shipped content, so the key changed below is the only difference.
    for (auto& e : fs::directory_iterator(HostApp::resolveContentDir(""))) fs::copy(e.path(), dir / "content");
    {
        std::ifstream in(dir / "content" / "heroes.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Replaces just the first match, which belongs to the first hero; 7 is the length of the
        // key with its quotes. The JSON stays well formed, so the refusal comes from the key check
        // and not from the parser.
        text.replace(text.find("\"grade\""), 7, "\"grde\"");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the binary starts.
        std::ofstream(dir / "content" / "heroes.json") << text;
    }
    const std::string cmd = std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --headless --frames 3 --data-dir " + (dir / "data").string() +
                            " --content-dir " + (dir / "content").string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    std::ifstream err(dir / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), {});
    // The message has to lead to the place: file, list, index and id.
    EXPECT_NE(text.find("heroes.json: listHero[0](id=1)"), std::string::npos) << text;
    EXPECT_NE(text.find("unknown key 'grde'"), std::string::npos) << text;
    fs::remove_all(dir);
}

TEST(HostBinary, BootsTheGameAndTracesStartUp) {
    fs::path dir = fs::temp_directory_path() / ("quorin-boot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The output file sits next to the data folder, not in it, because the shell opens it before
    // the binary has created any folder.
    const std::string cmd = std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --headless --trace --frames 5 --data-dir " +
                            (dir / "data").string() + " >" + (dir.string() + ".out");
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream out(dir.string() + ".out");
    std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find("startup: complete frame 2"), std::string::npos) << text;
    fs::remove_all(dir);
    fs::remove(dir.string() + ".out");
}

// The first run on a fresh data folder ends its loading on the story popup; the second run with
// the same folder enters the main scene.
TEST(HostBinary, FirstRunShowsTheStoryLaterRunsTheMainScene) {
    fs::path dir = fs::temp_directory_path() / ("quorin-runs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Both calls use the same data folder, which is the only thing that carries state from one
    // process to the next. The output file is read and removed within the call, so each text holds
    // one run.
    auto runOnce = [&dir](int run) {
        const std::string out = dir.string() + ".out" + std::to_string(run);
        const std::string cmd = std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --headless --trace --frames 1500 --data-dir " +
                                (dir / "data").string() + " >" + out;
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream in(out);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        fs::remove(out);
        return text;
    };
    const std::string first = runOnce(1);
    EXPECT_NE(first.find("scene load: Loading"), std::string::npos) << first;
    EXPECT_NE(first.find("startup: complete frame 2"), std::string::npos) << first;
    EXPECT_NE(first.find("popup open: PopupStory"), std::string::npos) << first;
    // Checking for absence as well shows that the story takes the place of the main scene in this
    // run; the second run is checked the other way round.
    EXPECT_EQ(first.find("scene load: Lobby"), std::string::npos) << first;

    const std::string second = runOnce(2);
    EXPECT_NE(second.find("scene load: Lobby"), std::string::npos) << second;
    EXPECT_EQ(second.find("popup open: PopupStory"), std::string::npos) << second;
    fs::remove_all(dir);
}

}  // namespace host

namespace host {

// Screenshots from the command line, headless and in a window of the offscreen video driver; a
// picture that cannot be written fails the run.
TEST(HostBinary, WritesTheScreenshotsAskedFor) {
    fs::path dir = fs::temp_directory_path() / ("quorin-shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Compares the eight signature bytes. A missing or short file leaves zeros in head and so does
    // not match.
    auto isPng = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::string head(8, '\0');
        in.read(head.data(), 8);
        return head == std::string("\x89PNG\r\n\x1a\n", 8);
    };
    const std::string quorin = std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --frames 12 --data-dir " + (dir / "data").string();
    // Two pictures from one run, the second at the last of the 12 frames, so the closing frame
    // must be written too.
    ASSERT_EQ(std::system((quorin + " --headless --screenshot 3:" + (dir / "a.png").string() + " --screenshot 12:" +
                           (dir / "b.png").string() + " 2>/dev/null")
                              .c_str()),
              0);
    EXPECT_TRUE(isPng(dir / "a.png"));
    EXPECT_TRUE(isPng(dir / "b.png"));
    // The video driver's own libraries keep a few allocations to the end; they are not ours.
    ASSERT_EQ(std::system(("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen " + quorin + " --screenshot 10:" + (dir / "c.png").string() +
                           " 2>/dev/null")
                              .c_str()),
              0);
    EXPECT_TRUE(isPng(dir / "c.png"));
    // The folder "none" does not exist, so the file cannot be created and the run has to end with
    // an error.
    EXPECT_NE(std::system((quorin + " --headless --screenshot 2:" + (dir / "none" / "d.png").string() + " 2>/dev/null").c_str()), 0);
    fs::remove_all(dir);
}

}  // namespace host

namespace host {

TEST(HostApp, TheShippedLooksLoad) {
    engine::ContentFiles::setRoot(HostApp::resolveContentDir(""));
    std::vector<engine::JsonError> errors;
    EXPECT_TRUE(engine::Looks::load("looks.json", errors));
    // Each load error becomes a failure of its own, so all of them show in one run.
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    // Addresses are compared because of() hands out the shared fallback for a name it does not
    // know; an entry with the same colour as the fallback would still pass.
    EXPECT_NE(&engine::Looks::of("heroes/3"), &engine::Looks::fallback());
    EXPECT_NE(engine::Looks::of("enemies/3").color, engine::Looks::of("enemies/1003").color) << "ranks look apart";
    // The looks are static and would otherwise stay loaded for later tests.
    engine::Looks::clear();
}

}  // namespace host
