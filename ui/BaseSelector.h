// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;

namespace velorim {

// A captioned column of radio items with exactly one selected. Each item
// takes clicks over its whole area. Only the selected item is a Tab stop and
// only it ever has the focus; the arrow keys step through the items with
// wrap-around.
class BaseSelector : public QGroupBox {
    Q_OBJECT
public:
    // The items are named after the selector: <name>Item0, <name>Item1, ...
    BaseSelector(const QString &name, const QString &caption, const QStringList &items, int selected, QWidget *parent);

    int ItemIndex() const;
    QRadioButton *Item(int index) const;
    QRadioButton *SelectedItem() const;

signals:
    // Raised once for every change of the selected item, after ItemIndex holds it.
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Step(int delta);
    void OnItemToggled(QAbstractButton *item, bool checked);

    QButtonGroup *group_;
};

} // namespace velorim
