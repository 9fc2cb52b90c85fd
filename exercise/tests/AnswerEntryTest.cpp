// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerEntry.h"
#include "DrillExpectations.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velorim::testing {
namespace {

using namespace std::string_literals;

// Base 5: 2013 - 1042 = 0421, with borrows 0, 1, 1, 0 from the units up.
constexpr std::initializer_list<std::int32_t> kWorkedExample{2, 0, 1, 3, 1, 0, 4, 2};
const std::array<std::string, kOrders> kWorkedExampleDigits{"1", "2", "4", "0"}; // units first

TEST(DigitFilter, TakesExactlyTheTenDecimalDigits)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_TRUE(IsDigitText(std::string(1, digit))) << digit;
    for (const std::string &text : {""s, "12"s, "55"s, "00"s, "05"s, "a"s, " "s, "-1"s, "+1"s, "/"s, ":"s, "５"s, "č"s,
                                    "٣"s, "5\0"s, "\0"s, "\0005"s, "5 "s}) {
        EXPECT_FALSE(IsDigitText(text)) << '"' << text << "\" of " << text.size() << " bytes";
    }
}

class AnswerEntry : public ::testing::TestWithParam<FakeView::Reports> {
protected:
    AnswerEntry() : random(kWorkedExample), drill(GetParam(), random) { drill.Start(); }

    void TypeRightDigitsBelow(int order)
    {
        for (int lower = 0; lower < order; ++lower)
            drill.Type(lower, kWorkedExampleDigits[lower]);
    }

    ScriptedRandom random;
    DrillHarness drill;
};

// Each run of the check says which way it decided, as a whole exercise goes.
TEST_P(AnswerEntry, SaysWhichWayItDecided)
{
    const struct {
        int order;
        const char *text;
        AnswerVerdict verdict;
    } steps[] = {
        {0, "x", AnswerVerdict::Rejected},  {0, "2", AnswerVerdict::Wrong}, {0, "1", AnswerVerdict::Right},
        {1, "7", AnswerVerdict::Wrong},     {1, "2", AnswerVerdict::Right}, {2, "4", AnswerVerdict::Right},
        {3, "12", AnswerVerdict::Rejected}, {3, "1", AnswerVerdict::Wrong}, {3, "0", AnswerVerdict::LastRight},
    };
    random.Add({0, 0, 0, 4, 0, 0, 0, 3});
    for (const auto &step : steps) {
        // The learner's text, before the check that its change runs.
        drill.view.screen.text[AnswerBox(step.order)] = step.text;
        EXPECT_EQ(CheckAnswerDigit(drill.drill, step.order), step.verdict)
            << '"' << step.text << "\" in order " << step.order;
    }
    ExpectUnitsColumnStart(drill);
}

struct WrongDigitCase {
    int order;
    const char *borrowIn;
    const char *workedStep;
};

class WrongDigit : public AnswerEntry {};

TEST_P(WrongDigit, ShowsTheWorkedStepOfTheColumnAndStaysInIt)
{
    const WrongDigitCase cases[] = {
        {0, "", "V 5-ovej sústave 3-2=1."},
        {1, "Z nižšieho rádu sa prenáša 0.", "V 5-ovej sústave 5+1-4-0=2."},
        {2, "Z nižšieho rádu sa prenáša 1.", "V 5-ovej sústave 5+0-0-1=4."},
        {3, "Z nižšieho rádu sa prenáša 1.", "V 5-ovej sústave 2-1-1=0."},
    };
    for (const WrongDigitCase &c : cases) {
        SCOPED_TRACE("order " + std::to_string(c.order));
        ScriptedRandom exampleRandom(kWorkedExample);
        DrillHarness example(GetParam(), exampleRandom);
        example.Start();
        for (int lower = 0; lower < c.order; ++lower)
            example.Type(lower, kWorkedExampleDigits[lower]);

        // "3" is wrong in every column of this exercise; "7" is no digit of base 5.
        for (const char *wrong : {"3", "7", "3"}) {
            example.Type(c.order, wrong);
            EXPECT_EQ(example.BoxText(AnswerBox(c.order)), "");
            EXPECT_TRUE(example.view.screen.enabled[AnswerBox(c.order)]);
            EXPECT_EQ(example.EnabledAnswerBoxes(), 1);
            EXPECT_EQ(example.Line(kBorrowInLine), c.borrowIn);
            EXPECT_EQ(example.Line(kFeedbackLine), c.workedStep);
        }
        EXPECT_FALSE(example.state.AnswerCorrect);
        EXPECT_EQ(example.state.TypedDigit.ofOrder(c.order), 3);
    }
}

