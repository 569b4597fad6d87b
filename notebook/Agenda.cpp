/*
 * Keeps the notebook's four lists in their own tables. A descriptor table indexed by ListaAgenda
 * names each list's table, name and text columns, LIBGEN counter, SETTINGS order column and name
 * width, and says which of AUTOR, EDITORIAL and TEMA the list has. Writes run inside enOperacion
 * on the catalogue connection and then raise the catalogue-changed flag; reads open a ReadScope.
 * Adding and modifying first normalise the typed data and check it with comprobarAgenda. Modifying
 * and deleting find the target row by every column read from the list, limited to one row by ROWS
 * 1. The counter goes up on insert, down on a successful delete and to 0 on clearing; modifying
 * leaves it alone.
 */
#include "notebook/Agenda.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"

#include <QSqlQuery>

namespace tomeo {

namespace {

// anchoNombre is the length the name is cut to. The three flags say whether the table has the
// AUTOR, EDITORIAL and TEMA columns.
struct DescriptorAgenda
{
    const char *tabla, *nombre, *texto, *contador, *orden;
    int anchoNombre;
    bool autor, editorial, tema;
};

const DescriptorAgenda &desc(ListaAgenda l)
{
    // Indexed by the enumerator's integer value, so the rows must follow ListaAgenda's order. The
    // two arrays in tipoMensajeAgenda depend on the same order.
    static const DescriptorAgenda d[] = {
        {"LIBAGENDA", "NOMTITULO", "COMENT", "N_NUMLIBAGENDA", "ITEMINDEXORDLIBAGE", 60, true, true, true},
        {"AUTAGENDA", "NOMAUTOR", "COMENT", "N_NUMAUTAGENDA", "ITEMINDEXORDAUTAGE", 40, false, false, true},
        {"TEMAGENDA", "NOMTEMA", "COMENT", "N_NUMTEMAGENDA", "ITEMINDEXORDTEMAGE", 45, false, false, false},
        {"PERAGENDA", "NOMASUNTO", "NOTAS", "N_NUMPERAGENDA", "ITEMINDEXORDPERAGE", 60, false, false, false},
    };
    return d[static_cast<int>(l)];
}

QString L(const char *s) { return QString::fromLatin1(s); }

// Texts are stored empty, never null.
QVariant texto(const QString &s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

// The columns written from typed data, with their values.
void columnasDatos(ListaAgenda l, const DatosAgenda &d, QStringList *cols, QVariantList *vals)
{
    // Columns and values are appended in matching positions, and NUMERO is never written. F_ALTA
    // is the given date at midnight, or today's date when the given date is invalid.
    const DescriptorAgenda &x = desc(l);
    *cols << L(x.nombre) << QStringLiteral("F_ALTA") << L(x.texto);
    *vals << texto(d.nombre) << QVariant(QDateTime(d.fecha.isValid() ? d.fecha : hoy().date(), QTime(0, 0))) << texto(d.texto);
    // For example, books add AUTOR, EDITORIAL and TEMA, authors add only TEMA, and subjects and
    // personal notes add none.
    if (x.autor) {
        *cols << QStringLiteral("AUTOR");
        *vals << texto(d.autor);
    }
    if (x.editorial) {
        *cols << QStringLiteral("EDITORIAL");
        *vals << texto(d.editorial);
    }
    if (x.tema) {
        *cols << QStringLiteral("TEMA");
        *vals << texto(d.tema);
    }
}

// "col = ? AND …" naming one row by its whole content.
QString dondeFila(ListaAgenda l, const FilaLeidaAgenda &fila, QVariantList *vals)
{
    // Values are matched to columns by position in columnasAgenda order, and a missing value
    // counts as null. Nulls use IS NULL because "= ?" with a null matches no row. Only non-null
    // values are appended, after any already in vals, so in modificarAgenda the SET values come
    // first. Example: "NUMERO IS NULL AND NOMTITULO = ? AND …".
    const QStringList cols = columnasAgenda(l);
    QStringList partes;
    for (int i = 0; i < cols.size(); ++i) {
        const QVariant v = fila.valores.value(i);
        if (v.isNull()) {
            partes << cols.at(i) + QStringLiteral(" IS NULL");
        } else {
            partes << cols.at(i) + QStringLiteral(" = ?");
            *vals << v;
        }
    }
    return partes.join(QStringLiteral(" AND "));
}

void sumarContador(Connection &c, ListaAgenda l, int delta)
{
    moverContador(c, QStringLiteral("LIBGEN"), L(desc(l).contador), delta);
}

} // namespace

// Personal notes allow 255 characters; the comment of the other three lists allows 150.
int maxTextoAgenda(ListaAgenda l) { return l == ListaAgenda::Personal ? kMaxNotasAgenda : kMaxComentAgenda; }
QString tablaAgenda(ListaAgenda l) { return L(desc(l).tabla); }
QString columnaNombreAgenda(ListaAgenda l) { return L(desc(l).nombre); }
QString columnaTextoAgenda(ListaAgenda l) { return L(desc(l).texto); }
QString contadorAgendaColumna(ListaAgenda l) { return L(desc(l).contador); }
QString ordenAgendaColumna(ListaAgenda l) { return L(desc(l).orden); }

// NUMERO first, then name, F_ALTA and text, then the optional columns. filaActualAgenda and
// dondeFila both rely on this order.
QStringList columnasAgenda(ListaAgenda l)
{
    const DescriptorAgenda &x = desc(l);
    QStringList c{QStringLiteral("NUMERO"), L(x.nombre), QStringLiteral("F_ALTA"), L(x.texto)};
    if (x.autor)
        c << QStringLiteral("AUTOR");
    if (x.editorial)
        c << QStringLiteral("EDITORIAL");
    if (x.tema)
        c << QStringLiteral("TEMA");
    return c;
}

// An inactive or empty list gives an empty row, which borrarAgenda then refuses.
FilaLeidaAgenda filaActualAgenda(ListaAgenda l, Dataset &lista)
{
    FilaLeidaAgenda f;
    if (!lista.isActive() || lista.isEmpty())
        return f;
    for (const QString &col : columnasAgenda(l))
        f.valores << lista.value(col);
    return f;
}

DatosAgenda normalizarAgenda(ListaAgenda l, const DatosAgenda &d)
{
    DatosAgenda n = d;
    // The name is cut to the list's width: 60 for books, 40 for authors, 45 for subjects and 60
    // for personal notes. Fields the list lacks are normalised too but never written.
    n.nombre = cortarAncho(NormalizarNombre(d.nombre), desc(l).anchoNombre);
    n.autor = cortarAncho(NormalizarNombre(d.autor), 40);
    n.editorial = cortarAncho(NormalizarNombre(d.editorial), 40);
    n.tema = cortarAncho(NormalizarNombre(d.tema), 45);
    n.texto = cortarAncho(NormalizarNombre(d.texto), maxTextoAgenda(l));
    return n;
}

FalloAgenda comprobarAgenda(ListaAgenda l, const DatosAgenda &d, const QDate &hoyDia)
{
    // The order of the checks decides which reason wins. A personal note with both name and notes
    // empty gives NotasVacias. A date counts as future only when it is valid, since an invalid
    // date means today.
    if (l == ListaAgenda::Personal && d.texto.isEmpty())
        return FalloAgenda::NotasVacias;
    if (d.nombre.isEmpty())
        return FalloAgenda::NombreVacio;
    if (d.fecha.isValid() && d.fecha > hoyDia)
        return FalloAgenda::FechaFutura;
    return FalloAgenda::Ninguno;
}

// Example: authors with NombreVacio give "AutorAge", and with NombreRepetido give "AutoresAge".
// NotasVacias has its own kind.
QString tipoMensajeAgenda(ListaAgenda l, FalloAgenda f)
{
    if (f == FalloAgenda::NotasVacias)
        return QStringLiteral("PersonalNotasAge");
    if (f == FalloAgenda::NombreRepetido) {
        static const char *const r[] = {"LibrosAge", "AutoresAge", "TemaAge", "AsuntoAge"};
        return L(r[static_cast<int>(l)]);
    }
    static const char *const v[] = {"LibrosAge", "AutorAge", "TemaAge", "PersonalAge"};
    return L(v[static_cast<int>(l)]);
}

int contadorAgenda(Catalogue &cat, ListaAgenda l)
{
    ReadScope rs(cat.conexion());
    QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT %1 FROM LIBGEN").arg(L(desc(l).contador)));
    // Reads the counter from the first LIBGEN row; with no row it returns 0.
    return q.next() ? q.value(0).toInt() : 0;
}

bool nombreEnAgenda(Catalogue &cat, ListaAgenda l, const QString &nombre)
{
    ReadScope rs(cat.conexion());
    // FIRST 1 stops at the first row with exactly this name.
    QSqlQuery q = ejecutarSql(cat.conexion(),
                              QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = ?").arg(L(desc(l).tabla), L(desc(l).nombre)), {nombre});
    return q.next();
}

FalloAgenda anadirAgenda(Catalogue &cat, ListaAgenda l, const DatosAgenda &datos)
{
    const DatosAgenda d = normalizarAgenda(l, datos);
    const FalloAgenda f = comprobarAgenda(l, d, hoy().date());
    // Nothing is written when the check fails. Adding never checks the name for repeats.
    if (f != FalloAgenda::Ninguno)
        return f;
    Connection &c = cat.conexion();
    enOperacion(c, [&] {
        QStringList cols;
        QVariantList vals;
        columnasDatos(l, d, &cols, &vals);
        // The VALUES list holds one "?" per column, in the order columnasDatos produced.
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(L(desc(l).tabla), cols.join(QLatin1Char(',')), QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                    vals);
        sumarContador(c, l, 1);
    });
    setCatalogoCambiado(true);
    return FalloAgenda::Ninguno;
}

FalloAgenda modificarAgenda(Catalogue &cat, ListaAgenda l, const FilaLeidaAgenda &fila, const DatosAgenda &datos, bool *encontrada)
{
    // Set true at once, so a refusal leaves *encontrada true; only a missing row sets it false.
    if (encontrada)
        *encontrada = true;
    const DatosAgenda d = normalizarAgenda(l, datos);
    // The row's old name is column 1 of columnasAgenda, trimmed before it is compared.
    const QString anterior = fila.valores.value(1).toString().trimmed();
    FalloAgenda f = comprobarAgenda(l, d, hoy().date());
    Connection &c = cat.conexion();
    bool hecho = false;
    enOperacion(c, [&] {
        // The name is checked in the same transaction that writes it.
        if (d.nombre != anterior && !d.nombre.isEmpty() && nombreEnAgenda(cat, l, d.nombre))
            f = FalloAgenda::NombreRepetido;
        // When refused, the lambda returns without writing and the function returns the reason.
        if (f != FalloAgenda::Ninguno)
            return;
        QStringList cols;
        QVariantList vals;
        columnasDatos(l, d, &cols, &vals);
        // Each column becomes "col = ?". The WHERE values are then appended after the SET values,
        // so the placeholders line up.
        for (QString &col : cols)
            col += QStringLiteral(" = ?");
        const QString donde = dondeFila(l, fila, &vals);
        // ROWS 1 touches only one of several identical rows. No affected row means the row is
        // gone: Ninguno is returned with encontrada false, and the flag stays as it was.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 WHERE %3 ROWS 1").arg(L(desc(l).tabla), cols.join(QLatin1Char(',')), donde), vals);
        hecho = q.numRowsAffected() > 0; // the counter stays: the row count is the same
    });
    if (f != FalloAgenda::Ninguno)
        return f;
    if (encontrada)
        *encontrada = hecho;
    if (hecho)
        setCatalogoCambiado(true);
    return FalloAgenda::Ninguno;
}

bool borrarAgenda(Catalogue &cat, ListaAgenda l, const FilaLeidaAgenda &fila)
{
    // An empty row returns false without touching the database.
    if (fila.vacia())
        return false;
    Connection &c = cat.conexion();
    bool hecho = false;
    enOperacion(c, [&] {
        QVariantList vals;
        const QString donde = dondeFila(l, fila, &vals);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("DELETE FROM %1 WHERE %2 ROWS 1").arg(L(desc(l).tabla), donde), vals);
        hecho = q.numRowsAffected() > 0;
        // The counter goes down only when a row was really deleted.
        if (hecho)
            sumarContador(c, l, -1);
    });
    if (hecho)
        setCatalogoCambiado(true);
    return hecho;
}

void borrarTodoAgenda(Catalogue &cat, ListaAgenda l)
{
    Connection &c = cat.conexion();
    // Deletes and zeroes the counter unconditionally, and the flag is raised even when the list
    // was already empty.
    enOperacion(c, [&] {
        ejecutarSql(c, QStringLiteral("DELETE FROM %1").arg(L(desc(l).tabla)));
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = 0").arg(L(desc(l).contador)));
    });
    setCatalogoCambiado(true);
}

int leerOrdenAgenda(Catalogue &cat, ListaAgenda l)
{
    ReadScope rs(cat.conexion());
    QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT %1 FROM SETTINGS").arg(L(desc(l).orden)));
    const int o = q.next() ? q.value(0).toInt() : 0;
    // A stored order outside 0 to ordenesAgenda(l) - 1 reads as 0, like a missing SETTINGS row.
    return o >= 0 && o < ordenesAgenda(l) ? o : 0;
}

void guardarOrdenAgenda(Catalogue &cat, ListaAgenda l, int orden)
{
    // Clamped the same way as on reading, so a stored order is always one the list has.
    const int o = orden >= 0 && orden < ordenesAgenda(l) ? orden : 0;
    Connection &c = cat.conexion();
    enOperacion(c, [&] { ejecutarSql(c, QStringLiteral("UPDATE SETTINGS SET %1 = ?").arg(L(desc(l).orden)), {o}); });
    setCatalogoCambiado(true);
}

} // namespace tomeo
