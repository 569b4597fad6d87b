/*
 * Recomputes the stored summary rows (LIBGEN, AUTGEN, EDIGEN, the four element summaries, IDIGEN,
 * PAISGEN) by scanning catalogue tables with SQL, and formats their values for display. Each
 * public recalculation runs inside enOperacion, reads the current summary row through leerResumen,
 * scans rows under a ReadScope while an Avance passes progress in batches to the sink an
 * AvanceScope installed, then edits and posts the summary row. The scans of recalcularFamilia and
 * RecalcularDatosTitulos leave the highest row number they saw in g_ultimo, read back through
 * ultimoNumeroEncontrado. On the display side, patronEstadistica reads percentage patterns that
 * only AplicarFormatosEstadisticas fills, so that call must come first for percentages to get
 * their pattern; textoEstadistica renders a value through formatearPatron.
 */
#include "statistics/Estadisticas.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace tomeo {

namespace {

// The installed progress sink; empty unless an AvanceScope set one, and Avance and recalcularLista
// call it only when it is set.
AvanceEscaneo g_avance;
// Highest row number met by the latest scan; recalcularFamilia and RecalcularDatosTitulos reset it
// to 0 before scanning, so it never mixes two scans.
int g_ultimo = 0;
// Patterns of the percentage columns, fixed by AplicarFormatosEstadisticas.
QHash<QString, QString> g_patronesPorc;

constexpr int kLote = 512; // rows between two progress reports

// Counts rows passed and hands them to the installed sink in batches.
class Avance
{
public:
    // The destructor sends the remainder, so the sink's total equals the rows passed: 1300 rows
    // arrive as 512, 512 and then 276 when the scan block ends.
    ~Avance() { flush(); }
    void fila()
    {
        // Pre-increment before the test, so the first report goes out on the 512th row, not the
        // 513th.
        if (++m_pend >= kLote)
            flush();
    }
    void flush()
    {
        // Rows counted while no sink is installed are discarded, since m_pend is reset either way.
        if (m_pend > 0 && g_avance)
            g_avance(m_pend);
        m_pend = 0;
    }

private:
    int m_pend = 0;
};

// Catalogue overload of the connection-level enOperacion, so the recalculations here can pass the
// catalogue directly; nested calls from ActualizacionGeneral go through it as well.
void enOperacion(Catalogue &cat, const std::function<void()> &f) { tomeo::enOperacion(cat.conexion(), f); }


// Finds the dataset named "T_" plus the upper-cased table ("libgen" gives "T_LIBGEN"), asking the
// three data modules in the listed order; the first match wins, null modules are skipped, and
// nullptr means none has it.
Dataset *resumen(Catalogue &cat, const QString &tabla)
{
    const QString n = QStringLiteral("T_") + tabla.toUpper();
    for (DataModuleBase *dm : std::initializer_list<DataModuleBase *>{cat.DM_TitAnd_PUIP, cat.DMTemColCla, cat.DMTomeo})
        if (dm)
            if (Dataset *d = dm->dataset(n))
                return d;
    return nullptr;
}

// The summary row as stored now (someone else may have written it since it was read).
Dataset &leerResumen(Catalogue &cat, const QString &tabla)
{
    // A missing dataset or an empty summary throws DatabaseError, so callers never write to a row
    // that is not there; an active dataset is refreshed to pick up others' writes, a closed one
    // opened, and first() puts the fields on the single summary row.
    Dataset *d = resumen(cat, tabla);
    if (!d)
        throw DatabaseError(QStringLiteral("No summary dataset for ") + tabla);
    if (d->isActive())
        d->refresh();
    else
        d->open();
    d->first();
    if (d->recordCount() < 1)
        throw DatabaseError(QStringLiteral("The summary row of %1 is missing").arg(tabla));
    return *d;
}

// Shorthands over fieldByName; the poner overloads take either a QString or a literal column name,
// and ponerNulo stores a null QVariant so a date column becomes null rather than a zero value.
int entero(Dataset &d, const char *col) { return d.fieldByName(QLatin1String(col)).asInteger(); }
double real(Dataset &d, const char *col) { return d.fieldByName(QLatin1String(col)).asFloat(); }
void poner(Dataset &d, const QString &col, const QVariant &v) { d.setValue(col, v); }
void poner(Dataset &d, const char *col, const QVariant &v) { d.setValue(QLatin1String(col), v); }
void ponerNulo(Dataset &d, const QString &col) { d.setValue(col, QVariant()); }

// Seconds since the empty date; dates are compared in this form during the scans.
const QString kSegundos = QStringLiteral("DATEDIFF(SECOND FROM TIMESTAMP '1901-01-01 00:00:00' TO F_ALTA)");
// Seconds from the empty date to d, on the same scale as kSegundos, so bounds computed here
// compare directly with the scanned values.
qint64 segundos(const QDateTime &d) { return fechaVaciaDT().secsTo(d); }
// Tomorrow in seconds serves as the "nothing older found yet" start: every entry date up to today
// lies below it.
qint64 segundosManana() { return segundos(hoy().addDays(1)); }

// Rereads the open datasets of a table after its rows were written by SQL.
void releer(std::initializer_list<Dataset *> ds)
{
    // Only active datasets are refreshed; null or closed ones are skipped and get the new rows
    // when next opened.
    for (Dataset *d : ds)
        if (d && d->isActive())
            d->refresh();
}

// Interface-language column tests: Castilian and English only; any other
// language counts nothing.
QString sufijoIdiomaPruebas()
{
    // An empty suffix makes the callers select a constant 0 instead of a language column and skip
    // the per-language counts entirely, leaving them at 0.
    switch (idiomaActual()) {
    case IdiomaCas: return QStringLiteral("CAS");
    case IdiomaIng: return QStringLiteral("ING");
    default: return QString();
    }
}

// Column names of the summary family of authors, editorials and the four elements.
struct Familia
{
    // Which recalculation this family belongs to; Autores and Editoriales also count countries and
    // use the emptying rules for most and fewest.
    TipoElemento kind;
    // resumen is the summary table passed to leerResumen; cuenta is the column that receives the
    // total row count.
    QString resumen, cuenta;
    QString con, porcCon, sin, porcSin;
    QString mas, cMas, porcMas, menos, cMenos, porcMenos;
    // The oldest row's name, entry date, title count and that count's percentage; the four newest
    // columns below mirror them.
    QString cAntiguo, fAntiguo, nAntiguo, porcAntiguo;
    QString cReciente, fReciente, nReciente, porcReciente;
    bool base_V; // the base of most/fewest/oldest/newest: V, else T
};

// Builds names from two stems: a for the with, without, more and less columns, b for oldest and
// newest; Temas gives "N_TEMASWITHTIT" and "C_TEMAMASANTIGUO", Colecciones "N_COLWITHTIT" with
// base V. Other kinds leave both stems empty, and summaryTable and totalCounter come from
// kindInfo.
Familia familiaElemento(TipoElemento k)
{
    QString a, b;
    bool v = false;
    switch (k) {
    case TipoElemento::Temas: a = "TEMAS"; b = "TEMA"; break;
    case TipoElemento::Colecciones: a = "COL"; b = "COL"; v = true; break;
    case TipoElemento::Clasificaciones: a = "CLA"; b = "CLA"; break;
    case TipoElemento::Grupos: a = "GRU"; b = "GRU"; break;
    default: break;
    }
    const KindInfo &ki = kindInfo(k);
    return {k, ki.summaryTable, ki.totalCounter,
            "N_" + a + "WITHTIT", "N_PORC" + a + "WITHTIT", "N_" + a + "WITHOUTTIT", "N_PORC" + a + "WITHOUTTIT",
            "N_" + a + "WITHMORETIT", "C_" + a + "WITHMORETIT", "N_PORC" + a + "WITHMORETIT",
            "N_" + a + "WITHLESSTIT", "C_" + a + "WITHLESSTIT", "N_PORC" + a + "WITHLESSTIT",
            "C_" + b + "MASANTIGUO", "F_ALTA" + b + "MASANTIGUO", "N_TITULOS" + b + "MASANTIGUO", "N_PORCTIT" + b + "MASANTIGUO",
            "C_" + b + "MASRECIENTE", "F_ALTA" + b + "MASRECIENTE", "N_TITULOS" + b + "MASRECIENTE", "N_PORCTIT" + b + "MASRECIENTE",
            v};
}

// Authors take their percentages of most, fewest, oldest and newest over T, the total titles.
Familia familiaAutores()
{
    return {TipoElemento::Autores, "AUTGEN", "N_AUTORES",
            "N_AUTORESWITHTIT", "N_PORCAUTWITHTIT", "N_AUTORESWITHOUTTIT", "N_PORCAUTWITHOUTTIT",
            "N_AUTORWITHMORETIT", "C_AUTORWITHMORETIT", "N_PORCAUTWITHMORETIT",
            "N_AUTORWITHLESSTIT", "C_AUTORWITHLESSTIT", "N_PORCAUTWITHLESSTIT",
            "C_AUTORMASANTIGUO", "F_ALTAAUTMASANTIGUO", "N_TITULOSAUTMASANTIGUO", "N_PORCTITAUTMASANTIGUO",
            "C_AUTORMASRECIENTE", "F_ALTAAUTMASRECIENTE", "N_TITULOSAUTMASRECIENTE", "N_PORCTITAUTMASRECIENTE",
            false};
}

// Editorials take the same percentages over V, the volumes.
Familia familiaEditoriales()
{
    return {TipoElemento::Editoriales, "EDIGEN", "N_EDITORIALES",
            "N_EDITORIALESWITHTIT", "N_PORCEDIWITHTIT", "N_EDITORIALESWITHOUTTIT", "N_PORCEDIWITHOUTTIT",
            "N_EDITORWITHMORETIT", "C_EDITORWITHMORETIT", "N_PORCEDIWITHMORETIT",
            "N_EDITORWITHLESSTIT", "C_EDITORWITHLESSTIT", "N_PORCEDIWITHLESSTIT",
            "C_EDITORMASANTIGUO", "F_ALTAEDIMASANTIGUO", "N_TITULOSEDIMASANTIGUO", "N_PORCTITEDIMASANTIGUO",
            "C_EDITORMASRECIENTE", "F_ALTAEDIMASRECIENTE", "N_TITULOSEDIMASRECIENTE", "N_PORCTITEDIMASRECIENTE",
            true};
}

// Name and date of entry of rows found by number during a scan.
struct NombreFecha
{
    QString nombre;
    QDateTime fecha;
};
// The list comes by value so the zeros, which mean "no row found" in the scans, can be dropped; an
// empty list returns an empty hash without a query. A number missing from the result yields an
// empty name and null date through value().
QHash<int, NombreFecha> nombresPorNumero(Connection &c, const KindInfo &ki, QList<int> numeros)
{
    QHash<int, NombreFecha> r;
    numeros.removeAll(0);
    if (numeros.isEmpty())
        return r;
    QStringList lits;
    for (int n : numeros)
        lits << QString::number(n);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, %2, F_ALTA FROM %3 WHERE %1 IN (%4)")
                                  .arg(ki.numberColumn, ki.nameColumn, ki.table, lits.join(QLatin1Char(','))));
    while (q.next())
        r.insert(q.value(0).toInt(), {q.value(1).toString(), q.value(2).toDateTime()});
    return r;
}

