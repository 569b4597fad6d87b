#include "authors/ui/U_AltasMinimas.h"

#include <optional>
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "kit/Dialogs.h"
#include "kit/Avisos.h"
#include "kit/CampoTexto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

namespace tomeo {

namespace {

struct Nombres
{
    const char *edit, *grabar, *pais;
};

Nombres nombresControles(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Autores: return {"Edit_NomAutor", "SB_GrabarAutor", "DBLookupC_PaisAutor"};
    case TipoElemento::Editoriales: return {"Edit_NomEditor", "SB_GrabarEditor", "DBLookupC_PaisEditor"};
    case TipoElemento::Idiomas: return {"Edit_NameIdiomaC", "SB_GrabarIdioma", nullptr};
    case TipoElemento::Paises: return {"Edit_NamePaisC", "SB_GrabarPais", nullptr};
    case TipoElemento::Procedencias: return {"Edit_NomPro", "SB_GrabarProc", nullptr};
    default: break; // locations
    }
    return {"Edit_NomUbic", "SB_GrabarUbic", nullptr};
}

bool conPais(TipoElemento t) { return t == TipoElemento::Autores || t == TipoElemento::Editoriales; }

int anchoNombre(Catalogue &cat, TipoElemento t)
{
    switch (t) {
    case TipoElemento::Autores: return anchoNombreAutor(cat);
    case TipoElemento::Editoriales: return anchoNombreEditorial(cat);
    case TipoElemento::Idiomas: return anchoNombreIdioma(cat);
    case TipoElemento::Paises: return anchoNombrePais(cat);
    case TipoElemento::Procedencias: return anchoNombreProcedencia(cat);
    default: break; // locations
    }
    return anchoNombreUbicacion(cat);
}

} // namespace

TF_AltaMinima::TF_AltaMinima(TipoElemento tipo, Catalogue &cat, QWidget *parent)
    : VentanaBase(parent), m_tipo(tipo), m_cat(cat)
{
    const Nombres n = nombresControles(tipo);
    setObjectName(QStringLiteral("TF_AltaMinima"));

    auto *col = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    col->addLayout(grid);

    Label_Nombre = new QLabel(this);
    Label_Nombre->setObjectName(QStringLiteral("Label_Nombre"));
    Edit_Nombre = new QLineEdit(this);
    Edit_Nombre->setObjectName(QLatin1String(n.edit));
    int ancho = 40; // the saving cuts to the column anyway
    try {
        ancho = anchoNombre(cat, tipo);
    } catch (const DatabaseError &) {
    }
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(300);
    Label_Nombre->setBuddy(Edit_Nombre);
    grid->addWidget(Label_Nombre, 0, 0);
    grid->addWidget(Edit_Nombre, 0, 1);

    if (conPais(tipo)) {
        Label_Pais = new QLabel(this);
        Label_Pais->setObjectName(QStringLiteral("Label_Pais"));
        DBLookupC_Pais = new QComboBox(this);
        DBLookupC_Pais->setObjectName(QLatin1String(n.pais));
        DBLookupC_Pais->installEventFilter(this);
        Label_Pais->setBuddy(DBLookupC_Pais);
        grid->addWidget(Label_Pais, 1, 0);
        grid->addWidget(DBLookupC_Pais, 1, 1);
    }

    Label_Grabado = new QLabel(this);
    Label_Grabado->setObjectName(QStringLiteral("Label_Grabado"));
    Label_Grabado->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
    col->addWidget(Label_Grabado);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    SB_Grabar = new QPushButton(this);
    SB_Grabar->setObjectName(QLatin1String(n.grabar));
    SB_Grabar->setDefault(true);
    BB_Terminar = new QPushButton(this);
    BB_Terminar->setObjectName(QStringLiteral("BB_Terminar"));
    BB_Terminar->setAutoDefault(false);
    botones->addWidget(SB_Grabar);
    botones->addWidget(BB_Terminar);
    col->addLayout(botones);

    connect(Edit_Nombre, &QLineEdit::textChanged, this, &TF_AltaMinima::nombreCambiado);
    connect(SB_Grabar, &QPushButton::clicked, this, &TF_AltaMinima::grabar);
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);

    nuevaEntrada();
    listo();
}

void TF_AltaMinima::retexto()
{
    switch (m_tipo) {
    case TipoElemento::Autores:
        setWindowTitle(tr(" Añadir nuevo autor"));
        Label_Nombre->setText(tr("Nombre autor"));
        break;
    case TipoElemento::Editoriales:
        setWindowTitle(tr(" Añadir Nueva Editorial"));
        Label_Nombre->setText(tr("Nombre editorial"));
        break;
    case TipoElemento::Idiomas:
        setWindowTitle(tr(" Añadir nuevo idioma"));
        Label_Nombre->setText(tr("Idioma"));
        break;
    case TipoElemento::Paises:
        setWindowTitle(tr(" Añadir nuevo país"));
        Label_Nombre->setText(tr("País"));
        break;
    case TipoElemento::Procedencias:
        setWindowTitle(tr(" Añadir nueva procedencia"));
        Label_Nombre->setText(tr("Procedencia"));
        break;
    default: // locations
        setWindowTitle(tr(" Añadir nueva ubicación"));
        Label_Nombre->setText(tr("Ubicación"));
        break;
    }
    if (Label_Pais)
        Label_Pais->setText(tr("País"));
    SB_Grabar->setText(tr("Grabar"));
    BB_Terminar->setText(tr("Salir"));
    Label_Grabado->setText(m_ultimoNombre.isEmpty() ? QString() : tr("Grabado: %1").arg(m_ultimoNombre));
    // The countries go by their names in the interface language too; read after
    // the title, which captions a failed reading.
    cargarPaises();
}

