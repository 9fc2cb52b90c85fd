#pragma once

#include <QFont>

namespace velorim {

// "MS Sans Serif" where it exists, any sans-serif face otherwise, at the
// given character height in pixels.
QFont LayoutFont(int pixelHeight);

inline constexpr int kWindowFontHeight = 11;
inline constexpr int kBoxFontHeight = 16;
inline constexpr int kMinusFontHeight = 23;

} // namespace velorim