// The common pass of authors, editorials and the four elements.
void recalcularFamilia(Catalogue &cat, const Familia &f)
{
    Connection &c = cat.conexion();
    Dataset &lib = leerResumen(cat, QStringLiteral("LIBGEN"));
    // V and T are read once before the scan; the family's base_V picks which one divides most,
    // fewest, oldest and newest.
    const int V = entero(lib, "N_VOLUMENES");
    const int T = entero(lib, "N_TOTTIT");
    const bool autores = f.kind == TipoElemento::Autores;
    const bool conPais = f.kind == TipoElemento::Autores || f.kind == TipoElemento::Editoriales;
    // For authors the six counts of titles by number of authors are read before any write and are
    // rewritten as percentages of V at the end.
    int porTitulo[6] = {};
    if (autores) {
        Dataset &aut = leerResumen(cat, f.resumen);
        static const char *const cols[6] = {"N_TITULOSWITHONEAUT", "N_TITULOSWITHTWOAUT", "N_TITULOSWITHTREEAUT",
                                            "N_TITULOSWITHFUORAUT", "N_TITULOSWITHFIVEAUT", "N_TITULOSWITHMFIVEAUT"};
        for (int i = 0; i < 6; ++i)
            porTitulo[i] = entero(aut, cols[i]);
    }
    const KindInfo &ki = kindInfo(f.kind);
    const QString sufijo = sufijoIdiomaPruebas();
    // A constant 0 column when countries are not counted; otherwise a CASE on the
    // interface-language country column, PAISCAS for suffix CAS, giving 1 when it is filled.
    QString colPais = QStringLiteral("0");
    if (conPais && !sufijo.isEmpty())
        colPais = QStringLiteral("CASE WHEN PAIS%1 <> '' THEN 1 ELSE 0 END").arg(sufijo);

    // k counts all rows, m those with titles, l those without; menos starts at 1000001 as "no
    // titled row yet", so any row with 1 to 1000000 titles replaces it.
    int k = 0, m = 0, l = 0, mas = 0, menos = 1000001, conP = 0, sinP = 0;
    int numMas = 0, numMenos = 0, numAntiguo = 0, numReciente = 0, nAntiguo = 0, nReciente = 0;
    const qint64 manana = segundosManana();
    // Oldest starts at tomorrow and newest at one day after the empty date, so only real dates
    // after that day can become newest.
    qint64 antiguo = manana, reciente = 86400; // the empty date plus one day
    g_ultimo = 0;
    {
        // The scan runs in its own read scope, closed before the names are fetched in a second
        // scope and before anything is written.
        ReadScope rs(c);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, NUMEROTOTTIT, %2, %3 FROM %4")
                                      .arg(ki.numberColumn, kSegundos, colPais, ki.table));
        Avance av;
        while (q.next()) {
            const int num = q.value(0).toInt();
            const int N = q.value(1).toInt();
            const bool hayFecha = !q.value(2).isNull();
            const qint64 s = q.value(2).toLongLong();
            ++k;
            if (N > 0)
                ++m;
            else
                ++l;
            if (num > g_ultimo)
                g_ultimo = num;
            // Strict comparison keeps the first row among ties; the SELECT has no ORDER BY, so
            // which tied row wins follows the order the rows come back in.
            if (N > mas) {
                mas = N;
                numMas = num;
            }
            // Rows without titles never become the fewest, so the fewest is the smallest positive
            // count.
            if (N < menos && N > 0) {
                menos = N;
                numMenos = num;
            }
            // A null date or one at or before the empty date is ignored; the two tests are
            // independent, so a single dated row becomes both oldest and newest.
            if (hayFecha && s > 0) {
                if (s < antiguo) {
                    antiguo = s;
                    numAntiguo = num;
                    nAntiguo = N;
                }
                if (s > reciente) {
                    reciente = s;
                    numReciente = num;
                    nReciente = N;
                }
            }
            if (conPais && !sufijo.isEmpty()) {
                if (q.value(3).toInt())
                    ++conP;
                else
                    ++sinP;
            }
            av.fila();
        }
    }
    // Names and dates are fetched only for the up to four winning numbers, rather than carried
    // through every row of the scan.
    QHash<int, NombreFecha> nombres;
    {
        ReadScope rs(c);
        nombres = nombresPorNumero(c, ki, {numMas, numMenos, numAntiguo, numReciente});
    }
    const int base = f.base_V ? V : T;

    // The summary row is reread after the scan, so the edit starts from the row as it is stored
    // now.
    Dataset &g = leerResumen(cat, f.resumen);
    g.edit();
    // All six percentages are zeroed first, so a branch below that writes no percentage leaves 0
    // rather than an old value.
    for (const QString &p : {f.porcCon, f.porcSin, f.porcMas, f.porcMenos, f.porcAntiguo, f.porcReciente})
        poner(g, p, 0.0);
    poner(g, f.cuenta, k);
    // Elements and the two people-like lists differ: for elements with no titled row both places
    // are emptied, otherwise each is written only when found; for authors and editorials each
    // place is either written or emptied.
    const bool elemento = !conPais;
    // Most and fewest titles.
    auto escribirMas = [&] {
        poner(g, f.mas, mas);
        poner(g, f.cMas, nombres.value(numMas).nombre);
        // With no base the percentage is not written and stays at the 0 set above.
        if (base >= 1)
            poner(g, f.porcMas, porcentaje(mas, base));
    };
    auto escribirMenos = [&] {
        poner(g, f.menos, menos);
        poner(g, f.cMenos, nombres.value(numMenos).nombre);
        if (base >= 1)
            poner(g, f.porcMenos, porcentaje(menos, base));
    };
    auto vaciarMas = [&] { poner(g, f.mas, 0); poner(g, f.cMas, QString()); poner(g, f.porcMas, 0.0); };
    auto vaciarMenos = [&] { poner(g, f.menos, 0); poner(g, f.cMenos, QString()); poner(g, f.porcMenos, 0.0); };
    if (elemento) {
        if (m < 1) {
            vaciarMas();
            vaciarMenos();
        } else {
            if (mas > 0)
                escribirMas();
            // The upper bound excludes the start value, which survives only when no row had a
            // count from 1 to 1000000.
            if (menos > 0 && menos < 1000001)
                escribirMenos();
        }
    } else {
        if (mas < 1)
            vaciarMas();
        else
            escribirMas();
        if (menos < 1 || menos > 1000000)
            vaciarMenos();
        else
            escribirMenos();
    }
    // With and without titles.
    poner(g, f.con, m);
    // The share of titled rows over all rows: 30 of 40 gives porcentaje(30, 40) = 75.0.
    poner(g, f.porcCon, m == 0 ? 0.0 : porcentaje(m, k));
    poner(g, f.sin, l);
    poner(g, f.porcSin, l == 0 ? 0.0 : porcentaje(l, k));
    // Oldest and newest.
    auto porcN = [&](int N) { return (N < 1 || base < 1) ? double(N) : porcentaje(N, base); };
    // With no rows at all every oldest and newest column is emptied, dates null; with rows but no
    // dated one the columns below are left as stored except the percentages zeroed above.
    if (k < 1) {
        for (const QString &col : {f.cAntiguo, f.cReciente})
            poner(g, col, QString());
        ponerNulo(g, f.fAntiguo);
        ponerNulo(g, f.fReciente);
        for (const QString &col : {f.nAntiguo, f.nReciente})
            poner(g, col, 0);
        for (const QString &col : {f.porcAntiguo, f.porcReciente})
            poner(g, col, 0.0);
    } else {
        if (antiguo < manana && antiguo > 0) {
            const NombreFecha nf = nombres.value(numAntiguo);
            poner(g, f.cAntiguo, nf.nombre);
            poner(g, f.fAntiguo, nf.fecha);
            poner(g, f.nAntiguo, nAntiguo);
            poner(g, f.porcAntiguo, porcN(nAntiguo));
        }
        // Above the one-day start means at least one dated row passed the scan.
        if (reciente > 86400) {
            const NombreFecha nf = nombres.value(numReciente);
            poner(g, f.cReciente, nf.nombre);
            poner(g, f.fReciente, nf.fecha);
            poner(g, f.nReciente, nReciente);
            poner(g, f.porcReciente, porcN(nReciente));
        }
    }
    // Each count of titles by number of authors as a share of the volumes, 0 when there are none.
    if (autores) {
        static const char *const cols[6] = {"N_PORCTITWITHONEAUT", "N_PORCTITWITHTWOAUT", "N_PORCTITWITHTREEAUT",
                                            "N_PORCTITWITHFUORAUT", "N_PORCTITWITHFIVEAUT", "N_PORCTITWITHMFIVEAUT"};
        for (int i = 0; i < 6; ++i)
            poner(g, cols[i], V < 1 ? 0.0 : porcentaje(porTitulo[i], V));
    }
    // The family row is posted before PAISGEN is edited, so each summary is posted on its own.
    g.post();

    // The prefix builds PAISGEN names such as N_AUTWITHASSIGNEDPAI; when no language suffix
    // applies conP and sinP stay 0 and are written as 0.
    if (conPais) {
        Dataset &p = leerResumen(cat, QStringLiteral("PAISGEN"));
        const QString pre = autores ? QStringLiteral("AUT") : QStringLiteral("EDI");
        p.edit();
        poner(p, "N_" + pre + "WITHASSIGNEDPAI", conP);
        poner(p, "N_PORC" + pre + "WITHASSIGNEDPAI", conP == 0 ? 0.0 : porcentaje(conP, k));
        poner(p, "N_" + pre + "WITHOUTASSIGNEDPAI", sinP);
        poner(p, "N_PORC" + pre + "WITHOUTASSIGNEDPAI", sinP == 0 ? 0.0 : porcentaje(sinP, k));
        p.post();
    }
}

