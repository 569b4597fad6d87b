#include "shell/ui/Frames.h"
#include "shell/ui/U_FrameAut.h"
#include "shell/ui/U_FrameBib.h"
#include "shell/ui/U_FrameCla.h"
#include "shell/ui/U_FrameCol.h"
#include "shell/ui/U_FrameEdi.h"
#include "shell/ui/U_FrameGru.h"
#include "shell/ui/U_FrameLib.h"
#include "shell/ui/U_FrameTem.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "authors/ui/U_BiblioAut.h"
#include "authors/ui/U_DeleteAutEdi.h"
#include "authors/ui/U_ModifAutEdi.h"
#include "exchange/ui/U_Exportar.h"
#include "exchange/ui/U_Importar.h"
#include "titles/ui/U_AddTitLib.h"
#include "titles/ui/U_DeleteTit.h"
#include "titles/ui/U_EditSeg.h"
#include "titles/ui/U_EditarNotas.h"
#include "titles/ui/U_ModifTit.h"
#include "titles/ui/U_VerAntologias.h"
#include "titles/ui/U_VerParrafos.h"
#include "maintenance/ui/U_LastCont.h"
#include "reports/ui/ImprimirElementos.h"
#include "reports/ui/U_ImprimirLibros.h"
#include "statistics/ui/U_PrintGlobales.h"
#include "statistics/ui/U_FullInfoAut.h"
#include "statistics/ui/U_FullInfoEdi.h"
#include "statistics/ui/U_FullInfoLib.h"
#include "search/BusquedaAvanzada.h"
#include "classification/ui/U_AsignarElem.h"
#include "classification/ui/U_DeleteTemColCla.h"
#include "classification/ui/U_ModifTemColCla.h"
#include "search/ui/U_BuscarISBN.h"
#include "search/ui/U_BuscarString.h"
#include "search/ui/U_BusAvaElem.h"
#include "search/ui/U_BusAvaLib.h"
#include "shell/ui/PanelLibros.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Avisos.h"
#include "kit/Dialogs.h"
#include "kit/Ventanas.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTableView>

#include <optional>

