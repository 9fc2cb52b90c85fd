// SPDX-License-Identifier: GPL-3.0-or-later

#include "Languages.h"
#include "Catalogs.h"
#include "Texts.h"

#include <gtest/gtest.h>

namespace velorim::texts {
namespace {

// A page in one language names every other language in itself, and then goes
// on in its own.
TEST(ShownIn, ShowsTheTextsInItsLanguageAndThenInTheOneBefore)
{
    SetCatalogs(CompiledCatalogs());
    const std::vector<std::string_view> languages = Languages();
    ASSERT_GE(languages.size(), 2U) << "the program carries catalogs";
    const std::string_view other = languages.back();
    {
        const ShownIn page(kOwnLanguage);
        const std::string_view own = WindowCaption();
        const std::string_view ownName = LanguageName();
        {
            const ShownIn named(other);
            EXPECT_EQ(Language(), other);
            EXPECT_NE(LanguageName(), ownName);
        }
        EXPECT_EQ(Language(), kOwnLanguage);
        EXPECT_EQ(LanguageName(), ownName);
        EXPECT_EQ(WindowCaption(), own);
    }
    EXPECT_EQ(Language(), kOwnLanguage);
}

} // namespace
} // namespace velorim::texts