TEST_P(WrongDigit, ADigitOutsideBaseTwoIsAnsweredWithTheWorkedStep)
{
    random.Add({1, 1, 1, 1, 0, 0, 0, 0});
    drill.SelectItem(0);

    drill.Type(0, "2");

    EXPECT_EQ(drill.Line(kFeedbackLine), "V 2-ovej sústave 1-0=1.");
}

class RejectedText : public AnswerEntry {};

TEST_P(RejectedText, EmptiesTheBoxAndShowsTheRangeHintChangingNothingElse)
{
    TypeRightDigitsBelow(1);
    drill.Type(1, "3"); // wrong: line 3 holds the borrow-in line now
    const ExerciseState before = drill.state;
    const std::string borrowIn = drill.Line(kBorrowInLine);

    for (const std::string &text : {"12"s, "55"s, "05"s, "a"s, " "s, "-1"s, "+1"s, "５"s, "č"s, "5\0"s}) {
        SCOPED_TRACE('"' + text + '"');
        drill.view.itemIndex = 8; // a base item read now would show in the hint
        drill.Type(1, text);
        drill.view.itemIndex = 3;
        EXPECT_EQ(drill.BoxText(11), "");
        EXPECT_EQ(drill.Line(kFeedbackLine), "Výsledkom je číslica od 0 do 4.");
        EXPECT_EQ(drill.Line(kBorrowInLine), borrowIn);
        EXPECT_EQ(drill.state, before);
        EXPECT_EQ(drill.ActiveOrder(), 1);
    }
}

TEST_P(RejectedText, AnEmptyBoxIsRejectedWithoutAFurtherChange)
{
    drill.Type(0, "1");
    drill.view.deepestNesting = 0;

    CheckAnswerDigit(drill.drill, 1);

    EXPECT_EQ(drill.Line(kFeedbackLine), "Výsledkom je číslica od 0 do 4.");
    EXPECT_EQ(drill.view.deepestNesting, 0);
}

TEST_P(RejectedText, TheHintNamesTheLargestDigitOfTheBase)
{
    for (const auto &[item, hint] :
         {std::pair{0, "Výsledkom je číslica od 0 do 1."}, std::pair{8, "Výsledkom je číslica od 0 do 9."}}) {
        random.Add({0, 0, 0, 1, 0, 0, 0, 0});
        drill.SelectItem(item);
        drill.Type(0, "x");
        EXPECT_EQ(drill.Line(kFeedbackLine), hint);
    }
}

class CorrectDigit : public AnswerEntry {};

TEST_P(CorrectDigit, MovesTheActiveColumnLeftAndKeepsTheDigitShown)
{
    const char *instructions[] = {"Odčítaj číslice 1. rádu", "Odčítaj číslice 2. rádu", "Odčítaj číslice 3. rádu"};
    for (int order = 0; order < kOrders - 1; ++order) {
        drill.Type(order, "3"); // wrong first, so that lines 3 and 4 hold text
        drill.Type(order, kWorkedExampleDigits[order]);

        EXPECT_EQ(drill.ActiveOrder(), order + 1);
        for (int done = 0; done <= order; ++done)
            EXPECT_EQ(drill.BoxText(AnswerBox(done)), kWorkedExampleDigits[done]);
        EXPECT_EQ(drill.Line(kInstructionLine), instructions[order]);
        EXPECT_EQ(drill.Line(kInstructionSecondLine), "a napíš zodpovedajúcu cifru výsledku.");
        EXPECT_EQ(drill.Line(kBorrowInLine), "");
        EXPECT_EQ(drill.Line(kFeedbackLine), "");
    }
}

