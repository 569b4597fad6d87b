#pragma once
#include <QString>

#include <array>

namespace tomeo {

// One of the 24 looks the user can choose in the settings window. The skin name
// is also the name of its style sheet in the Skins folder (name + ".qss"); the
// preview is the picture shown for it, in the Imagenes folder.
struct SkinInfo
{
    int index;
    const char *name;
    const char *caption;
    const char *preview;
};

inline constexpr int kNumSkins = 24;

// The skins in the order of TOMEOSKINOPTIONS.
const std::array<SkinInfo, kNumSkins> &skinTable();

// Empty strings for an index outside 0-23.
QString skinName(int index);
QString skinCaption(int index);
QString skinPreview(int index);
QString skinFileName(int index); // "Office2007 Blue.qss"

// Preview shown when skinning is switched off.
QString previewSinSkin(); // "Ninguno.jpg"

// Search-path prefix under which the sheets find their indicator pictures
// (url(skin:check-dark.png)); SkinManager::setFolder() points it at Skins/Indicadores.
inline constexpr const char *kSkinSearchPrefix = "skin";

// What the skin manager shows.
inline constexpr int kSkinApagado = -1;   // skinning switched off: plain Fusion
inline constexpr int kSkinSinAplicar = -2; // nothing applied yet in this session

// Outcome of applying the skin settings (SHOWSKINS, TOMEOSKINOPTIONS).
struct DecisionSkin
{
    enum class Accion { Nada, Apagar, Encender };
    int indice = 0;         // the index to use, after repair
    bool reparado = false;  // the stored index was negative: write `indice` back
    Accion accion = Accion::Nada;
};

// Decides what applying the skin settings does, given what is shown now
// (`actual`: a skin index, kSkinApagado or kSkinSinAplicar):
// a negative stored index becomes 0 and is reported for writing back; the skin
// already shown is not applied again; SHOWSKINS "N" switches skinning off
// (unless it is off already); otherwise the indexed skin is selected and shown.
DecisionSkin aplicarSkin(int indiceGuardado, const QString &showSkins, int actual);

// Loads the style sheets from the Skins folder and puts them on the whole
// application, always over the Fusion style so every look starts from the
// same ground on every platform.
class SkinManager
{
public:
    // The folder holding the .qss files, normally the program folder + "/Skins/".
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // Shows skin `index`. False (and nothing changes) when the index is outside
    // the table or its sheet cannot be read.
    bool apply(int index);

    // Off: plain Fusion with its default palette and no style sheet.
    // On: shows the selected skin again (skin 0 when none was selected).
    void setActive(bool on);
    bool active() const { return m_actual >= 0; }

    // Index of the skin shown, kSkinApagado or kSkinSinAplicar.
    int current() const { return m_actual; }
    // Last skin selected, kept while skinning is off.
    int selected() const { return m_seleccionado; }

    // The whole step: decides with aplicarSkin() and carries it out. The caller
    // writes the repaired index back when `reparado` is set.
    DecisionSkin aplicar(int indiceGuardado, const QString &showSkins);

private:
    void ponerFusion();

    QString m_folder;
    int m_actual = kSkinSinAplicar;
    int m_seleccionado = 0;
};

} // namespace tomeo
