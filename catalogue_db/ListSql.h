#pragma once
#include <QString>
#include <QStringList>

namespace tomeo {

// Name that no element carries: an element with an empty name lists no titles.
inline const QString kNombreImposible = QStringLiteral("???X1234567890x???");

enum class ElementKind { Tema, Coleccion, Clasificacion, Grupo, Autor, Editorial };

// The three lines of the titles-of-element list and the name of its parameter.
QStringList sqlTitulosDeElemento(ElementKind k);
QString paramTitulosDeElemento(ElementKind k);

} // namespace tomeo
