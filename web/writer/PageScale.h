// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the page draws the window's arrangement.
namespace velorim::page {

// The page's smallest text, in CSS pixels at the browser's default font size
// of 16: the window's own texts are drawn this high, and all else in proportion.
inline constexpr int kLeastTextPx = 12;
inline constexpr double kDefaultFontPx = 16;

} // namespace velorim::page
