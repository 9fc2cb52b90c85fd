// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's link to one exercise: which values set it, why the others are
// refused and what the learner reads then, and the exercise it sets first.

#include "TeacherLink.h"

#include "DrillHarness.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace velorim::testing {
namespace {

using Fault = LinkRefusal::Fault;

struct LinkCase {
    const char *name;
    const char *base;
    const char *minuend;
    const char *subtrahend;
    std::variant<AskedExercise, Fault> read;
};

class ReadTeacherLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReadTeacherLinkTest, SetsTheExerciseOrSaysWhyNot)
{
    const LinkCase &c = GetParam();

    const std::variant<AskedExercise, LinkRefusal> read = ReadTeacherLink(c.base, c.minuend, c.subtrahend);

    if (const auto *asked = std::get_if<AskedExercise>(&c.read)) {
        EXPECT_EQ(std::get<AskedExercise>(read), *asked);
    } else {
        ASSERT_TRUE(std::holds_alternative<LinkRefusal>(read));
        EXPECT_EQ(std::get<LinkRefusal>(read).fault, std::get<Fault>(c.read));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, ReadTeacherLinkTest,
    ::testing::Values(
        LinkCase{"BaseFive", "5", "2013", "1042", AskedExercise{5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}}},
        LinkCase{"ShortNumbersFillFromTheUnits", "10", "507", "9", AskedExercise{10, {{0, 5, 0, 7}}, {{0, 0, 0, 9}}}},
        LinkCase{"LeadingZerosAsTheBlankBoxes", "2", "0001101", "00", AskedExercise{2, {{1, 1, 0, 1}}, {{0, 0, 0, 0}}}},
        LinkCase{"EqualNumbers", "3", "2102", "2102", AskedExercise{3, {{2, 1, 0, 2}}, {{2, 1, 0, 2}}}},
        LinkCase{"HighestDigitOfTheBase", "9", "8888", "8888", AskedExercise{9, {{8, 8, 8, 8}}, {{8, 8, 8, 8}}}},
        LinkCase{"BaseMissing", "", "12", "3", Fault::Unreadable},
        LinkCase{"BaseOne", "1", "0", "0", Fault::Unreadable},
        LinkCase{"BaseEleven", "11", "12", "3", Fault::Unreadable},
        LinkCase{"BaseWithALeadingZero", "05", "12", "3", Fault::Unreadable},
        LinkCase{"NumberMissing", "10", "12", "", Fault::Unreadable},
        LinkCase{"Sign", "10", "-12", "3", Fault::Unreadable}, LinkCase{"Space", "10", "1 2", "3", Fault::Unreadable},
        LinkCase{"Letter", "10", "12", "a", Fault::Unreadable},
        LinkCase{"DigitOfTheBase", "5", "1250", "13", Fault::DigitNotInBase},
        LinkCase{"DigitAboveTheBaseInTheSubtrahend", "2", "1", "9", Fault::DigitNotInBase},
        LinkCase{"FiveDigits", "10", "12345", "1", Fault::TooManyDigits},
        LinkCase{"MinuendSmaller", "10", "99", "100", Fault::MinuendSmaller},
        LinkCase{"MinuendSmallerInItsBase", "2", "111", "1000", Fault::MinuendSmaller}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(ReadTeacherLink, TellsTheLearnerWhyAndThatAnotherExerciseFollows)
{
    const auto note = [](const char *base, const char *minuend, const char *subtrahend) {
        return std::get<LinkRefusal>(ReadTeacherLink(base, minuend, subtrahend)).note;
    };
    EXPECT_EQ(note("12", "1", "1"), "Príklad z odkazu sa nedá prečítať: odkaz má mať sústavu od 2 do 10 a dve čísla "
                                    "zapísané číslicami. Tu je iný príklad.");
    EXPECT_EQ(note("5", "75", "1"),
              "Príklad z odkazu sa nedá vypočítať: číslica 7 v tejto sústave nie je, sú v nej len "
              "číslice od 0 do 4. Tu je iný príklad.");
    EXPECT_EQ(note("10", "10000", "1"),
              "Príklad z odkazu sa nedá vypočítať: číslo môže mať najviac štyri číslice. Tu je iný príklad.");
    EXPECT_EQ(note("10", "1", "2"),
              "Príklad z odkazu sa nedá vypočítať: prvé číslo je menšie ako druhé. Tu je iný príklad.");
}

TEST(TeacherLinkStart, ShowsTheAskedExerciseFirstAndDrawsTheNextOnes)
{
    // Base 5 is item 3. After the asked 2013 - 1042, the next exercise is drawn.
    ScriptedRandom random{4, 4, 4, 4, 0, 0, 0, 1};
    DrillHarness drill(FakeView::Reports::Immediately, random);
    drill.view.itemIndex = 3;

    drill.outcomes.push_back(drill.events.Start({AskedExercise{5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}}}));

    EXPECT_EQ(drill.state.Minuend, (ThousandsFirst{{2, 0, 1, 3}}));
    EXPECT_EQ(drill.state.Subtrahend, (ThousandsFirst{{1, 0, 4, 2}}));
    EXPECT_EQ(drill.BoxText(1), "2");
    EXPECT_EQ(drill.BoxText(8), "2");
    EXPECT_EQ(drill.outcomes.back().kind, Outcome::Kind::FreshExercise);
    EXPECT_NE(drill.outcomes.back().sentence.find("2 0 1 3"), std::string::npos) << drill.outcomes.back().sentence;

    // 2013 - 1042 = 421 in base 5, typed units first.
    const std::array<const char *, kOrders> digits{"1", "2", "4", "0"};
    for (int order = 0; order < kOrders; ++order)
        drill.Type(order, digits[order]);
    EXPECT_EQ(drill.state.Minuend, (ThousandsFirst{{4, 4, 4, 4}}));
    EXPECT_EQ(drill.state.Subtrahend, (ThousandsFirst{{0, 0, 0, 1}}));
}

// A link to the exercise on the screen sets that same exercise again.
TEST(TeacherLinkQuery, WritesTheNumbersAsTheBoxesShowThemAndReadsBackAsTheSameExercise)
{
    struct Shown {
        AskedExercise exercise;
        const char *query;
    };
    for (const Shown &shown : {Shown{{5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}}, "base=5&minuend=2013&subtrahend=1042"},
                               Shown{{10, {{0, 5, 0, 7}}, {{0, 0, 0, 0}}}, "base=10&minuend=507&subtrahend=0"},
                               Shown{{2, {{0, 0, 0, 1}}, {{0, 0, 0, 1}}}, "base=2&minuend=1&subtrahend=1"}}) {
        ExerciseState state;
        state.Base = shown.exercise.base;
        state.Minuend = shown.exercise.minuend;
        state.Subtrahend = shown.exercise.subtrahend;

        const std::string query = TeacherLinkQuery(state);

        EXPECT_EQ(query, shown.query);
        const auto value = [&query](std::string_view name) {
            const std::size_t start = query.find(std::string(name) + "=") + name.size() + 1;
            return query.substr(start, query.find('&', start) - start);
        };
        EXPECT_EQ(std::get<AskedExercise>(ReadTeacherLink(value("base"), value("minuend"), value("subtrahend"))),
                  shown.exercise);
    }
}

// ?base= alone, with or without an exercise, selects a base only as a base
// item's value is written.
TEST(ReadLinkBase, ReadsTheBasesAsTheItemsWriteThem)
{
    for (int base = 2; base <= 10; ++base)
        EXPECT_EQ(ReadLinkBase(std::to_string(base)), base);
    for (const char *text : {"", "1", "11", "05", "5 ", "+5", "five", "0x5"})
        EXPECT_EQ(ReadLinkBase(text), std::nullopt) << text;
}

} // namespace
} // namespace velorim::testing
