#pragma once
#include <QString>

namespace tomeo {

// What went wrong, as far as the person in front of the program is concerned.
// The engine's own words say it for a programmer; these say it for a reader of
// the library, each with what to do about it.
enum class Fallo {
    Otro,
    NoExiste,           // the file is not where the catalogue path says
    NoEsCatalogo,       // a file, but not a catalogue of this program
    Danado,             // damaged or cut short
    SinPermiso,         // the system does not let us open it
    SoloLectura,        // it can be read but not changed
    EnUso,              // another program holds it
    ServidorInalcanzable,
    ClaveIncorrecta,
    Conflicto,          // someone else changed the same rows at the same time
    DiscoLleno,
};

// Reads the kind of failure off the engine's message (the Firebird texts are
// stable across versions; the status codes do not reach us through Qt's driver).
Fallo clasificarFallo(const QString &textoMotor);

// What happened and what to do, in the interface language.
QString explicarFallo(Fallo f);

} // namespace tomeo
