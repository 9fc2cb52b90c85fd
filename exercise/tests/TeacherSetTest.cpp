// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set of exercises by link: which entries it sets and in which
// order, why the others are left out and what the learner reads then, the
// link to a set, and the drill going through the set before drawn exercises.

#include "TeacherLink.h"

#include "DrillHarness.h"
#include "ScriptedRandom.h"
#include "TeacherSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velorim::testing {
namespace {

using Fault = LinkRefusal::Fault;
using Refused = AskedSet::Refused;

struct SetCase {
    const char *name;
    const char *base;
    std::string set;
    std::vector<AskedExercise> exercises;
    std::vector<Refused> refused = {};
    bool baseUnreadable = false;
    bool cut = false;
};

// `count` entries "1-1" in base 2, joined as a link writes them.
std::string Ones(int count)
{
    std::string set;
    for (int i = 0; i < count; ++i)
        set += i == 0 ? "1-1" : ",1-1";
    return set;
}

const AskedExercise kOne{2, {{0, 0, 0, 1}}, {{0, 0, 0, 1}}};

class ReadTeacherSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(ReadTeacherSetTest, SetsTheGoodEntriesInTheirOrderAndNamesTheOthers)
{
    const SetCase &c = GetParam();

    const AskedSet read = ReadTeacherSet(c.base, c.set);

    EXPECT_EQ(read.exercises, c.exercises);
    EXPECT_EQ(read.refused, c.refused);
    EXPECT_EQ(read.baseUnreadable, c.baseUnreadable);
    EXPECT_EQ(read.cut, c.cut);
    EXPECT_EQ(read.note.empty(), c.refused.empty() && !c.baseUnreadable && !c.cut) << read.note;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ReadTeacherSetTest,
    ::testing::Values(
        SetCase{"OneEntry", "5", "2013-1042", {{5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}}}},
        SetCase{"EntriesInTheirOrder",
                "10",
                "4003-1234,507-9,0-0",
                {{10, {{4, 0, 0, 3}}, {{1, 2, 3, 4}}}, {10, {{0, 5, 0, 7}}, {{0, 0, 0, 9}}}, {10, {}, {}}}},
        SetCase{"LeadingZerosAsTheBlankBoxes", "2", "0001101-00", {{2, {{1, 1, 0, 1}}, {{0, 0, 0, 0}}}}},
        SetCase{"AsManyAsASetHolds", "2", Ones(kMostSetExercises), std::vector<AskedExercise>(kMostSetExercises, kOne)},
        SetCase{"OneTooMany",
                "2",
                Ones(kMostSetExercises + 1),
                std::vector<AskedExercise>(kMostSetExercises, kOne),
                {},
                false,
                true},
        SetCase{"ATrailingCommaPastTheMost",
                "2",
                Ones(kMostSetExercises) + ",",
                std::vector<AskedExercise>(kMostSetExercises, kOne),
                {},
                false,
                true},
        SetCase{"BadEntriesLeftOutTheOthersKept",
                "5",
                "2013-1042,75-1,12341-1,1-2,3-1",
                {{5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}}, {5, {{0, 0, 0, 3}}, {{0, 0, 0, 1}}}},
                {{2, Fault::DigitNotInBase}, {3, Fault::TooManyDigits}, {4, Fault::MinuendSmaller}}},
        SetCase{"NoEntryGood", "10", "1-2,x", {}, {{1, Fault::MinuendSmaller}, {2, Fault::Unreadable}}},
        SetCase{"EmptySet", "10", "", {}, {{1, Fault::Unreadable}}},
        SetCase{"EmptyEntry",
                "10",
                "5-3,,4-4",
                {{10, {{0, 0, 0, 5}}, {{0, 0, 0, 3}}}, {10, {{0, 0, 0, 4}}, {{0, 0, 0, 4}}}},
                {{2, Fault::Unreadable}}},
        SetCase{"NoMinus", "10", "53", {}, {{1, Fault::Unreadable}}},
        SetCase{"TwoMinuses", "10", "9-3-1", {}, {{1, Fault::Unreadable}}},
        SetCase{"NumberMissing", "10", "9-,-3", {}, {{1, Fault::Unreadable}, {2, Fault::Unreadable}}},
        SetCase{"Space", "10", "9 - 3", {}, {{1, Fault::Unreadable}}},
        SetCase{"Sign", "10", "+9-3", {}, {{1, Fault::Unreadable}}},
        SetCase{"DigitOfTheBaseInTheSubtrahend", "2", "1-2", {}, {{1, Fault::DigitNotInBase}}},
        SetCase{"ComparedInItsBase", "2", "111-1000", {}, {{1, Fault::MinuendSmaller}}},
        SetCase{"BaseMissing", "", "9-3", {}, {}, true}, SetCase{"BaseEleven", "11", "9-3", {}, {}, true},
        SetCase{"BaseWithALeadingZero", "05", "4-3", {}, {}, true},
        SetCase{"TooManyAndBadOnes",
                "2",
                "1-11," + Ones(kMostSetExercises),
                std::vector<AskedExercise>(kMostSetExercises - 1, kOne),
                {{1, Fault::MinuendSmaller}},
                false,
                true}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(ReadTeacherSet, TellsWhatIsWrongAndWhatTheLearnerGetsInstead)
{
    const auto note = [](const char *base, const std::string &set) { return ReadTeacherSet(base, set).note; };
    EXPECT_EQ(note("5", "2013-1042,75-1"),
              "Príklad 2 zo sady sa nedá vypočítať: číslica 7 v tejto sústave nie je, sú v nej len číslice od 0 "
              "do 4. Ostatné príklady sady sú tu.");
    EXPECT_EQ(note("10", "1-2,1234x-1"),
              "Príklad 1 zo sady sa nedá vypočítať: prvé číslo je menšie ako druhé. Príklad 2 zo sady sa nedá "
              "prečítať: má mať dve čísla zapísané číslicami a medzi nimi znamienko mínus. Tu je iný príklad.");
    EXPECT_EQ(note("10", "12345-1,1-1"), "Príklad 1 zo sady sa nedá vypočítať: číslo môže mať najviac štyri "
                                         "číslice. Ostatné príklady sady sú tu.");
    EXPECT_EQ(note("2", Ones(kMostSetExercises + 5)), "Sada môže mať najviac 20 príkladov, ďalšie sa vynechajú.");
    EXPECT_EQ(note("1", "1-1"), "Sada príkladov z odkazu sa nedá prečítať: odkaz má mať sústavu od 2 do 10. Tu je "
                                "iný príklad.");
}

TEST(TeacherSetQuery, WritesTheEntriesAsTheBoxesShowThemAndReadsBackAsTheSameSet)
{
    const std::vector<AskedExercise> set{
        {5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}}, {5, {{0, 0, 4, 0}}, {{0, 0, 0, 0}}}, {5, {{0, 0, 0, 1}}, {{0, 0, 0, 1}}}};

