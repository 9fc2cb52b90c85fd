// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's module, which the page fetches only when a teacher makes a
// set or opens a worksheet, so that a learner's page compiles none of it: a
// set drawn by the set maker, and the worksheet of the set in the page's
// address. Each text comes back as the address of its first byte in the
// module's memory, ended by a zero byte and valid until the next of these
// calls; 0 when there is none.

#include "ExerciseSet.h"
#include "PageCatalog.h"
#include "PageLink.h"
#include "PageView.h"
#include "SheetJson.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::string Told;

// The sentences of the set's note and the worksheet's are in the page's
// language from the first call.
void UseOwnCatalogOnce()
{
    static const bool used = (velorim::page::UseOwnCatalog(), true);
    (void)used;
}

} // namespace

extern "C" {

// The query of a link to a set of `count` exercises in `base` that need the
// borrows of `kind` (BorrowKind), each drawn afresh.
EMSCRIPTEN_KEEPALIVE const char *MakeSet(int base, int count, int kind)
{
    UseOwnCatalogOnce();
    velorim::ClockSeededRandom random(velorim::PageClockReading);
    random.SeedFromClock();
    const std::vector<velorim::AskedExercise> set =
        velorim::DrawSet(base, count, static_cast<velorim::BorrowKind>(kind), random);
    Told = velorim::TeacherSetQuery(base, set);
    return Told.c_str();
}

// The worksheet of the set that the page's address asks for, as JSON
// (SheetJson.h); 0 when it asks for no set, or for none that holds an
// exercise, where the drill has shown its note.
EMSCRIPTEN_KEEPALIVE const char *Sheet()
{
    UseOwnCatalogOnce();
    const std::optional<velorim::AskedSet> set = velorim::page::SetInAddress();
    if (!set || set->exercises.empty())
        return nullptr;
    Told = velorim::page::SheetJson(set->exercises);
    return Told.c_str();
}

} // extern "C"
