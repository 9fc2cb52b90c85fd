// SPDX-License-Identifier: GPL-3.0-or-later

// The page's handlers, one per event of the window, called by the page's script.
#include "AnswerEntry.h"
#include "NewExercise.h"
#include "PageView.h"

#include <emscripten.h>

namespace {

// The one exercise, page and generator, shared by all handlers.
velorim::ExerciseState State;
velorim::PageView Page;
velorim::ClockSeededRandom Random(velorim::PageClockReading);

velorim::Drill TheDrill()
{
    return velorim::Drill{State, Page, Random};
}

void CheckAnswerDigit(int order)
{
    velorim::Drill drill = TheDrill();
    velorim::CheckAnswerDigit(drill, order);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void FormCreate()
{
    velorim::Drill drill = TheDrill();
    velorim::NewExercise(drill, velorim::NewExerciseVariant::StartUp);
}

EMSCRIPTEN_KEEPALIVE void RadioGroup1Click()
{
    velorim::Drill drill = TheDrill();
    velorim::NewExercise(drill, velorim::NewExerciseVariant::BaseChange);
}

EMSCRIPTEN_KEEPALIVE void Edit9Change()
{
    CheckAnswerDigit(3);
}
EMSCRIPTEN_KEEPALIVE void Edit10Change()
{
    CheckAnswerDigit(2);
}
EMSCRIPTEN_KEEPALIVE void Edit11Change()
{
    CheckAnswerDigit(1);
}
EMSCRIPTEN_KEEPALIVE void Edit12Change()
{
    CheckAnswerDigit(0);
}

} // extern "C"
