// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's events as the page's script calls them: one call in, one
// outcome out, as the address of its sentence in the module's memory, ended
// by a zero byte and valid until the next call; 0 when the event says nothing.
// The link to the exercise on the screen comes back the same way, and the
// picture of the column's borrow as one record of numbers (PagePicture).

#include "ColumnPicture.h"
#include "DrillEvents.h"
#include "PageCatalog.h"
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
// two numbers read by place value, seen and heard, each ended by a zero
// byte. Each field is a 32-bit number; the page's script reads the record by
// the fields' names, which PictureFields() gives in their order.
#define VELORIM_PAGE_PICTURE(FIELD)                                                                                    \
    FIELD(std::int32_t, shown)                                                                                         \
    FIELD(std::int32_t, base)                                                                                          \
    FIELD(std::int32_t, order)                                                                                         \
    FIELD(std::int32_t, place)                                                                                         \
    FIELD(std::int32_t, lenderPlace)                                                                                   \
    FIELD(std::int32_t, top)                                                                                           \
    FIELD(std::int32_t, fromLeft)                                                                                      \
    FIELD(std::int32_t, lentRight)                                                                                     \
    FIELD(std::int32_t, taken)                                                                                         \
    FIELD(std::int32_t, left)                                                                                          \
    FIELD(const char *, words)                                                                                         \
    FIELD(const char *, numbers)                                                                                       \
    FIELD(const char *, heardNumbers)

struct PagePicture {
#define VELORIM_FIELD(type, name) type name{};
    VELORIM_PAGE_PICTURE(VELORIM_FIELD)
#undef VELORIM_FIELD
};

// The fields' names, each followed by a space.
#define VELORIM_FIELD(type, name) #name " "
constexpr char kPictureFields[] = VELORIM_PAGE_PICTURE(VELORIM_FIELD);
#undef VELORIM_FIELD
// Every field four bytes, one after the other: the record is an array of 32-bit numbers.
#define VELORIM_FIELD(type, name) +1
constexpr std::size_t kPictureFieldCount = 0 VELORIM_PAGE_PICTURE(VELORIM_FIELD);
#undef VELORIM_FIELD
static_assert(sizeof(PagePicture) == 4 * kPictureFieldCount);
#define VELORIM_FIELD(type, name) static_assert(sizeof(type) == 4);
VELORIM_PAGE_PICTURE(VELORIM_FIELD)
#undef VELORIM_FIELD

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
        picture_ = {.shown = 1,
                    .base = drawn_.base,
                    .order = drawn_.order,
                    .place = drawn_.place,
                    .lenderPlace = drawn_.lenderPlace,
                    .top = drawn_.top,
                    .fromLeft = drawn_.fromLeft,
                    .lentRight = drawn_.lentRight,
                    .taken = drawn_.taken,
                    .left = drawn_.left,
                    .words = drawn_.words.c_str(),
                    .numbers = drawn_.numbers.c_str(),
                    .heardNumbers = drawn_.heardNumbers.c_str()};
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
    velorim::page::UseOwnCatalog();
    velorim::page::SelectAskedBase();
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

// The names of the picture's fields, in the order of its record, each followed by a space.
EMSCRIPTEN_KEEPALIVE const char *PictureFields()
{
    return kPictureFields;
}

EMSCRIPTEN_KEEPALIVE const char *ExerciseLink()
{
    return Drill.Link();
}

} // extern "C"
