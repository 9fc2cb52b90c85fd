// SPDX-License-Identifier: GPL-3.0-or-later

#include "SheetJson.h"

#include "ExerciseGeneration.h"
#include "Json.h"
#include "SetTexts.h"
#include "Worksheet.h"

namespace velorim::page {
namespace {

// A number's digits as the boxes show them, with `between` between them: "2013", "2 0 1 3".
std::string Shown(const ThousandsFirst &digits, std::string_view between)
{
    std::string shown;
    // Leading zeros are skipped but zeros further right stay: for the digits 0 2 0 3 with
    // HighestShownOrder at 2, the loop gives "203", or "2 0 3" with a space between.
    for (int order = HighestShownOrder(digits); order >= 0; --order) {
        // One character per digit, which holds for digits 0 to 9 only, so for bases up to ten.
        shown += static_cast<char>('0' + digits.ofOrder(order));
        if (order > 0)
            shown += between;
    }
    return shown;
}

// `"name":` and the text as a JSON string, after a comma where `json` has a field already.
void AddField(std::string &json, std::string_view name, std::string_view text)
{
    // An opening brace at the end marks the object's first field. The test reads the last
    // character, so `json` must not be empty.
    if (json.back() != '{')
        json += ',';
    json += JsonString(name);
    json += ':';
    json += JsonString(text);
}

// A number's boxes as the drill shows them, thousands first: a leading zero's empty.
void AddBoxes(std::string &json, std::string_view name, const ThousandsFirst &digits)
{
    // The comma is written without a test, so a field must come before the boxes in the same
    // object.
    json += ',';
    json += JsonString(name);
    json += ":[";
    for (int order = kOrders - 1; order >= 0; --order) {
        json += '"';
        if (order <= HighestShownOrder(digits))
            json += static_cast<char>('0' + digits.ofOrder(order));
        json += order > 0 ? "\"," : "\"]";
    }
}

void AddExercise(std::string &json, int number, const AskedExercise &exercise)
{
    const WorkedExercise worked = WorkExercise(exercise);
    json += '{';
    AddField(json, "number", texts::SheetExerciseNumber(number));
    AddField(json, "heard",
             texts::SheetExerciseHeard(number, Shown(exercise.minuend, " "), Shown(exercise.subtrahend, " ")));
    AddBoxes(json, "minuend", exercise.minuend);
    AddBoxes(json, "subtrahend", exercise.subtrahend);
    AddField(
        json, "result",
        texts::SheetResult(Shown(exercise.minuend, ""), Shown(exercise.subtrahend, ""), Shown(worked.difference, "")));
    json += ",\"steps\":[";
    // Steps run from the units up, the other way round from the boxes, and the last one also
    // closes the array and the exercise's object.
    for (int order = 0; order < kOrders; ++order) {
        json += JsonString(texts::SheetColumnStep(order, worked.workedSteps[static_cast<std::size_t>(order)]));
        json += order + 1 < kOrders ? "," : "]}";
    }
}

} // namespace

std::string SheetJson(std::span<const AskedExercise> exercises)
{
    // The first exercise's base stands for the whole set in the title and the link. front() needs
    // an exercise, which is why Sheet() returns before this call on an empty set.
    const std::int32_t base = exercises.front().base;
    std::string json = "{";
    AddField(json, "title", texts::SheetTitle(base));
    AddField(json, "link", TeacherSetQuery(base, exercises));
    json += ",\"exercises\":[";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (i > 0)
            json += ',';
        AddExercise(json, static_cast<int>(i + 1), exercises[i]);
    }
    return json + "]}";
}

} // namespace velorim::page
