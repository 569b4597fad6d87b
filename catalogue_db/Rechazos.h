#pragma once
// Refusals of the program's own: an operation that will not do what was asked
// because of the data (a title gone meanwhile, a date after today, a volume with
// two authors ...). The core raises them by reason, with the names they
// mention; the Castilian text of each reason lives here, and is worded in the
// interface language only when it is read, so a box or a command-line line is
// always in the language in use then. (Failures of the engine are
// DatabaseError, told through explicarFallo; their own text is for "Details".)
#include "catalogue_db/Fallos.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tomeo {

enum class Motivo {
    // Rows gone since they were read (another window, another client).
    TituloYaNoEsta,
    ElementoYaNoEsta,
    TituloOElementoYaNoEsta,
    TituloNoEstaEnElemento,
    AutorYaNoEsta,
    TituloNoEstaEnBibliografia,
    ParrafoYaNoEsta,
    CalificacionNoEsta,
    // A name a book refers to that is not in its table (%1: the name).
    NoExisteAutor,
    NoExisteEditorial,
    NoExisteIdioma,
    NoExistePais,
    NoExisteProcedencia,
    NoExisteUbicacion,
    NoExisteElemento,
    // What the data of an operation may not be.
    TituloVacio,
    ParrafoVacio,
    FechaAltaFutura,
    AnoEdicionFuturo,
    FechasLectura,
    NoEsCalificacion,
    LibroSinAutor,
    MasDeQuinceAutores,
    AutorRepetido,
    VolumenUnAutor,
    TituloRepetidoEnVolumen,
    VolumenDosTitulos,
    ContenidoSoloConSuVolumen,
    // Backups and restores (%1: a path; see ErrorCopia).
    CopiaSinCarpeta,
    CarpetaNoCreada,
    CopiaNoTerminada,
    CopiaVacia,
    CopiaIncompleta,
    NoHayCopia,
    YaExiste,
    RestauracionVacia,
    NoEsCatalogoTomeo,
    NoSeGuardaAnterior,  // %1 could not be kept as %2
    NoSeRenombra,        // %1 could not take the name %2
    AbiertoEnOtroPrograma,
    AbiertoEnServidor,   // %2: how many other connections
    ServidorInaccesible,
    CatalogoEnServidor,
    CatalogoSoloLectura,
    RestaurarSobreSoloLectura, // %1 is read-only; replaced only when asked to
    // Schema versions (%1: the catalogue).
    CatalogoPosterior,      // %2: its version, %3: the newest this program knows
    ActualizacionFallida,
    CopiaActualizacion,     // %1: the backup made before the upgrade, kept
    // Outputs (%1: the file chosen; see SalidaSegura).
    SalidaCatalogoAbierto,
    SalidaBaseDatos,
    SalidaCarpeta,
    NoSeEscribe,
    // Said for a failure that is none of the above: a state the program never
    // meant to reach (its own text goes to the details).
    EstadoInesperado,
};
inline constexpr int kNumMotivos = int(Motivo::EstadoInesperado) + 1;

// The translation context of every refusal text.
inline constexpr char kContextoRechazos[] = "tomeo::Rechazos";

// The reason's text with `args` put in for %1, %2 ...: in the interface
// language applied now (textoMotivo), or its Castilian source (fuenteMotivo,
// for logs).
QString textoMotivo(Motivo m, const QStringList &args = {});
QString fuenteMotivo(Motivo m, const QStringList &args = {});

// A refusal raised by an operation. An invalid_argument, as the refusals of the
// operations have always been, so whoever catches those keeps working; what()
// is the Castilian text, for logs.
class OperacionRechazada : public std::invalid_argument
{
public:
    explicit OperacionRechazada(Motivo m, const QStringList &args = {});
    Motivo motivo() const { return m_motivo; }
    QStringList argumentos() const { return m_args; }
    // What the user reads, in the interface language applied now.
    QString texto() const { return textoMotivo(m_motivo, m_args); }

private:
    Motivo m_motivo;
    QStringList m_args;
};

// How the command line tells a failure: `texto` (what it means, in the
// interface language), then `detalle` (the engine's or the system's own words)
// on a line of its own only when they were asked for (--verbose).
void setDetallesEnConsola(bool si);
bool detallesEnConsola();
QString textoConsola(const QString &texto, const QString &detalle = {});
// An engine's failure told that way: what it means (explicarFallo), the
// engine's text as the detail.
QString textoConsolaFallo(Fallo fallo, const QString &textoMotor);
QString textoConsolaMotor(const QString &textoMotor);
// The command line's own words around them (tomeo-cli).
class TextosConsola
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::Cli)
};

// The refusal for `nombre`, named by a book, missing from `tabla` (AUTORES,
// EDITORIALES, IDIOMAS, PAISES, PROCEDLIB, UBICLIB, or another element table).
OperacionRechazada rechazoNoExiste(const QString &tabla, const QString &nombre);

} // namespace tomeo
