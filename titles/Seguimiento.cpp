/*
 * Reads and saves the reading record of a title, and the notes of the other kinds of element.
 * leerFila reads the TITULOS row. grabarSeguimiento works out the row's new state from it and
 * compares the two. It then moves the LIBGEN counters through sumarLibgen and cambiarCalificacion,
 * gathers every column assignment in a Cambios, and edits the AUXGEN row. Last come one UPDATE of
 * TITULOS and the library percentages, all inside one enOperacion. The element functions reach
 * each table through descriptor(tipo) and compare names in code, so only a row with exactly that
 * name counts.
 */
#include "titles/Seguimiento.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "statistics/Estadisticas.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace tomeo {

namespace {

// LIBGEN's count and percentage of each grade 0-7.
const std::pair<const char *, const char *> kGrados[8] = {
    {"N_OBRAMAESTRA", "N_PORCOBRAMAESTRA"}, {"N_EXCELENTE", "N_PORCEXCELENTE"},
    {"N_BUENO", "N_PORCBUENO"},             {"N_INTERESANTE", "N_PORCINTERESANTE"},
    {"N_REGULAR", "N_PORCREGULAR"},         {"N_MEDIOCRE", "N_PORCMEDIOCRE"},
    {"N_MALO", "N_PORCMALO"},               {"N_INDIFERENTE", "N_PORCINDIFERENTE"},
};

// Width of TITULOS.NOMCALIF<L>, narrower than the names of CALIFICACIONES.
constexpr int kAnchoNombreCalif = 12;

QString L(const char *s) { return QString::fromUtf8(s); }

// Only 0-7 are grades; kSinCalificacion (8), and any other stored value, counts as no rating.
bool esGrado(int i) { return i >= 0 && i < kSinCalificacion; }

// A LIBGEN count one up or down, never below 0.
void sumarLibgen(Connection &c, const char *col, int delta)
{
    moverContador(c, QStringLiteral("LIBGEN"), L(col), delta);
}

// The TITULOS columns that leerSeguimiento and grabarSeguimiento need. calificacion stays
// kSinCalificacion when ITEMINDEXCALIF is null.
struct FilaTitulo
{
    QString nombre;
    bool contenedor = false;
    int calificacion = kSinCalificacion;
    QString leidoCas, leidoIng, califCas, califIng, notas;
    QDate empezado, terminado;
};

FilaTitulo leerFila(Connection &c, int numTit)
{
    QSqlQuery q = ejecutarSql(c,
                              QStringLiteral("SELECT NOMTIT, ISCONTE, ITEMINDEXCALIF, LEIDOCAS, LEIDOING, NOMCALIFCAS, "
                                             "NOMCALIFING, NOTAS, F_EMPEZADO, F_TERMINADO FROM TITULOS WHERE NUMTIT = ?"),
                              {numTit});
    // A missing row is refused as a title that is no longer there, before anything is written.
    if (!q.next())
        throw OperacionRechazada(Motivo::TituloYaNoEsta);
    FilaTitulo f;
    f.nombre = q.value(0).toString();
    // Any ISCONTE other than exactly "No", an empty or null one included, makes the title a
    // container.
    f.contenedor = q.value(1).toString() != QLatin1String("No");
    f.calificacion = q.value(2).isNull() ? kSinCalificacion : q.value(2).toInt();
    f.leidoCas = q.value(3).toString();
    f.leidoIng = q.value(4).toString();
    f.califCas = q.value(5).toString();
    f.califIng = q.value(6).toString();
    f.notas = q.value(7).toString();
    f.empezado = fechaGuardada(q.value(8));
    f.terminado = fechaGuardada(q.value(9));
    return f;
}

// The seven names of a grade, cut to the title's columns.
std::array<QString, 7> nombresGrado(Connection &c, int grado)
{
    QStringList cols;
    for (const char *suf : kSufijos)
        cols << QStringLiteral("NOMCAL") + L(suf);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM CALIFICACIONES WHERE NUMCALIFICACION = ?").arg(cols.join(QLatin1Char(','))),
                              {grado});
    // A grade with no CALIFICACIONES row is refused, and the caller writes nothing.
    if (!q.next())
        throw OperacionRechazada(Motivo::CalificacionNoEsta);
    std::array<QString, 7> r;
    for (int i = 0; i < 7; ++i)
        r[i] = cortarAncho(q.value(i).toString(), kAnchoNombreCalif);
    return r;
}

