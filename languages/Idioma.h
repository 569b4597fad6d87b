#pragma once
#include <QString>

namespace tomeo {

// Interface language codes kept in SETTINGS.TOMEOIDIOMAOPTIONS.
enum Idioma : int { IdiomaCas = 0, IdiomaCat = 1, IdiomaIng = 2, IdiomaFra = 3, IdiomaAle = 4, IdiomaIta = 5, IdiomaPor = 6 };

// The interface language applied now (process-wide).
int idiomaActual();
void setIdiomaActual(int idioma);

// Switches the interface texts at run time: English loads the compiled English
// texts, Castilian (the language the program is written in) removes them and
// loads Qt's own Castilian texts instead. Every
// open window receives a LanguageChange event and re-texts itself. Any other code
// falls back to Castilian. Returns the language applied (0 or 2).
int aplicarTextosIdioma(int idioma);

// Folder holding the compiled text files, below the program's folder.
QString carpetaTraducciones();

// Folder of Qt's own texts (qtbase_es.qm ...), loaded with Castilian and removed
// with English; Qt's folder unless set (tests point it elsewhere).
QString carpetaTextosQt();
void setCarpetaTextosQt(const QString &carpeta);

} // namespace tomeo
