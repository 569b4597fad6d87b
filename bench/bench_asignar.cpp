// Assigning a title to a subject and taking it out again on a large catalogue,
// with the list refreshes the main window makes after each (the subjects list
// on the element, its titles, the books list in its mode on the title), beside
// the engine's own time for the queries of the lists those refreshes rebuild.
//
//   bench_asignar [--titles N] [--keep PATH]
//
// The catalogue gets one subject holding 20,000 titles (the largest a library
// is likely to have) before measuring; it stays consistent. Figures go to
// stdout, one "name: value unit" per line; progress to stderr.

#include "bench/Generator.h"

#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListSql.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/Asignaciones.h"
#include "kit/Dialogs.h"
#include "shell/ui/U_Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tomeo;

namespace {

constexpr int kGrande = 20000;
constexpr int kRondas = 7;

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int entero(Connection &c, const QString &sql, const QVariantList &v = {})
{
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, sql, v);
    return q.next() ? q.value(0).toInt() : 0;
}

// One subject with kGrande titles: titles without a subject are given it, and
// its counters follow, so the catalogue stays consistent.
void prepararTemaGrande(const QString &path)
{
    Connection c;
    QString err;
    if (!c.open(path, ConnectionSettings::defaults(), &err))
        return;
    if (entero(c, QStringLiteral("SELECT MAX(NUMEROTOTTIT) FROM TEMAS")) >= kGrande)
        return;
    std::fprintf(stderr, "giving one subject %d titles\n", kGrande);
    Operation op(c);
    const int num = entero(c, QStringLiteral("SELECT MIN(NUMTEMA) FROM TEMAS"));
    QString nombre;
    {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTEMA FROM TEMAS WHERE NUMTEMA = ?"), {num});
        q.next();
        nombre = q.value(0).toString();
    }
    const int antes = entero(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE TEMA = ?"), {nombre});
    const int faltan = kGrande - antes;
    // The keys first: an IN over a subquery is run once per row by the engine.
    QList<int> claves;
    {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST %1 NUMTIT FROM TITULOS WHERE HASTEM = 'No' AND ISCONTE = 'No' "
                                                    "ORDER BY NUMTIT").arg(faltan));
        while (q.next())
            claves << q.value(0).toInt();
    }
    QSqlQuery u(c.db());
    u.prepare(QStringLiteral("UPDATE TITULOS SET TEMA = ?, HASTEM = 'Si' WHERE NUMTIT = ?"));
    for (int k : std::as_const(claves)) {
        u.addBindValue(nombre);
        u.addBindValue(k);
        u.exec();
    }
    const int hechos = int(claves.size());
    ejecutarSql(c, QStringLiteral("UPDATE TEMAS SET NUMEROTOTTIT = NUMEROTOTTIT + ? WHERE NUMTEMA = ?"), {hechos, num});
    ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_TITULOSWITHTEM = N_TITULOSWITHTEM + ?"), {hechos});
    op.commit();
}

