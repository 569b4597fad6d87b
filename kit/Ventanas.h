#pragma once
// Windows of one subsystem that a window of another opens. A subsystem's
// windows never include another subsystem's windows: the program's start fills
// these openers in (registrarVentanas() in the shell), and so does a test that
// needs them. An opener left empty does nothing.
#include "catalogue_db/TiposElemento.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace tomeo {

class Catalogue;
class ListasEntorno;
struct DefinicionInforme;

struct VentanasCompartidas
{
    // The adding window of a reference kind (authors, editorials, languages,
    // countries, origins, locations); the normalised name saved last, or empty.
    std::function<QString(QWidget *parent, Catalogue &cat, TipoElemento tipo)> anadirElemento;
    // The adding window of a subject, collection, classification or group; the
    // number of the last element saved there, or 0.
    std::function<int(QWidget *parent, Catalogue &cat, TipoElemento tipo)> anadirClasificador;
    // The adding window of an author or editorial; the number of the last one
    // saved there, or 0.
    std::function<int(QWidget *parent, Catalogue &cat, TipoElemento tipo)> anadirAutorEditorial;
    // The printing of author `numAutor`'s bibliography.
    std::function<void(QWidget *parent, Catalogue &cat, int numAutor)> imprimirBibliografia;
    // The printing of the paragraphs of title `numTit`, or of `numParrafo` alone
    // (the paragraphs window's current one; 0 when none).
    std::function<void(QWidget *parent, Catalogue &cat, int numTit, int numParrafo)> imprimirParrafos;
    // The general update of the statistics in its progress window.
    std::function<void(QWidget *parent, Catalogue &cat)> actualizacionGeneral;
    // The choice of a book listing over the books list on screen, or over the
    // anthologies window's list when `antologias`.
    std::function<void(QWidget *parent, Catalogue &cat, ListasEntorno *listas, bool antologias)> imprimirLibros;
    // The preview of a report, from which it is printed or saved as PDF.
    std::function<void(QWidget *parent, const DefinicionInforme &def)> vistaPrevia;
    // Reports sent out one after the other: to the default printer (without
    // one, told so and previewed instead), previewed each in turn, or saved
    // into one PDF the user names. False when nothing went out.
    enum class Salida { Imprimir, VistaPrevia, Pdf };
    std::function<bool(QWidget *parent, const std::vector<DefinicionInforme> &defs, Salida como)> sacarInformes;
};

VentanasCompartidas &ventanas();

} // namespace tomeo
