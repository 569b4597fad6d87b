#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "authors/ui/U_AltasMinimas.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "statistics/Auditoria.h"
#include "titles/AltaTitulo.h"
#include "titles/ui/U_AddTitLib.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

// Hostile text in every text input of the program: quotes, backslashes, SQL,
// LIKE wildcards, characters outside the Basic Multilingual Plane, right-to-left
// text, combining accents, control characters and 10,000 characters pasted. Each
// is pasted into its field, saved through the window's own button, and must come
// back from the catalogue and from the list on screen as the field kept it (cut
// by whole characters to the column), be found as repeated when entered again,
// and leave the audit clean.
namespace {

enum class Clase { Titulo, Notas, Isbn, Nombre };

struct Entrada
{
    const char *fila;
    int tipo;              // kind of the title-entry window; -1: an adding window
    TipoElemento elemento; // the adding window's kind
    const char *campo;     // object name of the field
    Clase clase;
    bool contenido;        // kind 2: the field of a contained title
    const char *tabla, *columna;
};

constexpr TipoElemento L = TipoElemento::Libros;
const Entrada kEntradas[] = {
    {"titulo 1T1A", 0, L, "Edit_Titulo1T1A", Clase::Titulo, false, "TITULOS", "NOMTIT"},
    {"titulo 1TVA", 1, L, "Edit_Titulo1TVA", Clase::Titulo, false, "TITULOS", "NOMTIT"},
    {"titulo volumen", 2, L, "Edit_TituloMain1AVT", Clase::Titulo, false, "TITULOS", "NOMTIT"},
    {"titulo contenido", 2, L, "Edit_TituloSec1AVT", Clase::Titulo, true, "TITULOS", "NOMTIT"},
    {"notas 1T1A", 0, L, "DBMemo_Notas1T1A", Clase::Notas, false, "TITULOS", "NOTAS"},
    {"notas 1TVA", 1, L, "DBMemo_Notas1TVA", Clase::Notas, false, "TITULOS", "NOTAS"},
    {"notas volumen", 2, L, "DBMemo_NotasMain1AVT", Clase::Notas, false, "TITULOS", "NOTAS"},
    {"notas contenido", 2, L, "Memo_NotasSec1AVT", Clase::Notas, true, "TITULOS", "NOTAS"},
    {"isbn 1T1A", 0, L, "DBEdit_ISBN1T1A", Clase::Isbn, false, "TITULOS", "ISBN"},
    {"isbn 1TVA", 1, L, "DBEdit_ISBN1TVA", Clase::Isbn, false, "TITULOS", "ISBN"},
    {"isbn volumen", 2, L, "DBEdit_ISBN1AVT", Clase::Isbn, false, "TITULOS", "ISBN"},
    {"autor", -1, TipoElemento::Autores, "Edit_NomAutor", Clase::Nombre, false, "AUTORES", "NOMAUTOR"},
    {"editorial", -1, TipoElemento::Editoriales, "Edit_NomEditor", Clase::Nombre, false, "EDITORIALES", "NOMEDITOR"},
    {"idioma", -1, TipoElemento::Idiomas, "Edit_NameIdiomaC", Clase::Nombre, false, "IDIOMAS", "NOMIDIOMACAS"},
    {"pais", -1, TipoElemento::Paises, "Edit_NamePaisC", Clase::Nombre, false, "PAISES", "NOMPAISCAS"},
    {"procedencia", -1, TipoElemento::Procedencias, "Edit_NomPro", Clase::Nombre, false, "PROCEDLIB", "PROCEDENCIA"},
    {"ubicacion", -1, TipoElemento::Ubicaciones, "Edit_NomUbic", Clase::Nombre, false, "UBICLIB", "UBICACION"},
};

QString u8(const char *s) { return QString::fromUtf8(s); }

// The values, in order: the look-alike comes before the name with wildcards, so a
// LIKE in a repeated-name check would take one for the other.
QList<std::pair<const char *, QString>> valoresHostiles()
{
    QString controles = u8("Uno\tDos\r\nTres\x01" "Cuatro\x1b\x7f" "Cinco");
    controles += QChar(0);
    controles += u8("Seis\xc2\x85Siete\xe2\x80\xa8Ocho");
    return {
        {"comillas", u8("Don \"Quijote\" d'Avellaneda <b>&amp;</b>")},
        {"barras", u8("C:\\Libros\\nuevo \\\\ y \\' fin\\")},
        {"sql", u8("'; DROP TABLE TITULOS;--")},
        {"sql dentro", u8("Robert'); DROP TABLE TITULOS;--")},
        {"parecido", u8("TomoX1 100 por ciento")},
        {"comodines", u8("Tomo_1 100%")},
        {"fuera del plano basico", u8("Libro \xf0\x9f\x93\x9a de \xf0\x9d\x94\x90\xf0\x9d\x94\x9e \xf0\x9f\x98\x80")},
        {"derecha a izquierda", u8("\xd9\x83\xd8\xaa\xd8\xa7\xd8\xa8 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d world \xe2\x80\x8f!")},
        {"acentos combinados", u8("Cafe\xcc\x81 y ni\xcc\x83o")},
        {"controles", controles},
        {"10000 letras", u8("Ab1-").repeated(2500)},
        {"10000 emoji", u8("Z") + u8("\xf0\x9f\x98\x80").repeated(9999)},
        {"10000 combinados", u8("E\xcc\x81").repeated(5000)},
    };
}

qsizetype caracteres(const QString &s) { return s.toUcs4().size(); }

// What a single-line field keeps of control characters and line breaks: a space.
QString unaLinea(QString s)
{
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return s;
}

// What a notes field keeps: tabs and line breaks (CR LF is one), other controls as a space.
QString deNotas(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    for (QChar &c : s)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return s;
}

bool mostrado(const QString &fragmento)
{
    for (const QString &m : ui::shownMessages())
        if (m.contains(fragmento))
            return true;
    return false;
}

bool pulsar(QPushButton *b)
{
    if (!b || !b->isEnabled()) {
        qWarning() << "cannot press" << (b ? b->objectName() : QStringLiteral("(none)")) << ui::shownMessages();
        return false;
    }
    b->click();
    return true;
}

bool elegir(QComboBox *cb, const QString &texto)
{
    const int i = cb->findText(texto);
    if (i < 0 || !cb->isEnabled())
        return false;
    cb->setCurrentIndex(i);
    emit cb->activated(i);
    return true;
}

// Pastes `v` into an emptied field as the user does; through the clipboard when
// the platform keeps it, else through the same insertion a paste makes.
void pegar(QWidget *campo, const QString &v)
{
    QClipboard *cb = QGuiApplication::clipboard();
    cb->setText(v);
    const bool porPortapapeles = cb->text() == v;
    campo->setFocus();
    if (auto *le = qobject_cast<QLineEdit *>(campo)) {
        le->clear();
        porPortapapeles ? le->paste() : le->insert(v);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(campo)) {
        m->clear();
        porPortapapeles ? m->paste() : m->insertPlainText(v);
    }
}

QString textoDe(QWidget *campo)
{
    if (auto *le = qobject_cast<QLineEdit *>(campo))
        return le->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(campo))
        return m->toPlainText();
    return {};
}

} // namespace