// The countries by their name in the interface language; the item data is the
// Castilian name, which finds the same country again after a language switch.
void TF_AltaMinima::cargarPaises()
{
    if (!DBLookupC_Pais)
        return;
    const QString elegido = DBLookupC_Pais->currentData().toString();
    const QSignalBlocker b(DBLookupC_Pais);
    DBLookupC_Pais->clear();
    DBLookupC_Pais->addItem(QString(), QString());
    protegido([&] {
        for (const auto &[nombre, clave] : nombresDeLista(m_cat.conexion(), TipoElemento::Paises, idiomaActual()))
            DBLookupC_Pais->addItem(nombre, clave);
    });
    const int i = elegido.isEmpty() ? 0 : DBLookupC_Pais->findData(elegido);
    DBLookupC_Pais->setCurrentIndex(i < 0 ? 0 : i);
}

void TF_AltaMinima::nombreCambiado()
{
    const bool hay = !Edit_Nombre->text().isEmpty();
    SB_Grabar->setEnabled(hay);
    if (DBLookupC_Pais)
        DBLookupC_Pais->setEnabled(hay);
}

void TF_AltaMinima::nuevaEntrada()
{
    Edit_Nombre->clear();
    Edit_Nombre->setFocus();
    nombreCambiado();
}

void TF_AltaMinima::grabar()
{
    if (Edit_Nombre->text().isEmpty())
        return;
    const QString tecleado = Edit_Nombre->text();
    const QString pais = DBLookupC_Pais && DBLookupC_Pais->currentIndex() > 0 ? DBLookupC_Pais->currentText() : QString();
    ResultadoAlta r;
    QString fallo;
    std::optional<Fallo> motor;
    try {
        switch (m_tipo) {
        case TipoElemento::Autores: {
            DatosAutor d;
            d.nombre = tecleado;
            d.pais = pais;
            r = altaAutor(m_cat, d);
            break;
        }
        case TipoElemento::Editoriales: {
            DatosEditorial d;
            d.nombre = tecleado;
            d.pais = pais;
            r = altaEditorial(m_cat, d);
            break;
        }
        case TipoElemento::Idiomas: r = altaIdioma(m_cat, tecleado); break;
        case TipoElemento::Paises: r = altaPais(m_cat, tecleado); break;
        case TipoElemento::Procedencias: r = altaProcedencia(m_cat, tecleado); break;
        default: r = altaUbicacion(m_cat, tecleado); break; // locations
        }
    } catch (const DatabaseError &e) {
        fallo = e.message();
        motor = e.fallo();
    } catch (const std::invalid_argument &e) {
        fallo = QString::fromStdString(e.what());
    }
    if (!fallo.isEmpty()) {
        // The engine's failures are told in plain words; the program's own refusals as they are.
        const QString contexto = tr("La operación no se ha realizado; el catálogo queda como estaba.");
        if (motor)
            errorCatalogo(DatabaseError(*motor, fallo), contexto);
        else
            ui::critical(this, tituloErrores(), contexto + QStringLiteral("\n\n") + fallo);
        // The country may have gone meanwhile: show the list as it is now.
        cargarPaises();
        Edit_Nombre->setFocus();
        return;
    }
    if (!r.grabado()) {
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        nuevaEntrada();
        return;
    }
    m_ultimoNombre = r.nombre;
    m_ultimoNumero = r.numero;
    Label_Grabado->setText(tr("Grabado: %1").arg(m_ultimoNombre));
    if (m_tipo == TipoElemento::Paises)
        cargarPaises();
    nuevaEntrada();
}

// Escape, Delete and Backspace on the country list clear the chosen country.
bool TF_AltaMinima::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBLookupC_Pais && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Delete || k == Qt::Key_Backspace) {
            DBLookupC_Pais->setCurrentIndex(0);
            return true;
        }
    }
    return VentanaBase::eventFilter(o, e);
}

QString anadirReferencia(QWidget *parent, Catalogue &cat, TipoElemento t)
{
    TF_AltaMinima w(t, cat, parent);
    w.ejecutar();
    return w.ultimoNombre();
}

QString anadirAutor(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Autores); }
QString anadirEditorial(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Editoriales); }
QString anadirIdioma(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Idiomas); }
QString anadirPais(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Paises); }
QString anadirProcedencia(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Procedencias); }
QString anadirUbicacion(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Ubicaciones); }

} // namespace tomeo
