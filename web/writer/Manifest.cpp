// SPDX-License-Identifier: GPL-3.0-or-later

// The page's web app manifest in its language: the drill under the window's
// name, its icons, and pictures of it on a phone and on a desktop for the
// browser's offer to install it. Every language's page is the same app, which
// opens at the site's address and so in the language chosen last.

#include "Json.h"
#include "Languages.h"
#include "LayoutTable.h"
#include "PageWriter.h"
#include "Texts.h"

#include <cstdio>

namespace velorim::page {

void WriteManifest(std::string_view language)
{
    const texts::ShownIn shown(language);
    std::printf(R"({
    "id": "./",
    "name": %s,
    "short_name": %s,
    "description": %s,
    "lang": %s,
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "background_color": %s,
    "theme_color": %s,
    "icons": [
        { "src": "%s", "sizes": "32x32", "type": "image/png" },
        { "src": "%s", "sizes": "192x192", "type": "image/png" },
        { "src": "%s", "sizes": "512x512", "type": "image/png" },
        { "src": "%s", "sizes": "512x512", "type": "image/png", "purpose": "maskable" }
    ],
    "screenshots": [
        { "src": "%s", "sizes": "390x844", "type": "image/png", "form_factor": "narrow" },
        { "src": "%s", "sizes": "1280x800", "type": "image/png", "form_factor": "wide" }
    ]
}
)",
                JsonString(texts::PageTitle()).c_str(), JsonString(texts::WindowCaption()).c_str(),
                JsonString(texts::PageDescription()).c_str(), JsonString(texts::Language()).c_str(),
                JsonString(layout::kFaceColour).c_str(), JsonString(layout::kFaceColour).c_str(), kPageIcon.data(),
                kInstallFiles[0].data(), kInstallFiles[1].data(), kInstallFiles[2].data(), kInstallFiles[3].data(),
                kInstallFiles[4].data());
}

} // namespace velorim::page
