// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerEntry.h"

#include "ColumnSubtraction.h"
#include "ExerciseGeneration.h"
#include "GuidanceLines.h"
#include "Texts.h"

#include <string>

namespace velorim {

bool IsDigitText(std::string_view text)
{
    // A UTF-8 text of one byte is one ASCII character; anything wider is rejected.
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

AnswerVerdict CheckAnswerDigit(Drill &drill, int order)
{
    ExerciseState &state = drill.state;
    ExerciseView &view = drill.view;
    const int box = AnswerBox(order);

    const std::string text = view.Text(box);
    if (!IsDigitText(text)) {
        view.SetText(box, "");
        view.SetLine(kFeedbackLine, texts::RangeHint(state.Base));
        return AnswerVerdict::Rejected;
    }

    // The incoming borrow as the last computation of this exercise left it.
    if (order > 0)
        view.SetLine(kBorrowInLine, texts::BorrowIn(state.Borrow.ofOrder(order - 1)));
    state.Base = BaseOfItem(view.ItemIndex());
    state.TypedDigit.ofOrder(order) = text[0] - '0';
    ComputeColumns(state);

    if (state.TypedDigit.ofOrder(order) != state.Difference.ofOrder(order)) {
        state.AnswerCorrect = false;
        view.SetText(box, "");
    }

    if (!state.AnswerCorrect) {
        view.SetLine(kFeedbackLine, texts::WorkedStep(state.Base, texts::ShownArithmetic(WorkColumn(state, order))));
        return AnswerVerdict::Wrong;
    }
    if (order == kOrders - 1) {
        NewExercise(drill, NewExerciseVariant::NextExercise);
        return AnswerVerdict::LastRight;
    }
    view.SetEnabled(box, false);
    view.SetEnabled(AnswerBox(order + 1), true);
    view.SetLine(kInstructionLine, texts::InstructionFirstHalf(order + 1));
    view.SetLine(kInstructionSecondLine, texts::InstructionSecondHalf(order + 1));
    view.SetLine(kBorrowInLine, "");
    view.SetLine(kFeedbackLine, "");
    return AnswerVerdict::Right;
}

} // namespace velorim
