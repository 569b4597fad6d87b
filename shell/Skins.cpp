#include "Skins.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>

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

} // namespace

const std::array<SkinInfo, kNumSkins> &skinTable() { return kSkins; }

QString skinName(int index) { return enTabla(index) ? QString::fromLatin1(kSkins[index].name) : QString(); }
QString skinCaption(int index) { return enTabla(index) ? QString::fromLatin1(kSkins[index].caption) : QString(); }
QString skinPreview(int index) { return enTabla(index) ? QString::fromLatin1(kSkins[index].preview) : QString(); }
QString skinFileName(int index) { return enTabla(index) ? skinName(index) + QStringLiteral(".qss") : QString(); }
QString previewSinSkin() { return QStringLiteral("Ninguno.jpg"); }

DecisionSkin aplicarSkin(int indiceGuardado, const QString &showSkins, int actual)
{
    DecisionSkin d;
    d.reparado = indiceGuardado < 0;
    d.indice = d.reparado ? 0 : indiceGuardado;
    if (showSkins.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) {
        // Switching off is a change of look even when the stored index is the
        // one shown, so it is not caught by the "same skin" test below.
        d.accion = actual == kSkinApagado ? DecisionSkin::Accion::Nada : DecisionSkin::Accion::Apagar;
        return d;
    }
    d.accion = d.indice == actual ? DecisionSkin::Accion::Nada : DecisionSkin::Accion::Encender;
    return d;
}

void SkinManager::setFolder(const QString &folder)
{
    m_folder = QDir::fromNativeSeparators(folder);
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    QDir::setSearchPaths(QLatin1String(kSkinSearchPrefix), {m_folder + QStringLiteral("Indicadores")});
}

void SkinManager::ponerFusion()
{
    // Setting a style rebuilds every widget's look, so only when it is not Fusion yet.
    // With a sheet on, QApplication::style() is a wrapper; the sheet is cleared first
    // wherever this is called, so the real style is what is checked.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

bool SkinManager::apply(int index)
{
    if (!enTabla(index))
        return false;
    QFile f(m_folder + skinFileName(index));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString sheet = QString::fromUtf8(f.readAll());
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
        apply(m_seleccionado);
        return;
    }
    qApp->setStyleSheet(QString());
    ponerFusion();
    m_actual = kSkinApagado;
}

DecisionSkin SkinManager::aplicar(int indiceGuardado, const QString &showSkins)
{
    const DecisionSkin d = aplicarSkin(indiceGuardado, showSkins, m_actual);
    switch (d.accion) {
    case DecisionSkin::Accion::Nada:
        break;
    case DecisionSkin::Accion::Apagar:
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
