#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tomeo::test {

// A throw-away catalogue file in its own temporary folder, created fresh from the
// schema script; removed with the folder when the object goes.
class TempCatalogue
{
public:
    TempCatalogue();
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    bool m_ok = false;
};

// Default credentials of a new catalogue, as the connection settings hold them.
QString defaultUser();
QString defaultPassword();

// Types text with accents into a focused widget (QTest::keyClicks asserts on them).
} // namespace tomeo::test