TEST_P(CorrectDigit, ThousandsDigitBringsTheNextExercise)
{
    TypeRightDigitsBelow(3);
    drill.Type(3, "3");
    random.Add({4, 4, 4, 4, 0, 0, 0, 0});

    drill.Type(3, "0");

    EXPECT_EQ(drill.state.Minuend, (ThousandsFirst{{4, 4, 4, 4}}));
    EXPECT_EQ(drill.BoxText(1), "4");
    EXPECT_EQ(drill.BoxText(8), "0");
    ExpectUnitsColumnStart(drill);
    EXPECT_EQ(random.seedings, 1);
}

TEST_P(CorrectDigit, LeadingZerosOfTheDifferenceAreTyped)
{
    random.Add({2, 1, 0, 2, 2, 1, 0, 2});
    drill.SelectItem(1);
    for (int order = 0; order < kOrders - 1; ++order)
        drill.Type(order, "0");
    drill.Type(3, "1");
    ASSERT_EQ(drill.Line(kFeedbackLine), "V 3-ovej sústave 2-2-0=0.");

    random.Add({1, 1, 1, 1, 0, 0, 0, 0});
    drill.Type(3, "0");

    EXPECT_EQ(drill.state.Minuend, (ThousandsFirst{{1, 1, 1, 1}}));
    EXPECT_EQ(drill.ActiveOrder(), 0);
}

TEST_P(AnswerEntry, ProgrammaticEmptyingNestsOneLevelAtMost)
{
    drill.Type(0, "a");
    drill.Type(0, "3");
    random.Add({1, 1, 1, 1, 0, 0, 0, 0});
    TypeRightDigitsBelow(4);
    EXPECT_EQ(drill.view.deepestNesting, GetParam() == FakeView::Reports::Immediately ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, WrongDigit, ::testing::ValuesIn(kBothReportModes), ReportModeName);
INSTANTIATE_TEST_SUITE_P(Modes, RejectedText, ::testing::ValuesIn(kBothReportModes), ReportModeName);
INSTANTIATE_TEST_SUITE_P(Modes, CorrectDigit, ::testing::ValuesIn(kBothReportModes), ReportModeName);
INSTANTIATE_TEST_SUITE_P(Modes, AnswerEntry, ::testing::ValuesIn(kBothReportModes), ReportModeName);

// The window ends in the same state whether programmatic changes are reported or not.
struct Flow {
    const char *name;
    std::function<void(DrillHarness &, ScriptedRandom &)> run;
};

class SameEndInBothModes : public ::testing::TestWithParam<Flow> {};

TEST_P(SameEndInBothModes, ScreenAndRecordAgree)
{
    ScriptedRandom reportedRandom(kWorkedExample);
    ScriptedRandom silentRandom(kWorkedExample);
    DrillHarness reported(FakeView::Reports::Immediately, reportedRandom);
    DrillHarness silent(FakeView::Reports::Never, silentRandom);

    for (auto [drill, random] : {std::pair{&reported, &reportedRandom}, std::pair{&silent, &silentRandom}}) {
        drill->Start();
        GetParam().run(*drill, *random);
    }

    EXPECT_EQ(reported.view.screen, silent.view.screen);
    EXPECT_EQ(reported.state, silent.state);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, SameEndInBothModes,
    ::testing::Values(Flow{"WholeExercise",
                           [](DrillHarness &d, ScriptedRandom &r) {
                               r.Add({3, 3, 3, 3, 1, 1, 1, 1});
                               for (int order = 0; order < kOrders; ++order)
                                   d.Type(order, kWorkedExampleDigits[order]);
                           }},
                      Flow{"WrongUnitsDigit", [](DrillHarness &d, ScriptedRandom &) { d.Type(0, "4"); }},
                      Flow{"WrongTensDigit",
                           [](DrillHarness &d, ScriptedRandom &) {
                               d.Type(0, "1");
                               d.Type(1, "9");
                           }},
                      Flow{"RejectedText", [](DrillHarness &d, ScriptedRandom &) { d.Type(0, "12"); }},
                      Flow{"BaseChangeInMidExercise",
                           [](DrillHarness &d, ScriptedRandom &r) {
                               d.Type(0, "1");
                               d.Type(1, "2");
                               d.Type(2, "1");
                               r.Add({1, 0, 1, 1, 0, 1, 1, 1});
                               d.SelectItem(0);
                           }}),
    [](const auto &instance) { return std::string(instance.param.name); });

} // namespace
} // namespace velorim::testing
