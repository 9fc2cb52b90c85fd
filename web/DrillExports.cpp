// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's events as the page's script calls them: one call in, one
// outcome out, as a JSON object {"kind": ..., "sentence": ...} in a string
// that the caller owns and frees; null when the event says nothing.

#include "Catalogs.h"
#include "DrillEvents.h"
#include "Json.h"
#include "Languages.h"
#include "PageView.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The one exercise, page and generator, shared by all events.
velorim::ExerciseState State;
velorim::PageView Page;
velorim::ClockSeededRandom Random(velorim::PageClockReading);
velorim::DrillEvents Events(State, Page, Random);

char *Told(const std::optional<velorim::Outcome> &outcome)
{
    using velorim::JsonString;
    const std::string json = outcome ? "{\"kind\":" + JsonString(velorim::KindName(outcome->kind)) +
                                           ",\"sentence\":" + JsonString(outcome->sentence) + "}"
                                     : "null";
    return strdup(json.c_str());
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char *Start()
{
    // The page's own catalog, where it carries one, gives the drill its sentences.
    for (const velorim::texts::Catalog &catalog : velorim::texts::Catalogs())
        velorim::texts::SetLanguage(catalog.Language());
    return Told(Events.Start());
}

EMSCRIPTEN_KEEPALIVE char *BaseChange()
{
    return Told(Events.BaseChange());
}

EMSCRIPTEN_KEEPALIVE char *AnswerBoxChange(int order)
{
    return Told(Events.AnswerBoxChange(order));
}

EMSCRIPTEN_KEEPALIVE char *AnswerBoxEntered(int order)
{
    return Told(Events.AnswerBoxEntered(order));
}

} // extern "C"
