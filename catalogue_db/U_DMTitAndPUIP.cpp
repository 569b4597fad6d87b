/*
 * Builds the data module for book titles, their staging copy and paragraphs, and the origin,
 * location, language and country reference lists. The constructor opens every table and query,
 * then attaches afterInsert hooks that give new rows their defaults and afterScroll hooks that
 * keep dependent state current. A new title gets NUMTIT and NUMVOL from T_LIBGEN through
 * titulosDefaults, and valoresInicialesTitulo then blanks the rest of the row. Scrolling the
 * anthology list reopens Q_SUBTITULOS for that anthology, and scrolling each reference list stores
 * its current name in a public member for the window that edits it.
 */
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "catalogue_db/Helpers.h"

namespace tomeo {

namespace {
// Returns one column name per suffix in kSufijos, in kSufijos order, each the base followed by the
// suffix. Used to address the per-language name columns as a group.
QStringList sevenNames(const QString &base)
{
    QStringList l;
    // The list order follows kSufijos, so code that indexes into the result depends on that order.
    for (const char *s : kSufijos)
        l << base + QLatin1String(s);
    return l;
}
} // namespace

TDM_TitAnd_PUIP::TDM_TitAnd_PUIP(Connection &c, QObject *parent) : DataModuleBase(c, QStringLiteral("DM_TitAnd_PUIP"), parent)
{
    T_LIBGEN = table("T_LIBGEN", "LIBGEN");
    T_TITULOS = table("T_TITULOS", "TITULOS");
    Q_TITULOS = query("Q_TITULOS", "Select * From TITULOS;");
    // Screen query for the subtitles of an anthology; the Q_ANTOLOGIAS scroll hook replaces its
    // SQL and parameters each time.
    Q_SUBTITULOS = query("Q_SUBTITULOS", sqlSubtitulos().join('\n'), false);
    T_AUXTITULOS = table("T_AUXTITULOS", "AUXTITULOS", {"NUMTIT", "NOMTIT"});
    T_TITBORRADOS = table("T_TITBORRADOS", "ASIGNNUMTITBORRADOS", {"NUMTITBORRADO"});
    T_TITBUSAVATEXTOANT = table("T_TITBUSAVATEXTOANT", "TITBUSAVATEXTOANT", {"NOMTEX"});
    T_TITULOSPARRAFOS = table("T_TITULOSPARRAFOS", "TITULOSPARRAFOS", {"NUMPARRAFO"});
    // Ties paragraph rows to the title row by NUMTIT, so the paragraph table follows the current
    // title.
    T_TITULOSPARRAFOS->setMasterLink(T_TITULOS, "NUMTIT", "NUMTIT");
    T_PROCEDENCIA = table("T_PROCEDENCIA", "PROCEDLIB", {"PROCEDENCIA", "NUMLIBROS"});
    Q_PROCEDENCIA = query("Q_PROCEDENCIA", "Select * From PROCEDLIB Order By NUMLIBROS Desc");
    T_UBICACION = table("T_UBICACION", "UBICLIB", {"UBICACION", "NUMLIBROS"});
    Q_UBICACION = query("Q_UBICACION", "Select * From UBICLIB Order By NUMLIBROS Desc");
    T_IDIGEN = table("T_IDIGEN", "IDIGEN");
    // The third argument is every per-language name column plus NUMTVOL's total, built by
    // appending to the sevenNames list.
    T_IDIOMAS = table("T_IDIOMAS", "IDIOMAS", sevenNames("NOMIDIOMA") << "NUMTOTVOL");
    Q_IDIOMAS = query("Q_IDIOMAS", "Select * From IDIOMAS Order By NumTotVol Desc");
    T_PAISGEN = table("T_PAISGEN", "PAISGEN");
    T_PAISES = table("T_PAISES", "PAISES", sevenNames("NOMPAIS") << "NUMTOTAUT" << "NUMTOTEDI");
    Q_PAISES = query("Q_PAISES", "Select * From PAISES Order By NomPaisCas");
    Q_ANTOLOGIAS = query("Q_ANTOLOGIAS", "Select * From TITULOS Where IsConte = 'Si' Order By NOMTIT");
    // The print queries repeat the SQL of their screen counterparts as separate datasets, so print
    // runs use their own datasets rather than the screen ones.
    Q_TITULOSPRINT = query("Q_TITULOSPRINT", "Select * From TITULOS;", false);
    Q_ANTOLOGIASPRINT = query("Q_ANTOLOGIASPRINT", "Select * From TITULOS Where IsConte = 'Si' Order By NOMTIT", false);
    Q_SUBTITULOSPRINT = query("Q_SUBTITULOSPRINT", sqlSubtitulos().join('\n'), false);

    // Routed through a member so numbering and blanking stay in one place with
    // valoresInicialesTitulo.
    T_TITULOS->afterInsert = [this](Dataset &ds) { titulosDefaults(ds); };
    // The staging row starts with one author, whereas valoresInicialesTitulo starts a real title
    // with zero; rating index 8 matches the value that function uses.
    T_AUXTITULOS->afterInsert = [](Dataset &ds) {
        for (const char *f : {"NOMTIT", "NOMCONTE", "EDITORIAL", "PROCEDENCIA", "UBICACION", "NOTAS"})
            ds.fieldByName(f).setAsString(QString());
        for (const char *f : {"ANOEDI", "NUMEDI", "NUMSUBTIT", "NUMPAGINAS"})
            ds.fieldByName(f).setAsInteger(0);
        ds.fieldByName("NUMAUTORES").setAsInteger(1);
        ds.fieldByName("ITEMINDEXCALIF").setAsInteger(8);
        ds.fieldByName("PRECIO").setAsFloat(0);
        ds.fieldByName("ISTITSEC").setAsString("No");
        ds.fieldByName("ISCONTE").setAsString("No");
        setFlagWords(ds, "LEIDO", false);
        setFlagWords(ds, "HASNOTAS", false);
    };
    T_TITULOSPARRAFOS->afterInsert = [](Dataset &ds) {
        ds.fieldByName("NUMPARRAFO").setAsInteger(0);
        ds.fieldByName("DESCRIPCION").setAsString(QString());
    };
    // Origins and locations share the same column layout, so one hook body is attached to both
    // tables.
    for (Dataset *ds : {T_PROCEDENCIA, T_UBICACION}) {
        ds->afterInsert = [](Dataset &d) {
            d.fieldByName("NUMLIBROS").setAsInteger(0);
            d.fieldByName("N_PORCNUMLIBROS").setAsFloat(0);
        };
    }
    T_IDIOMAS->afterInsert = [](Dataset &d) {
        for (const QString &f : sevenNames("NOMIDIOMA"))
            d.fieldByName(f).setAsString(QString());
        d.fieldByName("NUMTOTVOL").setAsInteger(0);
        d.fieldByName("N_PORCTOTVOL").setAsFloat(0);
    };
    T_PAISES->afterInsert = [](Dataset &d) {
        for (const QString &f : sevenNames("NOMPAIS"))
            d.fieldByName(f).setAsString(QString());
        for (const char *f : {"NUMTOTAUT", "NUMTOTEDI"})
            d.fieldByName(f).setAsInteger(0);
        for (const char *f : {"N_PORCTOTAUT", "N_PORCTOTEDI"})
            d.fieldByName(f).setAsFloat(0);
    };

    // Each scroll of the title list tells listeners the current title changed.
    Q_TITULOS->afterScroll = [this](Dataset &) { emit titleScrolled(); };
    // The gate reads mainShown through this at every call, so setting the flag later enables the
    // signal without rewiring the hook.
    Q_TITULOS->afterScrollActive = [this] { return mainShown; };
    // With an empty anthology list the name is empty and the volume 0, so Q_SUBTITULOS is reopened
    // with parameters that select the empty-list case rather than a stale anthology.
    Q_ANTOLOGIAS->afterScroll = [this](Dataset &ds) {
        const QString name = ds.recordCount() > 0 ? ds.fieldByName("NOMTIT").asString().trimmed() : QString();
        // Closed before the SQL and parameters are replaced, then reopened, so the subtitle list
        // always reflects the anthology now under the cursor.
        Q_SUBTITULOS->close();
        Q_SUBTITULOS->setSql(sqlSubtitulos());
        Q_SUBTITULOS->setParam(paramSubtitulos(), name);
        Q_SUBTITULOS->setParam(paramVolumenSubtitulos(), ds.recordCount() > 0 ? ds.fieldByName("NUMVOL").asInteger() : 0);
        Q_SUBTITULOS->open();
    };
    Q_PROCEDENCIA->afterScroll = [this](Dataset &ds) {
        procedenciaActual = ds.recordCount() > 0 ? ds.fieldByName("PROCEDENCIA").asString() : QString();
    };
    Q_UBICACION->afterScroll = [this](Dataset &ds) {
        ubicacionActual = ds.recordCount() > 0 ? ds.fieldByName("UBICACION").asString() : QString();
    };
    Q_IDIOMAS->afterScroll = [this](Dataset &ds) {
        // The name is read from the column for the current interface language via columnaIdioma,
        // so it changes with the chosen language; an empty list stores an empty string.
        idiomaActualNombre = ds.recordCount() > 0 ? ds.fieldByName(columnaIdioma("NOMIDIOMA", idiomaActual())).asString() : QString();
    };
    Q_PAISES->afterScroll = [this](Dataset &ds) {
        paisActual = ds.recordCount() > 0 ? ds.fieldByName(columnaIdioma("NOMPAIS", idiomaActual())).asString() : QString();
    };
}

// Fills a freshly inserted title: first its numbers, then every other default.
void TDM_TitAnd_PUIP::titulosDefaults(Dataset &ds)
{
    // takeNumber is given the books generator table and the deleted-title-numbers table and
    // returns the number for this title.
    ds.fieldByName("NUMTIT").setAsInteger(takeNumber(TipoElemento::Libros, *T_LIBGEN, *T_TITBORRADOS));
    ds.fieldByName("NUMVOL").setAsInteger(nextVolumeNumber(*T_LIBGEN));
    // Called last because it never touches NUMTIT or NUMVOL, so the numbers just set survive.
    valoresInicialesTitulo(ds);
}

// Leaves NUMTIT and NUMVOL untouched; callers that need them set them separately, as
// titulosDefaults does before calling this.
void valoresInicialesTitulo(Dataset &ds)
{
    for (const char *f : {"NOMTIT", "NOMCONTE", "TEMA", "COLECCION", "CLASIFICACION", "GRUPO", "PROCEDENCIA", "UBICACION", "EDITORIAL", "NOTAS"})
        ds.fieldByName(f).setAsString(QString());
    // One rating name column per suffix, all cleared.
    for (const QString &f : sevenNames("NOMCALIF"))
        ds.fieldByName(f).setAsString(QString());
    ds.fieldByName("ITEMINDEXCALIF").setAsInteger(8);
    ds.fieldByName("NUMAUTORES").setAsInteger(0);
    ds.fieldByName("NUMPARRAFOS").setAsInteger(0);
    ds.fieldByName("PRECIO").setAsFloat(0);
    // The membership flags for subject, collection, classification and group all start as "No".
    for (const char *f : {"ISTITSEC", "ISCONTE", "HASTEM", "HASCOL", "HASCLA", "HASGRU"})
        ds.fieldByName(f).setAsString("No");
    setFlagWords(ds, "HASPARRAF", false);
    setFlagWords(ds, "LEIDO", false);
    setFlagWords(ds, "HASNOTAS", false);
}

} // namespace tomeo