// The columns an UPDATE sets, with their values bound in order.
struct Cambios
{
    QStringList columnas;
    QVariantList valores;
    void poner(const QString &col, const QVariant &v)
    {
        columnas << col + QStringLiteral(" = ?");
        // A null text would be bound as NULL: texts are stored empty instead.
        valores << (v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QStringLiteral("")) : v);
    }
    // The column is grupo + suffix + sufijoFinal, for example "HASNOTAS" + suffix + "ANT" for the
    // previous flags.
    void palabras(const char *grupo, const char *sufijoFinal, const std::array<QString, 7> &w)
    {
        for (int i = 0; i < 7; ++i)
            poner(L(grupo) + L(kSufijos[i]) + L(sufijoFinal), w[i]);
    }
};

} // namespace

// Indexes kGrados directly, so grado must be 0-7.
const char *cuentaDeGrado(int grado) { return kGrados[grado].first; }

std::array<QString, 7> nombresDeGrado(Catalogue &cat, int grado) { return nombresGrado(cat.conexion(), grado); }

ComprobacionFechas comprobarFechasSeguimiento(const QDate &empezado, const QDate &terminado, const QDate &hoy)
{
    ComprobacionFechas r;
    // An empty date is never in the future, and it never takes part in the order check.
    const bool hayEmp = !esFechaVacia(empezado), hayTer = !esFechaVacia(terminado);
    r.empezadoFuturo = hayEmp && empezado > hoy;
    r.terminadoFuturo = hayTer && terminado > hoy;
    r.terminadoAntes = !r.empezadoFuturo && !r.terminadoFuturo && hayEmp && hayTer && empezado > terminado;
    return r;
}

EstadoSeguimiento leerSeguimiento(Catalogue &cat, int numTit)
{
    Connection &c = cat.conexion();
    ReadScope rs(c);
    const FilaTitulo f = leerFila(c, numTit);
    EstadoSeguimiento e;
    e.titulo = f.nombre;
    e.contenedor = f.contenedor;
    // Read only when LEIDOCAS is exactly the first "yes" word; an empty or other value reads as
    // unread.
    e.leido = f.leidoCas == palabrasSi()[0];
    e.calificacion = esGrado(f.calificacion) ? f.calificacion : kSinCalificacion;
    e.empezado = f.empezado;
    e.terminado = f.terminado;
    e.notas = f.notas;
    return e;
}

void cambiarCalificacion(Catalogue &cat, int antes, int despues)
{
    // The same grade before and after leaves its count as it is.
    if (antes == despues)
        return;
    Connection &c = cat.conexion();
    enOperacion(c, [&] {
        // The old grade goes one down first, then the new one goes one up. A side that is not a
        // grade is skipped, so 8 → 3 only raises grade 3.
        for (const auto &[grado, delta] : {std::pair{antes, -1}, std::pair{despues, +1}}) {
            if (!esGrado(grado))
                continue;
            const auto &[cuenta, porc] = kGrados[grado];
            QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COALESCE(N_TOTTIT, 0), COALESCE(%1, 0) FROM LIBGEN").arg(L(cuenta)));
            if (!q.next())
                throw DatabaseError(QStringLiteral("LIBGEN could not be read"));
            const int total = q.value(0).toInt();
            // When N_TOTTIT is below 1, both the count and the percentage are written as 0.
            // Example: total 40, count 5, delta +1 gives n = 6 and porcentaje(6, 40).
            const int n = total < 1 ? 0 : std::max(q.value(1).toInt() + delta, 0);
            ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = ?, %2 = ?").arg(L(cuenta), L(porc)),
                        {n, total < 1 ? 0.0 : porcentaje(n, total)});
            // The ratings table counts the same titles.
            ejecutarSql(c, QStringLiteral("UPDATE CALIFICACIONES SET NUMTOTVOL = CASE WHEN COALESCE(NUMTOTVOL, 0) + ? < 0 "
                                          "THEN 0 ELSE COALESCE(NUMTOTVOL, 0) + ? END WHERE NUMCALIFICACION = ?"),
                        {delta, delta, grado});
        }
    });
}

