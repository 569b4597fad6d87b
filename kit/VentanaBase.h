#pragma once
// The ground every window of the program stands on: its texts in the interface
// language (set once when built and again on every language change), its help
// page per language, its remembered size, catalogue errors turned into a box
// that leaves the window usable, and a modal run that tests can answer.
#include "catalogue_db/Connection.h"
#include "kit/Dialogs.h"

#include <QDialog>
#include <QString>
#include <functional>

class QAbstractButton;

namespace tomeo {

class VentanaBase : public QDialog
{
    Q_OBJECT
public:
    explicit VentanaBase(QWidget *parent = nullptr, Qt::WindowFlags f = {});

    // Help pages of the window, Castilian and English.
    void setAyuda(const QString &paginaCas, const QString &paginaIng);
    // The page in the interface language; a window whose page follows what it
    // shows gives it here instead.
    virtual QString paginaAyuda() const;
    void mostrarAyuda();
    // The button opens the window's help.
    void conectarAyuda(QAbstractButton *b);

    // Runs the window modally. In tests, a handler queued with alAbrirVentana()
    // for this window's object name acts on it once it is on show.
    int ejecutar();

    // Runs `f`; a catalogue error becomes a message box captioned with the
    // window's title (`prefijo`, then what went wrong in plain words, the
    // engine's text under "Details"), and the window stays usable.
    // True when `f` ran without error.
    template <typename F>
    bool protegido(F &&f, const QString &prefijo = {})
    {
        try {
            f();
            return true;
        } catch (const DatabaseError &e) {
            errorCatalogo(e, prefijo);
            return false;
        }
    }

protected:
    // Sets every text of the window in the interface language.
    virtual void retexto() {}
    // The end of the window's constructor: the texts, then the size the user left it at
    // when `recordarTamano` is set (never under tests).
    void listo(bool recordarTamano = false);
    // A catalogue error (see ui::errorCatalogo), captioned as protegido() does.
    void errorCatalogo(const DatabaseError &e, const QString &contexto = {});
    // Caption of the boxes of protegido(): the window's title unless a window says otherwise.
    virtual QString tituloErrores() const;

    void changeEvent(QEvent *e) override;

public:
    void done(int r) override;
    // The first time it is shown the window is centred on its parent (on the
    // screen when it has none) and kept inside the screen's available area,
    // shrunk to it when bigger; a remembered position is only kept inside.
    void setVisible(bool visible) override;

private:
    QString m_ayudaCas, m_ayudaIng;
    bool m_listo = false;
    bool m_recordar = false;
    bool m_restaurada = false; // a remembered size and place were restored
    bool m_colocada = false;
};

// Keeps a window about to be shown inside the available area of its screen (of
// its parent's screen when it has one), shrunk to it when bigger, and centres it
// on its parent, or on the screen without one, when `centrar` is set.
void colocarEnPantalla(QWidget *w, bool centrar = true);

// Test seam: the next time a window named `objectName` runs through ejecutar(),
// `h` is called with it once it is on show (it should close the window). Handlers
// are used once, in the order queued.
void alAbrirVentana(const QString &objectName, std::function<void(QDialog *)> h);
// Whether a handler waits for the window named `objectName`.
bool ventanaEsperada(const QString &objectName);
// Runs any dialog modally as ejecutar() runs the kit's windows (a Qt dialog, a
// file dialog), answered in tests by what alAbrirVentana() queued for its name.
int ejecutarDialogo(QDialog *d);

} // namespace tomeo
