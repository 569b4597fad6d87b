/*
 * Every message box goes through record(), which appends "title|text" to the shared list g_shown
 * and reports whether test mode is on. In test mode information, warning and critical show
 * nothing, while question and eleccion take their answers from two queues filled by setNextAnswer
 * and setNextChoice. With setPreguntasEnPantalla on, those questions are also put on show and
 * answer themselves through alActivarse once their box is active. Catalogue errors and caught
 * exceptions become user text through textoErrorCatalogo and textoRechazo before they reach
 * critical. All of this state is global to the file, so a test sets the mode and queues its
 * answers before the call that asks.
 */
#include "kit/Dialogs.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/SalidaSegura.h"

#include <QCoreApplication>
#include <QDir>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

#include <memory>

namespace tomeo::ui {

namespace {
bool g_test = false;
bool g_enPantalla = false;
std::function<void()> g_alMostrarse;
// Answers are consumed first in, first out by takeAnswer, one for each question asked in test
// mode.
QQueue<bool> g_answers;
// eleccion dequeues one entry on each call in test mode, even when that entry turns out to be out
// of range.
QQueue<int> g_elecciones;
QStringList g_shown;

// Recording happens in both modes, so shownMessages also lists boxes really shown to the user; the
// return value tells the caller to skip showing.
bool record(const QString &title, const QString &text)
{
    g_shown << title + QLatin1Char('|') + text;
    return g_test;
}
} // namespace

void information(QWidget *parent, const QString &title, const QString &text)
{
    if (!record(title, text))
        QMessageBox::information(parent, title, text);
}

void warning(QWidget *parent, const QString &title, const QString &text)
{
    if (!record(title, text))
        QMessageBox::warning(parent, title, text);
}

void critical(QWidget *parent, const QString &title, const QString &text, const QString &detalles)
{
    // With details the record reads, for text "A" and details "B", "title|A", then a line "--",
    // then "B".
    if (record(title, detalles.isEmpty() ? text : text + QStringLiteral("\n--\n") + detalles))
        return;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(detalles);
    box.exec();
}

QString textoErrorCatalogo(const DatabaseError &e, const QString &contexto)
{
    const QString explicacion = explicarFallo(e.fallo());
    // An empty contexto gives the explanation alone; otherwise a blank line parts the two.
    return contexto.isEmpty() ? explicacion : contexto + QStringLiteral("\n\n") + explicacion;
}

void errorCatalogo(QWidget *parent, const QString &title, const DatabaseError &e, const QString &contexto)
{
    critical(parent, title, textoErrorCatalogo(e, contexto), e.message());
}

QString textoRechazo(std::exception_ptr e, QString *detalles)
{
    try {
        // The exception is rethrown only to dispatch on its type. A refusal gives its own text and
        // leaves detalles untouched; any other std::exception puts its what() into detalles and
        // falls to the generic sentence; anything else gives that sentence with no details.
        std::rethrow_exception(e);
    } catch (const OperacionRechazada &r) {
        return r.texto();
    } catch (const std::exception &x) {
        if (detalles)
            *detalles = QString::fromUtf8(x.what());
    } catch (...) {
    }
    return textoMotivo(Motivo::EstadoInesperado);
}

void rechazo(QWidget *parent, const QString &title, std::exception_ptr e, const QString &contexto)
{
    QString detalles;
    const QString motivo = textoRechazo(e, &detalles);
    critical(parent, title, contexto.isEmpty() ? motivo : contexto + QStringLiteral("\n\n") + motivo, detalles);
}

namespace {
// A box shown in a test answers once it is the active window (or after two
// seconds), as a user answers what they can see.
void alActivarse(QMessageBox &box, QTimer &espera, const std::function<void()> &responder)
{
    // The counter is shared so that every run of the copied lambda counts the same ticks: 200
    // ticks of 10 ms give the two seconds after which the box answers even when inactive.
    auto intentos = std::make_shared<int>(0);
    QObject::connect(&espera, &QTimer::timeout, &box, [&box, &espera, responder, intentos] {
        if (!box.isActiveWindow() && ++*intentos <= 200)
            return;
        // Stopping first makes the answer run once, even if the box stays open for a moment.
        espera.stop();
        if (g_alMostrarse)
            g_alMostrarse();
        responder();
    });
    espera.start(10);
}
} // namespace

bool question(QWidget *parent, const QString &title, const QString &text)
{
    // The answer is dequeued before the box is shown, so the queue is used in call order whether
    // or not the question goes on show.
    if (record(title, text)) {
        const bool si = takeAnswer();
        if (g_enPantalla) {
            QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
            QTimer espera;
            alActivarse(box, espera, [&] { box.done(si ? QMessageBox::Yes : QMessageBox::No); });
            box.exec();
        }
        return si;
    }
    // Outside test mode No is the default button, so Enter or Escape give false.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

int eleccion(QWidget *parent, const QString &title, const QString &text, const QStringList &respuestas, int porDefecto)
{
    // The default is clamped to a valid button: with three answers and porDefecto 5 it becomes 2.
    porDefecto = qBound(0, porDefecto, int(respuestas.size()) - 1);
    const bool prueba = record(title, text);
    const int pedida = prueba && !g_elecciones.isEmpty() ? g_elecciones.dequeue() : -1;
    if (prueba && !g_enPantalla)
        return pedida >= 0 && pedida < respuestas.size() ? pedida : porDefecto;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> botones;
    for (const QString &r : respuestas)
        botones << box.addButton(r, QMessageBox::ActionRole);
    // The same button is default and escape, so Enter, Escape and closing all give porDefecto.
    box.setDefaultButton(qobject_cast<QPushButton *>(botones.value(porDefecto)));
    box.setEscapeButton(botones.value(porDefecto));
    QTimer espera;
    if (prueba) {
        // On show: the answer queued is clicked; without one the box gets Enter,
        // as the user's key reaches it.
        alActivarse(box, espera, [&] {
            if (pedida >= 0 && pedida < botones.size()) {
                botones[pedida]->click();
                return;
            }
            // Enter goes to the focused widget when it is inside the box, as a real key press
            // would, and otherwise to the box itself; either way the default button answers.
            QWidget *destino = QApplication::focusWidget() && box.isAncestorOf(QApplication::focusWidget())
                                   ? QApplication::focusWidget()
                                   : static_cast<QWidget *>(&box);
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(destino, &pulsada);
        });
    }
    box.exec();
    // A clicked button that is not among botones yields -1 from indexOf, which returns porDefecto.
    const int i = int(botones.indexOf(box.clickedButton()));
    return i >= 0 ? i : porDefecto;
}

bool salidaPermitida(QWidget *parent, const QString &title, const QString &ruta)
{
    // Only a free path passes without a box; an existing file asks (in test mode the queued answer
    // decides), and any other state is refused with a warning.
    const EstadoSalida e = examinarSalida(ruta);
    if (e == EstadoSalida::Libre)
        return true;
    const QString nativa = QDir::toNativeSeparators(ruta);
    if (e == EstadoSalida::Existe)
        return question(parent, title,
                        QCoreApplication::translate("tomeo::Salidas", "%1 ya existe.\n\n¿Sustituirlo por el archivo nuevo?").arg(nativa));
    warning(parent, title, rechazoSalida(e, nativa).texto());
    return false;
}

void setTestMode(bool on) { g_test = on; }
bool testMode() { return g_test; }
void setNextAnswer(bool yes) { g_answers.enqueue(yes); }
void setNextChoice(int respuesta) { g_elecciones.enqueue(respuesta); }
void setPreguntasEnPantalla(bool on, std::function<void()> alMostrarse)
{
    g_enPantalla = on;
    g_alMostrarse = std::move(alMostrarse);
}
QStringList shownMessages() { return g_shown; }
void clearShownMessages() { g_shown.clear(); }
bool recordShown(const QString &title, const QString &text) { return record(title, text); }
// An empty queue answers No.
bool takeAnswer() { return g_answers.isEmpty() ? false : g_answers.dequeue(); }

} // namespace tomeo::ui
