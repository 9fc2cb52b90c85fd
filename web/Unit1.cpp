// SPDX-License-Identifier: GPL-3.0-or-later

// The page's handlers, one per event of the window, called by the page's
// script. Each gives back the sentence that a screen reader says of what it
// did, empty when it says nothing.
#include "DrillEvents.h"
#include "Languages.h"
#include "PageView.h"

#include <emscripten.h>

namespace {

// The one exercise, page and generator, shared by all handlers.
velorim::ExerciseState State;
velorim::PageView Page;
velorim::ClockSeededRandom Random(velorim::PageClockReading);
velorim::DrillEvents Events(State, Page, Random);

// Kept until the page's script has read it.
std::string Sentence;

const char *Said(const std::optional<velorim::Outcome> &outcome)
{
    Sentence = outcome ? outcome->sentence : std::string();
    return Sentence.c_str();
}

} // namespace

extern "C" {

// Every text from now on in the language at `index` of the page's list,
// which is texts::Languages().
EMSCRIPTEN_KEEPALIVE bool SetLanguage(int index)
{
    const std::vector<std::string_view> languages = velorim::texts::Languages();
    return index >= 0 && static_cast<std::size_t>(index) < languages.size() &&
           velorim::texts::SetLanguage(languages[static_cast<std::size_t>(index)]);
}

EMSCRIPTEN_KEEPALIVE const char *FormCreate()
{
    return Said(Events.FormCreate());
}

EMSCRIPTEN_KEEPALIVE const char *RadioGroup1Click()
{
    return Said(Events.RadioGroup1Click());
}

EMSCRIPTEN_KEEPALIVE const char *Edit9Change()
{
    return Said(Events.AnswerBoxChange(velorim::OrderOfBox(9)));
}
EMSCRIPTEN_KEEPALIVE const char *Edit10Change()
{
    return Said(Events.AnswerBoxChange(velorim::OrderOfBox(10)));
}
EMSCRIPTEN_KEEPALIVE const char *Edit11Change()
{
    return Said(Events.AnswerBoxChange(velorim::OrderOfBox(11)));
}
EMSCRIPTEN_KEEPALIVE const char *Edit12Change()
{
    return Said(Events.AnswerBoxChange(velorim::OrderOfBox(12)));
}

} // extern "C"
