#pragma once
#include "shell/ui/Frames.h"
#include "shell/Habilitacion.h"
#include "catalogue_db/ListSql.h"
#include "kit/Avisos.h"

#include <QFrame>
#include <QHash>
#include <QString>
#include <functional>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace tomeo {

class Catalogue;
class Dataset;
class ListasEntorno;

// What a toolbar asks of the main window. crearFrameEntorno fills in what the
// main window offers; an empty hook does nothing.
struct EnlacesFrame
{
    std::function<void(const QString &)> setInfo;           // information panel line
    std::function<void()> refrescarPaneles;                   // after an operation changed something
    std::function<void(Entorno)> abrirEntorno;
    std::function<void(int)> mostrarPaginaLibreria;           // 0 data, 1 global, 2 countries, 3 languages
    std::function<ListasEntorno *()> listas;                  // filters and searches of the lists
    std::function<int(ElementKind)> resultadoBusquedaElemento; // rows found by the kind's active search, -1 when none
};

// Common ground of the environment toolbars: a vertical column of text buttons
// whose tooltips are shown in the information panel while hovered, and whose
// clicks run the action registered under the button's object name.
class FrameBase : public QFrame
{
    Q_OBJECT
public:
    FrameBase(Entorno e, QWidget *parent = nullptr);

    Entorno entorno() const { return m_entorno; }
    EnlacesFrame enlaces;
    // Actions by button object name; a button without one says its window is not yet available.
    QHash<QString, std::function<void()>> acciones;

    QToolButton *boton(const QString &objectName) const;
    // Reads the counts and the current row again and enables the buttons.
    virtual void refrescar() = 0;
    // The base tooltip of a button, before the current name is appended.
    QString tooltipBase(QToolButton *b) const { return m_tipBase.value(b); }

protected:
    QToolButton *nuevoBoton(const QString &objectName);
    void setTextos(QToolButton *b, const QString &caption, const QString &tooltip);
    // Tooltips that end with a colon get this name appended.
    void setNombreActual(const QString &nombre);
    void terminarColumna();
    virtual void retexto() = 0;
    // Runs a button's action, then refreshes the toolbar and the main window.
    void pulsar(const QString &objectName);

    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    QVBoxLayout *m_col = nullptr;

private:
    void aplicarTooltip(QToolButton *b);

    Entorno m_entorno;
    QHash<QToolButton *, QString> m_tipBase;
    QString m_nombreActual;
};

// Toolbar of an element environment (subjects, collections, classifications,
// groups, authors, editorials): the same buttons, named and worded by kind.
class TFrameElemento : public FrameBase
{
    Q_OBJECT
public:
    TFrameElemento(ElementKind kind, Catalogue &cat, QWidget *parent = nullptr);

    ElementKind kind() const { return m_kind; }
    void refrescar() override;
    const HabElemento &habilitacion() const { return m_hab; }

    // Kind code of the refusal notices ("Temas", "Colecciones" ...).
    QString codigoAviso() const;

    QToolButton *sSBBuscar, *sSBNew, *sSBBusAva, *sSBModif, *sSBImprimir, *sSBEditarNotas, *sSBUltimoCont, *sSBDel;
    QToolButton *sSBDatosCompletos = nullptr; // authors and editorials
    QToolButton *sSBBiblio = nullptr;         // authors
    QLabel *Label_NumBio = nullptr;           // authors: NUMEROTOTBIO of the current author

protected:
    void retexto() override;

private:
    void sSBDelClick();
    Dataset *lista() const;
    Dataset *resumen() const;

    Catalogue &m_cat;
    ElementKind m_kind;
    HabElemento m_hab;
};

} // namespace tomeo
