/*
 * Options dialog that builds one tab per settings area, loads the stored settings into the
 * controls, and writes them back on Apply. At open, leerAjustes fills m_antes and llenarControles
 * shows it; at Apply, valoresDeControles is passed to guardarAjustes and the written values are
 * compared with m_antes. While controls are filled from code, m_llenando silences the change
 * handlers. Ticking a general-page box or choosing alignment, columns or order recomputes which
 * restore buttons are enabled, and restoring a page rewrites it in the catalogue and on screen
 * while other pages keep unsaved choices. m_marcados records any saved change so Apply can notify
 * alAplicarCambios once.
 */
#include "catalogue_db/ui/U_Ajustes.h"
#include "catalogue_db/Instalacion.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMMain.h"
#include "kit/Dialogs.h"
#include "kit/Skins.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tomeo {

// ---------------------------------------------------------------------------
// TRadioGroup


// ---------------------------------------------------------------------------
// TF_Ajustes

namespace {

// Name stems for the per-list pages; index l builds object names such as "TabSheet" + stem, so the
// order must match the list index used by the settings arrays.
const char *const kNombresLista[NumListasAjustes] = {"Lib", "Tem", "Col", "Cla", "Gru", "Aut", "Edi"};

// Language items and their lines: each in its own language, whatever the interface shows.
QStringList itemsIdioma()
{
    return {QString::fromUtf8("Español"),
            QString::fromUtf8("Catalá (No disposable per el moment, ho será al futur)"),
            QStringLiteral("English"),
            QString::fromUtf8("Français (Non disponible à l'heure actuelle. Il que ce soit à l'avenir.)"),
            QString::fromUtf8("Deutsch (Nicht einsetzbar im Augenblick. Er wird sei es zukünftig.)"),
            QString::fromUtf8("Italiano (Non disponibile al momento. Sia in avvenire.)"),
            QString::fromUtf8("Português (nao disponível neste momento. Será ele futuro.)")};
}

// Returns the "not available" line for items 1, 3, 4, 5 and 6, and an empty string for any other
// item, including 0 and 2, which sRadioGIdiomaClick handles itself.
QString lineaNoDisponible(int item)
{
    switch (item) {
    case 1: return QString::fromUtf8("Catalá (No disposable per el moment, ho será a una nova versió)");
    case 3: return QString::fromUtf8("Français (Non disponible à l'heure actuelle, il que ce soit dedans une nouvelle version)");
    case 4: return QString::fromUtf8("Deutsch (Nicht einsetzbar im Augenblick, wird sei es innen eine neue Version)");
    case 5: return QString::fromUtf8("Italiano (Non disponibile al momento, sia dentro una nuova versione)");
    case 6: return QString::fromUtf8("Português (Nonavailable neste momento, será ele em uma versão nova)");
    default: return {};
    }
}

// Draws a 64×64 face: yellow when feliz, blue otherwise. The happy mouth runs from (18,38) to
// (46,38) with its control point below at y 54, so it bends down into a smile; the sad one runs at
// y 50 with its control point at y 36, so it arches up.
QPixmap cara(bool feliz)
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(feliz ? QColor(255, 214, 0) : QColor(120, 170, 255));
    p.drawEllipse(QRectF(3, 3, 58, 58));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(20, 20, 6, 9));
    p.drawEllipse(QRectF(38, 20, 6, 9));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath boca;
    if (feliz) {
        boca.moveTo(18, 38);
        boca.quadTo(32, 54, 46, 38);
    } else {
        boca.moveTo(18, 50);
        boca.quadTo(32, 36, 46, 50);
    }
    p.drawPath(boca);
    return pm;
}

} // namespace

QPixmap TF_Ajustes::caraFeliz() { return cara(true); }
QPixmap TF_Ajustes::caraTriste() { return cara(false); }

