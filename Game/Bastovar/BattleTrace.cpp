/*
 * Prefixes an event's text with the director's clock, or 0.000 without a director, and passes it
 * to the engine trace.
 */
#include "Game/Bastovar/BattleTrace.h"

#include <cstdio>
#include <string>

#include "Engine/Log.h"
#include "Game/Bastovar/GcBastovar.h"

namespace Quorin {

bool BattleTrace::enabled() { return engine::Trace::enabled(); }

void BattleTrace::line(std::string_view text) {
    if (!engine::Trace::enabled()) return;
    const GcBastovar* director = GcBastovar::instance();
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "battle t=%.3f ", director ? static_cast<double>(director->time()) : 0.0);
    // The fixed buffer bounds the stamp alone; the text can have any length.
    std::string out(stamp);
    out.append(text);
    engine::Trace::line(out);
}

}  // namespace Quorin
