// The book-listing choice and the preview: what the choice offers for each
// list and when it lets a listing out, the default printer, the preview
// instead when there is no printer, a PDF saved or a cancelled save, failures
// told and never silent, the preview's page navigation and zoom laying out only
// the pages shown, and the openers of the books toolbar (an active search
// described as its result window describes it) and the anthologies window.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "kit/VentanaBase.h"
#include "kit/Ventanas.h"
#include "languages/Idioma.h"
#include "reports/ui/SalidaInforme.h"
#include "search/BusquedaAvanzada.h"
#include "reports/ui/U_ImprimirLibros.h"
#include "reports/ui/U_VistaPrevia.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"
#include "titles/AltaTitulo.h"
#include "titles/ui/U_VerAntologias.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tomeo;
using test::simplificado;
using test::textoPdf;

class TestImprimirLibros : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<test::CatalogoPrueba> m_db;
    std::unique_ptr<ListasEntorno> m_listas;
    int m_volumen = 0;

    Catalogue &cat() { return m_db->cat(); }
    QString ruta(const QString &nombre) { return m_dir.filePath(nombre + QStringLiteral(".pdf")); }

    // The choice over the books list as it is now.
    std::unique_ptr<TF_ImprimirLibros> eleccion(bool antologias = false)
    {
        return std::make_unique<TF_ImprimirLibros>(cat(), prepararImpresionLibros(cat(), m_listas.get(), antologias));
    }