    const std::string query = TeacherSetQuery(5, set);

    EXPECT_EQ(query, "base=5&set=2013-1042,40-0,1-1");
    const std::size_t set_at = query.find("&set=");
    const AskedSet read = ReadTeacherSet(query.substr(5, set_at - 5), query.substr(set_at + 5));
    EXPECT_EQ(read.exercises, set);
    EXPECT_EQ(read.note, "");
}

// The numbers that the operand boxes show, thousands first.
std::vector<std::string> ShownRows(const DrillHarness &drill)
{
    std::string top, bottom;
    for (int box = 1; box <= 4; ++box) {
        top += drill.BoxText(box);
        bottom += drill.BoxText(box + 4);
    }
    return {top, bottom};
}

// The right digits of the exercise on the screen, typed from the units.
void Complete(DrillHarness &drill)
{
    for (int order = 0; order < kOrders; ++order)
        drill.Type(order, std::to_string(drill.RightDigitOf(order)));
}

TEST(TeacherSetStart, GivesTheSetsExercisesInTheirOrderEachAfterTheRightThousandsDigitThenDrawnOnes)
{
    // Base 5 is item 3. After the set, 4444 - 0001 is drawn.
    ScriptedRandom random{4, 4, 4, 4, 0, 0, 0, 1};
    DrillHarness drill(FakeView::Reports::Immediately, random);
    drill.view.itemIndex = 3;
    const AskedSet set = ReadTeacherSet("5", "2013-1042,40-0,1-1");

    drill.outcomes.push_back(drill.events.Start(set.exercises));

    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"2013", "1042"}));
    EXPECT_EQ(drill.outcomes.back().kind, Outcome::Kind::FreshExercise);
    Complete(drill);
    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"40", "0"}));
    EXPECT_NE(drill.outcomes.back().sentence.find("4 0 mínus 0."), std::string::npos) << drill.outcomes.back().sentence;
    // A wrong digit keeps the exercise.
    drill.Type(0, "3");
    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"40", "0"}));
    Complete(drill);
    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"1", "1"}));
    Complete(drill);
    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"4444", "1"}));
    EXPECT_EQ(random.seedings, 1);
}

TEST(TeacherSetStart, AnotherBaseLeavesTheSet)
{
    // In base 2, item 0: 1111 - 0, then 1010 - 1.
    ScriptedRandom random{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1};
    DrillHarness drill(FakeView::Reports::Immediately, random);
    drill.view.itemIndex = 3;
    drill.outcomes.push_back(drill.events.Start(ReadTeacherSet("5", "2013-1042,40-0").exercises));

    drill.SelectItem(0);
    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"1111", "0"}));
    Complete(drill);
    EXPECT_EQ(ShownRows(drill), (std::vector<std::string>{"1010", "1"}));
}

} // namespace
} // namespace velorim::testing