namespace tomeo {

namespace {

// Ties a toolbar to what the main window offers; what it does not offer yet
// stays an empty hook.
template <class M>
void enlazar(M &main, EnlacesFrame &h)
{
    if constexpr (requires { main.setInfo(QString()); })
        h.setInfo = [&main](const QString &s) { main.setInfo(s); };
    if constexpr (requires { main.refrescarPaneles(); })
        h.refrescarPaneles = [&main] { main.refrescarPaneles(); };
    if constexpr (requires { main.abrirEntorno(Entorno::Libros); })
        h.abrirEntorno = [&main](Entorno e) { main.abrirEntorno(e); };
    if constexpr (requires { main.mostrarPaginaLibreria(0); })
        h.mostrarPaginaLibreria = [&main](int p) { main.mostrarPaginaLibreria(p); };
    if constexpr (requires { main.resultadoBusquedaElemento(ElementKind::Tema); })
        h.resultadoBusquedaElemento = [&main](ElementKind k) { return main.resultadoBusquedaElemento(k); };
    h.listas = [&main] { return main.listas(); };
}

std::optional<ElementKind> clasificadorDe(Entorno e)
{
    switch (e) {
    case Entorno::Temas: return ElementKind::Tema;
    case Entorno::Colecciones: return ElementKind::Coleccion;
    case Entorno::Clasificaciones: return ElementKind::Clasificacion;
    case Entorno::Grupos: return ElementKind::Grupo;
    default: return std::nullopt;
    }
}

// The order choice of an environment's panel, for the search by first letters.
OrdenBusqueda ordenDe(TF_Main &main, TipoElemento t)
{
    QButtonGroup *g = nullptr;
    QWidget *grid = nullptr;
    if (t == TipoElemento::Libros) {
        g = main.PanelLib->sRadioGGridTit;
        grid = main.PanelLib->DBGrid_Lib;
    } else if (const auto k = elementKindDe(t)) {
        g = main.Paneles[static_cast<int>(*k)]->orden;
        grid = main.Paneles[static_cast<int>(*k)]->grid;
    }
    if (!g)
        return {};
    // As if the user clicked the choice: the panel rebuilds the list in that order.
    return {[g] { return g->checkedId(); },
            [g](int i) {
                if (QAbstractButton *b = g->button(i))
                    b->click();
            },
            [grid] { grid->setFocus(); }};
}

} // namespace

QWidget *crearFrameEntorno(Entorno e, TF_Main &main, Catalogue &cat, QWidget *parent)
{
    FrameBase *f = nullptr;
    switch (e) {
    case Entorno::Libros: f = new TFrameLib(cat, parent); break;
    case Entorno::Libreria: f = new TFrameBib(cat, parent); break;
    case Entorno::Temas: f = new TFrameTem(cat, parent); break;
    case Entorno::Colecciones: f = new TFrameCol(cat, parent); break;
    case Entorno::Clasificaciones: f = new TFrameCla(cat, parent); break;
    case Entorno::Grupos: f = new TFrameGru(cat, parent); break;
    case Entorno::Autores: f = new TFrameAut(cat, parent); break;
    case Entorno::Editoriales: f = new TFrameEdi(cat, parent); break;
    }
    if (!f)
        return new QWidget(parent);
    enlazar(main, f->enlaces);
    // A filter or search switched on or off changes what the toolbar allows.
    QObject::connect(&main, &TF_Main::modoLibrosCambiado, f, [f] { f->refrescar(); });
    QObject::connect(&main, &TF_Main::busquedaElementoCambiada, f, [f] { f->refrescar(); });
    if (const std::optional<ElementKind> k = clasificadorDe(e)) {
        // "Nuevo": the kind's adding window; its list then shows the last element saved.
        f->acciones.insert(QStringLiteral("sSB%1New").arg(QLatin1String(descriptor(*k).abrev)), [&main, &cat, k] {
            const auto abrir = ventanas().anadirClasificador;
            if (!abrir)
                return;
            main.situarElemento(*k, abrir(&main, cat, tipoDe(*k)));
        });
        // "Modificar": name and date of the current element; titles and an active books search follow a rename.
        f->acciones.insert(QStringLiteral("sSB%1Modif").arg(QLatin1String(descriptor(*k).abrev)), [&main, &cat, k] {
            Dataset *q = datosElemento(cat, *k).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            const int numero = q->fieldByName(QLatin1String(descriptor(*k).columnaNumero)).asInteger();
            if (const auto b = abrirModificarElemento(&main, cat, main.listas(), tipoDe(*k), numero,
                                                      &main.busqueda(TipoElemento::Libros)))
                main.busquedaActivada(*b);
            main.situarElemento(*k, numero);
        });
        // "Eliminar", once the toolbar has let it through: the current element, if no title names it.
        f->acciones.insert(QStringLiteral("borrarElemento"), [&main, &cat, k] {
            Dataset *q = datosElemento(cat, *k).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            const DescriptorElemento &d = descriptor(*k);
            abrirBorrarElemento(&main, cat, tipoDe(*k), q->fieldByName(QLatin1String(d.columnaNumero)).asInteger(),
                                q->fieldByName(QLatin1String(d.columnaNombre)).asString());
            main.situarElemento(*k, 0);
        });
    }
    if (e == Entorno::Autores || e == Entorno::Editoriales) {
        // "Nuevo": the adding window; then the list shows the last one saved.
        const ElementKind k = e == Entorno::Autores ? ElementKind::Autor : ElementKind::Editorial;
        f->acciones.insert(QStringLiteral("sSB%1New").arg(QLatin1String(descriptor(k).abrev)), [&main, &cat, k] {
            const auto abrir = ventanas().anadirAutorEditorial;
            if (!abrir)
                return;
            main.situarElemento(k, abrir(&main, cat, tipoDe(k)));
        });
        // "Modificar": the current one's data; titles and an active books search follow a rename.
        f->acciones.insert(QStringLiteral("sSB%1Modif").arg(QLatin1String(descriptor(k).abrev)), [&main, &cat, k] {
            Dataset *q = datosElemento(cat, k).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            const int numero = q->fieldByName(QLatin1String(descriptor(k).columnaNumero)).asInteger();
            if (const auto b = abrirModificarAutEdi(&main, cat, main.listas(), tipoDe(k), numero, &main.busqueda(TipoElemento::Libros)))
                main.busquedaActivada(*b);
            main.situarElemento(k, numero);
        });
        // "Eliminar", once the toolbar has let it through: the current one, if no title names it.
        f->acciones.insert(QStringLiteral("borrarElemento"), [&main, &cat, k] {
            Dataset *q = datosElemento(cat, k).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            abrirBorrarAutEdi(&main, cat, tipoDe(k), q->fieldByName(QLatin1String(descriptor(k).columnaNumero)).asInteger());
            main.situarElemento(k, 0);
        });
    }
    if (e == Entorno::Autores) {
        // "Bibliografía": the current author's bibliography; the list then shows the author again.
        f->acciones.insert(QStringLiteral("sSBAutBiblio"), [&main, &cat] {
            Dataset *q = datosElemento(cat, ElementKind::Autor).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            const int numero = q->fieldByName(QStringLiteral("NUMAUTOR")).asInteger();
            abrirBibliografia(&main, cat, numero);
            main.situarElemento(ElementKind::Autor, numero);
        });
    }
    // "Editar notas": the notes of the environment's current element; the list then shows it again.
    std::optional<ElementKind> conNotas = clasificadorDe(e);
    if (e == Entorno::Autores || e == Entorno::Editoriales)
        conNotas = e == Entorno::Autores ? ElementKind::Autor : ElementKind::Editorial;
    if (conNotas) {
        const ElementKind k = *conNotas;
        f->acciones.insert(QStringLiteral("sSB%1EditarNotas").arg(QLatin1String(descriptor(k).abrev)), [&main, &cat, k] {
            Dataset *q = datosElemento(cat, k).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            const QString nombre = q->fieldByName(QLatin1String(descriptor(k).columnaNombre)).asString();
            main.situarElemento(k, abrirEditarNotas(&main, cat, tipoDe(k), nombre));
        });
    }
    if (e == Entorno::Libros) {
        f->acciones.insert(QStringLiteral("sSBTitNew"), [&main, &cat] {
            abrirAltaLibros(&main, cat, main.listas());
            main.enfocarLibros();
        });
        // "Asignar ...": the current title of the books list to an element of the kind.
        for (const ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo})
            f->acciones.insert(QStringLiteral("sSBTitAsg") + QLatin1String(descriptor(k).abrev), [&main, &cat, k] {
                Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
                if (!libros->isActive() || libros->recNo() < 0)
                    return;
                const int numTit = libros->fieldByName("NUMTIT").asInteger();
                int elemento = 0;
                if (asignarTituloA(&main, cat, tipoDe(k), numTit, &elemento)) {
                    main.situarElemento(k, elemento);
                    // The books list in its mode again, on the title.
                    ui::protegido(&main, QStringLiteral("Tomeo"), [&] {
                        main.listas()->reconstruirLibrosTrasEdicion();
                        libros->locate(QStringLiteral("NUMTIT"), numTit);
                    });
                }
                main.enfocarLibros();
            });
        // "Seguimiento": the reading record of the current title; then the books list in its mode again, on it.
        f->acciones.insert(QStringLiteral("sSBTitSegui"), [&main, &cat] {
            Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
            if (!libros->isActive() || libros->recNo() < 0)
                return;
            const int numTit = libros->fieldByName("NUMTIT").asInteger();
            abrirSeguimiento(&main, cat, numTit);
            ui::protegido(&main, QStringLiteral("Tomeo"), [&] {
                main.listas()->reconstruirLibrosTrasEdicion();
                libros->locate(QStringLiteral("NUMTIT"), numTit);
            });
            main.enfocarLibros();
        });
        // "Modificación": the data of the current title; abrirModificarTitulo puts the books list back on it.
        f->acciones.insert(QStringLiteral("sSBTitModif"), [&main, &cat] {
            Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
            if (!libros->isActive() || libros->recNo() < 0)
                return;
            abrirModificarTitulo(&main, cat, main.listas(), libros->fieldByName("NUMTIT").asInteger());
            main.enfocarLibros();
        });
        // "Ver párrafos": the paragraphs of the current title; after a change the books list in its mode again, on it.
        f->acciones.insert(QStringLiteral("sSBTitVerPar"), [&main, &cat] {
            Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
            if (!libros->isActive() || libros->recNo() < 0)
                return;
            const int numTit = libros->fieldByName("NUMTIT").asInteger();
            if (abrirVerParrafos(&main, cat, numTit))
                ui::protegido(&main, QStringLiteral("Tomeo"), [&] {
                    main.listas()->reconstruirLibrosTrasEdicion();
                    libros->locate(QStringLiteral("NUMTIT"), numTit);
                });
            main.enfocarLibros();
        });
        f->acciones.insert(QStringLiteral("sSBTitVerAnt"), [&main, &cat] {
            abrirAntologias(&main, cat, main.listas());
            main.enfocarLibros();
        });
        // "Imprimir": the listing of the books list on screen, or the data of its current title.
        f->acciones.insert(QStringLiteral("sSBTitImprimir"), [&main, &cat] {
            // An active search is described in the listing as its result window describes it.
            setDescripcionBusquedaActiva([&main, &cat]() -> std::optional<DescripcionBusqueda> {
                const EstadoBusqueda &e = main.busqueda(TipoElemento::Libros);
                const int encontrados = cat.DM_TitAnd_PUIP->Q_TITULOS->unfilteredCount();
                return descripcionBusqueda(textosResultado(e, baseResultado(cat, e), encontrados));
            });
            abrirImprimirLibros(&main, cat, main.listas(), false);
            setDescripcionBusquedaActiva({});
            main.enfocarLibros();
        });
        // "Importar…" / "Exportar…": a file of books in (one operation) or every book out.
        f->acciones.insert(QStringLiteral("sSBTitImportar"), [&main, &cat] {
            if (abrirImportar(&main, cat))
                ui::protegido(&main, QStringLiteral("Tomeo"), [&] { main.listas()->reconstruirLibrosTrasEdicion(); });
            main.enfocarLibros();
        });
        f->acciones.insert(QStringLiteral("sSBTitExportar"), [&main, &cat] {
            abrirExportar(&main, cat);
            main.enfocarLibros();
        });
        // "Eliminar": the current book (the toolbar has refused a contained title already).
        f->acciones.insert(QStringLiteral("borrarTitulo"), [&main, &cat] {
            Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
            if (!libros->isActive() || libros->recNo() < 0)
                return;
            abrirBorrarTitulo(&main, cat, main.listas(), libros->fieldByName("NUMTIT").asInteger());
            main.enfocarLibros();
        });
    }
    // "Buscar": the first letters of a name move the environment's list.
    if (const std::optional<TipoElemento> t = tipoDeEntorno(static_cast<int>(e))) {
        const QString abrev = *t == TipoElemento::Libros ? QStringLiteral("Tit") : QLatin1String(descriptor(*t).abrev);
        f->acciones.insert(QStringLiteral("sSB%1Buscar").arg(abrev),
                           [&main, &cat, t] { abrirBuscarString(&main, cat, *t, ordenDe(main, *t)); });
        // "Ultimo contacto": the last action on the current element, walking the environment's list.
        f->acciones.insert(QStringLiteral("sSB%1UltimoCont").arg(abrev), [&main, &cat, t] {
            Dataset *q = *t == TipoElemento::Libros ? cat.DM_TitAnd_PUIP->Q_TITULOS : datosElemento(cat, *elementKindDe(*t)).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            abrirUltimoContacto(&main, cat, *t, q);
            if (*t == TipoElemento::Libros)
                main.enfocarLibros();
        });
    }
    // "Datos completos": everything about the current book, author or editorial, walking
    // the environment's list; the row reached stays selected.
    if (e == Entorno::Libros) {
        f->acciones.insert(QStringLiteral("sSBTitDatosCompletos"), [&main, &cat] {
            Dataset *libros = cat.DM_TitAnd_PUIP->Q_TITULOS;
            if (!libros->isActive() || libros->recNo() < 0)
                return;
            abrirDatosCompletosLibro(&main, cat, libros);
            main.enfocarLibros();
        });
    } else if (e == Entorno::Autores || e == Entorno::Editoriales) {
        const ElementKind k = e == Entorno::Autores ? ElementKind::Autor : ElementKind::Editorial;
        f->acciones.insert(QStringLiteral("sSB%1DatosCompletos").arg(QLatin1String(descriptor(k).abrev)), [&main, &cat, k] {
            Dataset *q = datosElemento(cat, k).query;
            if (!q || !q->isActive() || q->recNo() < 0)
                return;
            if (k == ElementKind::Autor)
                abrirDatosCompletosAutor(&main, cat, q);
            else
                abrirDatosCompletosEditorial(&main, cat, q);
        });
    }
    // "Imprimir": the listing of the kind's list on screen, or the data of its current element.
    if (const std::optional<TipoElemento> t = tipoDeEntorno(static_cast<int>(e)); t && elementKindDe(*t)) {
        const ElementKind k = *elementKindDe(*t);
        f->acciones.insert(QStringLiteral("sSB%1Imprimir").arg(QLatin1String(descriptor(k).abrev)),
                           [&main, &cat, k] { abrirImprimirElementos(&main, cat, main.listas(), k); });
    }
    if (e == Entorno::Libreria) {
        // "Imprimir": the statistics reports; the main list of languages is not touched.
        f->acciones.insert(QStringLiteral("sSBPrinAllGlobal"), [&main, &cat] { abrirPrintGlobales(&main, cat); });
    }
    if (e == Entorno::Libros) {
        // "Buscar I.S.B.N.": outside the active list, the restore button's question then the general list.
        f->acciones.insert(QStringLiteral("sSBTitBuscarISBN"), [&main, &cat] {
            abrirBuscarISBN(&main, cat, main.listas(), [&main] { main.sRestaurarListTitClick(); });
            main.enfocarLibros();
        });
    }
    // "Búsqueda avanzada": the environment's search window; the list then holds what it found.
    if (e == Entorno::Libros) {
        f->acciones.insert(QStringLiteral("sSBTitBusAva"), [&main, &cat] {
            if (const auto b = abrirBusquedaLibros(&main, cat, main.listas()))
                main.busquedaActivada(*b);
        });
    } else if (const std::optional<TipoElemento> t = tipoDeEntorno(static_cast<int>(e)); t && elementKindDe(*t)) {
        const ElementKind k = *elementKindDe(*t);
        f->acciones.insert(QStringLiteral("sSB%1BusAva").arg(QLatin1String(descriptor(k).abrev)), [&main, &cat, k] {
            if (const auto b = abrirBusquedaElemento(&main, cat, main.listas(), k))
                main.busquedaActivada(*b);
        });
    }
    f->refrescar();
    return f;
}

} // namespace tomeo
