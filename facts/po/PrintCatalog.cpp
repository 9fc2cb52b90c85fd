// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the catalog of one language as the program holds it, in the PO
// format, so that a test can hold it against the catalog's PO file.
// Usage: print_catalog LANGUAGE

#include "Catalogs.h"
#include "JsonString.h"

#include <cstdio>
#include <string_view>

int main(int argc, char **argv)
{
    using namespace velorim::texts;
    const std::string_view language = argc == 2 ? argv[1] : "";
    for (const Catalog &catalog : Catalogs()) {
        if (catalog.language != language)
            continue;
        std::printf("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
        // The texts hold no line breaks, so PO's escapes are JSON's.
        for (const Translation &entry : catalog.translations)
            std::printf("msgid %s\nmsgstr %s\n\n", velorim::JsonString(entry.source).c_str(),
                        velorim::JsonString(entry.translated).c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: %s LANGUAGE (a language of facts/po/LINGUAS)\n", argv[0]);
    return 2;
}
