// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExerciseSet.h"

#include "ColumnSubtraction.h"
#include "ExerciseGeneration.h"

namespace velorim {

bool NeedsBorrows(const ExerciseState &state, BorrowKind kind)
{
    const UnitsFirst &borrow = state.Borrow;
    switch (kind) {
    case BorrowKind::Any:
        return true;
    case BorrowKind::AtLeastOne:
        return borrow != UnitsFirst{};
    case BorrowKind::EveryColumnBelowTheHighest: {
        // A minuend of one digit has no column below it, and so none that borrows.
        const int highest = HighestShownOrder(state.Minuend);
        for (int order = 0; order < highest; ++order) {
            if (borrow.ofOrder(order) == 0)
                return false;
        }
        return highest > 0;
    }
    case BorrowKind::AcrossAZero:
        break;
    }
    // A zero that lends to the column on its right must borrow in its turn.
    for (int order = 1; order < kOrders; ++order) {
        if (state.Minuend.ofOrder(order) == 0 && borrow.ofOrder(order - 1) == 1)
            return true;
    }
    return false;
}

std::vector<AskedExercise> DrawSet(std::int32_t base, int count, BorrowKind kind, RandomSource &random)
{
    std::vector<AskedExercise> set;
    ExerciseState drawn;
    drawn.Base = base;
    while (static_cast<int>(set.size()) < count) {
        GenerateExercise(drawn, random);
        ComputeColumns(drawn);
        if (NeedsBorrows(drawn, kind))
            set.push_back({base, drawn.Minuend, drawn.Subtrahend});
    }
    return set;
}

} // namespace velorim
