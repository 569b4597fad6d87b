#pragma once
// The four notebook listings (QRepAgeLib, QRepAgeAut, QRepAgeTem, QRepAgePer)
// over a list in its current order, and the question asked before printing.
#include "catalogue_db/ListSql.h"
#include "reports/MotorInforme.h"

#include <QCoreApplication>
#include <QString>

namespace tomeo {

class Connection;

class TF_ReportAgendaAll
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportAgendaAll)
public:
    explicit TF_ReportAgendaAll(Connection &c) : m_c(c) {}

    // The listing of `lista` in order item `orden`; `contador` is the list's
    // counter, `fecha` the print date as shown.
    DefinicionInforme definicion(ListaAgenda lista, int orden, int contador, const QString &fecha) const;

    // Confirmation before printing: caption and text.
    static QString tituloPregunta(ListaAgenda lista);
    static QString textoPregunta(ListaAgenda lista, int orden);
    // The order word of the order line ("título", "fecha", "autor" …).
    static QString palabraOrden(ListaAgenda lista, int orden);

private:
    Connection &m_c;
};

} // namespace tomeo