// Per-row percentage of a reference list, computed as the scans compute it.
void porcentajesPorFila(Connection &c, const QString &tabla, const QString &cuenta, const QString &porc, int base)
{
    // Every row's share of base in SQL, a null count treated as 0: NUMLIBROS 3 with base 12 gives
    // 25.0; with no base the whole column becomes 0.
    if (base < 1)
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = 0").arg(tabla, porc));
    else
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = CAST(COALESCE(%3, 0) * 100 AS DOUBLE PRECISION) / ?")
                        .arg(tabla, porc, cuenta),
                 {double(base)});
}


// A place of the price figures: the cheapest or the dearest volume.
struct PuestoPrecio
{
    // Columns of one place: the volume's title number, its name, its price and that price's share
    // of the total; barato says whether lower prices win.
    const char *numero, *nombre, *precio, *porc;
    bool barato;
};
// Index 0 is the cheapest and 1 the dearest; ActualizarPreciosExtremos and RecalcularDatosTitulos
// index the array by this order.
constexpr PuestoPrecio kPuestosPrecio[] = {
    {"N_NUMTITVOLUMENMASBARATO", "C_VOLMASBARATO", "N_PRECIOVOLMASBARATO", "N_PORCPRECIOVOLMASBARATO", true},
    {"N_NUMTITVOLUMENMASCARO", "C_VOLMASCARO", "N_PRECIOVOLMASCARO", "N_PORCPRECIOVOLMASCARO", false},
};

// The share of the total price a price holds, as the scans compute it.
double porcentajePrecio(double precio, double total)
{
    // Multiplies in long double before dividing: price 12.5 of a total of 250 gives 5.0; a price
    // or total that is not positive gives 0.
    return precio > 0 && total > 0 ? double(static_cast<long double>(precio) * 100 / total) : 0.0;
}

// Writes a place: its volume, or nothing when `numero` is 0.
void ponerPuesto(Dataset &g, const PuestoPrecio &p, int numero, const QString &nombre, double precio, double total)
{
    // The number is written as given; with 0 the name, price and share are blanked regardless of
    // the other arguments.
    poner(g, p.numero, numero);
    poner(g, p.nombre, numero > 0 ? nombre : QString());
    poner(g, p.precio, numero > 0 ? precio : 0.0);
    poner(g, p.porc, numero > 0 ? porcentajePrecio(precio, total) : 0.0);
}

// Refreshes each row's share of volumes in a reference table, counts its rows, reports that count
// as progress at once, rereads the table and list datasets and stores the count in the LIBGEN
// column contador; returns the count, also when 0.
int recalcularLista(Catalogue &cat, const QString &tabla, const char *contador, Dataset *t, Dataset *q)
{
    Connection &c = cat.conexion();
    int filas = 0;
    enOperacion(cat, [&] {
        Dataset &lib = leerResumen(cat, QStringLiteral("LIBGEN"));
        const int V = entero(lib, "N_VOLUMENES");
        porcentajesPorFila(c, tabla, QStringLiteral("NUMLIBROS"), QStringLiteral("N_PORCNUMLIBROS"), V);
        {
            ReadScope rs(c);
            // COUNT(*) always yields one row, so the result of next() is not tested.
            QSqlQuery qc = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
            qc.next();
            filas = qc.value(0).toInt();
        }
        // The whole table is reported in one step rather than through Avance, as the rows were
        // updated by a single statement.
        if (g_avance && filas > 0)
            g_avance(filas);
        releer({t});
        // A list nobody has open (or one a failed reread left closed) is read when shown.
        if (filas > 0 && q && q->isActive()) {
            releer({q});
            // The list is put on its first row after the reread.
            q->first();
        }
        // LIBGEN is read again just before the edit, so the counter is written onto the row as
        // stored after the update and rereads.
        Dataset &lib2 = leerResumen(cat, QStringLiteral("LIBGEN"));
        lib2.edit();
        poner(lib2, contador, filas);
        lib2.post();
    });
    return filas;
}

} // namespace

