// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHarness.h"

#include <QSignalSpy>
#include <QtTest>

// The mouse on the base selector, delivered through the window as the desktop
// delivers it: every point of an item counts, nothing else does, and no press
// leaves the focus on an item that is not selected.
class BaseItemClicksTest : public QObject {
    Q_OBJECT
private slots:
    // Clicks nine points in each of nine items, 81 clicks in all, and expects one signal for each
    // click.
    void selectsAnItemClickedAnywhereInIt()
    {
        FormHarness harness;
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        // Item 3 is selected at first; each item of this round differs from the one before it.
        const int round[] = {4, 5, 6, 7, 8, 0, 1, 2, 3};
        // Each round ends on item 3 and the next begins with item 4, so the first click after a
        // change of point is again a change of selection.
        for (const QPoint &point : ItemPoints()) {
            for (int item : round) {
                // Names the item and the point in a failure message, since the line number alone
                // would not tell the 81 clicks apart.
                const QString where = QStringLiteral("item %1 at %2,%3").arg(item).arg(point.x()).arg(point.y());
                clicks.clear();
                Click(harness, harness.Item(item), point);
                QVERIFY2(clicks.count() == 1, qPrintable(where));
                QVERIFY2(harness.Selector()->ItemIndex() == item, qPrintable(where));
                QVERIFY2(QApplication::focusWidget() == harness.Item(item), qPrintable(where));
            }
        }
        QCOMPARE(harness.SelectedItem(), 3);
    }

    void selectsOnceForADoubleClickAnywhereInAnItem()
    {
        FormHarness harness;
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        int item = harness.SelectedItem();
        for (const QPoint &point : ItemPoints()) {
            // Steps of 4 around nine items visit each of them once in nine points: 7, 2, 6, 1, 5,
            // 0, 4, 8, 3. No step stays on the same item, so every double click must raise the
            // signal.
            item = (item + 4) % 9;
            clicks.clear();
            // The event goes to the window and not to the item, so Qt itself finds the widget
            // under the point, as it does for a real mouse.
            QTest::mouseDClick(harness.Form().windowHandle(), Qt::LeftButton, {},
                               InWindow(harness, harness.Item(item), point));
            QCOMPARE(clicks.count(), 1);
            QCOMPARE(harness.SelectedItem(), item);
            QCOMPARE(QApplication::focusWidget(), harness.Item(item));
        }
    }

    // A click on the selected item may take the focus but must not restart the exercise, wherever
    // in the item it lands.
    void onlyFocusesTheSelectedItemClickedAnywhereInIt()
    {
        FormHarness harness;
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        for (const QPoint &point : ItemPoints()) {
            // Puts the focus back into the answer box before each point; otherwise only the first
            // click would have to move it.
            harness.Click(harness.Box(12));
            const QStringList before = Screen(harness);
            Click(harness, harness.Item(3), point);
            QCOMPARE(QApplication::focusWidget(), harness.Item(3));
            QCOMPARE(Screen(harness), before);
        }
        // Counted over all the points together, so a single stray signal from any of them fails
        // the test.
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(harness.SelectedItem(), 3);
    }

    void changesNothingForAClickOnTheCaptionOrTheFrame()
    {
        FormHarness harness;
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        // The group is 121 x 321; its items cover x 8 to 118 and y 17 to 313.
        const QPoint outsideItems[] = {{1, 1},   {60, 6},   {60, 16},   {119, 8},  {3, 20},  {4, 150},
                                       {7, 312}, {119, 20}, {120, 200}, {60, 314}, {2, 319}, {118, 320}};
        // Runs once with the focus on the selected item and once in the answer box. The casts give
        // both pointers the one type that the braced list needs.
        for (QWidget *focused : {static_cast<QWidget *>(harness.Item(3)), static_cast<QWidget *>(harness.Box(12))}) {
            focused->setFocus();
            const QStringList before = Screen(harness);
            // Several points miss the items by one pixel: nine items of 33 rows from y 17 end at
            // 17 + 9 * 33 - 1 = 313, so y 16 and y 314 lie outside, as do x 7 and x 119.
            for (const QPoint &point : outsideItems) {
                Click(harness, harness.Selector(), point);
                QTest::mouseDClick(harness.Form().windowHandle(), Qt::LeftButton, {},
                                   InWindow(harness, harness.Selector(), point));
                QCOMPARE(QApplication::focusWidget(), focused);
            }
            QCOMPARE(Screen(harness), before);
        }
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(harness.SelectedItem(), 3);
    }

