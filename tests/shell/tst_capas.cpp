// Windows do not know the schema: no file under a ui/ folder runs a query or
// holds a statement; they call the core, which does.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Walks the source tree and fails on any line of a file under a ui folder that names an SQL engine
// class, calls ejecutarSql or writes a statement inside a string.
class TestCapas : public QObject
{
    Q_OBJECT
private slots:
    void ventanasSinSql()
    {
        // The build passes TOMEO_SOURCE_DIR, the tree's root.
        const QString raiz = QStringLiteral(TOMEO_SOURCE_DIR);
        // The engine's classes, the core's statement runner, and a statement in a text.
        static const QRegularExpression consulta(QStringLiteral("\\bQSql(Query|Database|Record)\\b|\\bejecutarSql\\s*\\("));
        // A keyword must come after an opening double quote on the same line, so an SQL word
        // outside a string does not match.
        static const QRegularExpression sentencia(
            QStringLiteral("\"[^\"]*\\b(SELECT|INSERT\\s+INTO|UPDATE\\s+\\w+\\s+SET|DELETE\\s+FROM|ALTER\\s+TABLE|"
                           "CREATE\\s+(TABLE|INDEX)|DROP\\s+(TABLE|INDEX)|EXECUTE\\s+PROCEDURE)\\b"));
        int archivos = 0;
        QStringList hallados;
        QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            const QString rel = ruta.mid(raiz.size() + 1);
            // Keeps only paths with a ui folder, leaving out tests and build output.
            if (!rel.contains(QLatin1String("/ui/")) || rel.startsWith(QLatin1String("tests/"))
                || rel.startsWith(QLatin1String("build")))
                continue;
            QFile f(ruta);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
            ++archivos;
            int n = 0;
            for (const QByteArray &linea : f.readAll().split('\n')) {
                ++n;
                const QString l = QString::fromUtf8(linea);
                // Only lines that are whole comments are skipped. Code that ends in a trailing
                // comment is still scanned.
                if (l.trimmed().startsWith(QLatin1String("//")))
                    continue;
                if (consulta.match(l).hasMatch() || sentencia.match(l).hasMatch())
                    hallados << QStringLiteral("%1:%2: %3").arg(rel).arg(n).arg(l.trimmed());
            }
        }
        // Requires more than 50 files, so a wrong root cannot let the test pass with nothing
        // scanned.
        QVERIFY2(archivos > 50, qPrintable(QString::number(archivos)));
        QVERIFY2(hallados.isEmpty(), qPrintable(hallados.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestCapas)
#include "tst_capas.moc"