class TestTextoHostil : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    std::unique_ptr<ListasEntorno> m_listas;
    int m_n = 0; // numbers the plain titles of each row apart

    Catalogue &cat() { return m_db->cat(); }

    int ancho(const Entrada &e)
    {
        switch (e.clase) {
        case Clase::Titulo: return anchoTitulo(cat());
        case Clase::Notas:
        case Clase::Isbn: return m_db->c().column(QLatin1String(e.tabla), QLatin1String(e.columna))->width;
        case Clase::Nombre: break;
        }
        switch (e.elemento) {
        case TipoElemento::Autores: return anchoNombreAutor(cat());
        case TipoElemento::Editoriales: return anchoNombreEditorial(cat());
        case TipoElemento::Idiomas: return anchoNombreIdioma(cat());
        case TipoElemento::Paises: return anchoNombrePais(cat());
        case TipoElemento::Procedencias: return anchoNombreProcedencia(cat());
        default: return anchoNombreUbicacion(cat());
        }
    }

    // Every value of a column, read straight from the catalogue.
    QStringList guardados(const Entrada &e)
    {
        QSqlQuery q(m_db->c().db());
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(e.columna), QLatin1String(e.tabla))))
            qWarning() << q.lastError().text();
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    QString deFila(const Entrada &e, int numtit)
    {
        return m_db->scalar(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(QLatin1String(e.columna)).arg(numtit)).toString();
    }

    // The list on screen of the entry's kind, as the main window rebuilds it after the save.
    Dataset *lista(const Entrada &e)
    {
        auto *dm = cat().DM_TitAnd_PUIP;
        switch (e.elemento) {
        case TipoElemento::Libros: m_listas->reconstruirLibrosTrasEdicion(); return dm->Q_TITULOS;
        case TipoElemento::Autores: m_listas->reconstruirElemento(ElementKind::Autor); return cat().DMTomeo->Q_AUTORES;
        case TipoElemento::Editoriales: m_listas->reconstruirElemento(ElementKind::Editorial); return cat().DMTomeo->Q_EDITORIALES;
        case TipoElemento::Idiomas: m_listas->reconstruirIdiomas(); return dm->Q_IDIOMAS;
        case TipoElemento::Paises: m_listas->reconstruirPaises(); return dm->Q_PAISES;
        case TipoElemento::Procedencias: m_listas->reconstruirProcedencias(); return dm->Q_PROCEDENCIA;
        default: m_listas->reconstruirUbicaciones(); return dm->Q_UBICACION;
        }
    }

    // The values of `columna` in the list; with `numtit`, only that title's row.
    QStringList enLista(const Entrada &e, int numtit = 0)
    {
        Dataset *d = lista(e);
        QStringList r;
        for (int i = 0; d && i < d->recordCount(); ++i)
            if (numtit == 0 || d->valueAt(i, QStringLiteral("NUMTIT")).toInt() == numtit)
                r << d->valueAt(i, QLatin1String(e.columna)).toString();
        return r;
    }

    void auditoriaLimpia()
    {
        const QList<Incumplimiento> r = auditarCatalogo(m_db->c());
        QStringList t;
        for (const Incumplimiento &i : r)
            t << textoIncumplimiento(i);
        QVERIFY2(r.isEmpty(), qPrintable(t.join('\n')));
    }

    // Enters one book (kinds 0 and 1) or one volume (kind 2) through the entry
    // window with `valor` pasted into the entry's field and plain text elsewhere.
    // `repetir`: the second entry of the same title, refused as repeated (the
    // answer is No): 0 when nothing was saved or staged. Otherwise the NUMTIT of
    // the row holding the field; -1 when the window could not be driven.
    int entrarLibro(const Entrada &e, const QString &valor, bool repetir)
    {
        TF_AddTitLib w(cat(), m_listas.get());
        w.show();
        QTest::mouseClick(w.RadioG_TipoLibro->button(e.tipo), Qt::LeftButton, {}, QPoint(5, 5));
        auto *campo = w.findChild<QWidget *>(QLatin1String(e.campo));
        if (w.tipo() != e.tipo || !campo)
            return -1;
        PanelAlta &p = w.paneles[e.tipo];
        const QString n = QString::number(++m_n);
        auto poner = [&](QLineEdit *f, const QString &plano) {
            if (f == campo)
                pegar(f, valor);
            else
                f->setText(plano);
        };
        poner(p.Edit_Titulo, QStringLiteral("Libro ") + n);
        const QStringList autores = e.tipo == 1 ? QStringList{"Cervantes", "Lorca"} : QStringList{"Cervantes"};
        for (const QString &a : autores)
            if (!elegir(p.DBLookupC_Aut, a) || (e.tipo == 1 && !pulsar(p.Btn_GrabarVAutores)))
                return -1;
        if (e.clase != Clase::Titulo && !e.contenido)
            pegar(campo, valor); // the notes or ISBN of the book or volume
        if (e.tipo < 2) {
            if (!pulsar(p.BB_Grabar))
                return -1;
            return repetir ? 0 : w.ultimoNumtit();
        }
        if (!pulsar(p.SB_GrabarVol))
            return -1;
        if (repetir && !e.contenido)
            return p.GB_TituloSec->isEnabled() ? -1 : 0;
        for (int i = 0; i < 2; ++i) {
            if (i == 0)
                poner(p.Edit_TituloSec, QStringLiteral("Contenido 0 ") + n);
            else
                p.Edit_TituloSec->setText(QStringLiteral("Contenido 1 ") + n);
            if (i == 0 && e.contenido && e.clase == Clase::Notas)
                pegar(p.Memo_NotasSec, valor);
            if (!pulsar(p.SB_GrabarT))
                return -1;
            if (repetir)
                return w.titulosPreparados() == 0 ? 0 : -1;
        }
        ui::setNextAnswer(true); // "Grabar Todo" asks first
        if (!pulsar(p.SB_TerminarGrabacion))
            return -1;
        return w.ultimoNumtit() + (e.contenido ? 1 : 0);
    }

