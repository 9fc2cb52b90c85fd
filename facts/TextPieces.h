// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Languages.h"

#include <array>
#include <string>
#include <string_view>

// What the files of texts build their texts from. Every text passes through
// Tr(context, source), so that xgettext finds them all (facts/po/template.sh),
// each with the comment above it that begins with TRANSLATORS. The context
// names the text's place and role; it is the same in every language.
namespace velorim::texts::pieces {

inline std::string_view Tr(std::string_view context, std::string_view source)
{
    return Translated(context, source);
}

inline std::string Number(int value)
{
    return std::to_string(value);
}

template <std::size_t N> std::string_view Pick(const std::array<std::string_view, N> &texts, int index)
{
    return texts.at(static_cast<std::size_t>(index));
}

} // namespace velorim::texts::pieces
