// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeystrokeWorkloads.h"

#include <QApplication>
#include <QTest>

namespace velorim::bench {
namespace {

void TypeAndProcess(QWindow *window, char digit)
{
    QTest::keyClick(window, digit);
    QCoreApplication::processEvents();
}

} // namespace

DigitInClearingLineEdit::DigitInClearingLineEdit()
{
    QObject::connect(&edit_, &QLineEdit::textChanged, &edit_, [this] { edit_.clear(); });
    edit_.show();
    opened_ = QTest::qWaitForWindowActive(&edit_);
    edit_.setFocus();
}

void DigitInClearingLineEdit::TypeDigit()
{
    TypeAndProcess(edit_.windowHandle(), '7');
}

WrongDigitInVelorim::WrongDigitInVelorim()
{
    harness_.AnswerBox(0)->setFocus();
    wrong_ = harness_.WrongDigitKey(0);
}

void WrongDigitInVelorim::TypeDigit()
{
    TypeAndProcess(harness_.Form().windowHandle(), wrong_);
}

void RightDigitInVelorim::Prepare()
{
    const int box = harness_.EnabledAnswerBox();
    right_ = harness_.RightDigitKey(OrderOfBox(box));
    harness_.Box(box)->setFocus();
    // The focus frame's repaint belongs to the click, not to the digit.
    QCoreApplication::processEvents();
}

void RightDigitInVelorim::TypeDigit()
{
    TypeAndProcess(harness_.Form().windowHandle(), right_);
}

void StopCaretBlinking()
{
    QApplication::setCursorFlashTime(0);
}

} // namespace velorim::bench