// Order matters: controls must exist before listo and llenarControles use them, and m_antes is
// kept unchanged so Apply can tell whether anything was really written differently.
TF_Ajustes::TF_Ajustes(TDMMain &dm, QWidget *parent) : VentanaBase(parent), m_dm(dm)
{
    setObjectName("F_Ajustes");
    setAyuda(QStringLiteral("Opciones"), QStringLiteral("Options"));
    crearControles();
    listo();

    m_antes = leerAjustes(m_dm);
    // The language at open is passed to guardarAjustes on Apply.
    m_idiomaAlAbrir = m_antes.idioma;
    llenarControles(m_antes);
    PageControl->setCurrentWidget(TabSheetGeneral);
}

void TF_Ajustes::crearControles()
{
    auto *main = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->setUsesScrollButtons(false);
    PageControl->tabBar()->setExpanding(false);
    main->addWidget(PageControl);

    // General
    TabSheetGeneral = new QWidget;
    TabSheetGeneral->setObjectName("TabSheetGeneral");
    {
        auto *lay = new QVBoxLayout(TabSheetGeneral);
        // Every checkbox made here re-evaluates the restore buttons when toggled.
        auto cb = [&](const char *name) {
            auto *c = new QCheckBox(TabSheetGeneral);
            c->setObjectName(name);
            lay->addWidget(c);
            connect(c, &QCheckBox::toggled, this, [this] { actualizarRestaurar(); });
            return c;
        };
        CheckBoxAnimacion = cb("CheckBoxAnimacion");
        CheckBoxHints = cb("CheckBoxHints");
        CheckBoxInfo = cb("CheckBoxInfo");
        CheckBoxSplash = cb("CheckBoxSplash");
        CheckBoxInitialWin = cb("CheckBoxInitialWin");
        CheckBoxInitialHelp = cb("CheckBoxInitialHelp");
        sRadioGAlineacion = new TRadioGroup("sRadioGAlineacion", 2, TabSheetGeneral);
        connect(sRadioGAlineacion, &TRadioGroup::itemClicked, this, [this] { actualizarRestaurar(); });
        lay->addWidget(sRadioGAlineacion);
        lay->addStretch();
        SB_RestaurarGeneral = new QPushButton(TabSheetGeneral);
        SB_RestaurarGeneral->setObjectName("SB_RestaurarGeneral");
        connect(SB_RestaurarGeneral, &QPushButton::clicked, this, [this] { SB_RestaurarClick(PaginaGeneral); });
        SB_RestaurarTodo = new QPushButton(TabSheetGeneral);
        SB_RestaurarTodo->setObjectName("SB_RestaurarTodo");
        connect(SB_RestaurarTodo, &QPushButton::clicked, this, &TF_Ajustes::SB_RestaurarTodoClick);
        lay->addWidget(SB_RestaurarGeneral);
        lay->addWidget(SB_RestaurarTodo);
    }
    // Tabs are added with empty captions; retexto finds each by widget through indexOf, so it does
    // not depend on tab positions.
    PageControl->addTab(TabSheetGeneral, QString());

    // Inicio
    TabSheetInicio = new QWidget;
    TabSheetInicio->setObjectName("TabSheetInicio");
    {
        auto *lay = new QVBoxLayout(TabSheetInicio);
        sRadioGInicio = new TRadioGroup("sRadioGInicio", 1, TabSheetInicio);
        lay->addWidget(sRadioGInicio);
        lay->addStretch();
    }
    PageControl->addTab(TabSheetInicio, QString());

    // One page per list
    for (int l = 0; l < NumListasAjustes; ++l) {
        const QString n = QLatin1String(kNombresLista[l]);
        auto *page = new QWidget;
        page->setObjectName("TabSheet" + n);
        TabSheetLista[l] = page;
        auto *lay = new QVBoxLayout(page);
        auto *fila = new QHBoxLayout;
        sRadioGCol[l] = new TRadioGroup("sRadioGCol" + n, 1, page);
        sRadioGOrd[l] = new TRadioGroup("sRadioGOrd" + n, 1, page);
        fila->addWidget(sRadioGCol[l]);
        fila->addWidget(sRadioGOrd[l]);
        lay->addLayout(fila);
        lay->addStretch();
        SB_RestaurarLista[l] = new QPushButton(page);
        SB_RestaurarLista[l]->setObjectName("SB_Restaurar" + n);
        lay->addWidget(SB_RestaurarLista[l]);
        connect(sRadioGCol[l], &TRadioGroup::itemClicked, this, [this] { actualizarRestaurar(); });
        connect(sRadioGOrd[l], &TRadioGroup::itemClicked, this, [this] { actualizarRestaurar(); });
        // l is captured by value so each restore button restores its own list page.
        connect(SB_RestaurarLista[l], &QPushButton::clicked, this, [this, l] { SB_RestaurarClick(paginaDeLista(l)); });
        PageControl->addTab(page, QString());
    }

    // Apariencia
    TabSheetApariencia = new QWidget;
    TabSheetApariencia->setObjectName("TabSheetApariencia");
    {
        auto *lay = new QHBoxLayout(TabSheetApariencia);
        auto *izq = new QVBoxLayout;
        sRadioGSkins = new TRadioGroup("sRadioGSkins", 2, TabSheetApariencia);
        QStringList captions;
        for (int i = 0; i < kNumSkins; ++i)
            captions << skinCaption(i);
        sRadioGSkins->setItems(captions);
        CheckBoxDesactivarSkin = new QCheckBox(TabSheetApariencia);
        CheckBoxDesactivarSkin->setObjectName("CheckBoxDesactivarSkin");
        izq->addWidget(sRadioGSkins);
        izq->addWidget(CheckBoxDesactivarSkin);
        izq->addStretch();
        Image_Skin = new QLabel(TabSheetApariencia);
        Image_Skin->setObjectName("Image_Skin");
        Image_Skin->setFixedSize(320, 240);
        Image_Skin->setAlignment(Qt::AlignCenter);
        lay->addLayout(izq);
        lay->addWidget(Image_Skin, 0, Qt::AlignTop);
        connect(sRadioGSkins, &TRadioGroup::itemClicked, this, [this] { mostrarPreviewSkin(); });
        // Only a user tick forgets the chosen skin; during llenarControles the selection set by
        // the fill is kept. The preview is refreshed on both tick and untick.
        connect(CheckBoxDesactivarSkin, &QCheckBox::toggled, this, [this](bool on) {
            if (on && !m_llenando)
                sRadioGSkins->setItemIndex(-1); // the skin is forgotten
            mostrarPreviewSkin();
        });
    }
    PageControl->addTab(TabSheetApariencia, QString());

    // Copias de seguridad
    TabSheetBackup = new QWidget;
    TabSheetBackup->setObjectName("TabSheetBackup");
    {
        auto *lay = new QVBoxLayout(TabSheetBackup);
        sRadioGBackup = new TRadioGroup("sRadioGBackup", 1, TabSheetBackup);
        lay->addWidget(sRadioGBackup);
        auto *fila = new QHBoxLayout;
        Image_Cara = new QLabel(TabSheetBackup);
        Image_Cara->setObjectName("Image_Cara");
        Image_Cara->setFixedSize(64, 64);
        Label_Backup = new QLabel(TabSheetBackup);
        Label_Backup->setObjectName("Label_Backup");
        Label_Backup->setWordWrap(true);
        fila->addWidget(Image_Cara, 0, Qt::AlignTop);
        fila->addWidget(Label_Backup, 1);
        lay->addLayout(fila);
        lay->addStretch();
        connect(sRadioGBackup, &TRadioGroup::itemClicked, this, [this] { mostrarExplicacionBackup(); });
    }
    PageControl->addTab(TabSheetBackup, QString());

    // Idioma
    TabSheetIdioma = new QWidget;
    TabSheetIdioma->setObjectName("TabSheetIdioma");
    {
        auto *lay = new QVBoxLayout(TabSheetIdioma);
        sRadioGIdioma = new TRadioGroup("sRadioGIdioma", 1, TabSheetIdioma);
        sRadioGIdioma->setItems(itemsIdioma());
        Label_Idioma1 = new QLabel(TabSheetIdioma);
        Label_Idioma1->setObjectName("Label_Idioma1");
        Label_Idioma1->setWordWrap(true);
        Label_Idioma2 = new QLabel(TabSheetIdioma);
        Label_Idioma2->setObjectName("Label_Idioma2");
        Label_Idioma2->setWordWrap(true);
        lay->addWidget(sRadioGIdioma);
        lay->addWidget(Label_Idioma1);
        lay->addWidget(Label_Idioma2);
        lay->addStretch();
        connect(sRadioGIdioma, &TRadioGroup::itemClicked, this, &TF_Ajustes::sRadioGIdiomaClick);
    }
    PageControl->addTab(TabSheetIdioma, QString());

    // Buttons
    auto *botones = new QHBoxLayout;
    BB_Aplicar = new QPushButton(this);
    BB_Aplicar->setObjectName("BB_Aplicar");
    BB_Aplicar->setDefault(true);
    BB_Cancelar = new QPushButton(this);
    BB_Cancelar->setObjectName("BB_Cancelar");
    BB_Ayuda = new QPushButton(this);
    BB_Ayuda->setObjectName("BB_Ayuda");
    botones->addStretch();
    botones->addWidget(BB_Aplicar);
    botones->addWidget(BB_Cancelar);
    botones->addWidget(BB_Ayuda);
    main->addLayout(botones);
    connect(BB_Aplicar, &QPushButton::clicked, this, &TF_Ajustes::BB_AplicarClick);
    // Cancel closes without writing anything.
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BB_Ayuda, &QPushButton::clicked, this, &TF_Ajustes::BB_AyudaClick);
}

