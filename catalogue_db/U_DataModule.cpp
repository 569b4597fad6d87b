/*
 * Builds the data module for authors and editorials. The constructor tags the Aut and Edi bundles
 * with their kinds, creates each table and query, stores the dataset pointers in the bundles,
 * attaches afterInsert hooks that number and blank new rows, and finally wires both bundles
 * through wireElementHooks so their cursor moves reach the two signals. The bundles must be
 * complete before that last step, since wireElementHooks receives the whole bundle.
 */
#include "catalogue_db/U_DataModule.h"
#include "catalogue_db/Helpers.h"

namespace tomeo {

TDMTomeo::TDMTomeo(Connection &c, QObject *parent) : DataModuleBase(c, QStringLiteral("DMTomeo"), parent)
{
    // Each bundle's kind and element are set before anything else so every later use of the bundle
    // sees them.
    Aut.kind = TipoElemento::Autores; Aut.element = ElementKind::Autor;
    Edi.kind = TipoElemento::Editoriales; Edi.element = ElementKind::Editorial;

    T_AUTGEN = table("T_AUTGEN", "AUTGEN");
    T_AUTORES = table("T_AUTORES", "AUTORES", {"NOMAUTOR", "NUMAUTOR"});
    Q_AUTORES = query("Q_AUTORES", "Select * From AUTORES;");
    T_AUTNUMBORRADOS = table("T_AUTNUMBORRADOS", "ASIGNNUMAUTBORRADOS", {"NUMAUTBORRADO"});
    T_AUTBUSAVATEXTOANT = table("T_AUTBUSAVATEXTOANT", "AUTBUSAVATEXTOANT", {"NOMTEX"});
    T_AUTBIBLIOGRAFIA = table("T_AUTBIBLIOGRAFIA", "AUTBIBLIOGRAFIA", {"NOMTIT", "NUMAUTOR"});
    // Bibliography rows follow the author under the cursor of the Q_AUTORES list, not the
    // T_AUTORES table.
    T_AUTBIBLIOGRAFIA->setMasterLink(Q_AUTORES, "NUMAUTOR", "NUMAUTOR");
    T_EDIGEN = table("T_EDIGEN", "EDIGEN");
    T_EDITORIALES = table("T_EDITORIALES", "EDITORIALES", {"NOMEDITOR", "NUMEDITOR"});
    Q_EDITORIALES = query("Q_EDITORIALES", "Select * From EDITORIALES;");
    T_EDINUMBORRADOS = table("T_EDINUMBORRADOS", "ASIGNNUMEDIBORRADOS", {"NUMEDIBORRADO"});
    T_EDIBUSAVATEXTOANT = table("T_EDIBUSAVATEXTOANT", "EDIBUSAVATEXTOANT", {"NOMTEX"});
    T_CALIFICACIONES = table("T_CALIFICACIONES", "CALIFICACIONES");
    // An author's titles query keeps only titles whose first author name is non-empty; the
    // editorial one keeps titles with a non-empty editorial.
    Q_AUTORESTITULOS = query("Q_AUTORESTITULOS", "Select * From TITULOS Where (NOMAUTOR1 <> '');");
    Q_EDITORIALESTITULOS = query("Q_EDITORIALESTITULOS", "Select * From TITULOS Where (EDITORIAL <> '');");
    Q_AUTORESPRINT = query("Q_AUTORESPRINT", "Select * From AUTORES;", false);
    Q_AUTORESTITULOSPRINT = query("Q_AUTORESTITULOSPRINT", "Select * From TITULOS Where (NOMAUTOR1 <> '');", false);
    Q_EDITORIALESPRINT = query("Q_EDITORIALESPRINT", "Select * From EDITORIALES;", false);
    Q_EDITORIALESTITULOSPRINT = query("Q_EDITORIALESTITULOSPRINT", "Select * From TITULOS Where (EDITORIAL <> '');", false);

    // Pointer fields are filled only after every dataset exists, so none of them is null when the
    // hooks are wired below.
    Aut.gen = T_AUTGEN; Aut.table = T_AUTORES; Aut.query = Q_AUTORES; Aut.freed = T_AUTNUMBORRADOS;
    Aut.searchTexts = T_AUTBUSAVATEXTOANT; Aut.titles = Q_AUTORESTITULOS; Aut.queryPrint = Q_AUTORESPRINT; Aut.titlesPrint = Q_AUTORESTITULOSPRINT;
    Edi.gen = T_EDIGEN; Edi.table = T_EDITORIALES; Edi.query = Q_EDITORIALES; Edi.freed = T_EDINUMBORRADOS;
    Edi.searchTexts = T_EDIBUSAVATEXTOANT; Edi.titles = Q_EDITORIALESTITULOS; Edi.queryPrint = Q_EDITORIALESPRINT; Edi.titlesPrint = Q_EDITORIALESTITULOSPRINT;

    T_AUTORES->afterInsert = [this](Dataset &ds) {
        // The author number comes from takeNumber with the author generator and the
        // deleted-author-numbers table; the remaining fields are then cleared.
        ds.fieldByName("NUMAUTOR").setAsInteger(takeNumber(TipoElemento::Autores, *T_AUTGEN, *T_AUTNUMBORRADOS));
        for (const char *f : {"NUMEROTOTTIT", "NUMEROTOTTITANT", "NUMEROTOTBIO", "NUMEROTOTBIOANT", "ANONAC", "ANOFAL"})
            ds.fieldByName(f).setAsInteger(0);
        for (const char *f : {"NOMAUTOR", "NOMAUTORANT", "EMAILAUTOR", "WEBAUTOR", "NOTAS"})
            ds.fieldByName(f).setAsString(QString());
        // One country column per suffix in kSufijos, each named PAIS plus the suffix, all left
        // empty.
        for (const char *s : kSufijos)
            ds.fieldByName(QStringLiteral("PAIS") + QLatin1String(s)).setAsString(QString());
        // Registration and last-contact dates both start as today; the previous-registration text
        // stays empty.
        ds.fieldByName("F_ALTA").setAsDateTime(hoy());
        ds.fieldByName("F_ALTAANT").setAsString(QString());
        ds.fieldByName("F_UCONT").setAsDateTime(hoy());
    };
    T_EDITORIALES->afterInsert = [this](Dataset &ds) {
        // Same scheme as authors: number from the editorial generator and deleted-numbers table,
        // then blanks and today's dates.
        ds.fieldByName("NUMEDITOR").setAsInteger(takeNumber(TipoElemento::Editoriales, *T_EDIGEN, *T_EDINUMBORRADOS));
        ds.fieldByName("NUMEROTOTTIT").setAsInteger(0);
        for (const char *f : {"NOMEDITOR", "DIRECCION", "TELEFONO", "CIUDAD", "CODPOSTAL", "EMAILEDITOR", "WEBEDITOR", "NOTAS"})
            ds.fieldByName(f).setAsString(QString());
        for (const char *s : kSufijos)
            ds.fieldByName(QStringLiteral("PAIS") + QLatin1String(s)).setAsString(QString());
        ds.fieldByName("F_ALTA").setAsDateTime(hoy());
        ds.fieldByName("F_ALTAANT").setAsString(QString());
        ds.fieldByName("F_UCONT").setAsDateTime(hoy());
    };

    // Both bundles share the same forwarding lambdas; the kind passed through tells listeners
    // which list moved.
    for (ElementDatasets *pe : {&Aut, &Edi})
        wireElementHooks(*pe, [this](ElementKind k, const QString &n) { emit elementScrolled(k, n); },
                         [this](ElementKind k) { emit elementTitleScrolled(k); });
}

} // namespace tomeo
