#pragma once
// Report rows read from the catalogue with an SQL text and named parameters
// (":cTitulo"), as the lists hold them.
#include "reports/MotorInforme.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSqlQuery;

namespace tomeo {

class Connection;
class Dataset;
class ReadScope;

// Reads forward only. A whole pass is one statement in one read transaction
// (ended by cerrar() or at the end of the rows), so the rows printed are one
// picture of the catalogue and only the row being printed is held. A short
// stretch (a preview page) is read as "ROWS m TO n" in a transaction of its own
// and nothing stays open afterwards.
class FuenteConsulta : public FuenteInforme
{
public:
    FuenteConsulta(Connection &c, const QStringList &lineas, const QHash<QString, QVariant> &parametros = {});
    ~FuenteConsulta() override;

    // The text and parameters of a dataset (a list's print copy) as they are now.
    static std::shared_ptr<FuenteConsulta> copiaDe(Dataset &ds);

    // Rows that tie in the text's order come in this column's order (and a text
    // without an order is put in it), so a stretch read again finds the same rows
    // in the same places.
    void setDesempate(const QString &columna);
    // Only these columns are read when the text selects every column
    // ("Select * From ..."): a listing reads what it prints, not whole rows.
    void setColumnas(const QStringList &columnas);

    void setParametro(const QString &nombre, const QVariant &valor) override;
    void abrir(qint64 desde = 0, qint64 previstas = -1) override;
    bool siguiente(FilaInforme *fila) override;
    void cerrar() override;

    // How many rows the text gives now.
    qint64 contar();
    // The text as run, without its stretch (for tests).
    QString textoEjecutado() const;
    // Statements run so far (for tests).
    int sentencias() const { return m_sentencias; }

private:
    QString ejecutable(qint64 desde, qint64 hasta) const; // hasta < 0: to the end
    QSqlQuery ejecutar(const QString &sql, bool filas);
    void leerTramo();
    FilaInforme filaDe(QSqlQuery &q);

    Connection &m_c;
    QString m_sql;
    QString m_desempate;
    QStringList m_leidas;
    QHash<QString, QVariant> m_params; // upper-case names
    QSharedPointer<const ColumnasInforme> m_columnas;
    int m_sentencias = 0;
    // One pass.
    std::unique_ptr<ReadScope> m_lectura;
    std::unique_ptr<QSqlQuery> m_q;
    // Stretches.
    bool m_porTramos = false;
    qint64 m_desde = 0, m_tramo = 0;
    QList<FilaInforme> m_filas;
    qsizetype m_pos = 0;
    bool m_agotada = false;
};

// The named parameters of a dataset's text with the values it holds for them.
QHash<QString, QVariant> parametrosDataset(Dataset &ds);

} // namespace tomeo
