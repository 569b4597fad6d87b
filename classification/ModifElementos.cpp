/*
 * Renames an element or changes its date of entry, and deletes an element that no title names. The
 * Kind table supplies the per-kind columns that the descriptor lacks. modificarElemento cuts the
 * typed name as an add would, then reads the row inside enOperacion. It decides whether there is a
 * rename and whether the date changed, and writes only what differs. A rename reaches the
 * element's row, the kind's summary columns and every title storing the old name. borrarElemento
 * counts titles from the rows. Only with none does it record history, raise LIBGEN's deletion
 * count, delete the row and free its number. Both set the catalogue flag only when something was
 * written.
 */
#include "classification/ModifElementos.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "search/BusquedaAvanzada.h"
#include "statistics/Estadisticas.h"

#include <QLocale>
#include <QSqlQuery>
#include <stdexcept>

namespace tomeo {

namespace {

// What the two operations write that the kinds' table does not hold.
struct Kind
{
    TipoElemento tipo;
    const char *anterior;         // the element's previous-name column
    const char *resumenNombres[4]; // summary columns naming an element: most, fewest titles, oldest, newest
    const char *borrados;         // LIBGEN's count of deletions
    const char *historialNombre;  // name column of the history table
    const char *accionCas, *accionIng; // last action of a modification, before the date
};

// One entry for each of the four kinds. kind() throws for any other.
const Kind kKinds[] = {
    {TipoElemento::Temas, "NOMTEMAANT",
     {"C_TEMASWITHMORETIT", "C_TEMASWITHLESSTIT", "C_TEMAMASANTIGUO", "C_TEMAMASRECIENTE"}, "N_NUMTEMBORRADOS", "NOMTEMA",
     "Modificación de datos. Se han realizado cambios en los datos del tema el ",
     "Modification of data. Changes have been made in the data of the subject the "},
    {TipoElemento::Colecciones, "NOMCOLANT",
     {"C_COLWITHMORETIT", "C_COLWITHLESSTIT", "C_COLMASANTIGUO", "C_COLMASRECIENTE"}, "N_NUMCOLBORRADOS", "NOMCOL",
     "Modificación de datos. Se han realizado cambios en los datos de la colección el ",
     "Modification of data. Changes have been made in the data of the collection the "},
    {TipoElemento::Clasificaciones, "NOMCLAANT",
     {"C_CLAWITHMORETIT", "C_CLAWITHLESSTIT", "C_CLAMASANTIGUO", "C_CLAMASRECIENTE"}, "N_NUMCLABORRADOS", "NOMCLA",
     "Modificación de datos. Se han realizado cambios en los datos de la clasificación el ",
     "Modification of data. Changes have been made in the data of the classification the "},
    {TipoElemento::Grupos, "NOMGRUANT",
     {"C_GRUWITHMORETIT", "C_GRUWITHLESSTIT", "C_GRUMASANTIGUO", "C_GRUMASRECIENTE"}, "N_NUMGRUBORRADOS", "NOMGRU",
     "Modificación de datos. Se han realizado cambios en los datos del grupo el ",
     "Modification of data. Changes have been made in the data of the group the "},
};

// Linear search. An unknown kind throws std::invalid_argument before any read.
const Kind &kind(TipoElemento t)
{
    for (const Kind &k : kKinds)
        if (k.tipo == t)
            return k;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

QString L(const char *s) { return QString::fromUtf8(s); }

// Dates not later than this one are no date of entry.
const QDate kSinFecha(1901, 1, 2);
// Worked example: an invalid date, 1901-01-01 or 1901-01-02 counts as no date, while 1901-01-03 is
// a date.
bool conFecha(const QDate &d) { return d.isValid() && d > kSinFecha; }

// numero stays 0 when no row exists, and callers test that. A null F_ALTA gives an invalid date,
// and a null count gives 0.
ElementoAModificar leer(Connection &c, const DescriptorElemento &d, int numero)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, F_ALTA, COALESCE(NUMEROTOTTIT, 0) FROM %2 WHERE %3 = ?")
                                     .arg(L(d.columnaNombre), L(d.tabla), L(d.columnaNumero)),
                              {numero});
    ElementoAModificar e;
    if (q.next()) {
        e.numero = numero;
        e.nombre = q.value(0).toString();
        e.fechaAlta = q.value(1).isNull() ? QDate() : q.value(1).toDateTime().date();
        e.titulos = q.value(2).toInt();
    }
    return e;
}

// AUXGEN's last action (through its dataset, which the main window shows), copied into the element's row.
void ultimaAccion(Catalogue &cat, const Kind &k, const DescriptorElemento &d, int numero)
{
    // Unlike the assignment texts, these fixed labels name no element, and the row's F_UCONT
    // receives hoy().
    const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString labelCas = QStringLiteral("Ultima acción: Modificación de datos");
    const QString labelIng = QStringLiteral("Last action: Modification of data");
    const QString textoCas = cortarAncho(L(k.accionCas) + fecha, 255);
    const QString textoIng = cortarAncho(L(k.accionIng) + fecha, 255);
    Dataset &aux = altas::fila(cat.DMMain->T_AUXGEN);
    aux.edit();
    aux.fieldByName("C_LABELUCONTCAS").setAsString(labelCas);
    aux.fieldByName("C_LABELUCONTING").setAsString(labelIng);
    aux.fieldByName("C_UCONTCAS").setAsString(textoCas);
    aux.fieldByName("C_UCONTING").setAsString(textoIng);
    aux.post();
    ejecutarSql(cat.conexion(),
                QStringLiteral("UPDATE %1 SET LABELLASTCONTCAS = ?, LABELLASTCONTING = ?, LASTCONTCAS = ?, LASTCONTING = ?, "
                               "F_UCONT = ? WHERE %2 = ?")
                    .arg(L(d.tabla), L(d.columnaNumero)),
                {labelCas, labelIng, textoCas, textoIng, hoy(), numero});
}

// The datasets that show the kind's rows read them again.
void releerKind(Catalogue &cat, TipoElemento t)
{
    // Without the DMTemColCla module there is nothing to reread. The kind was already accepted by
    // kind(), so it maps to an element kind.
    if (!cat.DMTemColCla)
        return;
    const ElementDatasets &e = cat.DMTemColCla->of(*elementKindDe(t));
    altas::releer({e.table, e.gen, e.freed});
}

} // namespace

