/*
 * Builds the application's style sheet for one skin of the fixed table from a template file and a
 * palettes file. leerPaletas parses the palettes text into one PaletaSkin for each [section],
 * expanding gradient shorthands, and construirHoja replaces every @role mark in the template and
 * in the skin's extra rules with that palette's values. SkinManager::hojaSkin reads both files
 * from the folder given to setFolder and refuses a sheet with missing values; apply installs it
 * over Fusion, and aplicar follows what aplicarSkin decides from the stored index and the show
 * setting. m_actual holds what is on screen and m_seleccionado the skin to turn back on.
 */
#include "kit/Skins.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace tomeo {

namespace {

// Names are those the settings have always stored; captions and pictures are
// spelt exactly as the settings window has always shown them.
constexpr std::array<SkinInfo, kNumSkins> kSkins = {{
    {0, "Ledenets", "Ledenets", "Ledenets.png"},
    {1, "NextAlpha", "Next Alpha", "Next Alpha.png"},
    {2, "Elegant", "Elegant", "Elegant.png"},
    {3, "Office12Style", "Office l2 Style", "Office 12 Style.png"},
    {4, "Office2003", "Office 2003", "Office 2003.png"},
    {5, "Office2007 Blue", "Office 2007 Blue", "Office 2007 Blue.png"},
    {6, "Office2007 Black", "Office 2007 Black", "Office 2007 Black.png"},
    {7, "BlueIce", "Blue Ice", "Blue Ice.png"},
    {8, "BlueGlass", "Blue Glass", "Blue Glass.png"},
    {9, "Cold", "Cold", "Cold.png"},
    {10, "Steam", "Steam", "Steam.png"},
    {11, "WMP 2008", "WMP 2008", "WMP 2008.png"},
    {12, "Topaz", "Topaz", "Topaz.png"},
    {13, "Acryl", "Acryl", "Acryl.png"},
    {14, "GrayPlastic", "Gray Plastic", "Gray Plastic.png"},
    {15, "Neutral1", "Neutral1", "Neutral1.png"},
    {16, "Neutral2", "Neutral2", "Neutral2.png"},
    {17, "Neutral3", "Neutral3", "Neutral3.png"},
    {18, "Pulsar", "Pulsar", "Pulsar.png"},
    {19, "MacMetal", "MacMetal", "MacMetal.png"},
    {20, "WLM", "WLM", "WLM.png"},
    {21, "TheFrog", "TheFrog", "The Frog.png"},
    {22, "Sand", "Sand", "Sand.png"},
    {23, "Vista", "Vista", "Vista.png"},
}};

bool enTabla(int index) { return index >= 0 && index < kNumSkins; }

const QRegularExpression &marcaRol()
{
    // A mark is "@" followed by a letter and then letters or digits: "@fondo2" captures "fondo2",
    // while "@2" is not a mark.
    static const QRegularExpression re(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
    return re;
}

bool nombreRol(const QString &s)
{
    // The same shape as a mark, anchored at both ends, for a role name on its own.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    return re.match(s).hasMatch();
}

// vertical(a, b[, c[, d]]) and horizontal(...) as Qt gradients: two colours end to
// end, three through the middle one halfway, four the glass look of two gradients
// meeting sharply halfway. Anything else is plain style sheet text and stays.
QString expandirDegradado(const QString &valor, QString *error)
{
    static const QRegularExpression re(QStringLiteral("^(vertical|horizontal)\\((.*)\\)$"));
    const QRegularExpressionMatch m = re.match(valor);
    if (!m.hasMatch())
        return valor;
    QStringList colores = m.captured(2).split(QLatin1Char(','));
    for (QString &c : colores)
        c = c.trimmed();
    static const QList<QStringList> paradas = {
        {QStringLiteral("0"), QStringLiteral("1")},
        {QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1")},
        {QStringLiteral("0"), QStringLiteral("0.49"), QStringLiteral("0.5"), QStringLiteral("1")},
    };
    // Fewer than two colours, more than four, or an empty one such as "vertical(red,)" is an
    // error, and the value is kept as written.
    if (colores.size() < 2 || colores.size() > 4 || colores.contains(QString())) {
        *error = QStringLiteral("%1() takes two, three or four colours").arg(m.captured(1));
        return valor;
    }
    // The stops are chosen by count: vertical(red, blue) becomes a gradient from (0,0) to (0,1)
    // with "stop:0 red, stop:1 blue".
    const QStringList &en = paradas[colores.size() - 2];
    QString g = m.captured(1) == QLatin1String("vertical") ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1")
                                                           : QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0");
    for (int i = 0; i < colores.size(); ++i)
        g += QStringLiteral(", stop:%1 %2").arg(en[i], colores[i]);
    return g + QLatin1Char(')');
}

// The indented block after "extra =", without the indent it is written with.
QString sinSangria(QStringList lineas)
{
    // Trailing blank lines are dropped so that the block does not end in empty lines.
    while (!lineas.isEmpty() && lineas.constLast().trimmed().isEmpty())
        lineas.removeLast();
    qsizetype sangria = -1;
    for (const QString &l : std::as_const(lineas)) {
        if (l.trimmed().isEmpty())
            continue;
        qsizetype n = 0;
        while (n < l.size() && l.at(n).isSpace())
            ++n;
        // The indent removed is the smallest one among non-blank lines: lines indented by 4 and by
        // 6 lose 4, leaving 2 on the second.
        sangria = sangria < 0 ? n : std::min(sangria, n);
    }
    QString texto;
    for (const QString &l : std::as_const(lineas))
        texto += (l.trimmed().isEmpty() ? QString() : l.mid(sangria)) + QLatin1Char('\n');
    return texto;
}

QString leerTexto(const QString &ruta)
{
    QFile f(ruta);
    // A file that cannot be opened reads as empty, which hojaSkin takes as missing.
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

QHash<QString, PaletaSkin> leerPaletas(const QString &texto, QStringList *errores)
{
    QHash<QString, PaletaSkin> paletas;
    QString skin;           // section being read; empty before the first one
    bool enExtra = false;   // inside the indented block of "extra ="
    QStringList extra;
    auto error = [&](int linea, const QString &que) {
        if (errores)
            errores->append(QStringLiteral("%1 line %2: %3").arg(QLatin1String(kSkinPaletas)).arg(linea).arg(que));
    };
    auto cerrarExtra = [&] {
        if (enExtra)
            paletas[skin].reglasExtra = sinSangria(extra);
        enExtra = false;
        extra.clear();
    };

    const QStringList lineas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < lineas.size(); ++i) {
        const QString &linea = lineas[i];
        const QString t = linea.trimmed();
        // Inside the extra block, blank lines and lines starting with whitespace belong to it; the
        // first unindented non-blank line ends the block and is then read as usual.
        if (enExtra && (t.isEmpty() || linea.at(0).isSpace())) {
            extra.append(linea);
            continue;
        }
        // Closing here stores the finished block in the skin it was opened in, before a new
        // section may change skin.
        cerrarExtra();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            // A repeated section is reported but merges into the same palette; the "skin" role
            // always holds the section name, so the template can use @skin.
            skin = t.mid(1, t.size() - 2).trimmed();
            if (paletas.contains(skin))
                error(i + 1, QStringLiteral("[%1] comes twice").arg(skin));
            paletas[skin].roles.insert(QStringLiteral("skin"), skin);
            continue;
        }
        // The line splits at its first "=", so a value may itself contain "=".
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        const QString rol = linea.left(igual).trimmed();
        const QString valor = linea.mid(igual + 1).trimmed();
        // Lines before any section, lines without "=" and lines with a bad role name are reported
        // and skipped.
        if (skin.isEmpty() || igual < 0 || !nombreRol(rol)) {
            error(i + 1, QStringLiteral("not \"role = value\" inside a skin: %1").arg(t));
            continue;
        }
        PaletaSkin &p = paletas[skin];
        if (rol == QLatin1String("extra")) {
            if (!valor.isEmpty())
                error(i + 1, QStringLiteral("the extra rules go on the indented lines below"));
            enExtra = true;
            continue;
        }
        // A repeated role is reported, and the later value replaces the earlier one.
        if (p.roles.contains(rol))
            error(i + 1, QStringLiteral("%1 comes twice in [%2]").arg(rol, skin));
        QString problema;
        p.roles.insert(rol, expandirDegradado(valor, &problema));
        if (!problema.isEmpty())
            error(i + 1, problema);
    }
    // A block still open when the text ends is stored here.
    cerrarExtra();
    return paletas;
}

QStringList rolesPlantilla(const QString &plantilla)
{
    QStringList roles;
    for (auto it = marcaRol().globalMatch(plantilla); it.hasNext();) {
        const QString rol = it.next().captured(1);
        // Roles come out in order of first appearance, each once.
        if (!roles.contains(rol))
            roles.append(rol);
    }
    return roles;
}

QString construirHoja(const QString &plantilla, const PaletaSkin &paleta, QStringList *sinValor)
{
    QString fuente = plantilla;
    // The extra rules follow the template after a blank line, with a line break added to a
    // template that lacks one, so marks in them are replaced too.
    if (!paleta.reglasExtra.isEmpty()) {
        if (!fuente.isEmpty() && !fuente.endsWith(QLatin1Char('\n')))
            fuente += QLatin1Char('\n');
        fuente += QLatin1Char('\n') + paleta.reglasExtra;
    }
    QString hoja;
    qsizetype desde = 0;
    for (auto it = marcaRol().globalMatch(fuente); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        hoja += QStringView(fuente).mid(desde, m.capturedStart() - desde);
        desde = m.capturedEnd();
        const auto valor = paleta.roles.constFind(m.captured(1));
        if (valor != paleta.roles.constEnd()) {
            hoja += *valor;
            continue;
        }
        // A mark with no value stays as written and its role is listed once in sinValor.
        hoja += m.captured(0);
        if (sinValor && !sinValor->contains(m.captured(1)))
            sinValor->append(m.captured(1));
    }
    hoja += QStringView(fuente).mid(desde);
    return hoja;
}

const std::array<SkinInfo, kNumSkins> &skinTable() { return kSkins; }

QString skinName(int index) { return enTabla(index) ? QString::fromLatin1(kSkins[index].name) : QString(); }
QString skinCaption(int index) { return enTabla(index) ? QString::fromLatin1(kSkins[index].caption) : QString(); }
QString skinPreview(int index) { return enTabla(index) ? QString::fromLatin1(kSkins[index].preview) : QString(); }
QString skinFileName(int index) { return enTabla(index) ? skinName(index) + QStringLiteral(".qss") : QString(); }
QString previewSinSkin() { return QStringLiteral("Ninguno.jpg"); }

DecisionSkin aplicarSkin(int indiceGuardado, const QString &showSkins, int actual)
{
    DecisionSkin d;
    // A negative stored index is repaired to 0 and flagged; any other index passes unchanged.
    d.reparado = indiceGuardado < 0;
    d.indice = d.reparado ? 0 : indiceGuardado;
    // Only "N", trimmed and in either case, switches skins off; any other value turns them on.
    if (showSkins.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) {
        // Switching off is a change of look even when the stored index is the
        // one shown, so it is not caught by the "same skin" test below.
        d.accion = actual == kSkinApagado ? DecisionSkin::Accion::Nada : DecisionSkin::Accion::Apagar;
        return d;
    }
    // The skin already on screen needs nothing.
    d.accion = d.indice == actual ? DecisionSkin::Accion::Nada : DecisionSkin::Accion::Encender;
    return d;
}

void SkinManager::setFolder(const QString &folder)
{
    m_folder = QDir::fromNativeSeparators(folder);
    // A trailing slash lets file names be appended straight to the folder.
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    // Paths with the kSkinSearchPrefix prefix are looked up in the folder's Indicadores subfolder.
    QDir::setSearchPaths(QLatin1String(kSkinSearchPrefix), {m_folder + QStringLiteral("Indicadores")});
}

void SkinManager::ponerFusion()
{
    // Setting a style rebuilds every widget's look, so only when it is not Fusion yet.
    // With a sheet on, QApplication::style() is a wrapper; the sheet is cleared first
    // wherever this is called, so the real style is what is checked.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette is reset to Fusion's standard one on every call, so colours left from earlier do
    // not linger.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

QString SkinManager::hojaSkin(int index) const
{
    if (!enTabla(index))
        return QString();
    const QString plantilla = leerTexto(m_folder + QLatin1String(kSkinPlantilla));
    const QString texto = leerTexto(m_folder + QLatin1String(kSkinPaletas));
    // Both files must hold more than whitespace; problems go to the log, never to a box.
    if (plantilla.trimmed().isEmpty() || texto.trimmed().isEmpty()) {
        qWarning("Skins: cannot read %s and %s in %s", kSkinPlantilla, kSkinPaletas, qPrintable(m_folder));
        return QString();
    }
    QStringList errores;
    const QHash<QString, PaletaSkin> paletas = leerPaletas(texto, &errores);
    // Parse errors are only logged: the palettes that were read are still used.
    for (const QString &e : std::as_const(errores))
        qWarning("Skins: %s", qPrintable(e));
    const auto paleta = paletas.constFind(skinName(index));
    if (paleta == paletas.constEnd()) {
        qWarning("Skins: %s has no palette for %s", kSkinPaletas, qPrintable(skinName(index)));
        return QString();
    }
    QStringList sinValor;
    const QString hoja = construirHoja(plantilla, *paleta, &sinValor);
    if (!sinValor.isEmpty()) {
        // A sheet with marks left in it would be half parsed by Qt: better none.
        qWarning("Skins: the palette of %s has no value for %s", qPrintable(skinName(index)),
                 qPrintable(sinValor.join(QLatin1String(", "))));
        return QString();
    }
    return hoja;
}

bool SkinManager::apply(int index)
{
    const QString sheet = hojaSkin(index);
    // On failure nothing changes: the sheet, m_actual and m_seleccionado stay as they were.
    if (sheet.trimmed().isEmpty())
        return false;
    if (m_actual < 0) {
        // Coming from the plain look (or from nothing): make sure it is Fusion.
        qApp->setStyleSheet(QString());
        ponerFusion();
    }
    qApp->setStyleSheet(sheet);
    m_actual = index;
    m_seleccionado = index;
    return true;
}

void SkinManager::setActive(bool on)
{
    if (on) {
        // Turning on reapplies the remembered skin; if its sheet cannot be built, the plain look
        // stays.
        apply(m_seleccionado);
        return;
    }
    qApp->setStyleSheet(QString());
    ponerFusion();
    // m_seleccionado is kept, so switching on again brings back the last skin chosen.
    m_actual = kSkinApagado;
}

DecisionSkin SkinManager::aplicar(int indiceGuardado, const QString &showSkins)
{
    const DecisionSkin d = aplicarSkin(indiceGuardado, showSkins, m_actual);
    switch (d.accion) {
    case DecisionSkin::Accion::Nada:
        break;
    case DecisionSkin::Accion::Apagar:
        // A valid stored index becomes the skin to restore later, even though the skins go off
        // now.
        if (enTabla(d.indice))
            m_seleccionado = d.indice;
        setActive(false);
        break;
    case DecisionSkin::Accion::Encender:
        apply(d.indice);
        break;
    }
    return d;
}

} // namespace tomeo