private slots:
    void initTestCase()
    {
        if (!test::hayPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ui::setTestMode(true);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        cat().crearModulos();
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(cat(), a);
        DatosLibro d;
        d.autores = {QStringLiteral("Borges")};
        for (int i = 1; i <= 120; ++i) {
            d.titulo = QStringLiteral("Cuento %1").arg(i, 3, 10, QLatin1Char('0'));
            grabarLibro(cat(), d);
        }
        d.titulo = QStringLiteral("Obras completas");
        m_volumen = grabarVolumen(cat(), d, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        m_listas = std::make_unique<ListasEntorno>(cat());
        m_listas->cargarInicio();
    }
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        SalidaInforme::setImpresoraDePrueba(QString()); // no printer unless a test says so
        SalidaInforme::setRutaPdfDePrueba(QString());
    }
    void cleanupTestCase()
    {
        SalidaInforme::setImpresoraDePrueba(std::nullopt);
        aplicarTextosIdioma(IdiomaCas);
        m_listas.reset();
        m_db.reset();
    }

    // Nothing is chosen when the window comes up; choosing lets the listing out
    // and shows the pages it needs. In both languages.
    void abreSinOpcion_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos"); // title, radio caption, items, titles label and count, pages label, order
        QTest::newRow("es") << int(IdiomaCas)
                            << QStringList{" Imprimir listado de libros", " Elija una opción para imprimir ",
                                           "Imprimir el listado general de títulos", "Imprimir datos de: Cuento 001",
                                           "Títulos a imprimir:", "123", "Páginas necesarias:", "Número de título",
                                           "Elija una de las dos opciones para imprimir", "Guardar como PDF…"};
        QTest::newRow("en") << int(IdiomaIng)
                            << QStringList{" Print the list of books", " Choose an option to print ",
                                           "Print the general list of books", "Print data of: Cuento 001", "Titles for print:",
                                           "123", "Necessary pages:", "Number of title", "Choose one of both options to print",
                                           "Save as PDF…"};
    }
    void abreSinOpcion()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        aplicarTextosIdioma(idioma);
        m_listas->restaurarListaLibros();
        auto w = eleccion();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList vistos{w->windowTitle(), w->RadioG_Opcion->title(), w->RadioG_Opcion->itemText(0),
                                 w->RadioG_Opcion->itemText(1), w->Label_Titulos->text(), w->Label_NumTitulos->text(),
                                 w->Label_Paginas->text(), w->Label_NomOrden->text(), w->Label_Pista->text(),
                                 w->BB_GuardarPdf->text()};
        QCOMPARE(vistos, textos);
        QCOMPARE(w->RadioG_Opcion->itemIndex(), -1);
        for (QPushButton *b : {w->BB_Imprimir, w->BB_VistaPrevia, w->BB_GuardarPdf})
            QVERIFY(!b->isEnabled());
        QCOMPARE(w->Label_NumPaginas->text(), QString("3 - 4"));
        w->RadioG_Opcion->button(1)->click();
        QCOMPARE(w->Label_NumPaginas->text(), QString("1"));
        QVERIFY(w->BB_Imprimir->isEnabled() && w->BB_VistaPrevia->isEnabled() && w->BB_GuardarPdf->isEnabled());
        QCOMPARE(w->definicionElegida(), DefinicionLibros::QRepData1Tit);
        w->RadioG_Opcion->button(0)->click();
        QCOMPARE(w->Label_NumPaginas->text(), QString("3 - 4"));
        QCOMPARE(w->definicionElegida(), DefinicionLibros::QRepTit);
        // Back from another window: nothing chosen again.
        w->hide();
        w->show();
        QCOMPARE(w->RadioG_Opcion->itemIndex(), -1);
        QVERIFY(!w->BB_Imprimir->isEnabled());
    }

    // The anthologies: volumes and their titles, alphabetical, one volume's data.
    void antologias()
    {
        m_listas->reconstruirAntologias();
        auto w = eleccion(true);
        QCOMPARE(w->windowTitle(), QString::fromUtf8(" Imprimir listado de antologías"));
        QCOMPARE(w->Label_Titulos->text(), QString::fromUtf8("Volúmenes a imprimir:"));
        QCOMPARE(w->Label_NumTitulos->text(), QString::fromUtf8("Volúmenes: 1  Títulos: 2"));
        QCOMPARE(w->Label_NomOrden->text(), QString::fromUtf8("Orden alfabético"));
        QCOMPARE(w->GroupB_Datos->title(), QString::fromUtf8(" Datos específicos de un sólo volumen "));
        QCOMPARE(w->RadioG_Opcion->itemText(1), QString("Imprimir datos de: Obras completas"));
        w->RadioG_Opcion->button(1)->click();
        QCOMPARE(w->definicionElegida(), DefinicionLibros::QRepData1Vol_VM);
    }

    // "Imprimir" goes to the default printer and closes the window.
    void imprimeEnLaImpresora()
    {
        const QString papel = ruta("impresora");
        SalidaInforme::setImpresoraDePrueba(papel);
        m_listas->restaurarListaLibros();
        auto w = eleccion();
        w->RadioG_Opcion->button(0)->click();
        w->BB_ImprimirClick();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(ui::shownMessages().isEmpty());
        const QString t = simplificado(textoPdf(papel));
        QVERIFY2(t.contains("Listado general de títulos Títulos listados: 123"), qPrintable(t.left(300)));
        QVERIFY(t.contains("Cuento 120") && t.contains("FIN DEL LISTADO"));
    }

    // Without a printer the user is told and gets the preview instead, page 1 on show.
    void sinImpresoraVistaPrevia()
    {
        auto w = eleccion();
        w->RadioG_Opcion->button(0)->click();
        bool vista = false;
        alAbrirVentana(QStringLiteral("TF_VistaPrevia"), [&](QDialog *d) {
            auto *v = qobject_cast<TF_VistaPrevia *>(d);
            vista = true;
            QCOMPARE(v->pagina(), 1);
            QCOMPARE(v->Label_Pagina->text(), QString::fromUtf8("Página 1"));
            QVERIFY(!v->BB_Imprimir->isEnabled());
            QVERIFY(v->Image_Hoja->pixmap().width() > 100);
            v->accept();
        });
        w->BB_ImprimirClick();
        QVERIFY(vista);
        QCOMPARE(ui::shownMessages(),
                 QStringList(QString::fromUtf8(" Imprimir listado de libros|No hay ninguna impresora instalada. Se abre la vista "
                                               "previa del listado, desde la que puede guardarlo como PDF.")
                                 .trimmed()));
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // A printer that fails is told, and the window still closes.
    void falloDeImpresionSeDice()
    {
        SalidaInforme::setImpresoraDePrueba(QStringLiteral("/no/such/folder/papel.pdf"));
        auto w = eleccion();
        w->RadioG_Opcion->button(0)->click();
        w->BB_ImprimirClick();
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().contains("No se ha podido imprimir el listado."), qPrintable(ui::shownMessages().first()));
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // "Guardar como PDF…": written where chosen; a cancelled choice keeps the
    // window open; a folder that cannot be written is told and leaves no file.
    void guardaComoPdf()
    {
        auto w = eleccion();
        w->show();
        w->RadioG_Opcion->button(1)->click();
        SalidaInforme::setRutaPdfDePrueba(QString());
        w->BB_GuardarPdfClick();
        QVERIFY(w->isVisible());
        QVERIFY(ui::shownMessages().isEmpty());

        const QString pdf = ruta("un titulo");
        SalidaInforme::setRutaPdfDePrueba(pdf);
        w->BB_GuardarPdfClick();
        QVERIFY(!w->isVisible());
        QVERIFY(ui::shownMessages().isEmpty());
        const QString t = simplificado(textoPdf(pdf));
        QVERIFY2(t.contains(QString::fromUtf8("Datos específicos de un título")) && t.contains(QString::fromUtf8("Título: Cuento 001")),
                 qPrintable(t));

        auto otra = eleccion();
        otra->RadioG_Opcion->button(0)->click();
        const QString mala = QStringLiteral("/no/such/folder/listado.pdf");
        SalidaInforme::setRutaPdfDePrueba(mala);
        otra->BB_GuardarPdfClick();
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY(ui::shownMessages().first().contains("No se ha podido guardar el listado en " + mala));
        QVERIFY(!QFile::exists(mala));
    }

    // The PDF save dialog starts in the folder saved into last; before any
    // save, in the documents folder, or the home folder when there is none;
    // never in the folder the program was started from.
    void dialogoPdfEmpiezaDondeSeGuardo()
    {
        QTemporaryDir casa, trabajo, otra;
        const QByteArray home = qgetenv("HOME");
        const QString antes = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(casa.path()));
        QVERIFY(QDir::setCurrent(trabajo.path()));
        QStandardPaths::setTestModeEnabled(true); // the settings of the tests, not the user's
        const auto volver = qScopeGuard([&] {
            qputenv("HOME", home);
            QDir::setCurrent(antes);
            QSettings().remove(QStringLiteral("Carpetas"));
        });
        QSettings().remove(QStringLiteral("Carpetas"));
        QStringList vistas;
        const auto responder = [&](const QString &guardarEn) {
            alAbrirVentana(QStringLiteral("DialogoGuardar"), [&vistas, guardarEn](QDialog *d) {
                auto *f = qobject_cast<QFileDialog *>(d);
                QVERIFY(f);
                vistas << QFileInfo(f->directory().absolutePath()).canonicalFilePath();
                if (guardarEn.isEmpty()) {
                    f->reject();
                    return;
                }
                f->selectFile(guardarEn);
                static_cast<QDialog *>(f)->accept(); // as its Save button does
            });
        };
        const auto canonica = [](const QString &p) { return QFileInfo(p).canonicalFilePath(); };

        auto w = eleccion();
        w->show();
        w->RadioG_Opcion->button(1)->click();
        responder(QString());
        w->BB_GuardarPdfClick();
        QCOMPARE(vistas, QStringList{canonica(casa.path())}); // no documents folder yet
        QVERIFY(w->isVisible());

        QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
        const QString pdf = QDir(otra.path()).filePath(QStringLiteral("listado.pdf"));
        responder(pdf);
        w->RadioG_Opcion->button(1)->click(); // the window comes back with nothing chosen
        w->BB_GuardarPdfClick();
        QCOMPARE(vistas.last(), canonica(QDir(casa.path()).filePath(QStringLiteral("Documents"))));
        QVERIFY(QFileInfo(pdf).size() > 0);

        auto siguiente = eleccion();
        siguiente->RadioG_Opcion->button(0)->click();
        responder(QString());
        siguiente->BB_GuardarPdfClick();
        QCOMPARE(vistas.last(), canonica(otra.path()));
        QVERIFY(!vistas.contains(canonica(trabajo.path())));
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // The preview lays out only what it shows: page 1 at once, the next ones
    // as they are asked for, the total when the last is asked for; its zoom
    // redraws the page; it saves and prints the whole listing.
    void vistaPrevia()
    {
        m_listas->restaurarListaLibros();
        ImpresionLibros d = prepararImpresionLibros(cat(), m_listas.get(), false);
        TF_VistaPrevia v(TF_ReportLibros(cat().conexion()).QRepTit(d));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.pagina(), 1);
        QVERIFY(!v.motor().totalConocido());
        QVERIFY(!v.sBtnAnterior->isEnabled() && v.sBtnSiguiente->isEnabled());
        QTest::mouseClick(v.sBtnSiguiente, Qt::LeftButton);
        QCOMPARE(v.Label_Pagina->text(), QString::fromUtf8("Página 2"));
        QTest::mouseClick(v.sBtnUltima, Qt::LeftButton);
        QCOMPARE(v.pagina(), 3);
        QCOMPARE(v.Label_Pagina->text(), QString::fromUtf8("Página 3 de 3"));
        QVERIFY(!v.sBtnSiguiente->isEnabled() && v.sBtnAnterior->isEnabled());
        QTest::mouseClick(v.sBtnPrimera, Qt::LeftButton);
        QCOMPARE(v.pagina(), 1);

        const int ancho = v.Image_Hoja->pixmap().width();
        v.setZoom(2 + int(TF_VistaPrevia::porcentajes().indexOf(200)));
        QVERIFY(v.Image_Hoja->pixmap().width() > ancho);
        QCOMPARE(qRound(v.resolucion()), 2 * v.logicalDpiX());
        QTest::mouseClick(v.sBtnAlejar, Qt::LeftButton);
        QCOMPARE(v.ComboB_Zoom->currentText(), QString("150 %"));

        const QString pdf = ruta("desde la vista");
        SalidaInforme::setRutaPdfDePrueba(pdf);
        QTest::mouseClick(v.BB_GuardarPdf, Qt::LeftButton);
        QCOMPARE(test::paginasPdf(pdf), 3);

        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(v.Label_Pagina->text(), QString("Page 1 of 3"));
        QCOMPARE(v.BB_GuardarPdf->text(), QString::fromUtf8("Save as PDF…"));
        QVERIFY(!v.BB_Imprimir->isEnabled());

        // With a printer, "Imprimir…" prints the whole listing.
        const QString papel = ruta("vista impresora");
        SalidaInforme::setImpresoraDePrueba(papel);
        TF_VistaPrevia conImpresora(TF_ReportLibros(cat().conexion()).QRepTit(d));
        QVERIFY(conImpresora.BB_Imprimir->isEnabled());
        QTest::mouseClick(conImpresora.BB_Imprimir, Qt::LeftButton);
        QCOMPARE(test::paginasPdf(papel), 3);
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // The books toolbar opens the choice over the list on screen; the
    // anthologies window over its own.
    void openers()
    {
        TF_Main m(cat());
        m.abrirBackup = [] {};
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.abrirEntorno(Entorno::Libros);
        m.listas()->setFiltroLibros(FiltroLibros::NoLeidos);
        m.refrescarPaneles();
        auto *boton = m.findChild<QAbstractButton *>(QStringLiteral("sSBTitImprimir"));
        QVERIFY(boton && boton->isEnabled());
        bool abierta = false;
        alAbrirVentana(QStringLiteral("TF_ImprimirLibros"), [&](QDialog *d) {
            auto *w = qobject_cast<TF_ImprimirLibros *>(d);
            abierta = true;
            QCOMPARE(w->datos().lista, ListaLibros::NoLeidos);
            QCOMPARE(w->windowTitle(), QString::fromUtf8(" Imprimir listado de títulos no leídos"));
            w->reject();
        });
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(abierta);

        // An advanced search: the listing is described as the search's result window describes it.
        EstadoBusqueda e;
        e.ambito = TipoElemento::Libros;
        e.criterio = int(CriterioLibros::Palabras);
        e.texto = QStringLiteral("Cuento 00");
        ConsultaBusqueda c = construirBusqueda(e, QDate::currentDate());
        QVERIFY(c.valida());
        m.listas()->setBusquedaLibros(c.lineas, c.params);
        m.busquedaActivada(e);
        abierta = false;
        alAbrirVentana(QStringLiteral("TF_ImprimirLibros"), [&](QDialog *d) {
            auto *w = qobject_cast<TF_ImprimirLibros *>(d);
            abierta = true;
            const ImpresionLibros &i = w->datos();
            QCOMPARE(i.lista, ListaLibros::Busqueda);
            QCOMPARE(i.filas, qint64(9));
            QVERIFY(!i.busqueda.criterio.isEmpty());
            QVERIFY(!i.busqueda.pares.isEmpty());
            QCOMPARE(i.busqueda.pares.first().second, QStringLiteral("Cuento 00"));
            QCOMPARE(i.busqueda.encontrados, QStringLiteral("9"));
            w->RadioG_Opcion->button(0)->click();
            SalidaInforme::setRutaPdfDePrueba(ruta("busqueda"));
            w->BB_GuardarPdfClick();
        });
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(abierta);
        const QString t = simplificado(textoPdf(ruta("busqueda")));
        QVERIFY2(t.contains(QString::fromUtf8("Listado del resultado de búsqueda avanzada")) && t.contains("Cuento 009") &&
                     !t.contains("Cuento 010") && t.contains("Palabra buscada: Cuento 00"),
                 qPrintable(t));
        m.listas()->restaurarListaLibros();

        // registrarVentanas() (the main window's) gave the anthologies window its opener.
        QVERIFY(ventanas().imprimirLibros);
        abierta = false;
        alAbrirVentana(QStringLiteral("F_VerAntologias"), [&](QDialog *d) {
            alAbrirVentana(QStringLiteral("TF_ImprimirLibros"), [&](QDialog *e) {
                auto *w = qobject_cast<TF_ImprimirLibros *>(e);
                abierta = true;
                QCOMPARE(w->datos().lista, ListaLibros::Antologias);
                QCOMPARE(w->datos().numTit, m_volumen);
                w->reject();
            });
            qobject_cast<TF_VerAntologias *>(d)->sBtnImprimir->click();
            d->reject();
        });
        abrirAntologias(&m, cat(), m.listas());
        QVERIFY(abierta);
    }
};

QTEST_MAIN(TestImprimirLibros)
#include "tst_imprimirlibros.moc"
