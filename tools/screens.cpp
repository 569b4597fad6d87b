// tomeo-screens: renders the main window's environments and a few windows, in
// both interface languages, to PNG files, for looking at what a user sees.
//   tomeo-screens OUTDIR [--titles N] [--size WxH]   (the main window's size)
// It works on a generated catalogue in a temporary folder.
#include "classification/ui/U_ModifTemColCla.h"
#include "classification/ui/U_DeleteTemColCla.h"
#include "authors/ui/U_ModifAutEdi.h"
#include "authors/ui/U_AddReferencia.h"
#include "authors/ui/U_BiblioAut.h"
#include "titles/ui/U_VerParrafos.h"
#include "statistics/ui/U_FullInfoLib.h"
#include "reports/ui/ImprimirElementos.h"
#include "statistics/ui/U_PrintGlobales.h"
#include "bench/Generator.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ui/U_Ajustes.h"
#include "languages/Idioma.h"
#include "maintenance/ui/U_DoctorTomeo.h"
#include "kit/Dialogs.h"
#include "shell/ui/U_Main.h"
#include "statistics/Estadisticas.h"
#include "titles/ui/U_AddTitLib.h"
#include "titles/ui/U_ModifTit.h"
#include "search/ui/U_BusAvaLib.h"
#include "search/ui/U_BusAvaElem.h"
#include "maintenance/ui/U_Backup.h"
#include "notebook/ui/U_AgendaTomeo.h"
#include "maintenance/ui/U_Borrados.h"
#include "maintenance/ui/U_LastCont.h"
#include "kit/RadioGroup.h"
#include "titles/ui/U_VerAntologias.h"
#include "authors/ui/VentanaAlta.h"
#include "classification/ui/U_AddElemLib.h"
#include "classification/ui/U_AsignarElem.h"
#include "exchange/ui/U_Exportar.h"
#include "exchange/ui/U_Importar.h"
#include <QAbstractItemView>
#include <QComboBox>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace tomeo;

