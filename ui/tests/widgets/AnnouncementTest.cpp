// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

// What the spot tells assistive technology, kept by an update handler.
std::vector<QAccessible::Event> told;

void KeepEvent(QAccessibleEvent *event)
{
    told.push_back(event->type());
}

} // namespace

// The notification alone: it draws nothing, takes no focus and no room, and
// every text said through it is shown anew, so that a reader speaks each one,
// also a text said twice in a row.
class AnnouncementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // On, as a running screen reader turns it on; else nothing is told.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(KeepEvent);
    }

    void init()
    {
        window_ = std::make_unique<QWidget>();
        announcement_ = new velorim::Announcement(window_.get());
        window_->show();
        told.clear();
    }
    void cleanup() { window_.reset(); }

    void isANotificationThatTakesNoRoomAndNoFocus()
    {
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement_)->role(), QAccessible::Notification);
        QVERIFY(announcement_->size().isEmpty());
        QCOMPARE(announcement_->focusPolicy(), Qt::NoFocus);
        QVERIFY(announcement_->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void saysNothingBeforeItsFirstText()
    {
        QVERIFY(announcement_->isHidden());
        QCOMPARE(announcement_->Text(), QString());
    }

    void showsEachTextAnewEvenTheSameOne()
    {
        const QString text = QStringLiteral("Výsledkom je číslica od 0 do 4.");
        for (int time = 1; time <= 2; ++time) {
            announcement_->Say(text);
            QVERIFY(announcement_->isVisible());
            QCOMPARE(announcement_->Text(), text);
            QCOMPARE(std::count(told.cbegin(), told.cend(), QAccessible::ObjectShow), time);
        }
    }

private:
    std::unique_ptr<QWidget> window_;
    velorim::Announcement *announcement_ = nullptr;
};

QTEST_MAIN(AnnouncementTest)
#include "AnnouncementTest.moc"
