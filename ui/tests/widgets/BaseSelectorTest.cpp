// SPDX-License-Identifier: GPL-3.0-or-later

#include "BaseSelector.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// The selector alone: one selected item, which alone is a Tab stop, stepped
// through with wrap-around by the arrow keys.
class BaseSelectorTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        selector_ = std::make_unique<velorim::BaseSelector>(
            QStringLiteral("Selector"), QStringLiteral("Caption"),
            QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}, 1, nullptr);
        selector_->resize(200, 150);
        changes_ = std::make_unique<QSignalSpy>(selector_.get(), &velorim::BaseSelector::selectionChanged);
        selector_->show();
        QVERIFY(QTest::qWaitForWindowActive(selector_.get()));
    }
    void cleanup()
    {
        changes_.reset();
        selector_.reset();
    }

    void startsWithTheGivenItemSelectedAndRaisesNothing()
    {
        QCOMPARE(selector_->ItemIndex(), 1);
        QCOMPARE(selector_->SelectedItem(), selector_->Item(1));
        QCOMPARE(selector_->Item(2)->objectName(), QStringLiteral("SelectorItem2"));
        QCOMPARE(selector_->Item(2)->text(), QStringLiteral("third"));
        QCOMPARE(changes_->count(), 0);
    }

    void makesOnlyTheSelectedItemATabStop()
    {
        QCOMPARE(TabStops(), QList<int>{1});
        selector_->Item(2)->setChecked(true);
        QCOMPARE(TabStops(), QList<int>{2});
    }

    void raisesOnceForEachChangeAfterItemIndexHoldsIt()
    {
        QList<int> seen;
        connect(selector_.get(), &velorim::BaseSelector::selectionChanged, this,
                [&] { seen << selector_->ItemIndex(); });
        selector_->Item(0)->setChecked(true);
        selector_->Item(0)->setChecked(true);
        selector_->Item(2)->setChecked(true);
        QCOMPARE(seen, (QList<int>{0, 2}));
    }

    void stepsWithTheArrowKeysAndWraps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down from the last to the first") << 2 << int(Qt::Key_Down) << 0;
        QTest::newRow("Right from the last to the first") << 2 << int(Qt::Key_Right) << 0;
        QTest::newRow("Up from the first to the last") << 0 << int(Qt::Key_Up) << 2;
        QTest::newRow("Left from the first to the last") << 0 << int(Qt::Key_Left) << 2;
        QTest::newRow("Down in the middle") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("Up in the middle") << 1 << int(Qt::Key_Up) << 0;
    }
    void stepsWithTheArrowKeysAndWraps()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        selector_->Item(from)->setChecked(true);
        selector_->Item(from)->setFocus();
        changes_->clear();

        QTest::keyClick(selector_->Item(from), Qt::Key(key));

        QCOMPARE(selector_->ItemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), selector_->Item(to));
        QCOMPARE(changes_->count(), 1);
    }

private:
    QList<int> TabStops() const
    {
        QList<int> stops;
        for (int index = 0; index < 3; ++index) {
            if (selector_->Item(index)->focusPolicy() & Qt::TabFocus)
                stops << index;
        }
        return stops;
    }

    std::unique_ptr<velorim::BaseSelector> selector_;
    std::unique_ptr<QSignalSpy> changes_;
};

QTEST_MAIN(BaseSelectorTest)
#include "BaseSelectorTest.moc"