private slots:
    void initTestCase()
    {
        ui::setTestMode(true);
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) VALUES (1, 0, 0, 'Cervantes', '2020-01-01')");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) VALUES (2, 0, 0, 'Lorca', '2020-01-01')");
        m_db->exec("UPDATE AUTGEN SET N_NUMLASTAUT = 2, N_AUTORES = 2");
        m_listas = std::make_unique<ListasEntorno>(cat());
        m_listas->cargarTodas();
        auditoriaLimpia();
    }

    void init() { ui::clearShownMessages(); }

    void cleanupTestCase()
    {
        m_listas.reset();
        auditoriaLimpia();
    }

    void textoHostil_data()
    {
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("valor");
        for (int i = 0; i < int(std::size(kEntradas)); ++i)
            for (const auto &[nombre, valor] : valoresHostiles())
                QTest::newRow(qPrintable(QStringLiteral("%1 / %2").arg(QLatin1String(kEntradas[i].fila), QLatin1String(nombre))))
                    << i << valor;
    }

    void textoHostil()
    {
        QFETCH(int, entrada);
        QFETCH(QString, valor);
        const Entrada &e = kEntradas[entrada];
        const int w = ancho(e);

        // What the field keeps: cleaned as its kind of field is, then cut by whole characters.
        QString limpio = e.clase == Clase::Notas ? deNotas(valor) : unaLinea(valor);
        if (e.clase == Clase::Isbn)
            limpio = filtrarIsbn(limpio);
        const QString campo = cortarAncho(limpio, w);
        const bool cortado = caracteres(limpio) > w;
        // What the catalogue keeps of it: names and titles normalised, the rest trimmed.
        const QString esperado = e.clase == Clase::Titulo || e.clase == Clase::Nombre
                                     ? cortarAncho(NormalizarNombre(campo), w).trimmed()
                                     : campo.trimmed();
        // An ISBN field refuses what is no ISBN character: it may stay empty.
        QVERIFY(!esperado.isEmpty() || e.clase == Clase::Isbn);
        QVERIFY(!esperado.contains(QChar::ReplacementCharacter));

        const bool yaEstaba = e.clase != Clase::Notas && e.clase != Clase::Isbn && guardados(e).contains(esperado);

        if (e.tipo >= 0) {
            // The field as pasted, its counter and its notice.
            {
                TF_AddTitLib v(cat(), nullptr);
                QTest::mouseClick(v.RadioG_TipoLibro->button(e.tipo), Qt::LeftButton, {}, QPoint(5, 5));
                PanelAlta &p = v.paneles[e.tipo];
                p.Edit_Titulo->setText(QStringLiteral("Prueba"));
                elegir(p.DBLookupC_Aut, QStringLiteral("Cervantes"));
                if (e.tipo == 1)
                    for (const char *a : {"Cervantes", "Lorca"})
                        QVERIFY(elegir(p.DBLookupC_Aut, QLatin1String(a)) && pulsar(p.Btn_GrabarVAutores));
                if (e.contenido)
                    QVERIFY(pulsar(p.SB_GrabarVol));
                auto *f = v.findChild<QWidget *>(QLatin1String(e.campo));
                QVERIFY(f && f->isEnabled());
                pegar(f, valor);
                QCOMPARE(textoDe(f), campo);
                QCOMPARE(!avisoCorte(f).isEmpty(), cortado);
                QVERIFY(!ui::shownMessages().join('\n').contains(QStringLiteral("admite"))); // never a box
                if (e.clase == Clase::Notas) {
                    const ContadorNotas &c = e.contenido ? p.contadorSec : p.contador;
                    QCOMPARE(c.usados->text(), QStringLiteral("Caracteres utilizados: %1").arg(caracteres(campo)));
                    QCOMPARE(c.total->text(), QStringLiteral("Total caracteres: %1").arg(w));
                }
                ui::clearShownMessages();
            }

            // Saved through the window: a repeated title is asked about (and saved again here).
            if (yaEstaba)
                ui::setNextAnswer(true);
            const int numtit = entrarLibro(e, valor, false);
            QVERIFY2(numtit > 0, qPrintable(ui::shownMessages().join('\n')));
            QCOMPARE(mostrado(QStringLiteral("Título repetido")), yaEstaba);
            QCOMPARE(deFila(e, numtit), esperado);
            QCOMPARE(enLista(e, numtit), QStringList{esperado});

            // The same title again is found and, refused, not saved.
            if (e.clase == Clase::Titulo) {
                const auto veces = guardados(e).count(esperado);
                ui::clearShownMessages();
                QCOMPARE(entrarLibro(e, valor, true), 0);
                QVERIFY2(mostrado(QStringLiteral("Título repetido")), qPrintable(ui::shownMessages().join('\n')));
                QCOMPARE(guardados(e).count(esperado), veces);
            }
        } else {
            const std::unique_ptr<VentanaAlta> ventana(crearVentanaAlta(e.elemento, cat()));
            VentanaAlta &v = *ventana;
            v.show();
            auto *f = v.findChild<QLineEdit *>(QLatin1String(e.campo));
            QVERIFY(f);
            auto *grabar = v.SB_Grabar;
            pegar(f, valor);
            QCOMPARE(f->text(), campo);
            QCOMPARE(!avisoCorte(f).isEmpty(), cortado);
            QVERIFY(ui::shownMessages().isEmpty());
            const auto veces = guardados(e).count(esperado);
            QVERIFY(pulsar(grabar));
            if (yaEstaba) {
                QVERIFY2(mostrado(QStringLiteral(" repetid")), qPrintable(ui::shownMessages().join('\n')));
                QCOMPARE(guardados(e).count(esperado), veces);
            } else {
                QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
                QCOMPARE(v.ultimoNombre(), esperado);
                QCOMPARE(guardados(e).count(esperado), 1);
                QVERIFY(v.Label_Grabado->text().endsWith(esperado));
                QCOMPARE(v.Label_Grabado->textFormat(), Qt::PlainText);
            }
            QCOMPARE(enLista(e).count(esperado), 1);

            // Entered again: found as repeated, nothing written.
            ui::clearShownMessages();
            pegar(f, valor);
            QVERIFY(pulsar(grabar));
            QVERIFY2(mostrado(QStringLiteral(" repetid")), qPrintable(ui::shownMessages().join('\n')));
            QCOMPARE(guardados(e).count(esperado), 1);
        }
        auditoriaLimpia();
    }
};

QTEST_MAIN(TestTextoHostil)
#include "tst_textohostil.moc"