// Saves the current sink and installs the new one; the destructor puts the saved one back, so
// scopes nest and a sink lives only as long as its scope.
AvanceScope::AvanceScope(AvanceEscaneo sink) : m_prev(std::move(g_avance)) { g_avance = std::move(sink); }
AvanceScope::~AvanceScope() { g_avance = std::move(m_prev); }

// 0 before any scan or after a scan of an empty table.
int ultimoNumeroEncontrado() { return g_ultimo; }

// A zero base gives 0.0. The product is taken in unsigned 32 bits and read as signed:
// porcentaje(3, 8) = 300 / 8 = 37.5, while a count of 30000000 gives 3000000000, which reads as
// -1294967296 before the division.
double porcentaje(int count, int base)
{
    if (base == 0)
        return 0.0;
    // The product wraps as 32-bit integer arithmetic does.
    const auto producto = static_cast<qint32>(static_cast<quint32>(count) * 100u);
    return static_cast<double>(static_cast<long double>(producto) / static_cast<long double>(base));
}

// ---------------------------------------------------------------------------

void ActualizarPreciosExtremos(Catalogue &cat, int numTit, double antes, double despues)
{
    // Refreshes the cheapest and dearest places in LIBGEN after volume numTit went from price
    // antes to despues, running the full search only when a stored place cannot be kept or taken
    // over directly; numTit of 0 or below forces the full search for both places.
    enOperacion(cat, [&] {
        Connection &c = cat.conexion();
        // A volume's title and price, by its number; a contained title or a missing row has no price.
        auto fila = [&](int num) -> std::pair<QString, double> {
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, PRECIO FROM TITULOS WHERE NUMTIT = ? AND ISTITSEC = 'No'"),
                                      {num});
            if (!q.next())
                return {QString(), 0.0};
            return {q.value(0).toString(), q.value(1).toDouble()};
        };
        Dataset &g = leerResumen(cat, QStringLiteral("LIBGEN"));
        // The stored total is used as is, so the shares are computed against it, not against a
        // recomputed sum.
        const double total = real(g, "N_PRECIOTOTAL");
        struct Puesto
        {
            int num;
            QString nombre;
            double precio;
        };
        Puesto puestos[2];
        for (int k = 0; k < 2; ++k) {
            const PuestoPrecio &p = kPuestosPrecio[k];
            Puesto x{entero(g, p.numero), g.fieldByName(QLatin1String(p.nombre)).asString(), real(g, p.precio)};
            // mejor(a, b) is true when a strictly beats b: lower for the cheapest place, higher
            // for the dearest.
            auto mejor = [&](double a, double b) { return p.barato ? a < b : a > b; };
            bool buscar = numTit <= 0;
            if (!buscar && x.num == numTit) {
                // The volume held the place: it keeps it unless it moved away from it.
                buscar = despues <= 0 || mejor(antes, despues);
                if (!buscar)
                    x = {numTit, fila(numTit).first, despues};
            } else if (!buscar) {
                // Another volume's place is searched again when it is empty, has no positive
                // price, or its price in TITULOS differs from the stored one; otherwise the
                // changed volume takes it only when strictly better, so a tie keeps the holder.
                buscar = x.num <= 0 || x.precio <= 0 || fila(x.num).second != x.precio;
                if (!buscar && despues > 0 && mejor(despues, x.precio))
                    x = {numTit, fila(numTit).first, despues};
            }
            if (buscar) {
                // Lowest or highest positive price among volumes, ties to the lowest NUMTIT; no
                // such row leaves the place empty with number 0.
                QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NUMTIT, NOMTIT, PRECIO FROM TITULOS WHERE ISTITSEC = 'No' "
                                                            "AND PRECIO > 0 ORDER BY PRECIO %1, NUMTIT")
                                                 .arg(p.barato ? QStringLiteral("ASC") : QStringLiteral("DESC")));
                x = q.next() ? Puesto{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble()} : Puesto{0, QString(), 0.0};
            }
            puestos[k] = x;
        }
        // Both places are decided before the row is edited, and ponerPuesto recomputes each share
        // against the stored total.
        g.edit();
        for (int k = 0; k < 2; ++k)
            ponerPuesto(g, kPuestosPrecio[k], puestos[k].num, puestos[k].nombre, puestos[k].precio, total);
        g.post();
    });
}

void RecalcularPorcentajesLibreria(Catalogue &cat)
{
    // Rewrites the LIBGEN percentages from the counts already stored there, each over V or T as
    // sobreV says; N_CONTENEDOR 5 with V 20 gives 25.0. With no volumes every one of them becomes
    // 0, also those over T.
    enOperacion(cat, [&] {
        Dataset &lib = leerResumen(cat, QStringLiteral("LIBGEN"));
        const int V = entero(lib, "N_VOLUMENES");
        const int T = entero(lib, "N_TOTTIT");
        struct P { const char *porc, *cuenta; bool sobreV; };
        static const P tabla[] = {
            {"N_PORCCONTENEDOR", "N_CONTENEDOR", true},         {"N_PORCCONTENIDO", "N_CONTENIDO", false},
            {"N_PORCLIBROSLEIDOS", "N_LIBROSLEIDOS", false},    {"N_PORCLIBROSNOLEIDOS", "N_LIBROSNOLEIDOS", false},
            {"N_PORCWITHTEM", "N_TITULOSWITHTEM", false},       {"N_PORCWITHCOL", "N_TITULOSWITHCOL", true},
            {"N_PORCWITHCLA", "N_TITULOSWITHCLA", false},       {"N_PORCWITHGRU", "N_TITULOSWITHGRU", true},
            {"N_PORCWITHPAR", "N_TITULOSWITHPAR", false},       {"N_PORCLIBROSWITHNOTAS", "N_LIBROSWITHNOTAS", false},
            {"N_PORCLIBROSWITHCALIF", "N_LIBROSWITHCALIF", false},
            {"N_PORCOBRAMAESTRA", "N_OBRAMAESTRA", false},      {"N_PORCEXCELENTE", "N_EXCELENTE", false},
            {"N_PORCBUENO", "N_BUENO", false},                  {"N_PORCINTERESANTE", "N_INTERESANTE", false},
            {"N_PORCREGULAR", "N_REGULAR", false},              {"N_PORCMEDIOCRE", "N_MEDIOCRE", false},
            {"N_PORCMALO", "N_MALO", false},                    {"N_PORCINDIFERENTE", "N_INDIFERENTE", false},
        };
        lib.edit();
        for (const P &p : tabla)
            poner(lib, p.porc, V < 1 ? 0.0 : porcentaje(entero(lib, p.cuenta), p.sobreV ? V : T));
        lib.post();
    });
}

