// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageTexts.h"

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "SetTexts.h"
#include "TeacherSet.h"
#include "Texts.h"

namespace velorim::page {

std::vector<PageText> PageTexts()
{
    std::vector<PageText> texts{
        {"Title", "", std::string(texts::PageTitle())},
        {"Description", "content", std::string(texts::PageDescription())},
        {"Image1", "", std::string(texts::BannerSentence())},
        {"RadioGroup1Caption", "", std::string(texts::SelectorCaption())},
        {"Label1", "aria-label", std::string(texts::MinusSignName())},
        {"Label2", "aria-label", std::string(texts::RuleName())},
        {"DigitPad", "aria-label", std::string(texts::DigitPadName())},
        {"Memo1", "aria-label", std::string(texts::GuidancePanelName())},
        {"Label3", "", std::string(texts::Credits())},
        {"LanguageSwitch", "", texts::LanguageSwitch()},
        {"ShowPicture", "", std::string(texts::ShowPictureName())},
        {"Picture", "aria-label", std::string(texts::PictureName())},
        // The labels of the picture's parts, which the script writes under each part's dots.
        {"ColumnPicture", "data-top", std::string(texts::PicturePartLabel(texts::PicturePart::Top))},
        {"ColumnPicture", "data-from-left", std::string(texts::PicturePartLabel(texts::PicturePart::FromLeft))},
        {"ColumnPicture", "data-lent-right", std::string(texts::PicturePartLabel(texts::PicturePart::LentRight))},
        {"ColumnPicture", "data-taken", std::string(texts::PicturePartLabel(texts::PicturePart::Taken))},
        {"ColumnPicture", "data-left", std::string(texts::PicturePartLabel(texts::PicturePart::Left))},
        {"SetMakerSwitch", "", std::string(texts::SetMakerName())},
        {"SetBaseLabel", "", std::string(texts::SelectorCaption())},
        {"SetCountLabel", "", texts::SetCountLabel(kFewestSetExercises, kMostSetExercises)},
        {"SetCountHint", "", texts::SetCountHint(kFewestSetExercises, kMostSetExercises)},
        {"SetBorrowsLabel", "", std::string(texts::SetBorrowsLabel())},
        {"SetMaker", "data-missing", std::string(texts::TeacherModuleMissing())},
        {"MakeSet", "", std::string(texts::MakeSetName())},
        {"MakeSet", "data-copied", std::string(texts::SetLinkCopied())},
        {"MakeSet", "data-not-copied", std::string(texts::LinkNotCopied())},
        {"WorksheetLink", "", std::string(texts::WorksheetLinkName())},
        {"Print", "", std::string(texts::PrintName())},
        {"SheetLinkLine", "", std::string(texts::SheetLinkLine())},
        {"SheetAnswers", "", std::string(texts::SheetAnswersHeading())},
        {"CopyLink", "", std::string(texts::CopyLinkName())},
        {"CopyLink", "data-copied", std::string(texts::LinkCopied())},
        {"CopyLink", "data-not-copied", std::string(texts::LinkNotCopied())},
    };
    for (int item = 0; item < kBaseItems; ++item) {
        texts.push_back({"RadioGroup1Item" + std::to_string(item), "", std::string(texts::BaseName(item))});
        texts.push_back({"SetBase" + std::to_string(BaseOfItem(item)), "", std::string(texts::BaseName(item))});
    }
    for (int kind = 0; kind < kBorrowKinds; ++kind)
        texts.push_back({"SetBorrows" + std::to_string(kind), "",
                         std::string(texts::SetBorrowsName(static_cast<BorrowKind>(kind)))});
    for (int box = kFirstBox; box <= kLastBox; ++box)
        texts.push_back({"Edit" + std::to_string(box), "aria-label", texts::BoxName(RowOfBox(box), OrderOfBox(box))});
    return texts;
}

} // namespace velorim::page
