// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's events as the page's script calls them: one call in, one
// outcome out, as the address of its sentence in the module's memory, ended
// by a zero byte and valid until the next call; 0 when the event says nothing.

#include "Catalogs.h"
#include "DrillEvents.h"
#include "Languages.h"
#include "PageView.h"

#include <emscripten.h>

#include <optional>
#include <span>
#include <string>

namespace {

// The page's one drill: its exercise, view, generator and events, and the
// sentence of the last event, which the page reads before its next call.
class PageDrill {
public:
    PageDrill() : random_(velorim::PageClockReading), events_(state_, page_, random_) {}
    PageDrill(const PageDrill &) = delete;
    PageDrill &operator=(const PageDrill &) = delete;

    velorim::DrillEvents &Events() { return events_; }

    const char *Told(const std::optional<velorim::Outcome> &outcome)
    {
        if (!outcome)
            return nullptr;
        told_ = outcome->sentence;
        return told_.c_str();
    }

private:
    velorim::ExerciseState state_;
    velorim::PageView page_;
    velorim::ClockSeededRandom random_;
    velorim::DrillEvents events_;
    std::string told_;
};

// Made as the module starts, before the page's first call.
PageDrill Drill;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *Start()
{
    // The page's own catalog, where it carries one, gives the drill its sentences.
    const std::span<const velorim::texts::Catalog> catalogs = velorim::texts::Catalogs();
    if (!catalogs.empty())
        velorim::texts::SetLanguage(catalogs.front().Language());
    return Drill.Told(Drill.Events().Start());
}

EMSCRIPTEN_KEEPALIVE const char *BaseChange()
{
    return Drill.Told(Drill.Events().BaseChange());
}

EMSCRIPTEN_KEEPALIVE const char *AnswerBoxChange(int order)
{
    return Drill.Told(Drill.Events().AnswerBoxChange(order));
}

EMSCRIPTEN_KEEPALIVE const char *AnswerBoxEntered(int order)
{
    return Drill.Told(Drill.Events().AnswerBoxEntered(order));
}

} // extern "C"