// The engine reading the keys of one list as the dataset reads them: its SQL
// with the key instead of every column, all rows.
double leerClaves(Connection &c, const QStringList &sql, const QString &clave, const QVariantList &valores)
{
    static const QRegularExpression todo(QStringLiteral("^\\s*Select\\s+\\*\\s+From"), QRegularExpression::CaseInsensitiveOption);
    QString texto = sql.join(QLatin1Char(' '));
    texto.replace(todo, QStringLiteral("Select %1 From").arg(clave));
    static const QRegularExpression parametro(QStringLiteral(":[A-Za-z]+"));
    texto.replace(parametro, QStringLiteral("?"));
    QElapsedTimer t;
    t.start();
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, texto, valores);
    int n = 0;
    while (q.next())
        ++n;
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int titulos = 100000;
    QString keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--titles"))
            titulos = QString::fromLocal8Bit(argv[i + 1]).toInt();
        else if (a == QLatin1String("--keep"))
            keep = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("T.GDB")) : keep;
    if (!QFileInfo::exists(path)) {
        QString err;
        if (!bench::generateCatalogue(path, titulos, &err)) {
            std::fprintf(stderr, "generating the catalogue failed: %s\n", qPrintable(err));
            return 1;
        }
    }
    prepararTemaGrande(path);

    // The operations alone, with nothing listening to their announcements.
    std::vector<double> asignar, quitar;
    {
        Catalogue sola;
        QString err;
        if (!sola.abrir(path, ConnectionSettings::defaults(), &err)) {
            std::fprintf(stderr, "%s\n", qPrintable(err));
            return 1;
        }
        sola.crearModulos();
        Connection &c = sola.conexion();
        const int tema = entero(c, QStringLiteral("SELECT FIRST 1 NUMTEMA FROM TEMAS ORDER BY NUMEROTOTTIT DESC"));
        const int libro = entero(c, QStringLiteral("SELECT FIRST 1 NUMTIT FROM TITULOS WHERE HASTEM = 'No' AND ISCONTE = 'No' ORDER BY NUMTIT DESC"));
        for (int i = 0; i < kRondas; ++i) {
            QElapsedTimer t;
            t.start();
            asignarTitulo(sola, TipoElemento::Temas, libro, tema);
            asignar.push_back(ms(t));
            t.restart();
            quitarTitulo(sola, TipoElemento::Temas, libro, tema);
            quitar.push_back(ms(t));
        }
    }

    ui::setTestMode(true); // no notices or closing questions in a benchmark
    Catalogue cat;
    QString err;
    if (!cat.abrir(path, ConnectionSettings::defaults(), &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    cat.crearModulos();
    Connection &c = cat.conexion();
    TF_Main w(cat);
    w.show();
    while (!w.primeraVezMostrada())
        QCoreApplication::processEvents();

    const int tema = entero(c, QStringLiteral("SELECT FIRST 1 NUMTEMA FROM TEMAS ORDER BY NUMEROTOTTIT DESC"));
    const int libro = entero(c, QStringLiteral("SELECT FIRST 1 NUMTIT FROM TITULOS WHERE HASTEM = 'No' AND ISCONTE = 'No' ORDER BY NUMTIT DESC"));
    const int totalTitulos = entero(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
    std::printf("titles: %d count\n", totalTitulos);
    std::printf("subject_titles: %d count\n", entero(c, QStringLiteral("SELECT NUMEROTOTTIT FROM TEMAS WHERE NUMTEMA = ?"), {tema}));
    Dataset &libros = *cat.DM_TitAnd_PUIP->Q_TITULOS;
    ElementDatasets &e = cat.DMTemColCla->Tem;

    // The refreshes the windows make once the operation is done (Frames.cpp,
    // TF_Main::quitarTituloDeElemento): the subjects list on the element with
    // its titles, then the books list in its mode on the title.
    auto refrescar = [&] {
        w.situarElemento(ElementKind::Tema, tema);
        w.listas()->reconstruirLibrosTrasEdicion();
        libros.locate(QStringLiteral("NUMTIT"), libro);
        QCoreApplication::processEvents();
    };
    // With the main window: from the operation to the lists refreshed, the
    // window's own reaction to the operation's announcement included.
    std::vector<double> asignarRef, quitarRef, crudo;
    for (int i = 0; i < kRondas; ++i) {
        QElapsedTimer t;
        t.start();
        asignarTitulo(cat, TipoElemento::Temas, libro, tema);
        refrescar();
        asignarRef.push_back(ms(t));

        t.restart();
        quitarTitulo(cat, TipoElemento::Temas, libro, tema);
        refrescar();
        quitarRef.push_back(ms(t));

        // The engine alone: the keys of the subjects list, of the subject's
        // titles and of the books list, by the same SQL.
        const QString nombre = e.query->fieldByName(QStringLiteral("NOMTEMA")).asString();
        double r = leerClaves(c, e.query->sql(), QStringLiteral("NUMTEMA"), {});
        r += leerClaves(c, e.titles->sql(), QStringLiteral("NUMTIT"), {nombre});
        r += leerClaves(c, w.listas()->sqlLibrosActual(), QStringLiteral("NUMTIT"), {});
        crudo.push_back(r);
    }
    const double raw = mediana(crudo);
    std::printf("assign_operation: %.1f ms\n", mediana(asignar));
    std::printf("remove_operation: %.1f ms\n", mediana(quitar));
    std::printf("assign_refresh: %.1f ms\n", mediana(asignarRef));
    std::printf("remove_refresh: %.1f ms\n", mediana(quitarRef));
    std::printf("raw_refresh_lists: %.1f ms\n", raw);
    std::printf("ratio assign_refresh: %.2f (goal <= 2)\n", mediana(asignarRef) / std::max(raw, 1e-6));
    std::printf("ratio remove_refresh: %.2f (goal <= 2)\n", mediana(quitarRef) / std::max(raw, 1e-6));
    w.close();
    return 0;
}