bool grabarSeguimiento(Catalogue &cat, int numTit, const DatosSeguimiento &datos)
{
    // Grades outside 0-8 are refused before the row is read.
    if (!esGrado(datos.calificacion) && datos.calificacion != kSinCalificacion)
        throw OperacionRechazada(Motivo::NoEsCalificacion);
    // The end date is checked only when the title is marked read. The checks run before the
    // operation, but they are enforced only for a title that is not a container.
    const ComprobacionFechas fechas =
        comprobarFechasSeguimiento(datos.empezado, datos.leido ? datos.terminado : QDate(), QDate::currentDate());
    Connection &c = cat.conexion();
    bool cambio = false;
    enOperacion(c, [&] {
        const FilaTitulo f = leerFila(c, numTit);
        // A container keeps its dates: only its notes are edited.
        if (!f.contenedor && !fechas.valida())
            throw OperacionRechazada(Motivo::FechasLectura);
        const bool leidoAntes = f.leidoCas == palabrasSi()[0];
        // When LEIDOCAS is neither word (for example empty), both flags are false. Marking it read
        // then counts as a change, yet neither the read nor the unread count moves.
        const bool noLeidoAntes = f.leidoCas == palabrasNo()[0];
        const int a = esGrado(f.calificacion) ? f.calificacion : kSinCalificacion;
        const bool teniaCalif = esGrado(a);
        // Notes are cut before the comparison, so long notes whose first 255 characters match the
        // stored ones do not count as a change.
        const QString notas = cortarAncho(datos.notas, kMaxNotas);
        const bool teniaNotas = !f.notas.isEmpty();

        // The new state of the row.
        int b = a;
        // A container keeps its stored state. For any other title, marking it unread drops both
        // the grade and the end date.
        bool leido = leidoAntes;
        QDate empezado = f.empezado, terminado = f.terminado;
        if (!f.contenedor) {
            leido = datos.leido;
            b = leido ? datos.calificacion : kSinCalificacion;
            empezado = esFechaVacia(datos.empezado) ? QDate() : datos.empezado;
            terminado = leido && !esFechaVacia(datos.terminado) ? datos.terminado : QDate();
        }
        // With no grade every name is empty, so nombres[0] is an empty string. A rated title whose
        // stored name differs from the CALIFICACIONES name counts as changed even when the grade
        // is the same, and its names are rewritten.
        const std::array<QString, 7> nombres = esGrado(b) ? nombresGrado(c, b) : std::array<QString, 7>{};
        const bool cambiaLeido = !f.contenedor && (leido ? !leidoAntes : !noLeidoAntes);
        const bool cambiaCalif = b != a || nombres[0] != f.califCas;
        const bool cambiaNotas = notas != f.notas;
        cambio = cambiaLeido || cambiaCalif || cambiaNotas || empezado != f.empezado || terminado != f.terminado;
        // Nothing differs: the lambda returns before any write, and cambio stays false.
        if (!cambio)
            return;

        Cambios t;
        if (!f.contenedor) {
            // Read and unread count the titles; a rated title is counted under
            // its grade whatever its read flag says.
            if (leido && noLeidoAntes) {
                sumarLibgen(c, "N_LIBROSNOLEIDOS", -1);
                sumarLibgen(c, "N_LIBROSLEIDOS", +1);
            } else if (!leido && leidoAntes) {
                sumarLibgen(c, "N_LIBROSLEIDOS", -1);
                sumarLibgen(c, "N_LIBROSNOLEIDOS", +1);
            }
            if (b != a) {
                // Runs inside this operation. N_LIBROSWITHCALIF moves only when the title goes
                // between rated and unrated, not between two grades.
                cambiarCalificacion(cat, a, b);
                if (teniaCalif != esGrado(b))
                    sumarLibgen(c, "N_LIBROSWITHCALIF", esGrado(b) ? +1 : -1);
            }
            // A title with no rating is stored with ITEMINDEXCALIF 8.
            t.poner(QStringLiteral("ITEMINDEXCALIF"), b);
            t.palabras("NOMCALIF", "", nombres);
            t.palabras("LEIDO", "", leido ? palabrasSi() : palabrasNo());
            t.poner(QStringLiteral("F_EMPEZADO"), valorFecha(empezado));
            t.poner(QStringLiteral("F_TERMINADO"), valorFecha(terminado));
        }
        t.poner(QStringLiteral("NOTAS"), notas);
        t.palabras("HASNOTAS", "", notas.isEmpty() ? palabrasNo() : palabrasSi());
        // True only when notes appear or disappear. Example: stored notes with new empty notes
        // lower the count and store "yes" in the HASNOTAS…ANT columns.
        if (notas.isEmpty() == teniaNotas) {
            sumarLibgen(c, "N_LIBROSWITHNOTAS", teniaNotas ? -1 : +1);
            t.palabras("HASNOTAS", "ANT", teniaNotas ? palabrasSi() : palabrasNo());
        }

        // Previous values, of what changed.
        if (cambiaLeido) {
            t.poner(QStringLiteral("LEIDOCASANT"), f.leidoCas);
            t.poner(QStringLiteral("LEIDOINGANT"), f.leidoIng);
        }
        // The previous date is kept only when both the old and the new date exist and differ;
        // setting or clearing a date leaves the ANT column as it was.
        if (!esFechaVacia(f.empezado) && !esFechaVacia(empezado) && empezado != f.empezado)
            t.poner(QStringLiteral("F_EMPEZADOANT"), valorFecha(f.empezado));
        if (!esFechaVacia(f.terminado) && !esFechaVacia(terminado) && terminado != f.terminado)
            t.poner(QStringLiteral("F_TERMINADOANT"), valorFecha(f.terminado));
        if (nombres[0] != f.califCas) {
            t.poner(QStringLiteral("NOMCALIFCASANT"), f.califCas);
            t.poner(QStringLiteral("NOMCALIFINGANT"), f.califIng);
        }
        if (cambiaNotas)
            t.poner(QStringLiteral("NOTASANT"), f.notas);

        // The record as it was, and the last action, in AUXGEN; the title gets a copy.
        const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        const QString labelCas = QString::fromUtf8("Ultima acción: Cambios en seguimiento");
        const QString labelIng = QStringLiteral("Last action: Changes in pursuit");
        const QString textoCas = QStringLiteral("Se realizaron cambios en el seguimiento el ") + fecha;
        const QString textoIng = QStringLiteral("Changes were made in pursuit the ") + fecha;
        Dataset &aux = altas::fila(cat.DMMain->T_AUXGEN);
        // The AUXGEN row is edited and posted inside the operation, before the title's UPDATE.
        aux.edit();
        aux.fieldByName("C_CALIFCAS").setAsString(f.califCas);
        aux.fieldByName("C_CALIFING").setAsString(f.califIng);
        aux.fieldByName("C_LEIDOCAS").setAsString(f.leidoCas);
        aux.fieldByName("C_LEIDOING").setAsString(f.leidoIng);
        aux.fieldByName("C_LABELUCONTCAS").setAsString(labelCas);
        aux.fieldByName("C_LABELUCONTING").setAsString(labelIng);
        aux.fieldByName("C_UCONTCAS").setAsString(textoCas);
        aux.fieldByName("C_UCONTING").setAsString(textoIng);
        aux.post();
        t.poner(QStringLiteral("LABELLASTCONTCAS"), labelCas);
        t.poner(QStringLiteral("LABELLASTCONTING"), labelIng);
        t.poner(QStringLiteral("LASTCONTCAS"), textoCas);
        t.poner(QStringLiteral("LASTCONTING"), textoIng);
        t.poner(QStringLiteral("F_UCONT"), hoy());

        // numTit binds the WHERE placeholder, which follows every SET placeholder.
        t.valores << numTit;
        ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 WHERE NUMTIT = ?").arg(t.columnas.join(QStringLiteral(", "))),
                    t.valores);
        // Recalculated after every counter has moved, inside the same operation.
        RecalcularPorcentajesLibreria(cat);
        anunciarCambio(c, TipoElemento::Libros, numTit);
        altas::releer({cat.DMMain->T_AUXGEN, cat.DMTomeo ? cat.DMTomeo->T_CALIFICACIONES : nullptr});
    });
    // Reached only when the operation returned normally; a thrown error skips it.
    if (cambio)
        setCatalogoCambiado(true);
    return cambio;
}

