#pragma once
// The listings of subjects, collections, classifications, groups, authors and
// editorials: the whole list on screen (or its advanced-search result) or the
// data of its current element with its titles; and the two listings about one
// author or one title: an author's bibliography, a title's paragraphs.
#include "catalogue_db/TiposElemento.h"
#include "reports/MotorInforme.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tomeo {

class Catalogue;
class Connection;
class ListasEntorno;

// What an element choice window finds out when it opens.
struct ImpresionElementos
{
    ElementKind kind = ElementKind::Tema;
    bool busqueda = false; // the kind's advanced search is on screen
    int orden = 0;
    qint64 filas = 0;
    QString paginas;
    QString fechaImpresion;
    // The list's print copy: its text and parameters.
    QStringList lineas;
    QHash<QString, QVariant> parametros;
    // The current element; 0 when the list is empty.
    int numero = 0;
    QString nombre;
};

// Reads the list of the kind as the main window shows it (`listas` may be
// null: the whole list in order 0). Throws DatabaseError.
ImpresionElementos prepararImpresionElementos(Catalogue &cat, ListasEntorno *listas, ElementKind k);

// The whole list of a kind in an order, for a listing made without the main window.
ImpresionElementos impresionListaElementos(Connection &c, ElementKind k, int orden);

// The name of an order choice of the kind (0 number, 1 alphabetical, 2 date, 3 titles).
QString nombreOrdenElementos(ElementKind k, int orden);

// The texts of the choice window for a kind.
struct TextosImprimirElementos
{
    QString titulo, banner, opcion0, grupo1, etiquetaCuenta, grupo2, opcion1, ayudaCas, ayudaIng;
    QString etiquetaPaginas, etiquetaOrden, eleccion, imprimir, vistaPrevia, guardarPdf, cancelar, ayuda;
};
TextosImprimirElementos textosImprimirElementos(ElementKind k, bool busqueda);

// Subjects, collections, classifications and groups.
class TF_ReportTCC
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportTCC)
public:
    explicit TF_ReportTCC(Connection &c) : m_c(c) {}
    DefinicionInforme QRepListTCC(const ImpresionElementos &d) const;
    DefinicionInforme QRepData1TCC(const ImpresionElementos &d) const;

private:
    Connection &m_c;
};

// Authors and editorials.
class TF_ReportAutEdi
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportAutEdi)
public:
    explicit TF_ReportAutEdi(Connection &c) : m_c(c) {}
    DefinicionInforme QRepListAutEdi(const ImpresionElementos &d) const;
    DefinicionInforme QRepData1Autor(const ImpresionElementos &d) const;
    DefinicionInforme QRepData1Editor(const ImpresionElementos &d) const;

private:
    Connection &m_c;
};

// Option 0 (the list) or 1 (the current element) of any of the six kinds.
DefinicionInforme definicionElementos(Connection &c, const ImpresionElementos &d, int opcion);

// What the bibliography choice shows: the author's name and how many titles
// the bibliography holds (its rows, counted now).
struct ImpresionBiblio
{
    QString autor;
    qint64 filas = 0;
    QString paginas;
};
ImpresionBiblio prepararImpresionBiblio(Connection &c, int numAutor);

// What the paragraph choice shows: the title and the description of the
// paragraph current in the paragraphs window (empty when none).
struct ImpresionParrafos
{
    QString titulo;
    QString descripcion;
};
ImpresionParrafos prepararImpresionParrafos(Connection &c, int numTit, int numParrafo);

// An author's bibliography.
class TF_ReportBiblioAut
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportBiblioAut)
public:
    explicit TF_ReportBiblioAut(Connection &c) : m_c(c) {}
    DefinicionInforme QRepBiblioAutor(int numAutor, const QString &fechaImpresion) const;

private:
    Connection &m_c;
};

// A title's paragraphs, or one of them. The text prints as the plain text it is.
class TF_ReportParrafos
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportParrafos)
public:
    explicit TF_ReportParrafos(Connection &c) : m_c(c) {}
    DefinicionInforme QRepParrafAll(int numTit, const QString &fechaImpresion) const;
    DefinicionInforme QRepParrafUn(int numTit, int numParrafo, const QString &fechaImpresion) const;

private:
    Connection &m_c;
};

} // namespace tomeo
