// The catalogue audit: a new catalogue and a small consistent one audit clean;
// each stored value broken on purpose is reported exactly, with the place, the
// value the rows give and the value stored; tomeo-cli check says the same.

#include "tests/TestSupport.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Esquema.h"
#include "catalogue_db/Helpers.h"
#include "statistics/Auditoria.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace tomeo;

namespace
{

// Prepares the statement, binds the values by position in list order and runs it. A failure at
// prepare or at exec throws DatabaseError carrying the engine's text and then the statement, so a
// broken fixture or case shows the exact SQL. The slots below catch that and turn it into QFAIL.
void ejecutar(Connection &c, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(c.db());
    if (!q.prepare(sql))
        throw DatabaseError(q.lastError().text() + QLatin1Char('\n') + sql);
    // Each value fills the next "?" in turn, so the list must follow the placeholders' order. An
    // empty list binds nothing, which is how the case statements run as plain text.
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw DatabaseError(q.lastError().text() + QLatin1Char('\n') + sql);
}

// Builds one "?" per key and binds the map's values. QVariantMap's keys() and values() both come
// in sorted key order, so columns and values line up whatever order the braces gave. For example,
// {NUMTEMA 1, NUMEROTOTTIT 2, NOMTEMA 'Historia'} becomes "INSERT INTO TEMAS
// (NOMTEMA,NUMEROTOTTIT,NUMTEMA) VALUES (?,?,?)" bound as 'Historia', 2, 1.
void insertar(Connection &c, const QString &tabla, const QVariantMap &fila)
{
    QStringList marcas(fila.size(), QStringLiteral("?"));
    ejecutar(c,
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(tabla, fila.keys().join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
             fila.values());
}

// Writes one column per entry of kSufijos, named grupo plus suffix, for example LEIDOCAS or
// LEIDOING for "LEIDO". It takes the word at the same index from palabrasSi() or palabrasNo().
// This relies on those word lists being in the same order as kSufijos.
void bandera(QVariantMap &t, const QString &grupo, bool si)
{
    for (size_t i = 0; i < kSufijos.size(); ++i)
        t[grupo + QLatin1String(kSufijos[i])] = si ? palabrasSi()[i] : palabrasNo()[i];
}

// Puts the same text in every suffixed column. It is used for names that do not change by
// language, and at the container to leave every LEIDO column empty.
void porIdioma(QVariantMap &t, const QString &base, const QString &texto)
{
    for (const char *suf : kSufijos)
        t[base + QLatin1String(suf)] = texto;
}

// A title row as the entry window leaves it: no elements, unread, unrated.
QVariantMap titulo(int num, int vol, const QString &nombre, const QStringList &autores)
{
    // The defaults every title starts from. ITEMINDEXCALIF 8 stands for no rating, and then every
    // NOMCALIF column stays empty. NUMAUTORES is taken from the list given, so it matches the
    // filled author slots.
    QVariantMap t{{"NUMTIT", num},     {"NUMVOL", vol},   {"NOMTIT", nombre},
                  {"NOMCONTE", ""},    {"ISCONTE", "No"}, {"ISTITSEC", "No"},
                  {"TEMA", ""},        {"COLECCION", ""}, {"CLASIFICACION", ""},
                  {"GRUPO", ""},       {"HASTEM", "No"},  {"HASCOL", "No"},
                  {"HASCLA", "No"},    {"HASGRU", "No"},  {"EDITORIAL", ""},
                  {"PROCEDENCIA", ""}, {"UBICACION", ""}, {"NUMAUTORES", int(autores.size())},
                  {"NUMPARRAFOS", 0},  {"NUMSUBTIT", 0},  {"ITEMINDEXCALIF", 8},
                  {"PRECIO", 0}};
    // Author slots NOMAUTOR1 to NOMAUTOR15 are filled in list order with no gaps, and the rest
    // hold empty strings. A gap between filled slots is what the "hueco entre autores" case
    // checks.
    for (int i = 1; i <= 15; ++i)
        t[QStringLiteral("NOMAUTOR%1").arg(i)] = i <= autores.size() ? autores.at(i - 1) : QString(QLatin1String(""));
    porIdioma(t, QStringLiteral("NOMIDIOMA"), QStringLiteral(""));
    porIdioma(t, QStringLiteral("NOMCALIF"), QStringLiteral(""));
    bandera(t, QStringLiteral("LEIDO"), false);
    bandera(t, QStringLiteral("HASNOTAS"), false);
    bandera(t, QStringLiteral("HASPARRAF"), false);
    return t;
}

// The INSERT of a row as one text, for the tables of cases below.
QString sqlInsertar(const QString &tabla, const QVariantMap &fila)
{
    // Unlike insertar, this returns literal SQL, because the case tables hold statements as text
    // and ejecutar runs them with no bound values. Int values go in bare. Anything else is quoted,
    // with each single quote doubled so a name with an apostrophe stays one literal. Iterating the
    // map gives its values in the same key order as keys().
    QStringList valores;
    for (const QVariant &v : fila)
        valores << (v.typeId() == QMetaType::Int ? v.toString()
                                                 : QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
                                                       QLatin1Char('\''));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, fila.keys().join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
}

// The same strings go into AUTORES and into the titles' author slots, so they must stay identical
// for the authors' stored title counts to match the rows.
const QString kBorges = QStringLiteral("Borges, Jorge Luis");
const QString kCortazar = QStringLiteral("Cortázar, Julio");

// Five titles in three volumes (one of them a container of two), two subjects
// (one unused, its number 2 freed), one of each other element, three authors
// (one without titles), two editorials, languages, countries, an origin and a
// location, paragraphs and a bibliography, with every stored count as the
// editing operations keep it. Languages, origins, locations and editorials count
// volumes (the contained titles carry the container's values without counting);
// authors count titles but not containers.
void llenar(Connection &c)
{
    // The whole fixture is one operation, committed only at the end. If an insert throws, op is
    // destroyed without commit and the catalogue is left without the half-made data.
    Operation op(c);
    // Historia counts titles 1 and 2, which carry it as TEMA. Poesía has none.
    insertar(c, "TEMAS", {{"NUMTEMA", 1}, {"NUMEROTOTTIT", 2}, {"NOMTEMA", "Historia"}});
    insertar(c, "TEMAS", {{"NUMTEMA", 3}, {"NUMEROTOTTIT", 0}, {"NOMTEMA", "Poesía"}});
    // Number 2 is recorded as freed, while 1 and 3 are in use. The "número liberado en uso" case
    // frees 3 as well to get a finding.
    insertar(c, "ASIGNNUMTEMBORRADOS", {{"NUMTEMBORRADO", 2}});
    // These three are each used once: the collection by title 3, the classification by title 1 and
    // the group by title 2.
    insertar(c, "COLECCIONES", {{"NUMCOL", 1}, {"NUMEROTOTTIT", 1}, {"NOMCOL", "Clásicos"}});
    insertar(c, "CLASIFICACIONES", {{"NUMCLA", 1}, {"NUMEROTOTTIT", 1}, {"NOMCLA", "Novela"}});
    insertar(c, "GRU", {{"NUMGRU", 1}, {"NUMEROTOTTIT", 1}, {"NOMGRU", "Caja 1"}});
    // Borges has 2 titles (1 and 2) and 2 bibliography rows, the AUTBIBLIOGRAFIA inserts below.
    insertar(
        c, "AUTORES",
        {{"NUMAUTOR", 1}, {"NUMEROTOTTIT", 2}, {"NUMEROTOTBIO", 2}, {"NOMAUTOR", kBorges}, {"PAISCAS", "Argentina"}});
    // Cortázar has 3: title 2 and the contained titles 5 and 6. Container 3 also names him but is
    // not counted, since containers are left out of authors' counts.
    insertar(
        c, "AUTORES",
        {{"NUMAUTOR", 2}, {"NUMEROTOTTIT", 3}, {"NUMEROTOTBIO", 0}, {"NOMAUTOR", kCortazar}, {"PAISCAS", "Argentina"}});
    // An author with no titles and no country, so a zero count and an empty country both audit
    // clean.
    insertar(c, "AUTORES",
             {{"NUMAUTOR", 3}, {"NUMEROTOTTIT", 0}, {"NUMEROTOTBIO", 0}, {"NOMAUTOR", "Anónimo"}, {"PAISCAS", ""}});
    insertar(c, "AUTBIBLIOGRAFIA", {{"NUMAUTOR", 1}, {"NOMTIT", "El Aleph"}});
    insertar(c, "AUTBIBLIOGRAFIA", {{"NUMAUTOR", 1}, {"NOMTIT", "Ficciones"}});
    // Alianza counts volumes 1 and 3. Contained titles 5 and 6 carry it without counting.
    insertar(c, "EDITORIALES",
             {{"NUMEDITOR", 1}, {"NUMEROTOTTIT", 2}, {"NOMEDITOR", "Alianza"}, {"PAISCAS", "España"}});
    insertar(c, "EDITORIALES",
             {{"NUMEDITOR", 2}, {"NUMEROTOTTIT", 0}, {"NOMEDITOR", "Sudamericana"}, {"PAISCAS", "Argentina"}});
    // Español is on volumes 1 and 3, hence 2. Inglés is on none. Their shares are set once all
    // volumes exist.
    for (const auto &[nombre, volumenes] : {std::pair{"Español", 2}, std::pair{"Inglés", 0}}) {
        QVariantMap i{{"NUMTOTVOL", volumenes}, {"N_PORCTOTVOL", 0}};
        porIdioma(i, QStringLiteral("NOMIDIOMA"), QString::fromUtf8(nombre));
        insertar(c, "IDIOMAS", i);
    }
    // Argentina holds two authors (Borges, Cortázar) and one editorial (Sudamericana). España
    // holds no author and one editorial (Alianza). The empty country of Anónimo counts nowhere.
    for (const auto &[nombre, autores, editoriales] : {std::tuple{"Argentina", 2, 1}, std::tuple{"España", 0, 1}}) {
        QVariantMap p{{"NUMTOTAUT", autores}, {"N_PORCTOTAUT", 0}, {"NUMTOTEDI", editoriales}, {"N_PORCTOTEDI", 0}};
        porIdioma(p, QStringLiteral("NOMPAIS"), QString::fromUtf8(nombre));
        insertar(c, "PAISES", p);
    }
    // Only volume 1 names an origin, so Compra is 1 and Regalo is 0. Salón is on volumes 1 and 3.
    insertar(c, "PROCEDLIB", {{"PROCEDENCIA", "Compra"}, {"NUMLIBROS", 1}});
    insertar(c, "PROCEDLIB", {{"PROCEDENCIA", "Regalo"}, {"NUMLIBROS", 0}});
    insertar(c, "UBICLIB", {{"UBICACION", "Salón"}, {"NUMLIBROS", 2}});

    // Volume 1 carries almost every element: price 12, rating 2 ('Bueno'), read, notes and two
    // paragraphs. NUMPARRAFOS 2 matches the two TITULOSPARRAFOS rows inserted after it.
    QVariantMap t = titulo(1, 1, QStringLiteral("Ficciones"), {kBorges});
    t["PRECIO"] = 12;
    t["TEMA"] = "Historia";
    t["HASTEM"] = "Si";
    t["CLASIFICACION"] = "Novela";
    t["HASCLA"] = "Si";
    t["EDITORIAL"] = "Alianza";
    t["PROCEDENCIA"] = "Compra";
    t["UBICACION"] = "Salón";
    porIdioma(t, QStringLiteral("NOMIDIOMA"), QStringLiteral("Español"));
    bandera(t, QStringLiteral("LEIDO"), true);
    t["ITEMINDEXCALIF"] = 2;
    porIdioma(t, QStringLiteral("NOMCALIF"), QStringLiteral("Bueno"));
    t["NOTAS"] = "Releer";
    bandera(t, QStringLiteral("HASNOTAS"), true);
    t["NUMPARRAFOS"] = 2;
    bandera(t, QStringLiteral("HASPARRAF"), true);
    insertar(c, "TITULOS", t);
    insertar(c, "TITULOSPARRAFOS", {{"NUMTIT", 1}, {"NUMPARRAFO", 1}, {"DESCRIPCION", "Tlön"}});
    insertar(c, "TITULOSPARRAFOS", {{"NUMTIT", 1}, {"NUMPARRAFO", 2}, {"DESCRIPCION", "Pierre Menard"}});

    // Volume 2 has two authors in slots 1 and 2, price 30, a subject and a group, and no rating.
    // The priced volumes give a total of 12 + 30 = 42.
    t = titulo(2, 2, QStringLiteral("Historias de cronopios y de famas"), {kCortazar, kBorges});
    t["PRECIO"] = 30;
    t["TEMA"] = "Historia";
    t["HASTEM"] = "Si";
    t["GRUPO"] = "Caja 1";
    t["HASGRU"] = "Si";
    insertar(c, "TITULOS", t);

    // The container: its read flag stays empty, as the entry window leaves it.
    t = titulo(3, 3, QStringLiteral("Cuentos completos"), {kCortazar});
    // NUMSUBTIT 2 counts titles 5 and 6, whose NOMCONTE names this container. Its price stays 0.
    t["ISCONTE"] = "Si";
    t["NUMSUBTIT"] = 2;
    t["COLECCION"] = "Clásicos";
    t["HASCOL"] = "Si";
    t["EDITORIAL"] = "Alianza";
    t["UBICACION"] = "Salón";
    porIdioma(t, QStringLiteral("NOMIDIOMA"), QStringLiteral("Español"));
    porIdioma(t, QStringLiteral("LEIDO"), QStringLiteral(""));
    insertar(c, "TITULOS", t);
    // Contained titles share volume 3 and carry the container's editorial, location and language.
    // That is why they add nothing to the volume counts above.
    for (const auto &[num, nombre] : {std::pair{5, "Bestiario"}, std::pair{6, "Final del juego"}}) {
        t = titulo(num, 3, QString::fromUtf8(nombre), {kCortazar});
        t["ISTITSEC"] = "Si";
        t["NOMCONTE"] = "Cuentos completos";
        t["EDITORIAL"] = "Alianza";
        t["UBICACION"] = "Salón";
        porIdioma(t, QStringLiteral("NOMIDIOMA"), QStringLiteral("Español"));
        // Title 5 alone is read and rated 0 ('Obra maestra'). This gives N_OBRAMAESTRA 1 and one
        // volume for rating 0, beside title 1's rating 2.
        if (num == 5) {
            bandera(t, QStringLiteral("LEIDO"), true);
            t["ITEMINDEXCALIF"] = 0;
            porIdioma(t, QStringLiteral("NOMCALIF"), QStringLiteral("Obra maestra"));
        }
        insertar(c, "TITULOS", t);
    }
    // Title numbers in use are 1, 2, 3, 5 and 6, so 4 is recorded as freed and the last number is
    // 6.
    insertar(c, "ASIGNNUMTITBORRADOS", {{"NUMTITBORRADO", 4}});

    // Ratings 0 and 2 each have one title: title 5 and title 1.
    ejecutar(c, "UPDATE CALIFICACIONES SET NUMTOTVOL = 1 WHERE NUMCALIFICACION IN (0, 2)");
    // Traced from the rows above: 5 rows in all. There are 3 volumes (ISTITSEC 'No': 1, 2, 3) and
    // 4 titles (ISCONTE 'No': 1, 2, 5, 6). That gives 1 container and 2 contained titles, 2 titles
    // with a subject and 1 each with a collection, classification and group.
    ejecutar(c, "UPDATE LIBGEN SET N_NUMLASTTIT = 6, N_VOLUMENES = 3, N_TITULOS = 5, N_TOTTIT = 4, N_CONTENEDOR = 1, "
                "N_CONTENIDO = 2, N_TITULOSWITHTEM = 2, N_TITULOSWITHCOL = 1, N_TITULOSWITHCLA = 1, "
                "N_TITULOSWITHGRU = 1, N_OBRAMAESTRA = 1, N_BUENO = 1");
    // Counted over volumes: 1 and 3 have one author each and 2 has two, giving 2 and 1.
    ejecutar(c, "UPDATE AUTGEN SET N_NUMLASTAUT = 3, N_AUTORES = 3, N_TITULOSWITHONEAUT = 2, N_TITULOSWITHTWOAUT = 1");
    ejecutar(c, "UPDATE EDIGEN SET N_NUMLASTEDI = 2, N_EDITORIALES = 2");
    // The last number is 3 while only 1 and 3 exist; the gap is the freed 2.
    ejecutar(c, "UPDATE TEMGEN SET N_NUMLASTTEM = 3, N_TEMAS = 2");
    ejecutar(c, "UPDATE COLGEN SET N_NUMLASTCOL = 1, N_COLECCIONES = 1");
    ejecutar(c, "UPDATE CLAGEN SET N_NUMLASTCLA = 1, N_CLASIFICACIONES = 1");
    ejecutar(c, "UPDATE GRUGEN SET N_NUMLASTGRU = 1, N_GRU = 1");
    ejecutar(c, "UPDATE IDIGEN SET N_TOTIDI = 2");
    ejecutar(c, "UPDATE PAISGEN SET N_TOTPAISES = 2");
    // The figures the operations keep beside the counts: the cheapest and
    // dearest volume, and the share of each row of the lists.
    ejecutar(c, "UPDATE LIBGEN SET N_PRECIOTOTAL = 42, N_NUMTITVOLUMENMASBARATO = 1, C_VOLMASBARATO = 'Ficciones', "
                "N_PRECIOVOLMASBARATO = 12, N_PORCPRECIOVOLMASBARATO = CAST(1200 AS DOUBLE PRECISION) / 42, N_NUMTITVOLUMENMASCARO = 2, "
                "C_VOLMASCARO = 'Historias de cronopios y de famas', N_PRECIOVOLMASCARO = 30, "
                "N_PORCPRECIOVOLMASCARO = CAST(3000 AS DOUBLE PRECISION) / 42");
    // Divided by the 3 volumes, so Español gets 200 / 3 = 66.666… Countries divide their authors
    // by the 3 authors and their editorials by the 2 editorials.
    ejecutar(c, "UPDATE IDIOMAS SET N_PORCTOTVOL = CAST(NUMTOTVOL * 100 AS DOUBLE PRECISION) / 3");
    ejecutar(c, "UPDATE PROCEDLIB SET N_PORCNUMLIBROS = CAST(NUMLIBROS * 100 AS DOUBLE PRECISION) / 3");
    ejecutar(c, "UPDATE UBICLIB SET N_PORCNUMLIBROS = CAST(NUMLIBROS * 100 AS DOUBLE PRECISION) / 3");
    ejecutar(c, "UPDATE PAISES SET N_PORCTOTAUT = CAST(NUMTOTAUT * 100 AS DOUBLE PRECISION) / 3, "
                "N_PORCTOTEDI = CAST(NUMTOTEDI * 100 AS DOUBLE PRECISION) / 2");
    op.commit();
}

// Turns each finding into its text and sorts the result, so a comparison does not depend on the
// order the audit reports in. The expected lists are sorted the same way before comparing.
QStringList lineas(const QList<Incumplimiento> &l)
{
    QStringList r;
    for (const Incumplimiento &i : l)
        r << textoIncumplimiento(i);
    r.sort();
    return r;
}

} // namespace

class TestAuditoria : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

private slots:
    // One filled catalogue is shared by every slot. Each case changes it only inside an operation
    // that is never committed.
    void initTestCase()
    {
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        try {
            // A DatabaseError from the fixture fails the whole run with the engine's message and
            // the statement.
            llenar(m_db->c());
        } catch (const DatabaseError &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    // A catalogue just made, with no rows, must give no finding at all.
    void catalogoNuevoConsistente()
    {
        test::TempCatalogue nuevo;
        QVERIFY2(nuevo.ok(), qPrintable(nuevo.error()));
        Connection c;
        QString error;
        QVERIFY2(c.open(nuevo.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(lineas(auditarCatalogo(c)), QStringList());
        // The audit must not leave a transaction open on the caller's connection.
        QVERIFY(!c.inTransaction()); // its reads ran in a transaction of their own, now ended
    }

    // The baseline: the fixture must audit clean, or every case below would carry extra lines.
    void catalogoLlenoConsistente() { QCOMPARE(lineas(auditarCatalogo(m_db->c())), QStringList()); }

    // Each case breaks the filled catalogue inside an operation that is rolled
    // back afterwards, and lists every line the audit must give, no more.
    void incumplimientos_data()
    {
        QTest::addColumn<QStringList>("sentencias");
        QTest::addColumn<QStringList>("esperadas");
        // Adds one row of data: the statements to run and every line the audit must then give.
        auto caso = [](const char *nombre, const QStringList &s, const QStringList &e) {
            QTest::newRow(nombre) << s << e;
        };
        // The detail text of volume 2, reused by many expected lines.
        const QString cronopios = QStringLiteral("NUMTIT 2 'Historias de cronopios y de famas'");

        // Subjects, collections, classifications and groups
        caso("cuenta de un tema", {"UPDATE TEMAS SET NUMEROTOTTIT = 5 WHERE NUMTEMA = 1"},
             {"TEMAS.NUMEROTOTTIT: NUMTEMA 1 'Historia': expected 2, stored 5"});
        // Setting both subjects to 1 keeps the total at 2, yet each row is reported against its
        // own count.
        caso("cuentas que se compensan", {"UPDATE TEMAS SET NUMEROTOTTIT = 1"},
             {"TEMAS.NUMEROTOTTIT: NUMTEMA 1 'Historia': expected 2, stored 1",
              "TEMAS.NUMEROTOTTIT: NUMTEMA 3 'Poesía': expected 0, stored 1"});
        caso("cuenta de un grupo", {"UPDATE GRU SET NUMEROTOTTIT = 0"},
             {"GRU.NUMEROTOTTIT: NUMGRU 1 'Caja 1': expected 1, stored 0"});
        caso("bandera de grupo", {"UPDATE TITULOS SET HASGRU = 'No' WHERE NUMTIT = 2"},
             {"TITULOS.HASGRU: " + cronopios + ", GRUPO 'Caja 1': expected 'Si', stored 'No'"});
        caso("bandera sin colección", {"UPDATE TITULOS SET HASCOL = 'Si' WHERE NUMTIT = 1"},
             {"TITULOS.HASCOL: NUMTIT 1 'Ficciones', no COLECCION: expected 'No', stored 'Si'"});
        // One unknown name gives three lines. The title is reported, Novela loses its only title,
        // and the library count of titles with a classification drops to 0.
        caso("clasificación inexistente", {"UPDATE TITULOS SET CLASIFICACION = 'Ensayo' WHERE NUMTIT = 1"},
             {"TITULOS.CLASIFICACION: NUMTIT 1 'Ficciones': expected empty or a name of CLASIFICACIONES, stored "
              "'Ensayo'",
              "CLASIFICACIONES.NUMEROTOTTIT: NUMCLA 1 'Novela': expected 0, stored 1",
              "LIBGEN.N_TITULOSWITHCLA: titles with a classification: expected 0, stored 1"});
        caso("total de colecciones", {"UPDATE COLGEN SET N_COLECCIONES = 2"},
             {"COLGEN.N_COLECCIONES: rows of COLECCIONES: expected 1, stored 2"});
        caso("títulos con tema", {"UPDATE LIBGEN SET N_TITULOSWITHTEM = 1"},
             {"LIBGEN.N_TITULOSWITHTEM: titles with a subject: expected 2, stored 1"});

        // Authors and editorials
        caso("títulos de un autor", {"UPDATE AUTORES SET NUMEROTOTTIT = 2 WHERE NUMAUTOR = 2"},
             {"AUTORES.NUMEROTOTTIT: NUMAUTOR 2 'Cortázar, Julio': expected 3, stored 2"});
        caso("autores cruzados",
             {"UPDATE AUTORES SET NUMEROTOTTIT = 3 WHERE NUMAUTOR = 1",
              "UPDATE AUTORES SET NUMEROTOTTIT = 2 WHERE NUMAUTOR = 2"},
             {"AUTORES.NUMEROTOTTIT: NUMAUTOR 1 'Borges, Jorge Luis': expected 2, stored 3",
              "AUTORES.NUMEROTOTTIT: NUMAUTOR 2 'Cortázar, Julio': expected 3, stored 2"});
        caso("bibliografía", {"UPDATE AUTORES SET NUMEROTOTBIO = 1 WHERE NUMAUTOR = 1"},
             {"AUTORES.NUMEROTOTBIO: NUMAUTOR 1 'Borges, Jorge Luis': expected 2, stored 1"});
        caso("total de autores", {"UPDATE AUTGEN SET N_AUTORES = 4"},
             {"AUTGEN.N_AUTORES: rows of AUTORES: expected 3, stored 4"});
        caso("volúmenes de una editorial", {"UPDATE EDITORIALES SET NUMEROTOTTIT = 4 WHERE NUMEDITOR = 1"},
             {"EDITORIALES.NUMEROTOTTIT: NUMEDITOR 1 'Alianza': expected 2, stored 4"});
        caso("total de editoriales", {"UPDATE EDIGEN SET N_EDITORIALES = 1"},
             {"EDIGEN.N_EDITORIALES: rows of EDITORIALES: expected 2, stored 1"});

        // Languages, ratings, origins, locations, countries
        caso("volúmenes de un idioma", {"UPDATE IDIOMAS SET NUMTOTVOL = 4 WHERE NUMTOTVOL = 2"},
             {"IDIOMAS.NUMTOTVOL: 'Español': expected 2, stored 4"});
        // Shares and prices the operations keep: a figure that contradicts the rows.
        caso("porcentaje de un idioma sobre los volúmenes de antes",
             {"UPDATE IDIOMAS SET N_PORCTOTVOL = 50 WHERE NOMIDIOMACAS = 'Español'"},
             {"IDIOMAS.N_PORCTOTVOL: 'Español': 2 of 3: expected 66.6666666666667, stored 50"});
        // A NULL share is reported as stored 0. The expected value is 2 * 100 / 3.
        caso("porcentaje de una ubicación", {"UPDATE UBICLIB SET N_PORCNUMLIBROS = NULL"},
             {"UBICLIB.N_PORCNUMLIBROS: 'Salón': 2 of 3: expected 66.6666666666667, stored 0"});
        caso("porcentaje de un país", {"UPDATE PAISES SET N_PORCTOTEDI = 100 WHERE NOMPAISCAS = 'España'"},
             {"PAISES.N_PORCTOTEDI: 'España': 1 of 2: expected 50, stored 100"});
        // With title 1 at 40, the cheapest priced volume becomes title 2 at 30 and the dearest
        // becomes title 1 at 40.
        caso("volumen más barato que subió de precio", {"UPDATE TITULOS SET PRECIO = 40 WHERE NUMTIT = 1"},
             {"LIBGEN.N_PRECIOVOLMASBARATO: cheapest volume: expected 30, stored 12",
              "LIBGEN.N_PRECIOVOLMASCARO: dearest volume: expected 40, stored 30"});
        // With every price at 0, no volume counts as priced. The stored cheapest and dearest are
        // reported with their number, name and price.
        caso("ningún volumen con precio", {"UPDATE TITULOS SET PRECIO = 0"},
             {"LIBGEN.N_NUMTITVOLUMENMASBARATO: cheapest volume: expected none (no priced volume), stored NUMTIT 1 "
              "'Ficciones' at 12",
              "LIBGEN.N_NUMTITVOLUMENMASCARO: dearest volume: expected none (no priced volume), stored NUMTIT 2 "
              "'Historias de cronopios y de famas' at 30"});
        // The stored number points at title 1, while the stored price 30 belongs to title 2. The
        // line shows the stored name and price beside it.
        caso("el más caro con otro número", {"UPDATE LIBGEN SET N_NUMTITVOLUMENMASCARO = 1"},
             {"LIBGEN.N_NUMTITVOLUMENMASCARO: dearest volume: expected a volume priced 30, stored NUMTIT 1 "
              "'Historias de cronopios y de famas' at 30"});
        caso("nombre del más caro", {"UPDATE LIBGEN SET C_VOLMASCARO = 'Rayuela'"},
             {"LIBGEN.C_VOLMASCARO: dearest volume NUMTIT 2: expected 'Historias de cronopios y de famas', stored "
              "'Rayuela'"});
        // Only the total changes. The shares become 12 / 48 = 25 and 30 / 48 = 62.5, against the
        // 28.57… and 71.43… stored.
        caso("porcentaje del más barato", {"UPDATE LIBGEN SET N_PRECIOTOTAL = 48"},
             {"LIBGEN.N_PORCPRECIOVOLMASBARATO: cheapest volume of the total 48: expected 25, stored 28.5714285714286",
              "LIBGEN.N_PORCPRECIOVOLMASCARO: dearest volume of the total 48: expected 62.5, stored 71.4285714285714"});
        caso("títulos de una calificación", {"UPDATE CALIFICACIONES SET NUMTOTVOL = 0 WHERE NUMCALIFICACION = 2"},
             {"CALIFICACIONES.NUMTOTVOL: NUMCALIFICACION 2 'Bueno': expected 1, stored 0"});
        caso("libros de una procedencia", {"UPDATE PROCEDLIB SET NUMLIBROS = 1 WHERE PROCEDENCIA = 'Regalo'"},
             {"PROCEDLIB.NUMLIBROS: 'Regalo': expected 0, stored 1"});
        caso("libros de una ubicación", {"UPDATE UBICLIB SET NUMLIBROS = 3"},
             {"UBICLIB.NUMLIBROS: 'Salón': expected 2, stored 3"});
        caso("autores de un país", {"UPDATE PAISES SET NUMTOTAUT = 1 WHERE NUMTOTAUT = 2"},
             {"PAISES.NUMTOTAUT: 'Argentina': expected 2, stored 1"});
        caso("editoriales de un país", {"UPDATE PAISES SET NUMTOTEDI = 0 WHERE NOMPAISCAS = 'Argentina'"},
             {"PAISES.NUMTOTEDI: 'Argentina': expected 1, stored 0"});
        caso("total de idiomas", {"UPDATE IDIGEN SET N_TOTIDI = 3"},
             {"IDIGEN.N_TOTIDI: rows of IDIOMAS: expected 2, stored 3"});
        caso("total de países", {"UPDATE PAISGEN SET N_TOTPAISES = 1"},
             {"PAISGEN.N_TOTPAISES: rows of PAISES: expected 2, stored 1"});

        // Per title
        caso("número de autores", {"UPDATE TITULOS SET NUMAUTORES = 1 WHERE NUMTIT = 2"},
             {"TITULOS.NUMAUTORES: " + cronopios + ": expected 2, stored 1"});
        // The same two authors with an empty slot 2 between them: the slot lists differ even
        // though the count of authors holds.
        caso("hueco entre autores",
             {"UPDATE TITULOS SET NOMAUTOR2 = '', NOMAUTOR3 = 'Borges, Jorge Luis' WHERE NUMTIT = 2"},
             {"TITULOS.NOMAUTOR<n>: " + cronopios + ", filled author slots: expected 1, 2, stored 1, 3"});
        caso("títulos de un contenedor", {"UPDATE TITULOS SET NUMSUBTIT = 3 WHERE NUMTIT = 3"},
             {"TITULOS.NUMSUBTIT: NUMTIT 3 'Cuentos completos', container: expected 2, stored 3"});
        caso("títulos de quien no contiene", {"UPDATE TITULOS SET NUMSUBTIT = 1 WHERE NUMTIT = 1"},
             {"TITULOS.NUMSUBTIT: NUMTIT 1 'Ficciones', not a container: expected 0, stored 1"});
        caso("párrafos", {"UPDATE TITULOS SET NUMPARRAFOS = 1 WHERE NUMTIT = 1"},
             {"TITULOS.NUMPARRAFOS: NUMTIT 1 'Ficciones': expected 2, stored 1"});

        // Numbers and names
        caso(
            "número liberado en uso", {"INSERT INTO ASIGNNUMTEMBORRADOS (NUMTEMBORRADO) VALUES (3)"},
            {"ASIGNNUMTEMBORRADOS.NUMTEMBORRADO: number 3, in use by TEMAS 'Poesía': expected absent, stored present"});
        caso("último número de título", {"UPDATE LIBGEN SET N_NUMLASTTIT = 5"},
             {"LIBGEN.N_NUMLASTTIT: greatest NUMTIT in use: expected >= 6, stored 5"});
        caso("último número de autor", {"UPDATE AUTGEN SET N_NUMLASTAUT = 2"},
             {"AUTGEN.N_NUMLASTAUT: greatest NUMAUTOR in use: expected >= 3, stored 2"});
        // The duplicate name is reported. The new group row stored 0, while a title names 'Caja 1'
        // and the count goes by name, so it is reported as expected 1. Row 1 stored 1 and is not
        // reported.
        caso("nombre de grupo repetido",
             {"INSERT INTO GRU (NUMGRU, NUMEROTOTTIT, NOMGRU) VALUES (2, 0, 'Caja 1')",
              "UPDATE GRUGEN SET N_GRU = 2, N_NUMLASTGRU = 2"},
             {"GRU.NOMGRU: name 'Caja 1', rows holding it: expected 1, stored 2",
              "GRU.NUMEROTOTTIT: NUMGRU 2 'Caja 1': expected 1, stored 0"});

        // Per-language flags
        caso("leído a medias", {"UPDATE TITULOS SET LEIDOING = 'No' WHERE NUMTIT = 1"},
             {"TITULOS.LEIDO<L>: NUMTIT 1 'Ficciones': expected 'Si', 'Si', 'Yes', 'Oui', 'Ja', 'Si', 'Sim', "
              "stored 'Si', 'Si', 'No', 'Oui', 'Ja', 'Si', 'Sim'"});
        caso("palabra mal escrita", {"UPDATE TITULOS SET HASNOTASPOR = 'Nao' WHERE NUMTIT = 2"},
             {"TITULOS.HASNOTAS<L>: " + cronopios +
              ": expected 'No', 'No', 'No', 'Non', 'Nein', 'No', 'Não', "
              "stored 'No', 'No', 'No', 'Non', 'Nein', 'No', 'Nao'"});
        // An empty read flag is allowed only on a container. On contained title 6 the line offers
        // both the yes and the no words.
        caso("leído vacío fuera de un contenedor",
             {"UPDATE TITULOS SET LEIDOCAS = '', LEIDOCAT = '', LEIDOING = '', LEIDOFRA = '', LEIDOALE = '', "
              "LEIDOITA = '', LEIDOPOR = '' WHERE NUMTIT = 6"},
             {"TITULOS.LEIDO<L>: NUMTIT 6 'Final del juego': expected 'Si', 'Si', 'Yes', 'Oui', 'Ja', 'Si', 'Sim' or "
              "'No', 'No', 'No', 'Non', 'Nein', 'No', 'Não', stored '', '', '', '', '', '', ''"});

        // Library counts
        caso("cuentas de la librería",
             {"UPDATE LIBGEN SET N_TITULOS = 6, N_VOLUMENES = 4, N_TOTTIT = 5, N_CONTENEDOR = 0, N_CONTENIDO = 3"},
             {"LIBGEN.N_CONTENEDOR: containers (ISCONTE 'Si'): expected 1, stored 0",
              "LIBGEN.N_CONTENIDO: contained titles (ISTITSEC 'Si'): expected 2, stored 3",
              "LIBGEN.N_TITULOS: rows of TITULOS: expected 5, stored 6",
              "LIBGEN.N_TOTTIT: titles (ISCONTE 'No'): expected 4, stored 5",
              "LIBGEN.N_VOLUMENES: volumes (ISTITSEC 'No'): expected 3, stored 4"});
        // Rating counts leave containers out. N_INDIFERENTE is rating 7, with no title holding it.
        caso("calificaciones de la librería", {"UPDATE LIBGEN SET N_OBRAMAESTRA = 0, N_INDIFERENTE = 2"},
             {"LIBGEN.N_INDIFERENTE: titles rated 7 (containers excluded): expected 0, stored 2",
              "LIBGEN.N_OBRAMAESTRA: titles rated 0 (containers excluded): expected 1, stored 0"});
        // Counts by number of authors go over volumes: 2 with one author, none with more than
        // five.
        caso("títulos por número de autores", {"UPDATE AUTGEN SET N_TITULOSWITHONEAUT = 3, N_TITULOSWITHMFIVEAUT = 1"},
             {"AUTGEN.N_TITULOSWITHMFIVEAUT: volumes with more than 5 authors: expected 0, stored 1",
              "AUTGEN.N_TITULOSWITHONEAUT: volumes with 1 author: expected 2, stored 3"});
        // A summary table must hold exactly one row. An empty table is reported once, not once per
        // counter.
        caso("sin fila de resumen", {"DELETE FROM GRUGEN"},
             {"GRUGEN: rows of the summary table: expected 1, stored 0"});

        // Containers and their titles. The second container is a whole volume
        // with the library counts raised for it: only the shared title and
        // volume are wrong.
        QVariantMap otro = titulo(7, 3, QStringLiteral("Cuentos completos"), {kCortazar});
        // A whole second volume titled like container 3 and numbered 3 too. The statements that
        // follow raise every count and share for four volumes (100 / 4 = 25 per volume), so only
        // the shared title and volume is left to report.
        otro["ISCONTE"] = "Si";
        otro["NUMSUBTIT"] = 2;
        caso("dos contenedores con el mismo título y volumen",
             {sqlInsertar(QStringLiteral("TITULOS"), otro),
              "UPDATE LIBGEN SET N_NUMLASTTIT = 7, N_TITULOS = 6, N_VOLUMENES = 4, N_CONTENEDOR = 2",
              "UPDATE AUTGEN SET N_TITULOSWITHONEAUT = 3",
              "UPDATE IDIOMAS SET N_PORCTOTVOL = NUMTOTVOL * 25", "UPDATE PROCEDLIB SET N_PORCNUMLIBROS = NUMLIBROS * 25",
              "UPDATE UBICLIB SET N_PORCNUMLIBROS = NUMLIBROS * 25"},
             {"TITULOS.NOMTIT: NUMVOL 3 'Cuentos completos', containers NUMTIT 3, 7: expected 1, stored 2"});
        // Only a contained title may name a container. The rule also applies to a container naming
        // itself, as in the next case.
        caso("contenedor nombrado por un volumen",
             {"UPDATE TITULOS SET NOMCONTE = 'Cuentos completos' WHERE NUMTIT = 2"},
             {"TITULOS.NOMCONTE: " + cronopios +
              ", not a contained title: expected '', stored 'Cuentos completos'"});
        caso("contenedor que se nombra a sí mismo",
             {"UPDATE TITULOS SET NOMCONTE = 'Cuentos completos' WHERE NUMTIT = 3"},
             {"TITULOS.NOMCONTE: NUMTIT 3 'Cuentos completos', not a contained title: expected '', stored "
              "'Cuentos completos'"});
        // Contained titles carry no price of their own, so any non-zero price there is reported.
        caso("precio de un título contenido", {"UPDATE TITULOS SET PRECIO = 12.5 WHERE NUMTIT = 5"},
             {"TITULOS.PRECIO: NUMTIT 5 'Bestiario', contained title: expected 0, stored 12.5"});

        // Ratings: 8 is no rating, and then no names
        caso("nombre de calificación sin calificación", {"UPDATE TITULOS SET NOMCALIFING = 'Good' WHERE NUMTIT = 2"},
             {"TITULOS.NOMCALIF<L>: " + cronopios +
              ", no rating (ITEMINDEXCALIF 8): expected '', '', '', '', '', '', '', "
              "stored '', '', 'Good', '', '', '', ''"});
        // A NULL rating is treated like no rating: the names must be empty. Title 1 then falls out
        // of the Bueno counts too, giving three lines.
        caso("calificación nula con nombres", {"UPDATE TITULOS SET ITEMINDEXCALIF = NULL WHERE NUMTIT = 1"},
             {"TITULOS.NOMCALIF<L>: NUMTIT 1 'Ficciones', no rating (ITEMINDEXCALIF NULL): expected '', '', '', '', "
              "'', '', '', stored 'Bueno', 'Bueno', 'Bueno', 'Bueno', 'Bueno', 'Bueno', 'Bueno'",
              "CALIFICACIONES.NUMTOTVOL: NUMCALIFICACION 2 'Bueno': expected 0, stored 1",
              "LIBGEN.N_BUENO: titles rated 2 (containers excluded): expected 0, stored 1"});

        // Languages and editorials of the lists, the same rule for every title
        caso("idioma desconocido de un título contenido", {"UPDATE TITULOS SET NOMIDIOMACAS = 'Latín' WHERE NUMTIT = 5"},
             {"TITULOS.NOMIDIOMACAS: NUMTIT 5 'Bestiario': expected empty or a name of IDIOMAS, stored 'Latín'"});
        // On a contained title an unknown language is reported alone. On a volume, Español also
        // loses that volume: 1 of 3 instead of 2 of 3.
        caso("idioma desconocido de un volumen", {"UPDATE TITULOS SET NOMIDIOMACAS = 'Latín' WHERE NUMTIT = 1"},
             {"TITULOS.NOMIDIOMACAS: NUMTIT 1 'Ficciones': expected empty or a name of IDIOMAS, stored 'Latín'",
              "IDIOMAS.NUMTOTVOL: 'Español': expected 1, stored 2",
              "IDIOMAS.N_PORCTOTVOL: 'Español': 1 of 3: expected 33.3333333333333, stored 66.6666666666667"});
        // A known language that differs from the container's breaks nothing.
        caso("idioma conocido distinto del de su contenedor",
             {"UPDATE TITULOS SET NOMIDIOMACAS = 'Inglés' WHERE NUMTIT = 5"}, {});
        caso("editorial desconocida de un título contenido", {"UPDATE TITULOS SET EDITORIAL = 'Planeta' WHERE NUMTIT = 6"},
             {"TITULOS.EDITORIAL: NUMTIT 6 'Final del juego': expected empty or a name of EDITORIALES, stored "
              "'Planeta'"});
        caso("editorial desconocida de un volumen", {"UPDATE TITULOS SET EDITORIAL = 'Planeta' WHERE NUMTIT = 2"},
             {"TITULOS.EDITORIAL: " + cronopios + ": expected empty or a name of EDITORIALES, stored 'Planeta'"});

        // Paragraphs
        caso("párrafos de un título que no existe",
             {"INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (4, 1, 'Borrado')",
              "INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (4, 2, 'Borrado')"},
             {"TITULOSPARRAFOS.NUMTIT: paragraphs of NUMTIT 4, which is no title: expected 0, stored 2"});

        // NULL counters: reported once, with the value the rows give where a check knows it
        caso("subtítulos nulos", {"UPDATE TITULOS SET NUMSUBTIT = NULL WHERE NUMTIT = 1"},
             {"TITULOS.NUMSUBTIT: NUMTIT 1 'Ficciones': expected a number, stored NULL"});
        caso("subtítulos nulos de un contenedor", {"UPDATE TITULOS SET NUMSUBTIT = NULL WHERE NUMTIT = 3"},
             {"TITULOS.NUMSUBTIT: NUMTIT 3 'Cuentos completos', container: expected 2, stored NULL"});
        caso("párrafos nulos sin párrafos", {"UPDATE TITULOS SET NUMPARRAFOS = NULL WHERE NUMTIT = 2"},
             {"TITULOS.NUMPARRAFOS: " + cronopios + ": expected a number, stored NULL"});
        caso("párrafos nulos con párrafos", {"UPDATE TITULOS SET NUMPARRAFOS = NULL WHERE NUMTIT = 1"},
             {"TITULOS.NUMPARRAFOS: NUMTIT 1 'Ficciones': expected 2, stored NULL"});
        caso("autores nulos", {"UPDATE TITULOS SET NUMAUTORES = NULL WHERE NUMTIT = 2"},
             {"TITULOS.NUMAUTORES: " + cronopios + ": expected 2, stored NULL"});
        caso("libros nulos de una procedencia sin libros",
             {"UPDATE PROCEDLIB SET NUMLIBROS = NULL WHERE PROCEDENCIA = 'Regalo'"},
             {"PROCEDLIB.NUMLIBROS: 'Regalo': expected a number, stored NULL"});
        caso("libros nulos de una procedencia con libros",
             {"UPDATE PROCEDLIB SET NUMLIBROS = NULL WHERE PROCEDENCIA = 'Compra'"},
             {"PROCEDLIB.NUMLIBROS: 'Compra': expected 1, stored NULL"});
        caso("cuenta nula de la librería", {"UPDATE LIBGEN SET N_TITULOS = NULL"},
             {"LIBGEN.N_TITULOS: rows of TITULOS: expected 5, stored NULL"});
        caso("cuenta nula de la librería a 0", {"UPDATE AUTGEN SET N_TITULOSWITHFIVEAUT = NULL"},
             {"AUTGEN.N_TITULOSWITHFIVEAUT: the summary row: expected a number, stored NULL"});
        caso("cuenta nula que la auditoría no recalcula", {"UPDATE LIBGEN SET N_NUMPERAGENDA = NULL"},
             {"LIBGEN.N_NUMPERAGENDA: the summary row: expected a number, stored NULL"});
        caso("cuenta nula de editoriales", {"UPDATE EDIGEN SET N_TITULOSSINEDIASIGNADA = NULL"},
             {"EDIGEN.N_TITULOSSINEDIASIGNADA: the summary row: expected a number, stored NULL"});
        caso("total nulo de países", {"UPDATE PAISGEN SET N_TOTPAISES = NULL"},
             {"PAISGEN.N_TOTPAISES: rows of PAISES: expected 2, stored NULL"});
    }

    // The statements and the audit run inside an operation that is never committed. Leaving the
    // block, or leaving through QFAIL, discards the changes, so the next case starts from the
    // consistent fixture again.
    void incumplimientos()
    {
        QFETCH(QStringList, sentencias);
        QFETCH(QStringList, esperadas);
        Connection &c = m_db->c();
        QStringList halladas;
        {
            Operation op(c); // never committed: the catalogue goes back to consistent
            try {
                for (const QString &s : sentencias)
                    ejecutar(c, s);
                halladas = lineas(auditarCatalogo(c));
            } catch (const DatabaseError &e) {
                QFAIL(qPrintable(e.message()));
            }
        }
        // halladas comes sorted from lineas, so the expected list is sorted the same way before
        // comparing.
        esperadas.sort();
        QCOMPARE(halladas, esperadas);
    }

    // Flags the engine keeps from NULL are not read; where a catalogue lets them
    // be NULL (an older file, say) they are, since the columns come from the
    // catalogue's own definitions.
    void banderasNulas_data()
    {
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<QStringList>("esperadas");
        const QString cronopios = QStringLiteral("NUMTIT 2 'Historias de cronopios y de famas'");
        // Each row drops NOT NULL on its column first, so the NULL can be stored at all.
        QTest::newRow("palabra de leído") << QStringLiteral("UPDATE TITULOS SET LEIDOITA = NULL WHERE NUMTIT = 2")
                                          << QStringList{"TITULOS.LEIDOITA: " + cronopios +
                                                         ": expected a flag word, stored NULL"};
        QTest::newRow("palabra de párrafos") << QStringLiteral("UPDATE TITULOS SET HASPARRAFCAS = NULL WHERE NUMTIT = 1")
                                             << QStringList{"TITULOS.HASPARRAFCAS: NUMTIT 1 'Ficciones': expected a "
                                                            "flag word, stored NULL"};
        // HASGRU has a value the rows decide ('Si', since GRUPO is set), so that value is shown
        // instead of "a flag word".
        QTest::newRow("grupo, con su valor") << QStringLiteral("UPDATE TITULOS SET HASGRU = NULL WHERE NUMTIT = 2")
                                             << QStringList{"TITULOS.HASGRU: " + cronopios +
                                                            ", GRUPO 'Caja 1': expected 'Si', stored NULL"};
    }

    // Uses a catalogue of its own, because ALTER TABLE changes the schema the shared fixture would
    // keep.
    void banderasNulas()
    {
        QFETCH(QString, sentencia);
        QFETCH(QStringList, esperadas);
        test::CatalogoPrueba db(false);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Connection &c = db.c();
        try {
            {
                Operation op(c);
                // The three columns the cases set to NULL must accept NULL. This change is
                // committed before filling.
                for (const char *col : {"LEIDOITA", "HASPARRAFCAS", "HASGRU"})
                    ejecutar(c, QStringLiteral("ALTER TABLE TITULOS ALTER %1 DROP NOT NULL").arg(QLatin1String(col)));
                op.commit();
            }
            llenar(c);
            // With the columns made nullable but still filled, the fixture must still audit clean.
            QCOMPARE(lineas(auditarCatalogo(c)), QStringList());
            // Never committed: the change goes away with the catalogue at the end of the slot.
            // Each data row has one expected line, so no sort is needed.
            Operation op(c);
            ejecutar(c, sentencia);
            QCOMPARE(lineas(auditarCatalogo(c)), esperadas);
        } catch (const DatabaseError &e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    // The entries themselves, not only their text: later checks look at the fields.
    void camposDeUnaEntrada()
    {
        // The change is rolled back when op leaves scope, as in incumplimientos.
        Connection &c = m_db->c();
        Operation op(c);
        ejecutar(c, "UPDATE TEMAS SET NUMEROTOTTIT = 7 WHERE NUMTEMA = 1");
        const QList<Incumplimiento> r = auditarCatalogo(c);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).invariante, QStringLiteral("TEMAS.NUMEROTOTTIT"));
        QCOMPARE(r.at(0).detalle, QStringLiteral("NUMTEMA 1 'Historia'"));
        QCOMPARE(r.at(0).esperado, QStringLiteral("2"));
        QCOMPARE(r.at(0).guardado, QStringLiteral("7"));
    }

    // tomeo-cli check: the same lines, a closing line and the exit code.
    void lineaDeOrdenes()
    {
        // Points XDG_CONFIG_HOME at an empty folder so the program reads no settings of the user's
        // own.
        QTemporaryDir config; // settings of this run only: the default credentials
        QVERIFY(config.isValid());
        // Runs tomeo-cli check on one file and captures its standard output. It returns the exit
        // code, or -1 if the run exceeds 120 seconds or ends abnormally. On a timeout, salida is
        // left as it was.
        auto verificar = [&config](const QString &fichero, QString *salida) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            p.setProcessEnvironment(env);
            p.start(QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo-cli"), {QStringLiteral("check"), fichero});
            if (!p.waitForFinished(120000))
                return -1;
            *salida = QString::fromUtf8(p.readAllStandardOutput());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };

        // Two fresh, empty catalogues. One is left as made; the other gets two counters that
        // contradict its zero rows.
        test::TempCatalogue limpio, roto;
        QVERIFY2(limpio.ok() && roto.ok(), qPrintable(limpio.error() + roto.error()));
        {
            Connection c;
            QString error;
            QVERIFY2(c.open(roto.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            QVERIFY(runOperation(
                c, [&] { ejecutar(c, "UPDATE LIBGEN SET N_TITULOS = 1, N_VOLUMENES = 2"); }, &error));
            // The connection is closed before the separate process opens the same file.
            c.close(); // the program opens the file after us
        }

        QString salida;
        // A consistent catalogue gives exit code 0.
        QCOMPARE(verificar(limpio.path(), &salida), 0);
        // The first line tells the catalogue's schema version.
        QCOMPARE(salida, QStringLiteral("schema version %1\ncatalogue consistent\n").arg(kVersionEsquema));
        // Findings give exit code 1: one line each, in the audit's order, then the count of
        // invariants broken.
        QCOMPARE(verificar(roto.path(), &salida), 1);
        QCOMPARE(salida, QStringLiteral("schema version %1\n").arg(kVersionEsquema) + QStringLiteral("LIBGEN.N_TITULOS: rows of TITULOS: expected 0, stored 1\n"
                                        "LIBGEN.N_VOLUMENES: volumes (ISTITSEC 'No'): expected 0, stored 2\n"
                                        "2 invariants broken\n"));
        // A file that is not there gives exit code 2 and nothing on standard output.
        QCOMPARE(verificar(limpio.folder() + QStringLiteral("/NOHAY.GDB"), &salida), 2);
        QCOMPARE(salida, QString());
    }
};

// Runs the tests without a GUI application, since nothing here shows a window.
QTEST_GUILESS_MAIN(TestAuditoria)
#include "tst_auditoria.moc"
