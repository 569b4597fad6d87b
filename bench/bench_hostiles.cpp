// The soak cases of the hostile-input test, too slow for it: a Tellico zip of
// a million members, and a Tellico zip whose XML holds a million entries. Each
// must be refused in plain words; prints how long that took and the peak
// memory of this process.
//   bench_hostiles [--members N]   (default 1000000)
#include "exchange/Formatos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/resource.h>

#include <cstdio>
#include <stdexcept>

using namespace tomeo;

namespace {

long picoMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

bool zipDe(const QString &ruta, const QList<std::pair<QByteArray, QByteArray>> &miembros)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const auto &[nombre, datos] : miembros) {
        zip_source_t *s = zip_source_buffer(z, datos.constData(), zip_uint64_t(datos.size()), 0);
        if (!s || zip_file_add(z, nombre.constData(), s, 0) < 0)
            return false;
    }
    return zip_close(z) == 0;
}

void probar(const char *que, const QString &ruta)
{
    QElapsedTimer t;
    t.start();
    try {
        leerArchivoImportacion(ruta, QStringLiteral("tellico"));
        std::printf("%-28s NOT refused (%.1f s, peak %ld MiB)\n", que, t.nsecsElapsed() / 1e9, picoMiB());
    } catch (const std::exception &e) {
        std::printf("%-28s refused in %.1f s, peak %ld MiB: %s\n", que, t.nsecsElapsed() / 1e9, picoMiB(), e.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype i = args.indexOf(QStringLiteral("--members"));
    const int n = i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : 1000000;
    QTemporaryDir dir;
    const QString miembros = dir.filePath(QStringLiteral("miembros.tc")), entradas = dir.filePath(QStringLiteral("entradas.tc"));
    {
        QList<std::pair<QByteArray, QByteArray>> m;
        for (int k = 0; k < n; ++k)
            m.append(std::pair{QByteArray::number(k), QByteArray()});
        m.append(std::pair{QByteArray("tellico.xml"), QByteArray("<tellico><collection type=\"2\"/></tellico>")});
        if (!zipDe(miembros, m))
            return 1;
    }
    {
        QByteArray xml = "<tellico><collection type=\"2\">";
        for (int k = 0; k < n; ++k)
            xml += "<entry id=\"" + QByteArray::number(k) + "\"><title>T</title></entry>";
        xml += "</collection></tellico>";
        if (!zipDe(entradas, {{"tellico.xml", xml}}))
            return 1;
    }
    std::printf("files made, peak %ld MiB so far\n", picoMiB());
    probar("zip of many members", miembros);
    probar("XML of many entries", entradas);
    return 0;
}
