#pragma once
#include "catalogue_db/Connection.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace tomeo::ui {

// Every message box of the program goes through here, so that tests can answer
// questions and read what would have been shown instead of blocking on a window.
void information(QWidget *parent, const QString &title, const QString &text);
void warning(QWidget *parent, const QString &title, const QString &text);
void critical(QWidget *parent, const QString &title, const QString &text);
bool question(QWidget *parent, const QString &title, const QString &text); // Yes/No

// Test seam: when on, no box is shown; questions take the queued answers (No when none).
void setTestMode(bool on);
bool testMode();
void setNextAnswer(bool yes);
QStringList shownMessages(); // "title|text" of every box since the last clear
void clearShownMessages();

// For the program's own modal windows (notices, questions with data): records
// "title|text" as a box would, and returns true in test mode, when the caller
// must not show the window but take its answer from takeAnswer().
bool recordShown(const QString &title, const QString &text);
bool takeAnswer(); // the next queued answer; No when none

// Runs `f`; a catalogue error becomes the error box over `parent`, captioned
// `titulo`. True when `f` ran without error. (Windows on the kit's base dialog
// have protegido(), captioned with their own title.)
template <typename F>
bool protegido(QWidget *parent, const QString &titulo, F &&f)
{
    try {
        f();
        return true;
    } catch (const DatabaseError &e) {
        critical(parent, titulo, e.message());
        return false;
    }
}

} // namespace tomeo::ui