void RecalcularDatosTitulos(Catalogue &cat)
{
    // One scan of TITULOS yields the price figures, the counts of flagged titles, the oldest and
    // newest entries and the oldest and newest edition years; the results go to LIBGEN, IDIGEN and
    // EDIGEN.
    enOperacion(cat, [&] {
        Connection &c = cat.conexion();
        Dataset &lib = leerResumen(cat, QStringLiteral("LIBGEN"));
        const int c0 = entero(lib, "N_VOLCONPRECIOASIGNADO");
        const double p0 = real(lib, "N_PRECIOTOTAL");
        const int V = entero(lib, "N_VOLUMENES");
        const int T = entero(lib, "N_TOTTIT");
        // The previous mean price splits prices into above and below during the scan, as the new
        // mean is only known when it ends: a stored total of 300 over 20 priced volumes gives 15.
        const double m0 = (V > 0 && p0 > 0 && c0 > 0) ? p0 / c0 : 0.0;

        // The cheapest starts at 100000000, so any lower positive price replaces it; the dearest
        // starts at 0.
        double P = 0, barato = 100000000.0, caro = 0;
        int C = 0, S = 0, numBarato = 0, numCaro = 0;
        int encima = 0, debajo = 0, conPar = 0, conNotas = 0, conCalif = 0, leidos = 0, noLeidos = 0;
        int conIdi = 0, sinIdi = 0, conEdi = 0, sinEdi = 0;
        const qint64 manana = segundosManana();
        qint64 antiguo = manana, reciente = 0;
        int numAntiguo = 0, numReciente = 0;
        // Year 3000 is the start for the oldest edition, so any positive year below it replaces
        // it.
        int anoAntiguo = 3000, cuentaAntiguo = 0, anoReciente = 0, cuentaReciente = 0;
        g_ultimo = 0;

        const QString sufijo = sufijoIdiomaPruebas();
        const QString colIdioma = sufijo.isEmpty() ? QStringLiteral("0")
                                                   : QStringLiteral("CASE WHEN NOMIDIOMA%1 <> '' THEN 128 ELSE 0 END").arg(sufijo);
        // Only the few values each row contributes travel; flags are packed in one integer.
        const QString sql = QStringLiteral(
            "SELECT NUMTIT, PRECIO, "
            "(CASE WHEN ISTITSEC = 'No' THEN 1 ELSE 0 END) + (CASE WHEN ISCONTE = 'No' THEN 2 ELSE 0 END) + "
            "(CASE WHEN NUMPARRAFOS > 0 THEN 4 ELSE 0 END) + (CASE WHEN NOTAS <> '' THEN 8 ELSE 0 END) + "
            "(CASE WHEN NOMCALIFCAS <> '' THEN 16 ELSE 0 END) + "
            "(CASE WHEN LEIDOCAS = 'Si' THEN 32 WHEN LEIDOCAS = 'No' THEN 64 ELSE 0 END) + %1 + "
            "(CASE WHEN EDITORIAL <> '' THEN 256 ELSE 0 END), %2, ANOEDI FROM TITULOS").arg(colIdioma, kSegundos);
        {
            ReadScope rs(c);
            QSqlQuery q = ejecutarSql(c, sql);
            Avance av;
            while (q.next()) {
                const int num = q.value(0).toInt();
                const double precio = q.value(1).toDouble();
                // Bits: 1 volume, 2 not contained, 4 paragraphs, 8 notes, 16 rating, 32 read, 64
                // not read, 128 language in the interface column, 256 editorial; a volume, not
                // contained, with notes and read gives 1 + 2 + 8 + 32 = 43.
                const int fl = q.value(2).toInt();
                const bool volumen = fl & 1, noConte = fl & 2;
                if (num > g_ultimo)
                    g_ultimo = num;
                // Every title with a positive price counts in the total and the extremes, volume
                // or not; only volumes priced exactly 0 count as unpriced, and negative prices
                // count in neither.
                if (precio > 0) {
                    P += precio;
                    ++C;
                    if (precio < barato) {
                        barato = precio;
                        numBarato = num;
                    }
                    if (precio > caro) {
                        caro = precio;
                        numCaro = num;
                    }
                    // A price equal to the old mean counts neither above nor below.
                    if (precio > m0)
                        ++encima;
                    if (precio < m0)
                        ++debajo;
                } else if (precio == 0 && volumen) {
                    ++S;
                }
                // Paragraphs, ratings and read state count only titles flagged not contained;
                // notes count every title.
                if ((fl & 4) && noConte)
                    ++conPar;
                if (fl & 8)
                    ++conNotas;
                if ((fl & 16) && noConte)
                    ++conCalif;
                if ((fl & 32) && noConte)
                    ++leidos;
                if ((fl & 64) && noConte)
                    ++noLeidos;
                // Language and editorial counts cover volumes only, and the language count is
                // skipped when no interface suffix applies.
                if (volumen && !sufijo.isEmpty()) {
                    if (fl & 128)
                        ++conIdi;
                    else
                        ++sinIdi;
                }
                if (volumen) {
                    if (fl & 256)
                        ++conEdi;
                    else
                        ++sinEdi;
                }
                if (!q.value(3).isNull() && volumen) {
                    const qint64 s = q.value(3).toLongLong();
                    if (s > 0) {
                        if (s < antiguo) {
                            antiguo = s;
                            numAntiguo = num;
                        }
                        if (s > reciente) {
                            reciente = s;
                            numReciente = num;
                        }
                    }
                }
                // Every title with a positive year counts, volume or not; a new lowest year resets
                // the count and the same row then counts, so 1990, 1985, 1985 ends at 1985 with 2.
                const int ano = q.value(4).toInt();
                if (ano > 0) {
                    if (ano < anoAntiguo) {
                        anoAntiguo = ano;
                        cuentaAntiguo = 0;
                    }
                    if (ano == anoAntiguo)
                        ++cuentaAntiguo;
                    if (ano > anoReciente) {
                        anoReciente = ano;
                        cuentaReciente = 0;
                    }
                    if (ano == anoReciente)
                        ++cuentaReciente;
                }
                av.fila();
            }
        }
        QHash<int, NombreFecha> nombres;
        {
            ReadScope rs(c);
            nombres = nombresPorNumero(c, kindInfo(TipoElemento::Libros), {numBarato, numCaro, numAntiguo, numReciente});
        }
        // The new mean when anything was priced, else the previous mean.
        const double media = (P > 0 && C > 0) ? P / C : m0;

        Dataset &g = leerResumen(cat, QStringLiteral("LIBGEN"));
        g.edit();
        poner(g, "N_PRECIOTOTAL", P);
        if (V >= 1) {
            poner(g, "N_VOLCONPRECIOASIGNADO", C);
            poner(g, "N_PORCCONPRECIOASIGNADO", porcentaje(C, V));
            poner(g, "N_VOLSINPRECIOASIGNADO", S);
            poner(g, "N_PORCSINPRECIOASIGNADO", porcentaje(S, V));
        } else {
            poner(g, "N_VOLCONPRECIOASIGNADO", 0);
            poner(g, "N_PORCCONPRECIOASIGNADO", 0.0);
            poner(g, "N_VOLSINPRECIOASIGNADO", 0);
            poner(g, "N_PORCSINPRECIOASIGNADO", 0.0);
        }
        if (V < 1) {
            for (const char *col : {"N_NUMTITVOLUMENMASBARATO", "N_NUMTITVOLUMENMASCARO"})
                poner(g, col, 0);
            for (const char *col : {"C_VOLMASBARATO", "C_VOLMASCARO"})
                poner(g, col, QString());
            for (const char *col : {"N_PRECIOVOLMASBARATO", "N_PORCPRECIOVOLMASBARATO", "N_PRECIOVOLMASCARO", "N_PORCPRECIOVOLMASCARO"})
                poner(g, col, 0.0);
        } else {
            // With no priced volume left both places are empty: a stored volume
            // that no longer has that price would contradict the rows.
            const bool hay = C > 0 && P > 0;
            // Number 0 when nothing is priced makes ponerPuesto blank the place; the shares here
            // are over the new total P.
            ponerPuesto(g, kPuestosPrecio[0], hay ? numBarato : 0, nombres.value(numBarato).nombre, barato, P);
            ponerPuesto(g, kPuestosPrecio[1], hay ? numCaro : 0, nombres.value(numCaro).nombre, caro, P);
        }
        // The mean as a share of the total, 15 of 300 giving 5.0; otherwise the mean value itself,
        // 0 or the previous mean, is stored in both columns.
        if (media > 0 && P > 0) {
            poner(g, "N_VALORMEDPORVOL", media);
            poner(g, "N_PORCVALORMEDPORVOL", double(static_cast<long double>(media) * 100 / P));
        } else {
            poner(g, "N_VALORMEDPORVOL", media);
            poner(g, "N_PORCVALORMEDPORVOL", media);
        }
        poner(g, "N_VOLCONPRECIOSUPMED", encima);
        // Share of priced titles: 5 above the mean out of 20 priced gives 25.0.
        poner(g, "N_PORCCONPRECIOSUPMED", encima == 0 ? 0.0 : porcentaje(encima, C));
        poner(g, "N_VOLCONPRECIOINFMED", debajo);
        poner(g, "N_PORCCONPRECIOINFMED", debajo == 0 ? 0.0 : porcentaje(debajo, C));
        const std::pair<const char *, int> cuentas[] = {{"N_TITULOSWITHPAR", conPar}, {"N_LIBROSWITHNOTAS", conNotas},
                                                        {"N_LIBROSWITHCALIF", conCalif}, {"N_LIBROSLEIDOS", leidos},
                                                        {"N_LIBROSNOLEIDOS", noLeidos}};
        const char *const porcs[] = {"N_PORCWITHPAR", "N_PORCLIBROSWITHNOTAS", "N_PORCLIBROSWITHCALIF",
                                     "N_PORCLIBROSLEIDOS", "N_PORCLIBROSNOLEIDOS"};
        for (int i = 0; i < 5; ++i) {
            poner(g, cuentas[i].first, cuentas[i].second);
            // These five shares are taken over T, the total titles.
            poner(g, porcs[i], cuentas[i].second == 0 ? 0.0 : porcentaje(cuentas[i].second, T));
        }
        auto vaciarAntiguo = [&] { poner(g, "C_TITMASANTIGUO", QString()); ponerNulo(g, QStringLiteral("F_ALTATITMASANTIGUO")); };
        auto vaciarReciente = [&] { poner(g, "C_TITMASRECIENTE", QString()); ponerNulo(g, QStringLiteral("F_ALTATITMASRECIENTE")); };
        if (V < 1) {
            vaciarAntiguo();
            vaciarReciente();
        } else {
            // An oldest below tomorrow means a dated volume was found; the newest only needs a
            // positive value.
            if (antiguo > 0 && antiguo < manana) {
                poner(g, "C_TITMASANTIGUO", nombres.value(numAntiguo).nombre);
                poner(g, "F_ALTATITMASANTIGUO", nombres.value(numAntiguo).fecha);
            } else {
                vaciarAntiguo();
            }
            if (reciente > 0) {
                poner(g, "C_TITMASRECIENTE", nombres.value(numReciente).nombre);
                poner(g, "F_ALTATITMASRECIENTE", nombres.value(numReciente).fecha);
            } else {
                vaciarReciente();
            }
        }
        if (cuentaAntiguo >= 1) {
            poner(g, "N_YEAREDICMASANTIGUA", anoAntiguo);
            poner(g, "N_VOLEDICMASANTIGUA", cuentaAntiguo);
            // porcentaje returns 0 for a zero base, so no volumes still gives 0 here.
            poner(g, "N_PORCVOLEDICMASANTIGUA", porcentaje(cuentaAntiguo, V));
        } else {
            poner(g, "N_YEAREDICMASANTIGUA", 0);
            poner(g, "N_VOLEDICMASANTIGUA", 0);
            poner(g, "N_PORCVOLEDICMASANTIGUA", 0.0);
        }
        if (cuentaReciente >= 1) {
            poner(g, "N_YEAREDICMASRECIENTE", anoReciente);
            poner(g, "N_VOLEDICMASRECIENTE", cuentaReciente);
            poner(g, "N_PORCVOLEDICMASRECIENTE", porcentaje(cuentaReciente, V));
        } else {
            poner(g, "N_YEAREDICMASRECIENTE", 0);
            poner(g, "N_VOLEDICMASRECIENTE", 0);
            poner(g, "N_PORCVOLEDICMASRECIENTE", 0.0);
        }
        g.post();

        Dataset &idi = leerResumen(cat, QStringLiteral("IDIGEN"));
        idi.edit();
        poner(idi, "N_TITWITHASSIGNEDLAN", conIdi);
        // Both language counts are shares of the volumes; with no interface suffix both stay 0.
        poner(idi, "N_PORCTITWITHASSIGNEDLAN", conIdi == 0 ? 0.0 : porcentaje(conIdi, V));
        poner(idi, "N_TITWITHOUTASSIGNEDLAN", sinIdi);
        poner(idi, "N_PORCTITWITHOUTASSIGNEDLAN", sinIdi == 0 ? 0.0 : porcentaje(sinIdi, V));
        idi.post();

        Dataset &edi = leerResumen(cat, QStringLiteral("EDIGEN"));
        edi.edit();
        // With no volumes all four editorial columns are written as 0.
        poner(edi, "N_TITULOSCONEDIASIGNADA", V >= 1 ? conEdi : 0);
        poner(edi, "N_PORCTITULOSCONEDIASIGNADA", V >= 1 ? porcentaje(conEdi, V) : 0.0);
        poner(edi, "N_TITULOSSINEDIASIGNADA", V >= 1 ? sinEdi : 0);
        poner(edi, "N_PORCTITULOSSINEDIASIGNADA", V >= 1 ? porcentaje(sinEdi, V) : 0.0);
        edi.post();
    });
}

