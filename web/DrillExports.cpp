// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's events as the page's script calls them: one call in, one
// outcome out, as the address of its sentence in the module's memory, ended
// by a zero byte and valid until the next call; 0 when the event says nothing.
// The link to the exercise on the screen comes back the same way, and the
// picture of the column's borrow as one record of numbers (PagePicture).

#include "Catalogs.h"
#include "ColumnPicture.h"
#include "DrillEvents.h"
#include "Languages.h"
#include "PageLink.h"
#include "PageView.h"

#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

// What the page draws of the column's borrow: whether it shows the picture;
// the base, the column's order and what one of its dots is worth, and what
// one dot of the column on its left is worth when it borrows from it (else
// 0); its dots part by part; the address of its sentences and that of the
// two numbers read by place value, each ended by a zero byte. Read by the
// page's script as 32-bit integers.
struct PagePicture {
    std::int32_t shown = 0;
    std::int32_t base = 0;
    std::int32_t order = 0;
    std::int32_t place = 0;
    std::int32_t lenderPlace = 0;
    std::int32_t top = 0;
    std::int32_t fromLeft = 0;
    std::int32_t lentRight = 0;
    std::int32_t taken = 0;
    std::int32_t left = 0;
    const char *words = nullptr;
    const char *numbers = nullptr;
};

// The page's one drill: its exercise, view, generator and events, and the
// text of the last call, which the page reads before its next call.
class PageDrill {
public:
    PageDrill() : random_(velorim::PageClockReading), events_(state_, page_, random_) {}
    PageDrill(const PageDrill &) = delete;
    PageDrill &operator=(const PageDrill &) = delete;

    velorim::DrillEvents &Events() { return events_; }

    // The query of a teacher's link to the exercise on the screen.
    const char *Link()
    {
        told_ = velorim::TeacherLinkQuery(state_);
        return told_.c_str();
    }

    // The outcome of an event on the answer box of `order`, which the picture follows.
    const char *Told(const std::optional<velorim::Outcome> &outcome, int order = 0)
    {
        if (!outcome)
            return nullptr;
        shown_.Follow(outcome->kind, order);
        told_ = outcome->sentence;
        return told_.c_str();
    }

    void TogglePicture() { shown_.Toggle(); }

    const PagePicture *Picture()
    {
        picture_ = {};
        if (!shown_.Shown())
            return &picture_;
        drawn_ = velorim::DrawColumn(state_, shown_.Order(), shown_.Tried());
        picture_ = {1,
                    drawn_.base,
                    drawn_.order,
                    drawn_.place,
                    drawn_.lenderPlace,
                    drawn_.top,
                    drawn_.fromLeft,
                    drawn_.lentRight,
                    drawn_.taken,
                    drawn_.left,
                    drawn_.words.c_str(),
                    drawn_.numbers.c_str()};
        return &picture_;
    }

private:
    velorim::ExerciseState state_;
    velorim::PageView page_;
    velorim::ClockSeededRandom random_;
    velorim::DrillEvents events_;
    std::string told_;
    velorim::ColumnPictureShown shown_;
    velorim::ColumnPicture drawn_;
    PagePicture picture_;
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
    return Drill.Told(Drill.Events().Start(velorim::page::AskedByLink()));
}

EMSCRIPTEN_KEEPALIVE const char *BaseChange()
{
    return Drill.Told(Drill.Events().BaseChange());
}

EMSCRIPTEN_KEEPALIVE const char *AnswerBoxChange(int order)
{
    return Drill.Told(Drill.Events().AnswerBoxChange(order), order);
}

EMSCRIPTEN_KEEPALIVE const char *AnswerBoxEntered(int order)
{
    return Drill.Told(Drill.Events().AnswerBoxEntered(order), order);
}

// The learner's control shows or hides the picture.
EMSCRIPTEN_KEEPALIVE void TogglePicture()
{
    Drill.TogglePicture();
}

EMSCRIPTEN_KEEPALIVE const PagePicture *Picture()
{
    return Drill.Picture();
}

EMSCRIPTEN_KEEPALIVE const char *ExerciseLink()
{
    return Drill.Link();
}

} // extern "C"
