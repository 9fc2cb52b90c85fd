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
    harness_.Box(12)->setFocus();
    wrong_ = char('0' + (harness_.RightDigit(0) + 1) % harness_.Base());
}

void WrongDigitInVelorim::TypeDigit()
{
    TypeAndProcess(harness_.Form().windowHandle(), wrong_);
}

void RightDigitInVelorim::Prepare()
{
    const int box = harness_.EnabledAnswerBox();
    right_ = char('0' + harness_.RightDigit(12 - box));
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
