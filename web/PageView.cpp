// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageView.h"

#include <emscripten.h>

#include <cstdint>

// The page's script hands itself to the module as Module.page.
// clang-format off
EM_JS(void, PageSetText, (int box, const char *text, std::size_t size), {
    Module.page.setText(box, UTF8ToString(text, size));
});
EM_JS(std::size_t, PageTextSize, (int box), {
    return lengthBytesUTF8(Module.page.text(box));
});
EM_JS(void, PageCopyText, (int box, char *buffer, std::size_t capacity), {
    stringToUTF8(Module.page.text(box), buffer, capacity);
});
EM_JS(void, PageSetEnabled, (int box, bool enabled), {
    Module.page.setEnabled(box, enabled);
});
EM_JS(void, PageSetLine, (int line, const char *text, std::size_t size), {
    Module.page.setLine(line, UTF8ToString(text, size));
});
EM_JS(int, PageItemIndex, (), {
    return Module.page.itemIndex();
});
EM_JS(double, PageClockMilliseconds, (), {
    return performance.timeOrigin + performance.now();
});
// clang-format on

namespace velorim {

void PageView::SetText(int box, std::string_view text)
{
    PageSetText(box, text.data(), text.size());
}

std::string PageView::Text(int box) const
{
    std::string text(PageTextSize(box), '\0');
    // The string's own terminator takes the one that stringToUTF8 writes.
    PageCopyText(box, text.data(), text.size() + 1);
    return text;
}

void PageView::SetEnabled(int box, bool enabled)
{
    PageSetEnabled(box, enabled);
}

void PageView::SetLine(int line, std::string_view text)
{
    PageSetLine(line, text.data(), text.size());
}

int PageView::ItemIndex() const
{
    return PageItemIndex();
}

std::uint64_t PageClockReading()
{
    return static_cast<std::uint64_t>(PageClockMilliseconds() * 1e6);
}

} // namespace velorim
