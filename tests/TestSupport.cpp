#include "TestSupport.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"

namespace tomeo::test {

QString defaultUser() { return ConnectionSettings::defaults().user; }
QString defaultPassword() { return ConnectionSettings::defaults().password; }

TempCatalogue::TempCatalogue()
{
    m_path = m_dir.filePath(QStringLiteral("TOMEO.GDB"));
    m_ok = m_dir.isValid() && createCatalogueFile(m_path, defaultUser(), defaultPassword(), &m_error);
}

} // namespace tomeo::test
