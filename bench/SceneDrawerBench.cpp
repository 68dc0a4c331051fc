#include <benchmark/benchmark.h>

#include "Engine/Application.h"
#include "Engine/Looks.h"
#include "Engine/PixelCanvas.h"
#include "Engine/Random.h"
#include "Engine/Runtime.h"
#include "Engine/SceneDrawer.h"
#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "bench/AllocationCount.h"

namespace {

using namespace engine;

// A battle's worth of world objects: 500 enemies (a skeletal model and a hit-point bar each)
// and 2,000 shots, drawn by the software renderer into a window of the first argument's width
// (540 × 960 or a phone's 1080 × 1920) by the second argument's threads (0: the drawer's own
// choice; 1 draws in one piece). The budget of a 120 fps frame is 8.3 ms, of which drawing must
// leave most to the game.
void BM_DrawBattleScene(benchmark::State& state) {
    Runtime::reset();
    Screen::setSize(1080, 1920);
    std::vector<JsonError> errors;
    Looks::loadText(R"({"looks": [
        {"prefix": "enemies/", "shape": "hexagon", "color": "#D9443B", "outline": "#4A1210", "size": [0.8, 0.8]},
        {"prefix": "bar", "shape": "rect", "color": "#40D040"},
        {"prefix": "shot", "shape": "diamond", "color": "#7C5CFF", "size": [0.15, 0.15]}]})",
                    "looks.json", errors);
    Random::seed(7);
    for (int i = 0; i < 500; ++i) {
        auto enemy = SceneObject::create("enemies/" + std::to_string(i % 30 + 1));
        enemy->setPosition({Random::range(-4.5f, 4.5f), Random::range(-8.5f, 8.5f), 0});
        auto* model = SceneObject::create("Model", enemy.get())->addComponent<SkeletonAnimation>();
        model->defineAnimation("move", 1);
        model->setAnimation(0, "move", true);
        auto bar = SceneObject::create("bar", enemy.get());
        bar->setLocalPosition({0, 0.55f, 0});
        auto* barSprite = bar->addComponent<SpriteRenderer>();
        barSprite->sprite = "bar";
        barSprite->drawMode = SpriteDrawMode::Sliced;
        barSprite->size = {0.7f, 0.08f};
        barSprite->setSortingOrder(1);
    }
    for (int i = 0; i < 2000; ++i) {
        auto shot = SceneObject::create("shot");
        shot->setPosition({Random::range(-5.f, 5.f), Random::range(-9.f, 9.f), 0});
        shot->setLocalAngle(Random::range(0.f, 360.f));
        auto* s = shot->addComponent<SpriteRenderer>();
        s->sprite = "shot";
        s->setSortingOrder(2);
    }
    Runtime::step(1.0 / 120);
    const int width = static_cast<int>(state.range(0));
    PixelCanvas pixels(width, width * 16 / 9);
    SceneDrawer drawer(pixels, nullptr, static_cast<int>(state.range(1)));
    drawer.draw();
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        drawer.draw();
        benchmark::DoNotOptimize(pixels.pixels().data());
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    Runtime::reset();
    Looks::clear();
}
BENCHMARK(BM_DrawBattleScene)
    ->ArgNames({"width", "threads"})
    ->ArgsProduct({{540, 1080}, {1, 4, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
