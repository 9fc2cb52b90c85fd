// SPDX-License-Identifier: GPL-3.0-or-later

// Prints two guidance lines in a language, as a program built from these
// texts and catalogs shows them: the range hint of base 5 and the borrow-in
// line of 1. For the catalogs' round-trip test.
// Usage: show_texts LANGUAGE

#include "Catalogs.h"
#include "Languages.h"
#include "Texts.h"

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace velorim::texts;
    SetCatalogs(CompiledCatalogs());
    if (argc != 2 || !SetLanguage(argv[1])) {
        std::fprintf(stderr, "usage: show_texts LANGUAGE (one of the catalogs')\n");
        return 2;
    }
    std::printf("%s\n%s\n", RangeHint(5).c_str(), BorrowIn(1).c_str());
    return 0;
}
