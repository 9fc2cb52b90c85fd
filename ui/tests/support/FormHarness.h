// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BaseSelector.h"
#include "GuidanceLines.h"
#include "GuidancePanel.h"
#include "RightDigit.h"
#include "StartingState.h"
#include "Unit1.h"
#include "Unit1Geometry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The main window opened and activated as the program opens it, with the
// controls looked up by their object names.
class FormHarness {
public:
    FormHarness() : FormHarness(std::make_unique<TForm1>()) {}
    // The window drawing its exercises from `random`.
    explicit FormHarness(velorim::RandomSource &random) : FormHarness(std::make_unique<TForm1>(random)) {}

    bool Opened() const { return opened_; }
    TForm1 &Form() const { return *form_; }

    QLineEdit *Box(int number) const { return Named<QLineEdit>(QStringLiteral("Edit%1").arg(number)); }
    QLineEdit *AnswerBox(int order) const { return Box(velorim::AnswerBox(order)); }
    velorim::GuidancePanel *Panel() const { return Named<velorim::GuidancePanel>(QStringLiteral("Memo1")); }
    velorim::BaseSelector *Selector() const { return Named<velorim::BaseSelector>(QStringLiteral("RadioGroup1")); }
    QRadioButton *Item(int index) const { return Named<QRadioButton>(QStringLiteral("RadioGroup1Item%1").arg(index)); }
    template <typename Control> Control *Named(const QString &name) const { return form_->findChild<Control *>(name); }

    // The selected item as the learner sees it: the checked radio item.
    int SelectedItem() const
    {
        for (int index = 0; index < velorim::kBaseItems; ++index) {
            if (Item(index)->isChecked())
                return index;
        }
        return -1;
    }
    int Base() const { return velorim::BaseOfItem(SelectedItem()); }

    // A number of the exercise as its row of boxes shows it, blank boxes as zeros.
    int Number(velorim::Row row) const
    {
        int value = 0;
        for (int order = velorim::kOrders - 1; order >= 0; --order)
            value = value * Base() + Box(velorim::BoxAt(row, order))->text().toInt();
        return value;
    }
    // The right digit of `order` worked out from the operand boxes.
    int RightDigit(int order) const
    {
        return velorim::testing::RightDigit(Number(velorim::Row::Minuend), Number(velorim::Row::Subtrahend), Base(),
                                            order);
    }
    // A digit of `order` that is wrong in the selected base.
    char WrongDigitKey(int order) const { return char('0' + (RightDigit(order) + 1) % Base()); }
    char RightDigitKey(int order) const { return char('0' + RightDigit(order)); }
    // The one enabled answer box, 0 when none is and -1 when several are.
    int EnabledAnswerBox() const
    {
        int enabled = 0;
        for (int order = 0; order < velorim::kOrders; ++order) {
            if (AnswerBox(order)->isEnabled())
                enabled = enabled == 0 ? velorim::AnswerBox(order) : -1;
        }
        return enabled;
    }

    // Keyboard and mouse input go through the window, as the desktop delivers them.
    void Type(char key) const { QTest::keyClick(form_->windowHandle(), key); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(form_->windowHandle(), key, modifiers);
    }
    void Click(QWidget *control) const { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
    // On the item's round mark, which a click always hits.
    void ClickItem(int index) const { QTest::mouseClick(Item(index), Qt::LeftButton, {}, ItemMark(index)); }
    void DoubleClickItem(int index) const
    {
        QTest::mouseClick(Item(index), Qt::LeftButton, {}, ItemMark(index));
        QTest::mouseDClick(Item(index), Qt::LeftButton, {}, ItemMark(index));
    }
    QPoint ItemMark(int index) const { return QPoint(8, Item(index)->height() / 2); }
    // Another window is activated, then this one again, as a window manager
    // would; waited for with qWaitFor, as Qt 6.8's QTRY_VERIFY narrows its
    // timeout to an int inside the macro, which -Wconversion rejects. True
    // when the window is active again.
    bool Reactivate() const
    {
        QWidget other;
        other.show();
        other.activateWindow();
        if (!QTest::qWaitFor([&] { return !form_->isActiveWindow(); }))
            return false;
        form_->activateWindow();
        return QTest::qWaitFor([&] { return form_->isActiveWindow(); });
    }

private:
    explicit FormHarness(std::unique_ptr<TForm1> form) : form_(std::move(form))
    {
        form_->show();
        opened_ = QTest::qWaitForWindowActive(form_.get());
    }

    std::unique_ptr<TForm1> form_;
    bool opened_ = false;
};
