// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers and texts that the page's script works with, put before it.

#include "BoxGrid.h"
#include "GuidanceLines.h"
#include "PageWriter.h"

#include <cstdio>

namespace velorim::page {

void WriteScriptConstants()
{
    std::printf("// Written from the shared facts when the page is built.\n");
    std::printf("const kFirstBox = %d;\n", kFirstBox);
    std::printf("const kFirstAnswerBox = %d;\n", kFirstAnswerBox);
    std::printf("const kLastBox = %d;\n", kLastBox);
    std::printf("const kGuidanceLines = %d;\n\n", kGuidanceLines);
    WritePageTexts();
}

} // namespace velorim::page
