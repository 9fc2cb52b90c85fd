// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

// The languages the texts are shown in. Slovak, in which they are written, is
// the program's own; the others come from the translation catalogs.
namespace velorim::texts {

inline constexpr std::string_view kOwnLanguage = "sk";

// Slovak first, then the catalogs' languages; each as its code, such as "en".
std::vector<std::string_view> Languages();
// From now on every text is in `language`, if it is one of Languages();
// otherwise nothing changes and the answer is false.
bool SetLanguage(std::string_view language);
std::string_view Language();

// Every text in `language`, one of Languages(), while this lives; then in the
// language before it. What is written in one language takes it as a value and
// shows its texts through this, instead of switching the language by hand.
class ShownIn {
public:
    explicit ShownIn(std::string_view language);
    ~ShownIn();
    ShownIn(const ShownIn &) = delete;
    ShownIn &operator=(const ShownIn &) = delete;

private:
    std::string_view previous_;
};

// `source`, the Slovak text of `context`, in the current language: its
// translation where the catalog has a usable one, else `source` itself.
std::string_view Translated(std::string_view context, std::string_view source);

} // namespace velorim::texts
