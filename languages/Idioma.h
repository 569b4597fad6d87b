#pragma once
#include <QString>

namespace tomeo {

// Switches the interface texts at run time: English loads the compiled English
// texts, Castilian (the language the program is written in) removes them. Every
// open window receives a LanguageChange event and re-texts itself. Any other code
// falls back to Castilian. Returns the language applied (0 or 2).
int aplicarTextosIdioma(int idioma);

// Folder holding the compiled text files, below the program's folder.
QString carpetaTraducciones();

} // namespace tomeo
