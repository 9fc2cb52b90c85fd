// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnPicture.h"

#include "ColumnSubtraction.h"
#include "Languages.h"

#include <gtest/gtest.h>

#include <vector>

namespace velorim {
namespace {

ExerciseState Worked(std::int32_t base, ThousandsFirst minuend, ThousandsFirst subtrahend)
{
    ExerciseState state;
    state.Base = base;
    state.Minuend = minuend;
    state.Subtrahend = subtrahend;
    ComputeColumns(state);
    return state;
}

struct PictureCase {
    const char *name;
    std::int32_t base;
    ThousandsFirst minuend;
    ThousandsFirst subtrahend;
    int order;
    int top, fromLeft, lentRight, taken, left;
};

class ColumnPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ColumnPictureTest, DrawsEachPartOfTheColumn)
{
    const PictureCase &c = GetParam();
    const ColumnPicture picture = DrawColumn(Worked(c.base, c.minuend, c.subtrahend), c.order);

    EXPECT_EQ(picture.order, c.order);
    EXPECT_EQ(picture.top, c.top);
    EXPECT_EQ(picture.fromLeft, c.fromLeft);
    EXPECT_EQ(picture.lentRight, c.lentRight);
    EXPECT_EQ(picture.taken, c.taken);
    EXPECT_EQ(picture.left, c.left);
}

// Digits thousands first: in 2013 - 1042 (base 5) the units lend nothing, the
// tens borrow, and the hundreds both lend to the tens and borrow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnPictureTest,
    ::testing::Values(PictureCase{"Base5UnitsPlain", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 0, 3, 0, 0, 2, 1},
                      PictureCase{"Base5TensBorrow", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 1, 1, 5, 0, 4, 2},
                      PictureCase{"Base5HundredsLendAndBorrow", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 2, 0, 5, 1, 0, 4},
                      PictureCase{"Base5ThousandsLend", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 3, 2, 0, 1, 1, 0},
                      PictureCase{"Base2UnitsBorrow", 2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, 0, 0, 2, 0, 1, 1},
                      PictureCase{"Base2TensLendAndBorrow", 2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, 1, 0, 2, 1, 0, 1},
                      PictureCase{"Base10TensLendNoBorrow", 10, {{0, 0, 5, 0}}, {{0, 0, 2, 1}}, 1, 5, 0, 1, 2, 2},
                      PictureCase{"Base10WidestColumn", 10, {{0, 1, 9, 0}}, {{0, 0, 9, 9}}, 1, 9, 10, 1, 9, 9},
                      PictureCase{
                          "Base10EqualDigitsNothingLeft", 10, {{0, 0, 0, 7}}, {{0, 0, 0, 7}}, 0, 7, 0, 0, 7, 0}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(ColumnPicture, IsDrawnBeforeTheDrillHasWorkedTheExercise)
{
    ExerciseState state;
    state.Base = 5;
    state.Minuend = {{2, 0, 1, 3}};
    state.Subtrahend = {{1, 0, 4, 2}};
    const ColumnPicture picture = DrawColumn(state, 1);
    EXPECT_EQ(std::vector({picture.top, picture.fromLeft, picture.lentRight, picture.taken, picture.left}),
              std::vector({1, 5, 0, 4, 2}));
}

// The dots drawn below are those above, and what remains is the right digit,
// for every column of every pair of two-digit numbers in every base.
TEST(ColumnPicture, TheTwoRowsHoldTheSameDotsAndLeaveTheRightDigit)
{
    for (std::int32_t base = 2; base <= 10; ++base) {
        for (std::int32_t minuend = 0; minuend < base * base; ++minuend) {
            for (std::int32_t subtrahend = 0; subtrahend <= minuend; ++subtrahend) {
                const ExerciseState state = Worked(base, {{0, 0, minuend / base, minuend % base}},
                                                   {{0, 0, subtrahend / base, subtrahend % base}});
                for (int order = 0; order < 2; ++order) {
                    const ColumnPicture picture = DrawColumn(state, order);
                    ASSERT_EQ(picture.top + picture.fromLeft, picture.lentRight + picture.taken + picture.left)
                        << base << ": " << minuend << " - " << subtrahend << ", order " << order;
                    ASSERT_EQ(picture.left, state.Difference.ofOrder(order));
                    ASSERT_EQ(picture.fromLeft, state.Borrow.ofOrder(order) * base);
                }
            }
        }
    }
}

TEST(ColumnPicture, TellsOnlyThePartsTheColumnHas)
{
    const ExerciseState state = Worked(5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}});
    EXPECT_EQ(DrawColumn(state, 0).words, "V ráde jednotiek je hore číslica 3, toľko bodiek nakreslíme. "
                                          "Dolu je číslica 2, toľko bodiek odoberieme. "
                                          "Spočítame bodky, ktoré zostali: to je správna číslica 1, "
                                          "lebo 3 mínus 2 rovná sa 1.");
    EXPECT_EQ(DrawColumn(state, 2).words,
              "V 2. ráde je hore číslica 0, toľko bodiek nakreslíme. Rád vľavo nám požičal jednu svoju bodku "
              "a tá sa tu rozmení na toľko bodiek, koľko je základ sústavy: 5. Jednu bodku si z tohto rádu "
              "požičal rád vpravo. Dolu je číslica 0, toľko bodiek odoberieme. Spočítame bodky, ktoré zostali: "
              "to je správna číslica 4, lebo 5 plus 0 mínus 0 mínus 1 rovná sa 4.");
}

