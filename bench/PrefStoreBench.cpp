/*
 * Times a set and save against a database file in a fresh temporary folder, with 200 other entries
 * already stored.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Engine/PrefStore.h"

// One changed int committed durably: the cost every store pays for each write-through.
static void BM_PrefStoreSaveOneChangedInt(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "prefstore-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so dir then names the created folder.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    if (!engine::PrefStore::open((fs::path(dir) / "prefs.db").string())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (int i = 0; i < 200; ++i) engine::PrefStore::setInt("entry" + std::to_string(i), i);
    // Saved here so the first timed save does not carry these entries.
    engine::PrefStore::save();

    int value = 0;
    for (auto _ : state) {
        // Incremented so that no pass sets the value already stored.
        engine::PrefStore::setInt("gold", ++value);
        if (!engine::PrefStore::save()) state.SkipWithError("save failed");
    }
    engine::PrefStore::close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_PrefStoreSaveOneChangedInt)->Name("preference save of one changed int")->Unit(benchmark::kMicrosecond);
