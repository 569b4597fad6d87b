#include "ListSql.h"

namespace tomeo {

QStringList sqlTitulosDeElemento(ElementKind k)
{
    const QString sel = QStringLiteral("Select * From TITULOS");
    const QString ord = QStringLiteral("Order By NOMTIT");
    switch (k) {
    case ElementKind::Tema: return {sel, QStringLiteral("Where (TEMA = :cTema)"), ord};
    case ElementKind::Coleccion: return {sel, QStringLiteral("Where (COLECCION = :cColeccion)"), ord};
    case ElementKind::Clasificacion: return {sel, QStringLiteral("Where (CLASIFICACION = :cClasificacion)"), ord};
    case ElementKind::Grupo: return {sel, QStringLiteral("Where (GRUPO = :cGrupo)"), ord};
    case ElementKind::Autor:
        return {sel,
                QStringLiteral("Where ((NOMAUTOR1 = :cAutor) or (NOMAUTOR2 = :cAutor) or (NOMAUTOR3 = :cAutor) or (NOMAUTOR4 = :cAutor) or (NOMAUTOR5 = :cAutor)"),
                QStringLiteral("or (NOMAUTOR6 = :cAutor) or (NOMAUTOR7 = :cAutor) or (NOMAUTOR8 = :cAutor) or (NOMAUTOR9 = :cAutor) or (NOMAUTOR10 = :cAutor)"),
                QStringLiteral("or (NOMAUTOR11 = :cAutor) or (NOMAUTOR12 = :cAutor) or (NOMAUTOR13 = :cAutor) or (NOMAUTOR14 = :cAutor) or (NOMAUTOR15 = :cAutor)) and (IsConte = 'No')"),
                ord};
    case ElementKind::Editorial: return {sel, QStringLiteral("Where (EDITORIAL = :cEditorial) and (IsTitSec = 'No')"), ord};
    }
    return {};
}

QString paramTitulosDeElemento(ElementKind k)
{
    switch (k) {
    case ElementKind::Tema: return QStringLiteral("CTEMA");
    case ElementKind::Coleccion: return QStringLiteral("CCOLECCION");
    case ElementKind::Clasificacion: return QStringLiteral("CCLASIFICACION");
    case ElementKind::Grupo: return QStringLiteral("CGRUPO");
    case ElementKind::Autor: return QStringLiteral("CAUTOR");
    case ElementKind::Editorial: return QStringLiteral("CEDITORIAL");
    }
    return {};
}

} // namespace tomeo