// kind(t) is called only so that other kinds throw. The read runs inside a ReadScope.
ElementoAModificar leerElementoAModificar(Catalogue &cat, TipoElemento t, int numero)
{
    kind(t);
    Connection &c = cat.conexion();
    ReadScope rs(c);
    return leer(c, descriptor(t), numero);
}

ResultadoModificacion modificarElemento(Catalogue &cat, TipoElemento t, int numero, const QString &tecleado,
                                        const QDate &fechaAlta)
{
    const Kind &k = kind(t);
    const DescriptorElemento &d = descriptor(t);
    Connection &c = cat.conexion();
    // A future date is refused before anything is read. An invalid date means the date is kept.
    if (fechaAlta.isValid() && fechaAlta > QDate::currentDate())
        throw OperacionRechazada(Motivo::FechaAltaFutura);
    ResultadoModificacion r;
    // Checked as it would be stored: the name cut where the narrowest column cuts it.
    r.nombre = altas::nombreGuardable(tecleado, anchoNombreElemento(cat, t));
    enOperacion(c, [&] {
        const ElementoAModificar e = leer(c, d, numero);
        // numero 0 from leer means the row is gone since the window read it.
        if (e.numero == 0)
            throw OperacionRechazada(Motivo::ElementoYaNoEsta);
        r.anterior = e.nombre;
        // r.anterior is already set, so an empty name still reports the current one.
        if (r.nombre.isEmpty()) {
            r.estado = EstadoModificacion::Vacio;
            return;
        }
        // Letter case counts: "poesía" to "Poesía" is a rename.
        r.renombrado = r.nombre != e.nombre;
        // Duplicates are checked only on a rename, so saving an unchanged name never clashes with
        // its own row. Clearing renombrado keeps the result from reporting a rename that was not
        // written.
        if (r.renombrado && altas::existe(c, L(d.tabla), {L(d.columnaNombre)}, r.nombre)) {
            r.estado = EstadoModificacion::Repetido;
            r.renombrado = false;
            return;
        }
        // Worked example with a stored valid date D: an invalid fechaAlta keeps D, with no change.
        // A fechaAlta of 1900-05-01 gives no date, a change. Any later valid date other than D is
        // a change.
        const QDate vieja = conFecha(e.fechaAlta) ? e.fechaAlta : QDate();
        const QDate nueva = !fechaAlta.isValid() ? vieja : conFecha(fechaAlta) ? fechaAlta : QDate();
        r.fechaCambiada = nueva != vieja;
        // Nothing differs: the operation ends without writing, and estado keeps its initial value.
        if (!r.renombrado && !r.fechaCambiada)
            return;

        if (r.renombrado) {
            // The old name moves to the previous-name column in the same statement that stores the
            // new one.
            ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                               .arg(L(d.tabla), L(k.anterior), L(d.columnaNombre), L(d.columnaNumero)),
                        {e.nombre, r.nombre, numero});
            QStringList sets;
            QVariantList valores;
            // Each of the four summary columns is replaced only where it names the old element.
            // Two values are bound per column, in column order.
            for (const char *col : k.resumenNombres) {
                sets << QStringLiteral("%1 = CASE WHEN %1 = ? THEN ? ELSE %1 END").arg(L(col));
                valores << e.nombre << r.nombre;
            }
            ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2").arg(L(d.resumen), sets.join(QStringLiteral(", "))), valores);
            // Every title that names it, whatever the element's count says.
            QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 = ? WHERE %1 = ?").arg(L(d.enTitulo)),
                                      {r.nombre, e.nombre});
            // This is the number of title rows rewritten. Books are announced only when at least
            // one changed.
            r.titulosRenombrados = q.numRowsAffected();
            if (r.titulosRenombrados > 0)
                anunciarCambio(c, TipoElemento::Libros);
        }
        if (r.fechaCambiada) {
            // The previous date is kept only when there was one.
            ejecutarSql(c, QStringLiteral("UPDATE %1 SET F_ALTA = ?%2 WHERE %3 = ?")
                               .arg(L(d.tabla), vieja.isValid() ? QStringLiteral(", F_ALTAANT = ?") : QString(), L(d.columnaNumero)),
                        vieja.isValid() ? QVariantList{valorFecha(nueva), valorFecha(vieja), numero}
                                        : QVariantList{valorFecha(nueva), numero});
        }
        // Every saved change writes the last action, whether it was a rename, a date change or
        // both.
        ultimaAccion(cat, k, d, numero);
        // The most and fewest titles, oldest and newest follow the dates.
        if (r.fechaCambiada)
            RecalcularDatosElementos(cat, t);
        anunciarCambio(c, t, numero);
        // The kind's table, counter and freed-number datasets are reread after the writes.
        releerKind(cat, t);
        r.estado = EstadoModificacion::Grabado;
    });
    // The flag is set only when the result reports the change as saved.
    if (r.grabado())
        setCatalogoCambiado(true);
    return r;
}

