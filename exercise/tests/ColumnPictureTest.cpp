// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnPicture.h"

#include "Catalogs.h"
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
    int place, lenderPlace;
    int top, fromLeft, lentRight, taken, left;
};

class ColumnPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ColumnPictureTest, DrawsEachPartOfTheColumnWithWhatADotIsWorth)
{
    const PictureCase &c = GetParam();
    const ColumnPicture picture = DrawColumn(Worked(c.base, c.minuend, c.subtrahend), c.order);

    EXPECT_EQ(picture.base, c.base);
    EXPECT_EQ(picture.order, c.order);
    EXPECT_EQ(std::vector({picture.place, picture.lenderPlace}), std::vector({c.place, c.lenderPlace}));
    EXPECT_EQ(std::vector({picture.top, picture.fromLeft, picture.lentRight, picture.taken, picture.left}),
              std::vector({c.top, c.fromLeft, c.lentRight, c.taken, c.left}));
}

// Digits thousands first: in 2013 - 1042 (base 5) the units lend nothing, the
// tens borrow, and the hundreds both lend to the tens and borrow. A column that
// borrows names what a dot of the column on its left is worth.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnPictureTest,
    ::testing::Values(
        PictureCase{"Base5UnitsPlain", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 0, 1, 0, 3, 0, 0, 2, 1},
        PictureCase{"Base5TensBorrow", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 1, 5, 25, 1, 5, 0, 4, 2},
        PictureCase{"Base5HundredsLendAndBorrow", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 2, 25, 125, 0, 5, 1, 0, 4},
        PictureCase{"Base5ThousandsLend", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, 3, 125, 0, 2, 0, 1, 1, 0},
        PictureCase{"Base2UnitsBorrow", 2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, 0, 1, 2, 0, 2, 0, 1, 1},
        PictureCase{"Base2TensLendAndBorrow", 2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, 1, 2, 4, 0, 2, 1, 0, 1},
        PictureCase{"Base8HundredsBorrow", 8, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, 2, 64, 512, 0, 8, 1, 0, 7},
        PictureCase{"Base10TensLendNoBorrow", 10, {{0, 0, 5, 0}}, {{0, 0, 2, 1}}, 1, 10, 0, 5, 0, 1, 2, 2},
        PictureCase{"Base10WidestColumn", 10, {{0, 1, 9, 0}}, {{0, 0, 9, 9}}, 1, 10, 100, 9, 10, 1, 9, 9},
        PictureCase{"Base10EqualDigitsNothingLeft", 10, {{0, 0, 0, 7}}, {{0, 0, 0, 7}}, 0, 1, 0, 7, 0, 0, 7, 0}),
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
                                          "Každá bodka v tomto ráde má hodnotu 1. "
                                          "Dolu je číslica 2, toľko bodiek odoberieme. "
                                          "Spočítame bodky, ktoré zostali: to je správna číslica 1, "
                                          "lebo 3 mínus 2 rovná sa 1.");
    EXPECT_EQ(DrawColumn(state, 2).words,
              "V druhom ráde je hore číslica 0, toľko bodiek nakreslíme. Každá bodka v tomto ráde má hodnotu 25. "
              "Hore je bodiek menej, ako odoberáme, a tak sa sem prenesie jedna bodka z vyššieho rádu. Tam má "
              "hodnotu 125, a keďže 125 je 5 krát 25, rozmení sa tu na toľko bodiek, koľko je základ sústavy: 5. "
              "Z nižšieho rádu sa prenáša 1: jednu bodku tohto rádu dostal nižší rád. Dolu je číslica 0, toľko "
              "bodiek odoberieme. Spočítame bodky, ktoré zostali: to je správna číslica 4, lebo 5 plus 0 mínus 0 "
              "mínus 1 rovná sa 4.");
}

// Before a digit of the column is tried, the words ask the learner to count and give neither the digit nor the
// arithmetic.
TEST(ColumnPicture, BeforeADigitIsTriedInvitesCountingAndNamesNoDigit)
{
    const ExerciseState state = Worked(5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}});
    const std::string words = DrawColumn(state, 1, false).words;
    EXPECT_EQ(words.substr(words.rfind(". ") + 2),
              "Spočítaj bodky, ktoré zostanú: koľko ich je, taká je správna číslica.");
    EXPECT_EQ(words.find("rovná sa"), std::string::npos);
    EXPECT_EQ(DrawColumn(state, 1, false).top, DrawColumn(state, 1).top);
}

