#include "tests/TestSupport.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tomeo::test {

QString defaultUser() { return ConnectionSettings::defaults().user; }
QString defaultPassword() { return ConnectionSettings::defaults().password; }

TempCatalogue::TempCatalogue()
{
    m_path = m_dir.filePath(QStringLiteral("TOMEO.GDB"));
    m_ok = m_dir.isValid() && createCatalogueFile(m_path, defaultUser(), defaultPassword(), &m_error);
}

CatalogoPrueba::CatalogoPrueba(bool modulos) : m_cat(std::make_unique<Catalogue>())
{
    if (!m_file.ok()) {
        m_error = m_file.error();
        return;
    }
    if (!m_cat->abrir(m_file.path(), ConnectionSettings::defaults(), &m_error))
        return;
    try {
        if (modulos)
            m_cat->crearModulos();
    } catch (const DatabaseError &e) {
        m_error = e.message();
        return;
    }
    m_ok = true;
}

CatalogoPrueba::~CatalogoPrueba() { m_cat.reset(); }

Connection &CatalogoPrueba::c() { return m_cat->conexion(); }

QVariant CatalogoPrueba::scalar(const QString &sql)
{
    ReadScope rs(c());
    QSqlQuery q(c().db());
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

void CatalogoPrueba::exec(const QString &sql)
{
    Operation op(c());
    QSqlQuery q(c().db());
    if (!q.exec(sql))
        throw DatabaseError(q.lastError().text() + QLatin1Char('\n') + sql);
    op.commit();
}

} // namespace tomeo::test
