/*
 * Checks the SQL texts the list builders give for every list and choice, and how ListasEntorno
 * drives the catalogue's datasets with them. textos compares the statement texts alone, with no
 * database involved. The catalogue tests open a fresh temporary catalogue through abrirCatalogo,
 * commit rows with exec, then call ListasEntorno and read the datasets on the catalogue's data
 * modules. cleanup runs after every test function and data row; it tears down the list
 * environment, then the catalogue, then the file, and puts the interface language back to
 * Castilian so that no test inherits another's state.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListSql.h"
#include "catalogue_db/ListasEntorno.h"

#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

namespace {
// Runs one raw statement in its own Operation and commits it, so the rows are committed before
// ListasEntorno reads them; a failed exec throws DatabaseError carrying the statement text.
void exec(Connection &c, const QString &sql)
{
    Operation op(c);
    QSqlQuery q(c.db());
    if (!q.exec(sql))
        throw DatabaseError(sql);
    op.commit();
}

// A title row with the flags the filters look at.
struct Tit
{
    int num;
    QString nombre;
    bool conte = false, sec = false, leido = false, notas = false, parrafos = false;
    QString nomConte = {};
};

// Only the Castilian flag columns vary; the other languages' flags are fixed. NUMTIT and NUMVOL
// both take %1, so each title is its own volume. After .arg(t.num) fills %1, the seven-argument
// arg fills %2 to %8 in order: name, container name, ISCONTE, ISTITSEC, HASPARRAFCAS, LEIDOCAS,
// HASNOTASCAS.
QString insertTitulo(const Tit &t)
{
    // siNo returns the literal with its quotes, which is why %4 to %8 are unquoted in the
    // statement.
    const auto siNo = [](bool b) { return b ? QStringLiteral("'Si'") : QStringLiteral("'No'"); };
    return QStringLiteral("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, CLASIFICACION, "
                          "HASTEM, HASCOL, HASCLA, HASGRU, HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
                          "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
                          "VALUES (%1, %1, '%2', '%3', %4, %5, '', '', '', '', 'No','No','No','No', %6,'No','No','Non','Nein','No','No', "
                          "%7,'No','No','Non','Nein','No','No', %8,'No','No','Non','Nein','No','No')")
        .arg(t.num)
        .arg(t.nombre, t.nomConte, siNo(t.conte), siNo(t.sec), siNo(t.parrafos), siNo(t.leido), siNo(t.notas));
}

// Reads NUMTIT row by row by index, keeping the dataset's order, so comparisons also check
// sorting.
QList<int> numeros(Dataset &q)
{
    QList<int> l;
    for (int i = 0; i < q.recordCount(); ++i)
        l << q.valueAt(i, "NUMTIT").toInt();
    return l;
}

// Tells textos which builder a data row exercises; it is stored in an int column and cast back.
enum Lista { Libros, Elemento, Antologias, Subtitulos, Procedencias, Ubicaciones, Idiomas, Paises, Agenda };
} // namespace

// Each catalogue test owns a temporary file, the catalogue opened on it, and the list environment
// built over that catalogue. The environment holds the catalogue by reference, so it must go
// first, and the file last.
class TestListSql : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TempCatalogue> m_file;
    std::unique_ptr<Catalogue> m_cat;
    std::unique_ptr<ListasEntorno> m_listas;

    // Only valid after abrirCatalogo; textos never calls it.
    Connection &c() { return m_cat->conexion(); }

    // Builds a new catalogue for each test. crearModulos is called before ListasEntorno is
    // constructed over the catalogue.
    void abrirCatalogo()
    {
        m_file = std::make_unique<test::TempCatalogue>();
        QVERIFY2(m_file->ok(), qPrintable(m_file->error()));
        m_cat = std::make_unique<Catalogue>();
        QString err;
        QVERIFY2(m_cat->abrir(m_file->path(), ConnectionSettings::defaults(), &err), qPrintable(err));
        m_cat->crearModulos();
        m_listas = std::make_unique<ListasEntorno>(*m_cat);
    }

    // 1 single read; 2 container, read, with notes; 3 contained in 2, read, with
    // paragraphs; 4 unread with notes; 5 single read.
    void cargarTitulos()
    {
        // Worked flags: 1 and 5 are read singles; 2 is a container that is read and has notes; 3
        // is secondary, read, has paragraphs and names "Obras" as its container; 4 is unread with
        // notes.
        for (const Tit &t : {Tit{1, "Banana", false, false, true},
                             Tit{2, "Obras", true, false, true, true},
                             Tit{3, "Odas", false, true, true, false, true, "Obras"},
                             Tit{4, "Zeta", false, false, false, true},
                             Tit{5, "Manzana", false, false, true}})
            exec(c(), insertTitulo(t));
    }

private slots:
    // setIdiomaActual is global state that idiomasEnIngles changes, so it is restored here. The
    // resets run in dependency order and do nothing when no catalogue was opened.
    void cleanup()
    {
        setIdiomaActual(IdiomaCas);
        m_listas.reset();
        m_cat.reset();
        m_file.reset();
    }

    // Every text of every list for every choice, as the program gives them.
    void textos_data()
    {
        // The meaning of a, b and c depends on the list. For books, a is the filter and b the
        // order; for elements, a is the kind and b the order; for origins and locations, a is the
        // order; for languages and countries, a is the show choice, b the order and c the
        // interface language; for the agenda, a is the list and b the order.
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QStringList>("esperado");

        const int G = int(FiltroLibros::General), L = int(FiltroLibros::Leidos), N = int(FiltroLibros::NoLeidos),
                  C = int(FiltroLibros::ConNotas), P = int(FiltroLibros::ConParrafos);
        // The general books list comes as two texts, the select and its Order By, whereas each
        // filtered list is one text. The search in busquedaActivaYCopiaImpresion puts a Where line
        // between the two.
        QTest::newRow("libros general 0") << int(Libros) << G << 0 << 0 << QStringList{"Select * From TITULOS", "Order By NUMTIT"};
        // Books order codes: 0 by number, 1 by date added (F_ALTA), 2 by title.
        QTest::newRow("libros general 1") << int(Libros) << G << 1 << 0 << QStringList{"Select * From TITULOS", "Order By F_ALTA"};
        QTest::newRow("libros general 2") << int(Libros) << G << 2 << 0 << QStringList{"Select * From TITULOS", "Order By NOMTIT"};
        // Read, not read and paragraphs add IsConte = 'No', leaving containers out; the notes
        // filter does not.
        QTest::newRow("libros leidos 0") << int(Libros) << L << 0 << 0 << QStringList{"Select * From TITULOS Where LeidoCas = 'Si' and IsConte = 'No' Order By NUMTIT"};
        QTest::newRow("libros leidos 1") << int(Libros) << L << 1 << 0 << QStringList{"Select * From TITULOS Where LeidoCas = 'Si' and IsConte = 'No' Order By F_ALTA"};
        QTest::newRow("libros leidos 2") << int(Libros) << L << 2 << 0 << QStringList{"Select * From TITULOS Where LeidoCas = 'Si' and IsConte = 'No' Order By NOMTIT"};
        QTest::newRow("libros no leidos 0") << int(Libros) << N << 0 << 0 << QStringList{"Select * From TITULOS Where LeidoCas = 'No' and IsConte = 'No' Order By NUMTIT"};
        QTest::newRow("libros no leidos 1") << int(Libros) << N << 1 << 0 << QStringList{"Select * From TITULOS Where LeidoCas = 'No' and IsConte = 'No' Order By F_ALTA"};
        QTest::newRow("libros no leidos 2") << int(Libros) << N << 2 << 0 << QStringList{"Select * From TITULOS Where LeidoCas = 'No' and IsConte = 'No' Order By NOMTIT"};
        QTest::newRow("libros notas 0") << int(Libros) << C << 0 << 0 << QStringList{"Select * From TITULOS Where HasNotasCas = 'Si' Order By NUMTIT"};
        QTest::newRow("libros notas 1") << int(Libros) << C << 1 << 0 << QStringList{"Select * From TITULOS Where HasNotasCas = 'Si' Order By F_ALTA"};
        QTest::newRow("libros notas 2") << int(Libros) << C << 2 << 0 << QStringList{"Select * From TITULOS Where HasNotasCas = 'Si' Order By NOMTIT"};
        QTest::newRow("libros parrafos 0") << int(Libros) << P << 0 << 0 << QStringList{"Select * From TITULOS Where HasParrafCas = 'Si' and IsConte = 'No' Order By NUMTIT"};
        QTest::newRow("libros parrafos 1") << int(Libros) << P << 1 << 0 << QStringList{"Select * From TITULOS Where HasParrafCas = 'Si' and IsConte = 'No' Order By F_ALTA"};
        QTest::newRow("libros parrafos 2") << int(Libros) << P << 2 << 0 << QStringList{"Select * From TITULOS Where HasParrafCas = 'Si' and IsConte = 'No' Order By NOMTIT"};

        const int Te = int(ElementKind::Tema), Co = int(ElementKind::Coleccion), Cl = int(ElementKind::Clasificacion),
                  Gr = int(ElementKind::Grupo), Au = int(ElementKind::Autor), Ed = int(ElementKind::Editorial);
        // Element order codes differ from the books': 0 by number, 1 by name, 2 by date added, 3
        // by title count descending.
        QTest::newRow("temas 0") << int(Elemento) << Te << 0 << 0 << QStringList{"Select * From TEMAS Order By NUMTEMA"};
        QTest::newRow("temas 1") << int(Elemento) << Te << 1 << 0 << QStringList{"Select * From TEMAS Order By NOMTEMA"};
        QTest::newRow("temas 2") << int(Elemento) << Te << 2 << 0 << QStringList{"Select * From TEMAS Order By F_ALTA"};
        QTest::newRow("temas 3") << int(Elemento) << Te << 3 << 0 << QStringList{"Select * From TEMAS Order By NUMEROTOTTIT Desc"};
        QTest::newRow("colecciones 0") << int(Elemento) << Co << 0 << 0 << QStringList{"Select * From COLECCIONES Order By NUMCOL"};
        QTest::newRow("colecciones 1") << int(Elemento) << Co << 1 << 0 << QStringList{"Select * From COLECCIONES Order By NOMCOL"};
        QTest::newRow("colecciones 2") << int(Elemento) << Co << 2 << 0 << QStringList{"Select * From COLECCIONES Order By F_ALTA"};
        QTest::newRow("colecciones 3") << int(Elemento) << Co << 3 << 0 << QStringList{"Select * From COLECCIONES Order By NUMEROTOTTIT Desc"};
        QTest::newRow("clasificaciones 0") << int(Elemento) << Cl << 0 << 0 << QStringList{"Select * From CLASIFICACIONES Order By NUMCLA"};
        QTest::newRow("clasificaciones 1") << int(Elemento) << Cl << 1 << 0 << QStringList{"Select * From CLASIFICACIONES Order By NOMCLA"};
        QTest::newRow("clasificaciones 2") << int(Elemento) << Cl << 2 << 0 << QStringList{"Select * From CLASIFICACIONES Order By F_ALTA"};
        QTest::newRow("clasificaciones 3") << int(Elemento) << Cl << 3 << 0 << QStringList{"Select * From CLASIFICACIONES Order By NUMEROTOTTIT Desc"};
        QTest::newRow("grupos 0") << int(Elemento) << Gr << 0 << 0 << QStringList{"Select * From GRU Order By NUMGRU"};
        QTest::newRow("grupos 1") << int(Elemento) << Gr << 1 << 0 << QStringList{"Select * From GRU Order By NOMGRU"};
        QTest::newRow("grupos 2") << int(Elemento) << Gr << 2 << 0 << QStringList{"Select * From GRU Order By F_ALTA"};
        QTest::newRow("grupos 3") << int(Elemento) << Gr << 3 << 0 << QStringList{"Select * From GRU Order By NUMEROTOTTIT Desc"};
        QTest::newRow("autores 0") << int(Elemento) << Au << 0 << 0 << QStringList{"Select * From AUTORES Order By NUMAUTOR"};
        QTest::newRow("autores 1") << int(Elemento) << Au << 1 << 0 << QStringList{"Select * From AUTORES Order By NOMAUTOR"};
        QTest::newRow("autores 2") << int(Elemento) << Au << 2 << 0 << QStringList{"Select * From AUTORES Order By F_ALTA"};
        QTest::newRow("autores 3") << int(Elemento) << Au << 3 << 0 << QStringList{"Select * From AUTORES Order By NUMEROTOTTIT Desc"};
        QTest::newRow("editoriales 0") << int(Elemento) << Ed << 0 << 0 << QStringList{"Select * From EDITORIALES Order By NUMEDITOR"};
        QTest::newRow("editoriales 1") << int(Elemento) << Ed << 1 << 0 << QStringList{"Select * From EDITORIALES Order By NOMEDITOR"};
        QTest::newRow("editoriales 2") << int(Elemento) << Ed << 2 << 0 << QStringList{"Select * From EDITORIALES Order By F_ALTA"};
        QTest::newRow("editoriales 3") << int(Elemento) << Ed << 3 << 0 << QStringList{"Select * From EDITORIALES Order By NUMEROTOTTIT Desc"};

        // Anthologies have no order choice: always the containers, by title.
        QTest::newRow("antologias") << int(Antologias) << 0 << 0 << 0 << QStringList{"Select * From TITULOS Where IsConte = 'Si' Order By NOMTIT"};
        // The subtitles text keeps the named placeholders :cQuery and :nVol; its caller must bind
        // them.
        QTest::newRow("subtitulos") << int(Subtitulos) << 0 << 0 << 0 << QStringList{"Select * From TITULOS Where NomConte = :cQuery and NUMVOL = :nVol"};

        // Origins and locations: 0 orders by name, 1 by book count descending.
        QTest::newRow("procedencias 0") << int(Procedencias) << 0 << 0 << 0 << QStringList{"Select * From PROCEDLIB Order By PROCEDENCIA"};
        QTest::newRow("procedencias 1") << int(Procedencias) << 1 << 0 << 0 << QStringList{"Select * From PROCEDLIB Order By NUMLIBROS Desc"};
        QTest::newRow("ubicaciones 0") << int(Ubicaciones) << 0 << 0 << 0 << QStringList{"Select * From UBICLIB Order By UBICACION"};
        QTest::newRow("ubicaciones 1") << int(Ubicaciones) << 1 << 0 << 0 << QStringList{"Select * From UBICLIB Order By NUMLIBROS Desc"};

        // Languages: show, order, interface language.
        const int Ca = IdiomaCas, In = IdiomaIng;
        // Languages: show 0 keeps those with volumes, 1 shows all, 2 those without; order 0 is by
        // name in the interface language's column, 1 by volume count descending. The language only
        // changes the name column.
        QTest::newRow("idiomas con vol nombre cas") << int(Idiomas) << 0 << 0 << Ca << QStringList{"Select * From IDIOMAS Where NumTotVol <> 0 Order By NomIdiomaCas"};
        QTest::newRow("idiomas con vol vol cas") << int(Idiomas) << 0 << 1 << Ca << QStringList{"Select * From IDIOMAS Where NumTotVol <> 0 Order By NumTotVol Desc"};
        QTest::newRow("idiomas todos nombre cas") << int(Idiomas) << 1 << 0 << Ca << QStringList{"Select * From IDIOMAS Order By NomIdiomaCas"};
        QTest::newRow("idiomas todos vol cas") << int(Idiomas) << 1 << 1 << Ca << QStringList{"Select * From IDIOMAS Order By NumTotVol Desc"};
        QTest::newRow("idiomas sin vol nombre cas") << int(Idiomas) << 2 << 0 << Ca << QStringList{"Select * From IDIOMAS Where NumTotVol = 0 Order By NomIdiomaCas"};
        QTest::newRow("idiomas sin vol vol cas") << int(Idiomas) << 2 << 1 << Ca << QStringList{"Select * From IDIOMAS Where NumTotVol = 0 Order By NumTotVol Desc"};
        QTest::newRow("idiomas con vol nombre ing") << int(Idiomas) << 0 << 0 << In << QStringList{"Select * From IDIOMAS Where NumTotVol <> 0 Order By NomIdiomaIng"};
        QTest::newRow("idiomas con vol vol ing") << int(Idiomas) << 0 << 1 << In << QStringList{"Select * From IDIOMAS Where NumTotVol <> 0 Order By NumTotVol Desc"};
        QTest::newRow("idiomas todos nombre ing") << int(Idiomas) << 1 << 0 << In << QStringList{"Select * From IDIOMAS Order By NomIdiomaIng"};
        QTest::newRow("idiomas todos vol ing") << int(Idiomas) << 1 << 1 << In << QStringList{"Select * From IDIOMAS Order By NumTotVol Desc"};
        QTest::newRow("idiomas sin vol nombre ing") << int(Idiomas) << 2 << 0 << In << QStringList{"Select * From IDIOMAS Where NumTotVol = 0 Order By NomIdiomaIng"};
        QTest::newRow("idiomas sin vol vol ing") << int(Idiomas) << 2 << 1 << In << QStringList{"Select * From IDIOMAS Where NumTotVol = 0 Order By NumTotVol Desc"};

        // Countries: show, order, interface language.
        QTest::newRow("paises todos nombre cas") << int(Paises) << 0 << 0 << Ca << QStringList{"Select * From PAISES Order By NomPaisCas"};
        // Countries: show 0 all, 1 with authors, 2 with publishers, 3 both; order 0 by name in the
        // interface language, 1 by authors descending, 2 by publishers descending.
        QTest::newRow("paises todos aut cas") << int(Paises) << 0 << 1 << Ca << QStringList{"Select * From PAISES Order By NumTotAut Desc"};
        QTest::newRow("paises todos edi cas") << int(Paises) << 0 << 2 << Ca << QStringList{"Select * From PAISES Order By NumTotEdi Desc"};
        QTest::newRow("paises con aut nombre cas") << int(Paises) << 1 << 0 << Ca << QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NomPaisCas"};
        QTest::newRow("paises con aut aut cas") << int(Paises) << 1 << 1 << Ca << QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NumTotAut Desc"};
        QTest::newRow("paises con aut edi cas") << int(Paises) << 1 << 2 << Ca << QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NumTotEdi Desc"};
        QTest::newRow("paises con edi nombre cas") << int(Paises) << 2 << 0 << Ca << QStringList{"Select * From PAISES Where NumTotEdi <> 0 Order By NomPaisCas"};
        QTest::newRow("paises con edi aut cas") << int(Paises) << 2 << 1 << Ca << QStringList{"Select * From PAISES Where NumTotEdi <> 0 Order By NumTotAut Desc"};
        QTest::newRow("paises con edi edi cas") << int(Paises) << 2 << 2 << Ca << QStringList{"Select * From PAISES Where NumTotEdi <> 0 Order By NumTotEdi Desc"};
        QTest::newRow("paises ambos nombre cas") << int(Paises) << 3 << 0 << Ca << QStringList{"Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <> 0 Order By NomPaisCas"};
        QTest::newRow("paises ambos aut cas") << int(Paises) << 3 << 1 << Ca << QStringList{"Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <> 0 Order By NumTotAut Desc"};
        QTest::newRow("paises ambos edi cas") << int(Paises) << 3 << 2 << Ca << QStringList{"Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <> 0 Order By NumTotEdi Desc"};
        QTest::newRow("paises todos nombre ing") << int(Paises) << 0 << 0 << In << QStringList{"Select * From PAISES Order By NomPaisIng"};
        QTest::newRow("paises todos aut ing") << int(Paises) << 0 << 1 << In << QStringList{"Select * From PAISES Order By NumTotAut Desc"};
        QTest::newRow("paises todos edi ing") << int(Paises) << 0 << 2 << In << QStringList{"Select * From PAISES Order By NumTotEdi Desc"};
        QTest::newRow("paises con aut nombre ing") << int(Paises) << 1 << 0 << In << QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NomPaisIng"};
        QTest::newRow("paises con aut aut ing") << int(Paises) << 1 << 1 << In << QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NumTotAut Desc"};
        QTest::newRow("paises con aut edi ing") << int(Paises) << 1 << 2 << In << QStringList{"Select * From PAISES Where NumTotAut <> 0 Order By NumTotEdi Desc"};
        QTest::newRow("paises con edi nombre ing") << int(Paises) << 2 << 0 << In << QStringList{"Select * From PAISES Where NumTotEdi <> 0 Order By NomPaisIng"};
        QTest::newRow("paises con edi aut ing") << int(Paises) << 2 << 1 << In << QStringList{"Select * From PAISES Where NumTotEdi <> 0 Order By NumTotAut Desc"};
        QTest::newRow("paises con edi edi ing") << int(Paises) << 2 << 2 << In << QStringList{"Select * From PAISES Where NumTotEdi <> 0 Order By NumTotEdi Desc"};
        QTest::newRow("paises ambos nombre ing") << int(Paises) << 3 << 0 << In << QStringList{"Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <> 0 Order By NomPaisIng"};
        QTest::newRow("paises ambos aut ing") << int(Paises) << 3 << 1 << In << QStringList{"Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <> 0 Order By NumTotAut Desc"};
        QTest::newRow("paises ambos edi ing") << int(Paises) << 3 << 2 << In << QStringList{"Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <> 0 Order By NumTotEdi Desc"};

        const int AL = int(ListaAgenda::Libros), AA = int(ListaAgenda::Autores), AT = int(ListaAgenda::Temas), AP = int(ListaAgenda::Personal);
        // The agenda texts are compared exactly, including the trailing semicolon and the F_Alta
        // spelling; themes and personal have only two orders here.
        QTest::newRow("agenda libros 0") << int(Agenda) << AL << 0 << 0 << QStringList{"Select * From LIBAGENDA Order By NomTitulo;"};
        QTest::newRow("agenda libros 1") << int(Agenda) << AL << 1 << 0 << QStringList{"Select * From LIBAGENDA Order By F_Alta;"};
        QTest::newRow("agenda libros 2") << int(Agenda) << AL << 2 << 0 << QStringList{"Select * From LIBAGENDA Order By Autor;"};
        QTest::newRow("agenda autores 0") << int(Agenda) << AA << 0 << 0 << QStringList{"Select * From AUTAGENDA Order By NomAutor;"};
        QTest::newRow("agenda autores 1") << int(Agenda) << AA << 1 << 0 << QStringList{"Select * From AUTAGENDA Order By F_Alta;"};
        QTest::newRow("agenda autores 2") << int(Agenda) << AA << 2 << 0 << QStringList{"Select * From AUTAGENDA Order By Tema;"};
        QTest::newRow("agenda temas 0") << int(Agenda) << AT << 0 << 0 << QStringList{"Select * From TEMAGENDA Order By NomTema;"};
        QTest::newRow("agenda temas 1") << int(Agenda) << AT << 1 << 0 << QStringList{"Select * From TEMAGENDA Order By F_Alta;"};
        QTest::newRow("agenda personal 0") << int(Agenda) << AP << 0 << 0 << QStringList{"Select * From PERAGENDA Order By NomAsunto;"};
        QTest::newRow("agenda personal 1") << int(Agenda) << AP << 1 << 0 << QStringList{"Select * From PERAGENDA Order By F_Alta;"};
    }
    void textos()
    {
        QFETCH(int, lista);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QStringList, esperado);
        QStringList got;
        // Casts the int columns back to enums and calls the one builder the row names; the whole
        // list is compared, so how the text is split matters too.
        switch (Lista(lista)) {
        case Libros: got = sqlLibros(FiltroLibros(a), b); break;
        case Elemento: got = sqlElemento(ElementKind(a), b); break;
        case Antologias: got = sqlAntologias(); break;
        case Subtitulos: got = sqlSubtitulos(); break;
        case Procedencias: got = sqlProcedencias(a); break;
        case Ubicaciones: got = sqlUbicaciones(a); break;
        case Idiomas: got = sqlIdiomas(a, b, c); break;
        case Paises: got = sqlPaises(a, b, c); break;
        case Agenda: got = sqlAgenda(ListaAgenda(a), b); break;
        }
        QCOMPARE(got, esperado);
    }

    // An unset choice takes the list's first item; the languages' order found
    // unset by the show handler takes 1.
    void eleccionSinElegir()
    {
        // kSinElegir resolves to 0 by default or to the given fallback; a value that is set is
        // returned as is.
        QCOMPARE(eleccionResuelta(kSinElegir), 0);
        QCOMPARE(eleccionResuelta(kSinElegir, 1), 1);
        QCOMPARE(eleccionResuelta(2, 1), 2);
        // Worked case: all languages with the order unset and fallback 1 gives the
        // volume-descending text.
        QCOMPARE(sqlIdiomas(1, eleccionResuelta(kSinElegir, 1), IdiomaCas), QStringList{"Select * From IDIOMAS Order By NumTotVol Desc"});
        // Countries with both choices unset resolve to 0, 0: all countries by Castilian name.
        QCOMPARE(sqlPaises(eleccionResuelta(kSinElegir), eleccionResuelta(kSinElegir), IdiomaCas), QStringList{"Select * From PAISES Order By NomPaisCas"});
    }

    // Which titles each books filter lists: read, not read and paragraphs leave the
    // container (2) out; notes keeps it; the general list shows everything.
    void filtrosEnCatalogo_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QList<int>>("titulos");
        // Each data row runs with a newly opened catalogue, because cleanup tears everything down
        // after each row.
        QTest::newRow("general") << int(FiltroLibros::General) << QList<int>{1, 2, 3, 4, 5};
        // Titles 1, 3 and 5 are read non-containers; 2 is read but is a container, so it is left
        // out.
        QTest::newRow("leidos") << int(FiltroLibros::Leidos) << QList<int>{1, 3, 5};
        QTest::newRow("no leidos") << int(FiltroLibros::NoLeidos) << QList<int>{4};
        // Notes keeps the container 2 alongside 4.
        QTest::newRow("con notas") << int(FiltroLibros::ConNotas) << QList<int>{2, 4};
        QTest::newRow("con parrafos") << int(FiltroLibros::ConParrafos) << QList<int>{3};
    }
    void filtrosEnCatalogo()
    {
        QFETCH(int, filtro);
        QFETCH(QList<int>, titulos);
        abrirCatalogo();
        cargarTitulos();
        // Order 0 (by number) makes the expected lists ascending NUMTIT.
        m_listas->iniciarOrdenLibros(0);
        m_listas->setFiltroLibros(FiltroLibros(filtro));
        QCOMPARE(numeros(*m_cat->DM_TitAnd_PUIP->Q_TITULOS), titulos);
        QCOMPARE(m_listas->filtroLibros(), FiltroLibros(filtro));
    }

    // With the read filter active a title that becomes unread leaves the list when
    // the editing window closes; the list stays on its title; an order change keeps the filter.
    void trasEdicionConFiltro()
    {
        abrirCatalogo();
        cargarTitulos();
        m_listas->iniciarOrdenLibros(0);
        m_listas->setFiltroLibros(FiltroLibros::Leidos);
        Dataset &q = *m_cat->DM_TitAnd_PUIP->Q_TITULOS;
        // Makes title 5 current, so the test can check the current row survives the rebuild.
        QVERIFY(q.locate("NUMTIT", 5));
        // Changes title 1 directly in the database, as an editing window would, without going
        // through ListasEntorno.
        exec(c(), "UPDATE TITULOS SET LEIDOCAS = 'No' WHERE NUMTIT = 1");
        // The rebuild reruns the read filter, so title 1 drops out while the current row stays on
        // 5.
        m_listas->reconstruirLibrosTrasEdicion();
        QCOMPARE(numeros(q), (QList<int>{3, 5}));
        QCOMPARE(q.value("NUMTIT").toInt(), 5);

        // Changing the order reruns with the read filter still applied: by title, Manzana (5)
        // comes before Odas (3).
        m_listas->setOrdenLibros(2);
        QCOMPARE(q.sql(), QStringList{"Select * From TITULOS Where LeidoCas = 'Si' and IsConte = 'No' Order By NOMTIT"});
        QCOMPARE(numeros(q), (QList<int>{5, 3}));
        QCOMPARE(q.value("NUMTIT").toInt(), 5);

        // Going back to the general list keeps the title order and the current row.
        m_listas->restaurarListaLibros();
        QVERIFY(m_listas->listaGeneral());
        QCOMPARE(q.sql(), (QStringList{"Select * From TITULOS", "Order By NOMTIT"}));
        QCOMPARE(q.value("NUMTIT").toInt(), 5);
    }

    // An active search is rerun with its criterion after an edit, in the list's order,
    // and the print copy (open for a report) gets the same text and parameters.
    void busquedaActivaYCopiaImpresion()
    {
        abrirCatalogo();
        cargarTitulos();
        auto *dm = m_cat->DM_TitAnd_PUIP;
        Dataset &q = *dm->Q_TITULOS;
        Dataset &print = *dm->Q_TITULOSPRINT;
        m_listas->iniciarOrdenLibros(0);
        m_listas->setFiltroLibros(FiltroLibros::General);
        // The print copy gets the same text as the list even while it is closed.
        QCOMPARE(print.sql(), (QStringList{"Select * From TITULOS", "Order By NUMTIT"}));
        QVERIFY(!print.isActive()); // a closed print copy waits for its report

        // Opening the print copy lets the test check that the rebuild also reruns it, not just
        // updates its text.
        print.open();
        // The double space in the Where line is part of the expected text. "%ana%" matches Banana
        // (1) and Manzana (5).
        m_listas->setBusquedaLibros({"Select * From TITULOS", "Where (NomTit  like :cConsulta)", "Order By NUMTIT"},
                                    {{"cConsulta", "%ana%"}});
        QVERIFY(m_listas->busquedaActiva());
        QCOMPARE(numeros(q), (QList<int>{1, 5}));

        exec(c(), insertTitulo(Tit{6, "Anatomia"}));
        exec(c(), insertTitulo(Tit{7, "Campana"}));
        // The new order must be carried into the search text when it is rebuilt.
        m_listas->setOrdenLibros(2);
        m_listas->reconstruirLibrosTrasEdicion();
        const QStringList esperado{"Select * From TITULOS", "Where (NomTit  like :cConsulta)", "Order By NOMTIT"};
        QCOMPARE(q.sql(), esperado);
        // By title, Banana, Campana and Manzana give 1, 7, 5.
        QCOMPARE(numeros(q), (QList<int>{1, 7, 5})); // case-sensitive: not Anatomia
        QCOMPARE(print.sql(), esperado);
        // The parameter was set as cConsulta and is read back as CCONSULTA.
        QCOMPARE(print.param("CCONSULTA").toString(), QString("%ana%"));
        QVERIFY(print.isActive());
        QCOMPARE(numeros(print), numeros(q));
    }

    // The languages list by name follows the interface language.
    void idiomasEnIngles()
    {
        abrirCatalogo();
        // A positional insert: it relies on the IDIOMAS columns being seven names followed by the
        // volume count and its percentage.
        exec(c(), QString::fromUtf8("INSERT INTO IDIOMAS VALUES ('Alemán', 'Alemany', 'German', 'Allemand', 'Deutsch', 'Tedesco', 'Alemão', 1, 0)"));
        exec(c(), QString::fromUtf8("INSERT INTO IDIOMAS VALUES ('Inglés', 'Anglès', 'English', 'Anglais', 'Englisch', 'Inglese', 'Inglês', 2, 0)"));
        auto *dm = m_cat->DM_TitAnd_PUIP;
        m_listas->setOrdenIdiomas(0);
        QCOMPARE(dm->Q_IDIOMAS->sql(), QStringList{"Select * From IDIOMAS Order By NomIdiomaCas"});
        // By Castilian name, Alemán sorts before Inglés, so it is the current name.
        QCOMPARE(dm->idiomaActualNombre, QString::fromUtf8("Alemán"));

        setIdiomaActual(IdiomaIng);
        // After the language switch, the rebuild orders by English name: English sorts before
        // German, so the current name changes. The countries list switches its name column as
        // well.
        m_listas->trasCambioDeIdioma();
        QCOMPARE(dm->Q_IDIOMAS->sql(), QStringList{"Select * From IDIOMAS Order By NomIdiomaIng"});
        QCOMPARE(dm->idiomaActualNombre, QString("English"));
        QCOMPARE(dm->Q_PAISES->sql(), QStringList{"Select * From PAISES Order By NomPaisIng"});
    }

    // Start values of the library lists, and an element list rebuilt in its current order
    // (its print copy gets the text, the first element's titles are loaded).
    void elementoYListasIniciales()
    {
        abrirCatalogo();
        exec(c(), "INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (1, 0, 'Zoologia')");
        exec(c(), "INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (2, 0, 'Historia')");
        // The TEMGEN counters are set to match the two themes inserted above.
        exec(c(), "UPDATE TEMGEN SET N_TEMAS = 2, N_NUMLASTTEM = 2");
        auto *dm = m_cat->DMTemColCla;
        // Refreshing makes the module's TEMGEN dataset read the updated counters.
        dm->T_TEMGEN->refresh();
        // Order 1 (by name) for every element kind, and order 2 (by title) for books on the line
        // below.
        for (ElementKind k : {ElementKind::Tema, ElementKind::Coleccion, ElementKind::Clasificacion, ElementKind::Grupo,
                              ElementKind::Autor, ElementKind::Editorial})
            m_listas->iniciarOrdenElemento(k, 1);
        m_listas->iniciarOrdenLibros(2);
        m_listas->cargarTodas();

        auto *ti = m_cat->DM_TitAnd_PUIP;
        QCOMPARE(ti->Q_TITULOS->sql(), (QStringList{"Select * From TITULOS", "Order By NOMTIT"}));
        // The start values cargarTodas gives: origins and locations by book count descending,
        // languages all by volume descending, countries all by Castilian name.
        QCOMPARE(ti->Q_PROCEDENCIA->sql(), QStringList{"Select * From PROCEDLIB Order By NUMLIBROS Desc"});
        QCOMPARE(ti->Q_UBICACION->sql(), QStringList{"Select * From UBICLIB Order By NUMLIBROS Desc"});
        QCOMPARE(ti->Q_IDIOMAS->sql(), QStringList{"Select * From IDIOMAS Order By NumTotVol Desc"});
        QCOMPARE(ti->Q_PAISES->sql(), QStringList{"Select * From PAISES Order By NomPaisCas"});
        QCOMPARE(m_cat->DMTomeo->Q_EDITORIALES->sql(), QStringList{"Select * From EDITORIALES Order By NOMEDITOR"});

        exec(c(), "INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (3, 0, 'Arte')");
        // Rebuilds the themes in their current name order: Arte, Historia, Zoologia. The print
        // copy gets the same text, and the first theme's titles query is bound to Arte.
        m_listas->reconstruirElemento(ElementKind::Tema);
        const QStringList porNombre{"Select * From TEMAS Order By NOMTEMA"};
        QCOMPARE(dm->Q_TEMAS->sql(), porNombre);
        QCOMPARE(dm->Q_TEMASPRINT->sql(), porNombre);
        QCOMPARE(dm->Q_TEMAS->recordCount(), 3);
        QCOMPARE(dm->Tem.currentName, QString("Arte"));
        QCOMPARE(dm->Q_TEMASTITULOS->param("cTema").toString(), QString("Arte"));

        // Switching to number order makes Zoologia (number 1) current; the rebuild afterwards
        // keeps that order.
        m_listas->setOrdenElemento(ElementKind::Tema, 0);
        QCOMPARE(dm->Tem.currentName, QString("Zoologia"));
        m_listas->reconstruirElemento(ElementKind::Tema);
        QCOMPARE(dm->Q_TEMAS->sql(), QStringList{"Select * From TEMAS Order By NUMTEMA"});
    }
};

// Generates main() without a GUI application.
QTEST_GUILESS_MAIN(TestListSql)
#include "tst_listsql.moc"