void RecalcularDatosAutores(Catalogue &cat)
{
    enOperacion(cat, [&] { recalcularFamilia(cat, familiaAutores()); });
}

void RecalcularDatosEditoriales(Catalogue &cat)
{
    enOperacion(cat, [&] { recalcularFamilia(cat, familiaEditoriales()); });
}

void RecalcularDatosElementos(Catalogue &cat, TipoElemento kind)
{
    // Any other kind returns without opening an operation or writing anything.
    if (kind != TipoElemento::Temas && kind != TipoElemento::Colecciones && kind != TipoElemento::Clasificaciones && kind != TipoElemento::Grupos)
        return;
    enOperacion(cat, [&] { recalcularFamilia(cat, familiaElemento(kind)); });
}

void RecalcularDatosIdiomas(Catalogue &cat)
{
    // Refreshes each language's share of volumes, then finds the languages with most and fewest
    // volumes and how many have any, storing the results in IDIGEN.
    enOperacion(cat, [&] {
        Connection &c = cat.conexion();
        const int V = entero(leerResumen(cat, QStringLiteral("LIBGEN")), "N_VOLUMENES");
        porcentajesPorFila(c, QStringLiteral("IDIOMAS"), QStringLiteral("NUMTOTVOL"), QStringLiteral("N_PORCTOTVOL"), V);
        // menos starts at 10000000, which the hayMenos test below excludes, so it counts only when
        // a language had from 1 to 9999999 volumes.
        int mas = 0, menos = 10000000, con = 0, sin = 0;
        QStringList nombresMas, nombresMenos;
        {
            ReadScope rs(c);
            QStringList cols;
            for (const char *s : kSufijos)
                cols << QStringLiteral("NOMIDIOMA") + QLatin1String(s);
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NUMTOTVOL, %1 FROM IDIOMAS").arg(cols.join(QLatin1Char(','))));
            Avance av;
            while (q.next()) {
                const int N = q.value(0).toInt();
                // The names of the current row in each language, taken from the columns after
                // NUMTOTVOL in kSufijos order.
                auto nombres = [&q] {
                    QStringList r;
                    for (int i = 1; i <= 7; ++i)
                        r << q.value(i).toString();
                    return r;
                };
                if (N > mas) {
                    mas = N;
                    nombresMas = nombres();
                }
                if (N < menos && N > 0) {
                    menos = N;
                    nombresMenos = nombres();
                }
                if (N > 0)
                    ++con;
                else
                    ++sin;
                av.fila();
            }
        }
        // The rows were updated by SQL, so the table and list datasets are reread.
        releer({cat.DM_TitAnd_PUIP->T_IDIOMAS, cat.DM_TitAnd_PUIP->Q_IDIOMAS});
        Dataset &g = leerResumen(cat, QStringLiteral("IDIGEN"));
        // With and without are shares of the stored language total; most and fewest are shares of
        // the volumes.
        const int total = entero(g, "N_TOTIDI");
        g.edit();
        poner(g, "N_TOTIDIWITHBOOKS", con);
        poner(g, "N_PORCWITHBOOKS", con == 0 ? 0.0 : porcentaje(con, total));
        poner(g, "N_TOTIDIWITHOUTBOOKS", sin);
        poner(g, "N_PORCWITHOUTBOOKS", sin == 0 ? 0.0 : porcentaje(sin, total));
        const bool hayMas = mas >= 1;
        poner(g, "N_TOTIDIWITHMOREBOOKS", hayMas ? mas : 0);
        poner(g, "N_PORCWITHMOREBOOKS", hayMas ? porcentaje(mas, V) : 0.0);
        const bool hayMenos = menos >= 1 && menos <= 9999999;
        poner(g, "N_TOTIDIWITHLESSBOOKS", hayMenos ? menos : 0);
        poner(g, "N_PORCWITHLESSBOOKS", hayMenos ? porcentaje(menos, V) : 0.0);
        for (int i = 0; i < 7; ++i) {
            poner(g, QStringLiteral("C_IDIWITHMOREBOOKS") + QLatin1String(kSufijos[i]), hayMas ? nombresMas.value(i) : QString());
            poner(g, QStringLiteral("C_IDIWITHLESSBOOKS") + QLatin1String(kSufijos[i]), hayMenos ? nombresMenos.value(i) : QString());
        }
        g.post();
    });
}

