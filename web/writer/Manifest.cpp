// SPDX-License-Identifier: GPL-3.0-or-later

// The page's web app manifest, which names the drill as the window does.

#include "JsonString.h"
#include "PageWriter.h"
#include "Texts.h"

#include <cstdio>

namespace velorim::page {

void WriteManifest()
{
    const std::string name = JsonString(texts::WindowCaption());
    std::printf(R"({
    "name": %s,
    "short_name": %s,
    "description": %s,
    "lang": "sk",
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "background_color": "#f0f0f0",
    "theme_color": "#f0f0f0",
    "icons": [
        { "src": "velorim.png", "sizes": "32x32", "type": "image/png" },
        { "src": "velorim-192.png", "sizes": "192x192", "type": "image/png" },
        { "src": "velorim-512.png", "sizes": "512x512", "type": "image/png" }
    ]
}
)",
                name.c_str(), name.c_str(), JsonString(texts::PageDescription()).c_str());
}

} // namespace velorim::page
