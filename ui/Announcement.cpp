// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include <QAccessibleWidget>

namespace velorim {
namespace {

QAccessibleInterface *NotificationFor(const QString &, QObject *object)
{
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NotificationFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Say(const QString &text)
{
    // A reader speaks a notification when it becomes showing, so a repeated
    // text is spoken again too.
    hide();
    setAccessibleName(text);
    show();
}

QString Announcement::Text() const
{
    return accessibleName();
}

} // namespace velorim