void RecalcularDatosPaises(Catalogue &cat)
{
    // Same pass over PAISES with two counts per row, authors and editorials, each tracked in its
    // own Extremo and with its own base.
    enOperacion(cat, [&] {
        Connection &c = cat.conexion();
        const int A = entero(leerResumen(cat, QStringLiteral("AUTGEN")), "N_AUTORES");
        const int E = entero(leerResumen(cat, QStringLiteral("EDIGEN")), "N_EDITORIALES");
        porcentajesPorFila(c, QStringLiteral("PAISES"), QStringLiteral("NUMTOTAUT"), QStringLiteral("N_PORCTOTAUT"), A);
        porcentajesPorFila(c, QStringLiteral("PAISES"), QStringLiteral("NUMTOTEDI"), QStringLiteral("N_PORCTOTEDI"), E);
        // Most and fewest with their names, and the counts with and without; menos starts above
        // 9999999 as "none found".
        struct Extremo { int mas = 0, menos = 10000000; QStringList nMas, nMenos; int con = 0, sin = 0; };
        Extremo au, ed;
        {
            ReadScope rs(c);
            QStringList cols;
            for (const char *s : kSufijos)
                cols << QStringLiteral("NOMPAIS") + QLatin1String(s);
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NUMTOTAUT, NUMTOTEDI, %1 FROM PAISES").arg(cols.join(QLatin1Char(','))));
            Avance av;
            while (q.next()) {
                auto nombres = [&q] {
                    QStringList r;
                    for (int i = 2; i <= 8; ++i)
                        r << q.value(i).toString();
                    return r;
                };
                // Applied to the author count and then the editorial count of the same row; strict
                // comparisons keep the first row among ties.
                auto contar = [&](Extremo &x, int n) {
                    if (n > x.mas) {
                        x.mas = n;
                        x.nMas = nombres();
                    }
                    if (n < x.menos && n > 0) {
                        x.menos = n;
                        x.nMenos = nombres();
                    }
                    if (n > 0)
                        ++x.con;
                    else
                        ++x.sin;
                };
                contar(au, q.value(0).toInt());
                contar(ed, q.value(1).toInt());
                av.fila();
            }
        }
        releer({cat.DM_TitAnd_PUIP->T_PAISES, cat.DM_TitAnd_PUIP->Q_PAISES});
        Dataset &g = leerResumen(cat, QStringLiteral("PAISGEN"));
        const int total = entero(g, "N_TOTPAISES");
        g.edit();
        // s is AUT or EDI and builds names such as N_TOTPAIWITHAUT; with and without are shares of
        // the stored country total, most and fewest of base.
        auto escribir = [&](const Extremo &x, const QString &s, int base) {
            poner(g, "N_TOTPAIWITH" + s, x.con);
            poner(g, "N_PORCPAIWITH" + s, x.con == 0 ? 0.0 : porcentaje(x.con, total));
            poner(g, "N_TOTPAIWITHOUT" + s, x.sin);
            poner(g, "N_PORCPAIWITHOUT" + s, x.sin == 0 ? 0.0 : porcentaje(x.sin, total));
            const bool hayMas = x.mas >= 1;
            poner(g, "N_TOTPAIWITHMORE" + s, hayMas ? x.mas : 0);
            // With no authors or editorials the percentage is 0 even when a most is written.
            poner(g, "N_PORCPAIWITHMORE" + s, hayMas && base >= 1 ? porcentaje(x.mas, base) : 0.0);
            const bool hayMenos = x.menos >= 1 && x.menos <= 9999999;
            poner(g, "N_TOTPAIWITHLESS" + s, hayMenos ? x.menos : 0);
            poner(g, "N_PORCPAIWITHLESS" + s, hayMenos && base >= 1 ? porcentaje(x.menos, base) : 0.0);
            for (int i = 0; i < 7; ++i) {
                poner(g, "C_PAIWITHMORE" + s + QLatin1String(kSufijos[i]), hayMas ? x.nMas.value(i) : QString());
                poner(g, "C_PAIWITHLESS" + s + QLatin1String(kSufijos[i]), hayMenos ? x.nMenos.value(i) : QString());
            }
        };
        escribir(au, QStringLiteral("AUT"), A);
        escribir(ed, QStringLiteral("EDI"), E);
        g.post();
    });
}

int RecalcularProcedencias(Catalogue &cat)
{
    // PROCEDLIB rows, with their count stored in N_PROCEDENCIAS.
    return recalcularLista(cat, QStringLiteral("PROCEDLIB"), "N_PROCEDENCIAS", cat.DM_TitAnd_PUIP->T_PROCEDENCIA,
                           cat.DM_TitAnd_PUIP->Q_PROCEDENCIA);
}

int RecalcularUbicaciones(Catalogue &cat)
{
    // UBICLIB rows, with their count stored in N_UBICACIONES.
    return recalcularLista(cat, QStringLiteral("UBICLIB"), "N_UBICACIONES", cat.DM_TitAnd_PUIP->T_UBICACION,
                           cat.DM_TitAnd_PUIP->Q_UBICACION);
}

int filasActualizacionGeneral(Catalogue &cat)
{
    int n = 0;
    enOperacion(cat, [&] {
        // Sums the stored totals of titles, authors and editorials, the three tables
        // ActualizacionGeneral scans, as they stand before any scan.
        n = entero(leerResumen(cat, QStringLiteral("LIBGEN")), "N_TOTTIT") +
            entero(leerResumen(cat, QStringLiteral("AUTGEN")), "N_AUTORES") +
            entero(leerResumen(cat, QStringLiteral("EDIGEN")), "N_EDITORIALES");
    });
    return n;
}

void ActualizacionGeneral(Catalogue &cat)
{
    // RecalcularPorcentajesLibreria comes last because it reads counts that RecalcularDatosTitulos
    // writes, such as N_LIBROSLEIDOS and N_TITULOSWITHPAR.
    enOperacion(cat, [&] {
        RecalcularDatosTitulos(cat);
        RecalcularDatosAutores(cat);
        RecalcularDatosEditoriales(cat);
        releer({cat.DMTomeo->Q_AUTORES, cat.DMTomeo->Q_EDITORIALES});
        RecalcularPorcentajesLibreria(cat);
    });
}

// ---------------------------------------------------------------------------
// Display

QString FormatoPorcentaje(double p)
{
    QString r;
    bool hay = false;
    auto regla = [&](bool cond, const char *pat) {
        if (cond) {
            r = QLatin1String(pat);
            hay = true;
        }
    };
    // Later rules override earlier ones, and smaller values get more decimals: 37.5 gives
    // "##0.##", 0.005 gives "##0.###", 0 and 100 give "##0". Negative values, values above 100 and
    // values below the last range get an empty pattern and so default rendering.
    regla(p == 100 || p == 0, "##0");
    regla(p > 0.00999999 && p < 100, "##0.##");
    regla(p > 0.000999999999 && p < 0.01, "##0.###");
    regla(p > 0.000099999999 && p < 0.001, "##0.####");
    regla(p > 0.000009999999 && p < 0.0001, "##0.#####");
    regla(p > 0.000000999999 && p < 0.00001, "##0.######");
    return hay ? r : QString();
}

