#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace tomeo {

// One of the 24 looks the user can choose in the settings window. The skin name
// also heads its palette in Skins/Paletas.ini; the preview is the picture shown
// for it, in the Imagenes folder.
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
QString skinFileName(int index); // "Office2007 Blue.qss", the name its built sheet goes by

// Preview shown when skinning is switched off.
QString previewSinSkin(); // "Ninguno.jpg"

// Search-path prefix under which the sheets find their indicator pictures
// (url(skin:check-dark.png)); SkinManager::setFolder() points it at Skins/Indicadores.
inline constexpr const char *kSkinSearchPrefix = "skin";

// Every skin's sheet is one template whose @role marks are filled in from that
// skin's palette; both files live in the Skins folder.
inline constexpr const char *kSkinPlantilla = "Plantilla.qss";
inline constexpr const char *kSkinPaletas = "Paletas.ini";

// One skin's part of the palette file.
struct PaletaSkin
{
    QHash<QString, QString> roles; // role name (without '@') -> style sheet text
    QString reglasExtra;           // rules the skin adds after the template
};

// Reads the palette file: skin name -> palette. Besides the roles written for a
// skin, "skin" holds its name; the gradient shorthands vertical(...) and
// horizontal(...) come back as Qt gradients. Lines that cannot be read are
// skipped and described in `errores`.
QHash<QString, PaletaSkin> leerPaletas(const QString &texto, QStringList *errores = nullptr);

// The roles a template uses (without '@'), each once, in order of first use.
QStringList rolesPlantilla(const QString &plantilla);

// The template with the skin's extra rules after it and every @role replaced by
// its palette value. A role without a value stays as written and is listed in
// `sinValor`.
QString construirHoja(const QString &plantilla, const PaletaSkin &paleta, QStringList *sinValor = nullptr);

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

// Builds the style sheets from the template and palettes of the Skins folder and
// puts them on the whole application, always over the Fusion style so every
// look starts from the same ground on every platform.
class SkinManager
{
public:
    // The folder holding the template and the palettes, normally the program
    // folder + "/Skins/".
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // The sheet of skin `index`. Empty when the index is outside the table, a
    // file cannot be read, the skin has no palette or a role of the template has
    // no value in it (the last three with a warning).
    QString hojaSkin(int index) const;

    // Shows skin `index`. False (and nothing changes) when the index is outside
    // the table or its sheet cannot be built.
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