TEST(ColumnPicture, IsToldInTheLanguageShown)
{
    const texts::ShownIn english("en");
    EXPECT_EQ(
        DrawColumn(Worked(2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}), 1).words,
        "In the second column the top digit is 0, so we draw that many dots. "
        "The column on the left lent us one of its dots, and here it breaks into as many dots as the base: 2. "
        "The column on the right borrowed one dot from this column. "
        "The bottom digit is 0, so we take away that many dots. "
        "We count the dots that are left: that is the right digit, 1, because 2 plus 0 minus 0 minus 1 equals 1.");
}

struct ShownStep {
    Outcome::Kind kind;
    int order;
    bool toggled; // the learner's control, after the outcome
    bool shown;
    int shownOrder;
};

TEST(ColumnPictureShown, FollowsTheDrillAndTheLearnersControl)
{
    using Kind = Outcome::Kind;
    const ShownStep steps[] = {
        {Kind::FreshExercise, 0, false, false, 0}, {Kind::Reminder, 0, true, true, 0}, // looked at before trying
        {Kind::RightDigit, 0, false, false, 1},                                        // the column is done
        {Kind::WrongDigit, 1, false, true, 1},                                         // shown unasked
        {Kind::RejectedText, 1, false, true, 1},                                       // a letter changes nothing
        {Kind::Reminder, 1, false, true, 1},   // nor does coming back to the box
        {Kind::WrongDigit, 1, true, false, 1}, // hidden by the learner
        {Kind::WrongDigit, 1, false, true, 1}, // the next wrong digit shows it again
        {Kind::RightDigit, 1, false, false, 2},    {Kind::WrongDigit, 2, false, true, 2},
        {Kind::FreshExercise, 3, false, false, 0}, // the last digit brings a new exercise
    };
    ColumnPictureShown picture;
    for (const ShownStep &step : steps) {
        picture.Follow(step.kind, step.order);
        if (step.toggled)
            picture.Toggle();
        EXPECT_EQ(picture.Shown(), step.shown) << static_cast<int>(step.kind) << " in order " << step.order;
        EXPECT_EQ(picture.Order(), step.shownOrder) << static_cast<int>(step.kind) << " in order " << step.order;
    }
}

} // namespace
} // namespace velorim
