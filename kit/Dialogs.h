#pragma once
#include "catalogue_db/Connection.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QWidget;

namespace tomeo::ui {

// Every message box of the program goes through here, so that tests can answer
// questions and read what would have been shown instead of blocking on a window.
void information(QWidget *parent, const QString &title, const QString &text);
void warning(QWidget *parent, const QString &title, const QString &text);
// `detalles` goes under the box's "Details" button (for whoever helps the user).
void critical(QWidget *parent, const QString &title, const QString &text, const QString &detalles = {});
// A catalogue error as the user reads it: `contexto` (what did not happen), then
// what went wrong and what to do, in the interface language; the engine's own
// words under "Details".
void errorCatalogo(QWidget *parent, const QString &title, const DatabaseError &e, const QString &contexto = {});
QString textoErrorCatalogo(const DatabaseError &e, const QString &contexto = {});
// A refusal raised by an operation as the user reads it: `contexto`, then the
// reason in the interface language (an OperacionRechazada's). Anything else caught with it
// is a state the program never meant to reach: a plain sentence says so and
// its own text goes under "Details".
void rechazo(QWidget *parent, const QString &title, std::exception_ptr e, const QString &contexto = {});
QString textoRechazo(std::exception_ptr e, QString *detalles = nullptr);
bool question(QWidget *parent, const QString &title, const QString &text); // Yes/No
// A question answered by one of `respuestas` (its buttons, in that order): the
// index of the answer. `porDefecto` is the answer of Enter, of Escape and of
// closing the box; it should be the one that loses nothing.
int eleccion(QWidget *parent, const QString &title, const QString &text, const QStringList &respuestas, int porDefecto);
// Before any file is written for the user at `ruta`: the catalogue in use, a
// database or a folder are refused in a box; another existing file is replaced
// only when the user says so. True when the file may be written (replacing
// what is there); every save dialog leaves this question to it, so it is asked
// once, of the name that is really written.
bool salidaPermitida(QWidget *parent, const QString &title, const QString &ruta);

// Test seam: when on, no box is shown; questions take the queued answers (No when none).
void setTestMode(bool on);
bool testMode();
void setNextAnswer(bool yes);
// The next answer of eleccion() in test mode; with none queued it takes its
// default (on show, see below, the box is given Enter and answers itself).
void setNextChoice(int respuesta);
// In test mode, questions are also put on show, modal, and take their answer once
// active: a test then meets the moves of focus and activation a real box makes.
// `alMostrarse` runs while the box is on show, before the answer (what the user
// does meanwhile).
void setPreguntasEnPantalla(bool on, std::function<void()> alMostrarse = {});
// "title|text" of every box since the last clear; a box with details adds them
// after a line "--".
QStringList shownMessages();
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
        errorCatalogo(parent, titulo, e);
        return false;
    }
}

} // namespace tomeo::ui