// Sets every visible caption and radio item list; list pages get four column and three order
// choices for books, and five and four for the other lists.
void TF_Ajustes::retexto()
{
    setWindowTitle(tr(" Ajustes - Mantenimiento de opciones - Tomeo"));

    PageControl->setTabText(PageControl->indexOf(TabSheetGeneral), tr("General"));
    PageControl->setTabText(PageControl->indexOf(TabSheetInicio), tr("Inicio"));
    const QString paginas[NumListasAjustes] = {tr("Libros"), tr("Temas"), tr("Colecciones"), tr("Clasificaciones"),
                                               tr("Grupos"), tr("Autores"), tr("Editoriales")};
    for (int l = 0; l < NumListasAjustes; ++l)
        PageControl->setTabText(PageControl->indexOf(TabSheetLista[l]), paginas[l]);
    PageControl->setTabText(PageControl->indexOf(TabSheetApariencia), tr("Apariencia"));
    PageControl->setTabText(PageControl->indexOf(TabSheetBackup), tr("Copias de seguridad"));
    PageControl->setTabText(PageControl->indexOf(TabSheetIdioma), tr("Idioma"));

    CheckBoxAnimacion->setText(tr("Activar modo animación en frame"));
    CheckBoxHints->setText(tr("Mostrar ayuda emergente en los iconos"));
    CheckBoxInfo->setText(tr("Mostrar información adicional en barra de estado"));
    CheckBoxSplash->setText(tr("Mostrar pantalla de bienvenida al inicio"));
    CheckBoxInitialWin->setText(tr("Mostrar pantalla de selección de idioma al inicio"));
    CheckBoxInitialHelp->setText(tr("Mostrar ayuda de Tomeo al inicio"));
    sRadioGAlineacion->setTitle(tr(" Alinear frame de entornos "));
    sRadioGAlineacion->setItems({tr("A la izquierda"), tr("A la derecha")});
    SB_RestaurarGeneral->setText(tr("Restaurar predeterminados en página general"));
    SB_RestaurarTodo->setText(tr("Restaurar predeterminados en toda la aplicación"));

    sRadioGInicio->setTitle(tr("Elija una Opción para Iniciar Tomeo"));
    // The start page offers eight choices, one more than the list pages, so its index is not a
    // list index.
    sRadioGInicio->setItems({tr("Libros"), tr("Librería"), tr("Temas"), tr("Colecciones"), tr("Clasificaciones"),
                             tr("Grupos"), tr("Autores"), tr("Editoriales")});

    const QString restaurar[NumListasAjustes] = {
        tr("Restaurar predeterminados en página libros"), tr("Restaurar predeterminados en página temas"),
        tr("Restaurar predeterminados en página colecciones"), tr("Restaurar predeterminados en página clasificaciones"),
        tr("Restaurar predeterminados en página grupos"), tr("Restaurar predeterminados en página autores"),
        tr("Restaurar predeterminados en página editoriales")};
    for (int l = 0; l < NumListasAjustes; ++l) {
        sRadioGCol[l]->setTitle(tr("Columnas de la lista"));
        sRadioGOrd[l]->setTitle(tr("Orden de la lista al iniciar"));
        if (l == ListaLib) {
            sRadioGCol[l]->setItems({tr("Número, fecha y título"), tr("Número y título"), tr("Fecha y título"), tr("Sólo título")});
            sRadioGOrd[l]->setItems({tr("Ordenado por número de libro"), tr("Ordenado por fecha de alta del libro"),
                                     tr("Ordenado por título del libro")});
        } else {
            sRadioGCol[l]->setItems({tr("Número, fecha, nombre y número de libros"), tr("Fecha, nombre y número de libros"),
                                     tr("Número, nombre y número de libros"), tr("Nombre y número de libros"),
                                     tr("Sólo nombre")});
            sRadioGOrd[l]->setItems({tr("Ordenado por número"), tr("Ordenado por nombre"), tr("Ordenado por fecha de alta"),
                                     tr("Ordenado por número de libros")});
        }
        SB_RestaurarLista[l]->setText(restaurar[l]);
    }

    CheckBoxDesactivarSkin->setText(tr("Desactivar apariencia"));

    sRadioGBackup->setTitle(tr("Elija opción de aviso para copias de seguridad"));
    sRadioGBackup->setItems({tr("Avisar siempre"), tr("Avisar sólo cuando haya habido cambios (Recomendado)"),
                             tr("No avisar nunca (No recomendado)")});
    // Re-run so the backup explanation follows the new language.
    mostrarExplicacionBackup();

    sRadioGIdioma->setTitle(tr("Elija opción"));

    BB_Aplicar->setText(tr("Aplicar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// m_llenando is held for the whole fill so toggled handlers neither clear the skin nor recompute
// restore buttons mid-way; the three refreshes then run once on the finished state.
void TF_Ajustes::llenarControles(const ValoresAjustes &v)
{
    m_llenando = true;
    CheckBoxAnimacion->setChecked(v.animationFrame);
    CheckBoxHints->setChecked(v.showHintsOnIcon);
    CheckBoxInfo->setChecked(v.showAdditionalInfo);
    CheckBoxSplash->setChecked(v.splashIniShow);
    CheckBoxInitialWin->setChecked(v.showInitialWin);
    CheckBoxInitialHelp->setChecked(v.showInitialHelp);
    sRadioGAlineacion->setItemIndex(v.alineacion);
    sRadioGInicio->setItemIndex(v.inicio);
    for (int l = 0; l < NumListasAjustes; ++l) {
        sRadioGCol[l]->setItemIndex(v.columnas[l]);
        sRadioGOrd[l]->setItemIndex(v.ordenes[l]);
    }
    CheckBoxDesactivarSkin->setChecked(!v.showSkins);
    // With skins off the skin group shows no selection (index -1) and the disable box is ticked,
    // mirroring how valoresDeControles reads them back.
    sRadioGSkins->setItemIndex(v.showSkins ? v.skin : -1);
    sRadioGBackup->setItemIndex(v.backup);
    sRadioGIdioma->setItemIndex(v.idioma);
    m_llenando = false;
    mostrarPreviewSkin();
    mostrarExplicacionBackup();
    actualizarRestaurar();
}

// Reads the controls into a fresh ValoresAjustes; with skins disabled v.skin holds whatever the
// skin group shows, normally -1.
ValoresAjustes TF_Ajustes::valoresDeControles() const
{
    ValoresAjustes v;
    v.animationFrame = CheckBoxAnimacion->isChecked();
    v.showHintsOnIcon = CheckBoxHints->isChecked();
    v.showAdditionalInfo = CheckBoxInfo->isChecked();
    v.splashIniShow = CheckBoxSplash->isChecked();
    v.showInitialWin = CheckBoxInitialWin->isChecked();
    v.showInitialHelp = CheckBoxInitialHelp->isChecked();
    v.alineacion = sRadioGAlineacion->itemIndex();
    v.inicio = sRadioGInicio->itemIndex();
    for (int l = 0; l < NumListasAjustes; ++l) {
        v.columnas[l] = sRadioGCol[l]->itemIndex();
        v.ordenes[l] = sRadioGOrd[l]->itemIndex();
    }
    v.showSkins = !CheckBoxDesactivarSkin->isChecked();
    v.skin = sRadioGSkins->itemIndex();
    v.backup = sRadioGBackup->itemIndex();
    v.idioma = sRadioGIdioma->itemIndex();
    return v;
}

// Each list's restore button is enabled only when that page differs from its defaults, and Restore
// All when any page does.
void TF_Ajustes::actualizarRestaurar()
{
    if (m_llenando)
        return;
    const ValoresAjustes v = valoresDeControles();
    SB_RestaurarGeneral->setEnabled(paginaDifiereDePredeterminados(v, PaginaGeneral));
    for (int l = 0; l < NumListasAjustes; ++l)
        SB_RestaurarLista[l]->setEnabled(paginaDifiereDePredeterminados(v, paginaDeLista(l)));
    SB_RestaurarTodo->setEnabled(algunaPaginaDifiere(v));
}

// The no-skin preview is shown when skins are disabled or none is selected; otherwise the chosen
// skin's preview.
void TF_Ajustes::mostrarPreviewSkin()
{
    if (m_llenando)
        return;
    const int skin = sRadioGSkins->itemIndex();
    const QString fichero = CheckBoxDesactivarSkin->isChecked() || skin < 0 ? previewSinSkin() : skinPreview(skin);
    const QString ruta = QDir(carpetaRecursos()).filePath(QStringLiteral("Imagenes/") + fichero);
    const QPixmap pm(ruta);
    // The preview file name is stored on the label even when the image fails to load, and the
    // label is then cleared instead of showing a pixmap.
    Image_Skin->setProperty("preview", fichero);
    if (pm.isNull())
        Image_Skin->clear();
    else
        Image_Skin->setPixmap(pm.scaled(Image_Skin->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TF_Ajustes::mostrarExplicacionBackup()
{
    // Skipped while filling and when the label does not exist yet.
    if (m_llenando || !Label_Backup)
        return;
    // Items 0 and 1 show the happy face, item 2 the sad one; no selection clears text and face.
    switch (sRadioGBackup->itemIndex()) {
    case 0:
        Label_Backup->setText(tr("Al salir de Tomeo, avisa siempre para hacer copias de seguridad. Puede deshabilitar esta "
                                 "opción, ya que si tiene actualizadas las copias de seguridad no será necesario hacerlas "
                                 "si no ha habido cambios en los datos."));
        Image_Cara->setPixmap(caraFeliz());
        break;
    case 1:
        Label_Backup->setText(tr("Al salir de Tomeo, avisa siempre para hacer copias de seguridad si ha habido cambios en "
                                 "los datos. Es la opción más recomendada"));
        Image_Cara->setPixmap(caraFeliz());
        break;
    case 2:
        Label_Backup->setText(tr("Al salir de Tomeo, no avisa nunca para hacer copias de seguridad es la opción que NO se "
                                 "recomienda. Elija esta opción sólo si esta seguro de hacer copias de seguridad en todo "
                                 "momento. Elejir esta opción queda bajo su responsabilidad."));
        Image_Cara->setPixmap(caraTriste());
        break;
    default:
        Label_Backup->clear();
        Image_Cara->clear();
    }
}

// Texts here are fixed strings in the chosen language, not tr() calls, so the user reads the hint
// in the language being selected.
void TF_Ajustes::sRadioGIdiomaClick(int item)
{
    // Cleared first so a hint left by a previous choice disappears for items that set only the
    // first line.
    Label_Idioma2->clear();
    if (item == IdiomaCas) {
        Label_Idioma1->setText(QString::fromUtf8("Todos los literales de Tomeo, incluida la ayuda, en español."));
        Label_Idioma2->setText(QString::fromUtf8(
            "Es necesario cerrar la ventana de opciones pulsando 'Aplicar' para que el cambio de idioma tenga lugar."));
        BB_Aplicar->setText(QStringLiteral("Aplicar"));
        BB_Cancelar->setText(QStringLiteral("Cancelar"));
        BB_Ayuda->setText(QStringLiteral("Ayuda"));
    } else if (item == IdiomaIng) {
        Label_Idioma1->setText(QStringLiteral("All Tomeo, including help, in English."));
        Label_Idioma2->setText(QStringLiteral(
            "It is necessary to close the window of options being pressed 'Apply' so that the change of language takes place."));
        BB_Aplicar->setText(QStringLiteral("Apply"));
        BB_Cancelar->setText(QStringLiteral("Cancel"));
        BB_Ayuda->setText(QStringLiteral("Help"));
    } else {
        Label_Idioma1->setText(lineaNoDisponible(item));
    }
}

// Runs inside protegido; on failure m_marcados stays unset and the dialog keeps its state.
void TF_Ajustes::SB_RestaurarClick(int pagina)
{
    if (!protegido([&] {
            // The catalogue is restored before the controls, so the screen shows defaults only
            // once they are stored.
            restaurarPaginaEnCatalogo(m_dm, pagina);
            ValoresAjustes v = valoresDeControles(); // other pages keep what the user chose
            restaurarPagina(v, pagina);
            llenarControles(v);
        }))
        return;
    m_marcados = true;
}

// Asks for confirmation before touching anything; a "no" leaves catalogue and controls unchanged.
void TF_Ajustes::SB_RestaurarTodoClick()
{
    if (!ui::question(this, QStringLiteral("Tomeo"),
                      tr("¿Está seguro de restaurar todos los valores predeterminados de Tomeo?")))
        return;
    if (!protegido([&] {
            restaurarTodoEnCatalogo(m_dm);
            ValoresAjustes v = valoresDeControles();
            restaurarTodo(v);
            llenarControles(v);
        }))
        return;
    m_marcados = true;
    // Disabled explicitly after a successful restore of every page.
    SB_RestaurarTodo->setEnabled(false);
}

// guardarAjustes returns the values actually written; only a difference from m_antes marks the
// catalogue as changed. On failure the dialog stays open.
void TF_Ajustes::BB_AplicarClick()
{
    if (!protegido([&] {
            const ValoresAjustes escrito = guardarAjustes(m_dm, valoresDeControles(), m_idiomaAlAbrir);
            if (ajustesCambiados(m_antes, escrito)) {
                m_marcados = true;
                setCatalogoCambiado(true);
            }
        }))
        return;
    // Also fires when an earlier restore set m_marcados, even if Apply itself changed nothing.
    if (m_marcados && alAplicarCambios)
        alAplicarCambios();
    accept();
}

// Does nothing when no help handler is set.
void TF_Ajustes::BB_AyudaClick()
{
    if (abrirAyuda)
        abrirAyuda(paginaAyuda());
}

} // namespace tomeo

namespace tomeo {
// Fixed, untranslated title for this window's error messages.
QString TF_Ajustes::tituloErrores() const { return QStringLiteral("Tomeo"); }
} // namespace tomeo
