// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velorim {

// The exercise that a teacher's link sets first: ?base=B&minuend=M&subtrahend=S,
// each number written in base B as its boxes show it.
struct AskedExercise {
    std::int32_t base = 0;
    ThousandsFirst minuend;
    ThousandsFirst subtrahend;

    friend bool operator==(const AskedExercise &, const AskedExercise &) = default;
};

// Why a link sets no exercise, and the note that tells the learner so.
struct LinkRefusal {
    enum class Fault {
        Unreadable,     // no base from 2 to 10, a number missing, or a sign that is no digit
        DigitNotInBase, // a digit as large as the base, or larger
        TooManyDigits,  // a number of more than four digits
        MinuendSmaller, // the result would be below zero
    };

    Fault fault;
    std::string note;

    friend bool operator==(const LinkRefusal &, const LinkRefusal &) = default;
};

// The names of a teacher's link's values in its query.
inline constexpr std::string_view kLinkBase = "base";
inline constexpr std::string_view kLinkMinuend = "minuend";
inline constexpr std::string_view kLinkSubtrahend = "subtrahend";

// The base that a link's ?base= asks for, written as a base item's value is,
// "2" to "10", with or without an exercise; none for any other text.
std::optional<int> ReadLinkBase(std::string_view base);

// The link's three values as the address gives them. Leading zeros are allowed,
// as the boxes leave them blank.
std::variant<AskedExercise, LinkRefusal> ReadTeacherLink(std::string_view base, std::string_view minuend,
                                                         std::string_view subtrahend);

// The same three values for the exercise in `state`, as a link's query:
// "base=5&minuend=2013&subtrahend=1042", each number as its boxes show it.
std::string TeacherLinkQuery(const ExerciseState &state);

} // namespace velorim
