// The window that changes the current book: it opens on what the catalogue
// holds, sends every input to the save, rebuilds a book's authors through its
// list, lets a contained title change its name only, refuses a repeated or empty
// title without writing, tells the fields left wrong, and speaks both languages.
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "kit/CampoNumero.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "titles/AltaTitulo.h"
#include "titles/ui/U_ModifTit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace tomeo;

namespace {

// Picks an item as the user does.
bool elegir(QComboBox *cb, const QString &texto)
{
    // findText needs an exact match and returns -1 when there is none.
    const int i = cb->findText(texto);
    // A missing item or a disabled combo returns false, so a control the user could not reach
    // fails the caller's QVERIFY.
    if (i < 0 || !cb->isEnabled()) {
        qWarning() << "cannot pick" << texto << "in" << cb->objectName() << "enabled" << cb->isEnabled();
        return false;
    }
    cb->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, the signal a user's pick emits, so it is
    // emitted by hand.
    emit cb->activated(i);
    return true;
}

bool pulsar(QAbstractButton *b)
{
    // isVisible is true only once the window is shown; abrir shows it.
    if (!b->isEnabled() || !b->isVisible()) {
        qWarning() << "cannot press" << b->objectName() << "enabled" << b->isEnabled();
        return false;
    }
    // A radio button answers on its indicator and text, not on the rest of its width.
    const QPoint donde = qobject_cast<QRadioButton *>(b) ? QPoint(5, b->height() / 2) : b->rect().center();
    // A real mouse click goes through Qt's event delivery, so a control the user could not hit
    // does not respond.
    QTest::mouseClick(b, Qt::LeftButton, {}, donde);
    return true;
}

// Texts of the list's items, in row order.
QStringList listaDe(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

class TestModifTit : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // NUMTIT values set by init; they change with each fresh catalogue.
    int m_ficciones = 0, m_aleph = 0, m_volumen = 0;

    Catalogue &cat() { return m_db->cat(); }
    QVariant v(const QString &sql) { return m_db->scalar(sql); }
    QVariant tit(int num, const char *col)
    {
        return v(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(QLatin1String(col)).arg(num));
    }
    // Runs "SELECT contador FROM tabla WHERE columna = 'nombre'" and takes the first value as an
    // int.
    int cuenta(const char *tabla, const char *contador, const char *columna, const QString &nombre)
    {
        return v(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                     .arg(QLatin1String(contador), QLatin1String(tabla), QLatin1String(columna), nombre))
            .toInt();
    }
    int autor(const QString &a) { return cuenta("AUTORES", "NUMEROTOTTIT", "NOMAUTOR", a); }
    int editorial(const QString &e) { return cuenta("EDITORIALES", "NUMEROTOTTIT", "NOMEDITOR", e); }
    // Reads a counter column from AUTGEN.
    int autgen(const char *col) { return v(QStringLiteral("SELECT %1 FROM AUTGEN").arg(QLatin1String(col))).toInt(); }
    int numDe(const QString &titulo) { return v(QStringLiteral("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = '%1'").arg(titulo)).toInt(); }

    // QVERIFY2 returns from this helper only, and QTest still records the failure.
    void auditoriaLimpia()
    {
        const QString a = test::textoAuditoria(m_db->c());
        QVERIFY2(a.isEmpty(), qPrintable(a));
    }

    // The window on show and active, as the user meets it.
    std::unique_ptr<TF_ModifTit> abrir(int numTit)
    {
        // The window is shown and made active so focus and key events reach it as they would for a
        // user. A window that never becomes active gives only a warning.
        auto w = std::make_unique<TF_ModifTit>(cat(), numTit);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the window did not become active");
        return w;
    }

    // "Modificar" in the authors' group with `k` authors and `autores` added one by one.
    void elegirAutores(TF_ModifTit &w, int k, const QStringList &autores)
    {
        // Button 1 of the group is "Modificar" and button 0 is "No Modificar", as
        // textosYCamposEnCadaIdioma checks.
        QVERIFY(pulsar(w.RadioG_ModifLibAutor->button(1)));
        w.sSpinEdit_NumAutores->setValue(k);
        for (int i = 0; i < autores.size(); ++i) {
            QVERIFY(elegir(w.sDBLookupComAut, autores[i]));
            // With one author, choosing it in the lookup is enough. With more, each one is added
            // through SB_AddAutLista, whose Spanish text counts up, so this helper expects the
            // Spanish texts.
            if (k > 1) {
                QCOMPARE(w.SB_AddAutLista->text(), QStringLiteral("Añadir autor %1").arg(i + 1));
                QVERIFY(pulsar(w.SB_AddAutLista));
            }
        }
    }

private slots:
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Five authors, two publishers, two languages, two origins and two places give each lookup
        // something to change to.
        for (const char *a : {"Borges", "Cortázar", "Sabato", "Bioy", "Onetti"}) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a);
            QVERIFY(altaAutor(cat(), d).grabado());
        }
        for (const char *e : {"Emecé", "Sudamericana"}) {
            DatosEditorial d;
            d.nombre = QString::fromUtf8(e);
            QVERIFY(altaEditorial(cat(), d).grabado());
        }
        for (const char *s : {"Español", "Francés"})
            QVERIFY(altaIdioma(cat(), QString::fromUtf8(s)).grabado());
        // The English interface shows another name for the same row.
        m_db->exec(QString::fromUtf8("UPDATE IDIOMAS SET NOMIDIOMAING = 'Spanish' WHERE NOMIDIOMACAS = 'Español'"));
        for (const char *s : {"Compra", "Regalo"})
            QVERIFY(altaProcedencia(cat(), QString::fromUtf8(s)).grabado());
        for (const char *s : {"Salón", "Estudio"})
            QVERIFY(altaUbicacion(cat(), QString::fromUtf8(s)).grabado());

        // Ficciones gets every field. El Aleph copies it without an ISBN. The volume "Obras"
        // copies it with price 0 and holds Uno, Dos and Tres.
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {QStringLiteral("Borges")};
        d.editorial = QString::fromUtf8("Emecé");
        d.idioma = QString::fromUtf8("Español");
        d.procedencia = QStringLiteral("Compra");
        d.ubicacion = QString::fromUtf8("Salón");
        d.isbn = QStringLiteral("84-206");
        d.anoEdicion = 1944;
        d.numEdicion = 1;
        d.numPaginas = 200;
        d.precio = 10;
        d.fechaAlta = QDate(2020, 3, 1);
        m_ficciones = grabarLibro(cat(), d);
        d.titulo = QStringLiteral("El Aleph");
        d.isbn.clear();
        m_aleph = grabarLibro(cat(), d);
        d.titulo = QStringLiteral("Obras");
        d.precio = 0;
        m_volumen = grabarVolumen(cat(), d, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}, {QStringLiteral("Tres"), {}}});
        auditoriaLimpia();
    }
    void cleanup()
    {
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Opened on a single-author book, every input holds what the catalogue holds;
    // changing them all at once (authors to three through the list) saves them all.
    void todosLosDatosALaVez()
    {
        auto w = abrir(m_ficciones);
        QCOMPARE(w->DBEdit_Titulo->text(), QString("Ficciones"));
        QCOMPARE(w->sDBLookupComEdi->currentText(), QString::fromUtf8("Emecé"));
        QCOMPARE(w->sDBLookupComIdi->currentText(), QString::fromUtf8("Español"));
        QCOMPARE(w->sDBLookupComPro->currentText(), QString("Compra"));
        QCOMPARE(w->sDBLookupComUbi->currentText(), QString::fromUtf8("Salón"));
        QCOMPARE(w->sDBEditISBN->text(), QString("84-206"));
        // The numeric fields give their values as doubles.
        QCOMPARE(w->DBEdit_AnoEdi->value(), 1944.0);
        QCOMPARE(w->DBEdit_NumEdi->value(), 1.0);
        QCOMPARE(w->DBEdit_Pag->value(), 200.0);
        QCOMPARE(w->CurrencyPrecio->value(), 10.0);
        QCOMPARE(w->DateEdit_Entrada->text(), QString("01/03/2020"));
        QCOMPARE(w->RadioG_ModifLibAutor->itemIndex(), 0);
        QCOMPARE(w->sSpinEdit_NumAutores->value(), 1);
        QCOMPARE(w->sDBLookupComAut->currentText(), QString("Borges"));
        // The window opens on "No Modificar", so the author controls are disabled; Save stays
        // disabled until something changes.
        QVERIFY(!w->sSpinEdit_NumAutores->isEnabled());
        QVERIFY(!w->sDBLookupComAut->isEnabled());
        QVERIFY(!w->BB_Modificar->isEnabled());

        // Counts taken before the save: Borges and Emecé each lose one. The one-author counter
        // drops by one and the three-author counter rises by one.
        const int borges = autor("Borges"), emece = editorial(QString::fromUtf8("Emecé"));
        const int uno = autgen("N_TITULOSWITHONEAUT"), tres = autgen("N_TITULOSWITHTREEAUT");

        // The name is typed in lower case and is saved as "Ficciones revisadas"; NOMTITANT keeps
        // the old name.
        w->DBEdit_Titulo->setText(QStringLiteral("ficciones revisadas"));
        QVERIFY(w->BB_Modificar->isEnabled());
        QVERIFY(elegir(w->sDBLookupComEdi, "Sudamericana"));
        QVERIFY(elegir(w->sDBLookupComIdi, QString::fromUtf8("Francés")));
        QVERIFY(elegir(w->sDBLookupComPro, "Regalo"));
        QVERIFY(elegir(w->sDBLookupComUbi, "Estudio"));
        w->DBEdit_AnoEdi->setText(QStringLiteral("1956"));
        w->DBEdit_NumEdi->setText(QStringLiteral("2"));
        w->DBEdit_Pag->setText(QStringLiteral("250"));
        // The keystroke filter: digits, '-' and 'X'; 'x' is made 'X'.
        w->sDBEditISBN->clear();
        // The typed space, 'a' and 'b' are dropped and 'x' becomes 'X', giving "978-84X".
        QTest::keyClicks(w->sDBEditISBN, QStringLiteral("978-84x ab"));
        QCOMPARE(w->sDBEditISBN->text(), QString("978-84X"));
        // "12,5" is read with a comma decimal and saved as 12.5.
        w->CurrencyPrecio->setText(QStringLiteral("12,5"));
        w->DateEdit_Entrada->setText(QStringLiteral("15/06/2021"));

        elegirAutores(*w, 3, {QString::fromUtf8("Cortázar"), "Sabato", "Bioy"});
        QCOMPARE(listaDe(w->ListBoxAutores), (QStringList{QString::fromUtf8("1 - Cortázar"), "2 - Sabato", "3 - Bioy"}));
        // Once all three are added, the list is complete, and the lookup, the count and the add
        // button lock.
        QVERIFY(w->autoresListos());
        QCOMPARE(w->Label_AutoresListos->text(), QString::fromUtf8("Título con 3 autores, listo para modificar."));
        QVERIFY(!w->sDBLookupComAut->isEnabled());
        QVERIFY(!w->sSpinEdit_NumAutores->isEnabled());
        QVERIFY(!w->SB_AddAutLista->isEnabled());

        QVERIFY(pulsar(w->BB_Modificar));
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(w->guardado());

        const int n = m_ficciones;
        QCOMPARE(tit(n, "NOMTIT").toString(), QString("Ficciones revisadas"));
        QCOMPARE(tit(n, "NOMTITANT").toString(), QString("Ficciones"));
        QCOMPARE(tit(n, "EDITORIAL").toString(), QString("Sudamericana"));
        QCOMPARE(tit(n, "NOMIDIOMACAS").toString(), QString::fromUtf8("Francés"));
        QCOMPARE(tit(n, "PROCEDENCIA").toString(), QString("Regalo"));
        QCOMPARE(tit(n, "UBICACION").toString(), QString("Estudio"));
        QCOMPARE(tit(n, "ANOEDI").toInt(), 1956);
        QCOMPARE(tit(n, "NUMEDI").toInt(), 2);
        QCOMPARE(tit(n, "NUMPAGINAS").toInt(), 250);
        QCOMPARE(tit(n, "ISBN").toString(), QString("978-84X"));
        QCOMPARE(tit(n, "PRECIO").toDouble(), 12.5);
        QCOMPARE(tit(n, "CAST(F_ALTA AS DATE)").toDate(), QDate(2021, 6, 15));
        QCOMPARE(tit(n, "NUMAUTORES").toInt(), 3);
        QCOMPARE(tit(n, "NOMAUTOR1 || '/' || NOMAUTOR2 || '/' || NOMAUTOR3").toString(), QString::fromUtf8("Cortázar/Sabato/Bioy"));
        // COALESCE makes a NULL and an empty fourth slot compare the same.
        QCOMPARE(tit(n, "COALESCE(NOMAUTOR4, '')").toString(), QString());
        QCOMPARE(autor("Borges"), borges - 1);
        QCOMPARE(autor(QString::fromUtf8("Cortázar")), 1);
        QCOMPARE(editorial(QString::fromUtf8("Emecé")), emece - 1);
        QCOMPARE(editorial("Sudamericana"), 1);
        QCOMPARE(autgen("N_TITULOSWITHONEAUT"), uno - 1);
        QCOMPARE(autgen("N_TITULOSWITHTREEAUT"), tres + 1);
        auditoriaLimpia();
    }

    // A volume of three titles: one author only; renamed and given another
    // author, its titles carry the new volume name and the new author.
    void contenedor()
    {
        auto w = abrir(m_volumen);
        // libro().contenedor marks the volume; for it the author count is fixed at 1.
        QVERIFY(w->libro().contenedor);
        QVERIFY(pulsar(w->RadioG_ModifLibAutor->button(1)));
        QCOMPARE(w->sSpinEdit_NumAutores->value(), 1);
        QCOMPARE(w->sSpinEdit_NumAutores->maximum(), 1);
        QVERIFY(!w->sSpinEdit_NumAutores->isEnabled());
        QVERIFY(!w->SB_AddAutLista->isEnabled());
        // The present author is no change.
        QVERIFY(!w->autoresListos());
        QCOMPARE(w->Label_AutoresListos->text(), QString());

        const int borges = autor("Borges");
        w->DBEdit_Titulo->setText(QStringLiteral("Obras escogidas"));
        QVERIFY(elegir(w->sDBLookupComAut, "Onetti"));
        // A single author is ready as soon as it is picked, with no add button involved.
        QCOMPARE(w->Label_AutoresListos->text(), QString::fromUtf8("Título con 1 autores, listo para modificar."));
        QVERIFY(pulsar(w->BB_Modificar));
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(w->result(), int(QDialog::Accepted));

        // NUMVOL ties the volume to its contained titles, which share it.
        const QString vol = QString::number(tit(m_volumen, "NUMVOL").toInt());
        QCOMPARE(tit(m_volumen, "NOMTIT").toString(), QString("Obras escogidas"));
        QCOMPARE(tit(m_volumen, "NOMAUTOR1").toString(), QString("Onetti"));
        // All three contained titles take the new volume name and the new first author.
        QCOMPARE(v("SELECT COUNT(*) FROM TITULOS WHERE ISTITSEC = 'Si' AND NUMVOL = " + vol +
                   " AND NOMCONTE = 'Obras escogidas' AND NOMAUTOR1 = 'Onetti'")
                     .toInt(),
                 3);
        QCOMPARE(v("SELECT COUNT(*) FROM TITULOS WHERE NOMCONTE = 'Obras'").toInt(), 0);
        QCOMPARE(autor("Onetti"), 3);
        // Onetti gains 3 and Borges loses 3 through the three contained titles.
        QCOMPARE(autor("Borges"), borges - 3);
        auditoriaLimpia();
    }

    // A contained title changes its own name only; everything else is its volume's.
    void tituloContenido()
    {
        const int dos = numDe("Dos");
        auto w = abrir(dos);
        // libro().contenido marks a title inside a volume.
        QVERIFY(w->libro().contenido);
        QVERIFY(w->DBEdit_Titulo->isEnabled());
        // Only the title field stays enabled; the authors group is disabled as a whole.
        for (QWidget *c : std::initializer_list<QWidget *>{w->sDBLookupComEdi, w->sDBLookupComIdi, w->sDBLookupComPro,
                                                          w->sDBLookupComUbi, w->sDBEditISBN, w->DBEdit_AnoEdi, w->DBEdit_NumEdi,
                                                          w->DBEdit_Pag, w->CurrencyPrecio, w->DateEdit_Entrada, w->sGB_Autores})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QCOMPARE(w->Label_Atencion->text(),
                 QString::fromUtf8("Ha elejido modificar datos de un título que comparte volumen con otros títulos..."));
        QVERIFY(w->Label_Info->text().startsWith(QString::fromUtf8("Sólo puede modificar el título.")));
        QVERIFY(w->Label_Info->text().endsWith(QString::fromUtf8("El volúmen es: Obras")));

        w->DBEdit_Titulo->setText(QStringLiteral("Dos bis"));
        QVERIFY(pulsar(w->BB_Modificar));
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(tit(dos, "NOMTIT").toString(), QString("Dos bis"));
        // The container name and the other titles keep what they had.
        QCOMPARE(tit(dos, "NOMCONTE").toString(), QString("Obras"));
        QCOMPARE(tit(m_volumen, "NOMTIT").toString(), QString("Obras"));
        QCOMPARE(v("SELECT COUNT(*) FROM TITULOS WHERE NOMTIT IN ('Uno', 'Tres')").toInt(), 2);
        auditoriaLimpia();
    }

    // A title repeated (answered "No") or empty writes nothing and leaves the
    // window open with the old title back; "Si" to a repeated title saves it.
    void tituloRechazado_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("respuesta");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("guarda");
        // " ¿¡ " is treated as an empty title. The queued answer is used only by the
        // repeated-title question.
        QTest::newRow("repeated, No") << "El Aleph" << false << QString::fromUtf8("Libros - Título repetido|") << false;
        QTest::newRow("repeated, Yes") << "El Aleph" << true << QString::fromUtf8("Libros - Título repetido|") << true;
        QTest::newRow("empty") << QString::fromUtf8(" ¿¡ ") << false << QString::fromUtf8("Libros - Título de libro vacío") << false;
    }
    void tituloRechazado()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, respuesta);
        QFETCH(QString, aviso);
        QFETCH(bool, guarda);
        auto w = abrir(m_ficciones);
        QVERIFY(elegir(w->sDBLookupComEdi, "Sudamericana"));
        w->DBEdit_Titulo->setText(titulo);
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // The answer is queued before the press, since the question comes up while saving.
        ui::setNextAnswer(respuesta);
        QVERIFY(pulsar(w->BB_Modificar));
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(aviso), qPrintable(ui::shownMessages().first()));
        if (guarda) {
            QCOMPARE(w->result(), int(QDialog::Accepted));
            // Saving the repeat leaves two rows named "El Aleph", the original and the renamed
            // Ficciones. The publisher change is saved along with it.
            QCOMPARE(v("SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'El Aleph'").toInt(), 2);
            QCOMPARE(tit(m_ficciones, "EDITORIAL").toString(), QString("Sudamericana"));
            auditoriaLimpia();
            return;
        }
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(w->isVisible());
        QVERIFY(!w->guardado());
        // A refused save puts the old title back into the field.
        QCOMPARE(w->DBEdit_Titulo->text(), QString("Ficciones"));
        // An empty title leaves nothing to save until something changes again.
        QCOMPARE(w->BB_Modificar->isEnabled(), titulo == "El Aleph");
        w->DBEdit_Pag->setText(QStringLiteral("201"));
        QVERIFY(w->BB_Modificar->isEnabled());
    }

    // Building the list of authors: a repeated author is told and left out; a
    // new number or "Cancelar" starts the list again; "No Modificar" keeps the
    // authors as they are while the rest is saved.
    void listaDeAutores()
    {
        auto w = abrir(m_ficciones);
        // Asking for 20 is clamped to the maximum, 15.
        QCOMPARE(w->sSpinEdit_NumAutores->maximum(), kMaxAutores);
        QVERIFY(pulsar(w->RadioG_ModifLibAutor->button(1)));
        w->sSpinEdit_NumAutores->setValue(20);
        QCOMPARE(w->sSpinEdit_NumAutores->value(), 15);
        w->sSpinEdit_NumAutores->setValue(2);
        QVERIFY(elegir(w->sDBLookupComAut, QString::fromUtf8("Cortázar")));
        QVERIFY(pulsar(w->SB_AddAutLista));
        // Adding the same author a second time shows the message and leaves the list at one name;
        // the button still offers the second slot.
        QVERIFY(pulsar(w->SB_AddAutLista));
        QCOMPARE(ui::shownMessages(), QStringList(w->windowTitle() + QString::fromUtf8("|El autor Cortázar ya está seleccionado.")));
        QCOMPARE(w->autoresElegidos(), QStringList(QString::fromUtf8("Cortázar")));
        QCOMPARE(w->SB_AddAutLista->text(), QString::fromUtf8("Añadir autor 2"));
        QVERIFY(!w->autoresListos());

        // Changing the author count clears the list as it stands.
        w->sSpinEdit_NumAutores->setValue(3);
        QVERIFY(w->autoresElegidos().isEmpty());
        QCOMPARE(w->ListBoxAutores->count(), 0);
        QVERIFY(elegir(w->sDBLookupComAut, "Sabato"));
        QVERIFY(pulsar(w->SB_AddAutLista));
        // SB_BorrarLista empties the list and opens the lookup and the count again.
        QVERIFY(pulsar(w->SB_BorrarLista));
        QVERIFY(w->autoresElegidos().isEmpty());
        QVERIFY(w->sDBLookupComAut->isEnabled());
        QVERIFY(w->sSpinEdit_NumAutores->isEnabled());

        // Half a list is not saved as if it were whole.
        QVERIFY(pulsar(w->SB_AddAutLista));
        w->DBEdit_Pag->setText(QStringLiteral("321"));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        ui::clearShownMessages();
        QVERIFY(pulsar(w->BB_Modificar));
        QCOMPARE(ui::shownMessages().size(), 1);
        // The missing-authors message is shown, and the dump shows that even the page change was
        // not written.
        QVERIFY(ui::shownMessages().first().contains("Faltan autores"));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        // Going back to "No Modificar" clears the partial list. The page change then saves, and
        // Borges stays the only author.
        QVERIFY(pulsar(w->RadioG_ModifLibAutor->button(0)));
        QVERIFY(w->autoresElegidos().isEmpty());
        QVERIFY(!w->sDBLookupComAut->isEnabled());
        ui::clearShownMessages();
        QVERIFY(pulsar(w->BB_Modificar));
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(tit(m_ficciones, "NUMPAGINAS").toInt(), 321);
        QCOMPARE(tit(m_ficciones, "NUMAUTORES").toInt(), 1);
        QCOMPARE(tit(m_ficciones, "NOMAUTOR1").toString(), QString("Borges"));
        auditoriaLimpia();
    }

    // Esc, Delete and Backspace empty a lookup; saved, the book leaves the element.
    void teclasVacianLasListas()
    {
        auto w = abrir(m_ficciones);
        const int emece = editorial(QString::fromUtf8("Emecé"));
        // Delete, Esc and Backspace each clear one lookup to index -1.
        QTest::keyClick(w->sDBLookupComEdi, Qt::Key_Delete);
        QTest::keyClick(w->sDBLookupComIdi, Qt::Key_Escape);
        QTest::keyClick(w->sDBLookupComPro, Qt::Key_Backspace);
        for (QComboBox *cb : {w->sDBLookupComEdi, w->sDBLookupComIdi, w->sDBLookupComPro})
            QCOMPARE(cb->currentIndex(), -1);
        QVERIFY(w->isVisible()); // Esc on a lookup does not close the window
        QCOMPARE(w->sDBLookupComUbi->currentText(), QString::fromUtf8("Salón"));
        QVERIFY(pulsar(w->BB_Modificar));
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        // COALESCE lets a cleared field stored as NULL or as '' both read as empty.
        QCOMPARE(tit(m_ficciones, "COALESCE(EDITORIAL, '') || '/' || COALESCE(NOMIDIOMACAS, '') || '/' || COALESCE(PROCEDENCIA, '')")
                     .toString(),
                 QString("//"));
        QCOMPARE(tit(m_ficciones, "UBICACION").toString(), QString::fromUtf8("Salón"));
        // Emecé loses the book once the cleared publisher is saved.
        QCOMPARE(editorial(QString::fromUtf8("Emecé")), emece - 1);
        auditoriaLimpia();
    }

    // What the catalogue refuses or fails at is told; the window stays with what was typed.
    void fallosAlGuardar()
    {
        auto w = abrir(m_ficciones);
        w->DBEdit_Titulo->setText(QStringLiteral("Ficciones II"));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // The test connection is set to fail at step 1, then at step 3. It goes back to 0 right
        // after the press, before any check, so a failed check cannot leave it set.
        for (int paso : {1, 3}) {
            ui::clearShownMessages();
            m_db->c().fallarEnPaso(paso);
            QVERIFY(pulsar(w->BB_Modificar));
            m_db->c().fallarEnPaso(0);
            QCOMPARE(ui::shownMessages().size(), 1);
            QVERIFY(w->isVisible());
            // After the failure, the progress panel is hidden again and Cancel is usable, so the
            // user can retry or leave.
            QVERIFY(!w->Panel_Progreso->isVisible());
            QVERIFY(w->BB_Cancelar->isEnabled());
            QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        }

        // An author gone since the window opened: the save is refused as the program's own.
        QVERIFY(pulsar(w->RadioG_ModifLibAutor->button(1)));
        QVERIFY(elegir(w->sDBLookupComAut, "Onetti"));
        // Onetti is deleted behind the window after it was picked.
        m_db->exec("DELETE FROM AUTORES WHERE NOMAUTOR = 'Onetti'");
        const QStringList sinOnetti = test::volcadoCatalogo(m_db->c());
        ui::clearShownMessages();
        QVERIFY(pulsar(w->BB_Modificar));
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().contains(
                     QString::fromUtf8("La operación no se ha realizado; el catálogo queda como estaba.")),
                 qPrintable(ui::shownMessages().first()));
        QVERIFY(w->isVisible());
        QCOMPARE(w->DBEdit_Titulo->text(), QString("Ficciones II"));
        // The comparison is against the dump taken after the deletion, so only the window's own
        // writes would show up.
        QCOMPARE(test::volcadoCatalogo(m_db->c()), sinOnetti);
    }

    // The book deleted meanwhile by another client of a shared catalogue: the
    // refusal reads whole in the interface language, including after a switch
    // made with the window open.
    void tituloBorradoPorOtroCliente_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("caja");
        QTest::newRow("es") << int(IdiomaCas)
                            << QString::fromUtf8("La operación no se ha realizado; el catálogo queda como estaba.\n\n"
                                                 "El título ya no está en el catálogo.");
        QTest::newRow("en") << int(IdiomaIng)
                            << QString("The operation has not been done; the catalogue stays as it was.\n\n"
                                       "The title is no longer in the catalogue.");
    }
    void tituloBorradoPorOtroCliente()
    {
        QFETCH(int, idioma);
        QFETCH(QString, caja);
        auto w = abrir(m_ficciones);
        // The language is switched after the window opens, so the refusal must follow the switch.
        aplicarTextosIdioma(idioma);
        w->DBEdit_Titulo->setText(QStringLiteral("Ficciones II"));
        // The row is deleted directly, as another client of the catalogue would do.
        m_db->exec(QStringLiteral("DELETE FROM TITULOS WHERE NUMTIT = %1").arg(m_ficciones));
        ui::clearShownMessages();
        QVERIFY(pulsar(w->BB_Modificar));
        // The message's caption is the window title with its spaces trimmed.
        QCOMPARE(ui::shownMessages(), QStringList(w->windowTitle().trimmed() + QLatin1Char('|') + caja));
        QVERIFY(w->isVisible());
    }

    // Leaving the year or the date of entry with a value after today: the box,
    // and the field put right; the texts of the window in each language.
    void textosYCamposEnCadaIdioma_data()
    {
        QTest::addColumn<int>("idioma");
        // textos runs in order: caption pattern, heading, attention, start of the guidance, save,
        // cancel, the two radio items, then the three progress labels.
        QTest::addColumn<QStringList>("textos"); // caption, heading, attention, guidance start, buttons
        QTest::addColumn<QStringList>("cajas");  // year box text, date box
        QTest::addColumn<QString>("listos");
        QTest::addColumn<QString>("anadir");
        QTest::addColumn<QString>("idiomaLibro");
        QTest::newRow("es") << int(IdiomaCas)
                            << QStringList{QString::fromUtf8("Modificar datos del título: %1 - Ficciones"),
                                           " Modificar datos de libro ",
                                           QString::fromUtf8("¡ATENCION! Para modificar un AUTOR, tenga en cuenta las "
                                                             "siguientes consideraciones..."),
                                           "En la zona de autores, pulse 'Modificar'", "Guardar cambios", "Salir sin cambios",
                                           "No Modificar", "Modificar", "Modificando...",
                                           QString::fromUtf8("Espere por favor, Tomeo está modificando datos..."),
                                           QString::fromUtf8("La duración de este proceso dependerá del volúmen de su biblioteca")}
                            << QStringList{QString::fromUtf8("Año de Edicción Incorrecto.\n\nEl año %1 es mayor que el año actual."),
                                           QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy")}
                            << QString::fromUtf8("Título con 2 autores, listo para modificar.")
                            << QString::fromUtf8("Añadir autor 1") << QString::fromUtf8("Español");
        QTest::newRow("en") << int(IdiomaIng)
                            << QStringList{"Modify data of the title: %1 - Ficciones", " Modify data of book ",
                                           QString::fromUtf8("¡ATTENTION! In order to modify an AUTHOR, read the following "
                                                             "considerations kindly..."),
                                           "In the zone of authors, press 'Modify'", "Save changes", "Exit without changes",
                                           "Not Modify", "Modify", "Modifying...", "Wait please, Tomeo is modifying data...",
                                           "The duration of this process will depend on the volume of your library"}
                            << QStringList{"Incorrect year of edition.\n\nThe year %1 is superior to the present year.",
                                           "Nonvalid date|Date limit is today"}
                            << QString("Title with 2 authors, ready to modify.") << QString("Add author 1") << QString("Spanish");
    }
    void textosYCamposEnCadaIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, cajas);
        QFETCH(QString, listos);
        QFETCH(QString, anadir);
        QFETCH(QString, idiomaLibro);
        aplicarTextosIdioma(idioma);
        auto w = abrir(m_ficciones);
        QCOMPARE(w->windowTitle(), textos[0].arg(m_ficciones));
        QCOMPARE(w->Label_Cabecera->text(), textos[1]);
        QCOMPARE(w->Label_Atencion->text(), textos[2]);
        QVERIFY2(w->Label_Info->text().startsWith(textos[3]), qPrintable(w->Label_Info->text()));
        QCOMPARE(w->BB_Modificar->text(), textos[4]);
        QCOMPARE(w->BB_Cancelar->text(), textos[5]);
        QCOMPARE(w->RadioG_ModifLibAutor->itemText(0), textos[6]);
        QCOMPARE(w->RadioG_ModifLibAutor->itemText(1), textos[7]);
        QCOMPARE(w->Label_Modificando->text(), textos[8]);
        QCOMPARE(w->Label_Espere->text(), textos[9]);
        QCOMPARE(w->Label_Duracion->text(), textos[10]);
        QCOMPARE(w->sDBLookupComIdi->currentText(), idiomaLibro);
        QCOMPARE(w->paginaAyuda(), idioma == IdiomaIng ? QString("TomeoHelpIng.chm::/Modify data of book.htm")
                                                       : QString("TomeoHelpCas.chm::/Modificar datos de libro.htm"));

        const int futuro = QDate::currentDate().year() + 1;
        // With focus on the year, Return raises the box. QTRY_COMPARE polls in case the message
        // comes from a later event.
        w->DBEdit_AnoEdi->setFocus();
        w->DBEdit_AnoEdi->setText(QString::number(futuro));
        QTest::keyClick(w->DBEdit_AnoEdi, Qt::Key_Return);
        QTRY_COMPARE(ui::shownMessages(), QStringList(w->windowTitle() + QLatin1Char('|') + cajas[0].arg(futuro)));
        // The future year is refused, the field goes back to 1944, and focus stays on it.
        QCOMPARE(w->DBEdit_AnoEdi->value(), 1944.0);
        QVERIFY(w->DBEdit_AnoEdi->hasFocus());

        ui::clearShownMessages();
        const QDate hoy = QDate::currentDate();
        w->DateEdit_Entrada->setFocus();
        // A date three days ahead is replaced by today's date after the box.
        w->DateEdit_Entrada->setText(hoy.addDays(3).toString("dd/MM/yyyy"));
        QTest::keyClick(w->DateEdit_Entrada, Qt::Key_Return);
        QTRY_COMPARE(ui::shownMessages(), QStringList(cajas[1]));
        QCOMPARE(w->DateEdit_Entrada->text(), hoy.toString("dd/MM/yyyy"));

        QVERIFY(pulsar(w->RadioG_ModifLibAutor->button(1)));
        w->sSpinEdit_NumAutores->setValue(2);
        QVERIFY(elegir(w->sDBLookupComAut, "Sabato"));
        QCOMPARE(w->SB_AddAutLista->text(), anadir);
        QVERIFY(pulsar(w->SB_AddAutLista));
        QVERIFY(elegir(w->sDBLookupComAut, "Bioy"));
        QVERIFY(pulsar(w->SB_AddAutLista));
        // Two authors added to a count of two complete the list, and the ready label names the
        // count.
        QCOMPARE(w->Label_AutoresListos->text(), listos);
    }

    // The language switched with the window open: the texts follow, the book's
    // language keeps its row, and the numbers rewritten in the new notation are no change.
    void cambioDeIdiomaConLaVentanaAbierta()
    {
        auto w = abrir(m_ficciones);
        // Save is disabled on opening, since nothing has changed yet.
        QVERIFY(!w->BB_Modificar->isEnabled());
        aplicarTextosIdioma(IdiomaIng);
        // QTRY_COMPARE waits for the texts to follow the switch.
        QTRY_COMPARE(w->BB_Modificar->text(), QString("Save changes"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Modify data of the title: %1 - Ficciones").arg(m_ficciones));
        QCOMPARE(w->sDBLookupComIdi->currentText(), QString("Spanish"));
        // The item shows the English name while its data keeps the Spanish name as the key, which
        // is what gets saved.
        QCOMPARE(w->sDBLookupComIdi->currentData().toString(), QString::fromUtf8("Español"));
        QVERIFY(!w->BB_Modificar->isEnabled());
        w->DBEdit_NumEdi->setText(QStringLiteral("4"));
        QVERIFY(pulsar(w->BB_Modificar));
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        QCOMPARE(tit(m_ficciones, "NUMEDI").toInt(), 4);
        QCOMPARE(tit(m_ficciones, "NOMIDIOMACAS").toString(), QString::fromUtf8("Español"));
        // Price and other numbers shown again in English notation are not taken as a change:
        // PRECIO stays 10.
        QCOMPARE(tit(m_ficciones, "PRECIO").toDouble(), 10.0);
        auditoriaLimpia();
    }

    // Opened by its operation: "Salir sin cambios" writes nothing; a save puts
    // the books list back on the book.
    void abrirDesdeLaOperacion()
    {
        Dataset *libros = cat().DM_TitAnd_PUIP->Q_TITULOS;
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // "Salir sin cambios" makes abrirModificarTitulo return false and leaves the dump as it
        // was.
        alAbrirVentana(QStringLiteral("TF_ModifTit"), [](QDialog *d) { qobject_cast<TF_ModifTit *>(d)->BB_Cancelar->click(); });
        QVERIFY(!abrirModificarTitulo(nullptr, cat(), nullptr, m_aleph));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        alAbrirVentana(QStringLiteral("TF_ModifTit"), [](QDialog *d) {
            auto *w = qobject_cast<TF_ModifTit *>(d);
            w->DBEdit_Titulo->setText(QStringLiteral("El Aleph y otros"));
            w->BB_Modificar->click();
        });
        QVERIFY(abrirModificarTitulo(nullptr, cat(), nullptr, m_aleph));
        QCOMPARE(tit(m_aleph, "NOMTIT").toString(), QString("El Aleph y otros"));
        // The list position is checked only when the books dataset is open.
        if (libros->isActive())
            QCOMPARE(libros->fieldByName("NUMTIT").asInteger(), m_aleph);
        auditoriaLimpia();
    }
};

QTEST_MAIN(TestModifTit)
#include "tst_modiftit.moc"