    // Covers the wrong mouse button and a left press released outside the item it began on, each
    // with both places for the focus, which makes twelve rows.
    void changesNeitherSelectionNorFocusForAPressThatSelectsNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("pressedItem");
        QTest::addColumn<QPoint>("releasedAt"); // in the window, or null for a release where pressed
        QTest::addColumn<bool>("fromAnswerBox");
        // Comes to (74, 336) in the window: the corner of the group at (16, 72), the corner of its
        // items at (8, 17), seven items of 33 rows, then the point (50, 16) inside item 7. It is
        // summed by hand because no harness exists here to map it.
        const QPoint onItem7(16 + 8 + 50, 72 + 17 + 7 * 33 + 16);
        const QPoint onPanel(300, 300);
        for (bool fromAnswerBox : {false, true}) {
            const char *focus = fromAnswerBox ? "focus in the answer box" : "focus on the selected item";
            // Unlike newRow, addRow takes a printf format, which puts the place of the focus into
            // the row name.
            QTest::addRow("right click on another item, %s", focus)
                << int(Qt::RightButton) << 6 << QPoint() << fromAnswerBox;
            QTest::addRow("middle click on another item, %s", focus)
                << int(Qt::MiddleButton) << 6 << QPoint() << fromAnswerBox;
            QTest::addRow("right click on the selected item, %s", focus)
                << int(Qt::RightButton) << 3 << QPoint() << fromAnswerBox;
            QTest::addRow("press dragged onto the next item, %s", focus)
                << int(Qt::LeftButton) << 6 << onItem7 << fromAnswerBox;
            QTest::addRow("press dragged onto the panel, %s", focus)
                << int(Qt::LeftButton) << 6 << onPanel << fromAnswerBox;
            // Even the selected item must not take the focus when the press is carried away, which
            // matters most while the learner is in the answer box.
            QTest::addRow("press on the selected item dragged off, %s", focus)
                << int(Qt::LeftButton) << 3 << onItem7 << fromAnswerBox;
        }
    }
    void changesNeitherSelectionNorFocusForAPressThatSelectsNothing()
    {
        QFETCH(int, button);
        QFETCH(int, pressedItem);
        QFETCH(QPoint, releasedAt);
        QFETCH(bool, fromAnswerBox);
        FormHarness harness;
        QWidget *focused = harness.Item(3);
        if (fromAnswerBox) {
            harness.Click(harness.Box(12));
            focused = harness.Box(12);
        }
        // Confirms the starting point, as the later focus checks mean nothing if the focus was
        // elsewhere to begin with.
        QCOMPARE(QApplication::focusWidget(), focused);
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        QWindow *window = harness.Form().windowHandle();

        const QPoint pressedAt = InWindow(harness, harness.Item(pressedItem), QPoint(100, 16));
        QTest::mousePress(window, Qt::MouseButton(button), {}, pressedAt);
        // Checked while the button is still down, because Qt gives click focus at the press; a
        // check after the release alone could not tell when the focus had moved.
        QCOMPARE(QApplication::focusWidget(), focused);
        // A default QPoint is (0, 0) and counts as null, so the top left corner of the window
        // cannot serve as a drag target in the rows.
        if (!releasedAt.isNull())
            QTest::mouseMove(window, releasedAt);
        QTest::mouseRelease(window, Qt::MouseButton(button), {}, releasedAt.isNull() ? pressedAt : releasedAt);

        QCOMPARE(clicks.count(), 0);
        QCOMPARE(harness.SelectedItem(), 3);
        QCOMPARE(QApplication::focusWidget(), focused);
        // With the focus in the answer box the keys below would go to that box and not to the
        // selector.
        if (fromAnswerBox)
            return;

        // The keys act on the selected item, which has the focus.
        harness.Press(Qt::Key_Space);
        // Space on the item that is already selected raises nothing.
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(QApplication::focusWidget(), harness.Item(3));
        harness.Press(Qt::Key_Down);
        QCOMPARE(clicks.count(), 1);
        // The step counts from the selected item 3, not from the pressed item 6, which would have
        // led to item 7.
        QCOMPARE(harness.SelectedItem(), 4);
        QCOMPARE(QApplication::focusWidget(), harness.Item(4));
        harness.Press(Qt::Key_Tab);
        // Tab leaves the selector as a whole instead of walking through its items, and the way
        // back leads to the item selected by then, now item 4.
        QCOMPARE(QApplication::focusWidget(), harness.Box(1));
        harness.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), harness.Item(4));
    }

    // Leaving the item does not cancel the press for good: what counts is where the button is
    // released.
    void selectsWhenAPressDraggedOffComesBackBeforeTheRelease()
    {
        FormHarness harness;
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        QWindow *window = harness.Form().windowHandle();
        const QPoint onItem6 = InWindow(harness, harness.Item(6), QPoint(100, 30));
        QTest::mousePress(window, Qt::LeftButton, {}, onItem6);
        QTest::mouseMove(window, InWindow(harness, harness.Item(7), QPoint(50, 16)));
        QTest::mouseMove(window, onItem6);
        QTest::mouseRelease(window, Qt::LeftButton, {}, onItem6);
        // One signal for the whole gesture; passing over item 7 with the button down selects
        // nothing.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(harness.SelectedItem(), 6);
        QCOMPARE(QApplication::focusWidget(), harness.Item(6));
    }

private:
    // Points of an item of 111 x 33: its corners, right of the longest text,
    // the top and bottom rows, and the round mark.
    static QList<QPoint> ItemPoints()
    {
        // Coordinates count from 0, so 110 and 32 are the last column and row inside the item, and
        // the corner points test its outermost pixels.
        return {{0, 0}, {110, 0}, {0, 32}, {110, 32}, {105, 16}, {85, 16}, {55, 1}, {55, 31}, {8, 16}};
    }
    static QPoint InWindow(const FormHarness &harness, QWidget *control, QPoint point)
    {
        // The form is the top-level widget, so a point in its coordinates is also a point in its
        // window handle. The control must be a descendant of the form for mapTo to work.
        return control->mapTo(&harness.Form(), point);
    }
    static void Click(const FormHarness &harness, QWidget *control, QPoint point)
    {
        QTest::mouseClick(harness.Form().windowHandle(), Qt::LeftButton, {}, InWindow(harness, control, point));
    }
    static QStringList Screen(const FormHarness &harness)
    {
        // Gathers the text and enabled state of twelve boxes and twenty panel lines, 44 strings.
        // Neither the focus nor the selected item is among them, so tests check those separately.
        QStringList screen;
        for (int box = 1; box <= 12; ++box)
            screen << harness.Box(box)->text() << QString::number(harness.Box(box)->isEnabled());
        for (int line = 0; line < 20; ++line)
            screen << harness.Panel()->Line(line);
        return screen;
    }
};

// Supplies main; the moc output is included below it because the class with Q_OBJECT lives in this
// source file.
QTEST_MAIN(BaseItemClicksTest)
#include "BaseItemClicksTest.moc"
