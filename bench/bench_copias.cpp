// Backup and restore of a large catalogue through the program, beside the
// engine's own gbak on the same file in the same run.
//
//   bench_copias [--titles N] [--from PATH]
//
// --from copies an existing catalogue into a temporary folder (the file given is
// never written); without it a catalogue of N titles is generated. The program's
// restore includes what it does besides the engine's work: the audit of the
// restored file and the swap into the catalogue's place. Figures go to stdout,
// one "name: value unit" per line.
#include "bench/Generator.h"
#include "catalogue_db/Connection.h"
#include "maintenance/CopiaSeguridad.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

using namespace tomeo;

namespace {
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

bool gbak(const QStringList &args, QString *err)
{
    const ConnectionSettings a = ConnectionSettings::load();
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("gbak"), QStringList{QStringLiteral("-user"), a.user, QStringLiteral("-password"), a.password} + args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        *err = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int titles = 100000;
    QString from;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--titles")
            titles = args[i + 1].toInt();
        if (args[i] == "--from")
            from = args[i + 1];
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("TOMEO.GDB");
    QTextStream out(stdout);
    QString err;
    if (!from.isEmpty()) {
        if (!QFile::copy(from, path)) {
            fprintf(stderr, "cannot copy %s\n", qPrintable(from));
            return 1;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    } else if (!bench::generateCatalogue(path, titles, &err)) {
        fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    const ConnectionSettings ajustes = ConnectionSettings::load();
    try {
        // gbak first warms the file cache for both.
        QElapsedTimer t;
        t.start();
        if (!gbak({QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-nt"), path, dir.filePath("gbak.fbk")}, &err)) {
            fprintf(stderr, "gbak -b: %s\n", qPrintable(err));
            return 1;
        }
        const double gb = ms(t);
        t.restart();
        const QString copia = hacerCopia(path, dir.filePath("copias"), ajustes, QDate::currentDate());
        const double pb = ms(t);

        t.restart();
        if (!gbak({QStringLiteral("-c"), dir.filePath("gbak.fbk"), dir.filePath("GBAK.GDB")}, &err)) {
            fprintf(stderr, "gbak -c: %s\n", qPrintable(err));
            return 1;
        }
        const double gc = ms(t);
        t.restart();
        const Restauracion r = restaurarCatalogo(copia, path, ajustes);
        const double pc = ms(t);

        out << "catalogue_size: " << QString::number(QFileInfo(path).size() / 1048576.0, 'f', 1) << " MB\n";
        out << "backup_size: " << QString::number(QFileInfo(copia).size() / 1048576.0, 'f', 1) << " MB\n";
        out << "gbak_backup: " << QString::number(gb, 'f', 0) << " ms\n";
        out << "program_backup: " << QString::number(pb, 'f', 0) << " ms\n";
        out << "gbak_restore: " << QString::number(gc, 'f', 0) << " ms\n";
        out << "program_restore: " << QString::number(pc, 'f', 0) << " ms (restore, audit, swap)\n";
        out << "restore_audit_findings: " << r.auditoria.size() << "\n";
        out << "ratio backup: " << QString::number(gb > 0 ? pb / gb : 0, 'f', 2) << " (goal <= 1.5)\n";
        out << "ratio restore: " << QString::number(gc > 0 ? pc / gc : 0, 'f', 2) << " (goal <= 1.5)\n";
    } catch (const ErrorCopia &e) {
        fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
