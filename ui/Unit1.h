// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillEvents.h"
#include "ExerciseView.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace velorim {
class Announcement;
class BaseSelector;
class GuidancePanel;
} // namespace velorim

// The main window: banner, base selector, the exercise as a written
// subtraction, the guidance panel and the credits line. It is the window
// through which the drill shows itself.
class TForm1 : public QWidget, public velorim::ExerciseView {
    Q_OBJECT
public:
    // Makes Form1 refer to the new window, loads the whole layout, then runs
    // FormCreate; the window is not shown yet. The exercises come from the
    // program's own generator, or from `random`.
    explicit TForm1(QWidget *parent = nullptr);
    explicit TForm1(velorim::RandomSource &random, QWidget *parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    velorim::BaseSelector *RadioGroup1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;
    QLineEdit *Edit9;
    QLineEdit *Edit10;
    QLineEdit *Edit11;
    QLineEdit *Edit12;
    QLabel *Label1;
    QLabel *Label2;
    velorim::GuidancePanel *Memo1;
    QLabel *Label3;
    QLabel *Image1;

    void FormCreate(QObject *Sender);
    void RadioGroup1Click(QObject *Sender);
    void Edit9Change(QObject *Sender);
    void Edit10Change(QObject *Sender);
    void Edit11Change(QObject *Sender);
    void Edit12Change(QObject *Sender);

    void SetText(int box, std::string_view text) override;
    std::string Text(int box) const override;
    void SetEnabled(int box, bool enabled) override;
    void SetLine(int line, std::string_view text) override;
    int ItemIndex() const override;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Open();
    void LoadLayout();
    void NameControlsForScreenReaders();
    void ConnectEvents();
    // Edit1 to Edit12 by number.
    QLineEdit *Box(int box) const;
    QList<QWidget *> TabStops() const;
    int EnabledAnswerBox() const;

    // What the change handlers of the answer boxes share.
    void CheckAnswerBox(int box);
    // Tells a screen reader the outcome of an event, if it has one.
    void Say(const std::optional<velorim::Outcome> &outcome);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The window's drill: the one exercise, shared by all handlers, and the
    // program's generator, unless the window is given another one.
    velorim::ExerciseState state_;
    velorim::ClockSeededRandom clockRandom_;
    velorim::DrillEvents events_;
    velorim::Announcement *Announcement1 = nullptr;
};

extern TForm1 *Form1;
