#include "BaseSelector.h"

#include "Unit1Geometry.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

namespace velorim {

BaseSelector::BaseSelector(const QString &name, const QString &caption, const QStringList &items, int selected,
                           QWidget *parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    for (int index = 0; index < items.size(); ++index) {
        auto *item = new QRadioButton(items[index], this);
        item->setObjectName(name + QStringLiteral("Item%1").arg(index));
        item->setGeometry(geometry::ItemRect(index));
        item->setChecked(index == selected);
        item->setFocusPolicy(index == selected ? Qt::StrongFocus : Qt::ClickFocus);
        item->installEventFilter(this);
        group_->addButton(item, index);
    }
    // Connected after the initial selection, which is no change.
    connect(group_, &QButtonGroup::buttonToggled, this, &BaseSelector::OnItemToggled);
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
    // Tab, and the activation of a window with no focused control, reach the selected item alone.
    item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (checked)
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
    QRadioButton *next = Item((ItemIndex() + delta + count) % count);
    next->setFocus(Qt::OtherFocusReason);
    next->setChecked(true);
}

} // namespace velorim
