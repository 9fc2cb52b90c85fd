// SPDX-License-Identifier: GPL-3.0-or-later

#include "SheetJson.h"

#include "ExerciseGeneration.h"
#include "Json.h"
#include "SetTexts.h"
#include "Worksheet.h"

namespace velorim::page {
namespace {

// A number's boxes as the drill shows them, thousands first.
std::string BoxesJson(const ThousandsFirst &digits)
{
    std::string boxes = "[";
    for (int order = kOrders - 1; order >= 0; --order) {
        boxes += order > HighestShownOrder(digits) ? "\"\"" : "\"" + std::to_string(digits.ofOrder(order)) + "\"";
        boxes += order > 0 ? "," : "]";
    }
    return boxes;
}

// A number's digits as the boxes show them, with `between` between them: "2013", "2 0 1 3".
std::string Shown(const ThousandsFirst &digits, std::string_view between)
{
    std::string shown;
    for (int order = HighestShownOrder(digits); order >= 0; --order) {
        shown += std::to_string(digits.ofOrder(order));
        if (order > 0)
            shown += between;
    }
    return shown;
}

std::string ExerciseJson(int number, const AskedExercise &exercise)
{
    const WorkedExercise worked = WorkExercise(exercise);
    std::string steps = "[";
    for (int order = 0; order < kOrders; ++order) {
        steps += JsonString(texts::SheetColumnStep(order, worked.workedSteps[static_cast<std::size_t>(order)]));
        steps += order + 1 < kOrders ? "," : "]";
    }
    return "{\"number\":" + JsonString(texts::SheetExerciseNumber(number)) + ",\"heard\":" +
           JsonString(
               texts::SheetExerciseHeard(number, Shown(exercise.minuend, " "), Shown(exercise.subtrahend, " "))) +
           ",\"minuend\":" + BoxesJson(exercise.minuend) + ",\"subtrahend\":" + BoxesJson(exercise.subtrahend) +
           ",\"result\":" +
           JsonString(texts::SheetResult(Shown(exercise.minuend, ""), Shown(exercise.subtrahend, ""),
                                         Shown(worked.difference, ""))) +
           ",\"steps\":" + steps + "}";
}

} // namespace

std::string SheetJson(std::span<const AskedExercise> exercises)
{
    const std::int32_t base = exercises.front().base;
    std::string json = "{\"title\":" + JsonString(texts::SheetTitle(base)) +
                       ",\"link\":" + JsonString(TeacherSetQuery(base, exercises)) + ",\"exercises\":[";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        json += ExerciseJson(static_cast<int>(i + 1), exercises[i]);
        json += i + 1 < exercises.size() ? "," : "";
    }
    return json + "]}";
}

} // namespace velorim::page
