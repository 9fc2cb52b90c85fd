// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Announcement.h"
#include "BaseSelector.h"
#include "GuidancePanel.h"
#include "QtText.h"

#include <QApplication>
#include <QLineEdit>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QWidget(parent), events_(state_, *this, clockRandom_)
{
    Open();
}

TForm1::TForm1(velorim::RandomSource &random, QWidget *parent) : QWidget(parent), events_(state_, *this, random)
{
    Open();
}

TForm1::~TForm1()
{
    // The program-wide reference never outlives the window it refers to.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::Open()
{
    // The program-wide reference holds the window from its creation on.
    Form1 = this;
    LoadLayout();
    NameControlsForScreenReaders();
    ConnectEvents();
    FormCreate(this);
}

void TForm1::ConnectEvents()
{
    connect(RadioGroup1, &velorim::BaseSelector::selectionChanged, this, [this] { RadioGroup1Click(RadioGroup1); });
    connect(Edit9, &QLineEdit::textChanged, this, [this] { Edit9Change(Edit9); });
    connect(Edit10, &QLineEdit::textChanged, this, [this] { Edit10Change(Edit10); });
    connect(Edit11, &QLineEdit::textChanged, this, [this] { Edit11Change(Edit11); });
    connect(Edit12, &QLineEdit::textChanged, this, [this] { Edit12Change(Edit12); });
}

void TForm1::FormCreate(QObject *)
{
    Say(events_.Start());
}

void TForm1::RadioGroup1Click(QObject *)
{
    Say(events_.BaseChange());
}

void TForm1::Edit9Change(QObject *)
{
    CheckAnswerBox(9);
}

void TForm1::Edit10Change(QObject *)
{
    CheckAnswerBox(10);
}

void TForm1::Edit11Change(QObject *)
{
    CheckAnswerBox(11);
}

void TForm1::Edit12Change(QObject *)
{
    CheckAnswerBox(12);
}

void TForm1::CheckAnswerBox(int box)
{
    Say(events_.AnswerBoxChange(velorim::OrderOfBox(box)));
}

QLineEdit *TForm1::Box(int box) const
{
    static constexpr QLineEdit *TForm1::*kBoxes[] = {&TForm1::Edit1, &TForm1::Edit2,  &TForm1::Edit3,  &TForm1::Edit4,
                                                     &TForm1::Edit5, &TForm1::Edit6,  &TForm1::Edit7,  &TForm1::Edit8,
                                                     &TForm1::Edit9, &TForm1::Edit10, &TForm1::Edit11, &TForm1::Edit12};
    static_assert(std::size(kBoxes) == velorim::kLastBox);
    return this->*kBoxes[box - velorim::kFirstBox];
}

void TForm1::SetText(int box, std::string_view text)
{
    const QString newText = velorim::ToQString(text);
    // QLineEdit reports a real change inside setText, also when disabled.
    if (Box(box)->text() != newText)
        Box(box)->setText(newText);
}

std::string TForm1::Text(int box) const
{
    return Box(box)->text().toStdString();
}

void TForm1::SetEnabled(int box, bool enabled)
{
    QLineEdit *edit = Box(box);
    // Qt would hand the focus on to the next control; the window keeps it instead.
    if (!enabled && edit->window()->focusWidget() == edit)
        edit->clearFocus();
    edit->setEnabled(enabled);
}

void TForm1::SetLine(int line, std::string_view text)
{
    // The panel's own text control tells assistive technology of the new text.
    Memo1->SetLine(line, velorim::ToQString(text));
}

int TForm1::ItemIndex() const
{
    return RadioGroup1->ItemIndex();
}
