// SPDX-License-Identifier: GPL-3.0-or-later

// Writes one part of the web site from the shared facts; run under node when
// the site is built:
//   page_writer languages                the languages, one a line, each with
//                                        the files of its page and manifest
//   page_writer page LANGUAGE TEMPLATE   the page in a language
//   page_writer manifest LANGUAGE        its web app manifest
//   page_writer style TEMPLATE           the style sheet
//   page_writer facts                    what the tests check the pages against
//   page_writer base64 FILE              the file's bytes in base64
//   page_writer install-files            the manifest's icons and pictures, one a line
//   page_writer page-icon                the page's own icon
//   page_writer teacher-module           the file of the teacher's module

#include "PageWriter.h"
#include "PageTexts.h"
#include "PageValues.h"

#include "Catalogs.h"
#include "Languages.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace velorim::page {

void WritePage(std::string_view language, std::string_view pageTemplate)
{
    const texts::ShownIn shown(language);
    std::fputs(PutTexts(Fill(pageTemplate, PageValues(language)), PageTexts()).c_str(), stdout);
}

} // namespace velorim::page

namespace {

std::string Contents(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        velorim::page::Fail(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The language asked for, one that the texts have.
std::string_view KnownLanguage(const char *language)
{
    for (std::string_view known : velorim::texts::Languages()) {
        if (known == language)
            return known;
    }
    velorim::page::Fail(std::string("there is no catalog of ") + language);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace velorim::page;
    // The site has a page in every language of facts/po/.
    velorim::texts::SetCatalogs(velorim::texts::CompiledCatalogs());
    const std::string_view part = argc > 1 ? argv[1] : "";
    if (part == "languages" && argc == 2) {
        // The program's own language first, with the files of its page and manifest.
        for (std::string_view language : velorim::texts::Languages()) {
            std::printf("%.*s %s %s\n", static_cast<int>(language.size()), language.data(), PageFile(language).c_str(),
                        ManifestFile(language).c_str());
        }
    } else if (part == "page" && argc == 4) {
        WritePage(KnownLanguage(argv[2]), Contents(argv[3]));
    } else if (part == "manifest" && argc == 3) {
        WriteManifest(KnownLanguage(argv[2]));
    } else if (part == "style" && argc == 3) {
        WriteStyleSheet(Contents(argv[2]));
    } else if (part == "sheet-style" && argc == 3) {
        WriteSheetStyle(Contents(argv[2]));
    } else if (part == "facts" && argc == 2) {
        WritePageFacts();
    } else if (part == "install-files" && argc == 2) {
        for (std::string_view file : kInstallFiles)
            std::printf("%.*s\n", static_cast<int>(file.size()), file.data());
    } else if (part == "page-icon" && argc == 2) {
        std::printf("%.*s\n", static_cast<int>(kPageIcon.size()), kPageIcon.data());
    } else if (part == "teacher-module" && argc == 2) {
        std::printf("%.*s\n", static_cast<int>(kTeacherModule.size()), kTeacherModule.data());
    } else if (part == "base64" && argc == 3) {
        const std::string bytes = Contents(argv[2]);
        std::fputs(Base64({reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()}).c_str(), stdout);
    } else {
        std::fprintf(stderr, "usage: page_writer languages | page LANGUAGE TEMPLATE | manifest LANGUAGE | "
                             "style TEMPLATE | sheet-style TEMPLATE | facts | install-files | page-icon | "
                             "teacher-module | base64 FILE\n");
        return 2;
    }
    return 0;
}