QString notasElemento(Catalogue &cat, TipoElemento tipo, const QString &nombre)
{
    const DescriptorElemento &d = descriptor(tipo);
    Connection &c = cat.conexion();
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, NOTAS FROM %2 WHERE %1 = ?").arg(L(d.columnaNombre), L(d.tabla)),
                              {nombre});
    // The engine ignores trailing blanks in an equality: the name must match exactly.
    while (q.next())
        if (q.value(0).toString() == nombre)
            return q.value(1).toString();
    return {};
}

// Kinds without an element kind are refused before the database is touched.
int grabarNotasElemento(Catalogue &cat, TipoElemento tipo, const QString &nombre, const QString &notas)
{
    if (!elementKindDe(tipo))
        throw std::invalid_argument("not a subject, collection, classification, group, author or editorial");
    const DescriptorElemento &d = descriptor(tipo);
    Connection &c = cat.conexion();
    int numero = 0;
    enOperacion(c, [&] {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, %2, NOTAS FROM %3 WHERE %2 = ?")
                                         .arg(L(d.columnaNumero), L(d.columnaNombre), L(d.tabla)),
                                  {nombre});
        bool hay = false;
        QString antes;
        // The engine ignores trailing blanks in an equality: the name must match exactly.
        while (q.next())
            if (q.value(1).toString() == nombre) {
                hay = true;
                numero = q.value(0).toInt();
                antes = q.value(2).toString();
                break;
            }
        if (!hay)
            throw OperacionRechazada(Motivo::ElementoYaNoEsta);
        // The previous notes are kept even when the notes stay the same.
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET NOTASANT = ?, NOTAS = ?, F_UCONT = ? WHERE %2 = ?").arg(L(d.tabla), L(d.columnaNumero)),
                    {antes, cortarAncho(notas, kMaxNotas), hoy(), numero});
        anunciarCambio(c, tipo, numero);
    });
    // Set after every successful save, even when the notes did not change.
    setCatalogoCambiado(true);
    return numero;
}

} // namespace tomeo