// Each number as its boxes show it, read by place value in base ten.
TEST(ColumnPicture, ReadsBothNumbersByPlaceValue)
{
    EXPECT_EQ(DrawColumn(Worked(5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}), 0).numbers,
              "2013₅ = 2·125 + 0·25 + 1·5 + 3·1 = 258\n1042₅ = 1·125 + 0·25 + 4·5 + 2·1 = 147");
    EXPECT_EQ(DrawColumn(Worked(10, {{0, 1, 9, 0}}, {{0, 0, 0, 0}}), 0).numbers,
              "190₁₀ = 1·100 + 9·10 + 0·1 = 190\n0₁₀ = 0·1 = 0");
    texts::SetCatalogs(texts::CompiledCatalogs());
    const texts::ShownIn english("en");
    EXPECT_EQ(DrawColumn(Worked(2, {{1, 0, 0, 0}}, {{0, 0, 1, 1}}), 0).numbers,
              "1000₂ = 1×8 + 0×4 + 0×2 + 0×1 = 8\n11₂ = 1×2 + 1×1 = 3");
}

// Heard, each number is said digit by digit, and its terms and signs in words.
TEST(ColumnPicture, SaysBothNumbersByPlaceValueInWords)
{
    EXPECT_EQ(DrawColumn(Worked(5, {{2, 0, 1, 3}}, {{0, 0, 0, 4}}), 0).heardNumbers,
              "Číslo 2 0 1 3 je 2 krát 125 plus 0 krát 25 plus 1 krát 5 plus 3 krát 1, spolu 258.\n"
              "Číslo 4 je 4 krát 1, spolu 4.");
}

TEST(ColumnPicture, IsToldInTheLanguageShown)
{
    texts::SetCatalogs(texts::CompiledCatalogs());
    const texts::ShownIn english("en");
    EXPECT_EQ(
        DrawColumn(Worked(2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}), 1).words,
        "In the second column the top digit is 0, so we draw that many dots. "
        "Each dot in this column is worth 2. "
        "There are fewer dots on top than we take away, so this column borrows one dot from the column on the "
        "left. There it is worth 4, and since 4 is 2 times 2, here it becomes as many dots as the base: 2. "
        "The column on the right borrowed 1 from this one: one dot of this column went to the column on the "
        "right. The bottom digit is 0, so we take away that many dots. "
        "We count the dots that remain: that is the correct digit, 1, because 2 plus 0 minus 0 minus 1 equals 1.");
}

struct ShownStep {
    Outcome::Kind kind;
    int order;
    bool toggled; // the learner's control, after the outcome
    bool shown;
    int shownOrder;
    bool tried;
};

TEST(ColumnPictureShown, FollowsTheDrillAndTheLearnersControl)
{
    using Kind = Outcome::Kind;
    const ShownStep steps[] = {
        {Kind::FreshExercise, 0, false, false, 0, false},
        {Kind::Reminder, 0, true, true, 0, false},     // looked at before trying
        {Kind::RightDigit, 0, false, false, 1, false}, // the column is done
        {Kind::WrongDigit, 1, false, true, 1, true},   // shown unasked
        {Kind::RejectedText, 1, false, true, 1, true}, // a letter changes nothing
        {Kind::Reminder, 1, false, true, 1, true},     // nor does coming back to the box
        {Kind::WrongDigit, 1, true, false, 1, true},   // hidden by the learner
        {Kind::WrongDigit, 1, false, true, 1, true},   // the next wrong digit shows it again
        {Kind::RightDigit, 1, false, false, 2, false},
        {Kind::RejectedText, 2, true, true, 2, false},
        {Kind::WrongDigit, 2, false, true, 2, true},
        {Kind::FreshExercise, 3, false, false, 0, false}, // the last digit brings a new exercise
    };
    ColumnPictureShown picture;
    for (const ShownStep &step : steps) {
        picture.Follow(step.kind, step.order);
        if (step.toggled)
            picture.Toggle();
        EXPECT_EQ(picture.Shown(), step.shown) << static_cast<int>(step.kind) << " in order " << step.order;
        EXPECT_EQ(picture.Order(), step.shownOrder) << static_cast<int>(step.kind) << " in order " << step.order;
        EXPECT_EQ(picture.Tried(), step.tried) << static_cast<int>(step.kind) << " in order " << step.order;
    }
}

} // namespace
} // namespace velorim
