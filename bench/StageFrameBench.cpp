#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/Device.h"
#include "Host/BattleAutoplay.h"
#include "Host/GameScenes.h"
#include "Host/HostApp.h"
#include "Meta/BattleScene.h"
#include "bench/AllocationCount.h"

namespace {

// A real stage played by the autoplay, headless, from the boot scene to its result, as
// `quorin --battle 24 --seed 1` does. The allocations of each frame are noted over the battle's
// middle half (past the scene's loading and the first waves, before the result). The steady
// frames are those with no popup open at their start or end: a popup (a spell choice, a wave
// bonus) is built afresh at each opening, so the frames it is open in are counted apart.
void BM_StageFrameAllocations(benchmark::State& state) {
    const auto stage = static_cast<std::int32_t>(state.range(0));
    struct Frame {
        std::size_t allocations;
        bool popup;
    };
    std::vector<Frame> perFrame;
    perFrame.reserve(1 << 20);
    double allSum = 0, allFrames = 0, steadySum = 0, steadyFrames = 0, allocating = 0;
    for (auto _ : state) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorin-stage-bench";
        std::filesystem::remove_all(dir);
        host::HostOptions options;
        options.headless = true;
        options.battle = stage;
        options.seed = 1;
        options.dataDir = dir.string();
        perFrame.clear();
        std::size_t last = allocationCount();
        bool popupBefore = false;
        host::HostApp::Hooks hooks;
        hooks.onFrameCap = [] { return host::BattleAutoplay::instance() && host::BattleAutoplay::instance()->onFrameCap(); };
        hooks.exitCode = [&]() -> std::optional<int> {
            const std::size_t now = allocationCount();
            const Quorin::CanvasGlobal* hub = Quorin::CanvasGlobal::instance();
            const bool popupNow = hub && hub->hasShownPopup();
            perFrame.push_back({now - last, popupBefore || popupNow});
            popupBefore = popupNow;
            last = allocationCount();
            return host::BattleAutoplay::instance() ? host::BattleAutoplay::instance()->exitCode() : std::nullopt;
        };
        host::HostServices services;
        services.designSize = {Quorin::Device::DESIGN_WIDTH, Quorin::Device::DESIGN_HEIGHT};
        host::HostApp app(options);
        const int code = app.run(
            [stage]() -> std::string {
                std::vector<std::string> errors;
                if (!Quorin::GameScenes::loadContent(errors)) return {};
                Quorin::GameScenes::registerAll();
                Quorin::BattleScene::registerScene();
                return host::BattleAutoplay::registerBootScene({stage, std::nullopt, 1});
            },
            services, hooks);
        if (code != 0) state.SkipWithError("the autoplay failed");
        const std::size_t from = perFrame.size() / 4, to = perFrame.size() * 3 / 4;
        for (std::size_t f = from; f < to; ++f) {
            const auto n = static_cast<double>(perFrame[f].allocations);
            allSum += n;
            ++allFrames;
            if (perFrame[f].popup) continue;
            steadySum += n;
            ++steadyFrames;
            allocating += n != 0;
        }
        std::filesystem::remove_all(dir);
    }
    state.counters["frames"] = static_cast<double>(perFrame.size());
    state.counters["allocs_per_frame"] = allFrames > 0 ? allSum / allFrames : 0;
    state.counters["popup_frames"] = allFrames > 0 ? 1 - steadyFrames / allFrames : 0;
    state.counters["allocs_per_steady_frame"] = steadyFrames > 0 ? steadySum / steadyFrames : 0;
    state.counters["steady_frames_allocating"] = steadyFrames > 0 ? allocating / steadyFrames : 0;
}
BENCHMARK(BM_StageFrameAllocations)->Arg(24)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
