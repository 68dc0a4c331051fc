#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Engine/PixelCanvas.h"
#include "Host/Window/SdlWindow.h"

namespace {

// Showing a drawn frame of the first argument's width (9:16) in a window, the second argument's
// way: 0 copied into the window's own pixels, 1 uploaded as a texture. Needs a display (run under
// xvfb-run -a); skipped without one.
void BM_PresentFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
    ::setenv("QUORIN_PRESENT", state.range(1) ? "accelerated" : "software", 1);
    auto window = host::SdlWindow::open("present", width, height);
    ::unsetenv("QUORIN_PRESENT");
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    engine::PixelCanvas frame(width, height);
    frame.clear({0.2f, 0.4f, 0.6f, 1});
    frame.fillEllipse({width / 2.0f, height / 2.0f}, {width / 3.0f, width / 3.0f}, {1, 0.8f, 0.2f, 1});
    window->present(frame);
    for (auto _ : state) window->present(frame);
    state.SetLabel(window->path() == host::SdlWindow::PresentPath::Software ? "software" : "accelerated");
}
BENCHMARK(BM_PresentFrame)->ArgNames({"width", "accelerated"})->ArgsProduct({{540, 1080}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