// Deletion is refused, with borrado false, while any title row names the element.
ResultadoBorradoElemento borrarElemento(Catalogue &cat, TipoElemento t, int numero)
{
    const Kind &k = kind(t);
    const DescriptorElemento &d = descriptor(t);
    Connection &c = cat.conexion();
    ResultadoBorradoElemento r;
    enOperacion(c, [&] {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, F_ALTA FROM %2 WHERE %3 = ?")
                                         .arg(L(d.columnaNombre), L(d.tabla), L(d.columnaNumero)),
                                  {numero});
        if (!q.next())
            throw OperacionRechazada(Motivo::ElementoYaNoEsta);
        r.nombre = q.value(0).toString();
        const QVariant alta = q.value(1);
        // Each query is finished before the next statement runs on the same connection.
        q.finish();
        // The rows decide, not the stored count.
        QSqlQuery n = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE %1 = ?").arg(L(d.enTitulo)), {r.nombre});
        r.titulos = n.next() ? n.value(0).toInt() : 0;
        n.finish();
        // Titles still name it: the function returns with r.titulos set and nothing written.
        if (r.titulos > 0)
            return;
        // The history row keeps the name, the F_ALTA value exactly as read (null included) and
        // today as the deletion date.
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2, F_ALTA, F_ELIMINACION) VALUES (?, ?, ?)").arg(L(d.historial), L(k.historialNombre)),
                    {r.nombre, alta, hoy()});
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = COALESCE(%1, 0) + 1").arg(L(k.borrados)));
        ejecutarSql(c, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(L(d.tabla), L(d.columnaNumero)), {numero});
        // RDB$DATABASE supplies exactly one row to select from. The cast fixes the parameter's
        // type, and NOT EXISTS keeps a number from being freed twice. The number is bound twice,
        // once per placeholder.
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2) SELECT CAST(? AS INTEGER) FROM RDB$DATABASE "
                                      "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)")
                           .arg(L(d.tablaLibres), L(d.columnaLibres)),
                    {numero, numero});
        // Also sets the kind's total.
        RecalcularDatosElementos(cat, t);
        anunciarCambio(c, t, numero);
        releerKind(cat, t);
        // LIBGEN and the kind's history table are reread. Either is passed as nullptr when its
        // module is absent.
        altas::releer({cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->T_LIBGEN : nullptr,
                       cat.DMBorrados ? cat.DMBorrados->tabla(L(d.historial)) : nullptr});
        r.borrado = true;
    });
    // The flag is set only when the row was actually deleted.
    if (r.borrado)
        setCatalogoCambiado(true);
    return r;
}

} // namespace tomeo
