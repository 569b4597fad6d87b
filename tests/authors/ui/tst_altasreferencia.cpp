/*
 * Checks the adds of authors, editorials, languages, countries, origins and locations against a
 * fresh test catalogue that init builds for every test and seeds with two countries and one
 * language. The alta helper sends each Tipo to its own altaX function, so one data-driven test can
 * cover every kind. huella is read before a refused or failed add and compared after it, which
 * proves nothing was written. cuandoAbra drives the modal windows from a zero-delay timer, and
 * sinIncumplimientos runs the catalogue audit after the adds.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "authors/ui/U_AddAutLib.h"
#include "authors/ui/U_AddEdiLib.h"
#include "authors/ui/U_AltasMinimas.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "kit/Dialogs.h"
#include "statistics/Auditoria.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <stdexcept>

using namespace tomeo;

// Adding authors, editorials, languages, countries, origins and locations: the
// rows, numbers and counters each add leaves, refusals that leave nothing, and
// the small windows that drive them.
class TestAltasReferencia : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Set by init to the catalogue inside m_db; it points at nothing usable once cleanup resets
    // m_db.
    Catalogue *m_cat = nullptr;

    void exec(const QString &sql) { m_db->exec(sql); }
    QVariant q1(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return q1(sql).toInt(); }

    // Two countries and a language, as their windows would have left them.
    void referencias()
    {
        // The rows are written directly by SQL, so the summary counters are set by hand to match:
        // two countries, and one language with no books.
        exec("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, NOMPAISPOR, "
             "NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) "
             "VALUES ('España', 'Espanya', 'Spain', 'Espagne', 'Spanien', 'Spagna', 'Espanha', 0, 0, 0, 0)");
        exec("INSERT INTO PAISES (NOMPAISCAS, NOMPAISCAT, NOMPAISING, NOMPAISFRA, NOMPAISALE, NOMPAISITA, NOMPAISPOR, "
             "NUMTOTAUT, N_PORCTOTAUT, NUMTOTEDI, N_PORCTOTEDI) "
             "VALUES ('Francia', 'França', 'France', 'France', 'Frankreich', 'Francia', 'França', 0, 0, 0, 0)");
        exec("UPDATE PAISGEN SET N_TOTPAISES = 2");
        exec("INSERT INTO IDIOMAS (NOMIDIOMACAS, NOMIDIOMACAT, NOMIDIOMAING, NOMIDIOMAFRA, NOMIDIOMAALE, NOMIDIOMAITA, NOMIDIOMAPOR, "
             "NUMTOTVOL, N_PORCTOTVOL) VALUES ('Castellano', 'Castellà', 'Spanish', 'Espagnol', 'Spanisch', 'Spagnolo', 'Espanhol', 0, 0)");
        exec("UPDATE IDIGEN SET N_TOTIDI = 1, N_TOTIDIWITHOUTBOOKS = 1, N_PORCWITHOUTBOOKS = 100");
        // T_PAISES is refreshed so the dataset sees the countries written past it.
        m_cat->DM_TitAnd_PUIP->T_PAISES->refresh();
    }

    // Everything an add may write, in one text: a refused or failed add must leave it as it was.
    QString huella()
    {
        QStringList partes;
        // Fifteen parts, including both tables of freed numbers, so an add that took a freed
        // number would also change the text.
        for (const char *sql : {
                 "SELECT COUNT(*) FROM AUTORES", "SELECT COUNT(*) FROM EDITORIALES", "SELECT COUNT(*) FROM IDIOMAS",
                 "SELECT COUNT(*) FROM PAISES", "SELECT COUNT(*) FROM PROCEDLIB", "SELECT COUNT(*) FROM UBICLIB",
                 "SELECT COUNT(*) FROM ASIGNNUMAUTBORRADOS", "SELECT COUNT(*) FROM ASIGNNUMEDIBORRADOS",
                 "SELECT N_AUTORES || '/' || N_NUMLASTAUT FROM AUTGEN", "SELECT N_EDITORIALES || '/' || N_NUMLASTEDI FROM EDIGEN",
                 "SELECT N_TOTIDI || '/' || N_TOTIDIWITHOUTBOOKS FROM IDIGEN", "SELECT N_TOTPAISES FROM PAISGEN",
                 "SELECT LIST(NUMTOTAUT || ':' || NUMTOTEDI) FROM PAISES", "SELECT COALESCE(C_UCONTCAS, '-') FROM AUXGEN",
                 "SELECT COALESCE(N_PROCEDENCIAS, 0) || '/' || COALESCE(N_UBICACIONES, 0) FROM LIBGEN"})
            partes << q1(QLatin1String(sql)).toString();
        return partes.join(QLatin1Char('|'));
    }

    void sinIncumplimientos()
    {
        // On failure the message lists the text of every finding of the audit.
        const QList<Incumplimiento> l = auditarCatalogo(m_db->c());
        QStringList textos;
        for (const Incumplimiento &i : l)
            textos << textoIncumplimiento(i);
        QVERIFY2(l.isEmpty(), qPrintable(textos.join(QLatin1Char('\n'))));
    }

    static DatosAutor autor(const QString &nombre)
    {
        DatosAutor d;
        d.nombre = nombre;
        return d;
    }

    // The order matters: nombresConEmoji picks each kind's width from a list by this value.
    enum Tipo { Autor, Editorial, Idioma, Pais, Procedencia, Ubicacion };

    // pais is used only by authors and editorials; any tipo past Procedencia falls to the location
    // add.
    ResultadoAlta alta(int tipo, const QString &nombre, const QString &pais = {})
    {
        switch (tipo) {
        case Autor: {
            DatosAutor d;
            d.nombre = nombre;
            d.pais = pais;
            return altaAutor(*m_cat, d);
        }
        case Editorial: {
            DatosEditorial d;
            d.nombre = nombre;
            d.pais = pais;
            return altaEditorial(*m_cat, d);
        }
        case Idioma: return altaIdioma(*m_cat, nombre);
        case Pais: return altaPais(*m_cat, nombre);
        case Procedencia: return altaProcedencia(*m_cat, nombre);
        default: return altaUbicacion(*m_cat, nombre);
        }
    }

    // Runs `f` once the modal window is up.
    void cuandoAbra(std::function<void(VentanaAlta *)> f)
    {
        // A zero-delay timer fires inside the event loop of the modal window, which starts only
        // once the call that opens it blocks.
        QTimer::singleShot(0, this, [f] {
            auto *w = qobject_cast<VentanaAlta *>(QApplication::activeModalWidget());
            if (!w) {
                qWarning("no adding window open");
                // Any other modal window is closed so the blocking call returns and the test does
                // not hang.
                if (QWidget *m = QApplication::activeModalWidget())
                    m->close();
                return;
            }
            f(w);
            // A failed check returns early: never leave the test waiting on the window.
            if (w->isVisible())
                w->reject();
        });
    }

private slots:
    void initTestCase() { ui::setTestMode(true); }

    // Every test gets a new catalogue seeded by referencias, Castilian texts, no shown messages
    // and the flag down.
    void init()
    {
        aplicarTextosIdioma(IdiomaCas);
        setCatalogoCambiado(false);
        ui::clearShownMessages();
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        referencias();
    }
    void cleanup()
    {
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Authors and editorials: the row, its country, the last action and the totals.
    void autorYEditorial_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("num");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("gen");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QString>("contadorPais");
        QTest::addColumn<QString>("textoCas");
        QTest::addColumn<QString>("textoIng");
        QTest::newRow("autores") << int(Autor) << "AUTORES" << "NUMAUTOR" << "NOMAUTOR" << "AUTGEN" << "N_AUTORES" << "N_NUMLASTAUT"
                                 << "NUMTOTAUT" << "Entrada en Tomeo. Autor insertado en Tomeo el "
                                 << "Entrance in Tomeo. Author inserted in Tomeo the ";
        QTest::newRow("editoriales") << int(Editorial) << "EDITORIALES" << "NUMEDITOR" << "NOMEDITOR" << "EDIGEN" << "N_EDITORIALES"
                                     << "N_NUMLASTEDI" << "NUMTOTEDI" << "Entrada en Tomeo. Editorial insertado en Tomeo el "
                                     << "Entrance in Tomeo. Editorial inserted in Tomeo the ";
    }
    void autorYEditorial()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabla);
        QFETCH(QString, num);
        QFETCH(QString, nom);
        QFETCH(QString, gen);
        QFETCH(QString, total);
        QFETCH(QString, ultimo);
        QFETCH(QString, contadorPais);
        QFETCH(QString, textoCas);
        QFETCH(QString, textoIng);
        // The last-action texts end with today's date in the locale's short format.
        const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);

        // "  ¿juan" is saved as "Juan" and takes number 1, since the table is empty and no number
        // is freed.
        ResultadoAlta r = alta(tipo, QStringLiteral("  ¿juan"), QStringLiteral("España"));
        QVERIFY(r.grabado());
        QCOMPARE(r.nombre, QStringLiteral("Juan"));
        QCOMPARE(r.numero, 1);
        QVERIFY(catalogoCambiado());
        const QString w = QStringLiteral(" FROM %1 WHERE %2 = 1").arg(tabla, num);
        QCOMPARE(q1("SELECT " + nom + w).toString(), QStringLiteral("Juan"));
        // The country columns of the row are copied from the seeded row of España.
        QCOMPARE(q1("SELECT PAISCAS || '/' || PAISING || '/' || PAISPOR" + w).toString(), QStringLiteral("España/Spain/Espanha"));
        QCOMPARE(q1("SELECT NUMEROTOTTIT" + w).toInt(), 0);
        QCOMPARE(q1("SELECT CAST(F_ALTA AS DATE)" + w).toDate(), QDate::currentDate());
        QCOMPARE(q1("SELECT LABELLASTCONTCAS" + w).toString(), QStringLiteral("Ultima acción: Entrada en Tomeo"));
        QCOMPARE(q1("SELECT LABELLASTCONTING" + w).toString(), QStringLiteral("Last action: Entrance in Tomeo"));
        QCOMPARE(q1("SELECT LASTCONTCAS" + w).toString(), textoCas + fecha);
        QCOMPARE(q1("SELECT LASTCONTING" + w).toString(), textoIng + fecha);
        QCOMPARE(q1("SELECT C_UCONTCAS FROM AUXGEN").toString(), textoCas + fecha);
        QCOMPARE(q1("SELECT C_UCONTING FROM AUXGEN").toString(), textoIng + fecha);
        QCOMPARE(q1("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), QStringLiteral("Ultima acción: Entrada en Tomeo"));
        if (tipo == Autor)
            QCOMPARE(n("SELECT NUMEROTOTBIO" + w), 0);

        // Same country again, then none: the country counts two, the third row has no country.
        QVERIFY(alta(tipo, QStringLiteral("Ana"), QStringLiteral("España")).grabado());
        // Eva has no country and takes number 3 after Juan and Ana.
        r = alta(tipo, QStringLiteral("Eva"));
        QVERIFY(r.grabado());
        QCOMPARE(r.numero, 3);
        QCOMPARE(q1(QStringLiteral("SELECT PAISCAS || PAISCAT || PAISING || PAISFRA || PAISALE || PAISITA || PAISPOR FROM %1 WHERE %2 = 3")
                        .arg(tabla, num))
                     .toString(),
                 QString());
        QCOMPARE(n("SELECT " + contadorPais + " FROM PAISES WHERE NOMPAISCAS = 'España'"), 2);
        QCOMPARE(n("SELECT " + contadorPais + " FROM PAISES WHERE NOMPAISCAS = 'Francia'"), 0);
        // Three adds with no freed number give 3 for both the total and the last number.
        QCOMPARE(n(QStringLiteral("SELECT %1 FROM %2").arg(total, gen)), 3);
        QCOMPARE(n(QStringLiteral("SELECT %1 FROM %2").arg(ultimo, gen)), 3);

        // The recomputations ran: per-country shares and the summary of the kind.
        const QString porcPais = tipo == Autor ? "N_PORCTOTAUT" : "N_PORCTOTEDI";
        // Two of the three rows are in España: 2 / 3 × 100 = 66.67 (200.0 / 3).
        QCOMPARE(q1("SELECT " + porcPais + " FROM PAISES WHERE NOMPAISCAS = 'España'").toDouble(), 200.0 / 3);
        // Only España has rows of this kind, so one country counts.
        QCOMPARE(n(tipo == Autor ? "SELECT N_TOTPAIWITHAUT FROM PAISGEN" : "SELECT N_TOTPAIWITHEDI FROM PAISGEN"), 1);
        // None of the three has titles yet.
        QCOMPARE(n(tipo == Autor ? "SELECT N_AUTORESWITHOUTTIT FROM AUTGEN" : "SELECT N_EDITORIALESWITHOUTTIT FROM EDIGEN"), 3);

        // The lists show the new rows.
        Dataset *lista = tipo == Autor ? m_cat->DMTomeo->Q_AUTORES : m_cat->DMTomeo->Q_EDITORIALES;
        QCOMPARE(lista->recordCount(), 3);
        QVERIFY(!m_cat->DMTomeo->T_AUTORES->isEditing());
        sinIncumplimientos();
    }

    // Other fields the author and editorial windows offer, and the English country column.
    void datosOpcionales()
    {
        // With English texts the country is matched by its English name: "France" is stored as
        // Francia, and the e-mail's blanks are dropped.
        aplicarTextosIdioma(IdiomaIng);
        DatosAutor a;
        a.nombre = "Borges";
        a.pais = "France"; // the English name while the interface is English
        a.email = " jl@borges.ar ";
        a.web = "borges.ar";
        a.anoNacimiento = 1899;
        a.anoFallecimiento = 1986;
        a.fechaAlta = QDate(2020, 5, 6);
        a.notas = "Ficciones";
        QVERIFY(altaAutor(*m_cat, a).grabado());
        QCOMPARE(q1("SELECT EMAILAUTOR || '|' || WEBAUTOR || '|' || ANONAC || '|' || ANOFAL || '|' || NOTAS || '|' || PAISCAS "
                    "FROM AUTORES").toString(),
                 QStringLiteral("jl@borges.ar|borges.ar|1899|1986|Ficciones|Francia"));
        QCOMPARE(q1("SELECT CAST(F_ALTA AS DATE) FROM AUTORES").toDate(), QDate(2020, 5, 6));

        DatosEditorial e;
        e.nombre = "Sur";
        e.direccion = "Viamonte 494";
        e.codPostal = "1053";
        e.ciudad = "Buenos Aires";
        e.telefono = "555";
        QVERIFY(altaEditorial(*m_cat, e).grabado());
        QCOMPARE(q1("SELECT DIRECCION || '|' || CODPOSTAL || '|' || CIUDAD || '|' || TELEFONO FROM EDITORIALES").toString(),
                 QStringLiteral("Viamonte 494|1053|Buenos Aires|555"));
        sinIncumplimientos();
    }

    // Languages, countries, origins and locations: the row and the counters of each list.
    void listas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("fila");   // counts the saved row
        QTest::addColumn<QString>("cuenta"); // the list's counter
        // antes is the counter the seed left: one language, two countries, no origins or
        // locations.
        QTest::addColumn<int>("antes");
        // The new language gets the typed name in every name column.
        QTest::newRow("idioma") << int(Idioma)
                                << "SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Inglés' AND NOMIDIOMACAT = 'Inglés' AND "
                                   "NOMIDIOMAING = 'Inglés' AND NOMIDIOMAPOR = 'Inglés' AND NUMTOTVOL = 0"
                                << "SELECT N_TOTIDI FROM IDIGEN" << 1;
        QTest::newRow("pais") << int(Pais)
                              << "SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Inglés' AND NOMPAISING = 'Inglés' AND "
                                 "NOMPAISPOR = 'Inglés' AND NUMTOTAUT = 0 AND NUMTOTEDI = 0"
                              << "SELECT N_TOTPAISES FROM PAISGEN" << 2;
        QTest::newRow("procedencia") << int(Procedencia)
                                     << "SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Inglés' AND NUMLIBROS = 0"
                                     << "SELECT N_PROCEDENCIAS FROM LIBGEN" << 0;
        QTest::newRow("ubicacion") << int(Ubicacion)
                                   << "SELECT COUNT(*) FROM UBICLIB WHERE UBICACION = 'Inglés' AND NUMLIBROS = 0"
                                   << "SELECT N_UBICACIONES FROM LIBGEN" << 0;
    }
    void listas()
    {
        QFETCH(int, tipo);
        QFETCH(QString, fila);
        QFETCH(QString, cuenta);
        QFETCH(int, antes);
        const ResultadoAlta r = alta(tipo, QStringLiteral("inglés"));
        QVERIFY(r.grabado());
        QCOMPARE(r.nombre, QStringLiteral("Inglés"));
        QCOMPARE(n(fila), 1);
        QCOMPARE(n(cuenta), antes + 1);
        // A second add raises the counter once more.
        QVERIFY(alta(tipo, QStringLiteral("Otro")).grabado());
        QCOMPARE(n(cuenta), antes + 2);
        QVERIFY(catalogoCambiado());
        sinIncumplimientos();
    }

    // A new language starts without books: the shares of IDIGEN follow the new total.
    void idiomaPorcentajes()
    {
        // Castellano has the one volume of the library.
        exec("UPDATE IDIOMAS SET NUMTOTVOL = 1, N_PORCTOTVOL = 100");
        // Castellano holds the library's only volume, so IDIGEN counts one language with books at
        // 100%.
        exec("UPDATE IDIGEN SET N_TOTIDIWITHBOOKS = 1, N_PORCWITHBOOKS = 100, N_TOTIDIWITHOUTBOOKS = 0, N_PORCWITHOUTBOOKS = 0");
        exec("UPDATE LIBGEN SET N_VOLUMENES = 1");
        // With two languages, one with books and one without, each share becomes 50%, and the new
        // language has 0% of the volumes.
        QVERIFY(altaIdioma(*m_cat, "Francés").grabado());
        QCOMPARE(n("SELECT N_TOTIDIWITHOUTBOOKS FROM IDIGEN"), 1);
        QCOMPARE(q1("SELECT N_PORCWITHBOOKS FROM IDIGEN").toDouble(), 50.0);
        QCOMPARE(q1("SELECT N_PORCWITHOUTBOOKS FROM IDIGEN").toDouble(), 50.0);
        QCOMPARE(q1("SELECT N_PORCTOTVOL FROM IDIOMAS WHERE NOMIDIOMACAS = 'Francés'").toDouble(), 0.0);
    }

    // Refused names write nothing at all (and take no freed number).
    void rechazos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("existente"); // saved first
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("nombre"); // the name the result carries
        // For each of the six kinds, "  ¿¡. " normalises to nothing (Vacio, no name), and " juan "
        // meets a saved "Juan" (Repetido, carrying "Juan").
        for (auto [tipo, nom] : {std::pair{Autor, "autor"}, {Editorial, "editorial"}, {Idioma, "idioma"}, {Pais, "pais"},
                                 {Procedencia, "procedencia"}, {Ubicacion, "ubicacion"}}) {
            QTest::addRow("%s vacío", nom) << int(tipo) << QString() << QStringLiteral("  ¿¡. ") << int(EstadoAlta::Vacio) << QString();
            QTest::addRow("%s repetido", nom) << int(tipo) << QStringLiteral("Juan") << QStringLiteral(" juan ")
                                              << int(EstadoAlta::Repetido) << QStringLiteral("Juan");
        }
        // A repeat by the English name of a seeded language or country; the result carries the
        // typed name normalised.
        QTest::newRow("idioma repetido en inglés") << int(Idioma) << QString() << QStringLiteral("spanish") << int(EstadoAlta::Repetido)
                                                   << QStringLiteral("Spanish");
        QTest::newRow("pais repetido en inglés") << int(Pais) << QString() << QStringLiteral("france") << int(EstadoAlta::Repetido)
                                                 << QStringLiteral("France");
        // 45 A's are saved cut to 40; 40 A's plus "xyz" is cut to the same 40 A's, so it is a
        // repeat.
        QTest::newRow("nombre cortado repetido") << int(Autor) << QString(45, QLatin1Char('A')) << QString(40, QLatin1Char('A')) + "xyz"
                                                 << int(EstadoAlta::Repetido) << QString(40, QLatin1Char('A'));
    }
    void rechazos()
    {
        QFETCH(int, tipo);
        QFETCH(QString, existente);
        QFETCH(QString, tecleado);
        QFETCH(int, estado);
        QFETCH(QString, nombre);
        if (!existente.isEmpty())
            QVERIFY(alta(tipo, existente).grabado());
        // Freed number 9 in both tables: a refused add that took it would change huella.
        exec("INSERT INTO ASIGNNUMAUTBORRADOS (NUMAUTBORRADO) VALUES (9)");
        exec("INSERT INTO ASIGNNUMEDIBORRADOS (NUMEDIBORRADO) VALUES (9)");
        const QString antes = huella();
        setCatalogoCambiado(false);
        const ResultadoAlta r = alta(tipo, tecleado);
        QCOMPARE(int(r.estado), estado);
        QCOMPARE(r.nombre, nombre);
        QCOMPARE(r.numero, 0);
        // codigoAviso gives "V" for an empty name and "R" for a repeat.
        QCOMPARE(r.codigoAviso(), estado == int(EstadoAlta::Vacio) ? QStringLiteral("V") : QStringLiteral("R"));
        QCOMPARE(huella(), antes);
        QVERIFY(!catalogoCambiado());
    }

    // Letter case counts in the look-up; a name is cut to its column before it.
    void casiRepetidos()
    {
        // Juan and JUAN differ in letter case, so both are saved.
        QVERIFY(altaAutor(*m_cat, autor("Juan")).grabado());
        QVERIFY(altaAutor(*m_cat, autor("JUAN")).grabado());
        // 39 B's and " xyz" make 43 characters; the cut at 40 leaves 39 B's and a blank, and the
        // blank is dropped.
        const ResultadoAlta largo = altaAutor(*m_cat, autor(QString(39, QLatin1Char('B')) + QStringLiteral(" xyz")));
        QVERIFY(largo.grabado());
        QCOMPARE(largo.nombre, QString(39, QLatin1Char('B'))); // the cut leaves no trailing blank
        QCOMPARE(q1("SELECT NOMAUTOR FROM AUTORES WHERE NUMAUTOR = 3").toString(), largo.nombre);
        // A country must fit the authors' and editorials' country columns.
        const ResultadoAlta pais = altaPais(*m_cat, QString(30, QLatin1Char('P')));
        QCOMPARE(pais.nombre.size(), 25);
        DatosAutor a = autor("Otro");
        a.pais = pais.nombre;
        QVERIFY(altaAutor(*m_cat, a).grabado());
        QCOMPARE(n("SELECT NUMTOTAUT FROM PAISES WHERE NOMPAISCAS = '" + pais.nombre + "'"), 1);
        sinIncumplimientos();
    }

    // Widths count characters, as the UTF8 columns do: names made of characters
    // outside the Basic Multilingual Plane are kept whole, cut by whole
    // characters, and a cut name is still found as repeated.
    void nombresConEmoji_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("columna"); // TABLE.COLUMN holding the name
        QTest::newRow("autor") << int(Autor) << "AUTORES.NOMAUTOR";
        QTest::newRow("editorial") << int(Editorial) << "EDITORIALES.NOMEDITOR";
        QTest::newRow("idioma") << int(Idioma) << "IDIOMAS.NOMIDIOMACAS";
        QTest::newRow("pais") << int(Pais) << "PAISES.NOMPAISCAS";
        QTest::newRow("procedencia") << int(Procedencia) << "PROCEDLIB.PROCEDENCIA";
        QTest::newRow("ubicacion") << int(Ubicacion) << "UBICLIB.UBICACION";
    }
    void nombresConEmoji()
    {
        QFETCH(int, tipo);
        QFETCH(QString, columna);
        const QString tabla = columna.section(QLatin1Char('.'), 0, 0), col = columna.section(QLatin1Char('.'), 1);
        // The list follows the order of Tipo, so .at(tipo) is this kind's width.
        const int ancho = QList<int>{anchoNombreAutor(*m_cat), anchoNombreEditorial(*m_cat), anchoNombreIdioma(*m_cat),
                                     anchoNombrePais(*m_cat), anchoNombreProcedencia(*m_cat), anchoNombreUbicacion(*m_cat)}
                              .at(tipo);
        const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");
        // LIST joins the column's values with '|', and split turns them back into the saved names.
        auto guardados = [&] { return q1(QStringLiteral("SELECT LIST(%1, '|') FROM %2").arg(col, tabla)).toString().split(QLatin1Char('|')); };

        // Over the width, where a cut in UTF-16 units would fall between the two
        // halves of an emoji: refused the second time, cut to whole characters.
        const QString prefijo = ancho % 2 ? QStringLiteral("Zz") : QStringLiteral("Z");
        const QString largo = prefijo + cara.repeated(ancho);
        // The expected cut: the prefix followed by ancho minus the prefix's length copies of cara.
        const QString cortado = prefijo + cara.repeated(ancho - prefijo.size());
        QVERIFY(alta(tipo, largo).grabado());
        const QString antes = huella();
        // The second add of the same long name is a repeat, carries the cut name and writes
        // nothing.
        const ResultadoAlta segundo = alta(tipo, largo);
        QCOMPARE(int(segundo.estado), int(EstadoAlta::Repetido));
        QCOMPARE(segundo.nombre, cortado);
        QCOMPARE(huella(), antes);
        QVERIFY(guardados().contains(cortado));

        // Exactly the width, mixed text and emoji: saved and read back unchanged.
        QString exacto = QStringLiteral("Y");
        // Built one piece at a time: "x" whenever the character count so far is a multiple of
        // three, cara otherwise, until toUcs4 counts ancho.
        while (exacto.toUcs4().size() < ancho)
            exacto += exacto.toUcs4().size() % 3 ? cara : QStringLiteral("x");
        const ResultadoAlta r = alta(tipo, exacto);
        QVERIFY(r.grabado());
        QCOMPARE(r.nombre, exacto);
        QVERIFY(guardados().contains(exacto));
        QCOMPARE(int(alta(tipo, exacto).estado), int(EstadoAlta::Repetido));
    }

    // Freed numbers are taken smallest first; the last-number counter grows on every add.
    void numerosLiberados_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("liberados");
        QTest::addColumn<QString>("gen");
        // The same fragments build the insert, the update and the reads: the first word is the
        // table, and the third word of gen is the column.
        QTest::newRow("autores") << int(Autor) << "ASIGNNUMAUTBORRADOS (NUMAUTBORRADO)" << "AUTGEN SET N_NUMLASTAUT";
        QTest::newRow("editoriales") << int(Editorial) << "ASIGNNUMEDIBORRADOS (NUMEDIBORRADO)" << "EDIGEN SET N_NUMLASTEDI";
    }
    void numerosLiberados()
    {
        QFETCH(int, tipo);
        QFETCH(QString, liberados);
        QFETCH(QString, gen);
        // Freed 7 and 3 with the last number at 12: Uno takes 3 (counter 13), Dos takes 7 (14),
        // and Tres gets a new number, 15.
        exec("INSERT INTO " + liberados + " VALUES (7)");
        exec("INSERT INTO " + liberados + " VALUES (3)");
        exec("UPDATE " + gen + " = 12");
        QCOMPARE(alta(tipo, "Uno").numero, 3);
        QCOMPARE(alta(tipo, "Dos").numero, 7);
        QCOMPARE(alta(tipo, "Tres").numero, 15); // the counter went up with each reused number too
        QCOMPARE(n("SELECT COUNT(*) FROM " + liberados.section(QLatin1Char(' '), 0, 0)), 0);
        QCOMPARE(n("SELECT " + gen.section(QLatin1Char(' '), 2) + " FROM " + gen.section(QLatin1Char(' '), 0, 0)), 15);
    }

    // A failure half-way leaves nothing behind: not the country's count, not AUXGEN, not the freed number.
    void fallaSinRastro()
    {
        // Freed number 4 and last number 5; the trigger raises an exception on every insert into
        // AUTORES.
        exec("INSERT INTO ASIGNNUMAUTBORRADOS (NUMAUTBORRADO) VALUES (4)");
        exec("UPDATE AUTGEN SET N_NUMLASTAUT = 5");
        exec("CREATE EXCEPTION E_PRUEBA 'rechazado'");
        exec("CREATE TRIGGER TR_PRUEBA FOR AUTORES BEFORE INSERT AS BEGIN EXCEPTION E_PRUEBA; END");
        const QString antes = huella();
        DatosAutor a = autor("Juan");
        a.pais = "España";
        // The add throws DatabaseError, and the freed number, España's count, AUXGEN and the
        // counters stay as they were.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, altaAutor(*m_cat, a));
        QCOMPARE(huella(), antes);
        QVERIFY(!m_cat->DMTomeo->T_AUTORES->isEditing());

        // An unknown country is refused before anything is written.
        a.pais = "Atlántida";
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, altaAutor(*m_cat, a));
        QCOMPARE(huella(), antes);
        // So is a date of entry after today.
        a.pais.clear();
        a.fechaAlta = QDate::currentDate().addDays(1);
        // A date after today also throws std::invalid_argument and writes nothing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, altaAutor(*m_cat, a));
        QCOMPARE(huella(), antes);

        // Once the cause is gone the same add goes through, with the freed number the failure gave back.
        exec("DROP TRIGGER TR_PRUEBA");
        a.fechaAlta = {};
        a.pais = "España";
        // With the trigger gone the add takes the freed 4, and España counts 1.
        QCOMPARE(altaAutor(*m_cat, a).numero, 4);
        QCOMPARE(n("SELECT NUMTOTAUT FROM PAISES WHERE NOMPAISCAS = 'España'"), 1);
        sinIncumplimientos();
    }

    // The origin window: save enabled only with text, a save, a refused repeat, a language switch, exit.
    void ventanaProcedencia()
    {
        QStringList pasos;
        // pasos records each state the window shows, so one comparison checks the whole sequence.
        cuandoAbra([&](VentanaAlta *w) {
            auto *edit = w->findChild<QLineEdit *>("Edit_NomPro");
            auto *grabar = w->findChild<QPushButton *>("SB_GrabarProc");
            QVERIFY(edit && grabar && w->BB_Terminar);
            pasos << w->windowTitle();
            pasos << (grabar->isEnabled() ? "activo" : "inactivo");
            // "  ¿regalo" enables save, is saved as "Regalo" and clears the field, giving
            // "|Regalo".
            edit->setText(QStringLiteral("  ¿regalo"));
            pasos << (grabar->isEnabled() ? "activo" : "inactivo");
            grabar->click();
            pasos << edit->text() + "|" + w->ultimoNombre();
            // The same name again is refused: the field is cleared and the last name stays
            // "Regalo".
            edit->setText(QStringLiteral("Regalo"));
            grabar->click();
            pasos << edit->text() + "|" + w->ultimoNombre();
            // Switching languages while the window is open changes its title and buttons at once.
            aplicarTextosIdioma(IdiomaIng);
            pasos << w->windowTitle() + "|" + grabar->text() + "|" + w->BB_Terminar->text();
            aplicarTextosIdioma(IdiomaCas);
            w->BB_Terminar->click();
        });
        // anadirProcedencia returns the last name saved in the window.
        const QString r = anadirProcedencia(nullptr, *m_cat);
        QCOMPARE(r, QStringLiteral("Regalo"));
        QCOMPARE(pasos, QStringList({" Añadir nueva procedencia", "inactivo", "activo", "|Regalo", "|Regalo",
                                     " Add new origin|Save|Exit"}));
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Regalo'"), 1);
        QCOMPARE(n("SELECT N_PROCEDENCIAS FROM LIBGEN"), 1);
        const QStringList avisos = ui::shownMessages();
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos.first().startsWith(QStringLiteral("Procedencias - Procedencia repetida|")), qPrintable(avisos.first()));
        QVERIFY(avisos.first().contains(QStringLiteral("Regalo")));
    }

    // The author window passes the chosen country; a window left without saving returns nothing.
    void ventanaAutor()
    {
        cuandoAbra([](VentanaAlta *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Añadir nuevo autor"));
            auto *pais = w->findChild<QComboBox *>("DBLookupC_PaisAutor");
            QVERIFY(pais);
            // The country is set by index in Castilian; once the English texts apply, the same
            // choice shows as "Spain".
            w->Edit_Nombre->setText(QStringLiteral("Cervantes"));
            pais->setCurrentIndex(pais->findText(QStringLiteral("España")));
            aplicarTextosIdioma(IdiomaIng); // the list is shown again by its English names
            QCOMPARE(pais->currentText(), QStringLiteral("Spain"));
            w->findChild<QPushButton *>("SB_GrabarAutor")->click();
            QCOMPARE(w->ultimoNumero(), 1);
            w->findChild<QLineEdit *>("Edit_NomAutor")->setText(QStringLiteral("   "));
            // The texts are English by now, so the empty-name message comes in English.
            w->findChild<QPushButton *>("SB_GrabarAutor")->click(); // an empty name: notice "V"
            w->BB_Terminar->click();
        });
        // The refused empty name does not replace Cervantes as the name returned.
        QCOMPARE(anadirAutor(nullptr, *m_cat), QStringLiteral("Cervantes"));
        QCOMPARE(q1("SELECT PAISCAS FROM AUTORES WHERE NOMAUTOR = 'Cervantes'").toString(), QStringLiteral("España"));
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(QStringLiteral("Authors - Empty name of author|")),
                 qPrintable(ui::shownMessages().first()));

        // An editorial window left without a save returns an empty name and adds no row.
        cuandoAbra([](VentanaAlta *w) { w->BB_Terminar->click(); });
        QCOMPARE(anadirEditorial(nullptr, *m_cat), QString());
        QCOMPARE(n("SELECT COUNT(*) FROM EDITORIALES"), 0);
        sinIncumplimientos();
    }
};

QTEST_MAIN(TestAltasReferencia)
#include "tst_altasreferencia.moc"
