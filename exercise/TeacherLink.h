// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velorim {

// An exercise that a teacher's link sets: ?base=B&minuend=M&subtrahend=S, or
// one entry of a set, each number written in base B as its boxes show it.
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
inline constexpr std::string_view kLinkSet = "set";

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

// A teacher's set, ?base=B&set=M-S,M-S,...: the exercises of its good entries
// in the link's order, at most kMostSetExercises (TeacherSet.h), and what was
// wrong with the others, told in one note that is empty when nothing was.
struct AskedSet {
    struct Refused {
        int place; // the entry's place in the set, counted from 1
        LinkRefusal::Fault fault;
        friend bool operator==(const Refused &, const Refused &) = default;
    };

    std::vector<AskedExercise> exercises;
    std::vector<Refused> refused;
    bool baseUnreadable = false; // no base from 2 to 10, so no entry is read
    bool cut = false;            // the entries past the most that a set holds were left out
    std::string note;

    friend bool operator==(const AskedSet &, const AskedSet &) = default;
};

// The set's two values as the address gives them.
AskedSet ReadTeacherSet(std::string_view base, std::string_view set);

// The query of a link to these exercises of `base`, in their order:
// "base=5&set=2013-1042,4303-1244", each number as its boxes show it.
std::string TeacherSetQuery(std::int32_t base, std::span<const AskedExercise> exercises);

} // namespace velorim