namespace {
// Runs a local event loop for ms milliseconds, so pending layout, paint and timer work finishes
// before the caller goes on; it returns only once the single-shot timer quits the loop.
void esperar(int ms)
{
    QEventLoop l;
    QTimer::singleShot(ms, &l, &QEventLoop::quit);
    l.exec();
}
// Waits 150 ms so the widget can settle, renders it with grab() into the file (its format chosen
// by the extension, PNG for every name here), then prints the path on stderr as a progress trace.
void guardar(QWidget *w, const QString &file)
{
    esperar(150);
    w->grab().save(file);
    fprintf(stderr, "%s\n", qPrintable(file));
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Only OUTDIR is required; without it the tool exits with 2, apart from the 1 used when the
    // catalogue cannot be made or opened.
    if (args.size() < 2) {
        fprintf(stderr, "usage: tomeo-screens OUTDIR [--titles N]\n");
        return 2;
    }
    const QDir out(args.at(1));
    // mkpath creates OUTDIR with any missing parents and succeeds when it already exists.
    QDir().mkpath(out.path());
    // --titles counts only as the second argument with its value right after it, e.g. "OUT
    // --titles 50" gives 50; anywhere else, or without a value, 600 titles are generated, and a
    // non-numeric value becomes 0 through toInt.
    const int titles = args.size() > 3 && args.at(2) == "--titles" ? args.at(3).toInt() : 600;
    QSize tamano(1280, 860);
    // --size may come anywhere after the program name but needs a value after it; "1024x700"
    // splits into two parts and gives QSize(1024, 700), while a value without exactly one 'x'
    // keeps 1280×860.
    if (const qsizetype i = args.indexOf(QStringLiteral("--size")); i > 0 && i + 1 < args.size()) {
        const QStringList wh = args.at(i + 1).split(QLatin1Char('x'));
        if (wh.size() == 2)
            tamano = QSize(wh.at(0).toInt(), wh.at(1).toInt());
    }
    // The temporary folder, and the catalogue generated into it, is removed when dir is destroyed
    // at the end of main.
    QTemporaryDir dir;
    const QString path = dir.filePath("TOMEO.GDB");
    QString err;
    if (!bench::generateCatalogue(path, titles, &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    {
        // A separate connection, whose scope ends before Catalogue opens the same file, commits
        // the start-up settings in SETTINGS so the main window comes up without its opening
        // windows.
        Connection c;
        c.open(path, ConnectionSettings::defaults(), &err);
        c.begin();
        QSqlQuery q(c.db());
        q.exec("UPDATE SETTINGS SET SHOWINITIALWIN = 'N', SHOWINITIALHELP = 'N', SHOWBACKUPFORM = 2");
        c.commit();
    }
    Catalogue cat;
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    // Derived data for each element kind, languages and countries is refreshed before any window
    // is built from cat.
    cat.crearModulos();
    ActualizacionGeneral(cat);
    for (TipoElemento k : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos})
        RecalcularDatosElementos(cat, k);
    RecalcularDatosIdiomas(cat);
    RecalcularDatosPaises(cat);
    ui::setTestMode(true);
    TF_Main w(cat);
    w.resize(tamano);
    // Showing the window and waiting 500 ms lets it lay out fully before the first grab.
    w.show();
    esperar(500);
    // Everything below runs twice, Spanish first, then English; each file name ends in "es" or
    // "en", e.g. main_0_es.png and later main_0_en.png.
    for (int idioma : {IdiomaCas, IdiomaIng}) {
        aplicarTextosIdioma(idioma);
        const QString sufijo = idioma == IdiomaIng ? "en" : "es";
        // One picture per environment, numbered by its enum value from 0 to kNumEntornos - 1.
        for (int e = 0; e < kNumEntornos; ++e) {
            w.abrirEntorno(static_cast<Entorno>(e));
            guardar(&w, out.filePath(QStringLiteral("main_%1_%2.png").arg(e).arg(sufijo)));
        }
        // Switches back to the library environment after the loop, shows pages 1 to 3, then page 0
        // again so the later windows open over the default page.
        w.abrirEntorno(Entorno::Libreria);
        for (int p = 1; p < 4; ++p) {
            w.mostrarPaginaLibreria(p);
            guardar(&w, out.filePath(QStringLiteral("library_page%1_%2.png").arg(p).arg(sufijo)));
        }
        w.mostrarPaginaLibreria(0);
        // The tab widget is looked up by object name; when it is not found the economy and chart
        // pictures are skipped.
        if (auto *tabs = w.findChild<QTabWidget *>("PageControl_Libreria")) {
            tabs->setCurrentIndex(1);
            guardar(&w, out.filePath(QStringLiteral("library_economy_%1.png").arg(sufijo)));
            tabs->setCurrentWidget(w.findChild<QWidget *>("PanelGraficos"));
            guardar(&w, out.filePath(QStringLiteral("library_charts_%1.png").arg(sufijo)));
            // Every chart at once, beyond what the window shows without scrolling.
            if (auto *scroll = w.findChild<QScrollArea *>("Scroll_Graficos"))
                guardar(scroll->widget(), out.filePath(QStringLiteral("library_charts_all_%1.png").arg(sufijo)));
            // Back to the first tab so the next language starts from the same state.
            tabs->setCurrentIndex(0);
        }
        {
            // Each window lives in its own block, so it is destroyed before the next one is built;
            // reject and close only hide it.
            TF_AddTitLib a(cat, w.listas(), &w);
            a.show();
            guardar(&a, out.filePath(QStringLiteral("addtitlib_guide_%1.png").arg(sufijo)));
            for (int k = 0; k < 3; ++k) {
                // The three kind buttons are clicked in turn, and each click relays the window for
                // that kind before its picture.
                a.RadioG_TipoLibro->button(k)->click();
                guardar(&a, out.filePath(QStringLiteral("addtitlib_kind%1_%2.png").arg(k).arg(sufijo)));
            }
            a.reject();
        }
        {
            // A book of one author with "Modificar" chosen, then a volume of several titles.
            TF_ModifTit m(cat, cat.DM_TitAnd_PUIP->Q_TITULOS->fieldByName("NUMTIT").asInteger(), &w);
            m.show();
            m.RadioG_ModifLibAutor->button(1)->click();
            guardar(&m, out.filePath(QStringLiteral("modiftit_%1.png").arg(sufijo)));
            m.close();
            QSqlQuery q(cat.conexion().db());
            // FIRST 1 returns a single row; when no title has ISCONTE = 'Si' the volume picture is
            // skipped.
            if (q.exec("SELECT FIRST 1 NUMTIT FROM TITULOS WHERE ISCONTE = 'Si'") && q.next()) {
                TF_ModifTit v(cat, q.value(0).toInt(), &w);
                v.show();
                guardar(&v, out.filePath(QStringLiteral("modiftit_volume_%1.png").arg(sufijo)));
                v.reject();
            }
        }
        {
            TF_BusAvaLib b(cat, w.listas(), &w);
            b.show();
            // Only criteria 0, 1 and 3 are pictured, and a missing button is skipped through the
            // null check.
            for (int k : {0, 1, 3})
                if (auto *r = b.RG_CriteriosBus->button(k)) {
                    r->click();
                    guardar(&b, out.filePath(QStringLiteral("busavalib_%1_%2.png").arg(k).arg(sufijo)));
                }
            b.reject();
            TF_BusAvaElem e(ElementKind::Autor, cat, w.listas(), &w);
            e.show();
            guardar(&e, out.filePath(QStringLiteral("busavaaut_%1.png").arg(sufijo)));
            e.reject();
        }
        {
            // The export window with its four layouts, the import window's formats.
            TF_Exportar x(cat, &w);
            x.show();
            guardar(&x, out.filePath(QStringLiteral("exportar_%1.png").arg(sufijo)));
            x.reject();
            TF_Importar m(cat, &w);
            m.show();
            // The open format list is a popup in a window of its own, so that top-level window is
            // grabbed instead of the dialog.
            m.Combo_Formato->showPopup();
            guardar(m.Combo_Formato->view()->window(), out.filePath(QStringLiteral("importar_formatos_%1.png").arg(sufijo)));
            m.Combo_Formato->hidePopup();
            m.close();
        }
        {
            TF_Backup b(cat, &w);
            b.show();
            guardar(&b, out.filePath(QStringLiteral("backup_%1.png").arg(sufijo)));
            // Index 1 of the page control is the restore page named in the file.
            b.sPageControl->setCurrentIndex(1);
            guardar(&b, out.filePath(QStringLiteral("backup_restore_%1.png").arg(sufijo)));
            // Restored elsewhere: the window says where, and that the catalogue in use stays.
            b.sDirectoryEditRestore->setText(dir.filePath(QStringLiteral("otra carpeta")));
            guardar(&b, out.filePath(QStringLiteral("backup_restore_otra_%1.png").arg(sufijo)));
            b.reject();
            TF_Borrados h(cat, &w);
            h.show();
            guardar(&h, out.filePath(QStringLiteral("borrados_%1.png").arg(sufijo)));
            h.reject();
            TF_LastCont l(cat, TipoElemento::Libros, cat.DM_TitAnd_PUIP->Q_TITULOS, &w);
            l.show();
            guardar(&l, out.filePath(QStringLiteral("lastconttit_%1.png").arg(sufijo)));
            l.reject();
        }
        {
            // The windows that change and delete elements, paragraphs, reference lists and the full data.
            const auto foto = [&](QWidget *v, const char *nombre) {
                v->show();
                guardar(v, out.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(nombre), sufijo)));
                delete v;
            };
            // Each of these windows opens on element number 1 of its kind.
            foto(new TF_ModifTemColCla(TipoElemento::Temas, cat, 1, &w), "modiftem");
            foto(new TF_DeleteTemColCla(TipoElemento::Grupos, cat, 1, QStringLiteral("Grupo"), &w), "deletegru");
            foto(new TF_ModifAutEdi(cat, TipoElemento::Autores, 1, &w), "modifaut");
            foto(new TF_VerParrafos(cat, 1, &w), "verparrafos");
            foto(new TF_AddIdioma(cat, &w), "addidioma");
            // The language and country windows after a save: the "Grabado:" line, the box empty.
            for (TipoElemento t : {TipoElemento::Idiomas, TipoElemento::Paises}) {
                // The unique_ptr deletes each window at the end of its pass through the loop.
                std::unique_ptr<VentanaAlta> a(crearVentanaAlta(t, cat, &w));
                a->show();
                // A different name in each language keeps the English pass from saving the same
                // name as the Spanish one.
                a->Edit_Nombre->setText(idioma == IdiomaIng ? QStringLiteral("Lemuria") : QStringLiteral("Atlántida"));
                // The picture is taken after the save, so it shows the window's state after
                // recording.
                a->grabar();
                guardar(a.get(), out.filePath(QStringLiteral("%1_grabado_%2.png").arg(t == TipoElemento::Idiomas ? "addidioma" : "addpais", sufijo)));
            }
            foto(new TF_FullInfoLib(cat, cat.DM_TitAnd_PUIP->Q_TITULOS, &w), "fullinfolib");
            foto(new TF_ImprimirTCC(cat, prepararImpresionElementos(cat, w.listas(), ElementKind::Tema), &w), "imprimirtcc");
            foto(new TF_BiblioAut(cat, 1, &w), "biblioaut");
        }
        {
            TF_PrintGlobales g(cat, &w);
            // The box is checked before show, so the window opens already in that state.
            g.CheckB_CtrGIdiomas->setChecked(true);
            g.show();
            guardar(&g, out.filePath(QStringLiteral("printglobales_%1.png").arg(sufijo)));
            g.reject();
        }
        {
            TF_AgendaTomeo a(cat, &w);
            a.show();
            guardar(&a, out.filePath(QStringLiteral("agenda_%1.png").arg(sufijo)));
            a.reject();
        }
        {
            TF_DoctorTomeo d(cat, &w);
            d.show();
            guardar(&d, out.filePath(QStringLiteral("doctor_%1.png").arg(sufijo)));
            d.reject();
        }
        {
            TF_AddElemLib d(TipoElemento::Grupos, cat, &w);
            d.show();
            guardar(&d, out.filePath(QStringLiteral("addgrulib_%1.png").arg(sufijo)));
            d.reject();
        }
        {
            // crearVentanaAlta's window is held as a QDialog here, which is enough to show, grab
            // and reject it.
            std::unique_ptr<QDialog> d(crearVentanaAlta(TipoElemento::Autores, cat, &w));
            d->show();
            guardar(d.get(), out.filePath(QStringLiteral("addautlib_%1.png").arg(sufijo)));
            d->reject();
        }
        {
            TF_AsignarElem d(TipoElemento::Colecciones, cat, cat.DM_TitAnd_PUIP->Q_TITULOS->fieldByName("NUMTIT").asInteger(), &w);
            d.show();
            guardar(&d, out.filePath(QStringLiteral("asignarcol_%1.png").arg(sufijo)));
            d.reject();
        }
    }
    // app.exec() never runs; the only event loops are the short ones in esperar.
    w.close();
    return 0;
}
