// SPDX-License-Identifier: GPL-3.0-or-later

// The window follows, key by key, the table of keys and focus steps that the
// page's tests read too; the cases and steps that are the page's own are left
// out, and the steps around them hold in the window as they stand.

#include "Announcement.h"
#include "TableCases.h"
#include "WindowChecks.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

bool IsPageOnly(const QJsonObject &object)
{
    return object[QStringLiteral("only")].toString() == QStringLiteral("page");
}

// Counts the sentences told to a screen reader: the notification shows anew for each.
class ToldCounter : public QObject {
public:
    explicit ToldCounter(QWidget *announcement) { announcement->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// The table's name of the control that has the focus; "none" while the
// window stays the active one with no control focused in it.
QString FocusedStop(const FormHarness &harness)
{
    const QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return harness.Form().isActiveWindow() && !harness.Form().focusWidget() ? QStringLiteral("none")
                                                                                : QStringLiteral("an inactive window");
    const QString itemPrefix = QStringLiteral("RadioGroup1Item");
    const QString name = focused->objectName();
    return name.startsWith(itemPrefix) ? QStringLiteral("item ") + name.mid(itemPrefix.size()) : name;
}

// Every box's text and state and every line of the guidance panel.
QStringList Shown(const FormHarness &harness)
{
    QStringList shown = Screen(harness);
    for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box)
        shown << (harness.Box(box)->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    return shown;
}

struct Chord {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The table's keys that are no digit, as the desktop delivers them.
const QHash<QString, Chord> &NamedKeys()
{
    static const QHash<QString, Chord> keys{
        {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
        {QStringLiteral("Shift+Tab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
        {QStringLiteral("Up"), {Qt::Key_Up, Qt::NoModifier}},
        {QStringLiteral("Down"), {Qt::Key_Down, Qt::NoModifier}},
        {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
        {QStringLiteral("Right"), {Qt::Key_Right, Qt::NoModifier}},
        {QStringLiteral("Space"), {Qt::Key_Space, Qt::NoModifier}},
        {QStringLiteral("Return"), {Qt::Key_Return, Qt::NoModifier}},
        {QStringLiteral("Enter"), {Qt::Key_Enter, Qt::KeypadModifier}},
        {QStringLiteral("Ctrl+Return"), {Qt::Key_Return, Qt::ControlModifier}},
    };
    return keys;
}

void PressKey(const FormHarness &harness, const QString &key)
{
    const int order = velorim::OrderOfBox(harness.EnabledAnswerBox());
    if (key == QStringLiteral("right digit")) {
        harness.Type(harness.RightDigitKey(order));
    } else if (key == QStringLiteral("wrong digit")) {
        harness.Type(harness.WrongDigitKey(order));
    } else if (key.size() == 1 && key[0].isDigit()) {
        harness.Type(key[0].toLatin1());
    } else {
        QVERIFY2(NamedKeys().contains(key), qPrintable(QStringLiteral("no such key in the table: ") + key));
        harness.Press(NamedKeys()[key].key, NamedKeys()[key].modifiers);
    }
}

void Take(const FormHarness &harness, const QJsonObject &step)
{
    if (step.contains(QStringLiteral("key"))) {
        PressKey(harness, step[QStringLiteral("key")].toString());
    } else {
        QCOMPARE(step[QStringLiteral("event")].toString(), QStringLiteral("activate"));
        QVERIFY(harness.Reactivate());
    }
    QCoreApplication::processEvents();
}

void VerifySame(const QString &what, const QString &actual, const QString &expected)
{
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 is %2, not %3").arg(what, actual, expected)));
}

// The fields of `expect` that it gives, after a step that showed `before` and told `told` sentences.
void VerifyExpected(const FormHarness &harness, const QJsonObject &expect, const QStringList &before, int told)
{
    if (expect.contains(QStringLiteral("focus")))
        VerifySame(QStringLiteral("focus"), FocusedStop(harness), expect[QStringLiteral("focus")].toString());
    if (expect.contains(QStringLiteral("item")))
        VerifySame(QStringLiteral("item"), QString::number(harness.SelectedItem()),
                   QString::number(expect[QStringLiteral("item")].toInt()));
    if (expect.contains(QStringLiteral("enabled")))
        VerifySame(QStringLiteral("enabled answer box"), QStringLiteral("Edit%1").arg(harness.EnabledAnswerBox()),
                   expect[QStringLiteral("enabled")].toString());
    const QJsonObject boxes = expect[QStringLiteral("boxes")].toObject();
    for (auto box = boxes.begin(); box != boxes.end(); ++box)
        VerifySame(box.key(), harness.Named<QLineEdit>(box.key())->text(), box.value().toString());
    const QString screen = expect[QStringLiteral("screen")].toString();
    if (screen == QStringLiteral("unchanged"))
        QCOMPARE(Shown(harness), before);
    else if (screen == QStringLiteral("new exercise"))
        VerifyFreshExercise(harness);
    else
        QVERIFY2(screen.isEmpty(), qPrintable(QStringLiteral("no such screen in the table: ") + screen));
    if (expect.contains(QStringLiteral("told")))
        VerifySame(QStringLiteral("sentences told"), QString::number(told),
                   QString::number(expect[QStringLiteral("told")].toInt()));
}

} // namespace

class KeyboardTableTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheTable_data()
    {
        const QJsonArray cases = TableCases(VELORIM_KEYBOARD_TABLE);
        QVERIFY2(!cases.isEmpty(), VELORIM_KEYBOARD_TABLE);
        QTest::addColumn<QJsonObject>("start");
        QTest::addColumn<QJsonArray>("steps");
        for (const QJsonValue &value : cases) {
            const QJsonObject oneCase = value.toObject();
            if (IsPageOnly(oneCase))
                continue;
            QTest::newRow(qPrintable(oneCase[QStringLiteral("name")].toString()))
                << oneCase[QStringLiteral("start")].toObject() << oneCase[QStringLiteral("steps")].toArray();
        }
    }
    void followsTheTable()
    {
        QFETCH(QJsonObject, start);
        QFETCH(QJsonArray, steps);
        FormHarness harness;
        QVERIFY(harness.Opened());
        for (int digit = 0; digit < start[QStringLiteral("right_digits")].toInt(); ++digit) {
            const int box = harness.EnabledAnswerBox();
            harness.Click(harness.Box(box));
            harness.Type(harness.RightDigitKey(velorim::OrderOfBox(box)));
        }
        QCoreApplication::processEvents();
        VerifyExpected(harness, start[QStringLiteral("expect")].toObject(), Shown(harness), 0);
        if (QTest::currentTestFailed()) {
            qWarning("at the start");
            return;
        }

        auto *announcement = harness.Named<velorim::Announcement>(QStringLiteral("Announcement"));
        QVERIFY(announcement);
        ToldCounter told(announcement);
        for (qsizetype index = 0; index < steps.size(); ++index) {
            const QJsonObject step = steps[index].toObject();
            if (IsPageOnly(step))
                continue;
            const QStringList before = Shown(harness);
            const int toldBefore = told.Count();
            Take(harness, step);
            if (!QTest::currentTestFailed())
                VerifyExpected(harness, step[QStringLiteral("expect")].toObject(), before, told.Count() - toldBefore);
            if (QTest::currentTestFailed()) {
                const QString taken = step[QStringLiteral("key")].toString(step[QStringLiteral("event")].toString());
                qWarning("at step %lld, %s", static_cast<long long>(index + 1), qPrintable(taken));
                return;
            }
        }
    }
};

QTEST_MAIN(KeyboardTableTest)
#include "KeyboardTableTest.moc"
