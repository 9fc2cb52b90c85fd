#pragma once

#include "BaseSelector.h"
#include "GuidancePanel.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The main window opened and activated as the program opens it, with the
// controls looked up by their object names.
class FormHarness {
public:
    FormHarness()
    {
        form_ = std::make_unique<TForm1>();
        form_->show();
        opened_ = QTest::qWaitForWindowActive(form_.get());
    }
    ~FormHarness() { Form1 = nullptr; }

    bool Opened() const { return opened_; }
    TForm1 &Form() const { return *form_; }

    QLineEdit *Box(int number) const { return Named<QLineEdit>(QStringLiteral("Edit%1").arg(number)); }
    velorim::GuidancePanel *Panel() const { return Named<velorim::GuidancePanel>(QStringLiteral("Memo1")); }
    velorim::BaseSelector *Selector() const { return Named<velorim::BaseSelector>(QStringLiteral("RadioGroup1")); }
    QRadioButton *Item(int index) const { return Named<QRadioButton>(QStringLiteral("RadioGroup1Item%1").arg(index)); }
    template <typename Control> Control *Named(const QString &name) const
    {
        return form_->findChild<Control *>(name);
    }

    // The selected item as the learner sees it: the checked radio item.
    int SelectedItem() const
    {
        for (int index = 0; index < 9; ++index) {
            if (Item(index)->isChecked())
                return index;
        }
        return -1;
    }
    int Base() const { return SelectedItem() + 2; }

    // A number of the exercise as its four boxes show it, blank boxes as zeros.
    int Number(int firstBox) const
    {
        int value = 0;
        for (int box = firstBox; box < firstBox + 4; ++box)
            value = value * Base() + Box(box)->text().toInt();
        return value;
    }
    // The right digit of `order` worked out from the operand boxes.
    int RightDigit(int order) const
    {
        int difference = Number(1) - Number(5);
        for (int k = 0; k < order; ++k)
            difference /= Base();
        return difference % Base();
    }
    int EnabledAnswerBox() const
    {
        int enabled = 0;
        for (int box = 9; box <= 12; ++box) {
            if (Box(box)->isEnabled())
                enabled = enabled == 0 ? box : -1;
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

private:
    std::unique_ptr<TForm1> form_;
    bool opened_ = false;
};
