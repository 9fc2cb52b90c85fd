// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set as the page's script asks for it: drawn by the set maker,
// or shown as a worksheet. Each text comes back as the address of its first
// byte in the module's memory, ended by a zero byte and valid until the next
// of these calls; 0 when there is none.

#include "ExerciseSet.h"
#include "PageLink.h"
#include "PageView.h"
#include "SheetJson.h"

#include <emscripten.h>

#include <string>

namespace {

std::string Told;

} // namespace

extern "C" {

// The query of a link to a set of `count` exercises in `base` that need the
// borrows of `kind` (BorrowKind), each drawn afresh.
EMSCRIPTEN_KEEPALIVE const char *MakeSet(int base, int count, int kind)
{
    velorim::ClockSeededRandom random(velorim::PageClockReading);
    random.SeedFromClock();
    const std::vector<velorim::AskedExercise> set =
        velorim::DrawSet(base, count, static_cast<velorim::BorrowKind>(kind), random);
    Told = velorim::TeacherSetQuery(base, set);
    return Told.c_str();
}

// The worksheet of the set that the page's address asks for, as JSON
// (SheetJson.h); 0 when it asks for no set, or for none that holds an
// exercise. The page has started with the set and shown its note.
EMSCRIPTEN_KEEPALIVE const char *Sheet()
{
    const std::span<const velorim::AskedExercise> set = velorim::page::SetByLink();
    if (set.empty())
        return nullptr;
    Told = velorim::page::SheetJson(set);
    return Told.c_str();
}

} // extern "C"