QString formatearPatron(double v, const QString &pattern, const QLocale &locale)
{
    if (pattern.isEmpty()) {
        // Default rendering: up to 15 significant digits, no grouping.
        QString s = locale.toString(v, 'g', 15);
        // Default rendering is used for an empty pattern, with any group separator removed.
        return s.remove(locale.groupSeparator());
    }
    const int punto = pattern.indexOf(QLatin1Char('.'));
    const QString entera = punto < 0 ? pattern : pattern.left(punto);
    const QString fraccion = punto < 0 ? QString() : pattern.mid(punto + 1);
    const bool agrupar = entera.contains(QLatin1Char(','));
    const int minEnteros = int(entera.count(QLatin1Char('0')));
    const int minDecimales = int(fraccion.count(QLatin1Char('0')));
    // Only the presence of ',' matters, grouping is always by three; '0' forces a digit and '#'
    // allows one, so "###,##0.##" means at least one integer digit and zero to two decimals.
    const int maxDecimales = int(fraccion.count(QLatin1Char('0')) + fraccion.count(QLatin1Char('#')));

    // Round half away from zero at the last allowed decimal.
    const double escala = std::pow(10.0, maxDecimales);
    // std::round rounds half away from zero: 0.125 with two decimals scales to 12.5, rounds to 13
    // and gives 0.13.
    double r = std::round(std::fabs(v) * escala) / escala;
    // The sign is kept only when the rounded value is not zero, so -0.001 under "##0.##" prints 0
    // rather than a negative zero.
    const bool negativo = v < 0 && r != 0;
    QString digitos = QString::number(r, 'f', maxDecimales);
    QString ent = digitos, dec;
    if (maxDecimales > 0) {
        const int p = int(digitos.indexOf(QLatin1Char('.')));
        ent = digitos.left(p);
        dec = digitos.mid(p + 1);
        // Trailing zeros beyond the forced decimals are dropped: 1234.5 formats as "1234.50" and
        // becomes "1234.5".
        while (dec.size() > minDecimales && dec.endsWith(QLatin1Char('0')))
            dec.chop(1);
    }
    // With no forced integer digit a zero integer part disappears, so 0.5 under "#.##" renders as
    // the decimal point and 5.
    if (ent == QLatin1String("0") && minEnteros == 0)
        ent.clear();
    while (ent.size() < minEnteros)
        ent.prepend(QLatin1Char('0'));
    if (agrupar) {
        const QString sep = locale.groupSeparator();
        // Separators go in from the right: "1234567" becomes "1234,567" and then "1,234,567",
        // using the locale's separator.
        for (int i = int(ent.size()) - 3; i > 0; i -= 3)
            ent.insert(i, sep);
    }
    QString s = ent;
    if (!dec.isEmpty())
        s += locale.decimalPoint() + dec;
    // A value that renders as nothing at all, such as 0 under "#.##", prints as 0.
    if (s.isEmpty())
        s = QStringLiteral("0");
    return negativo ? locale.negativeSign() + s : s;
}

QString patronEstadistica(const QString &table, const QString &column)
{
    const QString t = table.toUpper(), col = column.toUpper();
    static const QStringList resumenes = {"LIBGEN", "AUTGEN", "EDIGEN", "TEMGEN", "COLGEN", "CLAGEN", "GRUGEN", "IDIGEN", "PAISGEN"};
    static const QStringList dinero = {"N_PRECIOTOTAL", "N_VALORMEDPORVOL", "N_PRECIOVOLMASBARATO", "N_PRECIOVOLMASCARO",
                                       "PRECIO", "PRECIOANT"};
    // Money and year columns are recognised by name in any table, before the table is looked at.
    if (dinero.contains(col))
        return QStringLiteral("###,###,##0.##");
    // A year never takes a thousands separator.
    static const QStringList anos = {"N_YEAREDICMASANTIGUA", "N_YEAREDICMASRECIENTE", "ANOEDI", "ANOEDIANT", "ANO",
                                     "ANONAC", "ANONACANT", "ANOFAL", "ANOFALANT"};
    if (anos.contains(col))
        return QStringLiteral("####");
    if (resumenes.contains(t)) {
        // Percentages of summary tables take the pattern that AplicarFormatosEstadisticas chose
        // for their value; before that call the lookup gives an empty pattern and so default
        // rendering.
        if (col.startsWith(QLatin1String("N_PORC")))
            return g_patronesPorc.value(t + QLatin1Char('.') + col);
        if (!col.startsWith(QLatin1String("N_")))
            return QString();
        if (t == QLatin1String("PAISGEN"))
            return col.startsWith(QLatin1String("N_TOTPAI")) || col == QLatin1String("N_TOTPAISES") ? QStringLiteral("##0")
                                                                                                  : QStringLiteral("##,##0");
        if (t == QLatin1String("IDIGEN"))
            return col.startsWith(QLatin1String("N_TIT")) ? QStringLiteral("###,##0") : QStringLiteral("##,##0");
        return QStringLiteral("###,##0");
    }
    static const QStringList cuentasLista = {"NUMTEMA", "NUMCOL", "NUMAUTOR", "NUMEDITOR", "NUMEROTOTTIT", "NUMEROTOTBIO", "NUMLIBROS"};
    if (cuentasLista.contains(col))
        return QStringLiteral("###,##0");
    if (col == QLatin1String("NUMCLA") || col == QLatin1String("NUMGRU") ||
        ((col == QLatin1String("NUMTOTAUT") || col == QLatin1String("NUMTOTEDI")) && t == QLatin1String("PAISES")))
        return QStringLiteral("##,##0");
    // Per-row percentages of the reference lists always show up to two decimals.
    if (col.startsWith(QLatin1String("N_PORC")) &&
        (t == QLatin1String("IDIOMAS") || t == QLatin1String("PAISES") || t == QLatin1String("PROCEDLIB") || t == QLatin1String("UBICLIB")))
        return QStringLiteral("##0.##");
    if (col == QLatin1String("SESIONNUM"))
        return QStringLiteral("###,###,##0");
    return QString();
}

QString textoEstadistica(Catalogue &cat, const QString &table, const QString &column, const QLocale &locale)
{
    Dataset *d = resumen(cat, table);
    // Gives an empty string for an unknown, closed or empty summary or a missing column; the
    // dataset is neither opened nor refreshed here.
    if (!d || !d->isActive() || d->recordCount() < 1 || !d->hasField(column))
        return QString();
    if (d->recNo() != 0)
        d->first();
    const Field f = d->fieldByName(column);
    switch (d->fieldType(column)) {
    case ColumnType::Integer:
    case ColumnType::Float:
        // Integer columns are also read as a double and pass through the same pattern formatting.
        return formatearPatron(f.asFloat(), patronEstadistica(table, column), locale);
    case ColumnType::DateTime:
        // A null date shows as an empty string.
        return f.isNull() ? QString() : f.asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return f.asString();
    }
}

void AplicarFormatosEstadisticas(Catalogue &cat)
{
    // Opens any closed summary but does not refresh an open one, skips summaries without a row,
    // and keys each N_PORC column as "TABLE.COLUMN" upper-cased with the pattern for its current
    // value; the pattern stays fixed until this runs again, even if later recalculations change
    // the value.
    static const char *const tablas[] = {"LIBGEN", "AUTGEN", "EDIGEN", "TEMGEN", "COLGEN", "CLAGEN", "GRUGEN", "IDIGEN", "PAISGEN"};
    for (const char *t : tablas) {
        Dataset *d = resumen(cat, QLatin1String(t));
        if (!d)
            continue;
        if (!d->isActive())
            d->open();
        if (d->recordCount() < 1)
            continue;
        d->first();
        for (const QString &col : d->fieldNames())
            if (col.startsWith(QLatin1String("N_PORC"), Qt::CaseInsensitive))
                g_patronesPorc.insert(QLatin1String(t) + QLatin1Char('.') + col.toUpper(),
                                      FormatoPorcentaje(d->fieldByName(col).asFloat()));
    }
}

std::array<int, 8> OrdenarCalificaciones(const std::array<int, 8> &cuentas)
{
    // Returns row indices ordered by count from highest to lowest, equal counts in index order:
    // {5, 0, 9, 5, 0, 0, 0, 0} gives {2, 0, 3, 1, 4, 5, 6, 7}.
    std::array<int, 8> ordenadas = cuentas;
    // A plain exchange sort, ascending.
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j)
            if (ordenadas[j] < ordenadas[i])
                std::swap(ordenadas[i], ordenadas[j]);
    std::array<int, 8> filas{};
    std::array<bool, 8> colocada{};
    int libre = 0;
    // For each sorted value from the top, every unplaced row with that count is placed at once;
    // colocada keeps a row from being placed twice, so libre stops at 8 even when repeated values
    // come round again.
    for (int i = 7; i >= 0; --i)
        for (int r = 0; r < 8; ++r)
            if (!colocada[r] && cuentas[r] == ordenadas[i]) {
                filas[libre++] = r;
                colocada[r] = true;
            }
    return filas;
}

} // namespace tomeo
