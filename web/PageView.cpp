// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageView.h"

#include "PageImports.h"

#include <cstdint>

namespace velorim {

void PageView::SetText(int box, std::string_view text)
{
    PageSetText(box, text.data(), text.size());
}

std::string PageView::Text(int box) const
{
    std::string text(PageTextSize(box), '\0');
    PageCopyText(box, text.data(), text.size());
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
