// SPDX-License-Identifier: GPL-3.0-or-later

// What each event did, and the one sentence a screen reader says of it, for
// every kind of event in a whole exercise, whether or not the window reports
// the program's own changes of a box.

#include "DrillExpectations.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velorim::testing {
namespace {

using Kind = Outcome::Kind;

constexpr char kUnits[] = "Odčítaj číslice rádu jednotiek a napíš poslednú cifru výsledku.";

struct Step {
    const char *event;
    int order; // the answer box typed into; -1 for a base change to `text`'s item
    const char *text;
    Kind kind;
    std::string sentence;
};

// Base 5, 2013 - 1042 = 421: the tens and the hundreds borrow.
const std::vector<Step> kWholeExercise = {
    {"a letter in the units", 0, "x", Kind::RejectedText, "Výsledkom je číslica od 0 do 4."},
    {"a wrong units digit", 0, "2", Kind::WrongDigit, "V 5-ovej sústave 3 mínus 2 rovná sa 1."},
    {"the right units digit", 0, "1", Kind::RightDigit,
     "Odčítaj číslice 1. rádu a napíš zodpovedajúcu cifru výsledku."},
    {"a wrong tens digit", 1, "0", Kind::WrongDigit,
     "Z nižšieho rádu sa prenáša 0. V 5-ovej sústave 5 plus 1 mínus 4 mínus 0 rovná sa 2."},
    // Line 3 still shows the borrow that comes in; only the change this key made is said.
    {"a sign in the tens", 1, "-", Kind::RejectedText, "Výsledkom je číslica od 0 do 4."},
    {"the right tens digit", 1, "2", Kind::RightDigit, "Odčítaj číslice 2. rádu a napíš zodpovedajúcu cifru výsledku."},
    {"a decimal digit beyond the base", 2, "7", Kind::WrongDigit,
     "Z nižšieho rádu sa prenáša 1. V 5-ovej sústave 5 plus 0 mínus 0 mínus 1 rovná sa 4."},
    {"the right hundreds digit", 2, "4", Kind::RightDigit,
     "Odčítaj číslice 3. rádu a napíš zodpovedajúcu cifru výsledku."},
    {"a pasted number in the thousands", 3, "12", Kind::RejectedText, "Výsledkom je číslica od 0 do 4."},
    {"a wrong thousands digit", 3, "1", Kind::WrongDigit,
     "Z nižšieho rádu sa prenáša 1. V 5-ovej sústave 2 mínus 1 mínus 1 rovná sa 0."},
    // The next exercise, 4 - 3: its leading zeros are not said.
    {"the right thousands digit", 3, "0", Kind::FreshExercise, std::string("Nový príklad: 4 mínus 3. ") + kUnits},
    {"a base change to base 10", -1, "8", Kind::FreshExercise, std::string("Nový príklad: 1 0 0 0 mínus 1. ") + kUnits},
};

class Outcomes : public ::testing::TestWithParam<FakeView::Reports> {};

TEST_P(Outcomes, EachEventOfAWholeExerciseEndsWithOneSentence)
{
    ScriptedRandom random{2, 0, 1, 3, 1, 0, 4, 2};
    DrillHarness drill(GetParam(), random);
    drill.Start();
    const Outcome first{Kind::FreshExercise, std::string("Nový príklad: 2 0 1 3 mínus 1 0 4 2. ") + kUnits};
    ASSERT_EQ(drill.outcomes, std::vector<Outcome>{first});

    random.Add({0, 0, 0, 4, 0, 0, 0, 3});
    random.Add({0, 0, 0, 1, 1, 0, 0, 0});
    for (const Step &step : kWholeExercise) {
        drill.outcomes.clear();
        if (step.order < 0)
            drill.SelectItem(std::stoi(step.text));
        else
            drill.Type(step.order, step.text);
        EXPECT_EQ(drill.outcomes, std::vector<Outcome>({{step.kind, step.sentence}})) << step.event;
    }
}

// Entering the answer box that takes input brings its column's instruction
// again, whatever was said last.
TEST_P(Outcomes, EnteringTheAnswerBoxRemindsOfItsColumnsInstruction)
{
    ScriptedRandom random{2, 0, 1, 3, 1, 0, 4, 2};
    DrillHarness drill(GetParam(), random);
    drill.Start();
    EXPECT_EQ(drill.events.AnswerBoxEntered(0), (Outcome{Kind::Reminder, kUnits}));
    drill.Type(0, "1");
    drill.Type(1, "0");
    EXPECT_EQ(drill.events.AnswerBoxEntered(1),
              (Outcome{Kind::Reminder, "Odčítaj číslice 1. rádu a napíš zodpovedajúcu cifru výsledku."}));
}

INSTANTIATE_TEST_SUITE_P(Modes, Outcomes, ::testing::ValuesIn(kBothReportModes), ReportModeName);

// A failure message tells outcomes of the same sentence apart by their kinds.
TEST(OutcomeKinds, EachHasANameOfItsOwnInFailureMessages)
{
    const std::pair<Kind, const char *> names[] = {
        {Kind::RejectedText, "rejected-text"},   {Kind::WrongDigit, "wrong-digit"}, {Kind::RightDigit, "right-digit"},
        {Kind::FreshExercise, "fresh-exercise"}, {Kind::Reminder, "reminder"},
    };
    for (const auto &[kind, name] : names)
        EXPECT_EQ(::testing::PrintToString(Outcome{kind, "Veta."}), std::string("{") + name + ", \"Veta.\"}");
}

} // namespace
} // namespace velorim::testing
