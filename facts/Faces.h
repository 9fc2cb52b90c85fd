// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The faces that the texts are drawn in, and the files in which the fit check
// measures them.
namespace velorim::faces {

struct Face {
    const char *family;
    const char *file;
};

// The layout's own face, where the desktop has it.
inline constexpr const char *kLayoutFamily = "MS Sans Serif";
// The window's face where the layout's is missing: a sans-serif face at the
// same character heights.
inline constexpr Face kWindowSans{"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// The page's heading, the banner's sentence as text.
inline constexpr Face kHeadingSerif{"Liberation Serif",
                                    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"};

} // namespace velorim::faces
