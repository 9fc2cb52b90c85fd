// SPDX-License-Identifier: GPL-3.0-or-later

#include "BaseSelector.h"

#include "Unit1Geometry.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

namespace velorim {
namespace {

// An item that answers the mouse over its whole area, not only over its mark and text.
class BaseItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// No item takes the focus on a mouse press: a press that ends in no
// selection must not leave the focus on an item that is not selected. Tab,
// and the activation of a window with no focused control, reach the selected
// item alone.
Qt::FocusPolicy FocusPolicyOf(bool selected)
{
    return selected ? Qt::TabFocus : Qt::NoFocus;
}

} // namespace

BaseSelector::BaseSelector(const QString &name, const QString &caption, const QStringList &items, int selected,
                           QWidget *parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    for (int index = 0; index < items.size(); ++index) {
        auto *item = new BaseItem(items[index], this);
        item->setObjectName(name + QStringLiteral("Item%1").arg(index));
        item->setGeometry(geometry::ItemRect(index));
        item->setChecked(index == selected);
        item->setFocusPolicy(FocusPolicyOf(index == selected));
        item->installEventFilter(this);
        group_->addButton(item, index);
    }
    // Connected after the initial selection, which is no change.
    connect(group_, &QButtonGroup::buttonToggled, this, &BaseSelector::OnItemToggled);
    // A click on the selected item changes nothing but the focus.
    connect(group_, &QButtonGroup::buttonClicked, this,
            [](QAbstractButton *item) { item->setFocus(Qt::MouseFocusReason); });
}

int BaseSelector::ItemIndex() const
{
    return group_->checkedId();
}

QRadioButton *BaseSelector::Item(int index) const
{
    return static_cast<QRadioButton *>(group_->button(index));
}

QRadioButton *BaseSelector::SelectedItem() const
{
    return Item(ItemIndex());
}

void BaseSelector::OnItemToggled(QAbstractButton *item, bool checked)
{
    item->setFocusPolicy(FocusPolicyOf(checked));
    if (!checked)
        return;
    // The newly selected item has the focus before the new exercise starts.
    item->setFocus(Qt::OtherFocusReason);
    emit selectionChanged();
}

bool BaseSelector::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        Step(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Step(+1);
        return true;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
}

void BaseSelector::Step(int delta)
{
    const int count = static_cast<int>(group_->buttons().size());
    Item((ItemIndex() + delta + count) % count)->setChecked(true);
}

} // namespace velorim
