// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: a teacher's set's two values, the input split at its first
// '&' (base, set), read by the drill. Every exercise it sets must be one the
// drill can give, at most as many as a set holds, shown in the link's order;
// every entry not set must be named in the note, which says nothing when all
// is well; and the set's own link must read back as the same exercises.

#include "AskedChecks.h"
#include "TeacherLink.h"
#include "TeacherSet.h"

#include <string>
#include <string_view>

namespace velorim::fuzz {
namespace {

void RequireSetRead(std::string_view base, std::string_view set)
{
    const AskedSet read = ReadTeacherSet(base, set);
    if (read.exercises.size() > static_cast<std::size_t>(kMostSetExercises))
        Fail("more exercises than a set holds: " + std::to_string(read.exercises.size()));
    if (read.baseUnreadable && !(read.exercises.empty() && read.refused.empty()))
        Fail("entries read in a base that could not be read");
    const std::size_t judged = read.exercises.size() + read.refused.size();
    if (!read.baseUnreadable && (judged == 0 || judged > static_cast<std::size_t>(kMostSetExercises)))
        Fail("entries judged: " + std::to_string(judged));
    int place = 0;
    for (const AskedSet::Refused &refused : read.refused) {
        if (refused.place <= place || refused.place > static_cast<int>(judged))
            Fail("an entry refused out of its place: " + std::to_string(refused.place));
        place = refused.place;
    }
    if (read.note.empty() != (read.refused.empty() && !read.cut && !read.baseUnreadable))
        Fail(read.note.empty() ? "a set with a fault and no note" : "a note on a set without a fault: " + read.note);
    for (const AskedExercise &asked : read.exercises) {
        RequireGivable(asked);
        if (asked.base != read.exercises.front().base)
            Fail("a set in two bases");
    }
    RequireShownInTurn(read.exercises);
    if (read.exercises.empty())
        return;
    const std::string query = TeacherSetQuery(read.exercises.front().base, read.exercises);
    const std::size_t setAt = query.find("&set=");
    const AskedSet again =
        ReadTeacherSet(std::string_view(query).substr(5, setAt - 5), std::string_view(query).substr(setAt + 5));
    if (again.exercises != read.exercises || !again.note.empty())
        Fail("the set's own link reads as another set: " + query);
}

} // namespace
} // namespace velorim::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t end = std::min(input.find('&'), input.size());
    velorim::fuzz::RequireSetRead(input.substr(0, end), input.substr(std::min(end + 1, input.size())));
    return 0;
}
